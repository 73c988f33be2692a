/*
 * Tells whether a node lies under something shown, by walking up its parents in search of the
 * active window and of the covers.
 */
#include "ui/windows/screen_cover.hpp"

#include "ui/windows/windows_controller.hpp"

namespace qb {
namespace {

bool Holds(const Node& cover, const Node& node) {
    // The walk starts at the node itself, so a cover holds itself.
    for (Ref<Node> each(const_cast<Node&>(node)); each; each = each->Parent()) {
        if (each.Get() == &cover) return true;
    }
    return false;
}

} // namespace

REGISTER(ScreenCover);

std::vector<Ref<Node>> ScreenCover::Shown() {
    std::vector<Ref<Node>> shown;
    for (const Ref<ScreenCover>& cover : World::FindAll<ScreenCover>()) shown.emplace_back(cover->GetNode());
    return shown;
}

bool ScreenCover::Covers(const Node& node) {
    const auto windows = WindowsController::Instance();
    if (windows && windows->HasActiveWindow() && !Holds(windows->ActiveWindow()->GetNode(), node)) return true;
    // One panel that does not hold the node is enough, even if another does.
    return std::ranges::any_of(Shown(), [&](const Ref<Node>& cover) { return !Holds(*cover, node); });
}

} // namespace qb
