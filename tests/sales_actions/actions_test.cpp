// Screen actions under their rights: tools menu, X of the day, article and stock menu, drawer,
// receipts on or off, special tariff, print now.
#include "actions.h"
#include "common/datafiles/GES_ART.h"
#include "common/datafiles/X_CAIS_22.h"
#include "common/datafiles/gesart.h"
#include "common/documents/GESENTE.h"
#include "common/framework/infoobulle.h"
#include "common/integrity/Modclclry.h"
#include "common/peripherals/TIROIR.h"
#include "common/stores/CAISSE.h"
#include "common/users/codes.h"
#include "till/payment/client_ticket.h"
#include "till/payment/reglement.h"
#include "till/sales_screen/clavier.h"
#include "till/ticket/courant.h"
#include "tests/support/evenements.h"

namespace {

class Ecran : public Actions {
 protected:
  // Nothing shown over the marker: it stands in front of the keypad it runs along.
  void devant_le_clavier(const ui::Control& m) {
    for (ui::Control* c : f.controls()) {
      if (c == &m || !c->visible()) continue;
      // Two rectangles overlap when each begins before the other ends, in both directions. The
      // comparisons are strict, so a control that just touches the marker, say one ending at 100
      // where the marker begins at 100, is left out.
      const bool couvre = c->left() < m.left() + m.width() && m.left() < c->left() + c->width() &&
                          c->top() < m.top() + m.height() && m.top() < c->top() + c->height();
      if (couvre) {
        EXPECT_LT(c->z(), m.z()) << c->full_name();
      }
    }
  }
};

TEST_F(Ecran, ToolsMenuWithRight1OrAForcingPassword) {
  droits({1});
  f.ouvre_boite_outils();
  EXPECT_TRUE(messages.empty());
  EXPECT_TRUE(ui::the<form2>().loaded());
  EXPECT_FALSE(f.loaded());

  ui::the<form2>().unload();
  // Opening the tools closed the sales screen, so it is loaded again for the rest of the test.
  ouvre(false);
  ASSERT_TRUE(Modclclry::prepare_cle(true));
  ASSERT_TRUE(codes::installe_mots_passe_defaut("|Secret42|"));
  codes::charge_mots_passe_techniques();
  droits({});
  std::string tape;
  // One answer serves both message boxes: the text is typed where the box shows an input field,
  // and Return closes the box. tape is taken by reference, so changing it changes the next answer.
  reponse = [&](ui::Driver& d) {
    if (d.visible("Text2")) d.control("Text2").set_text(tape);
    d.key(ui::vbKeyReturn);
  };
  // A word cut short, nothing at all, and the list text with its bars: the bars enclose the word
  // and are not part of it, so the last is refused too.
  for (const std::string& faux : {std::string("Secret4"), std::string(""), std::string("|Secret42|")}) {
    messages.clear();
    tape = faux;
    f.ouvre_boite_outils();
    ASSERT_EQ(messages.size(), 2u) << faux;
    EXPECT_TRUE(messages[0].masque);
    EXPECT_EQ(messages[1].texte,
              "Vous n'avez pas l'autorisation d'accéder à ce module !\r\nDroit 1 : Accès à la boite à outils");
    EXPECT_FALSE(ui::the<form2>().loaded());
    EXPECT_TRUE(f.loaded());
    Modclclry::ouvre_journal_evenements();
    // Entry "0" is read as the one just written; it has to carry the event code and the refused
    // right.
    EXPECT_NE(Modclclry::lit_entree_journal("0").find("C6"), std::string::npos) << faux;
    EXPECT_NE(Modclclry::lit_entree_journal("0").find("Droit 1 refusé"), std::string::npos) << faux;
  }

  // The password is right but a ticket is in progress.
  messages.clear();
  tape = "Secret42";
  // The ticket in progress counts even after a right password: the forcing is journalled although
  // the tools stay closed, and the second message gives the ticket as the reason instead of the
  // right.
  g.total_ticket = 4;
  f.ouvre_boite_outils();
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[1].texte, "Fonction interdite avec un ticket en cours, vous devez le terminer ou le mettre en attente !");
  Modclclry::ouvre_journal_evenements();
  EXPECT_NE(Modclclry::lit_entree_journal("0").find("Forcage accès boite à outils"), std::string::npos);
  EXPECT_FALSE(ui::the<form2>().loaded());

