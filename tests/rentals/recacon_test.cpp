// The reservation planning of one rental article: the year grid, the bookings a double click
// creates or opens, what the panel writes (and leaves as another post wrote it), and the ticket
// an invoicing prepares for the sale.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/GES_CLI.h"
#include "common/datafiles/datafile_records.h"
#include "common/datafiles/gesart.h"
#include "common/framework/images_ressources.h"
#include "common/peripherals/icc.h"
#include "common/session/CAISSE_session.h"
#include "platform/ui/headless.h"
#include "tests/support/tempdir.h"
#include "till/rentals/facture_location.h"
#include "till/rentals/locamodu.h"
#include "till/rentals/recacon.h"

namespace {

// Each test runs against article 1, priced 10.00 a day, with its own data directory. The message
// box is scripted through `reponses` and its texts are kept in `messages`; the modal planning is
// driven from a callback, and the booking records and the ticket lines are read back once it has
// closed.
class Recacon : public ::testing::Test {
 protected:
  testsupport::TempDir donnees;
  ui::HeadlessScope host;
  std::vector<std::string> messages;
  // Answers of the message box in turn: "oui", "non", "annule" (an input abandoned) or "=" + a
  // typed answer; none left: Enter.
  std::deque<std::string> reponses;
  const long aujourdhui = dates::day_number({2024, 3, 5});
  // What the customer picker answers.
  std::string client_choisi;

  void SetUp() override {
    g = Globals{};
    g.chemin_donnees = donnees.path();
    g.format_montant = "0.00";
    g.devise_libelle = "EUR";
    g.utilisateur_courant = 3;
    // Family letters index this table: "B" takes the 20 % of entry 1 and "A" the 5.5 % of entry 0,
    // which is what the ticket tests rely on.
    g.tab_taux_tva[0] = 5.5;
    g.tab_taux_tva[1] = 20;
    dates::set_clock([] { return dates::DateTime{dates::Date{2024, 3, 5}, 9, 0, 0}; });
    host->respond("form97", [this](ui::Driver& d) {
      // The text is recorded before any answer is given, so `messages` also holds questions that
      // get abandoned.
      messages.push_back(g.msg_texte);
      if (reponses.empty()) {
        d.key(ui::vbKeyReturn);
        return;
      }
      // A copy, because pop_front() destroys the element that front() refers to.
      const std::string r = reponses.front();
      reponses.pop_front();
      if (r == "oui") d.click("bt_prog", 6);
      else if (r == "non") d.click("bt_prog", 4);
      else if (r == "annule") d.click("bt_prog", 5);
      else {
        // The leading "=" is dropped and the rest is typed: "=12" enters 12, and "=" alone would
        // enter an empty text.
        d.control("Text2").set_text(r.substr(1));
        d.click("bt_prog", 6);
      }
    }, -1);
    // The picker hands its choice back through `g.texte_travail`; an empty one means that it was
    // abandoned.
    CAISSE::enregistre_ecran("lit_cli", [this] { g.texte_travail = client_choisi; });
    gesart::ferme_fichier_articles();
    ASSERT_TRUE(gesart::ouvre_fichier_articles());
    enr_article a;
    a.reference = "ROBE1";
    a.designation = "Robe de soirée longue en soie";
    a.prix_vente = 10;
    a.code_famille = "B1";
    // Record 2 is article 1, record 1 being the header.
    ASSERT_TRUE(a.write(gesart::fichier_articles(), 2));
    g.no_article = 1;
    // Has to be set before ouvre_location(), which opens the booking file of this article.
    g.article_trouve = 1;
    ASSERT_TRUE(locamodu::ouvre_location());
    // This list and the waiting invoicings outlive a test, so what an earlier one left would
    // otherwise be counted in the next.
    ressources().List1.clear();
    locamodu::facturations_en_attente().clear();
  }
  void TearDown() override {
    locamodu::fichier_location().close();
    GES_CLI::fichier_clients().close();
    gesart::ferme_fichier_articles();
    dates::set_clock(nullptr);
  }

