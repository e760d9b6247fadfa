// The ticket on the sales screen: opening and numbering, the amount display and the validation
// of a ticket whose lines are written directly into the list.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "common/base/recfile.h"
#include "common/stores/m_switchi.h"
#include "common/datafiles/GES_CLI.h"
#include "common/datafiles/journal_records.h"
#include "common/datafiles/mm_ficajo.h"
#include "common/display/affig.h"
#include "common/display/gesaff.h"
#include "platform/ui/headless.h"
#include "tests/payment/lignes.h"
#include "tests/support/arret.h"
#include "tests/support/evenements.h"
#include "tests/support/postes.h"
#include "till/held_tickets/secoupure.h"
#include "till/loyalty/gescred.h"
#include "till/payment/multi_regl.h"
#include "till/sale_entry/reserves_ticket.h"
#include "till/payment/ouverture_ticket.h"
#include "till/payment/reglement.h"
#include "till/sales_screen/branche_ecran_vente.h"
#include "till/sales_screen/formcais1.h"
#include "till/ticket/courant.h"

namespace {

using testsupport::read_all;

using lignes::enr;
using lignes::texte;

std::vector<std::string> papier() {
  std::vector<std::string> out = txt::split(g.ligne_papier, "\r\n");
  if (!out.empty() && out.back().empty()) out.pop_back();
  return out;
}

class Ecran : public ::testing::Test {
 protected:
  lignes::Dossier d;
  ui::HeadlessScope host;
  formcais1& f = ui::the<formcais1>();
  std::vector<std::string> messages;
  std::string saisie;  // typed into an input box
  std::vector<std::string> appels;
  reglement::Suites suites_avant = reglement::suites();
  formcais1::Services services_avant = formcais1::services();

  void SetUp() override {
    branche_ecran_vente();
    host->respond("form97", [this](ui::Driver& m) {
      messages.push_back(g.msg_texte);
      if (!saisie.empty()) m.type(saisie).click("bt_prog", 6);
      else m.key(ui::vbKeyReturn);
    }, -1);
    reglement::Suites& s = reglement::suites();
    s.imprime_ticket_generic = [this] {
      appels.push_back("recu:" + g.date_document + ":" + std::to_string(g.num_ticket_document));
    };
    s.lance_cheque = [this](const std::string& chemin) {
      appels.push_back("cheque:" + chemin);
      return true;
    };
    formcais1::services().calcule_totaux = [] {};
    formcais1::services().affiche_afficheur = [this] { appels.push_back("afficheur"); };
    f.garde_validation = 0;
    ticket::courant().vide_lignes();
    f.initialise_ticket();
  }
  void TearDown() override {
    reglement::suites() = suites_avant;
    formcais1::services() = services_avant;
    f.unload();
  }
  void ligne(const std::string& l) { ticket::courant().ajoute_ligne(l); }
  std::string journal() const { return read_all(d.fichier("W_CAI028.WDO")); }
};

TEST_F(Ecran, OpeningNumbersTheTicketAndDrawsItsHeader) {
  CAIS_INI::ecrit_parametre(9, "41");
  CAIS_INI::ecrit_parametre(300, "Boulangerie");
  CAIS_INI::ecrit_parametre(301, "Martin");
  CAIS_INI::ecrit_parametre(303, "sans sa ligne 302");
  f.ouvre_ticket();
  EXPECT_EQ(g.numero_ticket, 42);
  EXPECT_EQ(f.Label1.caption(), "15-03-2026 - N° : 00042");
  EXPECT_EQ(f.Label1date.caption(), "Heure: 14:05");
  EXPECT_EQ(
      ouverture_ticket::texte_entete_coupure(f.Label1.caption(), g.utilisateur_fichier, g.num_poste, g.table_courante),
      "15-03-2026 - N° : 00042: #U:03 #P:00 #R:");
  const auto p = papier();
  ASSERT_EQ(p.size(), 18u);
  EXPECT_EQ(p[13], "  ");
  EXPECT_EQ(p[14], "    Boulangerie         Martin");
  EXPECT_EQ(p[15], std::string(31, '-'));
  EXPECT_EQ(p[16], " 15-03-2026   Ticket N° : 00042");
  EXPECT_EQ(p[17], std::string(31, '-'));

  // A reloaded ticket keeps its number and takes none; the next new one takes the next.
  g.garde_numero = -1;
  f.ouvre_ticket();
  EXPECT_EQ(g.numero_ticket, 42);
  EXPECT_EQ(papier()[16], " 15-03-2026   Ticket N° : 00042");
  EXPECT_EQ(g.garde_numero, 0);
  f.ouvre_ticket();
  EXPECT_EQ(g.numero_ticket, 43);
}

// Switch 15: a ticket without a table asks it, a table recalled with its ticket is only shown,
// and a click on the table shown asks it again.
TEST_F(Ecran, ATicketWithoutATableAsksIt) {
  formcais1::Voisins avant = formcais1::voisins();
  int demandes = 0;
  formcais1::voisins().demande_numero_table = [&] { ++demandes; };
  m_switchi::ecrit_switch(15, 1);
  for (const char* table : {"", "#N     "}) {
    g.table_courante = table;
    f.ouvre_ticket();
  }
  EXPECT_EQ(demandes, 2);
  g.table_courante = "#N00712";
  f.ouvre_ticket();
  EXPECT_EQ(demandes, 2);
  EXPECT_EQ(f.inforesto.caption(), "007");
  EXPECT_EQ(f.inforesto1.caption(), "12");
  f.inforesto.on_click();
  EXPECT_EQ(demandes, 3);
  m_switchi::ecrit_switch(15, 0);
  g.table_courante.clear();
  f.ouvre_ticket();
  EXPECT_EQ(demandes, 3);
  formcais1::voisins() = avant;
}

TEST_F(Ecran, AfterTheLastNumberComesOne) {
  CAIS_INI::ecrit_parametre(9, "99999");
  f.cre_numero_ticket();
  EXPECT_EQ(f.Label1.caption(), "15-03-2026 - N° : 00001");
}

// A power-cut journal that cannot take the header entry (a full disk) gives the ticket no number:
// none is taken that would be found nowhere, and the cashier is told why; once it can be written
// again the next ticket takes the next number.
TEST_F(Ecran, APowerCutJournalThatCannotBeWrittenGivesNoNumber) {
  CAIS_INI::ecrit_parametre(9, "41");
  secoupure::ferme_journal_coupure();
  const std::string coupure = secoupure::chemin_journal();
  std::filesystem::remove(coupure);
  ASSERT_TRUE(std::filesystem::create_directory(coupure));
  f.cre_numero_ticket();
  EXPECT_EQ(g.numero_ticket, 0);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].rfind("Aucun nouveau ticket ne peut être numéroté", 0), 0u) << messages[0];
  EXPECT_EQ(txt::trim(Modclclry::lit_valeur_cachee(9, 2, 8)), "") << "no number taken";
  std::filesystem::remove(coupure);
  f.cre_numero_ticket();
  EXPECT_EQ(g.numero_ticket, 42);
}

