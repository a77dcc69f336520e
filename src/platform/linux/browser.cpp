/*
 * Finds the application registered for the address's scheme and launches it with that one address.
 * The result is false if there is none or the launch fails.
 */
#include "platform/browser.h"

#include <gio/gio.h>

#include "platform/linux/glib_ptr.h"

namespace quill {

bool open_in_browser(const std::string& address) {
  const auto scheme = address.substr(0, address.find(':'));
  const ObjectPtr<GAppInfo> browser(g_app_info_get_default_for_uri_scheme(scheme.c_str()));
  if (!browser) return false;

  // `GList` takes a mutable pointer, hence the copy.
  std::string argument = address;
  GList arguments{.data = argument.data(), .next = nullptr, .prev = nullptr};
  return g_app_info_launch_uris(browser.get(), &arguments, nullptr, nullptr) != FALSE;
}

}  // namespace quill
