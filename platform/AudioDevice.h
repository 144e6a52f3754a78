#pragma once

#include <SDL.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "platform/Wav.h"

struct SdlAudio;

// An open audio device and the sound it plays, each sound known by a number that grows from one
// sound to the next. SDL's audio thread takes the samples through the callback; between sounds it
// sleeps in the callback, so a silent device wakes nobody. The samples and what was heard are
// guarded by the device's own mutex, never by SDL's device lock: SDL's lock is held while the
// callback runs, and so while it sleeps.
class AudioDevice {
    struct Private {};

  public:
    using Clock = std::chrono::steady_clock;

    // Opens a device for sounds of this format, playing nothing yet; null when it cannot be
    // opened, and SDL's error says why. Takes as long as the sound server does to answer.
    static std::shared_ptr<AudioDevice> open(const SdlAudio& api, const Wav::Format& format);
    AudioDevice(Private, const SdlAudio& api) : api_(api) {}
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // The format the device plays, as SDL gave it.
    const SDL_AudioSpec& spec() const { return spec_; }
    // Replaces what is left of the sound playing with these samples, in the device's format.
    void start(std::vector<Uint8> samples, std::uint64_t sound);
    // True once the device took the first samples of this sound.
    bool started(std::uint64_t sound);
    // True once this sound was heard to its end or cut by a later one.
    bool done(std::uint64_t sound);
    // Waits until done(sound), at most until the given time.
    void waitDone(std::uint64_t sound, Clock::time_point until);
    // When the device fell silent, or nothing while it plays.
    std::optional<Clock::time_point> silentSince();
    // False once the sound server or the driver dropped the device; it plays nothing more.
    bool alive() const;
    // Wakes the callback for good, then closes the device. SDL waits for the callback to return
    // and for its audio thread to end, which takes as long as the sound server does.
    void close();

  private:
    static void SDLCALL feed(void* self, Uint8* out, int length);
    void fill(Uint8* out, std::size_t length);

    const SdlAudio& api_;
    SDL_AudioDeviceID id_ = 0;
    SDL_AudioSpec spec_{};

    std::mutex mutex_;
    std::condition_variable changed_;  // a sound started, was heard, or the device closes
    std::vector<Uint8> samples_;
    std::size_t position_ = 0;
    std::uint64_t sound_ = 0;                   // the sound given last
    std::uint64_t startedSound_ = 0;            // the last sound the device took samples of
    std::uint64_t heardSound_ = 0;              // the last sound heard to its end
    Clock::time_point heardAt_ = Clock::now();  // when it ended
    bool closing_ = false;
};