TEST(OuvertureTicket, ShopLinesAreCentredHalvesToEven) {
  struct Cas {
    int longueur, blancs;
  };
  for (const Cas c : {Cas{20, 7}, Cas{26, 4}, Cas{27, 4}, Cas{28, 3}, Cas{29, 2}, Cas{30, 2}}) {
    const std::string texte = std::string(static_cast<size_t>(std::min(c.longueur, 20)), 'x');
    const std::string suite = std::string(static_cast<size_t>(std::max(0, c.longueur - 20)), 'y');
    const std::string l = ouverture_ticket::ligne_boutique(texte, suite);
    EXPECT_EQ(l.size() - l.find_first_not_of(' '), size_t(c.longueur)) << c.longueur;
    EXPECT_EQ(l.find_first_not_of(' '), size_t(c.blancs)) << c.longueur;
  }
  EXPECT_EQ(ouverture_ticket::ligne_boutique("   ", "Martin"), "");
}

TEST(AmountDisplay, LargeAmountAndSegmentPlaces) {
  g = Globals{};
  EXPECT_EQ(reglement::texte_grand_montant(12.5, "0.00"), "    12.50");
  EXPECT_EQ(reglement::texte_grand_montant(12.345, "0.000"), "   123.45");
  EXPECT_EQ(reglement::texte_grand_montant(1234, "0"), "    12.34");
  EXPECT_EQ(reglement::texte_grand_montant(123456789, "0.00"), "456789.00");
  const auto m = reglement::masques_places("    12.50");
  EXPECT_EQ(m[0], "1111110");
  EXPECT_EQ(m[1], "1011011");
  EXPECT_EQ(m[2], "1101101");
  EXPECT_EQ(m[3], "0000110");
  for (int p = 4; p < 8; ++p) EXPECT_EQ(m[p], "0000000") << p;
  EXPECT_EQ(reglement::masques_places("    -2.00")[3], "0000001");
}

TEST_F(Ecran, AmountDisplayLightsTheSegmentsOrTheLabel) {
  g.total_ticket = 12.5;
  g.montant_affiche = "3";
  g.mode_affichage_total = 1;
  g.taux_devise_2 = 2;
  f.affiche_afficheur();
  EXPECT_EQ(g.texte_afficheur, "    12.50");
  EXPECT_TRUE(f.affiledd.visible());  // the black box under the segments, without text
  EXPECT_EQ(f.affiledd.caption(), "");
  EXPECT_TRUE(f.Line9[0].visible());    // place 0 shows 0: bottom lit
  EXPECT_FALSE(f.Line9[6].visible());   // and its middle dark
  EXPECT_TRUE(f.Line9[16].visible());   // place 1 shows 5: middle lit
  EXPECT_FALSE(f.Line9[40].visible());  // place 4 is dark
  EXPECT_EQ(f.ppu2.caption(), "12.50");
  EXPECT_EQ(f.devise2.caption(), "6.00");

  g.afficheur_texte = 1;
  g.mode_affichage_total = 0;
  f.affiche_afficheur();
  EXPECT_TRUE(f.affiledd.visible());
  EXPECT_EQ(f.affiledd.caption(), "     3.00");
}

