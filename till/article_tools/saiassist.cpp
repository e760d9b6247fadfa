/*
 * Fills a grid with the proposals of the shop's style and turns the validated lines into article
 * cards. The price cell is the only record of validation: blank means left out, while a zero
 * amount still counts as validated. Clicks and the two bulk buttons change nothing but that cell,
 * and the cards are written only by creer_fiches_validees, which reads everything back from the
 * grid. Designations already on file are read once to mark lines on loading and again just before
 * creation.
 */
#include "till/article_tools/saiassist.h"

#include <set>
#include <string>
#include <vector>

#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/money.h"
#include "common/base/text.h"
#include "common/datafiles/datafile_records.h"
#include "common/datafiles/gesart.h"
#include "common/documents/CBEAN13.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/framework/sortie_echap.h"
#include "common/peripherals/icc.h"
#include "common/session/CAISSE_session.h"
#include "common/stores/CAIS_INI.h"
#include "common/tillservices/CAISSE_services.h"
#include "till/article_catalogue/creation_rapide.h"
#include "till/article_tools/propositions_articles.h"

namespace {

using boite_message::message;
using etapes::etape;
using ui::ControlDef;
using ui::Kind;
namespace pa = propositions_articles;

// Four columns are shown; the others get no width, and one of them carries the creation options
// from loading to creation.
constexpr int kColonnesSaiassist = 9;
constexpr int kMarqueExistant = 9;

// The table is built at the first call and shared afterwards. The button places are added in the
// order 1, 2, 0 from left to right, so each stands above the label that explains it.
const std::vector<ControlDef>& table_saiassist() {
  static const std::vector<ControlDef> t = [] {
    const ui::Style texte{.transparent = true, .word_wrap = true};
    std::vector<ControlDef> v = {
        {"Label1", 0, Kind::label, 240, 240, 14880, 360,
         "Cliquez sur la colonne et donnez un prix TTC pour valider la fiche", {"Arial", 12, true}, "", texte},
        {"g1", 0, Kind::grid, 240, 720, 14880, 7800, "", {"Arial", 9}},
        {"Label4", 0, Kind::label, 240, 8640, 6600, 2160,
         "Cette option vous permet de remplir rapidement vos fiches articles de base pour commencer à travailler "
         "avec votre logiciel. Il suffit de cliquer sur la colonne choisie et de remplir la case 'Prix TTC' pour que "
         "la fiche soit crée. Vous pourrez bien sur ajouter d'autres articles ensuite avec l'option 'Menu Articles' "
         "dans les fonctions.",
         {"Arial", 9}, "", texte},
        {"Label2", 0, Kind::label, 7080, 9780, 2580, 1200,
         "Valider toutes les lignes même sans prix (Vous pourrez corriger le prix ensuite dans les fiches articles) ",
         {"Arial", 8}, "", texte},
        {"Label3", 0, Kind::label, 9780, 9780, 2580, 1200, "Dévalider toutes les fiches  ", {"Arial", 8}, "", texte},
        {"Label5", 0, Kind::label, 12480, 9780, 2640, 1200, "Créer les fiches validées et continuer", {"Arial", 8, true},
         "", texte},
    };
    bouton_prog::ajoute_place_bouton(v, 1, 7080, 8640);
    bouton_prog::ajoute_place_bouton(v, 2, 9780, 8640);
    bouton_prog::ajoute_place_bouton(v, 0, 12480, 8640);
    return v;
  }();
  return t;
}

std::string montant_saiassist(double v) { return money::text(v, CAISSE::decimales_format(g.format_montant)); }

}  // namespace

// One generator serves the whole program run; the random device is read only at the first call.
std::mt19937& saiassist::hasard() {
  static std::mt19937 h{std::random_device{}()};
  return h;
}

// The labels under the buttons call the same bouton as the pictures and captions, with the same
// numbers, so a renumbering must touch all of them.
saiassist::saiassist() : Form("saiassist") {
  move(left(), top(), gesecra::largeur_ecran, gesecra::hauteur_ecran);
  set_caption("Saisie rapide d'articles Standards");
  apply(table_saiassist());
  g1.on_click = [this] { demande_prix(g1.row()); };
  bt_prog.on_click = [this](int i) { bouton(i); };
  li_prog.on_click = [this](int i) { bouton(i); };
  // Escape leaves without creating anything: "Suite" creates the validated cards, "Annuler" takes
  // back the lines' validation.
  sortie_echap::par_fermeture(*this);
  Label5.on_click = [this] { bouton(0); };
  Label2.on_click = [this] { bouton(1); };
  Label3.on_click = [this] { bouton(2); };
}

