/*
 * Checks how a bundle looks up files in a zip archive and how it treats damage. Archives are built
 * in memory, changed byte by byte where needed, and opened from memory or from disk.
 */
#include "engine/storage/bundle.hpp"

#include <gtest/gtest.h>

#include "drive/content_overlay.hpp"

namespace engine {
namespace {

TEST(BundleTest, FindsAssetsWhateverTheCaseFolderAndExtension) {
    const auto bundle = Bundle::FromMemory(qb::ZipOf({{"Art/Стол.png", "table"},
                                                      {"Art/_Config.xml", "inner"},
                                                      {"_Config.xml", "outer"},
                                                      {"Version 1.2.csv", "dotted"},
                                                      {"../../escape.txt", "harmless"}}));
    // Case is ignored, also in Cyrillic, and the folder may be left out. A bare _Config finds the
    // outer file, and the .2 of a version is not taken for an extension.
    const std::pair<const char*, const char*> cases[] = {
        {"art/стол", "table"},    {"СТОЛ", "table"},         {"_Config.asset", "outer"},
        {"Art/_Config", "inner"}, {"Version 1.2", "dotted"}, {"escape", "harmless"},
    };
    for (const auto& [name, bytes] : cases) EXPECT_EQ(bundle->Read(name), bytes) << name;
    EXPECT_EQ(bundle->Read("Other/Стол"), std::nullopt);

    bundle->Unload();
    EXPECT_EQ(bundle->Read("Стол"), std::nullopt);
}

TEST(BundleTest, ADamagedDownloadDoesNotOpenAndADamagedFileGivesNoWrongBytes) {
    const std::string whole = qb::ZipOf({{"a.csv", "precious"}, {"b.csv", "sound"}});
    std::string flipped = whole;
    // This needs the text to lie uncompressed in the archive. The changed letter no longer matches
    // the stored checksum.
    flipped[flipped.find("precious")] = 'P';
    std::string renamed = whole;
    // The last mention of the name is in the directory at the archive's end, which now disagrees
    // with the file's own header.
    renamed[renamed.rfind("a.csv")] = 'c';
    for (const auto& bytes :
         {std::string(), std::string("<html>"), whole.substr(0, whole.size() - 9), flipped, renamed}) {
        EXPECT_EQ(Bundle::FromMemory(bytes), nullptr) << bytes;
    }

    const qb::TempFolder folder;
    folder.Write("empty", "");
    folder.Write("flipped", flipped);
    EXPECT_EQ(Bundle::FromFile(folder.PathOf("missing")), nullptr);
    EXPECT_EQ(Bundle::FromFile(folder.PathOf("empty")), nullptr);
    // From disk the same damaged archive opens. The damage shows when the file is read, and its
    // neighbour stays readable.
    const auto bundle = Bundle::FromFile(folder.PathOf("flipped"));
    EXPECT_EQ(bundle->Read("a"), std::nullopt);
    EXPECT_EQ(bundle->Read("b"), "sound");
}

} // namespace
} // namespace engine
