/*
 * Checks how BindViews pairs views with rows: a view with a row is bound and shown, a view left
 * over is hidden, and rows beyond the last view are an error. The test section records the pairs
 * it is given, so that a case can compare them with its rows.
 */
#include "engine/world_fixture.hpp"
#include "shop/window/shop_window_unit.hpp"

namespace qb {
namespace {

/// A section that binds its views as the modules do.
struct Section : ShopWindowUnit {
    ShopModuleType Type() const override { return ShopModuleType::Boxes; }
    int Bind(const std::vector<Ref<Component>>& views, const std::vector<int>& rows) {
        return BindViews<Component, int>(views, rows, "Boxes", [this](const Ref<Component>& view, const int& row) {
            bound.emplace_back(view->GetNode().Name(), row);
        });
    }
    std::vector<std::pair<std::string, int>> bound;
};

class ShopSectionTest : public WorldTest {};

TEST_F(ShopSectionTest, BindsTheViewsThatHaveARowAndHidesTheRest) {
    const auto section = NewNode("Section")->AddComponent<Section>();
    std::vector<Ref<Component>> views;
    for (const char* name : {"A", "B", "C"}) views.push_back(NewNode(name)->AddComponent<Component>());
    const struct {
        std::vector<int> rows;
        int bound;
        std::vector<bool> shown;
        int errors;
    } cases[] = {
        {{7, 8}, 2, {true, true, false}, 0},
        {{7, 8, 9, 10}, 3, {true, true, true}, 1},
        {{}, 0, {false, false, false}, 0},
    };
    // The cases share the views, and their order matters: the second leaves all three shown, so
    // the third, with no rows, has to hide them.
    for (const auto& [rows, bound, shown, errors] : cases) {
        section->bound.clear();
        // The log's count runs on across the cases, so each is judged by the difference.
        const int before = Log::Count(LogLevel::Error);
        EXPECT_EQ(section->Bind(views, rows), bound);
        EXPECT_EQ(Log::Count(LogLevel::Error) - before, errors);
        ASSERT_EQ(std::ssize(section->bound), bound);
        for (int i = 0; i < bound; ++i) EXPECT_EQ(section->bound[i].second, rows[i]);
        for (std::size_t i = 0; i < views.size(); ++i) EXPECT_EQ(views[i]->GetNode().IsActiveSelf(), shown[i]) << i;
    }
}

} // namespace
} // namespace qb
