#pragma once

#include "engine/core/curve.hpp"
#include "engine/ui/button.hpp"
#include "framework/startup/controller.hpp"
#include "liveops/event_shop/event_shop_configs.hpp"
#include "liveops/events/event_modules.hpp"
#include "ui/windows/unbound_window_tweener.hpp"

namespace qb {

class IShopModulesController;
class RefTimer;
class ShopBlock;

/// A section of the shop's event page, run by the event block.
class IEventShopModule {
public:
    /// Once, when the block links the module.
    virtual void Init(Ref<IShopModulesController> controller) = 0;
    /// The event's type or status changed, and once at start-up: the module shows its section or hides it.
    virtual void ChangeStatus(EventContentType type, EventStatus status) = 0;
    /// Its section is shown.
    virtual bool IsActiveWindowUnit() const = 0;
    /// Draws the listings anew, for the block's advertisement.
    virtual void RefreshLots() = 0;
    virtual bool IsModuleActive() const = 0;
    /// The key of its table in the event's sheet.
    virtual ShopModuleType EventShopType() const = 0;
    /// For the logs.
    virtual std::string_view ModuleName() const = 0;

protected:
    ~IEventShopModule() = default;
};

/// What the event block offers its modules. The event's type, status and number are read anew at each call.
class IShopModulesController {
public:
    /// The module's table of the current sheet; null, with a log, without one.
    virtual std::shared_ptr<const IShopEventConfig> GetConfig(const IEventShopModule* module) const = 0;
    /// The timer of the event's current phase.
    virtual std::shared_ptr<RefTimer> GetEventTimer() const = 0;
    virtual EventContentType GetEventType() const = 0;
    virtual EventStatus GetEventStatus() const = 0;
    virtual EventNumber GetEventNumber() const = 0;

protected:
    ~IShopModulesController() = default;
};

/// Fetches a module's table and the event's timer once for the scene, and keeps both.
template <class T>
class EventConfigsCollector {
public:
    EventConfigsCollector(const IEventShopModule* module, Ref<IShopModulesController> modules)
        : m_Module(module), m_ModulesController(std::move(modules)) {}

    /// Nothing once a table is held. A table of another class counts as none.
    void CollectConfig() {
        if (m_Config || !m_ModulesController) return;
        m_IsSuccessCollected = false;
        m_Config = std::dynamic_pointer_cast<const T>(m_ModulesController->GetConfig(m_Module));
        if (!m_Config) return;
        m_EventTimer = m_ModulesController->GetEventTimer();
        m_IsSuccessCollected = m_EventTimer != nullptr;
    }
    /// The last attempt found both the table and the timer.
    bool GetIsSuccessCollect() const { return m_IsSuccessCollected; }
    const std::shared_ptr<const T>& GetConfig() const { return m_Config; }
    const std::shared_ptr<RefTimer>& GetEventTimer() const { return m_EventTimer; }
    bool IsCollectedConfig() const { return m_Config != nullptr; }
    /// Forgets the table and the timer, for the next run of the event to be collected anew.
    void Reset() {
        m_Config = nullptr;
        m_EventTimer = nullptr;
        m_IsSuccessCollected = false;
    }

private:
    const IEventShopModule* m_Module;
    Ref<IShopModulesController> m_ModulesController;
    std::shared_ptr<const T> m_Config;
    std::shared_ptr<RefTimer> m_EventTimer;
    bool m_IsSuccessCollected = false;
};

/// Pops a section's listings out and back in, each in its turn, when they change.
struct UnboundUnitTweener {
    using Items = std::vector<Ref<UnboundWindowPopItem>>;

    /// The pop items of the views on show, in view order.
    template <class View>
    static Items PopItemsOf(const std::vector<Ref<View>>& views) {
        Items items;
        for (const auto& view : views) {
            if (!view || !view->GetNode().IsActiveSelf()) continue;
            if (const auto pop = view->GetNode().template GetComponent<UnboundWindowPopItem>()) items.push_back(pop);
        }
        return items;
    }

    /// Seconds, over which the pops are spread.
    float m_Time = 0.5f;
    /// From an item's share of the highest priority to its share of the time.
    Curve m_PopCurve;

    // Each kills the animation before it; the caller attaches the completion.
    Tween DoShowTween(const Items& items) { return Run(items, true); }
    Tween DoHideTween(const Items& items) { return Run(items, false); }

private:
    Tween Run(const Items& items, bool show);

    Tween m_ShowTween;

    DESCRIBE(UnboundUnitTweener, (), m_Time, m_PopCurve)
};

/// The event page of the shop: follows the running event, loads its shop sheet, hands each module its table and the
/// event's timer, offers the page only while a section shows, and draws every section anew for an advertisement.
class EventShopModulesController : public Controller<EventShopModulesController>,
                                   public IMasterController,
                                   public IEventModule,
                                   public IShopModulesController {
public:
    void LinkControllers(const std::vector<Ref<BaseController>>& controllers) override;
    OperationStatus PostInit() override;

    void Link(Ref<IEventDataController> eventData) override;
    void ChangedEventType(EventContentType type) override;
    void ChangedEventCurrency(int) override {}
    void ChangeEventStatus(EventStatus status) override;

    std::shared_ptr<const IShopEventConfig> GetConfig(const IEventShopModule* module) const override;
    std::shared_ptr<RefTimer> GetEventTimer() const override;
    EventContentType GetEventType() const override;
    EventStatus GetEventStatus() const override;
    EventNumber GetEventNumber() const override;

    /// Whether the page is offered.
    bool IsBlockActive() const;

private:
    void ChangedEventState(EventContentType type, EventStatus status);
    void AtAdsClick();
    void AtAdsWatched(bool success);
    void ShowAdsButton(bool show) const;

    Ref<ShopBlock> m_ShopBlock;
    /// A scene may do without it.
    Ref<Button> m_AdsButton;

    std::vector<Ref<IEventShopModule>> m_ShopModules;
    Ref<IEventDataController> m_DataController;
    /// The current event's sheet, while it is in progress or completed.
    std::optional<ShopEventConfigs> m_Config;
    EventNumber m_CurrentEventNumber = EventNumber::event0;

    DESCRIBE(EventShopModulesController, (), m_ShopBlock, m_AdsButton)
};

} // namespace qb
