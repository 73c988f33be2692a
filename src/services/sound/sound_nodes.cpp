/*
 * Plays clips through routines that wait for the length of each clip. An effect is played once and
 * then reported as finished, while the music goes round a list of paths and reads each clip when
 * its turn comes.
 */
#include "services/sound/sound_nodes.hpp"

namespace qb {
namespace {

/// Bypasses the cache of resources, which would keep every clip of the list.
std::shared_ptr<AudioClip> ReadMusic(const std::string& path) {
    try {
        return std::make_shared<AudioClip>(Require(Resources().Read(path), "the file"));
    } catch (const Error& failure) {
        Log::Warning("The music \"{}\" is skipped: {}", path, failure.what());
        return nullptr;
    }
}

} // namespace

REGISTER(SoundNode);
REGISTER(MusicNode);

void SoundNode::Play(std::shared_ptr<AudioClip> clip, float volume, Callback<> onFinished) {
    source->clip = std::move(clip);
    source->SetVolume(volume);
    source->Play();
    StartRoutine(WaitForEnd(std::move(onFinished)));
}

Routine SoundNode::WaitForEnd(Callback<> onFinished) {
    co_await Seconds{source->clip->Length()};
    source->Stop();
    onFinished();
}

void MusicNode::Play() {
    // A playlist that has ended, because no clip could be read, can be started again by a later
    // call.
    if (!m_Playing.IsRunning()) m_Playing = StartRoutine(PlayList());
}

Routine MusicNode::PlayList() {
    // The loop ends only after as many failures in a row as there are paths. With three paths, two
    // failures and then a good clip set the count back to 0. An empty list never enters the loop,
    // so the remainders below never divide by zero.
    for (std::size_t missingInARow = 0; missingInARow < clipPaths.size(); ChangeSound()) {
        source->clip = ReadMusic(clipPaths[currentClipId % clipPaths.size()]);
        missingInARow = source->clip ? 0 : missingInARow + 1;
        // ChangeSound stands in the loop header, so it also runs after this continue and moves
        // past the missing clip.
        if (!source->clip) continue;
        source->Play();
        co_await Seconds{source->clip->Length()};
    }
}

void MusicNode::ChangeSound() {
    source->Stop();
    source->clip.reset();
    currentClipId = (currentClipId + 1) % clipPaths.size();
}

} // namespace qb
