#include "till/sales_screen/formcais1.h"

#include <chrono>
#include <cstdio>
#include <exception>
#include <system_error>

#include "common/posts/lisdoss.h"
#include "common/startup/demarrage.h"
#include "common/base/etape.h"
#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/session/postes_actifs.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/GES_CLI.h"
#include "common/display/HOR_MES.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/framework/mod_infobiul.h"
#include "common/integrity/Modclclry.h"
#include "common/keypads/calculatrice.h"
#include "common/keypads/saitact.h"
#include "common/peripherals/icc.h"
#include "common/session/CAISSE_session.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/m_switchi.h"
#include "common/tillservices/CAISSE_services.h"
#include "common/users/CAISSE_utilisateur.h"
#include "common/users/codes.h"
#include "till/held_tickets/attente.h"
#include "till/held_tickets/coupure.h"
#include "common/framework/bbignote_commandes.h"
#include "till/maintenance/menuexp.h"
#include "till/day_closure/surtick.h"
#include "till/payment/Form11.h"
#include "till/payment/ouverture_ticket.h"
#include "till/payment/reglement.h"
#include "till/sales_screen/clavier.h"
#include "till/sales_screen/touches_rapides.h"
#include "till/sale_entry/ligne_ticket.h"
#include "till/sale_entry/vente.h"
#include "till/ticket/courant.h"
#include "till/ticket/ecran_vente.h"
#include "common/articles/Cb_speciaux.h"
#include "till/sales_screen/formcais1_controles.h"
#include "till/toolbox/form2.h"
#include "till/vouchers/ticketr.h"

namespace {

// The loading goes on whatever a step meets (missing control, picture, file or record).
using etapes::etape;

using boite_message::message;

std::string trois_chiffres(int i) {
  char n[8];
  std::snprintf(n, sizeof n, "%03d", i);
  return n;
}

std::string fichier_programme_existant(const char* nom) { return recfile::resolve(fichier_programme(nom)); }

// An amount written with the amount format, right-aligned in 8 characters.
std::string montant_8(double montant) {
  return txt::right(std::string(14, ' ') + formate_montant(montant, g.format_montant), 8);
}

}  // namespace

