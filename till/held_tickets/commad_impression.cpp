// The printed list of the orders in progress: one framed block per open order (customer,
// dates, information, total) over the table of its sale lines, on the current page printer.
// With delivery dates (parameter 45) only the orders delivered in a chosen period.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/money.h"
#include "common/base/text.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/dialogs/ch_perio.h"
#include "common/documents/IMP_LIST.h"
#include "common/framework/form97.h"
#include "common/orders/commandes_ouvertes.h"
#include "platform/print/printer.h"
#include "till/held_tickets/commad.h"

namespace {

constexpr print::Colour kNoirImpCommad = 1;
constexpr print::Colour kGrisImpCommad = 14737632;
constexpr double kHautPageImpCommad = 1200;
constexpr double kBasPageImpCommad = 15000;
constexpr double kPasLigneImpCommad = 250;
constexpr double kCadreImpCommad = 1250;  // a block without lines
// The most sale lines one page holds under a block's header; a longer order goes on over the
// next pages, header and titles repeated.
constexpr int kLignesParPageImpCommad =
    static_cast<int>((kBasPageImpCommad - kHautPageImpCommad - kCadreImpCommad) / kPasLigneImpCommad);

// "yyyymmdd" of a "dd/mm/yyyy" delivery; a delivery that is no such date sorts after every day.
std::string cle_livraison_imp_commad(const std::string& date) {
  const std::string d = txt::trim(txt::left(date, 10));
  if (txt::len(d) != 10) return "zzzzzzzz";
  return txt::mid(d, 7, 4) + txt::mid(d, 4, 2) + txt::mid(d, 1, 2);
}

// The number that follows the tag's next character ("#Q3.00" gives 3), or `defaut`.
double nombre_apres_imp_commad(const std::string& ligne, const std::string& tag, double defaut) {
  const int p = txt::instr(ligne, tag);
  return p == 0 ? defaut : txt::val(txt::mid(ligne, p + 2));
}

struct BlocImpCommad {
  std::array<std::string, 9> entrees;  // 1 name ... 8 total
  std::vector<std::string> lignes;
};

BlocImpCommad bloc_imp_commad(const commandes_ouvertes::Commande& c) {
  BlocImpCommad b;
  b.entrees[1] = c.debut.texte;
  for (const commandes_ouvertes::Enregistrement& e : c.suite) {
    const std::string cle = e.cle;
    b.entrees[5] = txt::mid(cle, 7, 2) + "-" + txt::mid(cle, 5, 2) + "-20" + txt::mid(cle, 3, 2);
    const std::string tag = txt::left(e.texte, 7);
    const std::string v = commandes_ouvertes::valeur(e.texte);
    if (tag == "#nom  :") b.entrees[1] = v;
    else if (tag == "#adres:") b.entrees[2] = v;
    else if (tag == "#adre2:") b.entrees[3] = v;
    else if (tag == "#ville:") b.entrees[4] = v;
    else if (tag == "#livra:") b.entrees[6] = v;
    else if (tag == "#refer:") b.entrees[7] = v;
    else if (tag == "#total:") b.entrees[8] = v;
    if (e.type == "L") b.lignes.push_back(e.texte);
  }
  return b;
}

void entete_imp_commad() {
  IMP_LIST::imprime_entete_page();
  g.imp_y_ligne = kHautPageImpCommad;
}

// One block of `lignes` (a part of the order's lines) at the current height.
void dessine_bloc_imp_commad(print::Printer& p, const BlocImpCommad& b, const std::vector<std::string>& lignes) {
  const double m = static_cast<double>(lignes.size());
  const double h = kPasLigneImpCommad * m + kCadreImpCommad;
  if (g.imp_y_ligne + h > kBasPageImpCommad && g.imp_y_ligne > kHautPageImpCommad) {
    p.new_page();
    ++g.imp_num_page;
    entete_imp_commad();
  }
  const double y = g.imp_y_ligne;
  const double bas = y + kPasLigneImpCommad * m + 1450;
  p.set_font_name("Arial");
  p.box(100, y - 100, 11000, y + 1150, kNoirImpCommad);
  p.box(100, y - 100, 11000, bas, kNoirImpCommad);

  p.set_font_size(12);
  IMP_LIST::ecrit(p, 200, y, "Client :");
  static constexpr const char* kLibellesImpCommad[] = {"Commande du", "Livraison ", "Informations ", "Total TTC"};
  for (int k = 0; k < 4; ++k) {
    const double yk = y + kPasLigneImpCommad * k;
    IMP_LIST::ecrit(p, 1000, yk, " : " + b.entrees[static_cast<size_t>(k + 1)]);
    IMP_LIST::ecrit(p, 6200, yk, kLibellesImpCommad[k]);
    std::string droite = " : " + b.entrees[static_cast<size_t>(k + 5)];
    if (k == 3) droite += " " + g.devise_libelle;
    IMP_LIST::ecrit(p, 8000, yk, droite);
  }

  p.box(100, y + 1150, 11000, y + 1400, kGrisImpCommad, true);
  p.box(100, y + 1150, 11000, bas, kNoirImpCommad);
  for (double x : {1100.0, 6000.0, 8000.0}) p.line(x, y + 1150, x, bas, kNoirImpCommad);
  p.set_font_size(11);
  IMP_LIST::ecrit(p, 600 - p.text_width("Quantité") / 2, y + 1150, "Quantité");
  IMP_LIST::ecrit(p, 2500, y + 1150, "Désignation");
  IMP_LIST::ecrit(p, 7100 - p.text_width("Prix Unit") / 2, y + 1150, "Prix Unit");
  IMP_LIST::ecrit(p, 9600 - p.text_width("Préparation") / 2, y + 1150, "Préparation");

  p.set_font_size(12);
  int j = 0;
  for (const std::string& ligne : lignes) {
    const std::string l = txt::trim(ligne);
    if (l.empty()) continue;
    ++j;
    const double yl = y + 1200 + kPasLigneImpCommad * j;
    const std::string quantite = formate_montant(nombre_apres_imp_commad(l, "#Q", 1), "0");
    const std::string prix = formate_montant(nombre_apres_imp_commad(l, "#U", 0), g.format_montant);
    IMP_LIST::ecrit(p, 1000 - p.text_width(quantite), yl, quantite);
    IMP_LIST::ecrit(p, 7900 - p.text_width(prix), yl, prix);
    IMP_LIST::ecrit(p, 1200, yl, txt::left(l, 20));
  }
  g.imp_y_ligne = y + h + 500;
}

}  // namespace

