// Reports how far the start scene got, so that a start-up which hangs shows where.

#include "framework/save/player_identity.hpp"
#include "framework/startup/control_entity.hpp"
#include "services/analytics/analytic_events.hpp"

namespace qb {
namespace {

void ReportStep(const std::string& name) { AnalyticEvents::SendInitMessage(name, UserIdController().GetUserId()); }

class ProxyAnalyticController : public Object, public IControlEntity, public IProxyEntity {
public:
    void SetEntity(Ref<IControlEntity> entity) override {
        m_Controller = std::move(entity);
        m_Name = ClassName(*m_Controller.GetObject());
    }
    Ref<IControlEntity> GetEntity() const override { return m_Controller; }
    std::string GetEntityName() const override { return m_Name; }

    OperationStatus PreInit() override { return Forward(&IControlEntity::PreInit); }
    OperationStatus Initing() override {
        ReportStep(m_Name);
        return Forward(&IControlEntity::Initing);
    }
    OperationStatus PostInit() override { return Forward(&IControlEntity::PostInit); }

private:
    OperationStatus Forward(OperationStatus (IControlEntity::*step)()) const {
        return m_Controller ? (*m_Controller.*step)() : OperationStatus{};
    }

    std::string m_Name;
    Ref<IControlEntity> m_Controller;

    DESCRIBE(ProxyAnalyticController, (Object))
};
REGISTER(ProxyAnalyticController);

/// Stands first in a stage and reports that the stage has begun.
class Checkpoint : public Component, public IControlEntity {
    OperationStatus Initing() override {
        ReportStep(ClassName(*this));
        return {};
    }
};

/// Reports that the start screen's second stage has begun.
class StartPhase2 : public Checkpoint {
    DESCRIBE(StartPhase2, (Checkpoint))
};
/// Reports that the stage of the saved data has begun.
class StartPhase2p5 : public Checkpoint {
    DESCRIBE(StartPhase2p5, (Checkpoint))
};
/// Reports that the stage of the bundles has begun.
class StartPhase3 : public Checkpoint {
    DESCRIBE(StartPhase3, (Checkpoint))
};
/// Reports that the stage of the remaining controllers has begun.
class StartPhase4 : public Checkpoint {
    DESCRIBE(StartPhase4, (Checkpoint))
};

constexpr int kFirst = -1000;
REGISTER(StartPhase2, Stage{Phase2, kFirst});
REGISTER(StartPhase2p5, Stage{Phase2p5, kFirst});
REGISTER(StartPhase3, Stage{Phase3, kFirst});
REGISTER(StartPhase4, Stage{Phase4, kFirst});

} // namespace
} // namespace qb
