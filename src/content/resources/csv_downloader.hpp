#pragma once

#include "framework/prelude.hpp"

namespace qb {

/// A sheet that can be fetched from where it is published.
struct CSVDownloadInfo {
    /// Also the name of the stored file.
    std::string key;
    std::string dowloadUrl;
    /// The stored file's folder, inside the data folder.
    std::string storagePath;

    DESCRIBE(CSVDownloadInfo, (), key, dowloadUrl, storagePath)
};

/// The packaged list of such sheets.
struct CSVConfig {
    std::vector<CSVDownloadInfo> items;

    /// With the addresses that the settings give. Throws when the resource is missing.
    static CSVConfig LoadInstance();

    DESCRIBE(CSVConfig, (), items)
};

struct CSVDownloadResult {
    CSVDownloadInfo Info;
    /// The sheet, or the error's text.
    std::string Text;
    /// No reply came, or one with an error status.
    bool DownloadError = false;

    /// A failed download leaves the stored sheet alone.
    void SaveiInStorage() const;
};

/// A developer's way round the bundles: fetches sheets straight from their published addresses. An unknown key, or an
/// entry without a key or an address, is logged and never calls back. Downloads end with their scene.
namespace CSVDownloader {

std::optional<CSVDownloadInfo> GetInfoByKey(std::string_view key);

/// Progress is in percent, and reaches 100 before the completion.
void DownloadCSV(CSVDownloadInfo info, Callback<CSVDownloadResult> onComplete, Callback<int> onProgress = {});
void DownloadCSV(std::string_view key, Callback<CSVDownloadResult> onComplete, Callback<int> onProgress = {});

// Downloading and storing. `atComplete` runs once for each sheet, also for one that failed.
void UpdateStorage(CSVDownloadInfo info, Callback<int> onProgress, Callback<> atComplete);
void UpdateAllStorages(const std::vector<CSVDownloadInfo>& infos, Callback<> atComplete);
/// Every sheet of the `CSVConfig`, for `BalanceMaster::UseGoogleCSV`.
void UpdateAllAssets(Callback<> atComplete);

} // namespace CSVDownloader
} // namespace qb
