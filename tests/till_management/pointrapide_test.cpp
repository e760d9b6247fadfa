// The quick sales point: a day's families, payments, counters and hours from the journal; the
// payment rows and code tallies by code; the hourly chart's boxes; the screen's day steps, date
// choice, print title and print.
#include "till/till_management/pointrapide.h"

#include <algorithm>

#include "common/base/text.h"
#include "platform/print/printer.h"
#include "tests/till_management/journal_caisse.h"

namespace {

// The tests of this file share this fixture: SetUp fixes the clock, the name tables and the
// articles, journee writes one known day, and ecran opens the modal screen over the same data.
class PointRapide : public JournalCaisse {
 protected:
  testsupport::TempDir sortie;

  void SetUp() override {
    JournalCaisse::SetUp();
    // The clock stands two weeks after the test day, so a figure read for today instead of
    // g.date_etat comes out empty. 15:07 is the time expected on the screen and in the print
    // title.
    dates::set_clock([] { return dates::DateTime{{2024, 3, 20}, 15, 7, 0}; });
    // Nine filler characters, then twelve names padded to ten, make month m start at position 10 x
    // m counted from 1: March, month 3, starts at 30. A filler of another length would shift all
    // the names.
    g.mois_noms = "xxxxxxxxx";
    for (const char* m : {"Janvier", "Février", "Mars", "Avril", "Mai", "Juin", "juillet", "Aout", "Septembre",
                          "Octobre", "Novembre", "Décembre"})
      g.mois_noms += txt::pad_right(m, 10);
    // The same layout with a step of eight: Sunday is day 1 at position 8, and Tuesday, day 3,
    // starts at 24.
    g.noms_jours = "xxxxxxx";
    for (const char* j : {"Dimanche", "Lundi", "Mardi", "Mercredi", "Jeudi", "Vendredi", "Samedi"})
      g.noms_jours += txt::pad_right(j, 8);
    // Parameter 100 names family A. Family B gets no name here, which is why its row on the screen
    // shows twenty spaces.
    CAIS_INI::ecrit_parametre(100, "Boissons");
    article("ART1", "1");
    article("SERV", "0");
  }
  // The day of 05-03-2024: ticket 1 at 09:12 (an article, a service, by card), ticket 2 at 14:40
  // (a line without reference, cash and cheque, customer 5) and a cash exit; tickets of other
  // days around it.
  void journee(const std::vector<Ligne>& apres = {}) {
    // A total line with the code #M# carries its parts in the payment text. The two parts add up
    // to the 30.00 of the line, and each must reach its own payment row.
    Ligne especes_cheque = total("05-03-2024", "#M#", 30.00, 2, "14:40", 5, "ESP10.00|CHQ20.00|");
    std::vector<Ligne> lignes({vente("04-03-2024", "18:00", "A  ", 99.00, "ART1", 1), total("04-03-2024", "ESP", 99.00, 0, "18:00"),
             vente("05-03-2024", "09:12", "A  ", 10.00, "ART1", 2), vente("05-03-2024", "09:12", "B  ", 5.00, "SERV", 0),
             total("05-03-2024", "CB ", 15.00, 1, "09:12"), vente("05-03-2024", "14:40", "A  ", 30.00, "", 1),
             especes_cheque, caisse("05-03-2024", "Achat timbres", -20.00),
             vente("06-03-2024", "08:00", "A  ", 7.00, "ART1", 1), total("06-03-2024", "ESP", 7.00, 3, "08:00")});
    // The extra lines land after those of 06-03, so the journal is not in date order. A reading
    // that stopped at the first later day would miss them.
    lignes.insert(lignes.end(), apres.begin(), apres.end());
    journal(lignes);
  }
  // The responder is registered before show_modal, which returns only once the screen is closed.
  // The click on button 4 after geste ends it. The last check proves that the responder ran:
  // without it, a screen that never opened would let the expectations inside geste pass unseen.
  void ecran(const std::function<void(pointrapide&, ui::Driver&)>& geste) {
    host->respond("pointrapide", [&](ui::Driver& d) {
      geste(ui::the<pointrapide>(), d);
      d.click("bt_prog", 4);
    });
    ui::the<pointrapide>().show_modal();
    EXPECT_EQ(host->pending_responders("pointrapide"), 0);
  }
  // Joins the first cells of a row with a bar between them and none at the end, so two empty cells
  // read "|".
  static std::string rangee(const ui::Grid& grille, int r, int colonnes) {
    std::string l;
    for (int c = 0; c < colonnes; ++c) l += (c ? "|" : "") + grille.text_matrix(r, c);
    return l;
  }
};

TEST_F(PointRapide, ResumeDuJour) {
  journee();
  const point_rapide::Resume r = point_rapide::analyse("05-03-2024");
  // Family A adds 10.00 from ticket 1 and 30.00 from ticket 2. The 99.00 and 7.00 of the
  // neighbouring days and the cash exit of -20.00 stay out, which leaves a day total of 45.00.
  EXPECT_EQ(r.familles[0], 40.00);
  EXPECT_EQ(r.familles[1], 5.00);
  EXPECT_EQ(r.total_jour, 45.00);
  EXPECT_EQ(r.tickets, 2);
  EXPECT_EQ(r.tickets_clients, 1);
  EXPECT_EQ(r.quantite_articles, 2);
  EXPECT_EQ(r.quantite_services, 1);
  struct Cas {
    int rangee;
    long nombre;
    double total;
  };
  // The cash exit goes to row 4, which the screen does not show, and to tally 0.
  for (const Cas& c : {Cas{1, 1, 15.00}, Cas{2, 1, 20.00}, Cas{3, 1, 10.00}, Cas{4, 1, -20.00}}) {
    EXPECT_EQ(r.modes[c.rangee].nombre, c.nombre) << c.rangee;
    EXPECT_EQ(r.modes[c.rangee].total, c.total) << c.rangee;
  }
  // Tallies follow the place of the code in g.codes_reglement, with 0 for what has no place there,
  // such as the cash exit. Tally 10 is for unknown codes and stays empty here.
  for (const Cas& c : {Cas{0, 1, -20.00}, Cas{1, 1, 15.00}, Cas{2, 1, 20.00}, Cas{3, 1, 10.00}, Cas{10, 0, 0}}) {
    EXPECT_EQ(r.codes[c.rangee].nombre, c.nombre) << c.rangee;
    EXPECT_EQ(r.codes[c.rangee].total, c.total) << c.rangee;
  }
  EXPECT_EQ(r.heures[9].montant, 15.00);
  EXPECT_EQ(r.heures[9].tickets, 1);
  EXPECT_EQ(r.heures[9].lignes_articles, 2);
  // The line without reference adds its 30.00 to the hour but nothing to lignes_articles.
  EXPECT_EQ(r.heures[14].montant, 30.00);
  EXPECT_EQ(r.heures[14].lignes_articles, 0);
  EXPECT_EQ(r.heures[10].tickets, 0);

  // A day without any line gives a summary of zeros, not a failure.
  const point_rapide::Resume vide = point_rapide::analyse("07-03-2024");
  EXPECT_EQ(vide.total_jour, 0);
  EXPECT_EQ(vide.tickets, 0);
  EXPECT_EQ(vide.modes[1].nombre, 0);
}

// A depositor paid on the depositor's account and a ticket begun the evening before leave the
// day's sales as they were; the ticket counts on its first day.
TEST_F(PointRapide, PaiementDeDeposantEtTicketDeLaVeilleHorsDuJour) {
  // The 25.00 paid out must show nowhere: the family total stays at 40.00, and row 4 of the
  // payments stays at the -20.00 of the cash exit.
  Ligne regle = vente("05-03-2024", "16:00", "   ", 25.00, "", 0);
  regle.l.libelle = "(Regl:CREDIT:25.00)";
  Ligne achat = total("05-03-2024", "ACH", 25.00, 0, "16:00", 7);
  achat.l.libelle = "Total à règler      +   25.00 ACH";
  // One ticket over midnight: 8.00 at 23:50, 4.00 at 00:05, then a total line dated the second
  // day. Its lines belong together up to that total, so the date of the first one decides for the
  // whole ticket.
  journee({vente("04-03-2024", "23:50", "A  ", 8.00, "ART1", 1), vente("05-03-2024", "00:05", "A  ", 4.00, "", 1),
           total("05-03-2024", "ESP", 12.00, 4, "00:05"), regle, achat});
  const point_rapide::Resume r = point_rapide::analyse("05-03-2024");
  EXPECT_EQ(r.familles[0], 40.00);
  EXPECT_EQ(r.total_jour, 45.00);
  EXPECT_EQ(r.tickets, 2);
  EXPECT_EQ(r.tickets_clients, 1);
  EXPECT_EQ(r.modes[3].total, 10.00);
  EXPECT_EQ(r.modes[4].total, -20.00);
  EXPECT_EQ(r.heures[0].montant, 0);
  const point_rapide::Resume veille = point_rapide::analyse("04-03-2024");
  // 99.00 of the ordinary ticket plus 8.00 and 4.00 of the one over midnight. The hour is also
  // that of the first line, so slot 23 gets the full 12.00.
  EXPECT_EQ(veille.total_jour, 111.00);
  EXPECT_EQ(veille.tickets, 2);
  EXPECT_EQ(veille.heures[23].montant, 12.00);
}

// A ticket whose time reads 24:05 counts at 0 o'clock of its day, the slot the chart draws.
TEST_F(PointRapide, UnTicketDe24HeuresCompteAMinuit) {
  journee({vente("05-03-2024", "24:05", "A  ", 6.00, "", 1), total("05-03-2024", "ESP", 6.00, 0, "24:05")});
  const point_rapide::Resume r = point_rapide::analyse("05-03-2024");
  EXPECT_EQ(r.heures[0].montant, 6.00);
  EXPECT_EQ(r.heures[0].tickets, 1);
  // Slot 24 exists in the table but must stay empty, because the chart draws only hours 0 to 23
  // and an amount left there would vanish from it.
  EXPECT_EQ(r.heures[24].montant, 0);
}

// A customer's credit settled in cash is money received: in the payments, not in the sales nor
// the tickets of the day or of its hour, as the X counts it.
TEST_F(PointRapide, UnReglementDeCreditEstUnEncaissementPasUneVente) {
  // The settlement line may carry no amount or the amount settled. Both must give the same
  // figures, so the amount of that line must not reach the sales.
  for (double montant_ligne : {0.0, 3.70}) {
    SCOPED_TRACE(montant_ligne);
    Ligne regle = vente("05-03-2024", "16:00", "A  ", montant_ligne, "", 0);
    regle.l.libelle = "(Regl:CREDIT:3.70)";
    journee({regle, total("05-03-2024", "ESP", 3.70, 3, "16:00", 5)});
    const point_rapide::Resume r = point_rapide::analyse("05-03-2024");
    EXPECT_EQ(r.familles[0], 40.00);
    EXPECT_EQ(r.total_jour, 45.00);
    EXPECT_EQ(r.tickets, 2);
    EXPECT_EQ(r.tickets_clients, 1);
    EXPECT_EQ(r.heures[16].tickets, 0);
    EXPECT_EQ(r.heures[16].montant, 0);
    // Cash counts the 10.00 part of ticket 2 and the 3.70 settled. The sum is compared with a
    // tolerance because 3.70 has no exact binary form.
    EXPECT_EQ(r.modes[3].nombre, 2);
    EXPECT_DOUBLE_EQ(r.modes[3].total, 13.70);
  }
}

// One rule for a single payment and an entry of a ticket paid in several modes: the place of the
// code among "CB ", the second payment code and "ESP", else row 4.
TEST_F(PointRapide, RangeesEtIndicesDesCodes) {
  struct Cas {
    std::string codes, code;
    int rangee, indice;
  };
  // The expected indices below hold only for this order of codes, hence the check that stops the
  // test if the default list changes.
  const std::string defaut = g.codes_reglement;
  ASSERT_EQ(defaut, "===CB /CHQ/ESP/MCA/AME/VIR/TIR/DIV/CRE/");
  const std::string tir = "===CB /TIR/ESP/CHQ/CRE/";
  // The index is the place in the list, and an unknown code takes the place after the last: 10
  // with nine codes, 6 with five. An empty code and "SCA" give 0. The second payment code is
  // whatever the list holds there, so TIR moves from row 4 to row 2 with the other list.
  for (const Cas& c : {Cas{defaut, "CB ", 1, 1}, Cas{defaut, "CHQ", 2, 2}, Cas{defaut, "ESP", 3, 3},
                       Cas{defaut, "MCA", 4, 4}, Cas{defaut, "TIR", 4, 7}, Cas{defaut, "DIV", 4, 8},
                       Cas{defaut, "CRE", 4, 9}, Cas{defaut, "XXX", 4, 10}, Cas{defaut, "SCA", 4, 0},
                       Cas{defaut, "", 4, 0}, Cas{tir, "TIR", 2, 2}, Cas{tir, "CHQ", 4, 4}, Cas{tir, "XXX", 4, 6}}) {
    g.codes_reglement = c.codes;
    EXPECT_EQ(point_rapide::rangee_mode(c.code), c.rangee) << c.codes << " " << c.code;
    EXPECT_EQ(point_rapide::indice_code(c.code), c.indice) << c.codes << " " << c.code;
  }
  g.codes_reglement = tir;
  // The same two parts are given once through an annex record and once in the line itself, and
  // both forms must count alike. The link to annexe + 9 points at a record that was not added.
  const long annexe = mm_ficajo::ajoute_annexe_reglement("Caisse", 0, "TIR5.00|CHQ2.00|");
  journal({total("05-03-2024", "CHQ", 8.00), total("05-03-2024", "TIR", 6.00),
           total("05-03-2024", "#M#", 7.00, 0, "10:00", 0, mm_ficajo::lien_annexe(annexe)),
           total("05-03-2024", "#M#", 7.00, 0, "10:00", 0, "TIR5.00|CHQ2.00|"), total("05-03-2024", "XXX", 3.00),
           total("05-03-2024", "#M#", 1.00, 0, "10:00", 0, mm_ficajo::lien_annexe(annexe + 9))});
  const point_rapide::Resume r = point_rapide::analyse("05-03-2024");
  EXPECT_EQ(r.tickets, 6);
  // TIR now holds the second place: 6.00 alone plus 5.00 from each split ticket makes 16.00. Row 4
  // gets CHQ with 8.00, 2.00 and 2.00 and XXX with 3.00, so 15.00 in four entries. The ticket with
  // the missing annex adds nothing to that row.
  EXPECT_EQ(r.modes[2].nombre, 3);
  EXPECT_EQ(r.modes[2].total, 16.00);
  EXPECT_EQ(r.modes[4].nombre, 4);
  EXPECT_EQ(r.modes[4].total, 15.00);
  EXPECT_EQ(r.codes[2].nombre, 3);
  EXPECT_EQ(r.codes[4].nombre, 3);
  EXPECT_EQ(r.codes[6].nombre, 1);
  // The missing annex record: an empty payment text, counted once with 0 in tally 0.
  EXPECT_EQ(r.codes[0].nombre, 1);
  EXPECT_EQ(r.codes[0].total, 0);
}

TEST_F(PointRapide, BoitesDuGraphique) {
  journee();
  const point_rapide::Resume r = point_rapide::analyse("05-03-2024");
  struct Cas {
    int vue, heure;
    double x1, y1, x2, y2;
  };
  // Bars stand on y 2400 and the highest reaches 600. In view 0 hour 14 has the maximum of 30.00,
  // so the 15.00 of hour 9 rises half of 1800, to 1500. A bar starts at 415 x hour + 30 and is 325
  // wide: hour 9 runs from 3765 to 4090.
  for (const Cas& c : {Cas{0, 9, 3765, 2400, 4090, 1500}, Cas{0, 14, 5840, 2400, 6165, 600},
                       Cas{0, 0, 30, 2400, 355, 2400}, Cas{1, 9, 3765, 2400, 4090, 600},
                       Cas{2, 9, 3765, 2400, 4090, 600}, Cas{2, 14, 5840, 2400, 6165, 2400},
                       Cas{3, 9, 3765, 2400, 4090, 1500}, Cas{3, 14, 5840, 2400, 6165, 600}}) {
    // The width of a text is passed in as a function, so a fixed 60 per character makes the label
    // positions computable without any font.
    const auto barres = point_rapide::graphique(r, c.vue, [](const std::string& t) { return 60.0 * t.size(); });
    ASSERT_EQ(barres.size(), 24u);
    const point_rapide::Barre& b = barres[c.heure];
    EXPECT_EQ(std::vector<double>({b.x1, b.y1, b.x2, b.y2}), std::vector<double>({c.x1, c.y1, c.x2, c.y2}))
        << c.vue << " " << c.heure;
  }
  for (const point_rapide::Barre& b :
       point_rapide::graphique(r, 0, [](const std::string& t) { return 60.0 * t.size(); })) {
    // Labels are aligned on their right end, so one and two digits finish at the same offset in
    // their slot: "14" starts at 5947.5 and ends at 6067.5.
    EXPECT_EQ(b.x_texte + 60.0 * b.texte.size(), 415 * b.heure + 257.5);
    EXPECT_EQ(b.y_texte, 2450);
    EXPECT_EQ(b.texte, std::to_string(b.heure));
  }
  // With no sales the highest value is 0. The bars must then lie flat on the base line, which a
  // division by that maximum would not give.
  for (const point_rapide::Barre& b : point_rapide::graphique(point_rapide::analyse("07-03-2024"), 0,
                                                              [](const std::string&) { return 0.0; }))
    EXPECT_EQ(b.y2, 2400);
}

TEST_F(PointRapide, EcranDuJour) {
  journee();
  g.date_etat = "05-03-2024";
  ecran([&](pointrapide& f, ui::Driver& d) {
    EXPECT_EQ(rangee(f.g1, 2, 2), "A - " + txt::pad_right("Boissons", 20) + "|40.00");
    EXPECT_EQ(rangee(f.g1, 3, 2), "B - " + std::string(20, ' ') + "|5.00");
    EXPECT_EQ(rangee(f.g1, 23, 2), "Total de la journée.|45.00");
    EXPECT_EQ(rangee(f.g1, 25, 2), "Nb de tickets|2.00");
    // 45.00 over two tickets.
    EXPECT_EQ(rangee(f.g1, 26, 2), "Moyenne|22.50");
    EXPECT_EQ(f.g1.text_matrix(0, 3), "Date 05-03-2024");
    for (const auto& [controle, texte] : std::vector<std::pair<const char*, std::string>>{
             {"Label17", "1"}, {"Label3", "2"}, {"Label9", "1"}, {"Label10", "2"}, {"Label12", "Mardi"},
             {"Label13", "05"}, {"Label1", "Mars"}, {"Label6", "2024"}, {"Label21", "15:07"},
             {"Label5", "C.A. Horaire"}, {"Label16", "Clients\r\navec Comptes"}})
      EXPECT_EQ(d.caption(controle), texte) << controle;
    EXPECT_EQ(f.g2.rows(), 3);
    EXPECT_EQ(rangee(f.g2, 0, 4), "|1 x |Carte Bleue|15.00");
    EXPECT_EQ(rangee(f.g2, 1, 4), "|1 x |Chèque|20.00");
    EXPECT_EQ(rangee(f.g2, 2, 4), "|1 x |Espèces|10.00");
    d.click("bt_prog", 1);
    EXPECT_EQ(f.vue(), 1);
    EXPECT_EQ(d.caption("Label5"), "Nb de tickets");
  });
}

TEST_F(PointRapide, JourSansTicketsEtCodesAuDela) {
  // Tallies 4 to 12 with a count show under the three modes, in index order.
  journal({total("05-03-2024", "VIR", 12.00), total("05-03-2024", "MCA", 3.00), total("05-03-2024", "XXX", 2.00)});
  g.date_etat = "05-03-2024";
  ecran([&](pointrapide& f, ui::Driver&) {
    EXPECT_EQ(f.g2.rows(), 6);
    // These rows carry their code in the first column, which the three fixed modes leave blank.
    // VIR comes first in the journal but is tally 6, after MCA at 4.
    EXPECT_EQ(rangee(f.g2, 3, 4), "  MCA|1 x  |Master Card|3.00");
    EXPECT_EQ(rangee(f.g2, 4, 4), "  VIR|1 x  |Virement|12.00");
    EXPECT_EQ(rangee(f.g2, 5, 4), "  XXX|1 x  |Sans mode de règlement|2.00");
  });
  // An empty date makes the screen take today and store it in g.date_etat. With no ticket there is
  // no average to compute, so the count and average rows stay blank.
  g.date_etat = "";
  ecran([&](pointrapide& f, ui::Driver& d) {
    EXPECT_EQ(g.date_etat, "20-03-2024");
    EXPECT_EQ(rangee(f.g1, 23, 2), "Total de la journée.|0.00");
    EXPECT_EQ(rangee(f.g1, 25, 2), "|");
    EXPECT_EQ(rangee(f.g1, 26, 2), "|");
    EXPECT_EQ(d.caption("Label3"), "0");
    EXPECT_EQ(rangee(f.g2, 0, 4), "|0 x |Carte Bleue|0.00");
    EXPECT_EQ(f.g2.rows(), 3);
  });
}

TEST_F(PointRapide, JourPrecedentSuivantEtChoixDeDate) {
  struct Cas {
    const char* depuis;
    const char* controle;
    const char* attendu;
  };
  ecran([&](pointrapide&, ui::Driver& d) {
    // Both steps cross a boundary: back over the end of February in a leap year, and forward over
    // the end of a year.
    for (const Cas& c : {Cas{"01-03-2024", "bt_retour", "29-02-2024"}, Cas{"31-12-2023", "bt_suite", "01-01-2024"}}) {
      g.date_etat = c.depuis;
      d.click(c.controle);
      EXPECT_EQ(g.date_etat, c.attendu) << c.depuis;
      EXPECT_EQ(d.caption("Label6"), txt::right(c.attendu, 4));
    }
    // An empty text from the date screen means no choice, so the day left by the last step above
    // must remain. The menu entry used afterwards opens the same screen.
    host->respond("ch_date", [](ui::Driver& c) {
      g.texte_travail = "";
      c.form().unload();
    });
    d.click("bt_prog", 6);
    EXPECT_EQ(g.date_etat, "01-01-2024");
    host->respond("ch_date", [](ui::Driver& c) {
      g.texte_travail = "05-03-2024";
      c.form().unload();
    });
    d.click("li_prog", 6);
    EXPECT_EQ(g.date_etat, "05-03-2024");
    EXPECT_EQ(d.caption("Label1"), "Mars");
  });
}

TEST_F(PointRapide, TitreDImpression) {
  const std::string quarante = "Magasin de la Place du Marché - Caisse 2";
  ASSERT_EQ(txt::len(quarante), 40);
  ecran([&](pointrapide&, ui::Driver& d) {
    // The first answer types 48 characters and validates, the second cancels. The part of the
    // message after the bar is the title proposed for editing, empty the first time.
    reponses = {[&](ui::Driver& m) { m.type(quarante + " et plus").click("bt_prog", 6); },
                [](ui::Driver& m) { m.click("bt_prog", 5); }};
    d.click("bt_prog", 7);
    EXPECT_EQ(messages.back(), "Entrez un titre pour l'impression (Maximum 40 caractères) ?|");
    EXPECT_EQ(d.caption("Label20"), quarante + " et plus");
    // Cancelled: the title stays.
    d.click("bt_prog", 7);
    EXPECT_EQ(messages.back(), "Entrez un titre pour l'impression (Maximum 40 caractères) ?|" + quarante + " et plus");
    EXPECT_EQ(d.caption("Label20"), quarante + " et plus");
  });
  // The title is stored in two parameters of twenty characters, so what exceeds forty is lost on
  // saving. The open screen still shows it whole, and the next opening joins the two halves.
  EXPECT_EQ(CAIS_INI::lit_parametre(3000), txt::left(quarante, 20));
  EXPECT_EQ(CAIS_INI::lit_parametre(3001), txt::mid(quarante, 21, 20));
  ecran([&](pointrapide&, ui::Driver& d) { EXPECT_EQ(d.caption("Label20"), quarante); });
}

TEST_F(PointRapide, ImpressionDeLaPage) {
  print::ensure_application();
  print::set_pdf_folder(sortie.path());
  ASSERT_TRUE(print::select(print::kPdfPrinter));
  ecran([&](pointrapide& f, ui::Driver& d) {
    // A refusal must leave no trace: no picture of the screen is taken before the question is
    // answered.
    reponses = {[](ui::Driver& m) { m.click("bt_prog", 4); }};
    d.click("bt_prog", 5);
    EXPECT_EQ(messages.back(), "ON|Confirmez l'impression du tableau ?");
    EXPECT_TRUE(host->grabs().empty());
    reponses = {[](ui::Driver& m) { m.click("bt_prog", 6); }};
    d.click("bt_prog", 5);
    ASSERT_EQ(host->grabs().size(), 1u);
    // The picture lists the controls visible when it was taken. cache_ps must be in it and hidden
    // again afterwards, so it is shown for the print alone.
    const auto& vus = host->grabs()[0].visible;
    EXPECT_NE(std::find(vus.begin(), vus.end(), "cache_ps"), vus.end());
    EXPECT_EQ(d.caption("Label18"), "Point Rapide 15:07");
    EXPECT_EQ(d.caption("Label19"), "Edition du\r\n20-03-2024");
    EXPECT_FALSE(f.cache_ps.visible());
  });
}

}  // namespace
