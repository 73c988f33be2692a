/*
 * Two developer widgets: one swaps a tapped button for an input field whose text is compared with
 * the configured access code, the other mirrors a flag of TestingFlags and writes it back on a
 * click.
 */
#include "developer/testing_widgets.hpp"

#include "developer/testing_controller.hpp"
#include "framework/settings.hpp"
#include "services/testing/testing_flags.hpp"

namespace qb {
namespace {

constexpr int kTapsToReveal = 5;

void TryAccessCode(const std::string& text) {
    // Empty text is rejected first, so an empty configured code matches nothing.
    if (!text.empty() && text == Settings::Current().accessCode) TestingController::Instance()->SetSecretInserted(true);
}

} // namespace

REGISTER(TestingSecretBlock);
REGISTER(TestingFlag);

void TestingSecretBlock::Awake() {
    secretButton->OnClick.Subscribe(this, &TestingSecretBlock::AtSecretClick);
    inputField->OnValueChanged.Subscribe(this, &TryAccessCode);
}

void TestingSecretBlock::AtSecretClick() {
    if (++m_SecretClicks < kTapsToReveal) return;
    secretButton->SetActive(false);
    inputField->SetActive(true);
}

void TestingFlag::Awake() {
    btn->OnClick.Subscribe(this, [this] { SetValue(!m_Value, true); });
    label->text = FlagName();
    // Loaded without saving, so showing the row neither raises OnFlagChange nor writes the flag
    // back.
    SetValue(TestingFlags::GetValue(FlagName()), false);
}

void TestingFlag::SetValue(bool value, bool andSave) {
    m_Value = value;
    statusImg->sprite = value ? onSprt : offSprt;
    if (!andSave) return;
    OnFlagChange(this, value);
    TestingFlags::SetValue(FlagName(), value);
}

} // namespace qb
