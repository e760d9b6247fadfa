// The article card's small commands: the test ticket, labels and their format, the units page
// and its detail lines, the kitchen style, the prices from the coefficient, the codes of the
// card, the linked reference, the option captions, the quick key, the criteria and the photo.
#include <filesystem>
#include <string>
#include <system_error>

#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/money.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/GES_ART.h"
#include "common/datafiles/gesart.h"
#include "common/framework/form97.h"
#include "common/peripherals/icc.h"
#include "common/peripherals/logoimp.h"
#include "common/session/CAISSE_session.h"
#include "common/session/ecran_absent.h"
#include "common/stores/CAISSE.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/m_switchi.h"
#include "common/tillservices/CAISSE_services.h"
#include "till/article_file/Form5.h"

namespace {

using etapes::etape;

constexpr int kFormatEtiquettesForm5Cmd = 1989;
constexpr int kLignesDetailForm5Cmd = 1916;
// Non-zero means the quick keys are distributed automatically, which bars placing them by hand.
constexpr int kRepartitionForm5Cmd = 2016;
constexpr int kLongueurLibelleForm5Cmd = 20;
// Width of a code as the card keeps it: the extra codes and the linked reference are cut or padded
// to it.
constexpr int kLongueurCodeForm5Cmd = 15;

// The answer of the message box, as typed; empty when it was cancelled.
std::string demande_form5_cmd(const std::string& texte, int mode) {
  boite_message::message(texte, mode);
  // An answer emptied and then confirmed also comes back empty, so a caller that must tell it from
  // a cancel has to read g.msg_reponse itself, as parametre_lignes_detail() does.
  return g.msg_reponse == 6 ? g.msg_texte : std::string();
}

// Shows a screen of another folder by name; false, with a word for the person, while it is
// not there.
bool montre_form5_cmd(const std::string& nom) {
  // Tested first so that callers can leave their data alone on false: they read g.texte_travail as
  // the screen's answer only after true.
  if (!CAISSE::ecran_enregistre(nom)) {
    boite_message::message(CAISSE::texte_module_indisponible);
    return false;
  }
  CAISSE::montre_ecran_enregistre(nom);
  return true;
}

bool oui_form5_cmd(const std::string& question) {
  boite_message::message(question, 4);
  return g.msg_reponse == 6;
}

}  // namespace

Form5::ImpressionBillet& Form5::impression_billet() {
  // One shared instance, returned by reference so that the start-up can fill in `page`. Until then
  // `page` is an empty function and has to be tested before it is called.
  static ImpressionBillet i{logoimp::imprime_billets, nullptr};
  return i;
}

void Form5::branche_commandes() {
  Label2.on_click = [this](int) { affiche_oui(); };
  Label3.on_click = [this](int i) { clique_option(i); };
  Label6.on_click = [this](int i) { saisit_autre_code(i); };
  Label7.on_click = [this] { demande_code_alpha(); };
  Label17.on_click = [this](int i) { choisit_couleur_touche(i); };
  // A click on a unit caption only copies it into Text6; the card's unit changes when
  // valide_unite() runs.
  Label21.on_click = [this](int i) { Text6.set_text(Label21[i].caption()); };
  Label22.on_click = [this](int) { montre_unites(); };
  Label46.on_click = [this] { saisit_prix_achat(); };
  Label61.on_click = [this] { choisit_reference_liee(); };
  Image3.on_click = [this] { bouton(22); };
  Image15.on_click = [this] { prix_vente_ht_coef(); };
  Image16.on_click = [this] { prix_vente_ttc_coef(); };
  bt_critere.on_click = [this](int i) {
    // The buttons count from 1 and the criteria from 0: button 3 opens criterion 2. Other indexes
    // are ignored.
    if (i >= 1 && i <= 5) choisit_critere(i - 1);
  };
}

// ---- Test ticket and labels

void Form5::imprime_billet_test() {
  if (!oui_form5_cmd("ON|Confirmez l'impression d'un billet test, le N° ne sera pas incrémenté")) return;
  g.texte_travail = txt::trim(Text5[0].text()) + "|" + txt::trim(Text5[1].text()) + "|" +
                    txt::trim(Text5[2].text()) + "|'Billet Test'|";
  const ImpressionBillet& i = impression_billet();
  // Switch 86 picks the page printer when it is 1, the receipt printer for any other value.
  const auto& imprime = m_switchi::lit_switch(86) == 1 ? i.page : i.recu;
  // Calling an empty std::function throws, so a post without page printing gets a message instead.
  if (imprime) imprime();
  else boite_message::message("L'impression des billets sur page n'est pas disponible sur ce poste !");
}

