/*
 * Decides at start-up which copy of the whole save the game goes on with, and later encodes
 * records into it. With or without a server request, Init leads to AtSaveLoaded, whose routine
 * reads the file into m_LocalData. That copy is then adopted, or the player is asked to choose,
 * and the answer decides which object m_Data points to. From then on AddData and GetData work on
 * that object, and saving writes or uploads it.
 */
#include "framework/save/data_full_controller.hpp"

#include "engine/storage/prefs.hpp"
#include "framework/flags.hpp"
#include "framework/save/data_manager.hpp"
#include "framework/save/date_save_data_controller.hpp"
#include "framework/save/save_encoders.hpp"
#include "framework/save/saved_progress.hpp"
#include "framework/save/server_data_loader.hpp"
#include "framework/startup/mini_game_master.hpp"
#include "framework/util/string_ex.hpp"

namespace qb {
namespace {

// Entries are stored under the name of the controller's node, so these must match the names of
// those nodes.
constexpr const char* kPlayerRecord = "PlayerController";
constexpr const char* kVisitRecord = "DateSaveDataController";

/// Null for an entry that is missing or damaged.
template <class T>
std::shared_ptr<T> GetSaveDate(const DataFull& container, const std::string& name) {
    const std::string encoded = container.GetData(name);
    try {
        return encoded.empty() ? nullptr : BaseData::DeserializeFromJson<T>(DecodeSaveOfAnyAge(encoded));
    } catch (const Error&) {
        Log::Error("ошибка во внутренних файлах сохранения в контроллере, {}", name);
        return nullptr;
    }
}

bool ReadSwitch(std::string_view key) {
    const bool isOn = Flags::GetInt(key) != 0;
    Log::Info("m_{}: {}", key, BoolText(isOn));
    return isOn;
}

} // namespace

REGISTER(DataFullController, Stage{Phase1p5, 5, kAnalyticProxy});

void DataFullController::Preload() {
    Controller::Preload();
    World::KeepAcrossScenes(GetNode());
    // The window dies with the first start scene; a later one brings its own.
    if (!m_ServerSaveWindow) m_ServerSaveWindow = World::Find<IServerSaveQuestion>(Search::All);
}

void DataFullController::Init() {
    ReadSwitches();
    Log::Info("DataFullController initializing");
    if (m_ServerLoad) {
        // After a restore, m_Data and m_LocalData are the very object of m_ServerData. A fresh one
        // keeps a later download out of the current save.
        m_ServerData = std::make_shared<DataFull>();
        ServerDataLoader::Load(m_ServerData, {this, &DataFullController::AtSaveLoaded});
    } else {
        // Without a server request the same path is taken, so that m_IsLoadingComplete still gets
        // set.
        AtSaveLoaded(false);
    }
}

void DataFullController::ReadSwitches() {
    m_GeneralSave = ReadSwitch("GeneralSave");
    m_GeneralLoad = ReadSwitch("GeneralLoad");
    m_ServerSave = ReadSwitch("ServerSave");
    m_ServerLoad = ReadSwitch("ServerLoad");
}

void DataFullController::AddData(const std::string& controller, std::string_view json) {
    m_Data->ChangeData(controller, CompressedDataEncoder::Encode(json));
}

std::string DataFullController::GetData(const std::string& controller) const {
    try {
        return CompressedDataEncoder::Decode(m_Data->GetData(controller));
    } catch (const Error&) {
        // The empty text makes DataManager treat a damaged entry as a missing one and go on to its
        // next source.
        Log::Error("broken coding object in: {}", controller);
        return {};
    }
}

void DataFullController::LoadFile() {
    if (m_ServerLoad) UseLocalData(m_FileDataLoader.Load(*m_LocalData));
}

void DataFullController::SaveItAll() {
    if (m_ServerSave) ServerDataLoader::Save(*m_Data, {this, &DataFullController::AtSaveSended});
}

void DataFullController::AtSaveLoaded(bool hasServerCopy) { StartRoutine(LoadFileSlow(hasServerCopy)); }

void DataFullController::AtSaveSended(bool isSent) {
    if (!isSent) Log::Error("Ошибка отправки на сервер");
}

Routine DataFullController::LoadFileSlow(bool isServerCheck) {
    co_await NextFrame{};
    if (m_ServerLoad) {
        const bool isFileRead = m_FileDataLoader.Load(*m_LocalData);
        // The file has to be read first, because TryOfferServerSave looks for the player's record
        // in m_LocalData. If the question is asked, m_Data stays as it is until the answer.
        if (!isServerCheck || !TryOfferServerSave()) UseLocalData(isFileRead);
    }
    // Set even while the question is open. What holds back the saves until the answer is
    // IsChoiceAsked, not this flag.
    m_IsLoadingComplete = true;
    Log::Info("Loading DataFullController complete");
}

void DataFullController::UseLocalData(bool isFileRead) {
    Log::Info("skip server loading data");
    // From here both pointers share one object: AddData changes m_LocalData too, and a later
    // LoadFile reads into the current save.
    if (isFileRead) m_Data = m_LocalData;
}

bool DataFullController::TryOfferServerSave() {
    // A damaged player record in the local save counts as none, since GetSaveDate gives null for
    // it. The one comparison of the run is used up only past this check.
    if (!m_IsFirstTime || GetSaveDate<SavedProgress>(*m_LocalData, kPlayerRecord)) return false;
    Log::Info("пробую сейв с сервера сравнить с локальным");
    m_IsFirstTime = false;
    try {
        const auto progress = GetSaveDate<SavedProgress>(*m_ServerData, kPlayerRecord);
        const auto visit = GetSaveDate<DateSaveBaseData>(*m_ServerData, kVisitRecord);
        // The player's own record file counts as well as the whole save's file. If it can be read,
        // no question is asked and the local save is used, even when the server has progress.
        const bool hasPlayedHere = DataManager::TryLoadBinary(kPlayerRecord) != nullptr;
        Log::Info("что-то работает");
        if (progress && !hasPlayedHere) ShowChooseServerDataWindow(*progress, visit);
    } catch (const std::exception& failure) {
        Log::Error("couldnt find data in server save or local {}", failure.what());
    }
    return m_IsChoiceAsked;
}

void DataFullController::ShowChooseServerDataWindow(const SavedProgress& progress,
                                                    const std::shared_ptr<DateSaveBaseData>& visit) {
    Log::Info("Server save was found");
    if (!visit) Log::Error("dateSave is null");
    m_ServerSaveWindow->Ask(progress, visit ? visit->Time : DateTime(), {this, &DataFullController::OnNewGameChoice},
                            {this, &DataFullController::OnLoadGameChoice});
    // Set only after Ask has returned: if it throws, TryOfferServerSave logs the failure and
    // returns false, and the local save is used.
    m_IsChoiceAsked = true;
}

void DataFullController::OnNewGameChoice() {
    m_Data = m_LocalData;
    m_IsLoadingComplete = true;
    m_IsChoiceAsked = false;
}

void DataFullController::OnLoadGameChoice() {
    // Cleared first, because DataManager refuses a full save, such as the one requested at the
    // end, while the question counts as open.
    m_IsChoiceAsked = false;
    // The file, read again at a scene's start, gives back the chosen save and no entry of the one on the device.
    m_Data = m_LocalData = m_ServerData;
    // Whatever the switches: a kill after this point still finds the chosen save at the next start.
    SaveInFile();
    // A restored player is not reported as a new one.
    Prefs::SetInt("FirstLaunchSend", 1);
    // The controllers were given new records while the question was open; the save must not store those.
    if (const auto dataManager = World::Find<DataManager>()) dataManager->ReloadFromWholeSave();
    MiniGameMaster::ForceSave(false, false);
}

} // namespace qb
