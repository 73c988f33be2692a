#pragma once

#include "framework/prelude.hpp"

// What the game and its servers say to each other.
namespace qb {

/// Whole addresses, on the hosts of the settings.
namespace ServerApiConstants {

std::string ServerUrl();
std::string GetUserSave();
std::string SetUserSave();
std::string GetDeleteSave();
std::string GetBugReport();
/// The support mailbox, and marking its letters as read.
std::string GetUserDataUrl();
std::string GetWatchUserDataUrl();

} // namespace ServerApiConstants

/// The body of a request about one player.
struct UserID {
    std::string user_id, user_name;

    DESCRIBE(UserID, (), user_id, user_name)
};

/// The body of an upload. The server expects every member, in this order; the game fills in `user_id` and `data`.
struct UserData {
    std::string user_id, user_name, restore_key, player_id;
    std::int64_t save_date = 0;
    std::string fb_id, apple_id, push_token;
    std::string device_type = "Android";
    /// The encoded whole save.
    std::string data;
    int data_compressed = 1;
    int session = 0;
    std::int64_t updated_at = 0;

    DESCRIBE(UserData, (), user_id, user_name, restore_key, player_id, save_date, fb_id, apple_id, push_token,
             device_type, data, data_compressed, session, updated_at)
};

/// What the server keeps of a player. Never log it: `restore_key` is a secret.
struct DataSave {
    std::string user_id, user_name, data, save_type, restore_key, player_id;
};

/// The envelope of the servers' replies.
struct DataContainer {
    std::string status, error;
    std::optional<DataSave> data;

    /// Nothing when the status is no whole number.
    std::optional<int> GetStatus() const;
    bool IsRefused() const;
};

/// The save server's own refusal: an error, or a status that is a number other than 0. Such a reply grants and
/// replaces nothing, whatever else it holds.
bool IsRefusal(std::string_view status, std::string_view error);

} // namespace qb

/// Servers write some of these texts as numbers, which a described struct would refuse.
template <>
struct engine::Codec<qb::DataContainer> {
    static void Read(qb::DataContainer& reply, const Value& data, const ReadContext& context);
};
