// The page printer that documents and reports drive: a current font, a current position in
// twips (1440 an inch, from the top left of the printable area), text that advances the
// position like a line, measured text, lines, boxes, circles and pictures, orientation, pages.
// A document is kept until its end, then drawn with QPainter into a PDF file: the PDF printer's
// own file, or a job sent to a CUPS queue on the queue's default paper. Text that would pass
// the bottom of the page goes on to a new page. On a roll (a narrow, long paper) each page is
// as long as what was drawn on it, with a feed below its last ink, and goes as a job of its own
// length. A side that a queue reports without margin keeps 4 mm.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace pic {
class Picture;
}

namespace print {

using Colour = int;  // red + 256 * green + 65536 * blue

enum class Orientation { portrait = 1, landscape = 2 };

// One thing drawn, as kept by a printer that records (Printer::set_recording). Text: its top left
// (x1, y1) and the end of its advance (x2 = x1 + width, y2 = y1 + height). Line: its two ends.
// Box: its two corners. Circle and sector: centre (x1, y1), radius in x2, a sector's angles in
// start and end. Picture: its two corners. `fill`: the inside's colour of an outlined box, circle
// or sector, -1 when not filled.
struct Drawn {
  enum class Kind { text, line, box, circle, picture, sector };
  Kind kind = Kind::text;
  int document = 1;  // 1 for the first document ended or open since the recording started
  int page = 1;      // within its document
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  std::string text;
  std::string font;
  double size = 0;
  bool bold = false, italic = false, underline = false;
  Colour colour = 0;
  bool filled = false;
  Colour fill = -1;
  double start = 0, end = 0;
  int draw_width = 1;
  Orientation orientation = Orientation::portrait;
};

// The name under which the PDF printer is always listed.
inline constexpr const char* kPdfPrinter = "Fichier PDF";

class Printer {
 public:
  // A printer of the list (see printers()); the PDF printer writes into pdf_folder().
  explicit Printer(const std::string& name);
  ~Printer();  // ends an open document, so that nothing drawn is lost
  Printer(const Printer&) = delete;
  Printer& operator=(const Printer&) = delete;

  const std::string& device_name() const;

  // Current font; a name of the screens (Arial, Courier New...) maps to an installed family.
  void set_font_name(const std::string& name);
  const std::string& font_name() const;
  void set_font_size(double points);
  double font_size() const;
  void set_font_bold(bool on);
  bool font_bold() const;
  void set_font_italic(bool on);
  bool font_italic() const;
  void set_font_underline(bool on);
  bool font_underline() const;

  // Pen width of lines, boxes and circles in device dots (1 = the thinnest line).
  void set_draw_width(int dots);
  int draw_width() const;
  // Colour of text and of lines drawn without a colour of their own.
  void set_fore_colour(Colour c);
  Colour fore_colour() const;

  double current_x() const;
  double current_y() const;
  void set_current_x(double twips);
  void set_current_y(double twips);

  // Width and height of a text in the current font, in twips; measurable with no document open.
  double text_width(const std::string& utf8) const;
  double text_height(const std::string& utf8 = "Ag") const;

  // Prints at the current position (its top left). With new_line, X returns to 0 and Y moves
  // down one line; without, X moves to the end of the text and Y stays. A line that would pass
  // the bottom of the page starts a new page, at Y 0.
  void print(const std::string& utf8, bool new_line = true);

  void line(double x1, double y1, double x2, double y2);
  void line(double x1, double y1, double x2, double y2, Colour c);
  // A box with corners (x1, y1) and (x2, y2), outlined or filled with its colour.
  void box(double x1, double y1, double x2, double y2, Colour c, bool filled = false);
  void circle(double cx, double cy, double radius, Colour c);
  // A line from the current position (the end of the last line drawn) to (x, y).
  void line_to(double x, double y, Colour c);
  // Inside of the outlined boxes, circles and sectors: 0 solid in fill_colour(), 1 (the
  // default) transparent.
  void set_fill_style(int style);
  int fill_style() const;
  void set_fill_colour(Colour c);
  Colour fill_colour() const;
  // A sector from angle `start` to `end` (radians, counter-clockwise from three o'clock), both
  // radii drawn in `c`, filled as the fill style says.
  void sector(double cx, double cy, double radius, double start, double end, Colour c);
  // At natural size (15 twips a picture pixel) when w and h are 0, else scaled into w x h.
  void paint_picture(const pic::Picture& p, double x, double y, double w = 0, double h = 0);

  // Applies to the page about to be started (the next thing drawn after new_page()).
  void set_orientation(Orientation o);
  Orientation orientation() const;
  // Printable width and height of a page in the current orientation, in twips.
  double page_width() const;
  double page_height() const;
  int page() const;  // 1 for the first page of the document

  void new_page();
  // A place between two blocks (the tickets of a report) where the page may end: when text
  // further down would pass the bottom, what was drawn since moves to the next page with it,
  // unless it would not fit there either. The next page forgets the place.
  void allow_break();
  // Ends the document and sends it (for the PDF printer: writes the file). False with error()
  // when nothing could be printed: no printer, a queue that is unknown, refuses jobs or does
  // not answer, a file that cannot be written. Nothing drawn: nothing sent, true.
  bool end_doc();
  // Drops the document being drawn: nothing of it is sent.
  void abort_doc();
  // True from a document sent until something is drawn again.
  bool sent() const;

  // Families the printer can use (the installed ones).
  std::vector<std::string> fonts() const;

  // Keeps a list of everything drawn from now on, across documents (off by default: a till
  // prints all day); switching it on empties the list.
  void set_recording(bool on);
  const std::vector<Drawn>& recorded() const;

  // French text of the last failure ("" when none).
  const std::string& error() const;
  // The PDF file of the last document of the PDF printer ("" for other printers).
  const std::string& output_file() const;

 private:
  friend Printer& current();
  struct Impl;
  std::unique_ptr<Impl> d_;
};

// The printers of the post: the CUPS ones, then the PDF printer.
std::vector<std::string> printers();
// The default printer's name: the CUPS default; "" when CUPS gives none (documents then
// fail until a printer, the PDF printer among them, is selected).
std::string default_printer();

// The printer that documents print to; the default printer until another is selected. When the
// print service gave no default, each new document asks it again.
Printer& current();
// Makes the named printer (matched case-insensitively) the current one; false when unknown.
bool select(const std::string& name);

// Where the PDF printer writes its files (the user's documents folder until set).
void set_pdf_folder(const std::string& folder);
std::string pdf_folder();
// The PDF printer's paper: "A4" (the default), "A3", "A5", "A6", "Letter", "Legal", or a
// width and length in millimetres such as "80x297mm". False (nothing changed) when unknown.
bool set_pdf_paper(const std::string& paper);
std::string pdf_paper();

// Makes sure a Qt GUI application exists for fonts and painting in batch programs and tests
// (offscreen unless a platform is chosen); does nothing when the host made one.
void ensure_application();

}  // namespace print