formcais1::formcais1() : Form("formcais1") {
  set_border_style(0);
  set_back_colour(ui::rgb(44, 62, 80));
  set_key_preview(true);
  apply(formcais1_controles::table());
  abonnement_ticket_ = ticket::courant().abonne([this](ticket::Changement c) { dessine_ticket(static_cast<int>(c)); });

  Label17.on_click = [this](int i) { Label17_Click(i); };
  ifondc.on_click = [this](int i) { Label17_Click(i); };
  contro.on_dbl_click = [this] {
    g.saisie.clear();
    contro.set_caption("");
  };
  contro11.on_click = [] { reglement::contro11_Click(); };
  Timer4.on_timer = [this] {
    Timer4.set_interval(0);
    unload();
  };
  // Payment keys, first bar and function keys.
  bt_regl.on_click = [this](int i) { bt_regl_Click(i); };
  Command3D2.on_click = [this](int i) { Command3D2_Click(i); };
  // Hidden "du cli": the customers' credits follow-up, then the program ends.
  Command4.on_click = [this] {
    CAISSE::montre_ecran_enregistre("ducli");
    termine_programme();
  };
  Image3.on_click = [this] { Image3_Click(); };
  inforesto.on_click = [] {
    if (auto& demande = voisins().demande_numero_table) demande();
  };
  Image4.on_click = [this] { Image4_Click(); };
  bt_prog.on_click = [this](int i) { bt_prog_Click(i); };
  li_prog.on_click = [this](int i) { bt_prog_Click(i); };
  bt_prog2.on_click = [this](int i) { bt_prog2_Click(i); };
  li_prog2.on_click = [this](int i) { bt_prog2_Click(i); };
  lj_prog2.on_click = [this](int i) { bt_prog2_Click(i); };
  bt_prog2.on_dbl_click = [this](int) { bt_prog2_DblClick(); };
  li_prog2.on_dbl_click = [this](int) { bt_prog2_DblClick(); };
  lj_prog2.on_dbl_click = [this](int) { bt_prog2_DblClick(); };
  Timer1.on_timer = [this] { Timer1_Timer(); };
  // Quick keys, letter keys, labels and pictures of the screen actions.
  btrap.on_click = [](int i) { vente::btrap_Click(i); };
  btraf.on_click = [](int i) { vente::btrap_Click(i); };
  Command2.on_click = [](int i) { vente::Command2_Click(i); };
  btt_rap.on_click = [](int i) { vente::btt_rap_Click(i); };
  btb.on_click = [](int i) { vente::btt_rap_Click(i); };
  Label3.on_click = [] { vente::Label3_Click(); };
  // The mode's caption and its picture beside the switch are the switch too: a cashier clicks
  // what reads "Tch>Rapides".
  li_fonccc.on_click = [] { vente::Label3_Click(); };
  Image_fonc.on_click = [] { vente::Label3_Click(); };
  lab_no_ticket.on_click = [this] { lab_no_ticket_Click(); };
  chtarif.on_click = [this] { chtarif_Click(); };
  // The data folders of the installation ("Dossiers").
  Label19.on_click = [] { ui::the<lisdoss>().show_modal(); };
  Label6.on_click = [this] { bascule_mode_facture(); };
  Label6_inv.on_click = [this] { bascule_mode_facture(); };
  Image2.on_click = [this] { change_utilisateur(); };
  Label5.on_click = [this] { change_utilisateur(); };
  Label2.on_click = [this] { Label2_Click(); };
  Image23.on_click = [this] { Image23_Click(); };
  Image25.on_click = [this] { Image25_Click(); };
  Label14.on_click = [this] { Image25_Click(); };
  Image27.on_click = [this] { Image27_Click(); };
  Image31.on_click = [this] { Image31_Click(); };
  sig_cado.on_click = [this] { sig_cado_Click(); };
  Frame1.on_click = [this] { Frame1.set_visible(false); };
  siginter.on_click = [this] { siginter.set_visible(false); };
  Label18.on_click = [this] { afff_nom.set_visible(false); };
  ticket.on_dbl_click = [this] { ticket.set_visible(false); };
  // The lines keep their tags for the validation and the receipt; the list shows their text.
  ticket.affichage = ligne_ticket::texte_affiche;
  Timer5.on_timer = [this] { Timer5_Timer(); };
  Timer2.on_timer = [this] { Timer2_Timer(); };
  Timer3.on_timer = [this] { Timer3_Timer(); };
}

formcais1::Services& formcais1::services() {
  static Services s{vente::analyse_code_saisi, vente::calcule_totaux, reglement::valide_ticket, vente::verifie_fidelite,
                    [] { ui::the<formcais1>().affiche_afficheur(); }};
  return s;
}

std::string formcais1::texte_probleme(const std::string& operation, int numero, const std::string& texte) {
  return ecran_vente::texte_probleme(operation, numero, texte);
}

// ---- Loading ----------------------------------------------------------------------------------

formcais1::~formcais1() { ticket::courant().desabonne(abonnement_ticket_); }

void formcais1::dessine_ticket(int quoi) {
  const ticket::Courant& t = ticket::courant();
  auto redessine = [](ui::ListBox& liste, const std::vector<std::string>& lignes) {
    // The usual change is one line added at the end: the list keeps its place and takes it.
    const int n = liste.list_count();
    bool suite = n <= static_cast<int>(lignes.size());
    for (int i = 0; suite && i < n; ++i) suite = liste.list(i) == lignes[static_cast<std::size_t>(i)];
    if (!suite) liste.clear();
    for (std::size_t i = suite ? static_cast<std::size_t>(n) : 0; i < lignes.size(); ++i) liste.add_item(lignes[i]);
  };
  const auto c = static_cast<ticket::Changement>(quoi);
  const bool tout = quoi < 0;
  if (tout || c == ticket::Changement::legende) Label1.set_caption(t.legende_affichee());
  if (tout || c == ticket::Changement::lignes) redessine(ticket, t.lignes());
  if (tout || c == ticket::Changement::rappel) redessine(List1, t.rappel());
  if (!tout) dessine_affichage(quoi);
}

void formcais1::dessine_affichage_tenu() {
  const ticket::Courant& t = ticket::courant();
  using C = ticket::Changement;
  const std::pair<bool, C> tenus[] = {{!t.montants().total.empty(), C::montants},
                                      {t.facture(), C::facture},
                                      {t.attente(), C::attente},
                                      {t.gratuit(), C::gratuit},
                                      {t.carte_pleine(), C::carte},
                                      {!t.remise().empty(), C::remise}};
  for (const auto& [tenu, partie] : tenus)
    if (tenu) dessine_affichage(static_cast<int>(partie));
}

