#pragma once

#include <string_view>
#include <vector>

#include "shell/context.h"

/// The built page. scripts/embed-page.mjs generates the definitions from dist/.
namespace quill {

std::vector<Asset> embedded_assets();

/// The policy's hash source for the page's script, quotes included.
std::string_view embedded_script_hash();

}  // namespace quill
