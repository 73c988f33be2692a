#pragma once

#include "economy/collection/collection_window_items.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "framework/injection/markers.hpp"
#include "framework/util/smart_pool.hpp"
#include "ui/windows/window.hpp"

namespace qb {

class FindMeController;
class GameItem;
struct GIConfig;

/// An item among the others of its chain and, for a producer, what it gives. The heads-up display hides meanwhile.
class CollectionWindow : public PopupWindow {
public:
    /// The player asks about another item.
    Event<GIKey> OnClickInfo;

    void Init();
    /// `item` is the live item that the player asked about, if there is one. An unknown key throws.
    void SetCollection(const GIKey& key, const CollectionData::CGroup& group, bool showAll, const Ref<GameItem>& item);
    /// Shrinks and springs back, without ever closing.
    void FakeHideAndShow();

private:
    void AtBecomeShow() override;
    void AtBecomeHide() override;
    void AtBecomeTempHide() override { m_FakeTween.Kill(); }
    void AtClickInformationAboutItem(const GIKey& key) { OnClickInfo(key); }

    void FillChain(const CollectionData::CGroup& group, bool showAll);
    void FillProducedItems(const GIConfig& config);
    void FillFindMeButton(const GIConfig& config);
    Routine CRT_ResetScroll();

    // The chosen item.
    Ref<Image> iconItem;
    Ref<Text> namelbl;
    Ref<Text> levelLbl;
    Ref<Button> findMeButton;
    Ref<Text> buttonFindMeLabel;
    // Its chain. The section is the list with its heading.
    Ref<CollectionWindowItem> m_ChainItemTemplate;
    Ref<Node> m_ChainSection;
    Ref<Node> parent;
    int columns = 6;
    // What it gives.
    Ref<ContainerWindowItem> m_ProducedItemTemplate;
    Ref<ContainerWindowGrid> grid;
    Ref<Node> parentContainer;
    /// The window's height when it shows a chain alone, with nothing produced below it; 0 keeps the height it has.
    float m_ChainOnlyHeight = 0;
    /// How many of the produced items' cards stand in one row.
    int m_ProducedPerRow = 4;
    float m_FullHeight = 0;

    Ref<ScrollRect> scrollRect;
    Ref<Button> m_CloseButton;
    Inject<FindMeController> m_FindMeController;

    SmartPool<CollectionWindowItem> m_ChainPool;
    SmartPool<ContainerWindowItem> m_ProducedPool;
    Tween m_FakeTween;
    GIKey m_Key;
    Ref<GameItem> m_GameItem;

    DESCRIBE(CollectionWindow, (PopupWindow), iconItem, namelbl, levelLbl, findMeButton, buttonFindMeLabel,
             m_ChainItemTemplate, m_ChainSection, parent, columns, m_ProducedItemTemplate, grid, parentContainer,
             scrollRect, m_CloseButton, m_FindMeController, m_ChainOnlyHeight, m_ProducedPerRow)
};

} // namespace qb
