/*
 * Draws the offers window with its tabs, item cells, prices and countdowns, and the offers button
 * with its animation. SetWindow builds tabs for the boxes from a pool and chooses the first; a tab
 * click goes out through OnTabClick and then marks that tab, while SetInappItem fills the rest of
 * the window for one box. SetInappItem and the marking do nothing until AtBecomeShow has opened
 * the window. Tabs and the button count down through TimeLeftLabel, which is stopped before a tab
 * goes back to the pool. Looks come from the hub, by type and id.
 */
#include "shop/smart/smart_inapps_window.hpp"

#include "board/field/icon_provider.hpp"
#include "board/field/play_type_master.hpp"
#include "content/csv/parse_value.hpp"
#include "content/localization/localization.hpp"
#include "content/localization/time_text.hpp"
#include "economy/currency/currency_icons_provider.hpp"
#include "framework/time/tween_timer.hpp"
#include "shop/lots/shop_utils.hpp"
#include "shop/smart/shop_smart_iapps_controller.hpp"
#include "ui/tweens/tween_helper.hpp"
#include "ui/windows/interface_hider.hpp"

namespace qb {

REGISTER(TabSmartIapp);
REGISTER(InapItemView);
REGISTER(SaleSmartInapp);
REGISTER(BottomPartSmartInapp);
REGISTER(BuySmartInappButton);
REGISTER(SmartInappsWindow);
REGISTER(InappButtonAnimation);
REGISTER(ButtonSmartInapp);

namespace {

using ShopSmartIapps::BoxSmartInapp;

void SetSprite(const Ref<Image>& image, std::shared_ptr<Sprite> sprite) {
    // A null sprite is written too and blanks the image. Callers that want to keep the present
    // picture test the sprite before the call.
    if (image) image->sprite = std::move(sprite);
}

/// Writes a countdown's label only when its text changes.
void WriteTime(const Ref<Text>& label, std::string& shown, std::string text) {
    if (label && text != shown) label->text = shown = std::move(text);
}

} // namespace

// A countdown's label.

void TimeLeftLabel::Follow(Owner owner, Ref<Text> label, std::shared_ptr<RefTimer> timer, Callback<> ended) {
    // The timer arrives by value, so RestartTimer can pass this label's own timer: Stop resets the
    // member, but the copy keeps the timer alive.
    Stop();
    m_Label = std::move(label);
    m_RefTimer = std::move(timer);
    // Without a timer the label's text is left as it was; the tab clears its text beforehand, and
    // the button hides the timer's background.
    if (!m_RefTimer) return;
    m_Timer = TweenTimer::Create(m_RefTimer,
                                 {owner,
                                  [this, ended = std::move(ended)] {
                                      m_Timer->Kill();
                                      ended();
                                  }},
                                 {owner, [this](TimerStatus) { Show(); }});
    Show();
}

void TimeLeftLabel::Stop() {
    if (m_Timer) m_Timer->Kill();
    m_Timer.reset();
    m_RefTimer.reset();
    m_Shown.clear();
}

void TimeLeftLabel::Show() {
    WriteTime(m_Label, m_Shown, SecondsText::ToLabeledString(std::max(0.0f, m_RefTimer->TimeLeft())));
}

// A tab.

void TabSmartIapp::SetTab(std::shared_ptr<Sprite> backSprite, std::shared_ptr<Sprite> iconSprite,
                          SmartIappType offerType, int offerId, const std::shared_ptr<RefTimer>& timer) {
    SetBack(std::move(backSprite));
    SetSprite(icon, std::move(iconSprite));
    type = offerType;
    id = offerId;
    // Tabs come from a pool and are set up anew for another offer; a listener left from before
    // would fire along with the new one.
    button->OnClick.Clear();
    button->OnClick.Subscribe(this, [this] { OnClickButton(type, id); });
    timerText->text.clear();
    m_TimeLeft.Follow(this, timerText, timer);
}

void TabSmartIapp::RestartTimer() {
    timerText->text.clear();
    // Builds a new tween over the same RefTimer, so the end of the countdown does not move; only
    // the label's updating starts afresh.
    m_TimeLeft.Follow(this, timerText, m_TimeLeft.Timer());
}

void TabSmartIapp::SetColors(Color textColor, Color outlineColor) {
    timerText->color = textColor;
    timerText->outlineColor = outlineColor;
}

void TabSmartIapp::SetBack(std::shared_ptr<Sprite> sprite) { SetSprite(back, std::move(sprite)); }

void TabSmartIapp::Clear() {
    button->OnClick.Clear();
    // The window subscribes to this event each time it sets a tab up. A listener left on a pooled
    // tab would report each click twice after the next use.
    OnClickButton.Clear();
    m_TimeLeft.Stop();
}

// The parts of the offer.

void InapItemView::SetItem(int count, std::shared_ptr<Sprite> sprite) {
    iconItem->GetNode().SetActive(true);
    iconItem->sprite = std::move(sprite);
    amount->GetNode().SetActive(true);
    amount->text = "x" + TextLib::ToBigValue(count);
}

void InapItemView::SetBackground(std::shared_ptr<Sprite> sprite) { SetSprite(backgroundImage, std::move(sprite)); }
void InapItemView::SetColor(Color color) { amount->color = color; }
void InapItemView::SetColorOutlineText(Color color) { amount->outlineColor = color; }

void SaleSmartInapp::SetSaleText(std::string text) { m_SaleText->text = std::move(text); }
void SaleSmartInapp::SetSaleSprite(std::shared_ptr<Sprite> sprite) { SetSprite(m_SaleImage, std::move(sprite)); }
void SaleSmartInapp::SetSaleTextColor(Color textColor, Color outlineColor) {
    m_SaleText->color = textColor;
    m_SaleText->outlineColor = outlineColor;
}

void BottomPartSmartInapp::SetTimerPart() {
    if (m_TimerPart) m_TimerPart->SetActive(true);
    if (m_DescriptionPart) m_DescriptionPart->SetActive(false);
}

void BuySmartInappButton::Init(Callback<> clickAction) {
    m_Button->OnClick.Clear();
    m_Button->OnClick.Subscribe(std::move(clickAction));
}

void BuySmartInappButton::Set(const std::string& price, const std::string& oldPrice) {
    m_Price->text = price;
    m_OldPrice->text = oldPrice;
    // An empty old price hides its label, which is how SetInappItem presents an offer with nothing
    // off.
    m_OldPrice->GetNode().SetActive(!oldPrice.empty());
}

// The window.

void SmartInappsWindow::Init(std::shared_ptr<ICurrencyIconsProvider> iconsProvider) {
    // Fresh pools replace the old ones, so the lists and the chosen tab, which refer to items of
    // the old pools, are emptied along with them.
    m_TabPool = SmartPool<TabSmartIapp>(tabPrefab, tabParent).ActivateDefaultTransformValidation();
    m_ItemPool = SmartPool<InapItemView>(itemPrefab, itemParent).ActivateDefaultTransformValidation();
    tabList.clear();
    ItemList.clear();
    chosenTab = {};
    hideButton->OnClick.UnsubscribeAll(this);
    hideButton->OnClick.Subscribe(this, [this] { Hide(); });
    // The chosen tab is read at the click; after ReturnChosenTab or ClearTabs it is empty and the
    // click does nothing.
    m_BuyButton->Init({this, [this] {
                           if (chosenTab) OnBuyClick(chosenTab->Type(), chosenTab->Id());
                       }});
    Adaptate(ResolutionAdapterMaster::Resolution());
    OnEndTempUnhide.UnsubscribeAll(this);
    OnEndTempUnhide.Subscribe(this, [this](const Ref<Window>&) {
        if (!chosenTab) Hide();
    });
    // A null provider is only logged here, since SetInappItem makes a CurrencyIconsProvider when
    // it finds none.
    if (!iconsProvider) Log::Error("ICurrencyIconsProvider is null at SmartInappsWindow.Init");
    m_IconProvider = std::move(iconsProvider);
}

void SmartInappsWindow::Adaptate(ResolutionType type) {
    // SetInappItem reads this flag too, to choose the cell size, so it is set before the early
    // return.
    iPadResolutionAdapter = type == ResolutionType::IPad;
    if (!iPadResolutionAdapter || !itemParent) return;
    itemParent->SetAnchoredPosition({151, 42});
    itemParent->SetSize({495, 222});
}

std::shared_ptr<const SmartInappHolidayConfig> SmartInappsWindow::HolidayLook(const BoxSmartInapp& box,
                                                                              std::string_view message) const {
    const auto hub = ShopSmartIappsController::Instance();
    // The cast gives null both when the hub has no look and when the look is of another class. The
    // message is a run-time format string that is given three values: the window's name, the
    // type's name and the id.
    auto look = std::dynamic_pointer_cast<const SmartInappHolidayConfig>(
        hub ? hub->GetSmartInappConfig(box.Type(), box.ID()) : nullptr);
    if (!look) Log::Error(fmt::runtime(message), "SmartInappsWindow", EnumName(box.Type()), box.ID());
    return look;
}

void SmartInappsWindow::ClearTabs() {
    for (const Ref<TabSmartIapp>& tab : tabList) {
        if (!tab) continue;
        // Cleared before it goes back, so that an idle tab keeps no listener and no running
        // countdown.
        tab->Clear();
        m_TabPool.ReturnItemInPull(tab);
    }
    tabList.clear();
    chosenTab = {};
}

SmartInappsWindow& SmartInappsWindow::SetWindow(const ShopSmartIapps::Boxes& boxes) {
    ClearTabs();
    const auto hub = ShopSmartIappsController::Instance();
    if (!hub) return *this;
    for (const auto& box : boxes) {
        const Ref<TabSmartIapp> tab = m_TabPool.Pop();
        const auto look = hub->GetSmartInappConfig(box->Type(), box->ID());
        std::shared_ptr<Sprite> backSprite = backTab;
        std::shared_ptr<Sprite> iconSprite = look ? look->GetTabSprite() : nullptr;
        Color textColor = defaultTimerTextColor;
        Color outlineColor = defaultTimerOutlineColor;
        if (box->Type() == SmartIappType::Holiday) {
            if (const auto holiday = HolidayLook(*box, "{} Not found config Type {}  ID {}")) {
                if (holiday->CurrentHoliday() != PlayTypeMaster::CurrentHoliday()) {
                    m_TabPool.ReturnItemInPull(tab);
                    continue;
                }
                backSprite = holiday->TabBackSprite();
                iconSprite = holiday->TabSprite();
                textColor = holiday->timerTextColor;
                outlineColor = holiday->timerOutlineColor;
            }
        }
        tab->GetNode().SetLocalScale(1);
        tab->SetTab(std::move(backSprite), std::move(iconSprite), box->Type(), box->ID(), box->GetRefTimer());
        tab->SetColors(textColor, outlineColor);
        tab->OnClickButton.Subscribe(this, &SmartInappsWindow::AtTabClick);
        tabList.push_back(tab);
    }
    chosenTab = tabList.empty() ? Ref<TabSmartIapp>{} : tabList.front();
    // SetChosenTab returns early while the window is closed, so tabs set before the opening have
    // their first one chosen but not yet highlighted.
    if (chosenTab) SetChosenTab(chosenTab);
    return *this;
}

Ref<TabSmartIapp> SmartInappsWindow::FindTab(SmartIappType type, int id) const {
    const auto found = std::ranges::find_if(
        tabList, [&](const Ref<TabSmartIapp>& tab) { return tab && tab->Type() == type && tab->Id() == id; });
    return found == tabList.end() ? Ref<TabSmartIapp>{} : *found;
}

void SmartInappsWindow::SetChosenTab(const Ref<TabSmartIapp>& tab) {
    const auto hub = ShopSmartIappsController::Instance();
    if (!hub || !m_IsOpen) return;
    const auto holidayLookOf = [&](const Ref<TabSmartIapp>& of) -> std::shared_ptr<const SmartInappHolidayConfig> {
        if (of->Type() != SmartIappType::Holiday) return nullptr;
        return std::dynamic_pointer_cast<const SmartInappHolidayConfig>(hub->GetSmartInappConfig(of->Type(), of->Id()));
    };
    // Every tab first gets its plain background and only then is one marked, so the earlier choice
    // needs no record. A null tab therefore leaves all of them unmarked.
    for (const Ref<TabSmartIapp>& each : tabList) {
        const auto holiday = holidayLookOf(each);
        each->SetBack(holiday ? holiday->TabBackSprite() : backTab);
    }
    if (!tab) return;
    if (const Ref<TabSmartIapp> marked = FindTab(tab->Type(), tab->Id())) {
        if (tab->Type() != SmartIappType::Holiday) {
            marked->SetBack(activeBackTab);
        } else if (const auto holiday = holidayLookOf(marked)) {
            marked->SetBack(holiday->TabBackSelectSprite());
        }
    }
}

void SmartInappsWindow::AtTabClick(SmartIappType type, int id) {
    Log::Info("_ type - {} id - {}", EnumName(type), id);
    OnTabClick(type, id);
    // Looked up after the listeners of OnTabClick have run, as they may change the tab list. If
    // the tab is gone the result is empty, and no tab is marked.
    chosenTab = FindTab(type, id);
    SetChosenTab(chosenTab);
}

void SmartInappsWindow::SetInappItem(const BoxSmartInapp& box, const std::string& priceText) {
    // Before AtBecomeShow and after AtBecomeHide the call does nothing, so the window has to be
    // shown first and filled afterwards.
    if (!m_IsOpen) return;
    m_ItemPool.ReturnAllItems();
    ItemList.clear();

    Color textColor = defaultItemsTextColor;
    Color outlineColor = defaultItemsOutlineColor;
    if (box.Type() == SmartIappType::Holiday) {
        if (const auto holiday = HolidayLook(box, "{} not found config type {}  id {}")) {
            textColor = holiday->itemsTextColor;
            outlineColor = holiday->itemsOutlineColor;
        }
    }
    const auto hub = ShopSmartIappsController::Instance();
    const auto look = hub ? hub->GetSmartInappConfig(box.Type(), box.ID()) : nullptr;
    if (!m_IconProvider) m_IconProvider = std::make_shared<CurrencyIconsProvider>();
    for (const OfferItem& item : box.nodeConfig->Items) {
        const Ref<InapItemView> cell = m_ItemPool.Pop();
        cell->GetNode().SetSize(iPadResolutionAdapter ? kIPadCellSize : kCellSize);
        cell->GetNode().SetLocalScale(1);
        // A currency takes its icon from the provider, a game item from IconProvider by its key;
        // an item that is neither gets a blank picture and still shows its amount.
        cell->SetItem(item.Amount, item.IsCurrency() ? m_IconProvider->GetIcon(item.GetCurrency())
                                   : item.GameItem   ? IconProvider::GetGISprite(item.GameItem->key)
                                                     : nullptr);
        cell->SetBackground(look ? look->GetInappBackSprite() : nullptr);
        cell->SetColor(textColor);
        cell->SetColorOutlineText(outlineColor);
        ItemList.push_back(cell);
    }
    chosenTab = FindTab(box.Type(), box.ID());

    // "4.99 $": the amount, a blank, the sign.
    const auto blank = priceText.find(' ');
    const std::string amountText = priceText.substr(0, blank);
    // Without a blank, find gives npos, so the whole text counts as the amount and the sign stays
    // empty.
    const std::string sign = blank == std::string::npos ? "" : priceText.substr(blank + 1);
    const auto& node = *box.nodeConfig;
    // The percentage comes from the node's own prices, not from the store's text: 2.99 against
    // 9.99 is taken as 3 against 10 and gives 70.
    const float sale = ShopSmartIapps::Sale(node.PriceFact, node.PriceOriginal);
    const std::string price = fmt::format("{} {}", TextLib::ToFullNumber(ParseValue::Float(amountText, 0)), sign);
    // Nothing is crossed out where nothing is off, nor where the old price cannot be told.
    const std::string oldPrice =
        sale > 0 && sale < 100
            ? ShopUtils::GetRevertDiscount(ParseValue::Float(amountText, node.PriceFact), sale) + " " + sign
            : "";
    m_SaleSmartInapp->SetSaleText(fmt::format("  {} \n -{}%", Localize("inapp/sale"), RoundToInt(sale)));

    m_BottomPartSmartInapp->SetTimerPart();
    m_SaleSmartInapp->Enable();
    m_BuyButton->Set(price, oldPrice);
    // From here the decoration goes back to its defaults, so that nothing stays from an offer
    // drawn earlier. A default sprite that is not set leaves the present picture, but the main
    // background is written in any case, even with null.
    if (headerText && defaultHeaderMaterial) headerText->material = defaultHeaderMaterial;
    m_SaleSmartInapp->SetSaleTextColor(m_SaleSmartInapp->DefaultSaleTextColor(),
                                       m_SaleSmartInapp->DefaultSaleOutlineColor());
    if (timerDescrText) timerDescrText->color = defaultTimerDescrColor;
    SetSprite(backMainPart, look ? look->GetBackSprite() : nullptr);
    if (defaultBackFrame) SetSprite(backFrame, defaultBackFrame);
    if (m_SaleSmartInapp->DefaultSaleSprite()) m_SaleSmartInapp->SetSaleSprite(m_SaleSmartInapp->DefaultSaleSprite());
    if (defaultHeadSprite) SetSprite(headImage, defaultHeadSprite);
    if (defaultDescrSprite) SetSprite(descrImage, defaultDescrSprite);
    for (const Ref<Image>& decor : decorImages)
        if (decor) decor->GetNode().SetActive(false);
}

void SmartInappsWindow::ReturnChosenTab() {
    if (!chosenTab) return;
    chosenTab->Clear();
    m_TabPool.ReturnItemInPull(chosenTab);
    // The erase compares with chosenTab, so the field is emptied last. No other tab is chosen in
    // its place.
    std::erase(tabList, chosenTab);
    chosenTab = {};
}

void SmartInappsWindow::RestartTabTimers() {
    for (const Ref<TabSmartIapp>& tab : tabList)
        if (tab) tab->RestartTimer();
}

void SmartInappsWindow::AtBecomeShow() {
    Window::AtBecomeShow();
    if (const auto hider = InterfaceHider::Instance()) hider->SetInterfacesVisible(false);
    if (titleText) titleText->text = Localize("offer/title");
    m_IsOpen = true;
}

void SmartInappsWindow::AtBecomeHide() {
    m_IsOpen = false;
    ClearTabs();
    Window::AtBecomeHide();
    if (const auto hider = InterfaceHider::Instance()) hider->SetInterfacesVisible(true);
}

// The offers button.

void InappButtonAnimation::Play() {
    // Ends a running loop first, so that a second call does not leave two sequences scaling the
    // same button.
    Stop();
    using namespace TweenHelper;
    Sequence sequence = Tweens::NewSequence();
    for (int pulse = 0; pulse < 2; ++pulse) {
        sequence.Append(TweenDoScale(m_Button, m_StartButtonScale, m_EndButtonScale, m_DurationButtonAnimation)
                            .SetEase(m_ButtonEase));
        sequence.Append(TweenDoScale(m_Button, m_EndButtonScale, m_StartButtonScale, m_DurationButtonAnimation)
                            .SetEase(m_ButtonEase));
    }
    Sequence stars = Tweens::NewSequence();
    for (const Ref<Node>& star : m_Stars) {
        if (!star) continue;
        // The size is drawn once per Play, and the looping sequence repeats it.
        const float scale = m_StarRandom.Range(m_minStarScale, m_maxStarScale);
        star->SetLocalScale(0);
        Sequence grow = Tweens::NewSequence()
                            .Append(TweenDoScale(star, scale, 1).SetEase(m_StarEase))
                            .Append(TweenDoScale(star, 0.0f, 1).SetEase(m_StarEase));
        // Inserted at 0, all stars play together: one second of growth with a quarter turn, then
        // one second of shrinking.
        stars.Insert(0, grow);
        stars.Insert(0, TweenDORotate(star, star->LocalRotation(), -90, 1, RotateMode::Beyond360));
    }
    // With an m_DurationButtonAnimation of 0.25 the four button tweens take 1 second, the pause
    // 0.8 and the stars 2, so a loop lasts 3.8 seconds plus m_Interval.
    sequence.AppendInterval(0.8).Append(stars).AppendInterval(m_Interval);
    m_Sequence = sequence.SetLoops(Tween::kForever, LoopType::Restart).SetLink(this);
}

void InappButtonAnimation::Stop() {
    m_Sequence.Kill();
    m_Sequence = {};
}

void ButtonSmartInapp::Init(Callback<> clickAction) {
    m_Button->OnClick.Clear();
    m_Button->OnClick.Subscribe(std::move(clickAction));
    if (m_buttonAnimation) m_buttonAnimation->Play();
}

void ButtonSmartInapp::Set(std::shared_ptr<Sprite> buttonSprite, std::shared_ptr<Sprite> iconSprite,
                           std::shared_ptr<Sprite> timerBackSprite, const std::string& saleText,
                           const std::shared_ptr<RefTimer>& timer, Color timerTextColor,
                           std::shared_ptr<Sprite> particleSprite, Color timerColor) {
    m_ButtonImage->SetEnabled(true);
    // A null button picture or timer background keeps the one in place, while a null icon blanks
    // the icon.
    if (buttonSprite) m_ButtonImage->sprite = std::move(buttonSprite);
    SetSprite(m_Icon, std::move(iconSprite));
    if (timerBackSprite) SetSprite(m_TimerBack, std::move(timerBackSprite));
    m_SaleText->text = saleText;
    if (m_SaleImage) m_SaleImage->GetNode().SetActive(false);
    // Hidden first and shown again only with a timer, so the background of an earlier offer's
    // countdown does not stay.
    m_TimerBack->GetNode().SetActive(false);
    m_TimeLeft.Follow(this, m_TimerText, timer, {this, [this] { OnTimerEnd(); }});
    if (timer) {
        m_TimerText->color = timerTextColor;
        m_TimerBack->color = timerColor;
        m_TimerBack->GetNode().SetActive(true);
    }
    if (!m_buttonAnimation) return;
    const auto& stars = particleSprite ? particleSprite : m_buttonAnimation->DefaultParticleSprite();
    for (const Ref<Image>& star : m_buttonAnimation->StarImages())
        if (star) star->sprite = stars;
}

} // namespace qb
