/*
 * Moves records between the controllers, their own files and the whole save. In a scene's data
 * stage Initing empties the shared map of records, then LoadAll finds or creates a record for each
 * controller, enters it under the node's name and hands it over. Controllers and look-ups by name
 * thus share one live object, and edits need no copying back. The autosave walks that map for
 * marked records, while a forced save walks the controllers; both write through a SaveBatch, and
 * only the forced save goes on to the whole save and the upload.
 */
#include "framework/save/data_manager.hpp"
#include "framework/flags.hpp"

#include "engine/device/device.hpp"
#include "engine/storage/bundle_cache.hpp"
#include "engine/storage/folder.hpp"
#include "engine/storage/prefs.hpp"
#include "framework/save/data_full_controller.hpp"
#include "framework/save/record_files.hpp"
#include "framework/util/string_ex.hpp"

namespace qb {
namespace {

/// One loaded record. From a scene switch until the next data stage its controller is gone.
struct DataNode {
    Ref<IDataController> dataController;
    std::shared_ptr<BaseData> data;
    bool isKeptInStep = false;
};

// Kept outside the class instance because the static look-ups and KeepInStep need it too.
RunState<OrderedMap<std::string, DataNode>> g_AllDataNodes;

/// The record files of one save. A record loses its mark only if its file was written.
class SaveBatch {
public:
    void Add(const std::string& name, const std::shared_ptr<BaseData>& data) {
        // Stamped before Stage, so that the version is part of what is written.
        data->SetSavedVersion(Device::AppVersion());
        // Stored without the mark, a record that stays the same gives the same bytes at the next save.
        data->SetHasChanges(false);
        if (RecordFiles::Stage(*data, name)) {
            m_Records.push_back(data);
        } else {
            data->MarkData();
        }
    }

