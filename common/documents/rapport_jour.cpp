#include "common/documents/rapport_jour.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/base/cp1252.h"
#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/rec.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/datafiles/GES_ART.h"
#include "common/datafiles/Module7.h"
#include "common/datafiles/gesart.h"
#include "common/datafiles/index_jour.h"
#include "common/dialogs/revenddddd.h"
#include "common/documents/GES_FACT.h"
#include "common/documents/IMP_LIST.h"
#include "common/documents/parcours_tickets.h"
#include "common/documents/rapport_outils.h"
#include "common/framework/Module8.h"
#include "common/framework/form97.h"
#include "common/framework/mod_infobiul.h"
#include "common/integrity/Modclclry.h"
#include "common/peripherals/ges_usb.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/m_switchi.h"

namespace IMP_LIST {

namespace {

using rapport::blanc;
using rapport::ligne;
using rapport::montant;
using rapport::R;
using rapport::zeros;

constexpr const char* nom_copie_prefixe = "Z_du_";
constexpr const char* nom_negatifs = "ppcanuxx.txt";
constexpr const char* force_copie = "#RONBFMXDQAT#";
constexpr int fournisseurs_max = 100;
const std::string tirets(31, '-');

// The last-closure stamp in the integrity module's protected store.
constexpr int stamp_enregistrement = 17, stamp_colonne = 5, stamp_longueur = 35;

struct Fournisseur {
  std::string nom;  // 40 characters
  double du = 0;
  double quantite = 0;
};

// The report state of one copy.
struct TotauxJour {
  std::array<double, 20> familles{};
  std::array<double, 20> quantites{};
  double jour = 0;
  long articles = 0;
  int tickets = 0;
  rapport::Reglements reglements;
  std::array<double, 21> vendeurs{};
  double avoirs_emis = 0, avoirs_utilises = 0, trop_percus = 0;
  double remises = 0, majorations = 0;
  int tables = 0, couverts = 0;
  double report = 0, entrees = 0, sorties = 0;
  std::string date_cloture, cle_cloture;
  bool sans_cloture = false;  // no closure before the day: no date of the last Z
  double credits_regles = 0;
  std::vector<std::pair<std::string, double>> sorties_liste;
  // Zone (two digits) and button characters, in text order, with the button's total.
  std::map<std::string, double> analytique;
  std::vector<Fournisseur> fournisseurs;
};

// The first ten characters of `date` are those of the report day's (txt::left of both), without
// a copy when the report day is ten ASCII characters, as it always is.
bool meme_jour(std::string_view date) {
  const std::string_view jour = g.date_etat;
  if (jour.size() >= 10 && std::all_of(jour.begin(), jour.begin() + 10, [](char c) { return c > 0 && c < 0x7F; }))
    return date.size() >= 10 && date.compare(0, 10, jour.substr(0, 10)) == 0;
  return txt::left(date, 10) == txt::left(jour, 10);
}

class Copie {
 public:
  Copie(bool z, bool premiere_copie, long derniere_ligne)
      : z_(z), premiere_copie_(premiere_copie), derniere_ligne_(derniere_ligne) {}

  void imprime() {
    g.dernier_total_jour = 0;
    sw188_ = m_switchi::lit_switch(188) != 0;
    sw176_ = m_switchi::lit_switch(176) == 1;
    sw184_ = m_switchi::lit_switch(184) != 0;
    sw136_ = m_switchi::lit_switch(136) == 1;
    detail_ = txt::val(CAIS_INI::lit_parametre(77)) == 0;
    if (sw184_) negatifs_fichier_.open(fichier_programme(nom_negatifs), std::ios::binary | std::ios::trunc);

    const bool journal = CAISSE::ouvre_journal();
    if (!journal) mod_infobiul::affiche_bulle(CAISSE::erreur_journal(), "1");
    journal_ = std::make_unique<rapport::LectureBlocs>(CAISSE::fichier_journal().path(), 192);
    complement_ = std::make_unique<rapport::LectureBlocs>(CAISSE::fichier_complement().path(), 384);
    cle_jour_ = rapport::cle(g.date_etat);
    sceaux_jour_ = std::make_unique<Modclclry::ControleJour>();

    rapport::entete_rapport([this](const std::string& t) { ligne(t); });

    n_ = journal ? CAISSE::nombre_lignes_journal() : 0;
    if (derniere_ligne_ > 0) n_ = std::min(n_, derniere_ligne_);
    cherche_cloture();
    Module8::ouvre_barre_progression_simple(n_ - debut_ + 1);
    Module8::avance_barre_progression_simple();
    parcourt();
    negatifs_fichier_.close();
    sections();
  }

