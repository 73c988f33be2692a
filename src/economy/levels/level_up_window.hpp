#pragma once

#include "board/model/gi_data.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "framework/injection/markers.hpp"
#include "framework/util/graphics_ex.hpp"
#include "framework/util/smart_pool.hpp"
#include "ui/windows/window.hpp"

namespace qb {

class LevelUpTweenBuilder;
class SoundController;
class XpIndicator;

/// One reward of a level: its icon and name.
class RewardView : public Component {
public:
    void SetItem(const GIKey& key);

private:
    Ref<Image> icon;
    Ref<Text> nameLabel;

    DESCRIBE(RewardView, (Component), icon, nameLabel)
};

/// A part of the window that the highest level does without.
class LevelUpWindowPart : public Component {
public:
    void Enable() { SetActive(true); }
    void Disable() { SetActive(false); }
};

/// The rewards of the next level; hidden at the highest.
class RewardLevelUpParent : public LevelUpWindowPart {
    DESCRIBE(RewardLevelUpParent, (Component))
};

/// The line under the bar that tells how to reach the next level; hidden at the highest.
class DescriptionLevelUpObject : public LevelUpWindowPart {
    DESCRIBE(DescriptionLevelUpObject, (Component))
};

/// The window's button, whose label's outline takes the colour of whether it can be pressed.
class LevelUpWindowButton : public LevelUpWindowPart {
public:
    void SetInteractable(bool interactable);
    void AddCallback(Callback<> callback) { btn->OnClick.Subscribe(std::move(callback)); }

private:
    Ref<Button> btn;
    /// The label, whose outline takes one of the colours.
    Ref<Text> outline;
    TwoColors btnColors;

    DESCRIBE(LevelUpWindowButton, (Component), btn, outline, btnColors)
};

/// Shows the level, the progress through it and its rewards, and starts the level-up show.
class LevelUpWindow : public PopupWindow {
public:
    /// Raised when the show has played.
    Event<> OnLevelUpClick;

    /// For a window that has been shown. The highest level has neither rewards nor button.
    void SetValues(int level, int xpMax, int xpNow, GIDataList rewardDatas, int maxLvl);
    Ref<XpIndicator> Indicator() const { return indicator; }

private:
    void Awake() override;
    void AtBecomeShow() override;
    void AtBecomeHide() override;
    void EnableUserInterface();
    void DisableUserInterface();
    void AtLevelUpClick();
    void CallBackAnimation();

    Ref<XpIndicator> indicator;
    Ref<LevelUpWindowButton> m_LevelUpButton;
    Ref<Text> progressLabel;
    Ref<RewardView> rewardTemplate;
    Ref<Node> parentRewardItems;
    Ref<LevelUpTweenBuilder> tweenBuilder;
    /// Fades the window away under the show.
    Ref<CanvasGroup> windowCanvasGroup;
    Ref<RewardLevelUpParent> m_RewardParent;
    Ref<DescriptionLevelUpObject> m_Description;
    /// Stands in their place at the highest level.
    Ref<Node> m_TopLevelNote;
    Ref<Button> m_CloseButton;
    Inject<SoundController> m_SoundController;

    int m_CurrentLevel = 0;
    int m_MaxLevel = 0;
    GIDataList m_RewardDatas;
    SmartPool<RewardView> m_PoolReward;
    Tween m_LevelUpShow;

    DESCRIBE(LevelUpWindow, (PopupWindow), indicator, m_LevelUpButton, progressLabel, rewardTemplate, parentRewardItems,
             tweenBuilder, windowCanvasGroup, m_RewardParent, m_Description, m_TopLevelNote, m_CloseButton,
             m_SoundController)
};

} // namespace qb