void Form5::imprime_etiquettes() {
  // Saved first, since the label screens are given at most the article's number, designation and
  // label count, not what is typed on the card. A refused save prints nothing.
  if (!enregistre_fiche()) return;
  // Non-zero is the programmable format, which asks for a count; zero goes straight to the quick
  // label screen. A cancelled or zero count opens no screen, but the card is still shown again
  // below.
  if (txt::val(Label2[73].caption()) != 0) {
    const std::string nombre = demande_form5_cmd("Entrez le nombre d'étiquettes à imprimer ?|1", 129);
    if (txt::val(nombre) != 0) {
      // For article 12, designation "Vis", 3 labels, the text passed is "#42#Vis|12|3|".
      g.titre_dialogue = "#42#" + txt::trim(g.fiche_article.designation) + "|" + std::to_string(g.no_article) +
                         "|" + nombre + "|";
      CAISSE::montre_ecran_enregistre("gesplaq");
    }
  } else {
    CAISSE::montre_ecran_enregistre("etiqrapid");
  }
  affiche_fiche();
}

void Form5::choisit_format_etiquettes(bool programmable) {
  const char* marque = programmable ? "1" : "0";
  // This caption is what imprime_etiquettes() tests to choose the label screen; the parameter
  // written next keeps the choice beyond the card.
  Label2[73].set_caption(marque);
  etape([&] {
    if (!CAIS_INI::ecrit_parametre(kFormatEtiquettesForm5Cmd, marque))
      boite_message::message("Le format des étiquettes n'a pas pu être enregistré dans les paramètres !");
  });
  affiche_oui();
}

// ---- Units page and detail lines

void Form5::montre_unites() {
  Frame_unite.move(0, 0);
  // Must come before applique_cadres(), which hides the controls of a frame that is still hidden.
  Frame_unite.set_visible(true);
  Frame_unite.zorder(0);
  applique_cadres();
  // Bringing the frame to the front also puts it over its own controls, which are separate
  // controls of the form, so each one is raised after it.
  for (const Cadre& c : cadres())
    if (std::string(c.nom) == "Frame_unite")
      for (const auto& [nom, k] : c.enfants) control(nom, k).zorder(0);
}

void Form5::valide_unite() {
  Combo5.set_text(Text6.text());
  // The rental flag follows the unit's text, ignoring case and outer blanks: " Location " sets it,
  // any other unit clears it. It has to be set before test_location() runs.
  location_ = txt::lcase(txt::trim(Combo5.text())) == "location";
  test_location();
  Frame_unite.set_visible(false);
  applique_cadres();
  ui::do_events();
}

void Form5::parametre_lignes_detail() {
  // A value without the "#I#" mark has never been set up: it starts with one line and the labels
  // "Détail 1" to "Détail 3". Once the mark is there, labels already entered are not overwritten.
  if (!txt::starts_with(CAIS_INI::lit_parametre(kLignesDetailForm5Cmd), "#I#")) {
    CAIS_INI::ecrit_parametre(kLignesDetailForm5Cmd, "#I#1");
    for (int i = 1; i <= 3; ++i) CAIS_INI::ecrit_parametre(kLignesDetailForm5Cmd + i, "Détail " + std::to_string(i));
  }
  // Positions count from 1, so the digit after the three-character mark is at 4: "#I#2" offers "2"
  // as the default answer.
  const std::string actuel = txt::mid(CAIS_INI::lit_parametre(kLignesDetailForm5Cmd), 4, 1);
  std::string nombre = txt::trim(demande_form5_cmd(
      "Entrez le nb de lignes détail à ajouter entre 1 et 3 (Attention ce paramètrage est valable pour toutes les "
      "fiches articles en unité 'détail') ?|" + actuel,
      129));
  // Every other answer, a cancelled question included, becomes 1, so the stored count stays
  // between 1 and 3.
  if (nombre != "1" && nombre != "2" && nombre != "3") nombre = "1";
  CAIS_INI::ecrit_parametre(kLignesDetailForm5Cmd, "#I#" + nombre);
  // The running till uses this copy, so it is updated along with the stored parameter. It also
  // sets how many labels are asked for below.
  g.nb_lignes_detail = static_cast<int16_t>(txt::val(nombre));
  for (int i = 1; i <= g.nb_lignes_detail; ++i) {
    const int p = kLignesDetailForm5Cmd + i;
    // Asked directly rather than through demande_form5_cmd(), whose empty result would not tell a
    // cancelled question from an emptied label.
    boite_message::message(
        "Entrez le libellé du détail qui sera demandé lors de la vente de l'article (max 20 caractères) ?|" +
            txt::trim(CAIS_INI::lit_parametre(p)),
        129);
    // A cancelled question keeps the label; an emptied answer blanks it.
    if (g.msg_reponse != 6) continue;
    CAIS_INI::ecrit_parametre(p, txt::pad_right(txt::left(g.msg_texte, kLongueurLibelleForm5Cmd), kLongueurLibelleForm5Cmd));
  }
}

