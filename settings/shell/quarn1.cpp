#include "settings/shell/quarn1.h"

#include <algorithm>
#include <array>
#include <vector>

#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/framework/barret.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/framework/images.h"
#include "common/framework/mod_infobiul.h"
#include "common/posts/fin_programme.h"
#include "common/printers/choix_printer.h"
#include "common/session/CAISSE_session.h"
#include "common/session/registre_parametres.h"
#include "common/startup/fichiers_magasin.h"
#include "common/startup/sell_version.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/demande_parametrage.h"
#include "common/stores/dossiers.h"
#include "common/stores/m_switchi.h"
#include "common/stores/reparation.h"
#include "common/users/CAISSE_utilisateur.h"
#include "common/users/codes.h"
#include "common/users/utilisateurs.h"
#include "platform/print/printer.h"
#include "platform/sys/sys.h"
#include "platform/ui/host.h"
#include "settings/commun/quarn100.h"
#include "settings/shell/ccache.h"
#include "settings/shell/quarn1_routes.h"
#include "settings/statistiques/quarnimp.h"

namespace {

using etapes::etape;
using ui::Kind;

struct TuileQuarn1 {
  const char* titre;
  const char* image;
  int colonne, rang;
  int decalage_large;  // twips moved right on the wide format
  const char* ecran;   // "" for the specific-options tile (switch 98)
};

constexpr std::array<TuileQuarn1, quarn1::nombre_tuiles> kTuilesQuarn1 = {{
    {"Comptes Clients, Crédits,...", "kq_img_130.gif", 0, 0, 0, "quarn2"},
    {"Tickets", "kq_img_083.gif", 1, 0, 2565, "quarn4"},
    {"Factures", "kq_img_046.gif", 2, 0, 5130, "quarn41"},
    {" Touches et claviers", "kq_img_129.gif", 0, 1, 0, "quarn5"},
    {"Articles Stocks", "ac_img_000.gif", 1, 1, 2000, "quarn55"},
    {"Affichage et fonctionnement de la caisse", "kq_img_011.gif", 2, 1, 3500, "quarn3"},
    {"Gestion des Utilisateurs", "kq_img_079.gif", 0, 2, 0, "quarn21"},
    {"Options spécifiques suivant le type de caisse", "kq_img_131.gif", 1, 2, 1500, ""},
    {"Edition des 'X' et 'Z'", "kq_img_138.gif", 2, 2, 3200, "quarn48"},
}};

constexpr int kGaucheTuileQuarn1 = 600;
constexpr int kHautTuileQuarn1 = 360;
constexpr int kPasXQuarn1 = 4780;
constexpr int kPasYQuarn1 = 2900;
constexpr int kLargeurTuileQuarn1 = 4600;
constexpr int kHauteurTuileQuarn1 = 2700;
constexpr int kHautBoutonsQuarn1 = 9600;
constexpr int kGaucheFinQuarn1 = 14040;
constexpr ui::FontDef kTitreQuarn1{"Arial", 12, true};
constexpr ui::FontDef kBoutonQuarn1{"Arial", 9.75, true};

std::vector<ui::ControlDef> construit_table_quarn1() {
  std::vector<ui::ControlDef> t;
  for (int i = 0; i < quarn1::nombre_tuiles; ++i) {
    const TuileQuarn1& d = kTuilesQuarn1[i];
    const int x = kGaucheTuileQuarn1 + d.colonne * kPasXQuarn1;
    const int y = kHautTuileQuarn1 + d.rang * kPasYQuarn1;
    t.push_back({"cadre_tuile", i, Kind::shape, x, y, kLargeurTuileQuarn1, kHauteurTuileQuarn1, "", {}, "",
                 {.back = ui::rgb(255, 255, 255), .shape = 4, .border_colour = ui::rgb(160, 160, 160)}});
    t.push_back({"image_tuile", i, Kind::image, x + 180, y + 450, 1500, 1500, "", {}, "", {.stretch = true}});
    t.push_back({"texte_tuile", i, Kind::label, x + 1860, y + 300, kLargeurTuileQuarn1 - 2040, kHauteurTuileQuarn1 - 600,
                 d.titre, kTitreQuarn1, "", {.transparent = true, .word_wrap = true}});
    t.push_back({"clic_tuile", i, Kind::label, x, y, kLargeurTuileQuarn1, kHauteurTuileQuarn1, "", {}, "",
                 {.transparent = true}});
  }
  t.push_back({"Label1", 0, Kind::label, kGaucheTuileQuarn1, 9060, 3 * kPasXQuarn1 - 180, 360,
               "Cliquez sur une des options pour afficher l'écran de réglage des paramètres", kBoutonQuarn1, "",
               {.alignment = ui::vbCenter, .transparent = true}});
  bouton_prog::ajoute_place_bouton(t, 0, kGaucheFinQuarn1, kHautBoutonsQuarn1);
  for (int i = 1; i <= 3; ++i) bouton_prog::ajoute_place_bouton(t, i, 240 + (i - 1) * 1140, kHautBoutonsQuarn1);
  t.push_back({"coin", 0, Kind::label, 0, 10830, 240, 240, "", {}, "", {.transparent = true}});
  const ui::Style cache{.visible = false};
  t.push_back({"Command5", 0, Kind::button, 4200, 9900, 2400, 495, "Test module direct", kBoutonQuarn1, "", cache});
  t.push_back({"Command6", 0, Kind::button, 6720, 9900, 1200, 495, "FIN", kBoutonQuarn1, "", cache});
  t.push_back({"Command7", 0, Kind::button, 8040, 9900, 1800, 495, "Cree Bible", kBoutonQuarn1, "", cache});
  const char* larges[] = {"Personel", "Command4", "Command1", "Command2"};
  for (int i = 0; i < 4; ++i)
    t.push_back({larges[i], 0, Kind::button, 15450 + (i % 2) * 1450, kHautBoutonsQuarn1 + (i / 2) * 550, 1400, 495,
                 larges[i], kBoutonQuarn1, "", cache});
  return t;
}

// Built once: the form keeps a view of its table.
const std::vector<ui::ControlDef>& table_quarn1() {
  static const std::vector<ui::ControlDef> table = construit_table_quarn1();
  return table;
}

void ferme_sans_sauver() { fin_programme::termine(); }

// A screen of the hub, by name (the switch store written back when it changed them).
void montre(const std::string& ecran) { quarn1_routes::ouvre(ecran); }

}  // namespace

