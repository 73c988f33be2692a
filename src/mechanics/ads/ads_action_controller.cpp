/*
 * Offers an advertisement as payment for another module's action and passes the reward to that
 * module's controller. LinkControllers collects the candidates, and FindController picks one by
 * the module type of the box's host. The button's state is held here for one box at a time, so it
 * has to be validated for a box before it is read.
 */
#include "mechanics/ads/ads_action_controller.hpp"

#include "content/localization/localization.hpp"
#include "mechanics/actions/module_action_operator.hpp"
#include "mechanics/ads/ads_module.hpp"
#include "mechanics/info_panel/info_panel_controller.hpp"
#include "services/ads/ads_controller.hpp"
#include "services/ads/ads_windows.hpp"

namespace qb {

/// The button that pays for another module's action with an advertisement.
class AdsActionOperator : public BoxOperator<GIBox::Ads, GIModuleType::Ads> {
public:
    std::string GetKeyLabel() const override { return "info_action/open"; }

private:
    void Refresh() override {
        const auto controller = AdsActionController::Instance();
        const Ref<IModuleAds> host = Box().Config().moduleAds;
        // Comes before IsAdsVisible, which would otherwise answer for the box validated last.
        controller->ValidateBox(Box());
        // Hides the button when the action is not on offer; a reached limit below only makes it
        // unpressable.
        if (!controller->IsAdsVisible() || !host || !host->AnableAds()) return SetActive(false);
        SetInteractable(!host->LimitAds());
        block->SetMainLabelText(controller->GetLabelText(Box()));
    }

    DESCRIBE(AdsActionOperator, (ModuleActionOperatorSimple))
};

REGISTER(AdsActionOperator);
REGISTER(AdsActionController, Stage{PhaseC2, 100});

void AdsActionController::LinkControllers(const std::vector<Ref<BaseController>>& controllers) {
    m_AdsControllers = WithRole<IHaveAdsLogic>(controllers);
}

void AdsActionController::ExecuteAction(const std::shared_ptr<GIBox::Base>& box) {
    // The callback holds the box by shared pointer, so it outlives the wait. The cast runs before
    // the video starts, so a box of the wrong class fails first.
    AdsController::ShowRewardedVideo(
        {this, [this, ads = BoxAs<GIBox::Ads>(box)](bool isSuccess) { AtAdsWatched(*ads, isSuccess); }});
}

void AdsActionController::AtAdsWatched(const GIBox::Ads& box, bool isSuccess) {
    if (!isSuccess) return AdsErrorWindow::TryShow();
    // A timer may have taken the item, or the module that was to be helped, while the advertisement played.
    if (!IsOnBoard(box.Parent()) || !box.Config().moduleAds) return;
    // Counts the view at once; the next ItemInfo overwrites it with the mechanic's own number.
    ++m_CurrentAdsViewed;
    const auto controller = FindController(box);
    if (!controller) return Log::Error(" needController == null, сообщите о шагах программисту");
    controller->WatchAds(box.Parent());
    // Has the panel look again, now that the reward may have changed the item's actions.
    InfoPanelController::Instance()->AtValidateRequest();
}

void AdsActionController::ValidateBox(const GIBox::Ads& box) {
    if (const auto controller = FindController(box)) controller->SetItemInfo();
}

void AdsActionController::ItemInfo(int maxValueAds, int currentAdsViewed, bool isAvailableForAds) {
    m_MaxValueAds = maxValueAds;
    m_CurrentAdsViewed = currentAdsViewed;
    m_IsAdsVisibly = isAvailableForAds;
}

// Needs a loaded advertisement and views left: with a maximum of 3, the third view turns it false.
bool AdsActionController::IsAdsInteract() const {
    return AdsController::IsRewardReady() && m_CurrentAdsViewed < m_MaxValueAds;
}

std::string AdsActionController::GetLabelText(const GIBox::Ads& box) const {
    const auto controller = FindController(box);
    return controller ? controller->GetLabelText() : Localize("info_action/open");
}

// Returns the first controller of the host's module type, or null when the host is gone or none
// matches; callers have to handle null.
Ref<IHaveAdsLogic> AdsActionController::FindController(const GIBox::Ads& box) const {
    const Ref<IModuleAds> host = box.Config().moduleAds;
    for (const auto& controller : m_AdsControllers) {
        if (host && controller->m_TypeModule() == host->m_TypeModule()) return controller;
    }
    return nullptr;
}

} // namespace qb
