// The article card's record: article g.no_article shown in the controls, and the controls saved
// back into its two records, its notes memo and the key index.
#include <cmath>
#include <string>
#include <vector>

#include "common/articles/modiutarffi.h"
#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/money.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/GES_ART.h"
#include "common/datafiles/bbignote.h"
#include "common/datafiles/gesart.h"
#include "common/framework/form97.h"
#include "common/peripherals/icc.h"
#include "common/stores/CAISSE.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/m_switchi.h"
#include "common/tillservices/CAISSE_services.h"
#include "till/article_file/Form5.h"

namespace {

using etapes::etape;

// Memo and multi-stock numbers beyond this are taken for no number.
constexpr int32_t kNumeroMaxForm5Enr = 400000;
// Text positions of the personal memo inside a notes memo.
constexpr int kDebutMemoForm5Enr = 1000;
// Positions count from 1, so the personal memo covers 1000 to 1999.
constexpr int kLongueurMemoForm5Enr = 1000;
// Five lines of 40 characters take positions 1 to 200 of the memo, well before the personal memo.
constexpr int kLignesFactureForm5Enr = 5;
constexpr int kLongueurLigneForm5Enr = 40;

// Out-of-range numbers become 0, which the callers read as none: -3 and 400001 give 0, while
// 400000 is kept.
int32_t borne_form5(int32_t n) { return n < 0 || n > kNumeroMaxForm5Enr ? 0 : n; }

// The sign is dropped, so a list index taken from it needs just an upper bound check.
int chiffre_form5(std::string_view zone, sous_champ c) {
  return static_cast<int>(std::fabs(txt::val(lit_sous_champ(zone, c))));
}

// Rounded to the nearest whole number, halves to even.
int16_t entier_form5(std::string_view texte) { return static_cast<int16_t>(std::nearbyint(txt::val(texte))); }

// The fields of the article that the card saves, as one text to compare; the stock figures and
// the chains that other screens keep are left out.
std::string empreinte_form5(const enr_article& a, const enr_article_ext& e) {
  // Texts are trimmed so that padding added by a save does not look like a change, and the bars
  // keep neighbouring fields from running together: "1" and "23" differ from "12" and "3".
  std::string t = txt::trim(a.designation) + "|" + txt::str(a.prix_achat) + "|" + txt::str(a.prix_vente) + "|" +
                  txt::trim(a.code_famille) + "|" + std::to_string(a.points_fidelite) + "|" + txt::str(a.coefficient) +
                  "|" + std::to_string(a.unite_speciale);
  for (sous_champ c : {infos_article::fournisseur, infos_article::stock_mini, infos_article::code_alpha,
                       infos_article::categorie, infos_article::type_fiche, infos_article::mode_stock})
    t += "|" + txt::trim(lit_sous_champ(a.zone_infos, c));
  // Both zones of the second record are compared whole, so a change in any of their sub-fields
  // counts, including those with no control on the card.
  return t + "|" + txt::trim(e.zone_complement) + "|" + txt::trim(e.zone_options);
}

}  // namespace

std::string Form5::montant(double v) { return money::text(v, CAISSE::decimales_format(g.format_montant)); }

// Switch 84 gives quantities three decimals; otherwise they follow the money format. affiche_fiche
// uses just the number of decimals in this text.
std::string Form5::format_quantite() const {
  return m_switchi::lit_switch(84) == 1 ? "0.000" : g.format_montant;
}

