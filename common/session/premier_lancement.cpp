// The first run of a new data folder: defaults of the registry, first switches, installation
// event, installer presets, then the set-up assistant.
#include <fstream>

#include "common/base/cp1252.h"
#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/bbignote.h"
#include "common/session/CAISSE_session.h"
#include "common/session/registre_parametres.h"
#include "common/session/session_interne.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/demande_parametrage.h"
#include "common/stores/m_switchi.h"
#include "common/stores/reparation.h"

namespace CAISSE {

using namespace registre;
using namespace session;

namespace {

// Set to 1 once the switches are loaded and before cinibase.txt is applied, so a preset line can
// still change any of them.
constexpr int switchs_premier_lancement[] = {1, 12, 10, 89, 55, 44, 70, 160};

// Brings the globals into line with the defaults just written, since those went to the records
// alone: for example p_modele_facture "0" matches format_facture, and p_rendu_monnaie "1" matches
// valeur_param_32.
void regle_memoire() {
  g.mode_couleurs = 1;
  g.couleur_fond = 8437920;
  g.couleur_1 = 0;
  g.numero_couleur = 0;
  g.valeur_param_32 = 1;
  g.format_facture = 0;
  g.marge_ticket = 0;
}

// The file object is shared, so it is opened here only when nobody has done so yet.
void blanchit_fichier_015() {
  auto& f = fichier_015();
  if (!f.is_open()) f.open(recfile::resolve(fichier_programme("WFICH015.WDO")), 20);
  for (int n = 1; n <= 200; ++n) f.write(n, "");
}

// A preset of a code record (technical passwords, users' codes) never reaches the file in clear.
bool est_preset_de_code(int n) {
  return n == p_mots_passe_techniques || (n >= p_codes_utilisateurs && n < p_codes_utilisateurs + 20);
}

// Presets come after the defaults and win over them. A bad line is skipped or reported and the
// reading goes on, so one mistake does not lose the lines below it.
void applique_cinibase() {
  recfile::note_lecture(fichier_programme("cinibase.txt"));
  std::ifstream in(recfile::resolve(fichier_programme("cinibase.txt")), std::ios::binary);
  if (!in) return;  // presets are optional
  std::string ligne;
  while (std::getline(in, ligne)) {
    // The binary stream keeps the carriage return of a CRLF line, which would otherwise end up
    // inside the preset's value.
    if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
    auto p = lit_ligne_preset(cp1252::utf8_or_decode(ligne));
    if (!p) continue;
    if (p->genre == Preset::Genre::parametre) {
      ecrit_preset_parametre("cinibase.txt", p->numero, p->valeur);
    } else if (p->numero >= 0 && p->numero < m_switchi::nombre_switchs) {
      m_switchi::ecrit_switch(p->numero, p->valeur_switch);
    } else {
      signale_reparation("cinibase.txt : numéro de switch " + std::to_string(p->numero) +
                         " hors de 0 à 499, ligne ignorée.");
    }
  }
}

void montre(const std::string& nom) {
  auto& s = services_session();
  if (s.montre_modal) s.montre_modal(nom);
}

// Asks the settings program for a page through the mailbox and waits for it (attrep).
void demande_reglages(const std::string& requete) {
  // The token is stored before attrep is shown, so that the page finds it already set when it
  // opens.
  g.jeton_parametrage = demande_parametrage::ecrit(requete);
  g.titre_dialogue = "Quarnet.exe";
  montre("attrep");
}

// The tags are tested independently, so a style carrying several of them runs several of these
// steps, in this order.
void actions_du_style() {
  const std::string& tags = g.options_style;
  if (txt::instr(tags, "#O#RESTO") > 0) etape([] { demande_reglages("1012"); });
  if (txt::instr(tags, "#O#DEPOT") > 0)
    etape([] { demande_reglages("1013|" + txt::mid(lit(p_jeux_icones), 4, 2)); });
  if (txt::instr(tags, "#O#TIRES") > 0) {
    etape([] {
      g.msg_reponse = 4;
      g.msg_texte = "ON|Voulez vous afficher le mode de reglement 'Ticket resto' sur la caisse principale ?";
      montre("form97");
      // msg_reponse serves both ways: it is set to 4 before the form and read again after it. If
      // no modal hook is installed, montre does nothing, the 4 stays, and switch 3 is left as it
      // was.
      if (g.msg_reponse == 6) {
        m_switchi::ecrit_switch(3, 1);
        m_switchi::sauve_switchs();
      }
    });
  }
}

}  // namespace

void ecrit_preset_parametre(const std::string& fichier, int numero, const std::string& valeur) {
  if (numero < 1 || numero > dernier_blanc) {
    signale_reparation(fichier + " : numéro de paramètre " + std::to_string(numero) +
                       " hors de 1 à 5001, ligne ignorée.");
    return;
  }
  // The range is checked before this test, and both come before any write, so a code record cannot
  // fall through to the plain write at the end.
  if (est_preset_de_code(numero)) {
    // "E" or blank: a user without a code, nothing secret to protect.
    const std::string v = txt::trim(valeur);
    // Only users' codes take this shortcut; the technical record goes to the code service even
    // when blank. The trimmed copy serves the test alone, and the value is written as received.
    if (numero != p_mots_passe_techniques && (v.empty() || v == "E")) {
      ecrit(numero, valeur);
      return;
    }
    auto& s = services_session();
    // A missing service counts as a failure: the line is reported and dropped rather than written
    // in clear.
    if (!s.ecrit_preset_code || !s.ecrit_preset_code(numero, valeur))
      signale_reparation(fichier + " : le code du paramètre " + std::to_string(numero) +
                         " n'a pas pu être enregistré par le service des codes, ligne ignorée.");
    return;
  }
  ecrit(numero, valeur);
}

void ecrit_defauts_premier_lancement() {
  auto& s = services_session();
  const dates::DateTime maintenant = dates::now();
  // The marker first: an interrupted first run is not repeated.
  ecrit(p_initialisation, CAIS_INI::tag_init);
  // Starting at 2 spares the marker just written in record 1. The blanking must come before the
  // defaults, whose records all lie within this range.
  blanchit(premier_blanc, dernier_blanc);

  ContexteInstallation c;
  c.maintenant = maintenant;
  etape([&] { c.nom_programme = s.nom_programme ? s.nom_programme() : ""; });
  // Taken from the global because record 4 is inside the range just blanked.
  c.format_montant = g.format_montant;
  etape([&] { c.largeur_ecran = s.largeur_ecran ? s.largeur_ecran() : 0; });
  for (const auto& e : defauts_premier_lancement(c)) {
    ecrit(e.numero, e.valeur);
    // The list holds this record only when the screen is at least 1366 pixels wide, so its
    // presence is the signal to set the global: 1366 sets it, 1365 leaves it alone.
    if (e.numero == p_ecran_large) g.mode_ecran_large = 1;
  }
  regle_memoire();
  etape(blanchit_fichier_015);

  etape([] {
    m_switchi::charge_switchs();
    for (int n : switchs_premier_lancement) m_switchi::ecrit_switch(n, 1);
  });
  etape([&] {
    if (s.journalise_evenement)
      s.journalise_evenement("M9Installation : " + (s.banniere_version ? s.banniere_version() : std::string()));
  });
  etape(applique_cinibase);
  // Saved last, so that the starting switches and those changed by cinibase.txt are stored
  // together.
  etape([] { m_switchi::sauve_switchs(); });
}

// assistant_en_cours stays at -1 while the pages run and returns to 0 before the closing message.
// A step added to the assistant belongs between these two assignments if it depends on that flag.
void assistant_installation() {
  auto& s = services_session();
  g.assistant_en_cours = -1;
  for (const char* page : pages_assistant_debut) {
    etape([&] { montre(page); });
    // The string_view makes this a comparison of characters; comparing the two const char pointers
    // would compare addresses.
    if (std::string_view(page) == "bienvenu010" && s.choisit_mot_passe_technique)
      etape([&] { s.choisit_mot_passe_technique(); });
  }
  actions_du_style();
  etape([&] {
    appelle(s.ouvre_editions);
    if (m_switchi::lit_switch(98) != 0 && s.ecrit_memo) s.ecrit_memo(bbignote::fiche_modele_pressing, bbignote::modele_depot_pressing(),
                                                                    bbignote::largeur_modele_pressing,
                                                                    bbignote::exemplaires_modele_pressing);
  });
  etape([] {
    // The record is read when this step runs, after the opening pages and the style questions, so
    // a value stored by them counts.
    if (!est_blanc(lit(p_saisie_articles_assistant))) montre("saiassist");
  });
  etape([] { montre("esthetic"); });
  etape([&] { appelle(s.charge_images_boutons); });
  etape([] { montre("bienvenue16"); });
  etape([] { montre("aide_inst"); });
  etape([&] { appelle(s.charge_parametres_peripheriques); });
  g.assistant_en_cours = 0;
  // Clears any answer left by the earlier style question, such as 4 or 6, before form97 is used
  // again for a plain message.
  g.msg_reponse = 0;
  std::string nom;
  etape([&] { nom = s.nom_programme ? s.nom_programme() : ""; });
  g.msg_texte = "Votre logiciel est désormais configuré, vous pouvez découvrir " + nom +
                " et profiter de son ergonomie intuitive !";
  etape([] { montre("form97"); });
}

}  // namespace CAISSE
