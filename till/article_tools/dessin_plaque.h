// Drawing a shelf label: the fifteen lines of its format at their rows (left, centred, right),
// each in its own font scaled to the label, with the zone values of its article; the barcode over
// the last row and the photo at the top left. The same drawing goes to the printer and to the
// screen's preview box, through a drawing surface.
#pragma once

#include <array>
#include <string>

#include "till/article_tools/formats_plaque.h"
#include "till/article_tools/valeurs_plaque.h"

namespace print {
class Printer;
}

namespace dessin_plaque {

// Where a label is drawn: text in a font, measured in twips.
class Toile {
 public:
  virtual ~Toile() = default;
  virtual void police(const std::string& nom, double taille, bool gras, bool italique, bool souligne) = 0;
  virtual double largeur(const std::string& texte) = 0;
  virtual double hauteur(const std::string& texte) = 0;
  virtual void texte(double x, double y, const std::string& texte) = 0;
  // Bold, italic and underline off once a label is drawn.
  virtual void sans_styles() {}
};

class ToileImprimante : public Toile {
 public:
  explicit ToileImprimante(print::Printer& p) : p_(p) {}
  void police(const std::string& nom, double taille, bool gras, bool italique, bool souligne) override;
  double largeur(const std::string& texte) override;
  double hauteur(const std::string& texte) override;
  void texte(double x, double y, const std::string& texte) override;
  void sans_styles() override;

 private:
  print::Printer& p_;
};

// The label outline in twips (millimetres x 56.7): W and H, Wr = W rounded, the margin W / 20
// rounded, and the scale of the zone sizes W / 7500.
struct Cadre {
  double largeur = 0, hauteur = 0;
  static Cadre en_mm(double largeur_mm, double hauteur_mm);
  int largeur_arrondie() const;
  int marge() const;
  double echelle() const { return largeur / 7500; }
};

// Zones 1-15 of the open format (records 2-16).
using Lignes = std::array<enr_format_plaque, formats_plaque::nb_zones>;
Lignes lit_lignes();

// The fifteen lines of one label with its top left at (x, y). A line of size 0 is drawn at 8.
void dessine_etiquette(Toile& t, double x, double y, const Lignes& lignes, const valeurs_plaque::ArticlePlaque& a,
                       double prix, const valeurs_plaque::Reglages& r, const Cadre& c);

// Whether a line's text refers to a zone, and which (its number from the 6th character).
bool est_reference(const std::string& contenu);
int numero_zone(const std::string& contenu);
// The zones the lines refer to include the article's notes (zones 25-29).
bool utilise_notes(const Lignes& lignes);

// The barcode of the reference over the label's last row on the current printer (nothing for a
// reference that is not all digits); the photo "reference.jpg" of the data folder stretched at
// the top left, 0.8 x H / mode high and 1.33 times as wide (false, nothing drawn, when the
// reference cannot name a file or the file cannot be read).
bool dessine_code_barre(const std::string& reference, double x, double y, const Cadre& c);
bool dessine_photo(const std::string& reference, int mode_photo, double x, double y, const Cadre& c);
// The photo file of a reference in the data folder, "" when the reference cannot name a file.
std::string fichier_photo(const std::string& reference);

}  // namespace dessin_plaque
