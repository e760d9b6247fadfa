/*
 * Imports composed menus from a tab-separated text and exports the article file as one.
 * lit_menus() checks the whole text and yields pairs of menu and component; importe_menus() marks
 * each menu's article as composed and adds the component to that menu's own file. efface_menus()
 * deletes the existing menu files. Articles and their complements are parallel files: article n is
 * record n + 1 in both, record 1 of the article file holding the count.
 */
#include "settings/imports/echanges_art.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>

#include "common/base/cp1252.h"
#include "common/base/globals.h"
#include "common/base/money.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/GES_ART.h"
#include "common/datafiles/gesart.h"
#include "common/datafiles/lignes_texte.h"
#include "platform/sys/sys.h"

namespace echanges_art {

namespace {

constexpr const char* kMarqueMenuEchanges = "#MENU#";
constexpr int kPlaceFamilleEchanges = 210;  // the former family of a composed menu, 2 characters
constexpr int kPlaceMarqueEchanges = 220;   // "#MENU#"
constexpr long kDerniereLigneMenuEchanges = 92;

// `texte` into `zone` at the 1-based place, the zone padded to its size.
void pose(std::string& zone, size_t taille, int place, const std::string& texte) {
  // Padding comes first because replace() throws when the position lies beyond the end of a short
  // zone. Place 210 is index 209, and as many characters are overwritten as the text holds.
  zone = txt::pad_right(zone, static_cast<int>(taille));
  zone.replace(static_cast<size_t>(place - 1), texte.size(), texte);
}

std::string zone_de(const std::string& zone, int place, int longueur) { return txt::trim(txt::mid(zone, place, longueur)); }

}  // namespace

bool lit_menus(const std::string& chemin, std::vector<LigneMenu>& lignes, std::string& erreur) {
  lignes.clear();
  const auto texte = lignes_texte::lit_echange(chemin);
  if (!texte) {
    erreur = "Le fichier " + chemin + " est absent ou illisible.";
    return false;
  }
  // Lines gather in a local list and are handed over only at the end, so after a failure the
  // caller's list is empty rather than half filled.
  std::vector<LigneMenu> lues;
  for (size_t i = 0; i < texte->size(); ++i) {
    const std::string& l = (*texte)[i];
    const std::string debut = "Ligne " + std::to_string(i + 1) + " de " + fichier_menus + " : ";
    if (l.find('\0') != std::string::npos) {
      erreur = debut + "elle contient un caractère nul, ce n'est pas un fichier texte.";
      return false;
    }
    if (std::count(l.begin(), l.end(), '\t') > tabulations_max) {
      erreur = debut + "elle compte plus de " + std::to_string(tabulations_max) + " tabulations.";
      return false;
    }
    // The three added TABs guarantee that z[0] to z[2] exist, even for a line holding only a menu
    // reference. The first field is the menu, the third the component; the second is not used.
    const std::vector<std::string> z = txt::split(l + "\t\t\t", "\t");
    const std::string menu = txt::trim(z[0]);
    if (menu.empty()) continue;
    lues.push_back({menu, z[2]});
  }
  lignes = std::move(lues);
  return true;
}

bool efface_menus(std::string& erreur) {
  std::error_code ec;
  // The paths are collected first and removed afterwards, so the folder does not change while it
  // is being listed. The name test ignores case and asks for at least one character between "m_"
  // and ".wmo".
  std::vector<std::filesystem::path> menus;
  for (const auto& e : std::filesystem::directory_iterator(g.chemin_donnees, ec)) {
    const std::string nom = txt::lcase(e.path().filename().string());
    if (e.is_regular_file(ec) && txt::starts_with(nom, "m_") && nom.size() > 6 && nom.substr(nom.size() - 4) == ".wmo")
      menus.push_back(e.path());
  }
  if (ec) {
    erreur = "Le dossier des données " + g.chemin_donnees + " n'a pas pu être lu : " + ec.message();
    return false;
  }
  for (const auto& p : menus) {
    // remove() returns false without an error when the file is already gone, which counts as done.
    // A real error stops the loop, with the earlier menus already deleted.
    if (!std::filesystem::remove(p, ec) && ec) {
      erreur = "Le menu " + p.filename().string() + " n'a pas pu être effacé : " + ec.message();
      return false;
    }
  }
  return true;
}

bool importe_menus(const std::vector<LigneMenu>& lignes, std::string& erreur) {
  if (!gesart::ouvre_fichier_articles()) {
    erreur = "Le fichier articles n'a pas pu être ouvert.";
    return false;
  }
  recfile::File& articles = gesart::fichier_articles();
  recfile::File& complements = gesart::fichier_articles_ext();
  for (const LigneMenu& l : lignes) {
    const int32_t n = GES_ART::cherche_article_seul(l.menu);
    // A line whose menu is not in the article file is passed over without a message.
    if (n < 1) continue;
    enr_article menu = enr_article::decode(articles.read(n + 1));
    if (txt::left(menu.code_famille, 2) != "XX") {
      // Re-read and written under the article file's lock: a sale's stock written meanwhile stays.
      const bool ecrit = GES_ART::enregistre_article(n, [&](enr_article& a, enr_article_ext& x) {
        // The family is tested again on the freshly read record: if it became "XX" in the
        // meantime, saving it as the former family would lose the real one. For family "12",
        // places 210 and 211 receive "12", place 220 onward "#MENU#", and the family becomes "XX".
        if (txt::left(a.code_famille, 2) != "XX") {
          pose(x.zone_complement, 450, kPlaceFamilleEchanges, txt::pad_right(txt::left(a.code_famille, 2), 2));
          pose(x.zone_complement, 450, kPlaceMarqueEchanges, kMarqueMenuEchanges);
          a.code_famille = "XX";
        }
        menu = a;
      });
      if (!ecrit) {
        erreur = "L'article " + l.menu + " n'a pas pu être écrit : " + articles.error() + complements.error();
        return false;
      }
    }
    // Set before ouvre_menu(), which takes no argument; `menu` is by now the card as written, not
    // the one read earlier.
    g.fiche_article = menu;
    if (!GES_ART::ouvre_menu()) {
      erreur = "Le fichier du menu " + l.menu + " n'a pas pu être ouvert ou créé.";
      return false;
    }
    const std::string cle = txt::trim(l.composant);
    const int32_t c = cle.empty() ? -1 : GES_ART::cherche_article_seul(cle);
    // A line without a known component still gets this far, so its menu is marked and its file
    // opened or created, with no component added.
    if (c < 1) continue;
    const enr_article composant = enr_article::decode(articles.read(c + 1));
    recfile::File& f = GES_ART::fichier_menu();
    // Rows are scanned from 2: meeting the component ends the search, which avoids a duplicate,
    // and otherwise the first blank row takes it. The remaining fields of that row are kept as
    // read.
    for (long r = 2; r <= kDerniereLigneMenuEchanges; ++r) {
      enr_article ligne = enr_article::decode(f.read(r));
      if (txt::trim(ligne.reference) == cle) break;
      if (!txt::trim(ligne.reference).empty()) continue;
      ligne.reference = txt::left(l.composant, 15);
      ligne.designation = composant.designation;
      ligne.prix_vente = 0;
      ligne.no_memo_notes = 0;  // the button's colour
      if (!ligne.write(f, r) || !f.flush()) {
        erreur = "Le fichier du menu " + l.menu + " n'a pas pu être écrit : " + f.error();
        return false;
      }
      break;
    }
  }
  return true;
}

std::string ligne_art(const enr_article& a, const enr_article_ext& x) {
  const std::string infos = txt::pad_right(a.zone_infos, 101);
  const std::string comp = txt::pad_right(x.zone_complement, 450);
  const std::string famille = txt::pad_right(txt::left(a.code_famille, 2), 2);
  // A numeric family such as "12" is written as an amount with two decimals, while one such as
  // "XX" goes out as its two characters.
  const std::optional<double> numero = txt::nombre_saisi(famille);
  // The order is the column order of the export: 19 zones, each followed by a TAB, the last one
  // included. For a composed menu, column 18 carries the former family and column 19 the "#MENU#"
  // mark set by importe_menus().
  const std::vector<std::string> zones = {
      txt::trim(a.reference), txt::trim(a.designation), money::text(a.prix_achat, 2), money::text(a.prix_vente, 2),
      numero ? money::text(*numero, 2) : famille, "0", "0", "0", zone_de(infos, 20, 40), zone_de(infos, 70, 15),
      zone_de(comp, 1, 30), zone_de(comp, 31, 30), zone_de(comp, 61, 30), zone_de(comp, 91, 30),
      zone_de(comp, 121, 30), zone_de(infos, 85, 15), zone_de(comp, 201, 9), zone_de(comp, 210, 10),
      zone_de(comp, 220, 10)};
  std::string l;
  for (const std::string& z : zones) l += z + "\t";
  return l;
}

bool exporte_art(const std::string& dossier, long& fiches, std::string& erreur) {
  fiches = 0;
  if (!gesart::ouvre_fichier_articles()) {
    erreur = "Le fichier articles n'a pas pu être ouvert.";
    return false;
  }
  recfile::File& articles = gesart::fichier_articles();
  recfile::File& complements = gesart::fichier_articles_ext();
  // A negative count in the header record is taken as 0, giving an empty export.
  const long n = std::max<long>(0, enr_article::decode(articles.read(1)).nb_fiches);
  std::string texte;
  for (long k = 1; k <= n; ++k) {
    const enr_article a = enr_article::decode(articles.read(k + 1));
    // Cards whose designation starts with "(NUL)" are neither written nor counted, so `fiches` can
    // be lower than the header's count.
    if (txt::starts_with(a.designation, "(NUL)")) continue;
    texte += cp1252::encode(ligne_art(a, enr_article_ext::decode(complements.read(k + 1)))) + "\r\n";
    ++fiches;
  }
  const std::string chemin = recfile::join(dossier, fichier_export);
  // The text is built in memory and written in one call; on failure the count goes back to 0, so
  // it never announces cards that were not exported.
  if (!sys::write_file_synced(chemin, texte)) {
    erreur = "Le fichier " + chemin + " n'a pas pu être écrit : vérifiez la clé ou le disque choisi.";
    fiches = 0;
    return false;
  }
  return true;
}

}  // namespace echanges_art
