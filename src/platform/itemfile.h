#pragma once

#include "value.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>

namespace vemiro
{

// Writer of the comma-separated item format: texts in double quotes, numbers bare with '.',
// never-set values as empty items, CR LF line ends. A straight double quote typed into a text
// is stored as the closing quote ” so that the file always reads back.
class ItemWriter
{
public:
    void text(const QString& text);
    void number(double number);
    void unset();
    void value(const Value& value);
    void endLine();

    // The whole content as Windows-1252, or the first character the code page cannot hold.
    struct Encoded {
        QByteArray bytes;
        std::optional<QChar> unencodable;
    };
    Encoded encoded() const;
    const QString& content() const { return content_; }

private:
    void separate();
    QString content_;
    bool lineStarted_ = false;
};

// Reader of the same format, item by item, with no regard to line breaks: a line end separates
// items as a comma does. Accepts CR LF, LF and CR, blanks before bare items, ".5" and "-3".
class ItemReader
{
public:
    explicit ItemReader(const QByteArray& cp1252Bytes);
    explicit ItemReader(const QString& text);

    // Equal short texts share one string (on by default): worth it for a register, where the
    // same coefficients repeat thousands of times; not for files of mostly distinct texts.
    void setShareShortTexts(bool share) { shareShortTexts_ = share; }

    bool atEnd() const { return pos_ >= text_.size() && !pendingEmpty_; }
    // The next item, or nothing when the file has no more items.
    std::optional<Value> next();

private:
    QString sharedText(QStringView text);

    QString text_;
    qsizetype pos_ = 0;
    bool pendingEmpty_ = false;
    bool shareShortTexts_ = true;
    // Short texts repeat a great deal in a register (coefficients, surfaces): equal ones share
    // one string. Keys view the data of the strings held as values.
    QHash<QStringView, QString> shortTexts_;
};

// The lines of a one-line-per-record text: CR LF, CR or LF end a line; a final line end does not
// start another line; empty lines are kept.
QStringList splitLines(const QString& text);

} // namespace vemiro
