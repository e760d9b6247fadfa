/*
 * Holds the state of the one ticket at the till and announces each change to its subscribers. A
 * mutator stores the new value first, then calls signale, which runs the callbacks synchronously,
 * so a callback reads the ticket as already changed. The customer and the table are kept in the
 * globals g, the rest in the object. The caption is fixed-position text from which the number can
 * be read back, and amounts are kept as formatted text. Closing the ticket or emptying its lines
 * also goes through solde_si_vide, which may announce the amounts in turn.
 */
#include "till/ticket/courant.h"

#include <stdexcept>
#include <utility>

#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/keypads/calculatrice.h"
#include "common/session/postes_actifs.h"

namespace ticket {

namespace {

int32_t numero_de(std::string_view legende) { return static_cast<int32_t>(txt::val(txt::mid(legende, 19, 5))); }

// The sign is tested before the cast, since a negative index cast to size_t would become a huge
// value. The mutators throw here, whereas ligne() answers an empty string.
void verifie_indice(int i, std::size_t n) {
  if (i < 0 || static_cast<std::size_t>(i) >= n)
    throw std::out_of_range("ticket : ligne " + std::to_string(i) + " absente");
}

}  // namespace

void Courant::montre_date(std::string_view date) {
  legende_ = std::string(date);
  numero_ = prevu_ = 0;
  signale(Changement::legende);
}

void Courant::numerote(std::string_view date, int32_t numero) {
  legende_ = legende_numero(date, numero);
  numero_ = numero;
  prevu_ = 0;
  signale(Changement::legende);
}

void Courant::prevoit(std::string_view date, int32_t prevu) {
  legende_ = legende_numero(date, 0);
  numero_ = 0;
  prevu_ = prevu;
  signale(Changement::legende);
}

// Only the returned text gets the foreseen number: with prevu_ 42, characters 19-23 read 00042
// here while legende_ keeps 00000. A ticket with its own number, or with nothing foreseen, shows
// legende_ unchanged.
std::string Courant::legende_affichee() const {
  if (numero_ != 0 || prevu_ <= 0) return legende_;
  return txt::left(legende_, 18) + txt::zeros(prevu_, 5) + txt::mid(legende_, 24);
}

void Courant::saisie_commande(long compteur) {
  // The padding to 39 puts the first digit of the counter at character 40, where
  // compteur_commande() starts reading; both must change together.
  legende_ = txt::pad_right("Saisie de Commande", 39) + std::to_string(compteur);
  numero_ = prevu_ = 0;
  signale(Changement::legende);
}

void Courant::reprend_legende(std::string_view legende) {
  legende_ = std::string(legende);
  numero_ = numero_de(legende_);
  prevu_ = 0;
  signale(Changement::legende);
}

void Courant::renumerote(int32_t numero) {
  // Padding comes before the cut, so that a caption shorter than 18 characters still gets its
  // number at character 19.
  legende_ = txt::left(txt::pad_right(legende_, 18), 18) + txt::zeros(numero, 5) + txt::mid(legende_, 24);
  // Read back from the new caption rather than copied from the argument, so numero_ agrees with
  // what the caption carries.
  numero_ = numero_de(legende_);
  prevu_ = 0;
  signale(Changement::legende);
}

// These readers cut fixed positions without checking which kind of caption is in place: date()
// suits a caption that starts with a date, compteur_commande() one built by saisie_commande.
std::string Courant::date() const { return txt::left(legende_, 10); }
std::string Courant::numero_texte() const { return txt::mid(legende_, 19, 5); }
long Courant::compteur_commande() const { return static_cast<long>(txt::val(txt::mid(legende_, 40))); }

std::string Courant::ligne(int i) const {
  return i >= 0 && i < nombre_lignes() ? lignes_[static_cast<std::size_t>(i)] : std::string();
}

void Courant::ajoute_ligne(std::string_view texte) {
  lignes_.emplace_back(texte);
  signale(Changement::lignes);
}

void Courant::remplace_ligne(int i, std::string_view texte) {
  verifie_indice(i, lignes_.size());
  lignes_[static_cast<std::size_t>(i)] = std::string(texte);
  signale(Changement::lignes);
}

void Courant::retire_ligne(int i) {
  verifie_indice(i, lignes_.size());
  lignes_.erase(lignes_.begin() + i);
  signale(Changement::lignes);
  // Has an effect only on a closed ticket: an open one that loses its last line keeps its amounts
  // until passe(Etat::ferme).
  solde_si_vide();
}

void Courant::vide_lignes() {
  lignes_.clear();
  signale(Changement::lignes);
  solde_si_vide();
}

void Courant::remplace_lignes(std::vector<std::string> lignes) {
  lignes_ = std::move(lignes);
  signale(Changement::lignes);
  solde_si_vide();
}

void Courant::ajoute_rappel(std::string_view texte) {
  rappel_.emplace_back(texte);
  signale(Changement::rappel);
}

void Courant::vide_rappel() {
  rappel_.clear();
  signale(Changement::rappel);
}

void Courant::remplace_rappel(std::vector<std::string> lignes) {
  rappel_ = std::move(lignes);
  signale(Changement::rappel);
}

int32_t Courant::rang_client() const { return g.rang_client_ticket; }
const std::string& Courant::nom_client() const { return g.nom_client_ticket; }

void Courant::attache_client(int32_t rang, std::string_view nom) {
  std::string n(nom);  // `nom` may be a view of the name it replaces
  g.rang_client_ticket = rang;
  g.nom_client_ticket = std::move(n);
  signale(Changement::client);
}

void Courant::attache_client(int32_t rang) {
  g.rang_client_ticket = rang;
  signale(Changement::client);
}

const std::string& Courant::table() const { return g.table_courante; }

void Courant::choisit_table(std::string_view table) {
  // Copied first because `table` may be a view of g.table_courante itself, which the assignment
  // replaces.
  std::string t(table);
  g.table_courante = std::move(t);
  signale(Changement::table);
}

void Courant::ajoute_reglement(std::string_view code, double montant) {
  reglements_.push_back({std::string(code), montant});
  signale(Changement::reglements);
}

void Courant::vide_reglements() {
  reglements_.clear();
  signale(Changement::reglements);
}

void Courant::passe(Etat etat) {
  // Passing to the state already held announces nothing and does not reset the amounts.
  if (etat_ == etat) return;
  etat_ = etat;
  signale(Changement::etat);
  solde_si_vide();
}

bool Courant::peut_ouvrir() {
  if (!postes_actifs::jour_clos()) return true;
  // Set before the callback runs, so that it finds the value in place. With no callback installed
  // the opening is still refused, silently.
  g.jour_cloture = -1;
  if (auto& refus = refus_ouverture()) refus(postes_actifs::message_jour_clos(postes_actifs::derniere_cloture()));
  return false;
}

bool Courant::ouvre() {
  if (!peut_ouvrir()) return false;
  passe(Etat::ouvert);
  return true;
}

std::function<void(const std::string&)>& refus_ouverture() {
  static std::function<void(const std::string&)> refus;
  return refus;
}

Courant::Montants Courant::montants_de(double total, double affiche, double devise) {
  Montants m;
  m.total = formate_montant(total, g.format_montant);
  m.affiche = formate_montant(affiche, g.format_montant);
  m.devise = formate_montant(devise, g.format_montant);
  // Built from the formatted amount, not from `affiche`, so the big display carries the same
  // rounding as the amount beside it.
  m.grand = texte_grand_montant(txt::val(m.affiche), g.format_montant);
  return m;
}

void Courant::solde_si_vide() {
  if (etat_ != Etat::ferme || !lignes_.empty()) return;
  const Montants& m = montants_;
  // Amounts already at zero are left alone, which spares subscribers a needless announcement.
  if (txt::val(m.total) == 0 && txt::val(m.affiche) == 0 && txt::val(m.devise) == 0) return;
  montre_montants(montants_de(0, 0, 0));
}

void Courant::montre_montants(Montants montants) {
  montants_ = std::move(montants);
  signale(Changement::montants);
}

// Read from the formatted text, so the sum due is the rounded amount shown.
double Courant::total() const { return txt::val(montants_.total); }

void Courant::demande_facture(bool oui) {
  facture_ = oui;
  signale(Changement::facture);
}

void Courant::signale_attente(bool oui) {
  attente_ = oui;
  signale(Changement::attente);
}

void Courant::marque_gratuit(bool oui) {
  gratuit_ = oui;
  signale(Changement::gratuit);
}

void Courant::marque_carte(bool pleine, std::string_view texte) {
  carte_pleine_ = pleine;
  texte_carte_ = std::string(texte);
  signale(Changement::carte);
}

void Courant::retire_carte() {
  carte_pleine_ = false;
  signale(Changement::carte);
}

void Courant::marque_remise(std::string_view texte) {
  remise_ = std::string(texte);
  signale(Changement::remise);
}

void Courant::pose_papier(std::string_view texte, int montee) {
  papier_ = std::string(texte);
  montee_papier_ = montee;
  signale(Changement::papier);
}

void Courant::avance_papier(std::string_view texte) {
  papier_ = std::string(texte);
  ++montee_papier_;
  signale(Changement::papier);
}

int Courant::abonne(Abonne abonne) {
  // Tokens count up and are not reused, so an old token cannot remove a later subscriber.
  const int jeton = prochain_jeton_++;
  abonnes_.push_back({jeton, std::move(abonne)});
  return jeton;
}

void Courant::desabonne(int jeton) {
  std::erase_if(abonnes_, [jeton](const Inscrit& i) { return i.jeton == jeton; });
}

void Courant::signale(Changement c) {
  // A subscriber may unsubscribe while it is told: the list is walked on a copy.
  const std::vector<Inscrit> inscrits = abonnes_;
  // A subscriber added during the walk hears only later changes, and one removed during it is
  // still called for this one. A callback that changes the ticket starts a nested walk before this
  // one ends.
  for (const Inscrit& i : inscrits) i.appel(c);
}

std::string texte_grand_montant(double montant, const std::string& format) {
  double v = montant;
  if (format == "0.000")
    v = montant * 10;
  else if (format == "0")
    v = montant / 100;
  // With format "0", 1250 becomes 12.5 and is written "12.50" behind four blanks; with "0.000",
  // 1.234 becomes "12.34".
  return txt::right(std::string(9, ' ') + formate_montant(v, "0.00"), 9);
}

std::string legende_numero(std::string_view date, int32_t numero) {
  return std::string(date) + " - N° : " + txt::zeros(numero, 5);
}

Courant& courant() {
  // Never destroyed: the screens that subscribe to it are themselves destroyed at exit, after any
  // static built once they were.
  static Courant* const c = new Courant;
  return *c;
}

}  // namespace ticket
