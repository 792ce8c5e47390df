#pragma once
// Rows of a localisation table: comma-separated cells, each unquoted or quoted with a double
// quote or an apostrophe (the quote doubled inside stands for itself). Either line-end style
// works because rows without cells are skipped.
#include <string>
#include <string_view>
#include <vector>

namespace Velmora::Localisation {

using TableRow = std::vector<std::string>;

// Never fails: whatever the text, it reads as some rows. A byte-order mark at the start is skipped.
[[nodiscard]] std::vector<TableRow> ReadTableRows(std::string_view text);

}  // namespace Velmora::Localisation
