#pragma once

#include "framework/startup/controller.hpp"

namespace engine {
class Button;
}

namespace qb {

enum class Scenes { Core, Meta, Start };
DESCRIBE_ENUM(Scenes, Core, Meta, Start)

/// What a switch of scenes asks of the game. `SceneSwitchDress` (`scenes/`) implements it, made by the container.
class ISceneSwitchDress {
public:
    virtual ~ISceneSwitchDress() = default;
    /// The switch button was tapped, before the switch to `next` begins.
    virtual void AtSwitchButton(Scenes next) = 0;
    /// Everything is saved and the next scene is about to load: the switch sounds, the curtain closes and the
    /// interface goes. `host` runs the routines, until the scene ends.
    virtual void AtSwitch(Component& host) = 0;
    /// Whether the curtain has closed over the scene that was shown, so that the next may take its place.
    virtual bool Covers() const = 0;
};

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
    Inject<ISceneSwitchDress> m_Dress;
    bool m_IsLoadingNow = false;

    DESCRIBE(SceneController, (Component), m_LoadSceneButton, m_Dress)
};

} // namespace qb
