/*
 * Builds a top-level GTK window around one web view and ties its closing to the delegate. The
 * constructor makes the widget and the view, applies the options, connects the signals and then
 * shows everything. Once the user closes the window, the view is destroyed and web_view() returns
 * null, while the hidden widget lives on until this object goes.
 */
#include "platform/linux/gtk_window.h"

#include "platform/linux/webkit_view.h"

namespace quill {
namespace {

/// GTK has shortcuts of its own that open its inspector.
gboolean refuse_inspector(GtkWindow* window, gboolean /*toggle*/, void* /*unused*/) {
  // GTK's own handler for this signal runs last, so stopping the emission here keeps it from
  // running.
  g_signal_stop_emission_by_name(window, "enable-debugging");
  return FALSE;
}

class GtkAppWindow final : public Window {
 public:
  GtkAppWindow(WebKitWebContext* context, const WindowOptions& options, WindowDelegate& delegate)
      : delegate_(delegate),
        widget_(gtk_window_new(GTK_WINDOW_TOPLEVEL)),
        view_(std::make_unique<WebKitView>(context, options.web_view, delegate)) {
    gtk_window_set_title(window(), options.title.c_str());
    gtk_window_set_default_size(window(), options.size.width, options.size.height);
    gtk_window_set_position(window(), GTK_WIN_POS_CENTER);
    if (options.maximised) gtk_window_maximize(window());

    const auto [width, height] = options.minimum_size;
    // The minimum is requested on the view, because a window cannot shrink below what its child
    // asks for.
    gtk_widget_set_size_request(view_->widget(), width, height);
    gtk_container_add(GTK_CONTAINER(window()), view_->widget());

    g_signal_connect(window(), "delete-event", G_CALLBACK(on_close), this);
    g_signal_connect(window(), "enable-debugging", G_CALLBACK(refuse_inspector), nullptr);
    gtk_widget_show_all(widget_.get());
    gtk_widget_grab_focus(view_->widget());
  }

  bool set_title(const std::string& title) override {
    gtk_window_set_title(window(), title.c_str());
    return true;
  }

  WebView* web_view() override { return view_.get(); }

 private:
  [[nodiscard]] GtkWindow* window() const { return GTK_WINDOW(widget_.get()); }

  static gboolean on_close(GtkWidget* widget, GdkEvent* /*event*/, GtkAppWindow* self) {
    // The process may go on for a moment to finish a save, and should not look hung meanwhile.
    gtk_widget_hide(widget);
    // Without the flush, the request to hide could wait in GDK's buffer until the main loop runs
    // again.
    gdk_display_flush(gtk_widget_get_display(widget));
    // The view goes first, so web_view() is already null when the delegate hears of the close.
    self->view_.reset();
    self->delegate_.on_closed();
    // TRUE stops GTK's default handling, which would destroy the widget that widget_ still owns.
    return TRUE;
  }

  WindowDelegate& delegate_;
  Owned<GtkWidget, gtk_widget_destroy> widget_;
  std::unique_ptr<WebKitView> view_;
};

}  // namespace

std::unique_ptr<Window> create_gtk_window(WebKitWebContext* context, const WindowOptions& options,
                                          WindowDelegate& delegate) {
  return std::make_unique<GtkAppWindow>(context, options, delegate);
}

}  // namespace quill
