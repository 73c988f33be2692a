#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/storage/folder.hpp"
#include "services/analytics/analytic_sinks.hpp"

namespace qb {

/// A file with one line of JSON for each thing that an analytics service was told. When it is full it becomes the
/// older file, and a new one begins.
class AnalyticsJournal {
public:
    static constexpr std::string_view kFile = "analytics.jsonl";
    static constexpr std::string_view kOlderFile = "analytics.old.jsonl";
    static constexpr std::size_t kMaxFileBytes = 1 << 20;

    /// Without a folder the lines are dropped.
    explicit AnalyticsJournal(std::optional<Folder> folder) : m_Folder(std::move(folder)) {}
    AnalyticsJournal(const AnalyticsJournal&) = delete;
    ~AnalyticsJournal() { Flush(); }

    /// Lines reach the disk a few kilobytes at a time, and at the end of the run.
    void Write(std::string_view service, std::string_view kind, std::string_view name, const AnalyticParams& params);
    /// A failing disk costs the buffered lines and a warning.
    void Flush();

private:
    std::optional<Folder> m_Folder;
    std::string m_Buffer;
};

// Services that only write to a journal.
std::shared_ptr<IAmplitude> MakeLocalAmplitude(std::shared_ptr<AnalyticsJournal> journal);
std::shared_ptr<IFirebase> MakeLocalFirebase(std::shared_ptr<AnalyticsJournal> journal);
std::shared_ptr<IAppsFlyer> MakeLocalAppsFlyer(std::shared_ptr<AnalyticsJournal> journal);
std::shared_ptr<IFacebook> MakeLocalFacebook(std::shared_ptr<AnalyticsJournal> journal);

} // namespace qb
