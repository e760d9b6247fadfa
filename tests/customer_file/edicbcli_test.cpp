// The customer barcode cards: the selection and its file, the counts, where the cards land on the
// sheets and what each carries.
#include "till/customer_file/edicbcli.h"

#include <filesystem>

#include "common/base/text.h"
#include "common/documents/entete_document.h"
#include "common/session/CAISSE_session.h"
#include "tests/article_file/etiquettes_fixture.h"
#include "till/customer_file/cartes_clients.h"

namespace {

namespace cc = cartes_clients;

// Fixture that builds a customer file of known content, opens the form on a script and turns its
// lists and counts into plain strings to compare. The form is one shared instance, so a test may
// open it several times and see what an earlier opening saved.
class Edicbcli : public DossierEtiquettes {
 protected:
  edicbcli& f = ui::the<edicbcli>();
  int gesetic_montre = 0;

  // The label editor is replaced by a counter that also checks the format offset. That offset is
  // set to 30 afterwards, so the check passes only if the form has put it back to 0 before showing
  // the editor. The default format of 7 rows and 3 columns gives 21 labels a sheet.
  void SetUp() override {
    DossierEtiquettes::SetUp();
    CAISSE::enregistre_ecran("gesetic", [this] {
      ++gesetic_montre;
      EXPECT_EQ(g.decalage_format_etiquettes, 0);
    });
    g.decalage_format_etiquettes = 30;
    format(7, 3);
  }
  // The replacement screen captures this fixture, so it is withdrawn before the fixture goes away.
  void TearDown() override {
    CAISSE::enregistre_ecran("gesetic", nullptr);
    DossierEtiquettes::TearDown();
  }
  // Writes slot 0, where the last two of the ten texts are the rows and columns. It returns void
  // because ASSERT_TRUE needs that; a failure leaves this function without stopping the caller.
  static void format(int lignes, int colonnes) {
    const std::array<std::string, 10> t = {"Arial", "8", "10", "2", "20", "3", "50", "5", std::to_string(lignes),
                                           std::to_string(colonnes)};
    ASSERT_TRUE(format_etiquettes::ecrit(0, t, false));
  }
  // Customers 1 to n: "000n", "Client n", "7500n Paris"; changes through `change`.
  void clients(int n, const std::function<void(int, enr_fiche&)>& change = {}) {
    // The shared file is closed before it is removed, so that no handle stays on the old customers
    // when the list is rebuilt within a test.
    GES_CLI::fichier_clients().close();
    std::filesystem::remove(donnees.file(GES_CLI::nom_clients));
    recfile::File fichier(donnees.file(GES_CLI::nom_clients), 1024);
    enr_fiche h;
    // Record 1 is the header holding the number of customers, so customer i stands in record i +
    // 1.
    h.nb_fiches = n;
    ASSERT_TRUE(h.write(fichier, 1));
    for (int i = 1; i <= n; ++i) {
      enr_fiche c;
      c.code = txt::zeros(i, 4);
      c.nom = "Client " + std::to_string(i);
      c.adresse_3 = "7500" + std::to_string(i % 10) + " Paris";
      // Applied last, just before the write, so a test can override any of the default fields.
      if (change) change(i, c);
      ASSERT_TRUE(c.write(fichier, i + 1));
    }
  }
  void ouvre(const std::function<void(edicbcli&)>& actions) {
    // The script is registered before show_modal(), which runs it. A script ending on a button
    // such as "Fin" has already closed the form; otherwise it is unloaded here so that the modal
    // call can return.
    host->respond("edicbcli", [&](ui::Driver&) {
      actions(f);
      if (f.loaded()) f.unload();
    });
    f.show_modal();
  }
  static std::vector<std::string> elements(const ui::ListBox& l) {
    std::vector<std::string> v;
    // The customer number kept behind the line is added after "#", so a comparison covers both the
    // text and the customer it stands for.
    for (int i = 0; i < l.list_count(); ++i) v.push_back(l.list(i) + "#" + std::to_string(l.item_data(i)));
    return v;
  }
  // Cards selected, then pages needed: "21/2" is 21 cards on 2 pages.
  static std::string compte(const edicbcli& e) { return e.Label6.caption() + "/" + e.Label7.caption(); }
};

// Customer 2, marked "(NUL)", and customer 3, without a name, are left out of the list on the
// left. Customer 4 has no town, so its line keeps the separating space at its end.
TEST_F(Edicbcli, OpeningListsAndSelection) {
  clients(4, [](int i, enr_fiche& c) {
    if (i == 2) c.nom = "(NUL) Client 2";
    if (i == 3) c.nom = "";
    if (i == 4) c.adresse_3 = "";
  });
  std::vector<std::string> liste, selection, tous, apres_fin;
  std::string compte_vide, compte_trois;
  ouvre([&](edicbcli& e) {
    liste = elements(e.List1);
    compte_vide = compte(e);
    // The same customer may be chosen more than once: three double clicks give three entries and
    // so three cards.
    for (int k = 0; k < 3; ++k) {
      e.List1.set_list_index(0);
      e.List1.on_dbl_click();
    }
    compte_trois = compte(e);
    e.List1.set_list_index(1);
    e.List1.on_dbl_click();
    e.List3.set_list_index(1);
    e.List3.on_dbl_click();  // removes one of customer 1
    selection = elements(e.List3);
    e.bt_prog[0].user_click();  // Fin
  });
  EXPECT_EQ(liste, (std::vector<std::string>{"Client 1 75001 Paris#1", "Client 4 #4"}));
  EXPECT_EQ(compte_vide, "0/1");
  EXPECT_EQ(compte_trois, "3/1");
  EXPECT_EQ(selection, (std::vector<std::string>{"Client 1 75001 Paris#1", "Client 1 75001 Paris#1", "Client 4 #4"}));
  // "Fin" writes two lines for each entry, its text and then its number between spaces, each ended
  // by CR LF. The next opening reads the selection back from this file.
  EXPECT_EQ(testsupport::read_all(programme.file("liscdbcli.txt")),
            "Client 1 75001 Paris\r\n 1 \r\nClient 1 75001 Paris\r\n 1 \r\nClient 4 \r\n 4 \r\n");
  EXPECT_EQ(gesetic_montre, 0);

  // The next opening shows the saved entries; "Liste" takes the blank name, not the deleted one.
  ouvre([&](edicbcli& e) {
    apres_fin = elements(e.List3);
    e.bt_prog[5].user_click();
    tous = elements(e.List3);
  });
  EXPECT_EQ(apres_fin, selection);
  // "Liste" replaces the selection instead of adding to it, so the repeated customer 1 is back to
  // one entry.
  EXPECT_EQ(tous, (std::vector<std::string>{"Client 1 75001 Paris#1", " 75003 Paris#3", "Client 4 #4"}));
}

// Zero rows leave no label to print on, so the opening itself shows the editor, without a click.
// The offset of 0 is checked by the screen registered in SetUp.
TEST_F(Edicbcli, EmptyFormatOpensTheEditorOnSlotZero) {
  clients(1);
  format(0, 3);
  ouvre([](edicbcli&) {});
  EXPECT_EQ(gesetic_montre, 1);
}

// A first number of 0 is raised to 1, and a last number below the first is replaced by the last
// customer, so "3" then "1" selects 3 to 10. An empty answer to either question leaves the
// selection as it was.
TEST_F(Edicbcli, RangeOfCustomers) {
  clients(10);
  struct Cas {
    std::vector<std::string> reponses;
    int premier, dernier;  // 0: selection unchanged (customer 7 alone)
  };
  const std::vector<Cas> cas = {{{"0", "5"}, 1, 5}, {{"3", "1"}, 3, 10}, {{"3", "3"}, 3, 3},
                                {{""}, 0, 0},       {{"4", ""}, 0, 0}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.reponses[0]);
    messages.clear();
    repond(c.reponses);
    std::vector<int> choisis;
    ouvre([&](edicbcli& e) {
      // Customer 7 alone is put in the selection, so a range that replaces it can be told from a
      // cancelled one.
      e.List3.clear();
      e.List1.set_list_index(6);
      e.List1.on_dbl_click();
      e.bt_prog[6].user_click();
      for (int i = 0; i < e.List3.list_count(); ++i) choisis.push_back(e.List3.item_data(i));
    });
    std::vector<int> attendu;
    if (c.premier == 0) attendu = {7};
    for (int n = c.premier; c.premier > 0 && n <= c.dernier; ++n) attendu.push_back(n);
    EXPECT_EQ(choisis, attendu);
    EXPECT_EQ(messages[0], "Entrez le N° de la première fiche à sélectionner ( de 1 à 10 ) ?|1");
  }
  // These are the messages of the last case, where the first number was 4. The question proposes
  // the following number, 5, as its lower bound, yet the case "3", "3" shows that an equal number
  // is accepted.
  EXPECT_EQ(messages[1], "Entrez le N° de la dernière fiche à sélectionner ( de 5 à 10 ) ?|5");
}