  g.total_ticket = 0;
  f.ouvre_boite_outils();
  EXPECT_TRUE(ui::the<form2>().loaded());
}

TEST_F(Ecran, XOfTheDayAsksWithRight4OnlyAndPrintsOnScreen) {
  // A fixed clock, because the title carries the time and the date: 14:07 and 15-03-2024.
  dates::set_clock([] { return dates::DateTime{dates::Date{2024, 3, 15}, 14, 7, 0}; });
  droits({4});
  reponse = [](ui::Driver& d) { d.key(ui::vbKeyEscape); };  // no
  f.consulte_x_jour();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].texte, "ON|Votre autorisation vous permet de consulter le 'X' du jour, Confirmez ?");
  EXPECT_EQ(messages[0].mode, 4);
  // The date is set whatever the answer, so it is there after a no.
  EXPECT_EQ(g.date_etat, "15-03-2024");

  // Yes: the report runs on the virtual printer under its title, then the flags come back.
  reponse = [](ui::Driver& d) { d.key(ui::vbKeyReturn); };
  std::string titre, familles;
  int16_t virtuelle = 0;
  // The values are copied from inside the preview, since two of the globals are reset once the
  // report ends: the family letters go back to empty and the virtual printer flag to 0. The title
  // stays.
  host->respond("ticv", [&](ui::Driver& d) {
    titre = g.ligne_titre_etat;
    familles = g.lettres_familles;
    virtuelle = g.ticket_virtuelle;
    d.form().unload();
  });
  f.consulte_x_jour();
  EXPECT_EQ(titre, "!  'X' à 14:07 le 15-03-2024  !");
  EXPECT_EQ(familles, "ABCDEFGHIJKLMNOPQRST");
  EXPECT_EQ(virtuelle, -1);
  EXPECT_EQ(g.ligne_titre_etat, "!  'X' à 14:07 le 15-03-2024  !");
  EXPECT_EQ(g.lettres_familles, "");
  EXPECT_EQ(g.ticket_virtuelle, 0);

  // Without right 4 nor the reports' rights: refused, nothing asked.
  messages.clear();
  droits({});
  f.consulte_x_jour();
  EXPECT_TRUE(messages.empty());

  // The reports' rights open the reports screen at once.
  for (int d : {5, 6, 21}) {
    // Right 4 is given too: a user holding both gets the reports screen and not the question.
    droits({d, 4});
    int ouvert = 0;
    host->respond("surtick", [&](ui::Driver& s) {
      ++ouvert;
      s.form().unload();
    });
    f.consulte_x_jour();
    EXPECT_EQ(ouvert, 1) << d;
    EXPECT_TRUE(messages.empty()) << d;
  }
}