// The tools menu unloads the sales screen and its closing shows it again: the segments drawn at
// the first showing stand again where they were, green above the black box, and light again.
TEST_F(Ecran, TheSegmentsComeBackWhenTheScreenIsLoadedAgain) {
  g.afficheur_texte = 0;
  g.mode_affichage_total = 1;
  g.total_ticket = 12.5;
  f.load_form();
  f.affiche_afficheur();
  struct Trait {
    int x1, y1, x2, y2, epaisseur;
    ui::Colour couleur;
    bool operator==(const Trait&) const = default;
  };
  auto trait = [&](int k) {
    const ui::Line& l = f.Line9[k];
    return Trait{l.x1(), l.y1(), l.x2(), l.y2(), l.border_width(), l.border_colour()};
  };
  std::vector<Trait> avant;
  for (int k : {0, 16, 57, 80}) avant.push_back(trait(k));
  f.unload();
  f.load_form();
  g.total_ticket = 12.5;
  f.affiche_afficheur();
  for (size_t i = 0; i < avant.size(); ++i) {
    const int k = std::vector<int>{0, 16, 57, 80}[i];
    EXPECT_TRUE(trait(k) == avant[i]) << "Line9(" << k << ")";
    EXPECT_GT(f.Line9[k].z(), f.affiledd.z()) << "Line9(" << k << ")";
  }
  EXPECT_TRUE(f.Line9[0].visible());
  EXPECT_FALSE(f.Line9[6].visible());
}

// A ticket of one article on family B paid in cash, its lines written as the sale entry does.
class Validation : public Ecran {
 protected:
  void SetUp() override {
    Ecran::SetUp();
    CAIS_INI::ecrit_parametre(9, "41");
    g.valeur_param_20 = -1;
    f.ouvre_ticket();
    ligne(lignes::article("Coca 33cl", "1.20", "B", "5449000000996"));
    ligne(lignes::separateur());
    ligne(lignes::total("1.20", "ESP"));
    g.total_ticket = 1.2;
    g.code_reglement_ticket = "ESP";
    g.nb_taux_presents = 2;
    g.taux_presents[1] = 20;
    g.cumul_tva_base[1] = 1.0;
    g.cumul_tva_taxe[1] = 0.2;
    g.taux_presents[2] = 5.5;
  }
  // Customer 1, MARTIN, owing `du` ("" nothing), attached to the ticket.
  static void client_martin(const std::string& du) {
    ASSERT_TRUE(GES_CLI::ouvre_clients());
    enr_fiche client = enr_fiche::read(GES_CLI::fichier_clients(), 2);
    client.nom = "MARTIN";
    client.zone_compte = txt::pad_right(du, 60);
    ASSERT_TRUE(client.write(GES_CLI::fichier_clients(), 2));
    g.rang_client_ticket = 1;
  }
  // A credit settlement of `montant` paid in cash, as the ticket the settlement key makes.
  void reglement_credit(const std::string& montant) {
    ticket::courant().vide_lignes();
    ligne(txt::pad_right("(Regl:CREDIT:" + montant + ")", 100));
    ligne(lignes::separateur());
    ligne(lignes::total(montant, "#M#"));
    g.total_ticket = txt::val(montant);
    g.code_reglement_ticket = "RCR";
    g.repartition_reglement = "ESP" + montant + "|";
  }
};

TEST_F(Validation, WritesTheTicketPrintsItAndClearsTheScreen) {
  g.credit_fidelite_utilise = g.badge_utilise = g.reglement_credit_en_cours = -1;
  g.montant_du = 12;
  f.valide_ticket();
  const std::string j = journal();
  ASSERT_EQ(recfile::get_i32(j, 118), 2);
  EXPECT_EQ(texte(enr(j, 2, 192), 86, 4), "B  L");
  EXPECT_EQ(texte(enr(j, 3, 192), 86, 4), "ESPT");
  EXPECT_EQ(recfile::get_i32(enr(j, 3, 192), 118), 42);
  EXPECT_TRUE(Modclclry::verifie_scellement().empty());
  EXPECT_EQ(appels, (std::vector<std::string>{"recu:15-03-2026:42"}));
  EXPECT_EQ(g.derniere_ligne_journal, 2);
  EXPECT_EQ(g.vendeur_ticket, "03");
  // The tax recap: the separator always, one line per rate with tax.
  const auto p = papier();
  EXPECT_EQ(p[16], std::string(31, '-'));
  EXPECT_EQ(p[17], "HT:   1.00 (20.00%) Tva:   0.20");
  // The ticket's data are cleared; the list stays without switch 29.
  EXPECT_EQ(g.numero_ticket, 0);
  EXPECT_EQ(g.code_reglement_ticket, "");
  EXPECT_EQ(f.ticket.list_count(), 3);
  EXPECT_EQ(f.garde_validation, 0);
  EXPECT_TRUE(messages.empty());
  // Nothing of this ticket's payment carries over to the next one.
  EXPECT_EQ(g.credit_fidelite_utilise, 0);
  EXPECT_EQ(g.badge_utilise, 0);
  EXPECT_EQ(g.reglement_credit_en_cours, 0);
  EXPECT_EQ(g.montant_du, 0);
}

