#include "shell/task_runtime.h"

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>

namespace quill {
namespace {

/// Only one task at a time works on files; the others are for commands that answer meanwhile.
constexpr std::size_t kWorkerCount = 3;

}  // namespace

TaskRuntime::TaskRuntime() : workers_(kWorkerCount) {}

void TaskRuntime::spawn(Task<void> task) {
  boost::asio::co_spawn(workers_, std::move(task), boost::asio::detached);
}

void TaskRuntime::finish() { workers_.join(); }

}  // namespace quill
