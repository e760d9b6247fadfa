/*
 * Checks and repairs the till's data files from one screen, whose five result lines fill as the
 * run goes on. lance_verification first asks for the confirmation and the backup, then checks
 * articles, customers with their multi-stock chains, journal and barcodes, and lastly rebuilds the
 * key index, whose result goes to the top line. In the customer, movement and article files
 * handled here, record 1 is a header holding the count, so item n is in record n + 1.
 * verif_clients reports trouble through erreur_verification and gives up its lock before
 * relie_multistock takes its own two.
 */
#include "till/maintenance/verif_i.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

#include "common/articles/reindex.h"
#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/datafiles/CAISSE_stock.h"
#include "common/datafiles/GES_CLI.h"
#include "common/datafiles/X_CAIS_22.h"
#include "common/datafiles/datafile_records.h"
#include "common/datafiles/gesart.h"
#include "common/dialogs/doubleoui.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/maintenance/Module5.h"
#include "common/peripherals/icc.h"
#include "common/stores/CAIS_INI.h"
#include "common/vouchers/places_boutons.h"
#include "till/vouchers/ticketr.h"

namespace {

using etapes::etape;
using ui::ControlDef;
using ui::Kind;

constexpr ui::FontDef kTexteVerif{"Arial", 12, true};
constexpr ui::FontDef kLigneVerif{"Arial", 11, true};
constexpr int kIconeFaiteVerif = 67;
constexpr int kIconeErreurVerif = 68;
constexpr const char* kLibellesVerif[5] = {
    " Vérification et tri de la base articles",
    " Vérification des Articles de base (Avoir, Trop perçu,...)",
    " Vérification de la base des Clients",
    " Vérification du Nombre d'écritures",
    " Vérification de l'index Codes-Barres",
};

// Built on the first call, then reused. Row k stands at 3000 + 900 * k, so the rows run from 3000
// to 6600. Another check would need kLibellesVerif, the loop here and the one in load extended
// together.
const std::vector<ControlDef>& kControlsVerif() {
  static const std::vector<ControlDef> t = [] {
    std::vector<ControlDef> v;
    v.push_back({"Label1", 0, Kind::label, 600, 480, 14160, 900,
                 "Ce module permet de contrôler les différents fichiers du logiciel en cas de probleme matériel ou de "
                 "coupure de courant, il est recommandé de faire une sauvegarde avant de lancer ce module.",
                 kTexteVerif, "", {.transparent = true, .word_wrap = true}});
    v.push_back({"Label2", 0, Kind::label, 600, 1560, 14160, 900,
                 "ATTENTION ! Si vous utilisez un logiciel réseau, ce module ne doit être lancé que sur le poste "
                 "serveur ou le poste principal et les autres postes ne doivent pas être en fonctionnement.",
                 kTexteVerif, "", {.fore = 0x0000C0, .transparent = true, .word_wrap = true}});
    for (int k = 0; k < 5; ++k) {
      const int y = 3000 + 900 * k;
      v.push_back({"etat", k, Kind::image, 600, y, 495, 495, "", {}, "", {.stretch = true}});
      v.push_back({"libelle", k, Kind::label, 1320, y + 60, 8160, 375, kLibellesVerif[k], kLigneVerif, "",
                   {.transparent = true}});
      v.push_back({"resultat", k, Kind::label, 9720, y + 60, 5040, 375, "", kLigneVerif, "", {.transparent = true}});
    }
    for (const auto& d : places_boutons::place(0, 13680, 9480)) v.push_back(d);
    for (const auto& d : places_boutons::place(1, 12360, 9480)) v.push_back(d);
    return v;
  }();
  return t;
}

// A deleted record keeps its place in the file and is known by a name starting with "(NUL)".
bool vivant_verif(std::string_view nom) { return !txt::starts_with(nom, "(NUL)"); }

}  // namespace

verif_i::verif_i() : ui::Form("verif_i") {
  set_caption("Entretien du Logiciel");
  set_width(gesecra::largeur_ecran);
  set_height(gesecra::hauteur_ecran);
  apply(kControlsVerif());
  // The picture and the caption of a button lead to the same action.
  bt_prog.on_click = [this](int i) { bouton(i); };
  li_prog.on_click = [this](int i) { bouton(i); };
}