std::vector<std::string> quarn1::ecrans_du_hub() {
  std::vector<std::string> r = {"paradi100", "parmod", "quarn8", "tc_prog", "cre_bible", "gperso"};
  for (const TuileQuarn1& t : kTuilesQuarn1)
    if (*t.ecran) r.push_back(t.ecran);
  return r;
}

quarn1::quarn1() : ui::Form("quarn1") {
  set_caption("Parametrage Assisté");
  apply(table_quarn1());
  clic_tuile.on_click = [this](int i) { tuile(i); };
  texte_tuile.on_click = [this](int i) { tuile(i); };
  image_tuile.on_click = [this](int i) { tuile(i); };
  bt_prog.on_click = [this](int i) { bouton(i); };
  li_prog.on_click = [this](int i) { bouton(i); };
  coin.on_dbl_click = ferme_sans_sauver;
  Command5.on_click = [this] { test_module_direct(); };
  Command6.on_click = ferme_sans_sauver;
  Command7.on_click = [] {
    montre("cre_bible");
    fin_programme::termine();
  };
  Personel.on_click = [] {
    montre("gperso");
    fin_programme::termine();
  };
  Command4.on_click = [] {
    montre("parmod");
    fin_programme::termine();
  };
}

void quarn1::load() {
  // Every loading starts from the table: the wide format moves what it finds.
  apply(table_quarn1());
  ouvert_ = false;
  demarre();
  // A served request ends the program: the hub is never shown.
  if (termine()) hide();
}

bool quarn1::termine() const { return fin_programme::demande(); }

void quarn1::charge_images(int premiere, int derniere) {
  for (int i = premiere; i <= derniere; ++i)
    etape([&] { image_tuile[i].set_picture(images::charge_image(kTuilesQuarn1[i].image)); });
}

void quarn1::lit_tva() { CAIS_INI::charge_familles(); }

