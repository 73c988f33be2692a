#pragma once

#include "framework/save/file_data_loader.hpp"
#include "framework/startup/controller.hpp"

namespace qb {

class DateSaveBaseData;
struct SavedProgress;

/// Asks a player on a new device whether to go on with the save that the server holds, or to start anew.
/// `ServerSaveWindow` implements it, in the start scene.
class IServerSaveQuestion {
public:
    /// Shows the player's standing in that save and, unless it is unset, the date of their last visit; then calls the
    /// answer that the player gives.
    virtual void Ask(const SavedProgress& progress, DateTime lastEnterGame, Callback<> onNewGame,
                     Callback<> onLoadGame) = 0;

protected:
    ~IServerSaveQuestion() = default;
};

/// Owns the whole save: reads it from its file and from the save server at start-up, lets a player on a new device
/// choose between a new game and the server's copy, and writes and uploads it. It lives from the start scene on.
class DataFullController : public Controller<DataFullController> {
public:
    void Preload() override;
    /// Reads the switches and begins the start-up loading.
    void Init() override;

    // The switches of the flags sheet. With all of them off the game uses record files only.
    /// Forced saves refresh the whole save and its file.
    bool GeneralSave() const { return m_GeneralSave; }
    /// Records come from the whole save first, even when their own files are newer.
    bool GeneralLoad() const { return m_GeneralLoad; }
    bool ServerSave() const { return m_ServerSave; }
    /// Without it neither the server's copy nor the file is ever read.
    bool ServerLoad() const { return m_ServerLoad; }

    // What the start-up waits for.
    bool IsLoadingComplete() const { return m_IsLoadingComplete; }
    void SetLoadingComplete(bool value) { m_IsLoadingComplete = value; }
    /// While the player has not answered, nothing is saved.
    bool IsChoiceAsked() const { return m_IsChoiceAsked; }

    // The JSON text of one record. A missing or damaged entry gives an empty text.
    void AddData(const std::string& controller, std::string_view json);
    std::string GetData(const std::string& controller) const;

    /// Reads the file again, if ServerLoad is on.
    void LoadFile();
    void SaveInFile() { m_FileDataLoader.Save(*m_Data); }
    /// Uploads, if ServerSave is on.
    void SaveItAll();

private:
    void ReadSwitches();
    void AtSaveLoaded(bool hasServerCopy);
    void AtSaveSended(bool isSent);
    Routine LoadFileSlow(bool isServerCheck);
    void UseLocalData(bool isFileRead);

    bool TryOfferServerSave();
    void ShowChooseServerDataWindow(const SavedProgress& progress, const std::shared_ptr<DateSaveBaseData>& visit);
    void OnNewGameChoice();
    void OnLoadGameChoice();

    /// Found anew in each start scene.
    Ref<IServerSaveQuestion> m_ServerSaveWindow;

    FileDataLoader m_FileDataLoader;
    std::shared_ptr<DataFull> m_LocalData = std::make_shared<DataFull>();
    std::shared_ptr<DataFull> m_ServerData = std::make_shared<DataFull>();
    /// The current whole save: one of its own until it becomes the very object of one of the two above.
    std::shared_ptr<DataFull> m_Data = std::make_shared<DataFull>();

    bool m_GeneralSave = false, m_GeneralLoad = false, m_ServerSave = false, m_ServerLoad = false;
    bool m_IsLoadingComplete = false;
    bool m_IsChoiceAsked = false;
    /// Cleared by the comparison of the two saves, which is made once in a run.
    bool m_IsFirstTime = true;

    DESCRIBE(DataFullController, (Component))
};

} // namespace qb
