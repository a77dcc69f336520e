#pragma once

#include <webkit2/webkit2.h>

#include "platform/desktop.h"
#include "platform/linux/glib_ptr.h"

namespace quill {

/// What all web views share: the profile folder, the language and the application's protocol.
ObjectPtr<WebKitWebContext> create_web_context(const DesktopOptions& options);

/// Lets `delegate` answer the view's requests to the application's protocol; null ends that.
void serve_requests_with(WebKitWebView* view, WindowDelegate* delegate);

}  // namespace quill
