// Worker threads a program makes once and keeps: a task handed to them waits for no thread to be
// made or joined.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>

namespace sys {

// Threads kept to the end of the process, taking the tasks handed to them in the order given.
class FilsGardes {
 public:
  FilsGardes() = default;
  FilsGardes(const FilsGardes&) = delete;
  FilsGardes& operator=(const FilsGardes&) = delete;

  // At least `fils` threads, as many as can be made; false when there is none.
  bool prets(unsigned fils);
  // `travail` run on one of the threads.
  void confie(std::function<void()> travail);

 private:
  void boucle();

  std::mutex m_;
  std::condition_variable travail_;
  std::deque<std::function<void()>> file_;
  unsigned fils_ = 0;
};

// The kept threads of one use in the present process: made at the first call, and made anew in a
// child of fork(), which has none of its parent's threads. Each use declares its own (a static),
// so that one use's tasks never wait behind another's.
class FilsDuProcessus {
 public:
  FilsGardes& operator()();

 private:
  std::mutex m_;
  FilsGardes* fils_ = nullptr;
  int pid_ = 0;
};

}  // namespace sys
