#pragma once

#include "framework/save/data_full.hpp"

/// The client of the save server, which keeps one whole save for each player. A request is tried once, and its callback
/// hears once whether it succeeded; the status inside a reply is only logged. Replies may change the player's ids.
namespace qb::ServerDataLoader {

void Save(const DataFull& data, Callback<bool> onSaveSended);
/// Adds the entries of the server's copy to `serverData`; false too when the server has none.
void Load(std::shared_ptr<DataFull> serverData, Callback<bool> onSaveLoaded);
/// For developers.
void DeleteSaveFromServer(Callback<bool> onSaveDeleted);

} // namespace qb::ServerDataLoader
