// The article card's new cards: "Créer" (a typed or scanned reference), "C.Barre" (a generated
// barcode), both confirmed in the new-reference dialog `ch_arti`, and "Dupliquer" (a new last
// article carrying the shown one's prices, classification, options and notes).
#include <cmath>
#include <string>

#include "common/base/ean13.h"
#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/money.h"
#include "common/base/text.h"
#include "common/datafiles/GES_ART.h"
#include "common/datafiles/bbignote.h"
#include "common/datafiles/gesart.h"
#include "common/documents/CBEAN13.h"
#include "common/framework/form97.h"
#include "common/session/CAISSE_session.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/m_switchi.h"
#include "till/article_catalogue/creation_rapide.h"
#include "till/article_file/Form5.h"

namespace {

using etapes::etape;

constexpr const char* kExisteForm5Crea = "Cette référence existe déja, création impossible !";
constexpr const char* kNonCreeForm5Crea = "La nouvelle fiche n'a pas pu être créée : le fichier des articles est occupé "
                                           "ou ne peut pas être écrit.";
// Memo numbers beyond this are taken for no memo.
constexpr int32_t kMemoMaxForm5Crea = 400000;

// The sign is dropped, so the result is never negative: "-2" gives 2. Callers that use it as a
// list index therefore test just the upper bound.
int chiffre_form5_crea(std::string_view zone, sous_champ c) {
  return static_cast<int>(std::fabs(txt::val(lit_sous_champ(zone, c))));
}

}  // namespace

// The question and its answer both travel in g.msg_texte. An empty answer stops here, before the
// shown card is saved; otherwise the reference goes on through g.reference_a_creer.
void Form5::demande_reference() {
  g.msg_reponse = 10129;
  g.msg_texte = "Entrez la référence numérique ou lisez le code barre ?";
  ui::the<form97>().show_modal();
  const std::string reference = txt::trim(g.msg_texte);
  if (reference.empty()) return;
  g.reference_a_creer = reference;
  cree_fiche_reference();
}

// An empty g.reference_a_creer asks for a generated barcode; a filled one is offered in the
// dialog. Either way the reference used is the one read back from g.msg_texte afterwards.
void Form5::cree_fiche_reference() {
  // The shown card's edits are saved first, since the display of another article overwrites the
  // controls. A refused save ends the creation and leaves the card as it is.
  if (!enregistre_fiche()) return;
  if (txt::trim(g.reference_a_creer).empty()) {
    g.reference_a_creer = CBEAN13::code_barre_genere();
    if (g.reference_a_creer.empty()) {
      boite_message::message("Le compteur des codes barres n'a pas pu être augmenté : " +
                             CAIS_INI::erreur_parametres());
      return;
    }
  }

  // The dialog answers through these globals. Cleared first, so that a type or a "#CREBIL#" left
  // from an earlier use does not mark this card.
  g.type_nouvelle_fiche.clear();
  g.texte_travail.clear();
  g.msg_texte = "|" + g.reference_a_creer;
  CAISSE::montre_ecran_enregistre("ch_arti");
  const bool billet = g.texte_travail == "#CREBIL#";
  const std::string reference = txt::trim(g.msg_texte);
  g.reference_a_creer.clear();
  if (reference.empty()) {
    affiche_fiche();
    return;
  }

  // Found or created in one locked span: another post creating the same reference meanwhile
  // makes this one show its card.
  bool cree = false;
  // A positive n is the article's number, and cree tells a new article from one found. 0 means the
  // code belongs to another kind of card, code_refuse a refused check digit, and other negative
  // numbers a failed creation.
  const int32_t n = GES_ART::trouve_ou_cree_article(reference, cree);
  if (n < 1) {
    boite_message::message(n == 0                      ? std::string(GES_ART::code_autre_fiche)
                           : n == GES_ART::code_refuse ? ean13::refus_cle(reference)
                                                       : std::string(kNonCreeForm5Crea));
    affiche_fiche();
    return;
  }
  // For an article that already existed, the type and the ticket mark chosen in the dialog are
  // dropped: its card is shown with its own values.
  if (!cree) {
    // Article n lies in record n + 1, so article 12 is read from record 13. The family is tested
    // before g.no_article changes.
    if (enr_article::read(gesart::fichier_articles(), n + 1).code_famille == "XX") {
      boite_message::message("Vous ne pouvez pas appeler un article composé dans la fiche article !");
      unload();
      return;
    }
    g.no_article = n;
    affiche_fiche();
    return;
  }
  const std::string type = g.type_nouvelle_fiche;
  if (!type.empty() || billet) {
    etape([&] {
      GES_ART::enregistre_article(n, [&](enr_article& a, enr_article_ext& e) {
        if (!type.empty()) {
          // The zone is widened to its full length before a sub-field is written into it, as a new
          // record's text may be shorter than the field's position.
          a.zone_infos = txt::pad_right(a.zone_infos, 101);
          ecrit_sous_champ(a.zone_infos, infos_article::type_fiche, type);
          // Type "0" goes with stock mode 1, the same pairing that enregistre_fiche writes.
          if (type == "0") ecrit_sous_champ(a.zone_infos, infos_article::mode_stock, "1");
        }
        // A service is sold through its work order, which its unit opens.
        const std::string unite = lit_sous_champ(e.zone_complement, complement_article::unite);
        // Compared with the trimmed unit, so padding alone does not count as a change and cause a
        // write.
        if (const std::string u = creation_rapide::unite_nouvelle_fiche(type, unite); u != txt::trim(unite)) {
          e.zone_complement = txt::pad_right(e.zone_complement, 450);
          ecrit_sous_champ(e.zone_complement, complement_article::unite, u);
        }
        if (billet) {
          e.zone_complement = txt::pad_right(e.zone_complement, 450);
          // affiche_fiche recognises a ticketing article by this text in its fifth criterion and
          // then shows Frame_billet in place of Frame1.
          ecrit_sous_champ(e.zone_complement, complement_article::critere_5, "#BILLET#");
        }
      });
    });
  }
  // Set after the type, unit and ticket mark are stored, so that the display reads them and its
  // fingerprint includes them. Otherwise the next save would take them for a change made on
  // another post.
  g.no_article = n;
  affiche_fiche();
  // Has to follow affiche_fiche, which ends by giving the focus to Text2.
  etape([&] { Text1[1].set_focus(); });
}

