// The latest-tickets screen as the user works it: what a double-click does in each click mode,
// the refusals, the note mark, the choice handed back to the opener and the export.
#include <gtest/gtest.h>

#include <cmath>

#include "common/base/cp1252.h"
#include "common/session/CAISSE_session.h"
#include "common/stores/m_switchi.h"
#include "tests/support/journee_genres.h"
#include "tests/ticket_journal/fixture.h"
#include "till/journals/avoir_ticket.h"
#include "till/journals/listic.h"
#include "till/vouchers/editavoo_avoir.h"

namespace {

class Listic : public TicketsTest {
 protected:
  std::vector<std::string> messages;
  int reponse = 0;  // the answer given to every question

  void SetUp() override {
    TicketsTest::SetUp();
    dates::set_clock([] { return dates::DateTime{{2024, 3, 7}, 10, 15, 0}; });
    g.titre_dialogue.clear();
    g.droits_utilisateur = std::string(60, '1');
    ecrit_journal(ticket(41, "01-03-2024", "CB "));  // lines 1-2, a closed day below
    std::vector<LigneJournal> carte = ticket(42, "06-03-2024", "CB ");
    carte[0].l.libelle = "Carte: 0012";
    ecrit_journal(carte);                             // lines 3-4
    ecrit_journal(ticket(43, "06-03-2024", "ESP"));   // lines 5-6
    CAIS_INI::ecrit_parametre(5, "02-03-2024");
    host->respond("form97", [this](ui::Driver& d) {
      messages.push_back(g.msg_texte);
      g.msg_reponse = reponse;
      d.form().unload();
    }, -1);
  }
  // Shows the list and runs `travail` on it while it is open.
  void avec_liste(const std::function<void(listic&)>& travail) {
    host->respond("listic", [&](ui::Driver& d) {
      listic& l = static_cast<listic&>(d.form());
      travail(l);
      if (l.loaded()) l.unload();
    });
    ui::the<listic>().show_modal();
  }
  // Ticket `numero` transferred, in mode 2, to customer 5 "Durand" picked in the list.
  void transfere_a_durand(const std::string& numero) {
    host->respond("lit_cli", [](ui::Driver& d) {
      g.texte_travail = txt::pad_right("Durand 75001 PARIS", 81) + "5";
      d.form().unload();
    });
    reponse = 6;
    avec_liste([&](listic& l) {
      const int r = rangee(l, numero);
      ASSERT_GT(r, 0);
      l.bouton(4);
      l.double_clic(r, 0);
      EXPECT_EQ(l.g1.text_matrix(r, 3), "Durand 75001 PARIS");
    });
  }
  static int rangee(listic& l, const std::string& numero) {
    for (int r = 1; r < l.g1.rows(); ++r)
      if (l.g1.text_matrix(r, 2) == numero) return r;
    return -1;
  }
};

TEST_F(Listic, refus_note_et_choix) {
  avec_liste([&](listic& l) {
    EXPECT_EQ(l.g1.rows(), 31);
    EXPECT_EQ(l.g1.text_matrix(0, 5), "Mode de règlement");
    const int r41 = rangee(l, "00041"), r42 = rangee(l, "00042"), r43 = rangee(l, "00043");
    ASSERT_GT(r41, 0);
    l.double_clic(r41, 5);
    EXPECT_EQ(messages.back(), "Vous ne pouvez pas modifier une date cloturée !");

    l.bouton(3);
    EXPECT_EQ(l.mode_clic, 3);
    l.double_clic(r42, 0);
    EXPECT_TRUE(txt::starts_with(messages.back(), "Vous ne pouvez pas faire un avoir sur un ticket comportant"));
    EXPECT_TRUE(l.loaded());

    l.bouton(4);
    l.g1.set_text_matrix(r43, 4, "0.00 ");
    l.double_clic(r43, 0);
    EXPECT_EQ(messages.back(), "Transfert de ticket a zéro impossible !");
    EXPECT_EQ(l.mode_clic, 0);

    // A note adds the mark once; an emptied note takes it away.
    for (const char* texte : {"Livrer demain", "Livrer lundi", ""}) {
      host->respond("saisinot99", [=](ui::Driver& d) {
        g.note_ticket = texte;
        d.form().unload();
      });
      l.bouton(0);
      l.double_clic(r43, 0);
      const std::string marques = txt::trim(ligne(6).marques);
      if (*texte) EXPECT_EQ(marques, "§") << texte;
      else EXPECT_EQ(txt::instr(marques, "§"), 0);
    }

    l.double_clic(r43, 0);  // no mode: the ticket is chosen
  });
  EXPECT_EQ(g.date_document, "06-03-2024");
  EXPECT_EQ(g.num_ticket_document, 43);
  EXPECT_EQ(g.ligne_ticket_choisi, 6);
  EXPECT_EQ(g.client_document, 0);
}

// The day of every kind of line in mode 3: the settlement's and the depositor payout's tickets, the
// line before their total a "(Regl:CREDIT" line, are refused a credit note; the sale's and the
// credit note's are asked for one (declined here: nothing written).
TEST_F(Listic, avoir_sur_la_journee_de_chaque_genre_de_ligne) {
  std::vector<LigneJournal> jour;
  for (const enr_journal_ventes& l : journee_genres::lignes("06-03-2024")) jour.push_back({l, ""});
  ecrit_journal(jour);
  const long lignes = lignes_journal();
  const std::string refus = "Vous ne pouvez pas faire un avoir sur un règlement de crédit";
  avec_liste([&](listic& l) {
    for (const auto& [numero, refuse] :
         {std::pair{"00001", false}, {"00002", true}, {"00003", true}, {"00004", false}}) {
      SCOPED_TRACE(numero);
      messages.clear();
      if (l.mode_clic != 3) l.bouton(3);
      l.double_clic(rangee(l, numero), 0);
      ASSERT_FALSE(messages.empty());
      EXPECT_EQ(txt::starts_with(messages.front(), refus), refuse) << messages.front();
    }
  });
  EXPECT_EQ(lignes_journal(), lignes);
}

// Without right 3 no credit note, whole or partial, is started: no question, no line written.
TEST_F(Listic, avoir_refuse_sans_le_droit_3) {
  g.droits_utilisateur[2] = '0';
  const long lignes = lignes_journal();
  avec_liste([&](listic& l) {
    l.bouton(3);
    l.double_clic(rangee(l, "00043"), 0);
  });
  EXPECT_EQ(messages, std::vector<std::string>{"Vous n'avez pas l'autorisation de générer un avoir (droit 3 de l'utilisateur) !"});
  EXPECT_EQ(lignes_journal(), lignes);
}

TEST_F(Listic, transfert_sur_un_compte_client) {
  // The ticket goes to the chosen customer and counts in the customer's visits, purchases,
  // loyalty amount (from its companion text) and points (from its details).
  client(5, "Durand", "75001 PARIS");
  std::vector<LigneJournal> t = ticket(44, "06-03-2024", "ESP", 30.00);
  t[1].l.marques = "#PTS7";
  t[1].texte = "~X=CUF~25.00~";
  const long n = ecrit_journal(t);
  transfere_a_durand("00044");
  EXPECT_EQ(std::lround(ligne(n).quantite), 5);
  const std::string z = GES_CLI::lit_fiche_client(5).zone_compte;
  EXPECT_EQ(txt::val(lit_sous_champ(z, compte_fiche::nb_visites)), 1);
  EXPECT_EQ(txt::val(lit_sous_champ(z, compte_fiche::cumul_achats)), 30.00);
  EXPECT_EQ(txt::val(lit_sous_champ(z, compte_fiche::cumul_fidelite)), 25.00);
  EXPECT_EQ(txt::val(lit_sous_champ(z, compte_fiche::points_client)), 7);
  EXPECT_EQ(txt::trim(lit_sous_champ(z, compte_fiche::derniere_visite)), "07-03-2024");
}

// A ticket already partly credited adds to the customer only what its credit notes left of it:
// 30.00 less 10.00, loyalty 25.00 less 10.00, 7 points less the one earned by the 10.00.
TEST_F(Listic, transfert_d_un_ticket_deja_credite) {
  client(5, "Durand", "75001 PARIS");
  m_switchi::ecrit_switch(163, 1);
  CAIS_INI::ecrit_parametre(1962, txt::pad_right("10", 10) + "1");
  std::vector<LigneJournal> t = ticket(44, "06-03-2024", "ESP", 30.00);
  t[1].l.marques = "#PTS7";
  t[1].texte = "~X=CUF~25.00~";
  const long n = ecrit_journal(t);
  const editavoo_avoir::Resultat a = editavoo_avoir::genere(n, "000044", "06-03-2024", {{n - 1, 10.00}});
  ASSERT_TRUE(a.ok) << a.erreur;
  m_switchi::ecrit_switch(163, 0);
  transfere_a_durand("00044");
  EXPECT_EQ(std::lround(ligne(n).quantite), 5);
  const std::string z = GES_CLI::lit_fiche_client(5).zone_compte;
  EXPECT_EQ(txt::val(lit_sous_champ(z, compte_fiche::cumul_achats)), 20.00);
  EXPECT_EQ(txt::val(lit_sous_champ(z, compte_fiche::cumul_fidelite)), 15.00);
  EXPECT_EQ(txt::val(lit_sous_champ(z, compte_fiche::points_client)), 6);
}

// A ticket credited in full adds nothing to the customer it is attached to.
TEST_F(Listic, transfert_d_un_ticket_credite_en_entier) {
  client(5, "Durand", "75001 PARIS");
  std::vector<LigneJournal> t = ticket(44, "06-03-2024", "ESP", 30.00);
  t[1].l.marques = "#PTS7";
  t[1].texte = "~X=CUF~25.00~";
  const long n = ecrit_journal(t);
  ASSERT_TRUE(avoir_ticket::genere(n).ok);
  const std::string avant = GES_CLI::lit_fiche_client(5).zone_compte;
  transfere_a_durand("00044");
  EXPECT_EQ(std::lround(ligne(n).quantite), 5);
  EXPECT_EQ(GES_CLI::lit_fiche_client(5).zone_compte, avant);
}

// The payment-mode chooser is asked in its mode 99 (which offers "XXX"), put back to 0 after; the
// list keeps the tickets of the chosen mode.
TEST_F(Listic, choix_du_mode_de_reglement) {
  int mode_vu = -1;
  CAISSE::enregistre_ecran("sel_typr", [&] {
    mode_vu = g.mode_reglements;
    g.texte_travail = "ESP:Espèces";
  });
  g.mode_reglements = 5;
  avec_liste([&](listic& l) {
    l.selectionne_mode_reglement();
    EXPECT_EQ(l.filtre_reglement, "ESP");
    EXPECT_GT(rangee(l, "00043"), 0);
    EXPECT_EQ(rangee(l, "00042"), -1);
  });
  CAISSE::enregistre_ecran("sel_typr", nullptr);
  EXPECT_EQ(mode_vu, 99);
  EXPECT_EQ(g.mode_reglements, 0);
}

TEST_F(Listic, export_de_la_liste) {
  const std::string chemin = data.file("Liste_des_tickets.txt");
  host->respond("Form7", [&](ui::Driver& d) {
    EXPECT_EQ(g.format_export_ref, "REF_LIS_TICC");
    EXPECT_EQ(g.titre_dialogue, "Liste_des_tickets.txt");
    g.msg_texte = chemin;
    g.format_export_ref = "#P#;\"1";
    d.form().unload();
  });
  host->respond("editxt", [](ui::Driver& d) { d.form().unload(); });
  avec_liste([&](listic& l) { l.bouton(5); });
  const std::string texte = cp1252::decode(testsupport::read_all(chemin));
  EXPECT_TRUE(txt::starts_with(
      texte, "\"Date\";\"Heure\";\"Ticket\";\"Détail\";\"Montant\";\"Mode de règlement\";\"Util\";\r\n"))
      << texte;
  EXPECT_NE(texte.find("\"06-03-2024\";\"14:32\";\"00043\";\"Pain /\";\"20.00\";\"ESP\";"), std::string::npos) << texte;
  EXPECT_EQ(messages.back(), "3 lignes exportées !");
}

}  // namespace

