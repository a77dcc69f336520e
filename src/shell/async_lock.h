#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>

#include "shell/task.h"

namespace quill {

/// A value that one task at a time may use. Waiters are served first come, first served.
template <class T>
class AsyncLock {
  struct Release {
    AsyncLock* lock;
    void operator()(T* /*value*/) const { lock->release(); }
  };

 public:
  /// Points at the value, and releases the lock when it is destroyed.
  using Guard = std::unique_ptr<T, Release>;

  Task<Guard> lock() {
    return await_callback<Guard>([this](Waiter waiter) { hand_over_or_queue(std::move(waiter)); });
  }

  /// Null when the lock is held.
  Guard try_lock() {
    const std::scoped_lock state(mutex_);
    return Guard(std::exchange(held_, true) ? nullptr : &value_, Release{this});
  }

 private:
  using Waiter = std::function<void(Guard)>;

  void hand_over_or_queue(Waiter waiter) {
    std::unique_lock state(mutex_);
    waiters_.push_back(std::move(waiter));
    if (!held_) pass_on(std::move(state));
  }

  void release() { pass_on(std::unique_lock(mutex_)); }

  /// The lock stays held while it passes to the first waiter, so no one can slip in between.
  void pass_on(std::unique_lock<std::mutex> state) {
    held_ = !waiters_.empty();
    if (!held_) return;
    const Waiter next = std::move(waiters_.front());
    waiters_.pop_front();
    state.unlock();
    next(Guard(&value_, Release{this}));
  }

  std::mutex mutex_;
  bool held_ = false;
  std::deque<Waiter> waiters_;
  T value_{};
};

}  // namespace quill