void formcais1::dessine_affichage(int quoi) {
  const ticket::Courant& t = ticket::courant();
  switch (static_cast<ticket::Changement>(quoi)) {
    case ticket::Changement::montants:
      dessine_montants();
      break;
    case ticket::Changement::facture:
      montre_marque(Label6, t.facture());
      montre_marque(Label6_inv, !t.facture());
      break;
    case ticket::Changement::attente:
      montre_marque(sig_attente, t.attente());
      break;
    case ticket::Changement::gratuit:
      if (t.gratuit()) prdgratuit.set_caption("Produit GRATUIT");
      montre_marque(prdgratuit, t.gratuit());
      break;
    case ticket::Changement::carte:
      sig_fidelite1.set_caption(t.texte_carte());
      montre_marque(sig_fidelite, t.carte_pleine());
      montre_marque(sig_fidelite1, t.carte_pleine());
      break;
    case ticket::Changement::remise:
      Label4.set_caption(t.remise());
      Label4.set_tooltip(t.remise().empty() ? "" : remises::kRegleRemise);
      montre_marque(Label4, !t.remise().empty());
      break;
    case ticket::Changement::papier: {
      Label2.set_caption(t.papier());
      // One line (210 twips) up for each line added, while its top is past 2020.
      int haut = formcais1_controles::kHautPapier, montee = 0;
      for (; montee < t.montee_papier() && haut > 2020; ++montee) haut -= 210;
      ticket2.move(ticket2.left(), haut, -1, formcais1_controles::kHauteurPapier + 210 * montee);
      break;
    }
    default:
      break;
  }
}

void formcais1::load() {
  // A screen loaded afresh starts with an empty ticket list and no recalled ticket.
  ticket::courant().vide_lignes();
  ticket::courant().vide_rappel();
  dessine_ticket(-1);
  fin_programme_ = false;
  visibles_menu_.clear();
  saisie_au_reglement = client_par_carte = plusieurs_cartes = composant_menu = reprise_depot = 0;
  etape([this] { gesecra::plein_ecran_large(*this); });
  etape([this] { date_et_titre(); });
  etape([this] { images_personnelles(); });
  etape([this] { menu_fonction.move(formcais1_controles::kMenuLeft, 1740); });
  etape([this] { verifie_jour_cloture(); });
  etape([] { g.boutons_images = static_cast<int16_t>(m_switchi::lit_switch(195) * -1985); });
  // The preparation reads the screen format; the options below size the window again.
  if (g.preparation_faite == 0) preparation_unique();
  etape([this] { montre_menu_fonctions(g.menu_fonctions_permanent != 0); });
  etape([] {
    if (const auto& ouvre = demarrage::services().ouvre_table_langue) ouvre(g.numero_langue);
  });
  applique_options();
  fin_chargement();
  // Loaded afresh, the controls show no amount and no mark but those the ticket holds.
  if (loaded()) dessine_affichage_tenu();
}

void formcais1::date_et_titre() {
  g.date_du_jour_texte = dates::today();
  ticket::courant().montre_date(g.date_du_jour_texte);
  g.saisie.clear();
  const std::string nom = txt::trim(g.textes_edition.at(g.indice_edition + 11));
  set_caption(nom.empty() ? g.banniere_version : nom + " - " + g.banniere_version);
}

void formcais1::images_personnelles() {
  const std::string p = CAIS_INI::lit_parametre(3008);
  if (!txt::starts_with(p, "#P#")) return;
  auto voulu = [&](int c) { return txt::mid(p, c, 1) == "1"; };
  if (voulu(4)) etape([this] { command1.load_picture(fichier_programme_existant("persimg_000.gif")); });
  if (voulu(5))
    etape([this] {
      panel3D9.set_border_style(0);
      panel3D9.load_picture(fichier_programme_existant("persimg_001.gif"));
      Line1.each([](ui::Line& l) { l.set_visible(false); });
      Line4.set_visible(false);
    });
  if (voulu(10))
    etape([this] {
      Image25.load_picture(fichier_programme_existant("persimg_006.gif"));
      Label14.set_visible(false);
    });
}

