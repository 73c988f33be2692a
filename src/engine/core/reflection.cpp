/*
 * Converts between live values and the Value tree in two layouts. Authored data may spell numbers,
 * vectors and lists as text, and keeps lists and maps in child elements; other data holds typed
 * members. Polymorphic objects carry their class name, which ReadSubclass uses to create the
 * object before filling in its fields.
 */
#include "engine/core/reflection.hpp"

namespace engine {
namespace detail {

std::int64_t ReadInteger(const Value& data, const ReadContext& context, std::int64_t lowest, std::int64_t highest) {
    const std::int64_t number = IsAuthoredText(data, context) ? ParseInteger(data.AsText()) : data.AsInteger();
    if (number < lowest || number > highest) throw Error("{} is out of range", number);
    return number;
}

double ReadReal(const Value& data, const ReadContext& context) {
    return IsAuthoredText(data, context) ? ParseReal(data.AsText()) : data.AsReal();
}

Value::List ReadItems(const Value& data, const ReadContext& context) {
    if (data.IsNull()) return {};
    if (!context.isAuthored) return data.AsList();
    if (!data.IsText()) return data[kChildrenMember].AsList();
    // "a, b,,c" gives the three items a, b and c: blank pieces vanish, and an item written this
    // way can't contain a comma.
    const auto pieces = SplitTrimmed(data.AsText(), ',');
    return {pieces.begin(), pieces.end()};
}

std::vector<std::pair<Value, Value>> ReadEntries(const Value& data, const ReadContext& context) {
    std::vector<std::pair<Value, Value>> entries;
    if (data.IsNull()) return entries;
    if (!context.isAuthored) {
        for (const auto& [key, mapped] : data.AsObject()) {
            // Entries with a null value are dropped, so a map read back may be smaller than the
            // data.
            if (!mapped.IsNull()) entries.emplace_back(key, mapped);
        }
        return entries;
    }
    for (const Value& entry : data[kChildrenMember].AsList()) {
        Value::Members fields = entry.AsObject();
        std::erase_if(fields, [](const auto& member) { return member.first == "key"; });
        // An explicit "value" wins. Otherwise the entry itself is the value, without its "key":
        // one with key "orc" and hp "3" maps "orc" to an object holding only hp.
        entries.emplace_back(entry["key"], entry["value"].IsNull() ? Value(fields) : entry["value"]);
    }
    return entries;
}

std::string KeyText(const Value& key) { return key.IsText() ? key.AsText() : std::to_string(key.AsInteger()); }

Value WritePolymorphic(const Object& object, std::type_index declared, Format format) {
    const ClassInfo* info = ClassInfo::Of(object);
    // Checked while writing, so that an unregistered class fails here and not when the data is
    // loaded.
    if (!info || !info->IsKindOf(declared)) {
        throw Error("{} could not be read back: it is not registered with its bases", ClassName(object));
    }
    Value::Members members = info->WriteFields(WholeObject(object), format);
    members.emplace(members.begin(), kTypeMember, info->name);
    return members;
}

std::shared_ptr<Object> ReadSubclass(const Value& data, const ReadContext& context, std::type_index declared) {
    // In XML the class is the tag, or the attribute "class" where the tag has to name a field.
    Value fields = data;
    Value name = data[kTypeMember];
    if (context.isAuthored) {
        Value::Members members = data.AsObject();
        // The attribute chooses the class and is not one of its fields, so it must not reach
        // ReadObject.
        std::erase_if(members, [](const auto& member) { return member.first == "class"; });
        fields = std::move(members);
        name = data["class"];
        // A tag that matches no registered class is not an error, as it may be naming a field; the
        // name then stays null unless the attribute gave it.
        const ClassInfo* tagged = data[kTagMember].IsText() ? ClassInfo::Find(data[kTagMember].AsText()) : nullptr;
        if (name.IsNull() && tagged) name = tagged->name;
    }
    // Without a class name the result is a null pointer, not an exception.
    if (name.IsNull()) return nullptr;
    const auto object = ClassInfo::Create(name.AsText(), declared);
    ReadObject(*object, fields, context);
    return object;
}

} // namespace detail

Value Codec<std::string>::Write(const std::string& value, Format) { return value; }

void Codec<std::string>::Read(std::string& value, const Value& data, const ReadContext&) {
    value = data.IsNull() ? std::string() : data.AsText();
}

Value Codec<Vec2>::Write(const Vec2& value, Format) { return Value::Members{{"x", value.x}, {"y", value.y}}; }

void Codec<Vec2>::Read(Vec2& value, const Value& data, const ReadContext& context) {
    value = detail::IsAuthoredText(data, context)
                ? ParseVec2(data.AsText())
                : Vec2{FromValue<float>(data["x"], context), FromValue<float>(data["y"], context)};
}

Value Codec<DateTime>::Write(const DateTime& value, Format format) {
    return format == Format::Binary ? Value(value.Ticks()) : Value(value.ToString());
}

void Codec<DateTime>::Read(DateTime& value, const Value& data, const ReadContext&) {
    // Goes by the kind of the data, not by the format, so ticks and text are both accepted
    // wherever they occur.
    value = data.IsText() ? DateTime::Parse(data.AsText()) : DateTime::FromTicks(data.AsInteger());
}

Value Codec<Value>::Write(const Value& value, Format) { return value; }

void Codec<Value>::Read(Value& value, const Value& data, const ReadContext&) { value = data; }

} // namespace engine
