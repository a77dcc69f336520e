#pragma once

#include <functional>
#include <memory>
#include <utility>
// Asio's headers use <utility> without including it, so they come second.
#include <boost/asio/awaitable.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/use_awaitable.hpp>

namespace quill {

/// A coroutine on the worker threads. While it is suspended it holds no thread.
template <class T>
using Task = boost::asio::awaitable<T>;

/// Suspends the calling task and hands `start` a callback. Calling that once, from any thread,
/// resumes the task on a worker with the value.
template <class T>
Task<T> await_callback(std::function<void(std::function<void(T)>)> start) {
  auto initiate = [start = std::move(start)]<class Handler>(Handler handler) {
    auto shared = std::make_shared<Handler>(std::move(handler));
    start([shared](T value) {
      const auto workers = shared->get_executor();
      boost::asio::post(workers, [resume = std::move(*shared), value = std::move(value)]() mutable {
        resume(std::move(value));
      });
    });
  };
  return boost::asio::async_initiate<const boost::asio::use_awaitable_t<>&, void(T)>(
      std::move(initiate), boost::asio::use_awaitable);
}

}  // namespace quill