void commad::imprime_liste_commandes() {
  std::string debut, fin;
  if (g.option_commandes != 0) {
    g.texte_travail.clear();
    ui::the<ch_perio>().show_modal();
    if (txt::trim(g.texte_travail).empty()) return;
    const std::string periode = g.texte_travail;
    debut = CAISSE::date_aaaammjj(txt::left(periode, 10));
    fin = CAISSE::date_aaaammjj(txt::mid(periode, 11, 10));
    g.titre_etat = "Commandes période " + txt::left(periode, 10) + " au " + txt::mid(periode, 11, 10);
  } else {
    const dates::DateTime t = dates::now();
    g.titre_etat = "Commandes en cours le " + txt::replace(dates::format(t.date), "-", "/") + " à " +
                   txt::left(dates::hour_minute(t), 5);
  }
  boite_message::message("Confirmez l'impression de la liste ?", 4);
  if (g.msg_reponse != 6) return;

  std::vector<std::string> erreurs;
  const std::vector<commandes_ouvertes::Commande> commandes = commandes_ouvertes::lit(&erreurs);
  print::Printer& p = print::current();
  g.sous_titre_etat.clear();
  g.imp_num_page = 1;
  entete_imp_commad();
  for (const commandes_ouvertes::Commande& c : commandes) {
    if (g.option_commandes != 0) {
      const std::string cle = cle_livraison_imp_commad(c.debut.date);
      if (cle < debut || cle > fin) continue;
    }
    const BlocImpCommad b = bloc_imp_commad(c);
    // An order longer than a page goes on over the next pages, its header repeated.
    size_t k = 0;
    do {
      const size_t n = std::min(b.lignes.size() - k, static_cast<size_t>(kLignesParPageImpCommad));
      dessine_bloc_imp_commad(p, b, std::vector<std::string>(b.lignes.begin() + static_cast<long>(k),
                                                                b.lignes.begin() + static_cast<long>(k + n)));
      k += n;
    } while (k < b.lignes.size());
  }
  const bool imprime = p.end_doc();
  g.sous_titre_etat.clear();  // the next list dates its own header
  if (!imprime) {
    boite_message::message(p.error().empty() ? "L'impression de la liste des commandes a échoué." : p.error());
    return;
  }
  if (!erreurs.empty()) {
    std::string liste;
    for (const std::string& e : erreurs) liste += (liste.empty() ? "" : " ; ") + e;
    boite_message::message("Des fichiers de commandes n'ont pas pu être lus : " + liste);
  }
}
