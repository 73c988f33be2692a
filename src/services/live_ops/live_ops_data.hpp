#pragma once

#include "framework/prelude.hpp"

// Remote parameters: the live-ops server answers a request about the player with one parameter object per consumer,
// found under the consumer's key. The last good reply is kept in the preferences, so that consumers have their
// parameters before the server has answered, and after a start without a network.
namespace qb {

/// A consumer's part of a reply.
class ILiveOpsParams {
public:
    virtual ~ILiveOpsParams() = default;
    virtual bool Validate() const = 0;
};

/// A consumer of remote parameters ("implementation"), known to the presenter by its key. It must be an Object.
class ILiveOpsImpl {
public:
    virtual ~ILiveOpsImpl() = default;
    virtual std::string ImplKey() const = 0;
    virtual void UpdateParameters(const std::shared_ptr<ILiveOpsParams>& parameters) = 0;
    virtual void SetDefaultParameters() = 0;
    /// The name of the type that its part of the reply is read into.
    virtual std::string ParametersType() const = 0;
    /// Reads its part of a reply; throws `Error` when the value is not of its shape.
    virtual std::shared_ptr<ILiveOpsParams> ReadParameters(const Value& value) const = 0;
};

/// The `ReadParameters` of a consumer whose parameters are the described type P.
template <class P>
std::shared_ptr<ILiveOpsParams> ReadLiveOpsParams(const Value& value) {
    return std::make_shared<P>(FromValue<P>(value, {}));
}

/// The live-ops server's reply: a status ("0" is good), an error and, by consumer key, each consumer's parameters, kept
/// as JSON and read on lookup.
struct LiveOpsResponceJsonContainer {
    std::string status = "0";
    std::string error;
    Value data = Value::Members{};

    const std::string& Error() const { return error; }
    /// The status reads as the whole number 0; an empty one counts as "0".
    bool ValidateStatus() const;
    void CreateDefaultData() { data = Value::Members{}; }

    /// The consumer's parameters, or null with a log line that says why.
    std::shared_ptr<ILiveOpsParams> GetLiveOpsParameters(const ILiveOpsImpl* impl) const;
};

/// Where the last good reply is kept. `Data` loads it on first use; a reply that cannot be loaded is replaced by an
/// empty one, which is stored at once.
class LiveOpsServerResponseDataHandler {
public:
    virtual ~LiveOpsServerResponseDataHandler() = default;

    const LiveOpsResponceJsonContainer& Data();
    void Save() { Save(Data()); }
    virtual void Save(LiveOpsResponceJsonContainer data) = 0;
    virtual bool Load(LiveOpsResponceJsonContainer& data) const = 0;
    virtual bool HasData() const = 0;
    LiveOpsResponceJsonContainer CreateDefault() const { return {}; }

protected:
    std::optional<LiveOpsResponceJsonContainer> m_Data;
};

/// Keeps the reply as indented JSON under one preference.
class LiveOpsPrefsDataHandler : public LiveOpsServerResponseDataHandler {
public:
    /// Fixed, so that a stored reply survives a change of the program.
    static constexpr std::string_view kPrefsKey = "(LiveOpsPrefsDataHandler)_data";

