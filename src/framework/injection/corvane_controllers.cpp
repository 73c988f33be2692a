// The two controllers that wire a scene. Each runs first in its scene's first stage: after every PreInit, so that the
// static instances exist, and before any other Initing, so that nobody meets an empty injected field.

#include "framework/injection/application_context.hpp"
#include "framework/startup/control_entity.hpp"
#include "framework/time/stopwatch_master.hpp"

namespace qb {
namespace {

constexpr int kBeforeAll = -10000;

class SceneWiring : public Component, public IControlEntity {
    OperationStatus Initing() override {
        const std::string stopwatch = "ApplicationContext";
        StopwatchMaster::Start(stopwatch);
        Wire();
        StopwatchMaster::StopAndLog(stopwatch, "Time to load ApplicationContext {0}");
        return {};
    }

    virtual void Wire() = 0;
};

/// Builds the container in the start scene.
class CorvaneController : public SceneWiring {
    OperationStatus PreInit() override {
        Log::Error("for show console");
        return {};
    }

    // Kept objects count too: when the start scene is loaded again, they are its only copies of some beans.
    void Wire() override { ApplicationContext::Create()->InitContext(World::FindAll<Component>(Search::All)); }

    DESCRIBE(CorvaneController, (SceneWiring))
};
REGISTER(CorvaneController, Stage{Phase1, kBeforeAll});

/// Swaps the previous scene's beans for those of the room or board scene.
class CorvaneSecondaryController : public SceneWiring {
    void Wire() override {
        const auto context = ApplicationContext::GetContext();
        context->ClearBeansFromContext(BeanContext::SceneContext);
        context->AddMonoBehaviorsToBeans(World::SceneRoot().GetComponentsInChildren<Component>(Search::All));
        context->ConfigureBeansInContext();
    }

    DESCRIBE(CorvaneSecondaryController, (SceneWiring))
};
REGISTER(CorvaneSecondaryController, Stage{PhaseM1, kBeforeAll}, Stage{PhaseC1, kBeforeAll});

} // namespace
} // namespace qb
