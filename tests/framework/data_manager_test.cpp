/*
 * Runs the save system against a folder that starts without saves. Two controllers, jar and purse,
 * hold the same kind of record, so a test can change one and watch the other. A value goes from a
 * controller's Data() through DataManager into a record file, and OnDisk decodes that file without
 * asking the manager. StartGame stands for a restart, RunDataStage for the loading of the next
 * scene.
 */
#include "framework/save/data_manager.hpp"

#include <zlib.h>

#include "framework/save/little_endian.hpp"
#include "framework/save/record_files.hpp"
#include "framework/time/time_master.hpp"
#include "support/game_test.hpp"

namespace qb {

struct JarData : BaseData {
    int coins = 0;
    std::shared_ptr<RefTimer> timer;
    DESCRIBE(JarData, (BaseData), coins, timer)
};
REGISTER(JarData);

struct OldJarData : BaseData {
    int dozens = 0;
    DESCRIBE(OldJarData, (BaseData), dozens)
};
REGISTER(OldJarData);

// Turns an old record into the current class, 2 dozens into 24 coins, and hands anything else back
// untouched.
struct JarBrige : BinaryBrigeConfig {
    std::shared_ptr<BaseData> Brige(std::shared_ptr<BaseData> data) override {
        const auto old = std::dynamic_pointer_cast<OldJarData>(data);
        if (!old) return data;
        const auto jar = std::make_shared<JarData>();
        jar->coins = old->dozens * 12;
        return jar;
    }
    DESCRIBE(JarBrige, (BinaryBrigeConfig))
};
REGISTER(JarBrige);

struct TestJar : Component, DataController<JarData>, IDataControllerValidatable {
    void ValidateSave() override { Data().coins = std::max(Data().coins, 0); }
    DESCRIBE(TestJar, (Component, DataController<JarData>))
};
REGISTER(TestJar);

// Has no validation and, in the test scene, no migrations, unlike TestJar.
struct TestPurse : Component, DataController<JarData> {
    DESCRIBE(TestPurse, (Component))
};
REGISTER(TestPurse);

namespace {

constexpr std::string_view kJarFile = "Data/Jar.data";

/// A whole record file whose header names another class.
std::string NamingClass(const std::string& file, std::string_view name) {
    // The header is the mark QBR1 and a four-byte checksum. The search for the zero that ends the
    // name starts behind it, since a checksum may contain zero bytes. The checksum is made anew so
    // that reading gets as far as the class name.
    constexpr std::size_t kHeaderSize = 8;
    const std::string body = std::string(name) + file.substr(file.find('\0', kHeaderSize));
    const uLong checksum = crc32_z(0, reinterpret_cast<const Bytef*>(body.data()), body.size());
    return "QBR1" + LittleEndian::Write(static_cast<std::uint32_t>(checksum)) + body;
}

class DataManagerTest : public GameTest {
protected:
    void SetUp() override {
        // The folder holds only what the test writes.
        lessonsDone = false;
        SetResource("Migrations/Jar", R"(<AllBrigesConfig><binaryBrigeConfig class="JarBrige"/></AllBrigesConfig>)");
        StartGame();
    }

    void StartGame() {
        OpenScene(R"(<Node name="Manager" from="Misc/DataManager"/>
                     <Node name="Jar"><TestJar allBrigesConfig="Migrations/Jar"/></Node>
                     <Node name="Purse"><TestPurse/></Node>)");
        manager = World::Find<DataManager>();
        jar = World::Find<TestJar>();
        purse = World::Find<TestPurse>();
        RunDataStage();
    }
    void RunDataStage() {
        manager->Initing();
        manager->LoadAll({jar, purse});
    }
    void SaveWith(int coins) {
        jar->Data().coins = purse->Data().coins = coins;
        manager->ForceSaveAll(false, false);
    }
    std::shared_ptr<JarData> OnDisk(std::string_view file) {
        return std::dynamic_pointer_cast<JarData>(RecordFiles::Decode(Data().Read(file).value()));
    }

