#pragma once

#include <QString>

#include "platform/Env.h"
#include "platform/Forms.h"
#include "playfield/Form1.h"
#include "state/Module1.h"

// A window that took the playfield's place gives the turn and the screen back on one of three
// roads. Each passes the turn first; they differ, on purpose, in what comes after. On every
// road a redraw that finds a winner opens the winner window in the playfield's place, and the
// playfield then stays closed.
namespace events {

// Opening a danger or find: the window takes the playfield's place (the playfield unloads)
// and the player on turn hears his theme's sound (a name such as "\ohdear.wav").
void replacePlayfield(Env& env, const QString& themeSound);

// Closing a danger or find: the turn passes, the playfield is loaded again (its redraw may
// skip a seat held by the inquisition), its turn label names the seat now on turn, and the
// playfield shows. The window unloads itself after this.
void passTurnToPlayfield(Env& env);

// Closing the battle after a retreat: the turn passes, the playfield shows (its load runs
// the redraw), and then the battle window unloads.
template <class Battle>
void passTurnAfterRetreat(Env& env) {
    env.s.PredajPotez();
    env.forms.show<Form1>();
    env.forms.unload<Battle>();
}

// Closing the battle once it is decided: the turn passes, the battle window unloads, and
// then the playfield shows.
template <class Battle>
void passTurnAfterBattle(Env& env) {
    env.s.PredajPotez();
    env.forms.unload<Battle>();
    env.forms.show<Form1>();
}

}  // namespace events
