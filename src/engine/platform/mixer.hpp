#pragma once

#include <memory>

namespace engine {

class AudioClip;

/// The sound device, for `AudioSource` to play on. Until it is opened, and when there is none, all is silence.
namespace Mixer {

/// One playing of a clip. Calls for a voice that has ended, and for `kNoVoice`, do nothing.
using Voice = int;
constexpr Voice kNoVoice = 0;

/// For the rest of the run. The device opens at the first sound, and the library that it needs loads meanwhile.
void Open();

/// Short clips play side by side. A long one is streamed, and takes the place of the long one before it.
Voice Play(std::shared_ptr<const AudioClip> clip, float volume);
void Stop(Voice voice);
void SetVolume(Voice voice, float volume);

/// Scales every voice; from 0 to 1.
float GlobalVolume();
void SetGlobalVolume(float volume);

} // namespace Mixer
} // namespace engine
