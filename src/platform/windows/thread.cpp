/*
 * Runs a function on a new thread with a chosen stack size and waits for it to end, so the caller
 * blocks throughout.
 */
#include "platform/thread.h"

#include <windows.h>

#include <system_error>

#include "platform/windows/handles.h"
#include "platform/windows/wide.h"

namespace quill {
namespace {

DWORD WINAPI start(void* work) {
  (*static_cast<std::function<void()>*>(work))();
  return 0;
}

/// Looked up by name, because the toolchain's headers lack it.
void set_name(HANDLE thread, const std::string& name) {
  using SetThreadDescription = HRESULT WINAPI(HANDLE, const wchar_t*);
  auto* set =
      find_export<SetThreadDescription>(GetModuleHandleW(L"kernel32.dll"), "SetThreadDescription");
  if (set != nullptr) set(thread, to_wide(name).c_str());
}

}  // namespace

Result<void> run_on_thread(const ThreadOptions& options, std::function<void()> work) {
  // The thread gets the address of the local `work`, which stays valid because of the wait below.
  // The flag makes the size the stack's reserved space, not its initially committed part.
  const OwnedHandle thread(CreateThread(nullptr, options.stack_bytes, start, &work,
                                        STACK_SIZE_PARAM_IS_A_RESERVATION, nullptr));
  if (!thread) return failure(std::system_category().message(static_cast<int>(GetLastError())));

  set_name(thread.get(), options.name);
  WaitForSingleObject(thread.get(), INFINITE);
  return {};
}

}  // namespace quill
