/*
 * Runs tiny lessons through the tutorial controller to check how they start, resume, hand over,
 * skip and end, and how arrows and hints behave beside them. StepXml and BlockXml write the
 * lessons, whose probe components count starts and ends, finish a step on demand or answer a
 * condition. OpenLessons starts them over the fixture's record. A test that needs saved progress
 * must therefore write it to the record before that call, and can read the outcome from the same
 * record afterwards.
 */
#include "support/game_test.hpp"
#include "tutorial/engine/tutorial_conditions.hpp"
#include "tutorial/listeners/tutorial_listeners.hpp"
#include "tutorial/parts/tutorial_arrow_clicker.hpp"
#include "tutorial/parts/tutorial_hint.hpp"
#include "tutorial/tutorial_controller.hpp"

namespace qb {
namespace {

/// A part that counts its starts and ends.
class ProbePart : public Component, public ITutorialStateInit {
public:
    void Init() override { ++starts; }
    void End() override { ++ends; }

    // These are counts rather than flags, so a step that starts or ends twice shows up as 2.
    int starts = 0;
    int ends = 0;

    DESCRIBE(ProbePart, (Component))
};
REGISTER(ProbePart);

/// Finishes its step at start when told to, else when Finish is called.
class ProbeListener : public TutorialListener {
public:
    void Init() override {
        // Completing from inside Init ends the step while it is still starting, the awkward case
        // that one of the tests below is about.
        if (atStart) Complete();
    }
    void End() override {}
    void Finish() { Complete(); }

    bool atStart = false;

    // Listing atStart here is what lets the scene XML set it, as in atStart="true".
    DESCRIBE(ProbeListener, (TutorialListener), atStart)
};
REGISTER(ProbeListener);

/// Holds or not, as its setting says.
class ProbeCondition : public ConditionSkip {
public:
    bool CheckSkipTutor() override { return holds; }

    bool holds = false;

    DESCRIBE(ProbeCondition, (ConditionSkip), holds)
};
REGISTER(ProbeCondition);

/// A step of a small lesson: a probe part, then a probe listener.
std::string StepXml(int id, std::string_view settings = "") {
    // The id is used twice, for the node's name and for the state, while the settings become
    // further attributes of TutorialState. Id 1 gives a node S1 holding a state with id 1.
    return fmt::format(R"(<Node name="S{0}"><TutorialState id="{0}" {1}/><ProbePart/><ProbeListener/></Node>)", id,
                       settings);
}

// The activator completes the element's name and may bring attributes along: AfterState
// blocksMustBeCompleted="First" becomes a TutorialBlockActivatorAfterState element with that
// attribute.
std::string BlockXml(std::string_view name, std::string_view steps, std::string_view activator = "FirstRun") {
    return fmt::format(R"(<Node name="{}"><TutorialBlock/><TutorialBlockActivator{}/>{}</Node>)", name, activator,
                       steps);
}

class LessonsEngineTest : public GameTest {
protected:
    /// Starts the lessons of a small scene over the record, as a scene's start would.
    void OpenLessons(std::string_view blocks) {
        OpenScene(fmt::format(R"(<Node name="Camera"><Camera/></Node><Node name="Canvas"><Canvas/></Node>
                                 <Node name="Tutorial"><TutorialController/>{}</Node>)",
                              blocks));
        controller = World::Find<TutorialController>();
        // Load passes on the saved progress before Init starts the lessons. The controller shares
        // the fixture's record, which is why tests see its changes through Node.
        controller->Preload();
        controller->Load(record);
        controller->Init();
    }
    // Throws instead of returning an empty reference, so a mistyped lesson name fails with that
    // name in the message.
    Ref<TutorialBlock> BlockNamed(std::string_view name) const {
        for (const auto& block : controller->Blocks()) {
            if (block->BlockName() == name) return block;
        }
        throw Error("no lesson {}", name);
    }
    // The id serves as an index into the list of states, so it fits lessons whose steps are
    // numbered from 0 in order; at() throws for a step that is not there.
    static Ref<TutorialState> StepOf(const Ref<TutorialBlock>& block, int id) {
        return block->States().at(static_cast<std::size_t>(id));
    }
    // Meant for steps that hold a ProbePart, because the found component is dereferenced at once.
    static ProbePart& PartOf(const Ref<TutorialBlock>& block, int id) {
        return *StepOf(block, id)->GetNode().GetComponentInChildren<ProbePart>();
    }
    static ProbeListener& ListenerOf(const Ref<TutorialBlock>& block, int id) {
        return *StepOf(block, id)->GetNode().GetComponentInChildren<ProbeListener>();
    }
    // Bind creates the entry when the record has none, so this also serves to prepare progress
    // before the lessons open. Inside the fixture the name hides the engine's Node type.
    std::shared_ptr<TutorialBlockData> Node(std::string_view name) const { return record->Bind(name); }

