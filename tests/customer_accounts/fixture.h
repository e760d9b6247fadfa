// The account statement over a fresh data folder: customers written straight into the customer
// file, a journal written through the journal's span and sealed, the message box answered from a
// queue of actions (Enter when empty), and the receipt read back from the USB printer.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/GES_CLI.h"
#include "common/session/CAISSE_session.h"
#include "common/stores/CAIS_INI.h"
#include "platform/print/printer.h"
#include "tests/dialogs/fixture.h"
#include "tests/documents/fixture.h"
#include "tests/support/tempdir.h"
#include "till/customer_accounts/comptcli.h"

class CompteClientTest : public DocumentsTest {
 protected:
  static constexpr int32_t kClient = 5;
  static constexpr int32_t kAutre = 9;

  void SetUp() override {
    DocumentsTest::SetUp();
    dates::set_clock([] { return dates::DateTime{{2024, 3, 20}, 10, 0, 0}; });
    ASSERT_TRUE(GES_CLI::ouvre_clients());
    ASSERT_TRUE(CAISSE::ouvre_journal());
    client(kClient, "Dupont Jean", "12 rue des Lilas", "", "75001 PARIS", "0102030405");
    client(kAutre, "Martin Paul", "", "", "69000 LYON", "");
    CAIS_INI::ecrit_parametre(40, "01-02-202429-02-2024");
    host->respond("form97", [this](ui::Driver& d) {
      messages.push_back(g.msg_texte);
      if (actions.empty()) {
        d.key(ui::vbKeyReturn);
        return;
      }
      auto a = actions.front();
      actions.pop_front();
      a(d);
    }, -1);
  }
  void TearDown() override {
    ui::the<comptcli>().unload();
    CAISSE::enregistre_ecran("sel_typr", nullptr);
    CAISSE::enregistre_ecran("lit_cli", nullptr);
    DocumentsTest::TearDown();
  }

  // Customer n (record n + 1); the header's count covers it.
  void client(int32_t n, const std::string& nom, const std::string& a1, const std::string& a2, const std::string& a3,
              const std::string& tel, const std::string& zone_compte = "", const std::string& zone_longue = "") {
    enr_fiche f;
    f.code = txt::zeros(n, 4);
    f.nom = nom;
    f.adresse_1 = a1;
    f.adresse_2 = a2;
    f.adresse_3 = a3;
    f.telephone = tel;
    f.zone_compte = txt::pad_right(zone_compte, 126);
    f.zone_longue = txt::pad_right(zone_longue, 280);
    recfile::File& fichier = GES_CLI::fichier_clients();
    ASSERT_TRUE(f.write(fichier, n + 1));
    enr_fiche tete = enr_fiche::read(fichier, 1);
    tete.nb_fiches = std::max(tete.nb_fiches, std::max(n, kAutre));
    ASSERT_TRUE(tete.write(fichier, 1));
  }
  static std::string brut(int32_t n) { return GES_CLI::fichier_clients().read(n + 1); }

  // Journal lines.
  static LigneJournal article(const std::string& date, int32_t ticket, const std::string& ref, const std::string& nom,
                              const std::string& famille, float qte, double montant) {
    LigneJournal j = vente(ticket, nom, famille, montant, "", "", ref);
    j.l.date = date;
    j.l.libelle = nom;
    j.l.quantite = qte;
    return j;
  }
  static LigneJournal fin(const std::string& date, int32_t ticket, const std::string& code, double montant,
                          int32_t lien, double remises = 0, const std::string& marques = "") {
    LigneJournal j = total(ticket, code, montant, "", marques);
    j.l.date = date;
    j.l.lien = lien;
    j.l.prix_unitaire = remises;
    return j;
  }
  static LigneJournal reglement(const std::string& date, int32_t ticket, const std::string& montant) {
    return article(date, ticket, "", "(Regl:CREDIT:" + montant + ")", "", 1, txt::val(montant));
  }
  static void journal(const std::vector<LigneJournal>& lignes) { ASSERT_GT(ecrit_journal(lignes), 0); }
  static enr_journal_ventes ligne(long k) { return enr_journal_ventes::read(CAISSE::fichier_journal(), k + 1); }

