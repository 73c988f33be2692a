#pragma once

#include "contact/support_mail_records.hpp"
#include "framework/save/data_controller.hpp"
#include "framework/startup/controller.hpp"
#include "framework/util/logs.hpp"

namespace qb {

struct DataContainer;
class SupportMailButton;
class SupportMailWindow;

/// Who the player is to support.
class ISupportMailController {
public:
    virtual ~ISupportMailController() = default;
    virtual std::string PlayerID() const = 0;
    /// True when the identity is there, or cannot be asked for; otherwise asks for it and calls back with the outcome.
    virtual bool CheckExistingUserId(Callback<bool> onComplete) = 0;
};

struct SupportMailData : BaseData {
    bool idCreated = false;
    std::string userId;
    std::string playerId;
    std::string userName;
    /// A secret: never logged.
    std::string restoreKey;
    /// Letters whose rewards the player has taken, oldest first: a letter that comes back is not paid again, and its
    /// read report is sent again. A reply that leaves one out forgets nothing; only the oldest beyond
    /// `SupportMailController::kMaxCollectedLetters` are forgotten.
    std::vector<std::string> collectedLetters;

    DESCRIBE(SupportMailData, (BaseData), idCreated, userId, playerId, userName, restoreKey, collectedLetters)
};

/// Obtains the player's identity from the save server once, and keeps it in its record and, for a lost save, in the
/// preferences. With an identity it asks for the player's letters from support, at most once a minute, shows the mail
/// button while some are unread and reports those that the player has read. Without a save server it asks nothing.
class SupportMailController : public Controller<SupportMailController>,
                              public DataController<SupportMailData>,
                              public ISupportMailController {
public:
    /// The mailbox's own lines, written while the preference "SupportMail_AllowLogs" is 1.
    class Logger : public PrefsLogger<Logger> {
    public:
        Logger() : PrefsLogger("SupportMail") {}
    };

    // The preference copy.
    static constexpr std::string_view m_SupportPlayerId = "SupportMailController_playerId";
    static constexpr std::string_view m_UserId = "SupportMailController_userId";
    static constexpr std::string_view m_UserName = "SupportMailController_userName";
    static constexpr std::string_view m_RestoreKey = "SupportMailController_restoreKey";
    static constexpr std::string_view m_IdCreated = "SupportMailController_idCreated";

    /// Letters are asked for no more often than this, across scenes.
    static constexpr double m_QueryCountdown = 60;
    /// The paid letters that are remembered, far more than support sends one player.
    static constexpr std::size_t kMaxCollectedLetters = 1000;

    std::string PlayerID() const override { return HasData() ? Data().playerId : ""; }
    bool CheckExistingUserId(Callback<bool> onComplete) override;
    /// The letters of the last reply, read ones included.
    const MailLetters& Letters() const { return *m_RemoteData; }
    int UnreadCount() const;

    // For developers.
    void DEV_LoadInfo() { RequestLetters(); }
    void DEV_ClearInfo();
    /// The restore key is masked: bug reports carry the log.
    void DEV_ShowMyKeys() const;

    int LoadOrder() const override { return 10; }
    std::shared_ptr<BaseData> CreateNewData() override;

private:
    void AtDataLoaded() override;
    void Init() override;
    /// One at a time: a second caller waits for the answer to the first.
    void RequestIdentity(Callback<bool> onComplete);
    void AtIdentity(const DataContainer& reply, bool succeeded, const std::string& error);
    void RequestLetters();
    void AtLetters(const WebRequest<PlayerRemoteData>& reply, bool succeeded, const std::string& error);
    void AtMailButtonClick();
    void AtMessageReaded(const PlayerRemoteDataMessage& letter);
    void SendReadReport();
    bool IsCollected(std::string_view id) const;

    Ref<SupportMailWindow> window;
    Ref<SupportMailButton> mailButton;

    std::vector<Callback<bool>> m_Waiting;
    bool m_IsAsking = false;
    std::shared_ptr<MailLetters> m_RemoteData = std::make_shared<MailLetters>();

    DESCRIBE(SupportMailController, (DataController<SupportMailData>), window, mailButton)
};

} // namespace qb
