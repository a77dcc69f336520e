#pragma once

#include <objbase.h>
#include <windows.h>
#include <wrl/client.h>

#include "base/owned.h"

namespace quill {

using Microsoft::WRL::ComPtr;

using OwnedHandle = Owned<void, CloseHandle>;

/// A text that a COM call has allocated for its caller.
using ComString = Owned<wchar_t, CoTaskMemFree>;

/// Calls `get` with a place for a text, and owns what it puts there. Null when it fails.
template <class Get>
ComString receive_string(Get get) {
  wchar_t* text = nullptr;
  const HRESULT result = get(&text);
  ComString owned(text);
  if (FAILED(result)) return nullptr;
  return owned;
}

/// A function that a library exports, or null.
template <class Function>
Function* find_export(HMODULE library, const char* name) {
  return reinterpret_cast<Function*>(reinterpret_cast<void*>(GetProcAddress(library, name)));
}

}  // namespace quill
