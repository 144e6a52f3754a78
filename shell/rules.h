#pragma once

#include <QLocale>
#include <QString>
#include <cstdint>
#include <optional>

#include "state/Dynamic.h"

struct Module1;

// Rules of the game shell: creating the players and reading the gold target.
namespace shell {

inline constexpr int kLastPortrait = 13;

// File name of portrait number 0..13, with its leading backslash: "\lice01.gif".."\lice14.gif".
QString portraitFile(int number);

// Keeps a portrait number within 0..13. An empty number stays empty (it counts as 0).
void clampPortrait(Dynamic& number);

// The state every seat starts a game with: health 10, the starting fields 0, 1, 21, 11,
// weapons and armour by seat, the red shield for seat 1 and the blue one for seat 3, seat 0
// on turn and new field types asked of the playfield. Gold, inquisition marks, names, themes,
// portraits and the shields of seats 0 and 2 keep what they hold.
void giveStartingState(Module1& s);

// After a win the next game starts as the first game of the run does: the state is forgotten
// back to what the program starts with, all but the gold target, a setting of the run.
void forgetGame(Module1& s);

// The gold target a typed text gives: a number in the locale's notation (blanks around it, a
// sign and a decimal fraction allowed), rounded to the nearest whole number with halves going
// to the even one. Nothing when the text is no number or the whole number lies outside
// -32768..32767.
std::optional<std::int16_t> goldTarget(const QString& text, const QLocale& locale);

}  // namespace shell
