#pragma once

#include <memory>

#include "shell/task.h"

namespace boost::asio {
class thread_pool;
}

namespace quill {

/// The worker threads on which tasks run.
class TaskRuntime {
 public:
  TaskRuntime();
  ~TaskRuntime();

  /// Starts the task and lets go of it. An exception ends that task alone.
  void spawn(Task<void> task);

  /// Waits until every task has ended, suspended ones included.
  void finish();

 private:
  std::unique_ptr<boost::asio::thread_pool> workers_;
};

}  // namespace quill
