#pragma once

#include "framework/startup/controller.hpp"
#include "shop/shortage/not_enough_windows.hpp"

namespace qb {

/// Opens the window for a shortage of coins or crystals: the offers if there are any, or else the plain notice.
class NotEnoughCurrencyController : public Controller<NotEnoughCurrencyController> {
public:
    /// Dropped while an earlier window is still appearing.
    void NotEnoughValue(const ShortageInfo& info, const NodeBoxes& nodes, CurrencyType currencyType);

    void Init() override;

private:
    void AtWindowShown() { m_IsOpeningWindow = false; }

    Ref<NotEnoughWindow> m_Window;
    Ref<FirstPaymentBonusWindow> m_WindowBonus;
    bool m_IsOpeningWindow = false;

    DESCRIBE(NotEnoughCurrencyController, (), m_Window, m_WindowBonus)
};

} // namespace qb
