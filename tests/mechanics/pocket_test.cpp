/*
 * Checks the pocket, a set of queues, one for each play type, that hold items until the player
 * taps them onto the board. Items are queued straight from their text form, then taken out through
 * the pocket's button. The last tests cover a gift made when the controller starts and the
 * conversion of an older save.
 */
#include "content/bundles/version_config.hpp"
#include "framework/save/data_manager.hpp"
#include "mechanics/mechanics_test.hpp"
#include "mechanics/pocket/pocket_controller.hpp"
#include "meta/rooms/select_room_data.hpp"

namespace qb {
namespace {

class PocketTest : public MechanicsTest {
protected:
    static void Give(std::string_view text, PlayType playType = PlayType::story) {
        Pocket::AddItemToQueue(ParsingExtentions::ParseGIData(text), playType);
    }
    static int Waiting(PlayType playType = PlayType::story) {
        return PocketController::Instance()->CountItem(playType);
    }
};

TEST_F(PocketTest, RewardsFromTheRoomReachTheBoardInOrderWithTheirState) {
    // The board is only prepared here, so the rewards arrive while the player is in the room. The
    // holiday item has its own queue, which is why the button shows 2 and not 3.
    BoardHand::SetBoard(*this, {"Tree1"});
    EnterRoom();
    Give("Tea2{#Locked}");
    Give("Tea5", PlayType::holiday);
    Give("Tools3");
    ReopenBoard();
    EXPECT_TRUE(Shows("+2"));

    Tap("PocketButton");
    Tap("PocketButton");
    EXPECT_EQ(KeyAt({1, 0}) + KeyAt({2, 0}), "Tea2Tools3");
    EXPECT_TRUE(ItemAt({1, 0})->IsLocked());
    WaitGone("PocketButton");

    Give("Tea1", PlayType::events);
    // Empties the events queue alone; the holiday item from above must still wait.
    Pocket::ClearEventData();
    EXPECT_EQ(Waiting(PlayType::events), 0);
    EXPECT_EQ(Waiting(PlayType::holiday), 1);
}

TEST_F(PocketTest, AFullBoardKeepsTheItemWaiting) {
    OpenBoard({"Tree1"});
    FillFreeCells("Tree8");
    Give("Tea2");
    Play(0.5);
    Tap("PocketButton");
    Play(0.5);
    EXPECT_TRUE(Shows("The board is full"));
    EXPECT_EQ(Waiting(), 1);
}

TEST_F(PocketTest, AnItemThatArrivesWhileItHidesBringsItBack) {
    OpenBoard({"Tree1"});
    Give("Tea2");
    Play(0.5);
    Tap("PocketButton");
    // Arrives right after the tap that emptied the queue, before the button has had time to go.
    Give("Tea3");
    Play(1);
    Tap("PocketButton");
    EXPECT_EQ(CountOf("Tea3"), 1);
}

TEST_F(PocketTest, TheMissedBrickIsGivenOnceAndOnlyInItsVersionAndPastTheFirstRoom) {
    OpenBoard({"Tree1"});
    // Plays a start of the game: sets the version, saves the room where the controller will read
    // it, and runs its initialisation again.
    const auto waitingAfterStart = [](const std::string& version, int room) {
        const_cast<VersionConfig&>(VersionConfig::Packaged()).version = version;
        const auto rooms = DataManager::TryGetData<SelectRoom::GeneralData_1_10_0>(SelectRoom::kRecordName);
        rooms->Rooms[PlayType::story].at(0).RoomId = room;
        DataManager::ForceSave(*rooms, SelectRoom::kRecordName);
        PocketController::Instance()->Init();
        return Waiting();
    };
    EXPECT_EQ(waitingAfterStart("1.2.1", 1), 0);
    EXPECT_EQ(waitingAfterStart("1.2.0", 0), 0);
    EXPECT_EQ(waitingAfterStart("1.2.0", 1), 1);
    // A second start under the same conditions must not add another brick.
    EXPECT_EQ(waitingAfterStart("1.2.0", 1), 1);
    EXPECT_EQ(PocketController::Instance()->ItemToPop(PlayType::story)->key.ToString(), "Bricks4");
}

// The older record kept story and event items in two separate fields; each must end up under its
// play type.
TEST(PocketMigrationTest, KeepsBothOlderQueues) {
    const auto older = std::make_shared<PocketData>();
    older->PocketItemsQueue = ParsingExtentions::ParseGIDataList({"Tea1", "Tea2"});
    older->PocketEventItemsQueue = ParsingExtentions::ParseGIDataList({"Tree1"});
    const auto record = std::dynamic_pointer_cast<PocketData_160>(PoketControllerBinaryBrige().Brige(older));
    ASSERT_TRUE(record);
    EXPECT_EQ(record->Queue(PlayType::story), older->PocketItemsQueue);
    EXPECT_EQ(record->Queue(PlayType::events), older->PocketEventItemsQueue);
}

} // namespace
} // namespace qb
