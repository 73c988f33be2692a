#include "mechanics/actions/module_action_operator.hpp"
#include "mechanics/auto_spawn/auto_spawn_box.hpp"
#include "mechanics/click_spawn/click_spawn_box.hpp"

namespace qb {

/// The button that ends an empty producer's wait for crystals. Its price falls as the time runs.
template <class Producer, GIModuleType Kind>
class RefillOperator : public BoxOperator<Producer, Kind> {
public:
    std::string GetKeyLabel() const override { return "info_action/speedup"; }

private:
    void Refresh() override { this->SetPrice(this->Box().SpeedUpPrice()); }
};

/// The info panel's button that refills a tapped producer for crystals.
class ClickSpawnActionOperator : public RefillOperator<GIBox::ClickSpawn, GIModuleType::ClickSpawn> {
    DESCRIBE(ClickSpawnActionOperator, (ModuleActionOperatorSimple))
};

/// The info panel's button that refills a producer that spawns by itself, for crystals.
class AutoSpawnActionOperator : public RefillOperator<GIBox::AutoSpawn, GIModuleType::AutoSpawn> {
    DESCRIBE(AutoSpawnActionOperator, (ModuleActionOperatorSimple))
};

REGISTER(ClickSpawnActionOperator);
REGISTER(AutoSpawnActionOperator);

} // namespace qb
