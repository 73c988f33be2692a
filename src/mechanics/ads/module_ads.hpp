#pragma once

#include "framework/save/base_data.hpp"
#include "mechanics/actions/action_module.hpp"
#include "mechanics/ads/ads_module.hpp"

namespace qb {

/// A box whose action can be had for watching an advertisement.
class IModuleAds {
public:
    /// Whether that is on offer now.
    virtual bool AnableAds() const = 0;
    /// An offer at its limit is shown, but cannot be taken.
    virtual bool LimitAds() const { return false; }
    virtual GIModuleType m_TypeModule() const = 0;

protected:
    ~IModuleAds() = default;
};

/// The controller of such boxes. The AdsActionController finds it by this role.
class IHaveAdsLogic {
public:
    virtual GIModuleType m_TypeModule() const = 0;
    /// The caption of the advertisement's button: "Open", unless the mechanic has a better word.
    virtual std::string GetLabelText() const;
    /// Reports the day's counts to AdsActionController::ItemInfo. Called whenever the button is about to be shown.
    virtual void SetItemInfo() const = 0;
    /// Gives the reward to an item that is still on the board.
    virtual void WatchAds(const Ref<GameItem>& item) = 0;

protected:
    ~IHaveAdsLogic() = default;
};

/// The base of a mechanic's record of one day's advertisements.
class DailyAdsData : public BaseData {
public:
    /// On another day than the record's, starts counting anew with the allowance that this constant gives.
    void ValidateDay(std::string_view maxValueKey);

    int currentValueAdsViewed = 0;
    int maxValueAds = 0;
    DateTime todayDate;
    int adsWatches = 0;

private:
    void ResetDay(std::string_view maxValueKey);

    DESCRIBE(DailyAdsData, (BaseData), currentValueAdsViewed, maxValueAds, todayDate, adsWatches)
};

namespace GIBox {

/// Puts the advertisement's button on the panel, on behalf of another box of its item. It is not saved.
class Ads : public Casted<ModuleDatas::Ads, ModuleConfigs::Ads>, public IActionModule {
public:
    using Casted::Casted;

    bool IsActionEnable() const override { return true; }
    int ActionPriority() const override { return 1; }
};

} // namespace GIBox

/// Whether a constant such as "status_bubble_ads" switches its advertisements on.
bool IsAdsSwitchOn(std::string_view statusKey);
/// Gives the item an ads box for one of its own boxes.
void AddAdsModule(const Ref<GameItem>& item, const Ref<IModuleAds>& host);

} // namespace qb