// Reads both records into g.fiche_article and g.fiche_note, then fills the controls from them. It
// also sets the reference and fingerprint that enregistre_fiche checks, so any code that moves
// g.no_article must call this before a save.
void Form5::affiche_fiche() {
  if (g.no_article < 1) return;
  etape([&] {
    // Article n is held in record n + 1 of both files, which keeps the two records paired.
    g.fiche_article = enr_article::read(gesart::fichier_articles(), g.no_article + 1);
    g.fiche_note = enr_article_ext::read(gesart::fichier_articles_ext(), g.no_article + 1);
  });
  reference_affichee_ = txt::trim(g.fiche_article.reference);
  // Taken from the records just as read, before the limits further down change g.fiche_article.
  // The save computes the same text from its own fresh read, so the two must start from the same
  // form.
  empreinte_lue_ = empreinte_form5(g.fiche_article, g.fiche_note);
  // These are references to the globals, not copies: the corrections made below to g.fiche_article
  // are seen through a as well.
  const enr_article& a = g.fiche_article;
  const enr_article_ext& e = g.fiche_note;
  const std::string& infos = a.zone_infos;
  const std::string& comp = e.zone_complement;

  etape([&] {
    // Blanked first, so that an article without an icon does not keep the picture of the one shown
    // before.
    Image3.set_picture(ressources().vide.picture());
    const std::string icone = GES_ART::nom_fichier_reference("I_", a.reference, ".ico");
    if (!icone.empty() && !Image3.load_picture(recfile::resolve(fichier_donnees(icone))))
      Image3.set_picture(ressources().vide.picture());
  });

  // Composed articles are turned away before the controls are filled, and the form closes.
  if (a.code_famille == "XX") {
    boite_message::message("Il est interdit d'appeler un article composé dans les fiches article !");
    unload();
    return;
  }

  const int dq = CAISSE::decimales_format(format_quantite());
  Text1[0].set_text(txt::trim(a.reference));
  Text1[1].set_text(txt::trim(a.designation));
  Label7.set_caption(txt::trim(lit_sous_champ(infos, infos_article::code_alpha)));
  Text1[2].set_text(montant(a.prix_achat));
  Text1[3].set_text(montant(a.prix_vente));
  Text1[4].set_text(money::text(a.stock, dq));
  Text1[5].set_text(money::text(a.cumul_entrees, dq));
  Text1[6].set_text(money::text(a.cumul_sorties, dq));
  Text1[7].set_text(txt::trim(a.date_entree));
  Text1[8].set_text(txt::trim(a.date_sortie));
  Text1[9].set_text(txt::trim(lit_sous_champ(infos, infos_article::inv_quantite)));
  Text1[10].set_text(txt::trim(lit_sous_champ(infos, infos_article::inv_date)));
  // A coefficient of 0 is shown as 1, and the save takes its value from this control, so the
  // article is then stored with 1.
  Text3.set_text(money::text(a.coefficient == 0 ? 1.0 : a.coefficient, 3));
  Label12.set_caption(std::to_string(a.unite_speciale));
  Text1[11].set_text(std::to_string(a.points_fidelite));
  Combo2.set_text(lit_sous_champ(infos, infos_article::fournisseur));
  Text1[14].set_text(txt::trim(lit_sous_champ(infos, infos_article::stock_mini)));
  Combo3.set_text(lit_sous_champ(infos, infos_article::categorie));
  // Family "C" gives position 2. A letter outside the list clears the combo, and the save turns an
  // empty text into family A.
  const int famille = a.code_famille.empty() ? -1 : static_cast<unsigned char>(a.code_famille[0]) - 'A';
  if (famille >= 0 && famille < Combo1.list_count()) {
    Combo1.pick(famille);  // the family letter is saved from the text
  } else {
    Combo1.set_list_index(-1);
    Combo1.set_text("");
  }
  const int mode = chiffre_form5(infos, infos_article::mode_stock);
  // A mode beyond the list selects nothing. The save counts no selection as mode 0, unless the
  // type is 0, which forces mode 1.
  Combo4.set_list_index(mode < Combo4.list_count() ? mode : -1);
  test_multi_stk();
  etape([&] {
    const std::string couleur = lit_sous_champ(e.zone_options, options_article::couleur_touche);
    Label16.set_caption(couleur);
    bt_coul.set_picture(ressources().bt_coul[static_cast<int>(txt::val(couleur))].picture());
  });
  // Set before sel_article, which receives it, and before the choice of page at the end, which
  // depends on it.
  g.type_fiche = static_cast<int16_t>(chiffre_form5(infos, infos_article::type_fiche));
  sel_article(g.type_fiche);
  analyse_taxes();

  const sous_champ criteres[] = {complement_article::critere_1, complement_article::critere_2,
                                 complement_article::critere_3, complement_article::critere_4,
                                 complement_article::critere_5};
  for (int i = 0; i < 5; ++i) Text1[24 + i].set_text(txt::trim(lit_sous_champ(comp, criteres[i])));
  // Text1[28] holds the fifth criterion. With the ticket mark there, Frame_billet replaces Frame1
  // and Text5 repeats the first four criteria, which stay in Text1[24] to Text1[27], where the
  // save reads them.
  if (txt::trim(Text1[28].text()) == "#BILLET#") {
    Frame1.set_visible(false);
    Frame_billet.set_visible(true);
    const double taille = m_switchi::lit_switch(53) != 0 ? 10 : 12;
    for (int i = 0; i < 4; ++i) {
      Text5[i].set_text(Text1[24 + i].text());
      ui::Font f = Text5[i].font();
      f.size = taille;
      Text5[i].set_font(f);
      Text5[i].set_height(315);
      if (i < 3) Text5[i].set_width(ticket.width() - 270);
    }
    etape([&] { montre_bouton("005:099:Imprime"); });
    etape([&] {
      if (m_switchi::lit_switch(86) != 0) ticket.clear_picture();
      else ticket.set_picture(ressources().ticket.picture());
    });
  } else {
    Frame_billet.set_visible(false);
    Frame1.set_visible(true);
  }

  const sous_champ autres[] = {complement_article::autre_ean_1, complement_article::autre_ean_2,
                               complement_article::autre_ean_3};
  for (int i = 0; i < 3; ++i) Label6[i].set_caption(lit_sous_champ(comp, autres[i]));
  // An impossible number is set to 0 before the stock detail is shown, so that no chain is
  // followed from it.
  g.fiche_article.premier_multistock = borne_form5(a.premier_multistock);
  libelle_detail();
  affiche_detail_stock();

  const int bon = chiffre_form5(e.zone_options, options_article::bon_mode);
  // Both buttons are set, one on and one off, so neither keeps the previous article's state. Any
  // mode other than 1 selects the first button.
  Option2[bon == 1 ? 1 : 0].set_value(true);
  Option2[bon == 1 ? 0 : 1].set_value(false);
  Text1[29].set_text(txt::str(txt::val(lit_sous_champ(e.zone_options, options_article::bon_valeur))));
  Check1[6].set_value(chiffre_form5(comp, complement_article::alerte_vente) != 0 ? 1 : 0);
  Check1[0].set_value(chiffre_form5(comp, complement_article::saisie_valeur) != 0 ? 1 : 0);
  const std::string unite = txt::trim(lit_sous_champ(comp, complement_article::unite));
  Combo5.set_text(unite);
  Text6.set_text(unite);
  Check1[3].set_value(chiffre_form5(e.zone_options, options_article::sans_remise_auto) != 0 ? 1 : 0);
  // The case of the unit is ignored here, while "Ticket" below has to match exactly.
  location_ = txt::lcase(unite) == "location";
  test_location();
  Label20.set_visible(unite == "Ticket");
  Text1[30].set_text(txt::trim(lit_sous_champ(comp, complement_article::colisage)));
  Text1[32].set_text(txt::trim(lit_sous_champ(comp, complement_article::prix_unitaire)));
  verifie_reapp();
  Text1[33].set_text(txt::trim(lit_sous_champ(comp, complement_article::redevance_pct)));
  Text1[34].set_text(txt::trim(lit_sous_champ(comp, complement_article::redevance_montant)));
  Label61.set_caption(lit_sous_champ(comp, complement_article::reference_liee));
  Text4.set_text(money::text(txt::val(lit_sous_champ(comp, complement_article::valeur_liee)), 3) + " ");
  const int liee = chiffre_form5(comp, complement_article::mode_liee);
  Combo6.set_list_index(liee < Combo6.list_count() ? liee : -1);

  // Emptied first, so that a missing or unknown linked reference does not leave the previous
  // article's name beside it.
  Label35.set_caption("");
  if (!txt::trim(Label61.caption()).empty()) {
    etape([&] {
      const int32_t n = GES_ART::cherche_article(Label61.caption());
      if (n > 0) {
        // The linked article goes into the second buffer; g.fiche_article must go on holding the
        // article on display.
        g.fiche_article_2 = enr_article::read(gesart::fichier_articles(), n + 1);
        Label35.set_caption(txt::trim(g.fiche_article_2.designation));
      }
    });
  }

  g.fiche_article.no_memo_notes = borne_form5(a.no_memo_notes);
  enr_memo_long memo;
  if (g.fiche_article.no_memo_notes != 0) {
    etape([&] {
      recfile::File& notes = bbignote::fichier_notes_articles();
      // Memo m is in record m + 1. If that lies past the end of the file, memo stays empty and the
      // notes are shown blank.
      if (g.fiche_article.no_memo_notes + 1 <= notes.count())
        memo = enr_memo_long::decode(notes.read(g.fiche_article.no_memo_notes + 1));
    });
  }
  // Done even without a memo: the five lines and the personal memo are then cut from spaces, which
  // clears the notes of the article shown before.
  memo.texte = txt::pad_right(memo.texte, 2000);
  for (int i = 0; i < kLignesFactureForm5Enr; ++i)
    Text1[19 + i].set_text(txt::trim(txt::mid(memo.texte, 1 + i * kLongueurLigneForm5Enr, kLongueurLigneForm5Enr)));
  textmm.set_text(txt::trim(txt::mid(memo.texte, kDebutMemoForm5Enr, kLongueurMemoForm5Enr)));

  modephoto();
  if (txt::val(txt::left(CAIS_INI::lit_parametre(207), 2)) != 0) etape([&] { remplit_tarifs(); });

  const std::string p68 = CAIS_INI::lit_parametre(68);
  int t = static_cast<int>(txt::val(p68));
  // The page set in parameter 68 is replaced by the first when it is 4 or lies outside 1 to
  // nombre_pages. Page 3 is also replaced for an article of type 0.
  if (t == 4 || t < 1 || t > nombre_pages) t = 1;
  if (t == 3 && g.type_fiche == 0) t = 1;
  select_onglet(t);
  affiche_oui();
  etape([&] { Text2.set_focus(); });
}

