#pragma once

#include <QString>

#include "state/Dynamic.h"

struct Module1;

// What the danger and find fields do to the player on turn. Plain functions on the shared
// state, so they read in one place and test without a screen.
namespace events {

// The dangers, numbered as drawn (1..5).
enum Danger { kPolomljenoOruzje = 1, kRaspadOklopa, kPas, kKradja, kInkvizicija };

// The theft amount: the integer part of the fraction times the gold (0 for empty gold).
int theftAmount(double fraction, const Dynamic& zlato);

// The field a player runs back to when the dog chases him 3 fields back: the ring passes
// from field 0 to field 29, so fields 1 and 2 lead to 28 and 29.
int fieldThreeBack(int pozicija);

// Applies danger brojOpasnosti (1..5) to the seat on turn and gives the text that names it;
// ukradeno is the amount the theft takes. Any other number changes nothing and gives "".
QString applyDanger(Module1& s, int brojOpasnosti, int ukradeno);

// The finds, numbered as drawn (1..11).
inline constexpr int kFindCount = 11;
inline constexpr int kBlago = 5;

// The description of find brojNagrade (1..11), or "" for any other number.
QString findDescription(int brojNagrade);
// Its picture, as a name with its leading backslash ("\dagger.gif"), or "".
QString findPicture(int brojNagrade);
// Gives find brojNagrade to the seat on turn, replacing what he had; iznosBlaga is the
// amount of the treasure.
void takeFind(Module1& s, int brojNagrade, int iznosBlaga);

}  // namespace events
