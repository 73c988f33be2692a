/*
 * Runs the board's pocket: items wait in one queue per play type, the button shows the first, and
 * a tap moves it to a free tile. Adding and tapping change the queue first and then redraw the
 * label and picture from it. Init chooses the button and image for the screen's shape before it
 * subscribes and draws, as both steps use that pair.
 */
#include "mechanics/pocket/pocket_controller.hpp"

#include "board/effects/new_item_hightlight.hpp"
#include "board/field/icon_provider.hpp"
#include "board/field/play_type_master.hpp"
#include "content/bundles/start_rooms.hpp"
#include "content/bundles/version_config.hpp"
#include "content/localization/localization.hpp"
#include "engine/core/unicode.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "mechanics/actions/action_module.hpp"
#include "mechanics/producers/board_boxes.hpp"
#include "services/sound/sound_controller.hpp"
#include "ui/windows/ui_warning.hpp"

namespace qb {

REGISTER(PocketController, Stage{PhaseC2, 180}, SceneBeanController{}, Implements<IPocket>());

namespace {

constexpr float kScaleTime = 0.4f;

Tween GrowFromNothing(const Ref<Node>& node) {
    node->SetLocalScale(0);
    return TweenHelper::TweenDoScale(node, 1, kScaleTime).SetEase(Ease::OutBack);
}

} // namespace

void PocketController::Init() {
    Adaptate(ResolutionAdapterMaster::Resolution());
    m_PocketButton->OnClick.Subscribe(this, &PocketController::AtButtonClick);
    ShowFirstItem();
    ValidateCountLabel();
    // Runs last, so that an item added here finds the button set and refreshes the view by itself.
    FixIn_1_2_0();
}

void PocketController::Adaptate(ResolutionType type) {
    m_PocketButton = type == ResolutionType::Wide ? buttonWide : button;
    m_PocketImage = type == ResolutionType::Wide ? imageWide : image;
}

void PocketController::AddItemToQueue(const ItemPattern& item, PlayType playType) {
    PocketHolder::AddItemToQueue(item, playType);
    // What arrives while the board loads is shown by Init.
    if (!m_PocketButton) return;
    ValidateCountLabel();
    // Only the first item of the play type on screen changes the picture. With two waiting, a
    // third just raises the label to +3.
    if (CountItem(playType) == 1 && playType == PlayTypeMaster::CurrentPlayType()) ShowFirstItem();
}

void PocketController::AtButtonClick() {
    const PlayType playType = PlayTypeMaster::CurrentPlayType();
    if (IsEmpty(playType)) return;
    if (GIMaster::Field()->IsFull()) {
        return UIWarning::Show(Localize("field_full"), m_PocketButton->GetNode().Position(),
                               UIWarning::kBoardWarningSize);
    }
    const ItemPattern first = ItemToPop(playType);
    const std::optional<Point> tile = FindTileFor(*first);
    // The queue is still untouched here, so an item that finds no tile keeps its place.
    if (!tile) return;

    GIDataList& queue = Data().Queue(playType);
    queue.erase(queue.begin());
    const Ref<GameItem> item = CreateFlying(*first, *tile, AnchorPosition());
    if (IsOnBoard(item)) NewItemHightlight::Create(item->GetNode());
    m_SoundController->PlaySound("spawn");
    ValidateCountLabel();
    ShowFirstItem();
}

std::optional<Point> PocketController::FindTileFor(const GIData& item) const {
    const auto field = GIMaster::Field();
    const auto schedule = World::Find<IEventSchedule>(Search::All);
    if (!schedule || !schedule->NeedSpecialLogicTile()) return field->TryGetFirstEmptyPoint();
    // The starting point doubles as the sign of failure: getting (-1, 0) back means that no tile
    // was found, and becomes an empty result.
    constexpr Point kBesideField{-1, 0};
    const Point tile = field->GetNearEmptyPointWithSpecialLogic(kBesideField, item);
    return tile == kBesideField ? std::nullopt : std::optional(tile);
}

void PocketController::ShowFirstItem() {
    const PlayType playType = PlayTypeMaster::CurrentPlayType();
    SetViewActive(!IsEmpty(playType));
    if (IsEmpty(playType)) return;
    m_PocketImage->sprite = IconProvider::GetGISprite(ItemToPop(playType)->key);
    PingFirstItem();
}

void PocketController::SetViewActive(bool active) {
    m_PocketImage->SetActive(active);
    // The button is animated only when its state changes. A second call with the same value sets
    // the picture and stops here.
    if (std::exchange(m_IsShown, active) == active) return;
    const Ref<Node> node = m_PocketButton->GetNode();
    // A shrinking tween left running could switch off, at its end, a button that has just been
    // shown again.
    m_ButtonScaleTween.Kill();
    if (active) {
        node->SetActive(true);
        m_ButtonScaleTween = GrowFromNothing(node);
    } else {
        m_ButtonScaleTween =
            TweenHelper::TweenDoScale(node, 0, kScaleTime).OnComplete({node, [node] { node->SetActive(false); }});
    }
}

void PocketController::PingFirstItem() {
    m_ImageScaleTween.Kill();
    m_ImageScaleTween = GrowFromNothing(m_PocketImage->GetNode());
}

void PocketController::ValidateCountLabel() {
    const int count = CountItem(PlayTypeMaster::CurrentPlayType());
    const std::string word = Localize("item");
    // The word is left out unless it is shorter than maxLength. With a limit of 5 and three items,
    // "item" has 4 characters and gives "+3 item", while a word of 5 leaves only the number. The
    // comparison by std::cmp_less stays right for a mix of signed and unsigned.
    plusItemText->text = fmt::format("+{} {}", count, std::cmp_less(CharacterCount(word), maxLength) ? word : "");
    plusItemText->SetActive(count > 0);
}

// That version left the players of the later rooms one item short.
void PocketController::FixIn_1_2_0() {
    constexpr std::string_view kVersion = "1.2.0";
    // The flag keeps a later start from adding the item twice. A saved room of 0 returns without
    // setting it, so the check is made again at the next Init.
    if (ApplicationHelper::Version() != kVersion || BridgeFlags::GetFlag("GameItems", "MissedBrick", kVersion) ||
        IStartRooms::Get().SavedRoom() == 0) {
        return;
    }
    Log::Info("BRIDGE >>> Fix missed brick");
    AddItemToQueue(GIData::Create({4, "Bricks"}), PlayType::story);
    BridgeFlags::SetFlag("GameItems", "MissedBrick", kVersion, 1);
}

} // namespace qb
