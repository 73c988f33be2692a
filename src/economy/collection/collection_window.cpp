/*
 * Fills the window for one item: its picture and level, its chain, what it gives and the button to
 * its source. Init has to run before the first SetCollection, because it makes the two card pools
 * and measures the full height. SetCollection stores the key and the live item, which the chain's
 * frame and the button's click read afterwards. A tap on a card only leaves through OnClickInfo,
 * and the listener decides whether to call SetCollection again.
 */
#include "economy/collection/collection_window.hpp"

#include "board/field/icon_provider.hpp"
#include "board/model/gi_config_provider.hpp"
#include "board/model/special_spawn.hpp"
#include "content/localization/localization.hpp"
#include "economy/find_me/find_me_controller.hpp"
#include "ui/windows/ui_master.hpp"

namespace qb {

REGISTER(CollectionWindow, SceneBeanController{});

namespace {

/// Its levels are not merged into each other, so they make no chain to show.
constexpr std::string_view kDailyChests = "Dailychest";

// Takes the pool by value, so the config's own order stays as it is. Equal weights keep their
// order: 5, 10, 5 becomes 10, the first 5, the second 5.
std::vector<ItemPattern> HeaviestFirst(WeightedItems pool) {
    std::ranges::stable_sort(pool, std::greater{}, &WeightNode<ItemPattern>::weight);
    std::vector<ItemPattern> items;
    for (const auto& node : pool) items.push_back(node.value);
    return items;
}

std::vector<ItemPattern> GivenOnTap(const GIConfig& config) {
    const auto module = config.GetModule<ModuleConfigs::ClickSpawn>();
    if (!module) return {};
    // A module with an empty pool leaves its list to the special logic, whose order is kept.
    if (module->spawnPool.empty()) return SpecialLogicManager::GetListToSpawn(*module, config.key);
    return HeaviestFirst(module->spawnPool);
}

std::vector<ItemPattern> GivenByItself(const GIConfig& config) {
    const auto module = config.GetModule<ModuleConfigs::AutoSpawn>();
    return module ? HeaviestFirst(module->spawnPool) : std::vector<ItemPattern>{};
}

} // namespace

void CollectionWindow::Init() {
    m_ChainPool = SmartPool(m_ChainItemTemplate, parent).ActivateDefaultTransformValidation();
    // Subscribing when a card is created, not at each Pop, keeps a reused card from reporting one
    // tap several times.
    m_ChainPool.OnItemCreated.Subscribe(this, [this](const Ref<CollectionWindowItem>& item) {
        item->OnClick.Subscribe(this, &CollectionWindow::AtClickInformationAboutItem);
    });
    m_ProducedPool = SmartPool(m_ProducedItemTemplate, parentContainer).ActivateDefaultTransformValidation();
    m_ProducedPool.OnItemCreated.Subscribe(this, [this](const Ref<ContainerWindowItem>& item) {
        item->OnClick.Subscribe(this, &CollectionWindow::AtClickInformationAboutItem);
    });
    findMeButton->OnClick.Subscribe(this, [this] { m_FindMeController->ShowWindow(m_Key, m_GameItem); });
    m_CloseButton->OnClick.Subscribe(this, &Window::Hide);
    // Measured before FillProducedItems can shorten the window, as this is the height it returns
    // to.
    m_FullHeight = GetNode().Size().y;
}

void CollectionWindow::SetCollection(const GIKey& key, const CollectionData::CGroup& group, bool showAll,
                                     const Ref<GameItem>& item) {
    // Comes first, so that an unknown key throws while the window still holds the former item.
    const GIConfigPtr config = GIConfigProvider::RequireConfig(key);
    m_Key = key;
    m_GameItem = item;
    iconItem->sprite = IconProvider::GetGISprite(key);
    namelbl->text = config->GameItemName();
    levelLbl->text = fmt::format("{} {}", Localize("Level"), config->Level());
    // Has to precede FillProducedItems, which reads whether the chain section is active to choose
    // the height.
    FillChain(group, showAll);
    FillProducedItems(*config);
    FillFindMeButton(*config);
    // While the window is inactive this is left to AtBecomeShow.
    if (GetNode().IsActive()) StartRoutine(CRT_ResetScroll());
}

void CollectionWindow::FakeHideAndShow() {
    Log::Info("FakeHideTween");
    // A second call in mid-animation would otherwise run two tweens at once. The field later takes
    // the show tween, so hiding can stop either half.
    m_FakeTween.Kill();
    m_FakeTween = CreateHideTween().OnComplete({this, [this] {
                                                    Log::Info("FakeShowTween");
                                                    m_FakeTween = CreateShowTween();
                                                }});
}

void CollectionWindow::AtBecomeShow() {
    Log::Info("wtf");
    UIMaster::InterfaceHider()->SetInterfacesVisible(false);
    if (GetNode().IsActive()) StartRoutine(CRT_ResetScroll());
}

void CollectionWindow::AtBecomeHide() {
    PopupWindow::AtBecomeHide();
    // Without this, the end of a running shrink could start the show tween on a window that is
    // closing.
    m_FakeTween.Kill();
    UIMaster::InterfaceHider()->SetInterfacesVisible(true);
}

void CollectionWindow::FillChain(const CollectionData::CGroup& group, bool showAll) {
    m_ChainSection->SetActive(m_Key.collection != kDailyChests);
    m_ChainPool.ReturnAllItems();
    const auto& items = group.items;
    for (std::size_t index = 0; index < items.size(); ++index) {
        const std::size_t next = index + 1;
        // No arrow at the end of a row or of the chain. With 6 columns, index 4 has one (5 % 6 is
        // 5) and index 5 has none (6 % 6 is 0). `columns` must not be 0.
        const bool leadsOn = next < items.size() && static_cast<int>(next) % columns != 0;
        const Ref<CollectionWindowItem> cell = m_ChainPool.Pop();
        cell->SetCItem(items[index], showAll);
        cell->SetChosen(items[index].key == m_Key);
        // The arrow is lit by real discoveries on both sides; `showAll` reveals the pictures but
        // does not light it.
        cell->SetArrow(leadsOn, leadsOn && items[index].opened && items[next].opened);
    }
}

void CollectionWindow::FillProducedItems(const GIConfig& config) {
    const std::vector<ItemPattern> onTap = GivenOnTap(config), byItself = GivenByItself(config);
    const int count = static_cast<int>(onTap.size() + byItself.size());
    grid->SetActive(count > 0);
    grid->SetSizeByItemsCount(count);
    if (m_ChainOnlyHeight > 0) {
        // One row of either list, a chain alone or a gift's contents alone, takes the shorter window.
        const bool oneList = count == 0 || !m_ChainSection->IsActiveSelf();
        // With 4 to a row: a chain with nothing below is short, a chain with 1 produced item is
        // full, a hidden chain with 4 items is short and with 5 full.
        GetNode().SetSize(
            {GetNode().Size().x, oneList && count <= m_ProducedPerRow ? m_ChainOnlyHeight : m_FullHeight});
    }
    m_ProducedPool.ReturnAllItems();
    for (const ItemPattern& item : onTap) m_ProducedPool.Pop()->SetItem(*item, false);
    for (const ItemPattern& item : byItself) m_ProducedPool.Pop()->SetItem(*item, true);
}

void CollectionWindow::FillFindMeButton(const GIConfig& config) {
    findMeButton->SetActive(!m_FindMeController->EmptyContainer(config.key));
    buttonFindMeLabel->text =
        Localize(FindMeController::IsBooster(config) ? "button/description" : "collection/source");
}

// The new content has its height only after a frame's layout.
Routine CollectionWindow::CRT_ResetScroll() {
    co_await NextFrame{};
    // Inertia left from the last item would carry the list away from the top, which is position 1.
    scrollRect->StopMovement();
    scrollRect->SetVerticalNormalizedPosition(1);
}

} // namespace qb