void verif_i::load() {
  etape([&] { gesecra::plein_ecran(*this); });
  etape([&] { gesecra::applique_couleurs(*this); });
  for (const char* b : {"000:108:Fin", "001:003:Analyse"}) etape([&] { bouton_prog::affiche_bouton_prog(*this, b); });
  // Clears the five lines so that no result stands beside a check that has not run yet.
  for (int k = 0; k < 5; ++k) {
    resultat[k].set_caption("");
    etat[k].set_picture(pic::Picture());
  }
}

void verif_i::bouton(int i) {
  if (i == 0) unload();
  if (i == 1) lance_verification();
}

// k is the row on the screen, not the order of the run: the run fills 1, 2, 3, 4 and then 0.
void verif_i::montre_ligne(int k, const std::string& texte, bool erreur) {
  resultat[k].set_caption(texte);
  etape([&] { etat[k].set_picture(ressources().p11[erreur ? kIconeErreurVerif : kIconeFaiteVerif].picture()); });
}

void verif_i::lance_verification() {
  // g.msg_texte carries the question in and the answer out, so it is tested as soon as the dialog
  // closes.
  g.msg_texte = "Confirmez la vérification des fichiers ?";
  ui::the<doubleoui>().show_modal();
  if (g.msg_texte != "OUI") return;
  // The checks below rewrite files in place, so without the backup none of them starts.
  if (!Module5::demande_sauvegarde_auto()) {
    boite_message::message("La sauvegarde automatique n'a pas été faite : la vérification des fichiers n'est pas "
                           "lancée.");
    return;
  }
  set_mouse_pointer(ui::vbHourglass);
  const std::string manquants = verif_articles();
  montre_ligne(1, manquants.empty() ? " Articles vérifiés" : " Articles non créés :" + manquants,
               erreur_verification != 0 || !manquants.empty());

  const long clients = verif_clients();
  montre_ligne(2, " " + std::to_string(clients) + " clients vérifiés", erreur_verification != 0);

  std::string compte_rendu;
  // A negative count means the journal could not be checked. A count of 0 or more with a report
  // that is not empty still shows the number, but with the error icon and the report in a message.
  const long lignes = CAISSE::publie_tickets_entiers(compte_rendu);
  if (lignes < 0) {
    montre_ligne(3, " Journal non vérifié", true);
    boite_message::message(compte_rendu);
  } else {
    montre_ligne(3, " " + std::to_string(lignes) + " Ecritures", !compte_rendu.empty());
    if (!compte_rendu.empty()) boite_message::message(compte_rendu);
  }

  montre_ligne(4, " Index : " + std::to_string(verifie_codebarres()), false);

  // The request has to be in g before the form opens. The rebuild comes after the step that may
  // create articles, and the entries are counted once the modal form has closed.
  g.champ_recherche = "#REIND#";
  ui::the<reindex>().show_modal();
  const long entrees = reindex::entrees_index();
  montre_ligne(0, " " + std::to_string(entrees) + " références triées", erreur_verification != 0);
  set_mouse_pointer(ui::vbDefault);
}

// A result under 1 means the article was neither found nor created. Each such reference is added
// with a blank before it, ready to follow the caption; an empty string means that none is missing.
std::string verif_i::verif_articles() {
  std::string manquants;
  for (int k = 0; k < 3; ++k)
    if (ticketr::article_special(k) < 1) manquants += " " + std::string(ticketr::reference_speciale(k));
  return manquants;
}

