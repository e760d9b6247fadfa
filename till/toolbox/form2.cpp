#include "till/toolbox/form2.h"

#include <array>

#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/articles/reindex.h"
#include "common/base/text.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/dialogs/ch_date.h"
#include "common/dialogs/doubleoui.h"
#include "common/documents/GES_FACT.h"
#include "common/framework/bbignote_commandes.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/framework/images.h"
#include "common/framework/mod_infobiul.h"
#include "common/posts/fin_programme.h"
#include "common/session/CAISSE_session.h"
#include "common/session/ecran_absent.h"
#include "common/stores/CAISSE.h"
#include "common/stores/CAIS_INI.h"
#include "common/tillservices/CAISSE_services.h"
#include "common/users/CAISSE_utilisateur.h"
#include "till/held_tickets/coupure.h"
#include "till/ticket/ecran_vente.h"
#include "till/toolbox/favoris.h"

namespace {

using ui::Kind;
using menu_outils::Entree;
using menu_outils::Operation;
using boite_message::message;

constexpr const char* bientot = "Bientôt disponible";
constexpr const char* indisponible = CAISSE::texte_module_indisponible;

constexpr ui::Colour kGroupeChoisi = ui::rgb(255, 214, 140);
constexpr ui::FontDef kTitre{"Arial", 18, true};
constexpr ui::FontDef kGroupe{"Arial", 11, true};
constexpr ui::FontDef kEntree{"Arial", 10, true};
constexpr ui::FontDef kLegende{"Arial", 8.25, true};
constexpr ui::FontDef kFavori{"Arial", 7.5, true};
constexpr ui::Style kFace{.visible = false, .stretch = true};
constexpr ui::Style kLegendeBouton{.visible = false, .alignment = ui::vbCenter, .transparent = true};
constexpr ui::Style kCache{.visible = false, .word_wrap = true};

// Places: the groups in a column on the left, the group's entries on two columns of nine,
// the favourites on two rows of ten below them, the button bar under the groups.
constexpr int kGauche = 240, kHaut = 960;
constexpr int kGroupeL = 3360, kGroupeH = 780, kGroupePas = 900;
constexpr int kEntreeX = 3840, kEntreeL = 5520, kEntreeH = 600, kEntreePasX = 5640, kEntreePasY = 680;
constexpr int kColonnes = 2;
constexpr int kFavoriPas = 1116, kFavoriCote = 840, kFavoriHaut = 7440, kFavoriRangee = 1320;
constexpr int kBarreHaut = 8280, kBoutonCote = 1095, kBoutonPas = 1140;

// Button bar places: index, left, top.
constexpr std::array<std::array<int, 3>, 5> kBoutons = {{
    {0, kGauche, kBarreHaut},
    {1, kGauche + kBoutonPas, kBarreHaut},
    {2, kGauche + 2 * kBoutonPas, kBarreHaut},
    {3, kGauche + kBoutonPas, kBarreHaut + 1200},
    {9, kGauche, kBarreHaut + 1200},
}};

constexpr int kNombre = 2 + form2::nombre_groupes + form2::nombre_entrees + 2 * favoris::nombre + 3 * static_cast<int>(kBoutons.size()) + 2;

constexpr std::array<ui::ControlDef, kNombre> table() {
  std::array<ui::ControlDef, kNombre> t{};
  int k = 0;
  t[k++] = {"Label1", 0, Kind::label, kGauche, 120, 14880, 600, "Menu Outils", kTitre, "",
            {.alignment = ui::vbCenter, .transparent = true}};
  for (int i = 0; i < form2::nombre_groupes; ++i)
    t[k++] = {"menu_groupe", i, Kind::button, kGauche, kHaut + i * kGroupePas, kGroupeL, kGroupeH, "", kGroupe, "",
              {.word_wrap = true}};
  for (int i = 0; i < form2::nombre_entrees; ++i)
    t[k++] = {"entree", i, Kind::button, kEntreeX + (i % kColonnes) * kEntreePasX, kHaut + (i / kColonnes) * kEntreePasY,
              kEntreeL,
              kEntreeH, "", kEntree, "", kCache};
  t[k++] = {"Label3", 0, Kind::label, kEntreeX, kFavoriHaut - 360, 3600, 300, "Favoris", kEntree, "",
            {.transparent = true}};
  for (int n = 1; n <= favoris::nombre; ++n) {
    const int x = kEntreeX + ((n - 1) % 10) * kFavoriPas, y = kFavoriHaut + ((n - 1) / 10) * kFavoriRangee;
    t[k++] = {"favori", n, Kind::image, x + (kFavoriPas - kFavoriCote) / 2, y, kFavoriCote, kFavoriCote, "", {}, "",
              kFace};
    t[k++] = {"li_favori", n, Kind::label, x + 8, y + kFavoriCote, kFavoriPas - 16, 420, "", kFavori, "",
              {.visible = false, .alignment = ui::vbCenter, .transparent = true, .word_wrap = true}};
  }
  for (const auto& [i, x, y] : kBoutons) {
    t[k++] = {"bt_prog", i, Kind::image, x, y, kBoutonCote, kBoutonCote, "", {}, "", kFace};
    t[k++] = {"im_prog", i, Kind::image, x + 300, y + 90, 495, 495, "", {}, "", kFace};
    t[k++] = {"li_prog", i, Kind::label, x + 30, y + 690, 1035, 255, "", kLegende, "", kLegendeBouton};
  }
  t[k++] = {"Timer1", 0, Kind::timer, 0, 0, 0, 0};
  t[k++] = {"siginter", 0, Kind::image, 0, 0, 0, 0, "", {}, "", {.visible = false}};  // access-refused sign
  return t;
}

constexpr auto kControls = table();

constexpr const char* kRetour = "000:108:Retour";
constexpr const char* kQuitter = "001:129:Quitter";
constexpr const char* kTouches = "002:126:Touches";
constexpr const char* kReindex = "003:127:Réindex";
constexpr const char* kCompos = "009:123:Compos";

// Milliseconds between handing a module code's screen back and unloading the toolbox.
constexpr int kDelaiDechargement = 500;

void montre_ecran_vente() { ecran_vente::fait(ecran_vente::ecran().montre); }

// The sales screen's routine asks, sends request 6061 and ends the till (the program's loop stops
// on fin_programme::demande(), menu and all).
void programme_touches() { ecran_vente::fait(ecran_vente::ecran().programme_touches); }

bool question(const std::string& texte) {
  message(texte, 4);
  return g.msg_reponse == 6;
}

}  // namespace

