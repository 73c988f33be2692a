#pragma once

#include "board/input/ray_click_master.hpp"
#include "board/model/gi_key.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "liveops/holidays/holidays_controller.hpp"

namespace qb {

/// How the reward of a milestone moves: set on the holidays controller in the scene.
struct MileStoneRewardMotion {
    /// Seconds of each half of the popup's pulse.
    float timeScalePopup = 0.2f;
    float multiplyPopup = 1.15f;
    /// The scale of the flying copies.
    float multiplyitems = 1;
};

/// One milestone on the bar: its order count, or a tick once it has paid.
class MIleStoneButton : public Component, public IRayClickable {
public:
    Event<std::shared_ptr<BoxMileStone>> OnClickMilestoneButton;

    MIleStoneButton& SetButton(std::shared_ptr<BoxMileStone> box, int maxAmountTasks, float width);
    void UpdateCompliteImage();
    const std::shared_ptr<BoxMileStone>& Box() const { return m_Box; }

    // A tap on it stays with it, and never reaches the room object behind.
    void AtRayClick() override {}
    bool IsRayClickEnable() const override { return GetNode().IsActive(); }
    RayClickOrder GetRayClickOrder() const override { return {100, 100}; }

private:
    Ref<Button> button;
    Ref<Image> compliteImage;
    /// The look of the milestone at the bar's end.
    std::shared_ptr<Sprite> lastSprite;
    Ref<Text> amountTasks;

    std::shared_ptr<BoxMileStone> m_Box;

    DESCRIBE(MIleStoneButton, (Component), button, compliteImage, lastSprite, amountTasks)
};

/// A mark on the bar for each order; those passed take another colour.
class SliderDiving : public Component {
public:
    void SetSliderDiving(int task, int maxAmountTasks, float width);
    void SetColor(int completed);
    int CurrentTask() const { return m_CurrentTask; }

private:
    Color colorPast;
    Ref<Image> image;

    int m_CurrentTask = 0;

    DESCRIBE(SliderDiving, (Component), colorPast, image)
};

/// One reward row of the popup, with where its copies fly.
class MIleStonePopupElemet : public Component {
public:
    MIleStonePopupElemet& SetPopup(int amount, const std::shared_ptr<Sprite>& icon, CurrencyType type);
    int Amount() const { return m_Amount; }
    CurrencyType Type() const { return m_Type; }
    const Ref<Node>& Aim() const { return m_Aim; }
    Ref<Image> Icon() const { return imageReward; }

private:
    Ref<Text> amountReward;
    Ref<Image> imageReward;

    CurrencyType m_Type = CurrencyType::Soft;
    int m_Amount = 0;
    Ref<Node> m_Aim;

    DESCRIBE(MIleStonePopupElemet, (Component), amountReward, imageReward)
};

/// The two rewards of the milestone tapped, above its button.
class MileStonePopup : public Component {
public:
    void Init();
    /// Hides the popup when it shows this milestone already.
    void SetPopup(int amountTask, int maxAmountTasks, float width, std::shared_ptr<BoxMileStone> box);
    void Hide();
    bool IsShown() const { return GetNode().IsActiveSelf(); }
    const std::shared_ptr<BoxMileStone>& Box() const { return m_Box; }
    const std::vector<Ref<MIleStonePopupElemet>>& Elements() const { return mIleStonePopupElemets; }
    /// The coin, crystal or energy item that pictures a currency.
    static std::optional<GIKey> GetKey(CurrencyType type);

private:
    void SetTransformPopup(int amountTask, int maxAmountTasks, float width);

    std::vector<Ref<MIleStonePopupElemet>> mIleStonePopupElemets;

    std::shared_ptr<BoxMileStone> m_Box;

    DESCRIBE(MileStonePopup, (Component), mIleStonePopupElemets)
};

/// The holiday's progress bar in the room: a button for each milestone and a mark for each order. Completed holiday
/// orders move it one at a time; reaching a milestone asks for its reward.
class MileStonePanel : public Component {
public:
    Event<std::shared_ptr<BoxMileStone>> OnClickGetReward;

    void Init(int amountCompliteTasks, int maxValue);
    MileStonePanel& SetPanel(const std::vector<std::shared_ptr<BoxMileStone>>& boxes, int allTasks);
    void OnTaskComplite(int completed);
    MileStonePopup& SetPopup(const std::shared_ptr<BoxMileStone>& box);
    void UpdateButtonst();

    /// The popup's pulse and the two queues of flying rewards; its completion is the caller's to add.
    Tween PlayReward(const BoxMileStone& box, const MileStoneRewardMotion& motion);
    void AtRewardShown();

    int AmountCompliteTasks() const { return m_AmountCompliteTasks; }
    const std::vector<Ref<MIleStoneButton>>& Buttons() const { return m_Buttons; }
    const std::vector<Ref<SliderDiving>>& Dividers() const { return m_Dividers; }
    const Ref<MileStonePopup>& Popup() const { return mileStonePopup; }

private:
    float Width() const { return GetNode().Size().x; }
    void AtMoved();
    void ClearMarks();

    Ref<Slider> slider;
    /// Seconds of the bar's movement.
    float duration = 0.4f;
    Ref<MileStonePopup> mileStonePopup;
    Ref<Node> buttonTemplate;
    Ref<Node> dividerTemplate;
    Ref<Node> parentSliderDiving;

    std::vector<Ref<MIleStoneButton>> m_Buttons;
    std::vector<Ref<SliderDiving>> m_Dividers;
    int m_MaxAmountTasks = 0;
    int m_AmountCompliteTasks = 0;
    Tween m_SliderTween;

    DESCRIBE(MileStonePanel, (Component), slider, duration, mileStonePopup, buttonTemplate, dividerTemplate,
             parentSliderDiving)
};

} // namespace qb
