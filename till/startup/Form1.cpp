#include "till/startup/Form1.h"

#include <unistd.h>

#include <filesystem>
#include <algorithm>
#include <fstream>

#include "common/base/cp1252.h"
#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/datafiles/bbignote.h"
#include "common/datafiles/polices_touches.h"
#include "common/datafiles/gesart.h"
#include "common/framework/gesecra.h"
#include "common/framework/images.h"
#include "common/framework/images_ressources.h"
#include "common/integrity/Modclclry.h"
#include "common/posts/ges_ress.h"
#include "common/session/CAISSE_session.h"
#include "common/startup/CAISSE_demarrage.h"
#include "common/startup/demarrage.h"
#include "common/startup/fichiers_magasin.h"
#include "common/startup/gesress.h"
#include "common/startup/ggpoin.h"
#include "common/startup/sell_version.h"
#include "common/startup/xtransit.h"
#include "common/stores/CAISSE.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/Module1.h"
#include "common/stores/dossiers.h"
#include "common/stores/m_switchi.h"
#include "common/users/codes.h"
#include "platform/sys/sys.h"
#include "till/day_closure/cloture_jour.h"
#include "till/day_closure/infotxt.h"
#include "till/customer_tools/edicli_factures.h"
#include "till/sales_screen/formcais1.h"

namespace fs = std::filesystem;

