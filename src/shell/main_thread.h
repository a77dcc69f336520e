#pragma once

#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/desktop.h"

namespace quill {

/// The way from any thread to the one that runs the event loop, on which this object is created.
class MainThread {
 public:
  using Job = std::move_only_function<void()>;

  explicit MainThread(Desktop& desktop) : desktop_(desktop) {}

  /// Queues the job, which is then sure to run. Refuses it once the event loop has ended.
  bool post(Job job);

  /// Has the main thread answer a question, and waits. None once the event loop has ended.
  template <class T>
  std::optional<T> ask(std::function<std::optional<T>()> question) {
    if (std::this_thread::get_id() == id_) return question();

    std::packaged_task<std::optional<T>()> job(std::move(question));
    auto answer = job.get_future();
    if (!post(std::move(job))) return std::nullopt;
    return answer.get();
  }

  /// Runs the event loop and the posted jobs until the desktop is told to quit.
  void run();

 private:
  void run_jobs();
  Job take_job();

  Desktop& desktop_;
  std::thread::id id_ = std::this_thread::get_id();
  std::mutex mutex_;
  std::deque<Job> jobs_;
  bool ended_ = false;
};

}  // namespace quill