void formcais1::verifie_jour_cloture() {
  g.date_jour_caisse = dates::now().date;
  g.jour_cloture = 0;
  const std::string texte = postes_actifs::derniere_cloture();
  g.texte_derniere_cloture = texte;
  g.valeur_param_1945 = txt::val(CAIS_INI::lit_parametre(1945));
  dates::Date d;
  if (!dates::parse(texte, d)) return;
  g.date_derniere_cloture = d;
  if (dates::key(d) < dates::key(g.date_jour_caisse)) return;
  message(postes_actifs::message_jour_clos(texte));
  g.jour_cloture = -1;
}

void formcais1::preparation_unique() {
  etape([] { CAISSE::prepare_session(); });
  etape([this] { lit_seuils(); });
  etape([] { vente::prepare_vente(); });
  etape([] {
    g.mode_commande = 0;
    g.crlf = "\r\n";
    g.code_reglement_special.clear();
    g.options_actives.fill(-1);
  });
  etape([] { CAISSE::charge_codes_reglement(); });
  g.decimal_saisie = ".";
  g.preparation_faite = -1;
  etape([] { g.coef_code_poids = txt::val(CAIS_INI::lit_tag_ou_defaut(74, "#C#", "1")); });
  etape([] { Cb_speciaux::charge_codes_speciaux(); });
  etape([] { g.ticket_usb_t3 = static_cast<int16_t>(txt::val(CAIS_INI::lit_parametre(160))); });
  etape([] { g.ticket_delai = static_cast<int16_t>(m_switchi::lit_switch(126)); });
  etape([] { CAIS_INI::charge_familles(); });
  etape([] { g.mode_touches_familles = static_cast<int16_t>(txt::val(CAIS_INI::lit_parametre(88))); });
  if (g.menu_fonctions_permanent != 0) g.mode_touches_familles = 0;

  etape([this] { ticket2.set_picture(ressources().ticket2.picture()); });
  etape([this] {
    btrap[0].set_font({g.police_touches.empty() ? btrap[0].font().name : g.police_touches,
                       g.taille_police_touches > 0 ? g.taille_police_touches : btrap[0].font().size, true});
    if (g.couleur_police_touches != 0) btrap[0].set_fore_colour(g.couleur_police_touches);
    btt_rap[0].set_font({g.police_familles.empty() ? btt_rap[0].font().name : g.police_familles,
                         g.taille_police_familles > 0 ? g.taille_police_familles : btt_rap[0].font().size, true});
    if (g.couleur_police_familles != 0) btt_rap[0].set_fore_colour(g.couleur_police_familles);
  });
  etape([this] {
    afff_nom.move(15150, 60);
    afff_nom.set_width(4730);
    Shape2.set_width(afff_nom.width() - 45);
  });
  etape([this] { cree_touches_rapides(); });
  etape([] { vente::charge_mt(); });
  etape([this] { cree_touches_lettres(); });
  etape([this] { cree_touches_fonction(); });
  etape([this] { dessine_rangees(); });
  etape([this] { Label19.set_visible(true); });
  etape([] { reglement::affiche_boutons_reglements(); });
  premiere_barre();
  etape([this] { avis_avoirs(); });
  etape([] { HOR_MES::copie_parametres_locaux(); });
  etape([this] {
    if (txt::val(CAIS_INI::lit_parametre(2006)) != 0) Timer3.set_interval(5000);
  });
}

void formcais1::lit_seuils() {
  g.seuil_montant_ligne = txt::val(CAIS_INI::lit_tag_ou_defaut(3013, "#I#", "1000"));
  g.seuil_cagnotte = txt::val(CAIS_INI::lit_tag_ou_defaut(3024, "#M#", "5"));
}

void formcais1::cree_touches_rapides() {
  btraf[0].move(10230, 1740, 1635);
  const int dernier = g.mode_ecran_large == 1 ? 47 : 23;
  for (int i = 1; i <= dernier; ++i) {
    ui::Image& k = btraf.exists(i) ? btraf[i] : btraf.load(i);
    ui::Label& c = btrap.exists(i) ? btrap[i] : btrap.load(i);
    k.move(10230 + 1650 * (i / 8), 1740 + 960 * (i % 8));
    c.move(k.left() + 100, k.top() + 45);
    k.set_visible(true);
    c.set_visible(true);
  }
}

