/*
 * Finds the nodes that lessons point at, and creates and sorts the pictures drawn over them.
 * Recognize turns a link into a target, asking the searcher on it if there is one. The searchers
 * look through windows, rooms or the board at the moment of the call and give null when nothing
 * fits. The sorting helpers read the layer and order of a target and apply them to a picture, so
 * that it is drawn relative to that target.
 */
#include "tutorial/engine/tutorial.hpp"

#include "board/field/gi_master.hpp"
#include "engine/render/visual.hpp"
#include "engine/scene/templates.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/text.hpp"
#include "mechanics/chest/chest_box.hpp"
#include "mechanics/chest/chest_module.hpp"
#include "meta/decoration/room_objects_controller.hpp"
#include "meta/orders/tasks_controller.hpp"
#include "meta/orders/tasks_window.hpp"
#include "meta/orders/tasks_window_item.hpp"
#include "meta/rooms/select_room_window.hpp"
#include "meta/rooms/select_room_window_item.hpp"
#include "tutorial/engine/tutorial_serchers.hpp"
#include "tutorial/listeners/tutorial_board_listeners.hpp"
#include "tutorial/parts/tutorial_arrow_click.hpp"
#include "tutorial/parts/tutorial_hint.hpp"
#include "ui/windows/screen_cover.hpp"
#include "ui/windows/ui_master.hpp"
#include "ui/windows/windows_controller.hpp"

