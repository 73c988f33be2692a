#pragma once

#include "content/localization/localization.hpp"
#include "framework/prelude.hpp"

namespace qb {

/// Keeps the `Text` on its node in the current language: `<LocalizedText key="settings/title"/>`. It writes whenever
/// it is enabled. With an empty key it leaves the text to others.
class LocalizedText : public Component {
public:
    static constexpr StoredName kStoredNames[]{{"m_LocData", "key"}};

    const std::string& Key() const { return m_LocData.Key(); }
    void SetKey(std::string_view key);
    /// Before the first table is installed, waits for it.
    void Localize();

private:
    void OnEnable() override;
    void OnDisable() override;
    Routine WaitForTable();

    LocalizeString m_LocData;
    RoutineHandle m_WaitRoutine;

    DESCRIBE(LocalizedText, (), m_LocData)
};

} // namespace qb