// The discount label follows the discount that the next ticket keeps (switch 85) or not.
TEST_F(Validation, DiscountLabelRefreshedForTheNextTicket) {
  struct Cas {
    int switch_85;
    bool visible;
  };
  for (const Cas c : {Cas{0, false}, Cas{1, true}}) {
    SCOPED_TRACE(c.switch_85);
    m_switchi::ecrit_switch(85, c.switch_85);
    g.remise_client = 10;
    ticket::courant().marque_remise("Remise:10%");
    f.raz_donnees_ticket();
    EXPECT_EQ(f.Label4.visible(), c.visible);
    EXPECT_EQ(g.coef_remise, c.visible ? 0.9 : 1);
  }
}

TEST_F(Validation, TaxRecapLineForTenAtTwentyPercent) {
  g.cumul_tva_base[1] = 10;
  g.cumul_tva_taxe[1] = 2;
  f.valide_ticket();
  EXPECT_EQ(papier()[17], "HT:  10.00 (20.00%) Tva:   2.00");
}

TEST_F(Validation, ASecondClickDuringTheValidationWritesNothingMore) {
  reglement::suites().imprime_ticket_generic = [this] { f.valide_ticket(); };
  f.valide_ticket();
  EXPECT_EQ(messages, std::vector<std::string>{"Merci de ne pas faire de double clic sur les boutons !"});
  EXPECT_EQ(recfile::get_i32(journal(), 118), 2);
  EXPECT_EQ(f.garde_validation, 0);
}

TEST_F(Validation, NoTicketsPrintsNothing) {
  g.sans_ticket = 1;
  f.valide_ticket();
  EXPECT_TRUE(appels.empty());
  EXPECT_EQ(recfile::get_i32(journal(), 118), 2);
}

TEST_F(Validation, ChequeReferenceIsAskedCutAndJournalled) {
  ticket::courant().remplace_ligne(2, lignes::total("1.20", "CHQ"));
  g.code_reglement_ticket = "CHQ";
  g.paiement_cheque = "CHQ";
  g.impression_cheque = 1;
  saisie = "ABCDEFGHIJKLMNOPQRSTUVWXYZ1234";
  f.valide_ticket();
  ASSERT_EQ(messages, std::vector<std::string>{"Entrez la référence du cheque (Max 25 caracteres) ?"});
  EXPECT_EQ(txt::rtrim(texte(enr(journal(), 3, 192), 126, 56)),
            "0300:000000:  :#PTS0 #<ABCDEFGHIJKLMNOPQRSTUVWXY#");
  // The cheque companion gets record 21 of "provchq.wdo" and is started from the program folder.
  const std::string chq = read_all(d.programme.file("provchq.wdo"));
  ASSERT_EQ(chq.size(), 21u * 20);
  EXPECT_EQ(chq.substr(400), txt::pad_right("#CHQ#1.20", 20));
  EXPECT_EQ(appels.back(), "cheque:" + d.programme.file("qzicheque"));
  EXPECT_EQ(f.Timer1.interval(), 1000);
}

TEST_F(Validation, AChequeTicketOpensTheChequePrinterWithItsTotal) {
  std::vector<double> montants;
  reglement::suites().tm6000 = [&] { montants.push_back(g.montant_travail); };
  ticket::courant().remplace_ligne(2, lignes::total("1.20", "CHQ"));
  g.code_reglement_ticket = "CHQ";
  f.valide_ticket();
  EXPECT_EQ(montants, std::vector<double>{1.2});
  // Another payment mode leaves the cheque printer alone.
  f.ouvre_ticket();
  ligne(lignes::total("3.00", "ESP"));
  g.code_reglement_ticket = "ESP";
  f.valide_ticket();
  EXPECT_EQ(montants.size(), 1u);
}

// The payment window after a refused credit: cash 1.50, an excess line of 0.30.
void repli_plusieurs_modes(std::vector<std::string>& suite) {
  reglement::suites().multi_regl = [&] {
    suite.push_back("multi_regl:" + g.texte_travail);
    g.repartition_reglement = "ESP1.50|";
  };
  reglement::suites().apres_multi_regl = [&] {
    suite.push_back("trop percu");
    ticket::courant().ajoute_ligne(txt::pad_right(lignes::colonnes("Trop Perçu", "+", "0.30", "A"), 100));
    g.total_ticket = 1.5;
  };
  formcais1::services().calcule_totaux = [&] {
    if (txt::starts_with(g.montant_affiche, "-----"))
      ticket::courant().ajoute_ligne(lignes::separateur());
    else
      ticket::courant().ajoute_ligne(lignes::total(g.montant_affiche, g.code_reglement_special));
  };
}

void attend_total_plusieurs_modes(const std::string& j) {
  ASSERT_EQ(recfile::get_i32(j, 118), 3);
  EXPECT_EQ(texte(enr(j, 3, 192), 30, 20), "Trop Perçu          ");
  EXPECT_EQ(texte(enr(j, 3, 192), 89, 1), "L");
  const std::string t = enr(j, 4, 192);
  EXPECT_EQ(texte(t, 86, 4), "#M#T");
  EXPECT_EQ(texte(t, 60, 3), "#M#");  // characters 31-33 of the label
  EXPECT_EQ(recfile::get_f64(t, 74), 1.5);
  EXPECT_EQ(txt::trim(texte(t, 90, 28)), "##FICA:000001##");
  EXPECT_EQ(txt::trim(mm_ficajo::lit_annexe_reglement(1).texte), "ESP1.50|");
}

