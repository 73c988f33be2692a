#pragma once

#include "framework/startup/master_start_manager.hpp"

namespace qb {

class DataManager;

class ISceneStartManager {
public:
    virtual ~ISceneStartManager() = default;

    /// Logs the stages and their controllers in run order.
    virtual void ShowOrderedControllers() = 0;
    /// Empty until the scene's first data stage has run.
    virtual Ref<DataManager> GetDataManager() const = 0;
    virtual ControlEntities GetControlEntities() const = 0;
    virtual void RestartPreviousStage() = 0;
};

/// Runs its scene's start-up as soon as the scene exists. A subclass says what the stages are.
class SceneStartManager : public Component, public ISceneStartManager {
public:
    void ShowOrderedControllers() override;
    Ref<DataManager> GetDataManager() const override { return m_DataManager; }
    ControlEntities GetControlEntities() const override { return m_MasterStartManager.GetControlEntities(); }
    void RestartPreviousStage() override { m_Machine.RestartPreviousStage(); }

    /// The start scene's, or null in the room and on the board.
    static Ref<SceneStartManager> OfStartScene();
    /// Whether the last PostInit has run.
    bool IsStarted() const { return m_IsStarted; }
    const MasterMachine& Machine() const { return m_Machine; }

protected:
    virtual void AddStages(MasterMachine& machine) = 0;
    const MasterStartManager& Entities() const { return m_MasterStartManager; }

    void ConfigureDataManager();
    /// The whole data stage of a scene that loads all its records at once.
    void LoadAllEntities();

private:
    void Awake() override;
    MasterMachine CreateMachine();
    Routine CRT_Start();

    Ref<DataManager> m_DataManagerTemplate;
    Ref<DataManager> m_DataManager;
    MasterStartManager m_MasterStartManager;
    MasterMachine m_Machine;
    bool m_IsStarted = false;

    DESCRIBE(SceneStartManager, (Component), m_DataManagerTemplate)
};

} // namespace qb
