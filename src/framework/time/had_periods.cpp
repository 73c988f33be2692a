#include "framework/time/had_periods.hpp"

#include "framework/time/time_master.hpp"

namespace qb {

bool HadPeriods::Had(DateTime start) const {
    return std::ranges::any_of(spans, [&](const Span& span) { return span.from <= start && start <= span.to; });
}

void HadPeriods::KnowUpTo(DateTime latest) {
    if (spans.empty()) spans.push_back({DateTime(), latest});
}

DateTime HadPeriods::LatestHad(DateTime date) const {
    DateTime latest;
    for (const Span& span : spans) {
        if (span.from > date) break;
        latest = std::min(span.to, date);
    }
    return latest;
}

bool HadPeriods::Enter(DateTime start, TimeSpan length, DateTime latest) {
    if (latest != DateTime()) KnowUpTo(latest);
    if (spans.empty()) {
        // Whatever came before the first period that the record knows is not to come.
        spans.push_back({DateTime(), start});
        return true;
    }
    if (Had(start)) return false;

    // The span below, which the first span, reaching back without end, guarantees.
    auto below = spans.begin();
    for (auto span = spans.begin(); span != spans.end() && span->to < start; ++span) below = span;
    auto entered = below;
    if (start - length <= below->to) {
        below->to = start;
    } else {
        entered = spans.insert(below + 1, Span{start, start});
    }
    // A period just before the span above closes the gap between them.
    const auto above = entered + 1;
    if (above != spans.end() && above->from - length <= entered->to) {
        entered->to = above->to;
        spans.erase(above);
    }
    while (spans.size() > kMostSpans) {
        spans[0].to = spans[1].to;
        spans.erase(spans.begin() + 1);
    }
    return true;
}

bool HadPeriods::EnterToday(RefDateTime& day) {
    const DateTime today = TimeMaster::StartOfDay();
    const DateTime known = day.IsDefault() ? DateTime() : day.Value().Date();
    if (known == today && Known()) return false;
    day = RefDateTime(today);
    return Enter(today, TimeSpan::FromDays(1), known);
}

DateTime HadPeriods::FirstToCome(DateTime start, TimeSpan length) const {
    DateTime next = start;
    for (const Span& span : spans) {
        if (next < span.from || next > span.to) continue;
        // Past this span, by whole lengths.
        const std::int64_t steps = (span.to - next).ticks / std::max<std::int64_t>(length.ticks, 1) + 1;
        next = next + TimeSpan{steps * length.ticks};
    }
    return next;
}

} // namespace qb