TEST_F(Validation, RefusedCreditFallsBackToSeveralModesAndEndsOnItsTotal) {
  ticket::courant().remplace_ligne(2, lignes::total("1.20", "CRE"));
  g.code_reglement_ticket = "CRE";
  std::vector<std::string> suite;
  reglement::suites().gescred = [&] {
    suite.push_back("gescred");
    g.texte_travail = "#ANNUCRED#";
  };
  repli_plusieurs_modes(suite);
  f.valide_ticket();
  EXPECT_EQ(suite, (std::vector<std::string>{"gescred", "multi_regl:#NOTCHCRED#", "trop percu"}));
  attend_total_plusieurs_modes(journal());
}

// The payment given up (the customer list left without a pick, or the payment window left by
// Escape after the credit was refused) stops the validation: the ticket stays on the screen with
// its number, nothing is journalled; the next total key journals it once under that number.
TEST_F(Validation, AGivenUpCreditKeepsTheTicketUnderItsNumberForTheNextTotalKey) {
  const std::string vide = journal();
  std::vector<std::string> suite;
  repli_plusieurs_modes(suite);
  reglement::suites().multi_regl = [&] {
    suite.push_back("multi_regl:" + g.texte_travail);
    g.code_reglement_special.clear();
    multi_regl::abandonnee = true;
  };
  ticket::courant().remplace_ligne(2, lignes::total("1.20", "CRE"));
  for (const bool liste_quittee : {true, false}) {
    SCOPED_TRACE(liste_quittee ? "liste quittée" : "règlements quittés");
    suite.clear();
    g.code_reglement_ticket = "CRE";
    reglement::suites().gescred = [&] {
      suite.push_back("gescred");
      g.texte_travail = "#ANNUCRED#";
      gescred::sans_client = liste_quittee;
    };
    f.valide_ticket();
    const std::vector<std::string> attendu =
        liste_quittee ? std::vector<std::string>{"gescred"} : std::vector<std::string>{"gescred", "multi_regl:#NOTCHCRED#"};
    EXPECT_EQ(suite, attendu);
    EXPECT_TRUE(reglement::validation_en_echec());
    EXPECT_EQ(f.Label1.caption(), "15-03-2026 - N° : 00042");
    EXPECT_EQ(f.ticket.list_count(), 1);
    EXPECT_EQ(f.garde_validation, 0);
    EXPECT_EQ(journal(), vide);
    EXPECT_TRUE(messages.empty()) << testing::PrintToString(messages);
    ligne(lignes::separateur());
    ligne(lignes::total("1.20", liste_quittee ? "CRE" : "ESP"));
  }
  g.code_reglement_ticket = "ESP";
  f.valide_ticket();
  EXPECT_FALSE(reglement::validation_en_echec());
  const std::string j = journal();
  ASSERT_EQ(recfile::get_i32(j, 118), 2);
  EXPECT_EQ(recfile::get_i32(enr(j, 2, 192), 118), 42);
  EXPECT_EQ(recfile::get_i32(enr(j, 3, 192), 118), 42);
}

// Until customer accounts exist, no account carries a credit: the ticket is paid otherwise.
TEST_F(Validation, CreditWithoutCustomerAccountsIsPaidOtherwise) {
  ticket::courant().remplace_ligne(2, lignes::total("1.20", "CRE"));
  g.code_reglement_ticket = "CRE";
  std::vector<std::string> suite;
  repli_plusieurs_modes(suite);
  f.valide_ticket();
  EXPECT_EQ(messages, std::vector<std::string>{"Les comptes clients ne sont pas encore disponibles : choisissez "
                                               "un autre mode de règlement."});
  EXPECT_EQ(suite, (std::vector<std::string>{"multi_regl:#NOTCHCRED#", "trop percu"}));
  attend_total_plusieurs_modes(journal());
}

// A badge payment has debited the account already: no credit dialog, and the receipt reads the
// customer as the file now holds it.
TEST_F(Validation, BadgePaymentMakesTheCustomerCurrentForTheReceipt) {
  ASSERT_TRUE(GES_CLI::ouvre_clients());
  enr_fiche c = enr_fiche::read(GES_CLI::fichier_clients(), 2);
  c.nom = "MARTIN";
  c.zone_compte = txt::pad_right("-12.00", 60);
  ASSERT_TRUE(c.write(GES_CLI::fichier_clients(), 2));
  g.rang_client_ticket = 1;
  g.fiche_client = enr_fiche{};
  ticket::courant().remplace_ligne(2, lignes::total("1.20", "CRE"));
  g.code_reglement_ticket = "CRE";
  g.paiement_badge = -1;
  std::string lu;
  reglement::suites().imprime_ticket_generic = [&] { lu = txt::trim(g.fiche_client.nom) + txt::trim(txt::left(g.fiche_client.zone_compte, 10)); };
  f.valide_ticket();
  EXPECT_EQ(lu, "MARTIN-12.00");
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(texte(enr(journal(), 3, 192), 86, 4), "CRE" "T");
}

