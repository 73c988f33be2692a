/*
 * Shows the order of calls that a consumer needs. The properties go into the presenter's model
 * first, because the request body is built at the moment of sending. The consumer registers in
 * Start and asks for its parameters at once, so it begins with whatever is stored, or its
 * defaults, and is updated again when a valid reply arrives.
 */
#include "services/live_ops/live_ops_examples.hpp"

#include "engine/device/device.hpp"
#include "services/live_ops/live_ops_presenter.hpp"

namespace qb {

REGISTER(OVLiveOpsImpl);
REGISTER(LiveOpsControllerExample);

void OVLiveOpsImpl::UpdateParameters(const std::shared_ptr<ILiveOpsParams>& parameters) {
    const auto own = std::dynamic_pointer_cast<OVLiveOpsParams>(parameters);
    // The cast gives null both for a null pointer and for parameters of another type, so either
    // one empties the field.
    m_Parameters = own ? std::optional(*own) : std::nullopt;
    Log::Info("Example Live Ops Implementation: Set liveOpsParams: {0}",
              own ? WriteJson(ToValue(*own)) : std::string("null"));
}

void OVLiveOpsImpl::SetDefaultParameters() {
    m_Parameters.reset();
    Log::Info("Example Live Ops Implementation: Set default parameters");
}

void LiveOpsControllerExample::Awake() {
    const auto presenter = LiveOpsPresenter::Instance();
    presenter->SetUserProperty("platform", Device::OperatingSystemFamily());
    presenter->SetUserProperty("language", Device::Language());
    presenter->SetUserProperty("app_version", Device::AppVersion());
    presenter->UpdateRemoteInfo();
}

void LiveOpsControllerExample::Start() { LiveOpsPresenter::Instance()->RegisterImpl(impl, true); }

void LiveOpsControllerExample::OnDestroy() {
    // At the end of the run the presenter may already be gone.
    if (const auto presenter = World::Find<LiveOpsPresenter>(Search::All); presenter && impl) {
        presenter->UnregisterImpl(impl);
    }
}

} // namespace qb
