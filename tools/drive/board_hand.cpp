#include "drive/board_hand.hpp"

#include <algorithm>

#include "board/field/gi_master.hpp"
#include "board/input/selection_controller.hpp"
#include "board/tiles/tile_controller.hpp"
#include "drive/command.hpp"

namespace qb {

Vec2 BoardHand::PixelOf(Point cell) { return Driver::PixelOf(TileController::GetPosition(cell)); }

void BoardHand::TapCell(Driver& game, Point cell) { game.Tap(PixelOf(cell)); }

void BoardHand::DragCell(Driver& game, Point from, Point to) { game.Drag(PixelOf(from), PixelOf(to)); }

void BoardHand::SetBoard(Driver& game, const std::vector<std::string>& rows) {
    constexpr int kColumns = 10;
    std::string sheet = "1,2,3,4,5,6,7,8,9,10\n";
    for (const std::string& row : rows) {
        const int commas = static_cast<int>(std::ranges::count(row, ','));
        sheet += row + std::string(std::max(0, kColumns - 1 - commas), ',') + '\n';
    }
    game.content.Replace("balance", "QB Balance - DefaultField", sheet);
}

namespace {

Point NextCell(Arguments& arguments) {
    const int x = arguments.Integer();
    return {x, arguments.Integer()};
}

Value Describe(const GameItem& item) {
    const Vec2 pixel = BoardHand::PixelOf(item.Coordinates());
    return Value::Members{
        {"key", item.Key().ToString()},
        {"x", item.Coordinates().x},
        {"y", item.Coordinates().y},
        {"px", RoundToInt(pixel.x)},
        {"py", RoundToInt(pixel.y)},
        {"locked", item.IsLocked()},
        {"bubble", item.IsBubbled()},
        {"marked", item.HasTaskMark()},
    };
}

const StateField kBoard("board", []() -> Value {
    if (!GIMaster::Field()) return {};
    Value::List items;
    for (const Ref<GameItem>& item : GIMaster::Field()->AllItems()) items.push_back(Describe(*item));
    return items;
});

const StateField kSelected("selected", []() -> Value {
    const auto selection = SelectionController::Instance();
    return selection && selection->Selected() ? Value(selection->Selected()->Key().ToString()) : Value();
});

const Command kSetBoard("setboard", [](Driver& game, Arguments& arguments) {
    std::vector<std::string> rows;
    while (!arguments.IsEmpty()) rows.push_back(arguments.Word());
    BoardHand::SetBoard(game, rows);
});

const Command kTapCell("tapcell", [](Driver& game, Arguments& arguments) { BoardHand::TapCell(game, NextCell(arguments)); });

const Command kDragCell("dragcell", [](Driver& game, Arguments& arguments) {
    const Point from = NextCell(arguments);
    BoardHand::DragCell(game, from, NextCell(arguments));
});

} // namespace
} // namespace qb
