#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>

#include "shell/fatal_stop.h"

namespace quill {

/// A queue between threads. Waiting in vain stops the tests, so that a hang shows as a failure.
template <class T>
class Mailbox {
 public:
  void put(T value) {
    const std::scoped_lock lock(mutex_);
    values_.push_back(std::move(value));
    filled_.notify_all();
  }

  T take() {
    std::unique_lock lock(mutex_);
    if (!filled_.wait_for(lock, std::chrono::minutes(1), [&] { return !values_.empty(); })) {
      fatal_stop("a test waited for something that never came");
    }
    T value = std::move(values_.front());
    values_.pop_front();
    return value;
  }

  bool empty() {
    const std::scoped_lock lock(mutex_);
    return values_.empty();
  }

 private:
  std::mutex mutex_;
  std::condition_variable filled_;
  std::deque<T> values_;
};

}  // namespace quill
