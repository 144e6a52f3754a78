#pragma once

#include <QString>
#include <memory>

struct SDL_AudioSpec;

// WAV playback. A new sound stops the one playing. A missing file, a file that is not a WAV,
// or no audio device plays nothing and returns at once.
class Sound {
  public:
    enum class Mode {
        Wait,        // returns when the sound has been heard; the program waits meanwhile
        Background,  // returns at once
    };
    virtual ~Sound() = default;
    // gamePath is a path as the game builds it (backslashes, any letter case).
    virtual void play(const QString& gamePath, Mode mode) = 0;
};

// Plays through SDL2's audio subsystem. The audio library is loaded and one device opened when
// the first sound plays, and the device stays open for the run: a new sound replaces what is
// left of the one playing. When no device can be opened the program stays silent and does not
// try again. SDL installs no signal handlers, so SIGINT and SIGTERM end the program as usual.
class SdlSound : public Sound {
  public:
    SdlSound();
    ~SdlSound() override;
    SdlSound(const SdlSound&) = delete;
    SdlSound& operator=(const SdlSound&) = delete;

    void play(const QString& gamePath, Mode mode) override;
    // True from the start of the last sound played until it has been heard.
    bool playing() const;
    // True once the first samples of the last sound played have been handed to the device.
    bool started() const;

  private:
    struct Device;
    bool open(const SDL_AudioSpec& format);
    std::unique_ptr<Device> device_;
    bool failed_ = false;
};
