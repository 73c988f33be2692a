#pragma once

#include "engine/scene/component.hpp"

namespace engine {

/// A scene on its way in. It is read at the start of the next frame, and is then ready (progress 0.9) but invisible
/// to searches. At the start of the first frame after that in which it may, it replaces the running scene.
class SceneLoad {
public:
    static constexpr float kReadyProgress = 0.9f;

    std::string name;
    float progress = 0;
    bool allowSceneActivation = true;

    bool IsDone() const { return progress == 1; }
};

/// The points of a frame at which other parts of the engine do their work.
enum class FramePhase {
    Requests, ///< First of all: finished transfers.
    Input,    ///< Pointer events, before Start and Update.
    Tweens,   ///< After Update and routines.
    Animation,
    Layout, ///< Twice: after LateUpdate, and again after destruction.
};

/// Declared at namespace scope, it has a function called in every frame: `const FrameHook kHook(phase, &Step);`
struct FrameHook {
    FrameHook(FramePhase phase, void (*step)());
};

/// The running scene and the frame loop.
namespace World {

/// Scenes are the templates "Scenes/<name>". A new load replaces one that is still waiting.
std::shared_ptr<SceneLoad> LoadScene(std::string name, bool allowSceneActivation = true);
/// Empty before the first scene.
const std::string& SceneName();

/// The parent of the scene's top-level nodes, and that of the nodes which outlive scenes.
Node& SceneRoot();
Node& KeptRoot();
void KeepAcrossScenes(Node& node);

/// Components by class or role, in scene order; kept objects come first.
template <class T>
std::vector<Ref<T>> FindAll(Search search = Search::ActiveOnly) {
    auto found = KeptRoot().GetComponentsInChildren<T>(search);
    for (Ref<T>& component : SceneRoot().GetComponentsInChildren<T>(search)) found.push_back(std::move(component));
    return found;
}
template <class T>
Ref<T> Find(Search search = Search::ActiveOnly) {
    const Ref<T> kept = KeptRoot().GetComponentInChildren<T>(search);
    return kept ? kept : SceneRoot().GetComponentInChildren<T>(search);
}

/// One frame, up to but without drawing: scene change, requests, input, Start, Update, routines, tweens, animation,
/// LateUpdate, layout, end-of-frame routines, destruction, layout.
void RunFrame(double seconds);

bool HasFocus();
/// Tells every active component of a change.
void SetFocus(bool hasFocus);

/// Asks the main loop to stop after this frame.
void RequestQuit();
bool IsQuitRequested();
/// Asks the main loop to end this run after this frame, without the orderly quit, and to begin another.
void RequestNewRun();
bool IsNewRunRequested();
/// The orderly end of a run: OnApplicationQuit, then every node is destroyed. ResetRunState follows it.
void Quit();

} // namespace World
} // namespace engine