  // Whether the printer took the copy whole (its failure was told by the output layer).
  bool imprimee() const { return imprimee_; }

  // Why the walk read blanks that are not the journal's, "" when every read was whole.
  std::string lecture_impossible() const {
    if (std::string e = CAISSE::lecture_journal_impossible(); !e.empty()) return e;
    for (const auto* f : {journal_.get(), complement_.get()})
      if (f && !f->lecture_impossible().empty()) return f->lecture_impossible() + ".";
    return {};
  }

 private:
  // The extension text of line i alone, as the record's decoding gives it.
  std::string texte_complement(long i) {
    return rec::get(complement_->enregistrement(i + 1), &enr_journal_ventes_ext::texte);
  }

  // ---- Previous closure ----

  // The closure tag of line i when it is the first tag of a total line: its text from the date.
  std::string etiquette(long i) {
    if (!ligne_de_total(journal_->enregistrement(i + 1))) return {};
    // The tag is ASCII: a text whose bytes do not hold it is not decoded.
    if (rec::span(complement_->enregistrement(i + 1), &enr_journal_ventes_ext::texte).find("~X=SOL") ==
        std::string_view::npos)
      return {};
    const std::string texte = texte_complement(i);
    const int p = txt::instr(texte, "~X=SOL");
    return p == 0 ? std::string() : txt::trim(txt::mid(texte, p + 6));
  }

  // The last closure found through the day index: the latest closed date (closure stamp or
  // parameter 5), when before the report day, and its tag among the lines the index gives that
  // day, from its last ticket total. The walk then starts after that line: the lines before it
  // belong to days closed by then. False, nothing set, when they do not lead to the tag.
  bool cloture_indexee(std::string& s) {
    std::string date = CAISSE::derniere_cloture();
    if (date.empty()) return false;
    enr_index_jour jour;
    if (rapport::cle(date) >= cle_jour_) {
      // The Z prints once its own day is recorded closed: the walk starts after the closure of
      // the latest day closed before it.
      if (!index_jour::dernier_jour_clos_avant(g.date_etat, jour)) return false;
      date = txt::left(jour.date, 10);
    } else if (!index_jour::lit_jour(date, jour) || txt::left(jour.texte, 1) != "Z") {
      return false;
    }
    const long premiere = jour.premiere_ligne, derniere = jour.derniere_ligne;
    if (premiere < 1 || derniere < premiere || derniere > n_) return false;
    auto trouve = [&](long i) {
      std::string e = etiquette(i);
      if (txt::left(e, 10) != date) return false;
      s = std::move(e);
      debut_ = i + 1;
      return true;
    };
    if (trouve(derniere)) return true;
    for (long i = premiere; i <= n_; ++i)
      if (trouve(i)) return true;
    return false;
  }

