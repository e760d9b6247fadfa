#include "till/rentals/evenements.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/dialogs/DATE2000.h"
#include "common/stores/CAISSE.h"
#include "common/stores/CAIS_INI.h"

namespace evenements {

namespace {

constexpr const char* kExtensionEvenement = ".wfv";
constexpr const char* kExtensionArchive = ".888";
constexpr int kLongueurNom = 19;
constexpr int kFichePointeur = 2;

enr_journal_ventes_ext fiche_vierge() {
  enr_journal_ventes_ext e;
  e.sceau = "";
  e.drapeau = " ";
  return e;
}

bool chiffres(const std::string& s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

std::string nom_fichier(int32_t numero, const dates::Date& jour) {
  const std::string date = dates::format(jour);  // dd-mm-yyyy
  return "E_" + txt::zeros(numero, 5) + "_" + date.substr(0, 2) + date.substr(3, 2) + date.substr(8, 2) + "_" +
         kExtensionEvenement;
}

bool nom_valide(const std::string& nom) {
  return nom.size() == kLongueurNom && nom.compare(0, 2, "E_") == 0 && chiffres(nom.substr(2, 5)) && nom[7] == '_' &&
         chiffres(nom.substr(8, 6)) && nom[14] == '_' && txt::ucase(nom.substr(15)) == ".WFV";
}

std::optional<dates::Date> date_du_nom(const std::string& nom) {
  if (!nom_valide(nom)) return std::nullopt;
  const dates::Date d{DATE2000::annee_complete(std::stoi(nom.substr(12, 2))), std::stoi(nom.substr(10, 2)),
                      std::stoi(nom.substr(8, 2))};
  if (d.month < 1 || d.month > 12 || d.day < 1 || d.day > dates::days_in_month(d.year, d.month)) return std::nullopt;
  return d;
}

std::string nouveau_nom(const dates::Date& jour, std::string& erreur) {
  int32_t numero = 0;
  const bool leve = CAIS_INI::leve_parametre(p_numero_evenement, [&numero](const std::string& actuel) {
    const double v = txt::val(actuel);
    numero = v < 0 || v >= 99999 ? 1 : static_cast<int32_t>(v) + 1;
    return std::to_string(numero);
  });
  if (!leve) {
    erreur = "Le numéro du nouvel évènement n'a pas pu être pris : " + CAIS_INI::erreur_parametres();
    return "";
  }
  return nom_fichier(numero, jour);
}

bool ouvre(recfile::File& f, const std::string& nom, const dates::Date& date_evenement, std::string& erreur) {
  f.close();
  if (!nom_valide(nom)) {
    erreur = "Le nom de fichier d'évènement « " + nom + " » n'est pas valable !";
    return false;
  }
  if (!f.open(fichier_donnees(nom), enr_journal_ventes_ext::size)) {
    erreur = "Le fichier de l'évènement " + nom + " ne peut pas être ouvert !" + g.crlf + f.error();
    return false;
  }
  if (f.size_bytes() > 256) return true;
  auto verrou = f.lock();
  if (!verrou.owns()) {
    erreur = "Le fichier de l'évènement " + nom + " est occupé : réessayez !";
    return false;
  }
  if (f.size_bytes() > 256) return true;  // started by another post meanwhile
  enr_journal_ventes_ext entete = fiche_vierge();
  nombre_niveaux(entete) = niveaux_nouvel_evenement;
  entete.sceau = dates::format(date_evenement);
  bool ok = entete.write(f, r_entete);
  for (int n = 2; ok && n <= 9; ++n) ok = fiche_vierge().write(f, n);
  if (!ok) erreur = "Le fichier de l'évènement " + nom + " n'a pas pu être créé !" + g.crlf + f.error();
  return ok;
}

std::vector<std::string> fichiers() {
  std::vector<std::string> noms;
  std::error_code e;
  for (const auto& entree : std::filesystem::directory_iterator(g.chemin_donnees, e)) {
    const std::string nom = entree.path().filename().string();
    if (nom.size() > 4 && txt::ucase(nom.substr(nom.size() - 4)) == ".WFV" && entree.is_regular_file(e))
      noms.push_back(nom);
  }
  std::sort(noms.begin(), noms.end());
  return noms;
}

bool archive(const std::string& nom, std::string& erreur) {
  const std::string source = fichier_donnees(nom), cible = source + kExtensionArchive;
  std::error_code e;
  if (std::filesystem::exists(cible, e)) {
    erreur = "Cet évènement ne peut pas être archivé : une archive « " + nom + kExtensionArchive + " » existe déjà !";
    return false;
  }
  std::filesystem::rename(source, cible, e);
  if (e) {
    erreur = "Cet évènement n'a pas pu être archivé : " + e.message();
    return false;
  }
  return true;
}

std::string dernier_evenement() {
  const std::string nom = txt::trim(CAISSE::lit_fichier_evenements(kFichePointeur));
  CAISSE::ferme_fichier_evenements();
  return nom;
}

bool memorise_dernier(const std::string& nom) {
  const bool ok = CAISSE::ecrit_fichier_evenements(kFichePointeur, txt::pad_right(txt::trim(nom), 20));
  CAISSE::ferme_fichier_evenements();
  return ok;
}

Comptes compte_personnes(recfile::File& f) {
  Comptes c;
  enr_journal_ventes_ext entete = enr_journal_ventes_ext::read(f, r_entete);
  const int32_t n = nombre_personnes(entete);
  for (int32_t k = 1; k <= n; ++k) {
    if (r_premiere_personne + k - 1 > f.count()) break;
    enr_journal_ventes_ext p = enr_journal_ventes_ext::read(f, r_premiere_personne + k - 1);
    if (p.drapeau == "A") continue;
    const int32_t l = niveau(p), s = sexe(p);
    if (l < 0 || l >= nombre_niveaux_maxi) continue;
    ++c.reserves[l];
    if (s >= 0 && s <= 3) ++c.par_sexe[l][s];
  }
  return c;
}

int32_t nouveau_groupe(std::string& erreur) {
  int32_t groupe = 0;
  const bool leve = CAIS_INI::leve_parametre(p_numero_groupe, [&groupe](const std::string& actuel) {
    groupe = static_cast<int32_t>(txt::val(txt::left(actuel, 7))) + 1;
    return std::to_string(groupe);
  });
  if (leve) return groupe;
  erreur = "Le numéro de la réservation n'a pas pu être pris : " + CAIS_INI::erreur_parametres();
  return 0;
}

int32_t ajoute_personne(recfile::File& f, const enr_journal_ventes_ext& p, std::string& erreur) {
  auto verrou = f.lock();
  if (!verrou.owns()) {
    erreur = "Le fichier de l'évènement est occupé : la réservation n'a pas été enregistrée, réessayez !";
    return 0;
  }
  enr_journal_ventes_ext entete = enr_journal_ventes_ext::read(f, r_entete);
  const int32_t k = nombre_personnes(entete) + 1;
  nombre_personnes(entete) = k;
  if (!p.write(f, r_premiere_personne + k - 1) || !entete.write(f, r_entete)) {
    erreur = "La réservation n'a pas pu être enregistrée : " + f.error();
    return 0;
  }
  return k;
}

bool ecrit_personne(recfile::File& f, int32_t k, const enr_journal_ventes_ext& p, std::string& erreur) {
  if (k >= 1 && p.write(f, r_premiere_personne + k - 1)) return true;
  erreur = "La réservation n'a pas pu être enregistrée : " + f.error();
  return false;
}

std::string horodatage() {
  const dates::DateTime m = dates::now();
  return dates::format(m.date) + " " + dates::hour_minute(m);
}

}  // namespace evenements
