/*
 * Reads the number or text a Dynamic holds and does checked arithmetic on it. Text counts as a
 * number only when, with blanks trimmed, it is a whole integer; text that is not, and any other
 * content, reads as 0 or as empty text.
 */
#include "state/Dynamic.h"

#include <limits>
#include <stdexcept>

std::int32_t Dynamic::toNumber() const {
    if (const auto* n = std::get_if<std::int32_t>(&value_)) return *n;
    if (const auto* t = std::get_if<QString>(&value_)) {
        bool ok = false;
        // " 12 " reads as 12, while "1.5" or "abc" fail toInt and read as 0.
        const int n = t->trimmed().toInt(&ok);
        return ok ? n : 0;
    }
    return 0;
}

bool Dynamic::isTextNotNumber() const {
    const auto* t = std::get_if<QString>(&value_);
    if (!t) return false;
    bool ok = false;
    t->trimmed().toInt(&ok);
    return !ok;
}

QString Dynamic::toText() const {
    if (const auto* n = std::get_if<std::int32_t>(&value_)) return QString::number(*n);
    if (const auto* t = std::get_if<QString>(&value_)) return *t;
    return QString();
}

Dynamic Dynamic::plus(std::int64_t amount) const {
    // The sum is widened to 64 bits first, so the range check sees its true value.
    const std::int64_t sum = std::int64_t{toNumber()} + amount;
    if (sum < std::numeric_limits<std::int32_t>::min() ||
        sum > std::numeric_limits<std::int32_t>::max())
        throw std::overflow_error("overflow");
    return Dynamic(static_cast<std::int32_t>(sum));
}

std::int16_t checked16(std::int64_t value) {
    if (value < std::numeric_limits<std::int16_t>::min() ||
        value > std::numeric_limits<std::int16_t>::max())
        throw std::overflow_error("overflow");
    return static_cast<std::int16_t>(value);
}
