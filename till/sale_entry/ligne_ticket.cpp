/*
 * Builds ticket lines as fixed columns followed by tagged text, and takes them apart again by the
 * same positions and tags. colonne_montant feeds colonnes_fixes, zone_detail supplies the part
 * after an item's columns, and ajoute_tag extends the end of a line. The readers depend on those
 * widths, so a change of column on one side must be made on the other. The amount format and the
 * running total come from g, which is read here but not changed.
 */
#include "till/sale_entry/ligne_ticket.h"

#include <cmath>

#include "common/base/globals.h"
#include "common/base/money.h"
#include "common/base/text.h"
#include "common/keypads/calculatrice.h"
#include "common/tillservices/CAISSE_services.h"

namespace ligne_ticket {

namespace {

// The absolute value is measured because the sign has its own column: -12345.67, written with two
// decimals, needs 8 characters and fits.
bool tient(double montant) {
  return txt::len(formate_montant(std::fabs(montant), g.format_montant)) <= largeur_montant;
}

// Where the label ends: tags are looked for after it, so that a label can never be read as one.
constexpr int apres_libelle = 21;

}  // namespace

Montant colonne_montant(double montant) {
  Montant m;
  m.texte = formate_montant(montant, g.format_montant);
  // The sign comes from the formatted text, not from the amount, so a tiny negative that is
  // written as zero gets "+".
  m.signe = txt::val(m.texte) >= 0 ? "+" : "-";
  // The rightmost 8 characters are kept, so a wider amount would lose its leading digits;
  // refus_montant exists to stop it earlier.
  m.colonne = txt::right(std::string(17, ' ') + m.texte, largeur_montant);
  if (const auto p = m.colonne.find('-'); p != std::string::npos) m.colonne[p] = ' ';
  return m;
}

std::string refus_montant(double montant) {
  if (!tient(montant))
    return "Le montant " + formate_montant(montant, g.format_montant) +
           " dépasse la capacité d'une ligne de ticket, saisie refusée !";
  // The total is rounded to the decimals of the format before it is measured, so binary residue
  // does not count.
  const int decimales = CAISSE::decimales_format(g.format_montant);
  if (!tient(money::round(g.total_ticket + montant, decimales)))
    return "Le total du ticket dépasserait la capacité de la caisse, saisie refusée !";
  return "";
}

std::string colonnes_fixes(std::string_view libelle, double montant, std::string_view code) {
  const Montant m = colonne_montant(montant);
  return txt::pad_right(libelle, 20) + m.signe + m.colonne + " " + std::string(code);
}

std::string zone_detail(std::string_view prix_unitaire, std::string_view quantite, std::string_view reference,
                        std::string_view separateur, std::string_view marque_remise) {
  return "#U" + std::string(prix_unitaire) + " #Q" + std::string(quantite) + " #R" + txt::pad_right(reference, 15) +
         std::string(separateur) + std::string(marque_remise);
}

std::string ajoute_tag(std::string_view ligne, std::string_view tag, int blancs_apres) {
  return txt::rtrim(ligne) + std::string(tag) + std::string(blancs_apres, ' ');
}

std::string nettoie_saisie(std::string_view texte) {
  // Repeated because one pass can form a new pair: two backslashes before "&" lose one per pass.
  std::string s(texte);
  while (s.find("\\&") != std::string::npos) s = txt::replace(s, "\\&", "&");
  // Each mark is replaced by one character, so the length stays the same.
  for (char& c : s) {
    switch (c) {
      case '#': c = 'N'; break;
      case '~': c = '-'; break;
      case '|': c = '!'; break;
      case '{': c = '('; break;
      case '}': c = ')'; break;
      default: break;
    }
  }
  // The markers may come in any order ("*--"): clean until none leads.
  for (std::string avant; avant != s;) {
    avant = s;
    CAISSE::nettoie_libelle(s);
  }
  return s;
}

bool ligne_journalisee(std::string_view ligne) {
  if (txt::trim(ligne).empty()) return false;
  const std::string debut = txt::left(ligne, 2);
  if (debut == "**" || debut == "--" || debut == "/\\") return false;
  for (const char* marque : {"des remises", "{NO}", "{N1}"})
    if (ligne.find(marque) != std::string_view::npos) return false;
  return true;
}

bool separateur_total(std::string_view ligne) { return txt::mid(ligne, 22, 6) == " -----"; }

double montant_ligne(std::string_view ligne) {
  std::string s = txt::mid(ligne, 21, 10);
  // The sign stands apart from the right-aligned digits, so "-   12.50 " must close up to "-12.50"
  // before it is read.
  std::erase(s, ' ');
  return txt::val(s);
}

std::string code_ligne(std::string_view ligne) { return txt::mid(ligne, 31, 3); }

std::string texte_affiche(std::string_view ligne) {
  std::string suite = txt::mid(ligne, 31);
  // Only the part from column 31 is searched, so a "#" within the label does not cut the line;
  // with no mark found, all of it is kept.
  suite = suite.substr(0, suite.find_first_of("#~{|\\"));
  return txt::rtrim(txt::left(ligne, 30) + suite);
}

double nombre_apres(std::string_view ligne, std::string_view tag) {
  const int p = txt::instr(ligne, tag, apres_libelle);
  return p == 0 ? 0 : txt::val(txt::mid(ligne, p + txt::len(tag)));
}

std::string reference(std::string_view ligne) {
  const int p = txt::instr(ligne, "#R", apres_libelle);
  if (p == 0) return "";
  const std::string reste = txt::mid(ligne, p + 2);
  const int blanc = txt::instr(reste, " ");
  return blanc == 0 ? reste : txt::left(reste, blanc - 1);
}

// A text ends at the next "~" or at the end of the line. With `sans_prefixe`, "~A~?1?Bonjour~"
// gives "Bonjour".
std::vector<std::string> textes_annexes(std::string_view ligne, std::string_view balise, bool sans_prefixe) {
  std::vector<std::string> textes;
  for (auto p = ligne.find(balise); p != std::string_view::npos; p = ligne.find(balise, p + balise.size())) {
    std::string_view apres = ligne.substr(p + balise.size());
    if (sans_prefixe && apres.size() >= 3 && apres[0] == '?' && apres[2] == '?') apres.remove_prefix(3);
    const std::string texte(apres.substr(0, apres.find('~')));
    if (!txt::trim(texte).empty()) textes.push_back(texte);
  }
  return textes;
}

}  // namespace ligne_ticket
