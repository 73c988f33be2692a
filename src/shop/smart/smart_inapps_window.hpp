#pragma once

#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "framework/util/smart_pool.hpp"
#include "shop/markers/indicator.hpp"
#include "shop/smart/smart_inapp_box.hpp"
#include "ui/widgets/resolution_adapter.hpp"
#include "ui/windows/window.hpp"

namespace qb {

class ICurrencyIconsProvider;
class TweenTimer;

/// Writes the time left of a timer into a label, at once and at every tick, and only when the text changes.
class TimeLeftLabel {
public:
    /// Follows the timer in place of any before; `ended` runs when it ends. Without a timer it follows none.
    void Follow(Owner owner, Ref<Text> label, std::shared_ptr<RefTimer> timer, Callback<> ended = {});
    void Stop();
    /// Null while it follows none.
    const std::shared_ptr<RefTimer>& Timer() const { return m_RefTimer; }

private:
    void Show();

    Ref<Text> m_Label;
    std::shared_ptr<RefTimer> m_RefTimer;
    std::shared_ptr<TweenTimer> m_Timer;
    std::string m_Shown;
};

/// One offer's tab: its icon, its countdown and its back, which tells whether it is the chosen one.
class TabSmartIapp : public Component, public IPoolReturner {
public:
    /// Shows the offer; with a timer the label counts down until it ends.
    void SetTab(std::shared_ptr<Sprite> backSprite, std::shared_ptr<Sprite> iconSprite, SmartIappType offerType,
                int offerId, const std::shared_ptr<RefTimer>& timer);
    void SetColors(Color textColor, Color outlineColor);
    void SetBack(std::shared_ptr<Sprite> sprite);
    /// Drops the click listeners and the countdown, before the tab goes back to its pool.
    void Clear();
    /// Follows the stored timer afresh, after the game has been away.
    void RestartTimer();

    SmartIappType Type() const { return type; }
    int Id() const { return id; }

    Event<SmartIappType, int> OnClickButton;

private:
    Ref<Image> back;
    Ref<Image> icon;
    Ref<Button> button;
    Ref<Text> timerText;
    TimeLeftLabel m_TimeLeft;
    SmartIappType type = SmartIappType::Novice;
    int id = 0;

    DESCRIBE(TabSmartIapp, (Component), back, icon, button, timerText)
};

/// One thing that the chosen offer holds: its picture and amount.
class InapItemView : public Component, public IPoolReturner {
public:
    /// "x3"
    void SetItem(int amount, std::shared_ptr<Sprite> sprite);
    void SetBackground(std::shared_ptr<Sprite> sprite);
    void SetColor(Color color);
    void SetColorOutlineText(Color color);

private:
    Ref<Text> amount;
    Ref<Image> iconItem;
    Ref<Image> backgroundImage;

    DESCRIBE(InapItemView, (Component), amount, iconItem, backgroundImage)
};

/// The badge that says how much is off.
class SaleSmartInapp : public Component {
public:
    void SetSaleText(std::string text);
    void SetSaleSprite(std::shared_ptr<Sprite> sprite);
    void SetSaleTextColor(Color textColor, Color outlineColor);
    void Enable() { GetNode().SetActive(true); }
    const std::string& SaleText() const { return m_SaleText->text; }

    const std::shared_ptr<Sprite>& DefaultSaleSprite() const { return m_DefaultSaleSprite; }
    Color DefaultSaleTextColor() const { return m_DefaultSaleTextColor; }
    Color DefaultSaleOutlineColor() const { return m_DefaultSaleOutlineColor; }

private:
    Ref<Image> m_SaleImage;
    Ref<Text> m_SaleText;
    std::shared_ptr<Sprite> m_DefaultSaleSprite;
    Color m_DefaultSaleTextColor{1, 1, 1, 1};
    Color m_DefaultSaleOutlineColor{1, 1, 1, 1};

    DESCRIBE(SaleSmartInapp, (Component), m_SaleImage, m_SaleText, m_DefaultSaleSprite, m_DefaultSaleTextColor,
             m_DefaultSaleOutlineColor)
};

/// The lower panel: the countdown, or a description in its place.
class BottomPartSmartInapp : public Component {
public:
    void SetTimerPart();

private:
    Ref<Node> m_TimerPart;
    Ref<Node> m_DescriptionPart;

