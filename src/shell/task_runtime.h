#pragma once

#include <boost/asio/thread_pool.hpp>

#include "shell/task.h"

namespace quill {

/// The worker threads on which tasks run.
class TaskRuntime {
 public:
  TaskRuntime();

  /// Starts the task and lets go of it. An exception ends that task alone.
  void spawn(Task<void> task);

  /// Waits until every task has ended, suspended ones included.
  void finish();

 private:
  boost::asio::thread_pool workers_;
};

}  // namespace quill
