/*
 * Takes snapshots of a folder's files in memory, puts one back, compares two, and derives damaged
 * copies from one. A test can restore each damaged copy in turn and compare what the folder holds
 * afterwards. The random choices come from a stream seeded with g_Seed.
 */
#include "support/damage.hpp"

#include "engine/core/random.hpp"
#include "support/rounds.hpp"

namespace qb::test {

using namespace engine;
namespace fs = std::filesystem;

Files ReadFiles(const Folder& folder) {
    Files files;
    std::error_code missing;
    // With the error code, a folder that does not exist gives an empty map instead of an
    // exception.
    for (const auto& entry : fs::recursive_directory_iterator(folder.Root(), missing)) {
        const std::string name = entry.path().lexically_relative(folder.Root());
        if (entry.is_regular_file()) files[name] = folder.Read(name).value();
    }
    return files;
}

void RestoreFiles(const Folder& folder, const Files& files) {
    for (const std::string& name : folder.List()) folder.Remove(name);
    for (const auto& [name, bytes] : files) folder.Append(name, bytes);
}

std::vector<std::string> Differences(const Files& left, const Files& right) {
    Files different;
    // A file whose bytes differ comes out once from each side; the map keeps one entry per name,
    // so it is listed once.
    std::ranges::set_symmetric_difference(left, right, std::inserter(different, different.end()));
    std::vector<std::string> names;
    for (const auto& [name, bytes] : different) names.push_back(name);
    return names;
}

std::vector<Damage> SomeDamages(const Files& files, std::size_t limit) {
    RandomStream random(g_Seed);
    std::vector<Damage> damages;
    for (const auto& [name, bytes] : files) {
        // The reference returned lasts only until the next call, which may move the vector's
        // elements.
        const auto add = [&, &name = name](const std::string& how) -> Files& {
            return damages.emplace_back(Damage{name, name + ' ' + how, files}).files;
        };
        add("removed").erase(name);
        if (bytes.empty()) continue;
        const int place = random.Range(0, static_cast<int>(bytes.size()));
        add("emptied")[name].clear();
        add(fmt::format("truncated to {} bytes", place))[name].resize(place);
        add(fmt::format("bit-flipped in byte {}", place))[name][place] ^= static_cast<char>(1 << random.Range(0, 8));
    }
    while (damages.size() > limit) damages.erase(damages.begin() + random.Range(0, static_cast<int>(damages.size())));
    return damages;
}

} // namespace qb::test
