/*
 * Shows the progress to the next level and, on a click, plays the level-up show before it tells
 * listeners. SetValues stores the level and rewards that the click later uses. The click fades the
 * window out, runs the tween builder's sequence and appends the callback and the window's return
 * to it. Other interfaces are hidden while the window is open.
 */
#include "economy/levels/level_up_window.hpp"

#include "board/field/icon_provider.hpp"
#include "economy/indicators/xp_indicator.hpp"
#include "economy/levels/level_up_tween_builder.hpp"
#include "services/sound/sound_controller.hpp"
#include "ui/tweens/tween_helper.hpp"
#include "ui/windows/interface_hider.hpp"
#include "ui/windows/ui_master.hpp"

namespace qb {
namespace {

constexpr float kFadeTime = 0.4f;

} // namespace

REGISTER(RewardView);
REGISTER(RewardLevelUpParent);
REGISTER(DescriptionLevelUpObject);
REGISTER(LevelUpWindowButton);
REGISTER(LevelUpWindow, SceneBeanController{});

void RewardView::SetItem(const GIKey& key) {
    nameLabel->text = key.LocalizedName();
    icon->sprite = IconProvider::GetGISprite(key);
}

void LevelUpWindowButton::SetInteractable(bool interactable) {
    outline->outlineColor = outline->underlayColor = btnColors.GetColor(interactable);
    btn->interactable = interactable;
}

void LevelUpWindow::SetValues(int level, int xpMax, int xpNow, GIDataList rewardDatas, int maxLvl) {
    m_CurrentLevel = level;
    m_MaxLevel = maxLvl;
    m_RewardDatas = std::move(rewardDatas);
    indicator->SetAll(xpNow, xpMax, level);
    progressLabel->text = fmt::format("{0} / {1}", xpNow, xpMax);
    // Emptied before the check below, so the highest level shows no rewards and a repeated call
    // does not pile them up.
    m_PoolReward.ReturnAllItems();

    if (level >= maxLvl) return DisableUserInterface();
    EnableUserInterface();
    for (const auto& reward : m_RewardDatas) m_PoolReward.Pop(parentRewardItems)->SetItem(reward->key);
    m_LevelUpButton->SetInteractable(xpNow >= xpMax);
}

void LevelUpWindow::Awake() {
    m_PoolReward = SmartPool<RewardView>(rewardTemplate, parentRewardItems).ActivateDefaultTransformValidation();
    m_LevelUpButton->AddCallback({this, &LevelUpWindow::AtLevelUpClick});
    m_CloseButton->OnClick.Subscribe(this, &Window::Hide);
}

void LevelUpWindow::AtBecomeShow() { UIMaster::InterfaceHider()->SetInterfacesVisible(false); }

void LevelUpWindow::AtBecomeHide() {
    PopupWindow::AtBecomeHide();
    UIMaster::InterfaceHider()->SetInterfacesVisible(true);
    m_PoolReward.ReturnAllItems();
}

void LevelUpWindow::EnableUserInterface() {
    m_RewardParent->Enable();
    m_Description->Enable();
    m_LevelUpButton->Enable();
    m_TopLevelNote->SetActive(false);
}

void LevelUpWindow::DisableUserInterface() {
    m_RewardParent->Disable();
    m_Description->Disable();
    m_LevelUpButton->Disable();
    m_TopLevelNote->SetActive(true);
}

void LevelUpWindow::AtLevelUpClick() {
    // Clicks are ignored while a show is running or the window is not fully visible, so a second
    // press does not start another show over the first.
    if (m_LevelUpShow.IsActive() || !FullVisible()) return;
    m_SoundController->PlaySound("Level_complete");
    std::vector<std::shared_ptr<Sprite>> icons;
    for (const auto& reward : m_RewardDatas) icons.push_back(IconProvider::GetGISprite(reward->key));

    TweenHelper::TweenDOFade(windowCanvasGroup, 0, kFadeTime).SetLink(this);
    // The appended steps lengthen the builder's sequence, so its reset waits until the window has
    // faded back in.
    m_LevelUpShow = tweenBuilder->BuildTween(m_CurrentLevel, m_CurrentLevel + 1, icons)
                        .AppendCallback({this, &LevelUpWindow::CallBackAnimation})
                        .Append(TweenHelper::TweenDOFade(windowCanvasGroup, 1, kFadeTime));
}

void LevelUpWindow::CallBackAnimation() {
    // The next level is the one just reached: from 9 with a highest of 10, 10 >= 10 closes the
    // window, while from 8 it stays open.
    if (m_CurrentLevel + 1 >= m_MaxLevel) Hide();
    OnLevelUpClick();
}

} // namespace qb
