/*
 * Plays clips through SDL_mixer. `Open` only notes that sound is wanted and starts loading the
 * library; the first `Play` then goes through `IsOpen`, which waits for the load and opens the
 * device. A clip is either decoded whole onto a free effect channel or played as the one music
 * stream. Each playing gets a new number, kept with its channel, and `Stop` and `SetVolume` search
 * for that number, so a voice whose channel was reused is simply not found. `mix` is null until
 * the device is open, so the helpers that use it may run only after that.
 */
#include "engine/platform/mixer.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <future>
#include <map>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/log.hpp"
#include "engine/core/run_state.hpp"
#include "engine/platform/shared_library.hpp"

namespace engine::Mixer {
namespace {

/// The mixing library, loaded on a helper thread rather than linked: with the decoders and synthesizers that it
/// brings, loading it at launch would hold up the start screen by a few milliseconds.
struct Library {
    decltype(&Mix_OpenAudio) openAudio;
    decltype(&Mix_CloseAudio) closeAudio;
    decltype(&Mix_AllocateChannels) allocateChannels;
    decltype(&Mix_GroupAvailable) groupAvailable;
    decltype(&Mix_LoadWAV_RW) loadWav;
    decltype(&Mix_FreeChunk) freeChunk;
    decltype(&Mix_PlayChannelTimed) playChannel;
    decltype(&Mix_HaltChannel) haltChannel;
    decltype(&Mix_Volume) volume;
    decltype(&Mix_LoadMUS_RW) loadMusic;
    decltype(&Mix_FreeMusic) freeMusic;
    decltype(&Mix_PlayMusic) playMusic;
    decltype(&Mix_HaltMusic) haltMusic;
    decltype(&Mix_VolumeMusic) volumeMusic;

