#pragma once

#include "framework/startup/controller.hpp"

namespace engine {
class Button;
}

namespace qb {

class InterstitialController;
class SoundController;

enum class Scenes { Core, Meta, Start };
DESCRIBE_ENUM(Scenes, Core, Meta, Start)

/// Switches between the start, room (Meta) and board (Core) scenes behind the curtain. One serves one switch.
class SceneController : public Component, public IControlEntity {
public:
    /// Any name but "Core" and "Meta" counts as the start scene.
    static Scenes SceneByName(std::string_view name);
    static Scenes ActiveScene() { return SceneByName(World::SceneName()); }
    static bool IsCoreNow() { return ActiveScene() == Scenes::Core; }
    static bool IsMetaNow() { return ActiveScene() == Scenes::Meta; }
    static bool IsStartNow() { return ActiveScene() == Scenes::Start; }

    OperationStatus Initing() override;

    /// Kills every tween, saves everything and loads the scene. Ignored while a switch is under way.
    void LoadScene(std::string_view sceneName);
    void LoadScene(Scenes scene) { LoadScene(EnumName(scene)); }
    bool IsLoadingNow() const { return m_IsLoadingNow; }

    /// Raised as a switch begins, before the tweens are killed and the game is saved: the last chance to settle what
    /// was waiting for an animation to end.
    static inline Event<> OnLeavingScene;

private:
    void OnClickLoadSceneButton();
    Routine CRT_KillLateTweens();
    Routine CRT_Load(std::string sceneName);

    Ref<Button> m_LoadSceneButton;
    Inject<SoundController> m_SoundController;
    Inject<InterstitialController> m_InterstitialController;
    bool m_IsLoadingNow = false;

    DESCRIBE(SceneController, (Component), m_LoadSceneButton, m_SoundController, m_InterstitialController)
};

} // namespace qb
