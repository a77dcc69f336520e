#pragma once

#include <map>
#include <memory>
#include <typeindex>

namespace quill {

/// One object of each registered type. It is filled before any task runs, and only read after.
class SharedState {
 public:
  template <class T>
  void add() {
    objects_.emplace(typeid(T), std::make_shared<T>());
  }

  /// The type must have been added.
  template <class T>
  [[nodiscard]] T& get() const {
    return *static_cast<T*>(objects_.at(typeid(T)).get());
  }

 private:
  std::map<std::type_index, std::shared_ptr<void>> objects_;
};

}  // namespace quill
