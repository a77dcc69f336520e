/*
 * Checks that waiters on the lock get it in the order they asked, and that a waiting task leaves
 * its thread free.
 */
#include "shell/async_lock.h"

#include <gtest/gtest.h>

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/asio/use_future.hpp>
#include <vector>

namespace quill {
namespace {

using Lock = AsyncLock<std::vector<int>>;

Task<void> append(Lock& lock, int number) {
  const auto numbers = co_await lock.lock();
  numbers->push_back(number);
}

TEST(AsyncLock, ServesWaitersInTurnWithoutHoldingAThread) {
  Lock lock;
  auto held = lock.try_lock();
  boost::asio::thread_pool one_worker(1);
  const auto let_the_worker_catch_up = [&] {
    // With one thread, this empty job runs after the work queued before it. If a waiting `append`
    // held the thread, the `get` would block forever.
    boost::asio::post(one_worker, boost::asio::use_future).get();
  };

  for (int number = 1; number <= 5; ++number) {
    boost::asio::co_spawn(one_worker, append(lock, number), boost::asio::detached);
    let_the_worker_catch_up();
  }
  EXPECT_EQ(lock.try_lock(), nullptr);
  EXPECT_TRUE(held->empty());

  held.reset();
  one_worker.join();
  EXPECT_EQ(*lock.try_lock(), (std::vector{1, 2, 3, 4, 5}));
}

}  // namespace
}  // namespace quill
