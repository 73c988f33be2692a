#include "ui/windows/kit_window.hpp"

namespace qb {

REGISTER(KitWindow);

// It starts active so as to wake, since the scene has no controller to bind it.
void KitWindow::Awake() {
    openButton->OnClick.Subscribe(this, [this] { Show(); });
    closeButton->OnClick.Subscribe(this, &Window::Hide);
    pages->OnChangePage.Subscribe(this, [this](int page) { m_TabsController->SwitchTab(page); });
    tabs->Init();
    SetActive(false);
}

void KitWindow::AtBecomeShow() {
    m_TabsController.emplace(tabs, tabs->GetComponent<TabsView>(), GetCountPages(),
                             Callback<int>{pages, &ContainerBlocks::MoveToBlock});
    pages->Init(this);
    pages->OnOpenWindow(0);
    row->SetLocalPosition({});
}

} // namespace qb
