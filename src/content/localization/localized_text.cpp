/*
 * Writes the text of a key into the label beside it, on enabling and at each language change. When
 * no table is installed yet, a routine checks every frame and then calls Localize again.
 */
#include "content/localization/localized_text.hpp"

#include "content/localization/localization_master.hpp"
#include "engine/ui/text.hpp"

namespace qb {

REGISTER(LocalizedText);

void LocalizedText::SetKey(std::string_view key) {
    m_LocData = LocalizeString(key);
    // While disabled only the key is stored; OnEnable writes it later.
    if (IsActiveAndEnabled()) Localize();
}

void LocalizedText::Localize() {
    const Ref<Text> label = GetComponent<Text>();
    if (!label) return Log::Info("{} >>> handler is null", Key());
    if (Key().empty()) return;
    // A call during the wait starts no second routine.
    if (Localization::Inited() || m_WaitRoutine.IsRunning()) {
        label->text = m_LocData.ToString();
    } else {
        Log::Info("{} waits for the table of texts", Key());
        m_WaitRoutine = StartRoutine(WaitForTable());
    }
}

void LocalizedText::OnEnable() {
    if (!GetComponent<Text>()) return;
    LocalizationMaster::OnLocalizationChanged.Subscribe(this, &LocalizedText::Localize);
    Localize();
}

void LocalizedText::OnDisable() { LocalizationMaster::OnLocalizationChanged.UnsubscribeAll(this); }

Routine LocalizedText::WaitForTable() {
    while (!Localization::Inited()) co_await NextFrame{};
    Localize();
}

} // namespace qb
