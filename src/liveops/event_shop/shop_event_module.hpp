#pragma once

#include "economy/currency/currency_resolver.hpp"
#include "framework/time/had_periods.hpp"
#include "framework/time/tween_timer.hpp"
#include "liveops/event_shop/event_shop_block.hpp"
#include "shop/hub/shop_module.hpp"
#include "shop/lots/pooled_stock.hpp"
#include "shop/sheet/shop_configs.hpp"
#include "shop/window/item_section.hpp"
#include "ui/widgets/callback_button.hpp"

namespace qb {

class EventsController;

namespace ShopEvent {

using NodeData = PooledStock::NodeData;
/// The listings of a plain event's shop section. It outlives events, whose tables may be longer or shorter.
struct ModuleData : PooledStock::ModuleData {
    /// The day of the latest period's start, and the days on which a period began, so that a new day renews the
    /// listings once, however the clock moves.
    RefDateTime DayToday;
    HadPeriods DaysHad;

    DESCRIBE(ModuleData, (PooledStock::ModuleData), DayToday, DaysHad)
};
/// The section's name in the purchase reports.
inline constexpr std::string_view kSource = "Event";
using NodeBox = PooledStock::NodeBox<NodeConfig>;

/// The draw: `count` rows by weight, none twice, or every row when there are no more; the ids in pick order. The
/// rows' order is left as it is, and all weights 0 make every row as likely.
std::vector<int> SelectIds(const std::vector<NodeConfig>& rows, int count);

} // namespace ShopEvent

/// The section of a plain event's shop: its title, the countdown to the next draw and the drawn listings, which pop
/// when they change. The listings wait in the event's pocket, as its template says.
class ShopWindowUnitEvent : public ItemSection {
public:
    /// Once, from the module.
    virtual void Init() {}
    /// The pop items of the listings on show, in view order.
    UnboundUnitTweener::Items GetUnboundWindowPopItems() const;
    void SetEnable() { GetNode().SetActive(true); }
    void SetDisable() { GetNode().SetActive(false); }
    /// A draw of the table's rows, however many.
    std::optional<std::size_t> Room() const override { return std::nullopt; }

private:
    void OnDisable() override { Follow(nullptr); }

    DESCRIBE(ShopWindowUnitEvent, (ItemSection))
};

/// A button with a price on it.
class PurchaseButton : public Component {
public:
    const Ref<Text>& Label() const { return label; }
    const Ref<Image>& Icon() const { return icon; }
    const Ref<Button>& GetButton() const { return button; }
    std::shared_ptr<Sprite> GetSprite() const { return icon ? icon->sprite : nullptr; }
    void SetSprite(std::shared_ptr<Sprite> sprite) const;
    std::string GetText() const { return label ? label->text : std::string(); }
    void SetText(std::string_view text) const;
    PurchaseButton& AddCallback(Callback<> callback);
    void ClearCallbacks();

private:
    Ref<Text> label;
    Ref<Image> icon;
    Ref<Button> button;

    DESCRIBE(PurchaseButton, (Component), label, icon, button)
};

/// The reward shop's refresh: new listings at once, for event currency at a price that grows with every paid refresh of
/// the event, or for an advertisement where the balance says so.
class RefreshLotOperator : public ShopLotOperator {
public:
    /// The advertisement button runs the callback.
    void Init(Callback<> showAdsCallback);
    void SetCurrency(qb::PurchaseCurrency currency, float basePrice, float multiplier);
    /// The base times the multiplier to the power of the event's paid refreshes, rounded half to even.
    void ValidateView();
    /// The advertisement button where "status_reset_market_ads" is 1, the price button otherwise.
    void ValidateButtons();

    float Price() const override { return price; }
    qb::PurchaseCurrency PurchaseCurrency() const override { return purchaseCurrency; }

private:
    /// Counts the paid refresh; the section's OnRefresh draws.
    void BuyCallback() override;
    int RefreshCount() const;

