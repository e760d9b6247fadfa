/*
 * Runs the question loops through which a technician reads and overwrites stored values, one at a
 * time, in the message box. The two numbered files share one loop, `edite`, which their entry
 * points configure with callbacks for range, reading, writing and masking. The key stores have
 * their own loop, because their entries are named by text and can be created. Answers come back
 * through the globals `g.msg_reponse` and `g.msg_texte`, so each one is read before another box
 * opens.
 */
#include "settings/technique/editeurs_reglages.h"

#include <functional>
#include <optional>

#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/framework/form97.h"
#include "common/stores/CAISSE.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/Module1.h"
#include "platform/ui/controls.h"
#include "settings/commun/quarn100.h"

namespace editeurs_reglages {

namespace {

constexpr int kModeSaisieEditeurs = 129;
constexpr int kModeOuiNonEditeurs = 4;
constexpr int kLargeurValeurEditeurs = 20;

// The typed answer; nothing when the box was left by "Annuler" (result 2).
std::optional<std::string> demande(const std::string& texte) {
  boite_message::message(texte, kModeSaisieEditeurs);
  if (g.msg_reponse == 2) return std::nullopt;
  return g.msg_texte;
}

int numero_lu(const std::optional<std::string>& reponse) {
  if (!reponse) return 0;
  const double v = txt::val(*reponse);
  if (v < -1e9 || v > 1e9) return 0;
  return static_cast<int>(v);
}

// A failed write is only announced; the calling loop then goes on to its next question.
void ecrit_ou_dit(bool ecrit) {
  if (!ecrit) boite_message::message(message_ecriture);
}

void montre_liste(ui::ListBox& liste) {
  liste.clear();
  liste.set_visible(true);
  liste.zorder(0);
}

// One record editor: `cible` gives the record a number edits (0 ends), `lit`/`ecrit` the store.
struct Enregistrements {
  // May redirect: the number it returns, not the typed one, is what `secret`, `lit` and `ecrit`
  // receive.
  std::function<int(int)> cible;
  std::function<std::string(int)> lit;
  std::function<bool(int, const std::string&)> ecrit;
  std::function<bool(int)> secret;
  int premier_liste, dernier_liste;
};

void edite(const Enregistrements& e, ui::ListBox& liste) {
  for (;;) {
    const int n = numero_lu(demande(question_numero));
    // Tested before `cible`, which would turn 8889 into 0 and end without a listing.
    if (n == code_liste) {
      montre_liste(liste);
      for (int k = e.premier_liste; k <= e.dernier_liste; ++k)
        liste.add_item(ligne_parametre(k, e.lit(k), e.secret(k)));
      return;
    }
    const int numero = e.cible(n);
    if (numero == 0) return;
    // Tested before the value is read into the question, so a masked value is never displayed; the
    // loop then asks for another number.
    if (e.secret(numero)) {
      boite_message::message(message_secret);
      continue;
    }
    const std::optional<std::string> valeur =
        demande(question_valeur + txt::pad_right(e.lit(numero), kLargeurValeurEditeurs));
    // "Annuler" keeps the stored value; an emptied and validated entry blanks it.
    if (valeur) ecrit_ou_dit(e.ecrit(numero, txt::pad_right(*valeur, kLargeurValeurEditeurs)));
  }
}

}  // namespace

bool parametre_secret(int n) { return (n >= 230 && n <= 249) || (n >= 750 && n <= 769) || n == 1993; }

// Record 70 holding "1" gives "0070 : 1" followed by 19 spaces.
std::string ligne_parametre(int n, const std::string& valeur, bool secret) {
  return txt::zeros(n, 4) + " : " +
         (secret ? std::string(kLargeurValeurEditeurs, '*') : txt::pad_right(valeur, kLargeurValeurEditeurs));
}

void edite_parametres(ui::ListBox& liste) {
  Enregistrements e;
  e.cible = [](int n) {
    // Typing 55 shows and rewrites record 18.
    if (n >= 53 && n <= 58) return 18;
    return n < 1 || n >= 5000 ? 0 : n;
  };
  e.lit = [](int n) { return CAIS_INI::lit_parametre(n); };
  e.ecrit = [](int n, const std::string& v) { return CAIS_INI::ecrit_parametre(n, v); };
  e.secret = parametre_secret;
  e.premier_liste = 2;
  e.dernier_liste = 5001;
  edite(e, liste);
}

void edite_parametres_poste(ui::ListBox& liste) {
  // Must come before the loop, whose callbacks read and write this file.
  quarn100::ouvre_param_142();
  Enregistrements e;
  e.cible = [](int n) { return n >= 2 && n <= 500 ? n : 0; };
  e.lit = [](int n) { return CAISSE::lit_parametre_local(n); };
  e.ecrit = [](int n, const std::string& v) { return CAISSE::ecrit_parametre_local(n, v); };
  e.secret = [](int) { return false; };
  e.premier_liste = 1;
  e.dernier_liste = 500;
  edite(e, liste);
}

void edite_cles(bool locaux, ui::ListBox& liste) {
  const auto lit = [locaux](const std::string& cle) {
    return locaux ? Module1::lit_reglage_local(cle) : Module1::lit_reglage(cle);
  };
  for (;;) {
    // "Annuler" becomes an empty key here, so it ends the loop just as an empty answer does.
    const std::string reponse = txt::trim(demande(question_cle).value_or(""));
    if (txt::lcase(reponse) == cle_liste) {
      montre_liste(liste);
      for (const auto& [cle, valeur] : Module1::liste_reglages(locaux))
        liste.add_item(txt::pad_right(cle, 25) + " - " + txt::pad_right(valeur, 106));
      return;
    }
    if (reponse.empty()) return;
    const std::string actuelle = lit(reponse);
    // Existence is judged by the value: a key stored with only blanks also brings the creation
    // question.
    if (txt::trim(actuelle).empty()) {
      boite_message::message("ON|La clé '" + reponse + "' n'existe pas voulez-vous la créer ?", kModeOuiNonEditeurs);
      if (g.msg_reponse != 6) continue;
    }
    const std::optional<std::string> valeur = demande("Entrez la valeur de la clé '" + reponse + "' ?|" + actuelle);
    if (!valeur) continue;
    // The value goes out as typed, without the padding to 20 that numbered records get.
    ecrit_ou_dit(locaux ? Module1::ecrit_reglage_local(reponse, *valeur) : Module1::ecrit_reglage(reponse, *valeur));
  }
}

}  // namespace editeurs_reglages