// ---- Kitchen style

void Form5::choix_resto() {
  // g.texte_travail serves both ways: it takes the current style to the screen, marked "#JJ#", and
  // brings the chosen one back. Label12 is left as it was when the screen is not available.
  g.texte_travail = "#JJ#" + Label12.caption();
  g.styles_mode = 2;
  if (montre_form5_cmd("styyl")) Label12.set_caption(g.texte_travail);
}

// ---- Prices

void Form5::prix_vente_ht_coef() {
  // The coefficient gives the price before tax, and the tax rate in percent is added because
  // Text1[3] holds the price with tax. Purchase price 10, coefficient 2 and rate 20 give 10 x 2 x
  // 1.20 = 24.
  const double p = txt::valeur_saisie(Text1[2].text()) * txt::valeur_saisie(Text3.text()) *
                   (1 + txt::valeur_saisie(Text1[16].text()) / 100);
  Text1[3].set_text(montant(p));
  analyse_taxes();
}

void Form5::prix_vente_ttc_coef() {
  // Here the coefficient gives the price with tax directly, whatever the rate: purchase price 10
  // and coefficient 2 give 20. analyse_taxes() then works the other price fields out again.
  Text1[3].set_text(montant(txt::valeur_saisie(Text1[2].text()) * txt::valeur_saisie(Text3.text())));
  analyse_taxes();
}

void Form5::saisit_prix_achat() {
  const std::string prix = demande_form5_cmd("Entrez le prix d'achat ?|" + Text1[2].text(), 10129);
  // A cancelled or blank answer keeps the purchase price, but the sale price adjustment below is
  // still offered. An answer that is not a number counts as 0.
  if (!txt::trim(prix).empty()) {
    Text1[2].set_text(montant(txt::nombre_saisi(prix).value_or(0)));
    // Without this flag the save keeps the stored purchase price and drops the one just typed.
    prix_achat_modifie_ = true;
  }
  const double coefficient = txt::valeur_saisie(Text3.text());
  // No adjustment is offered for these two: 0 would make the sale price zero, and 1 would apply no
  // margin.
  if (coefficient == 0 || coefficient == 1) return;
  const std::string& nl = g.crlf;
  boite_message::message("Voulez vous ajuster le prix de vente ?" + nl + nl + " - Non : Ne pas toucher au prix de vente" +
                             nl + " - HT : Prix HT = Coef x Prix d'achat" + nl + "- TTC : Prix TTC = coef x prix d'achat" +
                             nl + nl + "Vous pourrez ensuite arrondir le prix de vente dans la zone prix TTC" +
                             "#MKM#036:NON>0|212:HT>1|213:TTC>2|",
                         -4);
  // The buttons put 0, 1 or 2 in g.msg_texte; 0 matches neither test below, so the sale price
  // stays.
  if (g.msg_reponse != 6) return;
  if (g.msg_texte == "1") prix_vente_ht_coef();
  else if (g.msg_texte == "2") prix_vente_ttc_coef();
}

// ---- Codes of the card

