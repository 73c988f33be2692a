/*
 * Downloads sheets by the addresses in CSVConfig and can store them in the data folder. Each
 * download is a CSVDownloadProcess whose coroutine polls the request once a frame, reports
 * progress and finally hands over one result. The functions in CSVDownloader find the item, start
 * the process and, for the storage variants, write the file before calling back.
 */
#include "content/resources/csv_downloader.hpp"

#include "engine/net/http.hpp"
#include "engine/storage/folder.hpp"
#include "framework/settings.hpp"
#include "framework/time/coroutine_provider.hpp"

namespace qb {
namespace {

constexpr std::string_view kClassKey = "<color=red>[CSVDownloader]: </color>";

Ref<CoroutineProvider> g_SharedHost;

// Runs the routine on the given host, or else on one shared provider, which is created at first
// need and again if it is gone.
void StartCrt(Routine routine, const Ref<Component>& host) {
    if (host) {
        host->StartRoutine(std::move(routine));
    } else if (g_SharedHost) {
        g_SharedHost->DoCoroutine(std::move(routine));
    } else {
        g_SharedHost = CoroutineProvider::DoCoroutine(std::move(routine), "CoroutineProvider");
    }
}

} // namespace

CSVConfig CSVConfig::LoadInstance() {
    CSVConfig config = Require(Resources().Load<CSVConfig>("CSVConfig"), "CSVConfig");
    for (CSVDownloadInfo& item : config.items) {
        // An address in the settings replaces the one in the config; an item without one there
        // keeps its own. Only this copy of the config is changed.
        if (const std::string* url = Settings::Current().sheetUrls.Find(item.key)) item.dowloadUrl = *url;
    }
    return config;
}

std::optional<CSVDownloadInfo> CSVConfig::GetItem(std::string_view key) const {
    const auto found = std::ranges::find(items, key, &CSVDownloadInfo::key);
    // The item is copied out, since GetInfoByKey calls this on a temporary config.
    return found == items.end() ? std::nullopt : std::optional(*found);
}

void CSVDownloadResult::SaveiInStorage() const {
    // After a failure Text holds the error message, so writing it would replace a good sheet.
    if (!DownloadError) DataFolder().Write(Info.storagePath + "/" + Info.key, Text);
}

CSVDownloadProcess& CSVDownloadProcess::SetLogs(bool allow) {
    m_AllowLogs = allow;
    return *this;
}

void CSVDownloadProcess::Download(Callback<CSVDownloadResult> completeCallback, Callback<int> progressCallback,
                                  Ref<Component> host) {
    // With no key or no address the call ends with a log line, and neither callback runs.
    if (m_Info.key.empty()) return Log::Error("{} Пустой ключ", kClassKey);
    if (m_Info.dowloadUrl.empty()) return Log::Error("{} Не указана ссылка в [{}]", kClassKey, m_Info.key);
    m_DownloadComplete = false;
    // The coroutine's frame holds this shared pointer. Callers such as DownloadCSV drop theirs at
    // once, and without it the process would be destroyed while the request is running.
    StartCrt(Run(shared_from_this(), std::move(completeCallback), std::move(progressCallback)), host);
}

Routine CSVDownloadProcess::Run(std::shared_ptr<CSVDownloadProcess> self, Callback<CSVDownloadResult> completeCallback,
                                Callback<int> progressCallback) {
    const CSVDownloadInfo& info = self->m_Info;
    self->Note("Начата загрузка");
    const auto request = HttpRequest::Get(info.dowloadUrl, std::numeric_limits<double>::infinity());
    while (!request->IsDone()) {
        // A progress of 0.5 is reported as 50.
        progressCallback(ToInt(request->Progress() * 100));
        co_await NextFrame{};
    }
    const bool failed = !request->Succeeded();
    if (failed) Log::Error("{} [{}] {}", kClassKey, info.key, request->ErrorText());
    self->Note("Загрузка завершена");
    // Set before the last callbacks, so that they find the process finished. The final 100 is sent
    // after a failure too.
    self->m_DownloadComplete = true;
    progressCallback(100);
    completeCallback({info, failed ? request->ErrorText() : request->Body(), failed});
}

void CSVDownloadProcess::Note(std::string_view step) const {
    if (m_AllowLogs) Log::Info("{} {} [{}]", kClassKey, step, m_Info.key);
}

namespace CSVDownloader {

std::optional<CSVDownloadInfo> GetInfoByKey(std::string_view key) {
    auto info = CSVConfig::LoadInstance().GetItem(key);
    if (!info) Log::Error("No key [{}] in CSVConfig", key);
    return info;
}

std::shared_ptr<CSVDownloadProcess> DownloadProcess(CSVDownloadInfo info) {
    return std::make_shared<CSVDownloadProcess>(std::move(info));
}

void DownloadCSV(std::string_view key, Callback<CSVDownloadResult> onComplete, Callback<int> onProgress) {
    // An unknown key has been logged by GetInfoByKey, and no callback follows.
    if (auto info = GetInfoByKey(key)) {
        DownloadProcess(std::move(*info))->Download(std::move(onComplete), std::move(onProgress));
    }
}

void UpdateStorage(CSVDownloadInfo info, Callback<int> onProgress, Callback<> atComplete) {
    const auto store = [atComplete](const CSVDownloadResult& result) {
        // The file is written first, so atComplete can read it. After a failed download the old
        // file stays and atComplete still runs.
        result.SaveiInStorage();
        atComplete();
    };
    DownloadProcess(std::move(info))->Download({kNoOwner, store}, std::move(onProgress));
}

void UpdateAllStorages(const std::vector<CSVDownloadInfo>& infoList, Callback<> atComplete) {
    Log::Info("{} Начата загрузка", kClassKey);
    // The downloads are only started here and run side by side. atComplete is called for each one
    // that ends, not once for the list: three sheets give three calls.
    for (const CSVDownloadInfo& info : infoList) UpdateStorage(info, nullptr, atComplete);
    Log::Info("{} Загрузка завершена", kClassKey);
}

void UpdateAllAssets(Callback<> atComplete) { UpdateAllStorages(CSVConfig::LoadInstance().items, atComplete); }

} // namespace CSVDownloader
} // namespace qb
