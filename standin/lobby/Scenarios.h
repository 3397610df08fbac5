#pragma once

#include <QList>
#include <QString>
#include <boost/json/object.hpp>
#include <optional>

namespace standin {

class Server;
struct MatchSetup;

/// The catalogue file, as compiled in.
const boost::json::value& CatalogueFile();

/// A number from a request's settings; nothing for "*", which leaves the choice to the server.
std::optional<int> ChosenNumber(const boost::json::object& settings, const char* key);

/// Draws the mastermind and the scheme that were left open, from the core set unless an expansion has some.
void DrawScenario(Server& server, MatchSetup& setup, const QString& expansion = {});

}  // namespace standin