void Form5::saisit_autre_code(int i) {
  if (i < 0 || i > 2) return;
  g.mode_appel = i;
  const std::string code = demande_form5_cmd(
      "Entrez la référence (Code barre) supplémentaire pour cet article ?|" + Label6[i].caption(), 129);
  // Emptying the box therefore acts like cancelling: the code already on the card stays.
  if (code.empty()) return;
  // Cut and padded before the search, so that the code looked up is exactly the one the card
  // keeps: an 18-character scan is searched by its first 15.
  Label6[i].set_caption(txt::pad_right(txt::left(code, kLongueurCodeForm5Cmd), kLongueurCodeForm5Cmd));
  const int32_t n = GES_ART::cherche_article(Label6[i].caption());
  // -1 means no article has this code. Finding the article shown is no conflict, since it may
  // already carry the code itself.
  if (n != -1 && n != g.no_article) {
    boite_message::message("Code barre déja enregistré pour une autre fiche !");
    Label6[i].set_caption("");
  }
}

void Form5::demande_code_alpha() {
  const std::string code = demande_form5_cmd("Entrez la référence alpha supplémentaire pour cet article " +
                                                 txt::trim(Text1[1].text()) + " ?|" + Label7.caption(),
                                             129);
  if (code.empty()) return;
  Label7.set_caption(code);
  // With switch 169 on, several articles may share an alpha reference, so the search for
  // duplicates is skipped.
  if (m_switchi::lit_switch(169) != 0) return;
  const int32_t n = GES_ART::cherche_article(code);
  if (n != -1 && n != g.no_article) {
    boite_message::message("Cette référence est déja enregistré pour une autre fiche !");
    Label7.set_caption("");
  }
}

void Form5::choisit_reference_liee() {
  // The card is read again at the end, which would lose unsaved entries.
  if (!enregistre_fiche()) return;
  g.titre_dialogue = "Liste des Articles";
  g.lettre_liste_articles = "";
  // Cleared so that a text left by an earlier command is not taken for an article chosen in the
  // list.
  g.texte_travail.clear();
  // Without the article list there is no choice to take: the linked reference stays.
  if (!montre_form5_cmd("lit_art")) return;
  // These blanks are what gets written when the list is closed without a choice, so that removes
  // an existing link.
  std::string reference(kLongueurCodeForm5Cmd, ' ');
  std::string valeur(9, ' ');
  if (!txt::trim(g.texte_travail).empty()) {
    // The chosen list line carries the article number from character 82 on.
    const auto n = static_cast<int32_t>(txt::val(txt::mid(g.texte_travail, 82)));
    recfile::File& articles = gesart::fichier_articles();
    // Article n is in record n + 1, which must not pass the last record: with 100 records, n goes
    // up to 99. A number outside that range is treated like no choice.
    if (n >= 1 && n + 1 < articles.count() + 1) {
      g.fiche_article_2 = enr_article::read(articles, n + 1);
      reference = txt::pad_right(txt::left(g.fiche_article_2.reference, kLongueurCodeForm5Cmd), kLongueurCodeForm5Cmd);
      valeur = txt::pad_right(txt::left(money::text(g.fiche_article_2.prix_vente, 3), 9), 9);
    }
  }
  const bool ecrit = GES_ART::enregistre_article(g.no_article, [&](enr_article&, enr_article_ext& e) {
    // Padded to full length first, so that both sub-fields fall inside the text even when the
    // stored zone is shorter.
    e.zone_complement = txt::pad_right(e.zone_complement, 450);
    ecrit_sous_champ(e.zone_complement, complement_article::reference_liee, reference);
    ecrit_sous_champ(e.zone_complement, complement_article::valeur_liee, valeur);
  });
  if (!ecrit) boite_message::message("La référence liée n'a pas pu être enregistrée dans la fiche article !");
  // Shows the new link and renews what the next save compares with the stored record.
  affiche_fiche();
}

// ---- Option captions, quick key, criteria

void Form5::choisit_mode_bon(bool pourcentage) {
  Option2[pourcentage ? 1 : 0].set_value(true);
  // Both options are set explicitly, so the pair stays exclusive whichever caption was clicked.
  Option2[pourcentage ? 0 : 1].set_value(false);
  affiche_oui();
}

// The captions beside the tick pictures: options 0, 3 and 6 switch, 1 and 2 choose the voucher
// mode, 4 and 5 the label format.
void Form5::clique_option(int i) {
  switch (i) {
    case 0:
    case 3:
    case 6:
      // Any non-zero state, not just 1, goes back to 0.
      Check1[i].set_value(Check1[i].value() != 0 ? 0 : 1);
      affiche_oui();
      break;
    case 1:
    case 2: choisit_mode_bon(i == 2); break;
    case 4:
    case 5: choisit_format_etiquettes(i == 5); break;
    default: affiche_oui(); break;
  }
}

