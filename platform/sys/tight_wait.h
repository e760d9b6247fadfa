// A pause that serves no events: slow devices are paced by it while the screen stands still.
#pragma once

#include <chrono>
#include <thread>

namespace sys {

// Returns once `ms` milliseconds have passed on the monotonic clock, so that midnight or a
// change of the wall clock neither shortens nor stretches it.
inline void tight_wait_ms(long ms) {
  if (ms <= 0) return;
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  while (std::chrono::steady_clock::now() < end) std::this_thread::sleep_until(end);
}

}  // namespace sys
