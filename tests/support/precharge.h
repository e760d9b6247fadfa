// A library preloaded (LD_PRELOAD) into a program under test: under the address sanitizer it comes
// before the sanitizer's runtime in the program's first libraries, which the runtime refuses
// unless told. Called in the child, before its exec, once LD_PRELOAD is set.
#pragma once

#include <cstdlib>
#include <string>

namespace testsupport {

inline void permet_prechargement() {
  const char* asan = std::getenv("ASAN_OPTIONS");
  const std::string options = std::string(asan && *asan ? std::string(asan) + ":" : "") + "verify_asan_link_order=0";
  ::setenv("ASAN_OPTIONS", options.c_str(), 1);
}

}  // namespace testsupport
