#include "drive/describe.hpp"

#include <fmt/format.h>
#include <boost/core/demangle.hpp>
#include <regex>

#include "board/sheets/item_modules.hpp"
#include "engine/core/class_info.hpp"
#include "engine/scene/component.hpp"
#include "framework/startup/control_entity.hpp"

namespace qb {
namespace {

using engine::ClassInfo;

/// The compiler's name of a type, in the words of a scene file's author.
std::string TypeName(const std::type_info& type) {
    if (const ClassInfo* info = ClassInfo::Find(std::type_index(type)); info && !info->name.empty()) return info->name;
    std::string name = boost::core::demangle(type.name());
    static const std::vector<std::pair<std::regex, std::string>> kPlainer{
        {std::regex(R"(std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >)"), "text"},
        {std::regex(R"(std::basic_string_view<char, std::char_traits<char> >)"), "text"},
        {std::regex(R"(, std::allocator<[^<>]*(<[^<>]*>)?[^<>]*> >)"), ">"},
        {std::regex(R"(, std::less<[^<>]*(<[^<>]*>)?[^<>]*>)"), ""},
        {std::regex(R"(\b(std|engine|qb|glm)::)"), ""},
        {std::regex(R"(\b__cxx11::)"), ""},
        {std::regex(R"(\bvec<2, float, \(qualifier\)0>)"), "Vec2"},
        {std::regex(R"(\bRef<([^<>]*)>)"), "link to $1"},
        {std::regex(R"(\bshared_ptr<([^<>]*)>)"), "$1"},
        {std::regex(R"(\bvector<([^<>]*)>)"), "list of $1"},
        {std::regex(R"(\boptional<([^<>]*)>)"), "optional $1"},
        {std::regex(R"(\b(unsigned )?(int|long|short)( int)?\b)"), "whole number"},
        {std::regex(R"(\b(float|double)\b)"), "number"},
        {std::regex(R"(\b(?:std::)?string\b)"), "text"},
        {std::regex(R"(\s+>)"), ">"},
    };
    for (const auto& [pattern, plainer] : kPlainer) name = std::regex_replace(name, pattern, plainer);
    return name;
}

std::string SimpleName(std::type_index type) {
    if (const ClassInfo* info = ClassInfo::Find(type); info && !info->name.empty()) return info->name;
    const std::string name = boost::core::demangle(type.name());
    return name.substr(name.rfind("::") == std::string::npos ? 0 : name.rfind("::") + 2);
}

/// The family of a component: the base that it derives from right below `Component`, or itself.
std::type_index KindOf(const ClassInfo& info) {
    const auto component = std::ranges::find(info.bases, std::type_index(typeid(engine::Component)));
    return component == info.bases.begin() ? info.type : *(component - 1);
}

/// A class registered from inside a namespace of its own may leave the namespace out of its name: then the one comment
/// of a class of that name in any namespace is its own.
/// A class that is described only in part (a controller whose description starts below its bases) may not list
/// `Component` among its bases: one made is asked.
bool IsComponent(const ClassInfo& info) {
    if (!info.create) return false;
    return info.IsKindOf(typeid(engine::Component)) || std::dynamic_pointer_cast<engine::Component>(info.create());
}

std::string_view CommentOf(std::string_view name) {
    if (const auto found = ClassComments().find(name); found != ClassComments().end()) return found->second;
    std::string_view only;
    for (const auto& [scoped, comment] : ClassComments()) {
        if (!scoped.ends_with(fmt::format(".{}", name))) continue;
        if (!only.empty()) return {};
        only = comment;
    }
    return only;
}

/// A field as a scene file spells it: without "m_", beginning in lower case.
std::string AuthoredName(std::string_view field) {
    std::string name(field.starts_with("m_") ? field.substr(2) : field);
    if (!name.empty()) name[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[0])));
    return name;
}

void AppendFields(std::string& text, const ClassInfo& info, int depth) {
    for (const engine::Field& field : info.fields) {
        text += fmt::format("{:{}}{}: {}\n", "", 4 + 2 * depth, AuthoredName(field.name), TypeName(*field.cppType));
        // A field of a plain described type is written inside the component's element: its members follow.
        const ClassInfo* value = ClassInfo::Find(std::type_index(*field.cppType));
        if (value && value->name.empty() && depth < 2) AppendFields(text, *value, depth + 1);
    }
}

} // namespace

std::string DescribeComponents() {
    std::map<std::string, std::vector<const ClassInfo*>> kinds;
    for (const ClassInfo* info : ClassInfo::All()) {
        if (!IsComponent(*info)) continue;
        kinds[SimpleName(KindOf(*info))].push_back(info);
    }
    // A family of one is listed with the others that stand alone.
    std::vector<const ClassInfo*> alone;
    for (auto kind = kinds.begin(); kind != kinds.end();) {
        if (kind->second.size() > 1) {
            ++kind;
            continue;
        }
        alone.push_back(kind->second.front());
        kind = kinds.erase(kind);
    }
    std::ranges::sort(alone, {}, &ClassInfo::name);

    std::string text =
        "What a scene file may name: each component by its family, with the fields that its element sets.\n";
    const auto appendKind = [&](std::string_view heading, std::string_view comment,
                                const std::vector<const ClassInfo*>& members) {
        text += fmt::format("\n## {}{}{}\n", heading, comment.empty() ? "" : ": ", comment);
        for (const ClassInfo* info : members) {
            const std::string_view what = CommentOf(info->name);
            text += fmt::format("\n{}{}{}\n", info->name, what.empty() ? "" : ": ", what);
            for (const Stage* stage : info->Markers<Stage>()) {
                text += fmt::format("    (starts in {} at {})\n", stage->name, stage->order);
            }
            AppendFields(text, *info, 0);
        }
    };
    for (const auto& [kind, members] : kinds) appendKind(kind, CommentOf(kind), members);
    appendKind("Others", "", alone);

    // Each phase of the scenes' start-ups with its controllers in their order, where a new one finds a free place.
    std::map<std::string_view, std::multimap<int, std::string_view>> phases;
    for (const ClassInfo* info : ClassInfo::All()) {
        for (const Stage* stage : info->Markers<Stage>()) phases[stage->name].emplace(stage->order, info->name);
    }
    text += "\n## The start-up's phases, each with its controllers in their order\n";
    for (const auto& [phase, controllers] : phases) {
        text += fmt::format("\n{}\n", phase);
        for (const auto& [order, name] : controllers) text += fmt::format("    {} {}\n", order, name);
    }

    // The item modules that the Items sheet switches on, by the column groups that they read.
    text +=
        "\n## The Items sheet's column groups, each with its module (a row without the group has no such module)\n\n";
    for (const ItemModuleKind& kind : ItemModules::All()) {
        text += fmt::format("    {} {} ({})\n", kind.group, EnumName(kind.type), static_cast<int>(kind.type));
    }
    return text;
}

} // namespace qb
