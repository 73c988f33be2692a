#pragma once

#include "board/model/currency_type.hpp"
#include "engine/animation/animator.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "ui/windows/ui_hider.hpp"
#include "ui/windows/window.hpp"

namespace qb {

/// What the last order of a story room pays on top of its rewards.
namespace RoomBonus {
int Energy();
int Crystals();
} // namespace RoomBonus

/// One currency of the room's bonus.
class CompliteRoomItem : public Component {
public:
    void SetItem();
    void SetIconVisible(bool visible) const { iconImage->SetActive(visible); }
    /// Flies copies of the icon into the currency's counter.
    Tween DoFlights(int count) const;

private:
    Ref<Text> amountText;
    Ref<Image> iconImage;
    /// Crystals or energy.
    CurrencyType rewardCompliteRoom = CurrencyType::Hard;

    Ref<Node> m_Aim;

    DESCRIBE(CompliteRoomItem, (Component), amountText, iconImage, rewardCompliteRoom)
};

/// The gift's entrance, and then its idle loop.
class GiftSkeletonAnimation : public Component {
public:
    void Play() const { GetComponent<Animator>()->Play(startClip); }
    void Clear() const { GetComponent<Animator>()->Stop(); }

private:
    /// It names the loop as its next clip.
    std::string startClip;

    DESCRIBE(GiftSkeletonAnimation, (Component), startClip)
};

/// Celebrates a finished room with a gift and fireworks. It only shows the bonus, which the delivery has paid.
class CompliteRoom : public Window {
public:
    Event<> OnClickContinue;

    void Init();
    /// Starts the presentation: `SetWindow().Show()`.
    CompliteRoom& SetWindow();

private:
    void AtBecomeShow() override;
    void AtEndShow() override;
    void AtBecomeHide() override;
    void AtEndHide() override;

    void PresentRewards();
    void FadeBack(float alpha) const;
    void AtContinueClick();
    Routine Fireworks();

    /// The crystals, then the energy.
    std::vector<Ref<CompliteRoomItem>> compliteRoomItems;
    /// Until the icons start to fly.
    float timeToWaight = 0;
    float timeToStartFireWork = 0;
    /// The bounds of the pause between two fireworks.
    float delay = 0, delayTop = 0;
    Ref<Button> continueButton;
    Ref<CanvasGroup> rewardsCG;
    Ref<Node> effectPrefab;
    Ref<Node> effectsRoot;
    Ref<Image> back;
    Ref<UIHider> uIHider;
    /// The one part of the display that comes back, for the icons to land in.
    Ref<UIHider> counters;
    Ref<GiftSkeletonAnimation> giftAnimation;

    RoutineHandle m_EffectsCrt;

    DESCRIBE(CompliteRoom, (Window), compliteRoomItems, timeToWaight, timeToStartFireWork, delay, delayTop,
             continueButton, rewardsCG, effectPrefab, effectsRoot, back, uIHider, counters, giftAnimation)
};

} // namespace qb
