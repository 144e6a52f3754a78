#pragma once

#include <SDL.h>

// The SDL functions the sound layer uses. They are looked up on the sound thread when the first
// sound plays: the windows come up without waiting for the audio library and the many libraries
// it loads in turn. A test may hand the sound layer a table of its own.
// clang-format off
#define MORVELIN_SDL_FUNCTIONS(X) \
    X(SetHint)                    \
    X(InitSubSystem)              \
    X(QuitSubSystem)              \
    X(GetError)                   \
    X(RWFromConstMem)             \
    X(LoadWAV_RW)                 \
    X(FreeWAV)                    \
    X(OpenAudioDevice)            \
    X(CloseAudioDevice)           \
    X(PauseAudioDevice)           \
    X(GetAudioDeviceStatus)       \
    X(BuildAudioCVT)              \
    X(ConvertAudio)
// clang-format on

struct SdlAudio {
#define MORVELIN_SDL_MEMBER(name) decltype(&SDL_##name) name = nullptr;
    MORVELIN_SDL_FUNCTIONS(MORVELIN_SDL_MEMBER)
#undef MORVELIN_SDL_MEMBER
};

// The SDL2 library's functions, loaded the first time; null when the library or one of them
// cannot be found. The library stays loaded until the program ends.
const SdlAudio* loadSdlAudio();
