#pragma once

#include <string_view>

#include "platform/window.h"
#include "shell/context.h"

namespace quill {

/// Answers a request for a path under the application's origin, always under the content security
/// policy, which gains that origin as the bridge's. A query or fragment after the path is ignored.
ResourceResponse serve_asset(const AppContext& context, std::string_view origin,
                             std::string_view path);

}  // namespace quill
