/*
 * Spends a time skip item: its effect plays, and when the glow completes, the listeners are moved
 * on by the item's seconds and the game is saved. The item leaves the board at once, so between
 * the tap and the end of the glow the skip exists only as a tween in m_PendingSkips. Leaving the
 * scene or losing focus completes those tweens early, so that a skip already paid for is not lost.
 */
#include "mechanics/time_skip/warch_speed_up_controller.hpp"

#include "board/field/gi_ghost.hpp"
#include "board/field/gi_master.hpp"
#include "content/localization/time_text.hpp"
#include "framework/startup/mini_game_master.hpp"
#include "framework/startup/scene_controller.hpp"
#include "mechanics/actions/module_action_operator.hpp"
#include "services/analytics/analytic_events.hpp"

namespace qb {

/// The time skip's button, which shows how much it skips.
class WatchSpeedUpOperator : public BoxOperator<GIBox::SpeedUp, GIModuleType::SpeedUp> {
public:
    std::string GetKeyLabel() const override { return "info_action/activate"; }

private:
    void Refresh() override {
        block->SetButtonLabelText(SecondsText::ToLabeledString(static_cast<float>(Box().Config().timeSpeedUp)));
    }

    DESCRIBE(WatchSpeedUpOperator, (ModuleActionOperatorSimple))
};

REGISTER(WatchSpeedUpOperator);
REGISTER(WarchSpeedUpController, Stage{PhaseC2, 470});

void WarchSpeedUpController::Init() {
    m_Pool = SmartPool(m_SandGlassEffect, effectsParent).ActivateDefaultTransformValidation();
    SceneController::OnLeavingScene.Subscribe(this, &WarchSpeedUpController::CompletePendingSkips);
}

void WarchSpeedUpController::LinkControllers(const std::vector<Ref<BaseController>>& controllers) {
    m_SpeedUpListeners = WithRole<ITimeBoostListener>(controllers);
}

void WarchSpeedUpController::AtItemCreated(Ref<GameItem> item) {
    const auto config = item->Config()->GetModule<ModuleConfigs::WatchSpeedUp>();
    if (!config) return;
    item->AddBox(std::make_shared<GIBox::SpeedUp>(item->Data()->GetOrAddModule<ModuleDatas::SpeedUpWatcher>(), config));
}

void WarchSpeedUpController::ExecuteAction(const std::shared_ptr<GIBox::Base>& box) {
    const Ref<GameItem> item = box->Parent();
    // The effect and the ghost are made from the item, so this has to come before its removal.
    AtCollectSpeedUp(BoxAs<GIBox::SpeedUp>(box)->Config().timeSpeedUp, item);
    AnalyticEvents::SendEventBoostActivated("TimeSkip", std::to_string(item->Key().id));
    GIMaster::Field()->RemoveItem(item);
}

void WarchSpeedUpController::AtCollectSpeedUp(int seconds, const Ref<GameItem>& item) {
    for (const auto& listener : m_SpeedUpListeners) listener->AtPlayAnim();

    const Ref<SandGlassEffect> effect = m_Pool.Pop();
    // The skip hangs on the completion of the glow, whether that is played to its end or completed
    // early. The effect goes back to the pool at the same moment.
    const Tween glow = effect->CreateEffect(item).OnComplete({this, [this, effect, seconds] {
                                                                  m_Pool.ReturnItemInPull(effect);
                                                                  ApplySkip(seconds);
                                                              }});
    // Finished glows are cleared out whenever a new one is added, so the list does not grow with
    // each skip used.
    std::erase_if(m_PendingSkips, [](const Tween& skip) { return !skip.IsActive(); });
    m_PendingSkips.push_back(glow);

    // The ghost stands in for the item, which the caller removes right after this.
    const Ref<GIGhost> ghost = GIGhost::CreateGhost(item);
    // With a step of 0.4 seconds, the ghost stays for 0.48 seconds; then the glow starts and takes
    // 0.8, so the skip is applied about 1.28 seconds after the tap.
    Tweens::DelayedCall(effect->Time() * 1.2f, {ghost, [ghost, glow] {
                                                    glow.Play();
                                                    ghost->Destroy();
                                                }});
}

void WarchSpeedUpController::ApplySkip(int seconds) {
    Log::Info("SpeedUp {}", seconds);
    for (const auto& listener : m_SpeedUpListeners) listener->AtTimeBoost(static_cast<float>(seconds));
    // Saved only after all listeners have moved on, so that the save holds the whole skip.
    MiniGameMaster::ForceSave();
}

void WarchSpeedUpController::CompletePendingSkips() {
    // The list is emptied before the first glow completes. Completing runs ApplySkip and its
    // listeners, and should one of them lead back here, it finds nothing to complete twice.
    for (const Tween& skip : std::exchange(m_PendingSkips, {})) skip.Complete();
}

void WarchSpeedUpController::OnApplicationFocus(bool hasFocus) {
    // The game may be closed without coming back into focus, and the items of waiting skips are
    // already gone.
    if (!hasFocus) CompletePendingSkips();
}

} // namespace qb
