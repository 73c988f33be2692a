#pragma once

#include "framework/save/data_controller.hpp"

namespace qb {

/// Keeps the saved records of the running scene: hands each data controller its record, writes the changed ones on a
/// timer and all of them at a forced save. One lives through the whole run; it reads the records anew in every scene.
/// A save that the disk refuses is logged, throws nothing, is tried again by the autosave, and is told to the player
/// (`SaveHealth`).
class DataManager : public Component {
public:
    using Controllers = std::vector<Ref<IDataController>>;

    // A scene's data stage.
    /// Forgets the previous scene's records. The first call also starts the autosave.
    void Initing();
    void AddDataControllers(const Controllers& controllers);
    /// Takes the controllers sorted by LoadOrder. A record comes from memory, the whole save or its file, or is new.
    void LoadAll(const Controllers& controllers);
    /// Hands the controllers the whole save's records in place of those that they hold. The other scenes' records come
    /// from it as those scenes start, since they have no files yet, whatever GeneralLoad says.
    void ReloadFromWholeSave();
    /// Nothing may be saved before the run's first LoadAll.
    bool IsDataLoadedFirstTime() const { return m_IsDataLoadedFirstTime; }

    // Saving. Features ask for a full save through MiniGameMaster::ForceSave.
    /// The autosave: the marked records, to their files only.
    void SaveAllChange();
    /// Every record, then the whole save, then the upload if `isServer` allows it and it is due or forced.
    void ForceSaveAll(bool isServer, bool forceServerSave);
    /// To the record files and the whole save in memory.
    void ForceSave(const Ref<IDataController>& controller) { ForceSaveControllers({controller}); }
    void ForceSaveControllers(const Controllers& controllers);
    void SetMarkControllers(const Controllers& controllers);
    /// For the rest of the scene, an autosave that writes one of these loaded records writes them all.
    static void KeepInStep(const Controllers& controllers);
    /// Writes back a record of another scene, to its file only.
    static void ForceSave(const BaseData& data, const std::string& nameController);
    /// The same, and to its entry of the whole save, which the next full save writes.
    static void ForceSaveWithWholeSave(const BaseData& data, const std::string& nameController);

    // Look-ups; null when there is no such record. One that is not loaded in this scene is read from its file as a
    // fresh object, whose changes are lost unless it is written back.
    static std::shared_ptr<BaseData> TryGetData(const std::string& name, bool checkBinary = true);
    static std::shared_ptr<BaseData> TryGetData(const IDataController& controller);
    /// Falls back on the whole save. Null too for a record of another class.
    template <class T>
    static std::shared_ptr<T> TryGetData(const std::string& name, bool checkBinary = true) {
        const auto parse = [](std::string_view json) -> std::shared_ptr<BaseData> {
            return BaseData::DeserializeFromJson<T>(json);
        };
        return std::dynamic_pointer_cast<T>(FindAnywhere(name, checkBinary, parse));
    }
    /// From the record's file alone.
    static std::shared_ptr<BaseData> TryLoadBinary(const std::string& name);
    static const std::string& GetControllerName(const IDataController& controller);

    // For developers.
    static void SimpleDeleteData();
    /// Downloaded bundles and preferences too.
    static void ForceDeleteAllData();

private:
    using Parser = std::shared_ptr<BaseData> (*)(std::string_view json);

    static std::shared_ptr<BaseData> FindAnywhere(const std::string& name, bool checkBinary, Parser parse);
    Routine AutosaveLoop();
    bool CheckDataLoaded() const;
    void UploadIfDue(bool isForced);

    /// Seconds of game time between two autosaves.
    float timeSaveLoop = 60;

    /// This scene's, one of each class, in the order of loading.
    Controllers m_DataControllers;
    /// The last upload by the device's clock, and the seconds to leave between two; 0 until the flags were read.
    DateTime m_TimeOfSaving;
    int m_ServerSaveCountdown = 0;
    bool m_IsInited = false;
    bool m_IsDataLoadedFirstTime = false;

    DESCRIBE(DataManager, (Component), timeSaveLoop)
};

} // namespace qb
