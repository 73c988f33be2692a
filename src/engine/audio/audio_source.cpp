/*
 * Tracks playback by game time: `Play` cuts off the previous voice and notes when the clip will
 * end, and `IsPlaying` only compares that moment with the clock. A 2 s clip started at 10 s counts
 * as playing until 12 s.
 */
#include "engine/audio/audio_source.hpp"

#include "engine/core/clock.hpp"
#include "engine/core/reflection.hpp"

namespace engine {

REGISTER(AudioSource);

void AudioSource::Play() {
    Stop();
    if (!clip) return;
    m_Voice = Mixer::Play(clip, m_Volume);
    m_EndTime = Time::SinceStart() + clip->Length();
}

void AudioSource::Stop() {
    // The exchange clears the handle as it is used, so a later `Stop` or `SetVolume` cannot act on
    // a voice that is already over.
    Mixer::Stop(std::exchange(m_Voice, Mixer::kNoVoice));
    m_EndTime = 0;
}

bool AudioSource::IsPlaying() const { return Time::SinceStart() < m_EndTime; }

void AudioSource::SetVolume(float volume) {
    m_Volume = volume;
    Mixer::SetVolume(m_Voice, volume);
}

} // namespace engine
