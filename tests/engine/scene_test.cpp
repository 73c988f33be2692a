/*
 * Exercises the life of nodes and components: activation, destruction, routines, layout, templates
 * and scene changes. Probe writes its callbacks to a shared trace, which TakeTrace returns and
 * empties, so a test compares just what happened since the last call. Saboteur instead disturbs
 * the tree from inside a chosen callback and keeps totals. Destruction and routines advance with
 * Frames, so the number of frames run before a check is part of what is tested.
 */
#include <gmock/gmock.h>

#include "engine/core/reflection.hpp"
#include "engine/scene/templates.hpp"
#include "engine/world_fixture.hpp"

namespace engine {
namespace {

RunState<std::string> g_Trace;

// Emptying the trace on reading lets a call also serve to discard what a test does not care about.
std::string TakeTrace() { return std::exchange(*g_Trace, ""); }

struct Probe : Component {
    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void Note(std::string_view what) const { *g_Trace += fmt::format("{}.{} ", Name(), what); }

    // Fails, if asked to, only after a wait, so the exception is thrown on a later frame and not
    // inside StartRoutine.
    Routine Inner(bool fails) {
        co_await Seconds{1};
        if (fails) throw Error("expected by the test");
        Note("inner");
    }
    // The two waits for the end of a frame put "end" and "later" on different frames, which lets a
    // test see the routine stop between them.
    Routine Outer(bool fails) {
        Note("begin");
        co_await Inner(fails);
        co_await EndOfFrame{};
        Note("end");
        co_await EndOfFrame{};
        Note("later");
    }

    int number = 0;
    Ref<Probe> link;
    DESCRIBE(Probe, (Component), number, link)
};
REGISTER(Probe);

/// Does one thing that could pull the ground from under the tree, from inside one of its own callbacks, and counts
/// the callbacks of everyone so that a test can see each life end as it began.
struct Saboteur : Component {
    struct Tally {
        int awake = 0, enable = 0, disable = 0, destroy = 0;
        /// Frames that a routine went on after its node was doomed: none once the node has gone.
        int lingered = 0;
    };
    static RunState<Tally> tally;

    void Awake() override {
        ++tally->awake;
        Act("awake");
    }
    void OnEnable() override {
        ++tally->enable;
        Act("enable");
    }
    void Start() override { Act("start"); }
    void Update() override { Act("update"); }
    void LateUpdate() override { Act("late"); }
    void OnDisable() override {
        ++tally->disable;
        Act("disable");
    }
    void OnDestroy() override {
        ++tally->destroy;
        Act("destroy");
    }

    void Act(std::string_view now) {
        // hasActed changes only once the callback matches, because the first test short-circuits.
        // It is set before the deed runs, so callbacks that the deed itself sets off cannot repeat
        // it. Saboteurs with an empty when, such as the sibling or an added child, just count.
        if (now != when || std::exchange(hasActed, true)) return;
        Node& node = GetNode();
        // Fetched before the deed, as the node may have left its parent or been switched off
        // afterwards.
        const Ref<Node> parent = node.Parent();
        if (deed == "destroys its node") node.Destroy();
        if (deed == "removes itself") Remove();
        if (deed == "switches its node off") node.SetActive(false);
        if (deed == "switches its node off and on") {
            node.SetActive(false);
            node.SetActive(true);
        }
        if (deed == "switches its parent off") parent->SetActive(false);
        if (deed == "destroys its parent") parent->Destroy();
        if (deed == "destroys its sibling") parent->Find("Sibling")->Destroy();
        if (deed == "leaves its parent") node.SetParent(nullptr);
        if (deed == "adds a child") node.AddChild("Child")->AddComponent<Saboteur>();
        if (deed == "starts a routine") StartRoutine(Linger());
    }
    /// Runs on, reading its component, for as long as the scheduler lets it.
    Routine Linger() {
        GetNode().Destroy();
        for (;;) {
            co_await NextFrame{};
            // Reads a member of the component on purpose, so that a routine outliving it would
            // touch freed memory. hasActed is true by now, which makes this add one per frame.
            tally->lingered += hasActed;
        }
    }

