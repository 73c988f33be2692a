/*
 * Keeps the player's support identity alike in the record, the preferences and the two id
 * controllers. A new record is first filled from the preferences; if the loaded record still has
 * no user id, the server is asked and AtIdentity stores the answer in all of them. Callers that
 * come while a request is under way wait in m_Waiting and share its outcome.
 */
#include "services/support/support_mail_controller.hpp"

#include "engine/storage/prefs.hpp"
#include "framework/save/player_identity.hpp"
#include "framework/save/server_api.hpp"
#include "framework/settings.hpp"
#include "framework/util/string_ex.hpp"
#include "services/web/server_post_request.hpp"

namespace qb {
namespace {

// An empty host means that no identity can be asked for.
bool HasServer() { return !Settings::Current().saveHost.empty(); }

/// An identity counts only with both ids and no error: an empty one would store the whole save under "".
bool IsIdentity(const DataContainer& reply, bool succeeded) {
    return succeeded && reply.error.empty() && reply.data && !reply.data->user_id.empty() &&
           !reply.data->player_id.empty();
}

} // namespace

REGISTER(SupportMailData);
REGISTER(SupportMailController, Stage{PhaseM2, 470});

std::shared_ptr<BaseData> SupportMailController::CreateNewData() {
    auto data = std::make_shared<SupportMailData>();
    Log::Info("No general save");
    // The flag is set together with the four strings in AtIdentity, so 1 means that an identity
    // was stored. Otherwise the record stays blank, and AtDataLoaded asks the server.
    if (Prefs::GetInt(m_IdCreated) == 1) {
        data->userId = Prefs::GetString(m_UserId);
        data->playerId = Prefs::GetString(m_SupportPlayerId);
        data->userName = Prefs::GetString(m_UserName);
        data->restoreKey = Prefs::GetString(m_RestoreKey);
        data->idCreated = true;
        Log::Info("Super save loaded");
    } else {
        Log::Info("No super save");
    }
    return data;
}

void SupportMailController::AtDataLoaded() {
    // Nobody waits for this outcome: the empty callback is not queued, and AtIdentity stores the
    // identity by itself.
    CheckExistingUserId({});
    // A player id already in the record is handed on at once. One that has yet to come from the
    // server is handed on by AtIdentity.
    if (!m_Data->playerId.empty()) PlayerIdController().SetPlayerId(m_Data->playerId);
}

void SupportMailController::Init() {
    if (HasData() && !Data().playerId.empty()) PlayerIdController().SetPlayerId(Data().playerId);
}

bool SupportMailController::CheckExistingUserId(Callback<bool> onComplete) {
    // When this returns true, onComplete is dropped without a call, so the caller must go on from
    // the returned value. That covers a missing record, a user id already present and a game
    // without a save server.
    if (!m_Data || !m_Data->userId.empty() || !HasServer()) return true;
    RequestIdentity(std::move(onComplete));
    return false;
}

void SupportMailController::RequestIdentity(Callback<bool> onComplete) {
    // Queued before the test below, so that a caller who comes during a request is answered along
    // with the first.
    if (onComplete) m_Waiting.push_back(std::move(onComplete));
    if (m_IsAsking) return;
    if (!Device::IsOnline()) {
        Log::Info("No internet");
        m_Waiting.clear();
        return;
    }
    Log::Info("Try get new keys");
    m_IsAsking = true;
    ServerPostRequest::PostRequest<UserID, DataContainer>(UserID{UserIdController().GetUserId(), ""},
                                                          ServerApiConstants::GetUserSave(),
                                                          {this, &SupportMailController::AtIdentity});
}

void SupportMailController::AtIdentity(const DataContainer& reply, bool succeeded, const std::string& error) {
    // Cleared before the callbacks run, so that one of them may start a new request after a
    // failure.
    m_IsAsking = false;
    Log::Info("Download complete: {}{}", succeeded ? "success" : "failure ", error);
    const bool isIdentity = IsIdentity(reply, succeeded);
    // A failed or incomplete reply changes neither the record nor the preferences, and the next
    // check can ask again.
    if (isIdentity) {
        const DataSave& identity = *reply.data;
        UserIdController().SetUserId(identity.user_id);
        PlayerIdController().SetPlayerId(identity.player_id);
        SupportMailData& data = Data();
        data.userId = identity.user_id;
        data.playerId = identity.player_id;
        data.userName = identity.user_name;
        data.restoreKey = identity.restore_key;
        data.idCreated = true;
        data.SetHasChanges(true);
        Log::Info("ID loaded from server: {}", RichText::Color(identity.user_id, {0, 1, 1}));
        Prefs::SetString(m_SupportPlayerId, data.playerId);
        Prefs::SetString(m_UserId, data.userId);
        Prefs::SetString(m_UserName, data.userName);
        Prefs::SetString(m_RestoreKey, data.restoreKey);
        // Set after the strings, since CreateNewData reads them only when it finds this flag.
        Prefs::SetInt(m_IdCreated, 1);
        Prefs::Save();
        Log::Info("Data super saved");
    } else if (succeeded) {
        Log::Info("The server gave no identity: {}", reply.error);
    }
    // The exchange empties m_Waiting before the first call. A callback that asks again then adds
    // to the new list, not to the one being walked through.
    for (const Callback<bool>& callback : std::exchange(m_Waiting, {})) callback(isIdentity);
}

} // namespace qb
