/*
 * Keeps the registry of described classes and uses a class's field list to write, read, copy and
 * relink objects whose C++ type is known only at run time. `Register` fills an index by name and
 * one by type, which the look-ups then read. The field methods walk the list, turn the object's
 * address into each field's, and leave the value itself to the field's `Type`.
 */
#include "engine/core/class_info.hpp"

#include <algorithm>
#include <boost/core/demangle.hpp>
#include <cctype>
#include <map>
#include <unordered_map>

#include "engine/core/errors.hpp"

namespace engine {
namespace {

// `byType` points into the nodes of `byName`. A `std::map` never moves its nodes on insertion, so
// those pointers stay good; a container that relocates its elements would break them.
struct Registry {
    std::map<std::string, ClassInfo, std::less<>> byName;
    std::unordered_map<std::type_index, const ClassInfo*> byType;
};

// Built on the first call, so classes can register during static initialisation in whatever order
// the files are set up.
Registry& GetRegistry() {
    static Registry registry;
    return registry;
}

// For the field "m_SellButton" this accepts "sellButton" but not "SellButton": the first letter
// must be the lower-case one, and the rest must match exactly.
bool IsAuthoredSpelling(std::string_view authored, std::string_view field) {
    if (field.starts_with("m_")) field.remove_prefix(2);
    return !authored.empty() && authored[0] == std::tolower(field[0]) && authored.substr(1) == field.substr(1);
}

const ClassInfo& RegisteredClassOf(const Object& object) {
    const ClassInfo* info = ClassInfo::Of(object);
    if (!info) throw Error("the class {} is not registered", ClassName(object));
    return *info;
}

} // namespace

const ClassInfo* ClassInfo::Find(std::string_view name) {
    const auto found = GetRegistry().byName.find(name);
    return found == GetRegistry().byName.end() ? nullptr : &found->second;
}

const ClassInfo* ClassInfo::Find(std::type_index type) {
    const auto found = GetRegistry().byType.find(type);
    return found == GetRegistry().byType.end() ? nullptr : found->second;
}

std::vector<const ClassInfo*> ClassInfo::All() {
    std::vector<const ClassInfo*> all;
    for (const auto& [name, info] : GetRegistry().byName) all.push_back(&info);
    return all;
}

bool ClassInfo::Register(std::string_view spelling, ClassInfo info) {
    std::string name(spelling);
    for (std::size_t scope; (scope = name.find("::")) != name.npos;) name.replace(scope, 2, ".");
    info.name = name;
    const auto [entry, isNew] = GetRegistry().byName.emplace(name, std::move(info));
    // Thrown before the type index is touched, so a duplicate name leaves the first registration
    // whole.
    if (!isNew) throw Error("two classes are registered as {}", name);
    GetRegistry().byType.emplace(entry->second.type, &entry->second);
    return true;
}

std::shared_ptr<Object> ClassInfo::Create(std::string_view name, std::type_index base) {
    const ClassInfo* info = Find(name);
    // An unknown name, a class that cannot be made without arguments and a class of the wrong base
    // all end in the same error, before anything is constructed.
    if (!info || !info->create || !info->IsKindOf(base)) {
        throw Error("\"{}\" is not a known kind of {}", name, boost::core::demangle(base.name()));
    }
    return info->create();
}

bool ClassInfo::IsKindOf(std::type_index base) const { return type == base || std::ranges::count(bases, base) > 0; }

// Without a dot `rfind` gives `npos`, and adding 1 wraps to 0, which keeps the whole name.
// "ModuleDatas.Chest" gives "Chest".
std::string_view ClassInfo::SimpleName() const { return std::string_view(name).substr(name.rfind('.') + 1); }

const Field* ClassInfo::FindField(std::string_view wanted, bool isAuthored) const {
    // A class may name a field as its base spells another one in scene files ("timerTextColor" beside a base's
    // "m_TimerTextColor"): the exact name wins, and the base's stays reachable by its own.
    const auto exact = std::ranges::find(fields, wanted, &Field::name);
    if (exact != fields.end()) return &*exact;
    if (!isAuthored) return nullptr;
    const auto authored =
        std::ranges::find_if(fields, [wanted](const Field& field) { return IsAuthoredSpelling(wanted, field.name); });
    return authored == fields.end() ? nullptr : &*authored;
}

Value::Members ClassInfo::WriteFields(const void* object, Format format) const {
    Value::Members members;
    members.reserve(fields.size());
    for (const Field& field : fields) {
        Value value = field.type->Write(field.address(const_cast<void*>(object)), format);
        // A null is left out rather than stored. `ReadFields` visits only the members present, so
        // on reading back such a field keeps the value it already had.
        if (!value.IsNull()) members.emplace_back(field.name, std::move(value));
    }
    return members;
}

// Walks the data, not the fields. An exception midway leaves the members read before it in place.
void ClassInfo::ReadFields(void* object, const Value& data, const ReadContext& context) const {
    const auto read = [&](std::string_view member, const Value& value) {
        const Field* field = FindField(member, context.isAuthored);
        if (!field && context.isAuthored) throw Error("there is no field \"{}\"", member);
        if (!field) return;
        try {
            field->type->Read(field->address(object), value, context);
        } catch (const std::exception& exception) {
            // The member's name goes in front of the message, so when a field's reader comes back
            // here for a nested object, the names build a path to the bad value.
            throw Error("{}: {}", member, exception.what());
        }
    };
    for (const auto& [member, value] : data.AsObject()) {
        // Names with '$' carry the type, tag and children, not fields; in an authored file they
        // would otherwise fail as unknown members.
        if (!member.starts_with('$')) read(member, value);
    }
    if (context.isAuthored && data[kChildrenMember].IsList()) {
        // Child elements are read after the plain members, each into the field that its tag names.
        for (const Value& child : data[kChildrenMember].AsList()) read(child[kTagMember].AsText(), child);
    }
}

// Both addresses must be whole objects of this class. Links copied here still need `RelinkFields`
// before they lead to the clones.
void ClassInfo::CopyFields(void* to, const void* from) const {
    for (const Field& field : fields) field.type->Assign(field.address(to), field.address(const_cast<void*>(from)));
}

void ClassInfo::RelinkFields(void* object, const ICloneMap& clones) const {
    for (const Field& field : fields) field.type->Relink(field.address(object), clones);
}

std::string ClassName(const Object& object) {
    const ClassInfo* info = ClassInfo::Of(object);
    return info ? info->name : boost::core::demangle(typeid(object).name());
}

Value WriteObject(const Object& object, Format format) {
    // Field addresses are reckoned from the start of the complete object, which need not be where
    // its `Object` base lies; hence `WholeObject`.
    return RegisteredClassOf(object).WriteFields(WholeObject(object), format);
}

void ReadObject(Object& object, const Value& data, const ReadContext& context) {
    RegisteredClassOf(object).ReadFields(WholeObject(object), data, context);
}

} // namespace engine
