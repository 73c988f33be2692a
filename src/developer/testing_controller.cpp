/*
 * Holds the switch for developer mode and the cheat button that opens the developer panel. Preload
 * applies the build's settings, then shows the button if the mode is on; a tap turns on the log
 * console and creates the panel. The unlock itself is kept by TestingFlags, so the static methods
 * work without a controller in the scene.
 */
#include "developer/testing_controller.hpp"

#include "content/localization/localization.hpp"
#include "developer/log_console.hpp"
#include "developer/testing_panel.hpp"
#include "framework/settings.hpp"
#include "framework/util/logs.hpp"
#include "services/testing/testing_flags.hpp"

namespace qb {
namespace {

bool HasAccessCode() { return !Settings::Current().accessCode.empty(); }

} // namespace

REGISTER(TestingController, Stage{Phase3, 20, kAnalyticProxy}, Stage{PhaseM2, 340}, Stage{PhaseC2, 440});

bool TestingController::SecretKeyInserted() { return TestingFlags::IsUnlocked(); }

void TestingController::SetSecretInsertedInPP(bool isInserted) { TestingFlags::SetUnlocked(isInserted); }

void TestingController::SetSecretInserted(bool isInserted) {
    SetSecretInsertedInPP(isInserted);
    // Unlocking alone is not enough: ShowButton also asks for an access code and a panel template.
    ShowButton(isInserted);
}

bool TestingController::UseTestingDirectory() { return TestingFlags::GetValue(TestingFlags::kTestingDirectory); }

void TestingController::SetUseTestingDirectory(bool isOn) {
    TestingFlags::SetValue(TestingFlags::kTestingDirectory, isOn);
}

void TestingController::Preload() {
    Controller::Preload();
    try {
        if (easyCheats) SetSecretInsertedInPP(true);
        Logs::SetAllLogsAllown(allowLogsAtStart);
        // Removing the earlier subscription first keeps a repeated Preload from opening two panels
        // with one tap.
        testButton->OnClick.UnsubscribeAll(this);
        testButton->OnClick.Subscribe(this, &TestingController::AtTestButtonClick);
        ShowButton(IsModeOn());
        // Built now, so that the first tap on the cheat button opens the panel at once.
        if (HasAccessCode() && !panelTemplate.empty()) LoadTemplate(panelTemplate);
    } catch (const std::exception& failure) {
        Log::Error("Ожидаемое исключение {}", failure.what());
    }
}

bool TestingController::IsModeOn() const { return HasAccessCode() && (easyCheats || SecretKeyInserted()); }

void TestingController::ShowButton(bool isUnlocked) {
    testButton->SetActive(isUnlocked && HasAccessCode() && !panelTemplate.empty());
}

void TestingController::AtTestButtonClick() {
    // The mode can be locked while the button is still visible, so it is checked again at the tap.
    if (!IsModeOn() || panelTemplate.empty()) return;
    LogConsole::SetShown(true);
    Instantiate(LoadTemplate(panelTemplate))->SetLocalPosition(Vec2{});
}

bool TestingController::BlocksClick() const { return TestingPanel::IsAnyOpen(); }

std::vector<PushInfo> TestingController::GetPushes() {
    // The time is counted from the call: asked at 15:00, the push is due at 15:00 tomorrow.
    return {{Clock::LocalNow().AddDays(1), PushText::FromPair(Localize("notification/comeback"))}};
}

} // namespace qb
