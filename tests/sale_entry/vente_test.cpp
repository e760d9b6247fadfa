// A typed or scanned code through the sales screen's Enter key: the priced item line, free
// amounts, refusals, codes not found, confirmation, linked and composed articles, the error
// report and the amounts that do not fit.
#include <algorithm>
#include <stdexcept>

#include "common/base/text.h"
#include "common/integrity/Modclclry.h"
#include "common/tillservices/CAISSE_services.h"
#include "common/startup/CAISSE_demarrage.h"
#include "common/stores/CAISSE.h"
#include "fixture.h"
#include "till/sales_screen/touches_rapides.h"
#include "till/payment/numero_annule.h"
#include "till/ticket/courant.h"

namespace {

// The columns of a ticket line, built by hand: a label on 20 characters, the sign, the amount
// right-aligned on 8, a blank and the family letter, 31 in all, then 10 blanks. The tags follow,
// with the reference padded to 15, and 3 blanks bring the text to 75. One blank more or less
// shifts all that comes after it.
const std::string kCroissant = "Croissant" + std::string(11, ' ') + "+" + "   13.50" + " A" + std::string(10, ' ') +
                               "#U4.50 #Q3.00 #R" + "CRO001" + std::string(9, ' ') + std::string(3, ' ');

// Puts CRO001 at 4.50 on file before each test, so that a test scanning XCRO001 can rely on its
// price without adding the article.
class Vente : public VenteTest {
 protected:
  void SetUp() override {
    VenteTest::SetUp();
    ajoute({.reference = "CRO001", .designation = "Croissant", .prix = 4.50});
  }
};

TEST_F(Vente, AScannedArticleBecomesAPricedLine) {
  // The X in front marks a reference. Bare digits can be read as an amount: further down X1234
  // sells article 1234, while 10 is a free amount of 10.00.
  scanne("XCRO001", 3);
  // The price detail starts after column 100, whatever the length of the text before it: 75
  // characters padded to 100, then 18 of detail, give the 118 checked below.
  const std::string attendu = txt::pad_right(kCroissant, 100) + " ~A~?P?(4.50 x 3)~";
  ASSERT_EQ(lignes(), std::vector<std::string>{attendu});
  EXPECT_EQ(txt::len(attendu), 118);
  EXPECT_NE(g.ligne_papier.find("(4.50 x 3)                     \r\nCroissant           +   13.50 A\r\n"),
            std::string::npos)
      << g.ligne_papier;
  EXPECT_DOUBLE_EQ(g.total_ticket, 13.5);
  EXPECT_DOUBLE_EQ(g.quantite_saisie, 0);
  EXPECT_EQ(g.libelle_ligne, "Croissant" + std::string(11, ' '));
  EXPECT_EQ(appels, std::vector<std::string>{"afficheur:13.50"});
  // Rates are stored from index 1. The price includes the tax, so base and tax are added and
  // compared with 13.50: at 20 % they would be about 11.25 and 2.25.
  ASSERT_EQ(g.nb_taux_presents, 1);
  EXPECT_DOUBLE_EQ(g.taux_presents[1], 20);
  EXPECT_NEAR(g.cumul_tva_base[1] + g.cumul_tva_taxe[1], 13.5, 1e-9);
  EXPECT_TRUE(messages.empty());

  // Clearing the lines leaves the total alone, hence 13.50 + 4.50 = 18 at the end of this test.
  ticket::courant().vide_lignes();
  scanne("XCRO001");
  ASSERT_EQ(f.ticket.list_count(), 1);
  const std::string seul = f.ticket.list(0);
  EXPECT_EQ(txt::len(seul), 100);
  EXPECT_NE(seul.find("+    4.50 A"), std::string::npos);
  EXPECT_NE(seul.find("#U4.50 #Q1.00 #RCRO001"), std::string::npos);
  EXPECT_DOUBLE_EQ(g.total_ticket, 18);
}

TEST_F(Vente, TagsFollowTheLineAndTheFamilyDecidesLabelAndTax) {
  ajoute({.reference = "9900000000017", .designation = "Consigne", .prix = 1, .famille = "Z"});
  ajoute({.reference = "PTS", .designation = "Pain aux points", .prix = 2, .points = 3});
  m_switchi::ecrit_switch(62, 1);
  g.utilisateur_fichier = 3;
  m_switchi::ecrit_switch(23, 1);  // codes "99..." are articles, not vouchers
  scanne("9900000000017");
  scanne("XPTS");
  ASSERT_EQ(f.ticket.list_count(), 2);
  const std::string z = f.ticket.list(0);
  EXPECT_EQ(txt::left(z, 31), std::string(20, ' ') + "+    1.00 Z");
  // Counting from 1, the reference starts after 31 + 10 + 16 = 57 characters, so its 13 digits end
  // at column 70. The tag made from user number 3 follows after one blank.
  EXPECT_EQ(txt::mid(z, 70, 6), "7 #V03");  // trailing blanks go, the columns stay
  EXPECT_EQ(g.nb_taux_presents, 1);          // family "Z" books no tax; the points line does
  const std::string p = f.ticket.list(1);
  EXPECT_EQ(p.substr(p.size() - 111), " #V03 #PTS3" + std::string(100, ' '));
}

TEST_F(Vente, TheBarcodeThresholdSeparatesAmountsFromCodes) {
  // Nine digits are still an amount, shown as typed with its zeros, while the ten digits scanned
  // below are looked up as a code.
  scanne("000000012");
  EXPECT_EQ(appels, (std::vector<std::string>{"afficheur:000000012", "totaux:000000012:"}));
  EXPECT_TRUE(messages.empty());
  appels.clear();
  g.total_ticket = 0;
  // String positions start at 0, so index 6 is right 7. Without it an unknown code is refused by a
  // message; with it the creation would be offered.
  g.droits_utilisateur[6] = '0';
  scanne("1234567890");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].texte, "Article reference / code barre inconnu !");
  EXPECT_DOUBLE_EQ(g.total_ticket, 0);
}

