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
    /// What that leaves in the data folder, made once for all the tests.
    static const test::Files& PlayedFiles();

    /// Starts the game if need be, and answers whatever opens by itself on the way, as a player would.
    void EnterBoard();

    /// From the board, each a grant that the game must save whole: a chest bought for coins, a pack of crystals bought
    /// for money, a box bought for crystals, a daily order's chest, a level of the festival's prize track bought for
    /// crystals, the holiday's first milestone, which the second holiday order reaches on the holiday's board, and, a
    /// day later, the gift of the day. `afterStep` is called after each, and on the holiday's board.
    void BuyAndComeBack(const std::function<void()>& afterStep);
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

/// An attack on the data folder of a later game (LateVisit::PlayedFiles), and what it must leave behind there.
struct FolderAttack {
    std::string name;
    std::function<void(const Folder& data)> make;
    std::function<void(const Folder& data)> check = [](const Folder&) {};
};

/// Makes the attack and plays the next visit, an hour after the later game: Play shows within 30 seconds, the board
/// and the room then hold all that they hold after an unharmed visit, so nothing was lost or granted twice, and no
/// exception was caught. Errors are expected: setting a file aside logs one.
void ExpectTheVisitToWithstand(const FolderAttack& attack);

} // namespace qb
