#pragma once

struct Env;

namespace events {

// Closing a danger or find: the turn passes, the playfield is loaded again (its redraw may
// skip a seat held by the inquisition), its turn label names the seat now on turn, and the
// playfield shows, unless its redraw opened the winner window in its place.
void passTurnToPlayfield(Env& env);

}  // namespace events