TEST_F(Vente, AFreeAmountTakesTheTicketDiscount) {
  g.remise_client = 10;
  g.coef_remise = 0.9;
  // Ten percent off 10.00 is 1.00, so 9.00 reaches the display and the total, and the discount
  // travels in the tag #(1.00X.
  scanne("10");
  EXPECT_DOUBLE_EQ(g.total_remises, 1);
  EXPECT_DOUBLE_EQ(g.total_ticket, 9);
  EXPECT_EQ(appels, (std::vector<std::string>{"afficheur:9.00", "totaux:9.00:#(1.00X"}));

  appels.clear();
  // 2.5 x 4 is 10.00 again. The discount applies to the multiplied amount, and both running sums
  // grow by the same steps: discounts 1 + 1, total 9 + 9.
  scanne("2.5", 4);
  EXPECT_DOUBLE_EQ(g.total_remises, 2);
  EXPECT_DOUBLE_EQ(g.total_ticket, 18);
  EXPECT_EQ(appels.back(), "totaux:9.00:#(1.00X");
  EXPECT_DOUBLE_EQ(g.quantite_saisie, 0);
}

TEST_F(Vente, TotalOnAnEmptyScreenOpensATicketAndAddsNoLine) {
  // Flags of this kind hold -1 for true and 0 for false. The previous ticket is over but one of
  // its lines is still listed, and that line must not pass into the ticket the key opens.
  g.ticket_vide = -1;
  ticket::courant().ajoute_ligne("ligne d'un ticket fini");
  f.traite_touche_saisie(14);
  EXPECT_EQ(appels.at(0), "ouvre_ticket");
  EXPECT_EQ(f.ticket.list_count(), 0);
  EXPECT_DOUBLE_EQ(g.total_ticket, 0);
}

