#pragma once

#include "base/MessageTable.h"

#include <string>
#include <vector>

namespace powerball {

// An entry of `messages` with its placeholders filled; the built-in text where the table has
// none, as an older message file of the user's ends before the newer entries.
std::string entryText(const MessageTable& messages, int entry,
                      const std::vector<std::string>& arguments);

} // namespace powerball
