#pragma once

#include "framework/startup/control_entity.hpp"

namespace qb {

/// Shows the shop's buttons once the lessons allow the shop, or with the developer switch "SkipTutor".
class EnableShopButtonController : public Component, public IControlEntity {
public:
    OperationStatus Initing() override;

private:
    std::vector<Ref<Node>> shopButtons;

    DESCRIBE(EnableShopButtonController, (Component), shopButtons)
};

} // namespace qb
