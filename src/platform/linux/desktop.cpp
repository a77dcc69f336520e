/*
 * Connects the application to GTK and WebKit on Linux. `open_desktop` prepares the process, starts
 * GTK, and then creates the `GtkDesktop`, whose event loop is GTK's main loop. Other threads reach
 * that loop through `wake`, which queues one call of the function given to `run`. A wake that
 * comes before the loop stays queued until it starts.
 */
#include "platform/desktop.h"

#include <gtk/gtk.h>

#include "platform/linux/gtk_dialogs.h"
#include "platform/linux/gtk_window.h"
#include "platform/linux/lockdown.h"
#include "platform/linux/webkit_context.h"

// Generated from icons.gresource.xml.
extern "C" void icons_register_resource();

namespace quill {
namespace {

void set_window_icons() {
  icons_register_resource();
  GList* icons = nullptr;
  for (const char* name : {"/icons/32x32.png", "/icons/128x128.png"}) {
    icons = g_list_append(icons, gdk_pixbuf_new_from_resource(name, nullptr));
  }
  // GTK takes references of its own, so the list and its references are released here.
  gtk_window_set_default_icon_list(icons);
  g_list_free_full(icons, g_object_unref);
}

class GtkDesktop final : public Desktop {
 public:
  explicit GtkDesktop(const DesktopOptions& options)
      : origin_(options.protocol + "://localhost"), context_(create_web_context(options)) {}

  [[nodiscard]] std::string app_origin() const override { return origin_; }

  Result<std::unique_ptr<Window>> create_window(const WindowOptions& options,
                                                WindowDelegate& delegate) override {
    return create_gtk_window(context_.get(), options, delegate);
  }

  FileDialogs& dialogs() override { return dialogs_; }

  void run(std::function<void()> on_wake) override {
    // Stored before the loop starts, because a wake queued earlier would otherwise call an empty
    // function.
    on_wake_ = std::move(on_wake);
    gtk_main();
  }

  void wake() override {
    const auto call_on_wake = [](void* self) {
      static_cast<GtkDesktop*>(self)->on_wake_();
      // Drops the source after one call; otherwise the loop would keep repeating it.
      return G_SOURCE_REMOVE;
    };
    // GLib allows this call from any thread and runs the source in the main loop. `this` is passed
    // as a bare pointer, so the desktop must outlive the queued wakes.
    g_idle_add_full(G_PRIORITY_DEFAULT, call_on_wake, this, nullptr);
  }

  void quit() override { gtk_main_quit(); }

 private:
  std::string origin_;
  ObjectPtr<WebKitWebContext> context_;
  GtkDialogs dialogs_;
  std::function<void()> on_wake_;
};

}  // namespace

Result<std::unique_ptr<Desktop>> open_desktop(const DesktopOptions& options) {
  // Comes before GTK starts, since libraries read environment variables while they initialise.
  lock_down_environment();
  g_set_prgname(options.package_name.c_str());
  g_set_application_name(options.product_name.c_str());
  // GTK's third back end, Broadway, would serve the window to a web browser.
  gdk_set_allowed_backends("wayland,x11");
  // The command line is kept from GTK, which has debugging flags of its own.
  if (gtk_init_check(nullptr, nullptr) == FALSE) return failure("cannot open the display");

  set_window_icons();
  return std::make_unique<GtkDesktop>(options);
}

}  // namespace quill
