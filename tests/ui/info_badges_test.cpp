#include "engine/ui/image.hpp"
#include "support/board_test.hpp"

namespace qb {
namespace {

/// The little "i" that says a picture can tell more.
bool IsInfoBadge(const Node& node) {
    const Ref<Image> image = node.GetComponent<Image>();
    return image && image->sprite && image->sprite == Resources().Load<Sprite>("Ui/Art/Info");
}

/// Every "i" under the root stays clear of every picture of an item there: of the one it explains, and of any other.
void ExpectBadgesClearOfIcons(const Node& root, const std::string& where, Search search = Search::All) {
    const auto images = root.GetComponentsInChildren<Image>(search);
    for (const auto& badge : images) {
        if (!IsInfoBadge(badge->GetNode())) continue;
        for (const auto& icon : images) {
            const Node& picture = icon->GetNode();
            if (picture.Name() != "Icon" || &picture == &badge->GetNode() || picture.IsInside(badge->GetNode()))
                continue;
            EXPECT_FALSE(badge->GetNode().WorldRect().Overlaps(picture.WorldRect()))
                << where << ": " << badge->GetNode().Path() << " covers " << picture.Path();
        }
    }
}

class InfoBadgesTest : public BoardTest {};

TEST_F(InfoBadgesTest, NoBadgeCoversAnItemsPicture) {
    OpenBoard({"Tools2,Tools1"});
    TapCell({0, 0});
    Play(1);
    ExpectBadgesClearOfIcons(World::SceneRoot(), "the board", Search::ActiveOnly);

    // Each card, slot and row that carries a badge, laid out on the board's canvas as the game shows it.
    const Ref<Node> canvas = FindNode("Canvas/Windows");
    int templates = 0;
    for (const std::string& name : Resources().NamesWithExtension(".xml")) {
        if (name.starts_with("Scenes/")) continue;
        const std::string text = Resources().Read(name).value();
        if (text.find("Ui/Art/Info") == text.npos && text.find("Ui/InfoButton") == text.npos) continue;
        const Ref<Node> shown = Instantiate(LoadTemplate(name), canvas);
        shown->SetActive(true);
        Frames(1);
        ExpectBadgesClearOfIcons(*shown, name);
        shown->Destroy();
        ++templates;
    }
    EXPECT_GE(templates, 5) << "the badges are found where they are drawn";
}

} // namespace
} // namespace qb