  void cherche_cloture() {
    std::string s;
    const std::string stamp = Modclclry::lit_valeur_cachee(stamp_enregistrement, stamp_colonne, stamp_longueur);
    if (txt::left(stamp, 3) != "---") {
      dates::Date d;
      s = (dates::parse(g.date_etat, d) ? dates::format(dates::add_days(d, -1)) : txt::left(g.date_etat, 10)) +
          "0.00|";
    } else if (!cloture_indexee(s)) {
      std::string meilleure;
      for (long i = 1; i <= n_; ++i) {
        std::string e = etiquette(i);
        if (e.empty()) continue;
        const std::string d = rapport::cle(txt::left(e, 10));
        if (d > meilleure && d < cle_jour_) {
          meilleure = d;
          s = std::move(e);
        }
      }
      if (s.empty()) s = "01-01-2000" + std::string("0.00|");
    }
    // The boundary above only bounds the carried cash: it is no closure to print.
    t_.sans_cloture = txt::left(stamp, 3) != "---" || txt::left(s, 10) == "01-01-2000";
    t_.date_cloture = txt::left(s, 10);
    t_.cle_cloture = rapport::cle(t_.date_cloture);
    t_.report = txt::val(txt::mid(s, 11));
  }

  // ---- The walk ----

  // A ticket of the report day starts on a line of that day with a label.
  static bool commence_jour(const enr_journal_ventes& l, long) {
    return l.libelle.find_first_not_of(' ') != std::string::npos && meme_jour(l.date);
  }

  void parcourt() {
    rapport::ParcoursTickets p;
    p.progression = Module8::avance_barre_progression_simple;
    p.commence = commence_jour;
    p.autre = [this](const enr_journal_ventes& l, long, const std::string& jour) { autre(l, jour); };
    p.avance = [this](enr_journal_ventes& l, long i, const enr_journal_ventes& suivant) { doublon(l, i, suivant); };
    // The seals are checked as the walk reads the lines, from the first that could start a ticket
    // of the day.
    p.lu = [this](long i, std::string_view enr, const enr_journal_ventes& l) {
      if (!sceaux_suivis_ && !commence_jour(l, i)) return;
      sceaux_suivis_ = true;
      sceaux_jour_->ligne(i, enr, l, complement_->enregistrement(i + 1));
    };
    p.ticket = [this](const rapport::TicketJournal& t) {
      if (premiere_jour_ == 0) premiere_jour_ = t.premiere;
      double somme = 0;
      for (size_t k = 0; k < t.lignes.size(); ++k) ligne_ticket(t.lignes[k], t.premiere + static_cast<long>(k), somme);
      derniere_jour_ = t.derniere;
      // A journal that ends inside the ticket: its lines are counted, no total is made up.
      if (t.ligne_total == 0) return;
      g.dernier_total_jour = t.ligne_total;
      total_ticket(t.total, somme);
      ges_usb::coupure_possible();
    };
    rapport::parcourt_tickets(*journal_, n_, p, debut_);
  }

  // A record outside the report day: the cash of the unclosed days before it, each ticket on the
  // day of its first line.
  void autre(const enr_journal_ventes& l, const std::string& jour) {
    if (l.type != "T") return;
    const std::string d = rapport::cle(jour);
    if (!(d > t_.cle_cloture && d < cle_jour_)) return;
    const std::string genre = rapport::genre(l);
    if (genre == "#M#") {
      bool trouve = false;
      const double v = rapport::part_especes(rapport::texte_reglement(l), trouve);
      if (trouve) t_.report += v;
    } else if (genre == "ESP" || genre == "SCA") {
      t_.report += l.montant;
    }
  }

  void ligne_ticket(const enr_journal_ventes& l, long i, double& somme) {
    std::string genre = rapport::genre(l);
    if (genre[0] == '#') genre = "A  ";

    if (sw184_ && l.montant < 0 && txt::instr(l.libelle, "[R]") == 0) {
      for (const std::string& t : {"-- " + txt::left(l.heure, 5) + " - Ticket " + zeros(l.num_ticket, 5) + " (" +
                                       txt::pad_right(l.marques, 2) + ") --",
                                   libelle_imprime(l)}) {
        negatifs_.push_back(t);
        if (negatifs_fichier_.is_open()) negatifs_fichier_ << cp1252::encode(t) << "\r\n";
      }
    }

    static const std::string avoir = txt::pad_right("8888880000004", 15),
                             trop_percu = txt::pad_right("8888880000006", 15);
    const std::string reference = txt::pad_right(l.reference, 15);
    if (reference == avoir) (l.montant >= 0 ? t_.avoirs_emis : t_.avoirs_utilises) += l.montant;
    if (reference == trop_percu) t_.trop_percus += l.montant;

    if (rapport::reglement_credit(l.libelle)) {
      const double v = rapport::credit_regle(l.libelle);
      t_.credits_regles += v;
      somme += v;
      ligne(libelle_imprime(l));
      --t_.tickets;
    }

    if (rapport::vente_comptee(l, genre)) vente(l, i, genre, somme);
  }

