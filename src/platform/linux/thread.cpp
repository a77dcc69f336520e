/*
 * Runs a function on a new POSIX thread with a chosen stack size. The caller is blocked until the
 * thread ends, which is why the thread may use the caller's locals by reference.
 */
#include "platform/thread.h"

#include <pthread.h>

#include <system_error>

namespace quill {

Result<void> run_on_thread(const ThreadOptions& options, std::function<void()> work) {
  // Linux refuses a name of more than 15 bytes; the work then runs all the same, without that
  // name.
  std::function<void()> named_work = [&] {
    pthread_setname_np(pthread_self(), options.name.c_str());
    work();
  };
  const auto start = [](void* argument) -> void* {
    (*static_cast<std::function<void()>*>(argument))();
    return nullptr;
  };

  pthread_attr_t attributes;
  pthread_attr_init(&attributes);
  pthread_t thread{};
  // A stack size below the system's minimum fails here, and no thread is started. These functions
  // return their error instead of setting errno.
  int error = pthread_attr_setstacksize(&attributes, options.stack_bytes);
  if (error == 0) error = pthread_create(&thread, &attributes, start, &named_work);
  pthread_attr_destroy(&attributes);
  if (error != 0) return failure(std::generic_category().message(error));

  pthread_join(thread, nullptr);
  return {};
}

}  // namespace quill
