// The article and stock menu `chmodar`: its answers, the information panel (price and tax split,
// stock, photo, consignment articles) and the special-zone search over the sold lines.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/datafiles/CAISSE_journal.h"
#include "common/datafiles/bbignote.h"
#include "common/datafiles/mm_ficajo.h"
#include "common/stores/CAIS_INI.h"
#include "tests/article_tools/depot_fixture.h"
#include "till/article_tools/chmodar.h"
#include "till/article_tools/zones_speciales.h"
#include "till/sale_entry/gesnote.h"

namespace {

class Chmodar : public DepotTest {
 protected:
  void SetUp() override {
    DepotTest::SetUp();
    g.devise_libelle = "€";
    CAIS_INI::ecrit_parametre(141, "20");
    CAIS_INI::ecrit_parametre(142, "5.5");
  }
  void TearDown() override {
    bbignote::ferme_fichiers();
    DepotTest::TearDown();
  }
  // The script is registered before show_modal, because the modal call runs it and comes back once
  // the form has closed. Each script therefore has to end by closing the form, with Escape, a menu
  // answer or bt_prog 0.
  void ouvre(const std::function<void(chmodar&, ui::Driver&)>& actions) {
    host->respond("chmodar", [&](ui::Driver& d) { actions(ui::the<chmodar>(), d); });
    ui::the<chmodar>().show_modal();
  }
  // A lookup starts on Return in Text1, not when the text is set. The helper does not wait for the
  // delayed emptying of the box, so a test that needs the box emptied calls wait itself.
  static void cherche(ui::Driver& d, const std::string& code) {
    d.control("Text1").set_text(code);
    d.focus("Text1").key(ui::vbKeyReturn);
  }
};

TEST_F(Chmodar, MenuAnswers) {
  // Entries 0 to 7 close the form and leave their own index in g.texte_travail. Presetting "x"
  // makes an entry that writes nothing fail, instead of passing on the value of the previous
  // round. Entry 8 differs: it opens the search panel and keeps the form loaded.
  for (int i = 0; i <= 7; ++i) {
    g.texte_travail = "x";
    ouvre([i](chmodar&, ui::Driver& d) { d.click("Label7", i); });
    EXPECT_EQ(g.texte_travail, std::to_string(i));
  }
  // Each way out must replace the preset "x" by an empty answer. The last one opens the search
  // panel first and sends Escape once, so a single Escape has to close the whole form and not just
  // the panel.
  const std::function<void(ui::Driver&)> sorties[] = {
      [](ui::Driver& d) { d.key(ui::vbKeyEscape); },
      [](ui::Driver& d) { d.click("bt_prog", 0); },
      [](ui::Driver& d) { d.click("li_prog", 0); },
      [](ui::Driver& d) { d.click("Label7", 8).key(ui::vbKeyEscape); },  // also from a panel
  };
  for (const auto& sortie : sorties) {
    g.texte_travail = "x";
    ouvre([&](chmodar& f, ui::Driver& d) {
      sortie(d);
      // Checked inside the script: the form is already unloaded when the key or click returns,
      // before show_modal does.
      EXPECT_FALSE(f.loaded());
    });
    EXPECT_EQ(g.texte_travail, "");
  }
}

TEST_F(Chmodar, TheSearchTakesTheZoneCaptionsOfTheEditionsFile) {
  ASSERT_TRUE(bbignote::ouvre_editions());
  for (int k : {1, 2, 4}) {
    // A caption record has two parts: the flag "#I#" in the first 20 columns and the caption from
    // column 21. The record is read first and only its text replaced, so its other fields are
    // kept.
    enr_memo_long r = bbignote::lit_edition(k);
    r.texte = txt::pad_right("#I#", 20) + "Caption " + std::to_string(k);
    ASSERT_TRUE(bbignote::ecrit_edition(k, r));
  }
  enr_memo_long r = bbignote::lit_edition(3);
  // Record 3 has a caption but blanks instead of the flag, so the panel must keep its default
  // "Zone 3". Record 5 is not written at all and gives "Zone 5".
  r.texte = txt::pad_right("", 20) + "Ignored";
  ASSERT_TRUE(bbignote::ecrit_edition(3, r));
  ouvre([](chmodar& f, ui::Driver& d) {
    EXPECT_FALSE(f.Frame2.shown());
    d.click("Label7", 8);
    EXPECT_TRUE(f.Frame2.shown());
    EXPECT_TRUE(f.loaded());
    EXPECT_TRUE(f.Text3.has_focus());
    const std::string attendu[] = {"Caption 1 ", "Caption 2 ", "Zone 3", "Caption 4 ", "Zone 5"};
    for (int k = 0; k < 5; ++k) EXPECT_EQ(f.Label222[k].caption(), attendu[k]) << k;
    // bt_prog 1 hides the search panel and leaves the form open; bt_prog 0 then closes the form,
    // which the modal call needs to return.
    d.click("bt_prog", 1);
    EXPECT_FALSE(f.Frame2.shown());
    d.click("bt_prog", 0);
  });
}

TEST_F(Chmodar, InformationOnAnArticle) {
  const int pain =
      ajoute({.reference = "PAIN", .designation = "Pain de campagne", .prix = 12, .famille = "B", .stock = 3});
  ajoute({.reference = "LIVRE", .designation = "Livre", .prix = 10.55, .famille = "C", .stock = 0});
  ajoute({.reference = "XDP123", .designation = "Article XDP", .prix = 1, .famille = "B", .stock = -2});
  // Article number n is stored in record n + 1, as record 1 is the file's header. Reading or
  // writing at `pain` itself would hit the neighbouring record.
  enr_article carte = enr_article::read(gesart::fichier_articles(), pain + 1);
  carte.zone_infos = txt::pad_right(carte.zone_infos, 101);
  ecrit_sous_champ(carte.zone_infos, infos_article::fournisseur, "Moulin Dupré");
  ASSERT_TRUE(carte.write(gesart::fichier_articles(), pain + 1));
  struct Cas {
    std::string code, ttc, tva, ht, legende_tva, stock, fournisseur;
  };
  // The prices include tax, so the net is price / (1 + rate): 1.00 / 1.20 = 0.83, and the tax is
  // the remaining 0.17. Stock 0 and stock -2 both show " - ". The lower-case "pain" must find
  // PAIN, and an article without a supplier shows an empty caption.
  const Cas cas[] = {
      {"pain", "12.00 € ", "2.00 € ", "10.00 € ", " Dont Tva 20.00 %", "3.00 ", "Moulin Dupré"},
      {"LIVRE", "10.55 € ", "0.55 € ", "10.00 € ", " Dont Tva 5.50 %", " - ", ""},
      // Consignment mode off: an "XDP" code is an ordinary reference.
      {"XDP123", "1.00 € ", "0.17 € ", "0.83 € ", " Dont Tva 20.00 %", " - ", ""},
  };
  // The form is opened afresh for each case, so no caption can be left over from the article
  // before.
  for (const Cas& c : cas)
    ouvre([&](chmodar& f, ui::Driver& d) {
      cherche(d, c.code);
      EXPECT_TRUE(f.Frame1.shown()) << c.code;
      EXPECT_EQ(f.Label3[chmodar::ttc].caption(), c.ttc) << c.code;
      EXPECT_EQ(f.Label3[chmodar::tva].caption(), c.tva) << c.code;
      EXPECT_EQ(f.Label3[chmodar::ht].caption(), c.ht) << c.code;
      EXPECT_EQ(f.Label2[chmodar::tva].caption(), c.legende_tva) << c.code;
      EXPECT_EQ(f.Label3[chmodar::stock].caption(), c.stock) << c.code;
      EXPECT_EQ(f.Label3[chmodar::fournisseur].caption(), c.fournisseur) << c.code;
      EXPECT_FALSE(f.lab_depot.shown()) << c.code;
      d.key(ui::vbKeyEscape);
    });
  EXPECT_TRUE(messages.empty());
}

TEST_F(Chmodar, ThePhotoOfTheDataFolderJpgFirst) {
  ajoute({.reference = "PAIN", .designation = "Pain", .prix = 1});
  ajoute({.reference = "SEL", .designation = "Sel", .prix = 1});
  // The three pictures have different widths, so the width shown tells which file was loaded: 30
  // is PAIN.jpg, 20 would be PAIN.gif and 40 one of the two files that must not be used.
  ASSERT_TRUE(pic::Picture(20, 10).save_png(donnees.file("PAIN.gif")));
  ASSERT_TRUE(pic::Picture(30, 15).save_jpeg(donnees.file("PAIN.jpg")));
  ASSERT_TRUE(pic::Picture(40, 20).save_png(prog.file("SEL.gif")));  // not where photos are kept
  // A reference that would name a file outside the data folder names no photo.
  const std::string dehors = donnees.file("../CHMODAR_HORS.gif");
  ajoute({.reference = "../CHMODAR_HORS", .designation = "Hors dossier", .prix = 1});
  ASSERT_TRUE(pic::Picture(40, 20).save_png(dehors));
  ouvre([](chmodar& f, ui::Driver& d) {
    cherche(d, "PAIN");
    EXPECT_EQ(f.photo1.picture().width(), 30);
    EXPECT_FALSE(f.lab_photo.shown());
    // Lets the one-second emptying of the entry box run before the next code is typed; otherwise
    // it could fall due during the following lookup.
    d.wait(1000);
    for (const char* code : {"SEL", "../CHMODAR_HORS"}) {
      cherche(d, code);
      EXPECT_TRUE(f.photo1.picture().empty()) << code;
      EXPECT_TRUE(f.lab_photo.shown()) << code;
      // A missing photo does not stop the lookup: the information panel still opens, with
      // lab_photo in place of the picture.
      EXPECT_TRUE(f.Frame1.shown()) << code;
      d.wait(1000);
    }
    d.key(ui::vbKeyEscape);
  });
  // This picture was written beside the data folder and not inside it, so the test deletes it
  // itself.
  std::filesystem::remove(dehors);
}

// The entry box empties one second after a lookup, found or not; an unknown consignment code
// keeps it.
TEST_F(Chmodar, TheEntryBoxEmptiesOneSecondAfterALookup) {
  ajoute({.reference = "PAIN", .designation = "Pain", .prix = 1});
  indexe("CARTE1", 1, X_CAIS_22::type_carte_client);
  // Switch 48 turns the consignment mode on. Without it "XDP55" would be looked up as an ordinary
  // reference and the last part of the test would not reach the consignment case.
  m_switchi::ecrit_switch(48, 1);
  ouvre([](chmodar& f, ui::Driver& d) {
    for (const char* code : {"PAIN", "INCONNU", "CARTE1"}) {
      cherche(d, code);
      // The two waits pin the delay from both sides: after 999 ms the code is still there, and one
      // more millisecond empties the box.
      d.wait(999);
      EXPECT_EQ(f.Text1.text(), code);
      d.wait(1);
      EXPECT_EQ(f.Text1.text(), "") << code;
      EXPECT_TRUE(f.Text1.has_focus()) << code;
    }
    cherche(d, "XDP55");
    d.wait(2000);
    EXPECT_EQ(f.Text1.text(), "XDP55");
    d.key(ui::vbKeyEscape);
  });
  // Four codes are looked up and a single message is expected. The comparison covers the whole
  // list, so an extra message for a found article, an unknown code or a customer card would fail
  // here.
  EXPECT_EQ(textes_messages(), std::vector<std::string>{"Article inconnu !"});
}

TEST_F(Chmodar, SomethingOtherThanAnArticleShowsNothing) {
  indexe("CARTE1", 1, X_CAIS_22::type_carte_client);
  ajoute({.reference = "PAIN", .designation = "Pain", .prix = 1});
  ouvre([](chmodar& f, ui::Driver& d) {
    // The three codes stand for an index entry of another kind, a code that is in no index, and an
    // empty entry. PAIN exists in the file, so a lookup that fell back on some article would show
    // the panel.
    for (const char* code : {"CARTE1", "INCONNU", ""}) {
      cherche(d, code);
      EXPECT_FALSE(f.Frame1.shown()) << code;
    }
    d.key(ui::vbKeyEscape);
  });
  EXPECT_TRUE(messages.empty());
}

TEST_F(Chmodar, ConsignmentArticles) {
  m_switchi::ecrit_switch(48, 1);
  client_indexe(2, "0042", "Dupont", "75001 Paris");
  enr_article_depot sept;
  sept.reference = depocc::code_depot(7);
  sept.designation = "Vase bleu";
  sept.prix_vente = 40;
  // The depositor's customer code starts at column 11 of zone_texte, after ten blanks. "0042" is
  // indexed above and leads to Dupont; the "0099" of the second item has no customer, which must
  // give an empty supplier without a message.
  sept.zone_texte = txt::pad_right("", 10) + "0042";
  depose(sept);
  // Copied from the first item, so both keep the sale price of 40 that the loop expects for each
  // case.
  enr_article_depot douze = sept;
  douze.reference = depocc::code_depot(12);
  douze.designation = "Lampe";
  douze.zone_texte = txt::pad_right("", 10) + "0099";
  depose(douze);
  struct Cas {
    std::string saisie, reference, alpha, designation, fournisseur;
  };
  // An item is found by its full code or by its short form in either case. The full code of item 7
  // yields "XDP7" as the short form, while a typed "xdp12" is shown as typed beside the full code
  // it stands for.
  const Cas cas[] = {
      {depocc::code_depot(7), depocc::code_depot(7), "XDP7", "Vase bleu", "Dupont 75001 Paris"},
      {"xdp12", depocc::code_depot(12), "xdp12", "Lampe", ""},
  };
  for (const Cas& c : cas)
    ouvre([&](chmodar& f, ui::Driver& d) {
      cherche(d, c.saisie);
      EXPECT_EQ(f.Label3[chmodar::reference].caption(), c.reference);
      EXPECT_EQ(f.Label3[chmodar::ref_alpha].caption(), c.alpha);
      EXPECT_EQ(f.Label3[chmodar::designation].caption(), c.designation);
      EXPECT_EQ(f.Label3[chmodar::fournisseur].caption(), c.fournisseur);
      // A consignment price is shown without the currency sign that ordinary articles carry
      // ("12.00 € ").
      EXPECT_EQ(f.Label3[chmodar::ttc].caption(), "40.00");
      EXPECT_TRUE(f.lab_depot.shown());
      EXPECT_TRUE(f.lab_photo.shown());
      // article_trouve is the rank of the item in the order of the deposits, 1 then 2, and not the
      // 7 or 12 in its code.
      EXPECT_EQ(g.article_trouve, c.alpha == "XDP7" ? 1 : 2);
      d.key(ui::vbKeyEscape);
    });
  EXPECT_TRUE(messages.empty());
}

// ---- Special-zone search -------------------------------------------------------------------

class Recherche : public Chmodar {
 protected:
  // Both files have the same layout: record 1 is a header with the number of entries, and entry n
  // is in record n + 1. `lignes` and `annexes` are the numbers of the last entry written.
  recfile::File journal, annexe;
  int32_t lignes = 0, annexes = 0;

