#include "engine/platform/mixer.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <map>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/log.hpp"
#include "engine/core/run_state.hpp"

namespace engine::Mixer {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kEffectChannels = 32;
constexpr int kStreamChannel = kEffectChannels;
/// Decoding a clip longer than this at once would hold up a frame.
constexpr float kLongestEffect = 10;

struct Channel {
    Voice voice = kNoVoice;
    float volume = 1;
};

struct State {
    ~State() {
        if (!isOpen) return;
        Mix_HaltChannel(-1);
        Mix_FreeMusic(stream);
        for (const auto& [clip, chunk] : decoded) Mix_FreeChunk(chunk);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool isOpen = false;
    float globalVolume = 1;
    Voice lastVoice = kNoVoice;
    std::array<Channel, kEffectChannels + 1> channels;
    std::map<std::shared_ptr<const AudioClip>, Mix_Chunk*> decoded;
    Mix_Music* stream = nullptr;
    /// The stream reads these bytes while it plays.
    std::shared_ptr<const AudioClip> streamedClip;
};

RunState<State> g_State;

SDL_RWops* BytesOf(const AudioClip& clip) {
    return SDL_RWFromConstMem(clip.Bytes().data(), static_cast<int>(clip.Bytes().size()));
}

void ApplyVolume(int channel) {
    const float volume = std::clamp(g_State->channels[channel].volume, 0.0f, 1.0f) * g_State->globalVolume;
    const int level = static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
    channel == kStreamChannel ? Mix_VolumeMusic(level) : Mix_Volume(channel, level);
}

std::optional<int> ChannelOf(Voice voice) {
    const auto found = std::ranges::find(g_State->channels, voice, &Channel::voice);
    if (voice == kNoVoice || found == g_State->channels.end()) return std::nullopt;
    return static_cast<int>(found - g_State->channels.begin());
}

bool StartStream(std::shared_ptr<const AudioClip> clip) {
    Mix_FreeMusic(g_State->stream);
    g_State->stream = Mix_LoadMUS_RW(BytesOf(*clip), SDL_TRUE);
    g_State->streamedClip = std::move(clip);
    return g_State->stream && Mix_PlayMusic(g_State->stream, 0) == 0;
}

bool StartEffect(const std::shared_ptr<const AudioClip>& clip, int channel) {
    Mix_Chunk*& chunk = g_State->decoded[clip];
    if (!chunk) chunk = Mix_LoadWAV_RW(BytesOf(*clip), SDL_TRUE);
    return chunk && Mix_PlayChannel(channel, chunk, 0) >= 0;
}

} // namespace

void Open() {
    if (g_State->isOpen) return;
    g_State->isOpen = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
                      Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) == 0;
    if (g_State->isOpen) {
        Mix_AllocateChannels(kEffectChannels);
    } else {
        Log::Warning("The game is silent: {}", SDL_GetError());
    }
}

Voice Play(std::shared_ptr<const AudioClip> clip, float volume) {
    if (!g_State->isOpen || !clip) return kNoVoice;
    const int channel = clip->Length() > kLongestEffect ? kStreamChannel : Mix_GroupAvailable(-1);
    if (channel < 0) return kNoVoice;
    g_State->channels[channel] = {++g_State->lastVoice, volume};
    ApplyVolume(channel);
    const bool started = channel == kStreamChannel ? StartStream(std::move(clip)) : StartEffect(clip, channel);
    if (!started) Log::Warning("A sound was not played: {}", SDL_GetError());
    return g_State->lastVoice;
}

void Stop(Voice voice) {
    if (const auto channel = ChannelOf(voice)) channel == kStreamChannel ? Mix_HaltMusic() : Mix_HaltChannel(*channel);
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
    if (!g_State->isOpen) return;
    for (int channel = 0; channel <= kStreamChannel; ++channel) ApplyVolume(channel);
}

} // namespace engine::Mixer