// In touch-screen mode with parameter 1010 the post code is typed on the numeric keypad.
TEST_F(Validation, PostCodeOnTheNumericKeypadInTouchMode) {
  m_switchi::ecrit_switch(128, 1);
  CAIS_INI::ecrit_parametre(1010, "1");
  g.mode_tactile = 1;
  std::vector<std::string> claviers;
  host->respond("clav_num", [&](ui::Driver& d) {
    claviers.push_back("clav_num:" + g.msg_texte);
    d.type("75011").key(ui::vbKeyReturn);
  }, -1);
  host->respond("clavv", [&](ui::Driver& d) {
    claviers.push_back("clavv");
    d.key(ui::vbKeyEscape);
  }, -1);
  f.valide_ticket();
  EXPECT_EQ(claviers, std::vector<std::string>{"clav_num:Entrez le code postal ou le code Pays ?|"});
  EXPECT_TRUE(messages.empty());
  EXPECT_NE(journal().find("#\\75011|"), std::string::npos);
}

// The cash-back line reaches the paper image and the customer's second screen.
TEST_F(Validation, CashBackLineReachesTheSecondScreen) {
  gesaff::ouvre_second_ecran();
  g.ecran_client_nb_lignes = 0;
  g.texte_rendu_especes = "Rendu espèces          3.80";
  f.valide_ticket();
  EXPECT_EQ(papier()[15], "Rendu espèces          3.80");
  EXPECT_EQ(ui::the<affig>().gaf1.text_matrix(0, 0), " Rendu espèces       ");
  ui::the<affig>().unload();
}

// The states the power-cut journal of the post holds for ticket `numero`.
std::string etats_coupure(const lignes::Dossier& d, int numero) {
  const std::string octets = read_all(recfile::resolve(d.programme.file("W_seco99se.wdo")));
  char n[8];
  std::snprintf(n, sizeof n, "%05d", numero);
  std::string etats;
  for (size_t r = 256; r + 256 <= octets.size(); r += 256)
    if (octets.compare(r, 5, n) == 0) etats += octets[r + 6];
  return etats;
}

// A journal that cannot be written stops the validation: the ticket stays on the screen with its
// number, as it was before the total key (its totals lines taken off), nothing is marked
// validated; once the journal is back, the total key journals the ticket once under its number,
// without asking or adding anything twice.
TEST_F(Validation, AJournalThatCannotBeWrittenKeepsTheTicketForARetry) {
  CAISSE::fichier_journal().close();
  CAISSE::fichier_complement().close();
  std::remove(d.fichier("W_CAI028.WDO").c_str());
  ASSERT_TRUE(std::filesystem::create_directory(d.fichier("W_CAI028.WDO")));
  f.valide_ticket();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].rfind("Problème (mod1058) : ", 0), 0u) << messages[0];
  EXPECT_EQ(g.numero_ticket, 42);
  EXPECT_EQ(f.Label1.caption(), "15-03-2026 - N° : 00042");
  EXPECT_EQ(f.ticket.list_count(), 1);
  EXPECT_TRUE(reglement::validation_en_echec());
  EXPECT_EQ(g.code_reglement_ticket, "ESP");
  EXPECT_EQ(f.garde_validation, 0);
  EXPECT_TRUE(appels.empty());
  EXPECT_EQ(etats_coupure(d, 42).find('V'), std::string::npos);
  EXPECT_EQ(ticket::courant().etat(), ticket::Etat::echoue);
  EXPECT_EQ(ticket::courant().numero(), 42);

  std::filesystem::remove(d.fichier("W_CAI028.WDO"));
  // The total key puts its lines back, then validates.
  ligne(lignes::separateur());
  ligne(lignes::total("1.20", "ESP"));
  f.valide_ticket();
  EXPECT_FALSE(reglement::validation_en_echec());
  EXPECT_EQ(messages.size(), 1u);
  const std::string j = journal();
  ASSERT_EQ(recfile::get_i32(j, 118), 2);
  ASSERT_EQ(j.size(), 3u * 192);
  EXPECT_EQ(recfile::get_i32(enr(j, 2, 192), 118), 42);
  EXPECT_EQ(recfile::get_i32(enr(j, 3, 192), 118), 42);
  EXPECT_TRUE(Modclclry::verifie_scellement().empty());
  EXPECT_EQ(appels, (std::vector<std::string>{"recu:15-03-2026:42"}));
  const auto p = papier();
  EXPECT_EQ(p[16], std::string(31, '-'));
  EXPECT_EQ(p[17], "HT:   1.00 (20.00%) Tva:   0.20");
  EXPECT_EQ(p[14], " 15-03-2026   Ticket N° : 00042") << "the recap is on the paper once";
  EXPECT_EQ(g.numero_ticket, 0);
  EXPECT_EQ(ticket::courant().etat(), ticket::Etat::ferme);
}

