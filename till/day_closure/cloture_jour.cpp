#include "till/day_closure/cloture_jour.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <utility>
#include <vector>

#include "common/base/globals.h"
#include "common/base/hexa.h"
#include "common/base/money.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/datafiles/index_jour.h"
#include "common/integrity/Modclclry.h"
#include "common/stores/CAIS_INI.h"
#include "common/tillservices/CAISSE_services.h"
#include "platform/sys/sys.h"

namespace cloture_jour {

namespace {

constexpr int longueur_texte = 332;
const std::string debut_etiquette = " ~X=SOL";

std::string cle(const std::string& date) { return CAISSE::date_aaaammjj(date); }

// A date that reads as one, else "".
std::string date_lue(const std::string& texte) {
  const std::string d = txt::left(texte, 10);
  return dates::key(d).empty() ? "" : d;
}

}  // namespace

std::string derniere_cloture() { return CAISSE::derniere_cloture(); }

bool date_cloturee(const std::string& date) {
  const std::string derniere = derniere_cloture();
  return !derniere.empty() && cle(date) <= cle(derniere);
}

std::string resultat_controle(const std::string& date, double solde) {
  return "---" + date + money::text(solde, CAISSE::decimales_format(g.format_montant)) + " ";
}

std::string marque_cloture(const std::string& resultat_controle, int utilisateur, const std::string& heure) {
  return resultat_controle + "|" + txt::pad_left(std::to_string(utilisateur), 2, '0') + txt::left(heure, 5);
}

std::string texte_avec_etiquette(const std::string& texte, const std::string& marque) {
  std::string t = texte;
  for (char& c : t)
    if (static_cast<unsigned char>(c) < 32) c = ' ';
  const std::string date = txt::mid(marque, 4, 10);
  bool deja = false;
  // The text around the tags, and a tag only when it is of this date.
  t = txt::trim(Modclclry::sans_etiquettes_cloture(t, date, &deja));
  if (!deja) t += debut_etiquette + txt::trim(txt::mid(marque, 4)) + "~";
  return txt::left(t, longueur_texte);
}

namespace {

// ---- The note of the closure under way: one field a line, each in hexadecimal.

constexpr const char* entete_note = "CLOTURE-EN-COURS-1";

struct EnCours {
  std::string marque;
  long premiere = 0;
  long derniere = 0;
  std::string evenement;
  bool slot_ecrit = false;  // the slot decides; else the tag does
  bool jour_connu = false;
  enr_index_jour jour_avant;
  std::string slot_avant;
  enr_journal_ventes_ext complement_avant;

