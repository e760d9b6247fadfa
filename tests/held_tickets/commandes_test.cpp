// Customer orders: the station's order file (header, appends, a damaged header, the taking back
// under the file's lock), the order number of parameter 2029, the opening of an order on the
// sales screen with its header lines, and the cancellation events of an order being entered.
#include <filesystem>
#include <functional>

#include "common/integrity/Modclclry.h"
#include "common/orders/comma_nouv.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/m_switchi.h"
#include "common/stores/reparation.h"
#include "tests/held_tickets/fixture.h"
#include "till/held_tickets/ecran_modules.h"
#include "till/sales_screen/formcais1_commande.h"
#include "till/ticket/courant.h"

namespace {

// Writes, damages and takes back orders in a real order file, then opens and cancels orders on the
// screen, checking the bytes, parameter 2029, the ticket lines and the event journal. Records go
// through the global key and entry number in `g`, and a withdrawn order stays in the file with its
// kind changed to "-". The fixture gathers repair reports and reads records and journal entries
// back for the tests. The hooks it and the tests install capture local state, so they are removed
// after each test.
class Commandes : public EcranCaisse {
 protected:
  std::vector<std::string> reparations;
  void SetUp() override {
    EcranCaisse::SetUp();
    // The callback writes into this fixture, so `TearDown` has to unset it before the object goes
    // away.
    regle_signale_reparation([this](const std::string& t) { reparations.push_back(t); });
  }
  void TearDown() override {
    comma_nouv::ferme_fichier_commandes();
    formcais1_commande::saisie_client_commande() = nullptr;
    regle_signale_reparation(nullptr);
    EcranCaisse::TearDown();
  }
  // Post 0 by default, which gives `K_comm00.wco`, the file the tests write to and damage.
  std::string fichier(int poste = 0) const { return testsupport::read_all(d.fichier(comma_nouv::nom_fichier_commandes(poste))); }
  static std::string type(const std::string& r) { return r.substr(253, 1); }
  static std::string cle(const std::string& r) { return txt::trim(r.substr(0, 15)); }
  static std::string texte(const std::string& r) { return txt::trim(r.substr(15, 200)); }
  // Opens the journal and reads entries from 1 up to the count, each asked for by its number as
  // text. What lies between the two-character code and position 15 is left out, so expected values
  // hold just code and message.
  std::vector<std::string> evenements() {
    std::vector<std::string> e;
    Modclclry::ouvre_journal_evenements();
    for (long k = 1; k <= Modclclry::nombre_entrees_journal(); ++k) {
      const std::string l = Modclclry::lit_entree_journal(std::to_string(k));
      e.push_back(txt::left(l, 2) + txt::mid(l, 15));  // the code, then the message
    }
    return e;
  }
  // One order under `cle_cmd`: "E", a "D" line, two sale lines, "F".
  void enregistre(const std::string& cle_cmd, const std::string& nom) {
    g.cle_commande = cle_cmd;
    for (auto [t, x] : std::vector<std::pair<std::string, std::string>>{
             {"E", nom}, {"D", "#refco:000042 du 15/12/2026"}, {"L", "Pizza reine"}, {"L", "Tiramisu"},
             {"F", "#okfin:Fin de ticket"}})
      ASSERT_TRUE(comma_nouv::ajoute_enregistrement_commande(t, x)) << comma_nouv::erreur();
  }
};

TEST_F(Commandes, TheFirstAppendWritesTheHeaderThenCountedRecordsAfterIt) {
  g.cle_commande = "00261215193000";
  g.numero_saisie_commande = 57;
  ASSERT_TRUE(comma_nouv::ouvre_fichier_commandes());
  ASSERT_TRUE(comma_nouv::ajoute_enregistrement_commande("E", "Dupont"));
  // The running count leaves the header out: 1 after the first append although the file then holds
  // two records.
  EXPECT_EQ(g.nb_enregistrements_commande, 1);
  ASSERT_TRUE(comma_nouv::ajoute_enregistrement_commande("L", "Pizza reine"));
  EXPECT_EQ(g.nb_enregistrements_commande, 2);

  const std::string octets = fichier();
  ASSERT_EQ(octets.size(), 3u * 256);
  const std::string tete = enr(octets, 1);
  EXPECT_EQ(tete.substr(0, 15), txt::pad_right("Initi", 15));
  // The header's mark sits in the 18 bytes that hold the delivery in an order record, and its date
  // is written month first.
  EXPECT_EQ(tete.substr(215, 18), txt::pad_right("#INIT#12-15-2026", 18));
  // Two records follow the header, so the count is 2 in a file of three.
  EXPECT_EQ(recfile::get_i32(tete, 233), 2);
  EXPECT_EQ(tete.substr(253, 3), "I\r\n");
  const std::string r = enr(octets, 3);
  EXPECT_EQ(r.substr(0, 15), "00261215193000 ");
  EXPECT_EQ(r.substr(15, 200), txt::pad_right("Pizza reine", 200));
  EXPECT_EQ(r.substr(215, 18), std::string(18, ' '));
  EXPECT_EQ(recfile::get_i32(r, 233), 0);
  // The entry number is copied from `g.numero_saisie_commande` into the record; the number at 233,
  // used as a count in the header, stays 0 here.
  EXPECT_EQ(recfile::get_i32(r, 237), 57);
  EXPECT_EQ(r.substr(253, 3), "L\r\n");
}

TEST_F(Commandes, ADamagedHeaderInFrontOfRecordsIsReportedAndItsOrdersKept) {
  enregistre("00261215193000", "Dupont");
  // Closing first means that the next append has to open the file again and meet the damaged
  // header.
  comma_nouv::ferme_fichier_commandes();
  std::string octets = fichier();
  // Overwrites bytes 215 to 232, the mark alone. The count at 233 and the records behind the
  // header are left as they were.
  octets.replace(215, 18, std::string(18, 'x'));
  testsupport::write_all(d.fichier("K_comm00.wco"), octets);

  enregistre("00261215200000", "Martin");
  // One report for five appends: the header is repaired once, and the later appends find it in
  // order.
  ASSERT_EQ(reparations.size(), 1u);
  EXPECT_NE(reparations[0].find("K_comm00.wco est endommagé"), std::string::npos) << reparations[0];
  const std::string apres = fichier();
  // Header, five old records and five new ones. The count is 10 again and the new order starts at
  // record 7, behind the old one.
  ASSERT_EQ(apres.size(), 11u * 256);
  EXPECT_EQ(recfile::get_i32(enr(apres, 1), 233), 10);
  EXPECT_EQ(texte(enr(apres, 2)), "Dupont");
  EXPECT_EQ(texte(enr(apres, 7)), "Martin");
  size_t copies = 0;
  // The damaged file is also set aside under a name of its own, and just one such copy may appear.
  for (const auto& e : std::filesystem::directory_iterator(d.donnees.path()))
    copies += e.path().filename().string().starts_with("K_comm00.wco.endommage");
  EXPECT_EQ(copies, 1u);
}

TEST_F(Commandes, TakingAnOrderBackWithdrawsEveryRecordOfItsKeyOnce) {
  enregistre("00261215193000", "Dupont");
  enregistre("00261215200000", "Martin");
  comma_nouv::ferme_fichier_commandes();
  const std::string chemin = d.fichier("K_comm00.wco");

  std::vector<std::string> textes;
  ASSERT_EQ(comma_nouv::reprend_commande(chemin, "00261215193000", textes), comma_nouv::Reprise::reprise);
  // The texts come back in file order, and the end mark is not among them.
  EXPECT_EQ(textes, (std::vector<std::string>{"Dupont", "#refco:000042 du 15/12/2026", "Pizza reine", "Tiramisu"}));
  const std::string octets = fichier();
  // Records 2 to 6 belong to the order taken back and 7 to 11 to the other one. The comparison
  // checks both sides: the first five must be "-" and the rest must not.
  for (long r = 2; r <= 11; ++r) EXPECT_EQ(type(enr(octets, r)) == "-", r <= 6) << r;

  // A second post looking for it afterwards finds it gone and changes nothing.
  EXPECT_EQ(comma_nouv::reprend_commande(chemin, "00261215193000", textes), comma_nouv::Reprise::deja_traitee);
  // The list still held the four texts of the first call; it is emptied, so a caller cannot load
  // the order twice from it.
  EXPECT_TRUE(textes.empty());
  EXPECT_EQ(fichier(), octets);

  // Recorded again under its key after a change, it can be taken back again.
  enregistre("00261215193000", "Dupont bis");
  comma_nouv::ferme_fichier_commandes();
  ASSERT_EQ(comma_nouv::reprend_commande(chemin, "00261215193000", textes), comma_nouv::Reprise::reprise);
  EXPECT_EQ(textes.front(), "Dupont bis");
}

TEST_F(Commandes, TheOrderNumberRunsFrom1To99999UnderTheParameterLock) {
  // What the parameter holds, the number handed out, and what the parameter must hold afterwards.
  struct Cas {
    std::string stocke;
    long numero;
    std::string ensuite;
  };
  // 99999 is still handed out and the next is 1. Blank, unreadable and zero values all restart at
  // 1, so no order gets the number 0.
  for (const Cas& c : std::vector<Cas>{{"00123", 123, "00124"}, {"99999", 99999, "00001"}, {"", 1, "00002"},
                                       {"abcde", 1, "00002"}, {"00000", 1, "00002"}}) {
    CAIS_INI::ecrit_parametre(2029, c.stocke);
    EXPECT_EQ(formcais1_commande::prend_numero_commande(), c.numero) << c.stocke;
    EXPECT_EQ(txt::trim(CAIS_INI::lit_parametre(2029)), c.ensuite) << c.stocke;
  }
}

TEST_F(Commandes, FormnoPadsOrCutsTo33ThenMarksTheLine) {
  // The mark adds two blanks and four characters after column 33, and it is never cut, even when
  // the text is too long.
  EXPECT_EQ(formcais1::formno(std::string(40, 'x')), std::string(33, 'x') + "  {NO}");
  EXPECT_EQ(formcais1::formno(""), std::string(33, ' ') + "  {NO}");
  // The text has 32 characters, counting é as one, so one blank is added: 33 + 6 = 39.
  EXPECT_EQ(txt::len(formcais1::formno("Livraison prévue le : 24/12/2026")), 39);
}

TEST_F(Commandes, OpeningAnOrderTakesANumberAndShowsTheHeaderLines) {
  CAIS_INI::ecrit_parametre(2029, "00123");
  g.option_commandes = 1;
  int dialogues = 0;
  formcais1_commande::saisie_client_commande() = [&] {
    ++dialogues;
    // Checked inside the dialog because the title must be set before the dialog opens.
    EXPECT_EQ(g.titre_dialogue, "#L#Commande en cours|Informations pour la commande|Information");
    // The blanks around the name are there to be trimmed: the header line expected below has the
    // bare name. The second address line is left unset and gets no line on screen.
    g.fiche_facture.nom = "  Dupont  ";
    g.fiche_facture.adresse_1 = "1 rue Haute";
    g.fiche_facture.adresse_3 = "75001 Paris";
    g.fiche_facture.telephone = "0102030405";
    g.fiche_facture.remise = "24/12/2026";
    g.fiche_facture.zone_06 = "Sonner deux fois";
  };
  f.ouvre_commande();
  EXPECT_EQ(dialogues, 1);
  EXPECT_EQ(g.mode_commande, -1);
  // The stored 00123 is widened to six digits and joined to the day; the parameter moves on to
  // 00124.
  EXPECT_EQ(g.reference_commande, "000123 du 15/12/2026");
  EXPECT_EQ(txt::trim(CAIS_INI::lit_parametre(2029)), "00124");
  const std::string tirets(33, '-');
  std::vector<std::string> attendu{tirets,
                                   formcais1::formno("Commande : 000123 du 15/12/2026"),
                                   tirets,
                                   formcais1::formno("Dupont"),
                                   formcais1::formno("1 rue Haute"),
                                   formcais1::formno("75001 Paris"),
                                   formcais1::formno("Tel: 0102030405"),
                                   tirets,
                                   formcais1::formno("Livraison prévue le : 24/12/2026"),
                                   formcais1::formno("Infos : Sonner deux fois"),
                                   "------------ Détail ------------"};
  std::vector<std::string> lignes;
  for (int i = 0; i < f.ticket.list_count(); ++i) lignes.push_back(f.ticket.list(i));
  EXPECT_EQ(lignes, attendu);
}

TEST_F(Commandes, AnEmptyNameOrACancelOpensNothingAndSwitch36AsksNoCustomer) {
  CAIS_INI::ecrit_parametre(2029, "00007");
  // A blank name, and a cancelled dialog that hands its name back with "##ANNUL##".
  const std::function<void()> dialogues_sans_commande[] = {
      [] { g.fiche_facture.nom = "   "; },
      [] {
        g.fiche_facture.nom = "Dupont";
        g.texte_travail = "##ANNUL##";
      }};
  // Each dialog ends without an order: the flag stays 0, the screen stays empty, and 00007 is not
  // used up, so giving up leaves no gap in the numbers.
  for (const auto& dialogue : dialogues_sans_commande) {
    formcais1_commande::saisie_client_commande() = dialogue;
    f.ouvre_commande();
    EXPECT_EQ(g.mode_commande, 0);
    EXPECT_EQ(f.ticket.list_count(), 0);
    EXPECT_EQ(txt::trim(CAIS_INI::lit_parametre(2029)), "00007");
  }

  g.option_switch_36 = 1;
  // Three digits of table and two of covers follow "#N": 012 and 04, as the third screen line
  // shows.
  g.table_courante = "#N01204";
  // A customer left from before must not end up on the new order, so opening clears the card even
  // though no dialog runs.
  g.fiche_facture.nom = "Ancien client";
  int dialogues = 0;
  formcais1_commande::saisie_client_commande() = [&] { ++dialogues; };
  f.ouvre_commande();
  EXPECT_EQ(dialogues, 0);
  EXPECT_EQ(g.mode_commande, -1);
  EXPECT_TRUE(g.fiche_facture.nom.empty());
  ASSERT_EQ(f.ticket.list_count(), 4);
  EXPECT_EQ(f.ticket.list(2), formcais1::formno("Table = 012 - Couverts = 04"));
}

TEST_F(Commandes, CancellingAnOrderJournalsEachSaleLineWithItsReference) {
  const std::string avant = "fichier intact";
  // An order still being entered is not in the file yet, so cancelling has nothing to withdraw
  // there. The placeholder text would show any write.
  testsupport::write_all(d.fichier("K_comm00.wco"), avant);
  g.reference_commande = "000123 du 15/12/2026";
  // Six lines, three of them sales: the separator, the marked header line and the blank line are
  // skipped. A line without an amount still counts.
  for (const std::string& l : {std::string(33, '-'), formcais1::formno("Commande : 000123 du 15/12/2026"),
                               std::string("Pizza reine         +   12.00 A"), std::string("Coca"),
                               std::string(40, 'L'), std::string("   ")})
    ticket::courant().ajoute_ligne(l);
  // Entries already in the journal are counted first, so the checks look only at what the
  // cancellation adds.
  const size_t deja = evenements().size();
  ecran_modules::annulation_commande_annulation();
  const std::vector<std::string> e = evenements();
  ASSERT_EQ(e.size(), deja + 3);
  const std::string suite = " - Commande:000123 du 15/12/2026";
  // Each line is brought to 33 columns before the reference: shorter ones are padded, and the one
  // of 40 letters is cut.
  EXPECT_EQ(e[deja], "F1Annulation:" + txt::pad_right("Pizza reine         +   12.00 A", 33) + suite);
  EXPECT_EQ(e[deja + 1], "F1Annulation:" + txt::pad_right("Coca", 33) + suite);
  EXPECT_EQ(e[deja + 2], "F1Annulation:" + std::string(33, 'L') + suite);
  EXPECT_EQ(testsupport::read_all(d.fichier("K_comm00.wco")), avant);
}

}  // namespace
