/*
 * Offers a factory that hides the GTK class behind the Window interface; the delegate must outlive
 * the window.
 */
#pragma once

#include <webkit2/webkit2.h>

#include <memory>

#include "platform/window.h"

namespace quill {

std::unique_ptr<Window> create_gtk_window(WebKitWebContext* context, const WindowOptions& options,
                                          WindowDelegate& delegate);

}  // namespace quill
