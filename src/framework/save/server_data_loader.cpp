/*
 * Uploads, downloads and deletes the whole save by posting JSON under the current user id. Each
 * operation gives Post a handler that interprets the reply, and Post passes the handler's result
 * to the caller's callback. ReadEnvelope parses every reply, and ids found in accepted uploads and
 * downloads are stored through AdoptIds, so later requests use them. A downloaded save is decoded
 * and added to the caller's DataFull.
 */
#include "framework/save/server_data_loader.hpp"

#include "framework/save/player_identity.hpp"
#include "framework/save/save_encoders.hpp"
#include "framework/save/server_api.hpp"
#include "framework/save/server_post_request.hpp"

namespace qb::ServerDataLoader {
namespace {

/// Posts the body and reports what `handle` makes of the reply's text, which is absent when the request failed.
template <class Body, class Handler>
void Post(const Body& body, const std::string& url, Handler handle, Callback<bool> report) {
    // The lambda holds copies of `handle` and `report`, so it does not depend on the arguments of
    // Post when the reply comes.
    const auto atReply = [=](const std::string& text, bool succeeded, const std::string&) {
        report(handle(succeeded ? std::optional(text) : std::nullopt));
    };
    ServerPostRequest::PostRequest(body, url, ReplyCallback<std::string>(kNoOwner, atReply));
}

std::optional<DataContainer> ReadEnvelope(std::string_view text) {
    try {
        return FromValue<DataContainer>(ParseJson(text));
    } catch (const Error&) {
        // Bug reports upload the log, and even a broken reply may hold the restore key and the save.
        constexpr std::size_t kMaxQuoted = 200;
        // The quote ends before the first of the two keys, or after 200 characters. A key that is
        // not found gives npos, the largest value, and so does not affect the minimum.
        const std::size_t end = std::min({text.find("\"data\""), text.find("\"restore_key\""), kMaxQuoted});
        Log::Error("error in returning data from server: {}", text.substr(0, end));
        return std::nullopt;
    }
}

/// The reply to an upload or a deletion.
std::optional<DataContainer> ReadReceipt(const std::optional<std::string>& text) {
    // A failed request has no text and is read as an empty one, so both cases share the path
    // below.
    const auto reply = ReadEnvelope(text.value_or(""));
    if (reply) {
        Log::Info("dc.Data {0}", reply->data ? "DataSave" : "");
        Log::Info("dc.Error {}", reply->error);
        Log::Info("status: {0}", reply->GetStatus().value_or(0));
    }
    Log::Info("{}", reply ? "save passed to server: success" : "save passed to server: error");
    return reply;
}

// An empty id means that the server named none, and the stored one stays. The comparison avoids
// writing the preferences again for an id that is already known.
void AdoptIds(const DataSave& save) {
    const UserIdController user;
    if (!save.user_id.empty() && save.user_id != user.GetUserId()) user.SetUserId(save.user_id);
    PlayerIdController player;
    if (!save.player_id.empty() && save.player_id != player.GetPlayerId()) player.SetPlayerId(save.player_id);
}

bool Unpack(const std::string& encoded, DataFull& serverData) {
    try {
        const std::string json = DecodeSaveOfAnyAge(encoded);
        // An empty result is kept from the JSON parser and counts as no save.
        if (json.empty()) {
            Log::Info("data from server is null");
            return false;
        }
        serverData.AddFromJson(json);
        Log::Info("server loading done");
        return true;
    } catch (const Error& failure) {
        Log::Error("Ошибка: {}", failure.what());
        return false;
    }
}

bool ReadDownload(const std::optional<std::string>& text, DataFull& serverData) {
    if (!text) {
        Log::Error("load from server: failed");
        return false;
    }
    const auto reply = ReadEnvelope(*text);
    if (!reply) return false;
    // Checked before any id or entry is taken, so a refused reply changes neither the preferences
    // nor serverData.
    if (reply->IsRefused()) {
        Log::Error("load from server: failed, the server refused: {}", reply->error);
        return false;
    }

    // A reply without a save becomes an empty one: AdoptIds then stores nothing, and Unpack
    // returns false.
    const DataSave save = reply->data.value_or(DataSave{});
    Log::Info("dc.Data.UserId: {}", save.user_id);
    // Logged before AdoptIds, so the log shows the server's id beside the one held until now.
    Log::Info("m_UserIdController.GetUserId(): {}", UserIdController().GetUserId());
    // The ids are adopted even if the save itself then cannot be unpacked.
    AdoptIds(save);
    const bool isUnpacked = Unpack(save.data, serverData);
    Log::Info("load from server: success");
    return isUnpacked;
}

} // namespace

void Save(const DataFull& data, Callback<bool> onSaveSended) {
    UserData body;
    // Only the id and the encoded save are set; the other members go out with the defaults of
    // UserData.
    body.user_id = UserIdController().GetUserId();
    body.data = CompressedDataEncoder::Encode(data.ToJson());
    Log::Info("user_id: {}", body.user_id);
    Log::Info("Save is trying to send to server");
    const auto handle = [](const std::optional<std::string>& text) {
        const auto reply = ReadReceipt(text);
        // The reply to an upload may name new ids; those of a refusal are ignored.
        if (reply && reply->data && !reply->IsRefused()) AdoptIds(*reply->data);
        return reply.has_value();
    };
    Post(body, ServerApiConstants::SetUserSave(), handle, std::move(onSaveSended));
}

void Load(std::shared_ptr<DataFull> serverData, Callback<bool> onSaveLoaded) {
    const UserID body{UserIdController().GetUserId(), ""};
    Log::Info("Loading From Server");
    Log::Info("user_id:{}", body.user_id);
    // Capturing the shared pointer keeps the DataFull alive until the reply has been read into it.
    const auto handle = [serverData](const std::optional<std::string>& text) {
        return ReadDownload(text, *serverData);
    };
    Post(body, ServerApiConstants::GetUserSave(), handle, std::move(onSaveLoaded));
}

void DeleteSaveFromServer(Callback<bool> onSaveDeleted) {
    const UserID body{UserIdController().GetUserId(), ""};
    Log::Error("try to delete data from server for user_id: {}", body.user_id);
    // Unlike Save, a deletion takes no ids from the reply.
    const auto handle = [](const std::optional<std::string>& text) { return ReadReceipt(text).has_value(); };
    Post(body, ServerApiConstants::GetDeleteSave(), handle, std::move(onSaveDeleted));
}

} // namespace qb::ServerDataLoader
