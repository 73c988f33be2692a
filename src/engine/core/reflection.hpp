/*
 * Every supported type has a Codec with static Write and Read, and TypeFor puts that codec behind
 * the virtual Type interface so that a field can be handled through a void pointer. DescriptionOf
 * builds one table per described type, walking its bases before its own members. RegisterClass
 * copies that table, adds markers and, where possible, a factory, and hands it to
 * ClassInfo::Register. Codecs of containers call the codecs of their items, and the codec of a
 * described struct goes back to DescriptionOf. Links are resolved while reading and moved to the
 * clones by Relink.
 */
#pragma once

// Turns descriptions (describe.hpp) into the tables of class_info.hpp. A field may be a bool, a number, an
// enumeration, a text, a Vec2, a DateTime, a described struct, a class with `static T Parse(std::string_view)`, a
// Ref (a link), a shared_ptr (an object of any registered subclass, or an asset), or an optional, vector, deque or
// OrderedMap of these.

#include <boost/describe/bases.hpp>
#include <boost/describe/members.hpp>
#include <boost/preprocessor/cat.hpp>
#include <deque>
#include <utility>

#include "engine/core/assets.hpp"
#include "engine/core/class_info.hpp"
#include "engine/core/date_time.hpp"
#include "engine/core/describe.hpp"
#include "engine/core/ordered_map.hpp"
#include "engine/core/parse.hpp"
#include "engine/core/xml.hpp"

