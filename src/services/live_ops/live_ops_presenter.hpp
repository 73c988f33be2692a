#pragma once

#include "services/live_ops/live_ops_data.hpp"

namespace qb {

/// Asks the live-ops server for the player's remote parameters, one request at a time, and hands each registered
/// consumer its part of the stored reply. The one presenter lives on a node kept across scenes, so that a reply that
/// comes after a scene change still arrives; nothing of the game registers a consumer.
class LiveOpsPresenter : public Component {
public:
    /// Said while a request runs.
    static constexpr int kRequestTimeout = 5;

    /// The scene's presenter, or a new one kept across scenes.
    static Ref<LiveOpsPresenter> Instance();

    /// Null runs every consumer on its defaults.
    void SetModel(std::shared_ptr<LiveOpsModel> model) { m_Model = std::move(model); }
    const std::shared_ptr<LiveOpsModel>& Model() const { return m_Model; }
    bool RequestInProgress() const { return requestInProgress; }

    /// A property of the next request's body.
    void SetUserProperty(const std::string& key, Value value);
    /// Asks the server; without the `liveOpsUrl` setting it fails at once and sends nothing.
    void UpdateRemoteInfo();
    /// Asks only when the last answer of this run is older than two hours, or there was none.
    void UpdateRemoteInfoIfOutdate();

    // Consumers. A consumer must be an Object; one that is gone is passed over.
    void RegisterImpl(const Ref<ILiveOpsImpl>& impl, bool updateParameters);
    void UnregisterImpl(const Ref<ILiveOpsImpl>& impl);
    bool IsImplRegistered(const Ref<ILiveOpsImpl>& impl) const;
    void UpdateImplParams(const Ref<ILiveOpsImpl>& impl);
    void UpdateAllImpls();

    std::string ToString() const { return "LiveOpsPresenter"; }

private:
    void AtReply(const LiveOpsResponceJsonContainer& reply, bool succeeded, const std::string& error);

    std::shared_ptr<LiveOpsModel> m_Model = LiveOpsModel::CreateDefault();
    bool requestInProgress = false;
    OrderedMap<std::string, Ref<ILiveOpsImpl>> registredImpls;

    DESCRIBE(LiveOpsPresenter, (Component))
};

} // namespace qb
