// A screen as a person sees it: the form is shown through the Qt host (offscreen platform) on a
// 1280 x 1024 screen and on a 1920 x 1080 screen, each drawing is kept as a PNG in the build
// folder (tests/ecrans/<nom>_<largeur>x<hauteur>.png) and checked:
//   - each visible control stands at its place scaled to the screen (1 pixel of rounding), inside
//     its window, and the window inside the screen;
//   - no two visible controls overlap unless their table places overlap too;
//   - every caption fits its control once wrapped at word boundaries (the font's metrics), and
//     no caption lies under another control;
//   - the same inside grid cells: a text fits its cell and lies under no picture of the cell;
//   - a control covered by a shown panel (a frame holding controls) is not seen, so not checked;
//   - no picture falls to the generic stand-in, except the names given.
//
// One line checks a screen in a test:
//   EXPECT_ECRAN("form97", ui::the<form97>(), [] { ... ui::the<form97>().show_modal(); });
// The function shows the form, modal or not, as its callers do; a modal form is checked while it
// waits, then unloaded. Other message boxes that come up are answered with Enter and reported.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace pic {
class Picture;
}
namespace ui {
class Form;
}

namespace ecrans {

// Creates the program's QApplication once (the offscreen platform comes from the environment).
void application();

// Shows `f` by `montre` at both screen sizes and returns the faults found, one a line ("" when
// none). `permises`: picture names that may fall to the stand-in on this screen.
// `avant_controle`, when given, runs on the shown form before the checks (opens a state).
// `ecrans`, when given, replaces the two screen sizes (pixels wide and high): a layout made for
// wider screens is checked on a screen that holds it.
std::string verifie(const std::string& nom, ui::Form& f, const std::function<void()>& montre,
                    const std::set<std::string>& permises = {}, const std::function<void()>& avant_controle = {},
                    const std::vector<std::pair<int, int>>& ecrans = {});

// Writes `image` as a PNG for a person to look at: eight-bit RGB rows, unfiltered, at zlib's
// fastest level; a fifth of the time of the library's writer (adaptive filters, level 6) for
// files a sixth larger. False when the file cannot be written.
bool ecrit_png(const pic::Picture& image, const std::string& chemin);

// The faults of `f` as shown now under the current Qt host (used by verifie).
std::string controle(const std::string& nom, ui::Form& f, const std::set<std::string>& permises);

}  // namespace ecrans

#define EXPECT_ECRAN(nom, forme, ...) EXPECT_EQ(::ecrans::verifie(nom, forme, __VA_ARGS__), "")
