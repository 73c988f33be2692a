/*
 * Turns records into checksummed bytes and back, and keeps them in one FileGroup shared by all
 * functions here. A save calls Stage for each record and then Commit once; nothing reaches the
 * disk before that. Load decodes what the group gives, and a failure on the way sets the file
 * aside. Load, Stage and Commit turn exceptions into a log entry and a null or false result.
 */
#include "framework/save/record_files.hpp"

#include <zlib.h>

#include "engine/storage/folder.hpp"
#include "framework/save/file_group.hpp"
#include "framework/save/little_endian.hpp"
#include "framework/save/save_health.hpp"

namespace qb::RecordFiles {
namespace {

constexpr std::string_view kMark = "QBR1";
constexpr std::size_t kHeaderSize = kMark.size() + LittleEndian::kSize;

RunState<FileGroup> g_Files;

std::string PathOf(const std::string& name) { return fmt::format("{}/{}.data", kFolder, name); }

// Encode and Decode both build the header here, so a change to it makes existing files fail the
// check in Decode.
std::string HeaderFor(std::string_view body) {
    const uLong checksum = crc32_z(0, reinterpret_cast<const Bytef*>(body.data()), body.size());
    return std::string(kMark) + LittleEndian::Write(static_cast<std::uint32_t>(checksum));
}

} // namespace

std::string Encode(const BaseData& data) {
    const ClassInfo& info = Require(ClassInfo::Of(data), "the record's registration");
    // Refuses at writing time what Decode could not create again: a class without a create
    // function, or one not derived from BaseData.
    if (!info.create || !info.IsKindOf(typeid(BaseData))) throw Error("{} could not be read back", info.name);
    const std::string body = info.name + '\0' + WriteCbor(WriteObject(data, Format::Binary));
    return HeaderFor(body) + body;
}

std::shared_ptr<BaseData> Decode(std::string_view bytes) {
    // The header takes 8 bytes, 4 of mark and 4 of checksum. The min keeps substr from throwing on
    // shorter input, which then fails the check below.
    const std::string_view body = bytes.substr(std::min(kHeaderSize, bytes.size()));
    const std::size_t nameEnd = body.find('\0');
    // Comparing the whole rebuilt header tests the mark and the checksum together, before the
    // class name or the fields are used.
    if (!bytes.starts_with(HeaderFor(body)) || nameEnd == body.npos) throw Error("the file is damaged");
    const auto data = ClassInfo::Create(body.substr(0, nameEnd), typeid(BaseData));
    // The first zero byte ends the name; later zero bytes belong to the CBOR.
    ReadObject(*data, ParseCbor(body.substr(nameEnd + 1)));
    return std::static_pointer_cast<BaseData>(data);
}

bool Exists(const std::string& name) { return g_Files->Exists(PathOf(name)); }

std::shared_ptr<BaseData> Load(const std::string& name) {
    try {
        const auto bytes = g_Files->Read(PathOf(name));
        return bytes ? Decode(*bytes) : nullptr;
    } catch (const std::exception& failure) {
        SetAside(name, failure.what());
        return nullptr;
    }
}

void SetAside(const std::string& name, std::string_view reason) {
    Log::Error("The record {} cannot be read: {}", name, reason);
    g_Files->SetAside(PathOf(name));
}

bool Stage(const BaseData& data, const std::string& name) {
    try {
        // The name becomes part of a path, so it is checked before PathOf uses it.
        if (!Folder::IsPlainName(name)) throw Error("\"{}\" cannot name a record", name);
        // Encode finishes before the group is touched, so a record that cannot be encoded leaves
        // an earlier staged one in place.
        g_Files->Stage(PathOf(name), Encode(data));
        return true;
    } catch (const std::exception& failure) {
        Log::Error("{} incorrect format: {}", ClassName(data), failure.what());
        return false;
    }
}

bool Commit() {
    try {
        g_Files->Commit();
        // Reported under the folder's name, apart from the whole save, which FileDataLoader
        // reports under its own path.
        SaveHealth::Report(kFolder, true);
        return true;
    } catch (const std::exception& failure) {
        Log::Error("The game was not saved: {}", failure.what());
        SaveHealth::Report(kFolder, false);
        return false;
    }
}

// The group is emptied first: otherwise a later Commit would write staged records back, and Stage
// would skip a record whose remembered bytes match a file that is gone. The folder also holds the
// whole save of FileDataLoader.
bool DeleteAll() {
    *g_Files = {};
    return DataFolder().Remove(kFolder);
}

} // namespace qb::RecordFiles
