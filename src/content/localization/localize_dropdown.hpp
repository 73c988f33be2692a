#pragma once

#include "engine/ui/dropdown.hpp"
#include "framework/prelude.hpp"

namespace qb {

/// The language selector: fills a dropdown with the offered languages and switches to the one that is picked.
class LocalizeDropdown : public Component {
private:
    void Start() override;
    void OnLanguageChanged(int index);

    Ref<Dropdown> m_LocalizationDropdown;

    DESCRIBE(LocalizeDropdown, (), m_LocalizationDropdown)
};

} // namespace qb
