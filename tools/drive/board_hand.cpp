/*
 * Lets a script play and read the board by cell. A cell becomes a tile position and then a pixel,
 * so taps and drags go through the same `Driver` calls as other pointer input. `setboard` replaces
 * the default-field sheet in the game's content before the first frame, while the `board` and
 * `selected` fields read the live controllers and are null without them.
 */
#include "drive/board_hand.hpp"

#include <algorithm>

#include "board/field/gi_master.hpp"
#include "board/input/selection_controller.hpp"
#include "board/tiles/tile_controller.hpp"
#include "drive/command.hpp"
#include "drive/lessons.hpp"

namespace qb {

Vec2 BoardHand::PixelOf(Point cell) { return Driver::PixelOf(TileController::GetPosition(cell)); }

void BoardHand::TapCell(Driver& game, Point cell) { game.Tap(PixelOf(cell)); }

void BoardHand::DragCell(Driver& game, Point from, Point to) { game.Drag(PixelOf(from), PixelOf(to)); }

void BoardHand::SetBoard(Driver& game, const std::vector<std::string>& rows) {
    constexpr int kColumns = 10;
    std::string sheet = "1,2,3,4,5,6,7,8,9,10\n";
    for (const std::string& row : rows) {
        const int commas = static_cast<int>(std::ranges::count(row, ','));
        // Pads a short row with empty cells to ten columns, which take nine commas: `a,b` has one,
        // so eight are added. A row with nine or more stays as it is.
        sheet += row + std::string(std::max(0, kColumns - 1 - commas), ',') + '\n';
    }
    // Stands before the replacement, so a call that comes too late leaves the content unchanged.
    if (game.IsRunning() && Time::Frame() > 0) throw Error("setboard comes before the first frame");
    game.content.Replace("balance", "QB Balance - DefaultField", sheet);
    // The lessons are written for the shipped board.
    FinishEveryLesson(game);
}

namespace {

Point NextCell(Arguments& arguments) {
    const int x = arguments.Integer();
    return {x, arguments.Integer()};
}

/// What the item's type can do, and then what this one item has been given.
Value::List ModulesOf(const GameItem& item) {
    Value::List names;
    const auto add = [&](const auto& modules) {
        for (const auto& module : modules) {
            const Value name = std::string(EnumName(module->ModuleType()));
            if (std::ranges::count(names, name) == 0) names.push_back(name);
        }
    };
    add(item.Config()->modules);
    add(item.Data()->modules);
    return names;
}

Value Describe(Point cell) {
    const Vec2 pixel = BoardHand::PixelOf(cell);
    // An empty cell still reports its place and pixel, with a null key, no modules and its three
    // flags false.
    const Ref<GameItem> item = GIMaster::GetItemAt(cell);
    return Value::Members{
        {"x", cell.x},
        {"y", cell.y},
        {"px", RoundToInt(pixel.x)},
        {"py", RoundToInt(pixel.y)},
        {"key", item ? Value(item->Key().ToString()) : Value()},
        {"modules", item ? ModulesOf(*item) : Value::List()},
        {"locked", item && item->IsLocked()},
        {"bubble", item && item->IsBubbled()},
        {"marked", item && item->HasTaskMark()},
    };
}

/// Every tile, row by row from the lower left.
const StateField kBoard("board", []() -> Value {
    if (!GIMaster::Field() || !TileController::Instance()) return {};
    const Point size = TileController::Instance()->Size();
    Value::List tiles;
    // x runs fastest, so a cell is at index y * width + x: on a board 7 wide, cell (2, 1) is at
    // index 9.
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) tiles.push_back(Describe({x, y}));
    }
    return tiles;
});

const StateField kSelected("selected", []() -> Value {
    const auto selection = SelectionController::Instance();
    return selection && selection->Selected() ? Value(selection->Selected()->Key().ToString()) : Value();
});

const Command kSetBoard("setboard", [](Driver& game, Arguments& arguments) {
    // Words end at blanks, so each one is a row and a row cannot hold a space.
    std::vector<std::string> rows;
    while (!arguments.IsEmpty()) rows.push_back(arguments.Word());
    BoardHand::SetBoard(game, rows);
});

const Command kTapCell("tapcell",
                       [](Driver& game, Arguments& arguments) { BoardHand::TapCell(game, NextCell(arguments)); });

const Command kDragCell("dragcell", [](Driver& game, Arguments& arguments) {
    // Taken before the call, whose arguments could otherwise be evaluated in either order and swap
    // the two cells.
    const Point from = NextCell(arguments);
    BoardHand::DragCell(game, from, NextCell(arguments));
});

} // namespace
} // namespace qb
