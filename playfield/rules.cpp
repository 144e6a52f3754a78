/*
 * Moves figures around a ring of 30 fields, finds the seat a mover meets, and maps a draw to a
 * field type and that type to a tile picture.
 */
#include "playfield/rules.h"

#include "state/Module1.h"

namespace playfield {

int move(int position, int roll) {
    const int s = position + roll;
    // With position 27 and roll 5, s is 32 and the figure lands on field 2.
    return s > 29 ? s - 30 : s;
}

int findOpponent(const Module1& s, int mover, int field) {
    int seat = 0;
    for (; seat < 4; ++seat) {
        if (seat == mover || !s.inPlay(seat)) continue;
        if (s.pozicija[seat].equals(field)) break;
    }
    // When the loop runs off its end, seat is left at 4, the "none" answer.
    return seat;
}

const char* fieldType(int draw) {
    switch (draw) {
        case 6:
            return kOpasnost;
        case 7:
            return kNagrada;
        case 8:
            return kCoin;
        default:
            return kPolje;
    }
}

const char* tilePicture(const Dynamic& type) {
    if (type.equals(kPolje)) return "polje.gif";
    if (type.equals(kOpasnost)) return "opasnost.gif";
    if (type.equals(kNagrada)) return "kovceg.gif";
    if (type.equals(kCoin)) return "coin.gif";
    return nullptr;
}

}  // namespace playfield