TEST_F(Vente, RefusalsAddNoLine) {
  ajoute({.reference = "PEU", .designation = "Peu en stock", .prix = 1, .stock = 2});
  ajoute({.reference = "LIBRE", .designation = "Sans stock", .prix = 1, .stock = 0, .mode_stock = "1"});
  struct Cas {
    const char* nom;
    std::function<void()> prepare;
    std::string code;
    double quantite;
    std::string message;
    // Tells whether the ticket is opened before the refusal. Unclosed days and the archive stop
    // the sale ahead of that; the other refusals in the table come after it.
    bool ouvre;
  };
  // The prepare function of a row sets up one reason for refusal, on a state where nothing else
  // refuses. For the last row 99990 + 3 x 4.50 = 100003.50, beyond what the till accepts.
  const Cas cas[] = {
      {"unclosed days", [] { g.clotures_en_retard = -1; }, "XCRO001", 0,
       "Saisie interdite vous avez des journées non cloturées !", false},
      {"archive", [] { g.consultation_archive = -1; }, "XCRO001", 0, "Version Consultation, saisie interdite !", false},
      {"unknown without right 7", [] { g.droits_utilisateur[6] = '0'; }, "0000000000000", 0,
       "Article reference / code barre inconnu !", true},
      {"stock", [] { g.option_code_86 = -1; }, "XPEU", 3,
       "Vous n'avez pas assez d'articles en stock, vente impossible !", true},
      {"deposit ticket", [] { g.depot_pressing_ouvert = -1; }, "XCRO001", 0, "Article non géré en dépôt !", true},
      {"too large", [] { g.total_ticket = 99990; }, "XCRO001", 3,
       "Le total du ticket dépasserait la capacité de la caisse, saisie refusée !", true},
  };
  for (const Cas& c : cas) {
    // The rows share the globals, so each one starts from the same state: a flag left by the row
    // before could refuse the sale with the wrong message.
    g.clotures_en_retard = g.consultation_archive = g.option_code_86 = g.depot_pressing_ouvert = 0;
    g.droits_utilisateur = std::string(60, '1');
    g.total_ticket = 0;
    c.prepare();
    // Read after prepare, because the last row sets the total itself.
    const double avant = g.total_ticket;
    messages.clear();
    appels.clear();
    g.ticket_vide = -1;
    scanne(c.code, c.quantite);
    ASSERT_EQ(messages.size(), 1u) << c.nom;
    EXPECT_EQ(messages[0].texte, c.message) << c.nom;
    EXPECT_EQ(f.ticket.list_count(), 0) << c.nom;
    EXPECT_DOUBLE_EQ(g.total_ticket, avant) << c.nom;
    EXPECT_EQ(!appels.empty() && appels[0] == "ouvre_ticket", c.ouvre) << c.nom;
  }
  g.option_code_86 = g.depot_pressing_ouvert = 0;
  g.total_ticket = 0;

  // With the payment code pending, TOTAL goes through on unclosed days; any other parameter
  // 86 sells beyond the stock, and so does an article without stock.
  g.clotures_en_retard = -1;
  f.saisie_au_reglement = -1;
  scanne("XCRO001");
  f.saisie_au_reglement = 0;
  g.clotures_en_retard = 0;
  scanne("XPEU", 3);
  g.option_code_86 = -1;
  scanne("XLIBRE", 3);
  // CRO001 on unclosed days, PEU sold 3 for a stock of 2 with the option off, and LIBRE, whose
  // mode_stock "1" lets it sell from a stock of 0 with the option on.
  EXPECT_EQ(f.ticket.list_count(), 3);
}

// A quick key's price and quantity serve its own sale: refused (stock, a reference gone), the
// next article scanned is sold at its own price, one unit.
TEST_F(Vente, AQuickKeysPriceAndQuantityNeverReachTheNextArticle) {
  ajoute({.reference = "PEU", .designation = "Peu en stock", .prix = 1, .stock = 2});
  struct Cas {
    const char* nom;
    std::string code;
    std::function<void()> prepare;
  };
  const Cas cas[] = {
      {"stock", "PEU", [] { g.option_code_86 = -1; }},
      {"reference gone", "GONE", [] { g.droits_utilisateur[6] = '0'; }},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    g.option_code_86 = 0;
    g.droits_utilisateur = std::string(60, '1');
    ticket::courant().vide_lignes();
    g.famille_touches = "a";
    ASSERT_TRUE(CAISSE::ouvre_touches_famille());
    enr_article touche;
    touche.reference = c.code;
    // These values differ from the 4.50 and 1.00 of CRO001, so whatever leaks out of the refused
    // key shows in the next line.
    touche.prix_achat = 3;
    touche.date_entree = "[0.10";
    ASSERT_TRUE(touche.write(CAISSE::fichier_touches_famille(), 2));
    c.prepare();
    messages.clear();
    vente::btrap_Click(0);
    ASSERT_EQ(f.ticket.list_count(), 0);
    g.option_code_86 = 0;
    g.droits_utilisateur = std::string(60, '1');
    g.saisie = "XCRO001";
    f.traite_touche_saisie(10);
    ASSERT_EQ(f.ticket.list_count(), 1);
    EXPECT_NE(f.ticket.list(0).find("+    4.50 A"), std::string::npos) << f.ticket.list(0);
    EXPECT_NE(f.ticket.list(0).find("#U4.50 #Q1.00 #RCRO001"), std::string::npos) << f.ticket.list(0);
  }
}

