/*
 * Drives a stage machine with steps that write their letter and a sign for each call, "<" for
 * PreInit, "!" for Initing and ">" for PostInit, so that one string shows the whole order. PreInit
 * runs over all entities first, then Initing stage by stage, then PostInit once the last stage is
 * through. The second stage waits until isOpen is set.
 */
#include <gmock/gmock.h>

#include "engine/world_fixture.hpp"
#include "framework/startup/master_start_manager.hpp"

namespace qb {
namespace {

RunState<std::string> g_Steps;

template <char Letter>
struct Step : Component, IControlEntity {
    OperationStatus PreInit() override { return Note('<'); }
    OperationStatus Initing() override {
        // The result is given once and then reset, so a step that failed succeeds when its stage
        // is repeated.
        Note('!');
        return std::exchange(result, {});
    }
    OperationStatus PostInit() override { return Note('>'); }
    OperationStatus Note(char step) const {
        *g_Steps += {Letter, step, ' '};
        return {};
    }

    OperationStatus result;
    DESCRIBE(Step, ())
};
REGISTER(Step<'a'>, Stage{"Elsewhere", 0}, Stage{"First", 5});
REGISTER(Step<'b'>, Stage{"First", -5});
REGISTER(Step<'c'>, Stage{"Second", 0});
REGISTER(Step<'u'>);
REGISTER(Step<'x'>, Stage{"Elsewhere", 0});
REGISTER(Step<'y'>, Stage{"Elsewhere", 0}, IgnoreOtherStages{});

class StageMachineTest : public WorldTest {
protected:
    template <char Letter>
    Ref<Step<Letter>> Add() {
        return NewNode()->AddComponent<Step<Letter>>();
    }
    void Start() {
        MasterStartManager manager;
        manager.Init();
        machine.AddStage({"first", "First", {}, {kNoOwner, [] { *g_Steps += "| "; }}})
            .AddStage({"second", "Second", {[this] { return isOpen; }}});
        manager.SetByAttributes(machine);
        NewNode()->AddComponent<Component>()->StartRoutine(machine.Init());
    }
    static std::string Run() {
        Frames(20);
        return std::exchange(*g_Steps, "");
    }

    MasterMachine machine;
    bool isOpen = false;
};

TEST_F(StageMachineTest, RunsPassesAndStagesInOrderAndWaitsForPredicates) {
    Add<'u'>(), Add<'c'>(), Add<'a'>(), Add<'a'>(), Add<'b'>(), Add<'x'>(), Add<'y'>();
    const int errorsBefore = Log::Count(LogLevel::Error);
    Start();
    EXPECT_EQ(Log::Count(LogLevel::Error) - errorsBefore, 3) << "the twin, the unstaged one and the stray";
    // Markers order the steps: b at -5 comes before a at 5, whose unknown stage "Elsewhere" is
    // passed over for "First"; u, without a marker, comes after the last stage's c.
    EXPECT_EQ(Run(), "b< a< c< u< b! a! | ");
    isOpen = true;
    EXPECT_EQ(Run(), "c! u! b> a> c> u> ");
}

TEST_F(StageMachineTest, AStepBackRepeatsTheStageBeforeTheWaitingOne) {
    Add<'a'>();
    Add<'b'>()->result = {Operation::Failed, Operation::NotAsync, true};
    Start();
    EXPECT_EQ(Run(), "b< a< b! ");
    // b has used up its failure, so this time a follows.
    machine.RestartPreviousStage();
    EXPECT_EQ(Run(), "b! a! | ");
    machine.RestartPreviousStage();
    EXPECT_EQ(Run(), "b! a! | ");
}

TEST_F(StageMachineTest, AnAsynchronousStepDoesNotStopItAndADestroyedOneIsSkipped) {
    const auto doomed = Add<'c'>();
    Add<'a'>()->result = {Operation::Failed, Operation::Async, true};
    Start();
    EXPECT_EQ(Run(), "a< c< a! | ");
    // Gone before its stage opens, c gets neither Initing nor PostInit.
    doomed->GetNode().Destroy();
    Frames(1);
    isOpen = true;
    EXPECT_EQ(Run(), "a> ");
}

} // namespace
} // namespace qb
