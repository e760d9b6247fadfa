// Work orders: the file's set-up, the numbering (also from two processes at once), the order's
// layout and its reading back, the printout, and the screen's answers to the sale, test mode and
// editors; the attendance and subscription files' headers.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/GES_CLI.h"
#include "common/printers/choix_printer.h"
#include "common/session/CAISSE_session.h"
#include "common/stores/CAIS_INI.h"
#include "platform/print/printer.h"
#include "platform/ui/headless.h"
#include "tests/support/postes.h"
#include "tests/support/tempdir.h"
#include "till/services/prestata.h"
#include "till/services/prestati.h"
#include "till/services/verifpassa.h"

namespace {

using print::Drawn;

class Prestati : public ::testing::Test {
 protected:
  testsupport::TempDir donnees;
  testsupport::TempDir programme;
  testsupport::TempDir pdf;
  ui::HeadlessScope host;
  std::vector<std::string> messages;
  std::vector<std::string> reponses;  // typed answers of the entry questions, in order ("" cancels)
  bool oui = true;

  void SetUp() override {
    g = Globals{};
    g.chemin_donnees = donnees.path();
    g.chemin_programme = programme.path();
    g.format_montant = "0.00";
    g.devise_libelle = "€";
    g.utilisateur_fichier = 3;
    g.noms_utilisateurs[3] = "Julie";
    g.fiche_article.reference = "RETOUCHE";
    g.fiche_article.designation = "Retouche pantalon";
    g.fiche_article.prix_vente = 12.5;
    g.numero_ticket = 12;
    g.imprimante_redir_8 = -1;
    dates::set_clock([] { return dates::DateTime{{2026, 3, 15}, 10, 0, 0}; });
    CAIS_INI::ferme_parametres();
    ASSERT_TRUE(CAIS_INI::ouvre_parametres());
    ASSERT_TRUE(GES_CLI::ouvre_clients());
    enr_fiche f;
    f.code = "0005";
    f.nom = "Durand";
    f.adresse_1 = "3 rue des Lilas";
    f.adresse_3 = "75011 Paris";
    f.telephone = "0102030405";
    ASSERT_TRUE(f.write(GES_CLI::fichier_clients(), 6));
    print::ensure_application();
    print::set_pdf_folder(pdf.path());
    ASSERT_TRUE(print::select(print::kPdfPrinter));
    print::current().set_recording(true);
    host->respond("form97", [this](ui::Driver& d) {
      messages.push_back(g.msg_texte);
      if (!reponses.empty()) {
        const std::string r = reponses.front();
        reponses.erase(reponses.begin());
        if (r.empty()) {
          d.click("bt_prog", 5);
          return;
        }
        d.control("Text2").set_text(r);
        d.click("bt_prog", 6);
        return;
      }
      if (g.msg_reponse == 0) {
        d.key(ui::vbKeyReturn);
        return;
      }
      d.click("bt_prog", oui ? 6 : 4);
    }, -1);
  }
  void TearDown() override {
    print::current().set_recording(false);
    prestata::fichier().close();
    GES_CLI::fichier_clients().close();
    CAIS_INI::ferme_parametres();
    dates::set_clock(nullptr);
  }