    /// Null where the system lacks the library.
    static const Library* Load() {
        // Initialised once, so later calls get the same answer, a failure included.
        static const std::optional<Library> kLoaded = Find();
        return kLoaded ? &*kLoaded : nullptr;
    }

private:
    static std::optional<Library> Find() {
        auto library = SharedLibrary::Open("libSDL2_mixer-2.0.so.0");
        if (!library) return std::nullopt;
        Library found{};
        library->Find(found.openAudio, "Mix_OpenAudio");
        library->Find(found.closeAudio, "Mix_CloseAudio");
        library->Find(found.allocateChannels, "Mix_AllocateChannels");
        library->Find(found.groupAvailable, "Mix_GroupAvailable");
        library->Find(found.loadWav, "Mix_LoadWAV_RW");
        library->Find(found.freeChunk, "Mix_FreeChunk");
        library->Find(found.playChannel, "Mix_PlayChannelTimed");
        library->Find(found.haltChannel, "Mix_HaltChannel");
        library->Find(found.volume, "Mix_Volume");
        library->Find(found.loadMusic, "Mix_LoadMUS_RW");
        library->Find(found.freeMusic, "Mix_FreeMusic");
        library->Find(found.playMusic, "Mix_PlayMusic");
        library->Find(found.haltMusic, "Mix_HaltMusic");
        library->Find(found.volumeMusic, "Mix_VolumeMusic");
        // One missing function rejects the whole library, so callers need not test single
        // pointers.
        if (!library->HasAll()) return std::nullopt;
        // The pointers stay good after `library` goes out of scope, because `SharedLibrary` does
        // not close its handle.
        return found;
    }
};

/// The first call starts loading the library on a helper thread; the first sound waits for it. Kept for the process,
/// as the library is.
const std::shared_future<const Library*>& LibraryLoad() {
    // Never deleted, since the last future of a `std::async` task blocks in its destructor until
    // the task ends.
    static const auto* const kLoad =
        new std::shared_future<const Library*>(std::async(std::launch::async, &Library::Load));
    return *kLoad;
}

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kEffectChannels = 32;
// One past the effect channels. It is an index into `channels` only and is not passed to the
// library as a channel number.
constexpr int kStreamChannel = kEffectChannels;
/// Decoding a clip longer than this at once would hold up a frame.
constexpr float kLongestEffect = 10;

// The latest playing on a channel. It stays here after the sound ends, until the channel is used
// again.
struct Channel {
    Voice voice = kNoVoice;
    float volume = 1;
};

struct State {
    // Sounds stop before their memory is freed, and the device closes last. The clips are released
    // after this body, so the stream's bytes are still there while `freeMusic` ends it.
    ~State() {
        if (!isOpen) return;
        mix->haltChannel(-1);
        mix->freeMusic(stream);
        for (const auto& [clip, chunk] : decoded) mix->freeChunk(chunk);
        mix->closeAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    /// Since `Open`, until the device has been opened or has failed to open.
    bool isWanted = false;
    bool isOpen = false;
    /// Once open.
    const Library* mix = nullptr;
    float globalVolume = 1;
    // Incremented before use, so the first voice is 1 and 0 remains `kNoVoice`.
    Voice lastVoice = kNoVoice;
    std::array<Channel, kEffectChannels + 1> channels;
    // One decoded chunk per clip, shared by all its playings and kept until the state is
    // destroyed. The key also keeps the clip alive.
    std::map<std::shared_ptr<const AudioClip>, Mix_Chunk*> decoded;
    Mix_Music* stream = nullptr;
    /// The stream reads these bytes while it plays.
    std::shared_ptr<const AudioClip> streamedClip;
};

RunState<State> g_State;

/// Opens the device at the first sound after `Open`.
bool IsOpen() {
    State& state = *g_State;
    // Clears the wish before trying, so a failure is logged once and not repeated at every sound;
    // only another `Open` brings a new attempt.
    if (!std::exchange(state.isWanted, false)) return state.isOpen;
    const Library* const mix = LibraryLoad().get();
    state.isOpen = mix && SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
                   mix->openAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) == 0;
    if (state.isOpen) {
        state.mix = mix;
        // The library starts with 8 channels, fewer than `channels` has room for.
        mix->allocateChannels(kEffectChannels);
    } else {
        Log::Warning("The game is silent: {}", mix ? SDL_GetError() : "libSDL2_mixer is missing");
    }
    return state.isOpen;
}

// Wraps the bytes without copying them, so the clip must outlive whatever reads from the result.
SDL_RWops* BytesOf(const AudioClip& clip) {
    return SDL_RWFromConstMem(clip.Bytes().data(), static_cast<int>(clip.Bytes().size()));
}

// The voice's own volume is clamped here, not where it is stored. With 0.5 for both the voice and
// the whole, the level is 0.25 * 128 = 32.
void ApplyVolume(int channel) {
    const float volume = std::clamp(g_State->channels[channel].volume, 0.0f, 1.0f) * g_State->globalVolume;
    const int level = static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
    const Library& mix = *g_State->mix;
    channel == kStreamChannel ? mix.volumeMusic(level) : mix.volume(channel, level);
}

std::optional<int> ChannelOf(Voice voice) {
    const auto found = std::ranges::find(g_State->channels, voice, &Channel::voice);
    // Channels that have not played yet hold `kNoVoice`, so the search would find one of them for
    // it.
    if (voice == kNoVoice || found == g_State->channels.end()) return std::nullopt;
    return static_cast<int>(found - g_State->channels.begin());
}

bool StartStream(std::shared_ptr<const AudioClip> clip) {
    const Library& mix = *g_State->mix;
    // Ends the old stream while `streamedClip` still holds its bytes; replacing the clip first
    // could free them under the reader.
    mix.freeMusic(g_State->stream);
    g_State->stream = mix.loadMusic(BytesOf(*clip), SDL_TRUE);
    g_State->streamedClip = std::move(clip);
    return g_State->stream && mix.playMusic(g_State->stream, 0) == 0;
}

bool StartEffect(const std::shared_ptr<const AudioClip>& clip, int channel) {
    const Library& mix = *g_State->mix;
    Mix_Chunk*& chunk = g_State->decoded[clip];
    // A null entry is either new or left by a failed decoding, which is thus tried again.
    if (!chunk) chunk = mix.loadWav(BytesOf(*clip), SDL_TRUE);
    return chunk && mix.playChannel(channel, chunk, 0, -1) >= 0;
}

} // namespace

void Open() {
    // After a failed attempt the wish is set again, and the next `Play` tries the device once
    // more.
    if (g_State->isOpen) return;
    g_State->isWanted = true;
    LibraryLoad();
}

Voice Play(std::shared_ptr<const AudioClip> clip, float volume) {
    if (!clip || !IsOpen()) return kNoVoice;
    // The library answers -1 when all 32 effect channels are busy, and the new sound is then
    // dropped. A clip of exactly 10 seconds still counts as an effect.
    const int channel = clip->Length() > kLongestEffect ? kStreamChannel : g_State->mix->groupAvailable(-1);
    if (channel < 0) return kNoVoice;
    g_State->channels[channel] = {++g_State->lastVoice, volume};
    // Comes before the start, so that nothing sounds at the volume left by the channel's previous
    // voice.
    ApplyVolume(channel);
    const bool started = channel == kStreamChannel ? StartStream(std::move(clip)) : StartEffect(clip, channel);
    if (!started) Log::Warning("A sound was not played: {}", SDL_GetError());
    return g_State->lastVoice;
}

void Stop(Voice voice) {
    if (const auto channel = ChannelOf(voice)) {
        channel == kStreamChannel ? g_State->mix->haltMusic() : g_State->mix->haltChannel(*channel);
    }
}

void SetVolume(Voice voice, float volume) {
    if (const auto channel = ChannelOf(voice)) {
        g_State->channels[*channel].volume = volume;
        ApplyVolume(*channel);
    }
}

float GlobalVolume() { return g_State->globalVolume; }

void SetGlobalVolume(float volume) {
    g_State->globalVolume = std::clamp(volume, 0.0f, 1.0f);
    // Without a device there is nothing to adjust yet; `Play` applies the stored value to each
    // sound as it starts.
    if (!g_State->isOpen) return;
    for (int channel = 0; channel <= kStreamChannel; ++channel) ApplyVolume(channel);
}

} // namespace engine::Mixer
