#include "platform/Sound.h"

#include <SDL.h>
#include <dlfcn.h>

#include <QFile>
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <optional>
#include <vector>

#include "platform/Assets.h"

namespace {

// The SDL functions the player uses, looked up when the first sound plays: the windows come up
// without waiting for the audio library and the many libraries it loads in turn.
// clang-format off
#define MORVELIN_SDL_FUNCTIONS(X) \
    X(SetHint)                    \
    X(InitSubSystem)              \
    X(QuitSubSystem)              \
    X(GetError)                   \
    X(RWFromFile)                 \
    X(LoadWAV_RW)                 \
    X(FreeWAV)                    \
    X(OpenAudioDevice)            \
    X(CloseAudioDevice)           \
    X(PauseAudioDevice)           \
    X(GetAudioDeviceStatus)       \
    X(BuildAudioCVT)              \
    X(ConvertAudio)
// clang-format on

struct Sdl {
#define MORVELIN_SDL_MEMBER(name) decltype(&SDL_##name) name = nullptr;
    MORVELIN_SDL_FUNCTIONS(MORVELIN_SDL_MEMBER)
#undef MORVELIN_SDL_MEMBER
    bool ok = false;
};

// Loaded once per run; the library stays loaded until the program ends.
const Sdl& sdl() {
    static const Sdl loaded = [] {
        Sdl s;
        void* lib = dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!lib) return s;
        s.ok = true;
#define MORVELIN_SDL_LOOKUP(name)                                               \
    s.name = reinterpret_cast<decltype(&SDL_##name)>(dlsym(lib, "SDL_" #name)); \
    s.ok = s.ok && s.name != nullptr;
        MORVELIN_SDL_FUNCTIONS(MORVELIN_SDL_LOOKUP)
#undef MORVELIN_SDL_LOOKUP
        return s;
    }();
    return loaded;
}

void silent(const char* why) {
    std::fprintf(stderr, "morvelin: no sound: %s\n", why);
}

// A whole WAV file in the format it was stored in.
struct Wav {
    explicit Wav(const QString& file) {
        const Sdl& api = sdl();
        data = api.LoadWAV_RW(api.RWFromFile(QFile::encodeName(file).constData(), "rb"), 1, &spec,
                              &bytes, &length);
    }
    ~Wav() {
        if (data) sdl().FreeWAV(bytes);
    }
    Wav(const Wav&) = delete;
    Wav& operator=(const Wav&) = delete;

    SDL_AudioSpec spec{};
    SDL_AudioSpec* data = nullptr;
    Uint8* bytes = nullptr;
    Uint32 length = 0;
};

}  // namespace

// An open device and the sound it is playing. SDL's audio thread takes the samples through the
// callback; between sounds it sleeps in the callback, so a silent device wakes nobody. The
// samples and what was heard are guarded by the device's own mutex, never by SDL's device lock:
// SDL's lock is held while the callback runs, and so while it sleeps.
struct SdlSound::Device {
    using Clock = std::chrono::steady_clock;

    static void SDLCALL feed(void* self, Uint8* out, int length) {
        static_cast<Device*>(self)->fill(out, static_cast<std::size_t>(length));
    }

    void fill(Uint8* out, std::size_t length) {
        std::unique_lock lock(mutex);
        std::size_t n = 0;
        for (;;) {
            n = std::min(length, samples.size() - position);
            if (n > 0) break;
            if (heardSound != sound) {
                // The device asks for more after the last samples: they have been played.
                heardSound = sound;
                heardAt = Clock::now();
                changed.notify_all();
            }
            if (closing) break;
            changed.wait(lock);  // until the next sound or the close
        }
        std::memcpy(out, samples.data() + position, n);
        std::memset(out + n, spec.silence, length - n);
        position += n;
        startedSound = sound;
    }

    // Replaces what is left of the sound playing with these samples, in the device's format.
    void start(std::vector<Uint8> next) {
        {
            std::lock_guard lock(mutex);
            samples.swap(next);
            position = 0;
            ++sound;
        }
        changed.notify_all();
    }  // the old samples are freed here, with the callback free to run

    bool waitHeard(std::chrono::milliseconds ceiling) {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, ceiling, [&] { return heardSound == sound; });
    }

    bool playing() {
        std::lock_guard lock(mutex);
        return heardSound != sound;
    }

    bool started() {
        std::lock_guard lock(mutex);
        return startedSound == sound;
    }

    // When the device fell silent, or nothing while it plays.
    std::optional<Clock::time_point> silentSince() {
        std::lock_guard lock(mutex);
        if (heardSound != sound) return std::nullopt;
        return heardAt;
    }

    // False once the sound server or the driver dropped the device; it plays nothing more.
    bool alive() const { return sdl().GetAudioDeviceStatus(id) != SDL_AUDIO_STOPPED; }

    // Wakes the callback for good, then closes the device. SDL waits for the callback to return
    // before it closes, and for the audio thread to end.
    void close() {
        {
            std::lock_guard lock(mutex);
            closing = true;
        }
        changed.notify_all();
        sdl().CloseAudioDevice(id);
    }

    SDL_AudioDeviceID id = 0;
    SDL_AudioSpec spec{};  // as the device gave it

    std::mutex mutex;
    std::condition_variable changed;  // a sound started, was heard, or the device closes
    std::vector<Uint8> samples;
    std::size_t position = 0;
    unsigned sound = 0;                        // counts the sounds started
    unsigned startedSound = 0;                 // the last sound the device took samples of
    unsigned heardSound = 0;                   // the last sound heard to its end
    Clock::time_point heardAt = Clock::now();  // when it ended
    bool closing = false;
};