form2::form2() : Form("form2") {
  set_caption("Menu Outils");
  set_key_preview(true);  // Escape goes back to the sales screen whatever has the focus
  set_border_style(0);
  apply(kControls);
  menu_groupe.on_click = [this](int i) { montre_groupe(i); };
  entree.on_click = [this](int i) {
    if (en_pages() && i == nombre_entrees - 1) {
      page_ = (page_ + 1) * par_page() >= static_cast<int>(montrees_.size()) ? 0 : page_ + 1;
      affiche_page();
      return;
    }
    const int n = page_ * par_page() + i;
    if (n < static_cast<int>(montrees_.size())) lance(montrees_[static_cast<size_t>(n)]);
  };
  auto favori_clic = [this](int n) {
    const std::string tag = favori[n].tag();
    if (!tag.empty()) lance(menu_outils::entree_favori(tag));
  };
  favori.on_click = favori_clic;
  li_favori.on_click = favori_clic;
  bt_prog.on_click = [this](int i) { bouton(i); };
  li_prog.on_click = [this](int i) { bouton(i); };
  siginter.on_click = [this] { siginter.set_visible(false); };
  Timer1.on_timer = [this] {
    Timer1.set_interval(0);
    unload();
  };
}

void form2::load() {
  gesecra::plein_ecran(*this);
  etapes::etape([this] { gesecra::applique_couleurs(*this); });
  rend_la_main_ = false;
  const bool jour_clos = g.jour_cloture == -1;
  for (const char* b : {kRetour, kQuitter, kTouches, kReindex, kCompos}) {
    if ((b == kRetour && jour_clos) || (b == kQuitter && !jour_clos)) continue;
    etapes::etape([&] { bouton_prog::affiche_bouton_prog(*this, b); });
  }
  for (const auto& [i, pret] : {std::pair{2, CAISSE::ecran_enregistre("ges_touc")},
                                {3, CAISSE::ecran_enregistre("reindex")}, {9, CAISSE::ecran_enregistre("creartico")}}) {
    for (ui::Control* c : {static_cast<ui::Control*>(&bt_prog[i]), static_cast<ui::Control*>(&li_prog[i])}) {
      c->set_enabled(pret);
      c->set_tooltip(pret ? "" : bientot);
    }
  }
  toutes_ = menu_outils::entrees(g.num_poste, CAIS_INI::lit_parametre(2362));
  for (int i = 0; i < nombre_groupes; ++i) {
    const auto gr = menu_outils::groupes[i];
    menu_groupe[i].set_caption(menu_outils::libelle_groupe(gr));
  }
  montre_groupe(0);
  etapes::etape([this] {
    if (favoris::a_generer()) genere_favoris_standards();
    init_favo2();
    bbignote::ferme_commandes_favorites();
  });
  if (!txt::trim(g.code_module_outils).empty()) {
    const std::string code = g.code_module_outils;
    etapes::etape([&] { execute_code(code); });
    g.code_module_outils.clear();
    g.total_ticket = 0;
    rend_la_main_ = true;
  }
  g.attente_outils = 0;
  g.preparation_faite = 0;
  g.total_ticket = 0;
}

