/*
 * Paints the logo, then up to eight stored lines, through one routine whose argument shifts the
 * lines but not the logo. Each drawing action runs in its own guarded step, so an exception ends
 * that step alone. Font name and size carry over from line to line on the shared current printer.
 */
#include "common/documents/HOR_MES.h"

#include <exception>

#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/documents/entete_document.h"
#include "common/peripherals/icc.h"
#include "platform/print/printer.h"

namespace {

// Runs one step of the letterhead; a failing step leaves the others to run.
template <class F>
void etape_entete(F&& f) {
  try {
    f();
  } catch (const std::exception&) {
  }
}

void imprime_entete_page(double decalage) {
  print::Printer& p = print::current();
  etape_entete([&] {
    const auto& logo = g.logo_document;
    if (logo[0] != 1 || logo[3] <= 0 || logo[4] <= 0) return;
    const pic::Picture& image = ressources().logof.picture();
    if (!image.empty()) p.paint_picture(image, logo[1], logo[2], logo[3], logo[4]);
  });
  // Stays false when the opening throws, so the loop then runs no turn.
  bool ouvert = false;
  etape_entete([&] { ouvert = GESENTE::ouvre_entete_document(); });
  for (int i = 0; ouvert && i < 8; ++i) {
    etape_entete([&] {
      recfile::File& f = GESENTE::fichier_entete_document();
      if (f.count() < i + 2) return;
      const enr_entete_document e = enr_entete_document::read(f, i + 2);
      if (txt::trim(e.texte).empty()) return;
      const std::string police = txt::rtrim(e.police);
      if (!police.empty()) p.set_font_name(police);
      if (e.taille > 0) p.set_font_size(e.taille);
      p.set_font_bold(e.gras != 0);
      p.set_font_italic(e.italique != 0);
      p.set_font_underline(e.souligne != 0);
      // A stored x of 500 prints at 100 plus the shift.
      p.set_current_x(e.x - 400 + decalage);
      p.set_current_y(e.y);
      p.print(txt::rtrim(e.texte), false);
    });
  }
  p.set_font_bold(false);
  p.set_font_italic(false);
  p.set_font_underline(false);
}

}  // namespace

namespace HOR_MES {

void imprime_entete_document() { imprime_entete_page(0); }

}  // namespace HOR_MES

namespace GESENTE {

void imprime_entete_document_marge() { imprime_entete_page(g.valeur_param_87); }

}  // namespace GESENTE
