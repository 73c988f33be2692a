/*
 * Records which items have been opened and fills the collection window from that record. The base
 * controller holds the shared logic, and CollectionMaster passes calls to the controller of the
 * current scene, or drops them when there is none. The board's controller also marks the key of
 * each item created on the field.
 */
#include "economy/collection/collection_controller.hpp"

#include "board/field/gi_master.hpp"
#include "economy/collection/collection_window.hpp"
#include "services/testing/testing_flags.hpp"

namespace qb {

REGISTER(CollectionController, Stage{PhaseC2, 500});
REGISTER(CollectionMirrorController, Stage{PhaseM2, 100}, SceneBeanController{});

namespace {

// The board's controller is preferred to the mirror. The result may be null, so callers check it.
Ref<CollectionBaseController> SceneCollection() {
    if (const auto board = CollectionController::Instance()) return board;
    return CollectionMirrorController::Instance();
}

} // namespace

void CollectionBaseController::SetOpenInCollection(const std::vector<GIKey>& items) {
    for (const GIKey& key : items) Data()[key].opened = true;
}

void CollectionBaseController::ShowWindow(const GIKey& key, const Ref<GameItem>& item) {
    Fill(key, item);
    collectionWindow->Show();
}

void CollectionBaseController::SetWindow(const GIKey& key) {
    // Reached from a click inside the window, which gives only a key, so no item is passed on to
    // Fill.
    collectionWindow->FakeHideAndShow();
    Fill(key, nullptr);
}

std::shared_ptr<BaseData> CollectionBaseController::CreateNewData() {
    const auto data = std::make_shared<CollectionData>();
    data->UpdateNewItems();
    return data;
}

void CollectionBaseController::InitWindow(const Owner& self) {
    collectionWindow->Init();
    collectionWindow->OnClickInfo.Subscribe({self, [this](const GIKey& key) { SetWindow(key); }});
}

void CollectionBaseController::AtDataLoaded() {
    // Loaded data may lack items added since it was saved; new data gets the same update in
    // CreateNewData.
    if (const int added = Data().UpdateNewItems(); added > 0) {
        Log::Info("{}: Добавлено {} новых предметов в коллекцию!", "CollectionController", added);
    }
}

void CollectionBaseController::Fill(const GIKey& key, const Ref<GameItem>& item) {
    // The flag is read at each fill, so toggling it shows the next time the window is filled.
    collectionWindow->SetCollection(key, Data().Group(key.collection), TestingFlags::GetValue("ShowAllCollection"),
                                    item);
}

void CollectionController::Preload() {
    Controller::Preload();
    GIMaster::Field()->OnItemCreated.Subscribe(
        this, [this](const Ref<GameItem>& item) { SetOpenInCollection({item->Key()}); });
}

void CollectionMaster::ShowWindow(const GIKey& key, const Ref<GameItem>& gameItem) {
    if (const auto collection = SceneCollection()) collection->ShowWindow(key, gameItem);
}

void CollectionMaster::SetOpenInCollection(const std::vector<GIKey>& items) {
    if (const auto collection = SceneCollection()) collection->SetOpenInCollection(items);
}

} // namespace qb
