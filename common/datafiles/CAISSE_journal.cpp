#include "common/datafiles/CAISSE_journal.h"

#include <cmath>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <future>
#include <memory>
#include <mutex>
#include <tuple>

#include "common/base/cp1252.h"
#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/money.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/anneau_journal.h"
#include "common/datafiles/fichier_endommage.h"
#include "common/datafiles/mm_ficajo.h"
#include "common/integrity/Modclclry.h"
#include "common/startup/sell_version.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/reparation.h"
#include "platform/sys/fils_gardes.h"
#include "platform/sys/sys.h"

namespace CAISSE {

namespace {

recfile::File canal_8;    // journal
recfile::File canal_118;  // extension
bool provisoire = false;
std::string derniere_erreur;

bool echec_ouverture(const recfile::File& f) {
  derniere_erreur = f.error();
  return false;
}

// "#I#" + installation + "|" + mm-dd-yyyy + hh:mm:ss + ":" + version.
std::string estampille() {
  dates::DateTime t = dates::now();
  return std::string("#I#") + identification_installation + "|" + dates::stamp_date(t.date) +
         dates::stamp_time(t) + ":" + texte_version;
}

enr_journal_ventes_ext complement_vide() {
  enr_journal_ventes_ext e;
  e.sceau = "#OK#";
  return e;
}

int spans_du_programme = 0;  // spans of this program holding the journal's lock
std::string dommage_signale;  // the damage last reported, told once

// The pair's handles of the last span ended, kept open for the next span of this process. One span
// at a time takes them whole: two spans of the program each need handles of their own, whose locks
// exclude each other as two posts' do; and a child of fork() shares its parent's open files, so it
// never takes its parent's.
class PaireGardee {
 public:
  // The kept handles of `journal` and `complement` into `j` and `c`; false when none are kept.
  bool prend(const std::string& journal, const std::string& complement, recfile::File& j, recfile::File& c) {
    std::lock_guard<std::mutex> l(m_);
    if (pid_ != sys::process_id()) {
      journal_.close();  // the parent's descriptions: closing ours leaves the parent's lock as it is
      complement_.close();
      pid_ = sys::process_id();
    }
    if (!journal_.is_open() || !complement_.is_open() || journal_.path() != journal || complement_.path() != complement)
      return false;
    j = std::move(journal_);
    c = std::move(complement_);
    return true;
  }
  void rend(recfile::File& j, recfile::File& c) {
    if (!j.is_open() || !c.is_open()) return;
    std::lock_guard<std::mutex> l(m_);
    if (pid_ != sys::process_id()) return;
    journal_ = std::move(j);
    complement_ = std::move(c);
  }

