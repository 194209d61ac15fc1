#pragma once

#include "datafile.h"
#include "itemfile.h"

#include <QString>

#include <optional>

namespace vemiro
{

// Reads the items of a data file in order and turns every fault into one message naming the
// file, for readers that check the whole file before anything in memory changes.
class ItemParser
{
public:
    ItemParser(ItemReader& reader, const QString& path) : reader_(reader), path_(path) {}

    // The next item; a missing one records that the file is incomplete, `where` saying where.
    std::optional<Value> item(const QString& where);

    // A count: a whole number from 0 to the limit; a count never written reads as 0.
    std::optional<int> count(const Value& value, int limit, const QString& what);

    // Records a fault ("il file è incompleto ..."); the first one recorded is kept.
    void fail(const QString& fault);

    bool atEnd() const { return reader_.atEnd(); }
    ItemReader& reader() { return reader_; }
    const std::optional<FileError>& error() const { return error_; }

private:
    ItemReader& reader_;
    QString path_;
    std::optional<FileError> error_;
};

} // namespace vemiro
