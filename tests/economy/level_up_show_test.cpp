#include "economy/economy_test.hpp"
#include "engine/ui/image.hpp"
#include "support/labels_fit.hpp"
#include "support/screen_shapes.hpp"

namespace qb {
namespace {

using test::WindowShape;

/// A first level with three gifts, in each shape of screen and each language.
class LevelUpShowTest : public EconomyTest, public testing::WithParamInterface<WindowShape> {
protected:
    LevelUpShowTest() {
        test::UseShape(*this, GetParam());
        content.Replace("balance", "QB Balance - Levels",
                        "##Header{Columns:2|Start:3}!##,,,,,\nLevel,XpDelta,XpTotal,Reward1,Reward2,Reward3\n"
                        "1,10,0,Coin1,Energy1,Gems1\n2,20,10,,,\n3,0,30,,,\n");
    }

    /// Whether a round light of that radius reaches into the box.
    static bool Reaches(Vec2 centre, float radius, const Rect& box) {
        const Vec2 nearest = glm::clamp(centre, box.min, box.max);
        return glm::distance(nearest, centre) < radius;
    }
};

// While the gifts show, the line that says where they wait is in type that reads at a glance, clear of the gifts and
// of their lights, and stays long enough to be read.
TEST_P(LevelUpShowTest, TheLineThatSaysWhereTheGiftsWaitCanBeRead) {
    Open();
    Xp().AddValue(10);
    Tap("Counters/Xp");
    Play(0.4);
    Tap("Body/LevelUp");
    const Ref<Node> show = Wait("LevelUpShow/Show");
    const auto labels = show->GetComponentsInChildren<Text>(Search::All);
    const auto found =
        std::ranges::find(labels, "Where", [](const Ref<Text>& label) { return label->GetNode().Name(); });
    ASSERT_NE(found, labels.end());
    const Text& where = **found;
    double shown = 0;
    float smallest = std::numeric_limits<float>::max();
    for (int frame = 0; frame < 60 * 12 && show->IsActive(); ++frame) {
        Frames(1);
        if (where.GetNode().WorldScale().y < 0.999f * show->WorldScale().y) continue;
        shown += 1.0 / 60;
        const Rect ink = test::Ink(where);
        const float pixels = std::abs(PixelOf(ink.max).y - PixelOf(ink.min).y) / where.Layout().lines.size() / 1.2f;
        smallest = std::min(smallest, pixels);
        for (const Ref<Image>& gift : show->Find("Rewards")->GetComponentsInChildren<Image>()) {
            if (gift->GetNode().WorldScale().x > 0.01f) {
                EXPECT_FALSE(gift->GetNode().WorldRect().Overlaps(ink)) << gift->GetNode().Path() << " covers it";
            }
        }
        for (const Ref<Image>& rays : show->Find("Lights")->GetComponentsInChildren<Image>()) {
            const float radius = rays->GetNode().Size().x / 2 * rays->GetNode().WorldScale().x;
            if (rays->color.a > 0.05f) {
                EXPECT_FALSE(Reaches(rays->GetNode().Position(), radius, ink))
                    << rays->GetNode().Path() << " covers it";
            }
        }
    }
    EXPECT_GE(shown, 2.5) << "seconds in full view";
    EXPECT_GE(smallest, 48) << "pixels of type, on a screen 1080 pixels high";
}

INSTANTIATE_TEST_SUITE_P(Screens, LevelUpShowTest, test::EveryShapeInBothLanguages(), test::ShapeName);

} // namespace
} // namespace qb