// The article's multi-tariff lines in g9: code, family, price and line number, blank and
// quantity lines left out. The walk of the chain stops after as many lines as the file holds.
void Form5::remplit_tarifs() {
  modiutarffi::ouvre_tarifs_articles();
  g9.clear();
  g9.set_rows(1);
  g9.set_text_matrix(0, 0, "Code Tarif");
  g9.set_text_matrix(0, 1, "Code Famille");
  g9.set_text_matrix(0, 2, "Prix TTC");
  int32_t ligne = g.fiche_article.premier_tarif;
  for (const enr_tarif_article& t : modiutarffi::chaine(ligne)) {
    const std::string code = txt::trim(t.nom_tarif);
    if (!code.empty() && code != modiutarffi::marque_quantite) {
      // A family number outside the list leaves the column empty; the tariff line is still shown.
      const std::string famille = t.famille >= 0 && t.famille < Combo1.list_count() ? Combo1.list(t.famille) : "";
      // Two columns are left empty between the price and the line number, which lands in column 5.
      g9.add_item(t.nom_tarif + "\t" + famille + "\t" + montant(t.prix) + "\t\t\t" + std::to_string(ligne));
    }
    // Advanced for skipped lines too; inside the test above, the rows after a blank or quantity
    // line would carry a wrong number.
    ligne = t.suivant;
  }
}

