// A customer order on the sales screen: recorded in the station's order file (texts, kinds, entry
// number, delivery), its failures keeping it on screen, the customer asked at the recording with
// switch 36, taken to the till (stock, number, delivery block), reopened and recorded again, and
// handed to the order correction and back.
#include <algorithm>
#include <filesystem>

#include "common/datafiles/GES_ART.h"
#include "common/datafiles/X_CAIS_22.h"
#include "common/datafiles/gesart.h"
#include "common/orders/comma_nouv.h"
#include "common/peripherals/icc.h"
#include "common/stores/CAIS_INI.h"
#include "tests/held_tickets/fixture.h"
#include "till/held_tickets/edit_com.h"
#include "till/sales_screen/formcais1_commande.h"
#include "till/ticket/courant.h"

namespace {

// Puts a filled order into the shared state, drives the sales screen through recording, taking
// back and correction, then checks raw 256-byte records, the screen list and the globals.
// Recording turns the customer's fields, the rates and the sale lines into records under one key;
// taking back feeds texts of the same form to the recall list, from which the screen is rebuilt.
// The first fixture prepares the order and the second adds an article file, so that stock
// movements show. To be recorded again under its old key, an order needs `g.commande_a_modifier`
// set, because a successful recording empties it.
std::string ligne_commande_ecran(const std::string& libelle, const std::string& montant, char famille,
                                 const std::string& jetons) {
  // The label fills 20 columns, the signed amount 9, and blanks frame the family letter, so the
  // tokens start at offset 20 + 9 + 1 + 1 + 1 = 32. Amounts must arrive already 9 wide, like "+
  // 12.00", or the columns shift.
  return txt::pad_right(libelle, 20) + montant + " " + std::string(1, famille) + " " + jetons;
}

// Stands at post 3 with an order being entered. The post number matters twice: it gives the file
// name `K_comm03.wco` and the leading "03" of the order key.
class CommandeEcran : public EcranCaisse {
 protected:
  // `#Q` carries the quantity and `#R` the article code. The second line has no `#R`, so it counts
  // in the total but moves no stock.
  const std::string pizza = ligne_commande_ecran("Pizza reine", "+   12.00", 'B', "#Q1 #RPIZ01 ");
  const std::string coca = ligne_commande_ecran("Coca", "+    3.00", 'B', "#Q1");

