#pragma once

#include <any>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/object.hpp"
#include "engine/core/value.hpp"

namespace engine {

class AssetSource;

/// The forms in which described objects are written.
enum class Format {
    Json,    ///< Absent members left out, dates as text.
    Binary,  ///< The same, with dates as exact ticks.
    Request, ///< For request bodies: as Json, but an unset text is "".
};

/// Turns the text of a link in a scene file into the object that it names.
class ILinkResolver {
public:
    using Filter = bool (*)(Object&);
    virtual Object& Resolve(std::string_view link, Filter accepts) const = 0;

protected:
    ~ILinkResolver() = default;
};

/// Maps the objects of a cloned tree to their clones; any other object maps to itself.
class ICloneMap {
public:
    virtual Object* CloneOf(Object* original) const = 0;

protected:
    ~ICloneMap() = default;
};

/// Saved data is read strictly by kind, skipping unknown members. In authored files every scalar is a text, an
/// unknown member is an error, and a text may name an asset or a link.
struct ReadContext {
    bool isAuthored = false;
    AssetSource* assets = nullptr;
    const ILinkResolver* links = nullptr;
};

/// How the values of one C++ type are written, read and cloned. See TypeOf in reflection.hpp.
class Type {
public:
    virtual Value Write(const void* value, Format format) const = 0;
    virtual void Read(void* value, const Value& data, const ReadContext& context) const = 0;
    virtual void Assign(void* to, const void* from) const = 0;
    /// Points the links inside a freshly cloned value at the clones.
    virtual void Relink(void*, const ICloneMap&) const {}

protected:
    ~Type() = default;
};

struct Field {
    /// The member's name, unless the class stores it under another.
    std::string_view name;
    const Type* type;
    const std::type_info* cppType;
    /// From the address of the whole object to the field's.
    void* (*address)(void* object);
};

/// The one description of a class: it drives scene loading, cloning, injection and saving.
class ClassInfo {
public:
    /// As registered, with dots between scopes ("ModuleDatas.Chest"); empty for a class that is only described.
    std::string name;
    std::type_index type = typeid(void);
    /// The described bases, direct and indirect.
    std::vector<std::type_index> bases;
    /// Inherited fields first.
    std::vector<Field> fields;
    /// Whatever else REGISTER was given. Markers are not inherited.
    std::vector<std::any> markers;
    /// Null for a class that cannot be made without arguments.
    std::shared_ptr<Object> (*create)() = nullptr;

    // The registry. The look-ups give null for an unknown class.
    static const ClassInfo* Find(std::string_view name);
    static const ClassInfo* Find(std::type_index type);
    static const ClassInfo* Of(const Object& object) { return Find(typeid(object)); }
    /// Sorted by name.
    static std::vector<const ClassInfo*> All();
    static bool Register(std::string_view spelling, ClassInfo info);
    /// Makes a registered class by a name that came from outside; throws unless it is `base` or derives from it.
    static std::shared_ptr<Object> Create(std::string_view name, std::type_index base);

    bool IsKindOf(std::type_index base) const;
    /// The name without its scopes.
    std::string_view SimpleName() const;
    /// Authored files may drop a field's "m_" and begin it in lower case.
    const Field* FindField(std::string_view name, bool isAuthored) const;

    template <class Marker>
    std::vector<const Marker*> Markers() const {
        std::vector<const Marker*> found;
        for (const std::any& marker : markers) {
            if (const auto* match = std::any_cast<Marker>(&marker)) found.push_back(match);
        }
        return found;
    }
    template <class Marker>
    const Marker* FindMarker() const {
        const auto found = Markers<Marker>();
        return found.empty() ? nullptr : found.front();
    }

    // `object` is the address of a whole object of this very class: see WholeObject.
    Value::Members WriteFields(const void* object, Format format) const;
    void ReadFields(void* object, const Value& data, const ReadContext& context) const;
    void CopyFields(void* to, const void* from) const;
    void RelinkFields(void* object, const ICloneMap& clones) const;
};

inline void* WholeObject(Object& object) { return dynamic_cast<void*>(&object); }
inline const void* WholeObject(const Object& object) { return dynamic_cast<const void*>(&object); }

/// The registered name of an object's class, or else the compiler's name for it.
std::string ClassName(const Object& object);

// For objects of a registered class that is known only at run time.
Value WriteObject(const Object& object, Format format);
void ReadObject(Object& object, const Value& data, const ReadContext& context = {});

/// The member that names the class of an object whose field declares only a base of it.
inline constexpr std::string_view kTypeMember = "$type";
// An XML element becomes an object with these two extra members: its tag, and a list of its child elements.
inline constexpr std::string_view kTagMember = "$tag";
inline constexpr std::string_view kChildrenMember = "$children";

} // namespace engine
