// The quick-key editor's clicks on the keys: the tools (erase, background), the placements of a
// macro, a sub-category call or an article, and the hand-over of a key or a family key to the
// detail screen.
#include <string>

#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/CAIS_INI_fichiers.h"
#include "common/datafiles/gesart.h"
#include "common/framework/form97.h"
#include "common/peripherals/icc.h"
#include "common/session/CAISSE_session.h"
#include "common/setup/qzcoo.h"
#include "common/startup/CAISSE_demarrage.h"
#include "common/tillservices/CAISSE_services.h"
#include "platform/ui/pointers.h"
#include "till/look_and_setup/ges_touc.h"
#include "till/look_and_setup/touches_editeur.h"

namespace {

// These two bases must stay equal to those that ges_touc_listes.cpp adds to the item data, or a
// click would place the wrong kind of thing.
constexpr int32_t base_macros_ges_touc_touches = 120000;
constexpr int32_t base_sous_categories_ges_touc_touches = 100000;
// Mode text given to "detabout" in g.texte_travail for a family key; a quick key is opened with
// that text empty.
constexpr const char* famille_detail_ges_touc_touches = "#BTFAM#";

int pointeur_outil_ges_touc(ges_touc::Outil o) {
  switch (o) {
    case ges_touc::Outil::effacement: return ui::vbArrowHourglass;
    case ges_touc::Outil::selection: return ui::vbSizePointer;
    case ges_touc::Outil::fond: return ui::vbUpArrow;
    case ges_touc::Outil::repos: break;
  }
  return ui::vbDefault;
}

std::string nom_fichier_touches_ges_touc() { return CAISSE::nom_touches_famille(g.famille_touches); }

// The family key file, or a French message.
bool ouvre_familles_ges_touc() {
  if (CAIS_INI::ouvre_touches_rapides()) return true;
  boite_message::message("Le fichier des touches familles \"" + std::string(CAIS_INI::nom_touches_rapides) +
                         "\" ne peut pas être ouvert : la touche famille n'a pas été changée.");
  return false;
}

// Family key 0 is in record 2, hence index + 2. The file must already be open; closing it is left
// to the caller.
bool ecrit_famille_ges_touc(const enr_article& r, int index) {
  if (r.write(CAIS_INI::fichier_touches_rapides(), index + 2)) return true;
  boite_message::message("La touche famille n'a pas pu être enregistrée dans \"" +
                         std::string(CAIS_INI::nom_touches_rapides) + "\" : elle reste comme elle était.");
  return false;
}

void image_couleur_ges_touc(ui::Image& face, int couleur) {
  etapes::etape([&] { face.set_picture(ressources().bt_coul[couleur].picture()); });
}

}  // namespace

// The tool and the mouse pointer change together here, so the pointer always shows what the next
// click will do. The pending selection and the armed colour are not touched.
void ges_touc::met_outil(Outil o) {
  outil_ = o;
  set_mouse_pointer(pointeur_outil_ges_touc(o));
}

void ges_touc::bascule_effacement() { met_outil(outil_ == Outil::effacement ? Outil::repos : Outil::effacement); }

void ges_touc::btrafff_Click(int index) {
  // g.etat_touches[1] is the armed background, -1 for none. A swatch clicked while a background is
  // armed disarms it, whichever swatch it is: with 3 armed, a click on 5 leaves nothing armed, and
  // a further click on 5 arms 5.
  g.etat_touches[1] = static_cast<int16_t>(index);
  if (outil_ == Outil::fond) {
    g.etat_touches[1] = -1;
    g.etat_touches[2] = -1;
    met_outil(Outil::repos);
  } else {
    met_outil(Outil::fond);
  }
}

void ges_touc::btrap_Click(int index) {
  if (clic_droit_) {
    clic_droit_ = false;
    return;
  }
  Text1.set_caption(std::to_string(index));
  // The tests below run from the highest base down, because a macro value also exceeds the
  // sub-category base: 120003 gives macro 3, 100007 gives sub-category 7, and 452 is article 452.
  // With the macro test second, 120003 would be read as sub-category 20003.
  const int32_t choix = g.selection_touche;
  if (outil_ == Outil::effacement) {
    efface(index);
  } else if (outil_ == Outil::selection && choix > base_macros_ges_touc_touches) {
    place_macro(index, choix - base_macros_ges_touc_touches);
  } else if (outil_ == Outil::selection && choix > base_sous_categories_ges_touc_touches) {
    place_sous_categorie(index, choix - base_sous_categories_ges_touc_touches);
  } else if (outil_ == Outil::selection && choix != 0) {
    // definit_bouton takes no argument: it finds the key in g.index_touche and the article in
    // g.selection_touche.
    g.index_touche = static_cast<int16_t>(index);
    definit_bouton();
  } else if (outil_ == Outil::fond && g.etat_touches[1] != -1) {
    place_fond(index);
  }
}

