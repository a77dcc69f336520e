#pragma once

#include "base/result.h"
#include "shell/app.h"

namespace quill {

/// The setup step: titles the main window and protects its web view.
Result<void> setup_main_window(App& app);

}  // namespace quill
