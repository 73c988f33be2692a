/*
 * Runs a milestone progress bar: buttons and dividers are placed by order count, a popup shows a
 * milestone's rewards, and copies of the reward icons fly to the currency counters.
 * MileStonePanel::Init stores the counts that SetPanel then reads to build and colour the marks,
 * so it has to run first. A completed order goes through OnTaskComplite, which moves the bar, to
 * AtMoved, which raises the count and fires OnClickGetReward when a button stands at it.
 * PlayReward then builds the reward's motion, and AtRewardShown closes the popup and refreshes the
 * ticks.
 */
#include "liveops/holidays/milestone_panel.hpp"

#include "board/field/icon_provider.hpp"
#include "economy/currency/hard_currency_controller.hpp"
#include "economy/currency/soft_currency_controller.hpp"
#include "economy/energy/energy_currency_controller.hpp"
#include "economy/indicators/currency_icon_animator.hpp"
#include "ui/tweens/flights.hpp"
#include "ui/windows/ui_master.hpp"

namespace qb {

using namespace TweenHelper;

REGISTER(MIleStoneButton);
REGISTER(SliderDiving);
REGISTER(MIleStonePopupElemet);
REGISTER(MileStonePopup);
REGISTER(MileStonePanel);

namespace {

constexpr int kFlights = 15;
// Shared by a copy's path and its change of size, so both end together.
constexpr float kFlightTime = 0.4f;
/// How far a divider stays inside the bar, above and below.
constexpr float kDividerInset = 20;

/// Where a thing that marks `task` of `all` orders stands on a bar of this width.
float PlaceOnBar(int task, int all, float width) { return width / static_cast<float>(all) * task - width / 2; }

// Finds the node that reward copies fly to. A missing controller or animator, or a currency
// outside the three cases, gives null, and the row's aim is then left as it was.
Ref<Node> CurrencyAim(CurrencyType type) {
    const auto anchor = [](const auto& controller) -> Ref<Node> {
        return controller && controller->IconAnimator() ? controller->IconAnimator()->Anchor() : nullptr;
    };
    switch (type) {
        case CurrencyType::Soft: return anchor(SoftCurrencyController::Instance());
        case CurrencyType::Hard: return anchor(HardCurrencyController::Instance());
        case CurrencyType::Energy: return anchor(EnergyCurrencyController::Instance());
        default: return nullptr;
    }
}

} // namespace

// A milestone's button

MIleStoneButton& MIleStoneButton::SetButton(std::shared_ptr<BoxMileStone> box, int maxAmountTasks, float width) {
    m_Box = std::move(box);
    // Clearing first keeps a second SetButton from stacking another handler, which would raise the
    // event twice for one tap.
    button->OnClick.Clear();
    // Reads m_Box at the time of the tap, so the event carries the box the button holds then.
    button->OnClick.Subscribe(this, [this] { OnClickMilestoneButton(m_Box); });
    // Positions count from the middle of the bar: order 5 of 20 on a bar 400 wide gives 400 / 20 *
    // 5 - 200 = -100.
    GetNode().SetLocalPosition({PlaceOnBar(m_Box->AmountTask(), maxAmountTasks, width), 0});
    GetNode().SetLocalScale(1);
    amountTasks->text = std::to_string(m_Box->AmountTask());
    // Only a milestone on the very last order gets the end look, and without a lastSprite it keeps
    // the sprite it has.
    if (m_Box->AmountTask() == maxAmountTasks && lastSprite) button->GetComponent<Image>()->sprite = lastSprite;
    UpdateCompliteImage();
    return *this;
}

// Shows either the tick or the order count, never both. A button without a box counts as not
// taken.
void MIleStoneButton::UpdateCompliteImage() {
    const bool taken = m_Box && m_Box->Taken();
    compliteImage->GetNode().SetActive(taken);
    amountTasks->GetNode().SetActive(!taken);
}

// A divider

void SliderDiving::SetSliderDiving(int task, int maxAmountTasks, float width) {
    m_CurrentTask = task;
    Node& node = GetNode();
    node.SetLocalScale(1);
    // Takes the parent's height when there is one. With the inset of 20 at both ends, a height of
    // 100 leaves 60, and anything under 40 is held at 0 instead of going negative.
    const float height = node.Parent() ? node.Parent()->Size().y : node.Size().y;
    node.SetSize({node.Size().x, std::max(0.0f, height - 2 * kDividerInset)});
    node.SetLocalPosition({PlaceOnBar(task, maxAmountTasks, width), 0});
}

// The comparison is strict: with 3 orders completed, dividers 1 and 2 take colorPast, while
// divider 3 and those after it get the default colour.
void SliderDiving::SetColor(int completed) { image->color = m_CurrentTask < completed ? colorPast : Color{}; }

// The popup

MIleStonePopupElemet& MIleStonePopupElemet::SetPopup(int amount, const std::shared_ptr<Sprite>& icon,
                                                     CurrencyType type) {
    m_Amount = amount;
    m_Type = type;
    amountReward->text = std::to_string(amount);
    imageReward->sprite = icon;
    // Replaces the aim only when an anchor is found. PlayReward skips a row that has no aim.
    if (const Ref<Node> aim = CurrencyAim(type)) m_Aim = aim;
    return *this;
}

void MileStonePopup::Init() {
    m_Box = nullptr;
    Hide();
}

void MileStonePopup::Hide() { GetNode().SetActive(false); }

// Maps a currency to the item whose sprite stands for it. An unhandled type is logged and gives no
// key, which SetPopup turns into an empty icon beside the amount.
std::optional<GIKey> MileStonePopup::GetKey(CurrencyType type) {
    switch (type) {
        case CurrencyType::Soft: return GIKey{3, "Coin"};
        case CurrencyType::Hard: return GIKey{3, "Gems"};
        case CurrencyType::Energy: return GIKey{3, "Energy"};
        default: Log::Error("{0} не обработаный тип", EnumName(type)); return std::nullopt;
    }
}

void MileStonePopup::SetPopup(int amountTask, int maxAmountTasks, float width, std::shared_ptr<BoxMileStone> box) {
    // A second tap on the same milestone closes the popup. This has to come before m_Box is
    // replaced, since it compares with the box shown so far.
    if (IsShown() && m_Box && m_Box->AmountTask() == amountTask) return Hide();
    m_Box = std::move(box);
    const auto& rewards = m_Box->config.milestoneItems;
    // Stops at the shorter of the two lists, so neither rewards without a row nor rows without a
    // reward are read out of range.
    for (std::size_t i = 0; i < rewards.size() && i < mIleStonePopupElemets.size(); ++i) {
        if (!rewards[i]) continue;
        const auto key = GetKey(rewards[i]->type);
        mIleStonePopupElemets[i]->SetPopup(rewards[i]->amount, key ? IconProvider::GetGISprite(*key) : nullptr,
                                           rewards[i]->type);
    }
    SetTransformPopup(amountTask, maxAmountTasks, width);
    GetNode().SetActive(true);
}

// Slides the popup over its milestone by changing x alone; the height set in the scene stays.
void MileStonePopup::SetTransformPopup(int amountTask, int maxAmountTasks, float width) {
    const Vec2 at = GetNode().LocalPosition();
    GetNode().SetLocalPosition({PlaceOnBar(amountTask, maxAmountTasks, width), at.y});
}

// The bar

void MileStonePanel::Init(int amountCompliteTasks, int maxValue) {
    slider->maxValue = static_cast<float>(maxValue);
    slider->SetValue(static_cast<float>(amountCompliteTasks));
    m_AmountCompliteTasks = amountCompliteTasks;
    m_MaxAmountTasks = maxValue;
    ClearMarks();
    mileStonePopup->Init();
}

// Destroys the nodes before dropping the references to them. Init and SetPanel both call it, so
// building the bar again does not double the marks.
void MileStonePanel::ClearMarks() {
    for (const auto& button : m_Buttons) button->GetNode().Destroy();
    for (const auto& divider : m_Dividers) divider->GetNode().Destroy();
    m_Buttons.clear();
    m_Dividers.clear();
}

// Buttons are spaced by allTasks, but dividers and the popup by the maximum given to Init, so the
// two must be equal for the marks to line up.
MileStonePanel& MileStonePanel::SetPanel(const std::vector<std::shared_ptr<BoxMileStone>>& boxes, int allTasks) {
    ClearMarks();
    for (const auto& box : boxes) {
        const auto button = Instantiate(buttonTemplate, GetNode())->GetComponent<MIleStoneButton>();
        button->GetNode().SetActive(true);
        button->SetButton(box, allTasks, Width());
        button->OnClickMilestoneButton.Subscribe(this,
                                                 [this](std::shared_ptr<BoxMileStone> tapped) { SetPopup(tapped); });
        m_Buttons.push_back(button);
    }
    // The ends of the bar get no divider: a maximum of 10 makes marks 1 to 9, and a maximum of 0
    // or 1 makes none.
    for (int task = 1; task < m_MaxAmountTasks; ++task) {
        const auto divider = Instantiate(dividerTemplate, parentSliderDiving)->GetComponent<SliderDiving>();
        divider->GetNode().SetActive(true);
        divider->SetSliderDiving(task, m_MaxAmountTasks, Width());
        m_Dividers.push_back(divider);
    }
    for (const auto& divider : m_Dividers) divider->SetColor(m_AmountCompliteTasks);
    // With nothing completed the fill is hidden altogether; OnTaskComplite switches it on.
    if (slider->fill) slider->fill->SetActive(m_AmountCompliteTasks != 0);
    return *this;
}

MileStonePopup& MileStonePanel::SetPopup(const std::shared_ptr<BoxMileStone>& box) {
    mileStonePopup->SetPopup(box->AmountTask(), m_MaxAmountTasks, Width(), box);
    return *mileStonePopup;
}

void MileStonePanel::OnTaskComplite(int completed) {
    // Each completion counts, even one that follows another within a frame.
    for (const auto& divider : m_Dividers) divider->SetColor(completed);
    if (slider->fill) slider->fill->SetActive(true);
    // Two tweens must not write the slider at once. The new one starts from the slider's present
    // value, so a bar stopped halfway moves on from there without a jump.
    m_SliderTween.Kill();
    m_SliderTween = Tweens::Between(slider->Value(), static_cast<float>(completed), duration,
                                    {this, [this](float value) { slider->SetValue(value); }})
                        .SetLink(this);
    // The count hangs on a sequence of its own, so the Kill above, which stops only the slider's
    // tween, cannot lose a completion.
    Tweens::NewSequence().OnComplete({this, &MileStonePanel::AtMoved}).SetLink(this);
}

// Steps by one and tests for equality, so no milestone is jumped over: two completions from 4 test
// 5 and then 6, and a milestone at 5 still fires.
void MileStonePanel::AtMoved() {
    ++m_AmountCompliteTasks;
    const auto reached = std::ranges::find_if(
        m_Buttons, [this](const auto& button) { return button->Box()->AmountTask() == m_AmountCompliteTasks; });
    if (reached != m_Buttons.end()) OnClickGetReward((*reached)->Box());
}

void MileStonePanel::UpdateButtonst() {
    for (const auto& button : m_Buttons) button->UpdateCompliteImage();
}

Tween MileStonePanel::PlayReward(const BoxMileStone& box, const MileStoneRewardMotion& motion) {
    // Shown afresh, even when this milestone's popup was open.
    mileStonePopup->Hide();
    // The popup keeps a shared pointer, while the caller gave only a reference, so it gets its own
    // copy of the box.
    const auto shared = std::make_shared<BoxMileStone>(box);
    // SetPopup would close a popup already open on this milestone, which is why Hide has to come
    // first.
    SetPopup(shared);
    const Ref<Node> popup = mileStonePopup->GetNode();
    const Vec2 scale = popup->LocalScale();
    // Two yoyo loops grow the popup and bring it back to its own scale: 0.2 s each way at the
    // default timing.
    Sequence sequence = Tweens::NewSequence().Append(
        TweenDoScale(popup, scale * motion.multiplyPopup, motion.timeScalePopup).SetLoops(2, LoopType::Yoyo));
    const auto& rows = mileStonePopup->Elements();
    for (std::size_t i = 0; i < rows.size() && i < box.config.milestoneItems.size(); ++i) {
        if (!box.config.milestoneItems[i] || !rows[i]->Aim()) continue;
        const Ref<Node> icon = rows[i]->Icon()->GetNode();
        const Ref<Node> aim = rows[i]->Aim();
        // The first row's path bends to one side and the other rows' to the opposite one.
        const int direction = i == 0 ? -1 : 1;
        // Clones the icon onto the overlay canvas with the same place and size. Both lambdas
        // capture by value because the sequence can call them after this method has returned.
        const auto copy = [icon] {
            const Ref<Node> made = Instantiate(icon, UIMaster::OverlayUiCanvas()->GetNode());
            made->SetName("SoldItemCoin");
            made->SetActive(true);
            made->SetPosition(icon->Position());
            made->SetSize(icon->Size());
            return made;
        };
        const auto fly = [icon, aim, direction, motion](const Ref<Node>& made) {
            made->SetLocalScale(motion.multiplyitems);
            return Tweens::NewSequence()
                .Append(EasyBezierTweener::DoBezier(made, icon->Position(), aim->Position(), kFlightTime, 0.2f, 0.5f,
                                                    direction))
                .Join(TweenDOSizeDelta(made, aim->Size(), kFlightTime));
        };
        // The first row's queue follows the pulse, and the second joins it so that both rewards
        // fly side by side.
        if (i == 0) {
            sequence.Append(QueueFlyTweener::DoQueueFly(copy, fly, kFlights));
        } else {
            sequence.Join(QueueFlyTweener::DoQueueFly(copy, fly, kFlights));
        }
    }
    return sequence.SetLink(this);
}

// For the end of PlayReward's motion. A tick appears only on boxes that report Taken() by now.
void MileStonePanel::AtRewardShown() {
    mileStonePopup->Hide();
    UpdateButtonst();
}

} // namespace qb
