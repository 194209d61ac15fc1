#include "itemfile.h"

#include "cp1252.h"
#include "numbers.h"

namespace vemiro
{

namespace
{

bool isLineEnd(QChar c)
{
    return c == u'\r' || c == u'\n';
}

// A bare item as a number: '.' decimal, optional sign and exponent, nothing else but blanks. A
// number too large for a double is not one: the item stays a text, which reads as unreadable.
// Scanned by hand, without a pattern: expense series read a million bare items.
std::optional<double> bareNumber(const QString& item)
{
    return parsePointNumber(item.trimmed());
}

} // namespace

void ItemWriter::separate()
{
    if (lineStarted_)
        content_ += u',';
    lineStarted_ = true;
}

void ItemWriter::text(const QString& text)
{
    separate();
    content_ += u'"';
    if (text.contains(u'"'))
        content_ += QString(text).replace(u'"', QChar(0x201D));
    else
        content_ += text;
    content_ += u'"';
}

void ItemWriter::number(double number)
{
    separate();
    content_ += fileNumberText(number);
}

void ItemWriter::unset()
{
    separate();
}

void ItemWriter::value(const Value& value)
{
    if (const QString* t = value.textIf())
        text(*t);
    else if (const double* n = value.numberIf())
        number(*n);
    else
        unset();
}

void ItemWriter::endLine()
{
    content_ += QStringLiteral("\r\n");
    lineStarted_ = false;
}

ItemWriter::Encoded ItemWriter::encoded() const
{
    const Cp1252Result result = toCp1252(content_);
    return {result.bytes, result.unencodable};
}

ItemReader::ItemReader(const QByteArray& cp1252Bytes) : text_(fromCp1252(cp1252Bytes))
{
}

ItemReader::ItemReader(const QString& text) : text_(text)
{
}

std::optional<Value> ItemReader::next()
{
    if (pendingEmpty_) {
        pendingEmpty_ = false;
        return Value();
    }
    if (atEnd())
        return std::nullopt;
    while (pos_ < text_.size() && (text_[pos_] == u' ' || text_[pos_] == u'\t'))
        ++pos_;

    Value item;
    if (pos_ < text_.size() && text_[pos_] == u'"') {
        const qsizetype close = text_.indexOf(u'"', pos_ + 1);
        const qsizetype end = close < 0 ? text_.size() : close;
        item = Value(sharedText(QStringView(text_).mid(pos_ + 1, end - pos_ - 1)));
        pos_ = close < 0 ? text_.size() : close + 1;
        // Whatever stands between the closing quote and the separator is not part of the item.
        while (pos_ < text_.size() && text_[pos_] != u',' && !isLineEnd(text_[pos_]))
            ++pos_;
    } else {
        const qsizetype start = pos_;
        while (pos_ < text_.size() && text_[pos_] != u',' && !isLineEnd(text_[pos_]))
            ++pos_;
        const QString bare = text_.mid(start, pos_ - start);
        if (bare.trimmed().isEmpty())
            item = Value();
        else if (const auto number = bareNumber(bare))
            item = Value(*number);
        else
            item = Value(bare.trimmed());
    }

    // Consume the separator: a comma, or one line end (CR LF counts as one).
    if (pos_ < text_.size()) {
        if (text_[pos_] == u',') {
            ++pos_;
            // A comma at the very end of the text announces one more, empty, item.
            pendingEmpty_ = pos_ >= text_.size();
        } else {
            if (text_[pos_] == u'\r' && pos_ + 1 < text_.size() && text_[pos_ + 1] == u'\n')
                ++pos_;
            ++pos_;
        }
    }
    return item;
}

QString ItemReader::sharedText(QStringView text)
{
    if (!shareShortTexts_ || text.size() > 12)
        return text.toString();
    const auto found = shortTexts_.constFind(text);
    if (found != shortTexts_.constEnd())
        return *found;
    const QString owned = text.toString();
    shortTexts_.insert(QStringView(owned), owned);
    return owned;
}

QStringList splitLines(const QString& text)
{
    QStringList lines;
    qsizetype start = 0;
    qsizetype pos = 0;
    while (pos < text.size()) {
        if (isLineEnd(text[pos])) {
            lines << text.mid(start, pos - start);
            if (text[pos] == u'\r' && pos + 1 < text.size() && text[pos + 1] == u'\n')
                ++pos;
            start = ++pos;
        } else {
            ++pos;
        }
    }
    if (start < text.size())
        lines << text.mid(start);
    return lines;
}

} // namespace vemiro
