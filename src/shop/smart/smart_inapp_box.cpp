/*
 * Turns offer nodes into saved entries and finds both entries and looks by type and id. Arming a
 * box writes the new timer into its saved entry, so the show window lands in the record and not
 * only in the box. SetBoxSmartInapps gives a module the boxes of its kind, and ShowAll arms them
 * all from one shared moment.
 */
#include "shop/smart/smart_inapp_box.hpp"

#include "content/resources/kestrune_resource_manager.hpp"
#include "framework/time/time_master.hpp"

namespace qb {

REGISTER(ShopSmartIapps::ModuleData);
REGISTER(SmartInappConfig);
REGISTER(SmartInappHolidayConfig);
REGISTER(SmartInappConfigs);
REGISTER(SmartInapModule);

namespace ShopSmartIapps {

void ModuleData::SetShopSmartIapps(const std::vector<std::shared_ptr<NodeConfig>>& nodes) {
    for (const auto& node : nodes) {
        // Find also sees the entries added earlier in this loop, so two nodes with the same type
        // and id give one entry. An entry already there is left alone, with its timer and its
        // purchase.
        if (Find(node->Type, node->Id)) continue;
        auto item = std::make_shared<SmartIappItem>();
        item->smartIappType = node->Type;
        item->id = node->Id;
        smartIappItems.push_back(std::move(item));
    }
}

std::shared_ptr<SmartIappItem> ModuleData::Find(SmartIappType type, int id) const {
    const auto found = std::ranges::find_if(smartIappItems, [&](const std::shared_ptr<SmartIappItem>& item) {
        return item && item->smartIappType == type && item->id == id;
    });
    return found == smartIappItems.end() ? nullptr : *found;
}

std::optional<PlayType> BoxSmartInapp::PurchaseResult() const {
    const auto holiday = std::dynamic_pointer_cast<const NodeHolidayConfig>(nodeConfig);
    return holiday ? std::optional(holiday->purchaseResult) : std::nullopt;
}

void BoxSmartInapp::Arm(DateTime start) const {
    smartIappItem->refTimer = TimeMaster::GetRefTimer(nodeConfig->TimeActive, start);
}

float Sale(float factPrice, float oldPrice) {
    const auto fact = static_cast<float>(std::nearbyint(factPrice));
    const auto old = static_cast<float>(std::nearbyint(oldPrice));
    // An old price such as 0.4 rounds to 0 and would be divided by. Otherwise 4.99 against 9.99
    // becomes 5 against 10, a sale of 50; a fact price above the old one gives a negative sale.
    if (old == 0 || !std::isfinite(fact) || !std::isfinite(old)) return 0;
    return 100 - fact / old * 100;
}

} // namespace ShopSmartIapps

std::shared_ptr<Sprite> SmartInappHolidayConfig::Load(const std::string& name) const {
    // Both cases return before the asset lookup, which is thus never asked for an empty name.
    if (name.empty() || m_HolidayType == Holidays::None) return nullptr;
    return KestruneResourceManager::LoadAsset<Sprite>(EnumName(m_HolidayType), name);
}

std::vector<std::shared_ptr<Sprite>> SmartInappHolidayConfig::DecorSprites() const {
    std::vector<std::shared_ptr<Sprite>> sprites;
    for (const auto& name : decorsSpriteNames) {
        if (auto sprite = Load(name)) sprites.push_back(std::move(sprite));
    }
    return sprites;
}

std::shared_ptr<SmartInappConfig> SmartInappConfigs::GetConfigByTypeId(SmartIappType type, int id) const {
    const auto found = std::ranges::find_if(smartInappConfigs, [&](const std::shared_ptr<SmartInappConfig>& look) {
        return look && look->type == type && look->id == id;
    });
    return found == smartInappConfigs.end() ? nullptr : *found;
}

std::optional<SmartInapModule::Boxes> SmartInapModule::GetNeededInapps(bool, bool) { return std::nullopt; }

void SmartInapModule::SetBoxSmartInapps(const Boxes& boxes) {
    allBoxSmartInapps.clear();
    std::ranges::copy_if(boxes, std::back_inserter(allBoxSmartInapps),
                         [this](const auto& box) { return box->Type() == type; });
}

SmartInapModule::Boxes SmartInapModule::ShowAll() {
    const DateTime now = TimeMaster::Now();
    // The purchase flag stays as it is, so bought offers are in the result too.
    for (const auto& box : allBoxSmartInapps) box->Arm(now);
    return allBoxSmartInapps;
}

} // namespace qb
