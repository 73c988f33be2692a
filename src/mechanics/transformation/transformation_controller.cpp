/*
 * Gives each created item that has the transformation module its box, and keeps the timer matched
 * to the tile after creation, a bubble's unlocking and the end of a drag. Garbage that is counting
 * down can be finished for crystals through the action button or advanced by a time skip. Both
 * ways act through the box, which replaces the item itself.
 */
#include "mechanics/transformation/transformation_controller.hpp"

#include "board/input/motion_controller.hpp"
#include "content/localization/time_text.hpp"
#include "mechanics/actions/module_action_operator.hpp"
#include "mechanics/bubble/bubble_controller.hpp"
#include "mechanics/producers/board_boxes.hpp"
#include "mechanics/transformation/transformation_module.hpp"

namespace qb {

/// The button that finishes decaying garbage for crystals, under the time that it still needs.
class TransformationActionOperator : public BoxOperator<GIBox::Transformation, GIModuleType::Transformation> {
public:
    std::string GetKeyLabel() const override { return "info_action/open"; }

private:
    void Refresh() override {
        // At least one second is shown, even when the timer has run out and the item is not yet
        // replaced.
        block->SetMainLabelText(SecondsText::ToLabeledString(std::max(Box().Data().Timeleft(), 1.0f)));
        SetPrice(Box().SpeedUpPrice());
    }

    DESCRIBE(TransformationActionOperator, (ModuleActionOperatorSimple))
};

REGISTER(TransformationActionOperator);
REGISTER(TransformationController, Stage{PhaseC2, 250}, SceneBeanController{});

namespace {

// The result is a separate list that shares ownership of the boxes, so a loop over it can go on
// while a finished box swaps its item on the board.
std::vector<std::shared_ptr<GIBox::Transformation>> DecayingGarbage() {
    auto boxes = BoxesOnBoard<GIBox::Transformation>();
    std::erase_if(boxes, std::not_fn(&GIBox::Transformation::CanBeHurried));
    return boxes;
}

} // namespace

void TransformationController::Init() {
    // An item that was not free at creation had no tile test then, so the unlocking has to supply
    // it.
    BubbleController::Instance()->OnBubbleUnlock.Subscribe(this, &TransformationController::TestOwnTile);
    // A drop that is refused in the end has already set the timer by the tile that it tested.
    MotionController::OnItemDragEnd.Subscribe(this, &TransformationController::TestOwnTile);
}

void TransformationController::AtItemCreated(Ref<GameItem> item) {
    const auto config = item->Config()->GetModule<ModuleConfigs::Transformation>();
    if (!config) return;
    // Only fresh data gets a full, running timer; data that the item already has keeps its time.
    // The tile test below may then pause it.
    const auto data = GetOrAddDefaultModuleData<ModuleDatas::Transformation>(*item, [&](auto& fresh) {
        fresh.m_leftTime = static_cast<float>(config->transformationTime);
        fresh.lifeTimer = TimeMaster::GetRefTimer(fresh.m_leftTime);
    });
    item->AddBox(std::make_shared<GIBox::Transformation>(data, config));
    if (IsFree(*item)) TestOwnTile(item);
}

void TransformationController::TestOwnTile(const Ref<GameItem>& item) const {
    // The events come for items of other kinds too, which have no such box, and an item off the
    // board has no tile to test.
    const auto box = item->GetBox<GIBox::Transformation>();
    if (box && IsOnBoard(item)) box->ValidateAbleToBeingHere();
}

void TransformationController::ExecuteAction(const std::shared_ptr<GIBox::Base>& box) {
    const auto garbage = BoxAs<GIBox::Transformation>(box);
    // The price is worked out anew at the click, and a payment that fails leaves the garbage as it
    // was.
    if (TryPayCrystals(garbage->SpeedUpPrice(), "TryBuyTransform")) garbage->StopTimer();
}

void TransformationController::AtPlayAnim() {
    for (const auto& garbage : DecayingGarbage()) shake.Play(garbage->Parent());
}

void TransformationController::AtTimeBoost(float seconds) {
    // Each piece gets the full skip and the remainder is dropped: 3600 seconds finish one with 600
    // left and bring one with 7200 down to 3600.
    for (const auto& garbage : DecayingGarbage()) garbage->RewindTime(seconds);
}

} // namespace qb