void formcais1::cree_touches_lettres() {
  ui::Image& premiere = btb[0];
  premiere.set_width(1635);
  for (int i = 1; i <= 19; ++i) {
    ui::Image& k = btb.exists(i) ? btb[i] : btb.load(i);
    ui::Label& c = btt_rap.exists(i) ? btt_rap[i] : btt_rap.load(i);
    k.move(premiere.left() + 1605 * (i % 5), premiere.top() + 960 * (i / 5), 1635);
    k.set_visible(true);
    c.move(k.left() + 60, k.top() + 60);
    c.zorder(0);
    c.set_visible(true);
    c.set_caption(std::to_string(i));
  }
}

// Keys 0 to 20 of the first page, three columns of seven inside `etadd2`.
void formcais1::cree_touches_fonction() {
  bbignote::ouvre_commandes_programmables();
  const pic::Picture& face = ressources().bt_fonc[46].picture();
  for (int i = 20; i >= 0; --i) {
    if (i != 0) {
      if (!bt_prog2.exists(i)) bt_prog2.load(i);
      if (!ic_prog2.exists(i)) ic_prog2.load(i);
      if (!li_prog2.exists(i)) li_prog2.load(i);
      if (!lj_prog2.exists(i)) lj_prog2.load(i);
    }
    bt_prog2[i].set_picture(face);
    bt_prog2[i].move(etadd2.left() + 1650 * (i / 7), etadd2.top() + 960 * (i % 7));
  }
  bt_prog2[0].zorder(0);
}

void formcais1::dessine_touche(int i, int enregistrement, const std::string& rangee) {
  g.fiche_touche = enr_article::read(bbignote::commandes_programmables(), enregistrement);
  const std::string texte = rangee.empty() ? txt::trim(g.fiche_touche.zone_infos) : rangee;
  if (texte.empty()) return;
  bouton_prog::affiche_touche_fonction(*this, trois_chiffres(i) + ":" + texte);
}

void formcais1::dessine_rangees() {
  for (int i = 0; i <= 20; ++i) etape([&] { dessine_touche(i, i + 1, ""); });
  for (int i = 50; i <= 70; ++i) etape([&] { dessine_touche(i, i + 1, ""); });
  if (g.mode_ecran_large == 1)
    for (int i = 21; i <= 23; ++i)
      etape([&] {
        bt_prog2[i].move(13530 + 1650 * (i - 21), 9570);
        dessine_touche(i, i + 1, "");
      });
  etape([&] {
    bt_prog2[100].move(g.mode_ecran_large == 1 ? 18490 : 13530, 9570);
    dessine_touche(100, 100, "108:Sortie              :Echap:     :/SORTFINE/  :Fermer le programme");
  });
  etape([&] { dessine_touche(101, 101, "109:Fonctions           :F9   :     :/TCHFONCC/  :Afficher Fontions"); });
  bbignote::ferme_commandes_programmables();
  g.fiche_touche = enr_article{};

  // What the rows made visible on the two pages shows and hides with the menu.
  for (const char* nom : {"bt_prog2", "ic_prog2", "li_prog2", "lj_prog2"})
    for (int i = 0; i <= 70; ++i) {
      if (i > 20 && i < 50) continue;
      if (ui::Control* c = find(nom, i); c && c->visible()) visibles_menu_.insert({nom, i});
    }
}

