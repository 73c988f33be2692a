#include "engine/ui/text.hpp"
#include "liveops/event_shop/event_lots_module.hpp"
#include "shop/hub/shop_controller.hpp"
#include "shop/lots/shop_window_lot.hpp"
#include "shop/markers/indicator.hpp"
#include "shop/shop_test.hpp"
#include "shop/window/container_shop_blocks.hpp"
#include "shop/window/shop_window.hpp"
#include "support/labels_fit.hpp"
#include "support/screen_shapes.hpp"

namespace qb {
namespace {

using test::WindowShape;

class ShopLayoutTest : public ShopTest, public testing::WithParamInterface<WindowShape> {
protected:
    /// Every label on show fits its own frame, no marker covers its letters and no other label of its card runs into
    /// them.
    void ExpectLabelsFit(const Node& window, std::string_view where) {
        // A marker that the page's scroll has taken out of the view is not drawn.
        const Rect view = window.Find("Frame/View")->WorldRect();
        std::vector<Ref<Indicator>> markers;
        for (const Ref<Indicator>& marker : window.GetComponentsInChildren<Indicator>())
            if (view.Contains(marker->GetNode().Position())) markers.push_back(marker);
        std::vector<Ref<Text>> drawn;
        for (const Ref<Text>& label : window.GetComponentsInChildren<Text>()) {
            if (label->text.find_first_not_of(" \n") == std::string::npos) continue;
            const auto card = label->GetNode().GetComponentInParent<ShopWindowLot>();
            for (const Ref<Text>& other : drawn) {
                if (!card || other->GetNode().GetComponentInParent<ShopWindowLot>() != card) continue;
                EXPECT_FALSE(test::Ink(*other).Overlaps(test::Ink(*label)))
                    << where << ": \"" << label->text << "\" in " << label->GetNode().Path() << " runs into \""
                    << other->text << "\" in " << other->GetNode().Path();
            }
            drawn.push_back(label);
            const Vec2 size = label->GetNode().Size();
            const Rect ink = label->Layout().bounds;
            SCOPED_TRACE(fmt::format("{}: \"{}\" in {}", where, label->text, label->GetNode().Path()));
            EXPECT_LE(ink.Width(), size.x + 2) << "wider than its frame";
            EXPECT_LE(ink.Height(), size.y + 2) << "taller than its frame";
            for (const Ref<Indicator>& marker : markers) {
                if (label->GetNode().IsInside(marker->GetNode())) continue;
                EXPECT_FALSE(marker->GetNode().WorldRect().Overlaps(test::Ink(*label))) << "under the marker";
            }
        }
    }
};

// During a festival, so that its page, its bundle and the pass's markers are there too; each page at its top, middle
// and end.
TEST_P(ShopLayoutTest, EveryLabelFitsItsFrameAndNoMarkerCoversItsLetters) {
    test::UseShape(*this, GetParam());
    SetConstant("StartEventsAfterTasksSum", "0");
    EnterRoom();
    WaitUntil([this] { return State()["event"]["status"] == Value("inProgress"); }, "the festival");
    ShopController& hub = *ShopController::Instance();
    for (const Ref<ShopBlock>& page : hub.Window()->Blocks()->ShopBlocks()) {
        hub.ShowShopWindowAt(page->GetShopBlockType(), "Test");
        Play(1);
        const auto scroll = page->GetNode().Find("Scroll")->GetComponent<ShopPageScroll>();
        for (const float position : {1.0f, 0.5f, 0.0f}) {
            scroll->SetVerticalNormalizedPosition(position);
            Frames(2);
            ExpectLabelsFit(hub.Window()->GetNode(),
                            fmt::format("{} at {}", EnumName(page->GetShopBlockType()), position));
        }
        // The festival's drawn listings sell items, and each card says which.
        if (page->GetShopBlockType() != ShopBlockType::Event) continue;
        int named = 0;
        for (const Ref<ItemLotOperator>& listing : page->GetNode().GetComponentsInChildren<ItemLotOperator>()) {
            const auto name = listing->GetNode().Find("Name")->GetComponent<Text>();
            EXPECT_FALSE(name->text.empty()) << listing->GetNode().Path() << " has no name";
            ++named;
        }
        EXPECT_GE(named, 10) << "the festival's boosters and flash listings";
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, ShopLayoutTest, test::EveryShapeInBothLanguages(), test::ShapeName);

} // namespace
} // namespace qb
