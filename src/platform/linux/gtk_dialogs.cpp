/*
 * Shows GTK's native file choosers without blocking and reports each result through a callback.
 * `show` keeps the options and callback in `open_` under the dialog's pointer. The user's response
 * and `cancel_all` both end in `finish`, which takes the entry out again, so each callback runs
 * once.
 */
#include "platform/linux/gtk_dialogs.h"

#include "platform/linux/glib_ptr.h"

namespace quill {
namespace {

bool is_save(const DialogOptions& options) { return options.kind == DialogOptions::Kind::kSave; }

/// GTK's patterns heed letter case, so each letter is offered in both.
std::string pattern_of(std::string_view extension) {
  std::string pattern = "*.";
  // The extension `db` becomes `*.[dD][bB]`; a digit is just listed twice.
  for (const char c : extension) pattern += {'[', g_ascii_tolower(c), g_ascii_toupper(c), ']'};
  return pattern;
}

GtkFileChooserNative* create_dialog(const DialogOptions& options) {
  const auto action =
      is_save(options) ? GTK_FILE_CHOOSER_ACTION_SAVE : GTK_FILE_CHOOSER_ACTION_OPEN;
  auto* dialog =
      gtk_file_chooser_native_new(options.title.c_str(), nullptr, action, nullptr, nullptr);
  gtk_native_dialog_set_modal(GTK_NATIVE_DIALOG(dialog), FALSE);

  GtkFileFilter* filter = gtk_file_filter_new();
  gtk_file_filter_set_name(filter, options.file_type_name.c_str());
  gtk_file_filter_add_pattern(filter, pattern_of(options.extension).c_str());
  // The chooser takes ownership of the filter, so it is not released here.
  gtk_file_chooser_add_filter(GTK_FILE_CHOOSER(dialog), filter);

  if (!options.proposed_name.empty()) {
    gtk_file_chooser_set_current_name(GTK_FILE_CHOOSER(dialog), options.proposed_name.c_str());
  }
  return dialog;
}

std::optional<Path> chosen_path(GtkFileChooserNative* dialog, const DialogOptions& options) {
  // Null when the choice has no local path, which callers then see as a cancelled dialog.
  const OwnedString name(gtk_file_chooser_get_filename(GTK_FILE_CHOOSER(dialog)));
  if (!name) return std::nullopt;
  Path path(name.get());
  // GTK knows no default extension.
  if (is_save(options) && !path.extension()) return Path(path.bytes() + '.' + options.extension);
  return path;
}

}  // namespace

// Each `finish` removes the entry it is given, so the loop starts again from the beginning and
// keeps no iterator. A dialog that a callback opens meanwhile is cancelled as well.
void GtkDialogs::cancel_all() {
  while (!open_.empty()) finish(open_.begin()->first, GTK_RESPONSE_CANCEL);
}

void GtkDialogs::show(const DialogOptions& options, DialogCallback done) {
  auto* dialog = create_dialog(options);
  // Recorded before the dialog can respond, because `finish` relies on finding the entry.
  open_.emplace(dialog, Request{options, std::move(done)});
  g_signal_connect(dialog, "response", G_CALLBACK(on_response), this);
  gtk_native_dialog_show(GTK_NATIVE_DIALOG(dialog));
}

void GtkDialogs::on_response(GtkFileChooserNative* dialog, int response, GtkDialogs* self) {
  self->finish(dialog, response);
}

void GtkDialogs::finish(GtkFileChooserNative* dialog, int response) {
  // The dialog must still be in `open_`: for a missing key `extract` gives an empty node, which
  // has no `mapped` value.
  Request request = std::move(open_.extract(dialog).mapped());
  // The path is read while the dialog still exists.
  auto path = response == GTK_RESPONSE_ACCEPT ? chosen_path(dialog, request.options) : std::nullopt;

  // Disconnected first, so that hiding the dialog cannot bring a second response.
  g_signal_handlers_disconnect_by_data(dialog, this);
  gtk_native_dialog_hide(GTK_NATIVE_DIALOG(dialog));
  g_object_unref(dialog);
  // Called last, when the dialog is released and `open_` is up to date, so the callback may show
  // another one.
  request.done(std::move(path));
}

}  // namespace quill
