/*
 * Shows open and save dialogs without blocking the caller. `show` starts a detached thread, which
 * enters its own COM apartment, runs the dialog and answers a shared `Request`. `cancel_all`
 * answers the requests still open with nothing, and a request passes on just its first answer. The
 * list of requests has no lock, so `show` and `cancel_all` belong on one thread, while callbacks
 * may run on a dialog's thread.
 */
#include "platform/windows/item_dialogs.h"

#include <shobjidl.h>

#include <mutex>
#include <system_error>
#include <thread>

#include "platform/windows/handles.h"
#include "platform/windows/wide.h"

namespace quill {
namespace {

ComPtr<IFileDialog> create_dialog(const DialogOptions& options) {
  const bool is_save = options.kind == DialogOptions::Kind::kSave;
  ComPtr<IFileDialog> dialog;
  if (FAILED(CoCreateInstance(is_save ? CLSID_FileSaveDialog : CLSID_FileOpenDialog, nullptr,
                              CLSCTX_INPROC_SERVER, IID_PPV_ARGS(dialog.GetAddressOf())))) {
    return nullptr;
  }

  const auto type_name = to_wide(options.file_type_name);
  const auto pattern = to_wide("*." + options.extension);
  // Holds only pointers, so both texts need to be named variables that outlive the call. An
  // extension of "txt" gives the pattern "*.txt".
  const COMDLG_FILTERSPEC file_type{type_name.c_str(), pattern.c_str()};
  dialog->SetFileTypes(1, &file_type);
  dialog->SetDefaultExtension(to_wide(options.extension).c_str());
  dialog->SetTitle(to_wide(options.title).c_str());
  if (!options.proposed_name.empty()) dialog->SetFileName(to_wide(options.proposed_name).c_str());
  return dialog;
}

std::optional<Path> run_dialog(const DialogOptions& options) {
  const auto dialog = create_dialog(options);
  // Blocks until the user closes the dialog. Cancelling comes back as a failure code, so it too
  // gives nothing.
  if (!dialog || FAILED(dialog->Show(nullptr))) return std::nullopt;

  ComPtr<IShellItem> item;
  if (FAILED(dialog->GetResult(item.GetAddressOf()))) return std::nullopt;
  const auto path =
      receive_string([&](wchar_t** out) { return item->GetDisplayName(SIGDN_FILESYSPATH, out); });
  if (!path) return std::nullopt;
  return path_from_wide(path.get());
}

std::optional<Path> run_dialog_in_own_apartment(const DialogOptions& options) {
  if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE))) {
    return std::nullopt;
  }
  auto path = run_dialog(options);
  // The dialog's COM pointers are gone by now, as they were local to `run_dialog`; releasing them
  // after this call would be too late.
  CoUninitialize();
  return path;
}

}  // namespace

/// Answered by the dialog's thread or by `cancel_all`, whichever comes first.
class ItemDialogs::Request {
 public:
  explicit Request(DialogCallback done) : done_(std::move(done)) {}

  void answer(std::optional<Path> path) {
    // Held during the call, so that no callback still runs once `cancel_all` has returned.
    const std::scoped_lock lock(mutex_);
    // Emptied before the call, so a second answer finds nothing to do. The callback must not call
    // `cancel_all`, which would lock this same mutex again.
    if (done_) std::exchange(done_, nullptr)(std::move(path));
  }

 private:
  std::mutex mutex_;
  DialogCallback done_;
};

void ItemDialogs::show(const DialogOptions& options, DialogCallback done) {
  const auto request = std::make_shared<Request>(std::move(done));
  std::erase_if(requests_, [](const auto& earlier) { return earlier.expired(); });
  requests_.push_back(request);
  try {
    // Copies the options, since the thread can outlive the caller's reference.
    std::thread([request, options] {
      request->answer(run_dialog_in_own_apartment(options));
    }).detach();
  } catch (const std::system_error&) {
    request->answer(std::nullopt);
  }
}

void ItemDialogs::cancel_all() {
  // The dialogs themselves go with the process.
  for (const auto& open : requests_) {
    if (const auto request = open.lock()) request->answer(std::nullopt);
  }
}

}  // namespace quill