    Ref<DataManager> manager;
    Ref<TestJar> jar;
    Ref<TestPurse> purse;
};

TEST_F(DataManagerTest, RecordsSurviveARestartWithTheirSubclassesAndExactDates) {
    // The quarter second shows whether the file keeps exact times; the JSON text gives whole
    // seconds only.
    const DateTime start = TimeMaster::Now().AddSeconds(0.25);
    jar->Data().timer = std::make_shared<RefSkipableTimer>(600, start, 30);
    SaveWith(5);
    const std::string json = jar->Data().ToJson();
    StartGame();

    for (const auto& record : {DataManager::TryGetData<JarData>("Jar"), BaseData::DeserializeFromJson<JarData>(json)}) {
        EXPECT_EQ(record->coins, 5);
        EXPECT_EQ(record->SavedVersion(), Device::AppVersion());
        // The cast throws unless the field still holds the subclass.
        EXPECT_EQ(dynamic_cast<RefSkipableTimer&>(*record->timer).skipped, 30);
    }
    EXPECT_EQ(jar->Data().timer->StartTime(), start);
    EXPECT_TRUE(ParseJson(json)["$type"].IsNull());
    EXPECT_EQ(ParseJson(json)["HasChanges"], Value(false));
    EXPECT_EQ(ParseJson(json)["timer"]["start_time"]["data"], Value("12.3.2025 12:00:00"));
}

TEST_F(DataManagerTest, AutosaveValidatesAndWritesOnlyMarkedRecords) {
    SaveWith(1);
    // Only the jar is marked. Its -4 is raised to 0 by ValidateSave before writing, while the
    // purse's -4 stays in memory and its file keeps 1.
    jar->Data().coins = purse->Data().coins = -4;
    jar->Data().MarkData();
    Skip(58);
    EXPECT_EQ(OnDisk(kJarFile)->coins, 1);
    Skip(4);
    EXPECT_EQ(OnDisk(kJarFile)->coins, 0);
    EXPECT_EQ(OnDisk("Data/Purse.data")->coins, 1);
    EXPECT_FALSE(jar->Data().HasChanges());
}

TEST_F(DataManagerTest, AutosaveWritesTheRecordOfAControllerThatIsGone) {
    // No controller is left to hand over the record, so the manager must hold on to it itself.
    jar->Data().coins = 9;
    jar->GetNode().Destroy();
    Skip(62);
    EXPECT_EQ(OnDisk(kJarFile)->coins, 9);
}

TEST_F(DataManagerTest, AnUnchangedRecordCostsNoDiskAccess) {
    SaveWith(1);
    // Loading must leave the manager knowing what the files contain, so that a marked record with
    // equal content is skipped.
    RunDataStage();
    // Neither a write nor a look at the file could miss this.
    Data().Remove(kJarFile);
    jar->Data().MarkData();
    purse->Data().coins = 2;
    manager->ForceSaveAll(false, false);
    EXPECT_FALSE(Data().Exists(kJarFile));
    EXPECT_EQ(OnDisk("Data/Purse.data")->coins, 2);
}

TEST_F(DataManagerTest, AFullDiskLosesNothingAndTheSaveIsTriedAgain) {
    AllowError("No space left");
    SaveWith(1);
    {
        // Writing the purse fails while this object lives. Both files must then stay at 1, the
        // jar's too, and no temporary file may be left over.
        const test::FullDisk disk("Purse");
        SaveWith(2);
        EXPECT_TRUE(jar->Data().HasChanges());
        Skip(62);
        EXPECT_EQ(OnDisk(kJarFile)->coins, 1) << "half a save could lose or double an item";
        EXPECT_EQ(OnDisk("Data/Purse.data")->coins, 1);
        EXPECT_THAT(Data().Subfolder("Data").List(), testing::ElementsAre("Jar.data", "Json", "Purse.data"));

        RunDataStage();
        EXPECT_EQ(purse->Data().coins, 2) << "the next scene must not go back to the old files";
    }
    Skip(62);
    EXPECT_EQ(OnDisk(kJarFile)->coins, 2);
    EXPECT_EQ(OnDisk("Data/Purse.data")->coins, 2);
}

TEST_F(DataManagerTest, AnUnreadableFileIsKeptAsideAndItsRecordStartsAnew) {
    AllowError("The record Purse cannot be read");
    SaveWith(7);
    const std::string good = Data().Read("Data/Purse.data").value();
    std::string flipped = good;
    flipped.back() ^= 1;
    // In order: empty, cut within the 8-byte header, short by one byte, one bit flipped, a valid
    // record of a class the purse has no migration for, a class that is no record, and an unknown
    // class.
    const std::vector<std::string> contents{"",
                                            good.substr(0, 6),
                                            good.substr(0, good.size() - 1),
                                            flipped,
                                            RecordFiles::Encode(OldJarData()),
                                            NamingClass(good, "DataManager"),
                                            NamingClass(good, "NoSuchRecord")};

    for (const std::string& content : contents) {
        Quit();
        Data().Write("Data/Purse.data", content);
        StartGame();
        EXPECT_EQ(purse->Data().coins, 0);
        EXPECT_EQ(jar->Data().coins, 7);
        // Puts a valid purse back for the next round. The jar's 7 shows each time that damage to
        // one file leaves the other alone.
        SaveWith(7);
    }
    std::vector<std::string> kept;
    for (const std::string& name : Data().Subfolder("Data").List()) {
        if (name.starts_with("Purse.data.damaged")) kept.push_back(Data().Read("Data/" + name).value());
    }
    // Equality in order also proves that no kept copy overwrites an earlier one.
    EXPECT_EQ(kept, contents);

    Quit();
    Data().Remove("Data/Purse.data");
    Data().CreateFolder("Data/Purse.data");
    StartGame();
    SaveWith(8);
    EXPECT_EQ(OnDisk("Data/Purse.data")->coins, 8);
}

TEST_F(DataManagerTest, AnOlderClassIsMigratedAndTheResultIsWhatGetsSaved) {
    OldJarData old;
    old.dozens = 2;
    DataManager::ForceSave(old, "Jar");
    RunDataStage();
    // Compares 24, then makes it 25 so that there is a change to save.
    EXPECT_EQ(jar->Data().coins++, 24);
    manager->ForceSave(jar);
    EXPECT_EQ(OnDisk(kJarFile)->coins, 25);
}

TEST_F(DataManagerTest, ASaveCannotNameAClassOutsideItsField) {
    // The first two exist but are no timers, and the third is unknown. The type of the field
    // decides what may be created.
    for (const char* name : {"DataManager", "JarData", "NoSuchClass"}) {
        const std::string json = fmt::format(R"({{"timer": {{"$type": "{}"}}}})", name);
        EXPECT_THROW(jar->ParseData(json), Error) << name;
    }
}

TEST_F(DataManagerTest, ARecordOfAnotherSceneIsAFreshCopyUntilWrittenBack) {
    SaveWith(3);
    manager->Initing();
    manager->LoadAll({jar});
    EXPECT_EQ(DataManager::TryGetData("Jar"), jar->GetData());
    EXPECT_EQ(DataManager::TryGetData("Purse", false), nullptr);

    const auto copy = DataManager::TryGetData<JarData>("Purse");
    copy->coins = 4;
    // A second call gives another copy from the file, so the 4 is unseen until ForceSave.
    EXPECT_EQ(DataManager::TryGetData<JarData>("Purse")->coins, 3);
    DataManager::ForceSave(*copy, "Purse");
    EXPECT_EQ(OnDisk("Data/Purse.data")->coins, 4);
}

TEST_F(DataManagerTest, DeletedDataStaysDeletedAndCanBeSavedAgain) {
    SaveWith(0);
    DataManager::ForceDeleteAllData();
    manager->ForceSaveAll(false, false);
    EXPECT_FALSE(Data().Exists(kJarFile));
    RunDataStage();
    // The content equals what was saved before the deletion, so a write shows that the manager no
    // longer counts it as saved.
    SaveWith(0);
    EXPECT_TRUE(Data().Exists(kJarFile));
}

} // namespace
} // namespace qb
