/*
 * Checks that clips keep time without a sound device and that their samples reach one when it is
 * open. Source builds a scene with a single player; the second test sends SDL's output to a file
 * and searches it for sound.
 */
#include <thread>

#include "engine/audio/audio_source.hpp"
#include "support/game_test.hpp"

namespace qb {
namespace {

class AudioTest : public GameTest {
protected:
    Ref<AudioSource> Source(std::string_view clip) {
        OpenScene(fmt::format(R"(<Node name="Player"><AudioSource clip="{}"/></Node>)", clip));
        return World::Find<AudioSource>();
    }
};

TEST_F(AudioTest, ClipsLastTheirLengthWithoutADevice) {
    const auto source = Source("Sounds/Music/Riverside");
    const float length = source->clip->Length();
    EXPECT_GT(length, 20);
    EXPECT_LT(length, 300);
    source->Play();
    // One second before the end the clip must still play, and one second after it must have
    // stopped.
    Skip(length - 1);
    EXPECT_TRUE(source->IsPlaying());
    Skip(2);
    EXPECT_FALSE(source->IsPlaying());

    const std::string& bytes = source->clip->Bytes();
    // Data cut off at 0, 20 or 40 bytes must be refused when the clip is built.
    for (const std::size_t size : {0, 20, 40}) EXPECT_THROW(AudioClip(bytes.substr(0, size)), Error) << size;
    source->clip = nullptr;
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, EffectsAndMusicReachTheDeviceUnlessMuted) {
    const TempFolder folder;
    // SDL reads these variables when the device opens, so they have to be set before Mixer::Open.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", folder.PathOf("output").c_str(), 1);
    const auto isHeard = [&](std::string_view clip, float globalVolume) {
        const auto source = Source(clip);
        Mixer::Open();
        AudioSource::SetGlobalVolume(globalVolume);
        source->Play();
        // Waits for 40,000 more bytes, for at most 2000 steps of 5 ms, so a stalled device cannot
        // hang the test.
        const auto enough = folder.FileSize("output") + 40'000;
        for (int tries = 0; tries < 2000 && folder.FileSize("output") < enough; ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        Quit();
        // Silence is written as zeros, so a single other byte counts as sound.
        return folder.Read("output").value().find_first_not_of('\0') != std::string::npos;
    };
    for (const auto clip : {"Sounds/tap", "Sounds/Music/Riverside"}) {
        EXPECT_TRUE(isHeard(clip, 1)) << clip;
        EXPECT_FALSE(isHeard(clip, 0)) << clip;
    }
}

} // namespace
} // namespace qb
