#pragma once

#include <QString>
#include <cstdint>
#include <variant>

// A cell that is empty until it is first set and then holds a whole number or a text,
// whichever was stored last. Empty counts as 0 in arithmetic and numeric comparison,
// as "" in text comparison, and shows as "".
class Dynamic {
  public:
    Dynamic() = default;
    Dynamic(std::int32_t number) : value_(number) {}
    Dynamic(const QString& text) : value_(text) {}
    Dynamic(const char* text) : value_(QString::fromUtf8(text)) {}

    bool isEmpty() const { return std::holds_alternative<std::monostate>(value_); }
    bool isNumber() const { return std::holds_alternative<std::int32_t>(value_); }
    bool isText() const { return std::holds_alternative<QString>(value_); }

    // The value as a number: empty gives 0, a text gives the number it spells (0 if none).
    std::int32_t toNumber() const;
    // The value as shown on screen: empty gives "", a number its decimal digits.
    QString toText() const;

    bool equals(std::int32_t number) const { return toNumber() == number && !isTextNotNumber(); }
    bool equals(const QString& text) const { return toText() == text; }
    bool equals(const char* text) const { return equals(QString::fromUtf8(text)); }

    // Checked arithmetic: a result outside the 32-bit range throws std::overflow_error.
    Dynamic plus(std::int64_t amount) const;
    Dynamic minus(std::int64_t amount) const { return plus(-amount); }

    void clear() { value_ = std::monostate{}; }

    friend bool operator==(const Dynamic& a, const Dynamic& b) { return a.value_ == b.value_; }

  private:
    bool isTextNotNumber() const;
    std::variant<std::monostate, std::int32_t, QString> value_;
};

// Checked 16-bit whole number arithmetic: a result outside -32768..32767 throws
// std::overflow_error instead of wrapping.
std::int16_t checked16(std::int64_t value);
