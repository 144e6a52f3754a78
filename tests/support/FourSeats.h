#pragma once

#include <QString>

#include "state/Equipment.h"
#include "state/Module1.h"

// Four created seats with names, portraits and a theme, in their starting places and
// equipment, with the gold target at 100.
inline void seatFourPlayers(Module1& s, const QString& themeFolder) {
    const char* names[] = {"Ana", "Boris", "Cica", "Deki"};
    const char* faces[] = {"\\lice01.gif", "\\lice05.gif", "\\lice09.gif", "\\lice13.gif"};
    const int places[] = {0, 1, 21, 11};
    const char* weapons[] = {"sword", "axe", "dagger", "spear"};
    for (int seat = 0; seat < 4; ++seat) {
        s.seatCreated[seat] = true;
        s.ime[seat] = names[seat];
        s.lice[seat] = faces[seat];
        s.zvucnaTema[seat] = themeFolder;
        s.zdravlje[seat] = 10;
        s.pozicija[seat] = places[seat];
        s.oruzje[seat] = weapons[seat];
        s.oklop[seat] = seat;
    }
    s.stit[1] = equipment::kCrveniStit;
    s.stit[3] = equipment::kPlaviStit;
    s.naPotezu = 0;
    s.krajIgre = 100;
}