void ges_touc::btrap_MouseDown(int index, const ui::MouseArgs& m) {
  if (m.button != ui::vbRightButton) return;
  Text1.set_caption(std::to_string(index));
  g.index_touche = static_cast<int16_t>(index);
  if (!CAISSE::ouvre_touches_famille()) {
    boite_message::message("Le fichier des touches \"" + nom_fichier_touches_ges_touc() + "\" ne peut pas être ouvert : " +
                           CAISSE::fichier_touches_famille().error());
    return;
  }
  const enr_article r = enr_article::read(CAISSE::fichier_touches_famille(), index + g.decalage_page_touches + 2);
  // A key with a blank reference has nothing to edit, so it is refused before the detail screen
  // opens.
  if (txt::trim(r.reference).empty()) {
    boite_message::message("Vous devez d'abord déposer un article sur le bouton avant de le modifier !");
    return;
  }
  // The detail screen works on g.fiche_article, so the record has to be there before
  // detaille_touche is called.
  g.fiche_article = r;
  detaille_touche(index);
}

// Common path of the changes to a quick key. The record is read afresh, handed to `change`,
// written, and copied to g.fiche_article only once the write succeeded. A false from `change` ends
// it without a message. Callers touch the caption or picture of the key only when this returns
// true, so the screen does not show a change that was not saved.
bool ges_touc::change_touche(int index, const std::function<bool(enr_article&)>& change) {
  if (!CAISSE::ouvre_touches_famille()) {
    boite_message::message("Le fichier des touches \"" + nom_fichier_touches_ges_touc() + "\" ne peut pas être ouvert (" +
                           CAISSE::fichier_touches_famille().error() + ") : la touche n'a pas été changée.");
    return false;
  }
  recfile::File& touches = CAISSE::fichier_touches_famille();
  // Key 0 of the first page is record 2. With a page offset of 24, key 5 is record 5 + 24 + 2 =
  // 31.
  const long n = index + g.decalage_page_touches + 2;
  enr_article r = enr_article::read(touches, n);
  if (!change(r)) return false;
  if (!r.write(touches, n)) {
    boite_message::message("La touche n'a pas pu être enregistrée dans \"" + nom_fichier_touches_ges_touc() + "\" (" +
                           touches.error() + ") : elle reste comme elle était.");
    return false;
  }
  g.fiche_article = r;
  return true;
}

void ges_touc::efface(int index) {
  // The tool is put down before the question, so a refusal disarms it too and each erasure has to
  // be armed again.
  met_outil(Outil::repos);
  boite_message::message("ON|Confirmez l'effacement du bouton ?", 4);
  if (g.msg_reponse != 6) return;
  if (!change_touche(index, [](enr_article& r) {
        touches_editeur::efface_touche(r, g.couleur_touches_defaut);
        return true;
      }))
    return;
  btrap[index].set_caption("");
  // Picture 0 of the background set is the face of a blank key.
  image_couleur_ges_touc(btraf[index], 0);
}

void ges_touc::place_macro(int index, int n) {
  met_outil(Outil::repos);
  if (!qzcoo::ouvre_lignes_graphiques()) {
    boite_message::message("Le fichier des macros \"" + std::string(qzcoo::nom_macros) +
                           "\" ne peut pas être ouvert : la touche n'a pas été changée.");
    return;
  }
  const enr_macro macro = enr_macro::read(qzcoo::fichier_macros(), n + 1);
  // Only one record is needed, so the macro file is closed at once and the returns below have
  // nothing left to close.
  qzcoo::ferme_fichier_macros();
  const std::string racine = txt::trim(g.prefixe_macro_touche);
  // An empty reference means the root did not suit; the key file has not been opened for the
  // change at that point.
  const std::string reference = touches_editeur::reference_macro(racine, n);
  if (reference.empty()) {
    boite_message::message("La racine des touches macros \"" + racine +
                           "\" (paramètre 1965) doit compter six chiffres : la touche n'a pas été changée.");
    return;
  }
  if (change_touche(index, [&](enr_article& r) {
        touches_editeur::fait_touche_macro(r, reference, macro.nom);
        return true;
      }))
    btrap[index].set_caption(txt::trim(macro.nom));
}

void ges_touc::place_sous_categorie(int index, int n) {
  met_outil(Outil::repos);
  const std::string nom = touches_editeur::nom_sous_categorie(n);
  boite_message::message("Nom de la sous-catégorie à inscrire sur le bouton ?|" + nom, 129);
  if (g.msg_reponse != 6) return;
  // The legend may differ from the sub-category's own name, and an empty one is accepted. The
  // number and the own name are passed to the record along with it.
  const std::string legende = txt::trim(g.msg_texte);
  if (change_touche(index, [&](enr_article& r) {
        touches_editeur::fait_touche_sous_categorie(r, n, legende, nom);
        return true;
      }))
    btrap[index].set_caption(legende);
}

