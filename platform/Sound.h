#pragma once

#include <QString>
#include <chrono>
#include <functional>
#include <memory>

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

struct SdlAudio;
class SoundThread;

// Plays through SDL2's audio subsystem. play() reads the file; on an open device it decodes the
// sound and starts it at once, and otherwise hands it to the sound thread, which owns everything
// that talks to the sound server: it loads and starts the library at the first sound, opens a
// device in that sound's format, and plays. So a click never waits for a sound server, however
// slow, hung or broken it is. A sound starts
// once its device is open, unless a newer sound replaced it or a second has passed; else it is
// dropped. A Wait play returns when its sound was heard, dropped, or a second after the sound's
// length, whichever comes first.
//
// Between sounds the device stays open and its audio thread sleeps, so a silent game costs the
// audio library no wake-ups and the next sound starts at once. A device silent for
// closeWhenSilentFor is let go, to free the sound server's stream; a helper thread closes it
// while a new sound opens a fresh device beside it. A device that cannot be opened is tried
// again at a later sound, first after firstRetry and then at twice the wait each time, up to
// lastRetry; one the sound server dropped is opened anew at the next sound. The first failure of
// the run prints one line. When the audio library itself cannot be loaded or started, the program
// stays silent. Ending does not wait for a sound server more than about a second. SDL installs no
// signal handlers, so SIGINT and SIGTERM end the program as usual.
class SdlSound : public Sound {
  public:
    struct Options {
        std::chrono::milliseconds closeWhenSilentFor = std::chrono::minutes(2);
        std::chrono::milliseconds firstRetry = std::chrono::minutes(2);
        std::chrono::milliseconds lastRetry = std::chrono::minutes(16);
        // Gives the SDL functions to play with, on the sound thread; null when there are none.
        std::function<const SdlAudio*()> load;
    };
    SdlSound();
    explicit SdlSound(Options options);
    ~SdlSound() override;
    SdlSound(const SdlSound&) = delete;
    SdlSound& operator=(const SdlSound&) = delete;

    void play(const QString& gamePath, Mode mode) override;
    // True from the call that plays the last sound until it has been heard or dropped.
    bool playing() const;
    // True once the first samples of the last sound played have been handed to a device.
    bool started() const;
    // True while a device is open for the next sound.
    bool deviceOpen() const;
    // The number of devices let go whose closing has not ended yet.
    int closing() const;

  private:
    std::shared_ptr<SoundThread> thread_;
};
