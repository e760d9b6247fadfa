/*
 * Runs poppler's command-line tools as child processes and parses what they print. Each PDF
 * function builds an argument list, hands it to output_of, and searches the returned text for
 * fixed markers. Exit statuses are not kept, so a failed run shows only as missing text: 0 pages,
 * an empty list or "".
 */
#include "tests/support/pdf.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

namespace testsupport {

std::string output_of(const std::vector<std::string>& args) {
  int fds[2];
  if (args.empty() || ::pipe(fds) != 0) return "";
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::dup2(fds[1], 1);
    ::close(fds[0]);
    ::close(fds[1]);
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    // execvp finds the end of the arguments by this null pointer.
    argv.push_back(nullptr);
    ::execvp(argv[0], argv.data());
    ::_exit(127);
  }
  ::close(fds[1]);
  std::string out;
  char buf[4096];
  ssize_t n;
  while ((n = ::read(fds[0], buf, sizeof buf)) > 0) out.append(buf, static_cast<size_t>(n));
  ::close(fds[0]);
  // Waits only after reading to the end: a child with more output than the pipe holds would block
  // on its write and never exit.
  if (pid > 0) ::waitpid(pid, nullptr, 0);
  return out;
}

int pdf_pages(const std::string& pdf) {
  const std::string info = output_of({"pdfinfo", pdf});
  const auto at = info.find("Pages:");
  int pages = 0;
  if (at != std::string::npos) std::sscanf(info.c_str() + at, "Pages: %d", &pages);
  return pages;
}

std::vector<std::pair<double, double>> pdf_page_sizes(const std::string& pdf) {
  const std::string info = output_of({"pdfinfo", "-f", "1", "-l", "9999", pdf});
  std::vector<std::pair<double, double>> out;
  for (size_t at = 0; (at = info.find(" size: ", at)) != std::string::npos; ++at) {
    double w = 0, h = 0;
    // The "File size: 12345 bytes" line also contains the marker, but gives one number, not two,
    // and is dropped.
    if (std::sscanf(info.c_str() + at, " size: %lf x %lf", &w, &h) == 2) out.emplace_back(w, h);
  }
  return out;
}

std::vector<PdfWord> pdf_words(const std::string& pdf, int page) {
  const std::string n = std::to_string(page);
  const std::string bbox = output_of({"pdftotext", "-f", n, "-l", n, "-bbox", pdf, "-"});
  std::vector<PdfWord> out;
  for (size_t at = 0; (at = bbox.find("<word ", at)) != std::string::npos; ++at) {
    PdfWord w;
    std::sscanf(bbox.c_str() + at, "<word xMin=\"%lf\" yMin=\"%lf\" xMax=\"%lf\" yMax=\"%lf\"", &w.x_min, &w.y_min,
                &w.x_max, &w.y_max);
    // The box is read from the tag's attributes, the text from between its '>' and "</word>".
    const auto open = bbox.find('>', at) + 1;
    w.text = bbox.substr(open, bbox.find("</word>", open) - open);
    out.push_back(std::move(w));
  }
  return out;
}

std::string pdf_text(const std::string& pdf, int first, int last, bool layout) {
  std::vector<std::string> args = {"pdftotext"};
  // With first 2 and last 0, only "-f 2" is passed, so the text runs from page 2 to the end.
  if (first > 0) args.insert(args.end(), {"-f", std::to_string(first)});
  if (last > 0) args.insert(args.end(), {"-l", std::to_string(last)});
  if (layout) args.push_back("-layout");
  args.insert(args.end(), {pdf, "-"});
  return output_of(args);
}

}  // namespace testsupport
