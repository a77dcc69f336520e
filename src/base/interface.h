#pragma once

namespace quill {

/// Base of an object that others hold by reference, and that is therefore never copied or moved.
class Pinned {
 public:
  Pinned(const Pinned&) = delete;
  Pinned& operator=(const Pinned&) = delete;

 protected:
  Pinned() = default;
  ~Pinned() = default;
};

/// Base of every abstract interface.
class Interface : Pinned {
 public:
  virtual ~Interface() = default;
};

}  // namespace quill
