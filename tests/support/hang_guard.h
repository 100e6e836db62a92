// Running a read that might block forever (a named pipe) without letting it
// hang the test program: the work runs on a thread of its own; when it has
// not ended in time the test fails, a writer is opened on the pipe so the
// blocked read sees its end, and the thread is left to finish by itself.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <thread>

namespace hlxk::testing_support {

// The work's answer, or nothing when it was still running after `limit`.
// `work` must own everything it uses (capture by value): it may outlive the
// test.
template <class R>
std::optional<R> EndsWithin(std::chrono::seconds limit, const std::string& pipeFsPath,
                            std::function<R()> work) {
  auto answer = std::make_shared<std::promise<R>>();
  std::future<R> done = answer->get_future();
  std::thread([answer, work = std::move(work)] { answer->set_value(work()); }).detach();
  if (done.wait_for(limit) == std::future_status::ready) return done.get();
  // Free the blocked reader: a writer that comes and goes gives it an end.
  const int fd = ::open(pipeFsPath.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd >= 0) ::close(fd);
  return std::nullopt;
}

}  // namespace hlxk::testing_support
