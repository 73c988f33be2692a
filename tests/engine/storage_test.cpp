/*
 * Checks what the game's data folder does when writes fail, names lead astray or something
 * unusable stands in the way. Every StorageTest works in a folder "player" inside a temporary one,
 * so anything that escapes shows up in the outer folder. Restart stands for leaving and reopening
 * the game: it drops the run's state, and with it the folder lock, then opens the same folder
 * again. What survives must therefore come from disk. Things set aside are renamed with a
 * ".damaged" ending, numbered from the second on.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include "drive/temp_folder.hpp"
#include "engine/core/errors.hpp"
#include "engine/core/run_state.hpp"
#include "engine/device/virtual_device.hpp"
#include "engine/platform/file_system.hpp"
#include "engine/storage/bundle_cache.hpp"
#include "engine/storage/prefs.hpp"
#include "support/full_disk.hpp"

namespace engine {
namespace {

using namespace std::literals;
namespace fs = std::filesystem;
using qb::test::FullDisk;
using testing::ElementsAre;

class StorageTest : public testing::Test {
protected:
    void SetUp() override { Restart(); }
    void TearDown() override { ResetRunState(); }

    void Restart() {
        // The reset must come first, since the previous run still holds the lock and a second
        // opening would be refused.
        ResetRunState();
        OpenDataFolder(m_Outer.PathOf("player"));
    }

    static struct stat StatusOf(std::string_view name) {
        // Zeroed, so a file that cannot be examined yields zeros rather than leftover memory.
        struct stat status {};
        stat(DataFolder().PathOf(name).c_str(), &status);
        return status;
    }

    qb::TempFolder m_Outer;
};

TEST_F(StorageTest, FilesArePrivateAndRewrittenOnlyWhenTheyChange) {
    // The leading slash is dropped: the same file is found below without it.
    DataFolder().Write("/Data/a.data", "one");
    const auto first = StatusOf("Data/a.data");
    EXPECT_EQ(first.st_mode & 0777, 0600u);
    EXPECT_EQ(StatusOf("Data").st_mode & 0777, 0700u);

    DataFolder().Write("Data/a.data", "one");
    // A replaced file would have a new inode, so an equal number shows that the second write of
    // the same bytes was skipped.
    EXPECT_EQ(StatusOf("Data/a.data").st_ino, first.st_ino);
    DataFolder().Write("Data/a.data", "two");
    EXPECT_EQ(DataFolder().Read("Data/a.data"), "two");
    DataFolder().Write("empty", "");
    // An empty file reads as an empty string, a missing one as no value at all.
    EXPECT_EQ(DataFolder().Read("empty"), "");
    EXPECT_EQ(DataFolder().Read("missing"), std::nullopt);
}

TEST_F(StorageTest, AFailedOrKilledWriteKeepsTheOldBytes) {
    const Folder folder = DataFolder().Subfolder("Data");
    folder.Write("save", "old bytes");
    {
        const FullDisk disk;
        EXPECT_THROW(folder.Write("save", "new bytes"), Error);
    }
    // The failed write leaves no half-written file behind.
    EXPECT_THAT(folder.List(), ElementsAre("save"));

    const auto dieInMidWrite = [&] {
        // The hook runs in the middle of the write, and _exit ends the process without
        // destructors, so no clean-up code can run.
        FileSystem::SimulateFullDisk([](const auto&) -> bool { _exit(9); });
        folder.Write("save", "new bytes");
    };
    // The write dies in a child process that shares this folder on disk, so the parent can look at
    // what was left. The next write must also succeed over those remains, and leave just "save".
    EXPECT_EXIT(dieInMidWrite(), testing::ExitedWithCode(9), "");
    EXPECT_EQ(folder.Read("save"), "old bytes");
    folder.Write("save", "new");
    EXPECT_EQ(folder.Read("save"), "new");
    EXPECT_THAT(folder.List(), ElementsAre("save"));
}

TEST_F(StorageTest, NoNameLeadsOutOfItsFolder) {
    m_Outer.Write("secret", "kept");
    // The sv endings matter for the last name, which holds a zero byte; as a plain C string it
    // would end after the two dots.
    for (const auto name : {""sv, "/"sv, "."sv, ".."sv, "../secret"sv, "a/../../secret"sv, "//etc/passwd"sv,
                            "..\\secret"sv, "..\0/secret"sv}) {
        EXPECT_THROW(DataFolder().Read(name), Error) << name;
        EXPECT_THROW(DataFolder().Write(name, "x"), Error) << name;
        EXPECT_THROW(DataFolder().Remove(name), Error) << name;
    }
    const auto version = VersionHash::Parse("../../secret");
    EXPECT_FALSE(version.IsValid());
    for (const auto name : {"", "..", "rooms/..", "rooms/", "a\\b"}) {
        EXPECT_THROW(BundleCache::Store(name, version, "x"), Error) << name;
        EXPECT_FALSE(BundleCache::Remove(name, version)) << name;
        // Returns nothing to check, so the test is that it neither throws nor, as the final checks
        // show, touches the file outside.
        BundleCache::RemoveOtherVersions(name, version);
    }
    EXPECT_EQ(m_Outer.Read("secret"), "kept");
    EXPECT_THAT(DataFolder().List(), ElementsAre(".lock"));
}

TEST_F(StorageTest, OneGameAtATimeUsesADataFolder) {
    const auto path = DataFolder().Root();
    // The open data folder already holds the lock, so a second one must fail until ResetRunState
    // lets go.
    EXPECT_THROW(FileSystem::FolderLock{path}, Error);
    ResetRunState();
    EXPECT_NO_THROW(FileSystem::FolderLock{path});
}

TEST_F(StorageTest, PrefsKeepTheirTypesAndLastOnlyOnceSaved) {
    Prefs::SetInt("count", -3);
    Prefs::SetFloat("volume", 1);
    Prefs::SetString("имя", "Ёж");
    // Not valid UTF-8, yet it must not keep the other values from being saved.
    Prefs::SetString("stray", "\xFF");
    {
        const FullDisk disk;
        // A failed save keeps the values in memory, so the next one can still write them.
        EXPECT_FALSE(Prefs::Save());
    }
    EXPECT_TRUE(Prefs::Save());
    // Neither this nor the next change is saved, so after the restart "count" is back and
    // "unsaved" is gone.
    Prefs::DeleteKey("count");
    Prefs::SetInt("unsaved", 1);

    Restart();
    EXPECT_EQ(Prefs::GetInt("count"), -3);
    EXPECT_EQ(Prefs::GetFloat("volume"), 1);
    // Asking for another type than the stored one gives the default, even for a float that happens
    // to be whole.
    EXPECT_EQ(Prefs::GetInt("volume", 7), 7);
    EXPECT_EQ(Prefs::GetString("имя"), "Ёж");
    EXPECT_EQ(Prefs::GetString("count", "none"), "none");
    EXPECT_FALSE(Prefs::HasKey("unsaved"));
}

TEST_F(StorageTest, UnreadablePrefsAreSetAsideAndNoCopyReplacesAnother) {
    const auto path = [] { return DataFolder().PathOf("prefs.json"); };
    const std::function<void()> damages[] = {
        [] { DataFolder().Write("prefs.json", ""); },        [] { DataFolder().Write("prefs.json", "{\"count\": 4"); },
        [] { DataFolder().Write("prefs.json", "[4]"); },     [&] { fs::create_directory(path()); },
        [&] { ASSERT_EQ(mkfifo(path().c_str(), 0600), 0); },
    };
    for (const auto& damage : damages) {
        // Clears the good file saved by the previous round, so that the damage is the only thing
        // there.
        DataFolder().Remove("prefs.json");
        damage();
        Restart();
        // Unreadable preferences act as empty ones, and the next save must succeed in their place.
        EXPECT_EQ(Prefs::GetInt("count", 1), 1);
        Prefs::SetInt("count", 2);
        EXPECT_TRUE(Prefs::Save());
    }
    // Five damages leave five copies, numbered in order: the second holds the cut-off JSON and the
    // fourth is the directory.
    EXPECT_THAT(DataFolder().List(), ElementsAre(".lock", "prefs.json", "prefs.json.damaged", "prefs.json.damaged2",
                                                 "prefs.json.damaged3", "prefs.json.damaged4", "prefs.json.damaged5"));
    EXPECT_EQ(DataFolder().Read("prefs.json.damaged2"), "{\"count\": 4");
    EXPECT_TRUE(fs::is_directory(DataFolder().PathOf("prefs.json.damaged4")));
    Restart();
    EXPECT_EQ(Prefs::GetInt("count"), 2);
}

TEST_F(StorageTest, WhatIsNotAPlainFileIsRefusedAtOnceAndNoWriteFollowsALink) {
    m_Outer.Write("outside", "kept");
    const auto at = [](std::string_view name) { return DataFolder().PathOf(name); };
    // Opening a pipe that has no writer normally blocks, so the read must refuse it without
    // waiting.
    ASSERT_EQ(mkfifo(at("pipe").c_str(), 0600), 0);
    fs::create_directory(at("folder"));
    fs::create_symlink(m_Outer.PathOf("outside"), at("link"));
    fs::create_symlink("/dev/zero", at("zeros"));
    DataFolder().Write("huge", "");
    // One byte over the limit, made by setting the length alone, so hardly any disk space is used.
    fs::resize_file(at("huge"), FileSystem::kMaxPlainFileBytes + 1);
    for (const auto name : {"pipe", "folder", "link", "zeros", "huge"}) {
        EXPECT_TRUE(DataFolder().Exists(name)) << name;
        EXPECT_THROW(DataFolder().Read(name), FileSystem::UnusableFile) << name;
        if (name != "huge"sv) {
            EXPECT_THROW(DataFolder().Append(name, "x"), FileSystem::UnusableFile) << name;
        }
    }
    // The target holds four bytes; a size of 0 shows that the link was not followed.
    EXPECT_EQ(DataFolder().FileSize("link"), 0u);
    // Replaces the link itself with a plain file, leaving its target as it was.
    DataFolder().Write("link", "new");
    EXPECT_EQ(DataFolder().Read("link"), "new");
    EXPECT_EQ(m_Outer.Read("outside"), "kept");
}

TEST_F(StorageTest, CopiesSetAsideAreNumberedAndNeverReplaced) {
    // A link to nothing still occupies its name, although a check that follows links would call
    // the name free. The second copy must therefore skip to number 3.
    fs::create_symlink("nowhere", DataFolder().PathOf("save.damaged2"));
    for (const auto bytes : {"first", "second"}) {
        DataFolder().Write("save", bytes);
        EXPECT_TRUE(DataFolder().SetAside("save"));
    }
    EXPECT_TRUE(DataFolder().SetAside("save")) << "there is nothing to set aside";
    EXPECT_THAT(DataFolder().List(), ElementsAre(".lock", "save.damaged", "save.damaged2", "save.damaged3"));
    EXPECT_EQ(DataFolder().Read("save.damaged3"), "second");
    EXPECT_EQ(fs::read_symlink(DataFolder().PathOf("save.damaged2")), "nowhere");
}

// The lock and the list of an interrupted save, of a kind that the game cannot use, are set aside at the start.
TEST_F(StorageTest, AnUnusableLockOrSaveListIsSetAsideAndTheFolderOpens) {
    m_Outer.Write("outside", "kept");
    const auto at = [](std::string_view name) { return DataFolder().PathOf(name); };
    // Removes the name of the lock still held, so that the next opening meets a link there
    // instead.
    fs::remove(at(".lock"));
    fs::create_symlink(m_Outer.PathOf("outside"), at(".lock"));
    fs::create_directory(at(".journal"));
    ResetRunState();
    ASSERT_NO_THROW(OpenDataFolder(m_Outer.PathOf("player")));
    EXPECT_THAT(DataFolder().List(), ElementsAre(".journal.damaged", ".lock", ".lock.damaged"));
    // Shows that opening made a real lock after setting the link aside, rather than going on
    // without one.
    EXPECT_THROW(FileSystem::FolderLock{DataFolder().Root()}, Error) << "the new lock holds";
    EXPECT_EQ(m_Outer.Read("outside"), "kept");

    ASSERT_EQ(mkfifo(at(".journal").c_str(), 0600), 0);
    Restart();
    EXPECT_TRUE(DataFolder().Exists(".journal.damaged2"));

    // A folder of the game's that links outside is set aside too, before anything is written through it.
    fs::create_directory(m_Outer.PathOf("elsewhere"));
    fs::create_directory_symlink(m_Outer.PathOf("elsewhere"), at("Data"));
    Restart();
    DataFolder().Write("Data/a.data", "one");
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(at("Data.damaged"))));
    EXPECT_TRUE(fs::is_empty(m_Outer.PathOf("elsewhere")));
    // The set-aside link still points outside, but another start must not move it a second time.
    Restart();
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(at("Data.damaged")))) << "a link set aside stays where it is";
}

TEST_F(StorageTest, TheBundleCacheHoldsOnlyWholeVersions) {
    const auto first = VersionHash::Parse("0123456789ABCDEF0123456789abcdef");
    const auto second = VersionHash::Parse("f2");
    // The cache drops the leading "rooms/", so this version is found under "story3".
    BundleCache::Store("rooms/story3", first, "one");
    {
        const FullDisk disk;
        EXPECT_THROW(BundleCache::Store("story3", second, "two"), Error);
    }
    // The version that failed to store must not be listed, not even as an empty folder.
    EXPECT_THAT(BundleCache::Versions("story3"), ElementsAre(first));

    BundleCache::Store("story3", second, "two");
    BundleCache::RemoveOtherVersions("story3", second);
    EXPECT_THAT(BundleCache::Versions("story3"), ElementsAre(second));
    EXPECT_EQ(DataFolder().Read("Bundles/story3/" + second.ToString() + "/__data"), "two");
}

TEST_F(StorageTest, TheDeviceIdOutlastsTheRunAndThePrefs) {
    const std::string id = Device::UniqueId();
    // Wipes the saved preferences, which shows that the id is kept apart from them.
    Prefs::DeleteAll();
    Prefs::Save();
    Restart();
    EXPECT_EQ(Device::UniqueId(), id);

    // Content that is not 32 hexadecimal digits is replaced by a new id rather than used.
    DataFolder().Write("device-id", "../x");
    Restart();
    EXPECT_THAT(Device::UniqueId(), testing::MatchesRegex("[0-9a-f]{32}"));
    EXPECT_NE(Device::UniqueId(), id);

    DataFolder().Remove("device-id");
    fs::create_directory(DataFolder().PathOf("device-id"));
    Restart();
    EXPECT_THAT(Device::UniqueId(), testing::MatchesRegex("[0-9a-f]{32}"));
    EXPECT_TRUE(DataFolder().Exists("device-id.damaged"));
}

// Deeper in the folder too, no write, rename or removal follows a link, none writes into a file that another name
// shares, and what stands where a folder or a file's new bytes go is set aside, so that the write goes on.
TEST_F(StorageTest, NoChangeFollowsALinkAtAnyDepthAndNothingInTheWayStopsAWrite) {
    const auto at = [](std::string_view name) { return DataFolder().PathOf(name); };
    const auto hash = VersionHash::Parse("00112233445566778899aabbccddeeff");
    const auto other = VersionHash::Parse("ff");
    // Laid out like a stored version, so a clean-up that followed the link would take it for an
    // old one and delete it.
    m_Outer.Write("outside/" + hash.ToString() + "/__data", "kept");
    fs::create_directories(at("Bundles"));
    fs::create_directory_symlink(m_Outer.PathOf("outside"), at("Bundles/balance"));
    Restart();
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(at("Bundles/balance.damaged")))) << "set aside at the start";
    // Placed after the restart, so this time Store itself has to deal with the link, not the check
    // at the start.
    fs::create_directory_symlink(m_Outer.PathOf("outside"), at("Bundles/story3"));
    BundleCache::Store("story3", other, "new");
    BundleCache::RemoveOtherVersions("story3", other);
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(at("Bundles/story3.damaged"))));
    EXPECT_THAT(BundleCache::Versions("story3"), ElementsAre(other));
    EXPECT_EQ(m_Outer.Read("outside/" + hash.ToString() + "/__data"), "kept");
    EXPECT_THAT(m_Outer.Subfolder("outside").List(), ElementsAre(hash.ToString()));

    m_Outer.Write("shared", "kept");
    // Two names now share one file. Writing into the temporary name would change "shared" too, so
    // it has to be moved away first.
    fs::create_hard_link(m_Outer.PathOf("shared"), at("prefs.json.tmp"));
    DataFolder().Write("prefs.json", "new");
    fs::create_hard_link(m_Outer.PathOf("shared"), at("analytics.jsonl"));
    // Appending changes a file in place and cannot avoid the shared bytes, so it is refused
    // instead.
    EXPECT_THROW(DataFolder().Append("analytics.jsonl", "new"), FileSystem::UnusableFile);
    EXPECT_EQ(m_Outer.Read("shared"), "kept");
    EXPECT_EQ(DataFolder().Read("prefs.json.tmp.damaged"), "kept");

    // A directory stands where the new bytes of the first file go; the joint write moves it aside
    // and carries on.
    fs::create_directories(at("Data/a.data.tmp"));
    DataFolder().WriteTogether({{"Data/a.data", "one"}, {"Data/b.data", "two"}});
    EXPECT_TRUE(fs::is_directory(at("Data/a.data.tmp.damaged")));
    DataFolder().Remove("Data");
    // Now a file has the name of a folder that the write to Data/a.data needs, and below a pipe
    // has the name that the cache needs.
    DataFolder().Write("Data", "a file");
    ASSERT_EQ(mkfifo(at("Bundles/rooms").c_str(), 0600), 0);
    DataFolder().Write("Data/a.data", "one");
    BundleCache::Store("rooms", hash, "new");
    EXPECT_EQ(DataFolder().Read("Data.damaged"), "a file");
    EXPECT_TRUE(fs::is_fifo(fs::symlink_status(at("Bundles/rooms.damaged"))));
    EXPECT_THAT(BundleCache::Versions("rooms"), ElementsAre(hash));
}

// Links of other kinds are dropped without an error, so the device sees just the last two. Without
// the fixture, the test has to reset the run's state itself.
TEST(DeviceTest, OpensOnlyWebAndMailLinks) {
    const auto device = std::make_shared<VirtualDevice>();
    Device::Use(device);
    for (const auto url : {"file:///etc/passwd", "/bin/sh", "--help", "", "https://a.example/", "mailto:a@a.example"}) {
        Device::OpenUrl(url);
    }
    EXPECT_THAT(device->openedUrls, ElementsAre("https://a.example/", "mailto:a@a.example"));
    ResetRunState();
}

} // namespace
} // namespace engine
