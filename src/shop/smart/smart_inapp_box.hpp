#pragma once

#include "content/resources/holidays.hpp"
#include "engine/render/material.hpp"
#include "engine/render/sprite.hpp"
#include "framework/save/data_controller.hpp"
#include "framework/time/ref_timer.hpp"
#include "services/store/inapp_key.hpp"
#include "shop/sheet/shop_configs.hpp"

namespace qb {

namespace ShopSmartIapps {

/// The saved state of one offer. Its timer is the offer's present show window: null while never armed.
struct SmartIappItem {
    std::shared_ptr<RefTimer> refTimer;
    SmartIappType smartIappType = SmartIappType::Novice;
    int id = 0;
    bool wasBuy = false;
    /// The window before a repeating offer's present one, and whether it was bought, so that a clock set back into it
    /// finds that run again, as the player had it.
    std::shared_ptr<RefTimer> earlierTimer;
    bool earlierWasBuy = false;

    DESCRIBE(SmartIappItem, (), refTimer, smartIappType, id, wasBuy, earlierTimer, earlierWasBuy)
};

/// The offers' record: the level already handled, and one entry per offer ever seen, never removed.
struct ModuleData : BaseData {
    int level = 0;
    std::vector<std::shared_ptr<SmartIappItem>> smartIappItems;

    /// Adds an entry, unarmed and not bought, for each node whose type and id have none.
    void SetShopSmartIapps(const std::vector<std::shared_ptr<NodeConfig>>& nodes);
    /// The first entry of that type and id, or null.
    std::shared_ptr<SmartIappItem> Find(SmartIappType type, int id) const;

    DESCRIBE(ModuleData, (BaseData), level, smartIappItems)
};

/// One offer at run time: its row and its saved entry, which the record keeps and the box shares.
class BoxSmartInapp {
public:
    BoxSmartInapp(std::shared_ptr<SmartIappItem> item, std::shared_ptr<NodeConfig> node)
        : smartIappItem(std::move(item)), nodeConfig(std::move(node)) {}

    int ID() const { return nodeConfig->Id; }
    SmartIappType Type() const { return nodeConfig->Type; }
    /// Null while the offer was never armed.
    const std::shared_ptr<qb::RefTimer>& GetRefTimer() const { return smartIappItem->refTimer; }
    bool IsEventSmartInapp() const { return IsEventType(Type()); }
    /// Its key with the store: "Novice0".
    InappKey Key() const { return {ID(), std::string(EnumName(Type()))}; }
    /// The play mode that a holiday offer is made for; none for the others.
    std::optional<PlayType> PurchaseResult() const;
    /// A running timer: set, not yet completed.
    bool IsRunning() const { return GetRefTimer() && !GetRefTimer()->IsCompleted(); }
    /// Gives the entry a new show window of the offer's own length.
    void Arm(DateTime start) const;

    static bool IsEventType(SmartIappType type) {
        return type == SmartIappType::Event0Smart || type == SmartIappType::Event1Smart ||
               type == SmartIappType::Event2Smart;
    }

    std::shared_ptr<SmartIappItem> smartIappItem;
    std::shared_ptr<NodeConfig> nodeConfig;
};

using Boxes = std::vector<std::shared_ptr<BoxSmartInapp>>;

/// The sale in percent of a price against the price before the sale, both rounded to whole money first. Nothing is
/// off when the old price rounds to nothing, so the result is always a number.
float Sale(float factPrice, float oldPrice);

} // namespace ShopSmartIapps

/// How one offer is drawn: its tab, the offers button, the window's background and its cells.
class ISmartInappConfig {
public:
    virtual ~ISmartInappConfig() = default;

    virtual int GetId() const = 0;
    virtual SmartIappType GetType() const = 0;
    /// The window's main background.
    virtual std::shared_ptr<Sprite> GetBackSprite() const = 0;
    /// The tab's icon, which the offers button shows too.
    virtual std::shared_ptr<Sprite> GetTabSprite() const = 0;
    virtual std::shared_ptr<Sprite> GetBackButtonSprite() const = 0;
    virtual std::shared_ptr<Sprite> GetTimerSprite() const = 0;
    virtual Color GetTimerTextColor() const = 0;
    /// Null: the button's own sparkles.
    virtual std::shared_ptr<Sprite> GetParticleSprite() const = 0;
    virtual Color GetTimerColor() const = 0;
    /// The background of each content cell.
    virtual std::shared_ptr<Sprite> GetInappBackSprite() const = 0;
};

/// An authored look, for the offers of levels and of the repeating cycle.
class SmartInappConfig : public Object, public ISmartInappConfig {
public:
    int GetId() const override { return id; }
    SmartIappType GetType() const override { return type; }
    std::shared_ptr<Sprite> GetBackSprite() const override { return backSprite; }
    std::shared_ptr<Sprite> GetTabSprite() const override { return tabSprite; }
    std::shared_ptr<Sprite> GetBackButtonSprite() const override { return backButtonSprite; }
    std::shared_ptr<Sprite> GetTimerSprite() const override { return m_TimerSprite; }
    Color GetTimerTextColor() const override { return m_TimerTextColor; }
    std::shared_ptr<Sprite> GetParticleSprite() const override { return nullptr; }
    Color GetTimerColor() const override { return m_TimerColor; }
    std::shared_ptr<Sprite> GetInappBackSprite() const override { return m_InappBackSprite; }

