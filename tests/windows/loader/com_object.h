#pragma once

#include <windows.h>

#include <array>
#include <cstddef>
#include <map>
#include <string>

/// COM objects put together from bare slot numbers. They share no declaration with the program, so
/// a call through a wrong slot or with a wrong identifier fails here as it would in the real
/// runtime.
namespace fake {

class Object {
 public:
  Object();

  /// Fills a slot with a lambda that captures nothing and takes the object first.
  template <class Method>
  void set(std::size_t slot, Method method) {
    slots_.at(slot) = reinterpret_cast<void*>(+method);
  }

  /// What `QueryInterface` gives, by identifier in upper case.
  std::map<std::wstring, Object*>& interfaces() { return interfaces_; }

 private:
  void** table_;  ///< First, where COM looks for it.
  std::array<void*, 64> slots_{};
  std::map<std::wstring, Object*> interfaces_;
};

/// One of the program's callback objects, kept for good.
class Handler {
 public:
  Handler() = default;

  /// Ends the process unless the object answers to the identifier.
  Handler(void* object, const std::wstring& iid);

  template <class... Arguments>
  void invoke(Arguments... arguments) const {
    using Invoke = HRESULT (*)(void*, Arguments...);
    (*static_cast<Invoke**>(object_))[3](object_, arguments...);
  }

 private:
  void* object_ = nullptr;
};

/// Hands out a text that the caller frees with `CoTaskMemFree`.
HRESULT give_text(const std::wstring& text, wchar_t** out);

}  // namespace fake
