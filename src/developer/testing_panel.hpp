#pragma once

#include "board/model/gi_key.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/text.hpp"
#include "framework/util/smart_pool.hpp"

namespace qb {

class TasksController;

/// A button that spawns one type of item.
class TestingItemButton : public Component {
public:
    Event<Ref<TestingItemButton>> OnClick;

    const GIKey& Value() const { return m_Value; }
    void SetValue(const GIKey& key);

private:
    void Awake() override;

    Ref<Button> button;
    Ref<Image> image;
    GIKey m_Value;

    DESCRIBE(TestingItemButton, (), button, image)
};

/// The buttons of one collection, in the collection's order.
class TestingItemsRow : public Component {
public:
    Event<Ref<TestingItemButton>> OnItemClick;

    const std::string& Collection() const { return m_Collection; }
    void SetCollection(const std::string& collection);

private:
    Ref<Text> collectionLabel;
    Ref<Node> root;
    Ref<TestingItemButton> buttonTemplate;
    std::string m_Collection;

    DESCRIBE(TestingItemsRow, (), collectionLabel, root, buttonTemplate)
};

/// A group of the items sheet: its name, and its collections behind a button that folds them away.
class TestingGroupRows : public Component {
public:
    /// The list starts folded.
    void SetGroup(const std::string& group, const Callback<GIKey>& atItemClick);

private:
    Ref<Button> m_openMaskButton;
    Ref<Node> m_scroll;
    Ref<TestingItemsRow> rowTemplate;
    Ref<Text> m_label;

    DESCRIBE(TestingGroupRows, (), m_openMaskButton, m_scroll, rowTemplate, m_label)
};

/// Sets the player's level from a typed whole number.
class TestingLevelUp : public Component {
private:
    void Awake() override;
    void AtOk();

    Ref<InputField> m_inputField;
    Ref<Button> okButton;

    DESCRIBE(TestingLevelUp, (), m_inputField, okButton)
};

/// Asks before the local data is erased. Its buttons are wired by the panel.
class TestingConfirmPopup : public Component {
public:
    Ref<Button> close;
    Ref<Button> deleteButton;

    DESCRIBE(TestingConfirmPopup, (), close, deleteButton)
};

/// The developer panel that the cheat button opens: tabs of item spawners, actions on the live game, the testing flags,
/// the clock and the rooms. Actions that need one scene do nothing in the other. While a panel exists the board and the
/// room ignore taps.
class TestingPanel : public Component {
public:
    struct CheatPanel {
        Ref<Button> button;
        Ref<Node> panel;

        DESCRIBE(CheatPanel, (), button, panel)
    };

    /// Remembers the selected tab across panels and runs.
    static constexpr std::string_view PP_ACTIVE_PANEL_KEY = "TESTING_SelectedCheatPanel";

    /// Whether the running scene has a panel open.
    static bool IsAnyOpen();

    /// The name of the selected tab.
    std::string ActivePanel() const;
    /// Copies the player id for a bug report.
    void CopyUserID();
    void Remove();

    // The actions, each called "At" + the name of its button under `cheatParent`.
    void AtAddEnergy();
    void AtRemoveEnergy();
    void AtAddSoft();
    void AtAddHard();
    void AtAddEvent();
    void AtClearField();
    void AtSpamItems();
    void AtSpwanCompositionItems();
    void AtCompeteTasks();
    void AtCompeteDailyTasks();
    void AtCompeteAllTasks();
    void AtCompleteRoom();
    void AtUpdateDailyTasks();
    void AtResetData();
    void AtDeleteSaveOnServer();
    void AtUpdateCSV();
    void AtAdvertisingNetw();
    void AtShowAds();
    void AtChangelog();
    void AtTestingRoom();
    void AtAnalytics();
    void AtUpdateEventShop();
    void AtCollectBattlePassRewards();
    void AtResetDailyBonus();
    void AtNextRewardDailyBonus();

private:
    void Awake() override;
    void Update() override;

    void FillItemGroups();
    void BindActions();
    void SelectPanel(const CheatPanel& tab);
    /// On the board, or in the pocket of the current play type when the board is full or absent.
    static void PlaceItem(const GIKey& key);
    /// The items that the orders which `gather` takes ask for, each as many times as asked; only on the board.
    static void PlaceOrderItems(
        const std::function<void(std::vector<std::pair<GIKey, int>>&, TasksController&)>& gather);
    void AtConfirmedReset();
    void AtSheetsStored();

    std::vector<CheatPanel> panels;
    Ref<Node> cheatParent;
    Ref<Node> allItemsParent;
    Ref<TestingGroupRows> groupRowTemplate;
    Ref<TestingConfirmPopup> confirmPopupTemplate;
    Ref<InputField> userIDField;
    Ref<Button> copyButton;
    Ref<Button> closeButton;
    Ref<Button> hideLogButton;
    Ref<Text> m_FpsText;
    Ref<TestingLevelUp> testingLevelUp;
    std::vector<GIKey> keyList;
    /// For the room-bundle tab.
    Ref<Component> downloadRoomWindow;

    int m_ActivePanel = -1;
    SmartPool<TestingGroupRows> m_PoolGroup;
    float m_SinceFpsShown = 0;
    Ref<TestingConfirmPopup> m_ConfirmPopup;
    /// Sheet downloads that have not answered yet.
    int m_SheetsPending = 0;

    DESCRIBE(TestingPanel, (), panels, cheatParent, allItemsParent, groupRowTemplate, confirmPopupTemplate, userIDField,
             copyButton, closeButton, hideLogButton, m_FpsText, testingLevelUp, keyList, downloadRoomWindow)
};

} // namespace qb
