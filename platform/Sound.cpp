#include "platform/Sound.h"

#include <SDL.h>

#include "platform/Assets.h"

SdlSound::SdlSound() {
    audioReady_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
}

SdlSound::~SdlSound() {
    stop();
    if (audioReady_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlSound::stop() {
    if (device_ != 0) {
        SDL_CloseAudioDevice(device_);
        device_ = 0;
    }
}

bool SdlSound::playing() const {
    return device_ != 0 && SDL_GetQueuedAudioSize(device_) > 0;
}

void SdlSound::play(const QString& gamePath, Mode mode) {
    const QString file = Assets::resolve(gamePath);
    if (file.isEmpty() || !audioReady_) return;

    SDL_AudioSpec spec;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (SDL_LoadWAV(file.toLocal8Bit().constData(), &spec, &buffer, &length) == nullptr) return;

    stop();              // a new sound cuts the one playing
    spec.samples = 512;  // small buffers: a cut is heard at once
    SDL_AudioSpec obtained;
    device_ = SDL_OpenAudioDevice(nullptr, 0, &spec, &obtained, 0);
    if (device_ == 0) {
        SDL_FreeWAV(buffer);
        return;
    }
    SDL_QueueAudio(device_, buffer, length);
    SDL_FreeWAV(buffer);
    SDL_PauseAudioDevice(device_, 0);

    if (mode == Mode::Wait) {
        while (SDL_GetQueuedAudioSize(device_) > 0) SDL_Delay(5);
        // The last buffer handed to the device still has to be heard.
        const int frameBytes = SDL_AUDIO_BITSIZE(obtained.format) / 8 * obtained.channels;
        if (obtained.freq > 0 && frameBytes > 0)
            SDL_Delay(static_cast<Uint32>(1000.0 * obtained.samples / obtained.freq));
    }
}
