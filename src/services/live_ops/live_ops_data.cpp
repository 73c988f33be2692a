/*
 * Builds the request for remote parameters, keeps the server's reply and hands out its parts.
 * LiveOpsModel joins the two sides: properties gather in a factory's request object, which becomes
 * the body, while a received reply is time-stamped and saved through the data handler. The handler
 * holds the reply in memory and in the preferences, using the codec at the end to turn it into
 * JSON and back. A consumer's part stays raw JSON until GetLiveOpsParameters passes it to that
 * consumer's own reader.
 */
#include "services/live_ops/live_ops_data.hpp"

#include "engine/storage/prefs.hpp"
#include "framework/save/player_identity.hpp"
#include "framework/settings.hpp"
#include "services/web/package_web_manager.hpp"

namespace qb {
namespace {

// The pointer leads into the given object, so it lasts only as long as that object stays
// unchanged. Null means no such key, or no object at all.
const Value* MemberOf(const Value& object, std::string_view key) {
    if (!object.IsObject()) return nullptr;
    for (const auto& [name, value] : object.AsObject()) {
        if (name == key) return &value;
    }
    return nullptr;
}

} // namespace

bool LiveOpsResponceJsonContainer::ValidateStatus() const {
    std::string text = status;
    const auto number = Plugins::ReadStatus(text);
    // A status that yields no number fails just as a nonzero one does.
    return number && *number == 0;
}

std::shared_ptr<ILiveOpsParams> LiveOpsResponceJsonContainer::GetLiveOpsParameters(const ILiveOpsImpl* impl) const {
    if (!impl) {
        Log::Info("LiveOps Json: Can't get liveops params! Given liveOpsImpl is NULL!");
        return nullptr;
    }
    const std::string key = impl->ImplKey();
    // A bad status or any error text withholds the whole reply, before the consumer's key is
    // looked up.
    if (!ValidateStatus() || !error.empty()) {
        Log::Info("LiveOps Json: Can't get liveops {0} params with status: {1}; error: {2};", key, status, error);
        return nullptr;
    }
    const Value* value = MemberOf(data, key);
    if (!value) {
        Log::Info("LiveOps Json: Can't get liveops params with key: {};", key);
        return nullptr;
    }
    if (value->IsNull()) {
        Log::Info("LiveOps Json: Can't get liveops params!\nObject key: {};\nObject is null: {};", key, true);
        return nullptr;
    }
    // A value of another shape fails this consumer's lookup only.
    std::string reason = "it is no object";
    // The first reason stands only if this test fails. Otherwise it is replaced by the reader's
    // null result or its error text, and the log below reports whichever applied.
    if (value->IsObject()) {
        try {
            if (auto parameters = impl->ReadParameters(*value)) return parameters;
            reason = "nothing was read";
        } catch (const engine::Error& failure) {
            reason = failure.what();
        }
    }
    Log::Error("LiveOps Json: Obj {0} type equality: {1}", key, false);
    Log::Error("LiveOps Json: Obj {0} type: {1}, parameterType: {2}", key, reason, impl->ParametersType());
    return nullptr;
}

const LiveOpsResponceJsonContainer& LiveOpsServerResponseDataHandler::Data() {
    if (!m_Data) {
        // Read into a local, so that a load which fails halfway leaves nothing in m_Data.
        LiveOpsResponceJsonContainer loaded;
        if (Load(loaded)) {
            m_Data = std::move(loaded);
        } else {
            // Save must fill m_Data, because the return below dereferences it without a check. An
            // override that only wrote to storage would break this.
            Save(CreateDefault());
        }
    }
    return *m_Data;
}

// Takes the reply by value, which lets the overload without arguments pass in the content of
// m_Data itself. Memory is updated before the preferences, so Data serves the new reply from then
// on.
void LiveOpsPrefsDataHandler::Save(LiveOpsResponceJsonContainer data) {
    m_Data = std::move(data);
    Prefs::SetString(kPrefsKey, WriteJson(ToValue(*m_Data), JsonStyle::Indented));
    Prefs::Save();
}

bool LiveOpsPrefsDataHandler::Load(LiveOpsResponceJsonContainer& data) const {
    const std::string text = Prefs::GetString(kPrefsKey);
    // Empty text counts as nothing stored and gives no warning.
    if (text.empty()) return false;
    try {
        data = FromValue<LiveOpsResponceJsonContainer>(ParseJson(text), {});
        return true;
    } catch (const engine::Error& failure) {
        Log::Warning("The stored remote parameters cannot be read: {}", failure.what());
        // Data answers this by saving an empty reply over the unreadable text.
        return false;
    }
}

bool LiveOpsPrefsDataHandler::HasData() const { return Prefs::HasKey(kPrefsKey); }

void UserParamsJson::SetJsonProperty(const std::string& key, Value value) { m_Parameters[key] = std::move(value); }

Value UserParamsJson::ToJson() const {
    Value::Members parameters;
    for (const auto& [key, value] : m_Parameters) parameters.emplace_back(key, value);
    return Value::Members{{"m_Parameters", std::move(parameters)}};
}

Value LiveOpsRequestJson::ToJson() const {
    return Value::Members{{"m_PlayerId", m_PlayerId},
                          {"m_ApsFlyerId", m_ApsFlyerId},
                          {"m_Parameters", UserParamsJson::ToJson()["m_Parameters"]}};
}

void LiveOpsRequestJsonLegacy::SetJsonProperty(const std::string& key, Value value) {
    if (!m_Parameters) m_Parameters.emplace();
    // Appends without looking for the key: setting "a" to 1 and then to 2 sends both records,
    // where the map form sends only the 2.
    m_Parameters->push_back(Value::Members{{"key", key}, {"value", std::move(value)}});
}

Value LiveOpsRequestJsonLegacy::ToJson() const {
    Value::Members json{{"m_PlayerId", m_PlayerId}, {"m_ApsFlyerId", m_ApsFlyerId}};
    json.emplace_back("m_Parameters", m_Parameters ? Value(*m_Parameters) : Value());
    return json;
}

IRequestJson& JsonFactoryObject::RequestJson() {
    // The player's and attribution ids are read when the request is made and stay fixed for this
    // factory. Create does not clear the request, so properties carry over into later bodies.
    if (!m_Request) m_Request = CreateRequestJson();
    return *m_Request;
}

std::string LiveOpsPlayerJsonFactory::PlayerId() const { return PlayerIdController().GetPlayerId(); }

std::shared_ptr<LiveOpsModel> LiveOpsModel::CreateDefault() {
    return std::make_shared<LiveOpsModel>(std::make_shared<LiveOpsPlayerJsonFactory>(),
                                          std::make_shared<LiveOpsPrefsDataHandler>());
}

std::string LiveOpsModel::ValidateResponseJson(const LiveOpsResponceJsonContainer* reply) const {
    // Only a missing reply is refused here; the status and error are judged later, at each lookup.
    return reply ? "" : "LiveOpsModel: Given object is null!";
}

std::string LiveOpsModel::RequestUrl() const { return Settings::Current().liveOpsUrl; }

bool LiveOpsModel::InfoIsOutdate() const {
    // 2 hours times 3600 gives 7,200 seconds. A reply received at 10:00:00 is still current at
    // exactly 12:00:00 and outdated after that.
    return dateTimeNow() > lastInfoReceiveDate.AddSeconds(durationOfDataObsolescence * 3600);
}

void LiveOpsModel::SetResponseInfoJson(LiveOpsResponceJsonContainer reply) {
    // Uses the same replaceable clock as InfoIsOutdate, so the two times can be compared.
    lastInfoReceiveDate = dateTimeNow();
    m_ServerResponseDataHandler->Save(std::move(reply));
}

} // namespace qb

engine::Value engine::Codec<qb::LiveOpsResponceJsonContainer>::Write(const qb::LiveOpsResponceJsonContainer& reply,
                                                                     Format) {
    return Value::Members{{"status", reply.status}, {"error", reply.error}, {"data", reply.data}};
}

void engine::Codec<qb::LiveOpsResponceJsonContainer>::Read(qb::LiveOpsResponceJsonContainer& reply, const Value& data,
                                                           const ReadContext&) {
    if (!data.IsObject()) throw Error("expected an object");
    const Value& parameters = data["data"];
    // Both shape checks come before the first assignment, so a reply refused by them leaves the
    // container as it was.
    if (!(parameters.IsNull() || parameters.IsObject())) throw Error("the parameters are no object");
    reply.status = qb::Plugins::StatusText(data["status"]);
    reply.error = qb::Plugins::StatusText(data["error"]);
    // Null becomes an empty object, so a reply without parameters reads as one with no consumer
    // keys.
    reply.data = parameters.IsNull() ? Value(Value::Members{}) : parameters;
}
