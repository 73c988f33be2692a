#pragma once

#include "board/merge/merge_roles.hpp"
#include "board/model/item_info.hpp"
#include "economy/collection/collection_data.hpp"
#include "framework/save/data_controller.hpp"
#include "framework/startup/controller.hpp"

namespace qb {

class CollectionWindow;

/// Keeps the record of discovered items, and shows an item's chain. Discoveries reach the disk with the full saves.
class CollectionBaseController : public DataController<CollectionData>, public IGameItemInfoController {
public:
    /// An unknown key throws.
    void SetOpenInCollection(const std::vector<GIKey>& items);

    InfoWindowType InfoType() const override { return InfoWindowType::Normal; }
    void ShowWindow(const GIKey& key, const Ref<GameItem>& item) override;
    /// Turns the open window to another item.
    void SetWindow(const GIKey& key);

    std::shared_ptr<BaseData> CreateNewData() override;
    int LoadOrder() const override { return 10; }

protected:
    ~CollectionBaseController() = default;
    void InitWindow(const Owner& self);

private:
    void AtDataLoaded() override;
    void Fill(const GIKey& key, const Ref<GameItem>& item);

    Ref<CollectionWindow> collectionWindow;

    DESCRIBE(CollectionBaseController, (DataController<CollectionData>), collectionWindow)
};

/// The board's, for which every item that comes onto the field is a discovery.
class CollectionController : public Controller<CollectionController>,
                             public CollectionBaseController,
                             public IChainTops {
public:
    bool IsLastInCollection(const GIKey& key) const override {
        return Data().Group(key.collection).items.back().key == key;
    }

    void Preload() override;
    void Init() override { InitWindow(this); }

    DESCRIBE(CollectionController, (CollectionBaseController))
};

/// The room scene's, over the same record.
class CollectionMirrorController : public Controller<CollectionMirrorController>, public CollectionBaseController {
public:
    void Init() override { InitWindow(this); }

    DESCRIBE(CollectionMirrorController, (CollectionBaseController))
};

/// The collection of the running scene, be it the board or a room. In a scene without one these do nothing.
namespace CollectionMaster {
void ShowWindow(const GIKey& key, const Ref<GameItem>& gameItem = {});
void SetOpenInCollection(const std::vector<GIKey>& items);
} // namespace CollectionMaster

} // namespace qb