    DESCRIBE(BottomPartSmartInapp, (Component), m_TimerPart, m_DescriptionPart)
};

/// The buy button: the price, and the old price crossed out.
class BuySmartInappButton : public Component {
public:
    /// Replaces every earlier click action.
    void Init(Callback<> clickAction);
    /// An empty old price hides its label.
    void Set(const std::string& price, const std::string& oldPrice);
    void SetInteractionOn() { m_Button->interactable = true; }
    void SetInteractionOff() { m_Button->interactable = false; }
    bool IsInteractable() const { return m_Button->interactable; }
    const std::string& PriceText() const { return m_Price->text; }
    /// Empty while hidden.
    std::string OldPriceText() const { return m_OldPrice->GetNode().IsActiveSelf() ? m_OldPrice->text : ""; }
    Vec2 Position() const { return GetNode().Position(); }

private:
    Ref<Button> m_Button;
    Ref<Text> m_Price;
    Ref<Text> m_OldPrice;

    DESCRIBE(BuySmartInappButton, (Component), m_Button, m_Price, m_OldPrice)
};

/// The offers on show as a row of tabs and, for the chosen one, its contents, sale, countdown and buy button. The hub
/// fills it; it holds no state of the game.
class SmartInappsWindow : public Window, public IResolutionAdapter {
public:
    static constexpr Vec2 kCellSize{208, 293};
    static constexpr Vec2 kIPadCellSize{160, 217};

    void Init(std::shared_ptr<ICurrencyIconsProvider> iconsProvider);
    /// One tab per offer, in order; the first is chosen.
    SmartInappsWindow& SetWindow(const ShopSmartIapps::Boxes& boxes);
    /// Marks the tab; only while the window is open.
    void SetChosenTab(const Ref<TabSmartIapp>& tab);
    /// Fills the offer's part: cells, prices, sale; only while the window is open.
    void SetInappItem(const ShopSmartIapps::BoxSmartInapp& box, const std::string& priceText);
    /// Gives back the chosen offer's tab, as after a purchase or the end of its time.
    void ReturnChosenTab();
    /// Follows the tabs' stored timers afresh.
    void RestartTabTimers();
    void Adaptate(ResolutionType type) override;

    const Ref<TabSmartIapp>& ChosenTab() const { return chosenTab; }
    const std::vector<Ref<TabSmartIapp>>& Tabs() const { return tabList; }
    const Ref<BuySmartInappButton>& BuyButton() const { return m_BuyButton; }
    const Ref<Text>& TimerText() const { return timerText; }
    const Ref<Indicator>& IndicatorView() const { return m_Indicator; }
    const Ref<SaleSmartInapp>& SaleBadge() const { return m_SaleSmartInapp; }
    bool IsOpen() const { return m_IsOpen; }

    Event<SmartIappType, int> OnTabClick;
    Event<SmartIappType, int> OnBuyClick;

protected:
    bool IsValidateShowWindow() override { return static_cast<bool>(chosenTab); }
    void AtBecomeShow() override;
    void AtBecomeHide() override;

private:
    void ClearTabs();
    void MarkChosenTab();
    void AtTabClick(SmartIappType type, int id);
    Ref<TabSmartIapp> FindTab(SmartIappType type, int id) const;
    /// The look of a holiday offer, or null with the message for other looks.
    std::shared_ptr<const SmartInappHolidayConfig> HolidayLook(const ShopSmartIapps::BoxSmartInapp& box,
                                                               std::string_view message) const;

    Ref<TabSmartIapp> tabPrefab;
    Ref<Node> tabParent;
    Ref<InapItemView> itemPrefab;
    Ref<Node> itemParent;
    Ref<Button> hideButton;
    std::shared_ptr<Sprite> backTab;
    std::shared_ptr<Sprite> activeBackTab;
    Ref<BottomPartSmartInapp> m_BottomPartSmartInapp;
    Ref<SaleSmartInapp> m_SaleSmartInapp;
    Ref<Image> backMainPart;
    Ref<Image> backFrame;
    Ref<Image> headImage;
    Ref<Image> descrImage;
    std::vector<Ref<Image>> decorImages;
    Ref<Indicator> m_Indicator;
    Ref<Text> timerText;
    Ref<BuySmartInappButton> m_BuyButton;
    Ref<Text> timerDescrText;
    Ref<Text> titleText;
    Ref<Text> headerText;
    std::shared_ptr<Sprite> defaultBackFrame;
    std::shared_ptr<Sprite> defaultHeadSprite;
    std::shared_ptr<Sprite> defaultDescrSprite;
    std::shared_ptr<Material> defaultHeaderMaterial;
    Color defaultItemsTextColor{1, 1, 1, 1};
    Color defaultItemsOutlineColor{0, 0, 0, 1};
    Color defaultTimerTextColor{1, 1, 1, 1};
    Color defaultTimerOutlineColor{0, 0, 0, 1};
    Color defaultTimerDescrColor{1, 1, 1, 1};