    std::shared_ptr<TutorData> record = std::make_shared<TutorData>();
    Ref<TutorialController> controller;
};

// The two flags, activeState and checkpoint are the saved progress put in before the start; the
// fields after them are what is expected once the lesson has run.
struct Resume {
    const char* what;
    bool isStarted, isCompleted;
    int activeState, checkpoint;
    BlockState state;
    /// The step that runs, or -1.
    int running;
    bool completed;
};

class LessonResumeTest : public LessonsEngineTest, public testing::WithParamInterface<Resume> {};

TEST_P(LessonResumeTest, ALessonBeginsResumesAtItsCheckpointOrEnds) {
    const Resume& row = GetParam();
    // The lesson has steps 0 to 2, so a checkpoint above 2 names no step and the controller
    // reports it. The error must be allowed before the lessons open.
    if (row.checkpoint > 2) AllowError("tutorial state broken!");
    TutorialBlockData& node = *Node("L");
    node.IsStarted = row.isStarted;
    node.IsCompleted = row.isCompleted;
    node.ActiveState = row.activeState;
    node.Checkpoint = row.checkpoint;
    OpenLessons(BlockXml("L", StepXml(0) + StepXml(1) + StepXml(2)));
    Frames(2);
    const auto block = BlockNamed("L");
    EXPECT_EQ(block->GetBlockState(), row.state);
    EXPECT_EQ(Node("L")->IsCompleted, row.completed);
    // A lesson that was already completed is exempt, since it need not be marked as started.
    EXPECT_TRUE(Node("L")->IsStarted || row.isCompleted);
    const auto parts = block->GetNode().GetComponentsInChildren<ProbePart>();
    // At most one step may have started, and just once. A running value of -1 matches no id, so
    // then all three must be untouched.
    for (int id = 0; id < 3; ++id) EXPECT_EQ(parts.at(id)->starts, id == row.running ? 1 : 0) << "step " << id;
}

// The second row was at step 2 when saved but has its checkpoint at 1, so step 1 runs again. An
// activeState of 3 is one past the last step and ends the lesson, as does a checkpoint of 5.
INSTANTIATE_TEST_SUITE_P(
    Rows, LessonResumeTest,
    testing::Values(Resume{"new", false, false, 0, 0, BlockState::InProgress, 0, false},
                    Resume{"at a checkpoint", true, false, 2, 1, BlockState::InProgress, 1, false},
                    Resume{"past its last step", true, false, 3, 2, BlockState::Completed, -1, true},
                    Resume{"at a checkpoint it no longer has", true, false, 1, 5, BlockState::Completed, -1, true},
                    Resume{"done", true, true, 3, 2, BlockState::Completed, -1, true}),
    [](const auto& info) {
        std::string name = info.param.what;
        // GoogleTest accepts no spaces in parameter names, so "at a checkpoint" becomes
        // "atacheckpoint". The names must stay distinct after this.
        std::erase(name, ' ');
        return name;
    });

TEST_F(LessonsEngineTest, AStepStartsItsPartsAtOnceAtTheEndOfTheFrameOrLater) {
    // Three lessons side by side differ in initDelay alone: -1 starts the parts within Init, the
    // default waits for the frame, and 0.5 waits half a second.
    OpenLessons(BlockXml("Now", StepXml(0, R"(initDelay="-1")")) + BlockXml("Frame", StepXml(0)) +
                BlockXml("Later", StepXml(0, R"(initDelay="0.5")")));
    EXPECT_EQ(PartOf(BlockNamed("Now"), 0).starts, 1);
    EXPECT_EQ(PartOf(BlockNamed("Frame"), 0).starts, 0);
    Frames();
    EXPECT_EQ(PartOf(BlockNamed("Frame"), 0).starts, 1);
    EXPECT_EQ(PartOf(BlockNamed("Later"), 0).starts, 0);
    Play(0.5);
    EXPECT_EQ(PartOf(BlockNamed("Later"), 0).starts, 1);
}

TEST_F(LessonsEngineTest, AStepThatEndsAsItStartsEndsOnceEvenWhenASkipperAgrees) {
    // Step 0 has two reasons to go on, its listener and a skipper whose condition holds. If both
    // counted, the lesson would run on to step 2. With initDelay at -1 it all happens inside
    // OpenLessons, so no frame is needed before the checks.
    OpenLessons(BlockXml("L", R"(<Node name="S0"><TutorialState id="0" initDelay="-1"/><ProbePart/>
                                <ProbeListener atStart="true"/>
                                <TutorialSkipper conditionSkip="@Holds"/>
                                <Node name="Holds"><ProbeCondition holds="true"/></Node></Node>)" +
                                  StepXml(1, R"(initDelay="-1")") + StepXml(2, R"(initDelay="-1")")));
    const auto block = BlockNamed("L");
    EXPECT_EQ(PartOf(block, 0).ends, 1);
    EXPECT_EQ(PartOf(block, 1).starts, 1) << "the next step starts once";
    EXPECT_EQ(PartOf(block, 2).starts, 0) << "and the one after waits";
    EXPECT_EQ(block->IdActiveState(), 1);
    EXPECT_EQ(Node("L")->Checkpoint, 1);
}

