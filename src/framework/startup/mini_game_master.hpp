#pragma once

#include "framework/startup/controller.hpp"

namespace qb {

class ISceneStartManager;
class SceneController;

/// The application root of a scene, on the start manager's node: the full save, the back key, focus loss and quit.
class MiniGameMaster : public Component, public IControlEntity {
public:
    /// Saves every record now; `isServer` also allows an upload when one is due, `forceServerSave` makes it due.
    /// Before the scene's records are loaded it does nothing.
    static void ForceSave(bool isServer = false, bool forceServerSave = false);

    /// While one lives, ForceSave only notes that it was asked for; the last to end saves once, as asked. For work of
    /// many grants, each of which saves.
    class OneSave {
    public:
        OneSave() { ++s_Held.count; }
        ~OneSave();
        OneSave(const OneSave&) = delete;
        OneSave& operator=(const OneSave&) = delete;
    };

    /// While the holder lives, the back key is its own: it neither leaves the board nor quits.
    static void LendBackKey(Ref<Object> holder) { s_BackKeyHolder = std::move(holder); }

    OperationStatus PreInit() override;
    OperationStatus Initing() override;

private:
    void Update() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationQuit() override;

    static inline Ref<MiniGameMaster> s_Instance;
    static inline Ref<Object> s_BackKeyHolder;
    struct HeldSaves {
        int count;
        bool isDue, isServer, forceServerSave;
    };
    static inline HeldSaves s_Held{};

    Ref<ISceneStartManager> m_StartManager;
    Inject<SceneController> m_SceneController;
    bool m_IsQuiting = false;

    DESCRIBE(MiniGameMaster, (Component), m_SceneController)
};

} // namespace qb
