/*
 * Reads a WAV file's duration straight from its RIFF chunks, and wraps SDL's decoding and format
 * conversion of the whole file. length walks the chunks, keeping the byte rate from the fmt chunk
 * until the data chunk gives the count of sample bytes. A Wav object holds the buffer SDL decoded,
 * frees it when destroyed, and copies it out in a device's format.
 */
#include "platform/Wav.h"

#include <algorithm>
#include <cstring>

#include "platform/SdlAudio.h"

namespace {

std::uint32_t le32(const QByteArray& bytes, qsizetype at) {
    std::uint32_t v = 0;
    // Little-endian: the byte at at+3 ends up most significant.
    for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<std::uint8_t>(bytes[at + i]);
    return v;
}

}  // namespace

std::optional<std::chrono::milliseconds> Wav::length(const QByteArray& file) {
    if (file.size() < 12 || !file.startsWith("RIFF") || file.mid(8, 4) != "WAVE")
        return std::nullopt;
    std::uint32_t bytesPerSecond = 0;
    // The chunks after the RIFF header: an id, a size and the data, padded to an even length.
    for (qsizetype at = 12; at + 8 <= file.size();) {
        const QByteArray id = file.mid(at, 4);
        const qsizetype size = le32(file, at + 4);
        const qsizetype data = at + 8;
        if (id == "fmt " && size >= 12 && data + 12 <= file.size()) {
            // The byte rate sits 8 bytes into the fmt chunk, after the format tag, channel count
            // and sample rate.
            bytesPerSecond = le32(file, data + 8);
        } else if (id == "data") {
            if (bytesPerSecond == 0) return std::nullopt;
            // A header written before the recording ended may claim more than the file holds.
            const qsizetype held = std::min(size, file.size() - data);
            // 16-bit stereo at 44100 Hz gives 176400 bytes a second, so 88200 held bytes give 500
            // ms.
            return std::chrono::milliseconds(1000 * std::int64_t(held) / bytesPerSecond);
        }
        // An odd-sized chunk is followed by one pad byte before the next id.
        at = data + size + (size & 1);
    }
    return std::nullopt;
}

Wav::Wav(const SdlAudio& api, const QByteArray& file) : api_(api) {
    SDL_RWops* in = api.RWFromConstMem(file.constData(), static_cast<int>(file.size()));
    // A null buffer is what operator bool reports as a file SDL could not read.
    if (!api.LoadWAV_RW(in, 1, &spec_, &bytes_, &size_)) bytes_ = nullptr;
}

Wav::~Wav() {
    if (bytes_) api_.FreeWAV(bytes_);
}

std::optional<std::vector<Uint8>> Wav::samplesFor(const SDL_AudioSpec& to) const {
    SDL_AudioCVT cvt;
    if (api_.BuildAudioCVT(&cvt, spec_.format, spec_.channels, spec_.freq, to.format, to.channels,
                           to.freq) < 0)
        return std::nullopt;
    // Conversion works in place and may need len_mult times the room of the source samples.
    std::vector<Uint8> samples(std::size_t(size_) * std::max(cvt.len_mult, 1));
    std::memcpy(samples.data(), bytes_, size_);
    if (!cvt.needed) {
        // With no conversion needed, the copy is cut back to the decoded samples alone.
        samples.resize(size_);
        return samples;
    }
    cvt.buf = samples.data();
    cvt.len = static_cast<int>(size_);
    if (api_.ConvertAudio(&cvt) != 0) return std::nullopt;
    samples.resize(static_cast<std::size_t>(cvt.len_cvt));
    return samples;
}
