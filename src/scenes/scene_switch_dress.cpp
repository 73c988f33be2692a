// How a switch of scenes looks and what it counts toward.

#include "board/field/play_type_master.hpp"
#include "framework/startup/scene_controller.hpp"
#include "services/ads/interstitial_controller.hpp"
#include "services/sound/sound_controller.hpp"
#include "ui/windows/change_screen_roll.hpp"
#include "ui/windows/ui_master.hpp"

namespace qb {
namespace {

class SceneSwitchDress : public Object, public ISceneSwitchDress {
    // A tap on the switch counts toward an interstitial, and a festival's board leads back to the story's room.
    void AtSwitchButton(Scenes next) override {
        m_InterstitialController->AddTap();
        if (next == Scenes::Meta && PlayTypeMaster::IsEventsType()) PlayTypeMaster::SetStory();
    }

    void AtSwitch(Component& host) override {
        m_SoundController->PlaySound("Switch_Screen");
        ChangeScreenRoll::DoRollIn(false, true);
        if (const auto ui = UIMaster::Instance()) host.StartRoutine(ui->HideObjects());
    }

    bool Covers() const override { return ChangeScreenRoll::HasClosed(); }

    Inject<SoundController> m_SoundController;
    Inject<InterstitialController> m_InterstitialController;

    DESCRIBE(SceneSwitchDress, (), m_SoundController, m_InterstitialController)
};
REGISTER(SceneSwitchDress, Corvane::Controller{}, Implements<ISceneSwitchDress>());

} // namespace
} // namespace qb
