#include "common/users/droits_ecrans.h"

#include <string>

#include "common/base/globals.h"
#include "common/stores/CAIS_INI.h"
#include "common/users/CAISSE_utilisateur.h"
#include "common/users/utilisateurs.h"
#include "platform/ui/entry.h"

namespace droits_ecrans {

namespace {

constexpr int droit_tarifs = 7;        // "Modification rapide des tarifs", the articles' creation
constexpr int droit_suppression = 19;  // "Autorisation de supprimer des fiches Articles"

constexpr DroitEcran table_droits[] = {
    // The till.
    {"Form5", droit_tarifs, "Fiche article"},
    {"form29", droit_tarifs, "Liste des articles (Modification)"},
    {"Form16", utilisateurs::droit_reglages, "Configuration des Monnaies et des taux de TVA"},
    {"config1", utilisateurs::droit_reglages, "Configuration Générale"},
    {"imporexpor", utilisateurs::droit_reglages, "Imports / Exports"},
    {"gesress", utilisateurs::droit_reglages, "Connexion du poste au serveur de Caisse"},
    {"listpr", utilisateurs::droit_reglages, "Gestion des Postes Réseau"},
    // The settings program.
    {"multitari", utilisateurs::droit_reglages, "Gestion des Tarifs multiples"},
    {"modmulti", droit_tarifs, "Modification Multi-Tarifs / Préparation des Soldes"},
    {"quarn8", utilisateurs::droit_reglages, "Outils d'imports / Exports"},
    {"Form15", utilisateurs::droit_reglages, "Importation d'articles"},
    {"Form25", utilisateurs::droit_reglages, "Importation de clients"},
    {"uti001", utilisateurs::droit_reglages, "Importation de fichier PrestaShop ou compatibles"},
    {"purgart1", droit_suppression, "Purge des Articles"},
};

const DroitEcran* cherche(std::string_view ecran) {
  for (const DroitEcran& d : table_droits)
    if (d.ecran == ecran) return &d;
  return nullptr;
}

}  // namespace

std::span<const DroitEcran> table() { return table_droits; }

int droit(std::string_view ecran) {
  const DroitEcran* d = cherche(ecran);
  return d ? d->droit : 0;
}

bool entree_autorisee(ui::Form& ecran) {
  const DroitEcran* d = cherche(ecran.name());
  // No user is known before the parameter file is open; the first run's assistant sets the shop
  // up before any user is chosen.
  if (!d || !CAIS_INI::parametres_ouverts() || g.assistant_en_cours == -1) return true;
  return CAISSE::autorise(d->droit, std::string(d->module));
}

void installe() { ui::set_entry_check(entree_autorisee); }

}  // namespace droits_ecrans
