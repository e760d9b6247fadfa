/*
 * Reads the tagged lines of a style file, where the first three characters ("#N#", "#2#" and so
 * on) tell what the rest of the line holds. lit_catalogue and styles_de give the choices, section
 * cuts out the lines of the chosen style, decode turns them into something to show, and applique
 * writes them to the parameter, switch, memo and zone stores. Fields sit at fixed positions
 * counted from 1, so the columns of the file and the reads here must change together. Applying a
 * style also leaves values in the shared g and reaches the screens through voisins.
 */
#include "till/maintenance/style_base.h"

#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/customers/Module6.h"
#include "common/datafiles/bbignote.h"
#include "common/datafiles/datafile_records.h"
#include "common/framework/bouton_prog.h"
#include "common/session/CAISSE_session.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/m_switchi.h"

namespace style_base {

namespace {

constexpr int p_jeu_icones = 67;
constexpr int p_drapeaux_89 = 89;
constexpr int p_familles = 100;
constexpr int p_tva_familles = 140;
constexpr int p_tag_style = 2362;
constexpr int nombre_familles = 20;

int entier(std::string_view t) { return static_cast<int>(txt::val(t)); }

std::string tag(const std::string& ligne) { return txt::left(ligne, 3); }
// The line from position 4, the appended blanks included.
std::string valeur(const std::string& ligne) { return txt::mid(ligne, 4); }

// Items past the twentieth are dropped and places without an item stay empty: "Pain|Vin" fills
// places 0 and 1 and leaves 2 to 19 empty.
std::array<std::string, nombre_familles> vingt(const std::string& valeur) {
  std::array<std::string, nombre_familles> t;
  const std::vector<std::string> items = txt::split(valeur, "|");
  for (size_t i = 0; i < items.size() && i < t.size(); ++i) t[i] = items[i];
  return t;
}

// After "|" + lettre, one separator character, then the field; empty when absent.
bool champ(const std::string& reste, char lettre, std::string& out) {
  const int p = txt::instr(reste, std::string("|") + lettre);
  if (p == 0) return false;
  // For "|C:255" p is 1, so the field starts at position 4 with "255". It is not cut at the next
  // "|" but runs to the end of the line.
  out = txt::mid(reste, p + 3);
  return true;
}

// Digits stand at 4 to 7, the state at 9 and 10, the label from 15. With prefix "SW", "#S#0139 01
// Majorer" gives code "SW0139", state 1 and label "Majorer".
Option lit_option(const std::string& ligne, const char* prefixe) {
  return {prefixe + txt::mid(ligne, 4, 4), entier(txt::mid(ligne, 9, 2)), txt::trim(txt::mid(ligne, 15))};
}

void ecrit_parametre_style(const std::string& ligne) {
  const int n = entier(txt::mid(ligne, 4, 4));
  if (n == 0) return;
  CAISSE::ecrit_preset_parametre("stylepar.txt", n, txt::rtrim(txt::mid(ligne, 9)));
  if (n != p_jeu_icones) return;
  // Read after the write above, so the picture numbers are fetched with the new parameter already
  // stored.
  const std::array<int, 2> images = CAIS_INI::jeu_icones();
  for (int i = 0; i < 2; ++i)
    if (voisins().place_image_article) voisins().place_image_article(i, nom_image(images[i]));
}

void ecrit_memo_style(const std::string& ligne) {
  const int n = entier(txt::mid(ligne, 4, 4));
  if (n == 0) return;
  const std::string reste = txt::mid(ligne, 9);
  const int barre = txt::instr(reste, "|");
  const std::string nom_critere = barre > 0 ? txt::left(reste, barre - 1) : "";
  const std::string texte = barre > 0 ? txt::mid(reste, barre + 1) : reste;
  enr_memo_long memo;
  // The three fields take 20, 30 and 49 characters, so the text starts at position 100 when the
  // name fits its 30 places. Without a "|" in the line the name field is blank and the whole
  // remainder is the text.
  memo.texte = txt::pad_right("#I#", 20) + txt::pad_right(nom_critere, 30) + std::string(49, ' ') + texte;
  bbignote::ecrit_edition(n, memo);
}

void ecrit_switch_style(const std::string& ligne) {
  m_switchi::ecrit_switch(entier(txt::mid(ligne, 6, 3)), entier(txt::mid(ligne, 10, 2)));
  m_switchi::sauve_switchs();
}

// Record 1 is the header of the list, so zone 3 goes to record 4. Zone number 0 changes only the
// list number in that header. Each record is read first so that its other fields survive the
// write.
void ecrit_zone_style(const std::string& ligne) {
  const int n = entier(txt::mid(ligne, 7));
  if (n != 0) {
    enr_liste_parametres zone = Module6::lit_zone(n + 1);
    zone.texte = txt::mid(ligne, 9, 71);
    Module6::ecrit_zone(n + 1, zone);
    return;
  }
  enr_liste_parametres entete = Module6::lit_zone(1);
  entete.numero_liste = entier(txt::mid(ligne, 9));
  Module6::ecrit_zone(1, entete);
}

// The last parameter is written twice and dernier wins: with premier 100, parameters 100 to 118
// come from the line and 119 gets the fixed text. Items the line leaves out are written empty,
// which clears older values.
void ecrit_familles(const std::string& ligne, int premier, const char* dernier) {
  const auto items = vingt(valeur(ligne));
  for (int i = 0; i < nombre_familles; ++i) CAIS_INI::ecrit_parametre(premier + i, items[i]);
  CAIS_INI::ecrit_parametre(premier + nombre_familles - 1, dernier);
}

void montre(const std::string& ecran) {
  if (voisins().montre) voisins().montre(ecran);
}

// What one line of the chosen style writes.
void applique_ligne(const std::string& ligne, const std::string& nom_choisi) {
  const std::string t = tag(ligne);
  if (t == "#N#") {
    // Only "#F#" closes a section, so the header of another style can stand inside it. The name is
    // compared again before "#N#" and the three-digit number are stored.
    if (nom(ligne) == nom_choisi)
    CAIS_INI::ecrit_parametre(p_tag_style, txt::left(ligne, 6));
  } else if (t == "#G#") {
    g.ligne_familles = "#G#" + valeur(ligne);
    ecrit_familles(ligne, p_familles, "Divers/Exonéré");
  } else if (t == "#-#") {
    ecrit_familles(ligne, p_tva_familles, "0.00");
  } else if (t == "#2#") {
    ecrit_parametre_style(ligne);
  } else if (t == "#6#") {
    ecrit_memo_style(ligne);
  } else if (t == "#7#") {
    ecrit_switch_style(ligne);
  } else if (t == "#8#") {
    bouton_prog::cree_touche_fonction(valeur(ligne));
  } else if (t == "#A#") {
    ecrit_zone_style(ligne);
  } else if (t == "#X#") {
    g.titre_dialogue = "#X#" + valeur(ligne);
    montre("quarnsi");
  }
}

}  // namespace

Catalogue lit_catalogue(const std::vector<std::string>& lignes) {
  Catalogue c;
  for (const std::string& brute : lignes) {
    const std::string ligne = brute + "    ";
    const std::string t = tag(ligne);
    if (t == "#N#" && c.styles.size() < static_cast<size_t>(places_styles)) {
      c.styles.push_back(brute);
    } else if (t == "###") {
      const std::string reste = txt::mid(ligne, 4);
      const int barre = txt::instr(reste, "|");
      Categorie k;
      // A title without "|" runs to the end of the line.
      k.titre = txt::trim(barre > 0 ? txt::left(reste, barre - 1) : reste);
      // Keeps the bar itself, because champ looks for "|" followed by the letter.
      const std::string options = barre > 0 ? txt::mid(reste, barre) : "";
      std::string couleur;
      if (champ(options, 'C', couleur)) {
        k.a_couleur = true;
        k.couleur = static_cast<long>(txt::val(couleur));
      }
      champ(options, 'S', k.membres);
      c.categories.push_back(k);
    }
  }
  if (!c.categories.empty()) {
    // The first category loses its own member list to the codes of the styles kept, so this has to
    // wait until all the lines are read.
    c.categories[0].membres = "/";
    for (const std::string& s : c.styles) c.categories[0].membres += code(s) + "/";
  }
  return c;
}

// The slash on both sides keeps a code from matching inside a longer one. As code pads to seven
// characters, a category must list "/012    /" to hold the style "012".
std::vector<std::string> styles_de(const Catalogue& c, int index) {
  std::vector<std::string> r;
  if (index < 0 || index >= static_cast<int>(c.categories.size())) return r;
  for (const std::string& s : c.styles)
    if (txt::instr(c.categories[index].membres, "/" + code(s) + "/") > 0) r.push_back(s);
  return r;
}

std::string code(const std::string& entete) { return txt::pad_right(txt::mid(entete, 4, 7), 7); }
std::string nom(const std::string& entete) { return txt::trim(txt::mid(entete, 12)); }
int numero(const std::string& entete) { return entier(txt::mid(entete, 4, 3)); }

// "#N#012>045" gives picture 45; without the ">" the same header gives its style number, 12.
int image_grille(const std::string& entete) {
  return txt::mid(entete, 7, 1) == ">" ? entier(txt::mid(entete, 8, 3)) : numero(entete);
}

std::string nom_image(int n) { return "ac_img_" + txt::pad_left(std::to_string(n), 3, '0') + ".gif"; }

std::vector<std::string> section(const std::vector<std::string>& lignes, const std::string& nom_choisi) {
  std::vector<std::string> r;
  bool dedans = false;
  for (const std::string& brute : lignes) {
    const std::string ligne = brute + "   ";
    const std::string t = tag(ligne);
    if (t == "#N#" && nom(ligne) == nom_choisi) dedans = true;
    else if (t == "#F#") dedans = false;
    if (dedans) r.push_back(ligne);
  }
  return r;
}

// Single-valued tags keep the last line met, while "#M#" and "#O#" lines add up. "#S#" and "#Z#"
// fill the same option, so the later one wins.
Detail decode(const std::vector<std::string>& lignes) {
  Detail d;
  for (const std::string& ligne : lignes) {
    const std::string t = tag(ligne);
    const std::string v = txt::rtrim(valeur(ligne));
    if (t == "#N#") {
      d.numero = numero(ligne);
      d.image_prestations = entier(txt::mid(ligne, 8, 3));
    } else if (t == "#T#") {
      d.titre = v;
    } else if (t == "#L#") {
      d.description = txt::replace(v, "|", g.crlf);
    } else if (t == "#M#") {
      d.fonctions += "- " + v + g.crlf;
    } else if (t == "#S#") {
      d.option = lit_option(ligne, "SW");
    } else if (t == "#Z#") {
      d.option = lit_option(ligne, "ZZ");
    } else if (t == "#G#") {
      d.a_familles = true;
      d.familles = vingt(v);
    } else if (t == "#O#") {
      d.options_style += "  /  " + txt::rtrim(ligne);
    }
  }
  return d;
}

// One instance for the program, returned by reference so that the caller can fill
// place_image_article, which is null until then.
Voisins& voisins() {
  static Voisins v{nullptr, CAISSE::montre_ecran_enregistre};
  return v;
}

// The option comes after the lines so that its state wins over a "#7#" line for the same switch.
void applique(const std::vector<std::string>& lignes, const std::string& nom_choisi, const Option& option) {
  for (const std::string& ligne : lignes) applique_ligne(ligne, nom_choisi);
  if (txt::trim(option.code).empty()) return;
  if (txt::starts_with(option.code, "SW")) {
    m_switchi::ecrit_switch(entier(txt::mid(option.code, 3)), option.etat);
    m_switchi::sauve_switchs();
  } else if (txt::starts_with(option.code, "ZZ")) {
    g.texte_travail = option.code;
    g.valeur_travail = option.etat;
    applique_special(g.texte_travail, static_cast<int>(g.valeur_travail));
  }
}

void applique_special(const std::string& code_option, int etat) {
  if (code_option != "ZZ0001") return;
  // State 3 is stored as "1 03".
  CAIS_INI::ecrit_parametre(p_drapeaux_89, "1 " + txt::pad_left(std::to_string(etat), 2, '0'));
}

}  // namespace style_base
