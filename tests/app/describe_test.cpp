#include <filesystem>
#include <fstream>
#include <regex>

#include "drive/describe.hpp"
#include "engine/core/class_info.hpp"
#include "engine/scene/component.hpp"

namespace qb {
namespace {

/// The registered components that the shipped scene files and templates name, with a file that names each.
std::map<std::string, std::string> ComponentsOfTheSceneFiles() {
    std::map<std::string, std::string> used;
    const std::regex element(R"(<([A-Za-z_][\w.]*))");
    for (const auto& entry : std::filesystem::recursive_directory_iterator(SOURCE_DIR "/assets/resources")) {
        if (entry.path().extension() != ".xml") continue;
        std::ifstream file(entry.path());
        const std::string text{std::istreambuf_iterator<char>(file), {}};
        for (std::sregex_iterator tag(text.begin(), text.end(), element), end; tag != end; ++tag) {
            const engine::ClassInfo* info = engine::ClassInfo::Find((*tag)[1].str());
            if (info && info->IsKindOf(typeid(engine::Component))) used.emplace(info->name, entry.path().string());
        }
    }
    return used;
}

TEST(DescribeTest, NamesEveryComponentOfTheSceneFilesWithItsCommentAndFields) {
    const std::string described = DescribeComponents();
    const auto used = ComponentsOfTheSceneFiles();
    ASSERT_GT(used.size(), 100u);
    for (const auto& [name, file] : used) {
        // Each entry is its name at the start of a line, then its comment, then its fields, one to a line.
        const std::regex entry("\n" + name + ": [^\n]+\n");
        EXPECT_TRUE(std::regex_search(described, entry)) << name << " (named in " << file << ") has no commented entry";
    }
    // Fields read as a scene file spells them, with their types in words.
    EXPECT_NE(described.find("\nTutorialBlockActivatorAfterState: "), std::string::npos);
    EXPECT_NE(described.find("\n    blocksMustBeCompleted: list of text\n"), std::string::npos);
    // Every field of a described component is listed, not only those of a few.
    const engine::ClassInfo& hinter = *engine::ClassInfo::Find("TutorialHinter");
    for (const engine::Field& field : hinter.fields) {
        const std::string_view name = field.name.starts_with("m_") ? field.name.substr(2) : field.name;
        EXPECT_NE(described.find(std::string(name.substr(1)) + ": "), std::string::npos) << field.name;
    }
}

} // namespace
} // namespace qb
