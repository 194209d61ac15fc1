#pragma once

#include <QByteArray>
#include <QStringView>
#include <cstring>

namespace vemiro
{

// A growing UTF-8 buffer for writing large XML parts quickly: plain appends, no per-call
// checks beyond the room left.
class XmlBuffer
{
public:
    explicit XmlBuffer(qsizetype capacity = 4096);

    template <std::size_t N> void add(const char (&literal)[N]) { add(literal, N - 1); }
    void add(const QByteArray& bytes) { add(bytes.constData(), bytes.size()); }
    void add(const char* data, qsizetype size)
    {
        if (used_ + size > capacity_)
            grow(size);
        std::memcpy(data_ + used_, data, size_t(size));
        used_ += size;
    }
    void add(char c)
    {
        if (used_ == capacity_)
            grow(1);
        data_[used_++] = c;
    }

    void addNumber(long long value);

    // Appends text as XML character data: markup characters escaped, and the characters
    // XML 1.0 cannot hold (controls other than tab, LF and CR, lone surrogates, U+FFFE and
    // U+FFFF) dropped. Tab, LF and CR are dropped too: documents write them as elements.
    void addText(QStringView text);

    // The bytes written; the buffer is left empty.
    QByteArray take();

private:
    void grow(qsizetype needed);

    QByteArray bytes_;
    char* data_ = nullptr;
    qsizetype used_ = 0;
    qsizetype capacity_ = 0;
};

} // namespace vemiro
