// The graphic key of the key detail screen: the previews laid out at the key's size, the key
// drawn from the source picture, the caption and the border, and its conversion to the data
// folder's JPEG by the picture converter.
#include <string>

#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/posts/conversion_jpeg.h"
#include "platform/ui/host.h"
#include "till/look_and_setup/detabout.h"
#include "till/look_and_setup/detabout_fiche.h"

namespace {

// The picture starts 6 pixels in from the key's top left; the caption stands 30 twips left of
// the centre.
constexpr int decalage_image_grafic = 90, recul_legende_grafic = 30, pas_grafic = 15;
constexpr int qualite_grafic = 100;
constexpr const char* bitmap_grafic = "provimag";

}  // namespace

void detabout::ajuste_autres_boutons() {
  const int w = btraf[0].width(), h = btraf[0].height();
  photo1.move(centre_source_x - w / 2, haut_feuilles + centre_source_y - h / 2, w, h);
  Picturex.move(centre_grafic_x - w / 2, haut_feuilles + centre_grafic_y - h / 2, w, h);
  test_texte();
}

void detabout::test_texte() {
  const detabout_fiche::Geometrie k = detabout_fiche::geometrie(Picturex.width(), Picturex.height());
  photox.move(Picturex.left() + 60, Picturex.top() + 60, k.largeur_image(), k.hauteur_image());
}

void detabout::genere_grafic() {
  Picturex.cls();
  test_texte();
  const detabout_fiche::Geometrie k = detabout_fiche::geometrie(Picturex.width(), Picturex.height());
  const int W = k.largeur, H = k.hauteur;

  // The source at its natural size, sampled so that it shrinks into the picture area.
  bb1.set_auto_size(true);
  bb1.set_picture(photox.picture());
  if (!photox.picture().empty()) {
    const double rx = detabout_fiche::facteur(bb1.width(), k.largeur_image());
    const double ry = detabout_fiche::facteur(bb1.height(), k.hauteur_image());
    for (int x = 0; x <= W; x += pas_grafic)
      for (int y = 0; y <= H; y += pas_grafic) {
        if (x + decalage_image_grafic >= W || y + decalage_image_grafic >= H) continue;
        const ui::Colour c = bb1.point(static_cast<int>(rx * x), static_cast<int>(ry * y));
        // Past the source's edges the key keeps its background.
        if (c != -1) Picturex.pset(x + decalage_image_grafic, y + decalage_image_grafic, c);
      }
  }

  const std::string legende = txt::trim(Text6.text());
  if (!legende.empty()) {
    Picturex.set_fore_colour(Label25.fore_colour());
    Picturex.set_font({"Arial", k.taille_police, true});
    Picturex.write(W / 2 - Picturex.text_width(legende) / 2 - recul_legende_grafic, H - k.bande, legende);
  }

  // t + 1 nested one-pixel frames from the outer edge in; a rectangle's far corner is the first
  // pixel past it, so the outer frame covers the key's last column and row.
  const int t = Combo1.list_index() < 0 ? 0 : Combo1.list_index();
  const auto bordure = static_cast<ui::Colour>(txt::val(Label31.caption()));
  for (int n = 0; n <= t; ++n)
    Picturex.rectangle(pas_grafic * n, pas_grafic * n, W - pas_grafic * n, H - pas_grafic * n, bordure);
}

std::string detabout::convertit(const std::string& cible) {
  genere_grafic();
  ui::refresh(*this);
  const std::string bitmap = recfile::resolve(fichier_programme(std::string(bitmap_grafic) + ".bmp"));
  if (!Picturex.save_bmp(bitmap)) return "L'image intermédiaire " + bitmap + " n'a pas pu être écrite.";
  // The screen refuses its buttons while it waits for the converter.
  conversion_ = true;
  set_mouse_pointer(ui::vbHourglass);
  std::string erreur;
  conversion_jpeg::convertit(bitmap_grafic, fichier_donnees(cible), qualite_grafic, erreur,
                             conversion_jpeg::attente_ms());
  set_mouse_pointer(ui::vbDefault);
  conversion_ = false;
  return erreur;
}
