#include "content/csv/sheet_notes.hpp"

#include "framework/prelude.hpp"

namespace qb::SheetNotes {
namespace {

/// The sheets are read on the main thread, and by the bundle check on its own; each keeps its own scopes.
thread_local Scope* t_Innermost = nullptr;

} // namespace

Scope::Scope(std::string sheet) : m_Sheet(std::move(sheet)), m_Outer(t_Innermost) { t_Innermost = this; }

Scope::~Scope() { t_Innermost = m_Outer; }

void Note(std::string text) {
    Scope* scope = t_Innermost;
    std::string note = scope ? fmt::format("{}: {}", scope->m_Sheet, text) : std::move(text);
    Log::Error("{}", note);
    for (; scope; scope = scope->m_Outer) scope->m_Notes.push_back(note);
}

void KeyedRowsFrom(int line) {
    if (!t_Innermost) return;
    const std::string sheet = t_Innermost->m_Sheet;
    for (Scope* scope = t_Innermost; scope; scope = scope->m_Outer) scope->m_KeyedTables.emplace_back(sheet, line);
}

} // namespace qb::SheetNotes