TEST_F(Edicbcli, ImportAndClear) {
  clients(5, [](int i, enr_fiche& c) {
    if (i == 2) c.nom = "(NUL)";
  });
  std::vector<int> sans_fichier, importes, efface_annule, efface;
  // In order: the first import is confirmed, its "Pas de sélection !" is acknowledged, the second
  // import is confirmed, then the clearing is refused once and accepted once.
  repond({"oui", "", "oui", "non", "oui"});
  ouvre([&](edicbcli& e) {
    e.List1.set_list_index(0);
    e.List1.on_dbl_click();
    e.bt_prog[4].user_click();
    for (int i = 0; i < e.List3.list_count(); ++i) sans_fichier.push_back(e.List3.item_data(i));
    // Written between the two imports, so the first finds no file. Customer 2 is deleted and 9 is
    // beyond the five on file; 4 and 1 replace the selection in the file's order.
    testsupport::write_all(programme.file("qzliscll.wdo"), "4\r\n2\r\n 9\r\n1\r\n");
    e.bt_prog[4].user_click();
    for (int i = 0; i < e.List3.list_count(); ++i) importes.push_back(e.List3.item_data(i));
    e.bt_prog[1].user_click();
    efface_annule.push_back(e.List3.list_count());
    e.bt_prog[1].user_click();
    efface.push_back(e.List3.list_count());
  });
  EXPECT_EQ(messages[1], "Pas de sélection !");
  EXPECT_EQ(sans_fichier, std::vector<int>{1});
  EXPECT_EQ(importes, (std::vector<int>{4, 1}));  // deleted and unknown numbers skipped
  EXPECT_EQ(efface_annule, std::vector<int>{2});
  EXPECT_EQ(efface, std::vector<int>{0});
}