    Ref<PurchaseButton> m_purchaseButton;
    Ref<CallbackButton> m_purchaseAdsButton;
    qb::PurchaseCurrency purchaseCurrency = qb::PurchaseCurrency::Event;
    float m_BasePrice = 1;
    float mult = 1;
    float price = 1;

    DESCRIBE(RefreshLotOperator, (ShopLotOperator), m_purchaseButton, m_purchaseAdsButton)
};

/// The reward shop's section: the listings, and under them the refresh.
class ShopWindowUnitEventRewardShop : public ShopWindowUnitEvent {
public:
    /// After a watched advertisement of the section's own.
    Event<> OnAdsShow;
    /// After a paid refresh.
    Event<Ref<ShopLotOperator>> OnRefresh;

    void Init() override;
    void SetValues(const std::vector<std::shared_ptr<ShopEvent::NodeBox>>& boxes,
                   const std::shared_ptr<TweenTimer>& timer, float refreshPrice, float refreshMult);
    const Ref<RefreshLotOperator>& RefreshLot() const { return refreshLot; }

private:
    void ShowAds();
    void AtAdsWatched(bool success);

    Ref<RefreshLotOperator> refreshLot;

    DESCRIBE(ShopWindowUnitEventRewardShop, (ShopWindowUnitEvent), refreshLot)
};

/// What a plain event's shop section does in common: draws `poolSize` rows of the event's own shop table by weight,
/// each in a limited amount for the period, keeps them in a record that outlives events, renews them at the period's
/// end, on a new day and for the event block's advertisement, and restores the amounts when the event ends. Bought
/// items wait in the event's pocket.
template <class Self, ShopModuleType kType, class Config>
class ShopEventModuleBase : public PeriodicShopModule<Self, kType, const Config, ShopEvent::ModuleData>,
                            public IEventShopModule {
    using Base = PeriodicShopModule<Self, kType, const Config, ShopEvent::ModuleData>;

public:
    using NodeBox = ShopEvent::NodeBox;

    using Base::Init;
    OperationStatus PostInit() override;

    void Init(Ref<IShopModulesController> controller) override { m_ModulesController = std::move(controller); }
    void ChangeStatus(EventContentType type, EventStatus status) override;
    bool IsActiveWindowUnit() const override { return m_WindowUnit && m_WindowUnit->GetNode().IsActiveSelf(); }
    bool IsModuleActive() const override { return m_IsModuleEnable; }
    ShopModuleType EventShopType() const override { return kType; }
    std::string_view ModuleName() const override { return Self::kClassName; }

    /// Full amounts for every saved row, at the event's end; also in a scene that has not built the listings.
    void ResetPurchases();

    /// Null without the event's table.
    const std::shared_ptr<const Config>& GetConfig() const { return config; }
    const std::vector<std::shared_ptr<NodeBox>>& NodeBoxes() const { return nodeBoxes; }
    const std::vector<std::shared_ptr<NodeBox>>& SelectedBoxes() const { return selectedBoxes; }
    const std::shared_ptr<TweenTimer>& PeriodTimer() const { return this->Countdown(); }
    using Base::Data;
    using Base::HasData;

protected:
    using Base::config;
    using typename Base::ModuleData;

    /// Whether the section shows in this phase of the event.
    virtual bool IsShownIn(EventStatus status) const = 0;
    /// Whether a missing sheet or table is an error.
    virtual bool ReportsMissingTable() const = 0;
    /// Puts the listings on show into the section.
    virtual void ShowListings() = 0;

    void AtInit() override;
    /// Only while the module is on.
    void FillWindow() final;
    bool FollowsPeriod() const override { return m_IsModuleEnable && Base::FollowsPeriod(); }
    /// A period's end, a refresh and an advertisement start the next period from that moment.
    bool KeepsSchedule() const override { return false; }
    /// A new day is seen when the event's phase is next read, not on a return to the game; a clock set back before the
    /// period's start finds the period had that holds it, so that the next one comes when the right clock reaches it.
    void ValidateDay() override { ReturnToPeriodHad(); }

    /// Full amounts and a new draw on show.
    void Restock() override;
    /// The period that the countdown's end reached: restocked when it is still to come, and true then.
    bool EnterPeriodAtEnd();
    /// A new period at `start` by the player's own doing, restocked.
    void BeginPeriod(DateTime start);
    /// The next period given now, by the player's own doing: restocked, and the countdown runs on to its end, so that
    /// it may read more than the period.
    void ExtendPeriod();
    /// Pops the listings out, shows the new ones and pops them in; `finished` follows.
    void RefrashLots(Callback<> finished = {});
    /// Seconds; a period of no length would draw anew at every frame, and is taken as a day.
    float Period() const;

    Ref<ShopWindowUnitEvent> m_WindowUnit;
    int poolSize = 6;
    UnboundUnitTweener m_Tweener;
    std::vector<std::shared_ptr<NodeBox>> nodeBoxes;
    std::vector<std::shared_ptr<NodeBox>> selectedBoxes;
    Ref<IShopModulesController> m_ModulesController;
    bool m_IsModuleEnable = true;

private:
    /// False, with the section off, without the event's table.
    bool ProcessingData();
    /// A new day's period, from midnight and restocked, once for each day.
    void EnterDay();
    void ReturnToPeriodHad();
    /// The period that began at `start` gives its day's renewal.
    void CountDay(DateTime start);
    std::shared_ptr<const Config> LoadConfig(bool report) const;
    /// Puts the ids on show; false when one of them names no row.
    bool SetSelectedBoxes(const std::vector<int>& ids);
    void Disable();

    DESCRIBE(ShopEventModuleBase, (Base), m_WindowUnit, poolSize, m_Tweener)
};

/// The shop of a plain event in progress: six listings for the event's currency, drawn anew at each period's end, on a
/// new day and for the event block's advertisement, which also moves the period on by a whole period.
class ShopEventController
    : public ShopEventModuleBase<ShopEventController, ShopModuleType::Event, ShopEvent::ModuleConfig> {
public:
    static constexpr std::string_view kClassName = "ShopEventController";

    void RefreshLots() override;

private:
    bool IsShownIn(EventStatus status) const override { return status == EventStatus::inProgress; }
    bool ReportsMissingTable() const override { return true; }
    void ShowListings() override;
    void AtPeriodEnd() override;
    /// The countdown follows the period, and new listings pop in when it brought them.
    void Renew(bool restocked);

    using Base = ShopEventModuleBase<ShopEventController, ShopModuleType::Event, ShopEvent::ModuleConfig>;
    DESCRIBE(ShopEventController, (Base))
};

/// The reward shop of a plain event, in progress and after: like the event's shop, with a refresh that draws new
/// listings at once and starts a new period, for event currency or for an advertisement.
class ShopEventRewardShopController
    : public ShopEventModuleBase<ShopEventRewardShopController, ShopModuleType::EventRewardShop,
                                 ShopEventRewardShop::ModuleConfig> {
public:
    static constexpr std::string_view kClassName = "ShopEventRewardShopController";

    /// The event block's advertisement: new listings and a new period from now.
    void RefreshLots() override;

private:
    bool IsShownIn(EventStatus status) const override { return HasBegun(status); }
    bool ReportsMissingTable() const override { return false; }
    void AtInit() override;
    void ShowListings() override;
    /// A period that the clock had already given keeps its listings.
    void AtPeriodEnd() override;
    /// A refresh: new listings, and a new period from now.
    void RenewFromNow();
    void AtByRefresh(const Ref<ShopLotOperator>& lot);
    void AtAdsShow();
    void Animate();

    /// May be absent; takes no taps while the listings change.
    Ref<Button> refreshRewardShopButton;

    using Base = ShopEventModuleBase<ShopEventRewardShopController, ShopModuleType::EventRewardShop,
                                     ShopEventRewardShop::ModuleConfig>;
    DESCRIBE(ShopEventRewardShopController, (Base), refreshRewardShopButton)
};

} // namespace qb
