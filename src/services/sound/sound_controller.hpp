#pragma once

#include <source_location>

#include "framework/save/data_controller.hpp"
#include "framework/startup/controller.hpp"
#include "framework/util/smart_pool.hpp"
#include "services/sound/sound_nodes.hpp"
#include "ui/windows/ui_sound.hpp"

namespace qb {

struct SoundData : BaseData {
    float ActualSoundVolume() const { return EnabelSound ? PrefferedSoundVolume : 0; }
    float ActualMusicVolume() const { return EnabelMusic ? PrefferedMusicVolume : 0; }

    float PrefferedSoundVolume = 1;
    float PrefferedMusicVolume = 1;
    bool EnabelSound = true;
    bool EnabelMusic = true;

    DESCRIBE(SoundData, (BaseData), PrefferedSoundVolume, PrefferedMusicVolume, EnabelSound, EnabelMusic)
};

/// Plays the sound effects and starts the music, both as the settings allow.
class SoundController : public Controller<SoundController>, public DataController<SoundData>, public IUiSound {
public:
    /// Plays the clip "Sounds/<name>", at most once in a frame. A name without a clip is silence, and so is any
    /// before the record has arrived. Each sound played is logged at debug level with its name and its source: the
    /// node's path that is given, or else the caller's file and line.
    void PlaySound(std::string_view name, std::source_location caller = std::source_location::current());
    void PlaySound(std::string_view name, std::string_view source) override;
    /// The same through the scene's controller, for a part that holds none; silence in a scene without one.
    static void Play(std::string_view name, std::source_location caller = std::source_location::current());
    /// The first word of the debug line that tells of a sound played, before its name.
    static constexpr std::string_view kLogPrefix = "Sound ";

    int LoadOrder() const override { return 10; }

private:
    void Preload() override;
    void Init() override;
    void AtSoundChange(bool isOn) { Data().EnabelSound = isOn; }
    void AtMusicChange(bool isOn);
    /// False when the name has already been noted in this frame.
    bool NoteStarted(std::string_view name);

    Ref<SoundNode> nodeTemplate;
    Ref<MusicNode> musicNodeTemplate;
    SmartPool<SoundNode> m_Pool;
    std::vector<std::string> m_ThisFrameSoundsStarted;
    std::int64_t m_FrameOfSounds = 0;

    DESCRIBE(SoundController, (DataController<SoundData>), nodeTemplate, musicNodeTemplate)
};

} // namespace qb