    SmartPool<TabSmartIapp> m_TabPool;
    SmartPool<InapItemView> m_ItemPool;
    std::vector<Ref<TabSmartIapp>> tabList;
    std::vector<Ref<InapItemView>> ItemList;
    Ref<TabSmartIapp> chosenTab;
    bool m_IsOpen = false;
    std::shared_ptr<ICurrencyIconsProvider> m_IconProvider;
    bool iPadResolutionAdapter = false;

    DESCRIBE(SmartInappsWindow, (Window), tabPrefab, tabParent, itemPrefab, itemParent, hideButton, backTab,
             activeBackTab, m_BottomPartSmartInapp, m_SaleSmartInapp, backMainPart, backFrame, headImage, descrImage,
             decorImages, m_Indicator, timerText, m_BuyButton, timerDescrText, titleText, headerText, defaultBackFrame,
             defaultHeadSprite, defaultDescrSprite, defaultHeaderMaterial, defaultItemsTextColor,
             defaultItemsOutlineColor, defaultTimerTextColor, defaultTimerOutlineColor, defaultTimerDescrColor)
};

/// The pulse of the offers button and its twinkling stars, over and over.
class InappButtonAnimation : public Component {
public:
    /// Kills a running sequence first.
    void Play();
    void Stop();
    const std::vector<Ref<Image>>& StarImages() const { return m_StartsImage; }
    const std::shared_ptr<Sprite>& DefaultParticleSprite() const { return m_DefaultParticleSprite; }

private:
    Ref<Node> m_Button;
    Vec2 m_StartButtonScale{1, 1};
    Vec2 m_EndButtonScale{1.1f, 1.1f};
    float m_DurationButtonAnimation = 0.2f;
    Ease m_ButtonEase = Ease::InOutSine;
    std::vector<Ref<Node>> m_Stars;
    std::vector<Ref<Image>> m_StartsImage;
    float m_minStarScale = 0.6f;
    float m_maxStarScale = 1;
    Ease m_StarEase = Ease::InOutElastic;
    std::shared_ptr<Sprite> m_DefaultParticleSprite;
    float m_Interval = 10;
    Tween m_Sequence;
    /// The stars' sizes are decoration, drawn apart from the game's chance.
    RandomStream m_StarRandom{1};

    DESCRIBE(InappButtonAnimation, (Component), m_Button, m_StartButtonScale, m_EndButtonScale,
             m_DurationButtonAnimation, m_ButtonEase, m_Stars, m_StartsImage, m_minStarScale, m_maxStarScale,
             m_StarEase, m_DefaultParticleSprite, m_Interval)
};

/// The room's offers button: the offer's icon, its sale and its countdown, pulsing.
class ButtonSmartInapp : public Component {
public:
    void Init(Callback<> clickAction);
    void Set(std::shared_ptr<Sprite> buttonSprite, std::shared_ptr<Sprite> iconSprite,
             std::shared_ptr<Sprite> timerBackSprite, const std::string& saleText,
             const std::shared_ptr<RefTimer>& timer, Color timerTextColor, std::shared_ptr<Sprite> particleSprite,
             Color timerColor);
    void Enable() { GetNode().SetActive(true); }
    void Disable() { GetNode().SetActive(false); }
    bool IsShown() const { return GetNode().IsActiveSelf(); }
    const std::string& SaleText() const { return m_SaleText->text; }
    const std::string& TimerText() const { return m_TimerText->text; }

    /// The offer's time is up: the hub picks what the button shows next.
    Event<> OnTimerEnd;

private:
    Ref<Button> m_Button;
    Ref<Image> m_ButtonImage;
    Ref<Image> m_Icon;
    Ref<Image> m_SaleImage;
    Ref<Text> m_SaleText;
    Ref<Image> m_TimerBack;
    Ref<Text> m_TimerText;
    Ref<InappButtonAnimation> m_buttonAnimation;
    TimeLeftLabel m_TimeLeft;

    DESCRIBE(ButtonSmartInapp, (Component), m_Button, m_ButtonImage, m_Icon, m_SaleImage, m_SaleText, m_TimerBack,
             m_TimerText, m_buttonAnimation)
};

} // namespace qb
