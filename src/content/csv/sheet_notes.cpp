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

} // namespace qb::SheetNotes
