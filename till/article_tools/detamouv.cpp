#include "till/article_tools/detamouv.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/money.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/datafiles/CAISSE_stock.h"
#include "common/datafiles/datafile_records.h"
#include "common/dialogs/doubleoui.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/integrity/Modclclry.h"
#include "common/keypads/calculatrice.h"
#include "till/article_tools/feuille_mouvements.h"

namespace {

using boite_message::message;
using etapes::etape;
using ui::ControlDef;
using ui::Kind;

// Matches kept from each source, newest first, before the scan stops.
constexpr int kMaxParSourceDetamouv = 500;
constexpr int kLignesVidesDetamouv = 1001;
constexpr const char* kVuesDetamouv[] = {"Entrées et Sorties", "Mouvement de Stock", "Ventes en caisse"};

const std::vector<ControlDef>& table_detamouv() {
  static const std::vector<ControlDef> t = [] {
    std::vector<ControlDef> v = {
        {"Label1", 0, Kind::label, 600, 480, 1500, 375, " Réf.", {"Arial", 10, true}, {}, {.transparent = true}},
        {"Label2", 0, Kind::label, 2160, 450, 3300, 405, "", {"Arial", 11, true}, {}, {.border_style = 1}},
        {"Label1", 1, Kind::label, 600, 960, 1500, 375, " Désignation", {"Arial", 10, true}, {}, {.transparent = true}},
        {"Label2", 1, Kind::label, 2160, 930, 6600, 405, "", {"Arial", 11, true}, {}, {.border_style = 1}},
        {"Label1", 2, Kind::label, 5640, 480, 1380, 375, " Code Alpha ", {"Arial", 10, true}, {}, {.transparent = true}},
        {"Label2", 2, Kind::label, 7080, 450, 1680, 405, "", {"Arial", 11, true}, {}, {.border_style = 1}},
        {"Label3", 0, Kind::label, 9120, 450, 5640, 480,
         "Ce tableau récapitule les 500 derniers mouvements entrées/Sorties de l'article", {"Arial", 9, true}, {},
         {.transparent = true, .word_wrap = true}},
        {"Combo1", 0, Kind::combo_box, 9120, 960, 3600, 405, "", {"Arial", 10, true}},
        {"g1", 0, Kind::grid, 600, 1560, 14160, 7620, "", {"Arial", 10}},
    };
    bouton_prog::ajoute_place_bouton(v, 0, 13680, 9420);
    return v;
  }();
  return t;
}

std::string quantite_detamouv(double v) { return formate_montant(v, g.format_prix_unitaire); }
std::string deux_decimales_detamouv(double v) { return formate_montant(v, "0.00"); }

bool confirme_detamouv(const std::string& question) {
  g.msg_texte = question;
  ui::the<doubleoui>().show_modal();
  return g.msg_texte == "OUI";
}

}  // namespace

detamouv::detamouv() : Form("detamouv") {
  move(left(), top(), gesecra::largeur_ecran, gesecra::hauteur_ecran);
  set_caption("Récapitulatrif des mouvements");
  apply(table_detamouv());
  Combo1.set_style(2);
  auto bouton = [this](int i) {
    if (i == 0) unload();
  };
  bt_prog.on_click = bouton;
  li_prog.on_click = bouton;
  Combo1.on_click = [this] { init_tableau_stock(); };
  g1.on_dbl_click = [this] { corrige_mouvement(g1.row()); };
}

void detamouv::load() {
  etape([&] { gesecra::plein_ecran(*this); });
  etape([&] { gesecra::applique_couleurs(*this); });
  etape([&] { bouton_prog::affiche_bouton_prog(*this, "000:108:Fin"); });
  Combo1.clear();
  for (const char* v : kVuesDetamouv) Combo1.add_item(v);
  affiche_entete();
}

void detamouv::affiche_entete() {
  const enr_article& a = g.fiche_article;
  Label2[0].set_caption(txt::trim(a.reference));
  Label2[1].set_caption(txt::trim(a.designation));
  Label2[2].set_caption(txt::trim(lit_sous_champ(a.zone_infos, infos_article::code_alpha)));
  // Choosing the first view builds the table.
  if (Combo1.list_index() == 0) init_tableau_stock();
  else Combo1.set_list_index(0);
}