namespace {

using demarrage::message;

constexpr const char* texte_evenement_version = "M9Validation Version 10.2 (Normes 2018)";

std::string lit(int n) { return CAIS_INI::lit_parametre(n); }
void ecrit(int n, const std::string& v) { CAIS_INI::ecrit_parametre(n, v); }
double nombre(const std::string& v) { return txt::val(v); }

void appelle(const std::function<void()>& f) {
  if (f) f();
}

// A part of a step that fails is skipped; the step goes on.
void garde(const std::function<void()>& f) {
  try {
    f();
  } catch (...) {
  }
}

bool existe(const std::string& chemin) {
  std::error_code ec;
  return fs::exists(recfile::resolve(chemin), ec) && !ec;
}

void place_fichier(const std::string& controle, int index, const std::string& chemin) {
  pic::Picture p;
  if (p.load(recfile::resolve(chemin))) images_ressources::place(controle, index, p);
}

// `s` put at character `position` of `texte` (blank-padded to hold it).
std::string remplace(std::string texte, int position, std::string_view s) {
  const int fin = position + txt::len(s) - 1;
  if (txt::len(texte) < fin) texte = txt::pad_right(texte, fin);
  return txt::left(texte, position - 1) + std::string(s) + txt::mid(texte, fin + 1);
}

std::string tampon_version() {
  return "#V#" + demarrage::version_donnees() + "|" + dates::today();
}

// ---- Data folder ("wfichdir.wdo")

// Written whole under a name of this process, then renamed into place: a stop never leaves it empty.
bool ecrit_fichier_dossier(const std::string& dossier) {
  return sys::replace_file_synced(recfile::resolve(fichier_programme(dossiers::nom_fichier_dossier)), dossier + "\r\n");
}

// The per-post file is opened before the data folder is known: made anew beside a folder that has
// sales on a post that ran before, its post settings were lost, not new, and the cashier is told.
void signale_fichier_local_recree() {
  if (const std::string perte = fichiers_magasin::perte_fichier_local(); !perte.empty()) message(0, perte);
}

// Before anything is made or written in the data folder g.chemin_donnees names (there or not
// yet): on a folder whose locks stay on this machine, the till says so and stops.
bool verrous_partages() {
  const std::string& verrous = CAISSE::verrous_non_partages();
  if (!verrous.empty()) message(0, verrous);
  return verrous.empty();
}

// First use of the program: the default data folder is made, given its check file, and named
// in "wfichdir.wdo"; the start-up then treats it like any data folder. False when its locks
// would not be shared (said): nothing is made.
bool prepare_premier_usage() {
  const std::string defaut = demarrage::dossier_donnees_defaut();
  if (defaut.empty() || existe(fichier_programme(dossiers::nom_fichier_dossier))) return true;
  const std::string dossier = dossiers::dossier_natif(defaut);
  g.chemin_donnees = dossier;
  const bool partages = verrous_partages();
  g.chemin_donnees.clear();
  if (!partages) return false;
  std::error_code ec;
  fs::create_directories(dossier, ec);
  if (ec) {
    message(0, "Le dossier de données " + dossier + " n'a pas pu être créé (" + ec.message() +
                   "), le dossier du programme sert de dossier de données.");
    return true;
  }
  const std::string controle = recfile::join(dossier, sell_version::nom_fichier_edition);
  if (!existe(controle)) {
    recfile::File f(controle, 20);
    if (!f.write(1, "#INTY#0")) return true;
  }
  ecrit_fichier_dossier(dossier);
  return true;
}

// ---- The steps, in their order; false stops the program.

bool version_et_langue() {  // 1
  g.banniere_version = demarrage::banniere();
  g.chemin_donnees.clear();  // not known before "wfichdir.wdo" is read
  g.numero_langue = 0;
  auto& s = demarrage::services();
  garde([&] {
    if (s.ouvre_table_langue) s.ouvre_table_langue(g.numero_langue);
  });
  garde([&] { appelle(s.charge_mots_usuels); });
  return true;
}

bool copie_unique() {  // 2
  if (sys::single_instance(g.chemin_programme, demarrage::nom_programme)) return true;
  message(0, "Cet application est déja en fonctionnement, cliquez sur l'icone dans la barre des tâches pour l'appeler !");
  return false;
}

// 3: the post's own sealed setting, read once the data folder's secret is known (step 13);
// any doubt leaves it off.
void lit_mode_programmeur() {
  g.mode_programmeur = 0;
  try {
    if (codes::mode_programmeur_enregistre()) g.mode_programmeur = -1;
  } catch (...) {
  }
}

bool fin_de_ligne() {  // 4
  g.crlf = "\r\n";
  return true;
}

bool separateur_decimal() {  // 5
  if (gesecra::separateur_decimal() != ".") ggpoin::repare_separateur_decimal();
  return true;
}

bool themes_couleurs() {  // 6
  CAISSE::ouvre_fichier_local();
  gesecra::charge_theme_couleurs();
  return true;
}

bool fond_ticket() {  // 7
  const std::string r = CAISSE::lit_parametre_local(38);
  if (txt::starts_with(r, "#I#")) place_fichier("ticket2", 0, fichier_programme(txt::trim(txt::mid(r, 4))));
  return true;
}

bool roles_imprimantes() {  // 8
  appelle(demarrage::services().charge_roles_imprimantes);
  return true;
}

bool progression_et_durees() {  // 9
  garde([] { appelle(demarrage::services().prepare_barre_progression); });
  for (int i = 0; i <= 4; ++i) {
    const std::string r = CAISSE::lit_parametre_local(123 + i);
    g.durees_attente[i] = txt::starts_with(r, "#I#") ? static_cast<int16_t>(nombre(txt::mid(r, 4, 4))) : 0;
  }
  return true;
}

bool edition() {  // 10
  sell_version::charge_marque();
  return true;
}

bool dossier_donnees() {  // 11
  bool suite = true;
  garde([&suite] { suite = prepare_premier_usage(); });
  if (!suite) return false;
  g.chemin_donnees = g.chemin_programme;
  const dossiers::FichierDossier f = dossiers::lit_fichier_dossier(g.chemin_programme);
  if (!f.consultation) {
    if (!f.dossier.empty()) {
      g.chemin_donnees = f.dossier;
      signale_fichier_local_recree();
    } else if (const std::string vide = CAISSE::fichier_dossier_vide(); !vide.empty()) {
      // Emptied, it names no folder: the program folder is no data folder, and a first run there
      // would open a new empty shop.
      message(0, vide);
      return false;
    }
    return true;
  }
  const std::string& nl = g.crlf;
  const int reponse = message(4, "ON|Vous etes en consultation du dossier" + nl + nl + f.apres_marque + nl +
                                     nl + "Voulez vous revenir au dossier serveur ?");
  if (reponse == 6) {
    ecrit_fichier_dossier(g.chemin_programme);
    return true;
  }
  if (!f.dossier.empty()) g.chemin_donnees = f.dossier;
  g.consultation_archive = -1;
  return true;
}

bool fichier_controle() {  // 12: a folder that cannot be looked into counts as a wrong one
  // Before anything is written there, even in a folder not made yet: on a folder whose locks stay
  // on this machine, the till stops and leaves every file as it found it.
  if (!verrous_partages()) return false;
  if (existe(fichier_donnees(sell_version::nom_fichier_edition))) {
    sys::hold_folder(g.chemin_donnees, demarrage::nom_programme);  // a restore waits for it
    // The shop's files judged before any opener can make a damaged one anew.
    garde([] { fichiers_magasin::controle(); });
    // What the post holds, noted for the shop it sells in (an archive consulted is left as it is).
    if (g.consultation_archive == 0) garde([] { fichiers_magasin::note_fichiers_du_poste(); });
    return true;
  }
  garde([] {
    g.texte_travail = "005[" + g.chemin_donnees + "]";
    ui::the<infotxt>().show_modal();
  });
  garde([] {
    g.texte_travail = "{{STOP}}";
    ui::the<gesress>().show_modal();
  });
  return false;
}

bool switchs_et_parametres() {  // 13
  garde([] { m_switchi::charge_switchs(); });
  CAIS_INI::ouvre_parametres();
  if (const std::string dommage = CAISSE::dommage_parametres(); !dommage.empty()) {
    message(0, dommage);
    return false;
  }
  // The protected store and journals need the data folder's secret: loaded once it is known.
  garde([] { Modclclry::prepare_cle(false); });
  lit_mode_programmeur();
  return true;
}

bool premiere_version() {  // 14
  if (txt::starts_with(lit(2371), "#V#") || demarrage::version_donnees() < demarrage::version_donnees_validee)
    return true;
  ecrit(2371, tampon_version());
  Modclclry::journalise_evenement(texte_evenement_version);
  return true;
}

bool derniere_version() {  // 15
  std::string v = lit(2372);
  if (!txt::starts_with(v, "#V#")) {
    v = tampon_version();
    ecrit(2372, v);
  }
  const std::string dossier = txt::mid(v, 4, 5);
  const std::string programme = demarrage::version_donnees();
  if (dossier < programme) {
    ecrit(2372, tampon_version());
  } else if (dossier > programme) {
    const std::string& nl = g.crlf;
    message(0, "Attention, ce dossier a été ouvert avec" + nl + nl + " une version : " + dossier + nl +
                   "ce logiciel est en version :  " + programme + nl + nl +
                   "vous devez faire évoluer tous les postes de votre réseau en version " + dossier + " !");
    return false;
  }
  return true;
}

bool habillage_et_delai() {  // 16
  garde([] { g.journal_tables_resto = static_cast<int16_t>(nombre(lit(3007))); });
  garde([] { appelle(demarrage::services().applique_habillage); });
  std::string v = lit(2003);
  if (!txt::starts_with(v, "#I#")) {
    v = "#I#500";
    ecrit(2003, v);
  }
  g.delai_fermeture_outils = static_cast<int16_t>(nombre(txt::mid(v, 4, 4)));
  return true;
}

// The technical passwords an older installation left in "installation.ini" beside the program
// (none ships now: each data folder chooses its own at its first run). A line
// "MOTS_PASSE_TECHNIQUES=|...|" in clear is replaced there, at the first start that reads it, by
// its hashed form "MOTS_PASSE_TECHNIQUES_HACHES=|...|": no clear copy stays, and the other posts
// started from the same folder keep the same list. Installed once per post; a folder's own
// password (parameter 1993) takes its place.
void installe_mots_passe_installation() {
  const std::string chemin = recfile::join(sys::bin_folder(), "installation.ini");
  const std::string cle_clair = "MOTS_PASSE_TECHNIQUES=", cle_hachee = "MOTS_PASSE_TECHNIQUES_HACHES=";
  std::ifstream in(chemin, std::ios::binary);
  std::string ligne, texte, hachee;
  bool clair = false;
  while (std::getline(in, ligne)) {
    const bool cr = !ligne.empty() && ligne.back() == '\r';
    const std::string l = cr ? ligne.substr(0, ligne.size() - 1) : ligne;
    if (txt::starts_with(l, cle_clair)) {
      const std::string h = codes::liste_hachee(l.substr(cle_clair.size()));
      if (h.empty()) return;  // no salt to be had: the line stays until a start can hash it
      ligne = cle_hachee + h + (cr ? "\r" : "");
      hachee = h;
      clair = true;
    } else if (txt::starts_with(l, cle_hachee)) {
      hachee = l.substr(cle_hachee.size());
    }
    texte += ligne + "\n";
  }
  in.close();
  if (clair) {
    if (!sys::replace_file_synced(chemin, texte)) {
      message(0, "Les mots de passe techniques de " + chemin +
                     " n'ont pas pu y être remplacés par leur forme protégée : retirez-les de ce fichier à la main.");
    }
  }
  if (!hachee.empty() && txt::trim(Module1::lit_reglage_local(codes::cle_mots_passe_defaut)).empty())
    codes::installe_liste_hachee(hachee);
}

bool mots_passe_techniques() {  // 17: hashed entries; a clear 1993 is rewritten hashed
  garde(installe_mots_passe_installation);
  // A folder prepared before it had a technical password of its own (or whose first run stopped
  // before that page) chooses one now: the list an older installation shared opens nothing then.
  // One that had its own and lost it is damaged, not new: told, and no password is asked here.
  if (const std::string dommage = codes::dommage_mot_passe_technique(); !dommage.empty()) {
    Modclclry::journalise_evenement(std::string(codes::code_mot_passe_endommage) + txt::ucase(txt::left(dommage, 1)) +
                                    txt::mid(dommage, 2));
    message(0, "Attention : " + dommage +
                   ". Aucun nouveau mot de passe n'est demandé au démarrage : un "
                   "utilisateur ayant le droit 13 en choisit un dans le menu expert "
                   "(ou restaurez le fichier des paramètres d'une sauvegarde).");
  } else if (txt::starts_with(lit(1), "#INIT#") && !codes::mot_passe_technique_enregistre()) {
    garde([] { codes::choisit_mot_passe_technique(); });
  }
  g.mots_passe_techniques = codes::charge_mots_passe_techniques();
  return true;
}

bool compteur_demarrages() {  // 18
  ecrit(699, std::to_string(static_cast<long>(nombre(lit(699))) + 1));
  return true;
}

bool numero_poste() {  // 19
  g.num_poste_texte = Module1::lit_reglage_local("NUM_POSTE");
  g.num_poste = static_cast<int>(nombre(g.num_poste_texte));
  std::string autre;
  if (ges_ress::prend_numero_poste(g.num_poste, autre)) return true;
  message(0, "Le N° de poste " + txt::zeros(g.num_poste, 2) + " est déjà utilisé par le " + autre +
                 " : deux postes ne peuvent pas fonctionner avec le même numéro. Rattachez ce poste au serveur par "
                 "« Connexion du poste au serveur de Caisse » pour lui donner un numéro libre.");
  // The screen the message names opens at once: the post takes a free number there, and starts
  // with it next time.
  garde([] {
    g.texte_travail = "{{STOP}}";
    ui::the<gesress>().show_modal();
  });
  return false;
}

bool images_et_logo() {  // 20
  garde(CAISSE::charge_images_boutons);
  CAISSE::charge_logo_ticket();
  return true;
}

bool logo_imprime() {  // 21
  if (txt::left(lit(698), 1) == "1") place_fichier("logoimp", 0, fichier_donnees("logograf.bmp"));
  return true;
}

bool couleurs() {  // 22
  std::string v = lit(12);
  const double numero = nombre(txt::left(v, 8));
  if (numero < 1 || numero > 15) {
    v = "12      :0";
    ecrit(12, v);
  }
  g.numero_couleur = static_cast<int16_t>(nombre(txt::left(v, 8)));
  g.couleur_fond = CAISSE::couleur_texte(static_cast<int>(nombre(txt::mid(v, 10))));
  g.couleur_1 = CAISSE::couleur_texte(g.numero_couleur);
  g.mode_couleurs = static_cast<int16_t>(nombre(lit(2)));
  if (g.mode_couleurs == 1) {
    g.couleur_fond = 8437920;
    g.couleur_1 = 0;
    g.numero_couleur = 0;
  }
  if (const std::string f = lit(3011); txt::starts_with(f, "#I#")) g.couleur_fond = static_cast<int32_t>(nombre(txt::mid(f, 4)));
  if (const std::string c = lit(3012); txt::starts_with(c, "#I#")) g.couleur_1 = static_cast<int32_t>(nombre(txt::mid(c, 4)));
  return true;
}

bool jeu_icones() {  // 23
  const std::array<int, 2> n = CAIS_INI::jeu_icones();
  for (int i = 0; i < 2; ++i)
    images_ressources::place("ica", i, images::charge_image("ac_img_" + txt::pad_left(std::to_string(n[i]), 3, '0') + ".gif"));
  return true;
}

bool montant_factures() {  // 24
  g.montant_ttc_factures = static_cast<int16_t>(nombre(lit(1904)));
  return true;
}

bool second_ecran() {  // 25
  g.second_ecran_actif = -1;
  appelle(demarrage::services().prepare_second_ecran);
  return true;
}

bool travail_du_jour() {  // 26
  CAIS_INI::ouvre_parametres();
  const std::string aujourdhui = dates::key(dates::now().date);
  std::string v = lit(1970);
  if (txt::left(v, 1) != "1" || !(aujourdhui > txt::trim(txt::mid(v, 10, 10)))) return true;
  bool fait = true;
  garde([&fait] {
    if (demarrage::services().envoie_sms_anniversaires) fait = demarrage::services().envoie_sms_anniversaires();
  });
  if (!fait) return true;
  CAIS_INI::ouvre_parametres();
  // Under the parameter lock: another post's change of parameter 1970 meanwhile is kept.
  if (!CAIS_INI::leve_parametre(1970, [&](const std::string& actuel) { return remplace(actuel, 10, aujourdhui); }))
    message(0, "La date d'envoi des messages d'anniversaire n'a pas pu être enregistrée : " +
                   CAIS_INI::erreur_parametres());
  return true;
}

bool reparation_touches() {  // 27
  CAIS_INI::ouvre_parametres();
  if (!txt::starts_with(lit(2017), "#OK#")) ggpoin::repare_touches_famille();
  return true;
}

bool polices_touches() {  // 28
  polices_touches::charge();
  return true;
}

bool format_facture() {  // 29
  const double v = nombre(lit(80));
  g.format_facture = static_cast<int16_t>(v < 0 || v > 5 ? 0 : v);
  return true;
}

bool fond_facture_et_articles() {  // 30
  garde([] { place_fichier("fondfact", 0, fichier_donnees("fonfact.gif")); });
  gesart::ouvre_fichier_articles();
  bbignote::ouvre_notes_articles();
  return true;
}

bool images_ticket() {  // 31
  if (m_switchi::lit_switch(47) == 0) return true;
  images_ressources::place("ticket", 0, images::charge_image(m_switchi::lit_switch(53) != 0 ? "kq_img_022.gif" : "kq_img_023.gif"));
  if (m_switchi::lit_switch(86) != 0) place_fichier("ggbil", 0, fichier_donnees("logobill.jpg"));
  return true;
}

bool transition() {  // 32
  if (m_switchi::lit_switch(21) != 0) return true;
  if (g.num_poste != 0) {
    message(0, "La transition doit d'abord etre lancée sur le poste serveur !");
    return false;
  }
  if (txt::starts_with(lit(1), "#INIT#")) {
    ui::the<xtransit>().show_modal();
    return true;
  }
  if (!txt::starts_with(Modclclry::lit_valeur_cachee(21, 7, 12), "#-Dat-#")) {
    const long jour = dates::day_number(dates::now().date);
    Modclclry::ecrit_valeur_cachee(21, 7, 12, "#-Dat-#" + txt::pad_left(std::to_string(jour), 5, '0'));
  }
  Modclclry::ecrit_valeur_cachee(23, 1, 6, "#NOUV#");
  m_switchi::ecrit_switch(21, 3);
  m_switchi::sauve_switchs();
  return true;
}

bool offres_fidelite() {  // 33
  appelle(demarrage::services().charge_offres_fidelite);
  return true;
}

bool tickets_en_attente() {  // 34
  CAISSE::verifie_tables_attente();
  if (nombre(g.texte_travail) > 0 && m_switchi::lit_switch(166) == 0)
    message(0,
            "Attention vous avez des tickets en attente, vous ne pourrez pas clôturer votre journée, vous devez "
            "les imprimer avant de commencer votre nouvelle journée !",
            57);
  return true;
}

using Etape = bool (*)();
constexpr Etape etapes[] = {
    version_et_langue, copie_unique,       fin_de_ligne,     separateur_decimal,
    themes_couleurs,   fond_ticket,        roles_imprimantes,     progression_et_durees, edition,
    dossier_donnees,   fichier_controle,   switchs_et_parametres, premiere_version, derniere_version,
    habillage_et_delai, mots_passe_techniques, compteur_demarrages, numero_poste,   images_et_logo,
    logo_imprime,      couleurs,           jeu_icones,            montant_factures, second_ecran,
    travail_du_jour,   reparation_touches, polices_touches,       format_facture,   fond_facture_et_articles,
    images_ticket,     transition,         offres_fidelite,       tickets_en_attente,
};

// Steps whose failure (an error, not a refusal) still stops: without them there is no folder.
bool echec_arrete(Etape e) { return e == copie_unique || e == fichier_controle; }

}  // namespace

