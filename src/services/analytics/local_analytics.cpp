/*
 * Stands in for four analytics services by turning events, user properties and ad revenue into
 * lines of JSON. The sinks differ only in how they map a call onto the journal's service, kind,
 * name and parameters. AnalyticsJournal::Write gathers the lines in memory and calls Flush once
 * enough have come together, and Flush rotates the file and appends to it. Each sink shares
 * ownership of its journal, so the last flush, in the journal's destructor, waits until the last
 * holder lets go.
 */
#include "services/analytics/local_analytics.hpp"

#include "engine/platform/file_system.hpp"

namespace qb {
namespace {

constexpr std::size_t kBufferBytes = 8 << 10;

template <class Service>
class Journaled : public Service {
public:
    // The journal must not be null: the sinks use it without a check.
    explicit Journaled(std::shared_ptr<AnalyticsJournal> journal) : m_Journal(std::move(journal)) {}

protected:
    std::shared_ptr<AnalyticsJournal> m_Journal;
};

class LocalAmplitude : public Journaled<IAmplitude> {
public:
    using Journaled::Journaled;

    void Init(const std::string&, bool) override {}
    void LogEvent(const std::string& name, const AnalyticParams& params) override {
        m_Journal->Write("Amplitude", "event", name, params);
    }
    void SetUserProperties(const AnalyticParams& properties) override {
        m_Journal->Write("Amplitude", "properties", "user", properties);
    }
};

class LocalFirebase : public Journaled<IFirebase> {
public:
    using Journaled::Journaled;

    // Answers before the call returns, so the caller must be ready for its callback to run at
    // once.
    void CheckDependencies(Callback<DependencyStatus> onChecked) override { onChecked(DependencyStatus::Available); }
    void SetLogLevel(LogLevel) override {}
    void LogEvent(const std::string& name, const AnalyticParams& params) override {
        m_Journal->Write("Firebase", "event", name, params);
    }
    // The single property becomes a one-entry parameter list, which gives the line the same shape
    // as Amplitude's.
    void SetUserProperty(const std::string& name, const std::string& value) override {
        m_Journal->Write("Firebase", "properties", "user", {{name, value}});
    }
};

class LocalAppsFlyer : public Journaled<IAppsFlyer> {
public:
    using Journaled::Journaled;

    void Start() override {}
    void SendEvent(const std::string& name, const AnalyticParams& values) override {
        m_Journal->Write("AppsFlyer", "event", name, values);
    }
    void LogAdRevenue(const AdRevenue& revenue) override {
        m_Journal->Write("AppsFlyer", "revenue", revenue.network,
                         {{"mediator", revenue.mediator}, {"amount", revenue.amount}, {"currency", revenue.currency}});
    }
};

class LocalFacebook : public Journaled<IFacebook> {
public:
    using Journaled::Journaled;

    void Init(Callback<> onComplete) override {
        // Set before the callback, so that a callback which asks IsInitialized gets true.
        m_IsInitialized = true;
        onComplete();
    }
    bool IsInitialized() const override { return m_IsInitialized; }
    void LogAppEvent(const std::string& name, const AnalyticParams& params) override {
        m_Journal->Write("Facebook", "event", name, params);
    }

private:
    bool m_IsInitialized = false;
};

} // namespace

void AnalyticsJournal::Write(std::string_view service, std::string_view kind, std::string_view name,
                             const AnalyticParams& params) {
    m_Buffer += WriteJson(Value::Members{{"time", Clock::UtcNow().ToString()},
                                         {"service", service},
                                         {"kind", kind},
                                         {"name", name},
                                         {"params", Value::Members(params.begin(), params.end())}});
    m_Buffer += '\n';
    // Checked after the line is added, so lines stay whole and a batch may pass the limit: 8,100
    // bytes plus a line of 150 make 8,250, over 8,192, and all of them are flushed.
    if (m_Buffer.size() >= kBufferBytes) Flush();
}

void AnalyticsJournal::Flush() {
    // The buffer is emptied before anything can fail, so it cannot grow without end while the disk
    // refuses writes.
    const std::string lines = std::exchange(m_Buffer, {});
    if (!m_Folder || lines.empty()) return;
    try {
        const std::uintmax_t size = m_Folder->FileSize(kFile);
        // An empty file is not renamed, even for a batch above the limit. With 1,045,000 bytes on
        // disk, a batch of 8,200 would make 1,053,200, more than 1,048,576, so the file is renamed
        // first.
        if (size > 0 && size + lines.size() > kMaxFileBytes) m_Folder->Rename(kFile, kOlderFile);
        try {
            m_Folder->Append(kFile, lines);
        } catch (const FileSystem::UnusableFile& failure) {
            // Such as a link or a folder: a new file begins beside it.
            Log::Error("The analytics file cannot be used: {}", failure.what());
            // The append is tried once more only if the path was cleared. An exception from that
            // second try leaves this handler and reaches the outer catch.
            if (!m_Folder->SetAside(kFile)) return;
            m_Folder->Append(kFile, lines);
        }
    } catch (const std::exception& failure) {
        // Swallowed here because the destructor calls Flush, and an exception leaving a destructor
        // would end the program.
        Log::Warning("Analytics could not be written: {}", failure.what());
    }
}

std::shared_ptr<IAmplitude> MakeLocalAmplitude(std::shared_ptr<AnalyticsJournal> journal) {
    return std::make_shared<LocalAmplitude>(std::move(journal));
}

std::shared_ptr<IFirebase> MakeLocalFirebase(std::shared_ptr<AnalyticsJournal> journal) {
    return std::make_shared<LocalFirebase>(std::move(journal));
}

std::shared_ptr<IAppsFlyer> MakeLocalAppsFlyer(std::shared_ptr<AnalyticsJournal> journal) {
    return std::make_shared<LocalAppsFlyer>(std::move(journal));
}

std::shared_ptr<IFacebook> MakeLocalFacebook(std::shared_ptr<AnalyticsJournal> journal) {
    return std::make_shared<LocalFacebook>(std::move(journal));
}

} // namespace qb
