// The change of payment of a recorded ticket: the total line, the payment annex, the customer's
// account and the events, through the write-back and through the whole operation with its window.
#include <gtest/gtest.h>

#include "common/datafiles/CAISSE_journal.h"
#include "common/integrity/Modclclry.h"
#include "tests/support/journee_genres.h"
#include "tests/ticket_journal/fixture.h"
#include "till/journals/reglement_ticket.h"

namespace {

class Reglement : public TicketsTest {
 protected:
  long k = 0;  // total line of ticket 42

  void SetUp() override {
    TicketsTest::SetUp();
    ASSERT_GT(ecrit_journal(ticket(41, "06-03-2024", "ESP")), 0);
    k = ecrit_journal(ticket(42, "06-03-2024", "CB "));
    ASSERT_EQ(k, 4);
  }
  static void sceaux_valides() { EXPECT_TRUE(Modclclry::verifie_scellement().empty()); }
  // The multi-mode window answered with `code` and `texte`; `vu` receives what it was handed.
  void fenetre(const std::string& code, const std::string& texte, std::string* vu = nullptr) {
    host->respond("multi_regl", [=](ui::Driver& d) {
      if (vu) *vu = g.texte_travail + "|" + g.repartition_reglement + "|" + std::to_string(g.total_ticket);
      g.code_reglement_special = code;
      g.repartition_reglement = texte;
      d.form().unload();
    });
  }
};

TEST_F(Reglement, un_mode_puis_plusieurs_puis_un_seul) {
  const std::string vente_avant = ligne(3).encode();
  const long annexes = entrees_annexe();

  ASSERT_TRUE(reglement_ticket::ecrit_reglement(k, ligne(k), "CB 12.50|ESP7.50|").ok);
  enr_journal_ventes t = ligne(k);
  EXPECT_EQ(t.code, "#M#");
  const long entree = mm_ficajo::numero_lien(t.detail_reglement);
  EXPECT_EQ(entree, annexes + 1);
  EXPECT_EQ(txt::trim(t.detail_reglement), "##FICA:" + txt::zeros(entree, 6) + "##");
  enr_memo_court e = mm_ficajo::lit_annexe_reglement(entree);
  EXPECT_EQ(txt::trim(e.cle), "Caisse");
  EXPECT_EQ(e.numero, k);
  EXPECT_EQ(e.couleur, 0);
  EXPECT_EQ(txt::trim(e.texte), "CB 12.50|ESP7.50|");
  EXPECT_EQ(ligne(3).encode(), vente_avant);
  sceaux_valides();

  // A linked list replaced by another: a new entry, linked and sealed; the sealed one is kept.
  ASSERT_TRUE(reglement_ticket::ecrit_reglement(k, ligne(k), "CHQ5.00|ESP15.00|").ok);
  EXPECT_EQ(mm_ficajo::numero_lien(ligne(k).detail_reglement), entree + 1);
  EXPECT_EQ(entrees_annexe(), annexes + 2);
  EXPECT_EQ(txt::trim(mm_ficajo::lit_annexe_reglement(entree).texte), "CB 12.50|ESP7.50|");
  EXPECT_EQ(txt::trim(mm_ficajo::lit_annexe_reglement(entree + 1).texte), "CHQ5.00|ESP15.00|");
  sceaux_valides();

  // Back to one mode: the kind, characters 31-33 of the text, codes blank, no new entry.
  ASSERT_TRUE(reglement_ticket::ecrit_reglement(k, ligne(k), "ESP20.00|").ok);
  t = ligne(k);
  EXPECT_EQ(t.code, "ESP");
  EXPECT_EQ(txt::trim(t.detail_reglement), "");
  EXPECT_EQ(txt::mid(t.libelle, 31, 3), "ESP");
  EXPECT_EQ(entrees_annexe(), annexes + 2);
  sceaux_valides();

  EXPECT_EQ(evenements("D2"), (std::vector<std::string>{
                                  "D2Modif Règlem: N°00042 du 06-03-2024 : CB 20.00| > CB 12.50|ESP7.50|",
                                  "D2Modif Règlem: N°00042 du 06-03-2024 : CB 12.50|ESP7.50| > CHQ5.00|ESP15.00|",
                                  "D2Modif Règlem: N°00042 du 06-03-2024 : CHQ5.00|ESP15.00| > ESP20.00|",
                              }));

  // The resealed text still guards its first characters.
  t.libelle = "Xotal" + txt::mid(t.libelle, 6);
  CAISSE::ouvre_journal();
  ASSERT_TRUE(t.write(CAISSE::fichier_journal(), k + 1));
  EXPECT_FALSE(Modclclry::verifie_scellement().empty());
}

TEST_F(Reglement, liste_dans_les_codes_et_ticket_sans_mode) {
  const long l1 = ecrit_journal(ticket(43, "06-03-2024", "#M#", 20.00, "CB 10.00|ESP10.00|"));
  const long l2 = ecrit_journal(ticket(44, "06-03-2024", "XXX"));
  const long annexes = entrees_annexe();

  ASSERT_TRUE(reglement_ticket::ecrit_reglement(l1, ligne(l1), "CB 5.00|ESP15.00|").ok);
  EXPECT_EQ(txt::trim(ligne(l1).detail_reglement), mm_ficajo::lien_annexe(annexes + 1));
  EXPECT_EQ(txt::trim(mm_ficajo::lit_annexe_reglement(annexes + 1).texte), "CB 5.00|ESP15.00|");

  // A ticket recorded without payment mode gets its event too.
  ASSERT_TRUE(reglement_ticket::ecrit_reglement(l2, ligne(l2), "CHQ20.00|").ok);
  EXPECT_EQ(ligne(l2).code, "CHQ");
  EXPECT_EQ(evenements("D2").back(), "D2Modif Règlem: N°00044 du 06-03-2024 : XXX20.00| > CHQ20.00|");
  sceaux_valides();
}

TEST_F(Reglement, refus_sans_rien_ecrire) {
  const long cre = ecrit_journal(ticket(45, "06-03-2024", "CRE"));
  const long ancien = ecrit_journal(ticket(46, "01-03-2024", "CB "));
  CAIS_INI::ecrit_parametre(5, "02-03-2024");
  enr_journal_ventes autre_poste = ligne(k);
  autre_poste.code = "ESP";

  struct Cas {
    long ligne;
    enr_journal_ventes lu;
    std::string debut;
  };
  const std::vector<Cas> cas = {
      {cre, ligne(cre), "Vous ne pouvez pas modifier un crédit client"},
      {ancien, ligne(ancien), "Vous ne pouvez pas modifier une date cloturée !"},
      {k, autre_poste, "Ce ticket a été modifié par un autre poste"},
  };
  const std::string journal = testsupport::read_all(data.file(CAISSE::nom_journal));
  for (const Cas& c : cas) {
    const auto r = reglement_ticket::ecrit_reglement(c.ligne, c.lu, "CB 12.50|ESP7.50|");
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(txt::starts_with(r.erreur, c.debut)) << r.erreur;
    EXPECT_FALSE(reglement_ticket::transfere_credit(c.ligne, c.lu).ok);
  }
  EXPECT_EQ(testsupport::read_all(data.file(CAISSE::nom_journal)), journal);
  EXPECT_EQ(entrees_annexe(), 0);
  EXPECT_TRUE(evenements("D2").empty());
}

TEST_F(Reglement, transfert_sur_le_credit_du_client) {
  client(37, "Durand", "75001 Paris", "12.00");
  std::vector<LigneJournal> t = ticket(47, "06-03-2024", "CB ", 30.00);
  t[1].l.quantite = 37;
  const long l = ecrit_journal(t);

  ASSERT_TRUE(reglement_ticket::transfere_credit(l, ligne(l)).ok);
  EXPECT_EQ(txt::left(GES_CLI::lit_fiche_client(37).zone_compte, 10), "42.00     ");
  EXPECT_EQ(ligne(l).code, "CRE");
  EXPECT_EQ(ligne(l).lien, 37);
  EXPECT_EQ(evenements("D2").back(), "D2Modif Règlem: N°00047 du 06-03-2024 : CB 30.00| > CRE30.00|");
  sceaux_valides();

  const auto sans_client = reglement_ticket::transfere_credit(k, ligne(k));
  EXPECT_FALSE(sans_client.ok);
  EXPECT_TRUE(txt::starts_with(sans_client.erreur, "Vous ne pouvez pas transférer un crédit sur un ticket"));
  EXPECT_EQ(ligne(k).code, "CB ");
}

// The day of every kind of line: the window offers no credit for a ticket whose line before its
// total is a "(Regl:CREDIT" line, the settlement's and the depositor payout's; left without a
// choice, nothing is written.
TEST_F(Reglement, la_journee_de_chaque_genre_de_ligne) {
  std::vector<LigneJournal> jour;
  for (const enr_journal_ventes& l : journee_genres::lignes("06-03-2024")) jour.push_back({l, ""});
  ASSERT_EQ(ecrit_journal(jour), k + 9);
  for (const auto& [total, offert] :
       {std::pair{k + 2, ""}, {k + 4, "#NOTCHCRED#"}, {k + 6, "#NOTCHCRED#"}, {k + 9, ""}}) {
    SCOPED_TRACE(total);
    const std::string avant = ligne(total).encode();
    std::string vu;
    fenetre("", "", &vu);
    g.ligne_ticket_choisi = static_cast<int32_t>(total);
    X_CAIS_22::modifie_reglement_ticket();
    ASSERT_NE(vu.find('|'), std::string::npos);  // the window was shown
    EXPECT_EQ(vu.substr(0, vu.find('|')), offert);
    EXPECT_EQ(ligne(total).encode(), avant);
  }
}

TEST_F(Reglement, operation_complete_avec_sa_fenetre) {
  // A ticket on credit is refused before any window opens.
  const long cre = ecrit_journal(ticket(45, "06-03-2024", "CRE"));
  g.ligne_ticket_choisi = static_cast<int32_t>(cre);
  std::string message;
  host->respond("form97", [&](ui::Driver& d) {
    message = g.msg_texte;
    d.form().unload();
  }, -1);
  X_CAIS_22::modifie_reglement_ticket();
  EXPECT_EQ(host->modal_log(), std::vector<std::string>{"form97"});
  EXPECT_TRUE(txt::starts_with(message, "Vous ne pouvez pas modifier un crédit client")) << message;
  EXPECT_EQ(g.ligne_ticket_choisi, cre);

  // A ticket settling a credit: the window offers no credit; validated, the line changes.
  std::vector<LigneJournal> r = ticket(48, "06-03-2024", "CB ");
  r[0].l.libelle = "(Regl:CREDIT: Durand";
  const long l = ecrit_journal(r);
  std::string vu;
  fenetre("#M#", "CB 12.50|ESP7.50|", &vu);
  g.total_ticket = 99;
  g.ligne_ticket_choisi = static_cast<int32_t>(l);
  X_CAIS_22::modifie_reglement_ticket();
  EXPECT_EQ(vu, "#NOTCHCRED#|CB 20.00||20.000000");
  EXPECT_EQ(ligne(l).code, "#M#");
  EXPECT_EQ(g.ligne_ticket_choisi, 0);
  EXPECT_EQ(g.total_ticket, 99);  // the sale's values come back

  // Credit chosen for a ticket without customer: refused after the window, nothing written.
  fenetre("CRE", "");
  g.ligne_ticket_choisi = static_cast<int32_t>(k);
  X_CAIS_22::modifie_reglement_ticket();
  EXPECT_TRUE(txt::starts_with(message, "Vous ne pouvez pas transférer un crédit")) << message;
  EXPECT_EQ(ligne(k).code, "CB ");
  EXPECT_EQ(g.ligne_ticket_choisi, k);
}

}  // namespace