// After a module code the toolbox steps aside once shown: the sales screen comes back and the
// toolbox unloads shortly after.
void form2::activate() {
  if (!rend_la_main_) return;
  rend_la_main_ = false;
  hide();
  montre_ecran_vente();
  Timer1.set_interval(kDelaiDechargement);
}

// ---- Menus ------------------------------------------------------------------------------------

void form2::montre_groupe(int i) {
  if (i < 0 || i >= nombre_groupes) return;
  groupe_ = i;
  page_ = 0;
  montrees_.clear();
  for (const Entree& e : toutes_)
    if (e.groupe == menu_outils::groupes[i]) montrees_.push_back(e);
  for (int k = 0; k < nombre_groupes; ++k) menu_groupe[k].set_back_colour(k == i ? kGroupeChoisi : ui::colour_button_face);
  affiche_page();
}

int form2::par_page() const { return en_pages() ? nombre_entrees - 1 : nombre_entrees; }

void form2::affiche_page() {
  const int debut = page_ * par_page();
  for (int k = 0; k < nombre_entrees; ++k) {
    ui::Button& b = entree[k];
    if (en_pages() && k == nombre_entrees - 1) {
      b.set_visible(true);
      b.set_caption(suite_entrees);
      b.set_enabled(true);
      b.set_tooltip("");
      continue;
    }
    const int n = debut + k;
    const bool montree = k < par_page() && n < static_cast<int>(montrees_.size());
    b.set_visible(montree);
    if (!montree) continue;
    const Entree& e = montrees_[static_cast<size_t>(n)];
    const bool pret = menu_outils::disponible(e);
    b.set_caption(e.libelle);
    b.set_enabled(pret);
    b.set_tooltip(pret ? "" : bientot);
  }
}

void form2::montre(const std::string& ecran) { CAISSE::montre_ecran_enregistre(ecran); }

void form2::demande_parametrage(std::string_view code) {
  const CAISSE::Lancement l = CAISSE::lance_parametrage(code);
  if (!l.ok && !l.message.empty()) message(l.message);
}

