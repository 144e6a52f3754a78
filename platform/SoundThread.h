#pragma once

#include <QByteArray>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "platform/AudioDevice.h"
#include "platform/Sound.h"
#include "platform/Wav.h"

// The thread behind SdlSound that owns the audio library and its devices: every call that may
// wait for the sound server runs here or on its helper that closes devices, never on the thread
// that plays a sound. It lives on by itself when the program ends while a sound server keeps it.
class SoundThread : public std::enable_shared_from_this<SoundThread> {
  public:
    using Clock = AudioDevice::Clock;
    // A sound that cannot start within this time of its call is dropped, and a Wait play waits
    // at most this long past its sound's length.
    static constexpr std::chrono::seconds kLate{1};

    explicit SoundThread(SdlSound::Options options);
    SoundThread(const SoundThread&) = delete;
    SoundThread& operator=(const SoundThread&) = delete;

    // Plays a WAV file in place of the sound before; gives the sound's number. On an open device
    // with nothing under way the calling thread decodes it and starts it there, which asks nothing
    // of the sound server; else the sound thread, started at the first sound, takes it over.
    std::uint64_t play(QByteArray wav);
    // Waits until the sound was heard or dropped, at most until the given time.
    void waitHeard(std::uint64_t sound, Clock::time_point until);
    // Ends the thread: closes the devices and leaves the audio library. Waits for that at most
    // the given time, then leaves the thread to end by itself.
    void end(std::chrono::milliseconds patience);

    // True when the audio library cannot be used at all: every sound is dropped.
    bool silent() const { return silent_; }
    bool playing();
    bool started();
    bool deviceOpen();
    int closing();

  private:
    struct Request {
        std::uint64_t sound;
        QByteArray wav;
        Clock::time_point at;
    };
    void run();
    void serve(std::unique_lock<std::mutex>& lock);
    std::optional<std::vector<Uint8>> prepare(const Request& request);
    void start(const std::shared_ptr<AudioDevice>& device, std::vector<Uint8> samples,
               std::uint64_t sound);
    std::shared_ptr<AudioDevice> openDevice();
    bool startLibrary();
    void complain(const char* why);
    void drop(std::uint64_t sound);
    void letGo(std::shared_ptr<AudioDevice> device);
    void closeLetGo();

    const SdlSound::Options options_;

    // Guards everything below but what only the sound thread touches. Never held while SDL is
    // called, but for the device's status, which takes no lock of SDL's.
    std::mutex mutex_;
    std::condition_variable wake_;     // for the threads: a sound, a device to close, the end
    std::condition_variable settled_;  // for play(): a sound started or dropped, or the end
    std::optional<Request> pending_;
    std::uint64_t requested_ = 0;                      // the last sound handed over
    std::uint64_t dropped_ = 0;                        // the last sound dropped
    std::uint64_t started_ = 0;                        // the last sound started on a device
    bool serving_ = false;                             // the sound thread is making a sound ready
    std::shared_ptr<AudioDevice> device_;              // open for the next sound
    std::shared_ptr<AudioDevice> playedOn_;            // the device of the last sound started
    std::vector<std::shared_ptr<AudioDevice>> letGo_;  // devices the helper is to close
    int closing_ = 0;
    bool stopping_ = false;
    bool helperStopping_ = false;
    bool ended_ = false;
    std::atomic<bool> silent_ = false;
    std::thread thread_;
    std::thread helper_;

    // The sound thread's own.
    const SdlAudio* api_ = nullptr;
    bool audioStarted_ = false;
    std::optional<Wav::Format> format_;     // the first sound's: every device is opened in it
    bool complained_ = false;               // the one line of the run is printed
    Clock::time_point retryAt_;             // no device is opened before this
    std::chrono::milliseconds retryAfter_;  // the wait after the next failed open
};
