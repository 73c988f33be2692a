#pragma once

#include <gmock/gmock.h>

#include "drive/driver.hpp"
#include "support/full_disk.hpp"
#include "support/test_server.hpp"

namespace qb {

/// The real game, in this process, with a new player who has seen the lessons: see `Driver` for what a test can do, and
/// docs/testing.md. The test fails on every exception and logged error that it has not allowed.
class GameTest : public testing::Test, public Driver {
protected:
    /// As a player who has been through every lesson; a test of the lessons sets lessonsDone back.
    GameTest() { lessonsDone = true; }

    void TearDown() override;

    /// Runs lines of the drive tool's language.
    void Script(std::string_view lines);

    /// Starts the game in a scene of the test's own, given as the XML of its nodes, and runs the first frame.
    void OpenScene(std::string_view nodes);
    /// From the start screen to the room, and from the room to the board or back; each returns with the curtain up. The
    /// room is entered past its introduction and the offers window that a start may open.
    void EnterRoom();
    void SwitchScene();
    void EnterBoard();

private:
    void CloseSaveNotice();
};

} // namespace qb
