// A print service of the test's own: cupsd started on a private folder and socket, with queues
// of the cups-pdf driver (its PPD and filters). The cups-pdf backend writes where the machine's
// settings say, so each queue writes its job into a file of the private folder instead, which
// ghostscript turns into a PDF as that backend does. The machine's printers are left alone.
// Where cupsd or cups-pdf cannot run here, why_not() says why and tests skip.
#pragma once

#include <string>
#include <vector>

#include "tests/support/tempdir.h"

namespace testsupport {

class CupsServer {
 public:
  CupsServer();
  ~CupsServer();
  CupsServer(const CupsServer&) = delete;
  CupsServer& operator=(const CupsServer&) = delete;

  // "" once running.
  const std::string& why_not() const { return why_not_; }

  // A cups-pdf queue whose default paper is page_size (a PPD size such as "A4" or
  // "Custom.80x297mm"), accepting jobs; false when lpadmin fails.
  bool add_pdf_queue(const std::string& name, const std::string& page_size);
  // The queue refuses new jobs, as cupsreject does.
  bool reject(const std::string& name);

  // The PDF of the last job of the queue, waiting up to the given seconds for it; "" when none.
  std::string pdf(const std::string& queue, int seconds) const;
  // Jobs the service took, from its page log.
  std::string log() const;
  // Stops the service; its socket stays the one clients ask, so that they find it gone.
  void stop();

 private:
  bool run(const std::vector<std::string>& args) const;

  TempDir dir_;
  std::string socket_;
  std::string why_not_;
  std::string old_server_;
  bool had_server_ = false;
  int pid_ = -1;
};

}  // namespace testsupport
