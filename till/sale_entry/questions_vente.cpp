// The questions an article's kind asks while it is sold, and the information lines that follow
// its line: weight, stock location, detail lines, name, criteria, printed criteria, stock parts
// and options. Every typed answer is made safe before it reaches a line.
#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/bbignote.h"
#include "common/dialogs/saisipoids.h"
#include "common/framework/clavv.h"
#include "common/framework/form97.h"
#include "common/keypads/calculatrice.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/m_switchi.h"
#include "till/sale_entry/ligne_ticket.h"
#include "till/sale_entry/suite_vente.h"

namespace vente {

namespace {

std::string ext_questions(int debut, int longueur) { return txt::mid(g.fiche_note.zone_complement, debut, longueur); }

std::string montant_questions(double v) { return formate_montant(v, g.format_montant); }

// The free text alone, when no styles chooser is wired: the current comment offered again.
void styles_texte_libre() {
  // Only the text before the "|" is offered, without its "*" marks. The answer "Sans sel" is
  // stored as "Sans sel*|", the form options_choix splits into lines; an empty answer leaves "|",
  // which gives no line.
  std::string actuel = g.article_ligne_type;
  if (const auto p = actuel.find('|'); p != std::string::npos) actuel.erase(p);
  std::erase(actuel, '*');
  const std::string texte = demande_texte("Entrez un commentaire ?|" + txt::trim(actuel));
  g.article_ligne_type = texte.empty() ? "|" : texte + "*|";
}

}  // namespace

// Keeps the parts that are followed by a separator: "a|b|" gives a and b, "a|b" gives a alone, and
// a text without separator gives nothing.
std::vector<std::string> parties_avant(const std::string& texte, std::string_view sep) {
  std::vector<std::string> parts = txt::split(texte, sep);
  if (!parts.empty()) parts.pop_back();
  return parts;
}

DialoguesVente dialogues_vente_par_defaut() {
  DialoguesVente d;
  d.styles = styles_texte_libre;
  d.emplacements = [] { g.choix_stock.clear(); };
  d.composants = [](std::string&, int32_t) { return true; };
  return d;
}

// One shared set, returned by reference: a dialog replaced here serves every later sale.
DialoguesVente& dialogues_vente() {
  static DialoguesVente d = dialogues_vente_par_defaut();
  return d;
}

void branche_suite_vente(Relais& r) {
  r.pesee = pesee;
  r.choix_stock = choix_stock;
  r.detail = detail;
  r.nom_article = nom_article;
  r.criteres = criteres;
  r.textes_imprimes = textes_imprimes;
  r.lignes_stock = lignes_stock;
  r.options_choix = options_choix;
  r.mise_a_jour_stock = mise_a_jour_stock;
  r.blocs_cuisine = blocs_cuisine;
  r.article_compose = ajoute_article_compose;
  r.style_ligne = [](VenteEnCours&) {
    ajoute_style_ligne();
    return true;
  };
}

// Question and answer share g.msg_texte; callers put the proposed answer after a "|". With
// clavier_possible false the plain form is used even in touch mode.
std::string demande_texte(const std::string& question, bool clavier_possible) {
  g.msg_texte = question;
  g.msg_reponse = 129;
  if (clavier_possible && g.mode_tactile != 0) ui::the<clavv>().show_modal();
  else ui::the<form97>().show_modal();
  // The second trim comes after the cleaning, so that an answer reduced to blanks counts as empty
  // for the callers.
  return txt::trim(ligne_ticket::nettoie_saisie(txt::trim(g.msg_texte)));
}

std::string texte_pesee_au_prix(std::string_view texte, double prix) {
  const std::string t = txt::trim(texte);
  // Positions count from 1 and 0 means not found: a text without " x " has no unit price to
  // replace and is returned trimmed.
  const int x = txt::instr(t, " x ");
  if (x == 0) return t;
  const std::string apres_x = txt::mid(t, x + 3);
  const int blanc = txt::instr(apres_x, " ");
  return txt::left(t, x + 2) + montant_questions(prix) + (blanc == 0 ? std::string() : txt::mid(apres_x, blanc + 1));
}

// The weighing form answers in g.texte_travail, emptied beforehand so that an old text cannot pass
// for a weight. A blank answer ends the sale of the article, and when g.remise_unique is -1 the
// discount is dropped with it.
bool pesee(VenteEnCours& v) {
  g.texte_travail.clear();
  ui::the<saisipoids>().show_modal();
  const std::string reponse = g.texte_travail;
  if (txt::trim(reponse).empty()) {
    g.code_famille_ligne.clear();
    g.saisie.clear();
    if (g.remise_unique == -1) {
      g.remise_client = 0;
      if (relais().affiche_remise) relais().affiche_remise();
    }
    return false;
  }
  // Characters 1 to 10 hold the weight and the printed text starts at 31. A weight of 0 counts as
  // a quantity of 1 in the sale, while g.quantite_saisie keeps the 0.
  g.quantite_saisie = txt::val(txt::left(reponse, 10));
  v.quantite = g.quantite_saisie == 0 ? 1 : g.quantite_saisie;
  v.texte_pesee = txt::mid(reponse, 31);
  return true;
}

bool choix_stock(VenteEnCours& v) {
  std::string demande = "VEN:" + std::string(50, ' ');
  const std::string prix = txt::left(montant_questions(v.prix_standard), 10);
  // The price is laid over the blanks from column 10 without moving what follows: "12.50" fills
  // columns 10 to 14 and the request stays 54 characters long. The answer is read back from the
  // same column.
  demande = txt::left(demande, 9) + prix + txt::mid(demande, 10 + txt::len(prix));
  g.choix_stock = demande;
  if (dialogues_vente().emplacements) dialogues_vente().emplacements();
  // A price typed in the chooser becomes the line's price; the record keeps its own.
  if (!g.choix_stock.empty()) {
    const double prix_tape = txt::val(txt::mid(g.choix_stock, 10, 10));
    if (prix_tape != 0) g.prix_impose = prix_tape;
  }
  return true;
}

bool detail(VenteEnCours&) {
  // A single digit, the fourth character of parameter 1916, gives the number of lines, 9 at most;
  // 0 or no digit counts as 1. The labels follow in the next parameters: 3 lines use 1917 to 1919.
  int n = static_cast<int>(txt::val(txt::mid(CAIS_INI::lit_parametre(1916), 4, 1)));
  if (n <= 0) n = 1;
  for (int i = 1; i <= n; ++i) {
    const std::string libelle = txt::trim(CAIS_INI::lit_parametre(1916 + i));
    const std::string reponse = demande_texte("Entrez la ligne de détail '" + libelle + "' ?", false);
    g.suffixe_ligne += "  ~P~" + txt::trim(txt::left(reponse, 20)) + "~ ";
  }
  return true;
}

// The proposal leaves out the first character of the designation. The new name goes into
// g.fiche_article, so the steps that follow see it instead of the record's.
bool nom_article(VenteEnCours&) {
  const std::string propose = txt::trim(txt::mid(g.fiche_article.designation, 2));
  const std::string nom = demande_texte("Entrez le nom de l'article ?|" + propose);
  g.fiche_article.designation = nom.empty() ? "Article" : nom;
  return true;
}

// Goes through five fields of 30 characters and asks those marked "{C" whose kind is SAIS or DATE.
// Without such a mark it leaves before opening the file of texts.
bool criteres(VenteEnCours& v) {
  if (g.fiche_note.zone_complement.find("{C") == std::string::npos) return true;
  bbignote::ouvre_editions();
  std::string reponses;
  for (int i = 0; i < 5; ++i) {
    const std::string critere = txt::ucase(txt::trim(ext_questions(30 * i + 1, 30)) + std::string(10, ' '));
    if (!txt::starts_with(critere, "{C")) continue;
    const std::string genre = txt::ltrim(txt::mid(critere, 6, 4));
    if (genre != "SAIS" && genre != "DATE") continue;
    const std::string memo = bbignote::lit_edition(i + 1).texte;
    std::string question = "( " + txt::trim(g.fiche_article.designation) + " )" + g.crlf +
                           txt::trim(txt::mid(memo, 21, 20)) + g.crlf + txt::trim(txt::mid(memo, 100, 250));
    if (genre == "DATE") {
      // The days to add start at character 11 of the field: "{C1} DATE 3" proposes today plus 3
      // days, written with slashes.
      const dates::Date jour =
          dates::add_days(dates::now().date, static_cast<long>(txt::val(txt::mid(critere, 11))));
      question += "|" + txt::replace(dates::format(jour), "-", "/");
    }
    const std::string reponse = demande_texte(question, false);
    // An answer carries the number of its field, not its rank among the answers: if only the
    // second field is answered, the result holds "{C2}=" alone. Unanswered questions leave no
    // trace.
    if (!reponse.empty()) reponses += "{C" + std::to_string(i + 1) + "}=" + reponse;
  }
  if (!reponses.empty()) v.reponses_criteres = "   {{{" + reponses + "{}}}";
  return true;
}

bool textes_imprimes(VenteEnCours&) {
  if (m_switchi::lit_switch(87) == 0) return true;
  for (int i = 0; i < 5; ++i) {
    const std::string critere = txt::trim(ext_questions(30 * i + 1, 30));
    // Fields starting with "{C" are questions, left to criteres. The others print according to
    // their place in g.valeur_param_76: "10100" prints fields 1 and 3.
    if (critere.empty() || txt::left(critere, 2) == "{C" || txt::mid(g.valeur_param_76, i + 1, 1) != "1") continue;
    g.suffixe_ligne += "  ~P~" + critere + "~ ";
  }
  return true;
}

bool lignes_stock(VenteEnCours&) {
  // The parts come from the criteria typed on the multi-stock chooser: no tag may ride along.
  for (const std::string& part : parties_avant(g.colonnes_impression[497], "|")) {
    const std::string propre = ligne_ticket::nettoie_saisie(part);
    // The blank test is made on the cleaned part, so one that held nothing but removed characters
    // adds no empty line.
    if (!txt::trim(propre).empty()) ajoute_ligne_ticket_1_2(" - " + propre + std::string(50, ' ') + "{NO}");
  }
  return true;
}

// Each option ended by "*" gets its own ticket line: "Sans sel*Bien cuit*|" gives two, and the
// closing "|" is dropped as the part after the last "*". The style line is added first, so the
// options print below it.
bool options_choix(VenteEnCours&) {
  g.texte_travail.clear();
  ajoute_style_ligne();
  for (const std::string& part : parties_avant(g.article_ligne_type, "*"))
    ajoute_ligne_ticket_1_2(" - " + part + std::string(30, ' ') + "{NO}");
  return true;
}

}  // namespace vente
