/*
 * Runs a frame as a fixed sequence of steps and holds the requests that are waiting for one.
 * LoadScene only leaves a SceneLoad in g_Loop, which the next RunFrame picks up. Other parts of
 * the engine join in through FrameHook objects, whose functions RunHooks calls by phase.
 */
#include "engine/scene/world.hpp"

#include "engine/core/clock.hpp"
#include "engine/core/errors.hpp"
#include "engine/core/run_state.hpp"
#include "engine/scene/scene_tree.hpp"
#include "engine/scene/templates.hpp"

namespace engine {
namespace {

struct Loop {
    std::shared_ptr<SceneLoad> load;
    bool hasFocus = true;
    bool isQuitRequested = false;
    bool isNewRunRequested = false;
};
RunState<Loop> g_Loop;

// A local static exists as soon as the first FrameHook needs it, whichever source file is
// initialised first. It is no RunState, since hooks register once and later runs need them as
// well.
std::vector<std::pair<FramePhase, void (*)()>>& Hooks() {
    static std::vector<std::pair<FramePhase, void (*)()>> hooks;
    return hooks;
}

void RunHooks(FramePhase phase) {
    // Within a phase, steps run in the order of registration, which C++ leaves open between source
    // files.
    for (const auto& [hookPhase, step] : Hooks()) {
        if (hookPhase == phase) RunIsolated(step);
    }
}

// A scene that fails to load is dropped, and the running one stays.
void AdvanceSceneLoad() {
    // Taken out first, so that nothing is left to retry if LoadTemplate throws. A load that has to
    // wait is put back and comes through here again in the next frame, when LoadTemplate finds the
    // tree already built.
    const std::shared_ptr<SceneLoad> load = std::exchange(g_Loop->load, nullptr);
    if (!load) return;
    const Ref<Node> scene = LoadTemplate("Scenes/" + load->name);
    if (!load->allowSceneActivation) {
        load->progress = SceneLoad::kReadyProgress;
        g_Loop->load = load;
        return;
    }
    load->progress = 1;
    SceneTree::Get().ReplaceScene(*scene, load->name);
}

} // namespace

FrameHook::FrameHook(FramePhase phase, void (*step)()) { Hooks().emplace_back(phase, step); }

std::shared_ptr<SceneLoad> World::LoadScene(std::string name, bool allowSceneActivation) {
    // Caller and loop share this object, so setting allowSceneActivation on it later lets the
    // scene in.
    return g_Loop->load = std::make_shared<SceneLoad>(SceneLoad{std::move(name), 0, allowSceneActivation});
}

const std::string& World::SceneName() { return SceneRoot().Name(); }

Node& World::SceneRoot() { return SceneTree::Get().SceneRoot(); }

Node& World::KeptRoot() { return SceneTree::Get().KeptRoot(); }

void World::KeepAcrossScenes(Node& node) { node.SetParent(KeptRoot()); }

void World::RunFrame(double seconds) {
    SceneTree& tree = SceneTree::Get();
    Time::BeginFrame(seconds);
    RunIsolated(AdvanceSceneLoad);
    RunHooks(FramePhase::Requests);
    RunHooks(FramePhase::Input);
    tree.RunStarts();
    tree.RunUpdates();
    detail::ResumeFrameRoutines();
    RunHooks(FramePhase::Tweens);
    RunHooks(FramePhase::Animation);
    // What this frame switched on starts before it is first drawn.
    tree.RunStarts();
    tree.RunLateUpdates();
    RunHooks(FramePhase::Layout);
    detail::ResumeEndOfFrameRoutines();
    tree.CommitDestruction();
    RunHooks(FramePhase::Layout);
}

bool World::HasFocus() { return g_Loop->hasFocus; }

void World::SetFocus(bool hasFocus) {
    // The new value is stored before components are told, so HasFocus already agrees with the
    // message.
    if (std::exchange(g_Loop->hasFocus, hasFocus) != hasFocus) SceneTree::Get().SendFocus(hasFocus);
}

void World::RequestQuit() { g_Loop->isQuitRequested = true; }

bool World::IsQuitRequested() { return g_Loop->isQuitRequested; }

void World::RequestNewRun() { g_Loop->isNewRunRequested = true; }

bool World::IsNewRunRequested() { return g_Loop->isNewRunRequested; }

void World::Quit() {
    SceneTree::Get().SendQuit();
    SceneTree::Get().Clear();
}

} // namespace engine
