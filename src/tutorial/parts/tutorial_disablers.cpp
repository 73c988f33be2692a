#include "tutorial/parts/tutorial_disablers.hpp"

#include "board/field/gi_master.hpp"
#include "board/input/selection_controller.hpp"
#include "board/tiles/tile_controller.hpp"
#include "services/analytics/analytic_events.hpp"
#include "tutorial/engine/tutorial.hpp"
#include "tutorial/parts/tutorial_hint.hpp"
#include "tutorial/tutorial_controller.hpp"
#include "ui/windows/window.hpp"
#include "ui/windows/windows_controller.hpp"

namespace qb {

REGISTER(TutorialDisabler);
REGISTER(TutorialDisablerAll);
REGISTER(TutorialDisablerAllExceptItem);
REGISTER(TutorialDisablerWindowClose);
REGISTER(TutorialWindowActivator);
REGISTER(TutorialAnalyticEvent);

namespace {

void SetBlocksClick(bool blocks) {
    if (const auto controller = TutorialController::Instance()) controller->SetBlocksClick(blocks);
}

} // namespace

void TutorialDisabler::Apply(UseIn moment) const {
    std::vector<Ref<Node>> found;
    for (const auto& target : targets) {
        if (const Ref<Node> node = Tutorial::Recognize(target)) found.push_back(node);
    }
    if (disableIn == moment) {
        for (const auto& node : found) node->SetActive(false);
    }
    if (enableIn == moment) {
        for (const auto& node : found) node->SetActive(true);
    }
}

void TutorialDisablerAll::Init() { SetBlocksClick(true); }

void TutorialDisablerAll::End() { SetBlocksClick(false); }

void TutorialDisablerAllExceptItem::Init() {
    if (!GIMaster::Field()) return;
    const GIKey key = GIKey::Parse(itemKey);
    const auto items = GIMaster::Field()->FindItems(key, true);
    const auto found = needFindOpenItems
                           ? std::ranges::find_if(items, [](const auto& item) { return !item->IsLocked(); })
                           : items.begin();
    if (found == items.end()) return;
    m_Holds = true;
    SetBlocksClick(true);
    m_Pending = StartRoutine(MakeShadow(TileController::GetPosition((*found)->Coordinates())));
    SelectionController::Instance()->AddItemToIgnoreBlockClick({key});
    ++m_Exceptions;
}

Routine TutorialDisablerAllExceptItem::MakeShadow(Vec2 position) {
    co_await EndOfFrame{};
    shadow = TutorialShadow::Create(needLastShadow)->SetPosition(position)->SetHoleSize({holeSize, holeSize});
}

void TutorialDisablerAllExceptItem::End() {
    // A step that ends in the frame it began must not leave a cover behind.
    m_Pending.Stop();
    if (m_Holds) SetBlocksClick(false);
    m_Holds = false;
    if (shadow) shadow->Remove();
    shadow = nullptr;
    if (const auto selection = SelectionController::Instance()) {
        for (; m_Exceptions > 0; --m_Exceptions) selection->RemoveItemToIgnoreBlockClick({GIKey::Parse(itemKey)});
    }
    m_Exceptions = 0;
}

void TutorialDisablerWindowClose::Init() {
    Log::Info("Tutor disable");
    m_Holds = true;
    if (const auto windows = WindowsController::Instance()) windows->SetCloseByBackgroundEnabled(false);
    for (const auto& node : toHide) {
        if (node) node->SetActive(false);
    }
}

void TutorialDisablerWindowClose::End() {
    if (!m_Holds) return;
    m_Holds = false;
    if (const auto windows = WindowsController::Instance()) windows->SetCloseByBackgroundEnabled(true);
    for (const auto& node : toHide) {
        if (node) node->SetActive(true);
    }
}

void TutorialWindowActivator::Apply(UseIn moment) const {
    if (!m_TargetWindow) return;
    if (m_ToShow == moment) {
        m_TargetWindow->Show();
    } else if (m_ToHide == moment) {
        m_TargetWindow->Hide();
    }
}

void TutorialAnalyticEvent::Init() {
    if (atStart) AnalyticEvents::SendEventTutorial(status);
}

void TutorialAnalyticEvent::End() {
    if (!atStart) AnalyticEvents::SendEventTutorial(status);
}

} // namespace qb