// The page count is the whole division plus one, so 17 cards at 18 a page give 1 page and a full
// 18 give 2. Zero cells give 0 pages, with no division.
TEST_F(Edicbcli, Counts) {
  EXPECT_EQ(cc::nb_pages(17, 18), 1);
  EXPECT_EQ(cc::nb_pages(18, 18), 2);
  EXPECT_EQ(cc::nb_pages(19, 18), 2);
  EXPECT_EQ(cc::nb_pages(21, 21), 2);
  EXPECT_EQ(cc::nb_pages(5, 0), 0);
  clients(21);
  std::string credit, programmable, vide;
  ouvre([&](edicbcli& e) {
    e.bt_prog[5].user_click();
    credit = compte(e);
    e.Combo1.set_list_index(1);
    programmable = compte(e);
    format(0, 3);
    // The format was changed on disk with the form open; this call makes the form read it again
    // and count anew.
    e.regle_format();
    vide = compte(e);
  });
  EXPECT_EQ(credit, "21/2");
  EXPECT_EQ(programmable, "21/2");
  EXPECT_EQ(vide, "21/0");
}

// The code is "887", the customer number on nine digits and an EAN-13 check digit. For "0012" the
// twelve digits 887000000012 weigh 16 + 3 x 10 = 46, and 4 brings that to 50. A code without
// digits counts as 0.
TEST_F(Edicbcli, CardCodes) {
  struct Cas {
    const char* code;
    const char* attendu;
  };
  for (const Cas& c : {Cas{"0012", "8870000000124"}, Cas{"0001", "8870000000018"}, Cas{" 12345", "8870000123458"},
                       Cas{"ABC", "8870000000001"}})
    EXPECT_EQ(cc::code_construit(c.code), c.attendu) << c.code;
}

