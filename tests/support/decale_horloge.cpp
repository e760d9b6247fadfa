// A shared library preloaded (LD_PRELOAD) into a program under test that moves its wall clock by
// a number of seconds, so that a test can start the program "tomorrow" or at any other moment.
// Only the calendar clock moves (time, gettimeofday, clock_gettime of CLOCK_REALTIME and its
// coarse form); the monotonic clocks that timers and waits use are left as they are.
//
//   CAISSE_DECALAGE_HORLOGE  seconds added to the wall clock (negative to go back); absent or
//                            not a number: no change
#include <dlfcn.h>
#include <sys/time.h>
#include <time.h>

#include <cstdlib>

namespace {

long decalage() {
  static const long d = [] {
    const char* v = std::getenv("CAISSE_DECALAGE_HORLOGE");
    if (!v || !*v) return 0L;
    char* fin = nullptr;
    const long n = std::strtol(v, &fin, 10);
    return fin && *fin == '\0' ? n : 0L;
  }();
  return d;
}

template <typename F>
F suivante(const char* nom) {
  return reinterpret_cast<F>(dlsym(RTLD_NEXT, nom));
}

}  // namespace

extern "C" {

int clock_gettime(clockid_t horloge, struct timespec* t) {
  static const auto vraie = suivante<int (*)(clockid_t, struct timespec*)>("clock_gettime");
  const int r = vraie(horloge, t);
  if (r == 0 && (horloge == CLOCK_REALTIME || horloge == CLOCK_REALTIME_COARSE)) t->tv_sec += decalage();
  return r;
}

int gettimeofday(struct timeval* tv, void* tz) {
  static const auto vraie = suivante<int (*)(struct timeval*, void*)>("gettimeofday");
  const int r = vraie(tv, tz);
  if (r == 0) tv->tv_sec += decalage();
  return r;
}

time_t time(time_t* t) {
  struct timespec maintenant{};
  if (clock_gettime(CLOCK_REALTIME, &maintenant) != 0) return static_cast<time_t>(-1);
  if (t) *t = maintenant.tv_sec;
  return maintenant.tv_sec;
}

}  // extern "C"
