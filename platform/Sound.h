#pragma once

#include <QString>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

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
// the first sound plays; a new sound replaces what is left of the one playing.
//
// Between sounds the device stays open and its audio thread sleeps in the callback, so a silent
// game costs the audio library no wake-ups and the next sound starts at once. A device silent
// for closeWhenSilentFor is let go, to free the sound server's stream: a helper thread closes it
// without holding anything a new sound needs, and a sound that comes meanwhile opens a fresh
// device beside it. A device that cannot be opened, or that the sound server dropped, is opened
// anew at the next sound; the first failure of the run prints one line. When the audio library
// itself cannot be loaded or started the program stays silent and does not try again. SDL
// installs no signal handlers, so SIGINT and SIGTERM end the program as usual.
class SdlSound : public Sound {
  public:
    explicit SdlSound(std::chrono::milliseconds closeWhenSilentFor = std::chrono::minutes(2));
    ~SdlSound() override;
    SdlSound(const SdlSound&) = delete;
    SdlSound& operator=(const SdlSound&) = delete;

    void play(const QString& gamePath, Mode mode) override;
    // True from the start of the last sound played until it has been heard.
    bool playing() const;
    // True once the first samples of the last sound played have been handed to the device.
    bool started() const;
    // True while a device is open for the next sound.
    bool deviceOpen() const;
    // The number of devices let go whose closing has not ended yet.
    int closing() const;

  private:
    struct Device;
    struct Format {
        int freq = 0;
        std::uint16_t format = 0;
        std::uint8_t channels = 0;
    };
    bool startAudio();
    std::shared_ptr<Device> openDevice();
    void letGo(std::shared_ptr<Device> device);
    void closeLetGo();

    const std::chrono::milliseconds silentLimit_;
    Format format_;  // the first sound's: every device is opened in it
    bool audioStarted_ = false;
    bool failed_ = false;      // the audio library cannot play at all
    bool complained_ = false;  // the one line about a device that would not open is printed

    // Guards device_, letGo_, closing_ and stopping_. Never held while a device closes.
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::shared_ptr<Device> device_;
    std::vector<std::shared_ptr<Device>> letGo_;  // devices the helper thread is to close
    int closing_ = 0;
    bool stopping_ = false;
    std::thread closer_;
};
