#pragma once

#include "board/field/field_roles.hpp"
#include "board/field/game_item.hpp"
#include "framework/util/priority.hpp"
#include "mechanics/ads/module_ads.hpp"

namespace qb {

/// The controller of a box that holds its item until crystals or an advertisement free it: the bubble and the web.
/// Its boxes come before those of the item's other modules, and a constant (`adsStatus`) switches on the
/// advertisement's button beside them.
template <GIModuleType Type>
class HoldingModuleController : public ICreateItemListener, public IActionModuleController, public IHaveAdsLogic {
public:
    GIModuleType ModuleType() const override { return Type; }
    int Priority() const override { return Priority::VeryHigh; }
    GIModuleType m_TypeModule() const override { return Type; }

protected:
    explicit HoldingModuleController(std::string_view adsStatus) : m_AdsStatus(adsStatus) {}
    ~HoldingModuleController() = default;

    bool AreAdsOn() const { return IsAdsSwitchOn(m_AdsStatus); }
    /// Puts the box on its item, with the advertisement's button where they are on.
    template <class Box>
    void Attach(const Ref<GameItem>& item, const std::shared_ptr<Box>& box) const {
        item->AddBox(box);
        if (AreAdsOn()) AddAdsModule(item, box);
    }
    /// Takes the advertisement's button off an item that has been freed.
    void DropAds(GameItem& item) const {
        if (AreAdsOn()) item.RemoveModule(GIModuleType::Ads);
    }

private:
    std::string_view m_AdsStatus;
};

} // namespace qb
