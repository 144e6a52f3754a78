#pragma once

#include <QString>

struct Env;

namespace events {

// Opening a danger or find: the window takes the playfield's place (the playfield unloads)
// and the player on turn hears his theme's sound (a name such as "\ohdear.wav").
void replacePlayfield(Env& env, const QString& themeSound);

// Closing a danger or find: the turn passes, the playfield is loaded again (its redraw may
// skip a seat held by the inquisition), its turn label names the seat now on turn, and the
// playfield shows, unless its redraw opened the winner window in its place.
void passTurnToPlayfield(Env& env);

}  // namespace events
