/*
 * Shows the change log of the running app version in a panel, downloading the sheet each time it
 * is shown. Show replaces the panel that is open, then starts a download whose callbacks write the
 * progress into the title and hand the outcome to AtDownloaded. That passes a good sheet to Fill,
 * which makes one item for each row and orders them. Errors along this path end up in the title.
 */
#include "developer/change_log_panel.hpp"

#include "content/csv/csv_master.hpp"
#include "content/resources/csv_downloader.hpp"
#include "engine/device/device.hpp"
#include "engine/ui/canvas.hpp"

namespace qb {
namespace {

constexpr std::string_view kSheet = "ChangeLog";
constexpr int kSortingOrder = 5;

Ref<ChangeLogPanel> g_Instance;

/// The part after the last "-", which is what tells one link from another.
std::string LinkText(std::string_view url) {
    // "ABC-42" gives "42"; a text without a dash is shown whole.
    const std::size_t dash = url.rfind('-');
    return std::string(dash == std::string_view::npos ? url : url.substr(dash + 1));
}

} // namespace

REGISTER(ChangeLogPanelItem);
REGISTER(ChangeLogPanel);

void ChangeLogPanelItem::Awake() { linkButton->OnClick.Subscribe(this, &ChangeLogPanelItem::OpenURL); }

void ChangeLogPanelItem::Set(std::string description, std::string url, bool isMain, bool isTest) {
    m_IsMain = isMain;
    m_IsTest = isTest;
    m_Url = std::move(url);
    mainObj->SetActive(isMain);
    testingObj->SetActive(isTest);
    linkObj->text = LinkText(m_Url);
    linkObj->SetActive(HasLink());
    label->text = std::move(description);
}

void ChangeLogPanelItem::OpenURL() const {
    if (HasLink()) Device::OpenUrl(m_Url);
}

Ref<ChangeLogPanel> ChangeLogPanel::Instance() { return g_Instance; }

Ref<ChangeLogPanel> ChangeLogPanel::Show() {
    Remove();
    g_Instance = Instantiate<ChangeLogPanel>("ChangeLogPanel");
    g_Instance->GetNode().SetLocalScale(1);
    if (const auto canvas = g_Instance->GetComponent<Canvas>()) canvas->sortingOrder = kSortingOrder;
    // The callbacks capture this copy, not g_Instance, which may by then hold a newer panel or
    // none.
    const Ref<ChangeLogPanel> panel = g_Instance;
    panel->title->text = "Loading: 0";
    const auto info = CSVConfig::LoadInstance().GetItem(kSheet);
    // DownloadCSV never calls back for an unknown key or an entry without an address, so without
    // this check the title would stay at "Loading: 0".
    if (!info || info->dowloadUrl.empty()) {
        panel->title->text = fmt::format("ERROR: no address is set for the sheet {}", kSheet);
        return panel;
    }
    CSVDownloader::DownloadCSV(
        kSheet,
        {panel.Get(),
         [panel](const CSVDownloadResult& result) { panel->AtDownloaded(result.DownloadError, result.Text); }},
        {panel.Get(), [panel](int progress) { panel->title->text = fmt::format("Loading: {}", progress); }});
    return panel;
}

void ChangeLogPanel::Remove() {
    if (g_Instance) g_Instance->GetNode().Destroy();
    g_Instance = nullptr;
}

void ChangeLogPanel::Awake() { close->OnClick.Subscribe(this, &ChangeLogPanel::Remove); }

void ChangeLogPanel::AtDownloaded(bool failed, const std::string& text) {
    if (failed) {
        // After a failed download the text is the error's, not a sheet.
        title->text = "ERROR: " + text;
        return;
    }
    try {
        // A sheet that cannot be read throws out of Fill. Items made before the throw stay on the
        // panel, under the error in the title.
        Fill(text);
    } catch (const std::exception& failure) {
        title->text = fmt::format("ERROR: {}", failure.what());
    }
}

void ChangeLogPanel::Fill(std::string_view sheet) {
    const std::string version = Device::AppVersion();
    const CSVTable table = CSVMaster::Parsing()
                               .SetCSV(sheet)
                               .SetCurrentLayout(TableLayout::WithColumnNames())
                               .SetSkip(SkipInfo::NoRegionsOrEmpty(1))
                               .SetRegionsToParse(false, {version})
                               .ParseTable();
    for (const TableRow& row : table.Rows()) {
        const Ref<ChangeLogPanelItem> item = Instantiate(itemTemplate, itemsRoot);
        // Makes the copy visible even where the template itself is kept inactive.
        item->SetActive(true);
        item->GetNode().SetLocalScale(1);
        item->Set(row.GetValue<std::string>("Description"), row.GetValue<std::string>("Link"),
                  row.GetValue<bool>("IsMain", false), row.GetValue<bool>("IsTesting", false));
        m_Items.push_back(item);
    }
    // Each in turn goes to the top: the highest priority ends there, and within one priority the later rows.
    std::ranges::stable_sort(m_Items, {}, &ChangeLogPanelItem::Priority);
    // Rows A, B, C with priorities 0, 1, 0 sort to A, C, B; moving each to the front in that order
    // leaves B, C, A on the panel.
    for (const auto& item : m_Items) item->GetNode().SetAsFirstSibling();
    // Brings the list into the order just given to the nodes, B, C, A in that example.
    std::ranges::reverse(m_Items);
    title->text = "Change Log " + version;
}

} // namespace qb