void ges_touc::place_fond(int index) {
  g.etat_touches[2] = static_cast<int16_t>(index);
  // The colour is copied before g.etat_touches is reset. The reset happens whether or not the
  // write succeeded, so one click on a swatch serves for one key at most.
  const int couleur = g.etat_touches[1];
  if (change_touche(index, [couleur](enr_article& r) {
        touches_editeur::met_fond(r, couleur);
        return true;
      }))
    image_couleur_ges_touc(btraf[index], couleur);
  g.etat_touches[1] = -1;
  g.etat_touches[2] = -1;
  met_outil(Outil::repos);
}

void ges_touc::definit_bouton() {
  const int32_t a = g.selection_touche;
  const int index = g.index_touche;
  met_outil(Outil::repos);
  recfile::File& articles = gesart::fichier_articles();
  // Article a is in record a + 1, after the header: a file of 401 records accepts 1 to 400. The
  // check comes before any read, so a stale or foreign number leaves the key alone.
  if (a < 1 || a + 1 > articles.count()) {
    boite_message::message("L'article n° " + std::to_string(a) +
                           " n'est pas dans le fichier des articles : la touche n'a pas été changée.");
    return;
  }
  g.fiche_article = enr_article::read(articles, a + 1);
  g.fiche_note = enr_article_ext::read(gesart::fichier_articles_ext(), a + 1);
  const enr_article touche = touches_editeur::touche_article(g.fiche_article, g.fiche_note);
  // The whole key record is replaced, so nothing of the key's former content remains.
  if (!change_touche(index, [&](enr_article& r) {
        r = touche;
        return true;
      }))
    return;
  // verifie_taille_bout draws from g.fiche_article, which change_touche has just filled with the
  // new key; it must therefore follow the write.
  etapes::etape([&] { verifie_taille_bout(std::to_string(index)); });
  detaille_touche(index);
}

void ges_touc::detaille_touche(int index) {
  // An empty text tells the detail screen that this is a quick key and not a family key.
  g.texte_travail.clear();
  // The page offset is part of the name: the two pages of a key file keep their own pictures.
  g.texte_travail_2 = g.famille_touches + "_" + std::to_string(index + g.decalage_page_touches);
  CAISSE::montre_ecran_enregistre("detabout");
  // The detail screen leaves its result in g.fiche_article. It is written back however the screen
  // was left, and the page is drawn again even if that write fails.
  const enr_article fiche = g.fiche_article;
  change_touche(index, [&](enr_article& r) {
    r = fiche;
    return true;
  });
  charge_mt();
}

void ges_touc::detaille_famille(int index) {
  if (!ouvre_familles_ges_touc()) return;
  g.fiche_article = enr_article::read(CAIS_INI::fichier_touches_rapides(), index + 2);
  g.texte_travail = famille_detail_ges_touc_touches;
  g.texte_travail_2 = "Bt_fa_" + std::to_string(index);
  CAISSE::montre_ecran_enregistre("detabout");
  enr_article fiche = g.fiche_article;
  // Only a validation leaves the mode in place: after "Fin" the family key keeps its colour and
  // its icon.
  if (g.texte_travail == famille_detail_ges_touc_touches) {
    // In a family key's record, no_composition holds the background number, as fond_famille also
    // writes it. The detail screen returns the chosen one in no_memo_notes, so it is moved across
    // before the write.
    fiche.no_composition = fiche.no_memo_notes;
    fiche.premier_tarif = 0;
  }
  // The file is opened again because the detail screen ran in between and may have left it closed.
  if (!ouvre_familles_ges_touc()) return;
  ecrit_famille_ges_touc(fiche, index);
  CAIS_INI::fichier_touches_rapides().close();
  // The form's load is run again so that the family keys show the new record.
  load();
}

void ges_touc::fond_famille(int index) {
  met_outil(Outil::repos);
  if (!ouvre_familles_ges_touc()) return;
  enr_article r = enr_article::read(CAIS_INI::fichier_touches_rapides(), index + 2);
  // The armed swatch number is both stored in the record and used to pick the picture, so it must
  // be a valid swatch when this is called. The picture changes only after a successful write.
  r.no_composition = g.etat_touches[1];
  if (ecrit_famille_ges_touc(r, index)) image_couleur_ges_touc(btt_fam[index], g.etat_touches[1]);
  CAIS_INI::fichier_touches_rapides().close();
}

void ges_touc::lance_dessin_boutons() {
  // A launch that fails is reported with the message it returns; nothing else in the editor
  // changes.
  const CAISSE::Lancement l = CAISSE::lance_parametrage("1");
  if (!l.ok) boite_message::message(l.message);
}
