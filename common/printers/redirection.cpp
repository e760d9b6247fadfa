/*
 * Reads, writes and tries out the kitchen printing settings: the layout options in a
 * fixed-position record, the names, copies and actions of the three preparations, and the printers
 * given to roles. enregistre() writes the settings and then has the roles resolved again from the
 * store. imprime_ticket_test() also saves the options before it prints. Both test prints end their
 * document and then make the invoice printer current again.
 */
#include "common/printers/redirection.h"

#include <algorithm>
#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/peripherals/ges_usb.h"
#include "common/printers/imp_cuisine.h"
#include "common/stores/CAISSE.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/Module1.h"
#include "common/stores/m_switchi.h"
#include "platform/print/printer.h"

namespace redirection {

namespace {

// Puts `texte` over the characters of `s` from `position` (1-based), as far as `s` goes.
void place(std::string& s, int position, std::string_view texte) {
  // The text is cut to the room left, so s keeps its length: at position 3 of a two-character s, n
  // is 0 and nothing changes.
  const int n = std::min(txt::len(texte), txt::len(s) - position + 1);
  if (n <= 0) return;
  s = txt::left(s, position - 1) + txt::left(texte, n) + txt::mid(s, position + n);
}

std::string un_zero(bool v) { return v ? "1" : "0"; }

const std::string tirets_32(32, '-');

void lignes_de_points(print::Printer& p, const std::string& nombre) {
  const int n = static_cast<int>(txt::val(nombre));
  for (int i = 0; i < n; ++i) p.print(".");
}

constexpr int parametre_copies = 3004;
constexpr int switch_cuisine_sur_1 = 196;
constexpr int switch_sans_entete = 197;
constexpr int switch_actions = 212;  // + k

}  // namespace

bool redirection_active() {
  return txt::val(CAISSE::lit_parametre_local(choix_printer::fiche_activation)) != 0;
}

void attribue_role(const choix_printer::Role& role, const std::string& nom, int position) {
  // A blank stands for no printer, since the stored name is trimmed when roles are resolved. The
  // position goes straight into the global, so it has to be that of nom in the printer table, or
  // -1.
  Module1::ecrit_reglage_local(role.cle, nom.empty() ? " " : nom);
  g.*role.index = position;
}

void imprime_page_test(int position) {
  if (position != -1) choix_printer::selectionne_position(position);
  print::Printer& p = print::current();
  p.set_font_name("Arial");
  p.set_font_bold(true);
  const std::string tirets(40, '-');
  p.print(tirets);
  p.print("Test Impression");
  p.print(tirets);
  ges_usb::termine_document_page(p);
  choix_printer::selectionne_imprimante_factures();
}

// k runs from 1 to 3 and gives entries 4 to 6 of roles, IMP_CUIS_AUT to IMP_CUI3_AUT; the index is
// not checked here.
const choix_printer::Role& role_preparation(int k) { return choix_printer::roles[3 + k]; }

std::string lit_fiche_options() {
  std::string fiche = CAISSE::lit_parametre_local(fiche_options);
  if (!txt::starts_with(fiche, "#I#")) {
    CAISSE::ecrit_parametre_local(fiche_options, options_defaut);
    fiche = txt::pad_right(options_defaut, 20);
  }
  return fiche;
}

OptionsPreparation decode_options(std::string_view fiche) {
  OptionsPreparation o;
  o.taille = txt::trim(txt::mid(fiche, 4, 2));
  o.lignes_avant = txt::trim(txt::mid(fiche, 8, 1));
  o.texte_etroit = txt::mid(fiche, 9, 1) == "1";
  o.gras = txt::mid(fiche, 10, 1) == "1";
  o.lignes_apres = txt::trim(txt::mid(fiche, 12, 1));
  o.nom_en_haut = txt::mid(fiche, 14, 1) == "1";
  return o;
}

std::string encode_options(const OptionsPreparation& o) {
  std::string f = txt::pad_right("#I#", 20);
  place(f, 4, txt::pad_right(o.taille, 2));
  // The trailing blank also covers character 9, so that flag has to be written after this. Size
  // 12, 2 lines before, narrow, not bold, 3 lines after and name on top give "#I#12  210 3 1"
  // followed by six blanks.
  place(f, 8, txt::left(txt::trim(o.lignes_avant), 1) + " ");
  place(f, 10, un_zero(o.gras));
  place(f, 9, un_zero(o.texte_etroit));
  place(f, 12, txt::left(txt::trim(o.lignes_apres), 1) + " ");
  place(f, 14, un_zero(o.nom_en_haut));
  return f;
}

std::string ecrit_options(const OptionsPreparation& o) {
  const std::string f = encode_options(o);
  CAISSE::ecrit_parametre_local(fiche_options, f);
  return f;
}

std::string nom_preparation(int k) {
  const std::string nom = txt::trim(CAIS_INI::lit_parametre(2379 + k) + CAIS_INI::lit_parametre(2382 + k));
  return nom.empty() ? "Préparation N°" + std::to_string(k) : nom;
}

int copies_preparation(int k) {
  // One character per preparation: "1 -" reads as 1 copy, 0 and -1. Digits above 2 also give -1.
  const std::string c = txt::mid(CAIS_INI::lit_parametre(parametre_copies), k, 1);
  if (c == " " || c.empty()) return 0;
  if (c == "0" || c == "1" || c == "2") return c[0] - '0';
  return -1;
}

ReglagesPreparation lit_reglages() {
  ReglagesPreparation r;
  for (int k = 1; k <= 3; ++k) {
    r.noms[k - 1] = nom_preparation(k);
    r.copies[k - 1] = copies_preparation(k);
    r.actions[k - 1] = m_switchi::lit_switch(switch_actions + k);
  }
  r.cuisine_sur_preparation_1 = m_switchi::lit_switch(switch_cuisine_sur_1) != 0;
  r.sans_entete = m_switchi::lit_switch(switch_sans_entete) != 0;
  return r;
}

void ecrit_reglages(const ReglagesPreparation& r, const ReglagesPreparation* lues) {
  // Starting from the stored text keeps whatever follows the third character.
  std::string copies = CAIS_INI::lit_parametre(parametre_copies);
  for (int k = 1; k <= 3; ++k) {
    // Padding to 40 fills both halves, so a shorter name wipes the rest of the old one: "Bar"
    // writes blanks over the whole second parameter.
    const std::string nom = txt::pad_right(r.noms[k - 1], 40);
    CAIS_INI::ecrit_parametre(2379 + k, txt::left(nom, 20));
    CAIS_INI::ecrit_parametre(2382 + k, txt::mid(nom, 21, 20));
    const int c = r.copies[k - 1];
    // No copies chosen is stored as "-", which the kitchen printing reads as one copy.
    place(copies, k, c >= 0 && c <= 9 ? std::string(1, char('0' + c)) : "-");
  }
  CAIS_INI::ecrit_parametre(parametre_copies, copies);
  // A switch shown as it was read is left as the store holds it.
  const auto ecrit = [lues](int n, int valeur, int lue) {
    if (!lues || valeur != lue) m_switchi::ecrit_switch(n, valeur);
  };
  // These two flags are compared as 0 or 1: a switch stored as 2 is read as true and stays 2 as
  // long as the flag is unchanged. When lues is null every switch here is written.
  ecrit(switch_cuisine_sur_1, r.cuisine_sur_preparation_1, lues && lues->cuisine_sur_preparation_1);
  ecrit(switch_sans_entete, r.sans_entete, lues && lues->sans_entete);
  for (int k = 1; k <= 3; ++k) ecrit(switch_actions + k, r.actions[k - 1], lues ? lues->actions[k - 1] : 0);
  m_switchi::sauve_switchs();
}

void enregistre(bool active, const OptionsPreparation& o, const ReglagesPreparation& r,
                const ReglagesPreparation* lues) {
  ecrit_options(o);
  CAISSE::ecrit_parametre_local(choix_printer::fiche_activation, active ? "1" : "0");
  ecrit_reglages(r, lues);
  // Written before the roles are resolved: with record 99 on, that call reloads g.routage_familles
  // from this key and would otherwise bring back the old routing.
  Module1::ecrit_reglage_local(choix_printer::cle_routage, g.routage_familles);
  choix_printer::charge_roles_imprimantes();
}

void imprime_ticket_test(int k, const OptionsPreparation& o, const std::string& nom) {
  // The options are stored even when no printer is found below; the graphic head reads its title
  // size and offset from this global.
  g.format_bon_cuisine = ecrit_options(o);
  const int position = g.*role_preparation(k).index;
  if (position == -1 || !choix_printer::selectionne_position(position)) return;

  print::Printer& p = print::current();
  const double taille = txt::val(o.taille);
  if (o.texte_etroit) {
    p.set_font_name("Courier New");
    if (taille > 0) p.set_font_size(taille);
    p.set_font_bold(o.gras);
    lignes_de_points(p, o.lignes_avant);
    p.print(tirets_32);
    p.print(" Ticket   PREPARATION  " + dates::hour_minute(dates::now()));
    p.print(tirets_32);
    p.print("Imprimante Préparation N° : " + std::to_string(k));
    p.print(tirets_32);
    if (o.nom_en_haut) {
      p.print(tirets_32);
      p.print(nom);
      p.print(tirets_32);
    }
  } else {
    // "00001" matches neither order form, so the head prints the date, the time and the ticket
    // number; table "001" does not read 0, so the table block appears too. The lines before are
    // handled inside the head, from character 8 of the record.
    imp_cuisine::imprime_bon_cuisine_graphique(nom, "001", "1", "00001", "Serveur");
    if (taille > 0) p.set_font_size(taille);
    // The header sets its own fonts: the test lines take the page's bold choice.
    p.set_font_bold(o.gras);
  }
  for (int i = 1; i <= 5; ++i) p.print("Ligne test N° " + std::to_string(i));
  p.print(tirets_32);
  lignes_de_points(p, o.lignes_apres);
  ges_usb::termine_document_page(p);
  choix_printer::selectionne_imprimante_factures();
}

}  // namespace redirection