// A validation that fails at the journal, then the cashier changes the ticket and validates
// again: the customer's account moves once, by the credit the journal holds, whatever the first
// attempt had moved; a ticket emptied after a failed credit gives the move back.
TEST_F(Validation, ARetriedValidationMovesTheAccountOnceForWhatIsJournalled) {
  struct Cas {
    const char* nom;
    const char* premier;   // the payment code of the failed attempt
    const char* second;    // of the retry; "" empties the ticket
    bool ligne_ajoutee;    // a second article before the retry
    double du;             // what the customer owes at the end
    int dialogues;         // credit dialogs confirmed
    const char* code_total;  // the payment code of the journalled total; "" nothing journalled
  };
  const Cas cas[] = {
      {"especes puis credit", "ESP", "CRE", false, 1.20, 1, "CRE"},
      {"credit puis especes", "CRE", "ESP", false, 0, 1, "ESP"},
      {"credit puis annulation", "CRE", "", false, 0, 1, ""},
      {"credit puis credit", "CRE", "CRE", false, 1.20, 1, "CRE"},
      {"credit puis credit plus grand", "CRE", "CRE", true, 2.40, 2, "CRE"},
      {"carte puis cheque", "CB ", "CHQ", false, 0, 0, "CHQ"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    ASSERT_NO_FATAL_FAILURE(client_martin(""));
    int dialogues = 0;
    reglement::suites().gescred = [&] {
      host->respond("gescred", [&](ui::Driver& d) {
        ++dialogues;
        d.click("bt_prog", 0);
      });
      ui::the<gescred>().show_modal();
    };
    auto paye = [&](const char* code, const char* montant) {
      g.code_reglement_ticket = code;
      g.paiement_cheque = std::string(code) == "CHQ" ? "CHQ" : "";
      ligne(lignes::separateur());
      ligne(lignes::total(montant, code));
    };
    // The journal set aside, a folder in its place: the first attempt cannot write it.
    const long avant = recfile::get_i32(journal(), 118);
    CAISSE::fichier_journal().close();
    CAISSE::fichier_complement().close();
    const std::string chemin = d.fichier("W_CAI028.WDO");
    if (std::filesystem::exists(chemin)) std::filesystem::rename(chemin, chemin + ".mis");
    ASSERT_TRUE(std::filesystem::create_directory(chemin));
    ticket::courant().vide_lignes();
    ligne(lignes::article("Coca 33cl", "1.20", "B", "5449000000996"));
    paye(c.premier, "1.20");
    m_switchi::ecrit_switch(79, 1);  // no cheque reference asked
    f.valide_ticket();
    ASSERT_TRUE(reglement::validation_en_echec());
    std::filesystem::remove(chemin);
    if (std::filesystem::exists(chemin + ".mis")) std::filesystem::rename(chemin + ".mis", chemin);
    if (c.ligne_ajoutee) {
      ligne(lignes::article("Coca 33cl", "1.20", "B", "5449000000996"));
      g.total_ticket = 2.4;
    }
    if (*c.second) {
      paye(c.second, c.ligne_ajoutee ? "2.40" : "1.20");
    } else {
      ticket::courant().vide_lignes();
      g.total_ticket = 0;
      g.code_reglement_ticket.clear();
    }
    f.valide_ticket();
    EXPECT_FALSE(reglement::validation_en_echec()) << testing::PrintToString(messages);
    EXPECT_EQ(dialogues, c.dialogues);
    EXPECT_DOUBLE_EQ(compte_client::montant_du(GES_CLI::lit_fiche_client(1)), c.du);
    const std::string j = journal();
    const long n = recfile::get_i32(j, 118);
    if (*c.code_total) {
      ASSERT_EQ(n, avant + (c.ligne_ajoutee ? 3 : 2));
      EXPECT_EQ(txt::trim(texte(enr(j, n + 1, 192), 86, 3)), c.code_total);
      EXPECT_EQ(texte(enr(j, n + 1, 192), 89, 1), "T");
    } else {
      EXPECT_EQ(n, avant);
    }
    EXPECT_TRUE(reserves_ticket::en_cours().empty());
    messages.clear();
    appels.clear();
    g.total_ticket = 1.2;
    f.garde_validation = 0;
    f.ouvre_ticket();
  }
}

// A credit settlement's ticket takes its amount off what the customer owes, once, under the
// customer file's lock: a debit written meanwhile by another post is kept.
TEST_F(Validation, ASettlementLowersWhatTheCustomerOwes) {
  ASSERT_NO_FATAL_FAILURE(client_martin("4.20"));
  reglement::suites().gescred = [&] {
    // Another post's credit sale lands while the dialog is open.
    GES_CLI::modifie_fiche_client(1, [](enr_fiche& c) {
      ecrit_sous_champ(c.zone_compte, compte_fiche::solde, "6.50");
      return true;
    });
    host->respond("gescred", [](ui::Driver& d) { d.click("bt_prog", 0); });
    ui::the<gescred>().show_modal();
  };
  reglement_credit("6.50");
  f.valide_ticket();
  EXPECT_FALSE(reglement::validation_en_echec()) << testing::PrintToString(messages);
  EXPECT_DOUBLE_EQ(compte_client::montant_du(GES_CLI::lit_fiche_client(1)), 0);
}

// Credit sales on one post and settlements on another at the same time: the customer owes what
// the journal's credits come to less its settlements.
TEST_F(Validation, CreditsAndSettlementsOnTwoPostsAddUpInTheAccount) {
  ASSERT_NO_FATAL_FAILURE(client_martin(""));
  constexpr int kTickets = 4;
  testsupport::en_parallele(2, [&](int poste) {
    g.num_poste = static_cast<int16_t>(poste + 1);
    const std::string programme = g.chemin_programme + "poste" + std::to_string(poste);
    std::filesystem::create_directories(programme);
    g.chemin_programme = programme + "/";
    reglement::suites().gescred = [&] {
      host->respond("gescred", [](ui::Driver& dlg) { dlg.click("bt_prog", 0); });
      ui::the<gescred>().show_modal();
    };
    for (int i = 0; i < kTickets; ++i) {
      f.garde_validation = 0;
      f.ouvre_ticket();
      ticket::courant().vide_lignes();
      g.rang_client_ticket = 1;
      if (poste == 0) {
        ligne(lignes::article("Coca 33cl", "4.20", "B", "5449000000996"));
        ligne(lignes::separateur());
        ligne(lignes::total("4.20", "CRE"));
        g.total_ticket = 4.2;
        g.code_reglement_ticket = "CRE";
      } else {
        reglement_credit("1.00");
      }
      f.valide_ticket();
      if (reglement::validation_en_echec()) return 1;
    }
    return 0;
  });
  const std::string j = journal();
  const long n = recfile::get_i32(j, 118);
  double credits = 0, reglements = 0;
  for (long k = 1; k <= n; ++k) {
    const std::string l = enr(j, k + 1, 192);
    if (texte(l, 89, 1) != "T") continue;
    const enr_journal_ventes e = enr_journal_ventes::decode(l);
    if (txt::trim(e.code) == "CRE")
      credits += e.montant;
    else
      reglements += e.montant;
  }
  EXPECT_DOUBLE_EQ(credits, kTickets * 4.20);
  EXPECT_DOUBLE_EQ(reglements, kTickets * 1.00);
  EXPECT_NEAR(compte_client::montant_du(GES_CLI::lit_fiche_client(1)), credits - reglements, 1e-9);
}

// A till killed after the credit dialog wrote the account: at its next start the move is taken
// back when the ticket did not reach the journal (the ticket is then offered back and paid anew),
// kept when it did; a balance another post moved meanwhile is left and told.
TEST_F(Validation, AKillAfterTheAccountMoveIsPutRightAtTheNextStart) {
  struct Cas {
    const char* nom;
    bool journalise;       // killed once the ticket is journalled
    const char* ailleurs;  // the balance another post wrote after the kill; "" none
    double du;             // what the customer owes after the start
    size_t rendus;         // "Rendu" events of the account
    size_t avis;           // messages
  };
  const Cas cas[] = {
      {"tue avant le journal", false, "", 0, 1, 0},
      {"tue apres le journal", true, "", 1.20, 0, 0},
      {"solde change ailleurs", false, "5.00", 5.00, 0, 1},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    ASSERT_NO_FATAL_FAILURE(client_martin(""));
    const size_t rendus_avant = testsupport::messages_evenements("H3").size();
    g.code_reglement_ticket = "CRE";
    ticket::courant().vide_lignes();
    ligne(lignes::article("Coca 33cl", "1.20", "B", "5449000000996"));
    ligne(lignes::separateur());
    ligne(lignes::total("1.20", "CRE"));
    reglement::suites().gescred = [&] {
      host->respond("gescred", [&](ui::Driver& dlg) {
        dlg.click("bt_prog", 0);
        if (!c.journalise) ::_exit(0);
      });
      ui::the<gescred>().show_modal();
    };
    reglement::suites().encaisse_depots = [] { ::_exit(0); };
    testsupport::tue_pendant([&] { f.valide_ticket(); }, -1);
    ASSERT_DOUBLE_EQ(compte_client::montant_du(GES_CLI::lit_fiche_client(1)), 1.20);
    ASSERT_TRUE(std::filesystem::exists(note_reserves::chemin()));
    if (*c.ailleurs)
      GES_CLI::modifie_fiche_client(1, [&](enr_fiche& e) {
        ecrit_sous_champ(e.zone_compte, compte_fiche::solde, c.ailleurs);
        return true;
      });

    reserves_ticket::reprend_interrompues({});
    EXPECT_DOUBLE_EQ(compte_client::montant_du(GES_CLI::lit_fiche_client(1)), c.du);
    EXPECT_FALSE(std::filesystem::exists(note_reserves::chemin()));
    const std::vector<std::string> h3 = testsupport::messages_evenements("H3");
    size_t rendus = 0;
    for (size_t i = rendus_avant; i < h3.size(); ++i) rendus += h3[i] == "Rendu crédit client 1 1.20";
    EXPECT_EQ(rendus, c.rendus) << testing::PrintToString(h3);
    EXPECT_EQ(messages.size(), c.avis) << testing::PrintToString(messages);
    messages.clear();
    reglement::suites().encaisse_depots = nullptr;
    f.garde_validation = 0;
    f.ouvre_ticket();
  }
}

// Without the folder's secret no line can be sealed: the validation stops and writes nothing.
TEST_F(Validation, AnUnreadableSecretWritesNothing) {
  testsupport::write_all(d.fichier("WgsecrE21.wdo"), std::string(64, 'x'));
  EXPECT_FALSE(Modclclry::prepare_cle(false));
  f.valide_ticket();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].rfind("Problème (mod1058) : ", 0), 0u) << messages[0];
  EXPECT_NE(messages[0].find("clé de protection"), std::string::npos) << messages[0];
  EXPECT_EQ(recfile::get_i32(journal(), 118), 0);
  EXPECT_EQ(f.ticket.list_count(), 1);
}

}  // namespace