  void SetUp() override {
    // The base fixture goes first; the values below then replace whatever it has set.
    EcranCaisse::SetUp();
    g.num_poste = 3;
    g.utilisateur_courant = 3;
    g.format_montant = "0.00";
    // -1 and 0 are the flag values for true and false here: an order is being entered and the
    // ticket is not empty.
    g.mode_commande = -1;
    g.ticket_vide = 0;
    ticket::courant().signale_attente(false);
    ticket::courant().vide_rappel();
    // The title is padded to 39 columns and the entry number follows it. This 57 is what the
    // recording test expects at offset 237 of the order's records.
    ticket::courant().reprend_legende(txt::pad_right("Saisie de Commande", 39) + "57");
    g.reference_commande = "000123 du 15/12/2026";
    // The field names don't all match the recorded texts: `adresse_3` comes out as "#ville:",
    // `zone_06` as "#refer:" and `remise`, which holds the delivery time, as "#livra:".
    enr_fiche& fiche = g.fiche_facture;
    fiche.nom = "Dupont";
    fiche.adresse_1 = "1 rue Haute";
    fiche.adresse_2 = "Bat B";
    fiche.adresse_3 = "75001 Paris";
    fiche.telephone = "0102030405";
    fiche.zone_06 = "Sonner";
    fiche.remise = "19:30";
  }
  void TearDown() override {
    // The order file is closed before the base fixture tears down the rest.
    comma_nouv::ferme_fichier_commandes();
    // Tests install lambdas that capture their own local variables by reference, so the hook must
    // not outlive the test.
    formcais1_commande::saisie_client_commande() = nullptr;
    g.commande_a_modifier.clear();
    EcranCaisse::TearDown();
  }
  // The order on screen: its header lines, a blank line, a separator and the two sale lines at
  // one rate of 20.
  void commande_a_l_ecran() {
    // Seven lines go on screen but just two are sales. The others are there to show what the
    // recording leaves out and what the correction keeps.
    for (const std::string& l : {std::string(33, '-'), formcais1::formno("Commande : 000123 du 15/12/2026"),
                                 std::string("   "), std::string("-----"), pizza, coca,
                                 std::string("------------ Détail ------------")})
      ticket::courant().ajoute_ligne(l);
    // The figures agree with each other: 12 + 3 = 15 for the lines, and 12.5 + 2.5 = 15 for base
    // and tax. The rate arrays are filled from index 1.
    g.total_ticket = 15;
    g.nb_taux_presents = 1;
    g.taux_presents[1] = 20;
    g.cumul_tva_base[1] = 12.5;
    g.cumul_tva_taxe[1] = 2.5;
  }
  std::string fichier() const { return testsupport::read_all(d.fichier("K_comm03.wco")); }
  // A record holds the key at 0 (15 bytes), the text at 15 (200), the delivery at 215 (18), two
  // 32-bit numbers at 233 and 237, the kind at 253 and the line end at 254.
  static std::string type(const std::string& r) { return r.substr(253, 1); }
  static std::string texte(const std::string& r) { return txt::trim(r.substr(15, 200)); }
  // Returns a copy, so a list taken before an action can be compared with the screen after it.
  std::vector<std::string> ecran() const {
    std::vector<std::string> v;
    for (int i = 0; i < f.ticket.list_count(); ++i) v.push_back(f.ticket.list(i));
    return v;
  }
};

TEST_F(CommandeEcran, RecordingWritesTheOrderTextsUnderOneKeyThenClearsTheScreen) {
  commande_a_l_ecran();
  ASSERT_TRUE(f.ajoute_liste_commande());

  const std::string octets = fichier();
  // One header record and 20 order records: 15 for the customer and ticket texts, one rate, the
  // "#okpli:" mark, two sale lines and the end mark.
  ASSERT_EQ(octets.size(), 21u * 256);
  // The header counts the records behind it and not itself, hence 20 for a file of 21.
  EXPECT_EQ(recfile::get_i32(enr(octets, 1), 233), 20);
  // "03" is the post and "261215" the day, 15/12/2026, written year first. The key has 14
  // characters in a field of 15, so a blank follows it.
  const std::string cle = "03261215100000";
  std::string types;
  std::vector<std::string> textes;
  for (long r = 2; r <= 21; ++r) {
    const std::string e = enr(octets, r);
    EXPECT_EQ(e.substr(0, 15), cle + " ") << r;
    EXPECT_EQ(recfile::get_i32(e, 237), 57) << r;
    types += type(e);
    textes.push_back(texte(e));
  }
  // Read in step with the texts below: "E" opens with the name, "1" marks the name and address
  // block, "2" the "#refer:" text, "3" the delivery, "L" a sale line and "F" the end. The
  // remaining texts are "D".
  EXPECT_EQ(types, "EDDDDDDD11111" "23DDLLF");
  const std::vector<std::string> attendus = {
      "Dupont",
      "#numti:" + txt::trim(f.Label1.caption()),
      "#carte:000000",
      "#utili:000003",
      "#total:15.00",
      "#mmres:",
      "#gabon:",
      "#refco:000123 du 15/12/2026",
      "#nom  :Dupont",
      "#adres:1 rue Haute",
      "#adre2:Bat B",
      "#ville:75001 Paris",
      "#telep:0102030405",
      "#refer:Sonner",
      "#livra:19:30",
      "#rectv:     20.00     12.50      2.50",
      "#okpli:Ok pour les lignes",
      txt::trim(pizza + "  {}deja{}"),
      txt::trim(coca + "  {}deja{}"),
      "#okfin:Fin de ticket"};
  EXPECT_EQ(textes, attendus);
  // The delivery is also kept in a field of its own, on the "E" record; the "D" record after it
  // leaves that field blank.
  EXPECT_EQ(enr(octets, 2).substr(215, 18), txt::pad_right("19:30", 18));
  EXPECT_EQ(enr(octets, 3).substr(215, 18), std::string(18, ' '));

  // A successful recording also resets the ticket, so the next entry starts from an empty screen
  // and a zero total.
  EXPECT_EQ(f.ticket.list_count(), 0);
  EXPECT_EQ(g.total_ticket, 0);
  EXPECT_EQ(g.ticket_vide, -1);
}

TEST_F(CommandeEcran, TwoRatesGiveTwoRateTextsAndAnOrderWithoutLinesKeepsItsFrame) {
  // With a header line alone on screen there is no "L" record. What decides whether the order is
  // recorded is the total, not the number of lines.
  ticket::courant().ajoute_ligne(formcais1::formno("Commande : 000123 du 15/12/2026"));
  g.total_ticket = 10;
  g.nb_taux_presents = 2;
  g.taux_presents[1] = 5.5;
  g.cumul_tva_base[1] = 4.74;
  g.cumul_tva_taxe[1] = 0.26;
  g.taux_presents[2] = 20;
  g.cumul_tva_base[2] = 4.17;
  g.cumul_tva_taxe[2] = 0.83;
  ASSERT_TRUE(f.ajoute_liste_commande());
  const std::string octets = fichier();
  // Header, 15 customer and ticket texts, two rates, "#okpli:" and the end mark make 1 + 15 + 2 +
  // 1 + 1 = 20.
  ASSERT_EQ(octets.size(), 20u * 256);
  // The rate is written with two digits before the point, so 5.5 becomes "05.50", while the
  // amounts are padded with blanks.
  EXPECT_EQ(texte(enr(octets, 17)), "#rectv:     05.50      4.74      0.26");
  EXPECT_EQ(texte(enr(octets, 18)), "#rectv:     20.00      4.17      0.83");
  EXPECT_EQ(texte(enr(octets, 19)), "#okpli:Ok pour les lignes");
  EXPECT_EQ(type(enr(octets, 20)), "F");
}

// Nothing is lost when the order cannot be recorded: the screen keeps it, the key handler does
// not end it, nothing is printed and the cashier is told.
TEST_F(CommandeEcran, AnOrderThatCannotBeRecordedStaysOnScreen) {
  commande_a_l_ecran();
  const std::vector<std::string> avant = ecran();
  // A directory bearing the order file's name makes the file impossible to open, which forces the
  // failure without touching the code under test.
  std::filesystem::create_directory(d.fichier("K_comm03.wco"));
  CAIS_INI::ecrit_parametre(1290, "Cuisine            1");
  int fins = 0;
  // `voisins()` is shared by the whole program, so the set is copied and put back right after the
  // click, before any check runs.
  formcais1::Voisins sauve = formcais1::voisins();
  formcais1::voisins().fin_de_commande = [&] { ++fins; };
  // Goes through the key handler rather than the recording method, since the handler is what must
  // hold back the end of the order when the recording fails.
  f.bt_regl_Click(0);
  formcais1::voisins() = sauve;
  EXPECT_EQ(fins, 0);
  EXPECT_EQ(ecran(), avant);
  EXPECT_EQ(g.total_ticket, 15);
  ASSERT_FALSE(messages.empty());
  EXPECT_TRUE(txt::starts_with(messages.back(), "La commande n'a pas pu être enregistrée")) << messages.back();

  messages.clear();
  // With the directory gone the file could be created again, so the refusal that follows comes
  // from the zero total alone.
  std::filesystem::remove(d.fichier("K_comm03.wco"));
  g.total_ticket = 0;
  EXPECT_FALSE(f.ajoute_liste_commande());
  EXPECT_EQ(messages, std::vector<std::string>{"Le montant de la commande est nul, elle n'est pas enregistrée."});
  EXPECT_EQ(ecran(), avant);
  // The total is checked before the file is opened: not even a header has been written.
  EXPECT_FALSE(std::filesystem::exists(d.fichier("K_comm03.wco")));
}

TEST_F(CommandeEcran, Switch36AsksTheCustomerAtTheRecordingAndShowsItsBlockUnrecorded) {
  g.option_switch_36 = 1;
  g.option_commandes = 1;
  enr_fiche& fiche = g.fiche_facture;
  // The customer fields filled by the fixture are emptied, so what is recorded can come only from
  // the dialog.
  for (std::string* z : {&fiche.nom, &fiche.adresse_1, &fiche.adresse_2, &fiche.adresse_3, &fiche.zone_06,
                         &fiche.remise, &fiche.telephone})
    z->clear();
  int dialogues = 0;
  formcais1_commande::saisie_client_commande() = [&] {
    ++dialogues;
    g.fiche_facture.nom = "Martin";
    g.fiche_facture.adresse_3 = "Lyon";
    g.fiche_facture.remise = "24-12-2026";
  };
  commande_a_l_ecran();
  f.ajoute_liste_commande();
  EXPECT_EQ(dialogues, 1);
  const std::string octets = fichier();
  // Still 21 records although most customer fields are empty: an empty field keeps its record, and
  // positions stay fixed.
  ASSERT_EQ(octets.size(), 21u * 256);
  EXPECT_EQ(texte(enr(octets, 2)), "Martin");
  // Sale lines begin at record 19, after the header (1), 15 texts (2 to 16), the rate (17) and
  // "#okpli:" (18). The customer block shown on screen has added no record between them.
  EXPECT_EQ(texte(enr(octets, 19)), txt::trim(pizza + "  {}deja{}"));
  EXPECT_EQ(type(enr(octets, 20)), "L");

  // The block itself, on a zero total that records nothing; a reopened order is not asked again.
  g.commande_a_modifier = "03261201120000";
  g.total_ticket = 0;
  f.ajoute_liste_commande();
  f.ajoute_liste_commande();  // tried again: one block, the latest
  EXPECT_EQ(dialogues, 1);
  const std::vector<std::string> attendu = {"------------   NOM  ------------",
                                            formcais1::formno("Martin"),
                                            formcais1::formno("Lyon"),
                                            std::string(33, '-'),
                                            formcais1::formno("Livraison prévue le : 24-12-2026"),
                                            std::string(32, '-')};
  // The first recording had cleared the screen, so the block stands alone. Empty address and
  // telephone fields give no line.
  EXPECT_EQ(ecran(), attendu);
}

// Article PIZ01 (stock 10, exits 1) in an article file of its own.
class CommandeReprise : public CommandeEcran {
 protected:
  int32_t piz = 0;
  void SetUp() override {
    CommandeEcran::SetUp();
    ASSERT_TRUE(X_CAIS_22::ouvre_index());
    ASSERT_TRUE(gesart::ouvre_fichier_articles());
    // The article's number comes back positive on success, and its record is number + 1, as the
    // write and `article()` both use.
    piz = GES_ART::cree_article("PIZ01");
    ASSERT_GT(piz, 0);
    g.fiche_article.stock = 10;
    g.fiche_article.cumul_sorties = 1;
    ASSERT_TRUE(g.fiche_article.write(gesart::fichier_articles(), piz + 1));
    g.date_du_jour_2 = "15-12-2026";
  }
  void TearDown() override {
    // Both files are closed before the parent fixture tears down its own state.
    gesart::ferme_fichier_articles();
    X_CAIS_22::ferme_index();
    CommandeEcran::TearDown();
  }
  // Quantity 2 at 12.00 gives 24.00. With the other line at 3.00 the order totals 27, and the
  // stock should move by 2.
  const std::string pizza2 = ligne_commande_ecran("Pizza reine", "+   24.00", 'B', "#Q2 #RPIZ01 ");
  // What the orders list hands over for an order taken back.
  void liste_rendue() {
    ticket::courant().vide_rappel();
    for (const std::string& t :
         {std::string("Dupont"), "#numti:" + txt::pad_right("Saisie de Commande", 39) + "41", std::string("#carte:000000"),
          std::string("#utili:000005"), std::string("#total:27.00"), std::string("#mmres:"), std::string("#gabon:"),
          std::string("#refco:000099 du 14/12/2026"), std::string("#nom  :Dupont"), std::string("#adres:1 rue Haute"),
          std::string("#adre2:"), std::string("#ville:75001 Paris"), std::string("#telep:0102030405"),
          std::string("#refer:Sonner"), std::string("#livra:19:30"),
          std::string("#rectv:     20.00     22.50      4.50"), std::string("#okpli:Ok pour les lignes"),
          pizza2 + "  {}deja{}", coca + "  {}deja{}"})
      ticket::courant().ajoute_rappel(t);
    ticket::courant().signale_attente(true);
  }
  enr_article article() const { return enr_article::read(gesart::fichier_articles(), piz + 1); }
};

TEST_F(CommandeReprise, TakenToTheTillTheOrderBecomesANumberedTicketAndLeavesTheStock) {
  // The till must be free: no order in entry and an empty ticket. The customer is blanked too, so
  // the values checked later come from the recalled texts.
  g.mode_commande = 0;
  g.ticket_vide = -1;
  g.fiche_facture = enr_fiche{};
  g.total_ticket = 0;
  liste_rendue();
  f.reprend_commande();
  EXPECT_GT(g.numero_ticket, 0);
  EXPECT_EQ(g.total_ticket, 27);
  // The cashier changes from 3 to 5, the one named in "#utili:000005".
  EXPECT_EQ(g.utilisateur_courant, 5);
  EXPECT_EQ(g.reference_commande, "000099 du 14/12/2026");
  // Fields are joined by bars in a fixed order and an empty one keeps its place, hence the two
  // bars in a row for the missing second address line. The delivery time is not in it.
  EXPECT_EQ(g.bloc_livraison, "Dupont|1 rue Haute||75001 Paris|0102030405|Sonner|");
  EXPECT_EQ(g.nb_taux_presents, 1);
  // The waiting signal and the recall list are cleared once the order is on the till.
  EXPECT_EQ(f.Label10.caption(), "");
  EXPECT_FALSE(f.sig_attente.visible());
  EXPECT_EQ(f.List1.list_count(), 0);
  // Two units leave: stock 10 - 2 = 8, exits 1 + 2 = 3. The day is stamped in the article record
  // as well.
  EXPECT_EQ(article().stock, 8);
  EXPECT_EQ(article().cumul_sorties, 3);
  EXPECT_EQ(recfile::get_text(gesart::fichier_articles().read(piz + 1), 93, 10), "15-12-2026");
  bool montree = false;
  for (const std::string& l : ecran()) montree = montree || l == pizza2 + "  {}deja{}";
  EXPECT_TRUE(montree);

  // A ticket in progress refuses the next one, which stays waiting.
  messages.clear();
  liste_rendue();
  f.reprend_commande();
  EXPECT_EQ(messages,
            std::vector<std::string>{"Fonction interdite avec un ticket en cours, vous devez le terminer ou le mettre en attente !"});
  // The refusal comes before any effect: the stock has not moved a second time and the 19 recalled
  // texts are still there for a later try.
  EXPECT_EQ(article().stock, 8);
  EXPECT_EQ(f.List1.list_count(), 19);
}

TEST_F(CommandeReprise, AReopenedOrderKeepsItsEntryAndKeyAndIsRecordedAgainUnderIt) {
  // Starts a counter at 7 that differs from the order's own entry number, 41, so the two cannot be
  // confused in the checks.
  CAIS_INI::ecrit_parametre(660, "7");
  g.mode_commande = 0;
  g.fiche_facture = enr_fiche{};
  g.total_ticket = 0;
  g.ticket_vide = -1;
  g.cle_commande = "03261214090000";
  g.numero_saisie_commande = 41;
  for (auto [t, x] : std::vector<std::pair<std::string, std::string>>{
           {"E", "Dupont"}, {"D", "#total:27.00"}, {"L", pizza2}, {"F", "#okfin:Fin de ticket"}})
    ASSERT_TRUE(comma_nouv::ajoute_enregistrement_commande(t, x));
  comma_nouv::ferme_fichier_commandes();
  std::vector<std::string> textes;
  // Withdrawing the first set marks its records "-" in the file, which is what allows a new set
  // under the same key.
  ASSERT_EQ(comma_nouv::reprend_commande(d.fichier("K_comm03.wco"), "03261214090000", textes),
            comma_nouv::Reprise::reprise);
  g.commande_a_modifier = "03261214090000";
  liste_rendue();

  f.modification_commande();
  EXPECT_EQ(g.mode_commande, -1);
  EXPECT_EQ(f.Label1.caption(), txt::pad_right("Saisie de Commande", 39) + "41");
  // Reopening moves the counter from 7 to 8, yet the title keeps 41.
  EXPECT_EQ(txt::val(CAIS_INI::lit_parametre(660)), 8);
  // Reopening is not a sale: no ticket number is taken and the stock stays at 10.
  EXPECT_EQ(g.numero_ticket, 0);
  EXPECT_EQ(g.fiche_facture.nom, "Dupont");
  EXPECT_EQ(g.fiche_facture.adresse_3, "75001 Paris");
  EXPECT_EQ(g.fiche_facture.zone_06, "Sonner");
  EXPECT_EQ(g.fiche_facture.remise, "19:30");
  EXPECT_EQ(article().stock, 10);
  EXPECT_EQ(g.total_ticket, 27);

  ASSERT_TRUE(f.ajoute_liste_commande());
  // The key is forgotten once used. Without setting it again below, the next recording would not
  // be tied to the old order.
  EXPECT_TRUE(g.commande_a_modifier.empty());
  // A third set: taken back again and recorded again, under the same key.
  ASSERT_EQ(comma_nouv::reprend_commande(d.fichier("K_comm03.wco"), "03261214090000", textes),
            comma_nouv::Reprise::reprise);
  g.commande_a_modifier = "03261214090000";
  liste_rendue();
  f.modification_commande();
  ASSERT_TRUE(f.ajoute_liste_commande());
  const std::string octets = fichier();
  const long n = static_cast<long>(octets.size() / 256);
  std::vector<std::string> debuts;  // kind of each "E" record, in file order
  for (long r = 2; r <= n; ++r) {
    const std::string e = enr(octets, r);
    EXPECT_EQ(txt::trim(e.substr(0, 15)), "03261214090000") << r;
    // A withdrawn record loses its kind, so the opening records are found by their text. "#nom
    // :Dupont" does not match, as the whole text is compared.
    if (texte(e) == "Dupont") debuts.push_back(type(e));
  }
  // Two withdrawn sets and one live set: the file grows by appending and old records stay in
  // place.
  EXPECT_EQ(debuts, (std::vector<std::string>{"-", "-", "E"}));
  // Recorded with its first entry number.
  EXPECT_EQ(recfile::get_i32(enr(octets, n), 237), 41);
}

// The orders list's answer: "OK-MODIFS" reopens the order and opens its correction (already
// recorded, so in "COM:COR"), "OK" takes it to the till, "NO" does nothing. Ending the reopened
// order without recording it forgets its key.
TEST_F(CommandeReprise, TheOrdersListAnswerReopensOrTakesTheOrder) {
  g.mode_commande = 0;
  g.total_ticket = 0;
  g.ticket_vide = -1;
  std::string reponse_liste;
  // One scripted answer serves the three calls below. It reads `reponse_liste` by reference, so
  // each call gets the value set just before it.
  host->respond("commad", [&](ui::Driver& m) {
    liste_rendue();
    g.commande_a_modifier = reponse_liste == "OK-MODIFS" ? "03261214090000" : "";
    g.texte_travail = reponse_liste;
    m.form().unload();
  }, -1);
  std::vector<std::string> corrections;
  host->respond("edit_com", [&](ui::Driver& m) {
    // Notes the title and the mode the correction shows, then closes it without validating, which
    // leaves the reopened order as it was.
    corrections.push_back(g.titre_dialogue + " " + ui::the<edit_com>().mode.caption());
    m.form().unload();
  }, -1);

  reponse_liste = "NO";
  f.appel_liste_commandes();
  // The recall list had been filled even for "NO"; a total still at 0 shows that the answer
  // decides, not the presence of texts.
  EXPECT_EQ(g.total_ticket, 0);
  EXPECT_TRUE(corrections.empty());

  reponse_liste = "OK-MODIFS";
  f.appel_liste_commandes();
  EXPECT_EQ(g.mode_commande, -1);
  EXPECT_EQ(g.total_ticket, 27);
  EXPECT_EQ(corrections, std::vector<std::string>{"COM:COR COM:COR"});
  EXPECT_EQ(g.commande_a_modifier, "03261214090000");
  f.fin_de_commande();
  EXPECT_EQ(g.mode_commande, 0);
  EXPECT_TRUE(g.commande_a_modifier.empty());
  EXPECT_TRUE(g.fiche_facture.nom.empty());
  EXPECT_EQ(f.ticket.list_count(), 0);

  reponse_liste = "OK";
  f.appel_liste_commandes();
  EXPECT_GT(g.numero_ticket, 0);
  EXPECT_EQ(g.total_ticket, 27);
  // A single exit of 2 units although the order was loaded twice: only the passage to the till
  // touched the stock.
  EXPECT_EQ(article().stock, 8);
  EXPECT_EQ(corrections.size(), 1u);
}

// The order on screen goes to the correction in `icc.List1`; "OK" reloads what comes back, a
// closing without it leaves the screen alone.
TEST_F(CommandeEcran, TheCorrectionGetsTheOrderAndItsAnswerReloadsIt) {
  commande_a_l_ecran();
  std::vector<std::string> recu;
  host->respond("edit_com", [&](ui::Driver& m) {
    const ui::ListBox& l = ressources().List1;
    for (int i = 0; i < l.list_count(); ++i) recu.push_back(l.list(i));
    m.form().unload();
  });
  const std::vector<std::string> avant = ecran();
  f.lance_correction_commande();
  // Stops here if the list is too short, because the iterators below go up to `begin() + 13`.
  ASSERT_GE(recu.size(), 13u);
  const std::vector<std::string> tete(recu.begin(), recu.begin() + 11);
  EXPECT_EQ(tete, (std::vector<std::string>{"#numti:" + f.Label1.caption(), "#carte:000000", "#utili:000003",
                                             "#total:15.00", "#nom  :Dupont", "#adres:1 rue Haute", "#adre2:Bat B",
                                             "#ville:75001 Paris", "#telep:0102030405", "#refer:Sonner",
                                             "#livra:19:30"}));
  EXPECT_TRUE(txt::starts_with(recu[11], "#rectv:"));
  EXPECT_EQ(recu[12], "#okpli:Ok pour les lignes");
  // Every non-blank line, separators and text lines included.
  const std::vector<std::string> lignes(recu.begin() + 13, recu.end());
  // Six of the seven screen lines arrive; the blank one is dropped. The sale lines carry no
  // "{}deja{}" mark, unlike those written to the file.
  EXPECT_EQ(lignes, (std::vector<std::string>{std::string(33, '-'), formcais1::formno("Commande : 000123 du 15/12/2026"),
                                               "-----", pizza, coca, "------------ Détail ------------"}));
  EXPECT_EQ(ecran(), avant);

  host->respond("edit_com", [&](ui::Driver& m) {
    static_cast<edit_com&>(m.form()).supprime_ligne(1);
    static_cast<edit_com&>(m.form()).valide_correction();
  });
  f.lance_correction_commande();
  EXPECT_EQ(g.total_ticket, 3);
  const std::vector<std::string> apres = ecran();
  EXPECT_EQ(std::count(apres.begin(), apres.end(), pizza), 0);
  EXPECT_EQ(std::count(apres.begin(), apres.end(), coca), 1);

  // With a zero total the correction does not open at all, so this answer is never called.
  g.total_ticket = 0;
  bool ouvert = false;
  host->respond("edit_com", [&](ui::Driver& m) {
    ouvert = true;
    m.form().unload();
  });
  f.lance_correction_commande();
  EXPECT_FALSE(ouvert);
}

}  // namespace
