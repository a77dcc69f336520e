#include "shell/main_thread.h"

namespace quill {

bool MainThread::post(Job job) {
  const std::scoped_lock lock(mutex_);
  if (ended_) return false;
  jobs_.push_back(std::move(job));
  desktop_.wake();
  return true;
}

void MainThread::run() {
  desktop_.run([this] { run_jobs(); });
  {
    const std::scoped_lock lock(mutex_);
    ended_ = true;
  }
  // A worker may be waiting for one of the last jobs.
  run_jobs();
}

void MainThread::run_jobs() {
  while (Job job = take_job()) job();
}

MainThread::Job MainThread::take_job() {
  const std::scoped_lock lock(mutex_);
  if (jobs_.empty()) return nullptr;
  Job job = std::move(jobs_.front());
  jobs_.pop_front();
  return job;
}

}  // namespace quill
