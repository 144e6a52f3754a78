#include "platform/SoundThread.h"

#include <algorithm>
#include <cstdio>

#include "platform/SdlAudio.h"

SoundThread::SoundThread(SdlSound::Options options)
    : options_(std::move(options)), retryAfter_(options_.firstRetry) {}

std::uint64_t SoundThread::play(QByteArray wav) {
    std::unique_lock lock(mutex_);
    if (!thread_.joinable() && !stopping_)
        thread_ = std::thread([self = shared_from_this()] { self->run(); });
    if (pending_) drop(pending_->sound);  // replaced before it started
    pending_.reset();
    const std::uint64_t sound = ++requested_;
    if (device_ && !serving_) {
        // With a device open the library is started; decoding takes no lock of SDL's and asks
        // the sound server nothing. A dropped device goes to the sound thread, which opens another.
        const std::shared_ptr<AudioDevice> device = device_;
        lock.unlock();
        std::optional<std::vector<Uint8>> samples;
        if (device->alive()) {
            const Wav decoded(*api_, wav);
            if (decoded) samples = decoded.samplesFor(device->spec());
        }
        lock.lock();
        if (samples && device == device_ && !serving_ && !pending_ && requested_ == sound) {
            start(device, std::move(*samples), sound);
            return sound;
        }
    }
    pending_ = Request{sound, std::move(wav), Clock::now()};
    lock.unlock();
    wake_.notify_all();
    return sound;
}

void SoundThread::waitHeard(std::uint64_t sound, Clock::time_point until) {
    std::shared_ptr<AudioDevice> device;
    {
        std::unique_lock lock(mutex_);
        settled_.wait_until(lock, until,
                            [&] { return dropped_ >= sound || started_ >= sound || ended_; });
        if (started_ != sound) return;  // dropped, cut by a later sound, or not started in time
        device = playedOn_;
    }
    device->waitDone(sound, until);
}

void SoundThread::end(std::chrono::milliseconds patience) {
    std::unique_lock lock(mutex_);
    stopping_ = true;
    wake_.notify_all();
    if (!thread_.joinable()) return;
    const bool ended = settled_.wait_for(lock, patience, [&] { return ended_; });
    lock.unlock();
    if (ended)
        thread_.join();
    else
        thread_.detach();  // it holds what it needs and ends when the sound server lets it
}

bool SoundThread::playing() {
    std::lock_guard lock(mutex_);
    if (dropped_ >= requested_) return false;
    if (started_ != requested_) return true;  // on its way to a device
    return !playedOn_->done(requested_) && playedOn_->alive();
}

bool SoundThread::started() {
    std::lock_guard lock(mutex_);
    return requested_ > 0 && started_ == requested_ && playedOn_->started(requested_);
}

bool SoundThread::deviceOpen() {
    std::lock_guard lock(mutex_);
    return device_ != nullptr;
}

int SoundThread::closing() {
    std::lock_guard lock(mutex_);
    return closing_ + static_cast<int>(letGo_.size());
}

// The sound thread: plays what is handed over, and lets the device go once it has been silent
// for closeWhenSilentFor. At the end it closes every device and leaves the audio library.
void SoundThread::run() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        if (pending_) {
            serve(lock);
            continue;
        }
        if (!device_) {
            wake_.wait(lock);
            continue;
        }
        const auto since = device_->silentSince();
        const auto now = Clock::now();
        if (since && now - *since >= options_.closeWhenSilentFor) {
            letGo(std::move(device_));
            device_.reset();
            continue;
        }
        wake_.wait_for(lock, since ? options_.closeWhenSilentFor - (now - *since)
                                   : options_.closeWhenSilentFor);
    }
    if (pending_) drop(pending_->sound);
    pending_.reset();
    if (device_) letGo(std::move(device_));
    device_.reset();
    helperStopping_ = true;
    wake_.notify_all();
    lock.unlock();
    if (helper_.joinable()) helper_.join();
    if (audioStarted_) api_->QuitSubSystem(SDL_INIT_AUDIO);
    lock.lock();
    ended_ = true;
    settled_.notify_all();
}