void Form5::choisit_couleur_touche(int i) {
  if (i < 0 || i > 9) return;
  // The caption keeps the colour's index, 0 to 9, as text; bt_coul only shows the matching
  // picture.
  Label16.set_caption(std::to_string(i));
  etape([&] { bt_coul.set_picture(ressources().bt_coul[i].picture()); });
}

void Form5::place_touche_rapide() {
  if (!enregistre_fiche()) return;
  if (txt::val(CAIS_INI::lit_parametre(kRepartitionForm5Cmd)) != 0) {
    boite_message::message(
        "ON|Vous êtes en repartition automatique, vous pouvez modifier le mode de répartition avec la fenêtre "
        "suivante !");
    CAISSE::montre_ecran_enregistre("exptcc");
    // Read a second time because the screen just shown lets the person change the mode. If it is
    // still automatic, the key placement screen is not opened.
    if (txt::val(CAIS_INI::lit_parametre(kRepartitionForm5Cmd)) != 0) {
      boite_message::message(
          "ON|Vous êtes en repartition automatique, vous ne pouvez pas modifier les boutons manuellement !");
      return;
    }
  }
  CAISSE::montre_ecran_enregistre("raprap");
  affiche_fiche();
}

void Form5::choisit_critere(int i) {
  if (i < 0 || i > 4) return;
  // The search text is cut or padded to 30 characters, so the key has a fixed length of 38.
  g.cle_recherche_liste = "001:030:" + txt::pad_right(txt::left(Text1[24 + i].text(), 30), 30);
  g.titre_dialogue = Label2[21 + i].caption();
  g.aide_liste = bt_critere[i + 1].tooltip();
  // One index drives five things. Criterion 2 uses Text1[26], the caption Label2[23], the tooltip
  // of bt_critere[3] and list type 22.
  g.type_liste = 20 + i;
  g.texte_travail.clear();
  // Whatever the list leaves in g.texte_travail replaces the criterion, an empty text included;
  // only an unavailable list keeps the old one.
  if (montre_form5_cmd("paradi")) Text1[24 + i].set_text(g.texte_travail);
}

// ---- Photo and rental history

void Form5::ajoute_photo() {
  // The name is built only to check that the reference can name a file; the import itself receives
  // the trimmed reference through g.image_cible.
  const std::string nom = GES_ART::nom_fichier_reference("", g.fiche_article.reference, "");
  if (nom.empty()) {
    boite_message::message("La référence « " + txt::trim(g.fiche_article.reference) +
                           " » ne peut pas nommer la photo de l'article : import impossible !");
    return;
  }
  g.image_source = "provimag";
  g.image_cible = txt::trim(g.fiche_article.reference);
  g.image_qualite = 75;
  g.image_taille = "06405x05700";
  g.image_recherche = txt::trim(g.fiche_article.designation);
  CAISSE::montre_ecran_enregistre("ins_logo");
  modephoto();
}

void Form5::efface_photo() {
  const std::string nom = GES_ART::nom_fichier_reference("", g.fiche_article.reference, "");
  if (nom.empty()) {
    boite_message::message("La référence « " + txt::trim(g.fiche_article.reference) +
                           " » ne peut pas nommer la photo de l'article : suppression impossible !");
    return;
  }
  if (!oui_form5_cmd("ON|Confirmez la suppression de la photo affichée ?")) return;
  std::string refus;
  // The photo may be stored under either extension, so both are tried.
  for (const char* extension : {".gif", ".jpg"}) {
    const std::filesystem::path chemin = recfile::resolve(fichier_donnees(nom + extension));
    std::error_code e;
    // remove() also returns false for a file that does not exist, but then sets no error. Only a
    // real failure, such as a locked file, is reported.
    if (!std::filesystem::remove(chemin, e) && e) refus += " " + chemin.filename().string();
  }
  photo1.clear_picture();
  if (!refus.empty()) boite_message::message("La photo n'a pas pu être effacée :" + refus);
  // Run after the deletions, so that the photo page is set again from the files that remain.
  modephoto();
}

void Form5::historique_locations() {
  if (!enregistre_fiche()) return;
  // The history screen gets the article by number: "|F|12" for article 12. The card is saved
  // before and read again after, as the screen takes over in between.
  g.titre_dialogue = "|F|" + std::to_string(g.no_article);
  CAISSE::montre_ecran_enregistre("locationn");
  affiche_fiche();
}
