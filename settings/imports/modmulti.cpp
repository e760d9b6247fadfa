#include "settings/imports/modmulti.h"

#include <algorithm>
#include <filesystem>
#include <optional>

#include "common/articles/modiutarffi.h"
#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/money.h"
#include "common/base/text.h"
#include "common/datafiles/datafile_records.h"
#include "common/datafiles/fic_selection_articles.h"
#include "common/datafiles/gesart.h"
#include "common/documents/rapport_outils.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/peripherals/icc.h"
#include "common/session/CAISSE_session.h"

namespace {

using etapes::etape;
using ui::Kind;

constexpr const char* kBoutonsModmulti[] = {"000:108:Fin", "001:053:Sélect."};
constexpr int kLongueurCodeModmulti = 11;

const std::vector<ui::ControlDef>& table_modmulti() {
  static const std::vector<ui::ControlDef> t = [] {
    std::vector<ui::ControlDef> v = {
        {"g1", 0, Kind::grid, 60, 90, 15135, 9255, "", {"Arial", 9.75}},
        {"Label1", 0, Kind::label, 2460, 9480, 9900, 1020,
         "Cliquez sur le tarif spécial à modifier et saisissez prix et la famille. Vous pouvez vous déplacer dans la "
         "tableau avec les flêches et appuyer sur (Entrée) pour modifier, ensuite cliquez sur la famille ou tapez la "
         "lettre choisie.",
         {"Arial", 9.75, true}, "", {.transparent = true, .word_wrap = true}},
    };
    bouton_prog::ajoute_place_bouton(v, 1, 60, 9420);
    bouton_prog::ajoute_place_bouton(v, 0, 14040, 9420);
    return v;
  }();
  return t;
}

int decimales_montant() {
  const int p = txt::instr(g.format_montant, ".");
  return p == 0 ? 0 : txt::len(g.format_montant) - p;
}

std::string cle_code(std::string_view code) { return txt::left(txt::pad_right(code, kLongueurCodeModmulti), kLongueurCodeModmulti); }

std::string prix_famille(const enr_tarif_article& t) {
  return rapport::montant(t.prix) + "-" + std::string(1, static_cast<char>(65 + t.famille));
}

// A typed price, rounded to the amount format's decimals; nothing for an empty or cancelled
// answer, and a message for an answer that is no number.
std::optional<double> prix_saisi(const std::string& question, double actuel) {
  boite_message::message(question + "|" + rapport::montant(actuel), 129);
  const std::string saisi = txt::trim(g.msg_texte);
  if (g.msg_reponse == 2 || saisi.empty()) return std::nullopt;
  const std::optional<double> v = txt::nombre_saisi(saisi);
  if (!v) {
    boite_message::message("« " + saisi + " » n'est pas un prix : rien n'est modifié.");
    return std::nullopt;
  }
  return money::round(*v, decimales_montant());
}

}  // namespace

modmulti::modmulti() : Form("modmulti") {
  set_caption("Modification Multi-Tarifs / Préparation des Soldes");
  set_width(15360);
  set_height(11070);
  apply(table_modmulti());
  bt_prog.on_click = [this](int i) { bouton(i); };
  li_prog.on_click = [this](int i) { bouton(i); };
  g1.on_click = [this] { edite(g1.row(), g1.col()); };
  g1.on_key_down = [this](int& key, int) {
    if (key != ui::vbKeyReturn) return;
    key = 0;
    edite(g1.row(), g1.col());
  };
}

void modmulti::load() {
  etape([&] { gesecra::plein_ecran(*this); });
  etape([&] { gesecra::applique_couleurs(*this); });
  if (!gesart::ouvre_fichier_articles()) boite_message::message("Le fichier des articles ne peut pas être ouvert.");
  std::string alerte;
  if (!modiutarffi::ouvre_tarifs_speciaux(&alerte) || !alerte.empty()) boite_message::message(alerte);
  if (!modiutarffi::ouvre_tarifs_articles())
    boite_message::message("Le fichier des tarifs " + std::string(modiutarffi::nom_tarifs_articles) +
                           " ne peut pas être ouvert.");
  for (const char* b : kBoutonsModmulti) etape([&] { bouton_prog::affiche_bouton_prog(*this, b); });
  charge_liste();
}