void formcais1::premiere_barre() {
  auto bouton = [this](const std::string& description) {
    etape([&] { bouton_prog::affiche_bouton_prog(*this, description); });
  };
  for (const char* d : {"005:103:Clients", "008:049:Outils", "003:118:  ", "004:118:  "}) bouton(d);
  etape([] {
    const std::string p89 = CAIS_INI::lit_parametre(89);
    g.mode_badges = static_cast<int16_t>(txt::val(txt::mid(p89, 1, 2)));
    g.option_badge_2 = static_cast<int16_t>(txt::val(txt::mid(p89, 4, 2)));
  });
  if (m_switchi::lit_switch(13) != 0) bouton("003:083:Remises");
  if (m_switchi::lit_switch(16) != 0) bouton("003:000:Editions");
  if (m_switchi::lit_switch(18) != 0) bouton("008:105:Avoir");
  if (m_switchi::lit_switch(34) != 0) bouton("008:139:Détail");
  if (m_switchi::lit_switch(129) != 0) g.bouton_devis_barre = 1;
  etape([this] { bt_prog[6].move(4110, 1980); });
  if (g.consultation_archive == -1) {
    prdgratuit.set_caption("Version Consultation");
    montre_marque(prdgratuit, true);
  }
  if (g.mode_commandes == 1) {
    etape([&] {
      std::string p = CAIS_INI::lit_parametre(1995);
      if (txt::trim(p).empty()) CAIS_INI::ecrit_parametre(1995, p = "saisie        158");
      bouton("003:" + txt::mid(p, 15, 3) + ":" + txt::trim(txt::left(p, 13)));
    });
    etape([&] {
      std::string p = CAIS_INI::lit_parametre(1996);
      if (txt::trim(p).empty()) CAIS_INI::ecrit_parametre(1996, p = "Facture       096");
      bouton("004:" + txt::mid(p, 15, 3) + ":" + txt::trim(txt::left(p, 14)));
    });
    etape([] { g.option_commande_auto = static_cast<int16_t>(txt::val(CAIS_INI::lit_parametre(26))); });
  }
  if (g.mode_badges == 1) bouton("004:154:Badges");
}

void formcais1::avis_avoirs() {
  if (CAIS_INI::a_tag(CAIS_INI::lit_parametre(2366), "#II#")) return;
  message("Le module avoir/trop perçu a évolué, merci de vérifier les informations sur la page suivante.");
  etape([] { ui::the<ticketr>().show_modal(); });
  CAIS_INI::ecrit_parametre(2366, "#II#" + dates::stamp_date(dates::now().date));
}

void formcais1::fin_chargement() {
  if (g.jour_cloture == -1) {
    if (!jour_force()) {
      termine_programme();
      return;
    }
    g.attente_outils = -1;
    etape([] { ui::the<form2>().show(); });
    // The tools menu clears the flag at the end of its own loading.
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (g.attente_outils == -1 && std::chrono::steady_clock::now() < limite) ui::do_events();
    if (g.attente_outils == -1) {
      g.attente_outils = 0;
      etape([] { message("Le menu des outils ne s'est pas ouvert dans le délai prévu."); });
    }
    Timer4.set_interval(500);
    return;
  }
  etape([] {
    if (!txt::trim(ressources().label_coupure.caption()).empty()) return;
    // A marker left by a run killed mid-ticket: the ticket offered back below marks itself again,
    // and one the power-cut journal lost is told there.
    const postes_actifs::TicketOuvert marque =
        g.numero_ticket == 0 ? postes_actifs::ticket_du_poste() : postes_actifs::TicketOuvert{};
    if (g.numero_ticket == 0) postes_actifs::libere_ticket();
    attente::reprend_fichiers_du_poste();
    coupure::verifie_si_coupure(marque);
  });
  set_mouse_pointer(ui::vbArrow);
  if (g.clotures_en_retard == -1) etape([] { ui::the<surtick>().show_modal(); });
  if (g.clotures_en_retard == -2) etape([] { ui::the<menuexp>().show_modal(); });
  ui::do_events();
}

// A user without right 1 needs a technical password to open a closed day. The right is read
// as stored: developer mode opens no closed day.
bool formcais1::jour_force() {
  if (txt::mid(g.droits_utilisateur, 1, 1) == "1") return true;
  signal_no();
  if (!codes::demande_mot_passe_technique()) {
    message("Vous n'avez pas l'autorisation d'accéder au back office !");
    return false;
  }
  Modclclry::journalise_evenement("C5Forcage autorisation back office caisse cloturée");
  return true;
}

void formcais1::termine_programme() {
  fin_programme_ = true;
  etape([] {
    if (auto& ferme = CAISSE::services_session().ferme_fichiers) ferme();
  });
  unload();
}

