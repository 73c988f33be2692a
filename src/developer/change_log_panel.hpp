#pragma once

#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "framework/prelude.hpp"

namespace qb {

/// One change of this version: a description, markers for main and testing changes, and a link.
class ChangeLogPanelItem : public Component {
public:
    bool IsMain() const { return m_IsMain; }
    bool IsTest() const { return m_IsTest; }
    bool HasLink() const { return !m_Url.empty(); }
    /// Main changes first, then testing ones, then those with a link.
    int Priority() const { return (m_IsMain ? 4 : 0) + (m_IsTest ? 2 : 0) + (HasLink() ? 1 : 0); }
    const std::string& Label() const { return label->text; }

    void Set(std::string description, std::string url, bool isMain, bool isTest);
    void OpenURL() const;

private:
    void Awake() override;

    Ref<Node> mainObj;
    Ref<Node> testingObj;
    Ref<Text> linkObj;
    Ref<Text> label;
    Ref<Button> linkButton;
    std::string m_Url;
    bool m_IsMain = false;
    bool m_IsTest = false;

    DESCRIBE(ChangeLogPanelItem, (), mainObj, testingObj, linkObj, label, linkButton)
};

/// The changes of the running version, read from the "ChangeLog" sheet where it is published. One at a time.
class ChangeLogPanel : public Component {
public:
    static Ref<ChangeLogPanel> Show();
    static void Remove();
    static Ref<ChangeLogPanel> Instance();

    /// Fills the list from the sheet's text, in the region of the running version.
    void Fill(std::string_view sheet);
    const std::vector<Ref<ChangeLogPanelItem>>& Items() const { return m_Items; }

private:
    void Awake() override;
    void AtDownloaded(bool failed, const std::string& text);

    Ref<ChangeLogPanelItem> itemTemplate;
    Ref<Node> itemsRoot;
    Ref<Text> title;
    Ref<Button> close;
    std::vector<Ref<ChangeLogPanelItem>> m_Items;

    DESCRIBE(ChangeLogPanel, (), itemTemplate, itemsRoot, title, close)
};

} // namespace qb
