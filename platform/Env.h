#pragma once

struct Module1;
class Forms;
class Dialogs;
class Sound;
class Random;
class Assets;

// Everything a window works with: the shared state and the platform services.
struct Env {
    Module1& s;
    Forms& forms;
    Dialogs& dialogs;
    Sound& sound;
    Random& random;
    Assets& assets;
};
