#pragma once

#include "board/model/gi_key.hpp"
#include "framework/prelude.hpp"
#include "framework/save/server_api.hpp"

// What the game and the save server say to each other about the support mailbox. Member names are the server's.
namespace qb {

/// The body of the letters request.
struct RequestNode {
    std::string player_id;

    DESCRIBE(RequestNode, (), player_id)
};

/// The body of the read report: the letters that the player has collected.
struct WatchRequest {
    std::vector<std::string> m_ids;

    DESCRIBE(WatchRequest, (), m_ids)
};

/// One letter from support. Whatever it lacks counts as none; the counts are the server's and are checked on use.
struct PlayerRemoteDataMessage {
    /// A currency reward: "Gold" for coins, "Cristal" for crystals. Its count is the first of `m_count`.
    struct Reward {
        std::string m_key;
        std::vector<int> m_count;

        DESCRIBE(Reward, (), m_key, m_count)
    };
    struct RewardCollection {
        std::vector<Reward> m_Rewards;

        DESCRIBE(RewardCollection, (), m_Rewards)
    };
    /// A board item: chain `collection` at level `item_id`, `amount` of them.
    struct Item {
        std::string collection;
        int item_id = 0;
        int amount = 0;

        GIKey Key() const { return {item_id, collection}; }

        DESCRIBE(Item, (), collection, item_id, amount)
    };

    std::string m_id, m_Title, m_Sender, m_Body;
    int m_View = 0;
    std::optional<RewardCollection> m_RewardsCollection;
    std::vector<Item> m_Items;

    bool IsWatched() const { return m_View > 0; }
    void SetWatched(bool watched) { m_View = watched ? 1 : 0; }
    /// The first "Gold" reward's count, or 0.
    int GetCoins() const { return CountOf("Gold"); }
    /// The first "Cristal" reward's count, or 0.
    int GetGems() const { return CountOf("Cristal"); }

    DESCRIBE(PlayerRemoteDataMessage, (), m_id, m_Title, m_Sender, m_Body, m_View, m_RewardsCollection, m_Items)

private:
    int CountOf(std::string_view key) const;
};

using MailLetters = std::vector<PlayerRemoteDataMessage>;

struct PlayerRemoteData {
    MailLetters m_Letters;

    DESCRIBE(PlayerRemoteData, (), m_Letters)
};

/// The envelope of the mailbox's replies. The server writes `status` as a number or a text.
template <class T>
struct WebRequest {
    std::string status, error;
    std::optional<T> data;

    bool HasError() const { return !error.empty(); }
    bool IsRefused() const { return IsRefusal(status, error); }
};

namespace SupportMailWire {

/// A number, a flag or a text as text; nothing for null.
std::string TextOf(const Value& value);

} // namespace SupportMailWire
} // namespace qb

template <class T>
struct engine::Codec<qb::WebRequest<T>> {
    static void Read(qb::WebRequest<T>& reply, const Value& data, const ReadContext& context) {
        if (!data.IsObject()) throw Error("expected an object");
        reply.status = qb::SupportMailWire::TextOf(data["status"]);
        reply.error = qb::SupportMailWire::TextOf(data["error"]);
        reply.data.reset();
        if (!data["data"].IsNull()) reply.data = FromValue<T>(data["data"], context);
    }
};
