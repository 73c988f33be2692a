#include "engine/storage/prefs.hpp"

#include <filesystem>
#include <map>

#include "engine/core/errors.hpp"
#include "engine/core/log.hpp"
#include "engine/core/run_state.hpp"
#include "engine/core/value.hpp"
#include "engine/storage/folder.hpp"

namespace engine::Prefs {
namespace {

/// By key; the file lists them in this order too.
using Values = std::map<std::string, Value, std::less<>>;

constexpr std::string_view kFile = "prefs.json";

struct Stored {
    std::optional<Values> values;
    /// A file that could not be read nor set aside, which no save may replace.
    bool isInTheWay = false;
};

RunState<Stored> g_Stored;

/// Read as every other JSON of the game is, so a file nested beyond the readers' bound is refused like a damaged one.
Values Load() {
    try {
        const auto text = DataFolder().Read(kFile);
        if (!text) return {};
        const Value json = ParseJson(*text);
        if (!json.IsObject()) throw Error("it is not a JSON object");
        Values values;
        // Of a key written twice, the last counts.
        for (const auto& [key, value] : json.AsObject()) values.insert_or_assign(key, value);
        return values;
    } catch (const std::exception& failure) {
        Log::Error("The preferences cannot be read and start anew: {}", failure.what());
        g_Stored->isInTheWay = !DataFolder().SetAside(kFile);
        return {};
    }
}

Values& All() {
    if (!g_Stored->values) g_Stored->values.emplace(Load());
    return *g_Stored->values;
}

const Value* Find(std::string_view key) {
    const auto found = All().find(key);
    return found != All().end() ? &found->second : nullptr;
}

void Set(std::string_view key, Value value) { All().insert_or_assign(std::string(key), std::move(value)); }

/// What stands in the file's place and no write can replace: a folder, a pipe, a link.
bool IsInTheWay() {
    std::error_code ignored;
    const auto status = std::filesystem::symlink_status(DataFolder().PathOf(kFile), ignored);
    return std::filesystem::exists(status) && !std::filesystem::is_regular_file(status);
}

void Write() {
    Value::Members members(All().begin(), All().end());
    DataFolder().Write(kFile, WriteJson(Value(std::move(members)), JsonStyle::Indented) + '\n');
}

} // namespace

int GetInt(std::string_view key, int defaultValue) {
    const Value* value = Find(key);
    return value && value->IsInteger() ? static_cast<int>(value->AsInteger()) : defaultValue;
}

float GetFloat(std::string_view key, float defaultValue) {
    const Value* value = Find(key);
    return value && value->IsReal() ? static_cast<float>(value->AsReal()) : defaultValue;
}

std::string GetString(std::string_view key, std::string_view defaultValue) {
    const Value* value = Find(key);
    return value && value->IsText() ? value->AsText() : std::string(defaultValue);
}

bool HasKey(std::string_view key) { return Find(key) != nullptr; }

std::vector<std::string> Keys() {
    std::vector<std::string> keys;
    for (const auto& [key, value] : All()) keys.push_back(key);
    return keys;
}

void SetInt(std::string_view key, int value) { Set(key, value); }

void SetFloat(std::string_view key, float value) { Set(key, value); }

void SetString(std::string_view key, std::string_view value) { Set(key, value); }

void DeleteKey(std::string_view key) {
    if (const auto found = All().find(key); found != All().end()) All().erase(found);
}

void DeleteAll() { All().clear(); }

bool Save() {
    All();
    // Saved over, the file that could not be read would be lost.
    if (g_Stored->isInTheWay) {
        if (!DataFolder().SetAside(kFile)) return false;
        g_Stored->isInTheWay = false;
    }
    for (bool isFirst = true;; isFirst = false) {
        try {
            Write();
            return true;
        } catch (const std::exception& error) {
            Log::Error("The preferences were not saved: {}", error.what());
        }
        // A full disk refuses every file alike, and the file stays. What has taken the file's place since it was read
        // is set aside once, and the preferences are written anew.
        if (!isFirst || !IsInTheWay() || !DataFolder().SetAside(kFile)) return false;
    }
}

} // namespace engine::Prefs