  // A sale line's label as printed: its first 32 characters, blank-padded.
  static std::string libelle_imprime(const enr_journal_ventes& l) { return txt::pad_right(l.libelle, 32); }

  void vente(const enr_journal_ventes& l, long i, const std::string& genre, double& somme) {
    if (detail_) {
      ligne(libelle_imprime(l));
      if (sw176_) imprime_details(i);
    }
    const int f = rapport::famille(genre);
    somme += l.montant;
    t_.familles[f] += l.montant;
    t_.jour += l.montant;
    t_.quantites[f] += l.quantite;
    const double vendeur = txt::val(txt::left(l.marques, 2));
    if (vendeur >= 0 && vendeur <= 20) t_.vendeurs[static_cast<int>(vendeur)] += l.montant;
    t_.articles = std::lrint(std::nearbyint(static_cast<double>(t_.articles) + l.quantite));
    if (sw188_ && l.reference.find_first_not_of(' ') != std::string::npos) reversement(l);
  }

  // The "~P~" details of the sale line kept in its extension record.
  void imprime_details(long i) {
    // The mark is ASCII: a text whose bytes do not hold it has no detail.
    if (rec::span(complement_->enregistrement(i + 1), &enr_journal_ventes_ext::texte).find("~P~") ==
        std::string_view::npos)
      return;
    const std::string complet = texte_complement(i);
    const size_t debut = complet.find_first_not_of(' '), fin_texte = txt::rtrim_size(complet);
    const std::string_view texte =
        debut >= fin_texte ? std::string_view() : std::string_view(complet).substr(debut, fin_texte - debut);
    for (int p = txt::instr(texte, "~P~"); p > 0; p = txt::instr(texte, "~P~", p + 3)) {
      const int fin = txt::instr(texte, "~", p + 3);
      const std::string detail = fin > 0 ? txt::mid(texte, p + 3, fin - p - 3) : txt::mid(texte, p + 3);
      if (detail.find_first_not_of(' ') != std::string::npos) ligne(txt::pad_right(detail, 20) + std::string(12, ' '));
    }
  }

  // What the supplier repayment needs of an article, read once per reference and copy.
  struct ArticleReverse {
    bool reverse = false;
    double commission = 0, redevance = 0;
    std::string fournisseur;
  };
  const ArticleReverse& article_reverse(const std::string& reference) {
    const auto trouve = articles_.find(reference);
    if (trouve != articles_.end()) return trouve->second;
    ArticleReverse a;
    if (const int32_t n = GES_ART::cherche_article(reference); n >= 0) {
      const std::string complement =
          txt::pad_right(enr_article_ext::read(gesart::fichier_articles_ext(), n + 1).zone_complement, 450);
      a.reverse = txt::val(txt::mid(complement, 255, 18)) != 0;
      a.commission = txt::val(lit_sous_champ(complement, complement_article::redevance_pct));
      a.redevance = txt::val(lit_sous_champ(complement, complement_article::redevance_montant));
      const enr_article article = enr_article::read(gesart::fichier_articles(), n + 1);
      a.fournisseur = txt::pad_right(lit_sous_champ(txt::pad_right(article.zone_infos, 101), infos_article::fournisseur), 40);
    }
    return articles_.emplace(reference, std::move(a)).first->second;
  }