    void Save(LiveOpsResponceJsonContainer data) override;
    bool Load(LiveOpsResponceJsonContainer& data) const override;
    bool HasData() const override;
};

/// A request body that takes the user properties.
class IRequestJson {
public:
    virtual ~IRequestJson() = default;
    virtual void SetJsonProperty(const std::string& key, Value value) = 0;
    virtual Value ToJson() const = 0;
};

/// The properties as a map: a key set twice keeps the last value.
class UserParamsJson : public IRequestJson {
public:
    void SetJsonProperty(const std::string& key, Value value) override;
    Value ToJson() const override;

protected:
    OrderedMap<std::string, Value> m_Parameters;
};

/// The player, the attribution id and the properties.
class LiveOpsRequestJson : public UserParamsJson {
public:
    LiveOpsRequestJson(std::string playerId, std::string apsFlyerId)
        : m_PlayerId(std::move(playerId)), m_ApsFlyerId(std::move(apsFlyerId)) {}
    Value ToJson() const override;

private:
    std::string m_PlayerId, m_ApsFlyerId;
};

/// The older form, with the properties as a list of key and value records, in the order they were set.
class LiveOpsRequestJsonLegacy : public IRequestJson {
public:
    LiveOpsRequestJsonLegacy(std::string playerId, std::string apsFlyerId)
        : m_PlayerId(std::move(playerId)), m_ApsFlyerId(std::move(apsFlyerId)) {}
    void SetJsonProperty(const std::string& key, Value value) override;
    Value ToJson() const override;

private:
    std::string m_PlayerId, m_ApsFlyerId;
    std::optional<Value::List> m_Parameters;
};

/// Builds the request body. The request object is made on first need and gathers the properties until then.
class JsonFactoryObject {
public:
    virtual ~JsonFactoryObject() = default;
    void SetProperty(const std::string& key, Value value) { RequestJson().SetJsonProperty(key, std::move(value)); }
    std::string Create() { return WriteJson(RequestJson().ToJson(), JsonStyle::Indented); }

protected:
    virtual std::shared_ptr<IRequestJson> CreateRequestJson() const = 0;

private:
    IRequestJson& RequestJson();

    std::shared_ptr<IRequestJson> m_Request;
};

/// A factory of `LiveOpsRequestJson`, whose subclasses name the player and the attribution id.
class LiveOpsJsonFactoryObject : public JsonFactoryObject {
protected:
    virtual std::string PlayerId() const = 0;
    virtual std::string ApsFlyerId() const = 0;
    std::shared_ptr<IRequestJson> CreateRequestJson() const override {
        return std::make_shared<LiveOpsRequestJson>(PlayerId(), ApsFlyerId());
    }
};

/// The player of this device. The local services have no attribution id.
class LiveOpsPlayerJsonFactory : public LiveOpsJsonFactoryObject {
protected:
    std::string PlayerId() const override;
    std::string ApsFlyerId() const override { return ""; }
};

/// What the presenter asks, where, and when the answer is too old.
class LiveOpsModel {
public:
    /// In hours.
    static constexpr double durationOfDataObsolescence = 2;

    LiveOpsModel(std::shared_ptr<JsonFactoryObject> factory, std::shared_ptr<LiveOpsServerResponseDataHandler> handler)
        : m_JsonFactoryObject(std::move(factory)), m_ServerResponseDataHandler(std::move(handler)) {}
    /// The player's factory and the preferences.
    static std::shared_ptr<LiveOpsModel> CreateDefault();

    void SetUserProperty(const std::string& key, Value value) {
        m_JsonFactoryObject->SetProperty(key, std::move(value));
    }
    std::string CreateRequestInfoJson() { return m_JsonFactoryObject->Create(); }
    /// Empty when the reply may be stored; otherwise why not.
    std::string ValidateResponseJson(const LiveOpsResponceJsonContainer* reply) const;
    /// The `liveOpsUrl` setting.
    std::string RequestUrl() const;
    bool InfoIsOutdate() const;
    void SetResponseInfoJson(LiveOpsResponceJsonContainer reply);
    LiveOpsServerResponseDataHandler& DataHandler() { return *m_ServerResponseDataHandler; }

    std::function<DateTime()> dateTimeNow = &Clock::LocalNow;

private:
    std::shared_ptr<JsonFactoryObject> m_JsonFactoryObject;
    std::shared_ptr<LiveOpsServerResponseDataHandler> m_ServerResponseDataHandler;
    /// Not stored: each run asks once.
    DateTime lastInfoReceiveDate;
};

} // namespace qb

template <>
struct engine::Codec<qb::LiveOpsResponceJsonContainer> {
    static Value Write(const qb::LiveOpsResponceJsonContainer& reply, Format format);
    static void Read(qb::LiveOpsResponceJsonContainer& reply, const Value& data, const ReadContext& context);
};
