/*
 * Runs the request cycle and keeps the consumers in a table by key. UpdateRemoteInfo posts the
 * model's request and raises a flag that AtReply lowers. A reply that passes the model's check is
 * stored and then handed to the registered consumers; a failed or rejected one is only logged, and
 * no consumer is called. Registration and replies both deliver through UpdateImplParams, which
 * chooses between parameters and defaults.
 */
#include "services/live_ops/live_ops_presenter.hpp"

#include "services/web/package_web_manager.hpp"

namespace qb {

REGISTER(LiveOpsPresenter);

Ref<LiveOpsPresenter> LiveOpsPresenter::Instance() {
    // The search comes first so that repeated calls share one presenter, and with it the model,
    // the flag and the table.
    if (const auto found = World::Find<LiveOpsPresenter>(Search::All)) return found;
    Node& node = *World::SceneRoot().AddChild("LiveOpsPresenter");
    World::KeepAcrossScenes(node);
    return node.AddComponent<LiveOpsPresenter>();
}

void LiveOpsPresenter::SetUserProperty(const std::string& key, Value value) {
    if (m_Model) m_Model->SetUserProperty(key, std::move(value));
}

void LiveOpsPresenter::UpdateRemoteInfo() {
    if (requestInProgress) {
        Log::Error("Info request for {0} already in progress! Wait for a {1}s.", ToString(), kRequestTimeout);
        return;
    }
    if (!m_Model || m_Model->RequestUrl().empty()) {
        Log::Info("LiveOpsPresenter: Info request for {0} failed with result: [{1}]; error: [{2}];", ToString(), false,
                  m_Model ? "no live-ops address is set" : "no model");
        return;
    }
    // Raised before the post, so that even a reply delivered during the call finds the flag to
    // lower. Raised afterwards, it would then stay true and block later requests.
    requestInProgress = true;
    Plugins::WebManager::PostRequest<LiveOpsResponceJsonContainer>(
        m_Model->CreateRequestInfoJson(), m_Model->RequestUrl(), {this, &LiveOpsPresenter::AtReply},
        {.converter = Plugins::Converter::General()});
}

void LiveOpsPresenter::AtReply(const LiveOpsResponceJsonContainer& reply, bool succeeded, const std::string& error) {
    // Lowered before any check, so that a failed or rejected reply does not block the next
    // request.
    requestInProgress = false;
    if (!succeeded || !reply.Error().empty()) {
        Log::Info("LiveOpsPresenter: Info request for {0} failed with result: [{1}]; error: [{2}];", ToString(),
                  succeeded, succeeded ? reply.Error() : error);
        return;
    }
    if (!m_Model) return;
    if (const std::string rejected = m_Model->ValidateResponseJson(&reply); !rejected.empty()) {
        Log::Info("LiveOpsPresenter: Info request for {0} failed with validation error: [{1}]!", ToString(), rejected);
        return;
    }
    m_Model->SetResponseInfoJson(reply);
    UpdateAllImpls();
}

void LiveOpsPresenter::UpdateRemoteInfoIfOutdate() {
    // Without a model this falls through to UpdateRemoteInfo, which logs and sends nothing.
    if (m_Model && !m_Model->InfoIsOutdate()) {
        Log::Info("LiveOps Info still relevant [{0}]!", ToString());
        return;
    }
    UpdateRemoteInfo();
}

void LiveOpsPresenter::RegisterImpl(const Ref<ILiveOpsImpl>& impl, bool updateParameters) {
    if (!impl) {
        Log::Error("[{0}]: Given liveOps impl to register is null!", ToString());
        return;
    }
    const std::string key = impl->ImplKey();
    // An entry whose consumer is gone tests false, so its key can be taken again; a live consumer
    // keeps its place.
    if (const auto* known = registredImpls.Find(key); known && *known) {
        Log::Error("[{0}]: Can't add liveOps impl with key {1} because it's aleady added!", ToString(), key);
    } else {
        registredImpls[key] = impl;
    }
    if (updateParameters) UpdateImplParams(impl);
}

void LiveOpsPresenter::UnregisterImpl(const Ref<ILiveOpsImpl>& impl) {
    if (!impl) {
        Log::Error("[{0}]: Given liveOps impl to unregister is null!", ToString());
        return;
    }
    const std::string key = impl->ImplKey();
    if (!registredImpls.Contains(key)) {
        Log::Error("[{0}]: Can't remove liveOps impl with key {1} because it isn't in added!", ToString(), key);
        return;
    }
    registredImpls.Erase(key);
}

bool LiveOpsPresenter::IsImplRegistered(const Ref<ILiveOpsImpl>& impl) const {
    if (!impl) return false;
    const auto* known = registredImpls.Find(impl->ImplKey());
    return known && *known;
}

void LiveOpsPresenter::UpdateImplParams(const Ref<ILiveOpsImpl>& impl) {
    if (!m_Model) {
        if (!impl) {
            Log::Info("LiveOpsPresenter: Given implementation is null!");
        } else {
            impl->SetDefaultParameters();
        }
        Log::Info("LiveOpsPresenter: Model for {0} is null!", ToString());
        return;
    }
    if (!impl) return;
    // Null means that the stored data has nothing for this consumer. It then goes back to its
    // defaults, even if an earlier reply had given it parameters.
    if (const auto parameters = m_Model->DataHandler().Data().GetLiveOpsParameters(impl.Get())) {
        impl->UpdateParameters(parameters);
        return;
    }
    Log::Info("LiveOpsPresenter: Model for implemetation with key {} has no parameters!", impl->ImplKey());
    impl->SetDefaultParameters();
}

void LiveOpsPresenter::UpdateAllImpls() {
    // A consumer may register another while it takes its parameters.
    std::vector<Ref<ILiveOpsImpl>> impls;
    for (const auto& [key, impl] : registredImpls) impls.push_back(impl);
    for (const auto& impl : impls) {
        // Tested at its turn, as a consumer called earlier in the loop may have destroyed this
        // one.
        if (impl) UpdateImplParams(impl);
    }
}

} // namespace qb