  void reversement(const enr_journal_ventes& l) {
    const ArticleReverse& a = article_reverse(l.reference);
    if (!a.reverse) return;
    const double du = l.quantite * a.redevance + a.commission / 100 * l.montant;
    const std::string& nom = a.fournisseur;

    Fournisseur* e = nullptr;
    for (Fournisseur& f : t_.fournisseurs)
      if (f.nom == nom) {
        e = &f;
        break;
      }
    if (!e) {
      if (static_cast<int>(t_.fournisseurs.size()) >= fournisseurs_max) return;
      t_.fournisseurs.push_back({nom});
      e = &t_.fournisseurs.back();
    }
    e->du = rapport::arrondi(e->du + du);
    e->quantite = rapport::arrondi(e->quantite + l.quantite);
  }

  // A total recorded twice: the first copy counts as a zero line of family A. Only a Z archives
  // it and neutralises it in the journal, and only once the archive holds it.
  void doublon(enr_journal_ventes& courant, long i, const enr_journal_ventes& suivant) {
    if (!rapport::est_doublon(courant, suivant)) return;
    const enr_journal_ventes original = courant;
    courant = rapport::doublon_neutre(original);
    if (!z_) return;
    sceaux_jour_->relit(i);
    if (const std::string pourquoi = rapport::neutralise_doublon(original, i); !pourquoi.empty())
      mod_infobiul::affiche_bulle("Ticket N° " + std::to_string(original.num_ticket) +
                                      " : total en double non corrigé dans le journal (" + pourquoi + ").",
                                  "1");
  }

  void total_ticket(const enr_journal_ventes& l, double somme) {
    const std::string genre = rapport::genre(l);
    const bool mouvement = genre == "SCA";
    if (!mouvement && rapport::ecart(l.montant, somme)) {
      t_.familles[0] += l.montant - somme;
      t_.jour += l.montant - somme;
    }
    if (sw136_) tables(l.marques);
    if (const int p = txt::instr(l.marques, "#;"); p > 0) analytique(l.marques, p, l.montant);
    if (!mouvement && detail_) {
      const std::string milieu = "--N° " + zeros(l.num_ticket, 5) + "-----" + R(montant(somme), 9) + "--";
      ligne(genre == "#M#" ? "-----" + milieu : "--" + genre + milieu);
    }
    if (!mouvement) {
      ++t_.tickets;
      if (l.prix_unitaire > 0) t_.remises += l.prix_unitaire;
      else t_.majorations += std::fabs(l.prix_unitaire);
    }
    // Named only when listed among the outgoings.
    auto libelle = [&] { return mouvement ? txt::trim(l.libelle) : "Avoir N° " + std::to_string(l.num_ticket); };
    if (genre == "ESP" || mouvement) caisse(l.montant, libelle);
    if (genre == "#M#") {
      const std::string texte = rapport::texte_reglement(l);
      bool trouve = false;
      const double v = rapport::part_especes(texte, trouve);
      if (trouve) caisse(v, libelle);
      const std::vector<std::string> parties = rapport::ventile_parties(texte, l.montant, t_.reglements);
      if (detail_)
        for (const std::string& p : parties) ligne(p);
    } else {
      t_.reglements.ajoute(rapport::emplacement(txt::trim(genre).empty() ? "ESP" : genre), l.montant);
    }
  }

  template <class Libelle>
  void caisse(double x, const Libelle& libelle) {
    if (x >= 0) {
      t_.entrees += x;
    } else {
      t_.sorties += x;
      t_.sorties_liste.emplace_back(libelle(), rapport::arrondi(x));
    }
  }

  void tables(const std::string& marques) {
    const int p = txt::instr(marques, "#N");
    if (p == 0) return;
    t_.couverts = static_cast<int>(std::nearbyint(t_.couverts + txt::val(txt::mid(marques, p + 5, 3))));
    t_.tables += txt::mid(marques, p + 5, 1) == "-" ? -1 : 1;
  }

