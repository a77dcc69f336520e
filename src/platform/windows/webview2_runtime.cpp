/*
 * Starts WebView2 and turns its asynchronous steps into blocking calls. Each step passes a handler
 * to WebView2 and then runs a nested message loop until the handler reports, since the answer
 * arrives through this thread's messages. Other messages are dispatched during that wait too, so
 * callers must be ready for their own window code to run. Failures become texts that carry the
 * error code.
 */
#include "platform/windows/webview2_runtime.h"

#include <array>
#include <cstdio>
#include <memory>
#include <string_view>

#include "platform/windows/message_loop.h"
#include "platform/windows/wide.h"

namespace quill::webview2 {
namespace {

/// What a completion handler reports. It is shared with the handler, which WebView2 may keep.
template <class Object>
struct Completion {
  MessageLoop loop;
  // Remains the result if the loop ends without a report, as it does on WM_QUIT.
  HRESULT result = E_ABORT;
  ComPtr<Object> object;

  void finish(HRESULT outcome) {
    result = outcome;
    loop.stop();
  }

  /// Takes the result of the call that started the step, and returns that of the whole step.
  HRESULT wait(HRESULT started) {
    // A step that never started will not call its handler, so waiting would not end.
    if (FAILED(started)) return started;
    loop.run();
    return result;
  }
};

// A result of 0x80004005 adds " (error 0x80004005)" to the reason.
auto step_failure(std::string_view reason, HRESULT result) {
  std::array<char, 32> code{};
  std::snprintf(code.data(), code.size(), " (error 0x%08lX)", result);
  return failure(std::string(reason) + code.data());
}

template <class Object, class Created, class Start>
Result<ComPtr<Object>> create(std::string_view failure_reason, Start start) {
  const auto completion = std::make_shared<Completion<Object>>();
  const auto handler = Created::calling([completion](HRESULT result, Object* object) {
    // The argument is only borrowed, and the `ComPtr` takes a reference of its own.
    completion->object = object;
    completion->finish(result);
  });
  const HRESULT result = completion->wait(start(handler.Get()));
  // Success without an object counts as a failure too.
  if (FAILED(result) || !completion->object) return step_failure(failure_reason, result);
  return std::move(completion->object);
}

/// With these the loader would start another browser, or one that accepts a debugger.
void remove_overrides_from_environment() {
  // This block is a copy, so removing variables does not disturb the walk. Its entries follow one
  // another, each ending in a zero, and an empty one ends the list.
  const Owned<wchar_t, FreeEnvironmentStringsW> block(GetEnvironmentStringsW());
  for (const wchar_t* entry = block.get(); entry != nullptr && *entry != 0;
       entry += wcslen(entry) + 1) {
    constexpr std::wstring_view kPrefix = L"WEBVIEW2_";
    // Ignores case, as Windows does in the names of variables.
    if (_wcsnicmp(entry, kPrefix.data(), kPrefix.size()) != 0) continue;
    // The name is the part before "=", and a null value deletes the variable.
    SetEnvironmentVariableW(std::wstring(entry, wcscspn(entry, L"=")).c_str(), nullptr);
  }
}

/// By its full path, so that no copy in the working folder or on the search path is ever loaded.
CreateEnvironment* load_loader() {
  std::wstring program(kLongestPath, L'\0');
  program.resize(GetModuleFileNameW(nullptr, program.data(), kLongestPath));
  const auto folder = path_from_wide(program).folder();
  if (!folder) return nullptr;

  const auto path = wide_path(*folder / "WebView2Loader.dll");
  // The flag makes Windows look for the loader's own dependencies in the system folder. The
  // library is not unloaded, so the function found in it stays valid.
  HMODULE loader = LoadLibraryExW(path.c_str(), nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
  if (loader == nullptr) return nullptr;
  return find_export<CreateEnvironment>(loader, "CreateCoreWebView2EnvironmentWithOptions");
}

}  // namespace

Result<ComPtr<Environment>> create_environment(const Path& profile_folder) {
  // Has to come before the loader runs, because the loader reads these variables.
  remove_overrides_from_environment();
  auto* create_with_options = load_loader();
  if (create_with_options == nullptr) {
    return failure("WebView2Loader.dll cannot be loaded from the program's folder");
  }

  const auto folder = wide_path(profile_folder);
  return create<Environment, EnvironmentCreated>(
      "the WebView2 runtime is not installed, or cannot start", [&](auto* handler) {
        return create_with_options(nullptr, folder.c_str(), nullptr, handler);
      });
}

Result<ComPtr<Controller>> create_controller(Environment& environment, HWND parent) {
  return create<Controller, ControllerCreated>(
      "WebView2 cannot create a web view",
      [&](auto* handler) { return environment.CreateCoreWebView2Controller(parent, handler); });
}

Result<void> add_start_script(View& view, const std::string& script) {
  const auto completion = std::make_shared<Completion<IUnknown>>();
  const auto handler = ScriptAdded::calling(
      [completion](HRESULT result, Text /*id*/) { completion->finish(result); });
  const HRESULT result = completion->wait(
      view.AddScriptToExecuteOnDocumentCreated(to_wide(script).c_str(), handler.Get()));
  if (FAILED(result)) return step_failure("WebView2 cannot install the bridge", result);
  return {};
}

}  // namespace quill::webview2