namespace {

// Turns the function menu's page in 4/3: the first page (keys 0 to 20, out of view) slides over
// the second (keys 50 to 70, hidden under it), or back. The frame and every key drawn inside it
// move together (this layer has no containers); the second page's keys come back as the menu
// shows them.
void tourne_page_fonctions(formcais1& f, bool premiere) {
  const int dx = (premiere ? formcais1_controles::kEtadd1Left : formcais1_controles::kEtadd2Left) - f.etadd2.left();
  if (dx == 0) return;
  f.etadd2.set_left(f.etadd2.left() + dx);
  if (premiere) f.etadd2.zorder(0);
  for (const char* nom : {"bt_prog2", "ic_prog2", "li_prog2", "lj_prog2"})
    for (int i = 0; i <= 70; ++i) {
      if (i > 20 && i < 50) continue;
      ui::Control* c = f.find(nom, i);
      if (!c) continue;
      if (i >= 50) {
        if (premiere) c->set_visible(false);
        continue;
      }
      c->set_left(c->left() + dx);
      if (premiere) c->zorder(0);
    }
  if (!premiere) f.montre_menu_fonctions(f.menu_fonction.visible());
}

}  // namespace

void formcais1::Image27_Click() { tourne_page_fonctions(*this, true); }
void formcais1::Image31_Click() { tourne_page_fonctions(*this, false); }

void formcais1::montre_menu_fonctions(bool visible) {
  for (ui::Control* c : {static_cast<ui::Control*>(&menu_fonction), static_cast<ui::Control*>(&etadd1),
                         static_cast<ui::Control*>(&etadd2)})
    c->set_visible(visible);
  for (const auto& [nom, i] : visibles_menu_)
    if (ui::Control* c = find(nom, i)) {
      c->set_visible(visible);
      if (visible) c->zorder(0);
    }
  if (g.mode_ecran_large != 1)
    for (ui::Image* fleche : {&Image27, &Image31}) {
      fleche->set_visible(visible);
      if (visible) fleche->zorder(0);
    }
  if (!visible) tourne_page_fonctions(*this, false);
}

void formcais1::signal_no() { mod_infobiul::affiche_bulle("", "9"); }

// ---- Keyboard and keypad --------------------------------------------------------------------

void formcais1::form_key_down(int& key_code, int shift) { reglement::Form_KeyDown(key_code, shift); }

void formcais1::form_key_press(int& key_ascii) { reglement::Form_KeyPress(key_ascii); }

void formcais1::Label17_Click(int index) {
  if (index != 10) {
    traite_touche_saisie(index);
    return;
  }
  if (m_switchi::lit_switch(1) == 0) {
    traite_touche_saisie(0);
    traite_touche_saisie(0);
    return;
  }
  g.texte_travail.clear();
  ui::the<saitact>().show_modal();
  if (g.texte_travail.empty()) return;
  g.saisie = g.texte_travail;
  traite_touche_saisie(10);
}

void formcais1::pas(const std::function<void()>& f) {
  try {
    f();
  } catch (const std::system_error& e) {
    etape([&] { message(texte_probleme("1060", e.code().value(), e.what())); });
  } catch (const std::exception& e) {
    etape([&] { message(texte_probleme("1060", 5, e.what())); });
  }
}

void formcais1::traite_touche_saisie(int code) {
  if (txt::starts_with(g.saisie, "$")) {
    pas([this] { recherche_fidelite(); });
    return;
  }
  pas([] {
    if (txt::trim(g.code_famille_ligne).empty()) g.code_famille_ligne = "A";
  });
  pas([&] {
    if (code >= 0 && code <= 9) {
      g.saisie += static_cast<char>('0' + code);
      affiche_saisie();
    } else if (code == 10) {
      touche_entree();
    } else if (code == 11) {
      g.saisie += g.decimal_saisie;
      affiche_saisie();
    } else if (code == 12) {
      touche_correction();
    } else if (code == 13) {
      services().analyse_code_saisi();
      g.saisie = "-";
      affiche_saisie();
    } else if (code == 14) {
      touche_total();
    } else if (code == 15) {
      touche_quantite();
    } else if (code == 16) {
      g.saisie.clear();
      affiche_saisie();
    }
  });
  pas([this] {
    if (Picture1.visible()) Picture1.set_focus();
  });
}

