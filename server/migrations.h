#pragma once
// The schema as numbered steps: step N brings a database from version N-1 to N. A step, once
// released, is never edited; a change of schema is a new step at the end.
#include <string>
#include <vector>

namespace TangramServer {

// The same steps in the two databases' own words.
const std::vector<std::string>& SqliteMigrations();
const std::vector<std::string>& PostgresMigrations();

}  // namespace TangramServer
