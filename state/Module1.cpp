/*
 * Decides which seats take part in play and passes the turn to the next of them, wrapping from
 * seat 3 back to 0.
 */
#include "state/Module1.h"

bool Module1::inPlay(int seat) const {
    if (seat < 0 || seat > 3) return false;
    const bool anyCreated = seatCreated[0] || seatCreated[1] || seatCreated[2] || seatCreated[3];
    return !anyCreated || seatCreated[seat];
}

void Module1::PredajPotez() {
    for (int step = 0; step < 4; ++step) {
        naPotezu = checked16(naPotezu + 1);
        if (naPotezu > 3) naPotezu = 0;
        if (inPlay(naPotezu)) return;
    }
}
