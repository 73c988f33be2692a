/*
 * Puts the running lessons and what they show into the state, and lets a run begin with the
 * lessons already finished. The `lessons` command and FinishEveryLesson both raise the
 * `lessonsDone` flag, and the start hook turns that flag into a saved record. The state field
 * works the other way: it reads the live controller and shapes its arrow, drag and hint through
 * small helpers that give null when there is nothing to show.
 */
#include "board/field/game_item.hpp"
#include "drive/command.hpp"
#include "drive/lessons.hpp"
#include "framework/save/record_files.hpp"
#include "liveops/battle_pass/battle_pass_controller.hpp"
#include "tutorial/parts/tutorial_arrow_clicker.hpp"
#include "tutorial/parts/tutorial_hint.hpp"
#include "tutorial/tutorial_controller.hpp"

namespace qb {
namespace {

constexpr std::string_view kRecord = "Tutorial";

std::vector<std::string> EveryLesson() {
    const auto config = Resources().Load<AllBrigesConfig>("Migrations/Tutorial");
    // A config that is absent and one of another type both end as null here, so Require reports
    // either.
    const auto lessons = config ? std::dynamic_pointer_cast<TutorialBrige>(config->binaryBrigeConfig) : nullptr;
    return Require(lessons, "the list of lessons").blocks;
}

/// A new player who has been through every lesson, so that tests of other features meet none.
void WriteFinishedLessons() {
    // A record that exists is left as it is, even if its lessons are unfinished.
    if (RecordFiles::Exists(std::string(kRecord))) return;
    TutorData record;
    for (const std::string& lesson : EveryLesson()) {
        const auto node = record.Bind(lesson);
        node->IsStarted = true;
        node->IsCompleted = true;
    }
    // Commit runs only once Stage has succeeded; a failure of either throws.
    if (!RecordFiles::Stage(record, std::string(kRecord)) || !RecordFiles::Commit()) {
        throw Error("the finished lessons could not be written");
    }
}

const StartHook kLessonsDone([](Driver& game) {
    if (game.lessonsDone) WriteFinishedLessons();
});

/// `lessons done`, before the first frame.
const Command kLessons("lessons", [](Driver& game, Arguments& arguments) {
    const std::string what = arguments.Word();
    if (what != "done") throw Error("lessons takes done, not {}", what);
    // A run that has begun but is still at frame 0 passes.
    if (game.IsRunning() && Time::Frame() > 0) throw Error("lessons done comes before the first frame");
    game.lessonsDone = true;
    game.Quit();
});

/// A board item's cell, or else the node's path.
Value Place(const Ref<Node>& node) {
    if (!node) return {};
    if (const auto item = node->GetComponent<GameItem>()) {
        return Value::Members{{"x", item->Coordinates().x}, {"y", item->Coordinates().y}};
    }
    return node->Path();
}

Value Cell(const Ref<GameItem>& item) {
    if (!item) return {};
    return Value::Members{{"x", item->Coordinates().x}, {"y", item->Coordinates().y}};
}

// The first dragger whose arrow is active decides the answer. A pair at (2,3) and (4,3) gives
// [{x:2, y:3}, {x:4, y:3}], and a missing item leaves null in its place.
Value Drag(const TutorialController& controller) {
    for (const auto& dragger : controller.GetNode().GetComponentsInChildren<TutorialArrowDraggerGIPair>()) {
        const auto& arrow = dragger->Arrow();
        if (!arrow || !arrow->GetNode().IsActive()) continue;
        const auto [from, to] = dragger->Pair();
        return Value::List{Cell(from), Cell(to)};
    }
    return {};
}

Value Hint() {
    const auto& hint = TutorialHintController::Instance().Hint();
    if (!hint || !hint->IsShown()) return {};
    return Value::Members{{"text", hint->Label()->text}, {"closes", hint->AllowsHide()}};
}

/// The festivals' pages lessons wait in every scene for a pass that only a festival opens: they lead nobody.
bool IsPassPages(const std::string& lesson) {
    const Ref<BattlePassController> pass = BattlePassController::Instance();
    // Without a pass controller no lesson counts as a pass page, so none is filtered out.
    return pass && std::ranges::count(pass->TutorialsList(), lesson) > 0;
}

/// The lessons that run, each with its step (the first of them also as `lesson` and `step`), and what they show and
/// hold.
const StateField kTutorial("tutorial", []() -> Value {
    const Ref<TutorialController> controller = TutorialController::Instance();
    if (!controller || !controller->HasData()) return {};
    Value::List running;
    for (const auto& block : controller->Blocks()) {
        if (block->GetBlockState() != BlockState::InProgress || IsPassPages(block->BlockName())) continue;
        running.push_back(Value::Members{{"lesson", block->BlockName()}, {"step", block->IdActiveState()}});
    }
    // Both values are copied out before `running` is moved into the result. With lesson A at step
    // 2 ahead of B at step 0, they are A and 2; with none running, both are null.
    const Value lesson = running.empty() ? Value() : running.front()["lesson"];
    const Value step = running.empty() ? Value() : running.front()["step"];
    Value::List done;
    for (const auto& node : controller->Data().Nodes) {
        if (node->IsCompleted) done.push_back(node->Block);
    }
    const auto& arrow = controller->CurrentArrow();
    return Value::Members{
        {"lesson", lesson},
        {"step", step},
        {"running", std::move(running)},
        {"arrow", arrow ? Place(arrow->Target()) : Value()},
        {"drag", Drag(*controller)},
        {"hint", Hint()},
        {"held", controller->BlocksClick()},
        {"done", done},
    };
});

} // namespace

void FinishEveryLesson(Driver& game) {
    game.lessonsDone = true;
    // A game under way is past its start hook, so the record is written at once; otherwise the
    // hook does it.
    if (game.IsRunning()) WriteFinishedLessons();
}

} // namespace qb