    void Write() const {
        if (RecordFiles::Commit()) return;
        // A failed commit concerns the whole batch, so every record staged in it is marked again
        // and the next autosave takes it up.
        for (const auto& data : m_Records) data->MarkData();
    }

private:
    std::vector<std::shared_ptr<BaseData>> m_Records;
};

// Say A and B are kept in step and C is not. If only A has changed, B gets the mark too and both
// go into the same batch; C is left alone. If only C has changed, nothing is marked here.
void ShareMarkAmongRecordsInStep() {
    const auto isMarked = [](const auto& entry) {
        return entry.second.isKeptInStep && entry.second.data->HasChanges();
    };
    if (std::ranges::none_of(*g_AllDataNodes, isMarked)) return;
    for (const auto& [name, node] : *g_AllDataNodes) {
        if (node.isKeptInStep) node.data->MarkData();
    }
}

void LogData(std::string_view message) { Log::Info("DATA >>> {}", message); }

// False when there is no DataFullController, so the game then works with the record files alone.
bool IsSwitchOn(bool (DataFullController::*isOn)() const) {
    const auto wholeSave = DataFullController::Instance();
    return wholeSave && (*wholeSave.*isOn)();
}

std::string WholeSaveEntry(const std::string& name) {
    const auto wholeSave = DataFullController::Instance();
    return wholeSave ? wholeSave->GetData(name) : "";
}

void PutInWholeSave(const std::string& name, const BaseData& data) {
    if (const auto wholeSave = DataFullController::Instance())
        RunIsolated([&] { wholeSave->AddData(name, data.ToJson()); });
}

void PrepareFolder(std::string_view purpose) {
    const std::string folder = fmt::format("{}/Json", RecordFiles::kFolder);
    const bool exists = DataFolder().Exists(folder);
    LogData(fmt::format("{} - Directory exist: {}", purpose, BoolText(exists)));
    try {
        if (!exists) DataFolder().CreateFolder(folder);
    } catch (const Error& failure) {
        // Only logged, so that the load or save which asked for the folder still goes on.
        Log::Error("{}", failure.what());
    }
}

std::shared_ptr<BaseData> Migrated(std::shared_ptr<BaseData> data, const IDataController& controller) {
    return data ? BrigeMaster::SetBrigeFromBinary(std::move(data), controller.AllBrigesConfig()) : nullptr;
}

/// Null for an entry that is missing, unreadable or of a class that the controller cannot take.
std::shared_ptr<BaseData> ParseEntry(const Ref<IDataController>& controller, const std::string& json) {
    try {
        // An empty text must not reach ParseData: DataController answers it with a new record,
        // which would hide a good one in the next source.
        const auto data = json.empty() ? nullptr : controller->ParseData(json);
        // DataController::Load casts the record to its own class and would be left with null for a
        // foreign one, so such an entry is refused here.
        if (!data || controller->CanLoad(*data)) return Migrated(data, *controller);
        Log::Error("The whole save's {} cannot be used: it holds a {}", DataManager::GetControllerName(*controller),
                   ClassName(*data));
    } catch (const std::exception& failure) {
        Log::Error("Ошибка парсинга даты в {0}: {1}", ClassName(*controller.GetObject()), failure.what());
    }
    return nullptr;
}

std::shared_ptr<BaseData> FromWholeSave(const Ref<IDataController>& controller, const std::string& name) {
    Log::Info("гружу из большого: {}", name);
    return ParseEntry(controller, WholeSaveEntry(name));
}

/// For a record that has no file of its own: after a restore, or once its file was lost.
std::shared_ptr<BaseData> FromWholeSaveInstead(const Ref<IDataController>& controller, const std::string& name) {
    const std::string json = WholeSaveEntry(name);
    if (json.empty()) return nullptr;
    Log::Info("{} has no file: it comes from the whole save", name);
    return ParseEntry(controller, json);
}

std::shared_ptr<BaseData> FromRecordFile(const IDataController& controller, const std::string& name) {
    if (!RecordFiles::Exists(name)) return nullptr;
    Log::Info("гружу из мелких {}", name);
    const auto data = Migrated(RecordFiles::Load(name), controller);
    // Unlike in ParseEntry, the class is checked after the migration, on the very object that Load
    // would receive.
    if (!data || controller.CanLoad(*data)) return data;
    RecordFiles::SetAside(name, fmt::format("it holds a {}", ClassName(*data)));
    return nullptr;
}

std::shared_ptr<BaseData> NewRecord(IDataController& controller, const std::string& name) {
    Log::Info("создаю новый {}", name);
    const auto data = controller.CreateNewData();
    // The new record enters the whole save in memory at once, before its migration and whatever
    // GeneralSave says.
    PutInWholeSave(name, Require(data, "the new record"));
    return Migrated(data, controller);
}

void LoadFromFile(const Ref<IDataController>& controller) {
    const std::string name = DataManager::GetControllerName(*controller);
    // Looks in memory only. A record found through the file look-up would skip the migration and
    // the class check that FromRecordFile makes.
    std::shared_ptr<BaseData> data = DataManager::TryGetData(name, false);
    if (!data) {
        // With GeneralLoad on, the order is whole save, record file, new record; with it off,
        // record file, whole save, new record. For example, with it off, a file holding a record
        // of the wrong class is set aside, then the whole save's entry is tried, and only if that
        // fails too does the controller get a new record.
        const bool isWholeSaveFirst = IsSwitchOn(&DataFullController::GeneralLoad);
        if (isWholeSaveFirst) data = FromWholeSave(controller, name);
        if (!data) data = FromRecordFile(*controller, name);
        if (!data && !isWholeSaveFirst) data = FromWholeSaveInstead(controller, name);
        if (!data) data = NewRecord(*controller, name);
        (*g_AllDataNodes)[name] = {controller, data};
    }
    controller->Load(data);
}

} // namespace

REGISTER(DataManager);

void DataManager::Initing() {
    if (!std::exchange(m_IsInited, true)) {
        Log::Info("Initing datamanager");
        World::KeepAcrossScenes(GetNode());
        StartRoutine(AutosaveLoop());
    }
    // The autosave walks only this map, so changes from the previous scene have to be written
    // before this point.
    g_AllDataNodes->clear();
    m_DataControllers.clear();
}

void DataManager::AddDataControllers(const Controllers& controllers) {
    for (const auto& controller : controllers) {
        // Controllers are compared by their actual class, not by node name, so a second node of
        // the same class is refused even under another name.
        const auto isSameClass = [&added = *controller](const Ref<IDataController>& known) {
            return known && typeid(*known) == typeid(added);
        };
        if (std::ranges::any_of(m_DataControllers, isSameClass)) {
            Log::Error("data controller with name: {} already added in context, check your initialization",
                       ClassName(*controller.GetObject()));
        } else {
            m_DataControllers.push_back(controller);
        }
    }
}

void DataManager::LoadAll(const Controllers& controllers) {
    AddDataControllers(controllers);
    const auto wholeSave = DataFullController::Instance();
    // Has to come before the records are loaded, since with GeneralLoad on the entries read here
    // win over the record files.
    if (wholeSave && wholeSave->GeneralLoad()) wholeSave->LoadFile();
    PrepareFolder("Load");
    for (const auto& controller : controllers) LoadFromFile(controller);
    if (wholeSave) wholeSave->SetLoadingComplete(true);
    m_IsDataLoadedFirstTime = true;
}

void DataManager::ReloadFromWholeSave() {
    for (const auto& controller : m_DataControllers) {
        const std::string name = GetControllerName(*controller);
        // A controller without a usable entry keeps the record it holds. For the others the map is
        // updated as well, so that look-ups and saves by name find the restored object.
        if (const auto data = FromWholeSave(controller, name)) {
            (*g_AllDataNodes)[name] = {controller, data};
            controller->Load(data);
        }
    }
}

Routine DataManager::AutosaveLoop() {
    for (;;) {
        co_await Seconds{timeSaveLoop};
        RunIsolated([this] { SaveAllChange(); });
    }
}

bool DataManager::CheckDataLoaded() const {
    if (!m_IsDataLoadedFirstTime) Log::Error("data couldnt be saved, because it is not loaded");
    return m_IsDataLoadedFirstTime;
}

void DataManager::SaveAllChange() {
    // A player's file written before the answer would keep the question from ever being asked again.
    if (!CheckDataLoaded() || IsSwitchOn(&DataFullController::IsChoiceAsked)) return;
    PrepareFolder("Save");
    // Has to run before the loop, which skips unmarked records.
    ShareMarkAmongRecordsInStep();
    SaveBatch batch;
    // Walks a copy, because ValidateSave runs a controller's own code, and a record added to the
    // map meanwhile must not disturb the loop.
    for (const auto& [name, node] : OrderedMap(*g_AllDataNodes)) {
        if (!node.data->HasChanges()) continue;
        // Validation comes before Add, so that corrections it makes to the record are still
        // written.
        if (const auto validatable = node.dataController.As<IDataControllerValidatable>()) {
            RunIsolated([&] { validatable->ValidateSave(); });
        }
        batch.Add(name, node.data);
    }
    batch.Write();
}

void DataManager::ForceSaveAll(bool isServer, bool forceServerSave) {
    if (!CheckDataLoaded()) return;
    if (IsSwitchOn(&DataFullController::IsChoiceAsked)) {
        return Log::Error("data couldnt be saved, because it is not answer new game or load");
    }
    // All controllers prepare before the first record is stored, so a change that one makes to
    // another's record is included.
    for (const auto& controller : m_DataControllers) {
        if (const auto preparing = controller.As<IDataWithSavePrepare>())
            RunIsolated([&] { preparing->PrepareToSave(); });
    }
    ForceSaveControllers(m_DataControllers);

    // The record files are written by now in any case; the whole save's file and the upload depend
    // on GeneralSave.
    if (!IsSwitchOn(&DataFullController::GeneralSave)) return;
    // ForceSaveControllers has just refreshed the entries in memory, which is what makes the file
    // and the upload current.
    DataFullController::Instance()->SaveInFile();
    if (isServer) UploadIfDue(forceServerSave);
}

void DataManager::UploadIfDue(bool isForced) {
    if (m_ServerSaveCountdown == 0) {
        Log::Info("init ServerSaveCountdown");
        m_ServerSaveCountdown = Flags::GetInt("ServerSaveCountdown", 60);
    }
    const DateTime now = Clock::LocalNow();
    // The absolute difference copes with a clock that was set back. With a countdown of 60, an
    // upload at 12:00:00 makes one at 12:00:45 wait, while 12:01:01 is due; if the clock now shows
    // 11:00:00, the difference is 3600 and the upload goes ahead instead of waiting an hour.
    if (!isForced && std::abs((now - m_TimeOfSaving).TotalSeconds()) <= m_ServerSaveCountdown) return;
    // Noted before the result is known, so a failed upload also starts the waiting time anew.
    m_TimeOfSaving = now;
    Log::Info("save started");
    DataFullController::Instance()->SaveItAll();
}

void DataManager::ForceSaveControllers(const Controllers& controllers) {
    SaveBatch batch;
    for (const auto& controller : controllers) {
        const auto data = controller ? TryGetData(*controller) : nullptr;
        if (!data) continue;
        const std::string& name = GetControllerName(*controller);
        if (IsSwitchOn(&DataFullController::GeneralSave)) {
            // Add stamps the version too, but only after the whole save's entry has been made, so
            // that entry needs it here.
            data->SetSavedVersion(Device::AppVersion());
            PutInWholeSave(name, *data);
        }
        batch.Add(name, data);
    }
    batch.Write();
}

void DataManager::SetMarkControllers(const Controllers& controllers) {
    for (const auto& controller : controllers) {
        if (const auto data = TryGetData(*controller)) data->MarkData();
    }
}

void DataManager::KeepInStep(const Controllers& controllers) {
    for (const auto& controller : controllers) g_AllDataNodes->At(GetControllerName(*controller)).isKeptInStep = true;
}

void DataManager::ForceSave(const BaseData& data, const std::string& nameController) {
    // The record is const here: unlike in a SaveBatch, its mark and saved version stay as they
    // are.
    if (RecordFiles::Stage(data, nameController)) RecordFiles::Commit();
}

void DataManager::ForceSaveWithWholeSave(const BaseData& data, const std::string& nameController) {
    ForceSave(data, nameController);
    if (IsSwitchOn(&DataFullController::GeneralSave)) PutInWholeSave(nameController, data);
}

std::shared_ptr<BaseData> DataManager::TryGetData(const std::string& name, bool checkBinary) {
    if (const DataNode* node = g_AllDataNodes->Find(name)) return node->data;
    // A record read from its file here has not passed through the controller's migrations, unlike
    // one that was loaded for the scene.
    return checkBinary ? TryLoadBinary(name) : nullptr;
}

std::shared_ptr<BaseData> DataManager::TryGetData(const IDataController& controller) {
    return TryGetData(GetControllerName(controller));
}

std::shared_ptr<BaseData> DataManager::FindAnywhere(const std::string& name, bool checkBinary, Parser parse) {
    // Returned whatever its class. If it is not the one asked for, the typed TryGetData gives null
    // without trying the whole save.
    if (const auto data = TryGetData(name, checkBinary)) {
        Log::Info("достал дату из маленьких");
        return data;
    }
    const std::string json = WholeSaveEntry(name);
    if (json.empty()) {
        Log::Info("вообще дату не достал");
        return nullptr;
    }
    try {
        const auto data = parse(json);
        Log::Info("достал дату из больших {}", name);
        return data;
    } catch (const Error&) {
        Log::Info("ошибка дату не удалось достать");
        return nullptr;
    }
}

std::shared_ptr<BaseData> DataManager::TryLoadBinary(const std::string& name) { return RecordFiles::Load(name); }

const std::string& DataManager::GetControllerName(const IDataController& controller) {
    // Throws std::bad_cast for a controller that is not a Component, so every data controller has
    // to be one.
    return dynamic_cast<const Component&>(controller).Name();
}

void DataManager::SimpleDeleteData() {
    LogData("Delete Data Folder");
    if (!RecordFiles::DeleteAll()) return LogData("Data already empty");
    // Without this the autosave could write the deleted records back from memory.
    g_AllDataNodes->clear();
    LogData("Data deleted");
}

void DataManager::ForceDeleteAllData() {
    BundleCache::Clear();
    Prefs::DeleteAll();
    SimpleDeleteData();
}

} // namespace qb