// The sales screen's commands refused for a missing right: the refusal sign, and the event
// "C6" naming the right, the user and the command, as the refused codes are written.
TEST_F(Ecran, EveryCommandRefusedForItsRightIsJournalled) {
  // With switch 24 off the drawer command can stop at the switch and show its notice, and its row
  // would then find no refused right in the journal.
  m_switchi::ecrit_switch(24, 1);
  g.utilisateur_courant = 7;
  struct Cas {
    const char* nom;
    void (formcais1::*commande)();
    const char* evenement;
  } cas[] = {
      {"X du jour", &formcais1::consulte_x_jour, "Droit 4 refusé à l'utilisateur 07 : 'X' du jour"},
      {"sauvegarde", &formcais1::lance_sauvegarde, "Droit 11 refusé à l'utilisateur 07 : Sauvegarde"},
      {"sorties de caisse", &formcais1::ouvre_sorties_caisse, "Droit 2 refusé à l'utilisateur 07 : Sorties de caisse"},
      {"correction", &formcais1::lance_correction_ticket, "Droit 3 refusé à l'utilisateur 07 : Correction de ticket"},
      {"tiroir", &formcais1::ouvre_tiroir, "Droit 15 refusé à l'utilisateur 07 : Ouverture du tiroir"},
      {"X de caisse", &formcais1::imprime_x_caisse, "Droit 5 refusé à l'utilisateur 07 : 'X' de caisse"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    droits({});
    ecrans.clear();
    // The journal keeps the events of earlier rows, so the count is taken before the command and
    // has to grow by exactly one.
    const size_t avant = testsupport::messages_evenements("C6").size();
    (f.*c.commande)();
    const std::vector<std::string> c6 = testsupport::messages_evenements("C6");
    ASSERT_EQ(c6.size(), avant + 1);
    EXPECT_EQ(c6.back(), c.evenement);
    EXPECT_TRUE(ecrans.empty());
  }
}

TEST_F(Ecran, StockMenuChoicesAndTheirRights) {
  std::vector<std::string> faits;
  // Actions::TearDown resets voisins_actions() but does not name voisins(), so the test restores
  // these itself. Doing it in a destructor also covers an ASSERT that leaves the test early. avant
  // is declared first and thus outlives the reference held by remet.
  const formcais1::Voisins avant = formcais1::voisins();
  struct Remet {
    const formcais1::Voisins& v;
    ~Remet() { formcais1::voisins() = v; }
  } remet{avant};
  formcais1::voisins().apelle_autres_modules = [&] { faits.push_back(g.texte_travail); };
  formcais1::voisins_actions().sorti_stock_rap = [&] { faits.push_back("sortie"); };
  formcais1::voisins_actions().sorti_rap_barre = [&] { faits.push_back("barre"); };
  struct Cas {
    std::string choix;
    std::initializer_list<int> droits;
    std::vector<std::string> ecrans, faits;
    std::string refus = "";  // told when the choice's right is missing
  };
  const std::string refus7 =
      "Vous n'avez pas l'autorisation d'accéder à ce module !\r\nDroit 7 : Autorisation de créer des articles à "
      "partir de la caisse";
  const std::string refus9 =
      "Vous n'avez pas l'autorisation d'accéder à ce module !\r\nDroit 9 : Autorisation de mouvements de stocks "
      "rapides avec la caisse (Rebus, pertes,...) et réception de marchandises";
  // Choices 1, 3, 6 and 7 need right 9; 0, 2 and 4 need right 7; 5 needs none. Several rows give
  // the other right to show that one does not stand for the other: choice 3 with right 7 is
  // refused under right 9. The accepted case of choice 4 is the creation loop, tested below.
  const Cas cas[] = {
      {"#JRAPP*1", {}, {}, {}, refus9},
      {"#JRAPP*1", {9}, {}, {"sortie"}},
      {"#JRAPP*3", {7}, {}, {}, refus9},
      {"#JRAPP*3", {9}, {"entsto:#JRAPP*3"}, {}},
      {"#JRAPP*5", {}, {}, {"barre"}},
      {"#JRAPP*6", {}, {}, {}, refus9},  // the movement sheets move stock: refused without right 9
      {"#JRAPP*7", {7}, {}, {}, refus9},
      {"#JRAPP*6", {9}, {"mouvstk:#JRAPP*6"}, {}},
      {"#JRAPP*7", {9}, {"mouvstk:#JRAPP*7"}, {}},
      {"#JRAPP*4", {9}, {}, {}, refus7},
      {"#JRAPP*0", {9}, {}, {}, refus7},
      {"#JRAPP*0", {7}, {}, {"/ACCART/"}},
      {"#JRAPP*2", {9}, {}, {}, refus7},
      {"#JRAPP*2", {7}, {}, {"/CREARAPP/"}},
  };
  for (const Cas& c : cas) {
    ecrans.clear();
    faits.clear();
    messages.clear();
    droits(c.droits);
    g.texte_travail = c.choix;
    f.menu_articles_stock();
    EXPECT_EQ(ecrans, c.ecrans) << c.choix;
    EXPECT_EQ(faits, c.faits) << c.choix;
    EXPECT_EQ(g.appel_menu_articles, 0) << c.choix;
    if (c.refus.empty()) {
      EXPECT_TRUE(messages.empty()) << c.choix;
    } else {
      ASSERT_EQ(messages.size(), 1u) << c.choix;
      EXPECT_EQ(messages[0].texte, c.refus) << c.choix;
    }
  }
  EXPECT_EQ(g.titre_dialogue, "E");

  // Without a choice given, the picker asks; a blank answer stops.
  ecrans.clear();
  g.texte_travail = "";
  // A blank counts as no choice: the picker opens and no screen follows it.
  reponses["chmodar"] = " ";
  f.menu_articles_stock();
  EXPECT_EQ(ecrans, std::vector<std::string>{"chmodar:"});
  // Its answer opens the module, under the answer's right.
  ecrans.clear();
  droits({9});
  reponses["chmodar"] = "6";
  f.menu_articles_stock();
  // The picker answers with the bare digit, and "6" leads to the same module as "#JRAPP*6".
  EXPECT_EQ(ecrans, (std::vector<std::string>{"chmodar:", "mouvstk:6"}));
  EXPECT_EQ(g.titre_dialogue, "S");
}

TEST_F(Ecran, CreationLoopRefusesAKnownReferenceAndAsksTheNext) {
  X_CAIS_22::ouvre_index();
  ASSERT_TRUE(gesart::ouvre_fichier_articles());
  ASSERT_GT(GES_ART::cree_article("PAIN"), 0);
  droits({7});
  // A known reference is refused and asked again, a new one goes to the creation, an empty one
  // ends the loop.
  std::vector<std::string> tapees = {"PAIN", "NEUF", ""};
  size_t n = 0;
  std::vector<std::string> types;  // g.type_nouvelle_fiche as each dialog opens
  CAISSE::enregistre_ecran("ch_arti", [&] {
    types.push_back(g.type_nouvelle_fiche);
    // Past the end of the list the dialog answers with nothing, so a loop that asks once too often
    // can still end, and types then shows the extra opening.
    g.msg_texte = n < tapees.size() ? tapees[n++] : "";
    // Each answer leaves "0" behind, and "1" is there before the first. The three empty entries
    // expected in types show that the type is cleared before the dialog opens, while NEUF:0 shows
    // that the answer is kept up to the creation.
    g.type_nouvelle_fiche = "0";  // "Prestation"
  });
  std::string creee;
  host->respond("creartrap", [&](ui::Driver& d) {
    creee = g.reference_a_creer + ":" + g.type_nouvelle_fiche;
    d.click("li_prog", 1);
  });
  g.type_nouvelle_fiche = "1";
  g.texte_travail = "#JRAPP*4";
  f.menu_articles_stock();
  EXPECT_EQ(n, 3u);
  EXPECT_EQ(types, (std::vector<std::string>{"", "", ""}));
  EXPECT_EQ(creee, "NEUF:0");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].texte, "Cette référence existe déja !");
  EXPECT_EQ(g.reference_a_creer, "");
}