// The pieces are joined without separators, as enregistre_fiche just asks whether the result is
// empty.
std::string Form5::texte_notes() const {
  std::string t = txt::trim(textmm.text());
  for (int i = 19; i <= 23; ++i) t += txt::trim(Text1[i].text());
  return t;
}

// Returns true when the card is stored or no article is shown. False means the edits were not
// stored, and callers must stop before they show another article. The record is re-read and
// changed inside enregistre_article; keys and notes text follow once that has succeeded.
bool Form5::enregistre_fiche() {
  if (g.no_article < 1) return true;
  if (m_switchi::lit_switch(41) != 0 && txt::trim(Label7.caption()).empty()) demande_code_alpha();
  // An article is not stored without a name: reference 123 becomes "Article : 123".
  if (txt::trim(Text1[1].text()).empty()) Text1[1].set_text("Article : " + Text1[0].text());

  // A new notes file resets the memo number of every article: done before the records are
  // re-read, so that the save sees it.
  const bool notes = !texte_notes().empty();
  if (notes) etape([] { bbignote::ouvre_notes_articles(); });

  bool corrige = false;
  bool autre_article = false;
  bool change_ailleurs = false;
  std::vector<std::string> nouvelles_cles;
  const int32_t n = g.no_article;
  // The function given here cannot return a refusal, so it reports one through the captured flags,
  // which are examined after the call.
  const bool ecrit = GES_ART::enregistre_article(n, [&](enr_article& a, enr_article_ext& e) {
    // Checked under the file's lock: the record is then written back as it was read.
    autre_article = txt::trim(a.reference) != reference_affichee_;
    if (autre_article) return;
    // A sale on another post changes just the stock, which the fingerprint leaves out, so the save
    // goes on. A price changed there makes the two texts differ and stops it.
    change_ailleurs = empreinte_form5(a, e) != empreinte_lue_;
    if (change_ailleurs) return;
    if (reference_modifiee_) a.reference = txt::trim(Text1[0].text());
    std::string nom = txt::pad_right(txt::trim(Text1[1].text()), 40);
    nom = txt::left(txt::replace(nom, "\"", "'"), 40);
    // Taken after double quotes have become apostrophes and the name is cut to 40 characters, so
    // these changes do not raise the correction message; what nettoie_libelle alters does.
    const std::string avant = txt::trim(nom);
    CAISSE::nettoie_libelle(nom);
    corrige = txt::trim(nom) != avant;
    a.designation = nom;

    a.unite_speciale = entier_form5(Label12.caption());
    // Without the flag the purchase price stays as re-read from the file, whatever the control
    // shows.
    if (prix_achat_modifie_) a.prix_achat = txt::valeur_saisie(Text1[2].text());
    a.prix_vente = txt::valeur_saisie(Text1[3].text());
    // The stock figures, their dates and the inventory stay as re-read: another post's sale
    // or receipt since the display is kept.
    std::string famille = txt::left(Combo1.text(), 1);
    if (txt::trim(famille).empty()) famille = "A";
    a.code_famille = famille + " ";
    a.points_fidelite = entier_form5(Text1[11].text());
    a.coefficient = txt::valeur_saisie(Text3.text());

    std::string& infos = a.zone_infos;
    infos = txt::pad_right(infos, 101);
    ecrit_sous_champ(infos, infos_article::fournisseur, txt::pad_right(Combo2.text(), 40));
    ecrit_sous_champ(infos, infos_article::stock_mini, Text1[14].text());
    const std::string alpha = txt::trim(Label7.caption());
    // Compared before the field is overwritten below; afterwards the old code would be gone and no
    // new key would be noticed.
    if (!alpha.empty() && alpha != txt::trim(lit_sous_champ(infos, infos_article::code_alpha)))
      nouvelles_cles.push_back(txt::ucase(alpha));
    ecrit_sous_champ(infos, infos_article::code_alpha, Label7.caption());
    ecrit_sous_champ(infos, infos_article::categorie, Combo3.text());
    ecrit_sous_champ(infos, infos_article::type_fiche, std::to_string(g.type_fiche != 0 ? 1 : 0));
    // Type 0 is always stored with mode 1. For the other type, a combo with no selection gives -1,
    // raised to 0.
    const int mode = g.type_fiche == 0 ? 1 : std::max(0, Combo4.list_index());
    ecrit_sous_champ(infos, infos_article::mode_stock, std::to_string(mode));

    // A first note gets a blank memo here, so that its number is stored with the article in the
    // same save. The text itself is written further down, once the record is accepted.
    if (notes && borne_form5(a.no_memo_notes) == 0) {
      enr_memo_long memo;
      memo.cle = a.reference;
      memo.texte = std::string(2000, ' ');
      const long compte =
          bbignote::fichier_notes_articles().append_counted(rec::offset_of(&enr_memo_long::nombre), memo.encode());
      a.no_memo_notes = compte > 0 ? static_cast<int32_t>(compte) : 0;
    }

    std::string& comp = e.zone_complement;
    comp = txt::pad_right(comp, 450);
    const sous_champ criteres[] = {complement_article::critere_1, complement_article::critere_2,
                                   complement_article::critere_3, complement_article::critere_4,
                                   complement_article::critere_5};
    for (int i = 0; i < 5; ++i) ecrit_sous_champ(comp, criteres[i], txt::trim(Text1[24 + i].text()));
    const sous_champ autres[] = {complement_article::autre_ean_1, complement_article::autre_ean_2,
                                 complement_article::autre_ean_3};
    for (int i = 0; i < 3; ++i) {
      const std::string code = Label6[i].caption();
      // An empty caption leaves the code already in the record untouched.
      if (txt::trim(code).empty()) continue;
      // The old code must still be in the zone for this test, so the key is collected before the
      // write.
      if (txt::trim(code) != txt::trim(lit_sous_champ(comp, autres[i]))) nouvelles_cles.push_back(txt::trim(code));
      ecrit_sous_champ(comp, autres[i], code);
    }
    std::string& options = e.zone_options;
    // Widened first, because substr(9) below throws on a text shorter than nine characters.
    options = txt::pad_right(options, 47);
    const std::string bon = (Option2[0].value() ? "0" : "1") + montant(txt::valeur_saisie(Text1[29].text()));
    // The first nine characters hold the voucher's mode and amount, and the rest is kept. Mode 1
    // with the amount text 5.00 gives "15.00" and four spaces.
    options = txt::left(txt::pad_right(bon, 9), 9) + options.substr(9);
    ecrit_sous_champ(options, options_article::couleur_touche, txt::left(Label16.caption(), 1));
    ecrit_sous_champ(options, options_article::sans_remise_auto, Check1[3].value() != 0 ? "1" : "0");
    ecrit_sous_champ(comp, complement_article::alerte_vente, Check1[6].value() != 0 ? "1" : "0");
    ecrit_sous_champ(comp, complement_article::saisie_valeur, Check1[0].value() != 0 ? "1" : "0");
    ecrit_sous_champ(comp, complement_article::unite, txt::trim(Combo5.text()));
    ecrit_sous_champ(comp, complement_article::colisage, txt::trim(Text1[30].text()));
    ecrit_sous_champ(comp, complement_article::prix_unitaire, txt::trim(Text1[32].text()));
    ecrit_sous_champ(comp, complement_article::redevance_pct, txt::trim(Text1[33].text()));
    ecrit_sous_champ(comp, complement_article::redevance_montant, txt::trim(Text1[34].text()));
    ecrit_sous_champ(comp, complement_article::reference_liee, Label61.caption());
    ecrit_sous_champ(comp, complement_article::valeur_liee, money::text(txt::valeur_saisie(Text4.text()), 3) + " ");
    ecrit_sous_champ(comp, complement_article::mode_liee, std::to_string(std::max(0, Combo6.list_index())));

    // Reached just when neither check has refused the save. The new fingerprint and the notes
    // below are taken from these copies, not from the controls.
    g.fiche_article = a;
    g.fiche_note = e;
  });
  if (autre_article) {
    boite_message::message("La fiche de l'article « " + reference_affichee_ +
                           " » n'est pas enregistrée : le fichier des articles a été compacté sur un autre poste et "
                           "cette place contient un autre article. Rouvrez l'article pour le modifier.");
    return false;
  }
  // After this refusal the record is still written back unchanged, so ecrit is normally true. When
  // that write fails too, the message about a failed save is shown instead.
  if (change_ailleurs && ecrit) {
    boite_message::message("La fiche de l'article « " + reference_affichee_ +
                               " » a été modifiée sur un autre poste depuis son ouverture : vos modifications ne sont "
                               "pas enregistrées. Voulez-vous recharger la fiche (vos modifications seront perdues) ?",
                           4);
    // Answer 6 reloads the card and drops the edits; any other leaves them on screen. Both return
    // false, since nothing was stored.
    if (g.msg_reponse == 6) affiche_fiche();
    return false;
  }
  if (!ecrit) {
    boite_message::message("La fiche article n'a pas pu être enregistrée, les modifications restent à l'écran !");
    return false;
  }
  // Renewed from what was just stored. With the old fingerprint, a second save from the same
  // display would be refused as a change made elsewhere.
  empreinte_lue_ = empreinte_form5(g.fiche_article, g.fiche_note);
  // Keys are added after the record is stored, so a refused or failed save leaves no key for a
  // code the article does not carry.
  for (const std::string& cle : nouvelles_cles)
    etape([&] { GES_ART::ajoute_cle_index(cle, std::to_string(n), "0"); });
  // Article 12 is noted as "#F#12".
  etape([&] { CAISSE::ecrit_parametre_local(257, "#F#" + std::to_string(n)); });

  // Tests the memo number, not whether there is text: notes that the user has erased must also be
  // written, as spaces, over the old ones.
  if (g.fiche_article.no_memo_notes != 0) {
    etape([&] {
      recfile::File& fichier = bbignote::fichier_notes_articles();
      const long rang = g.fiche_article.no_memo_notes + 1;
      enr_memo_long memo = enr_memo_long::decode(fichier.read(rang));
      std::string texte = txt::pad_right(memo.texte, 2000);
      std::string lignes;
      // Each line is padded and cut to exactly 40 characters, so that the five together fill
      // positions 1 to 200 and nothing after them shifts.
      for (int i = 19; i <= 23; ++i)
        lignes += txt::left(txt::pad_right(Text1[i].text(), kLongueurLigneForm5Enr), kLongueurLigneForm5Enr);
      // Positions 201 to 999, 799 characters, are kept from the old text. The personal memo then
      // fills 1000 to 1999, and whatever follows is kept too.
      texte = lignes + txt::mid(texte, 201, kDebutMemoForm5Enr - 201) +
              txt::left(txt::pad_right(textmm.text(), kLongueurMemoForm5Enr), kLongueurMemoForm5Enr) +
              txt::mid(texte, kDebutMemoForm5Enr + kLongueurMemoForm5Enr);
      memo.texte = texte;
      fichier.write(rang, memo.encode());
    });
  }
  // Shown last, when record, keys and notes have been dealt with. The save still counts as done,
  // with the corrected name in the file.
  if (corrige)
    boite_message::message(
        "Le nom de l'article a été corrigé, il ne doit pas commencer par des tirets ou des etoiles, et contenir "
        "certains textes remplacés par des 'x' !");
  return true;
}