void form2::lance(const Entree& e) {
  if (!menu_outils::disponible(e)) {
    message(indisponible);
    return;
  }
  siginter.set_visible(false);
  if (const int droit = menu_outils::droit_entree(e); droit != 0 && !CAISSE::exige_droit(*this, droit, e.libelle))
    return;
  if (!e.texte_travail.empty()) g.texte_travail = e.texte_travail;
  switch (e.operation) {
    case Operation::ecran:
      montre(e.ecran);
      break;
    case Operation::fiche_articles:
      ouvre_fiche_articles();
      break;
    case Operation::saisie_rapide:
      montre(e.ecran);
      if (g.num_poste == 0) montre("reindex");
      break;
    case Operation::bordereau:
      g.texte_travail = "#88#-1";
      montre(e.ecran);
      break;
    case Operation::graphique:
      g.mode_appel = e.mode;
      montre(e.ecran);
      zorder(0);
      break;
    case Operation::graphique_famille:
      graphique_famille(e.mode);
      break;
    case Operation::export_ecritures:
      if (confirme_export_ecritures()) montre(e.ecran);
      break;
    case Operation::mises_a_jour:
      g.texte_travail.clear();
      montre(e.ecran);
      break;
    case Operation::mode_appel:
      g.mode_appel = e.mode;
      montre(e.ecran);
      g.mode_appel = 0;
      break;
    case Operation::mouvements_caisse:
      mouvements_caisse();
      break;
    case Operation::cloture_mois:
      cloture_mois();
      break;
    case Operation::cloture_annee:
      cloture_annee();
      break;
    case Operation::menu_expert:
      ouvre_menu_expert();
      break;
    case Operation::reparation_journal:
      repare_journal();
      break;
    case Operation::archives:
      menu_zarch_Click();
      break;
    case Operation::regeneration_favoris:
      menufav412_Click();
      break;
    case Operation::impressions_attente:
      impressions_attente();
      break;
    case Operation::styles:
      g.styles_mode = static_cast<int16_t>(e.mode);
      montre(e.ecran);
      break;
    case Operation::imports_exports:
      imports_exports(e.ecran);
      break;
    case Operation::reglage_multistock:
      g.choix_stock = "PARA";
      montre(e.ecran);
      g.choix_stock.clear();
      break;
    case Operation::programmation_touches:
      programme_touches();
      break;
    case Operation::parametrage:
      // Every entry of the action log sets its preset, a blank one included.
      if (e.parametrage == menu_outils::requete_controle_actions &&
          !CAISSE::ecrit_parametre_local(45, e.filtre_actions)) {
        message("Le filtre du contrôle des procédures n'a pas pu être écrit dans " +
                std::string(CAISSE::nom_fichier_local) + " : le contrôle n'est pas ouvert.");
        break;
      }
      demande_parametrage(e.parametrage);
      break;
    case Operation::liste_articles:
      g.msg_reponse = 0;
      g.colonnes_impression.fill("");
      montre(e.ecran);
      break;
  }
}

// The menu may close asking for the export of a period's sales ("#EXPV#"), which runs once it is
// gone.
void form2::imports_exports(const std::string& ecran) {
  g.texte_travail.clear();
  montre(ecran);
  if (g.texte_travail != "#EXPV#") return;
  g.texte_travail.clear();
  exporte_ventes_periode();
}

// The export of the sales of a chosen period is not in this version yet.
void form2::exporte_ventes_periode() { message(indisponible); }

void form2::ouvre_fiche_articles() {
  montre("Form5");
  if (g.num_poste == 0) montre("reindex");
}

void form2::graphique_famille(int mode) {
  g.msg_texte = "#CH#";
  montre("ch_fam");
  const std::string choix = txt::trim(g.msg_texte);
  if (choix.empty()) return;
  const std::string famille = choix == "*" ? "*" : std::string(1, static_cast<char>('A' + txt::val(choix)));
  g.titre_dialogue = "#CH#" + famille;
  g.mode_appel = mode;
  montre("qzistat");
  zorder(0);
}

