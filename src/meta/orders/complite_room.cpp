/*
 * Runs the window that celebrates a finished room. SetWindow fills the reward icons and queues
 * their flights before the window is shown, and the show and hide hooks then drive the backdrop,
 * the rest of the interface and the fireworks. Each item looks up its currency's counter in
 * SetItem and flies copies of its icon there in DoFlights, so SetItem has to come first.
 */
#include "meta/orders/complite_room.hpp"

#include "board/field/play_type_master.hpp"
#include "content/resources/balance_master.hpp"
#include "economy/currency/hard_currency_controller.hpp"
#include "economy/energy/energy_currency_controller.hpp"
#include "economy/indicators/currency_icon_animator.hpp"
#include "ui/tweens/flights.hpp"
#include "ui/windows/interface_hider.hpp"
#include "ui/windows/ui_master.hpp"

namespace qb {

using namespace TweenHelper;

namespace {

// How many copies fly is fixed and does not follow the amount that the text shows.
constexpr int kCrystalFlights = 8;
constexpr int kEnergyFlights = 20;
constexpr float kFlightTime = 0.4f;
constexpr float kFadeTime = 0.4f;
constexpr float kBackAlpha = 0.7f;
/// Of the room, in world units.
constexpr int kHalfWidth = 8, kHalfHeight = 4;

} // namespace

REGISTER(CompliteRoomItem);
REGISTER(GiftSkeletonAnimation);
REGISTER(CompliteRoom);

int RoomBonus::Energy() { return BalanceMaster::GetConstantsConfig()->GetInt("room_complete_energy", 40); }
int RoomBonus::Crystals() { return BalanceMaster::GetConstantsConfig()->GetInt("room_complete_crystal", 8); }

void CompliteRoomItem::SetItem() {
    // Anything but energy is treated as crystals, for the counter and the amount alike.
    const bool isEnergy = rewardCompliteRoom == CurrencyType::Energy;
    const auto counterIcon = isEnergy ? EnergyCurrencyController::Instance()->IconAnimator()
                                      : HardCurrencyController::Instance()->IconAnimator();
    m_Aim = counterIcon->Anchor();
    amountText->text = std::to_string(isEnergy ? RoomBonus::Energy() : RoomBonus::Crystals());
    SetIconVisible(true);
}

Tween CompliteRoomItem::DoFlights(int count) const {
    const Ref<Node> icon = iconImage->GetNode();
    const auto copyIcon = [&] {
        // The copies live on the overlay canvas, not under the window, so the fade of the rewards
        // group does not touch them.
        const Ref<Node> copy = Instantiate(icon, UIMaster::OverlayUiCanvas()->GetNode());
        copy->SetName("SoldItemCoin");
        return copy;
    };
    const auto fly = [&](const Ref<Node>& copy) {
        return Tweens::NewSequence()
            .Append(EasyBezierTweener::DoBezier(copy, icon->Position(), m_Aim->Position(), kFlightTime, 0.2f, 0.5f, -1))
            .Join(TweenDOSizeDelta(copy, m_Aim->Size(), kFlightTime));
    };
    return QueueFlyTweener::DoQueueFly(copyIcon, fly, count);
}

void CompliteRoom::Init() { continueButton->OnClick.Subscribe(this, &CompliteRoom::AtContinueClick); }

CompliteRoom& CompliteRoom::SetWindow() {
    giftAnimation->Play();
    GetNode().SetLocalScale(1);
    // A holiday's room pays no room bonus, so it shows none.
    if (PlayTypeMaster::IsHolidaysType()) {
        rewardsCG->alpha = 0;
        for (const auto& item : compliteRoomItems) item->SetIconVisible(false);
    } else {
        for (const auto& item : compliteRoomItems) item->SetItem();
        // The flights start from where the icons stand in the window at its full size.
        PresentRewards();
    }
    uIHider->DoVisible(false);
    return *this;
}

void CompliteRoom::AtBecomeShow() {
    back->color.a = 0;
    FadeBack(kBackAlpha);
    UIMaster::InterfaceHider()->SetInterfacesVisible(false);
}

void CompliteRoom::AtEndShow() {
    Window::AtEndShow();
    counters->DoVisible(true);
    m_EffectsCrt = StartRoutine(Fireworks());
}

void CompliteRoom::AtBecomeHide() {
    Window::AtBecomeHide();
    FadeBack(0);
    UIMaster::InterfaceHider()->SetInterfacesVisible(true);
}

void CompliteRoom::AtEndHide() {
    Window::AtEndHide();
    // The routine has no end of its own. It is stopped before the children are destroyed, so that
    // no new firework appears after the clearing.
    m_EffectsCrt.Stop();
    for (const Ref<Node>& firework : effectsRoot->Children()) firework->Destroy();
}

// The times count from the start of the sequence. With a wait of 2 seconds both flights begin at 2
// and the group starts to fade at 3, while later copies may still be flying. The alpha is set back
// to 1 first because the last showing left it at 0.
void CompliteRoom::PresentRewards() {
    rewardsCG->alpha = 1;
    const auto hideIcons = [this] {
        for (const auto& item : compliteRoomItems) item->SetIconVisible(false);
    };
    // The list must hold at least two items in the order crystals, energy, or at() throws.
    Tweens::NewSequence()
        .Insert(timeToWaight, compliteRoomItems.at(0)->DoFlights(kCrystalFlights))
        .Insert(timeToWaight, compliteRoomItems.at(1)->DoFlights(kEnergyFlights))
        .Insert(timeToWaight * 1.5f, TweenDOFade(rewardsCG, 0, kFadeTime))
        .OnComplete({this, hideIcons});
}

void CompliteRoom::FadeBack(float alpha) const {
    // Closing soon after opening would otherwise leave two fades pulling the same alpha towards
    // 0.7 and 0.
    Tweens::Kill(back);
    TweenDOFade(back, alpha, kFadeTime);
}

void CompliteRoom::AtContinueClick() {
    // A click counts only while the window is fully shown, so one that comes during the entrance
    // does not close it.
    if (!FullVisible()) return;
    Hide();
    OnClickContinue();
    giftAnimation->Clear();
}

Routine CompliteRoom::Fireworks() {
    // This wait counts from the end of the window's entrance, where AtEndShow starts the routine.
    co_await Seconds{timeToStartFireWork};
    for (;;) {
        const Vec2 place{Random::Range(-kHalfWidth, kHalfWidth), Random::Range(-kHalfHeight, kHalfHeight)};
        Instantiate(effectPrefab, effectsRoot)->SetPosition(place);
        co_await Seconds{Random::Range(delay, delayTop)};
    }
}

} // namespace qb
