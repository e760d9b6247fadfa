/*
 * Runs tasks on detached threads waiting on one shared queue. The mutex is released before a task
 * runs, so tasks can overlap and may hand over further ones.
 */
#include "platform/sys/fils_gardes.h"

#include <system_error>
#include <thread>
#include <utility>

#include "platform/sys/sys.h"

namespace sys {

bool FilsGardes::prets(unsigned fils) {
  const std::lock_guard<std::mutex> verrou(m_);
  try {
    // The threads keep using `this`, so the object must outlive them.
    for (; fils_ < fils; ++fils_) std::thread([this] { boucle(); }).detach();
  } catch (const std::system_error&) {}
  return fils_ > 0;
}

void FilsGardes::confie(std::function<void()> travail) {
  {
    const std::lock_guard<std::mutex> verrou(m_);
    file_.push_back(std::move(travail));
  }
  travail_.notify_one();
}

void FilsGardes::boucle() {
  for (;;) {
    std::unique_lock<std::mutex> verrou(m_);
    travail_.wait(verrou, [&] { return !file_.empty(); });
    const std::function<void()> travail = std::move(file_.front());
    file_.pop_front();
    verrou.unlock();
    travail();
  }
}

FilsGardes& FilsDuProcessus::operator()() {
  const std::lock_guard<std::mutex> verrou(m_);
  // After fork() the child finds its parent's id here and abandons that object, whose threads it
  // lacks.
  if (fils_ == nullptr || pid_ != process_id()) {
    fils_ = new FilsGardes;  // kept to the end of the process, as its threads
    pid_ = process_id();
  }
  return *fils_;
}

}  // namespace sys
