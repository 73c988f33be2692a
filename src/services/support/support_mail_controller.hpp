#pragma once

#include "framework/save/data_controller.hpp"
#include "framework/startup/controller.hpp"

namespace qb {

struct DataContainer;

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

    DESCRIBE(SupportMailData, (BaseData), idCreated, userId, playerId, userName, restoreKey)
};

/// Obtains the player's identity from the save server once, and keeps it in its record and, for a lost save, in the
/// preferences. Without a save server it asks nothing.
class SupportMailController : public Controller<SupportMailController>,
                              public DataController<SupportMailData>,
                              public ISupportMailController {
public:
    // The preference copy.
    static constexpr std::string_view m_SupportPlayerId = "SupportMailController_playerId";
    static constexpr std::string_view m_UserId = "SupportMailController_userId";
    static constexpr std::string_view m_UserName = "SupportMailController_userName";
    static constexpr std::string_view m_RestoreKey = "SupportMailController_restoreKey";
    static constexpr std::string_view m_IdCreated = "SupportMailController_idCreated";

    std::string PlayerID() const override { return HasData() ? Data().playerId : ""; }
    bool CheckExistingUserId(Callback<bool> onComplete) override;

    int LoadOrder() const override { return 10; }
    std::shared_ptr<BaseData> CreateNewData() override;

private:
    void AtDataLoaded() override;
    void Init() override;
    /// One at a time: a second caller waits for the answer to the first.
    void RequestIdentity(Callback<bool> onComplete);
    void AtIdentity(const DataContainer& reply, bool succeeded, const std::string& error);

    std::vector<Callback<bool>> m_Waiting;
    bool m_IsAsking = false;

    DESCRIBE(SupportMailController, (DataController<SupportMailData>))
};

} // namespace qb