 private:
  std::mutex m_;
  pid_t pid_ = sys::process_id();
  recfile::File journal_;
  recfile::File complement_;
};

PaireGardee& paire_gardee() {
  static auto* p = new PaireGardee;  // kept to the end of the process, as the spans it serves
  return *p;
}

// The pair this process knows on disk: a ticket flushed straight to it since the process opened it,
// no flush refused since. Only then does the ring take a ticket: a disk that refuses flushes shows
// at the first sale, and after a refused flush (an EIO may have dropped the cache's pages) every
// ticket flushes the pair itself until a flush passes.
struct PaireSurDisque {
  std::mutex m;
  pid_t pid = 0;
  std::string chemin;
};

PaireSurDisque& paire_sur_disque() {
  static auto* p = new PaireSurDisque;  // kept to the end of the process, as the pair it names
  return *p;
}

bool paire_sure(const std::string& chemin) {
  PaireSurDisque& p = paire_sur_disque();
  std::lock_guard<std::mutex> l(p.m);
  return p.pid == sys::process_id() && p.chemin == chemin;
}

void note_paire(const std::string& chemin, bool sur_disque) {
  PaireSurDisque& p = paire_sur_disque();
  std::lock_guard<std::mutex> l(p.m);
  if (sur_disque) {
    p.pid = sys::process_id();
    p.chemin = chemin;
  } else if (p.chemin == chemin || p.pid != sys::process_id()) {
    p.pid = 0;
    p.chemin.clear();
  }
}

// Both files to disk, their two flushes overlapping: the file system commits them together, so
// a ticket waits about one flush instead of two in a row.
bool vide_sur_disque(recfile::File& a, recfile::File& b) {
  // The thread that flushes the second file while the caller flushes the first, made once and
  // kept: it waits for the next ticket.
  static sys::FilsDuProcessus videur;
  sys::FilsGardes& fils = videur();
  bool ok = false;
  if (!fils.prets(1)) {
    const bool ok_a = a.flush();
    ok = b.flush() && ok_a;
  } else {
    // One pair at a time, whichever thread of the program asks.
    static std::mutex un_a_la_fois;
    const std::lock_guard<std::mutex> verrou(un_a_la_fois);
    auto vide_b = std::make_shared<std::promise<bool>>();
    std::future<bool> ok_b = vide_b->get_future();
    fils.confie([vide_b, &b] { vide_b->set_value(b.flush()); });
    const bool ok_a = a.flush();
    ok = ok_b.get() && ok_a;
  }
  if (!ok) note_paire(a.path(), false);
  return ok;
}

// The pair's paths this process has locked since it started: its first lock of a pair replays the
// ring.
bool premier_verrou(const std::string& chemin) {
  static std::mutex m;
  static auto* vus = new std::vector<std::pair<pid_t, std::string>>;  // kept to the end of the process
  std::lock_guard<std::mutex> l(m);
  const std::pair<pid_t, std::string> cle{sys::process_id(), chemin};
  if (std::find(vus->begin(), vus->end(), cle) != vus->end()) return false;
  vus->push_back(cle);
  return true;
}

// A ticket the ring could not take is flushed straight to disk; the fault is told once.
void signale_anneau(const std::string& raison, bool ecrit) {
  static std::string dite;
  if (dite == raison) return;
  dite = raison;
  Modclclry::signale(std::string(Modclclry::code_ecriture_interrompue) + "Anneau du journal : " + raison,
                     raison + (ecrit ? " Le ticket a été écrit directement sur le disque."
                                     : " Le ticket n'a pas pu être écrit non plus directement sur le disque."));
}

bool depasse_compte(long lignes, const recfile::File& j, const recfile::File& ext) {
  return j.size_bytes() > (lignes + 1) * enr_journal_ventes::size ||
         ext.size_bytes() > (lignes + 1) * enr_journal_ventes_ext::size;
}

// Records past the count are a write cut short before the count published them: they are copied
// beside the files, cut off, and the event written, so that the pair holds count + 1 records.
void annule_ecriture_interrompue(EcritureJournal& span) {
  const long lignes = span.nombre_lignes();
  recfile::File& j = span.journal();
  recfile::File& ext = span.complement();
  if (!depasse_compte(lignes, j, ext)) return;
  const long fin = std::max((j.size_bytes() + enr_journal_ventes::size - 1) / enr_journal_ventes::size,
                            (ext.size_bytes() + enr_journal_ventes_ext::size - 1) / enr_journal_ventes_ext::size) - 1;
  std::string copies;
  for (recfile::File* f : {&j, &ext})
    if (f->size_bytes() > (lignes + 1) * f->record_length()) {
      const std::string c =
          fichier_endommage::copie_a_cote(f->path(), (lignes + 1) * f->record_length(), "interrompu");
      copies += (copies.empty() ? "" : ", ") + (c.empty() ? std::string("copie impossible") : c);
      f->truncate(lignes + 1);
    }
  j.flush();
  ext.flush();
  Modclclry::journalise_evenement(std::string(Modclclry::code_ecriture_interrompue) +
                                  "Ecriture interrompue annulée, lignes " + std::to_string(lignes + 1) +
                                  " à " + std::to_string(fin));
  signale_reparation("Journal des ventes : écriture interrompue des lignes " + std::to_string(lignes + 1) + " à " +
                     std::to_string(fin) + " annulée (copie : " + copies + ").");
}

// Why the journal cannot be written into: it counts more lines than it holds or fewer than were
// sealed (`scellees`), a count below zero, or it is empty or cut inside its header beside an
// extension (`ext`, the real pair's) or seals that have lines (a damaged journal, not a new one).
// "" when it can.
// `taille` is the journal's size in bytes and `tete` its record 1, as read under the lock.
std::string dommage_journal(long taille, std::string_view tete, const recfile::File* ext, long scellees) {
  if (taille < enr_journal_ventes::size) {
    const long lignes_ext = ext ? std::max(0L, ext->count() - 1) : 0;
    if (scellees > 0)
      return "il ne contient que " + std::to_string(taille) + " octets alors que " + std::to_string(scellees) +
             " de ses lignes ont été scellées";
    if (lignes_ext > 0)
      return "il ne contient que " + std::to_string(taille) + " octets alors que son complément compte " +
             std::to_string(lignes_ext) + " lignes";
    return {};
  }
  const long lignes = rec::get(tete, &enr_journal_ventes::num_ticket);
  const long presentes = taille / enr_journal_ventes::size - 1;
  if (lignes < 0) return "il annonce un nombre de lignes négatif (" + std::to_string(lignes) + ")";
  if (presentes < lignes)
    return "il annonce " + std::to_string(lignes) + " lignes et n'en contient que " + std::to_string(presentes);
  if (lignes < scellees)
    return "il annonce " + std::to_string(lignes) + " lignes alors que " + std::to_string(scellees) +
           " lignes ont été scellées";
  return {};
}

std::string dommage_journal(const recfile::File& j, const recfile::File* ext, long scellees) {
  const long taille = j.size_bytes();
  return dommage_journal(taille, taille >= enr_journal_ventes::size ? j.read(1) : std::string(), ext, scellees);
}

// A read of the pair refused or cut short tells nothing of the journal: its text, "" when none failed.
std::string texte_lecture_impossible(const recfile::File& j, const recfile::File& ext) {
  for (const recfile::File* f : {&j, &ext})
    if (f->read_failed()) return "Le journal des ventes ne peut pas être lu : " + f->error() + ".";
  return {};
}

std::string texte_journal_endommage(const std::string& raison, const std::string& copie) {
  return "Le journal des ventes (" + std::string(nom_journal) + ") est endommagé : " + raison +
         ". Il est conservé tel quel" + (copie.empty() ? "" : " (copie : " + copie + ")") +
         " ; aucune vente ne peut y être écrite avant sa restauration.";
}

// Only the last counted line is short of its record: the lines before it are whole.
bool coupee(long lignes, const recfile::File& j) {
  return lignes >= 1 && j.size_bytes() >= lignes * enr_journal_ventes::size &&
         j.size_bytes() < (lignes + 1) * enr_journal_ventes::size;
}

std::string texte_ligne_coupee(long ligne) {
  return " Sa dernière ligne (" + std::to_string(ligne) +
         ") a été coupée pendant son écriture : aucune vente n'est possible avant sa réparation, "
         "à faire depuis le menu des outils (Maintenance, \"Réparation de la dernière ligne du journal\") "
         "par un utilisateur qui en a le droit.";
}

// A damaged journal is reported once per state, copied beside and kept as it is; no line is
// written into it (EcritureJournal refuses).
void signale_journal_endommage(const std::string& raison, const recfile::File& j) {
  const std::string etat = j.path() + ":" + std::to_string(j.size_bytes()) + ":" + raison;
  if (etat == dommage_signale) return;
  dommage_signale = etat;
  const std::string copie = fichier_endommage::copie_a_cote(j.path(), 0, "endommage");
  const long lignes = j.size_bytes() >= enr_journal_ventes::size
                          ? static_cast<long>(rec::get(j.read(1), &enr_journal_ventes::num_ticket))
                          : 0;
  Modclclry::signale(std::string(Modclclry::code_ecriture_interrompue) + "Journal des ventes endommagé : " + raison,
                     texte_journal_endommage(raison, copie) + (coupee(lignes, j) ? texte_ligne_coupee(lignes) : ""));
}

bool extension_a_completer(long lignes, const recfile::File& ext) {
  return ext.size_bytes() <= 300 || (lignes > 0 && ext.count() < Modclclry::derniere_ligne_scellee() + 1);
}

// Fills the extension under the journal's lock. A new folder gets its stamp alone. A cut
// extension is copied beside first; the records filled carry "#OK#": up to the last sealed line
// they are seal findings (their seals are lost), past it a rebuild whose range is recorded. Both
// are reported once.
void complete_extension(EcritureJournal& span) {
  long lignes = span.nombre_lignes();
  recfile::File& ext = span.complement();
  if (!extension_a_completer(lignes, ext)) return;

  bool entier = ext.size_bytes() <= 300;
  long premiere = entier ? 2 : ext.count() + 1;
  const bool a_remplir = lignes + 1 >= premiere;
  const std::string copie =
      a_remplir && ext.size_bytes() > 0 ? fichier_endommage::copie_a_cote(ext.path(), 0, "endommage") : "";
  enr_journal_ventes_ext vide = complement_vide();
  for (long r = premiere; r <= lignes + 1; ++r) span.ecrit_complement(r - 1, vide);
  if (entier) {
    enr_journal_ventes_ext tete = complement_vide();
    tete.texte = estampille();
    tete.write(ext, 1);
  }
  if (!a_remplir) return;
  const std::string nom_copie = copie.empty() ? "" : " (copie : " + copie + ")";
  const long scellees = Modclclry::derniere_ligne_scellee();
  if (premiere - 1 <= scellees) {
    const std::string plage = std::to_string(premiere - 1) + " à " + std::to_string(std::min(lignes, scellees));
    Modclclry::signale(std::string(Modclclry::code_sceau_invalide) + "Sceaux perdus, complément du journal coupé : lignes " +
                           plage,
                       "Le complément du journal des ventes (" + std::string(nom_complement) +
                           ") a été coupé : les sceaux des lignes " + plage +
                           " sont perdus, ces lignes ne peuvent plus être vérifiées" + nom_copie + ".");
  }
  if (lignes > scellees) {
    const long debut = std::max(premiere - 1, scellees + 1);
    Modclclry::note_lignes_reconstruites(debut, lignes);
    std::string plage = std::to_string(debut) + " à " + std::to_string(lignes);
    Modclclry::signale(std::string(Modclclry::code_complement_reconstruit) +
                           "Complément du journal reconstruit, lignes " + plage + " sans sceau",
                       "Le complément du journal des ventes (" + std::string(nom_complement) +
                           ") manquait ou était trop court : les lignes " + plage +
                           " ont été reconstruites sans sceau" + nom_copie + ".");
  }
}

// The till's opening: a new pair gets its header and stamp, an interrupted write is undone, a
// short extension filled, a damaged journal reported. Nothing is done inside this program's own
// span (its lock is held: the pair is being written).
// Outside the lock the pair is only looked at: another post writing it meanwhile can make it look
// damaged (its size read before the count it raised) or cut short (lines written before their
// count). What is done or told is judged again under the lock.
void prepare_paire() {
  if (spans_du_programme > 0) return;
  // Tickets a power cut left in the ring alone go back into the pair before it is judged.
  if (recfile::exists_at_least(recfile::resolve(fichier_donnees(anneau_journal::nom_anneau)), 1)) {
    EcritureJournal span;
    if (span.ok() && span.rejoue_anneau() < 0) signale_reparation(span.erreur());
  }
  const std::string apercu = dommage_journal(canal_8, &canal_118, Modclclry::derniere_ligne_scellee());
  // A read that failed is told as such, never taken for damage.
  if (const std::string e = texte_lecture_impossible(canal_8, canal_118); !e.empty()) {
    signale_reparation(e);
    return;
  }
  const long apercu_lignes = nombre_lignes_journal();
  if (apercu.empty() && canal_8.size_bytes() >= enr_journal_ventes::size &&
      !depasse_compte(apercu_lignes, canal_8, canal_118) && !extension_a_completer(apercu_lignes, canal_118))
    return;
  EcritureJournal span;
  if (!span.ok()) {
    derniere_erreur = span.erreur();
    return;
  }
  recfile::File& j = span.journal();
  recfile::File& ext = span.complement();
  // A damaged journal is told and kept: nothing is cut, filled or written into it.
  const std::string d = dommage_journal(j, &ext, Modclclry::derniere_ligne_scellee());
  if (const std::string e = texte_lecture_impossible(j, ext); !e.empty()) {
    signale_reparation(e);
    return;
  }
  if (!d.empty()) {
    signale_journal_endommage(d, j);
    return;
  }
  if (j.size_bytes() < enr_journal_ventes::size) j.write(1, enr_journal_ventes{}.encode());
  annule_ecriture_interrompue(span);
  complete_extension(span);
  if (const std::string apres = dommage_journal(j, &ext, Modclclry::derniere_ligne_scellee()); !apres.empty())
    signale_journal_endommage(apres, j);
  span.termine();
  g.enr_csis = enr_journal_ventes_ext::read(canal_118, 1);
}

std::string format_montant(double montant) {
  std::string f = g.format_montant.empty() ? "0.00" : g.format_montant;
  int p = txt::instr(f, ".");
  int decimales = p == 0 ? 0 : txt::len(f) - p;
  return money::text(montant, decimales);
}

// The payment list of a "#M#" line: its detail field, or the payment-annex entry it links to.
std::string liste_reglements(const enr_journal_ventes& l) {
  if (txt::starts_with(l.detail_reglement, "##FICA:"))
    return txt::trim(mm_ficajo::lit_annexe_reglement(mm_ficajo::numero_lien(l.detail_reglement)).texte);
  return txt::trim(l.detail_reglement);
}

std::vector<std::string> elements(const std::string& liste) {
  std::vector<std::string> out;
  for (auto& e : txt::split(liste, "|"))
    if (!e.empty()) out.push_back(e);
  return out;
}

}  // namespace

recfile::File& fichier_journal() { return canal_8; }
recfile::File& fichier_complement() { return canal_118; }
const std::string& erreur_journal() { return derniere_erreur; }
bool journal_provisoire_ouvert() { return provisoire; }

const std::string& verrous_non_partages() {
  // Every span asks: the folder is probed again only for another data folder's name.
  static std::string donnees, texte;
  static bool vues = false;
  if (vues && donnees == g.chemin_donnees) return texte;
  donnees = g.chemin_donnees;
  vues = true;
  // The folder as named: resolving the journal's name changes its last part only.
  const std::string nomme = fichier_donnees(nom_journal);
  const std::string dossier = nomme.substr(0, nomme.find_last_of('/') + 1);
  // A new folder has no journal yet: its check file, there since it was made, serves as well.
  std::string chemin = recfile::resolve(nomme);
  if (!recfile::exists_at_least(chemin, 0))
    chemin = recfile::resolve(fichier_donnees(sell_version::nom_fichier_edition));
  const std::string raison = recfile::unshared_locks(chemin);
  texte = raison.empty() ? "" : texte_verrous_non_partages(dossier, raison);
  return texte;
}

std::string texte_verrous_non_partages(const std::string& dossier, const std::string& raison) {
  return "Le dossier de données " + dossier + " ne partage pas ses verrous entre les postes (" + raison +
         ") : aucune vente n'y est enregistrée, car deux caisses y écriraient le journal des ventes en même temps et "
         "l'endommageraient. Placez-le sur un partage qui tient les verrous (voir la section « Several tills on one "
         "data folder » du README).";
}

long plus_haut_ticket(recfile::File& journal, long compte) {
  if (compte < 1) return 0;
  const long premiere = std::max(1L, compte - 1999);
  const std::string lignes = journal.read_records(premiere + 1, compte - premiere + 1);
  long plus_haut = 0;
  for (size_t o = 0; o + enr_journal_ventes::size <= lignes.size(); o += enr_journal_ventes::size) {
    const std::string_view l(lignes.data() + o, enr_journal_ventes::size);
    plus_haut = std::max<long>(plus_haut, rec::get(l, &enr_journal_ventes::num_ticket));
  }
  return plus_haut;
}

long nombre_lignes_journal() { return rec::get(canal_8.read(1), &enr_journal_ventes::num_ticket); }

std::string lecture_journal_impossible() { return texte_lecture_impossible(canal_8, canal_118); }

bool ouvre_journal(bool reconstruit) {
  provisoire = false;
  // A pair made by this opening gets its headers now, whoever opens it: two empty files would read
  // as a journal beside an extension without its stamp.
  const bool neuve = !recfile::exists_at_least(recfile::resolve(fichier_donnees(nom_journal)), 1) &&
                     !recfile::exists_at_least(recfile::resolve(fichier_donnees(nom_complement)), 1);
  canal_8.close();
  if (!canal_8.open(fichier_donnees(nom_journal), enr_journal_ventes::size))
    return echec_ouverture(canal_8);
  canal_118.close();
  if (!canal_118.open(fichier_donnees(nom_complement), enr_journal_ventes_ext::size))
    return echec_ouverture(canal_118);
  g.enr_csis = enr_journal_ventes_ext::read(canal_118, 1);
  if (reconstruit || neuve) prepare_paire();
  return true;
}

long rejoue_anneau_dossier(const std::string& dossier, std::string& erreur) {
  static std::mutex m;
  static auto* faits = new std::vector<std::pair<pid_t, std::string>>;  // kept to the end of the process
  {
    std::lock_guard<std::mutex> l(m);
    const std::pair<pid_t, std::string> cle{sys::process_id(), dossier};
    if (std::find(faits->begin(), faits->end(), cle) != faits->end()) return 0;
    faits->push_back(cle);
  }
  const std::string chemin_journal = recfile::resolve(recfile::join(dossier, nom_journal));
  const std::string chemin_complement = recfile::resolve(recfile::join(dossier, nom_complement));
  // Without its pair a folder has nothing to replay, nor without its ring unless the pair's mark
  // names one (a ring lost is told): nothing is made here.
  if (!recfile::exists_at_least(chemin_journal, 1) || !recfile::exists_at_least(chemin_complement, 1)) return 0;
  const bool anneau = recfile::exists_at_least(recfile::resolve(recfile::join(dossier, anneau_journal::nom_anneau)), 1);
  recfile::File j, c;
  if (!j.open(chemin_journal, enr_journal_ventes::size)) {
    erreur = j.error();
    return -1;
  }
  if (!anneau && !anneau_journal::porte_marque(j.read(1))) return 0;
  if (!c.open(chemin_complement, enr_journal_ventes_ext::size)) {
    erreur = c.error();
    return -1;
  }
  recfile::File::Lock verrou = j.lock(10000);
  if (!verrou.owns()) {
    erreur = "Le journal des ventes est occupé par un autre poste ou programme (" + j.error() + ").";
    return -1;
  }
  anneau_journal::verrou_change();
  // A start learns its data folder here, before it takes it for its own: what the replay tells and
  // journals is that folder's (its counter of document numbers, its key, its event journal).
  struct DossierDuRejeu {
    std::string avant = g.chemin_donnees;
    explicit DossierDuRejeu(const std::string& d) { g.chemin_donnees = d; }
    ~DossierDuRejeu() { g.chemin_donnees = avant; }
  };
  long n = 0;
  {
    const DossierDuRejeu dans(dossier);
    n = anneau_journal::rejoue(j, c, vide_sur_disque, erreur, true);
  }
  verrou = recfile::File::Lock();
  anneau_journal::verrou_change();
  return n;
}

bool ouvre_journal_provisoire() {
  canal_8.close();
  if (!canal_8.open(fichier_programme(nom_journal_provisoire), enr_journal_ventes::size))
    return echec_ouverture(canal_8);
  canal_118.close();
  if (!canal_118.open(fichier_programme(nom_complement_provisoire), enr_journal_ventes_ext::size))
    return echec_ouverture(canal_118);
  provisoire = true;
  return true;
}

void vide_complement() { g.enr_csis = complement_vide(); }

std::string marques_ligne(int32_t client) {
  return txt::zeros(g.utilisateur_fichier, 2) + txt::zeros(g.num_poste, 2) + ":" + txt::zeros(client, 6);
}

std::string date_commerciale() {
  const dates::DateTime maintenant = dates::now();
  const long heure_changement = static_cast<long>(txt::val(CAIS_INI::lit_parametre(1294)));
  if (heure_changement != 0 && maintenant.hour <= heure_changement)
    return dates::format(dates::add_days(maintenant.date, -1));
  return dates::format(maintenant.date);
}

std::string codes_reglement_ecriture() {
  const enr_journal_ventes& l = g.ligne_journal;
  std::string r;
  if (txt::trim(l.code) != "#M#") {
    r = txt::pad_right(l.code, 3);
  } else {
    for (auto& e : elements(liste_reglements(l))) r += txt::left(e, 3) + "/";
  }
  int p = txt::instr(l.marques, "#<");
  if (p > 0) {
    std::string suite = txt::mid(l.marques, p + 2);
    int fin = txt::instr(suite, "#");
    std::string ref = txt::trim(fin > 0 ? txt::left(suite, fin - 1) : suite);
    r = txt::trim(r) + " (" + ref + ")";
  }
  return r;
}

std::string texte_reglement(const enr_journal_ventes& total) {
  if (txt::trim(total.code) != "#M#") return txt::pad_right(total.code, 3) + format_montant(total.montant) + "|";
  return liste_reglements(total);
}

std::string detail_reglement_ecriture() {
  const enr_journal_ventes& l = g.ligne_journal;
  if (txt::trim(l.code) != "#M#")
    return txt::pad_right(l.code, 3) + ":" + format_montant(l.montant) + "/";
  std::string r;
  for (auto& e : elements(liste_reglements(l))) r += txt::left(e, 3) + ":" + txt::mid(e, 4) + "/";
  return r;
}

void nettoie_texte_complement() {
  for (char& c : g.enr_csis.texte)
    if (static_cast<unsigned char>(c) < 32) c = ' ';
}

std::string date_aaaammjj(std::string_view date) {
  return txt::mid(date, 7, 4) + txt::mid(date, 4, 2) + txt::left(date, 2);
}

std::string derniere_cloture() {
  auto date_lue = [](const std::string& d) { return dates::key(d).empty() ? std::string() : d; };
  const std::string slot = Modclclry::lit_valeur_cachee(17, 5, 35);
  const std::string du_slot = txt::starts_with(slot, "---") ? date_lue(txt::mid(slot, 4, 10)) : std::string();
  const std::string du_parametre = date_lue(txt::left(CAIS_INI::lit_parametre(5), 10));
  // Either record holding a date closes it: a closure cut short between them leaves no day that
  // one post reads closed and another open.
  return date_aaaammjj(du_parametre) > date_aaaammjj(du_slot) ? du_parametre : du_slot;
}

bool date_close(const std::string& date) {
  dates::Date jour, close;
  if (!dates::parse(txt::left(date, 10), jour) || !dates::parse(derniere_cloture(), close)) return false;
  // The order of their keys (year, month, day), both read from "dd-mm-yyyy".
  return std::tie(jour.year, jour.month, jour.day) <= std::tie(close.year, close.month, close.day);
}

std::string message_jour_clos(const std::string& date) {
  return "La caisse a été clôturée à la date du " + date +
         ", vous ne pouvez plus utiliser votre caisse avant le lendemain.";
}

// ---- The journal's span ----------------------------------------------------------------------

EcritureJournal::EcritureJournal(int delai_ms) {
  if (!canal_8.is_open() || !canal_118.is_open()) {
    if (!ouvre_journal()) {
      erreur_ = derniere_erreur;
      return;
    }
  }
  reelle_ = !provisoire;
  if (reelle_ && !verrous_non_partages().empty()) {
    erreur_ = verrous_non_partages();
    return;
  }
  // The pair kept from the last span serves while both files are still the ones their paths name
  // (a restore or a repair replaces them whole): checked once the lock is held, since another
  // post's lock is taken on the file at the path.
  const bool gardee = paire_gardee().prend(canal_8.path(), canal_118.path(), journal_, complement_);
  if (!gardee && !ouvre_paire()) return;
  verrou_ = journal_.lock(delai_ms);
  if (verrou_.owns() && gardee && (!journal_.still_at_path(&taille_verrou_) || !complement_.still_at_path())) {
    taille_verrou_ = -1;
    verrou_ = recfile::File::Lock();
    if (!ouvre_paire()) return;
    verrou_ = journal_.lock(delai_ms);
  }
  if (!verrou_.owns()) {
    erreur_ = "Le journal des ventes est occupé par un autre poste ou programme (" + journal_.error() + ").";
    return;
  }
  ++spans_du_programme;
  Modclclry::span_journal(true);
  anneau_journal::verrou_change();
  // After a power cut the pair on disk may lack tickets whose slots were flushed: the first lock of
  // every program writes them back before anything reads the pair; later, a writer stopped between
  // its slot and its count leaves the slot written last ahead of the count.
  if (reelle_ &&
      (premier_verrou(journal_.path()) || anneau_journal::dernier_ticket_non_compte(journal_, &tete_verrou_)) &&
      rejoue_anneau() < 0)
    libere();
}

// A span left without termine() publishes nothing: the lines it wrote past the count are undone
// at the next opening.
EcritureJournal::~EcritureJournal() {
  // Left as every write would have left them: past the count, undone at the next opening.
  if (ok()) ecrit_attente();
  libere();
  paire_gardee().rend(journal_, complement_);
}

bool EcritureJournal::ferme_anneau() {
  if (!ok() || !reelle_) return ok();
  directe_ = true;
  if (!anneau_journal::ferme(journal_, complement_, vide_sur_disque, erreur_)) return false;
  return true;
}

long EcritureJournal::rejoue_anneau() {
  oublie_lu_au_verrou();
  if (!ok() || !reelle_) return 0;
  const long n = anneau_journal::rejoue(journal_, complement_, vide_sur_disque, erreur_);
  if (n != 0) ecrit_ = true;
  if (const std::string e = texte_lecture_impossible(journal_, complement_); n < 0 && !e.empty()) erreur_ = e;
  if (n > 0)
    Modclclry::journalise_evenement(std::string(Modclclry::code_ecriture_interrompue) + std::to_string(n) +
                                    " lignes du journal réécrites depuis " + anneau_journal::nom_anneau);
  return n;
}

bool EcritureJournal::ouvre_paire() {
  note_paire(canal_8.path(), false);
  if (!journal_.open(canal_8.path(), enr_journal_ventes::size)) {
    erreur_ = journal_.error();
    return false;
  }
  if (!complement_.open(canal_118.path(), enr_journal_ventes_ext::size)) {
    erreur_ = complement_.error();
    return false;
  }
  return true;
}

void EcritureJournal::libere() {
  oublie_lu_au_verrou();
  if (!verrou_.owns()) return;
  Modclclry::span_journal(false);
  verrou_ = recfile::File::Lock();
  anneau_journal::verrou_change();
  --spans_du_programme;
}

bool EcritureJournal::echec(const std::string& texte) {
  erreur_ = texte;
  return false;
}

long EcritureJournal::nombre_lignes() const { return rec::get(journal_.read(1), &enr_journal_ventes::num_ticket); }

long EcritureJournal::reserve_ligne() {
  if (!ok()) return -1;
  if (const std::string e = texte_lecture_impossible(journal_, complement_); !e.empty()) return echec(e), -1;
  // Under the lock only this span writes the pair: checked and counted once, the next lines follow.
  if (reservee_) return ++a_publier_;
  // The header and the size are read once: termine() writes the count into the header read here
  // (the ones the lock's checks read, when nothing wrote the journal since).
  const long taille = taille_verrou_ >= 0 ? taille_verrou_ : journal_.size_bytes();
  std::string tete = tete_verrou_.empty() ? journal_.read(1) : std::move(tete_verrou_);
  oublie_lu_au_verrou();
  if (const std::string e = texte_lecture_impossible(journal_, complement_); !e.empty()) return echec(e), -1;
  const std::string d = reelle_ ? dommage_journal(taille, tete, &complement_, Modclclry::derniere_ligne_scellee())
                                : dommage_journal(taille, tete, nullptr, 0);
  if (const std::string e = texte_lecture_impossible(journal_, complement_); !e.empty()) return echec(e), -1;
  const long publiees = rec::get(tete, &enr_journal_ventes::num_ticket);
  if (!d.empty()) {
    return echec(texte_journal_endommage(d, fichier_endommage::copie_a_cote(journal_.path(), 0, "endommage")) +
                 (coupee(publiees, journal_) ? texte_ligne_coupee(publiees) : "")),
           -1;
  }
  // A journal without its header yet gets a blank one with the count.
  tete_ = taille >= enr_journal_ventes::size ? std::move(tete) : enr_journal_ventes{}.encode();
  publiees_ = publiees;
  a_publier_ = std::max(a_publier_, publiees) + 1;
  reservee_ = true;
  return a_publier_;
}

long EcritureJournal::reserve_lignes(long nombre) {
  long premiere = -1;
  for (long i = 0; i < nombre; ++i) {
    const long n = reserve_ligne();
    if (n < 1) return -1;
    if (i == 0) premiere = n;
  }
  return premiere;
}

enr_journal_ventes EcritureJournal::lit_ligne(long n) const {
  const size_t taille = static_cast<size_t>(enr_journal_ventes::size);
  if (reservee_ && n > publiees_ && static_cast<size_t>(n - publiees_) * taille <= lignes_attente_.size())
    return enr_journal_ventes::decode(
        std::string_view(lignes_attente_).substr(static_cast<size_t>(n - publiees_ - 1) * taille, taille));
  return enr_journal_ventes::read(journal_, n + 1);
}

template <class R>
bool EcritureJournal::retient(std::string& attente, long n, const R& r) {
  if (!reservee_ || n <= publiees_ || n > a_publier_) return false;
  const size_t ou = static_cast<size_t>(n - publiees_ - 1) * static_cast<size_t>(R::size);
  if (ou > attente.size()) return false;
  // Sized once for the ticket of a slot, its records encoded in place without moving them again.
  if (attente.empty()) attente.reserve(static_cast<size_t>(anneau_journal::lignes_par_case()) * R::size);
  r.encode_to(attente, ou);
  return true;
}

bool EcritureJournal::ecrit_attente(std::string* lignes_ecrites, std::string* complements_ecrits) {
  std::string lignes = std::move(lignes_attente_), complements = std::move(complements_attente_);
  lignes_attente_.clear();
  complements_attente_.clear();
  const long premier = publiees_ + 2;  // the record of line publiees_ + 1
  if (!lignes.empty()) taille_verrou_ = -1;
  bool ok = true;
  if (!lignes.empty() && !journal_.write_records(premier, lignes))
    ok = echec(journal_.error());
  else if (!complements.empty() && !complement_.write_records(premier, complements))
    ok = echec(complement_.error());
  if (!ok) attente_perdue_ = true;
  if (lignes_ecrites) *lignes_ecrites = std::move(lignes);
  if (complements_ecrits) *complements_ecrits = std::move(complements);
  return ok;
}

bool EcritureJournal::ecrit_ligne(long n, const enr_journal_ventes& ligne) {
  if (!ok()) return false;
  ecrit_ = true;
  if (n < 1 || (n > a_publier_ && n > nombre_lignes()))
    return echec("Numéro de ligne du journal invalide : " + std::to_string(n));
  // The Z records its closure under this lock: a line appended now on its day would be in no Z.
  if (reservee_ && n > publiees_ && !date_ouverte(ligne.date)) return false;
  if ((!reservee_ || n <= publiees_) && !ferme_anneau()) return false;
  // An appended line that follows the ones held back waits for termine(); any other is written now,
  // after them.
  if (!journal_.read_failed() && retient(lignes_attente_, n, ligne)) return true;
  if (!ecrit_attente()) return false;
  taille_verrou_ = -1;
  if (!ligne.write(journal_, n + 1)) return echec(journal_.error());
  return true;
}

std::string EcritureJournal::lecture_impossible() const { return texte_lecture_impossible(journal_, complement_); }

bool EcritureJournal::date_ouverte(const std::string& date) {
  // The Z records its closure under this lock: a line appended now on its day would be in no Z.
  if (!reelle_ || date == date_ouverte_) return true;
  if (date_close(date)) {
    jour_clos_ = true;
    return echec(message_jour_clos(derniere_cloture()));
  }
  date_ouverte_ = date;  // read once a span: the slot changes under this lock only
  return true;
}

enr_journal_ventes_ext EcritureJournal::lit_complement(long n) const {
  const size_t taille = static_cast<size_t>(enr_journal_ventes_ext::size);
  if (reservee_ && n > publiees_ && static_cast<size_t>(n - publiees_) * taille <= complements_attente_.size())
    return enr_journal_ventes_ext::decode(
        std::string_view(complements_attente_).substr(static_cast<size_t>(n - publiees_ - 1) * taille, taille));
  return enr_journal_ventes_ext::read(complement_, n + 1);
}

bool EcritureJournal::ecrit_complement(long n, const enr_journal_ventes_ext& complement) {
  if (!ok()) return false;
  ecrit_ = true;
  if (n < 1) return echec("Numéro de ligne du journal invalide : " + std::to_string(n));
  if ((!reservee_ || n <= publiees_ || n > a_publier_) && !ferme_anneau()) return false;
  if (complement_.read_failed() || !retient(complements_attente_, n, complement)) {
    if (!ecrit_attente()) return false;
    if (!complement.write(complement_, n + 1)) return echec(complement_.error());
  }
  std::string s = txt::trim(complement.sceau);
  if (s.size() == 10 && s[0] != '#' && n > derniere_scellee_) {
    derniere_scellee_ = n;
    sceau_derniere_ = s;
  }
  return true;
}

void EcritureJournal::note_scellement() {
  if (reelle_ && derniere_scellee_ > 0) Modclclry::note_ligne_scellee(derniere_scellee_, sceau_derniere_);
  derniere_scellee_ = 0;
}

bool EcritureJournal::publie() {
  // Nothing reserved, nothing published: a damaged count is never rewritten by a mere reader.
  if (!reservee_ || a_publier_ <= publiees_) return true;
  std::string tete = tete_;
  rec::put(tete, &enr_journal_ventes::num_ticket, static_cast<int32_t>(a_publier_));
  if (!journal_.write(1, tete)) return echec(journal_.error());
  return true;
}

bool EcritureJournal::termine() {
  if (!ok()) return false;
  // The lines and their extension records are written before the count that publishes them,
  // so that a program killed at any point leaves either the whole write or records past the
  // count, which the next opening undoes. The ticket reaches the disk (its slot of the ring, or both
  // files) before the span is done.
  // Under the lock only this span writes the header: the one its first reservation read stands.
  const long publiees = reservee_ ? publiees_ : nombre_lignes();
  // The appended records held back, each file's in one write; the ring takes the same bytes when
  // they are the whole ticket.
  const size_t nombre = reservee_ && a_publier_ > publiees_ ? static_cast<size_t>(a_publier_ - publiees_) : 0;
  std::string lignes, complements;
  const bool entiers = nombre > 0 && lignes_attente_.size() == nombre * enr_journal_ventes::size &&
                       complements_attente_.size() == nombre * enr_journal_ventes_ext::size;
  bool ok = (entiers ? ecrit_attente(&lignes, &complements) : ecrit_attente()) && !attente_perdue_;
  bool durable = false;
  std::string raison;
  // An appended ticket of the data folder's journal: its slot of the ring reaches the disk before
  // the count is written in place, so that a stop or a power cut leaves either lines past the count
  // (undone at the next opening) or a whole slot (written back, counted).
  // The ring serves only a pair whose header names it on disk: the ticket that writes the mark goes
  // straight to disk with it, so that a ring lost in a power cut is told at the restart.
  bool vidage_refuse = false;
  bool marquee = false;
  const bool ajout = ok && reelle_ && !directe_ && reservee_ && a_publier_ > publiees_;
  const bool sure = ajout && paire_sure(journal_.path());
  if (ajout) {
    const std::string voulue = anneau_journal::marque(journal_, complement_);
    // The mark as it lies in the header when it is plain ASCII without NULs (a mark is), the field
    // read as text then being the same bytes.
    std::string_view lue = rec::span<&enr_journal_ventes::marques>(tete_);
    std::string decodee;
    if (cp1252::ascii(lue) && lue.find('\0') == std::string_view::npos) {
      lue = lue.substr(0, txt::rtrim_size(lue));
    } else {
      decodee = txt::rtrim(rec::get(tete_, &enr_journal_ventes::marques));
      lue = decodee;
    }
    marquee = anneau_journal::marque_couvre(lue, voulue);
    // A ticket flushed straight to disk carries the mark as it stands now.
    if (!voulue.empty() && lue != voulue && (!marquee || !sure)) rec::put(tete_, &enr_journal_ventes::marques, voulue);
  }
  if (marquee && sure && anneau_journal::etat(journal_) == anneau_journal::Etat::utilisable) {
    if (anneau_journal::ecrit_ticket(journal_, complement_, publiees_ + 1, a_publier_, vide_sur_disque, raison, lignes,
                                     complements)) {
      durable = true;
      ok = publie();
      // A count not written leaves the slot dead, so that the ticket written again counts once.
      if (!ok) ferme_anneau();
    } else if (!paire_sure(journal_.path())) {
      // The pair's flush due before this ticket's slot was refused: the ticket fails as on the
      // direct path, its count never written; a second flush would not tell what reached the disk.
      vidage_refuse = true;
      ok = echec(raison);
    } else if (a_publier_ - publiees_ > anneau_journal::lignes_par_case()) {
      raison.clear();  // a long ticket goes straight to disk: no fault
    }
  }
  if (!durable && !vidage_refuse && ok) {
    // Appended records reach the disk before the count that publishes them: the two files' flushes
    // end apart, and a power cut between them must never leave a count over records one lacks.
    ok = (!reservee_ || a_publier_ <= publiees_ || vide_sur_disque(journal_, complement_)) && publie();
    if (ok && (ecrit_ || nombre > 0)) ok = vide_sur_disque(journal_, complement_);
    if (ok && reelle_ && reservee_ && a_publier_ > publiees_) note_paire(journal_.path(), true);
    if (!raison.empty()) signale_anneau(raison, ok);
  }
  if (!ok && erreur_.empty()) erreur_ = !journal_.error().empty() ? journal_.error() : complement_.error();
  // A write told as failed publishes nothing: a count raised but not flushed goes back, so that
  // the ticket written again is counted once (the lines past the count are undone at opening).
  if (!ok && nombre_lignes() != publiees) {
    std::string tete = journal_.read(1);
    rec::put(tete, &enr_journal_ventes::num_ticket, static_cast<int32_t>(publiees));
    journal_.write(1, tete);
  }
  // Noted once the lines are on disk, so that a power cut never leaves it ahead of them.
  if (ok) note_scellement();
  a_publier_ = 0;
  reservee_ = false;
  attente_perdue_ = false;
  ecrit_ = false;
  libere();
  return ok;
}

namespace {

constexpr const char* nom_lignes_retirees = "W_LIGCOUP.TXT";

// The note of a line taken out, for the next X and Z: the notes already there and this one,
// published whole so that a reader never sees half of it.
// Lines `debut` to `n` taken out with the torn line n (the lines of its ticket before it, named
// by `ticket`).
void note_ligne_retiree(long debut, long n, const std::string& ticket) {
  const dates::DateTime maintenant = dates::now();
  std::string texte;
  for (const std::string& l : lignes_coupees_retirees()) texte += l + "\r\n";
  texte += (debut < n ? "Lignes " + std::to_string(debut) + " à " + std::to_string(n) + " (ticket coupé) retirées le "
                      : "Ligne " + std::to_string(n) + " coupée, retirée le ") +
           dates::format(maintenant.date) + " à " + dates::hour_minute(maintenant) +
           (ticket.empty() ? "" : " : " + ticket) + "\r\n";
  const std::string cible = fichier_donnees(nom_lignes_retirees);
  if (!sys::replace_file_synced(cible, texte))
    Modclclry::signale(std::string(Modclclry::code_ecriture_interrompue) + "Note de ligne retirée non écrite",
                       "La ligne " + std::to_string(n) + " retirée du journal n'a pas pu être notée pour le prochain "
                       "X et le prochain Z (" + cible + ") ; l'événement du journal des événements la nomme.");
}

}  // namespace

std::vector<std::string> lignes_coupees_retirees() {
  std::vector<std::string> out;
  recfile::note_lecture(fichier_donnees(nom_lignes_retirees));
  std::ifstream in(fichier_donnees(nom_lignes_retirees), std::ios::binary);
  for (std::string l; std::getline(in, l);) {
    if (!l.empty() && l.back() == '\r') l.pop_back();
    if (!txt::trim(l).empty()) out.push_back(l);
  }
  return out;
}

bool oublie_lignes_coupees_retirees() {
  std::error_code ec;
  std::filesystem::remove(fichier_donnees(nom_lignes_retirees), ec);
  return !ec;
}

bool derniere_ligne_coupee() {
  if (!canal_8.is_open() && !ouvre_journal(false)) return false;
  return coupee(nombre_lignes_journal(), canal_8);
}

long publie_tickets_entiers(std::string& compte_rendu) {
  if ((!canal_8.is_open() || !canal_118.is_open()) && !ouvre_journal(false)) {
    compte_rendu = derniere_erreur;
    return -1;
  }
  EcritureJournal span;
  if (!span.ok() || span.rejoue_anneau() < 0) {
    compte_rendu = span.erreur();
    return -1;
  }
  recfile::File& j = span.journal();
  recfile::File& ext = span.complement();
  const long lignes = span.nombre_lignes();
  // Whole records of both files only: a record cut inside is never read as a line.
  const long entieres = std::min(j.size_bytes() / enr_journal_ventes::size,
                                 ext.size_bytes() / enr_journal_ventes_ext::size) - 1;
  if (lignes < 0 || j.size_bytes() < (lignes + 1) * enr_journal_ventes::size) return lignes;
  long fin = lignes;
  std::string sceau_fin;
  for (long n = lignes + 1; n <= entieres; ++n) {
    const enr_journal_ventes l = span.lit_ligne(n);
    const enr_journal_ventes_ext c = span.lit_complement(n);
    const std::string sceau = txt::trim(c.sceau);
    if (sceau.empty() || sceau != Modclclry::sceau_ligne(l, c, n)) break;
    if (txt::trim(l.type) == "T") {
      fin = n;
      sceau_fin = sceau;
    }
  }
  if (fin > lignes) {
    std::string tete = j.read(1);
    rec::put(tete, &enr_journal_ventes::num_ticket, static_cast<int32_t>(fin));
    // The records on disk before the count over them, as termine() does.
    if (!vide_sur_disque(j, ext) || !j.write(1, tete) || !vide_sur_disque(j, ext)) {
      compte_rendu = "Le journal des ventes n'a pas pu être écrit : " + j.error();
      return -1;
    }
    if (fin > Modclclry::derniere_ligne_scellee()) Modclclry::note_ligne_scellee(fin, sceau_fin);
    Modclclry::journalise_evenement(std::string(Modclclry::code_ecriture_interrompue) + "Lignes " +
                                    std::to_string(lignes + 1) + " à " + std::to_string(fin) +
                                    " du journal comptées par la vérification des fichiers");
  }
  // Sealed lines past what checks are a damaged journal, not a write cut short: kept and told.
  if (fin < Modclclry::derniere_ligne_scellee()) {
    compte_rendu = "Le journal des ventes a des lignes scellées après la ligne " + std::to_string(fin) +
                   " qui ne se vérifient pas : elles sont conservées telles quelles et ne sont pas comptées.";
    span.termine();
    return fin;
  }
  annule_ecriture_interrompue(span);
  span.termine();
  return fin;
}

bool repare_derniere_ligne(std::string& compte_rendu, TicketRetire* retire) {
  EcritureJournal span;
  if (!span.ok()) {
    compte_rendu = span.erreur();
    return false;
  }
  recfile::File& j = span.journal();
  recfile::File& ext = span.complement();
  const long n = span.nombre_lignes();
  if (!coupee(n, j)) {
    compte_rendu = "La dernière ligne du journal des ventes n'est pas coupée : rien à réparer.";
    return false;
  }
  // A ticket is published whole, its total line last: the lines of the torn line's ticket go with
  // it, so that no report shows articles without their total.
  long debut = n;
  if (n > 1) {
    const enr_journal_ventes avant = span.lit_ligne(n - 1);
    const auto cle = [](const enr_journal_ventes& l) { return txt::left(l.date, 10) + txt::zeros(l.num_ticket, 8); };
    if (txt::trim(avant.type) != "T")
      while (debut > 1 && txt::trim(span.lit_ligne(debut - 1).type) != "T" && cle(span.lit_ligne(debut - 1)) == cle(avant))
        --debut;
  }
  // The ticket taken out: its number and the amount its whole lines carried (its total is torn).
  TicketRetire t;
  if (debut < n) {
    const enr_journal_ventes premiere = span.lit_ligne(debut);
    t.numero = premiere.num_ticket;
    t.date = txt::left(premiere.date, 10);
    for (long k = debut; k < n; ++k)
      if (const enr_journal_ventes l = span.lit_ligne(k); txt::trim(l.type) != "T") t.montant += l.montant;
  }
  const std::string ticket =
      t.numero == 0 ? std::string()
                    : "ticket n° " + std::to_string(t.numero) + " du " + t.date + ", " + money::text(t.montant);
  // The cut lines' bytes and their extension records are kept beside before anything is cut.
  std::string copies;
  for (recfile::File* f : {&j, &ext}) {
    if (f->size_bytes() <= debut * f->record_length()) continue;
    const std::string c = fichier_endommage::copie_a_cote(f->path(), debut * f->record_length(), "ligne-coupee");
    if (c.empty()) {
      compte_rendu = "La copie de la ligne coupée n'a pas pu être écrite à côté de " + f->path() +
                     " : le journal n'a pas été modifié.";
      return false;
    }
    copies += (copies.empty() ? "" : ", ") + c;
  }
  // The sealed-line counter is lowered before the count, and the count before the files are cut:
  // a cut between any two leaves either the torn line still counted (repaired again) or lines past
  // the count (cut off at the next opening), never a count below what is sealed or above what the
  // files hold.
  Modclclry::oublie_ligne_scellee(debut, debut > 1 ? txt::trim(span.lit_complement(debut - 1).sceau) : std::string());
  std::string tete = j.read(1);
  rec::put(tete, &enr_journal_ventes::num_ticket, static_cast<int32_t>(debut - 1));
  const bool ok = j.write(1, tete) && j.flush() && j.truncate(debut) &&
                  (ext.size_bytes() <= debut * ext.record_length() || ext.truncate(debut)) && vide_sur_disque(j, ext);
  if (!ok) {
    compte_rendu = "La réparation du journal des ventes a échoué : " + j.error() + ext.error();
    return false;
  }
  note_ligne_retiree(debut, n, ticket);
  if (retire) *retire = t;
  const std::string lignes = debut < n
                                 ? "Lignes " + std::to_string(debut) + " à " + std::to_string(n) +
                                       " du journal (le ticket de la ligne " + std::to_string(n) +
                                       ", coupée pendant son écriture) retirées, " + ticket
                                 : "Ligne " + std::to_string(n) + " du journal coupée pendant son écriture, retirée";
  Modclclry::journalise_evenement(std::string(Modclclry::code_ecriture_interrompue) + lignes + " (copie : " + copies + ")");
  compte_rendu =
      (debut < n ? "Les lignes " + std::to_string(debut) + " à " + std::to_string(n) +
                       " du journal des ventes, un ticket dont la dernière ligne a été coupée pendant son "
                       "écriture, ont été retirées ; leur copie est gardée à côté ("
                 : "La ligne " + std::to_string(n) + " du journal des ventes, coupée pendant son écriture, a " +
                       "été retirée ; sa copie est gardée à côté (") +
      (copies.empty() ? std::string("aucun octet") : copies) + "). Le journal compte maintenant " +
      std::to_string(debut - 1) + " lignes." +
      (ticket.empty() ? "" : " Le " + ticket + " n'est plus compté : il est à reprendre en caisse.");
  span.termine();
  dommage_signale.clear();
  return true;
}

}  // namespace CAISSE
