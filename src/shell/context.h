#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/window.h"

namespace quill {

struct Identity {
  std::string product_name;
  std::string version;
  std::string identifier;  ///< Names the application's folders among the user's.
  std::string description;
  std::string package_name;
};

struct WindowConfig {
  std::string label;
  std::string content;  ///< The asset that the window shows, without its first slash.
  WindowOptions options;
};

/// A file of the page, compiled into the program.
struct Asset {
  std::string_view key;     ///< Its path under the application's origin.
  std::string_view stored;  ///< Its bytes in the form that `decode_asset` reads.
  std::size_t plain_size;
};

/// Lets one window call one of the shell's built-in commands from the application's origin.
struct Permission {
  std::string command;
  std::string window_label;

  bool operator==(const Permission&) const = default;
};

/// Everything that the shell needs to know of an application. It never changes.
struct AppContext {
  Identity identity;
  std::vector<WindowConfig> windows;

  /// The directives of the content security policy, in order.
  std::vector<std::string> policy;

  std::vector<Asset> assets;

  /// By a document's key: the hash source that is added to its "script-src".
  std::map<std::string_view, std::string_view> script_hashes;

  std::vector<Permission> permissions;
};

}  // namespace quill
