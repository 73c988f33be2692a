#pragma once

#include "engine/audio/audio_clip.hpp"
#include "engine/platform/mixer.hpp"
#include "engine/scene/component.hpp"

namespace engine {

/// Plays one clip at a time, until its end, `Stop`, or the component is switched off. No clip is silence.
class AudioSource : public Component {
public:
    std::shared_ptr<AudioClip> clip;

    /// From the clip's beginning.
    void Play();
    void Stop();
    /// Goes by game time, so it is the same with and without a sound device.
    bool IsPlaying() const;

    /// From 0 to 1; a change is heard at once.
    float Volume() const { return m_Volume; }
    void SetVolume(float volume);

    /// Scales every source.
    static float GlobalVolume() { return Mixer::GlobalVolume(); }
    static void SetGlobalVolume(float volume) { Mixer::SetGlobalVolume(volume); }

private:
    void OnDisable() override { Stop(); }

    float m_Volume = 1;
    Mixer::Voice m_Voice = Mixer::kNoVoice;
    double m_EndTime = 0;

    DESCRIBE(AudioSource, (), clip, m_Volume)
};

} // namespace engine
