#pragma once

/// A developer's fresh start on the same device.
namespace qb::DataReset {

/// Erases the local records, the whole save and the preferences, keeping only the unlock of developer mode and the
/// testing flags (the device id lies elsewhere), and asks for a new run from the start scene. Nothing of this run is
/// saved any more.
void EraseAndBeginAgain();

} // namespace qb::DataReset