void saiassist::load() {
  etape([&] { gesecra::plein_ecran(*this); });
  etape([&] { gesecra::applique_couleurs(*this); });
  for (const char* b : {"000:128:Suite", "001:124:Valider", "002:129:Annuler"})
    etape([&] { bouton_prog::affiche_bouton_prog(*this, b); });

  g1.set_visible(false);  // drawn once filled
  g1.clear();
  g1.set_cols(kColonnesSaiassist);
  g1.set_fixed_rows(0);
  g1.set_fixed_cols(0);
  g1.set_rows(1);
  g1.set_fixed_rows(1);
  const int largeurs[] = {0, 3000, 1700, 3000};  // the price title fits its column
  const char* titres[] = {"Désignation", "Famille", "Prix de vente TTC", "Type"};
  for (int c = 0; c < 4; ++c) {
    g1.set_col_width(c, largeurs[c]);
    g1.set_col_alignment(c, c == prix ? ui::flexAlignRightCenter : ui::flexAlignLeftCenter);
    g1.set_text_matrix(0, c, titres[c]);
    g1.set_cell_alignment(0, c, ui::flexAlignCenterCenter);
    g1.set_cell_font(0, c, ui::Font{"Arial", 9});
  }
  // The designation takes what the other columns leave: a grid 14880 wide gives 14880 - 280 - 3000
  // - 1700 - 3000 = 6900. Its own entry in largeurs is therefore 0.
  g1.set_col_width(designation, g1.width() - 280 - largeurs[1] - largeurs[2] - largeurs[3]);
  for (int c = 4; c < kColonnesSaiassist; ++c) g1.set_col_width(c, 0);

  // Every proposal has its line: the grid grows to hold them all.
  const std::vector<std::string> propositions = pa::lit(CAIS_INI::lit_parametre(pa::parametre_style));
  g1.set_rows(static_cast<int>(propositions.size()) + 1);
  int n = 0;
  for (const std::string& p : propositions) {
    ++n;
    const std::vector<std::string> ch = pa::champs(p);
    const std::string lettre = txt::left(pa::champ(ch, 2), 1);
    // Letters A to T map to 0 to 19 and so to the family names in parameters 100 to 119: "C" gives
    // 2 and parameter 102. A letter outside that range is shown without a name.
    const int k = lettre.empty() ? -1 : lettre[0] - 'A';
    g1.set_text_matrix(n, designation, pa::champ(ch, 1));
    g1.set_text_matrix(n, famille,
                       lettre + " - " + (k >= 0 && k < 20 ? txt::trim(CAIS_INI::lit_parametre(100 + k)) : std::string()));
    // The kind is read back from this text at creation, where the first letter after trimming
    // decides, so a new wording must keep "A" for articles alone.
    g1.set_text_matrix(n, type, pa::champ(ch, 5) == "A" ? " Article" : " Prestations");
    g1.set_text_matrix(n, options, pa::champ(ch, 6));
    etape([&] {
      for (int c = 0; c < 4; ++c) {
        g1.set_cell_picture(n, c, ressources().lisbar[n % 2].picture());
        g1.set_cell_picture_alignment(n, c, ui::flexAlignLeftBottom);
      }
    });
    // Every proposal starts validated, without price.
    g1.set_text_matrix(n, prix, montant_saiassist(0) + " ");
  }
  // This comes after the loop because it compares the designations in the grid and replaces the
  // row picture set there.
  etape([&] { marque_existants(); });
  g1.set_visible(true);
}

// The 40-character designations of the article file's cards.
std::set<std::string> saiassist::designations_existantes() {
  recfile::File& f = gesart::fichier_articles();
  if (!f.is_open()) gesart::ouvre_fichier_articles();
  std::set<std::string> noms;
  // Record 1 holds the number of cards and card k sits in record k + 1, so three cards are records
  // 2 to 4. The second test stops at the end of the file if the count goes further.
  const long nb = enr_article::read(f, 1).nb_fiches;
  for (long k = 1; k <= nb && k + 1 <= f.count(); ++k) noms.insert(txt::pad_right(enr_article::read(f, k + 1).designation, 40));
  return noms;
}

// The marker is only a sign for the user: the line stays validated, and the creation makes its own
// test.
void saiassist::marque_existants() {
  const std::set<std::string> noms = designations_existantes();
  for (int r = 1; r < g1.rows(); ++r)
    if (noms.count(txt::pad_right(g1.text_matrix(r, designation), 40)) != 0)
      g1.set_cell_picture(r, designation, ressources().lisbar[kMarqueExistant].picture());
}

void saiassist::bouton(int i) {
  switch (i) {
    case 0: creer_fiches_validees(); break;
    case 1: valide_toutes_lignes(); break;
    case 2: devalide_toutes_lignes(); break;
    default: break;
  }
}

// Row 0 is the header and asks nothing.
void saiassist::demande_prix(int r) {
  if (r < 1 || r >= g1.rows()) return;
  message("Entrez le montant TTC pour \r\n" + g1.text_matrix(r, designation) +
              "\r\ncliquez sur annuler pour ne pas valider la fiche ?|" + g1.text_matrix(r, prix),
          10129);
  // The amount goes through its display text and back, so the zero test sees the rounded value:
  // with two decimals, 0.004 becomes 0.00 and the line is devalidated.
  const double v = txt::val(montant_saiassist(txt::valeur_saisie(txt::trim(g.msg_texte))));
  g1.set_text_matrix(r, prix, v == 0 ? std::string() : " " + montant_saiassist(v) + " ");
}