void modmulti::charge_liste() {
  // No selection yet: the grid keeps what it shows.
  const std::string chemin = fic_selection_articles::chemin();
  std::error_code ec;
  if (!std::filesystem::exists(chemin, ec)) return;
  const std::optional<std::vector<int32_t>> selection = fic_selection_articles::lit(chemin);
  if (!selection) {
    boite_message::message("La sélection d'articles « " + chemin + " » ne peut pas être lue.");
    return;
  }
  g1.set_rows(1);
  g1.clear();
  codes_.clear();
  recfile::File& niveaux = modiutarffi::fichier_niveaux();
  for (int s = 1; s <= codes_lus; ++s) {
    const std::string code = txt::trim(enr_niveau_tarif::read(niveaux, s + 1).nom);
    if (!code.empty()) codes_.push_back(code);
  }
  const int n = static_cast<int>(codes_.size());
  g1.set_cols(n + 6);
  // Ten article rows, ten more each time they run out.
  g1.set_rows(11);
  g1.set_fixed_rows(1);
  g1.set_fixed_cols(0);
  g1.set_row_height(0, 660);
  const char* const titres[] = {"Reference", "Nom", "F", "Px Vente"};
  const int largeurs[] = {1500, 0, 400, 1000};
  const int alignements[] = {ui::flexAlignLeftCenter, ui::flexAlignLeftCenter, ui::flexAlignCenterCenter,
                             ui::flexAlignRightCenter};
  for (int c = 0; c < 4; ++c) {
    g1.set_text_matrix(0, c, titres[c]);
    g1.set_col_alignment(c, alignements[c]);
    if (c != 1) g1.set_col_width(c, largeurs[c]);
  }
  for (int k = 0; k < n; ++k) {
    g1.set_text_matrix(0, k + 4, codes_[static_cast<size_t>(k)]);
    g1.set_col_width(k + 4, 1000);
    g1.set_col_alignment(k + 4, ui::flexAlignRightCenter);
  }
  for (int c = 0; c < n + 4; ++c) g1.set_cell_alignment(0, c, ui::flexAlignCenterCenter);
  // The name takes the rest, so that the last tariff column still shows within the grid.
  int autres = g1.col_width(0);
  for (int c = 2; c <= n + 3; ++c) autres += g1.col_width(c);
  g1.set_col_width(1, std::max(0, g1.width() - 280 - autres));

  recfile::File& articles = gesart::fichier_articles();
  int r = 0;
  for (const int32_t p : *selection) {
    if (p < 1 || p + 1 > articles.count()) continue;
    const enr_article a = enr_article::read(articles, p + 1);
    ++r;
    if (r >= g1.rows()) g1.set_rows(g1.rows() + 10);
    g1.set_text_matrix(r, 0, txt::pad_right(a.reference, 15));
    g1.set_text_matrix(r, 1, txt::pad_right(a.designation, 40));
    g1.set_text_matrix(r, 2, txt::pad_right(a.code_famille, 2));
    g1.set_text_matrix(r, 3, rapport::montant(a.prix_vente));
    etape([&] {
      const pic::Picture& bande = ressources().lisbar[r % 2 == 1 ? 4 : 3].picture();
      for (int c = 0; c < n + 4; ++c) {
        g1.set_cell_picture(r, c, bande);
        g1.set_cell_picture_alignment(r, c, ui::flexAlignLeftBottom);
      }
    });
    for (const enr_tarif_article& t : modiutarffi::chaine(a.premier_tarif))
      for (int k = 0; k < n; ++k)
        if (modiutarffi::nom_niveau(t) == cle_code(codes_[static_cast<size_t>(k)])) {
          g1.set_text_matrix(r, k + 4, prix_famille(t));
          break;
        }
    g1.set_text_matrix(r, derniere_colonne(), std::to_string(p));
  }
}

void modmulti::bouton(int i) {
  switch (i) {
    case 0: ferme_fenetre(); break;
    case 1:
      CAISSE::montre_ecran_enregistre("lisar2");
      load();
      break;
    default: break;
  }
}

