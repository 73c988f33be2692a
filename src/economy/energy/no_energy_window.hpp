#pragma once

#include "content/localization/localized_text.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "ui/windows/window.hpp"

namespace qb {

/// Responds while an advertisement is ready and the day's allowance is not used up.
class NoEnergyAdsButton : public Component {
public:
    Event<> OnClick;

    void SetAdsCount(int count);

private:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void ValidateAds();

    Ref<Button> btn;
    Ref<Text> adsCount;
    int m_AdsLeft = 0;

    DESCRIBE(NoEnergyAdsButton, (Component), btn, adsCount)
};

/// Offers energy for crystals and for an advertisement. Taps count only while it stands fully open.
class NoEnergyWindow : public PopupWindow {
public:
    Event<> OnAdsClick;
    Event<> OnRestoreForCurrencyClick;

    void SetRestoreEnergyPrice(int price) { priceText->text = std::to_string(price); }
    void SetEnergyRestorePerPurchase(int energy) { energyAmountText->text = fmt::format("+{0}", energy); }
    void SetEnergyRestorePerAdsAmount(int energy) { adsEnergyAmountText->text = fmt::format("+{0}", energy); }
    void SetAdsLeft(int adsLeft) { adsButton->SetAdsCount(adsLeft); }
    void SetAdsAllown(bool adsAllown) { adsBlock->SetActive(adsAllown); }
    /// Once energy has been given, the window no longer speaks of a shortage but of the energy there is.
    void SetShortage(bool isShort, int energy);

private:
    void Start() override;
    void Pass(Event<>& click, const Event<>& request);

    Ref<Text> priceText;
    Ref<Text> energyAmountText;
    Ref<Button> button;
    Ref<NoEnergyAdsButton> adsButton;
    Ref<Text> adsEnergyAmountText;
    Ref<Node> adsBlock;
    Ref<Button> closeButton;
    Ref<LocalizedText> title;
    Ref<Text> message;

    DESCRIBE(NoEnergyWindow, (PopupWindow), priceText, energyAmountText, button, adsButton, adsEnergyAmountText,
             adsBlock, closeButton, title, message)
};

} // namespace qb