TEST_F(Ecran, DrawerNeedsSwitch24AndRight15) {
  int ouvertures = 0;
  g.tiroir_independant = 1;
  // Counts the openings in place of driving the serial drawer. The replacement would last beyond
  // this test, so Remet puts the serial one back even when a check ends the test early.
  GESENTE::regle_tiroir_independant([&] { ++ouvertures; });
  struct Remet {
    ~Remet() { GESENTE::regle_tiroir_independant(TIROIR::ouvre_tiroir_serie); }
  } remet;
  struct Cas {
    int switch24;
    std::initializer_list<int> droits;
    int ouvertures;
  };
  const Cas cas[] = {{0, {15}, 0}, {1, {}, 0}, {1, {15}, 1}};
  for (const Cas& c : cas) {
    ouvertures = 0;
    ui::the<infoobulle>().unload();
    m_switchi::ecrit_switch(24, c.switch24);
    droits(c.droits);
    f.ouvre_tiroir();
    EXPECT_EQ(ouvertures, c.ouvertures) << c.switch24;
    // The key not set up here says so and where it is set up.
    if (c.switch24 == 0)
      EXPECT_EQ(ui::the<infoobulle>().Label1.caption(),
                "La touche d'ouverture du tiroir n'est pas activée : cochez « Active la touche ouverture du tiroir "
                "caisse » dans « Affichage et fonctionnement de la caisse » du programme de paramétrage.");
  }
  ui::the<infoobulle>().unload();
}

TEST_F(Ecran, ReceiptToggleShowsItsNoticeForTwoSeconds) {
  g.sans_ticket = 0;
  f.lab_no_ticket.set_visible(true);  // the loading's options show it
  const std::pair<std::string, std::string> suite[] = {{"Ticket : NON", "PAS DE TICKETS"},
                                                       {"Ticket : OUI", "Impression de TICKETS"}};
  for (const auto& [marque, avis] : suite) {
    ui::Driver(f).click("lab_no_ticket");
    EXPECT_EQ(f.lab_no_ticket.caption(), marque);
    EXPECT_EQ(f.Label20.caption(), avis);
    EXPECT_TRUE(f.Frame1.visible());
    EXPECT_EQ(f.Frame1.left(), f.Label2.left() + 600);
    // The time is moved by the test: at 1999 ms the notice is still there, at 2000 ms it is gone,
    // so the exact end is checked without waiting.
    host->advance(1999);
    EXPECT_TRUE(f.Frame1.visible());
    host->advance(1);
    EXPECT_FALSE(f.Frame1.visible());
  }
  EXPECT_EQ(g.sans_ticket, 0);
}

