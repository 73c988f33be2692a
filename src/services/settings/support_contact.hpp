#pragma once

namespace qb {

/// Whom the settings window's support button asks to write to the team. `RateUsController` implements it, in the
/// scenes that have one.
class ISupportContact {
public:
    /// Opens a pre-filled e-mail to support.
    virtual void SupportOpen() = 0;

protected:
    ~ISupportContact() = default;
};

} // namespace qb
