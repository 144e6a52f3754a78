#pragma once

#include <QString>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>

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

// Plays through SDL2's audio subsystem. The audio library is loaded and a device opened when
// the first sound plays; a new sound replaces what is left of the one playing. A device left
// silent for a while is closed on a helper thread, so an idle game costs the audio library no
// wake-ups, and the next sound opens it again (in a few milliseconds). When no device can be
// opened the program stays silent and does not try again. SDL installs no signal handlers, so
// SIGINT and SIGTERM end the program as usual.
class SdlSound : public Sound {
  public:
    explicit SdlSound(std::chrono::milliseconds closeWhenSilentFor = std::chrono::seconds(3));
    ~SdlSound() override;
    SdlSound(const SdlSound&) = delete;
    SdlSound& operator=(const SdlSound&) = delete;

    void play(const QString& gamePath, Mode mode) override;
    // True from the start of the last sound played until it has been heard.
    bool playing() const;
    // True once the first samples of the last sound played have been handed to the device.
    bool started() const;
    // True while a device is open.
    bool deviceOpen() const;

  private:
    struct Device;
    struct Format {
        int freq = 0;
        std::uint16_t format = 0;
        std::uint8_t channels = 0;
    };
    bool startAudio();
    bool openDevice();
    void closeWhenSilent();

    const std::chrono::milliseconds silentLimit_;
    Format format_;  // the first sound's: every device is opened in it
    bool audioStarted_ = false;
    bool failed_ = false;

    mutable std::mutex mutex_;  // guards device_ and stopping_ against the closing thread
    std::condition_variable wake_;
    std::shared_ptr<Device> device_;
    bool stopping_ = false;
    std::thread closer_;
};