  void analytique(const std::string& marques, int p, double x) {
    for (int j = 1; j <= 3; ++j) {
      const std::string cle = zeros(j, 2) + txt::pad_right(txt::mid(marques, p + 2 * j, 2), 2);
      t_.analytique[cle] = rapport::arrondi(t_.analytique[cle] + x);
    }
  }

  // ---- The sections ----

  void sections() {
    for (int f = 0; f < 20; ++f) g.tab_montants_list[f] = t_.familles[f];
    IMP_LIST::regroupe_taux_tva();

    rapport::imprime_familles(t_.familles, m_switchi::lit_switch(108) != 0 ? &t_.quantites : nullptr);
    ligne(std::string(21, ' ') + std::string(10, '-'));
    ligne("Total de la journée. " + R(montant(t_.jour), 10));
    for (int k = 1; k <= g.nb_taux_regroupes; ++k) {
      const double total = g.montants_regroupes[k], taux = g.taux_regroupes[k];
      if (total == 0) continue;
      const double base = rapport::arrondi(total / (taux / 100 + 1));
      ligne("HT:" + R(montant(base), 8) + " (" + R(rapport::fixe(taux, 2), 5) + " %) " + R(montant(total - base), 9));
    }
    blanc();
    if (m_switchi::lit_switch(109) != 0)
      ligne("Nb d'articles       : " + R(rapport::fixe(static_cast<double>(t_.articles), 2), 9));
    std::string tickets = "Tickets " + R(rapport::fixe(t_.tickets, 0), 4) + " / Moyenne ";
    if (t_.jour != 0 && t_.tickets != 0) tickets += R(montant(t_.jour / t_.tickets), 8);
    ligne(tickets);
    blanc();
    rapport::imprime_reglements(t_.reglements);
    if (m_switchi::lit_switch(6) != 0) rapport::imprime_vendeurs(t_.vendeurs);
    avoirs();
    if (sw136_) tables_couverts();
    rapport::imprime_remises(t_.remises, t_.majorations);
    tiroir();
    if (m_switchi::lit_switch(127) != 0) detail_sorties();
    blanc();
    ligne(rapport::pointille("Crédits accordés") + " " +
          R(montant(t_.reglements.totaux[std::min(g.nombre_codes_reglement + 1, rapport::nombre_emplacements - 1)]), 10));
    ligne(rapport::pointille("Règlement Crédits") + " " + R(montant(t_.credits_regles), 10));
    blanc();
    zones_analytiques();
    if (sw188_) reversements();
    if (sw184_) {
      ligne(tirets);
      ligne(" Récapitulatif des 'Négatifs'");
      ligne(tirets);
      for (const std::string& t : negatifs_) ligne(t);
    }
    sceaux();
    lignes_retirees();
    for (int k = 0; k < g.ticket_sauts_avant_coupe; ++k) blanc();
    imprimee_ = ges_usb::fin_impression();
  }

  // The check of the day's seals, with the findings kept from the start checks and the last check
  // of every line, whatever their date: a warning naming the lines whose check fails, printed,
  // and for a Z written to the event journal once. It never stops the report.
  void sceaux() {
    // The day's check also covers the days closed since the last check of every line: a day
    // without a ticket still checks them. It ends the checks made beside the walk before the
    // findings kept are read.
    std::vector<Modclclry::Anomalie> jour;
    if (n_ > 0) jour = sceaux_jour_->termine(premiere_jour_ != 0 ? premiere_jour_ : n_ + 1, g.date_etat);
    std::vector<Modclclry::Anomalie> constats = Modclclry::constats_en_suspens();
    for (Modclclry::Anomalie& x : jour)
      if (std::none_of(constats.begin(), constats.end(),
                       [&](const Modclclry::Anomalie& y) { return y.enregistrement == x.enregistrement; }))
        constats.push_back(std::move(x));
    std::sort(constats.begin(), constats.end(),
              [](const Modclclry::Anomalie& x, const Modclclry::Anomalie& y) { return x.enregistrement < y.enregistrement; });
    const std::string a = Modclclry::avertissement_sceaux(constats);
    if (a.empty()) return;
    blanc();
    ligne(tirets);
    for (const std::string& morceau : rapport::coupe_en_lignes("ATTENTION : " + a, 31)) ligne(morceau);
    ligne(tirets);
    if (z_ && premiere_copie_)
      Modclclry::journalise_evenement(std::string(Modclclry::code_sceau_invalide) + "Z du " + g.date_etat + " : " + a);
  }