SdlSound::SdlSound(std::chrono::milliseconds closeWhenSilentFor)
    : silentLimit_(closeWhenSilentFor) {}

SdlSound::~SdlSound() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    if (closer_.joinable()) closer_.join();
    if (device_) device_->close();
    for (const auto& device : letGo_) device->close();
    if (audioStarted_) sdl().QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlSound::startAudio() {
    const Sdl& api = sdl();
    // SDL would otherwise catch SIGINT and SIGTERM for an event loop the program does not run.
    api.SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (api.InitSubSystem(SDL_INIT_AUDIO) != 0) {
        silent(api.GetError());
        return false;
    }
    audioStarted_ = true;
    closer_ = std::thread([this] { closeLetGo(); });
    return true;
}

// Under mutex_. Gives the device, playing silence, or nothing when it cannot be opened.
std::shared_ptr<SdlSound::Device> SdlSound::openDevice() {
    const Sdl& api = sdl();
    auto device = std::make_shared<Device>();
    SDL_AudioSpec want{};
    want.freq = format_.freq;
    want.format = format_.format;
    want.channels = format_.channels;
    // Buffers of at most 12 ms: a sound starts and a cut is heard within one of them.
    want.samples = 64;
    while (want.samples * 2 <= want.freq * 12 / 1000) want.samples *= 2;
    want.callback = &Device::feed;
    want.userdata = device.get();
    device->id = api.OpenAudioDevice(nullptr, 0, &want, &device->spec, SDL_AUDIO_ALLOW_ANY_CHANGE);
    if (device->id == 0) {
        if (!complained_) silent(api.GetError());
        complained_ = true;
        return nullptr;
    }
    api.PauseAudioDevice(device->id, 0);  // the callback sleeps until there is something to play
    return device;
}

// Under mutex_. The helper thread closes the device; whoever needs one meanwhile opens another.
void SdlSound::letGo(std::shared_ptr<Device> device) {
    letGo_.push_back(std::move(device));
    wake_.notify_all();
}

// The helper thread: lets the device go once it has been silent for silentLimit_, and closes
// what was let go with mutex_ released, so a new sound never waits for a close.
void SdlSound::closeLetGo() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        if (!letGo_.empty()) {
            std::vector<std::shared_ptr<Device>> devices;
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
        if (!device_) {
            wake_.wait(lock);
            continue;
        }
        const auto since = device_->silentSince();
        const auto now = Device::Clock::now();
        if (since && now - *since >= silentLimit_) {
            letGo(std::move(device_));
            device_.reset();
            continue;
        }
        wake_.wait_for(lock, since ? silentLimit_ - (now - *since) : silentLimit_);
    }
}

bool SdlSound::playing() const {
    std::lock_guard lock(mutex_);
    return device_ && device_->playing();
}

bool SdlSound::started() const {
    std::lock_guard lock(mutex_);
    return device_ && device_->started();
}

bool SdlSound::deviceOpen() const {
    std::lock_guard lock(mutex_);
    return device_ != nullptr;
}

int SdlSound::closing() const {
    std::lock_guard lock(mutex_);
    return closing_ + static_cast<int>(letGo_.size());
}

void SdlSound::play(const QString& gamePath, Mode mode) {
    if (failed_) return;
    const QString file = Assets::resolve(gamePath);
    if (file.isEmpty()) return;
    if (!sdl().ok) {
        silent("the SDL2 library cannot be loaded");
        failed_ = true;
        return;
    }
    const Wav wav(file);
    if (!wav.data) return;
    if (!audioStarted_) {
        format_ = {wav.spec.freq, wav.spec.format, wav.spec.channels};
        if (!startAudio()) {
            failed_ = true;
            return;
        }
    }

    // Started under mutex_, so the helper thread cannot let go of a device that was silent
    // the moment before.
    std::unique_lock lock(mutex_);
    if (device_ && !device_->alive()) {
        letGo(std::move(device_));
        device_.reset();
    }
    if (!device_) device_ = openDevice();
    if (!device_) return;  // tried again at the next sound
    const std::shared_ptr<Device> device = device_;
    const SDL_AudioSpec& to = device->spec;
    SDL_AudioCVT cvt;
    if (sdl().BuildAudioCVT(&cvt, wav.spec.format, wav.spec.channels, wav.spec.freq, to.format,
                            to.channels, to.freq) < 0)
        return;
    std::vector<Uint8> samples(std::size_t(wav.length) * std::max(cvt.len_mult, 1));
    std::memcpy(samples.data(), wav.bytes, wav.length);
    cvt.buf = samples.data();
    cvt.len = static_cast<int>(wav.length);
    if (cvt.needed && sdl().ConvertAudio(&cvt) != 0) return;
    samples.resize(cvt.needed ? static_cast<std::size_t>(cvt.len_cvt) : wav.length);

    const std::size_t bytesPerSecond =
        std::size_t(SDL_AUDIO_BITSIZE(to.format) / 8) * to.channels * std::max(to.freq, 1);
    const auto length = std::chrono::milliseconds(1000 * samples.size() / bytesPerSecond);
    device->start(std::move(samples));
    lock.unlock();
    wake_.notify_all();

    // The ceiling only guards against a device that stops asking for samples.
    if (mode == Mode::Wait) device->waitHeard(3 * length + std::chrono::seconds(5));
}
