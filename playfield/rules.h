#pragma once

#include "state/Dynamic.h"

struct Module1;

// The rules the playfield applies, free of widgets.
namespace playfield {

// The field a figure reaches from `position` with `roll`: forward only, field 29 is followed
// by field 0.
int move(int position, int roll);

// The opponent of `mover`, who landed on `field`: the lowest seat in play, other than the
// mover, that stands there; 4 when there is none.
int findOpponent(const Module1& s, int mover, int field);

// The type a draw of 1..8 gives a field: "polje" for 1..5, then "opasnost", "nagrada", "coin".
const char* fieldType(int draw);

// The tile picture of a field type, or nullptr for a field without one (field 0).
const char* tilePicture(const Dynamic& type);

}  // namespace playfield
