#pragma once

#include "framework/save/base_data.hpp"

/// One file for each record, "Data/<name>.data": the mark "QBR1", a CRC-32 of all that follows it, the record's class
/// name, a zero byte, and its fields as CBOR.
namespace qb::RecordFiles {

inline constexpr std::string_view kFolder = "Data";

std::string Encode(const BaseData& data);
/// Throws on damage, and on a class that is not a registered record.
std::shared_ptr<BaseData> Decode(std::string_view bytes);

bool Exists(const std::string& name);
/// Null when the file is missing. One that cannot be read is logged and set aside, and gives null too.
std::shared_ptr<BaseData> Load(const std::string& name);
void SetAside(const std::string& name, std::string_view reason);

// A save stages all its records and then commits them, so that a kill leaves all of it or none.
// Both log a failure and give false.
bool Stage(const BaseData& data, const std::string& name);
/// After a failure the records stay staged, for Load and for the next Commit.
bool Commit();

/// Removes the whole folder; false when there was none.
bool DeleteAll();

} // namespace qb::RecordFiles
