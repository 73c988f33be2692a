#pragma once

#include <memory>
#include <string>

#include "content/csv/sheet_notes.hpp"
#include "framework/prelude.hpp"

namespace qb {

/// A sheet, or any other text, from a bundle or the packaged resources.
struct TextAsset {
    std::string text;
    /// What it was asked for by; set by the resource manager, for error messages.
    std::string name;

    static std::shared_ptr<TextAsset> Decode(std::string bytes) {
        return std::make_shared<TextAsset>(TextAsset{std::move(bytes), {}});
    }
};

namespace detail {
template <class T>
std::shared_ptr<T> Shared(std::shared_ptr<T> pointer) {
    return pointer;
}
template <class T>
std::shared_ptr<T> Shared(T value) {
    return std::make_shared<T>(std::move(value));
}
} // namespace detail

/// What `parser(text)` gives, as a shared pointer; null when there is no sheet. The parser's errors go on to the caller
/// with the sheet's name in front.
template <class Parser>
auto ParseSheet(const std::shared_ptr<TextAsset>& sheet, Parser parser)
    -> decltype(detail::Shared(parser(sheet->text))) {
    if (!sheet) return nullptr;
    const SheetNotes::Scope scope(sheet->name);
    try {
        return detail::Shared(parser(sheet->text));
    } catch (const std::exception& exception) {
        throw Error("{}: {}", sheet->name, exception.what());
    }
}

} // namespace qb