TEST_F(Ecran, TariffStepWrapsAndIsKeptForThePost) {
  // An entry is a #, a name on 11 characters, a colour on 9 digits and a colon. The blanks that
  // fill the name count: g.tarif_courant holds "Tarif Jour " with its last blank.
  g.liste_tarifs = "#Tarif Jour 000012345:#Tarif Nuit 000054321:";
  g.style_tarif = 0;
  f.chtarif.set_visible(true);  // shown with price levels
  // From the last tariff the step goes to the first, and so it does from a name that is not in the
  // list.
  const std::pair<std::string, std::string> suite[] = {
      {"Tarif Nuit ", "Tarif Jour "}, {"Tarif Jour ", "Tarif Nuit "}, {"Inconnu", "Tarif Jour "}};
  for (const auto& [avant, apres] : suite) {
    g.tarif_courant = avant;
    ui::Driver(f).click("chtarif");
    EXPECT_EQ(g.tarif_courant, apres);
    // The stored parameter is 20 long: 11 for the name and 9 blanks.
    EXPECT_EQ(CAISSE::lit_parametre_local(26), apres + std::string(9, ' '));
  }
  // The key shows the name without its filling. With style 0 the colour goes to the text; style 1
  // below puts it on the background.
  EXPECT_EQ(f.chtarif.caption(), "Tarif Jour");
  EXPECT_EQ(f.chtarif.fore_colour(), 12345);

  g.style_tarif = 1;
  g.liste_tarifs = "#Seul       000000777:";
  // The first click leaves "Tarif Jour ", which this list no longer has, for "Seul"; the second
  // wraps from the one entry to itself.
  f.chtarif_Click();
  f.chtarif_Click();
  EXPECT_EQ(g.tarif_courant, "Seul       ");
  EXPECT_EQ(f.chtarif.back_colour(), 777);

  // No tariff at all: the stored one stays, and the key says why.
  g.liste_tarifs = "";
  ui::the<infoobulle>().unload();
  f.chtarif_Click();
  EXPECT_EQ(g.tarif_courant, "Seul       ");
  EXPECT_EQ(ui::the<infoobulle>().Label1.caption(),
            "Aucun tarif spécial n'est créé : créez-les dans « Gestion des Tarifs multiples » du programme de "
            "paramétrage.");
  ui::the<infoobulle>().unload();
}

TEST_F(Ecran, PrintNowReprintsOnAnEmptyTicketElseAsks) {
  int reimpressions = 0;
  formcais1::voisins_actions().reimprime_document = [&] { ++reimpressions; };
  g.total_ticket = 0;
  g.date_document = "01-03-2024";
  f.imprime_ticket_sans_reglement();
  EXPECT_EQ(reimpressions, 1);
  EXPECT_EQ(g.date_document, "");
  EXPECT_TRUE(messages.empty());

  g.total_ticket = 12;
  reponse = [](ui::Driver& d) { d.key(ui::vbKeyEscape); };
  f.imprime_ticket_sans_reglement();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].texte,
            "ON|Confirmez l'impression du ticket, vous devrez préciser le mode de règlement ultérieurement.");
  EXPECT_EQ(reimpressions, 1);
  EXPECT_EQ(g.code_reglement_ticket, "");

  // Yes, or switch 162 without the question: the ticket goes to the payment under "XXX".
  reponse = [](ui::Driver& d) { d.key(ui::vbKeyReturn); };
  // With switch 162 at 0 one question comes first, at 1 none; in both cases the code "XXX" is set
  // and the payment goes on.
  for (int sw162 : {0, 1}) {
    g.total_ticket = 12;  // the first pass ended its ticket
    g.ticket_vide = 0;
    messages.clear();
    appels.clear();
    g.code_reglement_ticket.clear();
    m_switchi::ecrit_switch(162, sw162);
    f.imprime_ticket_sans_reglement();
    EXPECT_EQ(messages.size(), sw162 == 0 ? 1u : 0u) << sw162;
    EXPECT_EQ(g.code_reglement_ticket, "XXX") << sw162;
    EXPECT_FALSE(appels.empty()) << sw162;
  }
  EXPECT_EQ(reimpressions, 1);
}

