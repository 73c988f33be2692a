#include "board/sheets/item_modules.hpp"

namespace qb {
namespace {

const ItemModule<ModuleConfigs::TakeOver> kTakeOver("TakeOver", [](const ModuleCells& cells, auto& building) {
    building.type = cells.Get("Color", TypeTask::Blue);
});

} // namespace

REGISTER(ModuleDatas::TakeOver);

} // namespace qb
