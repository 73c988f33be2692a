#pragma once

#include "engine/ui/button.hpp"
#include "framework/startup/controller.hpp"
#include "services/notifications/push_info.hpp"
#include "services/testing/testing_flags.hpp"
#include "ui/windows/input_blocker.hpp"

namespace qb {

/// Developer mode: unlocked on one device by the access code, or for a whole build by `easyCheats`, and only ever in a
/// build whose settings give an access code. Being in every scene, the controller also supplies the reminder to come
/// back, for all players. While a developer panel is open it keeps taps from the board and the room.
class TestingController : public Controller<TestingController>,
                          public IPushNotificationsController,
                          public IInputBlocker {
public:
    /// The preference that unlocks the mode on this device.
    static constexpr std::string_view kUnlockedKey = TestingFlags::kUnlockedKey;

    /// Unlocked, in a build that has an access code.
    static bool SecretKeyInserted();
    /// Locks or unlocks the mode and shows or hides the cheat button.
    void SetSecretInserted(bool isInserted);
    /// Leaves the button as it is until the next scene.
    static void SetSecretInsertedInPP(bool isInserted);

    // Whether content comes from the server's test directory.
    static bool UseTestingDirectory();
    static void SetUseTestingDirectory(bool isOn);

    std::vector<PushInfo> GetPushes() override;
    bool BlocksClick() const override;

private:
    void Preload() override;
    bool IsModeOn() const;
    void ShowButton(bool isUnlocked);
    void AtTestButtonClick();

    /// The path of the panel's template, which only a run with an access code builds: a player's start never pays for
    /// it. A scene without a panel shows no cheat button.
    std::string panelTemplate;
    Ref<Button> testButton;
    bool easyCheats = false;
    bool allowLogsAtStart = false;

    DESCRIBE(TestingController, (), panelTemplate, testButton, easyCheats, allowLogsAtStart)
};

} // namespace qb