TEST_F(LessonsEngineTest, AStepThatIsNoCheckpointIsNoResumePoint) {
    OpenLessons(BlockXml("L", StepXml(0) + StepXml(1, R"(checkpoint="false")") + StepXml(2)));
    Frames();
    const auto block = BlockNamed("L");
    // Finishing step 0 moves the lesson to step 1, which is no checkpoint, so the record keeps 0.
    // Finishing step 1 reaches step 2 and the record jumps from 0 to 2.
    ListenerOf(block, 0).Finish();
    Frames();
    EXPECT_EQ(Node("L")->Checkpoint, 0);
    ListenerOf(block, 1).Finish();
    Frames();
    EXPECT_EQ(Node("L")->Checkpoint, 2);
    // A last step that goes on to the next one is a broken lesson: it ends at the next scene's start.
    AllowError("tutorial state broken!");
    ListenerOf(block, 2).Finish();
    EXPECT_FALSE(Node("L")->IsCompleted);
    // Three is one past the last step: the lesson has moved on but is not marked as completed.
    EXPECT_EQ(Node("L")->ActiveState, 3);
}

TEST_F(LessonsEngineTest, ALessonAfterAnotherStartsInTheSceneWhereTheOtherEnds) {
    // completeBlock makes the end of this step the end of the whole lesson First, which is what
    // Second waits for.
    OpenLessons(BlockXml("First", R"(<Node name="S0"><TutorialState id="0"/>
                                        <ProbeListener><completeInfo completeBlock="true"/></ProbeListener></Node>)") +
                BlockXml("Second", StepXml(0), R"(AfterState blocksMustBeCompleted="First")"));
    Frames();
    EXPECT_EQ(BlockNamed("Second")->GetBlockState(), BlockState::Waiting);
    ListenerOf(BlockNamed("First"), 0).Finish();
    Frames();
    EXPECT_TRUE(TutorialController::IsBlockCompleted("First"));
    EXPECT_EQ(BlockNamed("Second")->GetBlockState(), BlockState::InProgress);
    EXPECT_EQ(PartOf(BlockNamed("Second"), 0).starts, 1);
    EXPECT_FALSE(Node("Second")->IsStarted) << "a lesson that an activator starts begins anew at the next scene";
}