  // Shows the statement of customer `n`; `pilote` drives it and must close it.
  void ouvre(const std::function<void(comptcli&, ui::Driver&)>& pilote, int32_t n = kClient) {
    g.nb_clients = n;
    g.fiche_client = GES_CLI::lit_fiche_client(n);
    host->respond("comptcli", [&](ui::Driver& d) { pilote(ui::the<comptcli>(), d); });
    ui::the<comptcli>().show_modal();
  }
  static void ferme(ui::Driver& d) { d.form().unload(); }
  // Cells 0 to `derniere` of grid row r, joined by "|".
  static std::string cellules(const ui::Grid& grille, int r, int derniere) {
    std::string s;
    for (int col = 0; col <= derniere; ++col) s += (col ? "|" : "") + grille.text_matrix(r, col);
    return s;
  }
  // The visible cells 0 to 8 of statement row r, joined by "|".
  static std::string rangee(const comptcli& c, int r) { return cellules(c.g1, r, 8); }
  static std::string somme(const comptcli& c, int r) {
    return c.g2.text_matrix(r, 1) + "|" + c.g2.text_matrix(r, 2) + "|" + c.g2.text_matrix(r, 3);
  }
  static void double_clic(ui::Driver& d, int r, int c) {
    d.click_cell("g1", r, c);
    d.dbl_click("g1");
  }

  // Message box actions, used in order.
  static std::function<void(ui::Driver&)> tape(const std::string& t) {
    return [t](ui::Driver& d) {
      d.control("Text2").set_text(t);
      d.key(ui::vbKeyReturn);
    };
  }
  static std::function<void(ui::Driver&)> annule() {
    return [](ui::Driver& d) { d.key(ui::vbKeyEscape); };
  }
  static std::function<void(ui::Driver&)> menu(int i) {
    return [i](ui::Driver& d) { d.click("bt_prog", 7 + i); };
  }
  // Answers the next export chooser: keeps the file name it proposes in `propose`, writes into
  // `dossier` with ";" between cells and no title row, then closes the file viewer.
  void exporte_dans(const std::string& dossier, std::string& propose) {
    host->respond("Form7", [&propose, dossier](ui::Driver& c) {
      propose = c.text("Text2");
      static_cast<ui::TextBox&>(c.control("Text1")).set_text(dossier);
      static_cast<ui::ComboBox&>(c.control("Combo1")).pick(2);
      if (static_cast<ui::CheckBox&>(c.control("Check1")).value() == ui::vbChecked) c.click("oui", 0);
      if (static_cast<ui::CheckBox&>(c.control("Check2")).value() == ui::vbChecked) c.click("oui", 1);
      c.click("bt_prog", 1);
    });
    host->respond("editxt", [](ui::Driver& c) { c.key(ui::vbKeyEscape); });
  }
  // The texts `imprime` draws on the PDF printer, each followed by "|".
  static std::string textes_imprimes(const std::function<void()>& imprime) {
    testsupport::TempDir pdf;
    print::ensure_application();
    print::set_pdf_folder(pdf.path());
    if (!print::select(print::kPdfPrinter)) return "";
    print::current().set_recording(true);
    imprime();
    std::string textes;
    for (const auto& t : print::current().recorded())
      if (t.kind == print::Drawn::Kind::text) textes += t.text + "|";
    print::current().set_recording(false);
    print::current().set_orientation(print::Orientation::portrait);
    return textes;
  }
  // The double confirmation answered once.
  void double_oui(bool oui) {
    answer_double_oui(*host, messages, oui);
  }

  std::vector<std::string> messages;
  std::deque<std::function<void(ui::Driver&)>> actions;
};