void modmulti::ferme_fenetre() { unload(); }

void modmulti::edite(int r, int c) {
  if (r < 1 || r >= g1.rows() || c < 3 || c >= g1.cols()) return;
  const int32_t position = static_cast<int32_t>(txt::val(g1.text_matrix(r, derniere_colonne())));
  if (position < 1) return;
  if (c == 3) edite_prix_standard(r, position);
  else if (c - 4 < static_cast<int>(codes_.size())) edite_prix_tarif(r, c, position);
}

void modmulti::edite_prix_standard(int r, int32_t position) {
  recfile::File& articles = gesart::fichier_articles();
  const enr_article a = enr_article::read(articles, position + 1);
  const std::optional<double> prix = prix_saisi(
      "Entrez le prix de vente standard pour l'article : " + g.crlf + txt::trim(g1.text_matrix(r, 1)) + " ?", a.prix_vente);
  if (!prix) return;
  auto verrou = articles.lock();
  enr_article fiche = enr_article::read(articles, position + 1);
  fiche.prix_vente = *prix;
  if (!verrou.owns() || !fiche.write(articles, position + 1)) {
    boite_message::message("Le prix n'a pas pu être enregistré : le fichier des articles ne peut pas être écrit.");
    return;
  }
  g1.set_text_matrix(r, 3, rapport::montant(*prix));
}

void modmulti::edite_prix_tarif(int r, int c, int32_t position) {
  const std::string code = cle_code(g1.text_matrix(0, c));
  const enr_article a = enr_article::read(gesart::fichier_articles(), position + 1);
  const std::vector<int32_t> numeros = modiutarffi::numeros_chaine(a.premier_tarif);
  const std::vector<enr_tarif_article> lignes = modiutarffi::chaine(a.premier_tarif);
  int32_t existante = 0;
  enr_tarif_article ligne;
  for (size_t i = 0; i < lignes.size() && i < numeros.size(); ++i)
    if (modiutarffi::nom_niveau(lignes[i]) == code) {
      existante = numeros[i];
      ligne = lignes[i];
      break;
    }
  const std::string famille_article = txt::left(a.code_famille, 1);
  const int16_t famille_initiale =
      existante != 0 ? ligne.famille : static_cast<int16_t>(famille_article.empty() ? 0 : famille_article[0] - 65);
  const std::optional<double> prix =
      prix_saisi("Entrez le prix de vente du tarif " + g.crlf + "' " + txt::trim(code) + " '" + g.crlf +
                     " pour l'article : " + g.crlf + txt::trim(g1.text_matrix(r, 1)) + " ?",
                 existante != 0 ? ligne.prix : 0);
  if (!prix) return;
  g.texte_travail = "#SELM#" + std::to_string(famille_initiale);
  g.msg_texte.clear();
  CAISSE::montre_ecran_enregistre("ch_fam");
  const std::string choix = txt::trim(g.msg_texte);
  g.msg_texte.clear();
  // "Tous" or "Annuler" is no family: nothing is written for this edit.
  if (choix.empty() || choix == "*") return;
  const int16_t famille = static_cast<int16_t>(txt::val(choix));
  if (existante != 0) {
    if (!modiutarffi::change_ligne(existante, [&](enr_tarif_article& t) {
          t.prix = *prix;
          t.famille = famille;
        })) {
      boite_message::message("Le tarif n'a pas pu être enregistré : le fichier des tarifs est occupé ou ne peut pas être écrit.");
      return;
    }
    ligne.prix = *prix;
    ligne.famille = famille;
  } else {
    ligne = enr_tarif_article{};
    const std::string reference = txt::pad_right(a.reference, 15);
    ligne.bornes = txt::left(reference, 10);
    ligne.reference_fin = txt::mid(reference, 11, 5);
    ligne.nom_tarif = code;
    ligne.famille_origine = famille_initiale;
    ligne.prix = *prix;
    ligne.famille = famille;
    std::string erreur;
    if (modiutarffi::ajoute_ligne_tarif(position, ligne, erreur) == 0) {
      boite_message::message(erreur);
      return;
    }
  }
  g1.set_text_matrix(r, c, prix_famille(ligne));
}
