// The toolbox's composed codes: the code chosen or typed in "creartico" opens an existing package
// or composed article, or creates it after confirmation.
#include <string>

#include "common/base/ean13.h"
#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/GES_ART.h"
#include "common/datafiles/bbignote.h"
#include "common/datafiles/datafile_records.h"
#include "common/datafiles/gesart.h"
#include "common/framework/form97.h"
#include "common/session/CAISSE_session.h"
#include "till/toolbox/form2.h"

namespace {

// The call mode that opens "menufor" on its set-up.
constexpr int kParametrageMenuForm2 = 742;

// The till's current day is preferred, and the computer's date serves only while that day is still
// empty.
std::string date_caisse_form2() { return g.date_du_jour_texte.empty() ? dates::today() : g.date_du_jour_texte; }

// The article and companion of a new composed code, before their first write.
void prepare_compose_form2(enr_article& a, const std::string& designation) {
  // Family "XX" is the mark that saisie_code_compose checks before it treats an existing article
  // as a composed code, so both places must keep the same value.
  a.designation = designation;
  a.code_famille = "XX";
  a.date_entree = date_caisse_form2();
  a.date_sortie.clear();
  a.zone_infos = std::string(101, ' ');
}

void echec_creation_form2() {
  boite_message::message("Le code composé n'a pas pu être créé : un fichier est occupé ou ne peut pas être écrit !");
}

}  // namespace

int32_t form2::cre_nouv_comp(const std::string& code) {
  // The composition number is obtained first because the lambda below stores it in the new
  // article. Below 1, the method stops before any article is touched.
  const int32_t k = bbignote::nouvelle_composition(code);
  if (k < 1) {
    echec_creation_form2();
    return -1;
  }
  bool cree = false;
  // The result tells the cases apart: above 0 an article number, 0 a code belonging to another
  // record, code_refuse a rejected code, other negatives a failed write. The refusal is tested
  // before the general negative case so that it gets its own message.
  const int32_t n = GES_ART::trouve_ou_cree_article(code, cree, [&](enr_article& a) {
    prepare_compose_form2(a, "(article composé)");
    a.no_composition = k;
  });
  if (n == 0) boite_message::message(GES_ART::code_autre_fiche);
  if (n == GES_ART::code_refuse)
    boite_message::message(ean13::refus_cle(code));
  else if (n < 0)
    echec_creation_form2();
  return n;
}

int32_t form2::cre_nouv_comp_menu(const std::string& code) {
  bool cree = false;
  const int32_t n = GES_ART::trouve_ou_cree_article(code, cree, [](enr_article& a) {
    // Under the article file's lock: the new article is the count + 1.
    const int32_t numero = rec::get(gesart::fichier_articles().read(1), &enr_article::nb_fiches) + 1;
    prepare_compose_form2(a, "(Menu composé) N°" + std::to_string(numero));
    // 219 blanks put the marker at characters 220 to 225, where saisie_code_compose reads it back
    // to tell a package from a composed article.
    g.fiche_note.zone_complement = txt::pad_right(std::string(219, ' ') + "#MENU#", 450);
  });
  if (n == 0) boite_message::message(GES_ART::code_autre_fiche);
  if (n == GES_ART::code_refuse)
    boite_message::message(ean13::refus_cle(code));
  else if (n < 0)
    echec_creation_form2();
  return n;
}

void form2::saisie_code_compose() {
  if (!gesart::fichier_articles().is_open()) gesart::ouvre_fichier_articles();
  // "creartico" answers through these two globals, so both are emptied first: a leftover text
  // would otherwise pass for a chosen code when the screen is left without a choice.
  g.msg_texte.clear();
  g.titre_dialogue.clear();
  CAISSE::montre_ecran_enregistre("creartico");
  const std::string code = txt::ucase(txt::trim(g.msg_texte));
  if (code.empty()) return;
  // This request counts only for a new code; for an existing one, the marker stored with the
  // article decides.
  const bool forfait_demande = g.titre_dialogue == "#MENU#";
  g.texte_travail = code;
  int32_t n = GES_ART::cherche_article_seul(code);
  bool forfait = false;
  if (n > 0) {
    recfile::File& articles = gesart::fichier_articles();
    // Record 1 holds the file's count, so article n sits in record n + 1.
    if (n + 1 > articles.count()) return;
    if (enr_article::read(articles, n + 1).code_famille != "XX") {
      boite_message::message("Cette référence est celle d'un article !");
      return;
    }
    const std::string complement = txt::pad_right(enr_article_ext::read(gesart::fichier_articles_ext(), n + 1).zone_complement, 450);
    forfait = txt::mid(complement, 220, 6) == "#MENU#";
  } else {
    boite_message::message("ON|Confirmez la création du code composé " + code + " ?", 4);
    if (g.msg_reponse != 6) return;
    forfait = forfait_demande;
    n = forfait ? cre_nouv_comp_menu(code) : cre_nouv_comp(code);
    // The creation methods have already told the user why they failed, so nothing more is shown
    // here.
    if (n < 1) return;
  }
  g.no_article = n;
  g.rang_article = n;
  if (forfait) {
    // The mode is set for this one call and put back to 0 afterwards, so that a later screen does
    // not take it for its own.
    g.mode_appel = kParametrageMenuForm2;
    CAISSE::montre_ecran_enregistre("menufor");
    g.mode_appel = 0;
  } else {
    CAISSE::montre_ecran_enregistre("artico");
  }
}