// "$" and a customer number: shows that customer and runs its loyalty check. The number is
// bounded by the file's count of record 1, so a number past the file reads no record.
void formcais1::recherche_fidelite() {
  const long n = static_cast<long>(txt::val(txt::mid(g.saisie, 2)));
  g.saisie.clear();
  ticket::courant().retire_carte();
  Label7.set_visible(false);
  // Opening the file loads its header into the card buffer: the ticket's card is kept.
  const enr_fiche carte_ticket = g.fiche_client;
  const bool ouvert = GES_CLI::ouvre_clients();
  g.fiche_client = carte_ticket;
  if (!ouvert) return;
  if (n < 1 || n > g.nb_fiches_clients) return;
  // Read into its own record: the ticket's customer card stays in g.fiche_client.
  const enr_fiche fiche = enr_fiche::read(GES_CLI::fichier_clients(), n + 1);
  char numero[16];
  std::snprintf(numero, sizeof numero, "%04ld", n);
  Label7.set_caption("C:" + std::string(numero) + "-" + txt::pad_right(fiche.nom, 40));
  Label7.set_visible(true);
  g.client_fidelite = static_cast<int32_t>(n);  // the check reads this card, not the ticket's
  services().verifie_fidelite();
}

void formcais1::touche_entree() {
  if (!txt::trim(g.saisie).empty()) {
    services().analyse_code_saisi();
    g.saisie.clear();
    affiche_saisie();
  }
  if (g.afficheur_actif == 0) return;
  const double montant = txt::val(g.montant_affiche);
  afficheur_client(txt::pad_right(txt::left(g.libelle_ligne, 12), 12) + montant_8(montant),
                   "Sous Total :" + montant_8(g.total_ticket));
}

void formcais1::touche_correction() {
  if (txt::len(g.saisie) >= 2) {
    g.saisie = txt::left(g.saisie, txt::len(g.saisie) - 1);
    affiche_saisie();
    return;
  }
  g.saisie.clear();
  contro.set_caption("");
  g.montant_affiche.clear();
  services().affiche_afficheur();
  if (g.afficheur_actif != 0)
    afficheur_client(txt::trim(CAIS_INI::lit_parametre(29)), txt::trim(CAIS_INI::lit_parametre(30)));
}

void formcais1::touche_total() {
  std::string code_mis_de_cote;
  if (!g.code_reglement_special.empty()) {
    code_mis_de_cote = g.code_reglement_special;
    g.code_reglement_special.clear();
    saisie_au_reglement = -1;
  }
  // The code comes back before the validation, whatever the analysis and totals met.
  struct Remet {
    std::string& code;
    int& drapeau;
    bool fait = false;
    void operator()() {
      if (fait) return;
      fait = true;
      if (!code.empty()) g.code_reglement_special = code;
      drapeau = 0;
    }
    ~Remet() { (*this)(); }
  } remet{code_mis_de_cote, saisie_au_reglement};
  pas([this] {
    services().analyse_code_saisi();
    g.saisie.clear();
    affiche_saisie();
  });
  pas([] {
    g.montant_affiche = std::string(14, '-');
    services().calcule_totaux();
  });
  g.montant_affiche = formate_montant(g.total_ticket, g.format_montant);
  remet();
  pas([] { services().affiche_afficheur(); });
  pas([] { services().calcule_totaux(); });
  pas([] { services().valide_ticket(); });
  // A ticket that could not be journalled stays current: the next total key retries it.
  if (reglement::validation_en_echec()) return;
  g.ticket_vide = -1;
  ticket::courant().passe(ticket::Etat::ferme);
  g.total_ticket = 0;
  // The next ticket interrupted by a power cut, once the one brought back is validated.
  pas([] { coupure::offre_ticket_suivant(); });
}

void formcais1::touche_quantite() {
  const double q = txt::val(g.saisie);
  g.quantite_saisie = q;
  if (q > 100 || q < -100) {
    g.msg_icone = 57;
    message("Attention, vous avez entré une quantité inhabituelle de " + g.crlf + g.saisie + g.crlf +
                ", confirmez cette saisie ?",
            4);
    if (g.msg_reponse != 6) {
      g.saisie.clear();
      g.quantite_saisie = 0;
    }
  }
  contro11.set_caption(g.saisie + " x ");
  g.saisie.clear();
  affiche_saisie();
}

void formcais1::afficheur_client(const std::string& ligne1, const std::string& ligne2) {
  g.afficheur_ligne_1 = ligne1;
  g.afficheur_ligne_2 = ligne2;
  HOR_MES::affiche_afficheur(ligne1, ligne2, MSCommaff);
}

void formcais1::affiche_saisie() {
  contro.set_caption(g.saisie);
  if (g.echo_afficheur != 0 && txt::val(g.saisie) != 0) {
    g.montant_affiche = g.saisie;
    services().affiche_afficheur();
  }
}
