#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Small values by key, kept in the data folder. Changes reach the disk at `Save`, which the application also calls
/// when it loses focus and when it quits. A key holds one value of one type: read as another, it gives the default.
/// A file that cannot be read is set aside (Folder::SetAside) and the values start anew; one that cannot even be
/// moved is left as it is, and saving waits until it can be.
namespace engine::Prefs {

int GetInt(std::string_view key, int defaultValue = 0);
float GetFloat(std::string_view key, float defaultValue = 0);
std::string GetString(std::string_view key, std::string_view defaultValue = {});
bool HasKey(std::string_view key);
std::vector<std::string> Keys();

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
void DeleteKey(std::string_view key);
void DeleteAll();

/// A failure is logged and gives false; the values stay in memory for the next try.
bool Save();

} // namespace engine::Prefs
