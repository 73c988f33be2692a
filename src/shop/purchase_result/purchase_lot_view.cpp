/*
 * Draws one received thing from its settings. Init hands the same settings to one setter for each
 * part, and a setter that finds its part missing logs it and returns, so the other parts are still
 * filled. The shine turns only while the card is enabled.
 */
#include "shop/purchase_result/purchase_lot_view.hpp"

#include "content/localization/localization.hpp"
#include "ui/effects/rotators.hpp"

namespace qb {

REGISTER(PurchaseLotView);

void PurchaseLotView::Init(const std::shared_ptr<PurchaseLotViewSettings>& settings) {
    if (!settings) return Log::Error("PurchaseLotViewSettings is null in PurchaseLotView.Init");
    SetIcon(*settings);
    SetName(*settings);
    SetLevel(*settings);
    SetAmount(*settings);
    SetShine(*settings);
}

void PurchaseLotView::OnEnable() {
    if (!m_Rotator) return Log::Error("Rotator is null in PurchaseLotView");
    m_Rotator->Activate();
}

void PurchaseLotView::OnDisable() {
    // Silent when there is no rotator, as OnEnable has already logged it.
    if (m_Rotator) m_Rotator->Deactivate();
}

void PurchaseLotView::SetIcon(const PurchaseLotViewSettings& settings) {
    if (!settings.GetIcon()) return Log::Error("Icon from PurchaseLotViewSettings is null in PurchaseLotView.Init");
    if (!m_ImageIcon) return Log::Error("Image icon in PurchaseLotView is null");
    m_ImageIcon->sprite = settings.GetIcon();
}

void PurchaseLotView::SetName(const PurchaseLotViewSettings& settings) {
    if (!m_TextName) return Log::Error("Text name in PurchaseLotView is null");
    // Set on both paths, because a card from the pool may have been used before: a nameless thing
    // must hide the label and a named one bring it back.
    m_TextName->SetActive(!settings.GetName().empty());
    m_TextName->text = settings.GetName();
}

void PurchaseLotView::SetLevel(const PurchaseLotViewSettings& settings) {
    if (!m_TextLevel) return Log::Error("Text level in PurchaseLotView is null");
    // Level 0 still shows as a level; only negative values, such as the -1 of the shorter
    // constructors, hide the label.
    m_TextLevel->SetActive(settings.GetLevel() >= 0);
    if (settings.GetLevel() >= 0) m_TextLevel->text = fmt::format("{} {}", Localize(m_Level), settings.GetLevel());
}

void PurchaseLotView::SetAmount(const PurchaseLotViewSettings& settings) {
    if (!m_TextAmount) return Log::Error("Text amount in PurchaseLotView is null");
    // With the default symbol an amount of 5 reads "x5".
    m_TextAmount->text = fmt::format("{}{}", settings.GetAmountSymbol(), settings.GetAmount());
}

void PurchaseLotView::SetShine(const PurchaseLotViewSettings& settings) {
    if (!m_ImageShine) return Log::Error("Image shine is null in PurchaseLotView");
    if (settings.GetCustomShine()) m_ImageShine->sprite = settings.GetCustomShine();
}

} // namespace qb