  std::string fichier() const { return fichier_donnees(prestata::nom_fichier_prestations); }
  enr_prestation enregistrement(long n) const {
    recfile::File f(fichier(), 1024);
    return enr_prestation::read(f, n);
  }
  std::string octets(long n) const {
    recfile::File f(fichier(), 1024);
    return f.read(n);
  }
  std::string montre(const std::string& entree, const std::function<void(ui::Driver&)>& fait) {
    g.texte_travail = entree;
    host->respond("prestati", fait);
    ui::the<prestati>().show_modal();
    return g.texte_travail;
  }
  static std::vector<Drawn> textes() {
    std::vector<Drawn> v;
    for (const Drawn& m : print::current().recorded())
      if (m.kind == Drawn::Kind::text) v.push_back(m);
    return v;
  }
  static const Drawn* texte(const std::string& debut, int rang = 0) {
    for (const Drawn& m : print::current().recorded())
      if (m.kind == Drawn::Kind::text && txt::starts_with(m.text, debut) && rang-- == 0) return &m;
    return nullptr;
  }
  static int documents() {
    int n = 0;
    for (const Drawn& m : print::current().recorded()) n = std::max(n, m.document);
    return n;
  }
  prestata::Bon bon() const {
    prestata::Bon b;
    b.reference = " RETOUCHE ";
    b.designation = "Retouche pantalon";
    b.description = "Ourlet à 80 cm";
    b.vendeur = 3;
    b.date_enregistrement = "15-03-2026";
    b.date_echeance = "22-03-2026";
    b.montant = "12.50 ";
    return b;
  }
};

TEST_F(Prestati, FileIsSetUpOnceAndAFileOfOrdersOnlyKeepsThem) {
  std::string erreur;
  ASSERT_TRUE(prestata::ouvre_fichier_prestations(erreur));
  EXPECT_EQ(std::filesystem::file_size(fichier()), 102400u);
  EXPECT_EQ(octets(1).substr(0, 10), "0" + std::string(9, ' '));
  EXPECT_EQ(octets(2).substr(0, 30), "16" + std::string(8, ' ') + "Nom de la Prestation");
  for (long n : {3, 4, 5, 6}) EXPECT_EQ(octets(n).substr(0, 10), "12" + std::string(8, ' ')) << n;
  EXPECT_EQ(octets(7).substr(0, 10), "0" + std::string(9, ' '));
  for (long n : {1, 2, 50, 100}) EXPECT_EQ(octets(n).substr(1022), "\r\n") << n;
  // Set up once.
  ASSERT_TRUE(prestata::ecrit_ligne(0, {"Pressing du Centre", 14}));
  ASSERT_TRUE(prestata::ouvre_fichier_prestations(erreur));
  EXPECT_EQ(prestata::lit_ligne(0).texte, "Pressing du Centre");

  // 500 bytes or less: set up again; longer: left as it is.
  prestata::fichier().close();
  testsupport::write_all(fichier(), std::string(500, 'x'));
  ASSERT_TRUE(prestata::ouvre_fichier_prestations(erreur));
  EXPECT_EQ(std::filesystem::file_size(fichier()), 102400u);
  prestata::fichier().close();
  testsupport::write_all(fichier(), std::string(600, 'x'));
  ASSERT_TRUE(prestata::ouvre_fichier_prestations(erreur));
  EXPECT_EQ(testsupport::read_all(fichier()), std::string(600, 'x'));

  // Orders written before the lines were ever set up (records 2 to 100 zero bytes).
  prestata::fichier().close();
  std::filesystem::remove(fichier());
  {
    recfile::File f(fichier(), 1024);
    enr_prestation tete;
    tete.zone_tete = "2";
    ASSERT_TRUE(tete.write(f, 1));
    enr_prestation ancien;
    ancien.zone_texte = "ANCIEN";
    ASSERT_TRUE(ancien.write(f, 102));
  }
  ASSERT_TRUE(prestata::ouvre_fichier_prestations(erreur));
  EXPECT_EQ(txt::trim(enregistrement(1).zone_tete), "2");
  EXPECT_EQ(txt::trim(enregistrement(102).zone_texte), "ANCIEN");
  EXPECT_EQ(prestata::lit_ligne(0).texte, "Nom de la Prestation");
  EXPECT_EQ(octets(50).substr(0, 10), "0" + std::string(9, ' '));
}

TEST_F(Prestati, OrdersAreNumberedLaidOutAndReadBack) {
  std::string erreur;
  ASSERT_TRUE(prestata::ouvre_fichier_prestations(erreur));
  const std::string lignes = testsupport::read_all(fichier()).substr(1024, 99 * 1024);
  ASSERT_EQ(prestata::ecrit_bon(0, bon(), erreur), 1);
  EXPECT_EQ(octets(1).substr(0, 10), "1" + std::string(9, ' '));
  EXPECT_EQ(std::filesystem::file_size(fichier()), 103424u);
  EXPECT_EQ(testsupport::read_all(fichier()).substr(1024, 99 * 1024), lignes);
  const enr_prestation e = enregistrement(101);
  EXPECT_EQ(e.numero_ticket, 12);
  EXPECT_EQ(e.zone_details, txt::pad_right("03:15-03-2026:22-03-2026:12.50 |", 50));
  EXPECT_EQ(txt::rtrim(e.zone_texte), "RETOUCHE~Retouche pantalon~Ourlet à 80 cm");
  EXPECT_EQ(octets(101).substr(1022), "\r\n");

  // Rewriting it keeps its number and ticket; a long description is cut at 938.
  prestata::Bon long_bon = bon();
  long_bon.description = std::string(2000, 'z');
  g.numero_ticket = 99;
  ASSERT_EQ(prestata::ecrit_bon(1, long_bon, erreur), 1);
  EXPECT_EQ(enregistrement(101).numero_ticket, 12);
  EXPECT_EQ(txt::len(enregistrement(101).zone_texte), 938);

  // Read back at the first two "~".
  prestata::Bon tilde = bon();
  tilde.designation = "Ourlet~bas";
  ASSERT_EQ(prestata::ecrit_bon(0, tilde, erreur), 2);
  const prestata::Bon lu = prestata::lit_bon(2);
  EXPECT_EQ(lu.reference, "RETOUCHE");
  EXPECT_EQ(lu.designation, "Ourlet");
  EXPECT_EQ(lu.description, "bas~Ourlet à 80 cm");
  EXPECT_EQ(lu.vendeur, 3);
  EXPECT_EQ(lu.date_echeance, "22-03-2026");
  EXPECT_EQ(lu.montant, "12.50 ");

  // The test order: record 99, record 1 untouched, no ticket number.
  ASSERT_EQ(prestata::ecrit_bon(-1, bon(), erreur), -1);
  EXPECT_EQ(txt::trim(enregistrement(1).zone_tete), "2");
  EXPECT_EQ(enregistrement(99).numero_ticket, 0);
  EXPECT_EQ(prestata::lit_bon(-1).description, "Ourlet à 80 cm");
}

TEST_F(Prestati, TwoPostsSavingAtOnceGetEveryNumberOnce) {
  std::string erreur;
  ASSERT_TRUE(prestata::ouvre_fichier_prestations(erreur));
  prestata::fichier().close();
  testsupport::en_parallele(2, [this](int) {
    std::string e;
    if (!prestata::ouvre_fichier_prestations(e)) return 1;
    for (int i = 0; i < 50; ++i)
      if (!prestata::ecrit_bon(0, bon(), e)) return 2;
    return 0;
  });
  EXPECT_EQ(txt::trim(enregistrement(1).zone_tete), "100");
  for (long n = 1; n <= 100; ++n) EXPECT_EQ(txt::left(enregistrement(100 + n).zone_texte, 8), "RETOUCHE") << n;
}

TEST_F(Prestati, PrintoutLaysTheOrderOutOnAReceiptWidePage) {
  std::string erreur;
  ASSERT_TRUE(prestata::ouvre_fichier_prestations(erreur));
  ASSERT_TRUE(prestata::ecrit_ligne(1, {"Pressing du Centre", 14}));
  ASSERT_TRUE(prestata::ecrit_ligne(3, {"Merci de votre visite", 9}));
  ASSERT_TRUE(CAIS_INI::ecrit_parametre(prestata::p_options_impression, "0111"));
  ASSERT_TRUE(CAIS_INI::ecrit_parametre(prestata::p_terme_vendeur, "Technicien"));
  ASSERT_TRUE(CAIS_INI::ecrit_parametre(18, "#T#03"));
  prestata::Bon b = bon();
  b.client = "5";
  b.description = "Ourlet\r\n\r\n" + std::string(60, 'W') + " fin\r\n\r\n";
  ASSERT_EQ(prestata::ecrit_bon(0, b, erreur), 1);
  print::current().set_recording(true);
  ASSERT_TRUE(prestata::imprime_bordereau("1", erreur)) << erreur;
  EXPECT_EQ(documents(), 1);
  const Drawn* numero = texte("N° Bordereau : 1");
  ASSERT_NE(numero, nullptr);
  EXPECT_EQ(numero->x1, 100);
  EXPECT_EQ(numero->size, 11);
  const Drawn* le = texte("le : 15-03-2026");
  ASSERT_NE(le, nullptr);
  EXPECT_NEAR(le->x2, 3900, 0.01);
  EXPECT_EQ(le->y1, numero->y1);
  ASSERT_NE(texte("le : 22-03-2026"), nullptr);
  ASSERT_NE(texte("Date d'échéance :"), nullptr);
  const Drawn* titre = texte("Nom de la Prestation");
  ASSERT_NE(titre, nullptr);
  EXPECT_NEAR((titre->x1 + titre->x2) / 2, 2000, 0.01);
  EXPECT_EQ(titre->size, 16);
  EXPECT_EQ(texte("Pressing du Centre")->size, 14);
  EXPECT_EQ(texte("Durand")->size, 12);
  EXPECT_EQ(texte("Durand")->x1, 100);
  ASSERT_NE(texte("Téléphone : 0102030405"), nullptr);
  const Drawn* designation = texte("Retouche pantalon");
  ASSERT_NE(designation, nullptr);
  EXPECT_EQ(designation->size, 10);
  // The wide word stands alone; the blank paragraph between takes no room.
  const Drawn* ourlet = texte("Ourlet");
  const Drawn* large = texte(std::string(60, 'W'));
  ASSERT_NE(ourlet, nullptr);
  ASSERT_NE(large, nullptr);
  EXPECT_NEAR(large->y1, ourlet->y2, 0.01);
  EXPECT_EQ(txt::rtrim(large->text), std::string(60, 'W'));
  ASSERT_NE(texte("fin"), nullptr);
  EXPECT_EQ(texte("Merci de votre visite")->size, 9);
  ASSERT_NE(texte("Technicien : Julie"), nullptr);
  ASSERT_NE(texte("Montant indicatif : 12.50 €"), nullptr);
  ASSERT_NE(texte("Signature : "), nullptr);
  const Drawn* avis = texte("Ce bordereau ne peut donner lieu à encaissement");
  ASSERT_NE(avis, nullptr);
  EXPECT_EQ(avis->size, 8);
  ASSERT_NE(texte("réservé au seul ticket de caisse numéroté"), nullptr);
  EXPECT_NEAR(texte("- - -")->y1, texte("réservé au seul")->y1 + 500, 0.01);
  EXPECT_EQ(g.nb_exemplaires, 3);
}

TEST_F(Prestati, CopiesAreJobsOfTheirOwnAndABlankChoicePrintsOneWithoutZones) {
  std::string erreur;
  ASSERT_TRUE(prestata::ouvre_fichier_prestations(erreur));
  ASSERT_EQ(prestata::ecrit_bon(0, bon(), erreur), 1);
  ASSERT_TRUE(CAIS_INI::ecrit_parametre(prestata::p_options_impression, "3111"));
  print::current().set_recording(true);
  ASSERT_TRUE(prestata::imprime_bordereau("1", erreur));
  EXPECT_EQ(documents(), 4);
  EXPECT_NE(texte("N° Bordereau : 1", 3), nullptr);

  ASSERT_TRUE(CAIS_INI::ecrit_parametre(prestata::p_options_impression, ""));
  print::current().set_recording(true);
  ASSERT_TRUE(prestata::imprime_bordereau("1", erreur));
  EXPECT_EQ(documents(), 1);
  EXPECT_EQ(texte("Montant indicatif"), nullptr);
  EXPECT_EQ(texte("Signature"), nullptr);
  EXPECT_EQ(texte("Vendeur"), nullptr);
  EXPECT_EQ(g.nb_exemplaires, 1);
  // With no graphic-ticket printer the current one printed and stays current.
  EXPECT_EQ(print::current().device_name(), print::kPdfPrinter);
}

TEST_F(Prestati, ASaleGetsItsNumberOrIsCancelled) {
  EXPECT_EQ(montre("", [](ui::Driver& d) {
              prestati& p = ui::the<prestati>();
              EXPECT_EQ(p.Label3.caption(), "RETOUCHE");
              EXPECT_EQ(p.Text2.text(), "Retouche pantalon");
              EXPECT_EQ(p.Label5.caption(), "15-03-2026");
              EXPECT_EQ(p.Label6.caption(), "22-03-2026");
              EXPECT_EQ(p.Label8.caption(), "12.50 ");
              EXPECT_EQ(p.Label10.caption(), "Client Comptoir");
              EXPECT_EQ(p.Combo1.list_index(), 2);
              p.Text1.set_text("Ourlet à 80 cm");
              d.click("bt_prog", 0);
            }),
            "{FF}000001");
  EXPECT_EQ(txt::rtrim(enregistrement(101).zone_texte), "RETOUCHE~Retouche pantalon~Ourlet à 80 cm");
  EXPECT_NE(texte("N° Bordereau : 1"), nullptr);
  EXPECT_EQ(montre("", [](ui::Driver& d) { d.click("bt_prog", 2); }), "#ANNU88#");
  EXPECT_EQ(montre("", [](ui::Driver& d) { d.key(ui::vbKeyEscape); }), "#ANNU88#");
  EXPECT_EQ(montre("", [](ui::Driver& d) { d.form().user_close(); }), "#ANNU88#");
  EXPECT_EQ(txt::trim(enregistrement(1).zone_tete), "1");

  // With the ticket's customer.
  g.rang_client_ticket = 5;
  EXPECT_EQ(montre("", [](ui::Driver& d) {
              EXPECT_EQ(ui::the<prestati>().Label11.caption(), "5");
              EXPECT_TRUE(txt::starts_with(ui::the<prestati>().Label10.caption(), "Durand\n3 rue des Lilas"));
              d.click("bt_prog", 0);
            }),
            "{FF}000002");
  EXPECT_EQ(txt::trim(enregistrement(102).zone_tete), "5");
}

TEST_F(Prestati, TestModePrintsTheSampleUntilItSuits) {
  oui = false;
  montre("#88#-1", [this](ui::Driver& d) {
    prestati& p = ui::the<prestati>();
    EXPECT_EQ(p.Label1.caption(), "-1");
    EXPECT_EQ(p.Label14.caption(), "TEST");
    EXPECT_EQ(p.Label3.caption(), "000000000000");
    EXPECT_EQ(p.Text2.text(), "(Libellé de l'article)");
    EXPECT_EQ(p.Label8.caption(), "9.99");
    EXPECT_EQ(p.Label5.caption(), "15-03-2026");
    EXPECT_EQ(p.Label6.caption(), "15-03-2026");
    EXPECT_TRUE(p.Text1.locked());
    EXPECT_TRUE(txt::starts_with(p.Text1.text(), "Exemple de prestation à réaliser\r\n"));
    d.click("bt_prog", 0);
    EXPECT_TRUE(d.form().loaded()) << "no: the screen stays";
    EXPECT_EQ(messages.back(), "ON|Le ticket imprimé vous convient-il ?");
    oui = true;
    d.click("bt_prog", 0);
  });
  EXPECT_EQ(g.texte_travail, "#ANNU88#");
  EXPECT_NE(texte("N° Bordereau : -1"), nullptr);
  EXPECT_EQ(txt::trim(enregistrement(1).zone_tete), "0");
  EXPECT_EQ(txt::left(enregistrement(99).zone_texte, 13), "000000000000~");
}

TEST_F(Prestati, EditorsCheckTheirValuesAndWriteWhenTheyShould) {
  montre("", [this](ui::Driver& d) {
    prestati& p = ui::the<prestati>();
    EXPECT_EQ(p.Label12.caption(), "Vendeur");
    EXPECT_EQ(txt::trim(CAIS_INI::lit_parametre(prestata::p_terme_vendeur)), "Vendeur");
    for (const char* taille : {"5", "19"}) {
      reponses = {"Ligne", taille};
      d.dbl_click("Label9", 2);
      EXPECT_EQ(prestata::lit_ligne(2).taille, 11) << taille;
    }
    reponses = {""};
    d.dbl_click("Label9", 2);
    EXPECT_EQ(prestata::lit_ligne(2).texte, "Ligne");
    EXPECT_FALSE(p.Label7.visible());
    d.click("bt_prog", 1);  // "Outils" shows the print options
    EXPECT_TRUE(p.Frame1.visible());
    EXPECT_TRUE(p.Label7.visible());
    for (const char* jours : {"0", "366", "abc"}) {
      reponses = {jours};
      d.click("Label7");
      EXPECT_EQ(p.Label7.caption(), "7") << jours;
    }
    reponses = {"10"};
    d.click("Label7");
    EXPECT_EQ(p.Label7.caption(), "10");
    EXPECT_EQ(p.Label6.caption(), "22-03-2026") << "the order on screen keeps its due date";
    reponses = {""};
    d.click("Label7");
    EXPECT_EQ(p.Label7.caption(), "10") << "cancelled";
    reponses = {"technicien"};
    d.click("Label12");
    EXPECT_EQ(CAIS_INI::lit_parametre(prestata::p_terme_vendeur), txt::pad_right("Technicien ", 20));
    reponses = {"Ourlet simple"};
    d.click_cell("g1", 4, 1);
    EXPECT_EQ(txt::left(enregistrement(24).zone_texte, 13), "Ourlet simple");
    p.Text1.set_text("Pantalon");
    d.click_cell("g1", 4, 0);
    EXPECT_EQ(p.Text1.text(), "PantalonOurlet simple\r\n");
    d.click_cell("g1", 4, 0);
    EXPECT_EQ(p.Text1.text(), "PantalonOurlet simple\r\nOurlet simple\r\n");
    // Options and days reach the parameter with "Imprimer" only.
    d.click("oui", 1);
    EXPECT_EQ(txt::trim(CAIS_INI::lit_parametre(prestata::p_options_impression)), "");
    // "Client" on an order without customer asks nothing.
    const size_t avant = messages.size();
    host->respond("lit_cli", [](ui::Driver& c) {
      g.texte_travail = txt::pad_right("", 81) + "5";
      c.form().unload();
    });
    CAISSE::enregistre_ecran("lit_cli", [] {
      ui::Form f("lit_cli");
      f.show_modal();
    });
    d.click("bt_prog", 4);
    EXPECT_EQ(messages.size(), avant);
    EXPECT_EQ(p.Label11.caption(), "5");
    EXPECT_EQ(g.rang_client_ticket, 5);
    oui = false;
    d.click("bt_prog", 4);
    EXPECT_EQ(messages.back(), "ON|Confirmez vous la modification du client ?");
    oui = true;
    d.click("bt_prog", 0);
  });
  EXPECT_EQ(CAIS_INI::lit_parametre(prestata::p_options_impression), "0010" + std::string(13, ' ') + "10 ");
}

TEST(Passages, BothFilesGetAnEmptyHeaderOnceAndKeepTheirEntries) {
  testsupport::TempDir donnees;
  g = Globals{};
  g.chemin_donnees = donnees.path();
  ASSERT_TRUE(verifpassa::ouvre_passages());
  EXPECT_EQ(verifpassa::fichier_passages().count(), 1);
  EXPECT_EQ(verifpassa::fichier_abonnements().count(), 1);
  enr_presence a;
  a.code_client = "000004";
  EXPECT_EQ(verifpassa::fichier_abonnements().append_counted(verifpassa::offset_nombre_passages, a.encode()), 1);
  ASSERT_TRUE(verifpassa::ouvre_passages());
  EXPECT_EQ(enr_presence::read(verifpassa::fichier_abonnements(), 1).rang_client, 1);
  EXPECT_EQ(enr_presence::read(verifpassa::fichier_abonnements(), 2).code_client, "000004");
  verifpassa::ferme_passages();
}

}  // namespace