/// Makes a described class known by name, in its own .cpp: `REGISTER(SellController, Stage<PhaseC2>(200));`
/// Whatever follows the name is kept as the class's markers.
#define REGISTER(Class, ...)                                                      \
    [[maybe_unused]] static const bool BOOST_PP_CAT(kIsRegistered, __COUNTER__) = \
        ::engine::RegisterClass<Class>(#Class __VA_OPT__(, ) __VA_ARGS__)

namespace engine {

template <class T>
concept Described = boost::describe::has_describe_members<T>::value;

/// The rules of one type: static Write and Read, and Relink where it can hold a link.
template <class T>
struct Codec;

template <class T>
void Relink(T& value, const ICloneMap& clones) {
    // A type whose codec has no usable Relink is skipped without an error: numbers, texts, and
    // classes that are only parsed. The codec of a shared_ptr has none either, so the object it
    // points to is not walked from here.
    if constexpr (requires { Codec<T>::Relink(value, clones); }) Codec<T>::Relink(value, clones);
}

/// The Type of a T. Specialised by field types that need one of their own.
template <class T>
class TypeFor final : public Type {
public:
    // Nothing checks the pointer: it must be the address of a real T, as the `address` function
    // stored beside this Type yields.
    Value Write(const void* value, Format format) const override {
        return Codec<T>::Write(*static_cast<const T*>(value), format);
    }
    void Read(void* value, const Value& data, const ReadContext& context) const override {
        Codec<T>::Read(*static_cast<T*>(value), data, context);
    }
    // Uses T's own assignment, so after copying a shared_ptr field both sides share one object.
    void Assign(void* to, const void* from) const override { *static_cast<T*>(to) = *static_cast<const T*>(from); }
    void Relink(void* value, const ICloneMap& clones) const override {
        // The qualification is needed, because a plain `Relink` would find this member function
        // and hide the free template.
        engine::Relink(*static_cast<T*>(value), clones);
    }
};

template <class T>
const Type& TypeOf() {
    // One object per T that lives as long as the program, so field tables may keep its address.
    static constexpr TypeFor<T> kType;
    return kType;
}

namespace detail {

// A linear search that falls back to the field's own name. With an entry whose field is "speed"
// and stored name is "Speed", "speed" gives "Speed", while a field without an entry passes through
// unchanged. A Part without the table at all skips the search.
template <class Part>
std::string_view StoredNameOf(std::string_view field) {
    if constexpr (requires { Part::kStoredNames; }) {
        for (const StoredName& name : Part::kStoredNames) {
            if (name.field == field) return name.stored;
        }
    }
    return field;
}

// The void pointer must come from a Whole. It is cast to Whole first and only then to Part,
// because a base need not start at the same address as the whole object; going straight to Part
// would lose that offset. This is why a base's fields get a function of their own for each class
// that inherits them.
template <class Whole, class Part, class Member>
void* FieldAddress(void* object) {
    return &(static_cast<Part&>(*static_cast<Whole*>(object)).*Member::pointer);
}

// Declared ahead because AddBases and AddPart call each other.
template <class Whole, class Part>
void AddPart(ClassInfo& info);

// Each base is noted and then walked completely before the next one. For C derived from B derived
// from A, all described, `bases` becomes B, A and `fields` holds those of A, then B, then C.
template <class Whole, template <class...> class List, class... Bases>
void AddBases([[maybe_unused]] ClassInfo& info, List<Bases...>) {
    ((info.bases.emplace_back(typeid(typename Bases::type)), AddPart<Whole, typename Bases::type>(info)), ...);
}

// Taking TypeOf<T> here instantiates the field's codec, so a field of an unsupported type stops
// the build instead of failing at run time.
template <class Whole, class Part, class Member>
void AddField(ClassInfo& info) {
    using T = std::remove_reference_t<decltype(std::declval<Part&>().*Member::pointer)>;
    info.fields.push_back(
        {StoredNameOf<Part>(Member::name), &TypeOf<T>(), &typeid(T), &FieldAddress<Whole, Part, Member>});
}

template <class Whole, class Part, template <class...> class List, class... Members>
void AddFields([[maybe_unused]] ClassInfo& info, List<Members...>) {
    (AddField<Whole, Part, Members>(info), ...);
}

template <class Whole, class Part>
void AddPart(ClassInfo& info) {
    namespace describe = boost::describe;
    // A base without a description still appears in `bases`, but adds no fields and its own bases
    // are not visited.
    if constexpr (Described<Part>) {
        AddBases<Whole>(info, describe::describe_bases<Part, describe::mod_any_access>{});
        // Asks for a Part's own members whatever their access, so private fields are included.
        // Inherited ones are not in this list; they come from the AddBases call before it.
        AddFields<Whole, Part>(info, describe::describe_members<Part, describe::mod_any_access>{});
    }
}

// Parse must return exactly T; one that returns an optional or a reference does not count.
template <class T>
concept Parsable = requires(std::string_view text) {
    { T::Parse(text) } -> std::same_as<T>;
};

template <class T>
concept Decodable = requires(std::string bytes) {
    { T::Decode(bytes) } -> std::convertible_to<std::shared_ptr<T>>;
};

// Authored data may spell a bool, a struct or an asset's name as text, and the codecs ask this
// before taking that reading. In other data the same text gets no such treatment.
inline bool IsAuthoredText(const Value& data, const ReadContext& context) {
    return context.isAuthored && data.IsText();
}

// The parts of the codecs that do not depend on the type.
std::int64_t ReadInteger(const Value& data, const ReadContext& context, std::int64_t lowest, std::int64_t highest);
double ReadReal(const Value& data, const ReadContext& context);
Value::List ReadItems(const Value& data, const ReadContext& context);
std::vector<std::pair<Value, Value>> ReadEntries(const Value& data, const ReadContext& context);
std::string KeyText(const Value& key);
Value WritePolymorphic(const Object& object, std::type_index declared, Format format);
/// Null when the data names no class but the declared one.
std::shared_ptr<Object> ReadSubclass(const Value& data, const ReadContext& context, std::type_index declared);

} // namespace detail

template <Described T>
const ClassInfo& DescriptionOf() {
    // Built on first use and shared by every later caller. Building only takes the addresses of
    // field Types and never asks for another description, so a struct that holds a vector of
    // itself does not re-enter this initialiser.
    static const ClassInfo kInfo = [] {
        ClassInfo info;
        info.type = typeid(T);
        detail::AddPart<T, T>(info);
        return info;
    }();
    return kInfo;
}

template <class T, class... Markers>
bool RegisterClass(std::string_view name, Markers... markers) {
    static_assert(Described<T>, "a registered class needs a DESCRIBE line of its own");
    // A copy, so the markers and the factory stay out of the shared description that the codecs
    // use.
    ClassInfo info = DescriptionOf<T>();
    (info.markers.emplace_back(std::move(markers)), ...);
    // An abstract class, or one without a public default constructor, is still registered but gets
    // no factory from here.
    if constexpr (std::derived_from<T, Object> && std::is_default_constructible_v<T>) {
        // The shared_ptr is made from an Object pointer, so the object is also deleted through
        // Object.
        info.create = [] { return std::shared_ptr<Object>(static_cast<Object*>(new T)); };
    }
    return ClassInfo::Register(name, std::move(info));
}

template <class T>
Value ToValue(const T& value, Format format = Format::Json) {
    return Codec<T>::Write(value, format);
}

/// Members that the data lacks keep their defaults; lists are replaced; a mismatch throws.
template <class T>
T FromValue(const Value& data, const ReadContext& context = {}) {
    // Reads into a fresh object, so a throw leaves nothing half-read with the caller. T must be
    // default constructible.
    T value{};
    Codec<T>::Read(value, data, context);
    return value;
}

template <class T>
std::shared_ptr<T> DecodeAsset(std::string bytes, [[maybe_unused]] AssetSource& source) {
    // A class with its own Decode gets the raw bytes. Anything else is taken as XML and read as
    // authored data through the shared_ptr codec, which lets the root element name a subclass of
    // T.
    if constexpr (detail::Decodable<T>) {
        return T::Decode(std::move(bytes));
    } else {
        return FromValue<std::shared_ptr<T>>(XmlElement::Parse(bytes).ToValue(), {true, &source});
    }
}

/// Described structs, and classes that authored files write as one text.
template <class T>
struct Codec {
    // The fallback for types without a specialisation below.
    static_assert(Described<T> || detail::Parsable<T>, "a field's type needs a DESCRIBE line or a Parse function");

    static Value Write(const T& value, [[maybe_unused]] Format format) {
        // The description wins over ToString, so a class that has both is written as its fields,
        // even if authored files may give it as one text.
        if constexpr (Described<T>) {
            return DescriptionOf<T>().WriteFields(&value, format);
        } else if constexpr (requires { value.ToString(); }) {
            return value.ToString();
        } else {
            // Thrown at run time rather than refused by the compiler, because TypeFor instantiates
            // Write for every field type, including those that are only ever read.
            throw Error("this type is only read");
        }
    }
    static void Read(T& value, const Value& data, [[maybe_unused]] const ReadContext& context) {
        if constexpr (detail::Parsable<T>) {
            // A type without a description always goes through Parse, and AsText throws if the
            // data is no text. A described one uses Parse only for authored text and otherwise
            // reads its fields.
            if (!Described<T> || detail::IsAuthoredText(data, context)) {
                value = T::Parse(data.AsText());
                return;
            }
        }
        if constexpr (Described<T>) DescriptionOf<T>().ReadFields(&value, data, context);
    }
    static void Relink(T& value, const ICloneMap& clones) requires Described<T> {
        DescriptionOf<T>().RelinkFields(&value, clones);
    }
};

template <class T>
requires std::is_arithmetic_v<T>
struct Codec<T> {
    static Value Write(T value, Format) { return value; }
    static void Read(T& value, const Value& data, const ReadContext& context) {
        if constexpr (std::same_as<T, bool>) {
            value = detail::IsAuthoredText(data, context) ? ParseBool(data.AsText()) : data.AsBool();
        } else if constexpr (std::integral<T>) {
            // ReadInteger works in signed 64 bits, so the upper bound is cut to what fits there:
            // 255 for a uint8_t, but INT64_MAX rather than its own maximum for a uint64_t.
            constexpr auto kHighest = std::min<std::uint64_t>(std::numeric_limits<T>::max(), INT64_MAX);
            value = static_cast<T>(detail::ReadInteger(data, context, std::numeric_limits<T>::min(), kHighest));
        } else {
            constexpr double kLimit = std::numeric_limits<T>::max();
            // Clamped before the cast, since converting a double beyond a float's range is
            // undefined: 1e300 read into a float becomes its maximum, about 3.4e38. A NaN passes
            // through the clamp unchanged.
            value = static_cast<T>(std::clamp(detail::ReadReal(data, context), -kLimit, kLimit));
        }
    }
};

/// Written by number; read by number or by name.
template <class T>
requires std::is_enum_v<T>
struct Codec<T> {
    using Number = std::underlying_type_t<T>;

    static Value Write(T value, Format) { return static_cast<Number>(value); }
    static void Read(T& value, const Value& data, const ReadContext& context) {
        if constexpr (DescribedEnum<T>) {
            // Only text is looked up as a name; text that names no enumerator goes on to the
            // number codec below.
            if (const auto named = data.IsText() ? EnumFromName<T>(data.AsText()) : std::nullopt) {
                value = *named;
                return;
            }
        }
        value = static_cast<T>(FromValue<Number>(data, context));
    }
};

#define ENGINE_DECLARE_CODEC(T)                                                    \
    template <>                                                                    \
    struct Codec<T> {                                                              \
        static Value Write(const T& value, Format format);                         \
        static void Read(T& value, const Value& data, const ReadContext& context); \
    }
// These must be visible before a field of such a type is used, or the general template would be
// picked; for std::string that would fail its static_assert.
ENGINE_DECLARE_CODEC(std::string);
ENGINE_DECLARE_CODEC(Vec2);
ENGINE_DECLARE_CODEC(DateTime);
ENGINE_DECLARE_CODEC(Value);
#undef ENGINE_DECLARE_CODEC

template <class T>
struct Codec<std::optional<T>> {
    static Value Write(const std::optional<T>& value, Format format) {
        if (value) return ToValue(*value, format);
        // A missing text is written as "" in a request and as null elsewhere; any other missing
        // value is null in every format.
        return std::same_as<T, std::string> && format == Format::Request ? Value("") : Value();
    }
    static void Read(std::optional<T>& value, const Value& data, const ReadContext& context) {
        // Emptied first, so null data and a failed read both leave no value, and a new value
        // starts from T's defaults instead of merging into the old one.
        value.reset();
        if (!data.IsNull()) value = FromValue<T>(data, context);
    }
    static void Relink(std::optional<T>& value, const ICloneMap& clones) {
        if (value) engine::Relink(*value, clones);
    }
};

template <class List>
struct ListCodec {
    using Item = typename List::value_type;

    static Value Write(const List& list, Format format) {
        Value::List items;
        items.reserve(list.size());
        for (const auto& item : list) items.push_back(ToValue<Item>(item, format));
        return items;
    }
    static void Read(List& list, const Value& data, const ReadContext& context) {
        // Runs before the list is cleared, so data that cannot be turned into items leaves the old
        // list alone. The result is a named variable because the loop below walks it by reference.
        const Value::List converted = data.IsList() ? Value::List{} : detail::ReadItems(data, context);
        list.clear();
        for (const Value& item : data.IsList() ? data.AsList() : converted) {
            // A hole in a list of objects would only crash whoever walks it.
            if (item.IsNull()) throw Error("a list holds an empty entry");
            // If the third item throws, the list keeps the first two and its old contents are
            // gone.
            list.push_back(FromValue<Item>(item, context));
        }
    }
    // A vector<bool> hands out proxies that cannot bind to `Item&`. Without this function its
    // codec counts as having no links and is skipped.
    static void Relink(List& list, const ICloneMap& clones) requires(!std::same_as<Item, bool>) {
        for (Item& item : list) engine::Relink(item, clones);
    }
};
template <class T>
struct Codec<std::vector<T>> : ListCodec<std::vector<T>> {};
template <class T>
struct Codec<std::deque<T>> : ListCodec<std::deque<T>> {};

/// Keys are texts, integers or enumerations. Authored as child elements: `<Entry key="Hard" value="3"/>`, or with the
/// value's own fields beside the key.
template <class Key, class Mapped>
struct Codec<OrderedMap<Key, Mapped>> {
    using Map = OrderedMap<Key, Mapped>;

    static Value Write(const Map& map, Format format) {
        Value::Members members;
        for (const auto& [key, mapped] : map) {
            std::string name;
            if constexpr (DescribedEnum<Key>) name = EnumName(key);
            // An enumeration value without a name is keyed by its number, as are integer keys;
            // KeyText turns the key's Value into the member name.
            members.emplace_back(name.empty() ? detail::KeyText(ToValue(key)) : name, ToValue(mapped, format));
        }
        return members;
    }
    static void Read(Map& map, const Value& data, const ReadContext& context) {
        map.clear();
        for (const auto& [key, mapped] : detail::ReadEntries(data, context)) {
            // Keys are read as authored text in every format, because a member name such as "3" is
            // text even when the key is an integer. The right side of the assignment runs first,
            // so a value that fails to read adds no entry for its key.
            map[FromValue<Key>(key, {.isAuthored = true})] = FromValue<Mapped>(mapped, context);
        }
    }
    static void Relink(Map& map, const ICloneMap& clones) {
        for (auto& entry : map) engine::Relink(entry.second, clones);
    }
};

template <class T>
struct Codec<std::shared_ptr<T>> {
    using Plain = std::remove_const_t<T>;

    static Value Write(const std::shared_ptr<T>& pointer, [[maybe_unused]] Format format) {
        if (!pointer) return {};
        if constexpr (Described<Plain>) {
            if constexpr (std::derived_from<Plain, Object>) {
                // Compares the object's real class with the declared one; typeid ignores const, so
                // a pointer to const T matches as well. Only an object of another class needs
                // WritePolymorphic.
                if (typeid(*pointer) != typeid(T)) return detail::WritePolymorphic(*pointer, typeid(T), format);
            }
            return DescriptionOf<Plain>().WriteFields(pointer.get(), format);
        } else {
            throw Error("an asset cannot be saved");
        }
    }
    static void Read(std::shared_ptr<T>& pointer, const Value& data, const ReadContext& context) {
        // Authored text is the name of an asset, and empty text means none. The pointer changes
        // only once loading or reading has succeeded, so a throw keeps the old object.
        if (detail::IsAuthoredText(data, context)) {
            pointer = data.AsText().empty() ? nullptr : LoadAsset(data.AsText(), context);
        } else {
            pointer = data.IsNull() ? nullptr : ReadInPlace(data, context);
        }
    }

private:
    /// A bundle's assets may name packaged ones.
    static std::shared_ptr<Plain> LoadAsset(const std::string& name, const ReadContext& context) {
        // The context's own source is asked first, so its asset hides a packaged one of the same
        // name.
        auto asset = context.assets ? context.assets->Load<Plain>(name) : nullptr;
        if (!asset) asset = Resources().Load<Plain>(name);
        if (!asset) throw Error("there is no asset \"{}\"", name);
        return asset;
    }
    static std::shared_ptr<Plain> ReadInPlace([[maybe_unused]] const Value& data,
                                              [[maybe_unused]] const ReadContext& context) {
        if constexpr (std::derived_from<Plain, Object>) {
            if (const auto object = detail::ReadSubclass(data, context, typeid(T))) {
                // This cast checks nothing; it relies on ReadSubclass returning only objects that
                // are a T.
                return std::static_pointer_cast<Plain>(object);
            }
        }
        // An abstract declared class compiles too, but then the data must name a concrete one, or
        // the read ends in the error below.
        if constexpr (Described<Plain> && std::is_default_constructible_v<Plain>) {
            std::shared_ptr<Plain> object(new Plain());
            DescriptionOf<Plain>().ReadFields(object.get(), data, context);
            return object;
        } else {
            throw Error("the object's class is not named");
        }
    }
};

template <class T>
struct Codec<Ref<T>> {
    static Value Write(const Ref<T>&, Format) { throw Error("a link cannot be saved"); }
    static void Read(Ref<T>& link, const Value& data, const ReadContext& context) {
        const auto accepts = [](Object& object) { return dynamic_cast<T*>(&object) != nullptr; };
        // Cleared before anything can throw, so a link that fails to resolve ends up empty and not
        // on its old target. Empty text is a valid way to write no link, whereas data that is not
        // text throws.
        link = nullptr;
        if (data.AsText().empty()) return;
        link = dynamic_cast<T*>(&Require(context.links, "a scene to link into").Resolve(data.AsText(), accepts));
    }
    static void Relink(Ref<T>& link, const ICloneMap& clones) {
        // The link becomes empty when CloneOf gives null or an object that is no T.
        link = dynamic_cast<T*>(clones.CloneOf(link.GetObject()));
    }
};

} // namespace engine
