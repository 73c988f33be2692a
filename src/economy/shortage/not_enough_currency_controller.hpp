#pragma once

#include "economy/shortage/not_enough_windows.hpp"
#include "framework/startup/controller.hpp"

namespace qb {

/// The shop's side of a shortage: it picks the packs worth offering and passes them to NotEnoughCurrencyController.
class INotEnoughControll {
public:
    virtual void NotEnoughCurrency(const ShortageInfo& info, CurrencyType currencyType) = 0;

protected:
    ~INotEnoughControll() = default;
};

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
