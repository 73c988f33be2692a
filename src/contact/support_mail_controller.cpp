/*
 * Gets the player an identity, fetches support letters for it and keeps account of which are paid.
 * `AtDataLoaded` starts the identity request when the record has no user id, and `Init` requests
 * letters if an identity is stored. `AtLetters` filters the reply into the list behind
 * `m_RemoteData`, which the window shares and marks as letters are paid. `AtMessageReaded` saves
 * each paid id at once, while the report to the server waits until the window hides.
 */
#include "contact/support_mail_controller.hpp"

#include "contact/support_mail_button.hpp"
#include "contact/support_mail_window.hpp"
#include "engine/storage/prefs.hpp"
#include "framework/save/player_identity.hpp"
#include "framework/save/server_api.hpp"
#include "framework/save/server_post_request.hpp"
#include "framework/settings.hpp"
#include "framework/startup/mini_game_master.hpp"
#include "framework/util/string_ex.hpp"

namespace qb {
namespace {

bool HasServer() { return !Settings::Current().saveHost.empty(); }

/// An identity counts only with both ids and no error: an empty one would store the whole save under "".
bool IsIdentity(const DataContainer& reply, bool succeeded) {
    return succeeded && reply.error.empty() && reply.data && !reply.data->user_id.empty() &&
           !reply.data->player_id.empty();
}

/// When letters were last asked for, in this run: scene starts less than a minute apart ask once.
RunState<DateTime> g_TimeOfQuery;

} // namespace

namespace SupportMailWire {

// Numbers and flags go through the JSON writer, so 200 becomes "200" and true becomes "true"; a
// text is taken as it is, since the writer would put quotes round it.
std::string TextOf(const Value& value) {
    if (value.IsNull()) return {};
    return value.IsInteger() || value.IsReal() || value.IsBool() ? WriteJson(value) : value.AsText();
}

} // namespace SupportMailWire

// The first reward with the key decides, even when it has no counts. "Gold" with [5, 9] gives 5;
// "Gold" with [] gives 0, and a second "Gold" further on is not looked at.
int PlayerRemoteDataMessage::CountOf(std::string_view key) const {
    if (!m_RewardsCollection) return 0;
    for (const Reward& reward : m_RewardsCollection->m_Rewards) {
        if (reward.m_key == key) return reward.m_count.empty() ? 0 : reward.m_count.front();
    }
    return 0;
}

REGISTER(SupportMailData);
REGISTER(SupportMailController, Stage{PhaseM2, 470});

std::shared_ptr<BaseData> SupportMailController::CreateNewData() {
    auto data = std::make_shared<SupportMailData>();
    Logger::Log("No general save");
    // `AtIdentity` sets this flag together with the four texts, so 1 means that they are there to
    // read. The collected letters have no copy in the preferences and start empty.
    if (Prefs::GetInt(m_IdCreated) == 1) {
        data->userId = Prefs::GetString(m_UserId);
        data->playerId = Prefs::GetString(m_SupportPlayerId);
        data->userName = Prefs::GetString(m_UserName);
        data->restoreKey = Prefs::GetString(m_RestoreKey);
        data->idCreated = true;
        Logger::Log("Super save loaded");
    } else {
        Logger::Log("No super save");
    }
    return data;
}

void SupportMailController::AtDataLoaded() {
    CheckExistingUserId({});
    if (!m_Data->playerId.empty()) PlayerIdController().SetPlayerId(m_Data->playerId);
}

void SupportMailController::Init() {
    window->Prepare();
    window->OnMessageReaded.Subscribe(this, [this](const PlayerRemoteDataMessage& letter) { AtMessageReaded(letter); });
    window->OnBeckomeHide.Subscribe(this, [this](const Ref<Window>&) { SendReadReport(); });
    mailButton->SetNotiftActive(true);
    mailButton->OnClick.Subscribe(this, &SupportMailController::AtMailButtonClick);
    mailButton->SetActive(false);
    if (HasData() && Data().idCreated) RequestLetters();
    if (HasData() && !Data().playerId.empty()) PlayerIdController().SetPlayerId(Data().playerId);
}

int SupportMailController::UnreadCount() const {
    return static_cast<int>(std::ranges::count(*m_RemoteData, false, &PlayerRemoteDataMessage::IsWatched));
}

bool SupportMailController::IsCollected(std::string_view id) const {
    return std::ranges::find(Data().collectedLetters, id) != Data().collectedLetters.end();
}

void SupportMailController::RequestLetters() {
    if (!HasServer()) return;
    if (!Device::IsOnline()) {
        Logger::Log("No internet");
        return;
    }
    Logger::Log("Loading Info from server");
    const DateTime now = Clock::LocalNow();
    // The absolute difference keeps a clock that was set back from blocking requests: an hour back
    // gives 3600, which is over 60, where -3600 would count as too soon. The offline check comes
    // earlier, so an attempt without a connection does not use up the minute.
    if (std::abs((now - *g_TimeOfQuery).TotalSeconds()) <= m_QueryCountdown) return;
    *g_TimeOfQuery = now;
    ServerPostRequest::PostRequest<RequestNode, WebRequest<PlayerRemoteData>>(
        RequestNode{Data().playerId}, ServerApiConstants::GetUserDataUrl(), {this, &SupportMailController::AtLetters});
}

void SupportMailController::AtLetters(const WebRequest<PlayerRemoteData>& reply, bool succeeded,
                                      const std::string& error) {
    Logger::LogFormat("Download complete: {}{}", succeeded ? "success" : "failure ", error);
    if (!succeeded) return;
    // A refusal, or a reply without its letters, says nothing of them: all stays as it was.
    if (reply.IsRefused() || !reply.data) {
        Logger::LogError(fmt::format("The server gave no letters: {}", reply.error));
        return;
    }
    // The letters are sorted out in a copy and then moved into the existing vector, so a window
    // that holds the same pointer sees the new list.
    MailLetters letters = reply.data->m_Letters;
    // A letter is paid by its id, so a copy of one further on in the same reply is no letter of its own.
    std::set<std::string> seen;
    // `insert` reports false for an id already seen, so ids a, b, a leave a, b. The set is
    // captured by reference because the algorithm may copy the predicate.
    std::erase_if(letters, [&seen](const PlayerRemoteDataMessage& letter) { return !seen.insert(letter.m_id).second; });
    // A letter already paid for counts as read here, whatever the server thinks; the report goes again.
    bool isReportDue = false;
    for (PlayerRemoteDataMessage& letter : letters) {
        if (letter.IsWatched() || !IsCollected(letter.m_id)) continue;
        letter.SetWatched(true);
        isReportDue = true;
    }
    *m_RemoteData = std::move(letters);
    if (UnreadCount() > 0) {
        mailButton->SetActive(true);
        mailButton->PopIn();
    } else {
        Logger::Log("No message resived");
        mailButton->SetActive(false);
    }
    // Sent last, because the report is built from `m_RemoteData`, which must already hold the
    // letters marked above.
    if (isReportDue) SendReadReport();
}

void SupportMailController::AtMailButtonClick() {
    if (UnreadCount() == 0) return;
    window->SetValues(m_RemoteData);
    window->Show();
}

void SupportMailController::AtMessageReaded(const PlayerRemoteDataMessage& letter) {
    SupportMailData& data = Data();
    if (!IsCollected(letter.m_id)) data.collectedLetters.push_back(letter.m_id);
    // The oldest are forgotten first, but none that the server still offers.
    std::size_t excess = data.collectedLetters.size() - std::min(data.collectedLetters.size(), kMaxCollectedLetters);
    // With 1003 ids the excess is 3, and the scan from the oldest drops the first three that
    // `m_RemoteData` does not hold; if fewer qualify, the list stays over the limit. Below the
    // limit the `min` above gives 0 where the plain unsigned subtraction would wrap.
    std::erase_if(data.collectedLetters, [&](const std::string& id) {
        if (excess == 0 || std::ranges::find(*m_RemoteData, id, &PlayerRemoteDataMessage::m_id) != m_RemoteData->end())
            return false;
        --excess;
        return true;
    });
    data.SetHasChanges(true);
    // The rewards and the note that they were paid reach the disk together, before the server hears of it.
    MiniGameMaster::ForceSave();
}

void SupportMailController::SendReadReport() {
    if (m_RemoteData->empty()) mailButton->SetActive(false);
    // Both outcomes switch the button on again in `atReported`, so a failed report does not leave
    // it dead. Switching off before the post keeps the order right even if the answer came at
    // once.
    mailButton->SetInteractable(false);
    Logger::LogFormat("Going to send {}", WriteJson(ToValue(*m_RemoteData, Format::Json)));
    WatchRequest report;
    // The report names every read letter in the list, not just the latest, so ids from a failed
    // report go out again with the next one while they are still listed.
    for (const PlayerRemoteDataMessage& letter : *m_RemoteData) {
        if (letter.IsWatched()) report.m_ids.push_back(letter.m_id);
    }
    const auto atReported = [this](bool succeeded) {
        Logger::LogFormat("Upload watch request complete: {}", succeeded ? "success" : "failure");
        mailButton->SetInteractable(true);
    };
    ServerPostRequest::Post(report, ServerApiConstants::GetWatchUserDataUrl(), {this, atReported});
    mailButton->SetActive(UnreadCount() > 0);
}

void SupportMailController::DEV_ClearInfo() {
    SupportMailData& data = Data();
    data.userId.clear();
    data.playerId.clear();
    data.userName.clear();
    data.restoreKey.clear();
    data.idCreated = false;
    data.SetHasChanges(true);
    // Clearing the flag is enough here: `CreateNewData` reads the other preferences only when it
    // is 1. If it stayed, a new record would bring the old identity back.
    Prefs::SetInt(m_IdCreated, 0);
    Prefs::Save();
    MiniGameMaster::ForceSave();
}

void SupportMailController::DEV_ShowMyKeys() const {
    const SupportMailData& data = Data();
    const Color cyan{0, 1, 1};
    Log::Info("PlayerID: {}", RichText::Color(data.playerId, cyan));
    Log::Info("UserID: {}", RichText::Color(data.userId, cyan));
    Log::Info("UserName: {}", RichText::Color(data.userName, cyan));
    Log::Info("RestoreKey: {}", RichText::Color(data.restoreKey.empty() ? "" : "********", cyan));
}

bool SupportMailController::CheckExistingUserId(Callback<bool> onComplete) {
    // On true `onComplete` is not called, so the caller must go on by itself.
    if (!m_Data || !m_Data->userId.empty() || !HasServer()) return true;
    RequestIdentity(std::move(onComplete));
    return false;
}

void SupportMailController::RequestIdentity(Callback<bool> onComplete) {
    // Queued before the check for a running request, so that a second caller also gets that
    // request's answer.
    if (onComplete) m_Waiting.push_back(std::move(onComplete));
    if (m_IsAsking) return;
    if (!Device::IsOnline()) {
        Logger::Log("No internet");
        m_Waiting.clear();
        return;
    }
    Logger::Log("Try get new keys");
    m_IsAsking = true;
    ServerPostRequest::PostRequest<UserID, DataContainer>(UserID{UserIdController().GetUserId(), ""},
                                                          ServerApiConstants::GetUserSave(),
                                                          {this, &SupportMailController::AtIdentity});
}

void SupportMailController::AtIdentity(const DataContainer& reply, bool succeeded, const std::string& error) {
    // Cleared before the callbacks run, so that one of them can start a new request.
    m_IsAsking = false;
    Logger::LogFormat("Download complete: {}{}", succeeded ? "success" : "failure ", error);
    const bool isIdentity = IsIdentity(reply, succeeded);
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
        Logger::LogFormat("ID loaded from server: {}", RichText::Color(identity.user_id, {0, 1, 1}));
        Prefs::SetString(m_SupportPlayerId, data.playerId);
        Prefs::SetString(m_UserId, data.userId);
        Prefs::SetString(m_UserName, data.userName);
        Prefs::SetString(m_RestoreKey, data.restoreKey);
        Prefs::SetInt(m_IdCreated, 1);
        Prefs::Save();
        Logger::Log("Data super saved");
    } else if (succeeded) {
        Logger::LogError(fmt::format("The server gave no identity: {}", reply.error));
    }
    // The list is emptied before the first call, so a callback that queues another waiter does not
    // change the vector being walked.
    for (const Callback<bool>& callback : std::exchange(m_Waiting, {})) callback(isIdentity);
}

} // namespace qb
