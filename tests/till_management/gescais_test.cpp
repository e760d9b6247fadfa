// The till management screen: the cash balance from the last closure, the movements of another
// payment mode with their carried amount, the filters, the label change of a manual movement,
// the one-year rule and the remembered period, the export and the version warning.
#include "till/till_management/gescais.h"

#include <deque>

#include "common/base/text.h"
#include "common/integrity/Modclclry.h"
#include "platform/print/printer.h"
#include "tests/support/tempdir.h"
#include "tests/till_management/journal_caisse.h"

namespace {

using soldes_caisse::Filtre;

// A test writes its data first, then opens the screen through `ecran`, runs `analyse` on it and
// compares the grid through `rangees`. The screen takes its payment mode from the globals, so
// `mode` has to be called before `ecran`. The journal can be rewritten between two openings.
class GestionCaisse : public JournalCaisse {
 protected:
  void SetUp() override {
    // The base goes first because it resets `g`: run later, it would wipe the payment mode set
    // below. The fixed clock makes 20-03-2024 the default period until the base's TearDown removes
    // it.
    JournalCaisse::SetUp();
    dates::set_clock([] { return dates::DateTime{{2024, 3, 20}, 15, 0, 0}; });
    mode("ESP", "Espèces");
  }
  static void mode(const std::string& code, const std::string& libelle) {
    g.code_reglement_caisse = code;
    g.libelle_reglement_caisse = libelle;
  }
  // The cash days used by most cases: a closure of 04-03 at 150.00, then on 05-03 a float
  // entry, ticket 12 in cash, an exit and that day's closure at 195.50.
  void journal_especes(const std::string& tag_precedent = " ~X=SOL04-03-2024150.00|12.00~") {
    // The companion text holds the closure as a date, then the balance up to the bar: 04-03-2024
    // and 150.00. It sits on a "CB " total, so a closure must be found whatever the mode of the
    // line carrying it.
    Ligne cloture = total("04-03-2024", "CB ", 9.00, 11);
    cloture.complement = tag_precedent;
    Ligne sortie = caisse("05-03-2024", "Achat timbres", -10.00);
    sortie.complement = " ~X=SOL05-03-2024195.50|0.00~";
    // The 80.00 of 01-03 lies before the closure and must not be added again: the period opens at
    // 150.00, not 230.00. Then 150.00 + 20.00 + 35.50 - 10.00 gives the second closure's 195.50.
    // The sold line and the cheque total get no row in the cash view.
    journal({total("01-03-2024", "ESP", 80.00, 10), cloture, caisse("05-03-2024", "Apport monnaie", 20.00),
             vente("05-03-2024", "10:00", "A  ", 35.50, "", 1), total("05-03-2024", "ESP", 35.50, 12), sortie,
             total("05-03-2024", "CHQ", 44.00, 13)});
  }
  // Shows the screen, runs `geste` on it, then closes it with "Fin".
  void ecran(const std::function<void(gescais&, ui::Driver&)>& geste) {
    // The responder must be registered before the modal call, which returns once the screen has
    // closed. The pending count checked afterwards proves that `geste` ran: a screen that did not
    // open would leave the responder waiting.
    host->respond("gescais", [&](ui::Driver& d) {
      geste(ui::the<gescais>(), d);
      d.click("bt_prog", 0);
    });
    ui::the<gescais>().show_modal();
    EXPECT_EQ(host->pending_responders("gescais"), 0);
  }
  static void analyse(gescais& f, const std::string& debut, const std::string& fin, int filtre = 0) {
    f.Text1.set_text(debut);
    f.Text2.set_text(fin);
    f.Combo1.pick(filtre);
    f.analyse_mouvements();
  }
  // Rows 1 on while column 0 or 1 holds something: columns 0 to 4 (trimmed) and 6, by "|".
  static std::vector<std::string> rangees(const gescais& f) {
    // Stopping at the first blank row matters because the grid is longer than its content: 31 rows
    // in cash, 5000 or more in another mode. Column 5 is left out. Trimming hides a cell's
    // padding, so read `text_matrix` directly to check that.
    std::vector<std::string> out;
    for (int r = 1; r < f.g1.rows(); ++r) {
      if (f.g1.text_matrix(r, 0).empty() && f.g1.text_matrix(r, 1).empty()) break;
      std::string l;
      for (int c : {0, 1, 2, 3, 4, 6}) l += (l.empty() && c == 0 ? "" : "|") + txt::trim(f.g1.text_matrix(r, c));
      out.push_back(l);
    }
    return out;
  }
};

TEST_F(GestionCaisse, SoldeEspecesDepuisLaDerniereCloture) {
  struct Cas {
    std::string tag;
    int filtre;
    std::vector<std::string> attendu;
  };
  const std::string precedent = " ~X=SOL04-03-2024150.00|12.00~";
  // An entry or exit moves the running balance, whereas a closure replaces it. Without an earlier
  // closure, 0 + 20.00 + 35.50 - 10.00 gives 45.50, yet the closing row shows 195.50; with entries
  // alone it drops from 205.50 to 195.50.
  const std::vector<Cas> cas = {
      {precedent, Filtre::tous,
       {"04-03-2024|Solde de caisse précédent|||150.00|", "05-03-2024|Apport monnaie||20.00|170.00|",
        "05-03-2024|Ticket N° 00012||35.50|205.50|", "05-03-2024|Achat timbres|-10.00||195.50|",
        "05-03-2024|Solde de caisse||195.50|195.50|"}},
      // No earlier closure: the balance starts at 0, the day's closure still sets it.
      {"", Filtre::tous,
       {"----------|Solde de caisse précédent||||", "05-03-2024|Apport monnaie||20.00|20.00|",
        "05-03-2024|Ticket N° 00012||35.50|55.50|", "05-03-2024|Achat timbres|-10.00||45.50|",
        "05-03-2024|Solde de caisse||195.50|195.50|"}},
      {precedent, Filtre::entrees,
       {"04-03-2024|Solde de caisse précédent|||150.00|", "05-03-2024|Apport monnaie||20.00|170.00|",
        "05-03-2024|Ticket N° 00012||35.50|205.50|", "05-03-2024|Solde de caisse||195.50|195.50|"}},
      // Exits only: the closing balance, an amount above 0, goes too.
      {precedent, Filtre::sorties,
       {"04-03-2024|Solde de caisse précédent|||150.00|", "05-03-2024|Achat timbres|-10.00||140.00|"}},
  };
  for (const Cas& c : cas) {
    journal_especes(c.tag);
    ecran([&](gescais& f, ui::Driver&) {
      analyse(f, "05-03-2024", "05-03-2024", c.filtre);
      EXPECT_EQ(rangees(f), c.attendu) << c.tag << " " << c.filtre;
      EXPECT_EQ(f.g1.rows(), 31);
    });
  }
  // The journal is still the one from the last pass. Row 0 is the heading and row 1 the previous
  // balance, which puts the exit on row 4 and the closing balance on row 5.
  ecran([&](gescais& f, ui::Driver&) {
    analyse(f, "05-03-2024", "05-03-2024");
    // The closing balance row carries the closure bar in each of its cells.
    EXPECT_TRUE(f.g1.cell_picture(5, 0) && !f.g1.cell_picture(5, 0)->empty());
    EXPECT_FALSE(f.g1.cell_picture(4, 0) && !f.g1.cell_picture(4, 0)->empty());
    // A start after the end: the previous balance alone.
    analyse(f, "06-03-2024", "05-03-2024");
    EXPECT_EQ(rangees(f), std::vector<std::string>{"05-03-2024|Solde de caisse précédent|||195.50|"});
  });
}

TEST_F(GestionCaisse, TicketsEnPlusieursModesEtGrandsNumeros) {
  // "ESP" appears twice in this annex. Ticket 7 is expected at 6.25, so the first entry of the
  // mode counts and the later 1.00 is left out.
  const long annexe = mm_ficajo::ajoute_annexe_reglement("Caisse", 0, "CB 4.00|ESP6.25|ESP1.00|");
  ASSERT_GT(annexe, 0);
  // Ticket 8 has no cash part and ticket 9 points to an annex number this test did not write, so
  // neither gets a row. Ticket 123456 is first in the journal but last in the grid. The balance
  // runs 0 + 6.25 - 4.00 + 18.00 = 20.25.
  journal({total("05-03-2024", "#M#", 30.00, 123456, "10:00", 0, "CB 12.00|ESP18.00|"),
           total("05-03-2024", "#M#", 10.25, 7, "10:00", 0, mm_ficajo::lien_annexe(annexe)),
           total("05-03-2024", "#M#", 9.00, 8, "10:00", 0, "CB 9.00|"),
           total("05-03-2024", "#M#", 9.00, 9, "10:00", 0, mm_ficajo::lien_annexe(annexe + 5)),
           total("05-03-2024", "ESP", -4.00, 20)});
  ecran([&](gescais& f, ui::Driver&) {
    analyse(f, "05-03-2024", "05-03-2024");
    EXPECT_EQ(rangees(f), (std::vector<std::string>{
                              "----------|Solde de caisse précédent||||",
                              "05-03-2024|Ticket N° 00007||6.25|6.25|",
                              "05-03-2024|Ticket N° 00020|-4.00||2.25|",
                              "05-03-2024|Ticket N° 123456||18.00|20.25|",
                          }));
    // `rangees` trims, so the raw cell is read here: a six-digit number is kept whole and the
    // label is filled with spaces to 20 characters.
    EXPECT_EQ(f.g1.text_matrix(4, 1), "Ticket N° 123456    ");
  });
}

TEST_F(GestionCaisse, TropDeLignesEtJournalVide) {
  ecran([&](gescais& f, ui::Driver&) {
    analyse(f, "05-03-2024", "05-03-2024");
    EXPECT_EQ(rangees(f), std::vector<std::string>{"----------|Solde de caisse précédent||||"});
    EXPECT_EQ(f.g1.rows(), 31);
  });
  // One line above the limit makes the whole analysis give up: the heading stays and row 1 is
  // blank, instead of a table cut short with a misleading last balance.
  journal(std::vector<Ligne>(soldes_caisse::lignes_max + 1, caisse("05-03-2024", "Monnaie", 1.00)));
  ecran([&](gescais& f, ui::Driver&) {
    analyse(f, "05-03-2024", "05-03-2024");
    EXPECT_EQ(messages, std::vector<std::string>{"Trop de lignes, fractionnez votre recherche !"});
    EXPECT_EQ(f.g1.text_matrix(0, 4), "Solde");
    EXPECT_EQ(f.g1.text_matrix(1, 1), "");
  });
}

// In a mode other than cash, the balance starts from the mode's earlier tickets and manual
// movements are listed too. For 05-03-2024 the carried amount is the 300.00 of 04-03; that day's
// cash ticket and the cheque of 06-03 stay out.
class GestionCheques : public GestionCaisse {
 protected:
  void SetUp() override {
    GestionCaisse::SetUp();
    mode("CHQ", "Chèque");
    client(12, "DUPONT");
    const long deux_fois = mm_ficajo::ajoute_annexe_reglement("Caisse", 0, "CHQ5.00|CHQ7.00|");
    // The customer is given by record number, one above the customer number: 13 leads to DUPONT,
    // customer 12.
    Ligne dupont = total("05-03-2024", "CHQ", 45.00, 13, "10:00", 13);
    dupont.l.marques = "0101:000012";
    journal({total("04-03-2024", "CHQ", 300.00, 11), total("04-03-2024", "ESP", 50.00, 12), dupont,
             total("05-03-2024", "#M#", 35.50, 14, "10:00", 0, "ESP10.00|CHQ25.50|"),
             total("05-03-2024", "#M#", 12.00, 15, "10:00", 0, mm_ficajo::lien_annexe(deux_fois)),
             total("06-03-2024", "CHQ", 1.00, 16)});
    // Movements are numbered in the order written, so "Correction" is 2 and "Retrait banque" 3, as
    // shown after "AU:" in column 6. The "CB " one uses up number 1 without getting a row.
    mouvement("05-03-2024", "CB ", "Autre mode", 12.00);
    mouvement("05-03-2024", "CHQ", "Correction", 0.00);
    mouvement("05-03-2024", "CHQ", "Retrait banque", -70.00);
  }
};

TEST_F(GestionCheques, MouvementsDuModeParFiltre) {
  struct Cas {
    int filtre;
    std::vector<std::string> attendu;
  };
  // Unfiltered, 300.00 + 25.50 + 45.00 + 5.00 - 70.00 = 305.50; ticket 15 counts the first cheque
  // entry of its annex. Exits lose their sign here, unlike in the cash view. The zero movement is
  // listed as an exit but disappears under either filter. Rows follow neither the journal nor the
  // numbers: ticket 14 precedes 13, movement 3 precedes 2. Exits alone give 300.00 - 70.00 =
  // 230.00.
  const std::vector<Cas> cas = {
      {Filtre::tous,
       {"05-03-2024|Caisse Chèque au 05-03-2024|||300.00|", "05-03-2024|Ticket N° 00014||25.50|325.50|",
        "05-03-2024|Ticket N° 00013 : DUPONT||45.00|370.50|", "05-03-2024|Ticket N° 00015||5.00|375.50|",
        "05-03-2024|Retrait banque|70.00||305.50|AU:3", "05-03-2024|Correction|0.00||305.50|AU:2"}},
      {Filtre::entrees,
       {"05-03-2024|Ticket N° 00014||25.50|325.50|", "05-03-2024|Ticket N° 00013 : DUPONT||45.00|370.50|",
        "05-03-2024|Ticket N° 00015||5.00|375.50|"}},
      // Exits only: no ticket, no carried row, but the balance still starts from it.
      {Filtre::sorties, {"05-03-2024|Retrait banque|70.00||230.00|AU:3"}},
  };
  for (const Cas& c : cas)
    ecran([&](gescais& f, ui::Driver&) {
      analyse(f, "05-03-2024", "05-03-2024", c.filtre);
      EXPECT_EQ(rangees(f), c.attendu) << c.filtre;
      EXPECT_GE(f.g1.rows(), 5000);
    });
}

TEST_F(GestionCheques, LibelleDUnMouvementManuel) {
  ecran([&](gescais& f, ui::Driver& d) {
    analyse(f, "05-03-2024", "05-03-2024");
    // A ticket row has no reference.
    f.g1.set_row(2);
    f.g1.set_col(1);
    d.dbl_click("g1");
    EXPECT_EQ(messages, std::vector<std::string>{"Seul le libellé des sorties de caisse peut être modifié !"});
    // Another column of a movement: nothing.
    messages.clear();
    f.g1.set_row(5);
    f.g1.set_col(2);
    d.dbl_click("g1");
    EXPECT_TRUE(messages.empty());
    // Cancelled, then blank: nothing changes.
    f.g1.set_col(1);
    // Each message box consumes one answer, so `reponses` is refilled before the double-click that
    // opens it. The grid is not cleared in these two cases, so the current cell stays on row 5 for
    // the next double-click.
    for (const char* geste : {"annule", "blanc"}) {
      messages.clear();
      if (geste == std::string("annule")) reponses = {[](ui::Driver& m) { m.click("bt_prog", 5); }};
      else reponses = {[](ui::Driver& m) { m.type("   ").click("bt_prog", 6); }};
      d.dbl_click("g1");
      EXPECT_EQ(messages, std::vector<std::string>{"Modifiez le libellé du mouvement ?|Retrait banque"}) << geste;
      EXPECT_EQ(f.g1.text_matrix(5, 1), "Retrait banque") << geste;
    }
    reponses = {[](ui::Driver& m) { m.type("  Dépôt en banque ").click("bt_prog", 6); }};
    d.dbl_click("g1");
    // The grid is cleared; the next analysis shows the new label.
    EXPECT_EQ(f.g1.text_matrix(5, 1), "");
    analyse(f, "05-03-2024", "05-03-2024");
    EXPECT_EQ(rangees(f)[4], "05-03-2024|Dépôt en banque|70.00||305.50|AU:3");
  });
  std::string libelle;
  ASSERT_TRUE(soldes_caisse::lit_libelle_mouvement(3, libelle));
  EXPECT_EQ(libelle, txt::pad_right("Dépôt en banque", 40));
}

// The label is written on the record as it stands when written: what another post changed in it
// since it was read stays.
TEST_F(GestionCheques, LibelleReecritSurLEnregistrementDuMoment) {
  std::string libelle, erreur;
  ASSERT_TRUE(soldes_caisse::lit_libelle_mouvement(3, libelle));
  recfile::File& f = autres_caisses::fichier_mouvements_manuels();
  // Movement 3 is record 4, one above its number. Changing the amount in the file after the label
  // was read plays the part of the other post.
  enr_journal_ventes autre = enr_journal_ventes::decode(f.read(4));
  autre.montant = -75.00;
  ASSERT_TRUE(autre.write(f, 4));
  ASSERT_TRUE(soldes_caisse::renomme_mouvement(3, "Banque", erreur)) << erreur;
  const enr_journal_ventes lu = enr_journal_ventes::decode(f.read(4));
  EXPECT_EQ(txt::trim(lu.libelle), "Banque");
  // A rename that wrote back older contents would bring -70.00 back.
  EXPECT_EQ(lu.montant, -75.00);
  EXPECT_FALSE(soldes_caisse::renomme_mouvement(9, "Banque", erreur));
}

TEST_F(GestionCaisse, PeriodeGardeeEtRegleDeLAnnee) {
  // A blank parameter: today twice.
  ecran([&](gescais& f, ui::Driver& d) {
    EXPECT_EQ(f.Text1.text(), "20-03-2024");
    EXPECT_EQ(f.Text2.text(), "20-03-2024");
    EXPECT_EQ(d.caption("Label6"), "ESP");
    EXPECT_EQ(d.caption("Label7"), "Espèces");
    EXPECT_EQ(f.Combo1.list(f.Combo1.list_index()), "Tous les mouvements");
    struct Cas {
      const char* reponse;
      const char* debut;
      const char* fin;
      bool refusee;
    };
    // The answer is two ten-character dates joined, start then end. From 01-03-2024 the end may go
    // to 05-04-2025, 400 days later; one day more is refused, and the period falls back to today
    // twice, not to the previous choice. An end before the start is accepted.
    for (const Cas& c : {Cas{"01-03-202405-04-2025", "01-03-2024", "05-04-2025", false},
                         Cas{"01-03-202406-04-2025", "20-03-2024", "20-03-2024", true},
                         Cas{"05-04-202501-03-2024", "05-04-2025", "01-03-2024", false}}) {
      messages.clear();
      host->respond("ch_perio", [&](ui::Driver& p) {
        g.texte_travail = c.reponse;
        p.form().unload();
      });
      d.click("Label3");
      EXPECT_EQ(f.Text1.text(), c.debut) << c.reponse;
      EXPECT_EQ(f.Text2.text(), c.fin) << c.reponse;
      EXPECT_EQ(messages.size(), c.refusee ? 1u : 0u) << c.reponse;
      if (c.refusee) {
        EXPECT_EQ(messages[0], "Vous ne pouvez pas visualiser une periode supérieure a une année !");
      }
    }
    // A cancelled chooser keeps the period.
    host->respond("ch_perio", [](ui::Driver& p) { p.key(ui::vbKeyEscape); });
    d.click("Text1");
    EXPECT_EQ(f.Text1.text(), "05-04-2025");
  });
  // The last accepted period outlives the screen as a parameter, and the next opening starts from
  // it instead of today.
  EXPECT_EQ(CAIS_INI::lit_parametre(gescais::parametre_periode), "05-04-202501-03-2024");
  ecran([&](gescais& f, ui::Driver&) {
    EXPECT_EQ(f.Text1.text(), "05-04-2025");
    EXPECT_EQ(f.Text2.text(), "01-03-2024");
  });
}

TEST_F(GestionCaisse, ExportDuTableau) {
  journal_especes();
  testsupport::TempDir sortie;
  ecran([&](gescais& f, ui::Driver& d) {
    analyse(f, "05-03-2024", "05-03-2024");
    // Both responders must be in place before the export click, because the two windows open while
    // that click is handled. The boxes are clicked only when ticked, so their starting state does
    // not matter.
    host->respond("Form7", [&](ui::Driver& c) {
      EXPECT_EQ(c.text("Text2"), "Mouvements_de_caisse.txt");
      static_cast<ui::TextBox&>(c.control("Text1")).set_text(sortie.path());
      static_cast<ui::ComboBox&>(c.control("Combo1")).pick(2);
      if (static_cast<ui::CheckBox&>(c.control("Check1")).value() == ui::vbChecked) c.click("oui", 0);
      if (static_cast<ui::CheckBox&>(c.control("Check2")).value() == ui::vbChecked) c.click("oui", 1);
      c.click("bt_prog", 1);
    });
    host->respond("editxt", [](ui::Driver& c) { c.key(ui::vbKeyEscape); });
    d.click("bt_prog", 1);
  });
  // The expected text is split after \xE9 because a hexadecimal escape would swallow the c or d
  // that follows as further digits. The export starts at the previous balance, without the
  // heading.
  const std::string texte = testsupport::read_all(sortie.file("mouvements_de_caisse.txt"));
  // Windows-1252, as every export.
  EXPECT_EQ(texte.substr(0, texte.find("\r\n")), "04-03-2024;Solde de caisse pr\xE9" "c\xE9" "dent;;;150.00;;");
  EXPECT_EQ(messages, std::vector<std::string>{"5 lignes exportées !"});
}

TEST_F(GestionCaisse, ImpressionDuTableau) {
  journal_especes();
  testsupport::TempDir pdf;
  print::ensure_application();
  print::set_pdf_folder(pdf.path());
  ASSERT_TRUE(print::select(print::kPdfPrinter));
  ecran([&](gescais& f, ui::Driver& d) {
    analyse(f, "01-03-2024", "31-03-2024");
    reponses = {[](ui::Driver& m) { m.click("bt_prog", 6); }};
    d.click("bt_prog", 2);
  });
  EXPECT_EQ(messages, std::vector<std::string>{"Confirmez l'impression du tableau ?"});
  EXPECT_EQ(g.titre_etat, "Caisse : ESP - Espèces");
  EXPECT_EQ(g.imp_nb_colonnes, 5);
}

// The warning on balances kept by the earlier rules: on cash only, when the journal's first line
// is older than the folder's conversion day.
TEST_F(GestionCaisse, AvertissementVersion) {
  ASSERT_TRUE(Modclclry::ouvre_magasin_cache());
  const long conversion = dates::day_number({2024, 3, 5});
  // The conversion day is stored as a five-digit day number behind its marker. With 05-03-2024, a
  // journal starting on 04-03 shows the warning and one starting on 05-03 does not: the same day
  // is not older.
  ASSERT_TRUE(Modclclry::ecrit_valeur_cachee(21, 7, 12, "#-Dat-#" + txt::zeros(conversion, 5)));
  struct Cas {
    std::string code, premier_jour;
    bool vide, montre;
  };
  for (const Cas& c : {Cas{"ESP", "04-03-2024", false, true}, Cas{"ESP", "05-03-2024", false, false},
                       Cas{"CHQ", "04-03-2024", false, false}, Cas{"ESP", "", true, false}}) {
    if (c.vide) journal({});
    else journal({total(c.premier_jour, "ESP", 1.00, 1)});
    mode(c.code, "");
    ecran([&](gescais& f, ui::Driver&) { EXPECT_EQ(f.Label8.visible(), c.montre) << c.code << c.premier_jour; });
  }
}

// `ecran` is not used because its closing click on "Fin" would hide whether Escape had worked. The
// form must be unloaded, not just hidden.
TEST_F(GestionCaisse, EscapeClosesAsFinDoes) {
  host->respond("gescais", [](ui::Driver& d) { d.key(ui::vbKeyEscape); });
  ui::the<gescais>().show_modal();
  EXPECT_FALSE(ui::the<gescais>().loaded());
  EXPECT_EQ(host->pending_responders("gescais"), 0);
}

}  // namespace
