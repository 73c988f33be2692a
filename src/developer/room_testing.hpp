#pragma once

#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "framework/util/smart_pool.hpp"

namespace qb {

struct SelectRoomBigConfig;

/// One story room in the room-bundle window: whether its content is here, a button to load or remove it, and one to
/// choose it as the room to go to.
class DownloadRoomTestingRow : public Component {
public:
    Event<int> OnClickOpenRoom;
    Event<int> OnClickLoadRoom;
    Event<int> OnClickRemoveRoom;

    int Id() const { return m_Id; }
    bool HaveRoom() const { return m_HaveRoom; }
    void Set(int id, bool haveRoom);
    void SetPresence(bool haveRoom);
    void SetChosen(bool chosen);

private:
    void Awake() override;

    Ref<Text> m_nameLabelRoom;
    Ref<Button> m_loadButton;
    Ref<Text> m_loadButtonText;
    Ref<Button> m_startRoomButton;
    std::shared_ptr<Sprite> greenButton;
    std::shared_ptr<Sprite> blueButton;
    int m_Id = 0;
    bool m_HaveRoom = false;

    DESCRIBE(DownloadRoomTestingRow, (), m_nameLabelRoom, m_loadButton, m_loadButtonText, m_startRoomButton,
             greenButton, blueButton)
};

/// Loads and removes the story rooms' bundles, and goes to a chosen room when it closes (room 0 without a choice).
class DownloadRoomTestingWindow : public Component {
public:
    void Show();
    void Hide();

private:
    void Awake() override;
    void AtLoad(int id);
    void AtRemove(int id);
    void AtOpen(int id);
    Ref<DownloadRoomTestingRow> RowOf(int id) const;

    Ref<Node> parentPool;
    Ref<DownloadRoomTestingRow> rowTemplate;
    Ref<Button> closeButton;
    /// Optional: otherwise the common room configuration.
    std::shared_ptr<SelectRoomBigConfig> configRoom;

    std::vector<Ref<DownloadRoomTestingRow>> m_RowList;
    SmartPool<DownloadRoomTestingRow> m_Pool;
    int m_OpenRoomId = 0;
    int m_RoomIdLoad = 0;

    DESCRIBE(DownloadRoomTestingWindow, (), parentPool, rowTemplate, closeButton, configRoom)
};

/// A button that jumps to one story room.
class TestingRoomButton : public Component {
public:
    void Set(int idRoom);

private:
    void Awake() override;

    Ref<Button> btn;
    Ref<Text> text;
    int m_IdRoom = 0;

    DESCRIBE(TestingRoomButton, (), btn, text)
};

/// A button for every story room.
class RoomGrid : public Component {
public:
    void OnClosePAnel();

private:
    void OnEnable() override;
    void OnDisable() override { OnClosePAnel(); }

    Ref<TestingRoomButton> buttonTemplate;
    SmartPool<TestingRoomButton> m_SmartPool;
    std::vector<Ref<TestingRoomButton>> m_TestingRoomButtons;

    DESCRIBE(RoomGrid, (), buttonTemplate)
};

} // namespace qb
