#include <gmock/gmock.h>

#include <fstream>
#include <regex>

namespace qb {
namespace {

using testing::IsEmpty;

const std::filesystem::path kSource = SOURCE_DIR;

std::vector<std::string> Lines(const std::filesystem::path& file) {
    std::ifstream stream(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

/// The folders of `src/` from the bottom up, as the architecture's table lists them.
std::vector<std::string> FolderOrder() {
    static const std::regex row(R"(^\| `([a-z_]+)/` \|)");
    std::vector<std::string> order;
    bool inFolders = false;
    std::smatch match;
    for (const std::string& line : Lines(kSource / "docs/architecture.md")) {
        if (line.starts_with("## ")) inFolders = line == "## Folders";
        if (inFolders && std::regex_search(line, match, row) && match[1] != "src") order.push_back(match[1]);
    }
    return order;
}

// A header may include its own folder and those listed before it; only a .cpp calls further down.
TEST(LayeringTest, NoHeaderIncludesAFolderListedAfterItsOwn) {
    const std::vector<std::string> order = FolderOrder();
    const auto rank = [&](const std::string& folder) { return std::ranges::find(order, folder) - order.begin(); };
    static const std::regex include(R"(^\s*#\s*include\s*["<]([a-z_]+)/)");
    std::vector<std::string> unplaced, upward;
    for (const auto& folder : std::filesystem::directory_iterator(kSource / "src")) {
        if (folder.is_directory() && rank(folder.path().filename()) == std::ssize(order))
            unplaced.push_back(folder.path().filename());
    }
    for (const auto& entry : std::filesystem::recursive_directory_iterator(kSource / "src")) {
        if (entry.path().extension() != ".hpp") continue;
        const std::filesystem::path file = entry.path().lexically_relative(kSource / "src");
        const auto own = rank(file.begin()->string());
        std::smatch match;
        for (const std::string& line : Lines(entry.path())) {
            if (!std::regex_search(line, match, include)) continue;
            const auto included = rank(match[1]);
            if (included < std::ssize(order) && included > own) upward.push_back(file.string() + ": " + line);
        }
    }
    EXPECT_THAT(unplaced, IsEmpty()) << "each folder of src/ has its row in docs/architecture.md";
    EXPECT_THAT(upward, IsEmpty());
}

} // namespace
} // namespace qb
