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
  // A queue without a driver, as for a receipt printer that takes the document as sent, whose
  // default paper is the media-default given (a PWG name such as "oe_80x297mm_80x297mm").
  bool add_raw_queue(const std::string& name, const std::string& media);
  // The queue becomes the service's default destination.
  bool set_default(const std::string& name);
  // The queue refuses new jobs, as cupsreject does.
  bool reject(const std::string& name);
  // The queue is stopped (jobs taken, none printed), as cupsdisable does.
  bool disable(const std::string& name);
  // The documents of the jobs taken, as sent (the service keeps them), oldest first.
  std::vector<std::string> job_files() const;

  // The PDF of the last job of the queue, waiting up to the given seconds for it; "" when none.
  std::string pdf(const std::string& queue, int seconds) const;
  // Jobs the service took, from its page log.
  std::string log() const;
  // Stops the service; its socket stays the one clients ask, so that they find it gone.
  void stop();
  // Starts it again after stop(), with its queues; false when it does not come up.
  bool restart();

 private:
  bool run(const std::vector<std::string>& args) const;
  // Starts cupsd and waits for its socket; "" once it answers, else why not.
  std::string launch();

  TempDir dir_;
  std::string socket_;
  std::string why_not_;
  std::string old_server_;
  bool had_server_ = false;
  int pid_ = -1;
};

}  // namespace testsupport