TEST_F(Vente, ACodeFoundNowhereOffersTheCreation) {
  std::vector<std::string> vus;
  host->respond("ch_crea", [](ui::Driver& d) { d.click("Label2"); });  // the text beside the article picture
  // The type is recorded along with the code: the empty end of "creartrap:3760000000001:" proves
  // that the "0" left in g.type_nouvelle_fiche was cleared before the dialog opened.
  host->respond("creartrap", [&](ui::Driver& d) {
    vus.push_back("creartrap:" + g.reference_a_creer + ":" + g.type_nouvelle_fiche);
    d.click("li_prog", 1);  // "Annuler"
  });
  g.type_nouvelle_fiche = "0";  // left by an earlier dialog: the creation starts without it
  scanne("3760000000001");
  host->respond("ch_crea", [](ui::Driver& d) { d.click("Image2"); });
  host->respond("ccli", [&](ui::Driver& d) {
    vus.push_back(d.visible("bt_prog", 1) ? "ccli" : "ccli:creation");
    d.form().unload();
  });
  vente::relais().valide_le_client = [&] { vus.push_back("valide_le_client"); };
  scanne("3760000000002");
  EXPECT_EQ(g.champ_recherche, "");  // the card code is no hint for the next message box
  host->respond("ch_crea", [](ui::Driver& d) { d.click("bt_prog", 0); });
  scanne("3760000000003");
  EXPECT_EQ(vus, (std::vector<std::string>{"creartrap:3760000000001:", "ccli:creation",
                                            "valide_le_client"}));
  EXPECT_EQ(f.ticket.list_count(), 0);
  EXPECT_TRUE(messages.empty());
}

// A code that sells nothing (unknown and left, or a new article created without its sale) ends
// the ticket it opened: no empty ticket stays open. That ticket showed the next number and took
// none, so none is voided and the next sale takes the number it showed.
TEST_F(Vente, ACodeThatSellsNothingLeavesNoTicketOpenAndSpendsNoNumber) {
  // The fixture's own version records the call as "ouvre_ticket". This test follows ticket
  // numbers, so the default opening is put back.
  vente::relais().ouvre_ticket = vente::relais_par_defaut().ouvre_ticket;
  for (const char* choix : {"annulée", "faite"}) {
    SCOPED_TRACE(choix);
    const bool creation = std::string(choix) == "faite";
    // No ticket here has the number -1, so if the dialog never opened, the check against 0 below
    // fails instead of passing by chance.
    int32_t numero = -1;
    std::string montre;
    host->respond("ch_crea", [](ui::Driver& d) { d.click("Label2"); });
    host->respond("creartrap", [&](ui::Driver& d) {
      numero = ticket::courant().numero();
      montre = f.Label1.caption();
      // The article is put on file here and the dialog is then cancelled, which gives an article
      // created without its sale.
      if (creation) ajoute({.reference = g.reference_a_creer, .designation = "Neuf", .prix = 2});
      d.click("li_prog", 1);
    });
    f.vide_ticket();
    const auto prevu = static_cast<int32_t>(Modclclry::numero_document_prevu());
    scanne(creation ? "3760000000011" : "3760000000012");
    // The ticket is open under number 0 while the label shows the expected number. Taking the
    // number at opening would leave a gap in the sequence whenever a code sells nothing.
    EXPECT_EQ(numero, 0);
    EXPECT_EQ(montre, "05-03-2024 - N° : " + txt::zeros(prevu, 5));
    EXPECT_EQ(f.ticket.list_count(), 0);
    EXPECT_EQ(g.ticket_vide, -1);
    EXPECT_EQ(ticket::courant().etat(), ticket::Etat::ferme);
    EXPECT_EQ(Modclclry::numero_document_prevu(), prevu);
    EXPECT_FALSE(numero_annule::deja_annule(prevu, dates::today()));
    scanne("XCRO001");
    EXPECT_EQ(ticket::courant().numero(), prevu);
    EXPECT_EQ(f.Label1.caption(), "05-03-2024 - N° : " + txt::zeros(prevu, 5));
    EXPECT_EQ(f.ticket.list_count(), 1);
  }
}

