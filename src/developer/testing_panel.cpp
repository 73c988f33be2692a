/*
 * Builds the cheat panel and turns its clicks into changes of the running game. Awake fills the
 * item groups, ties the cheat buttons to handlers through a table of names, and opens the tab
 * chosen last time. A click on an item passes from button to row to group and ends in PlaceItem,
 * which the order cheats use too. Handlers look up the game's controllers at the moment of the
 * click, because the scene decides which of them exist; work that needs a missing one is skipped,
 * in some cases with a log line.
 */
#include "developer/testing_panel.hpp"

#include <charconv>

#include "board/field/game_item_controller.hpp"
#include "board/field/icon_provider.hpp"
#include "board/field/play_type_master.hpp"
#include "board/model/gi_config_provider.hpp"
#include "content/resources/balance_master.hpp"
#include "content/resources/csv_downloader.hpp"
#include "developer/change_log_panel.hpp"
#include "developer/data_reset.hpp"
#include "developer/log_console.hpp"
#include "developer/room_testing.hpp"
#include "economy/currency/hard_currency_controller.hpp"
#include "economy/currency/soft_currency_controller.hpp"
#include "economy/energy/energy_currency_controller.hpp"
#include "economy/energy/no_energy_controller.hpp"
#include "economy/levels/xp_currency_controller.hpp"
#include "engine/device/device.hpp"
#include "engine/storage/prefs.hpp"
#include "framework/save/player_identity.hpp"
#include "framework/save/server_data_loader.hpp"
#include "framework/startup/scene_controller.hpp"
#include "liveops/battle_pass/battle_pass_controller.hpp"
#include "liveops/daily/daily_quest_controller.hpp"
#include "liveops/dailybonus/daily_bonus_controller.hpp"
#include "liveops/event_shop/shop_event_module.hpp"
#include "liveops/events/events_controller.hpp"
#include "mechanics/pocket/pocket.hpp"
#include "meta/decoration/room_objects_config.hpp"
#include "meta/decoration/room_objects_controller.hpp"
#include "meta/orders/tasks_controller.hpp"
#include "meta/orders/tasks_mirror_controller.hpp"
#include "meta/rooms/room_master.hpp"
#include "meta/rooms/select_room_controller.hpp"
#include "services/ads/ad_provider.hpp"
#include "services/ads/ads_controller.hpp"
#include "services/analytics/analytic_test_panel.hpp"
#include "services/outside_services.hpp"
#include "ui/windows/ui_warning.hpp"

