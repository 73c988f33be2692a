#pragma once

#include "services/live_ops/live_ops_data.hpp"

// Example consumers of remote parameters, for developers who add one. The game places none of them.
namespace qb {

/// The example consumer's parameters.
struct OVLiveOpsParams : ILiveOpsParams {
    std::string m_Message;
    int m_Value = 0;

    bool Validate() const override { return true; }

    DESCRIBE(OVLiveOpsParams, (), m_Message, m_Value)
};

/// A consumer under the key "live_ops_key" that only logs what it is given.
class OVLiveOpsImpl : public Component, public ILiveOpsImpl {
public:
    std::string ImplKey() const override { return "live_ops_key"; }
    void UpdateParameters(const std::shared_ptr<ILiveOpsParams>& parameters) override;
    void SetDefaultParameters() override;
    std::string ParametersType() const override { return "OVLiveOpsParams"; }
    std::shared_ptr<ILiveOpsParams> ReadParameters(const Value& value) const override {
        return ReadLiveOpsParams<OVLiveOpsParams>(value);
    }

    /// What it was given last; empty on its defaults.
    const std::optional<OVLiveOpsParams>& Parameters() const { return m_Parameters; }

private:
    std::optional<OVLiveOpsParams> m_Parameters;

    DESCRIBE(OVLiveOpsImpl, (Component))
};

/// Tells the server of the platform, the language and the version, asks for the parameters when it is made, and keeps
/// its consumer registered while it lives.
class LiveOpsControllerExample : public Component {
private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    Ref<OVLiveOpsImpl> impl;

    DESCRIBE(LiveOpsControllerExample, (Component), impl)
};

/// A factory whose request names a test player and attribution id.
class OVJsonFactoryObject : public LiveOpsJsonFactoryObject {
public:
    OVJsonFactoryObject(std::string playerId, std::string apsFlyerId)
        : m_TestPlayerId(std::move(playerId)), m_TestApsFlyerId(std::move(apsFlyerId)) {}

protected:
    std::string PlayerId() const override { return m_TestPlayerId; }
    std::string ApsFlyerId() const override { return m_TestApsFlyerId; }

private:
    std::string m_TestPlayerId, m_TestApsFlyerId;
};

} // namespace qb