  void SetUp() override {
    Chmodar::SetUp();
    ASSERT_TRUE(journal.open(donnees.file(CAISSE::nom_journal), enr_journal_ventes::size));
    ASSERT_TRUE(annexe.open(donnees.file(mm_ficajo::nom_annexe_lignes), enr_memo_court::size));
    compte();
  }
  // The journal keeps its count in num_ticket of the header, the annex in numero. The helpers that
  // append a line call this at once, since the search goes by the count in the header and would
  // not see a line beyond it.
  void compte() {
    enr_journal_ventes tete;
    tete.num_ticket = lignes;
    ASSERT_TRUE(tete.write(journal, 1));
    enr_memo_court t;
    t.numero = annexes;
    ASSERT_TRUE(t.write(annexe, 1));
  }
  // A sold line of ticket `ticket`, its annex text when given.
  void vendu(int32_t ticket, const std::string& reference, const std::string& zones, double montant = 10) {
    enr_journal_ventes l;
    l.date = "05-03-2024";
    l.heure = "10:20";
    l.reference = reference;
    l.type = "L";
    l.num_ticket = ticket;
    l.montant = montant;
    l.marques = "07";
    if (!zones.empty()) {
      enr_memo_court a;
      a.cle = reference;
      a.texte = zones;
      // The counter is raised before the record is computed: the first text becomes entry 1 in
      // record 2. The sold line then links to the entry number, not to the record number. A line
      // without zones keeps its default link.
      ASSERT_TRUE(a.write(annexe, ++annexes + 1));
      l.lien = annexes;
    }
    ASSERT_TRUE(l.write(journal, ++lignes + 1));
    compte();
  }
  void total(int32_t ticket, float client, const std::string& marques) {
    enr_journal_ventes l;
    l.date = "05-03-2024";
    l.heure = "10:21";
    l.type = "T";
    l.num_ticket = ticket;
    // On a total line the quantity field carries the customer number: 2 leads to customer 2, and 0
    // means that the ticket names none.
    l.quantite = client;
    l.marques = marques;
    ASSERT_TRUE(l.write(journal, ++lignes + 1));
    compte();
  }
  void note(int32_t ticket, const std::string& texte) {
    // lit_ecrit_note takes its input from the shared state: the date and ticket of the current
    // journal line and the text in note_ticket. All three are set before the call.
    g.ligne_journal.date = "05-03-2024";
    g.ligne_journal.num_ticket = ticket;
    g.note_ticket = texte;
    gesnote::lit_ecrit_note("ECR");
  }
  void facture(int32_t ticket, const std::string& nom) {
    recfile::File f;
    // The file name carries month and year, 0324 for sales of 05-03-2024. In the invoice records
    // nb_fiches holds the ticket number, whereas in the header it holds the count.
    ASSERT_TRUE(f.open(donnees.file("W_FX0324.wdo"), enr_fiche::size));
    enr_fiche tete;
    tete.nb_fiches = 2;
    ASSERT_TRUE(tete.write(f, 1));
    for (int j : {1, 2}) {
      enr_fiche fa;
      fa.nom = j == 1 ? "Autre" : nom;
      fa.adresse_1 = "1 rue Haute";
      fa.adresse_3 = "75001 Paris";
      fa.categorie = "05-03-2024";  // two invoices of the ticket: the last one is taken
      fa.nb_fiches = ticket;
      ASSERT_TRUE(fa.write(f, j + 1));
    }
  }
};

TEST_F(Recherche, WalksTheMatchesWithTheirZonesNoteAndCustomer) {
  ajoute({.reference = "TV", .designation = "Téléviseur", .prix = 300});
  client(2, "0002", "Martin");
  vendu(1, "TV", "{C1}=GAR123{C2}=SN-ABC{}}}", 300);
  vendu(1, "CABLE", "");
  // The "§" in the marks of the total line says that the ticket has a note. Ticket 2 is given a
  // note too, but its marks lack the sign, so that note must not be shown.
  total(1, 2, "07 §");
  note(1, "Livrer le lundi");
  vendu(2, "TV", "{C2}=ABC123{}}}");
  total(2, 0, "07");
  note(2, "Pas cherchée");
  facture(2, "Durand");
  vendu(3, "TV", "{C1}=abc999{}}}");  // the journal ends before its total line
  ouvre([](chmodar& f, ui::Driver& d) {
    d.click("Label7", 8);
    // The criterion is trimmed and compared without regard to case, anywhere in the zones: " Abc "
    // finds "SN-ABC", "ABC123" and "abc999". CABLE has no annex text and is passed over, which
    // gives three matches.
    d.control("Text3").set_text(" Abc ");
    d.focus("Text3").key(ui::vbKeyReturn);
    EXPECT_EQ(f.Label39.caption(), "1  /  3");
    EXPECT_EQ(f.Label6[chmodar::date].caption(), "05-03-2024 à 10:20");
    EXPECT_EQ(f.Label6[chmodar::ticket].caption(), "1");
    EXPECT_EQ(f.Label6[chmodar::montant].caption(), "300.00");
    EXPECT_EQ(f.Label6[chmodar::vendeur].caption(), "07");
    EXPECT_EQ(txt::trim(f.Label6[chmodar::designation_vente].caption()), "Téléviseur");
    EXPECT_EQ(f.Label38[1].caption(), "GAR123");
    EXPECT_EQ(f.Label38[2].caption(), "SN-ABC");
    EXPECT_EQ(f.lab_note.caption(), "Livrer le lundi");
    // Empty address lines keep their line breaks, so the label holds four lines whatever is filled
    // in.
    EXPECT_EQ(f.lab_client.caption(), "Martin\r\n\r\n\r\n");

    d.click("bt_suite");
    EXPECT_EQ(f.Label39.caption(), "2  /  3");
    EXPECT_EQ(f.Label38[1].caption(), "GAR123");  // not named by this text
    EXPECT_EQ(f.Label38[2].caption(), "ABC123");
    EXPECT_EQ(f.lab_note.caption(), "");
    // Ticket 2 names no customer on its total line, so the name and address come from its invoice.
    EXPECT_EQ(f.lab_client.caption(), "Durand\r\n1 rue Haute\r\n\r\n75001 Paris");

    d.click("bt_suite");
    EXPECT_EQ(f.Label39.caption(), "3  /  3");
    EXPECT_EQ(f.Label38[1].caption(), "abc999");
    EXPECT_EQ(f.lab_note.caption(), "");
    EXPECT_EQ(f.lab_client.caption(), "");
    // The walk stops at both ends without wrapping: next on 3 stays on 3, and three steps back
    // from there end on 1.
    d.click("bt_suite");
    EXPECT_EQ(f.Label39.caption(), "3  /  3");
    d.click("bt_retour").click("bt_retour").click("bt_retour");
    EXPECT_EQ(f.Label39.caption(), "1  /  3");
    d.key(ui::vbKeyEscape);
  });
  EXPECT_TRUE(messages.empty());
}

// The matches of one ticket share its total line; a total line, a line without a reference and a
// text without the criterion are no match; lines the count names past the file's end are blank.
TEST_F(Recherche, EachMatchNamesTheFirstTotalLineAfterIt) {
  vendu(1, "TV", "{C1}=Abc1{}}}");
  vendu(1, "CABLE", "{C1}=xyz{}}}");
  vendu(1, "", "{C1}=abc sans reference{}}}");
  vendu(1, "PRISE", "{C2}=ABC4{}}}");
  enr_memo_court a;
  a.texte = "{C1}=abc total{}}}";
  ASSERT_TRUE(a.write(annexe, ++annexes + 1));
  enr_journal_ventes t;
  t.type = "T";
  t.num_ticket = 1;
  t.lien = annexes;
  ASSERT_TRUE(t.write(journal, ++lignes + 1));
  compte();
  vendu(2, "TV", "{C1}=abc6{}}}");
  vendu(2, "CABLE", "");
  total(2, 0, "");
  vendu(3, "TV", "{C1}=abc9{}}}");
  enr_journal_ventes tete;
  // Written after the last compte(), which would put the true count back. The header now names
  // eleven lines while nine exist.
  tete.num_ticket = lignes + 2;
  ASSERT_TRUE(tete.write(journal, 1));

  EXPECT_EQ(zones_speciales::recherche("ABC"), 4);
  const std::vector<std::string> attendu = {"00000001:00000005::{C1}=Abc1{}}}", "00000004:00000005::{C2}=ABC4{}}}",
                                            "00000006:00000008::{C1}=abc6{}}}", "00000009:00000000::{C1}=abc9{}}}", ""};
  // The list starts at index 1, and the expected empty text in fifth place proves that nothing
  // follows the last match.
  for (size_t k = 0; k < attendu.size(); ++k) EXPECT_EQ(g.colonnes_impression[k + 1], attendu[k]) << k + 1;
  // compteur_travail holds the number of matches and entier_travail the one being shown, so a
  // search ends positioned on the first.
  EXPECT_EQ(g.compteur_travail, 4);
  EXPECT_EQ(g.entier_travail, 1);
}

TEST_F(Recherche, NoMatchAndAFullList) {
  vendu(1, "TV", "{C1}=GAR123{}}}");
  total(1, 0, "");
  ouvre([](chmodar& f, ui::Driver& d) {
    d.click("Label7", 8);
    // Before any search and after a search that found nothing, previous and next do nothing.
    d.click("bt_suite").click("bt_retour");
    d.control("Text3").set_text("zzz");
    // bt_prog 2 starts the search just as Return in Text3 does.
    d.click("bt_prog", 2);
    d.click("bt_suite").click("bt_retour");
    EXPECT_EQ(f.Label39.caption(), "0/0");
    EXPECT_EQ(g.compteur_travail, 0);
    d.key(ui::vbKeyEscape);
  });
  EXPECT_EQ(textes_messages(), std::vector<std::string>{"Référence non trouvée !"});

  // The list holds 2000 matches; further ones are left out.
  for (int i = 0; i < 2001; ++i) vendu(2, "TV", "{C1}=GAR" + std::to_string(i) + "{}}}");
  EXPECT_EQ(zones_speciales::recherche("gar"), 2000);
  EXPECT_EQ(txt::left(g.colonnes_impression[2000], 8), "00002001");
  EXPECT_EQ(txt::mid(g.colonnes_impression[1], 10, 8), "00000002");
}

}  // namespace