long verif_i::verif_clients() {
  erreur_verification = 0;
  if (!GES_CLI::ouvre_clients()) {
    erreur_verification = 1;
    return 0;
  }
  recfile::File& clients = GES_CLI::fichier_clients();
  long c = 0;
  {
    // Held from the reading of the header to its flush, so the count cannot change in between
    // through a post that takes the same lock.
    const auto verrou = clients.lock();
    if (!verrou.owns()) {
      erreur_verification = 1;
      return 0;
    }
    std::string tete = clients.read(1);
    // The header count is only a starting point, as the file may hold more. With a count of 480
    // and 501 whole records, 501 - 1 gives 500 customers; if the last two are deleted, the loop
    // below ends at 498. A deleted customer followed by a live one stays counted.
    c = rec::get(tete, &enr_fiche::nb_fiches);
    // Whole records only: a record cut inside is no customer.
    c = std::max(c, clients.size_bytes() / enr_fiche::size - 1);
    // Deleted customers at the end leave the count; their records stay.
    while (c > 0 && !vivant_verif(enr_fiche::read(clients, c + 1).nom)) --c;
    rec::put(tete, &enr_fiche::nb_fiches, static_cast<int32_t>(c));
    if (!clients.write(1, tete) || !clients.flush()) {
      erreur_verification = 1;
      return c;
    }
  }
  // Set only after the header is written and flushed, so a failed write leaves the count in memory
  // as it was.
  g.nb_fiches_clients = static_cast<int32_t>(c);
  if (!relie_multistock()) erreur_verification = 1;
  return c;
}

// Each article points at its last multi-stock movement, each movement at the previous one of the
// same article (0 ends the chain), under the locks of both files.
bool verif_i::relie_multistock() {
  if (!CAISSE::ouvre_multistock()) return false;
  recfile::File& mouvements = CAISSE::fichier_multistock();
  recfile::File& articles = gesart::fichier_articles();
  // Nothing is read or written unless both locks are held.
  const auto verrou_m = mouvements.lock();
  const auto verrou_a = articles.lock();
  if (!verrou_m.owns() || !verrou_a.owns()) return false;
  // In record 1 this field holds the number of movements; in the others it is the link to the
  // previous movement.
  const long m_max = rec::get(mouvements.read(1), &enr_mouvement_stock::poste_ou_suivant);
  const long a_max = rec::get(articles.read(1), &enr_article::nb_fiches);
  std::vector<std::string> refs;
  // The second bound stops at the records really present when the header announces more. Keeping
  // the references in memory spares a pass over the file for each article; movement m is at refs[m
  // - 1].
  for (long m = 1; m <= m_max && m + 1 <= mouvements.count(); ++m)
    refs.push_back(rec::get(mouvements.read(m + 1), &enr_mouvement_stock::reference_article));
  for (long a = 1; a <= a_max && a + 1 <= articles.count(); ++a) {
    std::string art = articles.read(a + 1);
    const std::string ref = rec::get(art, &enr_article::reference);
    int32_t dernier = 0;
    // Going up through the numbers lets each movement take the one before it. For movements 2, 5
    // and 9 of one article, 2 gets 0, 5 gets 2, 9 gets 5, and the article then gets 9.
    for (long m = 1; m <= static_cast<long>(refs.size()); ++m) {
      if (refs[static_cast<size_t>(m - 1)] != ref) continue;
      std::string mv = mouvements.read(m + 1);
      rec::put(mv, &enr_mouvement_stock::poste_ou_suivant, dernier);
      // A failed write leaves the links already changed in place; a new run computes the chains
      // again from the start.
      if (!mouvements.write(m + 1, mv)) return false;
      dernier = static_cast<int32_t>(m);
    }
    // Written even when it is 0, which clears an old link on an article without movements.
    // Whatever the field's name suggests, it receives the highest movement number.
    rec::put(art, &enr_article::premier_multistock, dernier);
    if (!articles.write(a + 1, art)) return false;
  }
  return mouvements.flush() && articles.flush();
}

long verif_i::verifie_codebarres() { return reindex::leve_compteur_codes(); }

// Names are compared in lower case, so "A_12.XXX" and "a_12.xxx" both match. Subfolders are not
// entered, and an empty program path means the current folder.
int verif_i::supprime_attente() {
  namespace fs = std::filesystem;
  int n = 0;
  std::error_code ec;
  const fs::path dossier = g.chemin_programme.empty() ? fs::path(".") : fs::path(g.chemin_programme);
  for (fs::directory_iterator it(dossier, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string nom = txt::lcase(it->path().filename().string());
    if (!it->is_regular_file(ec) || !nom.starts_with("a_") || !nom.ends_with(".xxx")) continue;
    std::error_code e2;
    // A file that cannot be removed is not counted and does not end the loop.
    if (fs::remove(it->path(), e2)) ++n;
  }
  return n;
}