// Adds printing to the fixture: the recorded drawing is searched for names and codes, so cards are
// checked by what lands on the page and where.
class ImpressionCartes : public Edicbcli {
 protected:
  // Prints the whole customer list with the format chosen, `utilisees` labels used.
  void imprime(int format_choisi, const std::string& utilisees) {
    // The first answer confirms the printing, the second gives the number of labels already used
    // on the sheet.
    repond({"oui", utilisees});
    ouvre([&](edicbcli& e) {
      e.bt_prog[5].user_click();
      e.Combo1.set_list_index(format_choisi);
      e.bt_prog[3].user_click();
    });
  }
  // The name texts drawn (their page, x and y), in order.
  static std::vector<print::Drawn> noms() {
    std::vector<print::Drawn> v;
    for (const print::Drawn& d : dessins(print::Drawn::Kind::text))
      if (txt::starts_with(d.text, "Client")) v.push_back(d);
    return v;
  }
  // The codes printed under the bars (three groups of digits each).
  static std::vector<std::string> codes() {
    std::vector<std::string> v;
    std::string c;
    for (const print::Drawn& d : dessins(print::Drawn::Kind::text)) {
      // Size 7 text starting with a digit marks the codes under the bars. The cast is needed
      // because isdigit is undefined for negative values, which the bytes of accented letters can
      // be.
      if (d.size != 7 || d.text.empty() || !std::isdigit(static_cast<unsigned char>(d.text[0]))) continue;
      c += d.text;
      // exchange hands over the thirteen digits and empties the buffer for the next card.
      if (c.size() == 13) v.push_back(std::exchange(c, ""));
    }
    return v;
  }
};

// Cells fill row by row, 3 across and 18 a page. With 4 used, the first card goes to cell 4
// counted from 0: row 4 / 3 + 1 = 2, column 4 % 3 + 1 = 2. With 20 used it starts on page 2, and
// the last of the 20 cards, cell 39, falls on page 3. An empty answer counts as 0.
TEST_F(ImpressionCartes, CreditCardPlacesAfterTheUsedLabels) {
  clients(20);
  struct Cas {
    const char* utilisees;
    int page, ligne, colonne;  // of the first card
    int page_derniere;
  };
  const double x0 = 408.24, y0 = 493.29, pas_x = 3600.45 + 141.75, pas_y = 2642.22;
  for (const Cas& c : {Cas{"0", 1, 1, 1, 2}, Cas{"4", 1, 2, 2, 2}, Cas{"20", 2, 1, 3, 3}, Cas{"", 1, 1, 1, 2}}) {
    SCOPED_TRACE(c.utilisees);
    // Starts a new recording, so that the names counted below are those of this pass.
    print::current().set_recording(true);
    messages.clear();
    imprime(0, c.utilisees);
    const auto n = noms();
    ASSERT_EQ(n.size(), 20u);
    // The name stands at X + 20; P = Y + 20 + the number's height, then + 450.
    const double x = x0 + (c.colonne - 1) * pas_x, y = y0 + (c.ligne - 1) * pas_y;
    EXPECT_EQ(n[0].page, c.page);
    EXPECT_NEAR(n[0].x1, x + 20, 1e-6);
    // The height of the number depends on the font, so the position is bounded instead of
    // computed: it must lie between 0 and 230 units.
    EXPECT_GT(n[0].y1, y + 470);
    EXPECT_LT(n[0].y1, y + 700);
    EXPECT_EQ(n[19].page, c.page_derniere);
    EXPECT_EQ(messages[0], "ON|Confirmez l'impression des cartes sélectionnées ?");
  }
  // With 0 used: page 2 holds customers 19 and 20 in row 1, columns 1 and 2.
  EXPECT_NEAR(noms()[19].x1, x0 + pas_x + 20, 1e-6);
  EXPECT_EQ(testsupport::read_all(programme.file("liscdbcli.txt")).substr(0, 20), "Client 1 75001 Paris");
}

// The file names customer 2 alone while "Liste" has selected both, so a save made before the
// confirmation would show here.
TEST_F(ImpressionCartes, NoPrintsNothingAndKeepsTheFile) {
  clients(2);
  testsupport::write_all(programme.file("liscdbcli.txt"), "Client 2 75002 Paris\r\n 2 \r\n");
  repond({"non"});
  ouvre([](edicbcli& e) {
    e.bt_prog[5].user_click();
    e.bt_prog[3].user_click();
  });
  EXPECT_TRUE(print::current().recorded().empty());
  EXPECT_EQ(testsupport::read_all(programme.file("liscdbcli.txt")), "Client 2 75002 Paris\r\n 2 \r\n");
}