void quarn1::demarre() {
  // 1: the data folder of "wfichdir.wdo" (an archive folder before "{F}").
  etape([] {
    const dossiers::FichierDossier f = dossiers::lit_fichier_dossier(g.chemin_programme);
    g.chemin_donnees = f.lu ? f.dossier : "";
  });
  // The till's own checks before anything is written there: a folder whose locks stay on this post
  // is left as it is, a damaged parameter file for its restore.
  if (const std::string refus = CAISSE::refus_dossier_donnees(); !refus.empty()) {
    boite_message::message(refus);
    fin_programme::termine();
    return;
  }
  etape([] {
    if (!g.chemin_donnees.empty()) sys::hold_folder(g.chemin_donnees, "Quarnet");  // a restore waits for it
  });
  etape([] { fichiers_magasin::controle(); });
  // 2 and 3: parameters, the screen format and the switch store; the wait window.
  etape([] {
    CAIS_INI::ouvre_parametres();
    g.mode_ecran_large = static_cast<int16_t>(txt::val(CAIS_INI::lit_parametre(92)));
  });
  etape([] {
    m_switchi::charge_switchs();
    if (m_switchi::lit_switch(187) == 0) ui::the<ccache>().show();
  });
  // 4 and 5: the progress window, put away; no balloon.
  etape([] {
    barret& b = ui::the<barret>();
    b.load_form();
    b.set_width(0);
  });
  etape([] { mod_infobiul::affiche_bulle("", "0"); });
  // 6 to 9: per-post file, tile pictures, branding, developer mode.
  etape([] {
    quarn100::ouvre_param_142();
    // Made anew there on a post that ran, beside a shop with sales, its settings were lost.
    if (const std::string perte = fichiers_magasin::perte_fichier_local(); !perte.empty()) signale_reparation(perte);
  });
  charge_images(0, nombre_tuiles - 3);
  etape([] { sell_version::charge_marque(); });
  etape([this] {
    const bool dev = codes::mode_programmeur_enregistre();
    for (ui::Button* b : {&Command5, &Command6, &Command7}) b->set_visible(dev);
  });
  // 10 and 11: line end and the list engine's settings; the parameter file reopened after the
  // branding's use of its channel.
  g.crlf = "\r\n";
  quarnimp::reglages_quarnet();
  etape([] {
    CAIS_INI::ferme_parametres();
    CAIS_INI::ouvre_parametres();
  });
  // 12 to 15: skin, size and place, names, the four buttons.
  etape([] { bouton_prog::applique_habillage(); });
  etape([this] {
    g.mode_ecran_large = static_cast<int16_t>(txt::val(CAIS_INI::lit_parametre(92)));
    gesecra::plein_ecran_large(*this);
    // A screen narrower than the wide format keeps the whole window, "Fin" included, on it.
    if (width() > ui::host().screen_width()) move(0, 0, ui::host().screen_width());
    place_format_large();
  });
  etape([] {
    g.devise_libelle = txt::mid(CAIS_INI::lit_parametre(35), 4, 1);
    for (int u = 1; u <= 20; ++u) g.noms_utilisateurs[u] = CAIS_INI::lit_parametre(209 + u);
    const std::string tva = txt::trim(CAIS_INI::lit_parametre(62));
    g.libelle_taxe = tva.empty() ? "Tva" : txt::left(txt::pad_right(tva, 3), 3);
  });
  for (const char* b : {"000:108:Fin", "001:049:Outils", "002:139:Params", "003:092:Boutons"})
    etape([&] { bouton_prog::affiche_bouton_prog(*this, b); });
  // 16 to 18: the colour theme, the user, the printer roles.
  etape([] {
    quarn100::ouvre_param_142();
    gesecra::charge_theme_couleurs();
  });
  // The till's current user, with the rights its screens ask at their door; every user's rights
  // checked first.
  etape(utilisateurs::controle_droits);
  etape([] {
    g.utilisateur_courant = utilisateurs::utilisateur_du_poste();
    if (g.utilisateur_courant >= 1 && g.utilisateur_courant <= 20)
      g.droits_utilisateur = utilisateurs::droits(g.utilisateur_courant);
    // The events and the procedures' log name the user at work here.
    g.utilisateur_fichier = g.utilisateur_courant;
  });
  // The technical passwords in force, which the hub's question and the screens that force a
  // right compare.
  etape([] { codes::charge_mots_passe_techniques(); });
  etape([] { choix_printer::charge_roles_imprimantes(); });
  // 19: the request, served once: "0" is written back whoever reads it.
  etape([this] {
    std::string demande;
    if (demande_interne_) demande = *demande_interne_;
    else if (auto d = demande_parametrage::lit(quarn1_routes::jeton_programme())) demande = *d, ouvert_ = true;
    demande_interne_.reset();
    g.texte_travail = demande;
    const int p = txt::instr(demande, "|CLIS2000=");
    g.rg_onglet = static_cast<int16_t>(p > 0 ? txt::val(txt::mid(demande, p + 10)) : 0);
    g.rg_compteur_import = static_cast<int32_t>(txt::val(demande));
    g.rg_demande = demande;
  });
  // 20 and 21: amount format, the last pictures, the families.
  etape([] { g.format_montant = registre::format_montant(CAIS_INI::lit_parametre(4)); });
  charge_images(nombre_tuiles - 2, nombre_tuiles - 1);
  etape([this] { lit_tva(); });
  // 22: the request's screen; the wait window first makes way.
  etape([] {
    if (ui::the<ccache>().loaded()) ui::the<ccache>().hide();
  });
  bool fin = false;
  const int code = g.rg_compteur_import;
  // What the hub's exit compares to tell whether the running till must be restarted.
  etape([] { quarn100::retient_reglages(); });
  etape([&fin, code] { fin = quarn1_routes::sert(code); });
  if (fin) return;
  // A request opens only the screen it names: its screen left any other way, the hub asks who is
  // there as a start by hand does.
  if (code != 0) ouvert_ = false;
  // Started without the till's hand-over (by hand, a desktop icon): the hub asks who is there.
  if (!ouvert_) {
    if (!CAISSE::identifie_pour_droit(*this, utilisateurs::droit_reglages, "Parametrage Assisté")) {
      fin_programme::termine();
      return;
    }
    // The user whose code opened the hub is the one its events name.
    g.utilisateur_fichier = g.utilisateur_courant;
    ouvert_ = true;
  }
  // 23: the hub.
  ui::do_events();
}

