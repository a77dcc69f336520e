#pragma once

#include <memory>

namespace quill {

template <auto release>
struct ReleaseWith {
  template <class T>
  void operator()(T* pointer) const {
    release(pointer);
  }
};

/// Owns something from a C library, and hands it to `release` in the end.
template <class T, auto release>
using Owned = std::unique_ptr<T, ReleaseWith<release>>;

}  // namespace quill
