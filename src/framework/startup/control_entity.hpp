#pragma once

#include <limits>

#include "framework/prelude.hpp"

namespace qb {

namespace Operation {
inline constexpr bool Success = true, Failed = false, Async = true, NotAsync = false;
}

/// What a start-up step reports; `{}` is the ordinary result.
struct OperationStatus {
    /// Not consulted: a failure shows in the predicate of a later stage.
    bool IsSuccess = Operation::Success;
    /// The step began work that ends later.
    bool IsAsync = Operation::NotAsync;
    /// Holds the start-up until RestartPreviousStage.
    bool MustBeRestarted = false;
};

/// A component that takes part in its scene's staged start-up: every PreInit, then injection, then each stage's
/// Initing steps once the stage may run (records arrive with the data stage), then every PostInit.
class IControlEntity {
public:
    virtual ~IControlEntity() = default;

    virtual OperationStatus PreInit() { return {}; }
    virtual OperationStatus Initing() { return {}; }
    virtual OperationStatus PostInit() { return {}; }
};

/// Stands in a stage in the place of a controller, and passes the steps on to it.
class IProxyEntity {
public:
    virtual ~IProxyEntity() = default;

    virtual void SetEntity(Ref<IControlEntity> entity) = 0;
    virtual Ref<IControlEntity> GetEntity() const = 0;
    virtual std::string GetEntityName() const = 0;
};

// The stages of the start, room and board scenes.
inline constexpr std::string_view Phase1 = "Phase1", Phase1p5 = "Phase1p5", Phase2 = "Phase2", Phase2p5 = "Phase2p5",
                                  Phase3 = "Phase3", Phase4 = "Phase4";
inline constexpr std::string_view PhaseM1 = "PhaseM1", PhaseMCheckRoom = "PhaseMCheckRoom",
                                  PhaseMLoadingData = "PhaseMLoadingData", PhaseM2 = "PhaseM2", PhaseM3 = "PhaseM3";
inline constexpr std::string_view PhaseC1 = "PhaseC1", PhaseC2 = "PhaseC2", PhaseC3 = "PhaseC3";

/// The proxy that reports a controller's start to analytics.
inline constexpr std::string_view kAnalyticProxy = "ProxyAnalyticController";

/// Marks where a controller starts, once for each scene:
/// `REGISTER(SoundController, Stage{Phase3, 10, kAnalyticProxy}, Stage{PhaseM2, 10}, Stage{PhaseC2, 50});`
struct Stage {
    static constexpr int kLast = std::numeric_limits<int>::max();

    std::string_view name;
    /// Lower runs first.
    int order = kLast;
    /// The registered name of an IProxyEntity, if any.
    std::string_view proxyType;
};

/// Marks a controller that may be found in a scene which has no stage for it.
struct IgnoreOtherStages {};

} // namespace qb