TEST_F(Vente, LargeOrSensitiveSalesAreConfirmed) {
  ajoute({.reference = "CHER", .designation = "Montre", .prix = 250});
  ajoute({.reference = "GRATUIT", .designation = "Offert", .prix = 0, .confirmation = "1"});
  // 4 x 250 = 1000 passes without a question and 5 x 250 = 1250 asks, so the limit lies between
  // the two.
  scanne("XCHER", 4);
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(f.ticket.list_count(), 1);

  reponse = [](ui::Driver& d) { d.click("bt_prog", 4); };  // "Non"
  scanne("XCHER", 5);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].mode, 4);
  EXPECT_TRUE(messages[0].image);
  EXPECT_EQ(messages[0].texte,
            "#A#ON|Vous avez demandé la vente de :\r\n\r\n5.00 article(s) Montre\r\npour un prix standard de "
            "1250.00 €\r\n\r\nConfirmez la vente ?");
  EXPECT_EQ(f.ticket.list_count(), 1);
  EXPECT_DOUBLE_EQ(g.total_ticket, 1000);

  messages.clear();
  reponse = [](ui::Driver& d) { d.click("bt_prog", 6); };  // "Oui"
  host->respond("clav_num", [](ui::Driver& d) { d.key(ui::vbKeyReturn); });  // its price: none
  scanne("XGRATUIT");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(f.ticket.list_count(), 2);
}

TEST_F(Vente, LinkedAndComposedArticles) {
  // Linked to itself, which could go on without end: the sale stops after four linked lines. One
  // line plus four gives 5, and 5 x 2.00 gives 10.
  ajoute({.reference = "1234", .designation = "Boucle", .prix = 2, .lie = "1234", .mode_lie = "2"});
  ajoute({.reference = "MENU", .designation = "Menu", .prix = 9, .famille = "XX"});
  scanne("X1234");
  EXPECT_EQ(f.ticket.list_count(), 5);
  EXPECT_DOUBLE_EQ(g.total_ticket, 10);
  EXPECT_DOUBLE_EQ(g.prix_impose, 0);
  // The four linked lines carry the price detail of an untyped quantity of 1.
  EXPECT_EQ(f.ticket.list(4).substr(f.ticket.list(4).size() - 18), " ~A~?P?(2.00 x 1)~");
  scanne("XCRO001");
  EXPECT_DOUBLE_EQ(g.total_ticket, 14.5);

  // A linked article whose sale is refused leaves no imposed price behind.
  ajoute({.reference = "5678", .designation = "Avec alerte", .prix = 7, .lie = "9999", .mode_lie = "2"});
  ajoute({.reference = "9999", .designation = "Alerte", .prix = 3, .confirmation = "1"});
  reponse = [](ui::Driver& d) { d.click("bt_prog", 4); };  // "Non" to the linked article
  scanne("X5678");
  EXPECT_DOUBLE_EQ(g.prix_impose, 0);
  // 5 + 1 + 1: the article itself stays sold when the one linked to it is refused.
  EXPECT_EQ(f.ticket.list_count(), 7);
  scanne("XCRO001");
  EXPECT_NE(f.ticket.list(7).find("#U4.50"), std::string::npos);
  ASSERT_EQ(f.ticket.list_count(), 8);

  appels.clear();
  scanne("XMENU");
  EXPECT_EQ(appels, std::vector<std::string>{"compose:MENU"});
  EXPECT_EQ(f.ticket.list_count(), 8);
}

TEST_F(Vente, AFailingStepIsReportedAndTheNextRuns) {
  // Two steps fail in the same sale. The system error keeps its own code 13 in the report and the
  // plain exception gets 5. The ticket_attente failure is told first, so that step runs before
  // tarifs.
  vente::relais().tarifs = [](vente::VenteEnCours&) -> bool { throw std::runtime_error("tarif illisible"); };
  vente::relais().ticket_attente = []() -> bool { throw std::system_error(13, std::generic_category(), "type"); };
  scanne("XCRO001");
  ASSERT_EQ(messages.size(), 2u);
  // Compared by its beginning, because system_error adds the system's own wording after "type".
  EXPECT_TRUE(txt::starts_with(messages[0].texte, "Problème (mod1049) : 13 - type")) << messages[0].texte;
  EXPECT_EQ(messages[1].texte, "Problème (mod1051) : 5 - tarif illisible");
  EXPECT_EQ(f.ticket.list_count(), 1);
  EXPECT_DOUBLE_EQ(g.total_ticket, 4.5);
}

