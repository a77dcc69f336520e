#pragma once

#include <functional>

#include "platform/browser.h"
#include "platform/desktop.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/thread.h"

namespace quill {

/// The services that can fail, gathered so that one can be replaced while the rest stay real.
struct Platform {
  std::reference_wrapper<FileSystem> disk = native_file_system();
  std::function<decltype(quill::roaming_data_folder)> roaming_data_folder =
      quill::roaming_data_folder;
  std::function<decltype(quill::local_data_folder)> local_data_folder = quill::local_data_folder;
  std::function<decltype(quill::open_desktop)> open_desktop = quill::open_desktop;
  std::function<decltype(quill::open_in_browser)> open_in_browser = quill::open_in_browser;
  std::function<decltype(quill::run_on_thread)> run_on_thread = quill::run_on_thread;
};

}  // namespace quill