void detamouv::init_tableau_stock() {
  const int vue = std::max(0, Combo1.list_index());
  g1.clear();
  g1.set_cols(6);
  g1.set_rows(kLignesVidesDetamouv);
  g1.set_fixed_rows(1);
  g1.set_fixed_cols(1);
  const char* titres[] = {"Date", "Type", "Entrées", "Sorties", "Raison", ""};
  const int cinquieme = g1.width() / 5;
  const int largeurs[] = {cinquieme, cinquieme - 280, cinquieme, cinquieme, cinquieme, 0};
  const int alignements[] = {ui::flexAlignCenterCenter, ui::flexAlignCenterCenter, ui::flexAlignRightCenter,
                             ui::flexAlignRightCenter,  ui::flexAlignLeftCenter,   ui::flexAlignLeftCenter};
  for (int c = 0; c < 6; ++c) {
    g1.set_text_matrix(0, c, titres[c]);
    g1.set_col_width(c, largeurs[c]);
    g1.set_col_alignment(c, alignements[c]);
    g1.set_cell_alignment(0, c, ui::flexAlignCenterCenter);
  }
  const int pointeur = mouse_pointer();
  set_mouse_pointer(ui::vbHourglass);

  // Fixed-width lines sorted as text: the date key, "|E" or "|S", the quantity in 10, ":",
  // the reason in 10, the time of a sale; a movement keeps its number.
  std::vector<std::pair<std::string, long>> lignes;
  const std::string reference = txt::pad_right(txt::left(g.fiche_article.reference, 15), 15);
  auto quantite = [](double q) { return txt::pad_right(formate_montant(q, g.format_montant), 10); };
  if (vue == 0 || vue == 2) {
    if (CAISSE::ouvre_journal(false)) {
      recfile::File& j = CAISSE::fichier_journal();
      int n = 0;
      for (long k = std::min(CAISSE::nombre_lignes_journal(), j.count() - 1); k >= 1 && n <= kMaxParSourceDetamouv;
           --k) {
        const enr_journal_ventes l = enr_journal_ventes::read(j, k + 1);
        if (l.quantite == 0 || txt::pad_right(l.reference, 15) != reference) continue;
        lignes.emplace_back(CAISSE::date_aaaammjj(l.date) + "|S" + quantite(l.quantite) + ":" + std::string(10, ' ') +
                                txt::left(l.heure, 2) + ":" + txt::mid(l.heure, 4, 2),
                            0);
        ++n;
      }
    }
  }
  if ((vue == 0 || vue == 1) && CAISSE::ouvre_receptions()) {
    recfile::File& f = CAISSE::fichier_receptions();
    const long nombre = std::min<long>(rec::get(f.read(1), &enr_mouvement_stock::poste_ou_suivant), f.count() - 1);
    int n = 0;
    for (long k = nombre; k >= 1 && n <= kMaxParSourceDetamouv; --k) {
      const enr_mouvement_stock m = enr_mouvement_stock::read(f, k + 1);
      if (m.quantite_mouvement == 0 || txt::pad_right(m.reference_article, 15) != reference) continue;
      lignes.emplace_back(CAISSE::date_aaaammjj(m.date_mouvement) + "|E" + quantite(m.quantite_mouvement) + ":" +
                              txt::pad_right(txt::left(m.motif, 10), 10),
                          k);
      ++n;
    }
    CAISSE::ferme_receptions();
  }
  std::stable_sort(lignes.begin(), lignes.end(),
                   [](const auto& a, const auto& b) { return txt::lcase(a.first) < txt::lcase(b.first); });

  // The most recent 501 lines of both sources together.
  const size_t premier = lignes.size() > kMaxParSourceDetamouv ? lignes.size() - kMaxParSourceDetamouv - 1 : 0;
  g1.set_rows(kMaxParSourceDetamouv + 2);
  int r = 0;
  for (size_t i = premier; i < lignes.size(); ++i) {
    const std::string& l = lignes[i].first;
    ++r;
    const double q = txt::val(txt::mid(l, 11));
    g1.set_text_matrix(r, col_date, txt::mid(l, 7, 2) + "-" + txt::mid(l, 5, 2) + "-20" + txt::mid(l, 3, 2));
    if (txt::mid(l, 10, 1) == "E") {
      g1.set_text_matrix(r, col_type, q >= 0 ? "Récep." : "Sortie");
      g1.set_text_matrix(r, q >= 0 ? col_entrees : col_sorties, quantite_detamouv(q >= 0 ? q : -q));
      g1.set_text_matrix(r, col_raison, txt::mid(l, 22, 10));
      g1.set_text_matrix(r, col_numero, std::to_string(lignes[i].second));
    } else {
      g1.set_text_matrix(r, col_type, "Vente");
      g1.set_text_matrix(r, col_sorties, quantite_detamouv(q));
      g1.set_text_matrix(r, col_raison, txt::mid(l, 22));
    }
  }
  if (r > 50) {
    g1.set_rows(r + 2);
    g1.set_top_row(r - 20);
  } else {
    g1.set_top_row(1);
  }
  set_mouse_pointer(pointeur);
}

