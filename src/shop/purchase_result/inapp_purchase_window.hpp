#pragma once

#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "framework/util/smart_pool.hpp"
#include "shop/purchase_result/purchase_lot_view.hpp"
#include "ui/windows/window.hpp"

namespace qb {

class TextOnCircle;

/// The title and description of one showing of the purchase result.
class SettingsInappPurchaseWindow {
public:
    SettingsInappPurchaseWindow(std::string title, std::string description)
        : m_TitleText(std::move(title)), m_DescriptionText(std::move(description)) {}

    const std::string& GetTitleText() const { return m_TitleText; }
    const std::string& GetDescriptionText() const { return m_DescriptionText; }

private:
    std::string m_TitleText;
    std::string m_DescriptionText;
};

/// The pace of the purchase result's fade.
struct InappPurchaseWindowShowConfig {
    float m_TimeDelayBecomeShow = 0.3f;
    float m_TimeShow = 0.6f;
    float m_TimeHide = 0.4f;

    float TimeDelayBecomeShow() const { return m_TimeDelayBecomeShow; }
    float TimeShow() const { return m_TimeShow; }
    float TimeHide() const { return m_TimeHide; }
};

/// What was just received, one card each, under a bent title. A tap anywhere closes it.
class InappPurchaseWindow : public Window {
public:
    static constexpr std::string_view m_NameOutlineProperty = "_UnderlayColor";
    static constexpr std::string_view m_DefaultTitleKey = "inappbuy_head";

    void Init(Callback<> clickCallback);
    /// Null only clears the cards.
    void SetView(const PurchaseLotViewSettingsList* cards);
    /// For the next showing only.
    void SetWindowSettings(SettingsInappPurchaseWindow settings) { m_CustomWindowSettings = std::move(settings); }
    void SetDefault() { m_CustomWindowSettings.reset(); }
    void Show(bool needEnableWindowInStack = false);
    void OnClick();

private:
    void UpdateWindowBySettings();
    void AtBecomeHide() override;
    void AtBecomeTempHide() override;
    void AtEndHide() override;
    Tween CreateShowTween() override;
    Tween CreateHideTween() override;

    /// Made at the first showing, in the language of the day.
    std::optional<SettingsInappPurchaseWindow> m_DefaultWindowSettings;
    Ref<PurchaseLotView> m_Prefab;
    Ref<Node> m_Root;
    Ref<CanvasGroup> m_CanvasGroup;
    Ref<TextOnCircle> m_Title;
    Ref<Text> m_TextDescription;
    Ref<Text> m_TextTitle;
    Color m_DescriptionColor{0, 0, 0, 0};
    /// Covers the window, so that a tap anywhere closes it.
    Ref<Button> m_CloseButton;
    SmartPool<PurchaseLotView> m_Pool;
    Callback<> m_ClickCallback;
    InappPurchaseWindowShowConfig m_Config;
    std::optional<SettingsInappPurchaseWindow> m_CustomWindowSettings;

    DESCRIBE(InappPurchaseWindow, (Window), m_Prefab, m_Root, m_CanvasGroup, m_Title, m_TextDescription, m_TextTitle,
             m_DescriptionColor, m_CloseButton)
};

/// Shows what a purchase gave.
class IPurchaseAnimator {
public:
    /// The callback runs when the player closes the window.
    virtual void AnimatePurchase(const PurchaseLotViewSettingsList& cards, Callback<> closeCallback) = 0;

protected:
    ~IPurchaseAnimator() = default;
};

/// The way into the purchase result window.
class InappPurchaseAnimator : public Component, public IPurchaseAnimator {
public:
    void AnimatePurchase(const PurchaseLotViewSettingsList& cards, Callback<> closeCallback) override;
    /// A title and description of the caller's for the next showing.
    void SetWindowSettings(SettingsInappPurchaseWindow settings);

private:
    void Start() override { Init(); }
    void Init();
    /// The close action runs once for each showing, however often the player taps while the window appears.
    void OnClick();

    Ref<InappPurchaseWindow> m_Window;
    Callback<> m_CloseWindowCallback;

    DESCRIBE(InappPurchaseAnimator, (Component), m_Window)
};

} // namespace qb
