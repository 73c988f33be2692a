/*
 * Turns sound names into clips played on pooled nodes, and copies the settings switches into the
 * flags of the sound record, from which the volumes are worked out. Init relies on the music node
 * that Preload has made or found. A sound request passes the volume and same-frame checks, loads
 * its clip, borrows a node and gives it back when the clip has ended.
 */
#include "services/sound/sound_controller.hpp"

#include "services/settings/settings_controller.hpp"

namespace qb {

REGISTER(SoundData);
REGISTER(SoundController, Stage{Phase3, 10, kAnalyticProxy}, Stage{PhaseM2, 10}, Stage{PhaseC2, 50},
         SceneBeanController{});

void SoundController::Preload() {
    Controller::Preload();
    m_Pool = SmartPool<SoundNode>(nodeTemplate, GetNode());
    // The node hangs from the kept root and is shared through the static Instance, so a later
    // controller finds it and makes no second one.
    if (!MusicNode::Instance) MusicNode::Instance = Instantiate(musicNodeTemplate, World::KeptRoot());
}

void SoundController::Init() {
    SettingsController::OnSoundChange.Subscribe(this, &SoundController::AtSoundChange);
    SettingsController::OnMusicChange.Subscribe(this, &SoundController::AtMusicChange);
    // The events tell only of later changes, so the present state is applied here, before the
    // music starts.
    AtSoundChange(SettingsController::IsSoundActive());
    AtMusicChange(SettingsController::IsMusicActive());
    MusicNode::Instance->Play();
}

void SoundController::AtMusicChange(bool isOn) {
    Data().EnabelMusic = isOn;
    // Switching music off only sets the volume to 0. The playlist runs on and is heard again when
    // the switch returns.
    MusicNode::Instance->SetVolume(Data().ActualMusicVolume());
}

void SoundController::PlaySound(std::string_view name, std::source_location caller) {
    const std::string_view file = caller.file_name();
    PlaySound(name, fmt::format("{}:{}", file.substr(file.find_last_of('/') + 1), caller.line()));
}

void SoundController::Play(std::string_view name, std::source_location caller) {
    if (const Ref<SoundController> sound = Instance()) sound->PlaySound(name, caller);
}

void SoundController::PlaySound(std::string_view name, std::string_view source) {
    // NoteStarted comes last because it records the name: a request refused for want of data or
    // volume must not use up the name for this frame.
    if (!HasData() || Data().ActualSoundVolume() == 0 || !NoteStarted(name)) return;
    auto clip = Resources().Load<AudioClip>(fmt::format("Sounds/{}", name));
    if (!clip) return;
    Log::Debug("{}{} from {}", kLogPrefix, name, source);
    const Ref<SoundNode> node = m_Pool.Pop();
    node->Play(std::move(clip), Data().ActualSoundVolume(), {this, [this, node] { m_Pool.ReturnItemInPull(node); }});
}

bool SoundController::NoteStarted(std::string_view name) {
    // The exchange stores the present frame and returns the one before. If 41 was stored and it is
    // now frame 42, the list is cleared; a second call in frame 42 gets 42 back and keeps it.
    if (std::exchange(m_FrameOfSounds, Time::Frame()) != Time::Frame()) m_ThisFrameSoundsStarted.clear();
    if (std::ranges::count(m_ThisFrameSoundsStarted, name) > 0) return false;
    m_ThisFrameSoundsStarted.emplace_back(name);
    return true;
}

} // namespace qb
