/*
 * Removes environment variables by prefix, with a few exceptions, and creates web views from a
 * shared context. The variables must go before GTK and WebKit read them, and before other threads
 * start, since changing the environment is not thread-safe.
 */
#include "platform/linux/lockdown.h"

#include <algorithm>
#include <array>
#include <span>
#include <string_view>

#include "platform/linux/glib_ptr.h"

namespace quill {
namespace {

constexpr auto kUnsafePrefixes = std::to_array<std::string_view>({
    "WEBKIT_",
    "JSC_",
    "JavaScriptCore",
    "GTK_DEBUG",
    "GTK_MODULES",
    "GTK3_MODULES",
});

/// Some graphics drivers crash or show a blank window without one of these.
constexpr auto kDrawingWorkarounds = std::to_array<std::string_view>({
    "WEBKIT_DISABLE_COMPOSITING_MODE",
    "WEBKIT_DISABLE_DMABUF_RENDERER",
    "WEBKIT_SKIA_ENABLE_CPU_RENDERING",
});

bool is_unsafe(std::string_view name) {
  // The exceptions come first because they also match a prefix: WEBKIT_DISABLE_DMABUF_RENDERER
  // stays, while WEBKIT_ with another ending goes.
  if (std::ranges::find(kDrawingWorkarounds, name) != kDrawingWorkarounds.end()) return false;
  return std::ranges::any_of(kUnsafePrefixes, [&](auto start) { return name.starts_with(start); });
}

}  // namespace

void lock_down_environment() {
  // g_listenv returns a copy of the names, so removing variables does not disturb the loop.
  const Owned<char*, g_strfreev> names(g_listenv());
  for (const char* name : std::span(names.get(), g_strv_length(names.get()))) {
    if (is_unsafe(name)) g_unsetenv(name);
  }
}

// Control by automation can be chosen only at construction, and this constructor leaves it at its
// default, off.
WebKitWebView* create_web_view(WebKitWebContext* context) {
  return WEBKIT_WEB_VIEW(webkit_web_view_new_with_context(context));
}

}  // namespace quill
