/*
 * Declares a dialog service that keys each pending request by its native chooser, so that a
 * response signal, which brings just the dialog, can be matched to its options and callback.
 */
#pragma once

#include <gtk/gtk.h>

#include <map>

#include "platform/dialogs.h"

namespace quill {

/// File dialogs that live on the main loop.
class GtkDialogs final : public FileDialogs {
 public:
  void show(const DialogOptions& options, DialogCallback done) override;
  void cancel_all() override;

 private:
  struct Request {
    DialogOptions options;
    DialogCallback done;
  };

  static void on_response(GtkFileChooserNative* dialog, int response, GtkDialogs* self);
  void finish(GtkFileChooserNative* dialog, int response);

  std::map<GtkFileChooserNative*, Request> open_;
};

}  // namespace quill