    SmartIappType type = SmartIappType::Novice;
    int id = 0;

protected:
    std::shared_ptr<Sprite> tabSprite;
    std::shared_ptr<Sprite> backSprite;
    std::shared_ptr<Sprite> backButtonSprite;
    std::shared_ptr<Sprite> m_TimerSprite;
    std::shared_ptr<Sprite> m_InappBackSprite;
    Color m_TimerTextColor{1, 1, 1, 1};
    Color m_TimerColor{1, 1, 1, 1};

    DESCRIBE(SmartInappConfig, (), type, id, tabSprite, backSprite, backButtonSprite, m_TimerSprite, m_InappBackSprite,
             m_TimerTextColor, m_TimerColor)
};

/// The look of a holiday's offer. Its pictures are named, and read afresh from the holiday's bundle at each call; a
/// name that the bundle lacks gives no picture.
class SmartInappHolidayConfig : public SmartInappConfig {
public:
    Holidays CurrentHoliday() const { return m_HolidayType; }

    std::shared_ptr<Sprite> HeaderSprite() const { return Load(headerSpriteName); }
    std::shared_ptr<Sprite> SaleSprite() const { return Load(saleSpriteName); }
    std::shared_ptr<Sprite> TabSprite() const { return Load(tabSpriteName); }
    std::shared_ptr<Sprite> TabBackSprite() const { return Load(tabBackSpriteName); }
    std::shared_ptr<Sprite> TabBackSelectSprite() const { return Load(tabBackSelectSpriteName); }
    std::shared_ptr<Sprite> OfferButtonBackSprite() const { return Load(offerButtonBackSpriteName); }
    std::shared_ptr<Sprite> DescriptionSprite() const { return Load(descriptionSpriteName); }
    std::shared_ptr<Sprite> ItemsSprite() const { return Load(itemsSpriteName); }
    std::shared_ptr<Sprite> BackFrameSprite() const { return Load(backFrameSpriteName); }
    std::shared_ptr<Sprite> PreviewSprite() const { return Load(previewSpriteName); }
    /// In order, leaving out those that the bundle lacks.
    std::vector<std::shared_ptr<Sprite>> DecorSprites() const;

    Color saleTextColor{1, 1, 1, 1};
    Color saleOutlineColor{1, 1, 1, 1};
    Color itemsTextColor{1, 1, 1, 1};
    Color itemsOutlineColor{1, 1, 1, 1};
    Color timerTextColor{1, 1, 1, 1};
    Color timerOutlineColor{1, 1, 1, 1};
    Color timerDescrpColor{1, 1, 1, 1};
    std::shared_ptr<Material> headerTextMaterial;

private:
    std::shared_ptr<Sprite> Load(const std::string& name) const;

    Holidays m_HolidayType = Holidays::xmas;
    std::string headerSpriteName;
    std::string saleSpriteName;
    std::string tabSpriteName;
    std::string tabBackSpriteName;
    std::string tabBackSelectSpriteName;
    std::string offerButtonBackSpriteName;
    std::string descriptionSpriteName;
    std::string itemsSpriteName;
    std::string backFrameSpriteName;
    std::string previewSpriteName;
    std::vector<std::string> decorsSpriteNames;

    DESCRIBE(SmartInappHolidayConfig, (SmartInappConfig), m_HolidayType, headerSpriteName, saleSpriteName,
             tabSpriteName, tabBackSpriteName, tabBackSelectSpriteName, offerButtonBackSpriteName,
             descriptionSpriteName, itemsSpriteName, backFrameSpriteName, previewSpriteName, decorsSpriteNames,
             headerTextMaterial, saleTextColor, saleOutlineColor, itemsTextColor, itemsOutlineColor, timerTextColor,
             timerOutlineColor, timerDescrpColor)
};

/// The authored looks of many offers.
class SmartInappConfigs : public Object {
public:
    /// The first look of that type and id, or null.
    std::shared_ptr<SmartInappConfig> GetConfigByTypeId(SmartIappType type, int id) const;

    std::vector<std::shared_ptr<SmartInappConfig>> smartInappConfigs;

    DESCRIBE(SmartInappConfigs, (), smartInappConfigs)
};

/// Decides when the offers of one kind are armed and which of them are on show. One stands on the hub's node for each
/// kind, which is a scene value.
class SmartInapModule : public Component {
public:
    using Boxes = ShopSmartIapps::Boxes;

    /// The look of the module's offer `id`.
    virtual std::shared_ptr<const ISmartInappConfig> GetSmartInappConfig(int /*id*/) const { return nullptr; }
    /// Subscribes to what arms the offers.
    virtual void Init() {}
    /// The offers on show now, in the module's order; null for none. `hideAll` wins over `showAll`, which arms every
    /// offer anew from now.
    virtual std::optional<Boxes> GetNeededInapps(bool showAll, bool hideAll);

    SmartIappType Type() const { return type; }
    const Boxes& AllBoxSmartInapps() const { return allBoxSmartInapps; }
    /// Keeps those of its kind, in the given order.
    void SetBoxSmartInapps(const Boxes& boxes);

protected:
    /// Arms every box from now and gives them all: the show-all flag.
    Boxes ShowAll();

    SmartIappType type = SmartIappType::Novice;
    Boxes allBoxSmartInapps;

    DESCRIBE(SmartInapModule, (Component), type)
};

} // namespace qb
