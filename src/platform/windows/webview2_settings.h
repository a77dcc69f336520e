#pragma once

#include <memory>

#include "platform/window.h"
#include "platform/windows/webview2_api.h"

namespace quill::webview2 {

/// Applies as much of the configuration as the runtime knows. The settings that the application
/// cannot do without, it sets again through `settings_of`, and checks.
void apply_options(Controller& controller, const WebViewOptions& options);

/// Null when the controller yields no view, or the view no settings.
std::unique_ptr<WebViewSettings> settings_of(Controller& controller);

}  // namespace quill::webview2
