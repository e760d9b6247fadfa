#include "common/users/CAISSE_utilisateur.h"

#include <algorithm>
#include <chrono>

#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/framework/form97.h"
#include "common/integrity/Modclclry.h"
#include "common/stores/CAISSE.h"
#include "common/stores/CAIS_INI.h"
#include "common/users/CAISSE_images.h"
#include "common/users/ch_utils.h"
#include "common/users/codes.h"
#include "common/users/deta_u.h"
#include "common/users/utilisateurs.h"
#include "platform/ui/host.h"

namespace CAISSE {

namespace {

void message_box(const std::string& texte) {
  // The plain notice leaves the message-box protocol of the caller as it was.
  const std::string texte_avant = g.msg_texte;
  const int reponse_avant = g.msg_reponse;
  boite_message::message(texte);
  g.msg_texte = texte_avant;
  g.msg_reponse = reponse_avant;
}

void ecrit_utilisateur_courant(int u) {
  if (g.num_poste != 0) CAISSE::ecrit_parametre_local(utilisateurs::local_utilisateur_courant, txt::zeros(u, 2));
  else CAIS_INI::ecrit_parametre(utilisateurs::p_utilisateur_courant, txt::zeros(u, 2));
}

}  // namespace

std::function<void(const std::string&)> message_systeme = message_box;

void change_utilisateur() {
  if (g.utilisateur_courant < 1 || g.utilisateur_courant > 20) g.utilisateur_courant = 1;
  const int u = g.utilisateur_courant;
  g.utilisateur_fichier = u;
  ecrit_utilisateur_courant(u);
  g.nom_utilisateur = txt::trim(utilisateurs::nom(u));
  g.droits_utilisateur = utilisateurs::droits(u);
}

void confirme_utilisateur() {
  if (g.utilisateur_courant < 1 || g.utilisateur_courant > 20) g.utilisateur_courant = 1;
  g.utilisateur_fichier = g.utilisateur_courant;
  ecrit_utilisateur_courant(g.utilisateur_courant);
  g.nom_utilisateur = txt::trim(utilisateurs::nom(g.utilisateur_courant));
  if (codes::utilisateur_a_un_code(g.utilisateur_courant) && g.choix_operateur_fait != -1) {
    g.mode_choix_operateur = 742;
    g.texte_travail.clear();
    ui::the<ch_utils>().show_modal();
    // An empty answer (the chooser could not be shown) makes user 1 current, never the
    // remembered user whose code was not given.
    g.utilisateur_courant = static_cast<int>(txt::val(txt::left(g.texte_travail, 2)));
    change_utilisateur();
    g.choix_operateur_fait = -1;
  }
  // Every user's rights at start, not only when that user comes to the till.
  utilisateurs::controle_droits();
  // Badges an older version kept in clear are converted before anything reads them.
  codes::convertit_badges();
  g.droits_utilisateur = utilisateurs::droits(g.utilisateur_courant);
}

namespace {

// Right n in a rights string: its digit, 0 for a blank, a non-digit or n outside the string.
int valeur_droit(const std::string& droits, int n) {
  if (n < 1 || n > txt::len(droits)) return 0;
  const std::string c = txt::mid(droits, n, 1);
  return c.size() == 1 && c[0] >= '0' && c[0] <= '9' ? c[0] - '0' : 0;
}

// The technical password asked in place of a missing right; its forcing is journalled.
bool force_autorisation(const std::string& module) {
  if (!codes::demande_mot_passe_technique()) return false;
  Modclclry::journalise_evenement("C5Forcage d'autorisation : " + module);
  return true;
}

}  // namespace

std::string texte_refus(int n) {
  const std::string libelle = deta_u_droits::libelle(n);
  return "Vous n'avez pas l'autorisation d'accéder à ce module !" + g.crlf + "Droit " + std::to_string(n) +
         (libelle.empty() ? std::string() : " : " + libelle);
}

std::string texte_refus_mot_passe_technique() {
  return "Vous n'avez pas l'autorisation d'accéder à ce module !" + g.crlf + "Mot de passe technique requis";
}

void journalise_refus(int n, const std::string& module) {
  Modclclry::journalise_evenement("C6Droit " + std::to_string(n) + " refusé à l'utilisateur " +
                                  txt::zeros(g.utilisateur_courant, 2) + " : " + module);
}

bool droit_ou_refus(int n, const std::string& module) {
  if (droit_utilisateur(n) != 0) return true;
  journalise_refus(n, module);
  return false;
}

bool autorise(int n, const std::string& module) {
  if (droit_utilisateur(n) != 0 || force_autorisation(module)) return true;
  journalise_refus(n, module);
  boite_message::message(texte_refus(n));
  return false;
}

bool exige_droit(ui::Form& ecran, int n, const std::string& module) {
  if (droit_utilisateur(n) != 0 || force_autorisation(module)) return true;
  journalise_refus(n, module);
  affiche_signe_interdit(ecran);
  message_box(texte_refus(n));
  return false;
}

bool exige_mot_passe_technique(ui::Form& ecran, const std::string& module) {
  if (force_autorisation(module)) return true;
  Modclclry::journalise_evenement("C6Mot de passe technique refusé à l'utilisateur " +
                                  txt::zeros(g.utilisateur_courant, 2) + " : " + module);
  affiche_signe_interdit(ecran);
  message_box(texte_refus_mot_passe_technique());
  return false;
}

bool identifie_pour_droit(ui::Form& ecran, int n, const std::string& module) {
  for (int essai = 0; essai < 3; ++essai) {
    boite_message::message("Entrez votre code d'utilisateur ou le mot de passe technique pour ouvrir " + module +
                               " :",
                           100129);
    const bool valide = g.msg_reponse == 6 || g.msg_reponse == 1;
    const std::string tape = valide ? g.msg_texte : std::string();
    g.msg_texte.clear();
    if (!valide || txt::trim(tape).empty()) return false;
    if (codes::est_mot_passe_technique(tape)) {
      Modclclry::journalise_evenement("C5Forcage d'autorisation : " + module);
      return true;
    }
    int sans_le_droit = 0;  // a user whose code this is, who lacks the right
    for (int u = 1; u <= 20; ++u) {
      if (!codes::utilisateur_a_un_code(u) || !codes::verifie_code_utilisateur(u, tape)) continue;
      if (valeur_droit(utilisateurs::droits(u), n) == 0) {
        if (sans_le_droit == 0) sans_le_droit = u;
        continue;
      }
      g.utilisateur_courant = u;
      g.nom_utilisateur = txt::trim(utilisateurs::nom(u));
      g.droits_utilisateur = utilisateurs::droits(u);
      return true;
    }
    if (sans_le_droit != 0) {
      // The code is right: the refusal names the user and the right it lacks.
      Modclclry::journalise_evenement("C6Droit " + std::to_string(n) + " refusé à l'utilisateur " +
                                      txt::zeros(sans_le_droit, 2) + " : " + module);
      affiche_signe_interdit(ecran);
      message_box(texte_refus(n));
      continue;
    }
    Modclclry::journalise_evenement("C6Code refusé pour l'accès à " + module);
    refuse_acces(ecran);
  }
  return false;
}

bool accepte_code(ui::Form& ecran, int u, std::string_view tape) {
  if (codes::est_mot_passe_technique(tape)) {
    Modclclry::journalise_evenement("C5Forcage mot de passe de l'utilisateur : " + txt::zeros(u, 2));
    return true;
  }
  if (codes::utilisateur_a_un_code(u) && codes::verifie_code_utilisateur(u, tape)) return true;
  Modclclry::journalise_evenement("C6Code refusé pour l'utilisateur : " + txt::zeros(u, 2));
  refuse_acces(ecran);
  return false;
}

bool choix_demande_code(int u) {
  if (codes::utilisateur_a_un_code(u)) return true;
  // Before a user is current (the start's choice) nobody becomes stronger.
  if (g.droits_utilisateur.empty()) return false;
  bool codes_en_usage = false;
  for (int v = 1; v <= 20 && !codes_en_usage; ++v) codes_en_usage = codes::utilisateur_a_un_code(v);
  if (!codes_en_usage) return false;
  const std::string droits = utilisateurs::droits(u);
  for (int n = 1; n <= txt::len(droits); ++n)
    if (valeur_droit(droits, n) != 0 && valeur_droit(g.droits_utilisateur, n) == 0) return true;
  return false;
}

void refuse_acces(ui::Form& ecran) {
  affiche_signe_interdit(ecran);
  message_box("Code incorrect");
}

namespace {

struct FreinBadges {
  int refus = 0;                // refusals since the count was last forgotten
  long long dernier_refus = 0;  // on the brake's clock
};

constexpr int longueur_frein = 32;
constexpr long long oubli_frein_ms = 15LL * 60 * 1000;

// The brake's clock: the wall clock where the program started, then the host's clock, so that a
// restart finds its waits where they were and the host's tests drive them.
long long horloge_frein_ms() {
  static const long long depart =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
          .count() -
      ui::host().now_ms();
  return depart + ui::host().now_ms();
}

// The count kept in memory too, for its data folder: a file that cannot be read or written
// leaves the brake on.
struct FreinEnMemoire {
  std::string dossier;
  FreinBadges frein;
};
FreinEnMemoire& frein_en_memoire() {
  static FreinEnMemoire f;
  return f;
}

// The post's record (g.num_poste + 1): the count on 6 digits, then the time of the last refusal.
FreinBadges frein_badges() {
  FreinBadges f = frein_en_memoire().dossier == g.chemin_donnees ? frein_en_memoire().frein : FreinBadges{};
  recfile::File fichier;
  if (fichier.open(fichier_donnees(nom_frein_badges), longueur_frein)) {
    const std::string r = fichier.read(g.num_poste + 1);
    if (!fichier.read_failed() && r.find_first_not_of(std::string_view(" \0", 2)) != std::string::npos) {
      const auto refus = static_cast<int>(txt::val(r.substr(0, 6)));
      const auto quand = static_cast<long long>(txt::val(r.substr(6, 20)));
      if (refus > f.refus || quand > f.dernier_refus) f = {refus, quand};
    }
  }
  // A quarter of an hour without a refusal forgets the count; a clock set back leaves no wait.
  const long long ecoule = horloge_frein_ms() - f.dernier_refus;
  if (ecoule >= oubli_frein_ms || ecoule < 0) return {};
  return f;
}

void enregistre_frein(const FreinBadges& f) {
  frein_en_memoire() = {g.chemin_donnees, f};
  recfile::File fichier;
  if (!fichier.open(fichier_donnees(nom_frein_badges), longueur_frein)) return;
  fichier.write(g.num_poste + 1,
                txt::pad_right(txt::zeros(f.refus, 6) + std::to_string(f.dernier_refus), longueur_frein));
  fichier.flush();
}

}  // namespace

long long attente_badge_ms() {
  const FreinBadges f = frein_badges();
  if (f.refus < badges_refuses_sans_attente) return 0;
  const long long attente = std::min<long long>(60000, 5000LL * (f.refus - badges_refuses_sans_attente + 1));
  const long long ecoule = horloge_frein_ms() - f.dernier_refus;
  if (ecoule >= attente) return 0;
  return attente - ecoule;
}

int lit_badge(const std::function<int()>& lit) {
  const bool attend = attente_badge_ms() > 0;
  // The badge read is not written: a badge is a key to the till.
  const int u = attend ? 0 : lit();
  if (u != 0) return u;
  FreinBadges f = frein_badges();
  ++f.refus;
  f.dernier_refus = horloge_frein_ms();
  enregistre_frein(f);
  Modclclry::journalise_evenement(attend ? "C6Badge refusé sans être lu : essais de badges trop rapprochés"
                                         : "C6Badge refusé : aucun utilisateur ne porte ce badge");
  return 0;
}

void refuse_badge(ui::Form& ecran) { refuse_acces(ecran); }

int droit_utilisateur(int n) {
  int valeur = valeur_droit(g.droits_utilisateur, n);
  if (g.mode_programmeur != 0 && valeur == 0) {
    valeur = 1;
    if (message_systeme) message_systeme("Deblocage Mode_prog");
  }
  return valeur;
}

}  // namespace CAISSE
