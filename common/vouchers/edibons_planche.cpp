/*
 * Issues a run of vouchers and lays their codes out on a printed sheet, either as picture cards or
 * as bare barcodes. emet_bons fills a list of codes, which is the form dessine_planche takes,
 * along with a label grid such as the one planche_courante gives. Issuing passes its data through
 * the shared globals g.demande_bon and g.bon, while drawing goes to the current printer and needs
 * neither. The remaining functions supply the default card background, the display texts and the
 * help page.
 */
#include "common/vouchers/edibons_planche.h"

#include <filesystem>
#include <system_error>

#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/documents/CBEAN13.h"
#include "common/keypads/calculatrice.h"
#include "common/framework/images.h"
#include "common/stores/Module1.h"
#include "platform/print/printer.h"
#include "common/vouchers/boncadomod.h"

namespace edibons_planche {

namespace {
// Cut marks: 200 twips long, starting 200 twips away from the label's edge.
constexpr double kRepereEdibons = 200;

// The kind's name and the value in the top left of a card, above its barcode.
constexpr double kMargeTexteCarte = 400;
// In twips from the label's top. At 20 twips per point, a 14-point name starting at 400 ends near
// 680, and a 22-point value starting at 1000 ends near 1440, clear of the bars at 2100.
constexpr double kHautValeurCarte = 1000;
constexpr double kTailleNomCarte = 14;
constexpr double kTailleValeurCarte = 22;
constexpr double kPlusPetiteTailleCarte = 6;

// `texte` in bold Arial at (x, y), its size lowered from `taille` until it fits `largeur`.
void inscrit_carte(print::Printer& p, const std::string& texte, double x, double y, double largeur, double taille) {
  // Leaves the printer's font and position untouched when there is nothing to write. Otherwise
  // bold stays on at return, and the caller turns it off.
  if (texte.empty()) return;
  p.set_font_name("Arial");
  p.set_font_bold(true);
  p.set_font_size(taille);
  while (taille > kPlusPetiteTailleCarte && p.text_width(texte) > largeur) p.set_font_size(--taille);
  p.set_current_x(x);
  p.set_current_y(y);
  p.print(texte, false);
}

// The error_code overloads turn a missing source or a failed copy into false instead of an
// exception, so the caller can go on to its next source.
bool copie_fond(const std::string& source, const std::string& cible) {
  std::error_code ec;
  return std::filesystem::is_regular_file(source, ec) &&
         std::filesystem::copy_file(source, cible, std::filesystem::copy_options::skip_existing, ec);
}
}  // namespace

// The scale is 4 pixels per millimetre: 85 x 54 mm gives 340 x 216. Bars starting at 2300 twips
// (about 40.6 mm) fall near pixel 162, inside the white area that spans 138 to 322. That area is
// painted last because it must cover the frame's lower edge.
pic::Picture fond_carte() {
  constexpr int largeur = 340, hauteur = 216, bande = 14;
  const pic::Colour rouge = pic::rgb(190, 30, 55), or_ = pic::rgb(190, 150, 60);
  pic::Picture p(largeur, hauteur, pic::rgb(255, 246, 222));
  p.rectangle(0, 0, largeur, bande, rouge, true);
  p.rectangle(0, hauteur - bande, largeur, bande, rouge, true);
  p.rectangle(6, bande + 6, largeur - 12, hauteur - 2 * bande - 12, or_, false, 2);
  // Under the bars drawn at 2300-4400 x 2100-2800 twips of an 85 x 54 mm card.
  p.rectangle(138, 140, 184, 58, pic::rgb(255, 255, 255), true);
  return p;
}

bool cree_fond_par_defaut() {
  const std::string cible = recfile::resolve(fichier_donnees(fond_par_defaut));
  if (copie_fond(recfile::resolve(fichier_donnees(image_fond_par_defaut)), cible) ||
      copie_fond(images::fichier_livre(image_fond_par_defaut), cible))
    return true;
  return fond_carte().save_png(cible);
}

std::string description_format(int lignes, int colonnes) {
  // The product is computed as a double, so large counts cannot overflow an int; 5 rows of 2
  // columns give 10.
  return "Le format d'étiquette est de " + g.crlf + txt::str(lignes) + " lignes" + g.crlf + txt::str(colonnes) +
         " Colonnes" + g.crlf + "soit une total de " + txt::str(static_cast<double>(lignes) * colonnes) +
         " bons générés à chaque feuille ";
}

std::string texte_montant(double montant) { return txt::str(montant) + " " + g.devise_libelle; }

std::string valeur_carte(double montant) { return formate_montant(montant, g.format_montant) + " " + g.devise_libelle; }

format_etiquettes::Planche planche_courante() {
  return format_etiquettes::planche_cartes(format_etiquettes::slot_cartes);
}

// The request is prepared once and reused for each voucher. On a failure midway, the codes already
// created stay in `codes`: if the fourth of 10 fails, three were added and the message says 3 of
// 10.
bool emet_bons(int32_t type, double montant, int nombre, std::vector<std::string>& codes, std::string& erreur) {
  if (!boncadomod::demande_bon(type, montant, g.demande_bon)) {
    erreur = "Le montant " + formate_montant(montant, g.format_montant) +
             " ne tient pas dans les 8 caractères d'un bon : aucun bon n'a été créé.";
    return false;
  }
  for (int i = 0; i < nombre; ++i) {
    std::string raison;
    if (!boncadomod::cree_bon_cadeau(g.demande_bon, raison)) {
      erreur = "Seuls " + std::to_string(i) + " bons sur " + std::to_string(nombre) + " ont pu être créés : " + raison +
               ".";
      return false;
    }
    // Read straight after the creation, since the next pass reuses g.bon.
    codes.push_back(g.bon.code);
  }
  return true;
}

// Draws at most one grid, row by row, and stops when the codes run out: three codes on two columns
// fill the first row and one label of the second. Codes beyond rows x columns are not drawn, and
// page handling is left to the caller.
void dessine_planche(const format_etiquettes::Planche& f, const std::vector<std::string>& codes,
                     const pic::Picture& fond, const TexteCarte& texte, Options options) {
  print::Printer& p = print::current();
  size_t i = 0;
  for (int r = 1; r <= f.lignes; ++r) {
    for (int c = 1; c <= f.colonnes && i < codes.size(); ++c, ++i) {
      const double x = f.x(c);
      const double y = f.y(r);
      const double w = f.largeur;
      const double h = f.hauteur;
      if (!options.code_seul) p.paint_picture(fond, x, y, w, h);
      if (options.reperes) {
        const double a = kRepereEdibons, b = 2 * kRepereEdibons;
        p.line(x - b, y, x - a, y);
        p.line(x + w + a, y, x + w + b, y);
        // Marks above the first two labels and below labels 8 and 9: the top and bottom rows
        // of the two-column card sheet.
        if (i == 0 || i == 1) {
          p.line(x, y - b, x, y - a);
          p.line(x + w, y - b, x + w, y - a);
        } else if (i == 8 || i == 9) {
          p.line(x, y + h + a, x, y + h + b);
          p.line(x + w, y + h + a, x + w, y + h + b);
        }
      }
      std::string code = codes[i];
      if (options.code_seul) CBEAN13::dessine_ean13(code, x, y, h - 200, w - 200, 200);
      else {
        // Height comes before width: 700 high, 2100 wide. These offsets are fixed twips while the
        // background stretches to the label, so another label size shifts the bars relative to the
        // picture's white area.
        CBEAN13::dessine_ean13(code, x + 2300, y + 2100, 700, 2100, 200);
        const double large = w - 2 * kMargeTexteCarte;
        inscrit_carte(p, texte.nom, x + kMargeTexteCarte, y + kMargeTexteCarte, large, kTailleNomCarte);
        inscrit_carte(p, texte.valeur, x + kMargeTexteCarte, y + kHautValeurCarte, large, kTailleValeurCarte);
        p.set_font_bold(false);
      }
    }
  }
}

CAISSE::Lancement ouvre_aide() {
  std::string base = Module1::lit_reglage(CAISSE::cle_adresse_aide);
  // Must come before the slash test, because back() on an empty string is undefined.
  if (base.empty())
    return {false, "L'adresse du site d'aide n'est pas renseignée (réglage " + std::string(CAISSE::cle_adresse_aide) +
                       ")."};
  if (base.back() != '/') base += '/';
  return CAISSE::ouvre_navigateur(base + "Graphiques/cartes_abonnements.htm");
}

}  // namespace edibons_planche
