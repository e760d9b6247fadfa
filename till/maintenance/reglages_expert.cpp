#include "till/maintenance/reglages_expert.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "common/base/globals.h"
#include "common/base/money.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/datafiles/gesart.h"
#include "common/maintenance/remises_a_zero.h"
#include "common/tillservices/CAISSE_services.h"

namespace reglages_expert {

namespace {

constexpr const char* kTagTemporisation = "#I#";
constexpr int kLongueurCommande = 256;
constexpr int kTexteComplementReglages = 15;  // offset of the 450-character text
constexpr int kLongueurComplementReglages = 450;

}  // namespace

std::string texte_temporisation(const std::string& enregistrement) {
  if (!txt::starts_with(enregistrement, kTagTemporisation)) return "0.00";
  return money::text(txt::val(txt::mid(enregistrement, 4)) / 1000.0, 2);
}

std::string enregistrement_temporisation(double secondes) {
  if (secondes <= 0) return " ";
  char t[8];
  std::snprintf(t, sizeof t, "%04ld", std::lround(secondes * 1000.0));
  return std::string(kTagTemporisation) + t;
}

long ligne_limite(const std::string& cle, std::string& erreur) {
  if (!CAISSE::ouvre_journal()) {
    erreur = CAISSE::erreur_journal();
    return -1;
  }
  recfile::File& journal = CAISSE::fichier_journal();
  const long n = std::min(CAISSE::nombre_lignes_journal(), journal.count() - 1);
  for (long j = n; j >= 1; --j) {
    const enr_journal_ventes l = enr_journal_ventes::read(journal, j + 1);
    if (CAISSE::date_aaaammjj(l.date) < cle) return j;
  }
  return 0;
}

std::vector<std::string> fichiers_commandes() { return remises_a_zero::liste(g.chemin_donnees, {"k_com*.wco"}); }

long compacte_commandes(const std::string& chemin, std::string& erreur) {
  recfile::File f(chemin, kLongueurCommande);
  if (!f.is_open()) {
    erreur = "Ouverture impossible de " + chemin + " : " + f.error();
    return -1;
  }
  auto verrou = f.lock();
  if (!verrou.owns()) {
    erreur = "Le fichier de commandes " + chemin + " est occupé par un autre poste.";
    return -1;
  }
  if (!remises_a_zero::copie_fichier(chemin, fichier_donnees(nom_copie_commandes), erreur)) return -1;
  std::string entete = f.read(1);
  const long n = std::min<long>(rec::get(entete, &enr_memo_court::numero), f.count() - 1);
  std::vector<std::string> gardees;
  for (long i = 1; i <= n; ++i) {
    std::string ligne = f.read(i + 1);
    if (rec::span(ligne, &enr_memo_court::zone_253) != "-") gardees.push_back(std::move(ligne));
  }
  const long k = static_cast<long>(gardees.size());
  bool ok = true;
  for (long i = 0; i < k && ok; ++i) ok = f.write(i + 2, gardees[static_cast<size_t>(i)]);
  rec::put(entete, &enr_memo_court::numero, static_cast<int32_t>(k));
  ok = ok && f.write(1, entete) && f.truncate(k + 1) && f.flush();
  if (!ok) {
    erreur = "Erreur d'écriture de " + chemin + " (" + f.error() + ") : le fichier d'origine est copié dans " +
             nom_copie_commandes + ".";
    return -1;
  }
  return k;
}

long normalise_articles(const std::function<void()>& avance, std::string& erreur) {
  if (!gesart::ouvre_fichier_articles()) {
    erreur = "Ouverture impossible du fichier articles.";
    return -1;
  }
  recfile::File& articles = gesart::fichier_articles();
  recfile::File& complements = gesart::fichier_articles_ext();
  const long n = rec::get(articles.read(1), &enr_article::nb_fiches);
  long corrigees = 0;
  for (long a = 1; a <= n; ++a) {
    if (avance) avance();
    // A record that cannot be read, locked or written is passed over.
    if (a + 1 <= complements.count()) {
      auto verrou = complements.lock();
      std::string octets = complements.read(a + 1);
      bool change = false;
      for (int k = 0; k < kLongueurComplementReglages; ++k) {
        char& c = octets[static_cast<size_t>(kTexteComplementReglages + k)];
        if (static_cast<unsigned char>(c) < 32) {
          c = ' ';
          change = true;
        }
      }
      if (change && verrou.owns() && complements.write(a + 1, octets)) ++corrigees;
    }
    if (a + 1 <= articles.count()) {
      auto verrou = articles.lock();
      std::string octets = articles.read(a + 1);
      const std::string avant = rec::get(octets, &enr_article::designation);
      std::string nom = avant;
      CAISSE::nettoie_nom_article(nom);
      if (txt::rtrim(nom) != txt::rtrim(avant) && verrou.owns()) {
        rec::put(octets, &enr_article::designation, nom);
        if (articles.write(a + 1, octets)) ++corrigees;
      }
    }
  }
  articles.flush();
  complements.flush();
  return corrigees;
}

}  // namespace reglages_expert