  std::string date() const { return txt::mid(marque, 4, 10); }
};

std::string chemin_note() { return fichier_donnees(nom_cloture_en_cours); }

std::string texte_note(const EnCours& c) {
  const std::string champs[] = {c.marque,
                                std::to_string(c.premiere),
                                std::to_string(c.derniere),
                                c.evenement,
                                c.slot_ecrit ? "1" : "0",
                                c.jour_connu ? "1" : "0",
                                c.jour_avant.encode(),
                                c.slot_avant,
                                c.complement_avant.encode()};
  std::string t = std::string(entete_note) + "\n";
  for (const std::string& x : champs) t += hexa::encode(x) + "\n";
  return t + "FIN\n";
}

enum class Note { absente, lue, illisible };

Note lit_note(EnCours& c) {
  std::error_code ec;
  if (!std::filesystem::exists(chemin_note(), ec) && !ec) return Note::absente;
  recfile::note_lecture(chemin_note());
  std::ifstream in(chemin_note(), std::ios::binary);
  std::vector<std::string> lignes;
  for (std::string l; std::getline(in, l);) lignes.push_back(l);
  if (!in.eof() || lignes.size() != 11 || lignes.front() != entete_note || lignes.back() != "FIN")
    return Note::illisible;
  std::string v[9];
  for (int i = 0; i < 9; ++i) {
    std::optional<std::string> champ = hexa::decode(lignes[static_cast<size_t>(i) + 1]);
    if (!champ) return Note::illisible;
    v[i] = std::move(*champ);
  }
  if (v[6].size() != enr_index_jour::size || v[8].size() != enr_journal_ventes_ext::size) return Note::illisible;
  c.marque = v[0];
  c.premiere = static_cast<long>(txt::val(v[1]));
  c.derniere = static_cast<long>(txt::val(v[2]));
  c.evenement = v[3];
  c.slot_ecrit = v[4] == "1";
  c.jour_connu = v[5] == "1";
  c.jour_avant = enr_index_jour::decode(v[6]);
  c.slot_avant = v[7];
  c.complement_avant = enr_journal_ventes_ext::decode(v[8]);
  if (dates::key(c.date()).empty() || c.derniere < 1) return Note::illisible;
  return Note::lue;
}

std::string slot_actuel() {
  return Modclclry::lit_valeur_cachee(enregistrement_cloture, colonne_cloture, longueur_cloture);
}

bool ecrit_slot(const std::string& valeur) {
  return Modclclry::ecrit_valeur_cachee(enregistrement_cloture, colonne_cloture, longueur_cloture, valeur);
}

enr_journal_ventes_ext complement_etiquete(const EnCours& c) {
  enr_journal_ventes_ext e = c.complement_avant;
  e.texte = texte_avec_etiquette(e.texte, c.marque);
  return e;
}

// True once the write that decides is made: the slot holds the mark, or (a closure that leaves the
// slot as it is) the tag is in the line's extension record.
bool decidee(const CAISSE::EcritureJournal& e, const EnCours& c) {
  if (c.slot_ecrit) return txt::rtrim(slot_actuel()) == txt::rtrim(txt::left(c.marque, longueur_cloture));
  return e.lit_complement(c.derniere).encode() == complement_etiquete(c).encode();
}

// The records before the one that decides: the day index, then the tag (unless it decides).
bool pose_avant(CAISSE::EcritureJournal& e, const EnCours& c, std::string& erreur) {
  if (!index_jour::note_jour(c.date(), static_cast<int32_t>(c.premiere), static_cast<int32_t>(c.derniere), "Z")) {
    erreur = index_jour::erreur();
    return false;
  }
  const enr_journal_ventes_ext etiquete = complement_etiquete(c);
  if (e.lit_complement(c.derniere).encode() != etiquete.encode() && !e.ecrit_complement(c.derniere, etiquete)) {
    erreur = e.erreur();
    return false;
  }
  return true;
}

// The records after the one that decides: parameter 5 (never moved back) and the event, once.
bool pose_apres(const EnCours& c, bool evenement_neuf, std::string& erreur) {
  const std::string date = c.date();
  if (cle(date) > cle(date_lue(CAIS_INI::lit_parametre(parametre_derniere_cloture))) &&
      !CAIS_INI::ecrit_parametre(parametre_derniere_cloture, date)) {
    erreur = "le paramètre de la dernière clôture n'a pas pu être écrit";
    return false;
  }
  if (c.evenement.empty() || (!evenement_neuf && Modclclry::evenement_journalise({c.evenement}))) return true;
  if (!Modclclry::journalise_evenement(c.evenement)) {
    erreur = "la clôture n'a pas pu être notée dans le contrôle des actions (" + Modclclry::erreur() + ")";
    return false;
  }
  return true;
}

// The records a closure not decided may have written, put back as its note holds them.
bool remet(CAISSE::EcritureJournal& e, const EnCours& c, std::string& erreur) {
  bool remis = true;
  // A write of the slot cut short by a power cut leaves neither value.
  if (c.slot_ecrit && txt::rtrim(slot_actuel()) != txt::rtrim(c.slot_avant) && !ecrit_slot(c.slot_avant)) {
    erreur = Modclclry::erreur();
    remis = false;
  }
  if (e.lit_complement(c.derniere).encode() != c.complement_avant.encode() &&
      !e.ecrit_complement(c.derniere, c.complement_avant)) {
    erreur = e.erreur();
    remis = false;
  }
  enr_index_jour jour;
  const bool connu = index_jour::lit_jour(c.date(), jour);
  const bool change = c.jour_connu ? !connu || jour.encode() != c.jour_avant.encode()
                                   : connu && (jour.premiere_ligne != 0 || !txt::trim(jour.texte).empty());
  if (change && !index_jour::retablit_jour(c.date(), c.jour_connu ? &c.jour_avant : nullptr)) {
    erreur = index_jour::erreur();
    remis = false;
  }
  return remis;
}

// The note goes while the span still holds the lock, so that the next post never meets it: the
// day index, the parameters and the journal's extension (written without a flush of their own)
// are first forced to disk.
bool oublie_note(std::string& erreur) {
  std::vector<std::string> fichiers{CAISSE::fichier_complement().path()};
  for (const char* nom : {index_jour::nom_index_jours, CAIS_INI::nom_fichier_parametres})
    if (std::string f = recfile::resolve(fichier_donnees(nom)); recfile::exists_at_least(f, 1)) fichiers.push_back(f);
  if (!recfile::flush_together(fichiers)) {
    erreur = "les enregistrements de la clôture n'ont pas pu être forcés sur le disque";
    return false;
  }
  std::error_code ec;
  std::filesystem::remove(chemin_note(), ec);
  if (ec)
    erreur = "la note de la clôture en cours " + chemin_note() + " n'a pas pu être effacée (" + ec.message() + ")";
  return !ec;
}

}  // namespace

std::string reprend_cloture() {
  std::error_code ec;
  if (!std::filesystem::exists(chemin_note(), ec) && !ec) return {};
  const std::string echec = "La clôture interrompue n'a pas pu être reprise : ";
  CAISSE::EcritureJournal ecriture;
  if (!ecriture.ok()) return echec + ecriture.erreur();
  EnCours c;
  switch (lit_note(c)) {
    case Note::absente:
      return {};  // settled by another post meanwhile
    case Note::illisible:
      return "La note de la clôture en cours " + chemin_note() +
             " est illisible : elle est laissée telle quelle, faites vérifier la date de dernière clôture.";
    case Note::lue:
      break;
  }
  std::string erreur;
  const bool close = decidee(ecriture, c);
  if (std::string e = ecriture.lecture_impossible(); !e.empty()) return echec + e;
  const bool ok = close ? pose_avant(ecriture, c, erreur) && pose_apres(c, false, erreur) : remet(ecriture, c, erreur);
  const bool oubliee = ok && oublie_note(erreur);
  if (!ecriture.termine() && oubliee) erreur = ecriture.erreur();
  return erreur.empty() ? std::string() : echec + erreur + ".";
}

Enregistrement enregistre(const std::string& marque, long premiere, long derniere, const std::string& evenement,
                          const std::function<std::string()>& refus, std::string& erreur) {
  erreur.clear();
  // A closure another post left half-made is settled first, under its own span.
  if (std::string r = reprend_cloture(); !r.empty()) {
    erreur = std::move(r);
    return Enregistrement::non_ecrite;
  }
  const std::string date = txt::mid(marque, 4, 10);
  CAISSE::EcritureJournal ecriture;
  if (!ecriture.ok()) {
    erreur = ecriture.erreur();
    return Enregistrement::non_ecrite;
  }
  // A note left since by a post stopped in the instant between: settled by the Z made again.
  if (std::error_code ec; std::filesystem::exists(chemin_note(), ec) || ec) {
    erreur = "une clôture interrompue sur un autre poste est à reprendre";
    return Enregistrement::non_ecrite;
  }
  // The question whether the day is closed and the closure are asked under one lock: of two posts
  // closing at once, the second finds the day closed.
  if (refus) {
    if (!ecriture.date_ouverte(date)) return Enregistrement::deja_close;
    if (std::string r = refus(); !r.empty()) {
      erreur = std::move(r);
      return Enregistrement::refusee;
    }
  }
  const long n = ecriture.nombre_lignes();
  const bool sur_le_jour = derniere >= 1 && derniere <= n && ecriture.lit_ligne(derniere).date == date;
  bool ajoutees = false;
  for (long k = n; sur_le_jour && !ajoutees && k > derniere; --k) {
    const enr_journal_ventes l = ecriture.lit_ligne(k);
    ajoutees = l.type == "T" && l.date == date;
  }
  // A read refused by the share gives blanks, which would hide the day's line or its followers.
  if (std::string e = ecriture.lecture_impossible(); !e.empty()) {
    erreur = std::move(e);
    return Enregistrement::non_ecrite;
  }
  if (!sur_le_jour) return Enregistrement::ligne_differente;
  if (ajoutees) return Enregistrement::lignes_ajoutees;

  EnCours c;
  c.marque = marque;
  c.premiere = premiere;
  c.derniere = derniere;
  c.evenement = evenement;
  c.jour_connu = index_jour::lit_jour(date, c.jour_avant);
  c.slot_avant = slot_actuel();
  c.slot_ecrit = !txt::starts_with(c.slot_avant, "---") || cle(date) > cle(txt::mid(c.slot_avant, 4, 10));
  c.complement_avant = ecriture.lit_complement(derniere);
  if (std::string e = ecriture.lecture_impossible(); !e.empty()) {
    erreur = std::move(e);
    return Enregistrement::non_ecrite;
  }
  // The note is on the disk before the first record: a stop at any instant after it leaves the
  // next start what to finish or put back.
  if (!sys::replace_file_synced(chemin_note(), texte_note(c))) {
    erreur = sys::error();
    return Enregistrement::non_ecrite;
  }
  auto echoue = [&](std::string raison) {
    erreur = std::move(raison);
    std::string pas_remis;
    const bool remis = remet(ecriture, c, pas_remis) && oublie_note(pas_remis);
    return ecriture.termine() && remis ? Enregistrement::non_ecrite : Enregistrement::echec;
  };
  if (!pose_avant(ecriture, c, erreur)) return echoue(erreur);
  if (c.slot_ecrit && !ecrit_slot(marque)) return echoue(Modclclry::erreur());

  // Decided: the day is closed; what cannot be written now is finished by the next start.
  const bool complet = pose_apres(c, true, erreur) && oublie_note(erreur);
  if (!ecriture.termine() && complet) erreur = ecriture.erreur();
  return Enregistrement::fait;
}

}  // namespace cloture_jour
