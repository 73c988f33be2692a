/*
 * Shows a button that opens a testing panel, once the device is unlocked by a preference or
 * `easyCheats` is set. Preload settles the unlock first, then wires the button and shows or hides
 * it by what was stored. The click checks the right to open again.
 */
#include "services/testing/testing_controller.hpp"

#include "content/localization/localization.hpp"
#include "engine/storage/prefs.hpp"
#include "framework/util/logs.hpp"
#include "services/testing/testing_flags.hpp"

namespace qb {
namespace {

// The same key as `TestingFlags::kUnlockedKey`; both must change together, or the two sides would
// disagree about the lock.
constexpr std::string_view kUnlocked = "McggfaxYnpapieflf_VkrstrYuv";
constexpr std::string_view kTestingDirectory = "AssetBundleTesting";

} // namespace

REGISTER(TestingController, Stage{Phase3, 20, kAnalyticProxy}, Stage{PhaseM2, 340}, Stage{PhaseC2, 440});

bool TestingController::SecretKeyInserted() { return Prefs::GetInt(kUnlocked) == 1; }

void TestingController::SetSecretInsertedInPP(bool isInserted) { Prefs::SetInt(kUnlocked, isInserted ? 1 : 0); }

void TestingController::SetSecretInserted(bool isInserted) {
    SetSecretInsertedInPP(isInserted);
    ShowButton(isInserted);
}

bool TestingController::UseTestingDirectory() { return TestingFlags::GetValue(kTestingDirectory); }

void TestingController::SetUseTestingDirectory(bool isOn) { TestingFlags::SetValue(kTestingDirectory, isOn); }

void TestingController::Preload() {
    Controller::Preload();
    try {
        // Stored, not just held for this run: the device stays unlocked after `easyCheats` is
        // turned off.
        if (easyCheats) SetSecretInsertedInPP(true);
        Logs::SetAllLogsAllown(allowLogsAtStart);
        // Dropping earlier subscriptions keeps a repeated Preload from opening two panels per
        // click.
        testButton->OnClick.UnsubscribeAll(this);
        testButton->OnClick.Subscribe(this, &TestingController::AtTestButtonClick);
        ShowButton(SecretKeyInserted());
    } catch (const std::exception& failure) {
        Log::Error("Ожидаемое исключение {}", failure.what());
    }
}

void TestingController::ShowButton(bool isUnlocked) { testButton->SetActive(isUnlocked && panelTemplate); }

void TestingController::AtTestButtonClick() {
    // `TestingFlags::SetUnlocked` can change the preference while the button stays visible, so it
    // is read anew.
    if (easyCheats || SecretKeyInserted()) Instantiate(panelTemplate);
}

std::vector<PushInfo> TestingController::GetPushes() {
    return {{Clock::LocalNow().AddDays(1), PushText::FromPair(Localize("notification/comeback"))}};
}

} // namespace qb