namespace {

// The latest tickets open on the list's first row, every listed row within the grid's reach;
// column 1's header says what it holds: the time in a shop without tables, else the table.
TEST_F(Listic, OpensOnItsFirstRowAndColumnOneSaysWhatItHolds) {
  for (int n = 44; n < 64; ++n) ecrit_journal(ticket(n, "07-03-2024", "ESP"));  // 23 tickets in all
  avec_liste([&](listic& l) {
    EXPECT_EQ(l.g1.top_row(), 1);
    EXPECT_EQ(l.g1.text_matrix(1, 2), "00041");
    EXPECT_EQ(l.g1.text_matrix(23, 2), "00063");
    EXPECT_EQ(l.g1.text_matrix(0, 1), "Heure");
    EXPECT_EQ(l.g1.text_matrix(23, 1).size(), 5u) << l.g1.text_matrix(23, 1);
  });
  std::vector<LigneJournal> table = ticket(64, "07-03-2024", "ESP", 12.00);
  table[1].l.marques = "01#N012";
  ecrit_journal(table);
  avec_liste([&](listic& l) {
    EXPECT_EQ(l.g1.text_matrix(0, 1), "Table");
    EXPECT_EQ(l.g1.text_matrix(24, 1), "012");
  });
}

}  // namespace
