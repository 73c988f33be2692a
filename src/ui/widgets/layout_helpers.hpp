#pragma once

#include "framework/prelude.hpp"

namespace qb {

/// Asks for a layout one frame after it is enabled.
class LayoutValidator : public Component {
    void OnEnable() override { StartRoutine(MarkLater()); }
    Routine MarkLater();

    DESCRIBE(LayoutValidator, (Component))
};

/// Lays its node out as soon as it is enabled.
class ForceLayoutRebuilder : public Component {
public:
    void ForceRebuild();

private:
    void OnEnable() override { ForceRebuild(); }

    DESCRIBE(ForceLayoutRebuilder, (Component))
};

/// Gives its node the size of a named child of a dropdown, a frame later.
class RichDropdownValidator : public Component {
public:
    bool validateOnEnable = false;

    void Validate() { StartRoutine(CopySizeLater()); }

private:
    void OnEnable() override;
    Routine CopySizeLater();

    Ref<Node> dropdownRoot;
    std::string originalName;

    DESCRIBE(RichDropdownValidator, (Component), validateOnEnable, dropdownRoot, originalName)
};

/// Tells how much of the screen's width a notch takes; a window has none, so it is 0 unless the scene says otherwise.
class SafeAreaChecker : public Component {
public:
    float RectDiff() const { return m_RectDiff; }

private:
    float m_RectDiff = 0;

    DESCRIBE(SafeAreaChecker, (Component), m_RectDiff)
};

/// Switches pieces of interface for logic that should not know how.
class IUserInterfaceAdapter {
public:
    virtual ~IUserInterfaceAdapter() = default;
    virtual void Enable(Node& node) = 0;
    virtual void Disable(Node& node) = 0;
};

class UserInterfaceAdapter : public IUserInterfaceAdapter {
public:
    void Enable(Node& node) override { node.SetActive(true); }
    void Disable(Node& node) override { node.SetActive(false); }
};

} // namespace qb
