#pragma once

#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

#include "content/csv/csv_table.hpp"

namespace qb {

/// Sends a field to a column of another name. A record lists its tags as
///     static constexpr CSVTagAttribute kCSVTags[] = {{"id", "ID", "General"}};
struct CSVTagAttribute {
    std::string_view field;
    std::string_view columnName;
    std::string_view columnGroup = {};
};

/// The range of a record's field (`FieldRange`); a numeric field without one does not compile.
template <class Record>
constexpr std::optional<Range> RangeOf(std::string_view field) {
    if constexpr (requires { Record::kRanges; }) {
        for (const FieldRange& entry : Record::kRanges)
            if (entry.field == field) return entry.range;
    }
    return std::nullopt;
}

/// A type that reads itself from one cell has `static T Parse(text)`; for a `shared_ptr<T>` field, `T::Parse` gives
/// the pointer.
template <class T>
struct CSVParsingClass {
    using Type = T;
};
template <class T>
struct CSVParsingClass<std::shared_ptr<T>> {
    using Type = T;
};
template <class T>
concept CSVParsingMethod = requires(const std::string& text) {
    { CSVParsingClass<T>::Type::Parse(text) } -> std::convertible_to<T>;
};

/// Fills described records from rows. A field's column is the one that the mapping rows give its path, else its
/// tag's, else the one with its name. A field that no single cell can hold is a nested record.
namespace SmartFormatter {

/// Field names from the innermost outwards.
using MappingStack = std::vector<std::string>;

template <class Record>
int GetMemberColumn(const TableHeaderValues& header, const MappingStack& path) {
    if (const int column = header.GetColumnIndexByMapping(path); column >= 0) return column;
    if constexpr (requires { Record::kCSVTags; }) {
        for (const CSVTagAttribute& tag : Record::kCSVTags)
            if (tag.field == path.front())
                return tag.columnGroup.empty() ? header.GetColumnIndex(tag.columnName)
                                               : header.GetColumnIndex(tag.columnGroup, tag.columnName);
    }
    return header.GetColumnIndex(path.front());
}

template <class Record>
Record ParseCSVGridObject(const TableRow& row, const MappingStack& outerPath);

/// Whether each numeric field of the record has its range, those of its nested records included.
template <class Record>
constexpr bool AllNumbersRanged() {
    namespace describe = boost::describe;
    using Members = describe::describe_members<Record, describe::mod_any_access | describe::mod_inherited>;
    bool ranged = true;
    boost::mp11::mp_for_each<Members>([&](auto member) {
        using Field = std::remove_cvref_t<decltype(std::declval<Record>().*member.pointer)>;
        if constexpr (SupportedTypes::SheetNumber<Field>) {
            ranged = ranged && RangeOf<Record>(decltype(member)::name).has_value();
        } else if constexpr (!SupportedTypes::IsTypeSupported<Field> && !CSVParsingMethod<Field> &&
                             boost::describe::has_describe_members<Field>::value) {
            ranged = ranged && AllNumbersRanged<Field>();
        }
    });
    return ranged;
}

template <class Record, class Field>
Field ParseCSVGridMember(const TableRow& row, const MappingStack& path, std::optional<Range> range) {
    if constexpr (SupportedTypes::SheetNumber<Field>)
        return row.Named(path.front(), [&] {
            return ParseValue::Number(row[GetMemberColumn<Record>(row.HeaderValues(), path)], *range, Field{});
        });
    else if constexpr (SupportedTypes::IsTypeSupported<Field>)
        return ParseValue::Auto<Field>(row[GetMemberColumn<Record>(row.HeaderValues(), path)]);
    else if constexpr (CSVParsingMethod<Field>)
        return CSVParsingClass<Field>::Type::Parse(row[GetMemberColumn<Record>(row.HeaderValues(), path)].value_or(""));
    else
        return ParseCSVGridObject<Field>(row, path);
}

template <class Record>
Record ParseCSVGridObject(const TableRow& row, const MappingStack& outerPath) {
    namespace describe = boost::describe;
    using Members = describe::describe_members<Record, describe::mod_any_access | describe::mod_inherited>;
    Record record{};
    boost::mp11::mp_for_each<Members>([&](auto member) {
        MappingStack path = outerPath;
        path.insert(path.begin(), member.name);
        auto& field = record.*member.pointer;
        using Field = std::remove_cvref_t<decltype(field)>;
        static_assert(AllNumbersRanged<Record>(), "Declare the range of each number of the record in its kRanges.");
        field = ParseCSVGridMember<Record, Field>(row, path, RangeOf<Record>(decltype(member)::name));
    });
    return record;
}

template <class Record>
Record FromCSVRow(const TableRow& row) {
    return ParseCSVGridObject<Record>(row, {});
}

} // namespace SmartFormatter

template <class T>
std::vector<T> CSVTable::ConvertAll() const {
    std::vector<T> records;
    for (const TableRow& row : m_Rows) records.push_back(SmartFormatter::FromCSVRow<T>(row));
    return records;
}

} // namespace qb
