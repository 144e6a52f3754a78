/*
 * Game-shell rules over the shared state: portrait numbers and their file names, the starting
 * state of the four seats, forgetting a finished game while keeping the gold target, and reading a
 * typed gold target.
 */
#include "shell/rules.h"

#include <cmath>
#include <limits>

#include "state/Equipment.h"
#include "state/Module1.h"

namespace shell {

QString portraitFile(int number) {
    return QStringLiteral("\\lice%1.gif").arg(number + 1, 2, 10, QLatin1Char('0'));
}

void clampPortrait(Dynamic& number) {
    if (number.isEmpty()) return;
    const std::int32_t n = number.toNumber();
    if (n < 0)
        number = 0;
    else if (n > kLastPortrait)
        number = kLastPortrait;
}

void giveStartingState(Module1& s) {
    struct Start {
        int place;
        const char* weapon;
    };
    constexpr Start kStart[4] = {{0, "sword"}, {1, "axe"}, {21, "dagger"}, {11, "spear"}};
    for (int seat = 0; seat < 4; ++seat) {
        s.zdravlje[seat] = 10;
        s.pozicija[seat] = kStart[seat].place;
        s.oruzje[seat] = kStart[seat].weapon;
        // Armour level equals the seat number: seat 0 starts with 0 and seat 3 with 3.
        s.oklop[seat] = seat;
    }
    s.stit[1] = equipment::kCrveniStit;
    s.stit[3] = equipment::kPlaviStit;
    s.naPotezu = 0;
    s.novaIgra = 1;
}

void forgetGame(Module1& s) {
    const std::int16_t target = s.krajIgre;
    // Assigning a fresh Module1 resets every field at once, so the target is saved beforehand and
    // put back afterwards.
    s = Module1{};
    s.krajIgre = target;
}

std::optional<std::int16_t> goldTarget(const QString& text, const QLocale& locale) {
    bool ok = false;
    const double value = locale.toDouble(text, &ok);
    if (!ok) return std::nullopt;
    // remainder() rounds its quotient half to even, so this is the nearest whole number with
    // halves going to the even one.
    const double whole = value - std::remainder(value, 1.0);
    constexpr double kLow = std::numeric_limits<std::int16_t>::min();
    constexpr double kHigh = std::numeric_limits<std::int16_t>::max();
    // 32767.4 rounds to 32767 and is kept; 32767.5 rounds to the even 32768 and is refused.
    if (!(whole >= kLow && whole <= kHigh)) return std::nullopt;  // also refuses NaN
    return static_cast<std::int16_t>(whole);
}

}  // namespace shell
