// Ticket lines on the sales screen: the whole line in the list, 31 characters on the paper image
// and the second screen, the side lines around it, the paper's growth, and the guard of the
// functions that need an empty ticket.
#include <stdexcept>

#include "fixture.h"

namespace {

// Fixture that records what goes to the second screen. The relay's hook captures this, so the
// texts land in the member of the test that is running, and a later call adds to those already
// there.
class Lignes : public EcranCaisse {
 protected:
  std::vector<std::string> second_ecran;
  void SetUp() override {
    EcranCaisse::SetUp();
    vente::relais().second_ecran = [this](const std::string& l) { second_ecran.push_back(l); };
  }
};

TEST_F(Lignes, ALongLineIsCutToThirtyOneOnPaperAndSecondScreen) {
  // The 31st character is the A after the price, so the cut drops only "#RJAMBON  ", which the
  // list still keeps.
  const std::string ligne = "Jambon cru de pays  +   12.50 A#RJAMBON  ";
  ASSERT_EQ(txt::len(ligne), 41);
  g.second_ecran_actif = -1;
  vente::ajoute_ligne_ticket_1_2(ligne);
  EXPECT_EQ(f.ticket.list(0), ligne);
  EXPECT_EQ(papier().back(), txt::left(ligne, 31));
  EXPECT_EQ(f.Label2.caption(), g.ligne_papier);
  EXPECT_EQ(second_ecran, std::vector<std::string>{txt::left(ligne, 31)});

  // Without the second screen nothing goes to it; a short line is padded to 31.
  g.second_ecran_actif = 0;
  vente::ajoute_ligne_ticket_1_2("Pain");
  // The vector is not cleared between the two calls: the one entry left is the first line's.
  EXPECT_EQ(second_ecran.size(), 1u);
  EXPECT_EQ(papier().back(), txt::pad_right("Pain", 31));
}

TEST_F(Lignes, SideLinesPrintBeforeAndAfterInOrder) {
  // The part before the first tilde is exactly 31 characters (20 + 11). Texts under ~A~ print
  // above it and those under ~P~ below. The blank ~A~ text prints nothing, and ?P? is dropped
  // after ~A~ but printed as it stands after ~P~.
  const std::string ligne = txt::pad_right("Pommes", 20) + "+    7.50 A" + "~A~Origine France~~A~?P?(3 x 2.50)~" +
                            "~A~   ~~P~Offre du jour~~P~?P?brut~";
  vente::ajoute_ligne_ticket_1_2(ligne);
  const std::vector<std::string> p = papier();
  // The paper image counts 18 lines even after one call, so new lines are looked for at its end.
  ASSERT_EQ(p.size(), 18u);
  const std::vector<std::string> fin(p.end() - 5, p.end());
  EXPECT_EQ(fin, (std::vector<std::string>{txt::pad_right("Origine France", 31), txt::pad_right("(3 x 2.50)", 31),
                                           txt::left(ligne, 31), txt::pad_right("Offre du jour", 31),
                                           txt::pad_right("?P?brut", 31)}));
  EXPECT_EQ(f.ticket.list_count(), 1);
}

TEST_F(Lignes, AJournalFailureIsReportedOnceTheLineShowsWhole) {
  // The hook throws, yet the line and its ~P~ text must both be on paper when the exception
  // reaches the caller.
  vente::relais().journal_coupure = [](const std::string&) { throw std::runtime_error("disque plein"); };
  const std::string ligne = txt::pad_right("Thé", 31) + "~P~offert~";
  EXPECT_THROW(vente::ajoute_ligne_ticket_1_2(ligne), std::runtime_error);
  EXPECT_EQ(f.ticket.list(0), ligne);
  const std::vector<std::string> p = papier();
  EXPECT_EQ(p[16], txt::pad_right("Thé", 31));
  EXPECT_EQ(p[17], txt::pad_right("offert", 31));
}

TEST_F(Lignes, ThePaperGrowsUpwardForEighteenLines) {
  EXPECT_EQ(f.ticket2.top(), 5640);
  EXPECT_EQ(f.ticket2.height(), 500);
  for (int i = 1; i <= 18; ++i) vente::ajoute_ligne_ticket_1_2("Ligne " + std::to_string(i));
  // Top falls by 3780 and height gains 3780, 210 a line over eighteen lines, so the bottom edge
  // stays at 6140.
  EXPECT_EQ(f.ticket2.top(), 1860);
  EXPECT_EQ(f.ticket2.height(), 4280);
  vente::ajoute_ligne_ticket_1_2("Ligne 19");
  EXPECT_EQ(f.ticket2.top(), 1860);
  EXPECT_EQ(f.ticket2.height(), 4280);
  EXPECT_EQ(papier().size(), 18u);
  // The nineteenth line pushes "Ligne 1" off the top instead of growing the paper.
  EXPECT_EQ(papier().front(), txt::pad_right("Ligne 2", 31));
}

TEST_F(Lignes, TheGuardRefusesWhileATicketIsOpen) {
  const std::string refus = "Fonction interdite avec un ticket en cours, vous devez le terminer ou le mettre en attente !";
  struct Cas {
    double total;
    int16_t vide;
    int attendu;
  };
  // Only a zero total with ticket_vide at -1 passes; a total of 12.5 is refused even with that
  // flag, and a cleared flag even at zero.
  for (const Cas c : {Cas{0, -1, 0}, Cas{0, 0, -1}, Cas{12.5, -1, -1}, Cas{-3, 0, -1}}) {
    messages.clear();
    g.total_ticket = c.total;
    g.ticket_vide = c.vide;
    EXPECT_EQ(f.affiche_ticket_en_cours(), c.attendu) << c.total << " " << c.vide;
    EXPECT_EQ(messages, c.attendu == 0 ? std::vector<std::string>{} : std::vector<std::string>{refus});
  }
}

}  // namespace
