/*
 * Carries a DataFull to and from one JSON file by way of a FileGroup member. Load adds the file's
 * entries to the caller's object, while Save stages the new text, commits it and reports the
 * outcome to SaveHealth. Neither lets a std::exception out.
 */
#include "framework/save/file_data_loader.hpp"

#include "framework/save/save_health.hpp"

namespace qb {
namespace {

constexpr const char* kPath = "Data/save.json";

} // namespace

bool FileDataLoader::Load(DataFull& data) {
    try {
        const auto json = m_File.Read(kPath);
        if (!json) {
            Log::Info("File {} not Existing in try load", kPath);
            Log::Info("error in json deserealize. file: {}", kPath);
            return false;
        }
        data.AddFromJson(*json);
        Log::Info("load big file: done");
        return true;
    } catch (const std::exception& failure) {
        Log::Error("error in repository deserealize. file: {}: {}", kPath, failure.what());
        // Reached only when reading or parsing threw; a missing file has already returned above.
        m_File.SetAside(kPath);
        return false;
    }
}

bool FileDataLoader::Save(const DataFull& data) {
    try {
        m_File.Stage(kPath, data.ToJson());
        m_File.Commit();
        SaveHealth::Report(kPath, true);
        return true;
    } catch (const std::exception& failure) {
        Log::Error("The whole save was not written: {}", failure.what());
        SaveHealth::Report(kPath, false);
        return false;
    }
}

} // namespace qb
