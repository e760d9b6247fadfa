// Test helper started by the system-services tests: takes the single-instance lock of its
// current folder, then writes "running.txt" (its current folder, then one argument a line)
// into $CAISSE_TEST_HELPER_DIR (else its current folder) and waits there for a file "stop" or
// for that folder to go.
// A refused second copy writes "refused.txt" instead and ends.
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/sys/sys.h"

int main(int argc, char** argv) {
  char cwd[4096];
  if (!getcwd(cwd, sizeof cwd)) return 2;
  const char* out_env = std::getenv("CAISSE_TEST_HELPER_DIR");
  const std::string out = std::string(out_env && *out_env ? out_env : cwd) + "/";
  if (!sys::single_instance(cwd, "caisse_test_helper")) {
    std::ofstream(out + "refused.txt") << sys::error() << "\n";
    return 3;
  }
  {
    std::ofstream f(out + "running.txt.tmp");
    f << cwd << "\n";
    for (int i = 1; i < argc; ++i) f << argv[i] << "\n";
  }
  std::rename((out + "running.txt.tmp").c_str(), (out + "running.txt").c_str());
  // Ends on "stop", when the test's folder is gone, or after 20 s.
  for (int i = 0; i < 200 && access((out + "stop").c_str(), F_OK) != 0 && access(out.c_str(), F_OK) == 0; ++i)
    usleep(100000);
  return 0;
}