TEST_F(ImpressionCartes, WhatEachCardCarries) {
  ASSERT_TRUE(GESENTE::ouvre_entete_document());
  for (int k = 0; k < 4; ++k) {
    // The record is read first and its text alone replaced, so its other fields keep their values.
    enr_entete_document l = enr_entete_document::read(GESENTE::fichier_entete_document(), k + 2);
    l.texte = k == 0 ? "Boulangerie " + std::string(60, 'W') : "Ligne " + std::to_string(k);
    ASSERT_TRUE(l.write(GESENTE::fichier_entete_document(), k + 2));
  }
  clients(3, [](int i, enr_fiche& c) {
    if (i == 1) c.code = "0000";
    if (i == 2) c.code = "0012";
    // The 75 spaces put the card's own code at characters 76 to 88 of the zone. The credit card
    // prints it in place of the built code.
    if (i == 3) c.zone_longue = txt::pad_right(std::string(75, ' ') + "2001234567893", 280);
  });
  imprime(0, "0");
  // Customer "0000" gets no card and leaves its cell empty: customer 2 stands in column 2.
  auto n = noms();
  ASSERT_EQ(n.size(), 2u);
  EXPECT_NEAR(n[0].x1, 408.24 + 3600.45 + 141.75 + 20, 1e-6);
  EXPECT_EQ(codes(), (std::vector<std::string>{"8870000000124", "2001234567893"}));
  std::vector<print::Drawn> entete, numeros;
  for (const print::Drawn& d : dessins(print::Drawn::Kind::text)) {
    if (txt::starts_with(d.text, "Boulangerie") || txt::starts_with(d.text, "Ligne")) entete.push_back(d);
    if (txt::starts_with(d.text, "N°")) numeros.push_back(d);
  }
  // Four header lines on each of the two cards printed.
  ASSERT_EQ(entete.size(), 8u);
  const double x = 408.24 + 3600.45 + 141.75, y = 493.29;
  EXPECT_TRUE(entete[0].bold);
  EXPECT_EQ(entete[0].size, 13);
  EXPECT_LE(entete[0].x2 - entete[0].x1, 3600.45 - 500);  // shortened from its end
  EXPECT_LT(txt::len(entete[0].text), 72);
  EXPECT_NEAR(entete[0].y1, y - 250, 1e-6);
  const double hauts[] = {-30, 170, 370};
  for (int k = 1; k < 4; ++k) {
    EXPECT_EQ(entete[k].size, 9);
    EXPECT_NEAR(entete[k].y1, y + hauts[k - 1], 1e-6);
    EXPECT_NEAR(entete[k].x1, x + 20, 1e-6);
  }
  ASSERT_EQ(numeros.size(), 2u);
  // The number loses its leading zeros, "0012" giving "N°12", and is aligned on the right, 500
  // units inside the card's edge.
  EXPECT_EQ(numeros[0].text, "N°12");
  EXPECT_NEAR(numeros[0].x2, x + 3600.45 - 500, 1e-6);
  EXPECT_NEAR(numeros[0].y1, y + 1800, 1e-6);

  // The programmable labels: every customer, the built code always, " -" before the number.
  print::current().set_recording(true);
  imprime(1, "0");
  n = noms();
  ASSERT_EQ(n.size(), 3u);
  // Customer "0000" is printed here, and customer 3 gets the code built from "0003" despite the
  // code stored on its card.
  EXPECT_EQ(codes(), (std::vector<std::string>{"8870000000001", "8870000000124", "8870000000032"}));
  std::vector<std::string> textes;
  for (const print::Drawn& d : dessins(print::Drawn::Kind::text))
    if (d.size == 11) textes.push_back(d.text);
  EXPECT_EQ(textes, (std::vector<std::string>{" -", "N°0", " -", "N°12", " -", "N°3"}));
}

// Rows without columns still make no cell. The refusal comes right after the confirmation, before
// the used labels are asked for: the empty second answer closes the refusal message, and exactly
// two messages are seen.
TEST_F(ImpressionCartes, FormatWithoutCellsIsRefused) {
  clients(2);
  format(3, 0);
  repond({"oui", ""});
  ouvre([](edicbcli& e) {
    e.bt_prog[5].user_click();
    e.Combo1.set_list_index(1);
    e.bt_prog[3].user_click();
  });
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[1], "Le format d'étiquettes n'a pas de lignes ou de colonnes : réglez-le avec le bouton Outils !");
  EXPECT_TRUE(print::current().recorded().empty());
}

}  // namespace
