#pragma once

#include <SDL.h>

#include <QByteArray>
#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

struct SdlAudio;

// A WAV file's sound, decoded by SDL in the format it was stored in.
class Wav {
  public:
    struct Format {
        int freq = 0;
        std::uint16_t format = 0;  // an SDL_AudioFormat
        std::uint8_t channels = 0;
    };

    // How long the sound in these bytes lasts, read from the file's header alone; nothing when
    // the bytes are no WAV file. Needs no audio library.
    static std::optional<std::chrono::milliseconds> length(const QByteArray& file);

    Wav(const SdlAudio& api, const QByteArray& file);
    ~Wav();
    Wav(const Wav&) = delete;
    Wav& operator=(const Wav&) = delete;

    // False when SDL could not read the file.
    explicit operator bool() const { return bytes_ != nullptr; }
    Format format() const { return {spec_.freq, spec_.format, spec_.channels}; }
    // The samples in a device's format; nothing when SDL cannot convert them.
    std::optional<std::vector<Uint8>> samplesFor(const SDL_AudioSpec& device) const;

  private:
    const SdlAudio& api_;
    SDL_AudioSpec spec_{};
    Uint8* bytes_ = nullptr;
    Uint32 size_ = 0;
};
