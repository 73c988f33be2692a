#include <gmock/gmock.h>

#include <fstream>
#include <map>
#include <regex>
#include <set>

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

/// One include of one top folder of `src/` by a file of another.
struct Crossing {
    std::string from, to, where;
};

/// Every include, in headers and sources alike, that crosses from one top folder of `src/` into another.
std::vector<Crossing> Crossings() {
    static const std::regex include(R"(^\s*#\s*include\s*["<]([a-z_]+)/)");
    std::set<std::string> folders;
    for (const auto& folder : std::filesystem::directory_iterator(kSource / "src"))
        if (folder.is_directory()) folders.insert(folder.path().filename());
    std::vector<Crossing> crossings;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(kSource / "src")) {
        const std::filesystem::path extension = entry.path().extension();
        if (extension != ".hpp" && extension != ".cpp") continue;
        const std::filesystem::path file = entry.path().lexically_relative(kSource / "src");
        const std::string own = file.begin()->string();
        std::smatch match;
        for (const std::string& line : Lines(entry.path())) {
            if (!std::regex_search(line, match, include)) continue;
            if (match[1] != own && folders.contains(match[1]))
                crossings.push_back({own, match[1], file.string() + ": " + line});
        }
    }
    return crossings;
}

// A file may include its own folder and those listed before it, a source as much as a header.
TEST(LayeringTest, NoFileIncludesAFolderListedAfterItsOwn) {
    const std::vector<std::string> order = FolderOrder();
    const auto rank = [&](const std::string& folder) { return std::ranges::find(order, folder) - order.begin(); };
    std::vector<std::string> unplaced, upward;
    for (const auto& folder : std::filesystem::directory_iterator(kSource / "src")) {
        if (folder.is_directory() && rank(folder.path().filename()) == std::ssize(order))
            unplaced.push_back(folder.path().filename());
    }
    for (const Crossing& crossing : Crossings())
        if (rank(crossing.to) > rank(crossing.from)) upward.push_back(crossing.where);
    EXPECT_THAT(unplaced, IsEmpty()) << "each folder of src/ has its row in docs/architecture.md";
    EXPECT_THAT(upward, IsEmpty());
}

// Whatever the table says, the folders' includes form no loop: no folder reaches a folder that reaches it back.
TEST(LayeringTest, TheFoldersFormNoCycle) {
    std::map<std::string, std::map<std::string, std::string>> includes; // from -> to -> the first include seen
    for (const Crossing& crossing : Crossings()) includes[crossing.from].try_emplace(crossing.to, crossing.where);

    // Which folders each folder reaches, through any chain of includes.
    std::map<std::string, std::set<std::string>> reaches;
    for (const auto& [from, tos] : includes)
        for (const auto& [to, _] : tos) reaches[from].insert(to);
    for (bool grew = true; grew;) {
        grew = false;
        for (auto& [from, reached] : reaches) {
            for (const std::string& through : std::set(reached))
                for (const std::string& next : reaches[through]) grew |= reached.insert(next).second;
        }
    }

    // Each loop once, as its folders and an include for every step between two of them.
    std::set<std::set<std::string>> loops;
    for (const auto& [folder, reached] : reaches) {
        std::set<std::string> loop;
        for (const std::string& other : reached)
            if (reaches[other].contains(folder)) loop.insert(other);
        if (!loop.empty()) loops.insert(loop);
    }
    std::vector<std::string> found;
    for (const std::set<std::string>& loop : loops) {
        std::string text;
        for (const std::string& folder : loop) text += (text.empty() ? "" : ", ") + folder;
        for (const std::string& from : loop)
            for (const auto& [to, where] : includes[from])
                if (loop.contains(to)) text += "\n    " + where;
        found.push_back(text);
    }
    EXPECT_THAT(found, IsEmpty()) << "each entry is one loop of folders, with an include for each step inside it";
}

} // namespace
} // namespace qb