void saiassist::valide_toutes_lignes() {
  message("ON|Confirmez la validation de toutes les fiches, vous pourrez les effacer ensuite dans le logiciel ?", 4);
  if (g.msg_reponse != 6) return;
  // A blank cell and a zero amount both read as 0, so lines already validated at zero are simply
  // rewritten and real prices are left alone.
  for (int r = 1; r < g1.rows(); ++r)
    if (txt::val(g1.text_matrix(r, prix)) == 0) g1.set_text_matrix(r, prix, montant_saiassist(0) + " ");
}

void saiassist::devalide_toutes_lignes() {
  message("ON|Confirmez l'annulation de toutes les fiches ?", 4);
  if (g.msg_reponse != 6) return;
  // Only lines without a real price are blanked; one priced at 12.50 stays validated and has to be
  // cleared by its own click.
  for (int r = 1; r < g1.rows(); ++r)
    if (txt::val(g1.text_matrix(r, prix)) == 0) g1.set_text_matrix(r, prix, "");
}

// Works in three stages: collect the validated rows, try each one while sorting the refusals into
// lists, then report each list that is not empty. One failed card does not stop the following
// ones.
void saiassist::creer_fiches_validees() {
  std::vector<int> validees;
  for (int r = 1; r < g1.rows(); ++r)
    if (!txt::trim(g1.text_matrix(r, prix)).empty()) validees.push_back(r);
  // With nothing validated the screen can still be left, and the key index is then not rebuilt.
  if (validees.empty()) {
    message("ON|Voulez vous continuer sans créer d'articles maintenant ?", 4);
    if (g.msg_reponse == 6) unload();
    return;
  }
  message("ON|Confirmez la création des fiches pour continuer ?", 4);
  if (g.msg_reponse != 6) return;
  std::vector<std::string> manquees, existantes, sans_prix;
  // Both bounds are included, so the colour is a digit from '0' to '8'.
  std::uniform_int_distribution<int> couleur(0, 8);
  // A card named like a proposal is not made a second time (read now: the screen may be opened
  // again after a first creation, or another post may have created it).
  std::set<std::string> noms = designations_existantes();
  for (int r : validees) {
    creation_rapide::Fiche f;
    f.designation = txt::left(g1.text_matrix(r, designation), 40);
    // The insertion tests and records in one step, so two validated lines with the same
    // designation give one card and the second is listed as existing. The padding to 40 must match
    // that of designations_existantes.
    if (!noms.insert(txt::pad_right(f.designation, 40)).second) {
      existantes.push_back(f.designation);
      continue;
    }
    // The automatic reference is drawn after the duplicate test, so a skipped line uses none. An
    // empty one means that none could be had, and the line is listed as failed.
    f.reference = CBEAN13::code_barre_genere();
    if (f.reference.empty()) {
      manquees.push_back(f.designation);
      continue;
    }
    const std::string lettre = txt::left(txt::trim(g1.text_matrix(r, famille)), 1);
    f.famille = lettre.empty() ? 'A' : lettre[0];
    f.prix_vente = txt::val(g1.text_matrix(r, prix));
    f.type_fiche = txt::starts_with(txt::trim(g1.text_matrix(r, type)), "A") ? "1" : "0";
    // The options come from the hidden column, as the proposals themselves are not kept after
    // loading.
    const pa::Options o = pa::options(g1.text_matrix(r, options));
    f.sans_stock = o.sans_stock;
    f.unite = o.unite;
    f.couleur_touche = static_cast<char>('0' + couleur(hasard()));
    // Only a card really created can enter the list of those without price; any other result puts
    // the line among the failures.
    if (creation_rapide::cree(f) != creation_rapide::Resultat::creee) manquees.push_back(f.designation);
    else if (f.prix_vente == 0)
      sans_prix.push_back(f.designation);
  }
  const auto liste = [](const std::vector<std::string>& noms_liste) {
    std::string t;
    for (const std::string& m : noms_liste) t += "\r\n" + txt::trim(m);
    return t;
  };
  if (!existantes.empty())
    message("Ces articles ont déjà une fiche, elle n'a pas été créée une seconde fois :" + liste(existantes));
  if (!manquees.empty())
    message("Ces fiches n'ont pas pu être créées dans le fichier des articles :" + liste(manquees));
  if (!sans_prix.empty())
    message("Ces fiches ont été créées avec un prix de vente de " + montant_saiassist(0) +
            ", corrigez-le dans les fiches articles :" + liste(sans_prix));
  // Reached once the creation is confirmed, even if some lines were refused, and after the
  // messages so that the user has read them.
  g.champ_recherche = "#REIND#";
  CAISSE::montre_ecran_enregistre("reindex");
  unload();
}