// Under mutex_, which it releases while the sound is made ready: that may wait for the sound
// server. A newer sound handed over meanwhile replaces it.
void SoundThread::serve(std::unique_lock<std::mutex>& lock) {
    const Request request = std::move(*pending_);
    pending_.reset();
    serving_ = true;
    lock.unlock();
    std::optional<std::vector<Uint8>> samples = prepare(request);
    lock.lock();
    serving_ = false;
    if (!samples || pending_ || Clock::now() - request.at > kLate)
        drop(request.sound);
    else
        start(device_, std::move(*samples), request.sound);
}

// Under mutex_.
void SoundThread::start(const std::shared_ptr<AudioDevice>& device, std::vector<Uint8> samples,
                        std::uint64_t sound) {
    device->start(std::move(samples), sound);
    started_ = sound;
    playedOn_ = device;
    settled_.notify_all();
}

// The sound's samples in the format of the device open for it; nothing when it cannot be played.
std::optional<std::vector<Uint8>> SoundThread::prepare(const Request& request) {
    if (silent_ || Clock::now() - request.at > kLate) return std::nullopt;
    if (!audioStarted_ && !startLibrary()) return std::nullopt;
    const Wav wav(*api_, request.wav);
    if (!wav) return std::nullopt;
    if (!format_) format_ = wav.format();
    const std::shared_ptr<AudioDevice> device = openDevice();
    if (!device) return std::nullopt;
    return wav.samplesFor(device->spec());
}

// The device open for the next sound. One the sound server dropped is let go and another opened
// at once; after a failed open none is tried again before retryAt_. Only this thread writes
// device_, so it reads it without the lock.
std::shared_ptr<AudioDevice> SoundThread::openDevice() {
    if (device_ && !device_->alive()) {
        std::lock_guard lock(mutex_);
        letGo(std::move(device_));
        device_.reset();
    }
    if (device_ || Clock::now() < retryAt_) return device_;
    std::shared_ptr<AudioDevice> opened = AudioDevice::open(*api_, *format_);
    if (opened) {
        retryAfter_ = options_.firstRetry;
    } else {
        complain(api_->GetError());
        retryAt_ = Clock::now() + retryAfter_;
        retryAfter_ = std::min(2 * retryAfter_, options_.lastRetry);
    }
    std::lock_guard lock(mutex_);
    device_ = opened;
    return device_;
}

bool SoundThread::startLibrary() {
    api_ = options_.load ? options_.load() : loadSdlAudio();
    if (!api_) {
        complain("the SDL2 library cannot be loaded");
        silent_ = true;
        return false;
    }
    // SDL would otherwise catch SIGINT and SIGTERM for an event loop the program does not run.
    api_->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (api_->InitSubSystem(SDL_INIT_AUDIO) != 0) {
        complain(api_->GetError());
        silent_ = true;
        return false;
    }
    audioStarted_ = true;
    helper_ = std::thread([this] { closeLetGo(); });
    return true;
}

void SoundThread::complain(const char* why) {
    if (!complained_) std::fprintf(stderr, "morvelin: no sound: %s\n", why);
    complained_ = true;
}

// Under mutex_.
void SoundThread::drop(std::uint64_t sound) {
    dropped_ = std::max(dropped_, sound);
    settled_.notify_all();
}

// Under mutex_. The helper closes the device; whoever needs one meanwhile opens another.
void SoundThread::letGo(std::shared_ptr<AudioDevice> device) {
    letGo_.push_back(std::move(device));
    wake_.notify_all();
}

// The helper thread: closes what was let go with mutex_ released, so that no sound waits for a
// close, until the sound thread ends.
void SoundThread::closeLetGo() {
    std::unique_lock lock(mutex_);
    for (;;) {
        if (!letGo_.empty()) {
            std::vector<std::shared_ptr<AudioDevice>> devices;
            devices.swap(letGo_);
            const int n = static_cast<int>(devices.size());
            closing_ += n;
            lock.unlock();
            for (const auto& device : devices) device->close();
            devices.clear();
            lock.lock();
            closing_ -= n;
            continue;
        }
        if (helperStopping_) return;
        wake_.wait(lock);
    }
}
