#pragma once

#include <QString>
#include <cstdint>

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

// Plays through SDL2's audio subsystem.
class SdlSound : public Sound {
  public:
    SdlSound();
    ~SdlSound() override;
    SdlSound(const SdlSound&) = delete;
    SdlSound& operator=(const SdlSound&) = delete;

    void play(const QString& gamePath, Mode mode) override;
    // True while the device still has sound to play.
    bool playing() const;

  private:
    void stop();
    bool audioReady_ = false;
    std::uint32_t device_ = 0;
};