// A power-cut journal that refuses lines is told at the first of them, once for the ticket until
// it takes a line again; another ticket is told anew.
TEST_F(Vente, AJournalRefusalIsToldOnceForAnOutage) {
  bool refuse = true;
  vente::relais().journal_coupure = [&refuse](const std::string&) {
    if (refuse) throw std::runtime_error("Ecriture impossible dans le journal de coupure : disque plein");
  };
  const std::string dit = "Problème (mod1051) : 5 - Ecriture impossible dans le journal de coupure : disque plein";
  auto dits = [&] {
    return std::count_if(messages.begin(), messages.end(), [&](const auto& m) { return m.texte == dit; });
  };
  for (int i = 0; i < 3; ++i) scanne("XCRO001");
  EXPECT_EQ(dits(), 1);
  EXPECT_EQ(f.ticket.list_count(), 3);
  refuse = false;
  // One accepted line ends the outage. Of the two refusals after it the first is told and the
  // second is silent, which brings the count to 2.
  scanne("XCRO001");
  refuse = true;
  scanne("XCRO001");
  scanne("XCRO001");
  EXPECT_EQ(dits(), 2);
  // The outage goes on and just the ticket number changes; that is enough to be told again.
  ++g.numero_ticket;
  scanne("XCRO001");
  EXPECT_EQ(dits(), 3);
  EXPECT_EQ(f.ticket.list_count(), 7);
  // A new ticket not numbered yet is told too.
  ticket::courant().vide_lignes();
  scanne("XCRO001");
  EXPECT_EQ(dits(), 4);
  refuse = false;
  scanne("XCRO001");
}

TEST_F(Vente, QuestionsComeBeforeAnyWrite) {
  ajoute({.reference = "TOMATE", .designation = "Tomates", .prix = 3, .unite = "Ticket"});
  g.mode_vente_rapide = 1;
  m_switchi::ecrit_switch(47, 1);
  // Builds a step that records its name and returns true, which lets the sale go on. The step runs
  // later and keeps a copy of the pointer, so quoi must point to text that lasts, such as the
  // literals used here.
  auto note = [this](const char* quoi) {
    return [this, quoi](vente::VenteEnCours&) {
      appels.push_back(quoi);
      return true;
    };
  };
  vente::relais().blocs_cuisine = note("cuisine");
  vente::relais().billets = note("billets");
  vente::relais().mise_a_jour_stock = note("stock");
  vente::relais().detail = [](vente::VenteEnCours&) {
    g.suffixe_ligne = "  ~P~bien cuit~ ";
    return true;
  };
  vente::relais().tarifs = [this](vente::VenteEnCours&) {
    appels.push_back("tarifs");
    return false;  // a question that ends the sale
  };
  scanne("XTOMATE", 2);
  EXPECT_EQ(appels, std::vector<std::string>{"tarifs"});
  EXPECT_EQ(f.ticket.list_count(), 0);

  appels.clear();
  vente::relais().tarifs = note("tarifs");
  scanne("XTOMATE", 2);
  EXPECT_EQ(appels, (std::vector<std::string>{"tarifs", "cuisine", "billets", "stock", "afficheur:6.00"}));
  EXPECT_FALSE(f.cuisino.visible());

  // The price detail follows the detail texts already there.
  appels.clear();
  ajoute({.reference = "STEAK", .designation = "Steak", .prix = 12, .unite = "Détail"});
  scanne("XSTEAK", 2);
  ASSERT_EQ(f.ticket.list_count(), 2);
  const std::string l = f.ticket.list(1);
  // Of the three blanks, one follows the 100 columns and two belong to g.suffixe_ligne.
  EXPECT_EQ(l.substr(100), "   ~P~bien cuit~ ~A~?P?(12.00 x 2)~");
  EXPECT_NE(g.ligne_papier.find("(12.00 x 2)"), std::string::npos);
  EXPECT_NE(g.ligne_papier.find("bien cuit"), std::string::npos);
}

TEST_F(Vente, AnAmountTheColumnCannotHoldIsRefused) {
  ajoute({.reference = "YACHT", .designation = "Yacht", .prix = 123456.78});
  // Written with its decimals, 123456.78 takes 9 characters and the amount column has 8, so
  // 99999.99 is the largest that fits. The bare 123456 is an amount as well and becomes 123456.00.
  scanne("XYACHT");
  scanne("123456");
  ASSERT_EQ(messages.size(), 3u);  // the confirmation of a large amount first
  EXPECT_EQ(messages[1].texte, "Le montant 123456.78 dépasse la capacité d'une ligne de ticket, saisie refusée !");
  EXPECT_EQ(messages[2].texte, "Le montant 123456.00 dépasse la capacité d'une ligne de ticket, saisie refusée !");
  EXPECT_EQ(f.ticket.list_count(), 0);
  EXPECT_DOUBLE_EQ(g.total_ticket, 0);
  EXPECT_EQ(g.nb_taux_presents, 0);
}

}  // namespace
