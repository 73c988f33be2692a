#include "engine/ui/button.hpp"
#include "support/game_test.hpp"
#include "ui/windows/window.hpp"

namespace qb {
namespace {

class WindowCloseTest : public GameTest {
protected:
    /// Opens each window of the scene that has an X, as it is, and taps the X. Answers the windows that stayed open.
    std::vector<std::string> WindowsThatStayOpen() {
        std::vector<std::string> open;
        for (const Ref<Node>& node : FindNode("Canvas/Windows")->Children()) {
            const Ref<Window> window = node->GetComponent<Window>();
            const Ref<Node> close = window ? X(node) : nullptr;
            if (!close) continue;
            window->Show();
            Play(1.5);
            // A window that hides its X in what it shows now closes otherwise.
            if (!close->IsActive()) {
                window->Hide();
                Play(1.5);
                continue;
            }
            Tap(close->Path());
            Play(1.5);
            if (node->IsActive()) {
                open.push_back(node->Name());
                window->Hide();
                Play(1.5);
            }
        }
        return open;
    }

private:
    /// The window's own X: a button named Close that is not inside one of its parts.
    static Ref<Node> X(const Ref<Node>& window) {
        for (const std::string_view path : {"Close", "Frame/Close"}) {
            if (const Ref<Node> close = window->Find(path); close && close->GetComponent<Button>()) return close;
        }
        return nullptr;
    }
};

TEST_F(WindowCloseTest, EveryWindowOfBothScenesClosesAtItsX) {
    EnterRoom();
    EXPECT_THAT(WindowsThatStayOpen(), testing::IsEmpty()) << "in the room";
    SwitchScene();
    EXPECT_THAT(WindowsThatStayOpen(), testing::IsEmpty()) << "on the board";
}

} // namespace
} // namespace qb
