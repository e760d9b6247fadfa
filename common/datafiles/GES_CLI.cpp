/*
 * Keeps the customer and supplier card files open for the program and builds the label of an
 * article from a template. Both files open through ouvre_fiches, which makes the first card of an
 * empty file and reports a count the file cannot hold. Reads of customer cards use the shared
 * handle and preserve g.fiche_client, the ticket's card. Changes go through modifie_fiche_client,
 * which opens its own handle and works on the card as it stands under the lock.
 */
#include "common/datafiles/GES_CLI.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "common/base/globals.h"
#include "common/base/money.h"
#include "common/base/text.h"
#include "common/datafiles/CAISSE_stock.h"
#include "common/datafiles/datafile_records.h"
#include "common/datafiles/fichier_endommage.h"
#include "common/framework/form97.h"

namespace GES_CLI {

namespace {

recfile::File clients;
recfile::File fournisseurs;

// Opens a card file and creates its card 1 when the header counts no card. The check and the
// creation hold the file's lock, so a post never overwrites the count of another.
bool ouvre_fiches(recfile::File& f, const char* nom, const char* nom_carte_1, enr_fiche& tampon,
                  int32_t& nombre) {
  if (!f.open(fichier_donnees(nom), enr_fiche::size)) return false;
  tampon = enr_fiche::read(f, 1);
  nombre = tampon.nb_fiches;
  // A count the file cannot hold is damage: reported, kept, and never written over.
  auto compte_sain = [&] {
    const std::string raison = fichier_endommage::compte_impossible(f, nombre);
    if (raison.empty()) return true;
    fichier_endommage::signale_une_fois(f, nom, raison, "seules les fiches présentes sont lues, aucune n'est créée.");
    // The header takes one record, so a file of 5 records holds 4 cards at most: an impossible
    // count of 900 becomes 4, and a negative one 0.
    nombre = std::clamp<int32_t>(nombre, 0, static_cast<int32_t>(std::max(0L, f.count() - 1)));
    return false;
  };
  if (nombre > 0) return compte_sain();

  auto verrou = f.lock();
  if (!verrou.owns()) return false;
  // Read again under the lock, because another post may have created card 1 since the first
  // reading.
  std::string entete = f.read(1);
  nombre = rec::get(entete, &enr_fiche::nb_fiches);
  // Records beyond the header stop the creation even when the count is 0, since writing card 1
  // would overwrite record 2.
  if (nombre > 0 || f.count() > 1) {
    tampon = enr_fiche::decode(entete);
    return compte_sain();
  }
  tampon = enr_fiche{};
  tampon.code = "0001";
  tampon.nom = nom_carte_1;
  // The card is whole before the count publishes it.
  if (!tampon.write(f, 2)) return false;
  // Only the count changes in the raw header, so its other bytes are kept.
  rec::put(entete, &enr_fiche::nb_fiches, 1);
  if (!f.write(1, entete)) return false;
  nombre = 1;
  return true;
}

// The number as the format "0", "0.00" or "0.000" shows it.
std::string formate(double v, std::string_view format) {
  // For "0.00" the point is at position 2 of 4, which gives 2 decimals; "0" has no point and gives
  // none.
  int point = txt::instr(format, ".");
  int decimales = point == 0 ? 0 : txt::len(format) - point;
  return money::text(v, decimales);
}

// Every code here is seven characters long, both "#" included, which is the length
// remplit_modele_article cuts; a code of another length would never match. `connu` tells the
// caller how far to move on.
std::string valeur_du_code(std::string_view code, bool& connu) {
  connu = true;
  const auto& a = g.fiche_article;
  const auto& c = g.fiche_note.zone_complement;
  if (code == "#ALPHA#") return txt::trim(lit_sous_champ(a.zone_infos, infos_article::code_alpha));
  if (code == "#PXVEN#") return formate(a.prix_vente, g.format_montant);
  if (code == "#CONTE#") return txt::trim(lit_sous_champ(c, complement_article::colisage));
  if (code == "#UNITE#") return txt::trim(lit_sous_champ(c, complement_article::unite));
  if (code == "#CATEG#") return txt::trim(lit_sous_champ(a.zone_infos, infos_article::categorie));
  if (code == "#ZONE1#") return txt::trim(lit_sous_champ(c, complement_article::critere_1));
  if (code == "#ZONE2#") return txt::trim(lit_sous_champ(c, complement_article::critere_2));
  if (code == "#ZONE3#") return txt::trim(lit_sous_champ(c, complement_article::critere_3));
  if (code == "#ZONE4#") return txt::trim(lit_sous_champ(c, complement_article::critere_4));
  if (code == "#DISPO#") return formate(a.stock, "0.00");
  connu = false;
  return "?";
}

}  // namespace

bool ouvre_clients() {
  int32_t n = 0;
  bool ok = ouvre_fiches(clients, nom_clients, "Clients Divers", g.fiche_client, n);
  g.nb_fiches_clients = n;
  return ok;
}

// An opening made here replaces g.fiche_client with the header or the new card 1. Code that must
// keep the ticket's card goes through clients_ouverts instead.
recfile::File& fichier_clients() {
  if (!clients.is_open()) ouvre_clients();
  return clients;
}

namespace {

// The open customer file; opening it keeps the card in memory as it was.
recfile::File* clients_ouverts() {
  if (clients.is_open()) return &clients;
  const enr_fiche garde = g.fiche_client;
  const bool ok = ouvre_clients();
  // Restored even when the opening failed, since ouvre_fiches may already have changed the card by
  // then.
  g.fiche_client = garde;
  return ok ? &clients : nullptr;
}

}  // namespace

int32_t nombre_clients() {
  recfile::File* f = clients_ouverts();
  // Read from the file at each call, so cards added by another post are counted.
  g.nb_fiches_clients = f ? rec::get(f->read(1), &enr_fiche::nb_fiches) : 0;
  return g.nb_fiches_clients;
}

enr_fiche lit_fiche_client(int32_t client) {
  recfile::File* f = clients_ouverts();
  if (!f || client <= 0 || client + 1 > f->count()) return enr_fiche{};
  return enr_fiche::read(*f, client + 1);
}

bool fiche_supprimee(const enr_fiche& fiche) { return txt::instr(fiche.nom, "(NUL)") > 0; }

// Reads the cards one by one up to the count and compares codes by value, so 12 finds the card
// coded "0012".
int32_t client_de_numero(double numero) {
  const int32_t nombre = nombre_clients();
  for (int32_t i = 1; i <= nombre; ++i) {
    const enr_fiche fiche = lit_fiche_client(i);
    if (txt::val(fiche.code) == numero && !fiche_supprimee(fiche)) return i;
  }
  return 0;
}

Modification modifie_fiche_client(int32_t client, const std::function<bool(enr_fiche&)>& change, enr_fiche* apres) {
  const std::string chemin = recfile::resolve(fichier_donnees(nom_clients));
  std::error_code e;
  // A missing file is answered before any opening. With the error code passed, a failing check
  // does not throw and counts as missing too.
  if (client <= 0 || !std::filesystem::exists(chemin, e)) return Modification::absente;
  recfile::File fichier(chemin, enr_fiche::size);
  if (!fichier.is_open()) {
    boite_message::message("Ouverture impossible du fichier clients : " + fichier.error());
    return Modification::echec;
  }
  auto verrou = fichier.lock();
  if (!verrou.owns()) {
    boite_message::message("Le fichier clients est occupé par un autre poste, réessayez dans un instant.");
    return Modification::echec;
  }
  // A card past the end of the file is no card: writing it would make a blank one.
  if (fichier.count() < client + 1L) return Modification::absente;
  enr_fiche fiche = enr_fiche::read(fichier, client + 1);
  // Runs while the lock is held, so other posts wait for the file until it returns.
  const bool change_faite = change(fiche);
  // Filled even when the change is declined or the write then fails; the earlier returns leave it
  // untouched.
  if (apres) *apres = fiche;
  if (!change_faite) return Modification::inchangee;
  // The flush comes before the return releases the lock, so the next post to take it reads the
  // changed card.
  if (!fiche.write(fichier, client + 1) || !fichier.flush()) {
    boite_message::message("Erreur d'écriture du fichier clients : " + fichier.error());
    return Modification::echec;
  }
  return Modification::ecrite;
}

bool ouvre_fournisseurs() {
  int32_t n = 0;
  bool ok = ouvre_fiches(fournisseurs, nom_fournisseurs, "Fournisseur", g.fiche_fournisseur, n);
  g.nb_fournisseurs = static_cast<int16_t>(n);
  return ok;
}

recfile::File& fichier_fournisseurs() {
  if (!fournisseurs.is_open()) ouvre_fournisseurs();
  return fournisseurs;
}

std::string remplit_modele_article() {
  const std::string texte = txt::trim(g.fiche_article.designation) + " " + g.modele_designation;
  // Values are not scanned again: a value holding its own code would never end.
  std::string libelle;
  int debut = 1;
  for (int p = txt::instr(texte, "#"); p > 0; p = txt::instr(texte, "#", debut)) {
    libelle += txt::mid(texte, debut, p - debut);
    bool connu = false;
    libelle += valeur_du_code(txt::mid(texte, p, 7), connu);
    // A known code is skipped whole; an unknown one takes one character more. With "Vin #UNITE#"
    // and the unit "kg", the "#" is at 5, "kg" follows "Vin " and the scan resumes at 12.
    debut = p + (connu ? 7 : 8);
  }
  return libelle + txt::mid(texte, debut);
}

}  // namespace GES_CLI