TEST_F(Ecran, InvoiceMarkerAndUserLabel) {
  ticket::courant().demande_facture(false);
  // The two markers replace each other: the first press shows Label6 alone, the second Label6_inv
  // alone.
  f.bascule_mode_facture();
  EXPECT_TRUE(f.Label6.visible());
  EXPECT_FALSE(f.Label6_inv.visible());
  f.bascule_mode_facture();
  EXPECT_FALSE(f.Label6.visible());
  EXPECT_TRUE(f.Label6_inv.visible());
  devant_le_clavier(f.Label6_inv);
}

// The discount and free-product markers, shown by their keys, stand in front of the keypad too.
TEST_F(Ecran, DiscountAndFreeProductMarkersRead) {
  const struct {
    const char* nom;
    std::function<void()> montre;
    ui::Label& marque;
  } cas[] = {
      {"remise",
       [] {
         g.remise_client = 10;
         client_ticket::affiche_remise();
       },
       f.Label4},
      {"gratuit (Ctrl+F6)",
       [] {
         int k = ui::vbKeyF1 + 5;
         reglement::Form_KeyDown(k, ui::vbCtrlMask);
       },
       f.prdgratuit},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    // Both markers are taken off first, so the one seen visible was shown by this row's own call.
    ticket::courant().marque_remise("");
    ticket::courant().marque_gratuit(false);
    c.montre();
    ASSERT_TRUE(c.marque.visible());
    devant_le_clavier(c.marque);
  }
  g.remise_client = 0;
}

TEST_F(Ecran, FoldersLabelShowsTheDataFolders) {
  bool montre = false;
  host->respond("lisdoss", [&](ui::Driver& d) {
    montre = true;
    d.form().unload();
  });
  f.Label19.set_visible(true);  // the restaurant layout puts the table number in its place
  ui::Driver(f).click("Label19");
  EXPECT_TRUE(montre);
}

TEST_F(Ecran, RentalCommandsRefuseATicketInProgressAndLoadAnInvoicedBooking) {
  g.mode_location = 1;
  int chargements = 0;
  formcais1::voisins_actions().recupere_en_correction = [&] { ++chargements; };
  g.total_ticket = 4;
  // A total of 4 is enough to count as a ticket in progress. Both commands stop before opening a
  // screen, so ecrans is still empty after the loop.
  for (int bouton : {0, 2}) {
    messages.clear();
    f.bt_prog_Click(bouton);
    ASSERT_EQ(messages.size(), 1u) << bouton;
    EXPECT_EQ(messages[0].texte, "Fonction interdite avec un ticket en cours, vous devez le terminer ou le mettre en attente !");
  }
  EXPECT_TRUE(ecrans.empty());

  // The reservation command plans the chosen article; a prepared ticket is loaded, once.
  g.total_ticket = 0;
  // The picker answers with a text in which the article number starts at character 82: 81 blanks,
  // then 7, gives recacon:7.
  reponses["lit_art"] = std::string(81, ' ') + "7";
  CAISSE::enregistre_ecran("recacon", [this] {
    ecrans.push_back("recacon:" + std::to_string(g.no_article));
    // This reply asks for the prepared ticket to be loaded, and it has to be emptied once used.
    // Otherwise the next command, whose screen gives no reply of its own, could load the same
    // ticket again; chargements staying at 1 checks this.
    g.reponse_location = "#RRC#RECUPRS#";
  });
  f.bt_prog_Click(2);
  EXPECT_EQ(ecrans, (std::vector<std::string>{"lit_art:#L#", "recacon:7"}));
  EXPECT_EQ(chargements, 1);
  EXPECT_EQ(g.reponse_location, "");
  CAISSE::enregistre_ecran("recaconrecap", [this] { ecrans.push_back("recaconrecap"); });
  f.bt_prog_Click(0);
  EXPECT_EQ(ecrans.back(), "recaconrecap");
  EXPECT_EQ(chargements, 1);
}

}  // namespace