  // Appends a booking of `jours` days from `debut`; its number.
  int reservation(long debut, int jours, int32_t couleur, const std::string& statut = " ", const std::string& etat = " ",
                  double encaisse = 0) {
    enr_memo_court l = locamodu::location_vierge();
    l.couleur = couleur;
    // Five digits for the first day, five for the last day, included, then two for the length: a
    // one-day booking has the same day twice.
    l.zone_241 = txt::zeros(debut, 5) + txt::zeros(debut + jours - 1, 5) + txt::zeros(jours, 2);
    l.zone_253 = etat;
    locamodu::ecrit_zone(l, locamodu::zone::statut_location, statut);
    locamodu::ecrit_montant(l, locamodu::zone::montant_encaisse, encaisse);
    // Appends to the booking file that is open at that moment; SetUp() and planning() both leave
    // article 1's open.
    return locamodu::ajoute_location(l);
  }
  enr_memo_court location(int r) { return enr_memo_court::read(locamodu::fichier_location(), r + 1); }
  // The invoicing's ticket numbered `ticket` by the sales screen, then journalled.
  void paye(int32_t ticket = 42) {
    // Exactly one invoicing may be waiting, so that the ticket number given below can only go to
    // that one.
    ASSERT_EQ(locamodu::facturations_en_attente().size(), 1u);
    locamodu::lie_ticket(ticket);
    std::string erreur;
    EXPECT_TRUE(locamodu::encaisse_facturation(ticket, erreur)) << erreur;
    EXPECT_TRUE(locamodu::facturations_en_attente().empty());
    // Selects article 1's bookings again, so that the location() reads that follow do not depend
    // on which file the cashing left open.
    g.article_trouve = 1;
    ASSERT_TRUE(locamodu::ouvre_location());
  }
  // The header record is not a booking; erased bookings do count, since erasing only marks them.
  long nombre() { return locamodu::fichier_location().count() - 1; }