Form1::Form1() : Form("Form1") {}

void Form1::load() {
  arrete_ = false;
  for (Etape e : etapes) {
    bool suite = true;
    try {
      suite = e();
    } catch (...) {
      suite = !echec_arrete(e);
    }
    if (!suite) {
      arrete_demarrage();
      return;
    }
  }
  // A Z a stop left half-made is finished or put back before anything reads the closed day.
  garde([] {
    if (const std::string r = cloture_jour::reprend_cloture(); !r.empty()) message(0, r);
  });
  garde([this] { verifie_dern_clott(); });
  garde(edicli_factures::reprend_facturation_interrompue);
  ui::the<formcais1>().show();
  unload();
}

void Form1::arrete_demarrage() {
  garde(demarrage::ferme_fichiers);
  arrete_ = true;
  unload();
}

void Form1::verifie_dern_clott() {
  try {
    // Only reads: the extension's repair is left to the journal's writers.
    if (!CAISSE::ouvre_journal(false)) return;
    const long n = CAISSE::nombre_lignes_journal();
    const dates::DateTime maintenant = dates::now();
    std::string cle_cloture = "20000101";
    const std::string marque = Modclclry::lit_valeur_cachee(17, 5, 35);
    if (txt::starts_with(marque, "---")) {
      dates::Date cloture;
      if (!dates::parse(txt::mid(marque, 4, 10), cloture)) return;
      if (dates::day_number(cloture) + 2 >= dates::day_number(maintenant.date)) return;
      cle_cloture = dates::key(cloture);
    }
    if (n < 3) return;

    set_mouse_pointer(11);
    std::string jours;
    int c = 0;
    for (long k = n; k >= std::max(1L, n - 8000) && c <= 2; --k) {
      const std::string jour =
          txt::left(enr_journal_ventes::read(CAISSE::fichier_journal(), k + 1).date, 10);
      if (txt::instr(jours, jour + "|") == 0 && CAISSE::date_aaaammjj(jour) > cle_cloture) {
        jours += jour + "|";
        ++c;
      }
    }
    set_mouse_pointer(0);
    if (c <= 1) return;

    if (dates::day_number(maintenant.date) > dates::day_number({2018, 1, 1}) ||
        (maintenant.date == dates::Date{2018, 1, 1} && (maintenant.hour | maintenant.minute | maintenant.second) != 0)) {
      g.texte_travail = "998";
      ui::the<infotxt>().show_modal();
      g.clotures_en_retard = g.texte_travail == "OK#EXPAUTO#" ? -2 : g.texte_travail == "#NOOIN#" ? 0 : -1;
      return;
    }
    const std::string aujourdhui = dates::format(maintenant.date);
    if (txt::left(lit(3018), 10) != aujourdhui) {
      g.texte_travail = "999";
      ui::the<infotxt>().show_modal();
    }
    ecrit(3018, aujourdhui);
  } catch (...) {
    set_mouse_pointer(0);
  }
}
