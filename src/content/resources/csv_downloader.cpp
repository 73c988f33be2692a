#include "content/resources/csv_downloader.hpp"

#include "engine/net/http.hpp"
#include "engine/storage/folder.hpp"
#include "framework/settings.hpp"
#include "framework/time/coroutine_provider.hpp"

namespace qb {

CSVConfig CSVConfig::LoadInstance() {
    CSVConfig config = Require(Resources().Load<CSVConfig>("CSVConfig"), "CSVConfig");
    for (CSVDownloadInfo& item : config.items) {
        if (const std::string* url = Settings::Current().sheetUrls.Find(item.key)) item.dowloadUrl = *url;
    }
    return config;
}

void CSVDownloadResult::SaveiInStorage() const {
    if (!DownloadError) DataFolder().Write(Info.storagePath + "/" + Info.key, Text);
}

namespace CSVDownloader {
namespace {

constexpr std::string_view kClassKey = "<color=red>[CSVDownloader]: </color>";

Ref<CoroutineProvider> g_Host;

Routine Download(CSVDownloadInfo info, Callback<CSVDownloadResult> onComplete, Callback<int> onProgress) {
    Log::Info("{} Начата загрузка [{}]", kClassKey, info.key);
    const auto request = HttpRequest::Get(info.dowloadUrl, std::numeric_limits<double>::infinity());
    while (!request->IsDone()) {
        onProgress(ToInt(request->Progress() * 100));
        co_await NextFrame{};
    }
    const bool failed = !request->Succeeded();
    if (failed) Log::Error("{} [{}] {}", kClassKey, info.key, request->ErrorText());
    Log::Info("{} Загрузка завершена [{}]", kClassKey, info.key);
    onProgress(100);
    onComplete({std::move(info), failed ? request->ErrorText() : request->Body(), failed});
}

void StartCrt(Routine routine) {
    if (g_Host) {
        g_Host->DoCoroutine(std::move(routine));
    } else {
        g_Host = CoroutineProvider::DoCoroutine(std::move(routine), "CoroutineProvider");
    }
}

} // namespace

std::optional<CSVDownloadInfo> GetInfoByKey(std::string_view key) {
    for (const CSVDownloadInfo& item : CSVConfig::LoadInstance().items) {
        if (item.key == key) return item;
    }
    Log::Error("No key [{}] in CSVConfig", key);
    return std::nullopt;
}

void DownloadCSV(CSVDownloadInfo info, Callback<CSVDownloadResult> onComplete, Callback<int> onProgress) {
    if (info.key.empty()) {
        Log::Error("{} Пустой ключ", kClassKey);
    } else if (info.dowloadUrl.empty()) {
        Log::Error("{} Не указана ссылка в [{}]", kClassKey, info.key);
    } else {
        StartCrt(Download(std::move(info), std::move(onComplete), std::move(onProgress)));
    }
}

void DownloadCSV(std::string_view key, Callback<CSVDownloadResult> onComplete, Callback<int> onProgress) {
    if (auto info = GetInfoByKey(key)) DownloadCSV(std::move(*info), std::move(onComplete), std::move(onProgress));
}

void UpdateStorage(CSVDownloadInfo info, Callback<int> onProgress, Callback<> atComplete) {
    const auto store = [atComplete](const CSVDownloadResult& result) {
        result.SaveiInStorage();
        atComplete();
    };
    DownloadCSV(std::move(info), {kNoOwner, store}, std::move(onProgress));
}

void UpdateAllStorages(const std::vector<CSVDownloadInfo>& infos, Callback<> atComplete) {
    Log::Info("{} Начата загрузка", kClassKey);
    for (const CSVDownloadInfo& info : infos) UpdateStorage(info, nullptr, atComplete);
}

void UpdateAllAssets(Callback<> atComplete) { UpdateAllStorages(CSVConfig::LoadInstance().items, atComplete); }

} // namespace CSVDownloader
} // namespace qb
