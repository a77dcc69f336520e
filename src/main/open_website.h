#pragma once

#include <string_view>

#include "shell/app.h"
#include "shell/call.h"

namespace quill {

/// Opens a plain http or https address without credentials in the default browser.
Answer open_website(App& app, std::string_view address);

}  // namespace quill
