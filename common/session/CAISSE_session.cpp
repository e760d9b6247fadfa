#include "common/session/CAISSE_session.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <fstream>
#include <map>
#include <string_view>

#include "common/base/cp1252.h"
#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/session/ecran_absent.h"
#include "common/session/registre_parametres.h"
#include "common/session/session_interne.h"
#include "common/stores/CAISSE.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/dossiers.h"
#include "common/stores/m_switchi.h"
#include "common/stores/reparation.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/datafiles/fichier_endommage.h"
#include "common/integrity/Modclclry.h"
#include "common/tillservices/CAISSE_services.h"
#include "platform/ui/host.h"

namespace CAISSE {

using namespace registre;

namespace {
struct Ecran {
  std::function<void()> montre;
  std::string libelle;
  GroupeMenu groupe = GroupeMenu::aucun;
  long ordre = 0;
};
std::map<std::string, Ecran>& ecrans() {
  static std::map<std::string, Ecran> table;
  return table;
}
}  // namespace

void enregistre_ecran(const std::string& nom, std::function<void()> montre, const std::string& libelle,
                      GroupeMenu groupe) {
  static long compteur = 0;
  if (!montre) {
    ecrans().erase(nom);
    return;
  }
  Ecran& e = ecrans()[nom];
  if (e.ordre == 0) e.ordre = ++compteur;
  e.montre = std::move(montre);
  e.libelle = libelle;
  e.groupe = groupe;
}

std::function<void(const std::string&)>& ecran_absent() {
  static std::function<void(const std::string&)> f;
  return f;
}

void montre_ecran_enregistre(const std::string& nom) {
  auto it = ecrans().find(nom);
  if (it != ecrans().end() && it->second.montre) it->second.montre();
  else if (ecran_absent()) ecran_absent()(nom);
}

bool ecran_enregistre(const std::string& nom) { return ecrans().count(nom) != 0; }

std::vector<std::string> ecrans_enregistres() {
  std::vector<std::string> r;
  for (const auto& [nom, e] : ecrans()) r.push_back(nom);
  return r;
}

std::vector<EntreeMenu> ecrans_du_menu() {
  std::vector<std::pair<long, EntreeMenu>> liste;
  for (const auto& [nom, e] : ecrans())
    if (e.groupe != GroupeMenu::aucun && !e.libelle.empty()) liste.push_back({e.ordre, {nom, e.libelle, e.groupe}});
  std::sort(liste.begin(), liste.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<EntreeMenu> r;
  for (auto& [ordre, e] : liste) r.push_back(std::move(e));
  return r;
}

void journal_protege(const std::string& evenement) { Modclclry::journalise_evenement(evenement); }

int largeur_ecran_hote() { return ui::host().screen_width() / 15; }

ServicesSession& services_session() {
  static ServicesSession s;
  return s;
}

namespace session {

void appelle(const std::function<void()>& f) {
  if (f) f();
}

std::string lit(int n) { return CAIS_INI::lit_parametre(n); }
void ecrit(int n, std::string_view v) { CAIS_INI::ecrit_parametre(n, v); }

std::string repare(const Reparation& r) {
  std::string v = lit(r.numero);
  if (r.invalide(v)) {
    ecrit(r.numero, r.valeur);
    v = txt::pad_right(r.valeur, 20);
  }
  return v;
}

void blanchit(int premier, int dernier) {
  for (int n = premier; n <= dernier; ++n) {
    // The start-up of this same start wrote these before the preparation: they are kept.
    ecrit(n, garde_au_premier_lancement(n) ? lit(n) : std::string());
  }
}

recfile::File& fichier_015() {
  static recfile::File f;
  return f;
}

}  // namespace session

namespace {

using namespace session;

// The data folder named by "wfichdir.wdo" (an archive folder being consulted included); a
// missing or blank line keeps the folder found at start-up.
void relit_dossier_donnees() {
  const dossiers::FichierDossier f = dossiers::lit_fichier_dossier(g.chemin_programme);
  if (!f.dossier.empty()) g.chemin_donnees = f.dossier;
}

void ouvre_fichiers() {
  auto& s = services_session();
  etape([&] { appelle(s.ferme_fichiers); });
  etape([] { CAIS_INI::ferme_parametres(); });
  etape(relit_dossier_donnees);
  etape([&] { appelle(s.ouvre_index_cles); });
  etape([] { CAIS_INI::ouvre_parametres(); });
  etape([] {
    fichier_015().close();
    fichier_015().open(recfile::resolve(fichier_programme("WFICH015.WDO")), 20);
    // A post that joins a shop has no slots yet: made blank, as the shop's first run made its own.
    if (fichier_015().size_bytes() == 0)
      for (int n = 1; n <= 200; ++n) fichier_015().write(n, "");
  });
  g.rang_client_ticket = 0;
  etape([&] { appelle(s.ouvre_fichier_articles); });
}

void prepare_tables() {
  g.chiffres_afficheur = "0123456789 -";
  g.segments_afficheur = {"1111110", "0000110", "1101101", "1001111", "0010111", "1011011",
                          "1111011", "0001110", "1111111", "1011111", "0000000", "0000001"};
  g.codes_imprimante_accents = CAISSE::codes_imprimante_accents();
}

void prepare_calendrier() {
  g.mois_noms = "xxxxxxxxx";
  for (const char* m : {"Janvier", "Février", "Mars", "Avril", "Mai", "Juin", "juillet", "Aout", "Septembre",
                        "Octobre", "Novembre", "Décembre"})
    g.mois_noms += txt::pad_right(m, 10);
  g.noms_jours = "xxxxxxx";
  for (const char* j : {"Dimanche", "Lundi", "Mardi", "Mercredi", "Jeudi", "Vendredi", "Samedi"})
    g.noms_jours += txt::pad_right(j, 8);
}

// Sets `cible` to the integer reading of `v` when it converts; a value that does not is skipped.
template <class T>
void prend_entier(T& cible, std::string_view v) {
  if (auto e = entier(v)) cible = *e;
}

// Under the parameter file's lock, so that two tills starting together on a new folder run
// the first run once: true when this till is to run it (its defaults are then written).
bool teste_nouveau_dossier() {
  recfile::File verrou(recfile::resolve(fichier_donnees(CAIS_INI::nom_fichier_parametres)), 20);
  // A folder that cannot be written is said at once, not taken for another post's lock.
  if (!verrou.is_open() && (errno == EROFS || errno == EACCES || errno == EPERM)) {
    signale_reparation("Le dossier des données ne peut pas être écrit (dossier des données en lecture seule) : " +
                       g.chemin_donnees + " ; aucune vente ne peut y être enregistrée.");
    return false;
  }
  auto lock = verrou.lock(20000);
  if (!lock.owns()) {
    signale_reparation("Le fichier des paramètres est occupé par un autre poste depuis 20 secondes : "
                       "la première installation n'a pas été vérifiée.");
    return false;
  }
  if (commence_par(lit(p_initialisation), CAIS_INI::tag_init)) return false;
  if (commence_par(lit(p_zone_2), CAIS_INI::tag_init)) {
    ecrit(p_initialisation, CAIS_INI::tag_init);
    signale_reparation("Le paramètre 1 avait perdu sa marque \"#INIT#\" alors que le dossier est "
                       "initialisé : marque réécrite, les réglages sont conservés.");
    return false;
  }
  ecrit_defauts_premier_lancement();
  return true;
}

void charge_reglages() {
  auto& s = services_session();
  etape([] { g.afficheur_texte = m_switchi::lit_switch(107); });
  etape([] { g.fidelite_familles = txt::left(repare(rep_fidelite_familles), 20); });
  etape([] {
    if (!commence_par(lit(p_zone_2), CAIS_INI::tag_init)) {
      ecrit(p_zone_2, std::string(CAIS_INI::tag_init) + estampille(dates::now()));
      blanchit(premier_zone_2, dernier_zone_2);
    }
  });
  etape([] { prend_entier(g.index_factures, lit(p_index_factures)); });
  etape([] { g.couleurs_familles = lit(p_couleurs_familles); });
  etape([] { g.couleurs_utilisateurs = lit(p_couleurs_utilisateurs); });
  etape([] {
    if (auto c = couleur_touches_defaut(repare(rep_couleur_touches))) g.couleur_touches_defaut = *c;
  });
  etape([&] {
    appelle(s.ouvre_editions);
    if (s.texte_memo) g.modele_designation = modele_designation(s.texte_memo(72));
  });
  etape([&] { appelle(s.met_a_jour_module_fidelite); });
  etape([] { prend_entier(g.valeur_param_20, lit(p_impression_fin_vente)); });
  etape([] { prend_entier(g.heure_changement_jour, lit(p_heure_changement_jour)); });
  etape([&] {
    prend_entier(g.mode_ecran_large, lit(p_ecran_large));
    if (s.largeur_ecran && s.largeur_ecran() < largeur_ecran_etroit) {
      ecrit(p_ecran_large, "0");
      g.mode_ecran_large = 0;
    }
  });
  etape([&] {
    g.famille_touches.assign(1, 'a');
    appelle(s.ouvre_touches_famille);
  });
  etape([] { g.longueur_code = longueur_code(repare(rep_longueur_code)); });
  etape([] {
    if (auto v = entier_long(nombre(lit(p_param_87)))) g.valeur_param_87 = *v;
  });
  etape([] { g.taux_devise_2 = nombre(repare(rep_taux_devise_2)); });
  etape([] { g.sans_tva = sans_tva(lit(p_sans_tva)); });
  etape([] { m_switchi::charge_switchs(); });
  etape([] { g.valeur_param_688 = nombre(lit(p_param_688)); });
  etape([] { prend_entier(g.mode_commandes, lit(p_mode_commandes)); });
  etape([] { prend_entier(g.option_commandes, lit(p_option_commandes)); });
  etape([] { prend_entier(g.echo_afficheur, lit(p_echo_afficheur)); });
  etape([] { prend_entier(g.seuil_fidelite, lit(p_seuil_fidelite)); });
  etape([] { g.valeur_param_76 = txt::trim(lit(p_param_76)); });
  etape([] { prend_entier(g.menu_apres_touche, lit(p_menu_apres_touche)); });
  etape([] { g.libelle_taxe = libelle_taxe(lit(p_libelle_taxe)); });
  etape([&] { prepare_afficheur_total(); });
  etape([] { g.valeur_param_32 = nombre(lit(p_rendu_monnaie)); });
  etape([] {
    if (auto v = impression_cheque(lit(p_impression_cheque))) g.impression_cheque = *v;
  });
  etape([] { prend_entier(g.mode_affichage_total, lit(p_mode_affichage_total)); });
  etape([] {
    std::string v = lit(p_multi_tarif);
    if (auto m = multi_tarif(v)) g.multi_tarif = *m;
    if (auto st = style_tarif(v)) g.style_tarif = *st;
  });
  etape([] { g.niveaux_tarif = m_switchi::lit_switch(46); });
  etape([&] { appelle(s.charge_tarifs_speciaux); });
  etape([] {
    if (!commence_par(lit(p_devise_libelle), CAIS_INI::tag_devise))
      for (auto& [n, v] : devises_defaut) ecrit(n, v);
    g.devise_libelle = devise_symbole(lit(p_devise_libelle));
    g.devise_nom = devise_code(lit(p_devise_nom));
    g.devise_2_symbole = devise_symbole(lit(p_devise_2_symbole));
    g.devise_2_libelle = devise_code(lit(p_devise_2_libelle));
  });
  etape([] { g.touche_echap = nombre(lit(p_touche_echap)); });
  etape([] { prend_entier(g.valeur_param_66, lit(p_param_66)); });
  etape([] { g.option_switch_36 = m_switchi::lit_switch(36); });
  etape([] { g.nb_exemplaires = nb_exemplaires(lit(p_nb_exemplaires)); });
  etape([] { prend_entier(g.valeur_param_73, lit(p_param_73)); });
  etape(choisit_operateur_demarrage);
  etape([] {
    CAISSE::ouvre_fichier_local();
    g.couleur_multi_reglement = couleur_multi_reglement(CAISSE::lit_parametre_local(68));
  });
  etape([] {
    for (int u = 1; u <= 20; ++u) g.noms_utilisateurs[u] = lit(p_noms_utilisateurs + u - 1);
  });
  etape(decide_utilisateur);
  etape(prepare_calendrier);
  etape([&] { appelle(s.ouvre_clients); });
  etape([&] { appelle(s.ouvre_messages_clients); });
  etape([&] {
    if (s.affiche_devise_second_ecran) s.affiche_devise_second_ecran(g.devise_libelle);
  });
}

}  // namespace

namespace session {

// The sales screen's total display, as text or on the seven-segment lines.
void prepare_afficheur_total() {
  auto& s = services_session();
  if (g.afficheur_texte == 1) {
    double taille = taille_police_total(repare(rep_taille_police_total));
    std::string police = txt::trim(repare(rep_police_total));
    if (s.prepare_afficheur) s.prepare_afficheur(true, taille, police);
  } else if (s.prepare_afficheur) {
    s.prepare_afficheur(false, 0, "");
  }
}

// The record of the current user: per-post record 9 on a network post, parameter 206 otherwise.
std::string lit_utilisateur_courant() {
  return g.num_poste != 0 ? CAISSE::lit_parametre_local(9) : lit(p_utilisateur_courant);
}

void ecrit_utilisateur_courant(std::string_view v) {
  if (g.num_poste != 0) CAISSE::ecrit_parametre_local(9, v);
  else ecrit(p_utilisateur_courant, v);
}

// Parameter 7 asks for the operator once per run.
void choisit_operateur_demarrage() {
  if (nombre(lit(p_choix_operateur)) == 0 || g.choix_operateur_fait == -1) return;
  g.mode_choix_operateur = 742;
  auto& s = services_session();
  if (!s.montre_modal) return;
  s.montre_modal("ch_utils");
  // An empty answer (the chooser could not be shown) makes user 1 current, never the remembered
  // user whose code was not asked.
  ecrit_utilisateur_courant(txt::trim(g.texte_travail).empty() ? "01" : txt::left(g.texte_travail, 20));
  g.choix_operateur_fait = -1;
}

// The remembered user, "01" when out of range, then its confirmation.
void decide_utilisateur() {
  auto u = entier(lit_utilisateur_courant());
  if (!u || *u < 1 || *u > 20) {
    u = 1;
    ecrit_utilisateur_courant("01");
    g.utilisateur_fichier = 1;
  }
  g.utilisateur_courant = *u;
  appelle(services_session().confirme_utilisateur);
}

}  // namespace session

std::string dommage_parametres() {
  const std::string chemin = recfile::resolve(fichier_donnees(CAIS_INI::nom_fichier_parametres));
  if (!recfile::exists_at_least(chemin, 1)) return session::parametres_perdus();  // new, or lost
  recfile::File f;
  if (!f.open(chemin, 20)) return {};  // the opening tells it
  const std::string nom = CAIS_INI::nom_fichier_parametres;
  const std::string suite = "le programme s'arrête sans rien modifier : faites restaurer ce fichier ou sa sauvegarde.";
  std::string raison = fichier_endommage::taille_non_entiere(f);
  // A folder with sales was set up whole by its first run: a shorter file lost its end.
  if (const long lignes = reparation::lignes_journal_ventes();
      raison.empty() && lignes > 0 && f.count() < registre::dernier_blanc)
    raison = "il ne contient que " + std::to_string(f.count()) + " paramètres sur les " +
             std::to_string(registre::dernier_blanc) +
             " d'un dossier installé, alors que le journal des ventes contient " + std::to_string(lignes) + " ligne(s)";
  // A file of full size was set up by a first run: without its mark it is damaged, not new. (The
  // start writes a few parameters before the first run, so a short file may still be new.)
  auto marque = [&](long n) { return txt::starts_with(CAIS_INI::lit_texte(f, n), CAIS_INI::tag_init); };
  if (raison.empty() && f.count() >= registre::dernier_blanc && !marque(registre::p_initialisation) && !marque(registre::p_zone_2))
    raison = "il contient " + std::to_string(f.count()) + " paramètres mais pas la marque \"#INIT#\" d'un dossier installé";
  if (raison.empty()) return session::parametres_perdus();
  return fichier_endommage::constat(f.path(), nom, raison, suite);
}

std::string fichier_dossier_vide() {
  const std::string nom = recfile::resolve(fichier_programme(dossiers::nom_fichier_dossier));
  const dossiers::FichierDossier f = dossiers::lit_fichier_dossier(g.chemin_programme);
  if (f.consultation || !f.dossier.empty() || !recfile::exists_at_least(nom, 0) ||
      recfile::exists_at_least(recfile::resolve(fichier_programme(CAIS_INI::nom_fichier_parametres)), 0))
    return {};
  const std::string copie = reparation::copie_a_cote(nom, 0, "endommage");
  return "Le fichier " + std::string(dossiers::nom_fichier_dossier) +
         " du dossier du programme est vide ou ne nomme aucun dossier de données" +
         (copie.empty() ? "" : " (copie : " + copie + ")") +
         ". Restaurez-le ou indiquez-y le dossier de données : le logiciel s'arrête sans rien écrire.";
}

std::string refus_dossier_donnees() {
  if (std::string vide = fichier_dossier_vide(); !vide.empty()) return vide;
  if (const std::string& verrous = verrous_non_partages(); !verrous.empty()) return verrous;
  return dommage_parametres();
}

// The sales data before the first sale: the folder's secret (without it no line could be sealed
// nor ticket numbered, so the till refuses to sell), the protected store (damaged, it gives no
// number), the journal pair (made with its stamp in a new folder, an interrupted write undone,
// damage reported), and the seals of the lines written since the last start.
static void controle_donnees_ventes() {
  if (!Modclclry::prepare_cle(true)) {
    signale_reparation("La clé de protection du dossier de données ne peut pas être lue ni créée : " +
                       Modclclry::erreur() +
                       " Aucune vente ne peut être enregistrée ni numérotée tant qu'elle n'est pas restaurée.");
    return;
  }
  Modclclry::controle_magasin();
  // Locks that stay on this machine would let another post write the journal at the same time.
  const std::string& verrous = CAISSE::verrous_non_partages();
  if (!verrous.empty()) signale_reparation(verrous);
  if (!CAISSE::ouvre_journal()) {
    signale_reparation("Le journal des ventes ne peut pas être ouvert : " + CAISSE::erreur_journal());
    return;
  }
  if (verrous.empty()) Modclclry::verifie_nouvelles_lignes();
}

void prepare_session() {
  ouvre_fichiers();
  // A lost parameter file is restored by hand: nothing here may write a setting over it.
  if (const std::string perdu = session::parametres_perdus(); !perdu.empty()) return signale_reparation(perdu);
  etape(prepare_tables);
  g.preparation_faite = -1;
  g.ticket_vide = -1;
  g.nb_taux_presents = 0;
  g.ticket_rappele = 0;
  etape([] { g.format_montant = format_montant(lit(p_format_montant)); });
  etape([] { g.format_prix_unitaire = format_prix_unitaire(m_switchi::lit_switch(84), g.format_montant); });
  bool premier = false;
  etape([&] { premier = teste_nouveau_dossier(); });
  if (premier) etape(assistant_installation);
  charge_reglages();
  etape(controle_donnees_ventes);
}

}  // namespace CAISSE
