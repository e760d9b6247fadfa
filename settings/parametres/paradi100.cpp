#include "settings/parametres/paradi100.h"

#include <cmath>
#include <cstring>

#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/bbignote.h"
#include "common/datafiles/datafile_records.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/orders/pressing_module.h"
#include "common/peripherals/icc.h"
#include "common/session/CAISSE_session.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/m_switchi.h"
#include "common/tillservices/CAISSE_services.h"
#include "platform/ui/host.h"
#include "settings/parametres/paradi100_table.h"

namespace {

using etapes::etape;

constexpr int kPageSpecifiqueParadi100 = 2;

}  // namespace

paradi100::paradi100() : ecran_onglets("paradi100", nombre_onglets) {
  set_caption("Paramètres divers");
  set_back_colour(ui::rgb(255, 255, 255));
  set_border_style(1);
  onglet.on_click = [this](int i) { selectionne_onglet(i); };
  nomlab.on_click = [this](int i) { selectionne_onglet(i); };
  onglet.on_mouse_move = [this](int i, const ui::MouseArgs&) {
    if (i >= 0 && i <= 3) aaide.set_caption("");
  };
  oui.on_click = [this](int i) { bascule_option(i); };
  auto bouton = [this](int i) {
    if (i >= 0 && i < nombre_onglets) enregistre_et_ferme();
    if (i == 6) affiche_aide_billetterie();
    if (i == 7) ouvre_dessin_billets();
    if (i == 8) imprime_essai_pressing();
  };
  bt_prog.on_click = bouton;
  li_prog.on_click = bouton;
  Image25.on_click = [this] { affiche_aide_billetterie(); };
  const paradi100_table::Table& t = paradi100_table::table();
  apply(t.controles);
  // Each control stands in its page (or frame) and shows with it.
  for (size_t k = 0; k < t.controles.size(); ++k) {
    const ui::ControlDef& d = t.controles[k];
    const paradi100_table::Tenant& p = t.tenants[k];
    ui::Control& c = control(d.name, d.index);
    if (p.cadre) c.set_holder(&control(p.cadre, std::strcmp(p.cadre, "onglet") == 0 ? d.index : 0));
    else if (p.page >= 0) c.set_holder(&feuill[p.page]);
  }
}

void paradi100::load() {
  lus_ = m_switchi::Lus();
  echecs_.clear();
  devant_ = -1;
  // A. 1-3: place and theme, the band and help line, the page buttons of help, designer and print.
  etape([this] { gesecra::plein_ecran(*this); });
  etape([this] { gesecra::applique_couleurs(*this); });
  Label11.set_top(10410);
  aaide.set_top(10590);
  etape([this] { Image25.set_picture(ressources().Image25.picture()); });
  etape([this] { bouton_prog::affiche_bouton_prog(*this, "006:101:Internet"); });
  etape([this] { bouton_prog::affiche_bouton_prog(*this, "007:060:Dessiner"); });
  etape([this] { bouton_prog::affiche_bouton_prog(*this, "008:000:Editions"); });
  // 4. The lists that need no parameter, with the ticketing printer of this post.
  etape([this] { remplit_listes(); });
  // 5-6. The parameter file; the pages stacked, the tabs side by side, each page's "Fin".
  etape([] { CAIS_INI::ouvre_parametres(); });
  for (int i = 0; i < nombre_onglets; ++i) {
    etape([this, i] { feuill[i].move(0, 585); });
    etape([this, i] {
      onglet[i].set_picture(ressources().onglet.picture());
      onglet[i].set_left(i * 2550);
    });
    etape([this, i] { bouton_prog::affiche_bouton_prog(*this, txt::zeros(i, 3) + ":108;Fin"); });
  }
  // 7. The pages' values.
  etape([this] { lit_zones(); });
  etape([this] { lit_modes(); });
  etape([this] { lit_pressing(); });
  // 8-11. The tab asked for, then forgotten; the pictures.
  const int demande = g.rg_onglet;
  if (demande >= 0 && demande < nombre_onglets) selectionne_onglet(demande);
  g.rg_onglet = 0;
  affiche_oui();
  ui::do_events();
}

