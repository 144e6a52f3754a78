#pragma once

#include <QString>

#include "shell/rules.h"
#include "state/Module1.h"

// Four created seats with names, portraits and a theme, in the starting state the creation
// window gives them, with the gold target at 100 and the field types left to the caller.
inline void seatFourPlayers(Module1& s, const QString& themeFolder) {
    shell::giveStartingState(s);
    s.novaIgra = 0;
    const char* names[] = {"Ana", "Boris", "Cica", "Deki"};
    const char* faces[] = {"\\lice01.gif", "\\lice05.gif", "\\lice09.gif", "\\lice13.gif"};
    for (int seat = 0; seat < 4; ++seat) {
        s.seatCreated[seat] = true;
        s.ime[seat] = names[seat];
        s.lice[seat] = faces[seat];
        s.zvucnaTema[seat] = themeFolder;
    }
    s.krajIgre = 100;
}
