/*
 * Prepares a fresh test player and goes on to the start scene, previews particle templates, and
 * writes screenshots. The components share no state: the first does all its work once in Start,
 * while the other two poll the keyboard in Update. Taking a picture is a routine because a larger
 * screen size needs a frame to take effect.
 */
#include "developer/developer_scenes.hpp"

#include "developer/testing_controller.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/screenshot.hpp"
#include "engine/render/scene_painter.hpp"
#include "engine/render/screen.hpp"
#include "engine/storage/folder.hpp"
#include "framework/save/data_manager.hpp"
#include "meta/rooms/room_master.hpp"
#include "services/testing/testing_flags.hpp"

namespace qb {

REGISTER(ArchitectTestingInitializer);
REGISTER(Particles);
REGISTER(ScreenShot);

void ArchitectTestingInitializer::SetRoomForTest(int) { Log::Info("Use it in Editor only"); }

void ArchitectTestingInitializer::Start() {
    DataManager::SimpleDeleteData();
    TestingFlags::SetValue("SkipTutor", true);
    TestingFlags::SetValue("SlowDialogs", true);
    RoomMaster::SetSkipBundleRoomExistCheck(true);
    // Without an access code the build has no developer mode to unlock.
    TestingController::SetSecretInsertedInPP(true);
    // Comes last, so that the scene starts with the flags and the unlock already set.
    World::LoadScene("Start");
}

void Particles::Start() { ShowCurrent(); }

void Particles::Update() {
    if (particles.empty()) return;
    const int count = static_cast<int>(particles.size());
    if (Input::WasPressed(Key::Z)) {
        // Adding count keeps the remainder from going negative: with five templates, stepping back
        // from 0 gives (0 + 5 - 1) % 5 = 4.
        m_Current = (m_Current + count - 1) % count;
        ShowCurrent();
    } else if (Input::WasPressed(Key::X)) {
        m_Current = (m_Current + 1) % count;
        ShowCurrent();
    }
}

void Particles::ShowCurrent() {
    if (m_Shown) m_Shown->Destroy();
    if (particles.empty()) return;
    const Ref<Node>& particle = particles.at(static_cast<std::size_t>(m_Current));
    m_Shown = Instantiate(particle, stage);
    m_Shown->SetActive(true);
    nameLabel->text = fmt::format("{} ({}/{})", particle->Name(), m_Current + 1, particles.size());
}

void ScreenShot::Update() {
    // The flag stays set until Take reaches its end, so Space is ignored while a picture is being
    // taken.
    if (m_IsTaking || !Input::WasPressed(Key::Space)) return;
    m_IsTaking = true;
    StartRoutine(Take());
}

Routine ScreenShot::Take() {
    const Vec2 size = Screen::Size();
    const int multiplier = std::max(sizeMultiplier, 1);
    if (multiplier > 1) {
        Screen::SetSize(size * static_cast<float>(multiplier));
        co_await EndOfFrame{};
    }
    const auto name = fmt::format("screenshot{}.png", Clock::LocalNow().Ticks() / 10'000'000);
    RunIsolated([&] { SaveScreenshot(ScenePainter().Paint(), DataFolder().Root() / name); });
    Screen::SetSize(size);
    Log::Info("Cheeeseee:-)");
    m_IsTaking = false;
}

} // namespace qb
