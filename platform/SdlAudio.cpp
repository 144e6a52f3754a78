#include "platform/SdlAudio.h"

#include <dlfcn.h>

// Opens SDL2 with dlopen on the first call only, then fills one static table by looking up each
// listed function under its SDL_ name; if any lookup fails, this and every later call return null.
const SdlAudio* loadSdlAudio() {
    static const SdlAudio* const loaded = []() -> const SdlAudio* {
        void* lib = dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!lib) return nullptr;
        static SdlAudio api;
        bool found = true;
#define MORVELIN_SDL_LOOKUP(name)                                                 \
    api.name = reinterpret_cast<decltype(&SDL_##name)>(dlsym(lib, "SDL_" #name)); \
    found = found && api.name != nullptr;
        MORVELIN_SDL_FUNCTIONS(MORVELIN_SDL_LOOKUP)
#undef MORVELIN_SDL_LOOKUP
        return found ? &api : nullptr;
    }();
    return loaded;
}
