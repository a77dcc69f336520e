#pragma once

#include "base/result.h"
#include "shell/webview_window.h"

namespace quill {

/// Succeeds only for the main window while it shows the application's own page.
Result<void> ensure_trusted_window(const WebviewWindow& window);

}  // namespace quill
