#pragma once

#include <QString>
#include <optional>
#include <variant>

namespace vemiro
{

// A value as the program keeps it: never set, a text (as typed), or a number (computed or counted).
// Never set and the empty text are both blank, but the data files write them differently.
class Value
{
public:
    Value() = default;
    Value(const QString& text) : v_(text) {}
    Value(const char* text) : v_(QString::fromUtf8(text)) {}
    Value(double number) : v_(number) {}
    Value(int number) : v_(double(number)) {}

    bool isUnset() const { return std::holds_alternative<std::monostate>(v_); }
    bool isText() const { return std::holds_alternative<QString>(v_); }
    bool isNumber() const { return std::holds_alternative<double>(v_); }
    bool isBlank() const { return isUnset() || (isText() && std::get<QString>(v_).isEmpty()); }

    // The text a text box shows for the value: texts as stored, numbers in Italian form
    // ("523,14"), never set as the empty text.
    QString toText() const;
    // The value read as a number: numbers as they are, texts by Italian conversion;
    // nothing when blank or unreadable.
    std::optional<double> toNumber() const;
    // As toNumber(), 0 where it cannot be read.
    double toNumberOr0() const { return toNumber().value_or(0.0); }
    // A count: numbers truncated toward zero, blank or unreadable as 0.
    int toCount() const;

    const QString* textIf() const { return std::get_if<QString>(&v_); }
    const double* numberIf() const { return std::get_if<double>(&v_); }

    bool operator==(const Value& other) const = default;

private:
    std::variant<std::monostate, QString, double> v_;
};

} // namespace vemiro