void form2::mouvements_caisse() {
  g.mode_reglements = 0;
  g.texte_travail.clear();
  montre("sel_typr");
  if (txt::trim(g.texte_travail).empty()) return;
  g.code_reglement_caisse = txt::left(g.texte_travail, 3);
  g.libelle_reglement_caisse = txt::mid(g.texte_travail, 5);
  montre("gescais");
}

// The expert menu asks right 13 or the technical password itself, whoever opens it.
void form2::ouvre_menu_expert() { montre("menuexp"); }

void form2::repare_journal() {
  if (!CAISSE::derniere_ligne_coupee()) {
    message("La dernière ligne du journal des ventes n'est pas coupée : rien à réparer.");
    return;
  }
  // The sales journal is rewritten: the technical password, whatever the user's rights.
  if (!CAISSE::exige_mot_passe_technique(*this, "Réparation du journal")) return;
  message("La dernière ligne du journal des ventes a été coupée pendant son écriture. Elle va être retirée du "
          "journal, sa copie gardée à côté, et l'événement noté. Confirmez-vous la réparation ?",
          4);
  if (g.msg_reponse != 6) return;
  std::string compte_rendu;
  CAISSE::TicketRetire retire;
  if (CAISSE::repare_derniere_ligne(compte_rendu, &retire) && retire.numero != 0)
    compte_rendu += g.crlf + coupure::offre_ticket_retire(retire.numero);
  message(compte_rendu);
}

void form2::menu_zarch_Click() {
  if (txt::instr(txt::lcase(g.chemin_programme), "zarch_") > 0) {
    message("Vous êtes déjà en consultation d'un dossier archivé, sortez du logiciel pour revenir au dossier actuel !");
    return;
  }
  if (!fin_programme::lance("tolv05", "L'archivage des dossiers (tolv05) n'a pas pu être démarré.")) return;
  fin_programme::termine();
  unload();
}

// ---- Button bar ---------------------------------------------------------------------------------

void form2::form_key_press(int& key_ascii) {
  if (key_ascii != ui::vbKeyEscape) return;
  key_ascii = 0;
  bouton(0);
}

void form2::bouton(int i) {
  switch (i) {
    case 0:
      unload();
      montre_ecran_vente();
      break;
    case 1:
      quitte_outils();
      break;
    case 2:
      ouvre_gestion_touches();
      break;
    case 3:
      if (!CAISSE::ecran_enregistre("reindex")) {
        message(indisponible);
        break;
      }
      g.texte_travail = "#REIND#";
      reindex::bilan().clear();
      montre("reindex");
      // Asked from here, the rebuild says it is done and what it rebuilt (a failure told its own).
      if (!reindex::bilan().empty()) message(reindex::bilan());
      break;
    case 9:
      saisie_code_compose();
      break;
    default:
      break;
  }
}

bool form2::confirme_export_ecritures() {
  return question("ON|Ce module vous permet d'exporter toutes les ecritures de la caisse dans un fichier texte ou "
                  "excel, voulez vous continuer ?");
}

void form2::quitte_outils() {
  ecran_vente::fait(ecran_vente::ecran().sauvegarde_quotidienne);
  fin_programme::termine();
  unload();
}

void form2::ouvre_gestion_touches() {
  if (!CAISSE::ecran_enregistre("ges_touc")) {
    message(indisponible);
    return;
  }
  if (txt::val(CAIS_INI::lit_parametre(2016)) > 0) {
    message("ON|Vous êtes en repartition automatique, vous pouvez modifier le mode de répartition avec la fenêtre "
            "suivante !");
    montre("exptcc");
    if (txt::val(CAIS_INI::lit_parametre(2016)) > 0) {
      message("ON|Vous êtes en repartition automatique, vous ne pouvez pas modifier les boutons manuellement !");
      return;
    }
  }
  g.derniere_famille_rapide = 0;
  g.decalage_page_touches = 0;
  do {
    g.etat_touches[4] = 0;
    montre("ges_touc");
  } while (g.etat_touches[4] == 98);
  g.derniere_famille_rapide = 0;
  g.decalage_page_touches = 0;
}