void quarn1::place_format_large() {
  const int k = g.mode_ecran_large;
  // The moves of the wide format, shortened in the same ratio when the window had to be narrower.
  const int place = std::max(0, std::min(decalage_large, width() - gesecra::largeur_ecran));
  const auto decale = [&](int d) { return static_cast<int>(static_cast<long>(k) * d * place / decalage_large); };
  for (int i = 0; i < nombre_tuiles; ++i) {
    const int d = decale(kTuilesQuarn1[i].decalage_large);
    for (ui::Control* c : {static_cast<ui::Control*>(&cadre_tuile[i]), static_cast<ui::Control*>(&image_tuile[i]),
                           static_cast<ui::Control*>(&texte_tuile[i]), static_cast<ui::Control*>(&clic_tuile[i])})
      c->set_left(c->left() + d);
  }
  for (ui::Control* c : {static_cast<ui::Control*>(&bt_prog[0]), static_cast<ui::Control*>(&im_prog[0]),
                         static_cast<ui::Control*>(&li_prog[0])})
    c->set_left(c->left() + decale(decalage_large));
  Label1.set_width(Label1.width() + decale(decalage_large));
  // Shown only where the window has room for them, left of "Fin".
  for (ui::Button* b : {&Personel, &Command4, &Command1, &Command2})
    b->set_visible(k != 0 && b->left() + b->width() <= bt_prog[0].left());
}

void quarn1::tuile(int i) {
  if (i < 0 || i >= nombre_tuiles) return;
  const TuileQuarn1& d = kTuilesQuarn1[i];
  if (*d.ecran) {
    montre(d.ecran);
  } else if (m_switchi::lit_switch(98) != 0) {
    g.rg_onglet = 3;
    montre("paradi100");
  } else {
    montre("parmod");
  }
}

void quarn1::bouton(int i) {
  switch (i) {
    case 0: relance(); break;
    case 1: montre("quarn8"); break;
    case 2: montre("parmod"); break;
    case 3: montre("tc_prog"); break;
    default: break;
  }
}

void quarn1::relance() {
  // The hub stays open on a refused write, so the owner can free the disk and try again.
  if (!quarn100::enregistre_switchs(
          "Elles restent en mémoire : libérez le disque puis cliquez de nouveau sur « Fin »."))
    return;
  quarn100::relance_caisse();
}

void quarn1::test_module_direct() {
  const std::string dernier = txt::trim(CAIS_INI::lit_parametre(parametre_module_direct));
  boite_message::message("Entre le code du module a appeler ?|" + dernier, 129);
  const std::string code = txt::trim(g.msg_texte);
  if (code.empty()) return;
  CAIS_INI::ecrit_parametre(parametre_module_direct, code);
  // Served here, not through the mailbox: no other program's request is taken for it.
  demande_interne_ = code;
  demarre();
  if (termine()) hide();
}

namespace feuille_boutons {

void increm_bout() {
  if (g.rg_saute_bouton == 0) {
    const int colonne = g.rg_colonne_bouton;
    const int compte = g.rg_compte_boutons;
    ++g.rg_colonne_bouton;
    ++g.rg_compte_boutons;
    if (compte == 35) {
      print::current().new_page();
      imp_cadres_boutons();
      g.rg_colonne_bouton = 0;
      g.rg_ligne_bouton = 0;
      g.rg_compte_boutons = 0;
    } else if (colonne == 11) {
      g.rg_colonne_bouton = 0;
      ++g.rg_ligne_bouton;
    }
  }
  g.rg_saute_bouton = 0;
}

void imp_cadres_boutons() {
  print::Printer& p = print::current();
  for (int y : {100, 3600, 7100, 10600}) p.line(100, y, 16000, y);
  for (int x = 100; x <= 15700; x += 1300) p.line(x, 100, x, 11500);
}

}  // namespace feuille_boutons
