#include "platform/AudioDevice.h"

#include <algorithm>
#include <cstring>

#include "platform/SdlAudio.h"

std::shared_ptr<AudioDevice> AudioDevice::open(const SdlAudio& api, const Wav::Format& format) {
    auto device = std::make_shared<AudioDevice>(Private{}, api);
    SDL_AudioSpec want{};
    want.freq = format.freq;
    want.format = format.format;
    want.channels = format.channels;
    // Buffers of at most 12 ms: a sound starts and a cut is heard within one of them.
    want.samples = 64;
    while (want.samples * 2 <= want.freq * 12 / 1000) want.samples *= 2;
    want.callback = &AudioDevice::feed;
    want.userdata = device.get();
    device->id_ =
        api.OpenAudioDevice(nullptr, 0, &want, &device->spec_, SDL_AUDIO_ALLOW_ANY_CHANGE);
    if (device->id_ == 0) return nullptr;
    api.PauseAudioDevice(device->id_, 0);  // the callback sleeps until there is something to play
    return device;
}

void SDLCALL AudioDevice::feed(void* self, Uint8* out, int length) {
    static_cast<AudioDevice*>(self)->fill(out, static_cast<std::size_t>(length));
}

void AudioDevice::fill(Uint8* out, std::size_t length) {
    std::unique_lock lock(mutex_);
    std::size_t n = 0;
    for (;;) {
        n = std::min(length, samples_.size() - position_);
        if (n > 0) break;
        if (heardSound_ != sound_) {
            // The device asks for more after the last samples: they have been played.
            heardSound_ = sound_;
            heardAt_ = Clock::now();
            changed_.notify_all();
        }
        if (closing_) break;
        changed_.wait(lock);  // until the next sound or the close
    }
    std::memcpy(out, samples_.data() + position_, n);
    std::memset(out + n, spec_.silence, length - n);
    position_ += n;
    startedSound_ = sound_;
}

void AudioDevice::start(std::vector<Uint8> samples, std::uint64_t sound) {
    {
        std::lock_guard lock(mutex_);
        samples_.swap(samples);
        position_ = 0;
        sound_ = sound;
    }
    changed_.notify_all();
}  // the old samples are freed here, with the callback free to run

bool AudioDevice::started(std::uint64_t sound) {
    std::lock_guard lock(mutex_);
    return startedSound_ >= sound;
}

bool AudioDevice::done(std::uint64_t sound) {
    std::lock_guard lock(mutex_);
    return heardSound_ >= sound || sound_ > sound;
}

void AudioDevice::waitDone(std::uint64_t sound, Clock::time_point until) {
    std::unique_lock lock(mutex_);
    changed_.wait_until(lock, until, [&] { return heardSound_ >= sound || sound_ > sound; });
}

std::optional<AudioDevice::Clock::time_point> AudioDevice::silentSince() {
    std::lock_guard lock(mutex_);
    if (heardSound_ != sound_) return std::nullopt;
    return heardAt_;
}

bool AudioDevice::alive() const {
    return api_.GetAudioDeviceStatus(id_) != SDL_AUDIO_STOPPED;
}

void AudioDevice::close() {
    {
        std::lock_guard lock(mutex_);
        closing_ = true;
    }
    changed_.notify_all();
    api_.CloseAudioDevice(id_);
}
