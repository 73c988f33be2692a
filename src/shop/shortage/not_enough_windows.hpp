#pragma once

#include "board/model/currency_type.hpp"
#include "economy/shortage/shortage_handlers.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "framework/util/smart_pool.hpp"
#include "ui/widgets/callback_button.hpp"
#include "ui/windows/window.hpp"

namespace qb {

namespace SolidCurrency {
class NodeBox;
}
class SolidCurrencyLotOperator;
class TextOnCircle;
/// Packs of coins or crystals on sale.
using NodeBoxes = std::vector<std::shared_ptr<SolidCurrency::NodeBox>>;

class INotEnoughWindow {
public:
    virtual void SetWindowData(const ShortageInfo& info, const NodeBoxes& nodes, CurrencyType currencyType) = 0;

protected:
    ~INotEnoughWindow() = default;
};

/// What the two windows for missing coins or crystals share. Given data that it cannot show, such a window logs an
/// error and closes as soon as it has appeared.
class ShortageWindow : public Window, public INotEnoughWindow {
public:
    /// It does not come back once another window has covered it.
    void Show(bool needEnableWindowInStack) { Window::Show(needEnableWindowInStack, true); }

protected:
    void Awake() override;
    void AtEndShow() override;
    void AtBecomeHide() override;

    /// Refuses any currency but coins and crystals, and gives false then.
    bool SetMessage(CurrencyType currencyType);
    void Refuse(std::string_view error = "Something happened to the currency in NodeBox");

private:
    Ref<Text> m_TextMessage;
    Ref<Button> m_CloseButton;
    bool m_IsRefused = false;

    DESCRIBE(ShortageWindow, (Window), m_TextMessage, m_CloseButton)
};

/// A missing amount beside its currency's icon.
class NotEnoughValue : public Component {
public:
    void SetValue(int value, std::shared_ptr<Sprite> currencyIcon);

private:
    Ref<Text> m_ValueText;
    Ref<Image> m_CurrencyIcon;

    DESCRIBE(NotEnoughValue, (Component), m_ValueText, m_CurrencyIcon)
};

/// Says how much is missing and how more is earned. Its button leads to the shop's packs.
class NotEnoughWindow : public ShortageWindow {
public:
    void SetWindowData(const ShortageInfo& info, const NodeBoxes& nodes, CurrencyType currencyType) override;

private:
    void OnClickToShop();

    Ref<NotEnoughValue> m_TextValue;
    Ref<Text> m_TextAdvice;
    Ref<CallbackButton> m_ButtonToShop;

    DESCRIBE(NotEnoughWindow, (ShortageWindow), m_TextValue, m_TextAdvice, m_ButtonToShop)
};

/// A row of the shop's offer views.
class NotEnoughOfferFrame : public Component {
public:
    static constexpr std::string_view m_IndicatorDescriptionKey = "battlepass/eventmarker_description";

    /// The callback runs when one of the packs has been bought.
    void SetBoxes(const NodeBoxes& nodes, const Callback<>& callback);

private:
    Ref<SolidCurrencyLotOperator> m_LotTemplate;
    Ref<Node> m_LotsRoot;
    SmartPool<SolidCurrencyLotOperator> m_SmartPool;

    DESCRIBE(NotEnoughOfferFrame, (Component), m_LotTemplate, m_LotsRoot)
};

/// Offers the packs that would cover the shortage.
class FirstPaymentBonusWindow : public ShortageWindow {
public:
    void SetWindowData(const ShortageInfo& info, const NodeBoxes& nodes, CurrencyType currencyType) override;

private:
    void AtEndShow() override;
    void OnClickPurchaseButton();

    Ref<Image> m_Heading;
    std::shared_ptr<Sprite> m_HeadingSoft, m_HeadingHard;
    Ref<TextOnCircle> m_ArcText;
    Ref<NotEnoughOfferFrame> m_NotEnoughOfferFrame;

    DESCRIBE(FirstPaymentBonusWindow, (ShortageWindow), m_Heading, m_HeadingSoft, m_HeadingHard, m_ArcText,
             m_NotEnoughOfferFrame)
};

} // namespace qb
