#pragma once

#include "engine/audio/audio_source.hpp"
#include "framework/prelude.hpp"

namespace qb {

/// Plays one sound effect at a time.
class SoundNode : public Component {
public:
    void Play(std::shared_ptr<AudioClip> clip, float volume, Callback<> onFinished);

private:
    Routine WaitForEnd(Callback<> onFinished);

    Ref<AudioSource> source;

    DESCRIBE(SoundNode, (), source)
};

/// The music player, which lasts for the run. It plays its clips in turn for ever, skipping any that is missing.
class MusicNode : public Component {
public:
    static inline Ref<MusicNode> Instance;

    /// Does nothing when the music is already playing.
    void Play();
    /// The only clip that is held in memory; null while there is no music.
    const std::shared_ptr<AudioClip>& CurrentClip() const { return source->clip; }

    float Volume() const { return source->Volume() / musicVolumeMul; }
    void SetVolume(float volume) { source->SetVolume(musicVolumeMul * volume); }

private:
    Routine PlayList();
    /// Lets go of the clip and moves on to the next path.
    void ChangeSound();

    Ref<AudioSource> source;
    float musicVolumeMul = 0.5f;
    std::vector<std::string> clipPaths;
    std::size_t currentClipId = 0;
    RoutineHandle m_Playing;

    DESCRIBE(MusicNode, (), source, musicVolumeMul, clipPaths, currentClipId)
};

} // namespace qb