  // Shows the planning and lets `fait` act on it; "Fin" closes it when `fait` left it open.
  void planning(const std::function<void(recacon&, ui::Driver&)>& fait) {
    host->respond("recacon", [&](ui::Driver& d) {
      fait(ui::the<recacon>(), d);
      // A successful invoicing closes the planning by itself, so the button is clicked only while
      // the form is still loaded.
      if (ui::the<recacon>().loaded()) d.click("bt_prog", 1);
    });
    ui::the<recacon>().show_modal();
    // Tests read bookings right after the planning closes, so the article and its file are put
    // back first.
    g.article_trouve = 1;
    locamodu::ouvre_location();
  }
  // Opens the booking of day `jour` of March 2024 in the panel with `jours` days.
  static void ouvre(recacon& p, ui::Driver& d, int jour, int jours = 1) {
    // Row 3 is March and the column is the day. A double click on a free day creates a booking, so
    // the same call serves for new and existing ones.
    d.click_cell("g3", 3, jour).dbl_click("g3");
    // The list index starts at 0 while the first entry is one day, hence the - 1. ajuste_retour()
    // then brings the return date, the totals and the booking's day field in line with the new
    // length.
    p.Combo1.set_list_index(jours - 1);
    p.ajuste_retour();
  }
  std::vector<std::string> transfert() {
    std::vector<std::string> v;
    for (int i = 0; i < ressources().List1.list_count(); ++i) v.push_back(ressources().List1.list(i));
    return v;
  }
  void clients(const std::vector<std::string>& codes) {
    ASSERT_TRUE(GES_CLI::ouvre_clients());
    for (size_t k = 0; k < codes.size(); ++k) {
      enr_fiche f;
      f.code = codes[k];
      f.nom = "Client " + codes[k];
      f.adresse_3 = "75011 Paris";
      f.telephone = "0102030405";
      // Customer k of the vector, counted from 0, goes to record k + 2 after the header, so its
      // rank is k + 1: the first code has rank 1.
      ASSERT_TRUE(f.write(GES_CLI::fichier_clients(), static_cast<long>(k) + 2));
    }
    enr_fiche tete = enr_fiche::read(GES_CLI::fichier_clients(), 1);
    // The header count is written last, with the number of cards actually stored.
    tete.nb_fiches = static_cast<int32_t>(codes.size());
    ASSERT_TRUE(tete.write(GES_CLI::fichier_clients(), 1));
  }
};

const std::string kDesignation20 = "Robe de soirée longu";
// The ticket line for 3 days at 10.00: designation on 20 characters, sign and amount with the
// family letter from column 21, then unit price, quantity and reference, and the calculation in
// clear at the end.
const std::string kArticle30 = kDesignation20 + "+   30.00 B" + std::string(10, ' ') + "#U10.00 #Q3.00 #RROBE1" +
                               std::string(10, ' ') + std::string(7, ' ') + "~A~?P?(10.00 x 3)~";

TEST_F(Recacon, TheYearGridHasEveryRealDayWithItsWeekdayWeekendsAndToday) {
  planning([](recacon& p, ui::Driver& d) {
    EXPECT_EQ(p.Label1.caption(), "2024");
    EXPECT_EQ(p.Label2.caption(), "Robe de soirée longue en soie");
    EXPECT_EQ(p.Label3.caption(), "05/03/2024");
    // 2024 is a leap year and its 29 February is a Thursday ("J"). 2100 is divisible by 4 but also
    // by 100 and not by 400, so it has 365 days and that cell must stay empty.
    for (const auto& [annee, jours, fevrier29] : {std::tuple{2024, 366, "J"}, std::tuple{2100, 365, ""}}) {
      SCOPED_TRACE(annee);
      p.Label1.set_caption(std::to_string(annee));
      // Both calls work from the year in Label1, so the caption has to be changed before them.
      p.init_g3();
      p.init_tab();
      int cellules = 0;
      for (int m = 1; m <= 12; ++m)
        for (int j = 1; j <= 31; ++j) cellules += !p.g3.text_matrix(m, j).empty();
      EXPECT_EQ(cellules, jours);
      // The day table holds 11 characters for each real day: 4026 for 2024 and 4015 for 2100.
      EXPECT_EQ(txt::len(p.jours()), 11 * jours);
      EXPECT_EQ(p.g3.text_matrix(2, 29), fevrier29);
      EXPECT_EQ(p.g3.text_matrix(2, 30), "");
    }
    // Going through 2023 makes the button compute 2024 again, so the checks below see the grid as
    // a change of year paints it.
    p.Label1.set_caption("2023");
    d.click("bt_suite");
    EXPECT_EQ(p.Label1.caption(), "2024");
    // Sunday 3 March to Saturday 9 March 2024.
    const char* lettres[] = {"D", "L", "M", "M", "J", "V", "S"};
    for (int k = 0; k < 7; ++k) EXPECT_EQ(p.g3.text_matrix(3, 3 + k), lettres[k]);
    // Sunday and Saturday share the weekend shade and Monday must not have it.
    EXPECT_EQ(p.g3.cell_back_colour(3, 3), 14737632);
    EXPECT_EQ(p.g3.cell_back_colour(3, 9), 14737632);
    EXPECT_NE(p.g3.cell_back_colour(3, 4), 14737632);
    // Only today, 5 March, carries the picture; the cell next to it has none.
    ASSERT_NE(p.g3.cell_picture(3, 5), nullptr);
    EXPECT_EQ(p.g3.cell_picture(3, 5)->width(), images_ressources::recaco().width());
    EXPECT_EQ(p.g3.cell_picture(3, 6), nullptr);
  });
}

// On 11 March two live bookings overlap: the later one gives the colour, but the double click
// opens the one with the lowest number.
TEST_F(Recacon, BookingsArePaintedAndADoubleClickOpensTheLowestOrCreatesOne) {
  const int premiere = reservation(aujourdhui + 5, 3, 255);          // 10 to 12 March
  const int seconde = reservation(aujourdhui + 6, 1, 65280);         // 11 March
  reservation(aujourdhui + 6, 3, 16711680, " ", "A");                // erased
  // Four days from 30 December 2023 end on 2 January 2024, so the 2024 grid must paint 1 and 2
  // January and leave the 3rd alone.
  reservation(dates::day_number({2023, 12, 30}), 4, 33023);          // into January
  const int rendue = reservation(aujourdhui + 15, 1, 12345, "R");    // 20 March
  planning([&](recacon& p, ui::Driver& d) {
    EXPECT_EQ(p.g3.cell_back_colour(3, 10), 255);
    // The erased booking also covers the 11th and has a higher number; were it not skipped, its
    // colour would win here and on the 12th.
    EXPECT_EQ(p.g3.cell_back_colour(3, 11), 65280);
    EXPECT_EQ(p.g3.cell_back_colour(3, 12), 255);
    EXPECT_EQ(p.g3.cell_back_colour(1, 1), 33023);
    EXPECT_EQ(p.g3.cell_back_colour(1, 2), 33023);
    EXPECT_NE(p.g3.cell_back_colour(1, 3), 33023);
    EXPECT_EQ(p.g3.cell_back_colour(3, 20), 12345);

    d.click_cell("g3", 3, 11).dbl_click("g3");
    EXPECT_EQ(p.Label6.caption(), std::to_string(premiere));
    EXPECT_TRUE(p.Frame1.visible());
    // While the panel is open the grid and the year button are disabled, so neither the day nor
    // the year can change under the booking being edited.
    EXPECT_FALSE(p.g3.enabled());
    EXPECT_FALSE(p.bt_suite.enabled());
  });
  EXPECT_NE(premiere, seconde);
  // Five bookings were written and there are still five: double-clicking a booked day creates
  // nothing.
  EXPECT_EQ(nombre(), 5);

  // A started or returned booking is not opened; a free day gets its booking at once.
  planning([&](recacon& p, ui::Driver& d) {
    d.click_cell("g3", 3, 20).dbl_click("g3");
    EXPECT_EQ(messages.back(), "Cette réservation a deja été traitée !");
    EXPECT_FALSE(p.Frame1.visible());
    // The booking is refused, yet its number is still shown in Label6, so this label alone does
    // not prove that the panel is open.
    EXPECT_EQ(p.Label6.caption(), std::to_string(rendue));

    d.click_cell("g3", 3, 25).dbl_click("g3");
    EXPECT_EQ(p.Label6.caption(), "6");
    EXPECT_TRUE(p.Frame1.visible());
    EXPECT_EQ(p.Label20.caption(), "10.00 ");
    EXPECT_EQ(p.Label8.caption(), "25-03-2024");
    // The return date is the day after the last rented day: one day from the 25th comes back on
    // the 26th.
    EXPECT_EQ(p.Label11.caption(), "26-03-2024");
  });
  const long d25 = dates::day_number({2024, 3, 25});
  const enr_memo_court l = location(6);
  EXPECT_EQ(l.couleur, 52479);
  EXPECT_EQ(l.zone_241, txt::zeros(d25, 5) + txt::zeros(d25, 5) + "01");
  // The price is stored as text on nine characters, padded with blanks on the right.
  EXPECT_EQ(locamodu::lit_zone(l, locamodu::zone::prix_jour), "10.00    ");
  EXPECT_EQ(l.zone_253, " ");
}

// The panel works on a copy read when the booking was opened. On validation its own fields must be
// written, and the status must stay as the other post left it.
TEST_F(Recacon, ValiderWritesThePanelOverWhatAnotherPostWroteMeanwhile) {
  clients({"0012"});
  // The customer's rank is read from column 82 of the picker's answer, hence the 81 blanks before
  // it.
  client_choisi = std::string(81, ' ') + "1";
  planning([&](recacon& p, ui::Driver& d) {
    ouvre(p, d, 10, 3);
    EXPECT_EQ(p.Label19.caption(), " x 3 = ");
    EXPECT_EQ(p.Label18.caption(), "30.00 ");
    EXPECT_EQ(p.Label25.caption(), "30.00 ");
    EXPECT_EQ(p.Label11.caption(), "13-03-2024");
    const long d10 = dates::day_number({2024, 3, 10});
    // Three days from the 10th: the stored last day is the 12th, while the panel announces the
    // return for the 13th.
    EXPECT_EQ(p.location().zone_241, txt::zeros(d10, 5) + txt::zeros(d10 + 2, 5) + "03");

    d.click("bt_prog", 5);
    EXPECT_EQ(txt::trim(p.location().cle), "0012");
    EXPECT_EQ(p.Text1.text(), "Client 0012 75011 Paris");
    EXPECT_EQ(p.Text2.text(), "0102030405");
    p.Text3.set_text("Caution chèque 200");
    // Second colour of the second palette row: (255, 153, 0).
    p.Picture2.on_mouse_down(ui::MouseArgs{ui::vbLeftButton, 0, 15 * 15, 15 * 15});
    EXPECT_EQ(p.Shape2.fill_colour(), pic::rgb(255, 153, 0));

    // Meanwhile another post starts the rental.
    enr_memo_court autre = location(1);
    locamodu::ecrit_zone(autre, locamodu::zone::statut_location, "L");
    ASSERT_TRUE(autre.write(locamodu::fichier_location(), 2));
    d.click("bt_prog", 2);
    EXPECT_FALSE(p.Frame1.visible());
    EXPECT_TRUE(p.g3.enabled());
    EXPECT_EQ(p.g3.cell_back_colour(3, 12), pic::rgb(255, 153, 0));
  });
  const enr_memo_court l = location(1);
  const long d10 = dates::day_number({2024, 3, 10});
  EXPECT_EQ(l.zone_241, txt::zeros(d10, 5) + txt::zeros(d10 + 2, 5) + "03");
  EXPECT_EQ(l.couleur, pic::rgb(255, 153, 0));
  EXPECT_EQ(txt::trim(l.cle), "0012");
  EXPECT_EQ(txt::trim(locamodu::lit_zone(l, locamodu::zone::nom)), "Client 0012 75011 Paris");
  EXPECT_EQ(txt::trim(locamodu::lit_zone(l, locamodu::zone::telephone)), "0102030405");
  EXPECT_EQ(txt::trim(locamodu::lit_zone(l, locamodu::zone::infos)), "Caution chèque 200");
  // "L" survives although the panel's own copy still had a blank status when it was validated.
  EXPECT_EQ(locamodu::lit_zone(l, locamodu::zone::statut_location), "L");
  EXPECT_EQ(locamodu::lit_zone(l, locamodu::zone::montant_encaisse), "0.00     ");

  // The picker abandoned: the customer code goes, the texts stay.
  client_choisi.clear();
  // A started booking cannot be opened, so its status is set back to blank before the planning is
  // shown again.
  enr_memo_court libre = location(1);
  locamodu::ecrit_zone(libre, locamodu::zone::statut_location, " ");
  ASSERT_TRUE(libre.write(locamodu::fichier_location(), 2));
  planning([&](recacon& p, ui::Driver& d) {
    d.click_cell("g3", 3, 11).dbl_click("g3");
    d.click("bt_prog", 5);
    EXPECT_EQ(txt::trim(p.location().cle), "");
    // Only the code is cleared: the name may have been typed by hand and is not derived from the
    // code again.
    EXPECT_EQ(p.Text1.text(), "Client 0012 75011 Paris");
    d.click("bt_prog", 2);
  });
  EXPECT_EQ(txt::trim(location(1).cle), "");
}

// Booking 1 has nothing cashed and can be changed; booking 2, on 15 and 16 March, has 10.00 cashed
// and must refuse both actions.
TEST_F(Recacon, PriceChangeAndEraseAskFirstAndAreRefusedOnceSomethingIsCashed) {
  reservation(aujourdhui + 5, 3, 255);
  reservation(aujourdhui + 10, 2, 255, " ", " ", 10);
  planning([&](recacon& p, ui::Driver& d) {
    d.click_cell("g3", 3, 10).dbl_click("g3");
    EXPECT_EQ(p.li_prog[3].caption(), "Effacer");
    EXPECT_EQ(p.li_prog[5].caption(), "Client");
    EXPECT_TRUE(p.Combo1.enabled());
    // Two boxes follow each other: the confirmation takes "oui", then the price question takes 12.
    // The new total is 12 x 3 = 36.00.
    reponses = {"oui", "=12"};
    d.click("bt_prog", 4);
    EXPECT_EQ(messages[messages.size() - 2], "ON|Confirmez la modification du tarif unitaire de 10.00 EUR ?");
    EXPECT_EQ(messages.back(), "Saisissez le tarif unitaire ?|10.00");
    EXPECT_EQ(p.Label20.caption(), "12.00 ");
    EXPECT_EQ(p.Label18.caption(), "36.00 ");
    // "Non" to the erase keeps the booking; "Oui" marks it erased.
    reponses = {"non"};
    d.click("bt_prog", 3);
    EXPECT_EQ(messages.back(), "ON|Confirmez l'effacement de cette réservation ?");
    EXPECT_TRUE(p.Frame1.visible());
    reponses = {"oui"};
    d.click("bt_prog", 3);
    EXPECT_FALSE(p.Frame1.visible());
    EXPECT_NE(p.g3.cell_back_colour(3, 10), 255);
  });
  EXPECT_EQ(location(1).zone_253, "A");
  // The 12.00 was only in the panel and never validated, so erasing must not write it: the price
  // field is still as blank as reservation() left it.
  EXPECT_EQ(locamodu::lit_zone(location(1), locamodu::zone::prix_jour), std::string(9, ' '));

  // The whole encoded record is kept, so a change to any field would be noticed, not just one to
  // the amounts.
  const std::string avant = location(2).encode();
  planning([&](recacon& p, ui::Driver& d) {
    d.click_cell("g3", 3, 15).dbl_click("g3");
    EXPECT_FALSE(p.Combo1.enabled());
    EXPECT_EQ(p.Label23.caption(), "10.00 ");
    // Two days at 10.00 make 20.00, less the 10.00 already cashed, leaves 10.00.
    EXPECT_EQ(p.Label25.caption(), "10.00 ");
    ASSERT_FALSE(p.Image6.picture().empty());
    EXPECT_EQ(p.Image6.picture().width(), ressources().p11[152].picture().width());
    d.click("bt_prog", 3);
    EXPECT_EQ(messages.back(), "Vous avez déja encaissé cette réservation, vous ne poouvez plus l'annuler !");
    d.click("bt_prog", 4);
    EXPECT_EQ(messages.back(), "Vous avez déja encaissé cette réservation, modification impossible !");
  });
  EXPECT_EQ(location(2).encode(), avant);
}

// The mode is read from `g.texte_travail`. The year is changed first, to check that the invoicing
// button stays hidden after the grid has been rebuilt.
TEST_F(Recacon, OpenedFromTheArticleCardItNeverOffersInvoicing) {
  for (const char* mode : {"#NOFFF", ""}) {
    SCOPED_TRACE(mode);
    g.texte_travail = mode;
    planning([&](recacon& p, ui::Driver& d) {
      d.click("bt_suite");
      d.click_cell("g3", 3, 10).dbl_click("g3");
      EXPECT_EQ(d.visible("bt_prog", 0), std::string(mode).empty());
      EXPECT_TRUE(d.visible("bt_prog", 2));
      EXPECT_EQ(p.Label1.caption(), "2025");
    });
  }
}

// The booking is never validated here: the invoicing itself saves the three days, which the reread
// at the end confirms.
TEST_F(Recacon, AWholeInvoicingPreparesTheTicketAndLocksTheBooking) {
  planning([&](recacon& p, ui::Driver& d) {
    ouvre(p, d, 10, 3);
    reponses = {"=30", "oui"};
    d.click("bt_prog", 0);
    EXPECT_FALSE(p.loaded());
  });
  EXPECT_EQ(messages[0],
            "Vous allez générer le ticket pour cette réservation, une fois le ticket imprimé vous ne pourrez plus "
            "modifier les tarifs ni le nb de jours, entrez le montant à facturer ?|30.00");
  EXPECT_EQ(messages[1], "ON|Confirmez la facturation de 30.00 sur cette réservation ?");
  // The price includes the tax: 30.00 / 1.20 = 25.00 net and 5.00 of tax, at the 20 % of family
  // "B".
  EXPECT_EQ(transfert(), (std::vector<std::string>{"#rectv:     20.00     25.00      5.00", "#carte:000000",
                                                   "#numti:05-03-2024", "#utili:000003", "#total:30.00",
                                                   "#okpli:Ok pour les lignes", kArticle30}));
  EXPECT_EQ(g.reponse_location, "#RRC#RECUPRS#");
  EXPECT_EQ(g.nb_taux_presents, 1);
  // Entry 1 is the 20 % rate, and it accumulates the net amount, not the 30.00 paid.
  EXPECT_DOUBLE_EQ(g.cumul_tva_base[1], 25);
  // Cashed once its ticket is journalled, and not before; another ticket leaves it waiting.
  EXPECT_EQ(locamodu::lit_zone(location(1), locamodu::zone::montant_encaisse), "0.00     ");
  std::string erreur;
  // A ticket without an invoicing of its own is not an error: the call returns true and the
  // booking is left unchanged.
  EXPECT_TRUE(locamodu::encaisse_facturation(41, erreur));
  EXPECT_EQ(locamodu::lit_zone(location(1), locamodu::zone::montant_encaisse), "0.00     ");
  paye();
  EXPECT_EQ(locamodu::lit_zone(location(1), locamodu::zone::montant_encaisse), "30.00    ");
  EXPECT_EQ(locamodu::nombre_jours(location(1)), 3);

  planning([&](recacon& p, ui::Driver& d) {
    d.click_cell("g3", 3, 11).dbl_click("g3");
    EXPECT_FALSE(p.Combo1.enabled());
    d.click("bt_prog", 0);
    // 30.00 less 30.00 cashed leaves nothing, so the invoicing stops with this message.
    EXPECT_EQ(messages.back(), "Il ne reste rien à regler sur cette réservation !");
  });
}

// A part payment prints the article without an amount and a deposit line. The payment that settles
// the rest prints the article at its full price, with the deposit taken off.
TEST_F(Recacon, InstalmentsAreDepositsThenTheArticleLessWhatWasCashed) {
  planning([&](recacon& p, ui::Driver& d) {
    ouvre(p, d, 10, 3);
    reponses = {"=10", "oui"};
    d.click("bt_prog", 0);
  });
  // 10.00 / 1.20 gives 8.33 net and 1.67 of tax; the ticket total is the deposit alone.
  EXPECT_EQ(transfert(), (std::vector<std::string>{
                             "#rectv:     20.00      8.33      1.67", "#carte:000000", "#numti:05-03-2024",
                             "#utili:000003", "#total:10.00", "#okpli:Ok pour les lignes",
                             kDesignation20 + std::string(52, ' ') + "~A~?P?(10.00 x 3)~",
                             "Acompte versé       +   10.00 B" + std::string(9, ' ')}));
  paye();
  EXPECT_EQ(locamodu::lit_zone(location(1), locamodu::zone::montant_encaisse), "10.00    ");

  g.reponse_location.clear();
  planning([&](recacon& p, ui::Driver& d) {
    d.click_cell("g3", 3, 10).dbl_click("g3");
    EXPECT_EQ(p.Label25.caption(), "20.00 ");
    reponses = {"=20", "oui"};
    d.click("bt_prog", 0);
  });
  // -10.00 + 30.00 gives the 20.00 still due, so the lines add up to the total; the tax is worked
  // out on that balance: 16.67 + 3.33.
  EXPECT_EQ(transfert(), (std::vector<std::string>{
                             "#rectv:     20.00     16.67      3.33", "#carte:000000", "#numti:05-03-2024",
                             "#utili:000003", "#total:20.00", "#okpli:Ok pour les lignes",
                             "Acompte versé       -   10.00 B" + std::string(9, ' '), kArticle30}));
  paye(43);
  // The second payment is added to the first, 10.00 + 20.00, and does not replace it.
  EXPECT_EQ(locamodu::lit_zone(location(1), locamodu::zone::montant_encaisse), "30.00    ");
}

// Two invoicings waiting on two tickets (the first one held meanwhile): each cashes its own.
TEST_F(Recacon, EachTicketCashesItsOwnInvoicing) {
  planning([&](recacon& p, ui::Driver& d) {
    ouvre(p, d, 10, 3);
    reponses = {"=10", "oui"};
    d.click("bt_prog", 0);
  });
  // Binds the first invoicing before the second exists. The later call with 43 must then take only
  // the one without a ticket and leave 42 where it is.
  locamodu::lie_ticket(42);
  g.reponse_location.clear();
  planning([&](recacon&, ui::Driver& d) {
    d.click_cell("g3", 3, 10).dbl_click("g3");
    // The first 10.00 is not cashed yet, so the whole 30.00 is still due and 20.00 is accepted.
    reponses = {"=20", "oui"};
    d.click("bt_prog", 0);
  });
  locamodu::lie_ticket(43);
  std::string erreur;
  // The tickets are cashed in reverse order: 43 brings 20.00, then 42 adds its 10.00. Swapped
  // amounts would show as 10.00 after the first step.
  for (const auto& [ticket, encaisse] : {std::pair{43, "20.00    "}, std::pair{42, "30.00    "}}) {
    EXPECT_TRUE(locamodu::encaisse_facturation(ticket, erreur)) << erreur;
    ASSERT_TRUE(locamodu::ouvre_location());
    EXPECT_EQ(locamodu::lit_zone(location(1), locamodu::zone::montant_encaisse), encaisse) << ticket;
  }
  EXPECT_TRUE(locamodu::facturations_en_attente().empty());
}

TEST_F(Recacon, RefusedOrAbandonedInvoicingsWriteNothing) {
  struct Cas {
    std::vector<std::string> reponses;
    std::string message;  // the last message shown
  };
  // The amount due is 30.00, so 30.01 is one cent too much; zero, a negative amount and a word are
  // refused with the same message. Abandoning shows nothing after the question, hence its empty
  // message.
  const Cas cas[] = {
      {{"=0"}, "Montant incorrect !"},
      {{"=-5"}, "Montant incorrect !"},
      {{"=30.01"}, "Montant incorrect !"},
      {{"=trente"}, "Montant incorrect !"},
      {{"annule"}, ""},
      {{"=30", "non"}, "ON|Confirmez la facturation de 30.00 sur cette réservation ?"},
  };
  reservation(aujourdhui + 5, 3, 255);
  const std::string avant = location(1).encode();
  // A line already in the transfer list must still be there alone afterwards: a refused invoicing
  // neither clears the list nor adds to it.
  ressources().List1.add_item("ligne d'avant");
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.reponses.front());
    messages.clear();
    planning([&](recacon& p, ui::Driver& d) {
      d.click_cell("g3", 3, 10).dbl_click("g3");
      reponses = {c.reponses.begin(), c.reponses.end()};
      d.click("bt_prog", 0);
      EXPECT_TRUE(p.Frame1.visible());
      EXPECT_TRUE(p.loaded());
    });
    if (!c.message.empty()) EXPECT_EQ(messages.back(), c.message);
    else EXPECT_EQ(messages.size(), 1u);
    EXPECT_EQ(location(1).encode(), avant);
    EXPECT_EQ(transfert(), std::vector<std::string>{"ligne d'avant"});
    EXPECT_EQ(g.reponse_location, "");
  }

  // A rental too dear for the ticket's amount column is refused whole.
  enr_article a = enr_article::read(gesart::fichier_articles(), 2);
  // 50000 x 3 = 150000.00 does not fit the amount column. Record 2 is article 1, and the new price
  // is picked up by the next booking created.
  a.prix_vente = 50000;
  ASSERT_TRUE(a.write(gesart::fichier_articles(), 2));
  messages.clear();
  planning([&](recacon& p, ui::Driver& d) {
    ouvre(p, d, 20, 3);
    EXPECT_EQ(p.Label18.caption(), "150000.00 ");
    reponses = {"=150000", "oui"};
    d.click("bt_prog", 0);
    EXPECT_TRUE(p.loaded());
  });
  EXPECT_EQ(messages.back(), "Montant trop élevé pour une ligne de ticket : facturez cette réservation en plusieurs fois !");
  // The booking created by the double click remains, but its cashed amount is still blank, so the
  // refusal came before anything of the invoicing was written.
  EXPECT_EQ(locamodu::lit_zone(location(2), locamodu::zone::montant_encaisse), std::string(9, ' '));
  EXPECT_EQ(transfert(), std::vector<std::string>{"ligne d'avant"});
}