void paradi100::query_unload(int& cancel, int mode) {
  // The "Fin" of a page is the only way out: it writes every page.
  if (mode == ui::vbFormControlMenu) cancel = 1;
}

void paradi100::pose_etat_numerique(int i, double valeur) { pose_etat(i, std::nearbyint(std::fabs(valeur)) != 0); }

void paradi100::bascule_option(int i) {
  if (i <= 0 || i >= nombre_options) return;
  pose_etat(i, !etat(i));
  affiche_oui();
}

// ---- Saving ----

void paradi100::note_echec(std::string quoi) {
  for (const std::string& e : echecs_)
    if (e == quoi) return;
  echecs_.push_back(std::move(quoi));
}

void paradi100::ecrit_parametre(int n, const std::string& texte) {
  if (!CAIS_INI::ecrit_parametre(n, texte)) note_echec("paramètre n° " + std::to_string(n));
}

void paradi100::ecrit_memo(int n, const std::string& texte, const int32_t* largeur, const char* exemplaires) {
  enr_memo_long memo = bbignote::lit_edition(n);
  memo.texte = texte;
  if (largeur) memo.nombre_2 = *largeur;
  if (exemplaires) memo.zone_fin = exemplaires + txt::mid(txt::pad_right(memo.zone_fin, 16), 2);
  if (!bbignote::ecrit_edition(n, memo))
    note_echec("fiche " + std::to_string(n) + " des éditions « " + bbignote::nom_editions + " »");
}

void paradi100::dit_echecs() {
  if (echecs_.empty()) return;
  std::string liste;
  for (const std::string& e : echecs_) liste += (liste.empty() ? "" : ", ") + e;
  boite_message::message("Ces réglages n'ont pas pu être enregistrés et gardent leur valeur précédente : " + liste +
                         ".");
}

void paradi100::sauve_donnees() {
  // G, in its order: export texts, article zones, amount limit, switches, other records, exchange
  // lines, events mode last.
  sauve_textes_export();
  sauve_zones();
  sauve_montant();
  ecrit_commutateurs();
  sauve_autres();
  sauve_lignes_echange();
  sauve_evenements();
}

bool paradi100::montant_lisible() {
  if (txt::nombre_saisi(Text9.text())) return true;
  selectionne_onglet(kPageSpecifiqueParadi100);
  boite_message::message("La limite de montant « " + txt::trim(Text9.text()) +
                         " » n'est pas un nombre : tapez un montant, par exemple 150 ou 150,50. Rien n'a été "
                         "enregistré.");
  etape([this] { Text9.set_focus(); });
  return false;
}

void paradi100::enregistre_et_ferme() {
  // F. A limit the till could not read is refused before anything is written.
  if (!montant_lisible()) return;
  echecs_.clear();
  sauve_donnees();
  sauve_don_pressing();
  dit_echecs();
  unload();
}

void paradi100::affiche_aide_billetterie() {
  const CAISSE::Lancement r = CAISSE::ouvre_aide_en_ligne("00001");
  if (!r.ok && !r.message.empty()) boite_message::message(r.message);
}

void paradi100::ouvre_dessin_billets() {
  // The designer leaves "#RETOUR#" after a full reset of its layout: it is shown again.
  for (;;) {
    CAISSE::montre_ecran_enregistre("ggbillet");
    if (g.texte_travail != "#RETOUR#") break;
    g.texte_travail.clear();
  }
}

void paradi100::imprime_essai_pressing() {
  echecs_.clear();
  etape([this] { sauve_don_pressing(); });
  dit_echecs();
  // A slip that cannot be printed ends the test quietly.
  etape([] { pressing_module::imprime_modele_pressing("15025", "124785 - Emp.:005", "Commentaire démo", "1"); });
}
