#include "settings/imports/import_clients.h"

#include <cmath>
#include <map>

#include "common/base/globals.h"
#include "common/base/money.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/customers/Module6.h"
#include "common/customers/fiche_client.h"
#include "common/datafiles/GES_CLI.h"
#include "common/datafiles/datafile_records.h"
#include "common/datafiles/lignes_texte.h"
#include "common/tillservices/CAISSE_services.h"
#include "platform/sys/sys.h"
#include "settings/imports/import_articles.h"

namespace import_clients {

namespace {

constexpr const char* kCiblesClients[] = {
    "A - Nom          : ", "B - Adresse      : ", "C - Adresse 2    : ", "D - Code + Ville : ",
    "E - Tél          : ", "F - Catégorie    : ", "G - Crédit max   : ", "H - Remise       : ",
    "I - Date naiss.  : ", "J - Fidélité     : ", "K - Code Barre   : ", "L - Pays         : ",
    "M - N° TVA       : ", "N - Titre        : ", "O - Crédit/Compte: ", "P - Points fidel.: ",
    "Q - Cagnotte     : ", "X - Non utilisé  : ", "X - Non utilisé  : ",
};
constexpr const char* kTitresClients[] = {
    "Nom",    "Adresse", "Adresse 2",        "Code + Ville", "Tél",   "Catégorie",          "Crédit Max",
    "Remise", "Date de Naissance", "Cumul Fidelité", "Code Barre", "Pays", "N° TVA", "Titre",
    "Crédit en compte", "Nb Points Fidélité", "Gagnotte", "(Non utilisé)", "(Non utilisé)",
};
constexpr int kPremiereZoneLibre = 20;
constexpr int kDerniereZoneLibre = 39;
constexpr int32_t kLienMax = 400000;

// The free zone definitions of "W_PADMIN.WDO", zone 1 first.
std::vector<std::string> definitions_zones() {
  std::vector<std::string> r;
  if (!Module6::ouvre_zones_adresse()) return r;
  const long n = Module6::lit_zone(1).numero_liste;
  for (long i = 1; i <= n; ++i) r.push_back(Module6::lit_zone(i + 1).texte);
  return r;
}

std::string montant(double v) { return money::text(v, CAISSE::decimales_format(g.format_montant)); }

void pose(std::string& champ, int debut, int longueur, std::string_view valeur) {
  ecrit_sous_champ(champ, {debut, longueur}, valeur);
}

const std::string& zone_de(const std::vector<std::string>& z, int numero) {
  static const std::string vide;
  return numero > 0 && numero < static_cast<int>(z.size()) ? z[numero] : vide;
}

// Writes the targets of positions 1 to 17 into the card; `tous` false writes only the assigned
// ones.
void ecrit_cibles(enr_fiche& f, const std::vector<std::string>& z, const std::vector<int>& carte, bool tous) {
  auto numero = [&](int p) { return p - 1 < static_cast<int>(carte.size()) ? carte[p - 1] : 0; };
  auto v = [&](int p) { return zone_de(z, numero(p)); };
  auto ecrit = [&](int p) { return tous || numero(p) > 0; };
  std::string* entiers[] = {&f.nom, &f.adresse_1, &f.adresse_2, &f.adresse_3, &f.telephone, &f.categorie, &f.credit_max};
  for (int p = 1; p <= 7; ++p)
    if (ecrit(p)) *entiers[p - 1] = v(p);
  if (numero(8) > 0 && !txt::trim(v(8)).empty()) f.remise = v(8);
  if (ecrit(9)) pose(f.zone_identite, 1, 10, v(9));
  if (ecrit(10)) pose(f.zone_compte, 61, 10, v(10));
  if (ecrit(11)) pose(f.zone_longue, 76, 15, v(11));
  if (ecrit(12)) pose(f.zone_identite, 11, 25, v(12));
  if (ecrit(13)) pose(f.zone_identite, 36, 25, v(13));
  if (ecrit(14)) pose(f.zone_compte, 71, 15, v(14));
  if (ecrit(17)) pose(f.zone_longue, 20, 10, "|" + txt::pad_right(txt::left(montant(txt::val(v(17))), 8), 8) + "|");
  if (numero(15) > 0 && !txt::trim(v(15)).empty()) {
    pose(f.zone_compte, 1, 10, montant(-txt::val(v(15))));
    pose(f.zone_compte, 95, 10, v(15));
  }
  if (ecrit(16)) pose(f.zone_compte, 86, 8, std::to_string(std::llround(txt::val(v(16)))));
}

// The free zones of the line: zone number -> value, for the assigned positions 20 to 39.
std::map<int, std::string> zones_libres(const std::vector<std::string>& z, const std::vector<int>& carte) {
  std::map<int, std::string> r;
  for (int p = kPremiereZoneLibre; p <= kDerniereZoneLibre && p <= static_cast<int>(carte.size()); ++p)
    if (carte[p - 1] > 0) r[p - kPremiereZoneLibre + 1] = txt::trim(zone_de(z, carte[p - 1]));
  return r;
}

bool lien_valide(int32_t lien) { return lien >= 1 && lien <= kLienMax; }

// The customer's address text: the new values over the ones it holds (a blank value clears it).
bool ecrit_adresse(long lien, const std::map<int, std::string>& valeurs, bool garde) {
  enr_adresse a = Module6::lit_fiche_adresse(lien + 1);
  std::map<int, std::string> tout = garde ? Module6::lit_valeurs(a.texte) : std::map<int, std::string>{};
  for (const auto& [zone, valeur] : valeurs) tout[zone] = valeur;
  a.texte = Module6::texte_valeurs(tout);
  return Module6::ecrit_fiche_adresse(lien + 1, a);
}

}  // namespace

// ---- Targets --------------------------------------------------------------------------------

std::vector<std::string> cibles_defaut() {
  std::vector<std::string> r(std::begin(kCiblesClients), std::end(kCiblesClients));
  const std::vector<std::string> d = definitions_zones();
  for (size_t i = 0; i < d.size(); ++i)
    r.push_back("Z" + txt::zeros(static_cast<long>(i) + 1, 2) + " " + txt::pad_right(fiche_client::lit_definition(d[i]).nom, 12) +
                " : ");
  return r;
}

std::string assigne(std::string_view cible, std::string_view zone) { return txt::left(cible, 18) + std::string(zone); }

int zone_assignee(std::string_view cible) { return static_cast<int>(txt::val(txt::mid(cible, 24, 2))); }

std::vector<int> carte(const std::vector<std::string>& cibles) {
  std::vector<int> r(positions, 0);
  for (size_t i = 0; i < cibles.size() && i < static_cast<size_t>(positions); ++i) r[i] = zone_assignee(cibles[i]);
  return r;
}

std::vector<std::string> titres_apercu() {
  std::vector<std::string> r(std::begin(kTitresClients), std::end(kTitresClients));
  const std::vector<std::string> d = definitions_zones();
  for (size_t i = 0; i < d.size(); ++i)
    r.push_back("Z" + txt::zeros(static_cast<long>(i) + 1, 2) + " " + txt::left(fiche_client::lit_definition(d[i]).nom, 15));
  return r;
}

bool lit_correspondance(Correspondance& c) {
  return import_articles::lit_deux_listes(nom_correspondance, c.cibles, c.seconde);
}

bool ecrit_correspondance(const Correspondance& c, std::string& erreur) {
  return import_articles::ecrit_deux_listes(nom_correspondance, c.cibles, c.seconde, erreur);
}

// ---- Grouping rules -------------------------------------------------------------------------

std::string texte_regles(const std::array<std::string, 6>& boites) {
  std::string t;
  for (const std::string& b : boites) t += txt::left(txt::zeros(static_cast<long>(txt::val(b)), 2), 2);
  return t + std::string(12, ' ');
}

std::array<std::string, 6> boites_regles(std::string_view texte) {
  const std::string t = std::string(texte) + std::string(22, ' ');
  std::array<std::string, 6> r;
  for (int i = 0; i < 6; ++i) r[i] = txt::trim(txt::mid(t, 1 + 2 * i, 2));
  return r;
}

// ---- The file -------------------------------------------------------------------------------

std::vector<std::string> zones_premiere_ligne(std::string_view ligne) { return import_articles::zones_premiere_ligne(ligne, 5); }

std::vector<std::string> zones(std::string_view ligne) {
  std::vector<std::string> r = txt::split(ligne, "\t");
  r.insert(r.begin(), "");
  return r;
}

void applique_regles(std::vector<std::string>& z, const std::array<std::string, 6>& boites) {
  // (zone added, target zone): Text1 to Text2, Text6 to Text5, Text4 to Text3.
  const std::pair<int, int> regles[] = {{0, 1}, {5, 4}, {3, 2}};
  for (const auto& [ajoute, cible] : regles) {
    const int a = static_cast<int>(txt::val(boites[ajoute])), c = static_cast<int>(txt::val(boites[cible]));
    if (a <= 0 || c <= 0 || a > zones_max || c > zones_max) continue;
    if (static_cast<int>(z.size()) <= std::max(a, c)) z.resize(std::max(a, c) + 1);
    z[c] = z[c] + " " + z[a];
  }
}

bool lit_fichier(const Reglages& r, std::vector<std::vector<std::string>>& lignes, std::string& erreur) {
  lignes.clear();
  const auto texte = lignes_texte::lit_echange(r.fichier);
  if (!texte) {
    erreur = message_absent;
    return false;
  }
  for (size_t i = 0; i < texte->size(); ++i) {
    const std::string& l = (*texte)[i];
    const std::string debut = "Ligne " + std::to_string(i + 1) + " du fichier d'importation des clients : ";
    if (l.find('\0') != std::string::npos) {
      erreur = debut + "elle contient un caractère nul, ce n'est pas un fichier texte. Rien n'a été importé.";
      return false;
    }
    if (i == 0 && r.entete) continue;
    if (txt::trim(l).empty()) continue;
    std::vector<std::string> z = zones(l);
    if (static_cast<int>(z.size()) - 1 > zones_max) {
      erreur = debut + "elle compte " + std::to_string(z.size() - 1) + " zones, plus que les " + std::to_string(zones_max) +
               " que l'importation sait lire. Rien n'a été importé.";
      return false;
    }
    applique_regles(z, r.boites);
    lignes.push_back(std::move(z));
  }
  return true;
}

std::vector<std::string> ligne_apercu(const std::vector<std::string>& z, const std::vector<int>& carte) {
  std::vector<std::string> r(positions);
  for (int c = 0; c < positions && c < static_cast<int>(carte.size()); ++c)
    if (carte[c] > 0) r[c] = zone_de(z, carte[c]);
  return r;
}

// ---- Run ------------------------------------------------------------------------------------

Bilan importe(const Reglages& r, const std::vector<std::vector<std::string>>& lignes) {
  Bilan b;
  if (!GES_CLI::ouvre_clients() || !Module6::ouvre_fiches_adresse()) {
    b.erreur = "Les fichiers des clients n'ont pas pu être ouverts : rien n'a été importé.";
    return b;
  }
  recfile::File& clients = GES_CLI::fichier_clients();
  for (const std::vector<std::string>& z : lignes) {
    const std::map<int, std::string> libres = zones_libres(z, r.carte);
    long lien = 0;
    if (r.reference) {
      const double v = txt::val(zone_de(z, 1));
      const int32_t n = static_cast<int32_t>(std::llround(v));
      const int32_t nb = GES_CLI::nombre_clients();
      if (n < 1 || n > nb) {
        ++b.ignorees;
        continue;
      }
      bool adresse_ok = true;
      const GES_CLI::Modification m = GES_CLI::modifie_fiche_client(n, [&](enr_fiche& f) {
        f.code = txt::zeros(n, 4);
        ecrit_cibles(f, z, r.carte, false);
        if (!lien_valide(f.rang_zones_perso)) {
          const long k = Module6::ajoute_fiche_adresse(f.nb_fiches);
          adresse_ok = k > 0;
          if (adresse_ok) f.rang_zones_perso = static_cast<int32_t>(k);
        }
        lien = f.rang_zones_perso;
        return true;
      });
      if (m != GES_CLI::Modification::ecrite || !adresse_ok) {
        b.erreur = "Le client n° " + std::to_string(n) + " n'a pas pu être modifié.";
        break;
      }
      if (!ecrit_adresse(lien, libres, true)) {
        b.erreur = "Les zones libres du client n° " + std::to_string(n) + " n'ont pas pu être écrites.";
        break;
      }
      ++b.ecrites;
      continue;
    }
    int32_t n = 0;
    {
      auto verrou = clients.lock();
      if (!verrou.owns()) {
        b.erreur = "Le fichier clients est occupé par un autre poste : l'importation s'est arrêtée.";
        break;
      }
      enr_fiche entete = enr_fiche::read(clients, 1);
      n = entete.nb_fiches + 1;
      enr_fiche f = enr_fiche::read(clients, n + 1);
      f.code = txt::zeros(n, 4);
      f.zone_06.clear();
      f.entier_250 = 0;
      f.etat = 0;
      f.long_270 = f.long_274 = f.rang_zones_perso = f.rang_listes = 0;
      f.entier_430 = 0;
      f.zone_compte.clear();
      f.bloc_notes.clear();
      f.zone_identite.clear();
      f.zone_longue.clear();
      ecrit_cibles(f, z, r.carte, true);
      lien = Module6::ajoute_fiche_adresse(f.nb_fiches);
      if (lien > 0) f.rang_zones_perso = static_cast<int32_t>(lien);
      entete.nb_fiches = n;
      // The card is whole before the count publishes it.
      if (lien <= 0 || !f.write(clients, n + 1) || !entete.write(clients, 1) || !clients.flush()) {
        b.erreur = "Le client de la ligne n° " + std::to_string(b.ecrites + b.ignorees + 1) + " n'a pas pu être écrit.";
        break;
      }
    }
    if (!ecrit_adresse(lien, libres, false)) {
      b.erreur = "Les zones libres du client n° " + std::to_string(n) + " n'ont pas pu être écrites.";
      break;
    }
    ++b.ecrites;
  }
  g.nb_fiches_clients = GES_CLI::nombre_clients();
  return b;
}

std::string message_fin(const Bilan& b) {
  std::string m = std::to_string(b.ecrites) + " fiches créées, vous devez relancer votre logiciel ! ";
  if (b.ignorees > 0)
    m += g.crlf + std::to_string(b.ignorees) +
         " ligne(s) ignorée(s) : leur première zone ne donne le numéro d'aucun client existant.";
  return m;
}

}  // namespace import_clients