namespace qb {
namespace {

// A balance of 30 counts as 100 and becomes 1000, while 250 becomes 2500. Without the floor a
// balance of 0 would stay 0.
constexpr int kGrantFloor = 100;
constexpr int kGrantFactor = 10;
constexpr int kEnergyGrant = 100;
constexpr std::string_view kCoreRequired = "Core scene requered!";
constexpr std::string_view kMetaRequired = "Meta scene requered!";

using Action = void (TestingPanel::*)();

/// The buttons under `cheatParent` by name, compared byte for byte.
const std::vector<std::pair<std::string_view, Action>>& Actions() {
    // A new cheat needs a button node and an entry here with exactly the same name. The table is
    // built on first use and lives on, so iterators into it stay valid between calls.
    static const std::vector<std::pair<std::string_view, Action>> actions{
        {"AddEnergy", &TestingPanel::AtAddEnergy},
        {"RemoveEnergy", &TestingPanel::AtRemoveEnergy},
        {"AddSoft", &TestingPanel::AtAddSoft},
        {"AddHard", &TestingPanel::AtAddHard},
        {"AddEvent", &TestingPanel::AtAddEvent},
        {"ClearField", &TestingPanel::AtClearField},
        {"SpamItems", &TestingPanel::AtSpamItems},
        // The "С" of "Сomposition" is Cyrillic, as the button has always been named.
        {"Spwan\u0421ompositionItems", &TestingPanel::AtSpwanCompositionItems},
        {"CompeteTasks", &TestingPanel::AtCompeteTasks},
        {"CompeteDailyTasks", &TestingPanel::AtCompeteDailyTasks},
        {"CompeteAllTasks", &TestingPanel::AtCompeteAllTasks},
        {"CompleteRoom", &TestingPanel::AtCompleteRoom},
        {"UpdateDailyTasks", &TestingPanel::AtUpdateDailyTasks},
        {"ResetData", &TestingPanel::AtResetData},
        {"DeleteSaveOnServer", &TestingPanel::AtDeleteSaveOnServer},
        {"UpdateCSV", &TestingPanel::AtUpdateCSV},
        {"AdvertisingNetw", &TestingPanel::AtAdvertisingNetw},
        {"ShowAds", &TestingPanel::AtShowAds},
        {"Changelog", &TestingPanel::AtChangelog},
        {"TestingRoom", &TestingPanel::AtTestingRoom},
        {"Analytics", &TestingPanel::AtAnalytics},
        {"UpdateEventShop", &TestingPanel::AtUpdateEventShop},
        {"CollectBattlePassRewards", &TestingPanel::AtCollectBattlePassRewards},
        {"ResetDailyBonus", &TestingPanel::AtResetDailyBonus},
        {"NextRewardDailyBonus", &TestingPanel::AtNextRewardDailyBonus},
    };
    return actions;
}

/// Raised to the floor, then multiplied, without passing the largest balance.
int Boosted(int value) { return ToInt(static_cast<double>(std::max(value, kGrantFloor)) * kGrantFactor); }

/// The board of the running scene, or empty with the log line that says it is needed.
Ref<GameItemController> RequireBoard() {
    // The scene is checked before the instance is asked for, so callers get an empty reference
    // anywhere but in the core scene.
    const Ref<GameItemController> board = SceneController::IsCoreNow() ? GameItemController::Instance() : nullptr;
    if (!board) Log::Info("{}", kCoreRequired);
    return board;
}

// Order and duplicates are kept: two objectives for the same item give two entries, whose counts
// add up when the items are placed.
std::vector<std::pair<GIKey, int>> NeedsOf(const std::vector<Objective>& objectives) {
    std::vector<std::pair<GIKey, int>> needs;
    for (const Objective& objective : objectives) needs.emplace_back(objective.ItemKey(), objective.Required());
    return needs;
}

void AppendNeeds(std::vector<std::pair<GIKey, int>>& to, const std::vector<Objective>& objectives) {
    std::ranges::move(NeedsOf(objectives), std::back_inserter(to));
}

void AppendDailyNeeds(std::vector<std::pair<GIKey, int>>& to, const TasksController& tasks) {
    if (!tasks.DailyBoxes()) return;
    for (const auto& box : *tasks.DailyBoxes()) AppendNeeds(to, box->Objectives);
}

void Toast(std::string text, Vec2 addSize) { UIWarning::Show(std::move(text), Vec2{}, addSize); }

/// Finds an entry by its room or holiday number.
template <class Entry>
Entry* FindRoom(std::vector<Entry>& entries, auto number, auto member) {
    // The pointer leads into the caller's vector, so it holds only until that vector grows or
    // shrinks. Null means that there is no such entry.
    const auto found = std::ranges::find(entries, number, member);
    return found == entries.end() ? nullptr : &*found;
}

} // namespace

REGISTER(TestingItemButton);
REGISTER(TestingItemsRow);
REGISTER(TestingGroupRows);
REGISTER(TestingLevelUp);
REGISTER(TestingConfirmPopup);
REGISTER(TestingPanel);

void TestingItemButton::Awake() {
    // Passes the component itself on, so that a listener can read the item key from it.
    button->OnClick.Subscribe(this, [this] { OnClick(this); });
}

void TestingItemButton::SetValue(const GIKey& key) {
    m_Value = key;
    image->sprite = IconProvider::GetGISprite(key);
}

void TestingItemsRow::SetCollection(const std::string& collection) {
    m_Collection = collection;
    collectionLabel->text = collection;
    // Buttons are added and none are removed, so a second call on the same row would append to the
    // first collection.
    for (const GIConfigPtr& config : GIConfigProvider::GetCollection(collection)) {
        const Ref<TestingItemButton> button = Instantiate(buttonTemplate, root);
        button->SetActive(true);
        button->SetValue(config->key);
        button->OnClick.Subscribe(this, [this](const Ref<TestingItemButton>& clicked) { OnItemClick(clicked); });
    }
}

void TestingGroupRows::SetGroup(const std::string& group, const Callback<GIKey>& atItemClick) {
    m_label->text = group;
    m_scroll->SetActive(false);
    // The row comes from a pool and may have been set up before. Two subscriptions would toggle
    // the list twice in one click and leave it as it was.
    m_openMaskButton->OnClick.UnsubscribeAll(this);
    m_openMaskButton->OnClick.Subscribe(this, [this] { m_scroll->SetActive(!m_scroll->IsActiveSelf()); });
    for (const std::string& collection : GIConfigProvider::GetCollectionsGroup(group)) {
        const Ref<TestingItemsRow> row = Instantiate(rowTemplate, m_scroll);
        row->SetActive(true);
        row->SetCollection(collection);
        // The callback is copied into the lambda, because the reference passed in may not outlive
        // this call.
        row->OnItemClick.Subscribe(
            this, [atItemClick](const Ref<TestingItemButton>& button) { atItemClick(button->Value()); });
    }
    GetNode().SetLocalScale(1);
}

void TestingLevelUp::Awake() { okButton->OnClick.Subscribe(this, &TestingLevelUp::AtOk); }

void TestingLevelUp::AtOk() {
    // The whole text must be one integer. "12" passes; "12a" leaves the end pointer before the
    // last character, " 12" and "+12" fail at the first one, and a number too large for int sets
    // the error. A negative number such as "-3" passes the check.
    const std::string& input = m_inputField->Value();
    int level = 0;
    const auto [end, error] = std::from_chars(input.data(), input.data() + input.size(), level);
    if (input.empty() || error != std::errc{} || end != input.data() + input.size()) {
        Log::Error("ВВеден не верный формат уровня {}", input);
        return;
    }
    if (const auto xp = XpCurrencyController::Instance()) xp->TestingIncreaseLevel(level);
}

bool TestingPanel::IsAnyOpen() { return static_cast<bool>(World::Find<TestingPanel>()); }

void TestingPanel::Awake() {
    // Must come before FillItemGroups, which takes its rows from this pool.
    m_PoolGroup = SmartPool<TestingGroupRows>(groupRowTemplate, allItemsParent).ActivateDefaultTransformValidation();
    GetNode().SetLocalPosition(Vec2{});
    FillItemGroups();
    BindActions();

    for (const CheatPanel& tab : panels) {
        // All tabs start hidden, whatever the template shows, so that SelectPanel leaves just one
        // open.
        tab.panel->SetActive(false);
        // The lambda keeps a reference to the element, and SelectPanel works out the index from
        // its address, so panels must not be resized or reordered after this loop.
        tab.button->OnClick.Subscribe(this, [this, &tab] { SelectPanel(tab); });
    }
    if (!panels.empty()) {
        const std::string stored = Prefs::GetString(PP_ACTIVE_PANEL_KEY);
        // Tabs are remembered by node name rather than by index, so reordering them does no harm.
        // An unknown or renamed one falls back to the first.
        const auto found = std::ranges::find(panels, stored, [](const CheatPanel& tab) { return tab.panel->Name(); });
        SelectPanel(found == panels.end() ? panels.front() : *found);
    }

    userIDField->SetValue(PlayerIdController().GetPlayerId());
    copyButton->OnClick.Subscribe(this, &TestingPanel::CopyUserID);
    closeButton->OnClick.Subscribe(this, &TestingPanel::Remove);
    // Hides the log alone. Closing the panel leaves the log on, so a tester can go on playing with
    // it in view.
    hideLogButton->OnClick.Subscribe(this, [] { LogConsole::SetShown(false); });
}

void TestingPanel::FillItemGroups() {
    // PlaceItem needs no panel object, so the callback has no owner.
    const Callback<GIKey> place{kNoOwner, &TestingPanel::PlaceItem};
    for (const std::string& group : GIConfigProvider::KeysGroup()) {
        const Ref<TestingGroupRows> row = m_PoolGroup.Pop(allItemsParent);
        row->SetActive(true);
        row->SetGroup(group, place);
    }
}

void TestingPanel::BindActions() {
    for (const Ref<Node>& child : cheatParent->Children()) {
        const Ref<Button> button = child->GetComponent<Button>();
        // Children without a button, such as captions, are passed over.
        if (!button) continue;
        const std::string name = child->Name();
        button->OnClick.Subscribe(this, [this, name] {
            // The lookup happens at the click, and a button whose name is not in the table does
            // nothing.
            const auto found =
                std::ranges::find(Actions(), std::string_view(name), &std::pair<std::string_view, Action>::first);
            if (found == Actions().end()) return;
            // After the click has been handled, and not at all once the panel is gone.
            Tweens::DelayedCall(0, {this, [this, action = found->second] { (this->*action)(); }});
        });
    }
}

void TestingPanel::SelectPanel(const CheatPanel& tab) {
    // A negative index means that no tab is open yet. The previous tab is closed before the new
    // one is opened; in the reverse order, choosing the open tab again would hide it.
    if (m_ActivePanel >= 0) {
        const CheatPanel& previous = panels.at(static_cast<std::size_t>(m_ActivePanel));
        previous.button->interactable = true;
        previous.panel->SetActive(false);
    }
    // The index is the distance from the start of the vector: the third element gives 2. A copy of
    // a tab would give a meaningless number, so tab must be an element of panels.
    m_ActivePanel = static_cast<int>(&tab - panels.data());
    // The button of the open tab cannot be pressed until another tab is chosen.
    tab.button->interactable = false;
    tab.panel->SetActive(true);
    Prefs::SetString(PP_ACTIVE_PANEL_KEY, tab.panel->Name());
}

std::string TestingPanel::ActivePanel() const {
    return m_ActivePanel < 0 ? std::string() : panels.at(static_cast<std::size_t>(m_ActivePanel)).panel->Name();
}

void TestingPanel::Update() {
    m_SinceFpsShown += Time::Delta();
    // Refreshes the label about once a second, as a number that changed each frame could not be
    // read. It shows the latest frame alone, not an average: a frame of 0.016 s gives 62, and one
    // of zero length gives 0.
    if (m_SinceFpsShown < 1) return;
    m_SinceFpsShown = 0;
    const double frame = Time::PreciseDelta();
    m_FpsText->text = fmt::format("FPS: {}", frame > 0 ? static_cast<int>(1 / frame) : 0);
}

void TestingPanel::CopyUserID() {
    const std::string id = PlayerIdController().GetPlayerId();
    Device::SetClipboard(id);
    Log::Info("User Id copyed to clipbord {}", id);
    Toast("Copy to clipbord", {200, 50});
}

void TestingPanel::Remove() { GetNode().Destroy(); }

void TestingPanel::PlaceItem(const GIKey& key) {
    // Does not use RequireBoard, because a missing board is a normal case here: the item then goes
    // to the pocket queue, as it does when the board is full.
    const Ref<GameItemController> board = SceneController::IsCoreNow() ? GameItemController::Instance() : nullptr;
    if (board && !board->IsFull()) {
        board->CreateItem(key);
        return;
    }
    Pocket::AddItemToQueue(GIData::Create(key), PlayTypeMaster::CurrentPlayType());
}

void TestingPanel::PlaceOrderItems(
    const std::function<void(std::vector<std::pair<GIKey, int>>&, TasksController&)>& gather) {
    const auto tasks = TasksController::Instance();
    // RequireBoard writes its own log line, so nothing more is said here.
    if (!RequireBoard() || !tasks) return;
    std::vector<std::pair<GIKey, int>> needs;
    // The list is complete before the first item is placed, so the walk over the orders is not
    // disturbed by anything that placing an item sets off.
    gather(needs, *tasks);
    for (const auto& [key, count] : needs) {
        // PlaceItem checks for room each time, so one order can be split: once the board reports
        // itself full, the rest of the items go to the pocket queue.
        for (int i = 0; i < count; ++i) PlaceItem(key);
    }
}

void TestingPanel::AtAddEnergy() {
    Log::Error("AtAddEnergy");
    if (const auto energy = EnergyCurrencyController::Instance()) {
        // Adds a fixed amount, so 50 becomes 150, and the sum stops at the limit of the type
        // instead of wrapping round.
        energy->SetValue(SaturatingAdd(energy->Value(), kEnergyGrant));
    }
}

void TestingPanel::AtRemoveEnergy() {
    // Emptied first, so that the window opens on a player who really has no energy.
    if (const auto energy = EnergyCurrencyController::Instance()) energy->SetValue(0);
    if (const auto shortage = NoEnergyController::Instance()) shortage->ShowNoEnergyWindow();
}

void TestingPanel::AtAddSoft() {
    if (const auto soft = SoftCurrencyController::Instance()) soft->SetValue(Boosted(soft->Value()));
}

void TestingPanel::AtAddHard() {
    if (const auto hard = HardCurrencyController::Instance()) hard->SetValue(Boosted(hard->Value()));
}

void TestingPanel::AtAddEvent() {
    if (const auto events = EventsController::Instance()) events->SetValue(Boosted(events->Value()));
}

void TestingPanel::AtClearField() {
    if (const auto board = RequireBoard()) board->RemoveItems(board->AllItems());
}

void TestingPanel::AtSpamItems() {
    const auto board = RequireBoard();
    if (!board) return;
    // A creation that fails would fail again for ever.
    while (!board->IsFull() && board->CreateItem(GIKey{1, "Tools"})) {
    }
}

void TestingPanel::AtSpwanCompositionItems() {
    const auto board = RequireBoard();
    if (!board || board->IsFull()) return;
    for (const GIKey& key : keyList) board->CreateItem(key);
}

void TestingPanel::AtCompeteTasks() {
    PlaceOrderItems([](auto& needs, TasksController& tasks) {
        // Covers just the active orders; AtCompeteAllTasks also takes those of the room that have
        // not come up yet.
        for (const auto& task : tasks.ActiveTasks()) AppendNeeds(needs, task->Objectives);
    });
}

void TestingPanel::AtCompeteDailyTasks() {
    PlaceOrderItems([](auto& needs, TasksController& tasks) { AppendDailyNeeds(needs, tasks); });
}

void TestingPanel::AtCompeteAllTasks() {
    PlaceOrderItems([](auto& needs, TasksController& tasks) {
        // In holiday play the controller's room is the holiday's, and there are no daily orders.
        for (const auto& task : tasks.RoomBox().AllTaskBoxes()) {
            // Finished orders need no more items.
            if (!task->Data()->IsCompleted) AppendNeeds(needs, task->Objectives);
        }
        if (PlayTypeMaster::IsStoryType()) AppendDailyNeeds(needs, tasks);
    });
}

void TestingPanel::AtCompleteRoom() {
    const auto orders = TasksMirrorController::Instance();
    const auto objects = RoomObjectsController::Instance();
    const auto rooms = World::Find<SelectRoomController>();
    // Later lines use all three controllers without another check, so the lack of any one ends the
    // cheat here.
    if (!SceneController::IsMetaNow() || !orders || !objects || !rooms) return Log::Info("{}", kMetaRequired);

    const bool isHoliday = PlayTypeMaster::IsHolidaysType();
    const Holidays holiday = PlayTypeMaster::CurrentHoliday();
    const int room = SelectRoomController::ActiveRoomID();
    TasksBigData& tasksRecord = orders->Data();
    RoomObjects::BigData& objectsRecord = objects->Data();
    // Story rooms are matched by room id and holidays by the number of the holiday, each in its
    // own list, so story room 2 and the holiday numbered 2 cannot be mixed up.
    RoomObjects::BigData::RoomData* objectsEntry =
        isHoliday
            ? FindRoom(objectsRecord.AllHolidayRooms, static_cast<int>(holiday), &RoomObjects::BigData::RoomData::Room)
            : FindRoom(objectsRecord.AllRooms, room, &RoomObjects::BigData::RoomData::Room);
    const auto config =
        isHoliday ? RoomMaster::GetHolidayRoomConfig(holiday) : RoomMaster::GetRoomConfig(room, Bundles::kStory);

    if (isHoliday) {
        RoomTasksHolidayData* entry = FindRoom(tasksRecord.RoomHolidayDatas, holiday, &RoomTasksHolidayData::Holiday);
        // All three parts are checked before the first change, so a missing one leaves the records
        // untouched instead of half completed. The story branch does the same.
        if (!entry || !objectsEntry || !config)
            return Log::Warning("No saved orders or objects of holiday {}", EnumName(holiday));
        for (const auto& task : entry->Tasks) task->IsCompleted = true;
    } else {
        RoomTasksData* entry = FindRoom(tasksRecord.RoomDatas, room, &RoomTasksData::RoomID);
        if (!entry || !objectsEntry || !config) return Log::Warning("No saved orders or objects of room {}", room);
        for (const auto& task : entry->Tasks) task->IsCompleted = true;
    }
    for (const auto& object : objectsEntry->AllObjects) {
        // An object that the configuration does not know is completed too and gets State1; Default
        // is for objects that are known to have a static behaviour.
        const auto objectConfig = config->GetConfigByName(object->RoomObjectName);
        object->Status = RoomObjectTaskStatus::TaskCompleted;
        object->SelectedSkin =
            objectConfig && objectConfig->StaticBehaviour() ? RoomObjectSkin::Default : RoomObjectSkin::State1;
    }
    // Both records are changed and marked before the room selection is told and the scene is
    // loaded again, so that what follows finds the orders and the objects completed together.
    tasksRecord.MarkData();
    objectsRecord.MarkData();
    rooms->AtLastTaskCompleted();
    if (const auto scenes = World::Find<SceneController>()) scenes->LoadScene(Scenes::Meta);
}

void TestingPanel::AtUpdateDailyTasks() {
    if (!RequireBoard()) return;
    if (const auto daily = World::Find<DailyQuestController>(Search::All)) {
        daily->GetAllTask();
    } else {
        Log::Error("на сцене нет dailyQuestController");
    }
    // The scene is loaded again even when there was no daily controller to ask.
    if (const auto scenes = World::Find<SceneController>()) scenes->LoadScene(Scenes::Core);
}

void TestingPanel::AtResetData() {
    // One confirmation at a time: further clicks do nothing while the popup is there.
    if (m_ConfirmPopup) return;
    m_ConfirmPopup = Instantiate(confirmPopupTemplate, Ref(GetNode()));
    m_ConfirmPopup->SetActive(true);
    m_ConfirmPopup->GetNode().SetLocalPosition(Vec2{});
    m_ConfirmPopup->close->OnClick.Subscribe(this, [this] { m_ConfirmPopup->GetNode().Destroy(); });
    m_ConfirmPopup->deleteButton->OnClick.Subscribe(this, &TestingPanel::AtConfirmedReset);
}

void TestingPanel::AtConfirmedReset() { DataReset::EraseAndBeginAgain(); }

void TestingPanel::AtDeleteSaveOnServer() {
    // The answer is logged without an owner, so it does not depend on the panel still being open.
    ServerDataLoader::DeleteSaveFromServer(
        {kNoOwner, [](bool deleted) { Log::Error("Save Deleted success: {}", deleted ? "True" : "False"); }});
}

void TestingPanel::AtUpdateCSV() {
    // A second click during a download would overwrite the count that the running callbacks are
    // lowering.
    if (m_SheetsPending > 0) return;
    // Only the sheets that the settings give an address: the others would never answer.
    std::vector<CSVDownloadInfo> sheets = CSVConfig::LoadInstance().items;
    // Works on a local list, which also gives the right number to wait for.
    std::erase_if(sheets, [](const CSVDownloadInfo& info) { return info.key.empty() || info.dowloadUrl.empty(); });
    if (sheets.empty()) {
        Toast("No sheet has an address", {200, 100});
        return Log::Warning("No sheet has an address to be downloaded from");
    }
    Toast("Updating...", {100, 100});
    // Set before the download starts, in case an answer comes at once. With three sheets the
    // callbacks lower it to 2, 1 and 0, and the last one calls AtSheetsStored.
    m_SheetsPending = static_cast<int>(sheets.size());
    CSVDownloader::UpdateAllStorages(sheets, {this, [this] {
                                                  if (--m_SheetsPending == 0) AtSheetsStored();
                                              }});
}

void TestingPanel::AtSheetsStored() {
    BalanceMaster::UseGoogleCSV();
    // A sheet that cannot be read must not break off the update, so the failure is logged and the
    // closing message still appears.
    try {
        GIConfigProvider::Reload();
    } catch (const std::exception& failure) {
        Log::Warning("The downloaded items sheet cannot be read, the one in use stays: {}", failure.what());
    }
    Toast("CSV Updated", {100, 100});
}

void TestingPanel::AtAdvertisingNetw() {
    Log::Info("Click On Ads Netw");
    Outside().ads->ShowMediationDebugger();
}

void TestingPanel::AtShowAds() {
    if (const auto ads = AdsController::Instance()) {
        ads->ShowRewardedInstance({this, [](bool shown) {
                                       // An advertisement that was not shown brings up no message.
                                       if (shown) Toast(fmt::format("ADS {}", "True"), {200, 200});
                                   }});
    }
}

void TestingPanel::AtChangelog() { ChangeLogPanel::Show(); }

void TestingPanel::AtTestingRoom() {
    // If the reference is empty or is not a room window, the button does nothing.
    if (const auto window = downloadRoomWindow.As<DownloadRoomTestingWindow>()) window->Show();
}

void TestingPanel::AtAnalytics() { AnalyticTestPanel::Show(); }

void TestingPanel::AtUpdateEventShop() {
    if (const auto shop = ShopEventController::Instance()) shop->RefreshLots();
}

void TestingPanel::AtCollectBattlePassRewards() {
    if (const auto battlePass = BattlePassController::Instance()) {
        battlePass->CollectReward();
    } else {
        Log::Info("Контроллер, через который можно собрать награду батлпаса, отсутствует на данной сцене");
    }
}

void TestingPanel::AtResetDailyBonus() {
    if (const auto bonus = DailyBonusController::Instance()) bonus->ResetDailyBonus();
}

void TestingPanel::AtNextRewardDailyBonus() {
    if (const auto bonus = DailyBonusController::Instance()) bonus->NextDay();
}

} // namespace qb
