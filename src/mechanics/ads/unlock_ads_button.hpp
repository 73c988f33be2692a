#pragma once

#include "engine/ui/button.hpp"
#include "framework/prelude.hpp"

namespace qb {

/// A button that plays a rewarded advertisement, a limited number of times.
class UnlockAdsButton : public Component {
public:
    /// Before the advertisement.
    Event<> OnClick;

    void SetAdsCount(int count, bool isEnabled);
    void CheckVisabilityButton(bool isVisible) { SetActive(isVisible); }

private:
    void Awake() override;
    void ValidateAds();
    void AtClick();
    void AtAdsWatched(bool isSuccess);

    Ref<Button> btn;
    int adsLeft = 5;

    DESCRIBE(UnlockAdsButton, (), btn, adsLeft)
};

} // namespace qb