  // Journal lines torn by a power cut and taken out by their repair since the last Z: named on
  // each X and on the Z, which then forgets them.
  void lignes_retirees() {
    const std::vector<std::string> notes = CAISSE::lignes_coupees_retirees();
    if (notes.empty()) return;
    blanc();
    ligne(tirets);
    for (const std::string& morceau :
         rapport::coupe_en_lignes("ATTENTION : ligne(s) du journal coupée(s) et retirée(s) :", 31))
      ligne(morceau);
    for (const std::string& n : notes)
      for (const std::string& morceau : rapport::coupe_en_lignes(n, 31)) ligne(morceau);
    ligne(tirets);
    if (z_ && premiere_copie_) CAISSE::oublie_lignes_coupees_retirees();
  }

  void avoirs() {
    if (t_.avoirs_emis == 0 && t_.avoirs_utilises == 0 && t_.trop_percus == 0) return;
    blanc();
    ligne("****** Gestion des Avoirs *****");
    ligne("Avoirs émis         :" + R(montant(t_.avoirs_emis), 10));
    ligne("Paiments avoirs     :" + R(montant(t_.avoirs_utilises), 10));
    ligne("Trop Perçus         :" + R(montant(t_.trop_percus), 10));
  }

  void tables_couverts() {
    blanc();
    ligne("Nb de tables        :" + R(montant(t_.tables), 10));
    ligne("Nb de couverts      :" + R(montant(t_.couverts), 10));
    if (t_.tables != 0) ligne("Moyenne             :" + R(rapport::fixe(static_cast<double>(t_.couverts) / t_.tables, 2), 10));
  }

  void tiroir() {
    blanc();
    ligne("*  Gestion de caisse Espèces  *");
    ligne(t_.sans_cloture ? std::string("*     Aucun 'Z' précédent     *")
                          : "* Dernier 'Z' le : " + t_.date_cloture + " *");
    ligne(rapport::pointille("Report Solde") + " " + R(montant(t_.report), 10));
    ligne(rapport::pointille("Entrées Caisse") + " " + R(montant(t_.entrees), 10));
    ligne(rapport::pointille("Sorties Caisse") + " " + R(montant(t_.sorties), 10));
    ligne(rapport::pointille("Solde Fin") + " " + R(montant(t_.report + t_.entrees + t_.sorties), 10));
  }

  void detail_sorties() {
    blanc();
    ligne("****** Détail des Sorties *****");
    for (const auto& [libelle, x] : t_.sorties_liste) ligne(txt::left(libelle + std::string(20, ' '), 21) + R(montant(x), 10));
  }

  void zones_analytiques() {
    if (!Module7::ouvre_boutons_analytiques()) return;
    recfile::File& f = Module7::fichier_boutons_analytiques();
    for (int j = 1; j <= 3; ++j) {
      const enr_journal_ventes zone = enr_journal_ventes::read(f, (j - 1) * 120 + 21);
      if (txt::mid(zone.detail_reglement, 5, 1) != "1") continue;
      const std::string nom = " " + txt::trim(txt::left(zone.libelle, 20)) + " ";
      ligne(txt::left(txt::left(tirets, 3) + nom + txt::mid(tirets, 4 + txt::len(nom)), 31));
      for (const auto& [cle, total] : t_.analytique) {
        if (txt::left(cle, 2) != zeros(j, 2)) continue;
        const long bouton = (j - 1) * 120 + 25 + static_cast<long>(txt::val(txt::mid(cle, 3, 2)));
        const std::string nom_bouton = txt::pad_right(txt::left(enr_journal_ventes::read(f, bouton).libelle, 20), 20);
        ligne(nom_bouton + ":" + R(montant(total), 10));
      }
    }
  }