// Brings nothing but an order to compare. CreateArrow can stay empty, because the test asks the
// controller for arrows directly.
struct Clicker : ITutorialArrowClicker {
    explicit Clicker(int order) : order(order) {}
    void CreateArrow() override {}
    int GetOrder() const override { return order; }
    int order;
};

TEST_F(LessonsEngineTest, OneClickArrowShowsAndALowerOrderTakesItsPlace) {
    OpenLessons("");
    // The equal order is refused, so the arrow that came first stays; 50 is lower than 100 and
    // replaces it.
    Clicker hundred(100), fifty(50), another(100);
    const auto first = controller->CreateArrowClick(hundred);
    ASSERT_TRUE(first);
    EXPECT_FALSE(controller->CreateArrowClick(another));
    const auto second = controller->CreateArrowClick(fifty);
    ASSERT_TRUE(second);
    // The replaced arrow is gone after a frame, and its reference then tests false by itself.
    Frames();
    EXPECT_FALSE(first) << "the old arrow is gone";
    EXPECT_EQ(controller->CurrentArrow(), second);
}

TEST_F(LessonsEngineTest, AHintShowsItsSpeakerOnlyAndATapClosesItWhenAllowed) {
    OpenLessons("");
    const auto hint = TutorialHintController::Instance().CreateHint();
    hint->ShowHint("one", TutorialHint::Character::Hazel, false);
    // The second call reuses the same hint, so Hazel, at index 0, must be switched off when
    // Barnaby, at index 1, is switched on.
    hint->ShowHint("two", TutorialHint::Character::Barnaby, true);
    Play(0.5);
    EXPECT_FALSE(hint->Characters().at(0)->IsActiveSelf());
    EXPECT_TRUE(hint->Characters().at(1)->IsActiveSelf());
    EXPECT_EQ(hint->Label()->text, "two");
    int hidden = 0;
    hint->OnHide.Subscribe(kNoOwner, [&] { ++hidden; });
    hint->HideArea()->OnClick();
    Play(0.5);
    // Counting the calls shows that closing announces itself exactly once.
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(hint->IsShown());
}

TEST_F(LessonsEngineTest, AStepWaitingForAHintToCloseGoesOnWhenNoneShows) {
    // No hint is ever created here, so the listener has nothing to wait for and must complete its
    // step by itself, or the lesson would hang at step 0.
    OpenLessons(
        BlockXml("L", R"(<Node name="S0"><TutorialState id="0"/><TutorialHintCloseListener/></Node>)" + StepXml(1)));
    Frames(3);
    EXPECT_EQ(BlockNamed("L")->IdActiveState(), 1);
}

TEST_F(LessonsEngineTest, AnOrderConditionOutsideTheBoardDoesNotHold) {
    // The scene holds nothing but the condition, so there is no board to look the order up on, and
    // the answer must be false.
    OpenScene(R"(<Node name="Condition"><TaskCondition roomNumber="3" taskNumber="7"/></Node>)");
    EXPECT_FALSE(World::Find<TaskCondition>()->CheckSkipTutor());
}

TEST_F(LessonsEngineTest, TheSecondReturnToTheBoardIsTheOnlyOneThatCounts) {
    OpenScene(R"(<Node name="Condition"><ReturnToCoreConditionSkip/></Node>)");
    const auto condition = World::Find<ReturnToCoreConditionSkip>();
    std::vector<bool> answers;
    // Each question counts as one return, so the answer depends on how often the same condition
    // has been asked: a caller that asks once too often uses up the one true answer.
    for (int i = 0; i < 4; ++i) answers.push_back(condition->CheckSkipTutor());
    EXPECT_THAT(answers, testing::ElementsAre(false, true, false, false));
}

} // namespace
} // namespace qb