namespace qb {

REGISTER(TutorialSercherFirstTaskCompleteButton);
REGISTER(TutorialSercherCompletedTaskBord);
REGISTER(TutorialSercherBubble);
REGISTER(TutorialSercherBooster);
REGISTER(TutorialSercherOpenRoomButton);
REGISTER(TutorialSercherChest);
REGISTER(TutorialSercherGIWithModule);

namespace Tutorial {

Ref<Node> Recognize(const Ref<Node>& link) {
    if (!link) return nullptr;
    // A searcher's null is passed on as it is; the link's own node is not used as a substitute.
    if (const auto sercher = link->GetComponent<TutorialSercher>()) return sercher->Serch();
    return link;
}

Ref<Node> Overlay() {
    // Without a UI master or an overlay canvas, pictures go under the scene root.
    if (UIMaster::Instance() && UIMaster::OverlayUiCanvas()) return Ref(UIMaster::OverlayUiCanvas()->GetNode());
    return Ref(World::SceneRoot());
}

void BringToFront(Node& node) { node.SetAsLastSibling(); }

namespace {

struct Sorting {
    SortingLayer layer = SortingLayer::Default;
    int order = 0;
};

Sorting SortingOf(const Renderer& renderer) { return {renderer.sortingLayer, renderer.sortingOrder}; }

Sorting SortingOf(const Node& target) {
    // A sprite on the node itself wins even when the node also stands below a canvas.
    if (const auto own = target.GetComponent<Renderer>()) return SortingOf(*own);
    if (const auto canvas = target.GetComponentInParent<Canvas>()) {
        const Canvas& applying = canvas->SortingCanvas();
        return {applying.sortingLayer, applying.sortingOrder};
    }
    for (Ref<Node> above = target.Parent(); above; above = above->Parent()) {
        if (const auto renderer = above->GetComponent<Renderer>()) return SortingOf(*renderer);
    }
    if (const auto below = target.GetComponentInChildren<Renderer>(Search::All)) return SortingOf(*below);
    return {};
}

} // namespace

SortingLayer GetObjectSortingLayer(const Node& target) { return SortingOf(target).layer; }

int GetObjectSortingOrder(const Node& target) { return SortingOf(target).order; }

// The offset is added to the order only: a target at order 5 with offset 2 puts the picture at 7
// on the same layer. A negative offset puts it behind.
void ValidateOrder(Node& view, const Node& target, int offset) {
    const Sorting sorting = SortingOf(target);
    SetSorting(view, sorting.layer, sorting.order + offset);
}

void SetSorting(Node& view, SortingLayer layer, int order) {
    // A node with a renderer is sorted through it and gets no canvas.
    if (const auto renderer = view.GetComponent<Renderer>()) {
        renderer->sortingLayer = layer;
        renderer->sortingOrder = order;
        return;
    }
    Ref<Canvas> canvas = view.GetComponent<Canvas>();
    if (!canvas) canvas = view.AddComponent<Canvas>();
    // Without the override a nested canvas would follow the sorting of the canvas above it, and
    // the two values below would have no effect.
    canvas->overrideSorting = true;
    canvas->sortingLayer = layer;
    canvas->sortingOrder = order;
}

std::optional<SortingLayer> LayerNamed(std::string_view name) {
    const auto layer = EnumFromName<SortingLayer>(name);
    if (!layer) Log::Error("Tutorial: no drawing layer {}", name);
    return layer;
}

Ref<TutorialArrowGlow> GlowTemplate() {
    // This is the component of the loaded template itself, not of a new instance, unlike what the
    // Create functions below instantiate.
    return LoadTemplate("Tutorial/TutorialArrowGlow")->GetComponent<TutorialArrowGlow>();
}

Ref<TutorialGlow> CreateGlow() { return Instantiate<TutorialGlow>("Tutorial/TutorialGlow", Overlay()); }

Ref<TutorialArrowClick> CreateArrowClick() {
    return Instantiate<TutorialArrowClick>("Tutorial/TutorialArrowClick", Overlay());
}

Ref<TutorialArrowDrag> CreateArrowDrag() {
    return Instantiate<TutorialArrowDrag>("Tutorial/TutorialArrowDrag", Overlay());
}

Ref<TutorialHint> CreateHint() { return TutorialHintController::Instance().CreateHint(); }

Ref<TutorialShadow> CreateShadow(bool needToLast) { return TutorialShadow::Create(needToLast); }

} // namespace Tutorial

Ref<Node> TutorialSercherFirstTaskCompleteButton::Serch() {
    if (!window || !window->GetNode().IsActive()) return nullptr;
    // Takes the first active row that has a value. Whether its task is ready to complete is not
    // checked here.
    for (const auto& row : window->GetNode().GetComponentsInChildren<TasksWindowItem>()) {
        if (row->GetNode().IsActive() && row->Value()) return Ref(row->CompleteButton()->GetNode());
    }
    return nullptr;
}

std::vector<GIKey> TutorialSercherFirstTaskCompleteButton::UsedKeys() const {
    const auto tasks = TasksController::Instance();
    if (!tasks) return {};
    // Goes by the task list, not by the window's rows, so it works while the window is closed.
    // Only the first ready task counts, and an item asked for by two objectives is listed twice.
    for (const auto& task : tasks->ActiveTasks()) {
        if (!task->ReadyToComplete()) continue;
        std::vector<GIKey> keys;
        for (const Objective& objective : task->Objectives) keys.push_back(objective.ItemKey());
        return keys;
    }
    return {};
}

namespace {

// Share of the text height cut off at the top and again at the bottom.
constexpr float kLineRoom = 0.15f;

} // namespace

Rect Tutorial::InkOf(const Text& label) {
    const Node& node = label.GetNode();
    Rect box = node.WorldRect();
    const Vec2 size = node.Size();
    // The size divides below, so an empty box is returned whole.
    if (size.x <= 0 || size.y <= 0) return box;
    // Preferred sizes are in the node's units and the box is in world units, so only their ratio
    // is applied. With a node 100 wide, a box 200 wide and a preferred width of 40, the ink is 200
    // * 0.4 = 80. The cap at 1 keeps overflowing text within the box. The height is measured at
    // the node's width, so that wrapped lines count.
    const Vec2 ink = box.Size() * Vec2{std::min(1.0f, label.PreferredWidth() / size.x),
                                       std::min(1.0f, label.PreferredHeight(size.x) / size.y)};
    // The anchors run from the top left, row by row.
    const int anchor = static_cast<int>(label.alignment);
    // Shrinks one axis to the given length: 0 keeps the low end, 2 keeps the high end, anything
    // else keeps the middle.
    const auto fit = [](float& low, float& high, float length, int at) {
        if (at == 0) {
            high = low + length;
        } else if (at == 2) {
            low = high - length;
        } else {
            const float middle = (low + high) / 2;
            low = middle - length / 2;
            high = middle + length / 2;
        }
    };
    // The remainder is the column and the quotient is the row. Anchor 5 gives column 2 and row 1:
    // the right edge is kept, and the text is centred vertically.
    fit(box.min.x, box.max.x, ink.x, anchor % 3);
    // World y grows upwards: the top row is the high end.
    fit(box.min.y, box.max.y, ink.y, 2 - anchor / 3);
    // A line's height holds room above and below its letters.
    const float room = ink.y * kLineRoom;
    // With an ink height of 40, 6 goes from each end and 28 remains.
    box.min.y += room;
    box.max.y -= room;
    return box;
}

bool Tutorial::IsUnderWindow(const Node& node) { return ScreenCover::Covers(node); }

Ref<Node> TutorialSercherCompletedTaskBord::Serch() {
    const auto rooms = RoomObjectsController::Instance();
    const auto object = rooms ? rooms->GetRoomObject(certainRoomObj) : nullptr;
    return object && object->Bord() ? Ref(object->Bord()->GetNode()) : nullptr;
}

Ref<Node> TutorialSercherBubble::Serch() {
    // Once found, the same node is given on later calls without testing its bubble again. A search
    // that found nothing is repeated at the next call.
    if (foundItem) return foundItem;
    if (!GIMaster::Field()) return nullptr;
    for (const auto& item : GIMaster::Field()->AllItems()) {
        if (item && item->IsBubbled()) {
            foundItem = Ref(item->GetNode());
            return foundItem;
        }
    }
    return nullptr;
}

namespace {

/// The first board item, row by row, that passes.
template <class Test>
Ref<Node> FirstItem(Test test) {
    // Null items are skipped before the test, so a test may take its item by reference.
    if (!GIMaster::Field()) return nullptr;
    for (const auto& item : GIMaster::Field()->AllItems()) {
        if (item && test(*item)) return Ref(item->GetNode());
    }
    return nullptr;
}

} // namespace

Ref<Node> TutorialSercherOpenRoomButton::Serch() {
    if (!window) return nullptr;
    for (const auto& card : window->Items()) {
        // The first card whose box is in the active state gives the button; the cards after it are
        // not looked at.
        if (card && card->Box().IsActiveState()) return Ref(card->MainButton()->GetNode());
    }
    return nullptr;
}

Ref<Node> TutorialSercherBooster::Serch() {
    return FirstItem([](const GameItem& item) { return IsBooster(item); });
}

// Replaces all three permissions at once and returns the searcher itself, so that the call can be
// chained.
Ref<TutorialSercherChest> TutorialSercherChest::SetAllow(bool closed, bool opening, bool opened) {
    allowClosed = closed;
    allowOpening = opening;
    allowOpened = opened;
    return Ref(this);
}

Ref<Node> TutorialSercherChest::Serch() {
    return FirstItem([this](const GameItem& item) {
        const auto chest = item.GetBox<GIBox::Chest>();
        if (!chest) return false;
        ModuleDatas::Chest& data = chest->Data();
        // The search also writes: each chest it reaches is marked, even one whose state is then
        // refused. Chests after the match are not reached.
        data.m_freeChest = true;
        // A chest may be opened and opening at once. It then passes by either permission, while a
        // chest that is only opened needs allowOpened.
        if (data.opened) return allowOpened || (data.isOpeningNow && allowOpening);
        if (data.isOpeningNow) return allowOpening;
        return allowClosed;
    });
}

Ref<Node> TutorialSercherGIWithModule::Serch() {
    return FirstItem([this](const GameItem& item) {
        // The flags choose where the module is looked for, and one hit is enough. With no flag set
        // nothing matches.
        return (checkBox && item.HasBox(moduleType)) || (checkConfig && item.Config()->HasModule(moduleType)) ||
               (checkData && item.Data()->HasModule(moduleType));
    });
}

} // namespace qb
