#include "till/held_tickets/attente.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "common/base/cp1252.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/CAIS_INI_fichiers.h"
#include "common/datafiles/fichier_endommage.h"
#include "common/framework/form97.h"
#include "common/keypads/calculatrice.h"
#include "platform/sys/sys.h"
#include "till/held_tickets/secoupure.h"
#include "till/ticket/courant.h"
#include "till/ticket/ecran_vente.h"

namespace attente {

namespace {

// Right-aligned in 10 characters: the value after 15 blanks, its last 10 characters kept.
std::string colonne_attente(const std::string& valeur) { return txt::right(std::string(15, ' ') + valeur, 10); }

std::string taux_00_00(double taux) {
  char b[32];
  std::snprintf(b, sizeof b, "%05.2f", taux);
  return b;
}

// A name of this post beside `nom`: the temporary file being written, or the file taken for a
// recall. Neither ends as a held ticket or a table ticket does.
std::string nom_du_poste(const std::string& nom, const char* suffixe) {
  return nom + "." + txt::zeros(g.num_poste, 2) + suffixe;
}

std::string nom_seul(const std::string& chemin) { return std::filesystem::path(chemin).filename().string(); }

void supprime(const std::string& chemin) {
  std::error_code ec;
  std::filesystem::remove(chemin, ec);
}

// The taken file back under its own name (another one of that name is never replaced).
void rend_fichier(const std::string& pris, const std::string& chemin) {
  if (sys::publish_file(pris, chemin, false) != sys::Publish::done)
    boite_message::message("Le fichier « " + nom_seul(chemin) + " » n'a pas pu reprendre son nom ; il reste sous le nom « " +
                           nom_seul(pris) + " ».");
}

// The file taken by the recall in progress and the name it had.
struct RappelEnCours {
  std::string pris;
  std::string chemin;
  std::string note;  // the mark of its record 1
};
RappelEnCours rappel_en_cours;

// A recall read in full: the file of an earlier recall not restored goes back (its lines leave
// `List1`).
void garde_rappel(const std::string& pris, const std::string& chemin) {
  if (!rappel_en_cours.pris.empty() && rappel_en_cours.pris != pris) rend_rappel();
  rappel_en_cours = {pris, chemin, {}};
}

std::string lit_tout(const std::string& chemin) {
  recfile::note_lecture(chemin);
  std::ifstream in(chemin, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The lines of a table ticket's bytes, CR LF ended.
std::vector<std::string> lignes_table(const std::string& octets) {
  std::vector<std::string> lignes;
  for (std::string& l : txt::split(octets, "\n")) {
    if (!l.empty() && l.back() == '\r') l.pop_back();
    lignes.push_back(cp1252::utf8_or_decode(l));
  }
  if (!lignes.empty() && lignes.back().empty()) lignes.pop_back();
  return lignes;
}

// The lines of tagged text of a held-ticket file (records 2 to n) or of a table ticket; nothing
// for a held-ticket file shorter than its count.
std::vector<std::string> lignes_du_fichier(const std::string& chemin, bool table) {
  std::vector<std::string> lignes;
  if (table) return lignes_table(lit_tout(chemin));
  recfile::File f;
  if (!f.open(chemin, enr_ligne_attente::size) || f.count() == 0) return lignes;
  const long n = static_cast<long>(txt::val(enr_ligne_attente::read(f, 1).cle));
  if (n > f.count()) return lignes;
  for (long i = 2; i <= n; ++i) lignes.push_back(txt::trim(enr_ligne_attente::read(f, i).texte));
  return lignes;
}


bool termine_par(const std::string& nom, const std::string& fin) {
  return nom.size() > fin.size() && txt::ucase(nom.substr(nom.size() - fin.size())) == txt::ucase(fin);
}

// A file this post left at `chemin`, taken (".rap") or being published (".tmp"), put right.
void reprend_fichier(const std::string& chemin, const std::string& nom_final, bool publication) {
  const bool table = termine_par(nom_final, ".xxx");
  const std::vector<std::string> lignes = lignes_du_fichier(chemin, table);
  const std::string legende = legende_de(lignes);
  const std::string numero = secoupure::numero_coupure(static_cast<int32_t>(txt::val(txt::mid(legende, 19, 5))));
  const std::string etat = legende.empty() ? std::string() : secoupure::etat_ticket(numero);
  // Open on the screen or validated: the power-cut journal or the sales journal has the ticket.
  // A temporary file cut short (its ticket unreadable) is a hold stopped before its mark, which
  // comes only once the file is whole: the power-cut journal still has the ticket open.
  const bool coupe = publication && legende.empty() && recfile::exists_at_least(secoupure::chemin_journal(), 0);
  if (etat == " " || etat == "V" || coupe) {
    supprime(chemin);
    return;
  }
  const std::string cible = recfile::resolve(fichier_donnees(nom_final));
  std::error_code ec;
  // A table's file is replaced by the same ticket only, as a hold does.
  const bool prise = table && publication && std::filesystem::exists(cible, ec);
  const bool remplace = prise && legende_de(lignes_du_fichier(cible, true)) == legende;
  // A table another post's ticket took meanwhile: the ticket, whole in the power-cut journal,
  // goes back in progress there and the power-cut check offers it back.
  if (prise && !remplace && !legende.empty() && etat == "A") {
    try {
      secoupure::marque_ticket_coupure(numero, " ");
      supprime(chemin);
      return;
    } catch (const std::exception&) {
      // The file stays under its own name, told below.
    }
  }
  if (sys::publish_file(chemin, cible, remplace) == sys::Publish::done) return;
  // A hold killed between the name given and the temporary file removed left both.
  if (publication && std::filesystem::exists(cible, ec) && lit_tout(cible) == lit_tout(chemin)) {
    supprime(chemin);
    return;
  }
  boite_message::message("Le ticket en attente « " + nom_seul(chemin) + " » n'a pas pu reprendre le nom « " + nom_final +
                         " » ; il reste sous son nom actuel.");
}

}  // namespace

std::string legende_de(const std::vector<std::string>& lignes) {
  for (const std::string& l : lignes)
    if (txt::left(l, 7) == "#numti:") return txt::mid(l, 8);
  return {};
}

// ---- Names --------------------------------------------------------------------------------------

std::string nom_propose(const dates::DateTime& maintenant, const std::string& table, const std::string& nom_rappele,
                        const std::string& client, const std::string& libelle_attente) {
  std::string nom = "Attente - " + txt::zeros(maintenant.hour, 2) + "H" + txt::zeros(maintenant.minute, 2);
  if (!table.empty()) {
    const std::string t = table + std::string(10, ' ');
    nom = "Table = " + txt::mid(t, 3, 3) + " - Couverts = " + txt::mid(t, 6, 2);
  }
  if (!nom_rappele.empty()) nom = nom_rappele;
  if (!txt::trim(client).empty()) nom = client;
  if (!txt::trim(libelle_attente).empty()) nom = libelle_attente;
  return nom;
}

std::string nettoie_nom(std::string_view nom) {
  std::u32string s = txt::to_u32(txt::trim(nom));
  for (char32_t& c : s) {
    const bool garde = c == U'-' || (c >= U'0' && c <= U'9') || (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
    if (!garde) c = U'_';
  }
  return txt::left(txt::pad_right(txt::trim(txt::from_u32(s)), 50), 50);
}

std::string nom_fichier_date(const dates::DateTime& t) {
  return "A_00" + txt::zeros(t.date.year % 100, 2) + txt::zeros(t.date.month, 2) + txt::zeros(t.date.day, 2) +
         txt::zeros(t.hour, 2) + txt::zeros(t.minute, 2) + txt::zeros(t.second, 2) + ".wta";
}

std::string nom_fichier_vendeur(int utilisateur) { return "A_Vd-" + txt::zeros(utilisateur, 2) + ".wta"; }

bool code_carte_valide(std::string_view code) { return CAIS_INI::code_carte_passage_valide(code); }

std::string numero_table(std::string_view table) { return txt::zeros(static_cast<long>(txt::val(table)), 3); }

std::string nom_fichier_table(std::string_view table) { return "W_AT_" + numero_table(table) + ".xxx"; }

std::string nom_fichier_ouverture(std::string_view table) { return "W_AO_" + numero_table(table) + ".xxx"; }

namespace {

std::string poste_ouverture() { return txt::zeros(g.num_poste, 2) + "\r\n"; }

// The post that claims the table ("" when none, or unreadable).
std::string poste_de_table(std::string_view table) {
  return lit_tout(recfile::resolve(fichier_donnees(nom_fichier_ouverture(table))));
}

// The table of a ticket's tagged text ("#mmres:#N" + table), on 3 digits; "" without one.
std::string table_du_texte(const std::vector<std::string>& lignes) {
  for (const std::string& l : lignes)
    if (txt::starts_with(l, "#mmres:#N")) return numero_table(txt::mid(l, 10, 3));
  return {};
}

}  // namespace

std::vector<std::string> tables_ouvertes() {
  std::vector<std::string> tables;
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(g.chemin_donnees, ec)) {
    const std::string nom = e.path().filename().string();
    if (txt::ucase(txt::left(nom, 5)) == "W_AO_" && txt::ucase(txt::right(nom, 4)) == ".XXX" && nom.size() == 12)
      tables.push_back(nom.substr(5, 3));
  }
  std::sort(tables.begin(), tables.end());
  return tables;
}

bool reserve_table(std::string_view table, std::string& erreur) {
  erreur.clear();
  for (const std::string& autre : tables_ouvertes())
    if (autre != numero_table(table) && poste_de_table(autre) == poste_ouverture()) libere_table(autre);
  // A claim refused because the name was taken, and given up again meanwhile, is asked again.
  for (int essai = 0; essai < 3; ++essai) {
    if (poste_de_table(table) == poste_ouverture()) return true;
    if (!publie(nom_fichier_ouverture(table), poste_ouverture(), true, erreur).empty()) return true;
    if (recfile::exists_at_least(recfile::resolve(fichier_donnees(nom_fichier_ouverture(table))), 0)) {
      erreur.clear();
      return false;
    }
  }
  return false;
}

void libere_table(std::string_view table) {
  if (poste_de_table(table) == poste_ouverture()) supprime(recfile::resolve(fichier_donnees(nom_fichier_ouverture(table))));
}

bool table_ouverte_ailleurs(std::string_view table) {
  const std::string poste = poste_de_table(table);
  return !poste.empty() && poste != poste_ouverture();
}

std::vector<std::string> tables_des_attentes() {
  std::vector<std::string> tables;
  for (const std::string& nom : fichiers_en_attente())
    if (std::string t = table_du_texte(lit_resume(nom).textes); !t.empty()) tables.push_back(std::move(t));
  std::sort(tables.begin(), tables.end());
  tables.erase(std::unique(tables.begin(), tables.end()), tables.end());
  return tables;
}

std::string prend_table(std::string_view table, Prise prise) {
  const std::string nnn = numero_table(table);
  if (std::string erreur; !reserve_table(nnn, erreur))
    return erreur.empty() ? "La table " + nnn + " est déjà ouverte sur un autre poste !"
                          : "La table " + nnn + " n'a pas pu être réservée : " + erreur;
  // Looked at once claimed: a post that held a bill on it gave up its claim after the file was there.
  std::string pourquoi;
  if (prise == Prise::ouverture &&
      recfile::exists_at_least(recfile::resolve(fichier_donnees(nom_fichier_table(nnn))), 0))
    pourquoi = "La table " + nnn + " a déjà un ticket en attente : rappelez-la depuis le plan.";
  const std::vector<std::string> tenues = tables_des_attentes();
  if (pourquoi.empty() && std::find(tenues.begin(), tenues.end(), nnn) != tenues.end())
    pourquoi =
        "La table " + nnn + " a un ticket dans la liste des tickets en attente : rappelez-le depuis cette liste.";
  if (!pourquoi.empty()) libere_table(nnn);
  return pourquoi;
}

// ---- Tagged ticket text -------------------------------------------------------------------------

std::string ligne_taux(double taux, double base, double taxe, bool taux_en_montant) {
  const std::string t = taux_en_montant ? formate_montant(taux, g.format_montant) : taux_00_00(taux);
  return "#rectv:" + colonne_attente(t) + colonne_attente(formate_montant(base, g.format_montant)) +
         colonne_attente(formate_montant(taxe, g.format_montant));
}

std::string ligne_taux(int i, bool taux_en_montant) {
  return ligne_taux(g.taux_presents[i], g.cumul_tva_base[i], g.cumul_tva_taxe[i], taux_en_montant);
}

std::vector<std::string> texte_ticket(const std::string& legende_numero, const std::vector<std::string>& lignes,
                                      Forme forme) {
  std::vector<std::string> v = {
      "#numti:" + legende_numero,
      "#carte:" + txt::zeros(g.rang_client_ticket, 6),
      "#utili:" + txt::zeros(g.utilisateur_courant, 6),
      "#total:" + formate_montant(g.total_ticket, g.format_montant),
  };
  if (forme == Forme::attente) {
    v.push_back("#mmres:" + g.table_courante);
    v.push_back("#noten:" + g.note_ticket);
    v.push_back("#gabon:" + g.zones_analytiques);
  } else if (forme == Forme::table) {
    v.push_back("#mmres:" + g.table_courante);
    v.push_back("#gabon:" + g.zones_analytiques);
    v.push_back("#noten:" + g.note_ticket);
  }
  const int taux = std::min(g.nb_taux_presents, static_cast<int>(g.taux_presents.size()) - 1);
  for (int i = 1; i <= taux; ++i) v.push_back(ligne_taux(i, forme == Forme::correction));
  v.push_back(marqueur_lignes);
  for (const std::string& l : lignes)
    if (!txt::trim(l).empty()) v.push_back(l);
  return v;
}

// ---- Files --------------------------------------------------------------------------------------

std::string image_fichier_attente(const std::vector<std::string>& lignes, const std::string& nom_nettoye,
                                  const std::string& note) {
  enr_ligne_attente e;
  e.nom = nom_nettoye;
  e.fin = "\r\n";
  e.cle = std::to_string(lignes.size() + 1);
  // Record 1's text, which no reader takes for a line: what the ticket's note holds, so that a
  // recall tells a note that is gone from one there never was.
  e.texte = note;
  std::string octets = e.encode();
  e.cle.clear();
  e.texte.clear();
  for (const std::string& l : lignes) {
    e.texte = l;
    octets += e.encode();
  }
  return octets;
}

std::string image_fichier_table(const std::vector<std::string>& lignes) {
  std::string octets;
  for (const std::string& l : lignes) octets += cp1252::encode(l) + "\r\n";
  return octets;
}

std::string prepare(const std::string& nom, const std::string& octets, std::string& erreur) {
  const std::string temporaire = fichier_donnees(nom_du_poste(nom, ".tmp"));
  if (!sys::write_file_synced(temporaire, octets)) {
    erreur = sys::error();
    supprime(temporaire);
    return {};
  }
  return temporaire;
}

std::string publie(const std::string& nom, const std::string& octets, bool exclusif, std::string& erreur,
                   const std::function<std::string(int)>& nom_suivant) {
  const std::string temporaire = prepare(nom, octets, erreur);
  if (temporaire.empty()) return {};
  return publie_prepare(temporaire, nom, exclusif, erreur, nom_suivant);
}

std::string publie_prepare(const std::string& temporaire, const std::string& nom, bool exclusif, std::string& erreur,
                           const std::function<std::string(int)>& nom_suivant, bool garde) {
  std::string essai = nom;
  for (int n = 1;; ++n) {
    // A name is matched without regard to case: a file copied from a Windows post keeps its own.
    const std::string cible = recfile::resolve(fichier_donnees(essai));
    if (exclusif && nom_seul(cible) != essai) {
      if (!nom_suivant || n > 120) break;
      essai = nom_suivant(n);
      continue;
    }
    const sys::Publish p = sys::publish_file(temporaire, cible, !exclusif);
    if (p == sys::Publish::done) return nom_seul(cible);
    if (p == sys::Publish::failed || !nom_suivant || n > 120) break;
    essai = nom_suivant(n);
  }
  erreur = sys::error().empty() ? "aucun nom libre pour « " + nom + " »" : sys::error();
  if (!garde) supprime(temporaire);
  return {};
}

ResultatRappel rappelle_fichier(const std::string& nom) {
  ResultatRappel r;
  const std::string chemin = recfile::resolve(fichier_donnees(nom));
  const std::string pris = fichier_donnees(nom_du_poste(nom_seul(chemin), ".rap"));
  // A bill held with its table takes the table before its file: it leaves the held list only
  // for this post's screen, never while another post opens the table.
  const std::string table = table_du_texte(lit_resume(nom).textes);
  if (!table.empty()) {
    if (const std::string refus = prend_table(table, Prise::rappel); !refus.empty()) {
      boite_message::message(refus);
      r.etat = Rappel::erreur;
      return r;
    }
  }
  const auto rend_table = [&] {
    if (!table.empty()) libere_table(table);
  };
  if (!sys::claim_file(chemin, pris)) {
    rend_table();
    if (!sys::error().empty()) {
      boite_message::message(sys::error());
      r.etat = Rappel::erreur;
    }
    return r;
  }
  recfile::File fichier;
  if (!fichier.open(pris, enr_ligne_attente::size)) {
    const std::string& erreur = fichier.error();
    rend_fichier(pris, chemin);
    rend_table();
    boite_message::message("Le ticket en attente « " + nom + " » n'a pas pu être lu : " + erreur);
    r.etat = Rappel::erreur;
    return r;
  }
  const enr_ligne_attente entete = enr_ligne_attente::read(fichier, 1);
  const long n = fichier.count() == 0 ? 0 : static_cast<long>(txt::val(entete.cle));
  if (n <= 0) {
    fichier.close();
    supprime(pris);
    rend_table();
    boite_message::message("Ticket déja validé !");
    r.etat = Rappel::invalide;
    return r;
  }
  if (fichier.count() < n) {
    const std::string constat = fichier_endommage::constat(
        chemin, nom, "il annonce " + std::to_string(n) + " lignes et n'en contient que " + std::to_string(fichier.count()),
        "Il est gardé tel quel et n'est pas repris.");
    fichier.close();
    rend_fichier(pris, chemin);
    rend_table();
    boite_message::message(constat);
    r.etat = Rappel::erreur;
    return r;
  }
  std::vector<std::string> rappel;
  for (long i = 2; i <= n; ++i) rappel.push_back(txt::trim(enr_ligne_attente::read(fichier, i).texte));
  ticket::courant().remplace_rappel(std::move(rappel));
  fichier.close();
  garde_rappel(pris, chemin);
  rappel_en_cours.note = txt::trim(entete.texte);
  r.nom = txt::trim(entete.nom);
  r.etat = Rappel::restaure;
  ticket::courant().signale_attente(true);
  g.texte_travail = "OK";
  return r;
}

bool renumerote_rappel(const std::string& ancienne, const std::string& nouvelle) {
  if (rappel_en_cours.pris.empty()) return true;
  std::string octets = lit_tout(rappel_en_cours.pris);
  // A table's file may carry its caption in either code, as ticket_en_attente reads it.
  using Code = std::string (*)(std::string_view);
  const Code codes[] = {cp1252::encode, [](std::string_view t) { return std::string(t); }};
  for (const Code code : codes) {
    const std::string cherche = code("#numti:" + ancienne);
    const size_t p = octets.find(cherche);
    if (p == std::string::npos) continue;
    octets.replace(p, cherche.size(), code("#numti:" + nouvelle));
    return sys::replace_file_synced(rappel_en_cours.pris, octets);
  }
  return false;
}

std::string note_du_rappel() { return rappel_en_cours.note; }

void termine_rappel(const std::string& legende) {
  if (rappel_en_cours.pris.empty()) return;
  // A ticket handed over by another screen leaves the taken file of a recall not restored alone.
  if (legende != legende_de(lignes_du_fichier(rappel_en_cours.pris, termine_par(rappel_en_cours.chemin, ".xxx")))) {
    rend_rappel();
    return;
  }
  supprime(rappel_en_cours.pris);
  rappel_en_cours = {};
}

void rend_rappel() {
  if (rappel_en_cours.pris.empty()) return;
  const RappelEnCours r = rappel_en_cours;
  rappel_en_cours = {};
  std::error_code ec;
  if (!std::filesystem::exists(r.pris, ec)) return;
  const std::string table = table_du_texte(lignes_du_fichier(r.pris, termine_par(r.chemin, ".xxx")));
  rend_fichier(r.pris, r.chemin);
  // Back where it waited, the bill marks its table again: this post's claim on it ends.
  if (!table.empty()) libere_table(table);
}

bool lignes_table_en_place(const std::string& nom, std::vector<std::string>& lignes) {
  lignes.clear();
  const std::string chemin = recfile::resolve(fichier_donnees(nom));
  std::error_code ec;
  const auto taille = std::filesystem::file_size(chemin, ec);
  if (ec) return false;
  const std::string octets = lit_tout(chemin);
  if (octets.size() != taille) return false;
  lignes = lignes_table(octets);
  return true;
}

std::string legende_fichier_table(const std::string& nom) {
  const std::string chemin = recfile::resolve(fichier_donnees(nom));
  std::error_code ec;
  if (!std::filesystem::exists(chemin, ec)) return {};
  return legende_de(lignes_du_fichier(chemin, true));
}

void reprend_fichiers_du_poste() {
  rappel_en_cours = {};
  const std::string poste = "." + txt::zeros(g.num_poste, 2);
  std::vector<std::pair<std::string, std::string>> laisses;
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(g.chemin_donnees, ec)) {
    const std::string nom = e.path().filename().string();
    for (const char* suffixe : {".rap", ".tmp"}) {
      if (!termine_par(nom, poste + suffixe)) continue;
      const std::string final = nom.substr(0, nom.size() - poste.size() - 4);
      if (termine_par(final, ".wta") || (termine_par(final, ".xxx") && txt::ucase(txt::left(final, 5)) == "W_AT_"))
        laisses.emplace_back(e.path().string(), final);
      else if (termine_par(final, ".xxx") && txt::ucase(txt::left(final, 5)) == "W_AO_")
        laisses.emplace_back(e.path().string(), "");  // a table claim cut short: it is given up
    }
  }
  for (const auto& [chemin, final] : laisses) {
    if (final.empty()) supprime(chemin);
    else reprend_fichier(chemin, final, termine_par(chemin, ".tmp"));
  }
  // A table this post had opened is free again: its ticket is held, recovered or gone.
  for (const std::string& table : tables_ouvertes()) libere_table(table);
}

std::vector<std::string> fichiers_en_attente() {
  std::vector<std::string> noms;
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(g.chemin_donnees, ec)) {
    const std::string nom = e.path().filename().string();
    if (!e.is_regular_file(ec) || txt::ucase(txt::right(nom, 4)) != ".WTA" || txt::left(nom, 4) == "A_Vd") continue;
    noms.push_back(nom);
  }
  std::sort(noms.begin(), noms.end(),
            [](const std::string& a, const std::string& b) { return txt::ucase(a) < txt::ucase(b); });
  return noms;
}

Resume lit_resume(const std::string& nom) {
  Resume r;
  const std::string chemin = recfile::resolve(fichier_donnees(nom));
  if (!recfile::exists_at_least(chemin, enr_ligne_attente::size)) return r;
  recfile::File f;
  if (!f.open(chemin, enr_ligne_attente::size)) return r;
  const enr_ligne_attente entete = enr_ligne_attente::read(f, 1);
  r.nom = txt::trim(entete.nom);
  r.compte = static_cast<long>(txt::val(entete.cle));
  for (long i = 2; i <= std::min(r.compte, f.count()); ++i) r.textes.push_back(txt::trim(enr_ligne_attente::read(f, i).texte));
  return r;
}

bool lit_fichier_table(const std::string& nom, std::vector<std::string>& lignes) {
  lignes.clear();
  const std::string chemin = recfile::resolve(fichier_donnees(nom));
  const std::string pris = fichier_donnees(nom_du_poste(nom_seul(chemin), ".rap"));
  if (!sys::claim_file(chemin, pris)) {
    boite_message::message(sys::error().empty() ? "La table " + nom + " n'est plus en attente : un autre poste l'a reprise."
                                                : sys::error());
    return false;
  }
  std::error_code ec;
  const auto taille = std::filesystem::file_size(pris, ec);
  recfile::note_lecture(pris);
  std::ifstream in(pris, std::ios::binary);
  std::string octets((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (ec || !in.is_open() || in.bad() || octets.size() != taille) {
    in.close();
    rend_fichier(pris, chemin);
    boite_message::message("Le ticket de la table « " + nom + " » n'a pas pu être lu en entier ; il reste en attente.");
    return false;
  }
  in.close();
  lignes = lignes_table(octets);
  garde_rappel(pris, chemin);
  return true;
}

}  // namespace attente
