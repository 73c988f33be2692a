#pragma once

#include "framework/startup/controller.hpp"
#include "mechanics/ads/module_ads.hpp"

namespace qb {

/// Shows the rewarded advertisement of an item's ads box, and has the box's own mechanic give the reward.
class AdsActionController : public Controller<AdsActionController>,
                            public IMasterController,
                            public IActionModuleController {
public:
    void LinkControllers(const std::vector<Ref<BaseController>>& controllers) override;

    GIModuleType ModuleType() const override { return GIModuleType::Ads; }
    void ExecuteAction(const std::shared_ptr<GIBox::Base>& box) override;

    // The state of the button. ValidateBox asks the box's mechanic, which answers through ItemInfo.
    void ValidateBox(const GIBox::Ads& box);
    void ItemInfo(int maxValueAds, int currentAdsViewed, bool isAvailableForAds);
    bool IsAdsVisible() const { return m_IsAdsVisibly; }
    bool IsAdsInteract() const;
    std::string GetLabelText(const GIBox::Ads& box) const;

private:
    Ref<IHaveAdsLogic> FindController(const GIBox::Ads& box) const;
    void AtAdsWatched(const GIBox::Ads& box, bool isSuccess);

    std::vector<Ref<IHaveAdsLogic>> m_AdsControllers;
    bool m_IsAdsVisibly = true;
    int m_MaxValueAds = 0;
    int m_CurrentAdsViewed = 0;

    DESCRIBE(AdsActionController, ())
};

} // namespace qb
