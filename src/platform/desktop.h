#pragma once

#include <functional>
#include <memory>
#include <string>

#include "base/interface.h"
#include "base/result.h"
#include "platform/dialogs.h"
#include "platform/path.h"
#include "platform/window.h"

namespace quill {

struct DesktopOptions {
  std::string package_name;
  std::string product_name;
  std::string protocol;  ///< The name under which the web view asks for the application's assets.
  Path profile_folder;   ///< Where the web view keeps its own data.
};

/// The connection to the user's desktop, with its event loop. It must outlive its windows, and
/// except for `wake` it belongs to the main thread.
class Desktop : public Interface {
 public:
  /// The origin, without a closing slash, whose requests reach `WindowDelegate::serve`.
  [[nodiscard]] virtual std::string app_origin() const = 0;

  /// Shows a window whose web view is ready and still empty. `delegate` must outlive it.
  virtual Result<std::unique_ptr<Window>> create_window(const WindowOptions& options,
                                                        WindowDelegate& delegate) = 0;

  virtual FileDialogs& dialogs() = 0;

  /// Runs the event loop until `quit`. It calls `on_wake` at least once after each `wake`, also
  /// after one that came before the loop.
  virtual void run(std::function<void()> on_wake) = 0;

  /// Any thread may call it.
  virtual void wake() = 0;

  virtual void quit() = 0;
};

/// To be called before the process has other threads: it may change the environment.
Result<std::unique_ptr<Desktop>> open_desktop(const DesktopOptions& options);

}  // namespace quill