TEST_F(Recacon, TheRenterIsFoundByItsCodeAsTextOrAsANumber) {
  // Codes that are both numbers compare by value, so "0012" equals "12"; others compare as text
  // without the outer blanks. "DUPONT" must not count as 0, "12A" must not count as 12, and an
  // empty code matches nothing, not even another empty one.
  const std::tuple<const char*, const char*, bool> paires[] = {
      {"0012", "12", true},   {"12", " 0012 ", true}, {"DUPONT", "DUPONT ", true}, {"DUPONT", "DURAND", false},
      {"DUPONT", "0", false}, {"", "", false},        {"12A", "12", false}};
  for (const auto& [a, b, meme] : paires) EXPECT_EQ(facture_location::meme_client(a, b), meme) << a << "/" << b;

  clients({"DUPONT", "0012", "0001"});
  // The rank is the position in the file, not the code: "0012" is the second card written. 0 means
  // not found, and a blank code is not searched as a customer.
  EXPECT_EQ(facture_location::rang_client("12"), 2);
  EXPECT_EQ(facture_location::rang_client("DUPONT"), 1);
  EXPECT_EQ(facture_location::rang_client("DURAND"), 0);
  EXPECT_EQ(facture_location::rang_client("   "), 0);

  // The ticket goes to the renter's card; a family code outside "A" to "T" counts as "A".
  const std::pair<const char*, char> familles[] = {{"B1", 'B'}, {"T", 'T'}, {"U2", 'A'}, {"b", 'A'}, {"", 'A'}};
  for (const auto& [code, lettre] : familles) EXPECT_EQ(facture_location::lettre_famille(code), lettre) << code;
  enr_article a = enr_article::read(gesart::fichier_articles(), 2);
  // A code starting with a digit falls back to family "A", so the ticket below uses the 5.5 % rate
  // and prints the letter A.
  a.code_famille = "1X";
  ASSERT_TRUE(a.write(gesart::fichier_articles(), 2));
  client_choisi = std::string(81, ' ') + "2";
  planning([&](recacon& p, ui::Driver& d) {
    ouvre(p, d, 10, 1);
    d.click("bt_prog", 5);
    reponses = {"=10", "oui"};
    d.click("bt_prog", 0);
  });
  const std::vector<std::string> t = transfert();
  ASSERT_EQ(t.size(), 7u);
  // 10.00 / 1.055 = 9.48 net, leaving 0.52 of tax.
  EXPECT_EQ(t[0], "#rectv:     05.50      9.48      0.52");
  // The card number is the rank chosen in the picker, 2, on six digits; without a customer the
  // same line holds zeros.
  EXPECT_EQ(t[1], "#carte:000002");
  EXPECT_EQ(txt::mid(t[6], 21, 11), "+   10.00 A");
}

}  // namespace
