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
    std::optional<CSVDownloadInfo> GetItem(std::string_view key) const;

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

/// The download of one sheet. It has no time-out, and runs on when nobody holds it.
class CSVDownloadProcess : public std::enable_shared_from_this<CSVDownloadProcess> {
public:
    explicit CSVDownloadProcess(CSVDownloadInfo info) : m_Info(std::move(info)) {}

    /// Whether its start and end are logged. A failure always is.
    CSVDownloadProcess& SetLogs(bool allow);
    /// Progress is in percent, and reaches 100 before the completion. The download ends with its host, or without one
    /// with the scene. An entry without a key or an address is logged and never calls back.
    void Download(Callback<CSVDownloadResult> completeCallback, Callback<int> progressCallback = {},
                  Ref<Component> host = {});
    bool DownloadComplete() const { return m_DownloadComplete; }

private:
    static Routine Run(std::shared_ptr<CSVDownloadProcess> self, Callback<CSVDownloadResult> completeCallback,
                       Callback<int> progressCallback);
    void Note(std::string_view step) const;

    CSVDownloadInfo m_Info;
    bool m_AllowLogs = false;
    bool m_DownloadComplete = false;
};

/// A developer's way round the bundles: fetches sheets straight from their published addresses.
namespace CSVDownloader {

/// An unknown key is logged.
std::optional<CSVDownloadInfo> GetInfoByKey(std::string_view key);
/// Not yet started.
std::shared_ptr<CSVDownloadProcess> DownloadProcess(CSVDownloadInfo info);
/// An unknown key never calls back.
void DownloadCSV(std::string_view key, Callback<CSVDownloadResult> onComplete, Callback<int> onProgress = {});

// Downloading and storing. `atComplete` runs once for each sheet, also for one that failed.
void UpdateStorage(CSVDownloadInfo info, Callback<int> onProgress, Callback<> atComplete);
void UpdateAllStorages(const std::vector<CSVDownloadInfo>& infoList, Callback<> atComplete);
/// Every sheet of the `CSVConfig`, for `BalanceMaster::UseGoogleCSV`.
void UpdateAllAssets(Callback<> atComplete);

} // namespace CSVDownloader
} // namespace qb