void detamouv::corrige_mouvement(int ligne) {
  const long k = ligne >= 1 && ligne < g1.rows() ? static_cast<long>(txt::val(g1.text_matrix(ligne, col_numero))) : 0;
  if (k <= 0) {
    message("Vous ne pouvez pas modifier une vente passée dans la caisse !");
    return;
  }
  if (!CAISSE::ouvre_receptions()) return;
  recfile::File& f = CAISSE::fichier_receptions();
  if (k + 1 > f.count()) {
    CAISSE::ferme_receptions();
    return;
  }
  const enr_mouvement_stock m = enr_mouvement_stock::read(f, k + 1);
  CAISSE::ferme_receptions();
  const std::string ancienne = deux_decimales_detamouv(m.quantite_mouvement);
  const std::string jour = txt::left(m.date_mouvement, 10);
  if (!confirme_detamouv("Voulez vous modifier le mouvement de stock de " + ancienne + " à la date du " + jour +
                         ", une écriture sera faite dans le livre des procedures ?"))
    return;
  message("Entrez la valeur corrigée (positive pour une entrée et négative pour une sortie)?|" + ancienne, 10129);
  if (txt::trim(g.msg_texte).empty()) return;
  const double v = feuille_mouvements::nombre_tape(g.msg_texte);
  const std::string nouvelle = deux_decimales_detamouv(v);
  if (!confirme_detamouv("Confirmez le remplacement de la valeur " + ancienne + " par la valeur " + nouvelle +
                         " à la date du " + jour + " ?"))
    return;

  // Traced before it is made: a change the event journal cannot hold is not made.
  if (!Modclclry::journalise_evenement("I2Modif Stock-" + txt::trim(m.reference_article) + " (" + ancienne + " en " +
                                       nouvelle + ") le " + jour)) {
    message("La modification n'est pas faite : elle n'a pas pu être notée dans le journal des événements (fichier "
            "occupé ou protégé).");
    return;
  }
  // Only the quantity of that record changes, re-read under the journal's lock so that what
  // another post wrote meanwhile stays.
  bool ecrit = false;
  if (CAISSE::ouvre_receptions()) {
    const auto verrou = f.lock();
    if (verrou.owns()) {
      std::string r = f.read(k + 1);
      rec::put(r, &enr_mouvement_stock::quantite_mouvement, static_cast<float>(v));
      ecrit = f.write(k + 1, r);
    }
  }
  CAISSE::ferme_receptions();
  if (!ecrit) {
    message("La modification n'a pas pu être écrite : le fichier des mouvements de stock est occupé ou ne peut pas "
            "être écrit.");
    return;
  }
  message("Modification effectuée, vous devrez allez dans le menu expert pour recalculer les stocks articles et "
          "ajuster les mouvements !");
  affiche_entete();
}
