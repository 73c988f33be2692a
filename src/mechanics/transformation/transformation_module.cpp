/*
 * Reads the transformation settings from an item's cells, registers the saved data and defines how
 * that data is copied.
 */
#include "mechanics/transformation/transformation_module.hpp"

#include "board/sheets/item_modules.hpp"

namespace qb {
namespace {

const ItemModule<ModuleConfigs::Transformation> kTransformation("Transformation", [](const ModuleCells& cells,
                                                                                     auto& transformation) {
    transformation.secPrice = cells.Number("PriceSec", Ranges::kAtLeast0, 0.04f);
    transformation.typeTransformation = cells.Get("Type", TypeTransformation::None);
    transformation.transformationTime = cells.Number("TransformTime", Ranges::kAtLeast0, 0);
    transformation.destroyResult = cells.Item("DestroyResult");
});

} // namespace

REGISTER(ModuleDatas::Transformation);

namespace ModuleDatas {

// The live timer is not shared, since two items would then count on one object. The copy holds
// plain seconds, from which its own box builds a timer when a tile starts it.
std::shared_ptr<Base> Transformation::Copy() const {
    const auto copy = std::make_shared<Transformation>();
    copy->m_leftTime = Timeleft();
    return copy;
}

} // namespace ModuleDatas
} // namespace qb