// ---- Module codes -------------------------------------------------------------------------------

void form2::execute_code(const std::string& code) {
  // The latest tickets in reprint mode: the ticket chosen there is printed again; closing the
  // list without a choice prints nothing.
  if (code == "\\DERNTIC\\") {
    g.date_document.clear();
    g.texte_travail = "#REEDIT#";
    montre("listic");
    if (!txt::trim(g.date_document).empty()) GES_FACT::reimprime_document();
    return;
  }
  const menu_outils::Code* c = menu_outils::cherche_code(code);
  if (!c) return;
  if (c->operation == Operation::programmation_touches) {
    programme_touches();
    return;
  }
  if (c->ecran.empty()) {
    demande_parametrage(c->parametrage);
    return;
  }
  if (!CAISSE::ecran_enregistre(std::string(c->ecran))) {
    message(indisponible);
    return;
  }
  switch (c->preparation) {
    case menu_outils::Preparation::rien:
      break;
    case menu_outils::Preparation::jour_particulier:
      g.titre_dialogue.clear();
      if (question("ON|Voulez vous rechercher un jour particulier ?")) {
        ui::the<ch_date>().show_modal();
        if (txt::trim(g.texte_travail).empty()) return;
        g.titre_dialogue = g.texte_travail;
        g.texte_travail.clear();
      }
      break;
    case menu_outils::Preparation::nom_client:
      message("Entrez une partie du nom du client recherché ?", 129);
      if (txt::trim(g.msg_texte).empty()) return;
      g.texte_travail = txt::trim(g.msg_texte);
      break;
    case menu_outils::Preparation::confirmation_export:
      if (!confirme_export_ecritures()) return;
      break;
  }
  if (!c->texte_travail.empty()) g.texte_travail = c->texte_travail;
  if (!c->titre_dialogue.empty()) g.titre_dialogue = c->titre_dialogue;
  lance({std::string(c->code), menu_outils::GroupeMenu::aucun, std::string(c->ecran), c->operation, c->mode});
}

// ---- Favourites ---------------------------------------------------------------------------------

void form2::genere_favoris_standards() {
  mod_infobiul::affiche_bulle("Veuillez patienter pendant l'initialisation du module graphique", "7");
  std::string erreur;
  favoris::genere_standards(erreur);
  mod_infobiul::affiche_bulle("", "0");
  if (!erreur.empty()) message(erreur);
}

void form2::init_favo2() {
  const auto liste = favoris::lit();
  for (int n = 1; n <= favoris::nombre; ++n) {
    const favoris::Favori& f = liste[static_cast<size_t>(n - 1)];
    const bool present = !f.tag.empty();
    favori[n].set_tag(f.tag);
    li_favori[n].set_caption(f.libelle);
    favori[n].set_visible(present);
    li_favori[n].set_visible(present);
    if (!present) continue;
    const std::string image = favoris::image(n);
    pic::Picture p;
    if (image.empty() || !p.load(image)) {
      const int icone = favoris::icone(f.tag);
      p = icone >= 0 ? images::icone_bouton(icone) : images::fond_bouton();
    }
    favori[n].set_picture(p);
    const bool pret = menu_outils::disponible(menu_outils::entree_favori(f.tag));
    favori[n].set_tooltip(pret ? f.libelle : bientot);
    li_favori[n].set_enabled(pret);
  }
}

void form2::menufav412_Click() {
  g.msg_texte = "Confirmez la régénération des favoris standards ?";
  ui::the<doubleoui>().show_modal();
  if (g.msg_texte != "OUI") return;
  if (!favoris::demande_regeneration()) {
    message("La table des favoris n'a pas pu être écrite.");
    return;
  }
  genere_favoris_standards();
  init_favo2();
}
