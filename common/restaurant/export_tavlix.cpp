/*
 * Turns the article file, the stored parameters and the room plan into tagged text lines
 * describing the card. exporte_carte_tablettes drives the work: it writes a small header naming
 * the data file, gathers the whole data text in memory and writes it in one go, then copies the
 * styles file. ligne_article builds one article's line and leaves menus and composed articles to
 * the two contenu_ helpers, whose blocks stand between "{{" and "}}". The built lines are
 * converted to Windows-1252 at the moment of writing.
 */
#include "common/restaurant/export_tavlix.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "common/base/cp1252.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/GES_ART.h"
#include "common/datafiles/bbignote.h"
#include "common/datafiles/datafile_records.h"
#include "common/datafiles/gesart.h"
#include "common/keypads/calculatrice.h"
#include "common/maintenance/Module5.h"
#include "common/restaurant/plan_mod.h"
#include "common/restaurant/styyl.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/Module1.h"
#include "common/stores/dossiers.h"
#include "platform/sys/sys.h"

namespace export_tavlix {

namespace {

constexpr const char* kDossierDefautTavlix = "tavlix/";
constexpr const char* kEnteteDefautTavlix = "tavlix.wdo";
constexpr const char* kFinLigneTavlix = "\r\n";
constexpr const char* kMicroTavlix = "µ";
constexpr const char* kBarreTavlix = "¦";

// The file replaced whole with these lines, in Windows-1252; a failure is logged.
void ecrit_tavlix(const std::string& chemin, const std::string& lignes) {
  if (sys::replace_file_synced(chemin, cp1252::encode(lignes))) return;
  Module5::journalise_procedure("Export tablettes : " + chemin + " n'a pas pu être écrit : " + sys::error());
}

// Family index of a letter, "--" outside A to T.
std::string famille_tavlix(const std::string& lettre) {
  // Counts from zero without padding: "A" gives "0" and "T" gives "19". A lower-case letter is out
  // of range and gives "--".
  if (lettre.empty()) return "--";
  const char c = lettre[0];
  return c >= 'A' && c <= 'T' ? std::to_string(c - 'A') : "--";
}

std::string prix_tavlix(double prix) {
  return txt::replace(formate_montant(prix, g.format_montant), ".", sys::decimal_separator());
}

// The set menu of the article: six sections of sixteen items.
std::string contenu_menu_tavlix(const enr_article& a) {
  // ouvre_menu takes no argument, so the article is passed through the global g.fiche_article,
  // which is put back before returning. A menu that cannot be opened gives the empty block "{{}}".
  const enr_article garde = g.fiche_article;
  g.fiche_article = a;
  std::string bloc = "{{";
  if (GES_ART::ouvre_menu()) {
    recfile::File& m = GES_ART::fichier_menu();
    for (int k = 0; k < 6; ++k) {
      bloc += txt::trim(enr_article::read(m, 102 + k).designation) + kMicroTavlix;
      for (int i = 0; i < 16; ++i) {
        // Section k takes records 2 + 16k to 17 + 16k, so k = 5 reads 82 to 97; its title is in
        // record 102 + k.
        const enr_article item = enr_article::read(m, 2 + 16 * k + i);
        bloc += txt::trim(item.reference) + "|" + txt::trim(item.designation) + kBarreTavlix;
      }
    }
    m.close();
  }
  g.fiche_article = garde;
  return bloc + "}}";
}

// The composed article's twenty slots.
std::string contenu_compose_tavlix(const enr_article& a) {
  // Padding lets a short or empty text read as blank slots. Slots are 40 characters apart and
  // start with a 15-character code: slot 0 at position 1, slot 19 at position 761.
  const std::string texte = txt::pad_right(bbignote::lit_composition(a.no_composition + 1).texte, 2000);
  std::string bloc = "{{";
  for (int k = 0; k < 20; ++k) {
    const std::string code = txt::mid(texte, 40 * k + 1, 15);
    bloc += code + "|";
    // What follows "#C#" is itself the label, so no article is looked up for such a slot.
    if (txt::starts_with(code, "#C#")) {
      bloc += "Choix : " + txt::mid(code, 4, 12) + kBarreTavlix;
    } else if (!txt::trim(code).empty()) {
      const int32_t n = GES_ART::cherche_article(txt::trim(code));
      // Record 1 of the article file is its header, hence n + 1 for article n.
      if (n > 0) bloc += txt::trim(enr_article::read(gesart::fichier_articles(), n + 1).designation) + kBarreTavlix;
    }
  }
  return bloc + "}}";
}

}  // namespace

std::string dossier_echange() {
  const std::string lu = txt::trim(Module1::lit_reglage("tavltdir"));
  if (lu.empty()) return recfile::join(g.chemin_programme, kDossierDefautTavlix);
  return dossiers::dossier_natif(lu);
}

std::string ligne_article(long n) {
  const enr_article a = enr_article::read(gesart::fichier_articles(), n);
  if (txt::starts_with(a.designation, "(NUL)")) return "";
  const enr_article_ext x = enr_article_ext::read(gesart::fichier_articles_ext(), n);
  // Padding guarantees that the fixed positions read below (201, 210 and 220) exist when the
  // stored text is shorter.
  const std::string texte = txt::pad_right(x.zone_complement, 450);
  std::string l = "#ARTI#|REF:" + txt::pad_right(a.reference, 15) + "|DES:" + txt::trim(a.designation) + "|PVE:" +
                  prix_tavlix(a.prix_vente) + "|";
  // Codes starting with "XX" are set menus and composed articles; their family letter comes from
  // position 210 of the complement instead.
  if (txt::left(a.code_famille, 2) != "XX") {
    const std::string genre = txt::trim(txt::mid(texte, 201, 9));
    l += "FA1:" + famille_tavlix(txt::left(a.code_famille, 1)) + "|FA2:--|";
    l += genre == "Choix" || genre == "Détail" ? "COM:OUI|" : "COM:NON|";
    l += "NOT:OUI|" + txt::mid(txt::pad_right(x.zone_options, 47), 10, 1) + "|";
    return l;
  }
  l += "FA1:" + famille_tavlix(txt::mid(texte, 210, 1)) + "|";
  if (txt::trim(txt::mid(texte, 220, 6)) == "#MENU#") return l + "FA2:98|" + contenu_menu_tavlix(a);
  return l + "FA2:99|" + contenu_compose_tavlix(a);
}

void exporte_carte_tablettes() {
  const std::string dossier = dossier_echange();
  std::error_code ec;
  // An error is not reported here; if the folder could not be made, the writes below fail and are
  // logged.
  std::filesystem::create_directories(dossier, ec);
  std::string entete_nom = txt::trim(Module1::lit_reglage("tavltfic"));
  if (entete_nom.empty()) entete_nom = kEnteteDefautTavlix;
  std::string donnees = g.chemin_donnees;
  if (!donnees.empty() && (donnees.back() == '/' || donnees.back() == '\\')) donnees.pop_back();
  if (donnees.empty()) donnees = std::filesystem::current_path(ec).string();
  const std::string nl = kFinLigneTavlix;
  ecrit_tavlix(recfile::join(dossier, entete_nom), "#LOG#Brelun_Caisse" + nl + "#VER#" + g.banniere_version + nl +
                                                       "#DIR#" + donnees + nl + "#TYP#0:" + nl + "#FIC#" + nom_donnees + nl);

  std::string lignes;
  for (int u = 1; u <= 20; ++u) {
    // Unnamed servers are skipped but the numbering is kept: with only parameters 210 and 212
    // filled, the lines are 01 and 03.
    const std::string nom = txt::trim(CAIS_INI::lit_parametre(209 + u));
    if (!nom.empty()) lignes += "#SERV#" + txt::zeros(u, 2) + "|" + nom + nl;
  }
  // Unlike a server, a family without a name still gets its line, so numbers 00 to 19 are all
  // present.
  for (int f = 0; f < 20; ++f) lignes += "#FAMI#" + txt::zeros(f, 2) + "|" + txt::trim(CAIS_INI::lit_parametre(100 + f)) + nl;
  recfile::File& articles = gesart::fichier_articles();
  if (articles.is_open() || gesart::ouvre_fichier_articles()) {
    const int32_t n = enr_article::read(articles, 1).nb_fiches;
    for (long r = 2; r <= static_cast<long>(n) + 1; ++r) {
      const std::string l = ligne_article(r);
      if (!l.empty()) lignes += l + nl;
    }
  }
  for (const enr_plan_table& t : plan_mod::lit_tables_plan()) lignes += "#TABL#" + txt::left(t.libelle, 3) + nl;
  lignes += "#CCOF#" + CAIS_INI::lit_parametre(1979) + nl;
  lignes += "#CCOU#" + CAIS_INI::lit_parametre(1980) + nl;
  ecrit_tavlix(recfile::join(dossier, nom_donnees), lignes);

  // Closes the shared styles handle before the file is read as plain bytes; code using
  // fichier_styles() afterwards has to call ouvre_styles() again.
  restomod::fichier_styles().close();
  recfile::note_lecture(fichier_donnees(restomod::nom_styles));
  std::ifstream styles(recfile::resolve(fichier_donnees(restomod::nom_styles)), std::ios::binary);
  if (!styles) {
    Module5::journalise_procedure("Export tablettes : " + std::string(restomod::nom_styles) + " est introuvable.");
    return;
  }
  const std::string octets((std::istreambuf_iterator<char>(styles)), std::istreambuf_iterator<char>());
  if (!sys::replace_file_synced(recfile::join(dossier, restomod::nom_styles), octets))
    Module5::journalise_procedure("Export tablettes : la copie des styles n'a pas pu être écrite : " + sys::error());
}

}  // namespace export_tavlix