    std::string when, deed;
    bool hasActed = false;
};
RunState<Saboteur::Tally> Saboteur::tally;

using SceneTest = WorldTest;

TEST_F(SceneTest, ActivationWakesAtOnceAndDestructionWaitsForTheFrameEnd) {
    const auto node = NewNode("a");
    node->SetActive(false);
    const auto probe = node->AddChild("b")->AddComponent<Probe>();
    // Nothing wakes under an inactive parent.
    EXPECT_EQ(TakeTrace(), "");
    node->SetActive(true);
    EXPECT_EQ(TakeTrace(), "b.awake b.enable ");

    // The child is doomed both directly and through its parent, and the parent twice, yet disable
    // and destroy must come once. Start still runs in the frame that ends with the destruction.
    probe->GetNode().Destroy();
    node->Destroy();
    node->Destroy();
    EXPECT_TRUE(probe);
    Frames(1);
    EXPECT_EQ(TakeTrace(), "b.start b.disable b.destroy ");
    EXPECT_FALSE(probe);
}

TEST_F(SceneTest, EveryLifeEndsAsItBeganWhateverItsCallbacksDo) {
    const char* deeds[] = {"destroys its node",
                           "removes itself",
                           "switches its node off",
                           "switches its node off and on",
                           "switches its parent off",
                           "destroys its parent",
                           "destroys its sibling",
                           "leaves its parent",
                           "adds a child",
                           "starts a routine"};
    for (const char* when : {"awake", "enable", "start", "update", "late", "disable", "destroy"}) {
        for (const char* deed : deeds) {
            SCOPED_TRACE(fmt::format("{} {}", when, deed));
            const auto parent = NewNode("Parent");
            // Kept inactive until when and deed are set; otherwise Awake would run before the
            // saboteur knew its part.
            parent->SetActive(false);
            const auto saboteur = parent->AddChild("Self")->AddComponent<Saboteur>();
            saboteur->when = when;
            saboteur->deed = deed;
            parent->AddChild("Sibling")->AddComponent<Saboteur>();
            parent->SetActive(true);
            Frames(2);
            // The deed may have destroyed the parent, which empties this reference. If it is still
            // there, switching it off and on gives the disable deeds their chance before the world
            // ends.
            if (parent) {
                parent->SetActive(false);
                parent->SetActive(true);
            }
            Frames(1);
            // Ends the remaining lives, so that the destroy deeds run too and the totals can
            // balance.
            World::Quit();
            Frames(2);
            const Saboteur::Tally& tally = *Saboteur::tally;
            // At least the saboteur and its sibling woke; an added child makes more. Equal pairs
            // then mean that no callback was skipped or doubled.
            EXPECT_GE(tally.awake, 2);
            EXPECT_EQ(tally.destroy, tally.awake);
            EXPECT_EQ(tally.disable, tally.enable);
            EXPECT_LE(tally.lingered, 1);
            *Saboteur::tally = {};
        }
    }
}

TEST_F(SceneTest, RoutinesNestAndEndWithTheirNodeOrAnException) {
    const auto good = NewNode("good")->AddComponent<Probe>();
    const auto bad = NewNode("bad")->AddComponent<Probe>();
    const auto off = NewNode("off")->AddComponent<Probe>();
    Frames(1);
    bad->StartRoutine(bad->Outer(true));
    off->StartRoutine(off->Outer(false));
    // Switching a node off ends its routines for good: after it is switched on again, nothing more
    // from "off" may appear in the trace.
    off->SetActive(false);
    off->SetActive(true);
    TakeTrace();

    const RoutineHandle routine = good->StartRoutine(good->Outer(false));
    // A routine runs up to its first wait inside StartRoutine itself.
    EXPECT_EQ(TakeTrace(), "good.begin ");
    expectedExceptions = 1;
    // The one-second wait runs out on the last of these 60 frames; were it earlier, "later" would
    // already be in the trace.
    Frames(60);
    EXPECT_EQ(TakeTrace(), "good.inner good.end ");
    Frames(1);
    EXPECT_EQ(TakeTrace(), "good.later ");
    EXPECT_FALSE(routine.IsRunning());
}

TEST_F(SceneTest, AnchorsFollowTheParentAndReparentingKeepsThePlace) {
    const auto parent = NewNode();
    parent->SetSize({200, 100});
    parent->SetLocalScale(2);
    const auto child = parent->AddChild("child");
    child->SetAnchors({0, 1}, {1, 1});
    child->SetOffsets({10, -20}, {-10, 0});
    // Both anchors sit on the parent's top edge, at x -100 and 100 and y 50. The offsets make that
    // x -90 to 90 and y 30 to 50, and the parent's scale doubles it. Widening the parent to 400
    // then gives a width of 400 - 20 = 380.
    EXPECT_EQ(child->WorldRect(), (Rect{{-180, 60}, {180, 100}}));
    parent->SetSize({400, 100});
    EXPECT_EQ(child->Size(), Vec2(380, 20));

    const Rect before = child->WorldRect();
    child->SetParent(nullptr);
    EXPECT_EQ(child->WorldRect(), before);
}

TEST_F(SceneTest, TemplatesComposeAndClonesKeepTheirLinksInside) {
    Resources().Override("Base", R"(<Node><Param name="number" to="Part:Probe.number"/><Probe link="@Gone"/>
                                    <Node name="Part"><Probe number="1"/></Node><Node name="Gone"/></Node>)");
    // Sets the parameter, which Base passes on to Part's Probe in place of 1, points the link at
    // Part instead of Gone, removes Gone and adds a child inside Part.
    Resources().Override("Derived", R"(<Node from="Base" number="5"><Probe link="@Part"/>
                                       <Node name="Gone" remove="true"/><Node name="Part/New" pos="3 4"/></Node>)");
    const auto first = Instantiate<Probe>("Derived");
    const auto second = Instantiate(first);
    EXPECT_EQ(second->link->number, 5);
    // The clone's link must lead to its own Part, not to that of the first instance.
    EXPECT_EQ(second->link, second->GetNode().Find("Part")->GetComponent<Probe>());
    EXPECT_EQ(second->GetNode().ChildCount(), 1);
    EXPECT_EQ(second->GetNode().Find("Part/New")->Position(), Vec2(3, 4));
}

TEST_F(SceneTest, AFaultyTemplateNamesItsLine) {
    int count = 0;
    for (const char* fault : {"<Nobody/>", "<Probe nubmer='1'/>", "<Probe link='@Nowhere'/>", "<Probe number='x'/>",
                              "<Node name='a' colour='1'/>", "<Node name='a/b'/>", "<Include from='Missing'/>"}) {
        const std::string name = fmt::format("Bad{}", count++);
        Resources().Override(name, fmt::format("<Node>\n{}</Node>", fault));
        EXPECT_THAT([&] { LoadTemplate(name); }, testing::ThrowsMessage<Error>(testing::HasSubstr(name + ".xml:2")));
    }
}

TEST_F(SceneTest, AHeldSceneStaysUnseenAndThenReplacesAllButKeptObjects) {
    Resources().Override("Scenes/Next", R"(<Node><Node name="new"><Probe/></Node></Node>)");
    NewNode("old")->AddComponent<Probe>();
    World::KeepAcrossScenes(NewNode("kept")->AddComponent<Probe>()->GetNode());
    const auto load = World::LoadScene("Next", false);
    Frames(2);
    EXPECT_EQ(load->progress, SceneLoad::kReadyProgress);
    // Only "old" and "kept" are found; the loaded scene stays hidden while activation is held
    // back.
    EXPECT_EQ(World::FindAll<Probe>().size(), 2u);
    TakeTrace();

    load->allowSceneActivation = true;
    Frames(1);
    // The old scene is torn down completely before the new one wakes, and "kept" goes through no
    // callback at all.
    EXPECT_EQ(TakeTrace(), "old.disable old.destroy new.awake new.enable new.start ");
    EXPECT_EQ(World::Find<Probe>()->Name(), "kept");
    EXPECT_EQ(World::SceneName(), "Next");
}

} // namespace
} // namespace engine
