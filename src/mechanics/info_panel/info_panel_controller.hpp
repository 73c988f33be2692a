#pragma once

#include "framework/startup/controller.hpp"
#include "mechanics/actions/action_module.hpp"

namespace qb {

class InfoPanel;

/// Keeps the info panel on the selected item, passes its actions to the modules' controllers, and undoes a sale.
class InfoPanelController : public Controller<InfoPanelController>, public IMasterController {
public:
    void Preload() override;
    void Init() override;
    OperationStatus PostInit() override;
    /// Two controllers for one kind of module are an error.
    void LinkControllers(const std::vector<Ref<BaseController>>& controllers) override;

    /// Shows the present item anew.
    void AtValidateRequest();
    /// Offers to undo the sale of this item, until the selection changes.
    void CacheSelledItem(const Ref<GameItem>& item);

private:
    void AtSelectionChange(const Ref<GameItem>& item);
    void SelectOnSwap(const Ref<GameItem>& oldItem, const Ref<GameItem>& newItem);
    void AtAction(const std::shared_ptr<GIBox::Base>& box);
    void AtUnsell();

    Ref<InfoPanel> view;

    OrderedMap<GIModuleType, Ref<IActionModuleController>> m_ActionControllers;
    std::shared_ptr<GIData> m_SavedSelledItem;

    DESCRIBE(InfoPanelController, (), view)
};

} // namespace qb
