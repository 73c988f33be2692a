#pragma once

#include "drive/driver.hpp"
#include "engine/core/parse.hpp"
#include "services/analytics/local_analytics.hpp"

namespace qb::test {

/// Ends the run, and gives the parameters of each analytics event of that name, as the first service to get one saw
/// them.
inline std::vector<Value> SentEvents(Driver& game, std::string_view name) {
    game.Quit();
    std::vector<Value> sent;
    const std::string journal = game.Data().Read(AnalyticsJournal::kFile).value_or("");
    std::string service;
    for (const std::string_view text : SplitTrimmed(journal, '\n')) {
        const Value line = ParseJson(text);
        if (line["kind"].AsText() == "properties" || line["name"].AsText() != name) continue;
        if (service.empty()) service = line["service"].AsText();
        if (line["service"].AsText() == service) sent.push_back(line["params"]);
    }
    return sent;
}

/// The same, each as its JSON text.
inline std::vector<std::string> SentJson(Driver& game, std::string_view name) {
    std::vector<std::string> texts;
    for (const Value& parameters : SentEvents(game, name)) texts.push_back(WriteJson(parameters));
    return texts;
}

} // namespace qb::test
