/*
 * Forwards SdlSound's calls to a shared SoundThread. Each file is read and checked on the caller's
 * thread first, so a missing, unreadable or headerless file returns at once and never reaches the
 * sound thread.
 */
#include "platform/Sound.h"

#include <QFile>

#include "platform/Assets.h"
#include "platform/SoundThread.h"

SdlSound::SdlSound() : SdlSound(Options{}) {}

SdlSound::SdlSound(Options options) : thread_(std::make_shared<SoundThread>(std::move(options))) {}

// The program ends within about a second, whatever the sound server does.
SdlSound::~SdlSound() {
    thread_->end(std::chrono::seconds(1));
}

void SdlSound::play(const QString& gamePath, Mode mode) {
    // Once the library failed to load or start, no file is even read.
    if (thread_->silent()) return;
    const QString file = Assets::resolve(gamePath);
    if (file.isEmpty()) return;
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) return;
    QByteArray wav = in.readAll();
    const auto length = Wav::length(wav);
    if (!length) return;
    // The Wait deadline is fixed before the sound is handed over: a 2500 ms sound gives now + 2.5
    // s + 1 s.
    const auto until = SoundThread::Clock::now() + *length + SoundThread::kLate;
    const std::uint64_t sound = thread_->play(std::move(wav));
    // A Background play returns without waiting, whatever becomes of its sound number.
    if (mode == Mode::Wait) thread_->waitHeard(sound, until);
}

bool SdlSound::playing() const {
    return thread_->playing();
}

bool SdlSound::started() const {
    return thread_->started();
}

bool SdlSound::deviceOpen() const {
    return thread_->deviceOpen();
}

int SdlSound::closing() const {
    return thread_->closing();
}