void Form5::duplique_fiche() {
  // copie_fiche reads the source from the files, not from the controls, so edits still on screen
  // must be stored before they can be copied.
  if (!enregistre_fiche()) return;
  g.texte_travail = "#XXb#";
  g.msg_texte.clear();
  g.type_nouvelle_fiche.clear();
  CAISSE::montre_ecran_enregistre("ch_arti");
  const std::string reference = txt::trim(g.msg_texte);
  g.texte_travail.clear();
  if (reference.empty()) {
    affiche_fiche();
    return;
  }
  // Two articles under one reference could not both be found by it; a customer card's or a
  // badge's code stays theirs.
  if (const int32_t existant = GES_ART::cherche_article_seul(reference); existant > 0 || g.position_cle != 0) {
    boite_message::message(existant > 0 ? kExisteForm5Crea : GES_ART::code_autre_fiche);
    affiche_fiche();
    return;
  }

  g.msg_reponse = 129;
  // The controls still show the source article here, so the text after the bar is the name being
  // duplicated.
  g.msg_texte = "Entrez le libellé du nouvel article ?|" + Text1[1].text();
  ui::the<form97>().show_modal();
  const std::string designation = g.msg_texte;
  if (txt::trim(designation).empty()) {
    affiche_fiche();
    return;
  }

  // Kept before g.no_article moves to the new article, because copie_fiche needs the source's
  // number.
  const int32_t source = g.no_article;
  // Searched again with the creation: another post may have created it during the question.
  bool cree = false;
  const int32_t n = GES_ART::trouve_ou_cree_article(reference, cree);
  // Unlike in cree_fiche_reference, an article that is found rather than created is refused: the
  // copy would overwrite its prices and notes.
  if (n < 1 || !cree) {
    boite_message::message(n == 0                      ? std::string(GES_ART::code_autre_fiche)
                           : n == GES_ART::code_refuse ? ean13::refus_cle(reference)
                           : n < 0                     ? std::string(kNonCreeForm5Crea)
                                                       : std::string(kExisteForm5Crea));
    affiche_fiche();
    return;
  }
  g.no_article = n;
  // The new card is displayed before the copy. This sets the reference and fingerprint that the
  // save checks, and it fills the controls that copie_fiche then overwrites; in the other order
  // the copied values would be lost.
  affiche_fiche();
  copie_fiche(source, designation);
  g.reference_a_creer.clear();
  // enregistre_fiche stores the purchase price just when this flag is set. Without it the new
  // article would keep the price of its blank record. It is lowered again so that later saves
  // leave that price alone.
  prix_achat_modifie_ = true;
  enregistre_fiche();
  prix_achat_modifie_ = false;
  affiche_fiche();
}

