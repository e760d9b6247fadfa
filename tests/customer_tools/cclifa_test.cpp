// The customer dialog of an invoice through the invoice printing: renamed, cancelled, filled from
// the sale's customer, locked once named with its name-change log, a customer found by badge,
// number or picker, an address pasted, imported or exported, and its replacement label.
#include <algorithm>
#include <filesystem>

#include "common/base/recfile.h"
#include "common/session/CAISSE_session.h"
#include "platform/sys/sys.h"
#include "tests/documents/facture_fixture.h"
#include "tests/support/tempdir.h"
#include "till/customer_tools/cclifa.h"

namespace {

// Tests the dialog from inside a real invoice print. The fixture installs it as the printing's
// customer dialog, so each call of facture() runs the print, lets the responder work the dialog,
// and returns the printed lines. What was stored is then read from the month's file.
class Cclifa : public FactureTest {
 protected:
  void SetUp() override {
    FactureTest::SetUp();
    g.libelle_facture = "Facture";
    // The printing reaches the dialog through this replaceable function. It must be set before the
    // first print, or the responder would never be used.
    GES_FACT::dialogue_client_facture() = [] { ui::the<cclifa>().show_modal(); };
    ASSERT_GT(ecrit_journal({vente(42, "Pain", "A", 2), total(42, "ESP", 2)}), 0);
  }
  // Prints the invoice of ticket 42, the dialog answered by `reponse`.
  std::vector<std::string> facture(std::function<void(ui::Driver&)> reponse) {
    host->respond("cclifa", std::move(reponse));
    // Qualified, because this method hides the base one of the same name.
    std::vector<std::string> recu = FactureTest::facture(42);
    EXPECT_EQ(host->pending_responders("cclifa"), 0);
    return recu;
  }
  enr_fiche facture_sur_disque() {
    const std::string f = fichier_mois();
    // Records are 1024 bytes and the first invoice is the second record, so a file under 2048
    // bytes holds none and an empty record is returned.
    return f.size() >= 2048 ? enr_fiche::decode(std::string_view(f).substr(1024, 1024)) : enr_fiche{};
  }
  static bool imprime(const std::vector<std::string>& lignes, const std::string& texte) {
    return std::any_of(lignes.begin(), lignes.end(), [&](const std::string& l) { return l.find(texte) != std::string::npos; });
  }
  // Every message shown from now on is kept; a yes/no question is answered "Oui".
  std::vector<std::string> messages;
  void repond_oui() {
    host->respond("form97", [this](ui::Driver& d) {
      messages.push_back(g.msg_texte);
      if (txt::starts_with(g.msg_texte, "ON|")) d.click("bt_prog", 6);
      else d.key(ui::vbKeyReturn);
    }, -1);
  }
  // `n` customers in the file, card k named "Client k".
  void clients(int n) {
    ASSERT_TRUE(GES_CLI::ouvre_clients());
    for (int k = 1; k <= n; ++k) {
      enr_fiche c;
      c.code = txt::zeros(k, 4);
      c.nom = "Client " + std::to_string(k);
      c.telephone = "01020304" + txt::zeros(k, 2);
      // Customer k goes to record k + 1. Without the count written to the header below, the new
      // cards would lie beyond the known end of the file.
      ASSERT_TRUE(c.write(GES_CLI::fichier_clients(), k + 1));
    }
    enr_fiche tete = enr_fiche::read(GES_CLI::fichier_clients(), 1);
    tete.nb_fiches = n;
    ASSERT_TRUE(tete.write(GES_CLI::fichier_clients(), 1));
  }
  // The transfer text at its default place under the program folder.
  void transfert(const std::string& octets) {
    // The folder does not exist in a fresh directory and must be made before the file is written.
    std::filesystem::create_directories(prog.file("dorirove"));
    testsupport::write_all(prog.file("dorirove/qz-export-2.txt"), octets);
  }
  std::string trace() const { return testsupport::read_all(data.file(cclifa::nom_trace)); }
};

TEST_F(Cclifa, RenameThenCancel) {
  std::string titre;
  auto recu = facture([&](ui::Driver& d) {
    titre = d.form().caption();
    EXPECT_EQ(d.text("Text1"), "");
    d.control("Text1").set_text("DUPONT");
    d.control("Text4").set_text("PARIS");
    d.control("Text6").set_text("Dossier 17");
    d.click("bt_prog", 0);
  });
  EXPECT_EQ(titre, "Facture N° 00042 du 05-01-2025");
  EXPECT_TRUE(imprime(recu, "DUPONT"));
  EXPECT_TRUE(evenements().empty());  // a new invoice writes none
  // The free field of the dialog is stored in the invoice's remise.
  EXPECT_EQ(txt::trim(facture_sur_disque().remise), "Dossier 17");

  // Reprinted: the dialog opens on the invoice; its telephone field, the total, stays hidden.
  repond_oui();
  bool telephone_vu = true;
  recu = facture([&](ui::Driver& d) {
    EXPECT_EQ(d.text("Text1"), "DUPONT");
    EXPECT_EQ(d.text("Text4"), "PARIS");
    telephone_vu = d.visible("Text7");
    // The name is locked on a reprint; this button asks for confirmation, answered "Oui" by
    // repond_oui, and opens it.
    d.click("li_prog", 3);  // "Chg.Nom"
    d.control("Text1").set_text("DURAND");
    d.key(ui::vbKeyEscape);  // Esc validates
  });
  EXPECT_FALSE(telephone_vu);
  EXPECT_TRUE(imprime(recu, "DURAND"));
  // The event keeps the name and town from before and after the change, so the old identity can
  // still be found once the invoice is overwritten.
  EXPECT_EQ(evenements(), std::vector<std::string>{"B1Facture:00042 du 05-01-2025 Nom:DUPONT PARIS > DURAND PARIS"});
  EXPECT_EQ(txt::trim(facture_sur_disque().telephone), "2.00");

  // "Annuler": nothing printed, nothing written, no event.
  recu = facture([](ui::Driver& d) {
    d.control("Text1").set_text("MARTIN");
    d.click("li_prog", 1);
  });
  EXPECT_TRUE(recu.empty());
  EXPECT_EQ(g.texte_travail, "##ANNUL##");
  EXPECT_EQ(txt::trim(facture_sur_disque().nom), "DURAND");
  // Still the single event of the rename above.
  EXPECT_EQ(evenements().size(), 1u);
}

TEST_F(Cclifa, ANewInvoiceTakesTheSalesCustomer) {
  clients(2);
  enr_fiche c;
  c.code = "0007";
  c.nom = "  BERNARD Louise";
  c.adresse_1 = "3 rue des Lilas";
  c.adresse_3 = "69000 LYON";
  c.zone_06 = "Client fidèle";
  c.telephone = "0478000000";
  c.remise = "10";
  c.zone_identite = "01-02-1980France                   FR12345678901";
  // Replaces card 2 made by clients(2). Its code 0007 differs from its rank on purpose: the sale
  // refers to the customer by rank 2, and the invoice must receive the code.
  ASSERT_TRUE(c.write(GES_CLI::fichier_clients(), 3));
  g.rang_client_ticket = 2;
  bool telephone_vu = false;
  const auto recu = facture([&](ui::Driver& d) {
    EXPECT_EQ(d.text("Text1"), "BERNARD Louise");
    EXPECT_EQ(d.text("Text5"), "Client fidèle");
    EXPECT_EQ(d.text("Text6"), "");  // the customer's discount is not the invoice's free field
    telephone_vu = d.visible("Text7");
    d.key(ui::vbKeyF1 + 11);  // F12 validates
  });
  EXPECT_TRUE(telephone_vu);
  EXPECT_TRUE(imprime(recu, "BERNARD Louise"));
  // The code, address and identity zone reach the stored invoice, the latter padded to 62
  // characters. The discount "10" does not, since remise is the invoice's free field.
  const enr_fiche f = facture_sur_disque();
  EXPECT_EQ(txt::trim(f.code), "0007");
  EXPECT_EQ(txt::trim(f.adresse_1), "3 rue des Lilas");
  EXPECT_EQ(f.zone_identite, txt::pad_right("01-02-1980France                   FR12345678901", 62));
  EXPECT_EQ(txt::trim(f.remise), "");

  // A customer the file does not hold: the invoice's own fields.
  g.rang_client_ticket = 40;
  facture([](ui::Driver& d) {
    EXPECT_EQ(d.text("Text1"), "BERNARD Louise");
    d.click("bt_prog", 0);
  });
}

TEST_F(Cclifa, ANamedInvoiceIsLockedAndItsRenameIsLogged) {
  clients(12);
  facture([](ui::Driver& d) {
    d.control("Text1").set_text("Dupont");
    d.control("Text2").set_text("1 rue A");
    d.control("Text4").set_text("75001 Paris");
    d.click("bt_prog", 0);
  });
  repond_oui();
  g.rang_client_ticket = 5;
  // The clipboard, the transfer file and the picker all hold a usable customer, so a lock that
  // fails would visibly change the name.
  sys::set_clipboard_text("Martin\n3 rue Basse");
  transfert("#NOM1#Leroy\r\n");
  int recherches = 0;
  CAISSE::enregistre_ecran("lit_cli", [&] {
    ++recherches;
    g.texte_travail = txt::pad_right("Client 3", 80) + ":3";
  });
  g.option_commande_auto = 1;  // the automatic search leaves a named invoice alone
  bool verrouille = false, chg_nom = false, avis = false, info_libre = false;
  std::string nom_apres_refus;
  facture([&](ui::Driver& d) {
    EXPECT_EQ(d.text("Text1"), "Dupont");
    verrouille = !d.control("Text1").enabled() && !d.control("Text7").enabled();
    info_libre = d.control("Text5").enabled();
    chg_nom = d.visible("li_prog", 3);
    avis = d.visible("Label999") && d.visible("Line2");
    // Four ways to replace the customer are tried on the locked invoice. Each gives one message,
    // in this order, and the picker must not even open.
    d.click("li_prog", 5);  // "Recherc."
    d.click("li_prog", 4);  // "Coller"
    d.click("Label2");      // the transfer text
    d.focus("Text14").type("12").key(ui::vbKeyReturn);
    nom_apres_refus = d.text("Text1");
    d.click("li_prog", 3);  // "Chg.Nom"
    d.control("Text1").set_text("Durand");
    d.click("li_prog", 0);
  });
  EXPECT_TRUE(verrouille);
  EXPECT_TRUE(info_libre);
  EXPECT_TRUE(chg_nom);
  EXPECT_TRUE(avis);
  EXPECT_EQ(nom_apres_refus, "Dupont");
  EXPECT_EQ(recherches, 0);
  const std::string refus = "Vous devez debloquer la fiche pour modifier le nom existant !";
  EXPECT_EQ(messages, (std::vector<std::string>{
                          refus,
                          "Cette fiche a deja une adresse, vous devez la débloquer pour la modifier, cliquez sur 'Chg Nom' !",
                          refus, refus,
                          "ON|Cette facture a déja un nom, voulez vous le modifier, une écriture sera faire dans le "
                          "journal des procédures ?"}));
  const std::string t = trace();
  // The log consists of 384-byte records: a header and one entry per rename. At offset 352 the
  // header holds 1 and the entry holds 5, the rank of the ticket's customer.
  ASSERT_EQ(t.size(), 2u * 384);
  EXPECT_EQ(t.substr(0, 332), txt::pad_right("01-05-2025", 332));
  EXPECT_EQ(recfile::get_i32(t, 352), 1);
  // The old and new addresses are joined by "{TRANS}", with a bar after every field. The empty
  // second address line keeps its bar, so the positions of the fields stay fixed.
  EXPECT_EQ(t.substr(384, 332), txt::pad_right("Dupont|1 rue A||75001 Paris|{TRANS}Durand|1 rue A||75001 Paris|", 332));
  EXPECT_EQ(recfile::get_i32(t.substr(384), 352), 5);
  EXPECT_EQ(t.substr(384 + 356, 19), "01-05-2025-14:32:00");

  // Unlocked then cancelled: no entry.
  facture([](ui::Driver& d) {
    d.click("li_prog", 3);
    d.control("Text1").set_text("Martin");
    d.click("li_prog", 1);
  });
  EXPECT_EQ(g.texte_travail, "##ANNUL##");
  // Unlocking alone logs nothing; the entry is written on validation.
  EXPECT_EQ(trace().size(), 2u * 384);
  // The registered function refers to local variables of this test and must be removed before they
  // go out of scope.
  CAISSE::enregistre_ecran("lit_cli", nullptr);
}

TEST_F(Cclifa, ADamagedLogIsToldAndKeptAndTheDialogStays) {
  facture([](ui::Driver& d) {
    d.control("Text1").set_text("Dupont");
    d.click("bt_prog", 0);
  });
  // 100 bytes cannot hold even one 384-byte record, so the log is recognised as damaged.
  const std::string abime(100, 'x');
  testsupport::write_all(data.file(cclifa::nom_trace), abime);
  repond_oui();
  bool reste = false;
  facture([&](ui::Driver& d) {
    d.click("li_prog", 3);
    d.control("Text1").set_text("Durand");
    d.click("li_prog", 0);
    // Validation must not close the dialog when the rename could not be logged. It is then left by
    // "Annuler".
    reste = d.form().loaded();
    d.click("li_prog", 1);
  });
  EXPECT_TRUE(reste);
  // The first message is the question asked by "Chg.Nom", the second reports the log.
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_NE(messages[1].find("le fichier est endommagé, il est conservé tel quel."), std::string::npos);
  EXPECT_EQ(trace(), abime);
}

TEST_F(Cclifa, ACustomerComesFromABadgeANumberOrThePicker) {
  clients(12);
  int choix_caisse = -1;
  CAISSE::enregistre_ecran("lit_cli", [&] {
    choix_caisse = g.choix_client_caisse;
    // The picker returns its choice as the name padded to 80 characters, then a colon and the
    // customer's rank.
    g.texte_travail = txt::pad_right("Client 3", 80) + ":3";
  });
  g.choix_client_caisse = -1;
  struct Cas {
    const char* saisie;
    const char* nom;  // Text1 after it, from "X"
  };
  // The badge ends with the number 12 followed by 4, its EAN-13 check digit. Customer 13 is one
  // past the last card, so like "abc" it leaves the name alone.
  const Cas cas[] = {{"8870000000124", "Client 12"}, {"12", "Client 12"}, {"abc", "X"}, {"13", "X"}};
  std::vector<std::string> noms;
  std::string telephone;
  facture([&](ui::Driver& d) {
    for (const Cas& c : cas) {
      // Reset before each entry, so that an "X" afterwards means the dialog changed nothing.
      d.control("Text1").set_text("X");
      d.focus("Text14").type(c.saisie).key(ui::vbKeyReturn);
      noms.push_back(d.text("Text1"));
    }
    d.key(ui::vbKeyF1);
    noms.push_back(d.text("Text1"));
    telephone = d.text("Text7");
    d.click("li_prog", 1);
  });
  EXPECT_EQ(noms, (std::vector<std::string>{"Client 12", "Client 12", "X", "X", "Client 3"}));
  // The dialog sets choix_client_caisse to 0 while the picker runs, then puts back the -1 it
  // found.
  EXPECT_EQ(choix_caisse, 0);
  EXPECT_EQ(g.choix_client_caisse, -1);
  EXPECT_EQ(g.rang_client_ticket, 3);
  // After the choice nb_clients holds the chosen rank, 3, although the file has twelve customers.
  EXPECT_EQ(g.nb_clients, 3);
  EXPECT_EQ(txt::trim(g.fiche_facture.code), "0003");
  CAISSE::enregistre_ecran("lit_cli", nullptr);
}

TEST_F(Cclifa, AnAddressIsPastedImportedAndExported) {
  repond_oui();
  // Blank lines, tabs and both kinds of line ending are mixed in, and the paste must still find
  // three clean lines.
  sys::set_clipboard_text("  Martin \n\n3 rue Basse\r\n\t75002 Paris");
  transfert(cp1252::encode("#NOM1#Leroy\r\n#ADR1#5 av. Foch \r\n#ADR2#\r\n#VIL1#13000 Marseille\r\n#PAY1#France\r\n"
                           "#LICE#Fidèle\r\n"));
  std::vector<std::string> colle, importe;
  std::string invite;
  g.mode_tactile = 1;
  host->respond("clavv", [&](ui::Driver& d) {
    invite = d.caption("Label1") + "|" + d.text("Text1");
    d.control("Text1").set_text("Leroy SA");
    d.key(ui::vbKeyReturn);
  });
  facture([&](ui::Driver& d) {
    // Must be emptied by the paste, whose three lines do not reach the fourth field.
    d.control("Text4").set_text("ancienne ville");
    d.click("li_prog", 4);  // "Coller"
    for (const char* t : {"Text1", "Text2", "Text3", "Text4"}) colle.push_back(d.text(t));
    d.click("Label2");  // the transfer text
    for (const char* t : {"Text1", "Text2", "Text3", "Text4", "Text5"}) importe.push_back(d.text(t));
    d.click("Text1");  // touch-screen mode: the on-screen keyboard
    d.click("Label9");  // the address export
    d.click("li_prog", 1);
  });
  EXPECT_EQ(messages, std::vector<std::string>{"ON|Confirmez l'adresse ?\r\n\r\nMartin\r\n3 rue Basse\r\n75002 Paris\r\n\r\n\r\n"});
  EXPECT_EQ(colle, (std::vector<std::string>{"Martin", "3 rue Basse", "75002 Paris", ""}));
  // Unlike the paste, the import keeps the trailing blank of "5 av. Foch ". The empty "#ADR2#"
  // clears the town that the paste had put in Text3.
  EXPECT_EQ(importe, (std::vector<std::string>{"Leroy", "5 av. Foch ", "", "13000 Marseille", "Fidèle"}));
  // The keyboard opens on the current text of the field, and its answer "Leroy SA" is what the
  // export then writes.
  EXPECT_EQ(invite, "Entrez le nom ?|Leroy");
  // Empty fields keep a blank line of their own, so a reader can go by position. The text is
  // encoded in Windows-1252, where "è" is a single byte.
  EXPECT_EQ(testsupport::read_all(prog.file("qz-export-2.txt")),
            cp1252::encode("9\r\nLeroy SA\r\n5 av. Foch \r\n\r\n13000 Marseille\r\nFidèle\r\n\r\n\r\n\r\n\r\n\r\n"));
}

TEST_F(Cclifa, TheDetailLabelReplacesTheLinesOnEveryCopyThenIsCleared) {
  std::vector<std::string> reponses = {"   ", "1 repas complet"};
  host->respond("form97", [&](ui::Driver& d) {
    d.control("Text2").set_text(reponses.front());
    // Two answers are queued and the responder is limited to two uses, so front() is never called
    // on an empty list.
    reponses.erase(reponses.begin());
    d.key(ui::vbKeyReturn);
  }, 2);
  g.nb_exemplaires = 2;
  bool reste_ouvert = false;
  const auto recu = facture([&](ui::Driver& d) {
    // F4 does the same as the "Détail" button. The blank answer gives no label, so nothing is
    // validated.
    d.key(ui::vbKeyF1 + 3);  // F4, a blank answer: the dialog stays
    reste_ouvert = d.form().loaded();
    d.click("bt_prog", 2);  // "Détail" validates with its label
  });
  EXPECT_TRUE(reste_ouvert);
  // Two copies were asked for, hence two lines starting with the label.
  EXPECT_EQ(std::count_if(recu.begin(), recu.end(),
                          [](const std::string& l) { return l.rfind("1 repas complet", 0) == 0; }),
            2);  // on every copy
  EXPECT_FALSE(imprime(recu, "Pain"));
  // The label is global; if it stayed set, the next invoice would lose its lines too.
  EXPECT_EQ(g.libelle_sans_detail, "");
}

}  // namespace
