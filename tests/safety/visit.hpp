#pragma once

#include "support/damage.hpp"
#include "support/story_test.hpp"

namespace qb {

/// One player's time with the game, for tests that need many, each with a log and a chance of its own.
class Visit : public StoryTest {
public:
    explicit Visit(const Folder& data);

    /// A new player's first visit, the same every time: it merges, sells, stores, delivers the first room's only
    /// order and moves on to the second room. `afterStep` is called between the player's actions.
    void PlayFirstVisit(const std::function<void()>& afterStep = [] {});
    /// What that leaves in the data folder.
    static test::Files PlayedFiles();

    /// Like EnterRoom, but first closes the chooser that opens for a player who was killed on the way to deliver.
    void ReturnToRoom();

    using BoardTest::EnterBoard;
    using BoardTest::EnterRoom;
    using BoardTest::KeyAt;
    using BoardTest::Put;
    using BoardTest::ReopenBoard;

private:
    /// In the open shop: turns to the page that has the listing and buys it, confirming a purchase for money.
    void BuyInShop(const char* listing);
    void TestBody() override {}
};

} // namespace qb

namespace qb {

/// A player well into the story, who has met all that comes after its start: the lessons, the gift of the day, the
/// daily orders, a festival with its prize track and shop page, the offers and a holiday. Last, in the shop, they buy
/// a chest for coins and a pack of crystals for money; on the board lie the items of a daily order, and in the holiday
/// its first order is delivered and the item of the second lies ready.
class LateVisit : public GameTest {
public:
    /// Once the visit has been played, another begins where it ended.
    explicit LateVisit(const Folder& data);

    void PlayThrough();
    /// What that leaves in the data folder, made once for all the tests: read from the folder that the environment's
    /// QUILLBROOK_LATER_GAME names, where a run of the suite keeps it, or else played here.
    static const test::Files& PlayedFiles();
    /// Plays it into that folder, once for the whole run, so that no test process plays it again.
    static void KeepPlayedFiles();

    /// Starts the game if need be, and answers whatever opens by itself on the way, as a player would.
    void EnterBoard();
    using GameTest::SwitchScene;

    /// From the board, each a grant that the game must save whole: a chest bought for coins, a pack of crystals bought
    /// for money, a box bought for crystals, a daily order's chest, a level of the festival's prize track bought for
    /// crystals, the holiday's first milestone, which the second holiday order reaches on the holiday's board, and, a
    /// day later, the gift of the day. `afterStep` is called after each, and on the holiday's board.
    void BuyAndComeBack(const std::function<void()>& afterStep);
    /// From the board to the room and back to the board, each scene starting on the records as they are: `look` is
    /// called in each. The room may open a window of its own at once, such as the day's gift; the way back closes it.
    void LookFromTheRoomAndTheBoard(const std::function<void()>& look);
    /// What the player owns, and the records of what was granted, as the board and then the room tell them.
    Value Belongings();
    /// What a grant changes, as the game holds it in memory now: the wallets, the pockets and the records of the boxes,
    /// the daily orders, the pass, the holiday's milestones and the gift of the day, each left out while absent.
    static std::map<std::string, int> Figures();

private:
    /// In the open shop: turns to the page, scrolls to the listing and buys it, confirming a purchase for money.
    void BuyInShop(std::string_view page, const char* listing);
    void CloseShop();
    /// Opens the orders on the board and delivers the first that is ready, through to the room's rewards.
    void DeliverFirstReady();
    void TestBody() override {}
};

/// A content host on 127.0.0.1 that serves the packaged bundles as a later release, or misbehaves.
class ContentHost {
public:
    static constexpr char kVersion[] = "1.7.0";

    /// Publishes the packaged bundles but for that sheet of the balance bundle, changed so, and serves them. Gives the
    /// balance bundle as published.
    std::string Publish(const std::string& sheet = {}, const std::function<std::string(std::string)>& change = {});
    /// Publishes the packaged bundles as `edit` leaves them, and serves them. Gives the balance bundle as published.
    std::string Publish(const std::function<void(ContentOverlay&)>& edit);
    /// Every request is answered so; a fault of none serves what was published.
    void Serve(test::ServerReply::Fault fault = test::ServerReply::Fault::None);
    /// Has the visit ask this host for its content.
    void Offer(GameTest& visit) const;
    const Folder& Site() const { return m_Site; }

    test::TestServer server;

private:
    TempFolder m_Site;
};

/// The text with its line `line`, counted from 1, grown to one cell more than the widest line of the text.
std::string WithCellAdded(std::string text, std::size_t line);

/// An attack on a later game (LateVisit::PlayedFiles): on its data folder, or from a content host that serves a bad
/// balance bundle or misbehaves; and what it must leave behind there.
struct LaterGameAttack {
    /// A later release of the bundles that the game is offered at its next start.
    struct Served {
        /// The balance bundle's sheet that is changed, and how; none for a host that misbehaves.
        std::string sheet;
        std::function<std::string(std::string)> change;
        test::ServerReply::Fault fault = test::ServerReply::Fault::None;
        /// Part of what the log must say of the refused bundle.
        std::string logged;
    };

    std::string name;
    std::function<void(const Folder& data)> make = [](const Folder&) {};
    std::function<void(const Folder& data)> check = [](const Folder&) {};
    std::optional<Served> served;
};

/// Every attack, in one table.
std::vector<LaterGameAttack> LaterGameAttacks();

/// Makes the attack and plays the next visit, an hour after the later game: Play shows within 30 seconds, the board
/// and the room then hold all that they hold after an unharmed visit, balances included, so nothing was lost or
/// granted twice, and no exception was caught; then the row's own check. A served bundle that is refused is named in
/// the log, never cached, and the start after, with the host down, plays the same. Errors are expected: setting a
/// file aside logs one.
void ExpectTheVisitToWithstand(const LaterGameAttack& attack);

/// The next visit, an hour after the later game, as far as the board: what the board and the room then hold, after
/// checking that Play showed within 30 seconds and that no exception was caught. With a host, its errors are expected,
/// and the log must contain `logged`.
Value ComeBackAfterTheLateVisit(const Folder& data, const ContentHost* host = nullptr, const std::string& logged = {});

} // namespace qb