// The source article's copied fields into the controls of the shown (new) card, which the save
// then stores.
void Form5::copie_fiche(int32_t source, const std::string& designation) {
  enr_article_ext complement;
  etape([&] {
    // Read into fiche_article_2, since g.fiche_article holds the new card on display.
    g.fiche_article_2 = enr_article::read(gesart::fichier_articles(), source + 1);
    complement = enr_article_ext::read(gesart::fichier_articles_ext(), source + 1);
  });
  const enr_article& a = g.fiche_article_2;
  const std::string infos = txt::pad_right(a.zone_infos, 101);
  const std::string comp = txt::pad_right(complement.zone_complement, 450);

  Text1[1].set_text(designation);
  Text1[2].set_text(montant(a.prix_achat));
  Text1[3].set_text(montant(a.prix_vente));
  // With the switch at another value, the new card keeps its own alpha code. A copied code differs
  // from the new record's, so the save also adds it to the key index.
  if (m_switchi::lit_switch(169) == 1) Label7.set_caption(txt::trim(lit_sous_champ(infos, infos_article::code_alpha)));
  Combo2.set_text(lit_sous_champ(infos, infos_article::fournisseur));
  Text1[14].set_text(txt::trim(lit_sous_champ(infos, infos_article::stock_mini)));
  Combo3.set_text(lit_sous_champ(infos, infos_article::categorie));
  // The family letter gives the list position: "C " gives 2. An empty family gives -1, and a
  // position outside the list leaves the selection made by the display.
  const int famille = a.code_famille.empty() ? -1 : static_cast<unsigned char>(a.code_famille[0]) - 'A';
  if (famille >= 0 && famille < Combo1.list_count()) Combo1.pick(famille);
  const int mode = chiffre_form5_crea(infos, infos_article::mode_stock);
  if (mode < Combo4.list_count()) Combo4.set_list_index(mode);
  // The type has no control of its own here; the save takes it from this global.
  g.type_fiche = static_cast<int16_t>(chiffre_form5_crea(infos, infos_article::type_fiche));
  Text3.set_text(money::text(a.coefficient, 3));
  Check1[0].set_value(chiffre_form5_crea(comp, complement_article::saisie_valeur) != 0 ? 1 : 0);
  Check1[6].set_value(chiffre_form5_crea(comp, complement_article::alerte_vente) != 0 ? 1 : 0);
  Combo5.set_text(txt::trim(lit_sous_champ(comp, complement_article::unite)));
  Text1[30].set_text(txt::trim(lit_sous_champ(comp, complement_article::colisage)));
  Text1[32].set_text(txt::trim(lit_sous_champ(comp, complement_article::prix_unitaire)));
  Text1[33].set_text(txt::trim(lit_sous_champ(comp, complement_article::redevance_pct)));
  Text1[34].set_text(txt::trim(lit_sous_champ(comp, complement_article::redevance_montant)));
  const sous_champ criteres[] = {complement_article::critere_1, complement_article::critere_2,
                                 complement_article::critere_3, complement_article::critere_4,
                                 complement_article::critere_5};
  for (int i = 0; i < 5; ++i) Text1[24 + i].set_text(lit_sous_champ(comp, criteres[i]));
  // A ticketing article's tickets start again from no number.
  if (txt::trim(Text1[28].text()) == "#BILLET#") Text1[27].set_text("");

  const int32_t memo = a.no_memo_notes < 0 || a.no_memo_notes > kMemoMaxForm5Crea ? 0 : a.no_memo_notes;
  if (memo == 0) return;
  etape([&] {
    recfile::File& notes = bbignote::fichier_notes_articles();
    // Memo 7 lies in record 8. A number past the end of the notes file copies nothing.
    if (memo + 1 > notes.count()) return;
    const std::string texte = txt::pad_right(enr_memo_long::decode(notes.read(memo + 1)).texte, 2000);
    // Five lines of 40 characters, starting at positions 1, 41, 81, 121 and 161. The personal memo
    // is read separately, from position 1000.
    for (int i = 0; i < 5; ++i) Text1[19 + i].set_text(txt::trim(txt::mid(texte, 1 + i * 40, 40)));
    textmm.set_text(txt::trim(txt::mid(texte, 1000, 1000)));
  });
}