  void reversements() {
    ligne(tirets);
    ligne("   Reversements Fournisseurs");
    ligne(tirets);
    double reste = t_.jour;
    for (const Fournisseur& f : t_.fournisseurs) {
      reste -= f.du;
      ligne(txt::left(f.nom, 30));
      ligne("Nb: " + R(montant(f.quantite), 6) + "   Montant: " + R(montant(f.du), 9));
    }
    ligne(std::string(22, ' ') + "---------");
    ligne("C.A. - Reversements : " + R(montant(reste), 9));
  }

  bool z_;
  bool premiere_copie_;
  long derniere_ligne_;
  long premiere_jour_ = 0, derniere_jour_ = 0;  // the day's lines met by the walk
  bool sw188_ = false, sw176_ = false, sw184_ = false, sw136_ = false, detail_ = true;
  long n_ = 0;
  long debut_ = 1;  // the walk's first line
  std::string cle_jour_;
  TotauxJour t_;
  std::unique_ptr<rapport::LectureBlocs> journal_, complement_;
  std::unique_ptr<Modclclry::ControleJour> sceaux_jour_;
  bool sceaux_suivis_ = false;
  bool imprimee_ = true;
  std::map<std::string, ArticleReverse> articles_;
  std::vector<std::string> negatifs_;
  std::ofstream negatifs_fichier_;
};

}  // namespace

std::string texte_z_non_imprime(const std::string& jour) {
  return "Le 'Z' du " + jour +
         " n'a pas été imprimé en entier : l'imprimante ne l'a pas pris. La journée est clôturée : quand "
         "l'imprimante est prête, imprimez son duplicata par « Impression du 'Z' » des Editions de Caisse (F11).";
}

std::string edite_rapport_jour(long derniere_ligne) {
  g.copie_texte_rapport = static_cast<int16_t>(m_switchi::lit_switch(205));
  if (g.texte_travail == force_copie) g.copie_texte_rapport = 1;
  g.texte_travail.clear();
  std::ofstream& copie = ges_usb::copie_rapport();
  if (copie.is_open()) copie.close();
  if (g.copie_texte_rapport == 1) {
    copie.clear();
    copie.open(revenddddd::dossier_export() + "/" + nom_copie_prefixe + g.date_etat + ".txt", std::ios::binary | std::ios::trunc);
  }

  const bool z = txt::mid(g.ligne_titre_etat, 5, 1) == "Z";
  const int copies = m_switchi::lit_switch(193) != 0 && z ? 2 : 1;
  std::string illisible;
  bool imprime = true;
  for (int c = 0; c < copies; ++c) {
    Copie copie_rapport(z, c == 0, derniere_ligne);
    copie_rapport.imprime();
    if (illisible.empty()) illisible = copie_rapport.lecture_impossible();
    imprime = imprime && copie_rapport.imprimee();
  }

  if (copie.is_open()) copie.close();
  g.copie_texte_rapport = 0;
  g.sous_titre_etat.clear();
  Module8::ferme_barre_progression();
  // The closure is recorded before its paper: a Z the printer did not take is printed again as
  // its duplicate.
  if (z && !imprime) boite_message::message(texte_z_non_imprime(g.date_etat));
  return illisible;
}

SortieRapport::SortieRapport(bool ecran, const std::string& familles) {
  if (ecran) g.ticket_virtuelle = -1;
  g.lettres_familles = familles;
}

SortieRapport::~SortieRapport() {
  g.lettres_familles.clear();
  g.ticket_virtuelle = 0;
}

}  // namespace IMP_LIST
