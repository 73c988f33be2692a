#pragma once

#include "framework/startup/start_managers.hpp"

namespace qb {

class BugReportController;

/// Waits in turn for the advertisement service and the flags, the whole save, the player's choice of save, the
/// bundles, and the room scene.
class StartSceneStartManager : public SceneStartManager {
    void AddStages(MasterMachine& machine) override;
    void ApplyFlags() const;

    Inject<BugReportController> m_BugReportController;

    DESCRIBE(StartSceneStartManager, (SceneStartManager), m_BugReportController)
};

/// Loads just enough to know the active room, makes sure of that room's content, and then loads the rest.
class MetaSceneStartManager : public SceneStartManager {
    void AddStages(MasterMachine& machine) override;

    DESCRIBE(MetaSceneStartManager, (SceneStartManager))
};

/// The start-up of the board's scene.
class CoreSceneStartManager : public SceneStartManager {
    void AddStages(MasterMachine& machine) override;

    DESCRIBE(CoreSceneStartManager, (SceneStartManager))
};

} // namespace qb
