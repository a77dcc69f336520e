/*
 * Carries orders from the test to the thread that owns the web view, and reports back. A reader
 * thread parses each input line and posts it as a job to a hidden window, whose message loop runs
 * it. `start_listening` must come before `later` and `report`, as both rely on that window.
 */
#include "remote.h"

#include <cstdio>
#include <iostream>
#include <memory>
#include <thread>

#include "platform/windows/wide.h"

namespace fake {
namespace {

using Job = std::function<void()>;

HWND mailbox = nullptr;

LRESULT CALLBACK run_job(HWND window, UINT message, WPARAM word, LPARAM job) {
  // Takes back the job that `later` allocated, and deletes it once it has run.
  if (message != WM_APP) return DefWindowProcW(window, message, word, job);
  (*std::unique_ptr<Job>(reinterpret_cast<Job*>(job)))();
  return 0;
}

/// Reads past the C library, which would hold a lock that the program needs in order to exit.
void read_orders(const Order& obey) {
  std::string line;
  char c = 0;
  DWORD count = 0;
  while (ReadFile(GetStdHandle(STD_INPUT_HANDLE), &c, 1, &count, nullptr) && count == 1) {
    line += c;
    if (c != '\n') continue;
    // The exchange empties the line for the next order.
    later([obey, order = quill::parse_json(std::exchange(line, "")).value()] {
      obey(order.at(0).as_string().c_str(), quill::to_wide(order.at(1).as_string()));
    });
  }
}

}  // namespace

void start_listening(Order obey) {
  // The window belongs to the calling thread, which must therefore run a message loop.
  mailbox = CreateWindowW(L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
  SetWindowLongPtrW(mailbox, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(run_job));
  std::thread(read_orders, std::move(obey)).detach();
}

void later(Job job) {
  PostMessageW(mailbox, WM_APP, 0, reinterpret_cast<LPARAM>(new Job(std::move(job))));
}

HRESULT report(const std::string& name, const quill::Json& detail) {
  if (GetWindowThreadProcessId(mailbox, nullptr) != GetCurrentThreadId()) {
    give_up("the program called from another thread than the one that owns the web view");
  }
  // The flush matters, since the test waits for the line.
  std::cout << quill::write_json(boost::json::array{name, detail}).text << std::endl;
  return S_OK;
}

HRESULT report_text(const std::string& name, const wchar_t* text) {
  return report(name, quill::Json(quill::from_wide(text)));
}

void give_up(const char* reason) {
  std::cerr << reason << std::endl;
  // Ends at once, without destructors or exit handlers that could wait for other threads.
  std::_Exit(99);
}

}  // namespace fake
