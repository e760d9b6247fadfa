// The article card's record: what a save writes into the two records, the notes memo, the key
// index and the post's memory, and what a display shows from them.
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

#include "common/articles/modiutarffi.h"
#include "tests/article_file/fixture.h"

namespace {

using Fiche = FicheArticle;

TEST_F(Fiche, DesignationIsCleanedAndTheCorrectionToldOnceAfterTheWrites) {
  struct Cas {
    std::string saisie;
    std::string stockee;
    bool message;
  };
  const Cas cas[] = {
      {"--*Pommes \"des remises\"", "Pommes 'xxxxxxxxxxx'", true},
      {"Jus \"bio\"", "Jus 'bio'", false},
      {"", "Article : POM1", false},
  };
  const int n = ajoute({.reference = "POM1"});
  ouvre();
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.saisie);
    messages.clear();
    montre(n);
    f.Text1[1].set_text(c.saisie);
    std::string vu_au_message;
    // The records are written before the message.
    pendant_message = [&] { vu_au_message = article(n).designation; };
    f.enregistre_fiche();
    EXPECT_EQ(article(n).designation, txt::pad_right(c.stockee, 40));
    if (c.message) {
      ASSERT_EQ(messages.size(), 1u);
      EXPECT_EQ(messages[0],
                "Le nom de l'article a été corrigé, il ne doit pas commencer par des tirets ou des etoiles, et "
                "contenir certains textes remplacés par des 'x' !");
      EXPECT_EQ(vu_au_message, txt::pad_right(c.stockee, 40));
    } else {
      EXPECT_TRUE(messages.empty());
    }
  }
}

TEST_F(Fiche, CoefficientFamilyAndServiceStockModeAreSavedAsTheRulesSay) {
  const int n = ajoute({.reference = "COEF", .famille = "C ", .mode_stock = '2'});
  ouvre();
  montre(n);
  EXPECT_EQ(f.Text3.text(), "1.000");  // stored 0
  EXPECT_EQ(f.Combo1.list_index(), 2);
  f.Combo1.set_list_index(-1);
  f.Combo1.set_text("");
  f.enregistre_fiche();
  double coefficient = 0;
  const std::string rec = gesart::fichier_articles().read(n + 1);
  std::memcpy(&coefficient, rec.data() + 240, 8);
  EXPECT_EQ(coefficient, 1.0);
  EXPECT_EQ(rec.substr(103, 2), "A ");
  EXPECT_EQ(rec.substr(212, 2), "21");  // multi-stock article card

  // A service card stores "no stock management" whatever the list shows.
  g.type_fiche = 0;
  f.Combo4.set_list_index(2);
  f.enregistre_fiche();
  EXPECT_EQ(octets(n, 212, 2), "10");
}

TEST_F(Fiche, TheSavedArticleOpensTheCardNextTime) {
  ajoute_articles(10);
  ouvre();
  montre(7);
  f.enregistre_fiche();
  EXPECT_EQ(txt::trim(CAISSE::lit_parametre_local(257)), "#F#7");

  struct Cas {
    const char* memoire;
    int switch_165;
    int ouvert;
  };
  for (const Cas& c : {Cas{"#F#1", 0, 10}, Cas{"#F#7", 0, 7}, Cas{"#F#12", 0, 10}, Cas{"#F#7", 1, 10},
                       Cas{"", 0, 10}}) {
    SCOPED_TRACE(std::string(c.memoire) + " " + std::to_string(c.switch_165));
    CAISSE::ecrit_parametre_local(257, c.memoire);
    m_switchi::ecrit_switch(165, c.switch_165);
    ouvre();
    EXPECT_EQ(g.no_article, c.ouvert);
    EXPECT_EQ(f.Text1[0].text(), "R" + std::to_string(c.ouvert));
  }
}

TEST_F(Fiche, ComposedArticlesAreSteppedBackOverAtOpening) {
  ajoute({.reference = "A1", .famille = "XX"});
  ajoute({.reference = "A2"});
  ajoute({.reference = "A3", .famille = "XX"});
  ajoute({.reference = "A4", .famille = "XX"});
  ouvre();
  EXPECT_EQ(g.no_article, 2);
  EXPECT_TRUE(messages.empty());

  // Down to article 1 even when it is composed: the card refuses it and closes.
  gesart::fichier_articles().write(3, article(1).encode());
  ouvre();
  EXPECT_EQ(g.no_article, 1);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "Il est interdit d'appeler un article composé dans les fiches article !");
  EXPECT_FALSE(f.loaded());
}

TEST_F(Fiche, RememberedPageOpensUnlessItCannot) {
  const int article = ajoute({.reference = "ART"});
  const int service = ajoute({.reference = "SRV", .type = '0'});
  ouvre();
  struct Cas {
    const char* p68;
    int n;
    int page;
  };
  for (const Cas& c : {Cas{"4", article, 1}, Cas{"0", article, 1}, Cas{"9", article, 1}, Cas{"abc", article, 1},
                       Cas{"3", service, 1}, Cas{"3", article, 3}, Cas{"7", service, 7}}) {
    SCOPED_TRACE(std::string(c.p68) + " on " + std::to_string(c.n));
    CAIS_INI::ecrit_parametre(68, c.p68);
    montre(c.n);
    EXPECT_EQ(f.page_courante(), c.page);
  }
}

TEST_F(Fiche, ChangedSecondCodesAreAppendedToTheIndex) {
  const int n = ajoute({.reference = "IDX"});
  ouvre();
  montre(n);
  f.Label7.set_caption("ABC");
  f.enregistre_fiche();
  const size_t avant = index().size();
  f.Label7.set_caption("xyz");
  f.Label6[0].set_caption("Ean13Code");
  f.enregistre_fiche();
  std::vector<enr_index_cle> v = index();
  ASSERT_EQ(v.size(), avant + 2);
  EXPECT_EQ(v[avant].cle, "AXYZ" + std::string(12, ' '));
  EXPECT_EQ(v[avant].numero, n);
  EXPECT_EQ(v[avant].type, 0);
  EXPECT_EQ(txt::trim(v[avant + 1].cle), "AEan13Code");
  EXPECT_EQ(txt::trim(v[avant - 1].cle), "AABC");  // the old code keeps its entry

  // Unchanged codes and a cleared code add nothing; the cleared code is blanked.
  f.enregistre_fiche();
  f.Label7.set_caption("");
  f.enregistre_fiche();
  EXPECT_EQ(index().size(), avant + 2);
  EXPECT_EQ(lit_sous_champ(article(n).zone_infos, infos_article::code_alpha), std::string(15, ' '));
}

TEST_F(Fiche, NotesCreateOneCountedMemo) {
  const int n = ajoute({.reference = "NOTE"});
  const int vide = ajoute({.reference = "VIDE"});
  const int hors = ajoute({.reference = "HORS"});
  enr_article a = article(hors);
  a.no_memo_notes = 500000;
  ASSERT_TRUE(a.write(gesart::fichier_articles(), hors + 1));
  ouvre();

  montre(vide);
  f.enregistre_fiche();  // blank notes: no memo
  EXPECT_EQ(article(vide).no_memo_notes, 0);

  montre(n);
  f.textmm.set_text("Livré le mardi");
  f.Text1[19].set_text("Ligne de facture");
  f.enregistre_fiche();
  recfile::File& notes = bbignote::fichier_notes_articles();
  EXPECT_EQ(enr_memo_long::read(notes, 1).nombre, 1);
  EXPECT_EQ(article(n).no_memo_notes, 1);
  const enr_memo_long m = enr_memo_long::read(notes, 2);
  EXPECT_EQ(txt::trim(m.cle), "NOTE");
  EXPECT_EQ(txt::trim(txt::mid(m.texte, 1, 40)), "Ligne de facture");
  EXPECT_EQ(txt::trim(txt::mid(m.texte, 1000, 1000)), "Livré le mardi");
  EXPECT_EQ(txt::trim(txt::mid(m.texte, 41, 959)), "");

  // A number beyond the bound counts as none: the article gets the next memo.
  montre(hors);
  EXPECT_EQ(f.textmm.text(), "");
  f.textmm.set_text("Autre");
  f.enregistre_fiche();
  EXPECT_EQ(article(hors).no_memo_notes, 2);
  EXPECT_EQ(enr_memo_long::read(notes, 1).nombre, 2);

  montre(n);
  EXPECT_EQ(f.textmm.text(), "Livré le mardi");
  EXPECT_EQ(f.Text1[19].text(), "Ligne de facture");
}

TEST_F(Fiche, AnotherPostsSaleSinceTheDisplayIsKept) {
  g.date_du_jour_2 = "05-03-2024";
  const int n = ajoute({.reference = "STK", .prix = 5, .stock = 10});
  ouvre();
  montre(n);
  ASSERT_TRUE(GES_ART::sortie_stock(n, 2, &enr_article::date_sortie));  // a sale on another post
  f.Text1[3].set_text("6.50");
  f.enregistre_fiche();
  const enr_article a = article(n);
  EXPECT_EQ(a.stock, 8.0f);
  EXPECT_EQ(a.cumul_sorties, 2.0f);
  EXPECT_EQ(a.prix_vente, 6.5);
  EXPECT_EQ(txt::trim(a.date_sortie), "05-03-2024");
  EXPECT_EQ(txt::trim(a.reference), "STK");
}

// Another post compacted the article file while the card was open: the record of the card's place
// now holds another article, which the save leaves as it is, told.
TEST_F(Fiche, ASaveAfterAnotherPostsCompactionLeavesTheOtherArticleAlone) {
  const int n = ajoute({.reference = "AAA", .prix = 5});
  const int m = ajoute({.reference = "BBB", .prix = 7});
  ouvre();
  montre(n);
  // The compaction moved BBB into AAA's place.
  std::string bbb = gesart::fichier_articles().read(m + 1);
  ASSERT_TRUE(gesart::fichier_articles().write(n + 1, bbb));
  f.Text1[3].set_text("9.99");
  messages.clear();
  f.enregistre_fiche();
  EXPECT_EQ(gesart::fichier_articles().read(n + 1), bbb);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].rfind("La fiche de l'article « AAA » n'est pas enregistrée", 0), 0u) << messages[0];

  // The card shown again saves as before.
  montre(n);
  f.Text1[3].set_text("9.99");
  f.enregistre_fiche();
  EXPECT_EQ(article(n).prix_vente, 9.99);
  EXPECT_EQ(txt::trim(article(n).reference), "BBB");
}

// The card open on two posts (two processes on one data folder): post 2 saves a new price, then
// post 1, which read the article before, saves a new name. Post 1 is told and writes nothing;
// declined, its change stays on screen; accepted, the card shows the price of post 2.
TEST_F(Fiche, ASaveOverAnotherPostsSaveIsToldAndOffersTheReload) {
  const int n = ajoute({.reference = "PRX", .prix = 5});
  ouvre();
  montre(n);
  const pid_t fils = ::fork();
  ASSERT_GE(fils, 0);
  if (fils == 0) {
    f.Text1[3].set_text("7.50");
    f.enregistre_fiche();
    ::_exit(article(n).prix_vente == 7.5 && messages.empty() && !::testing::Test::HasFailure() ? 0 : 1);
  }
  int etat = -1;
  ASSERT_EQ(::waitpid(fils, &etat, 0), fils);
  ASSERT_TRUE(WIFEXITED(etat));
  ASSERT_EQ(WEXITSTATUS(etat), 0);

  int reponse = 7;
  repond_message = [&](ui::Driver& d) {
    g.msg_reponse = reponse;
    d.form().unload();
    return true;
  };
  const std::string avant = gesart::fichier_articles().read(n + 1);
  f.Text1[1].set_text("Nouveau nom");
  f.enregistre_fiche();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].rfind("La fiche de l'article « PRX » a été modifiée sur un autre poste", 0), 0u) << messages[0];
  EXPECT_EQ(gesart::fichier_articles().read(n + 1), avant);
  EXPECT_EQ(f.Text1[1].text(), "Nouveau nom");  // declined: the change stays on screen, unsaved

  reponse = 6;
  f.enregistre_fiche();
  EXPECT_EQ(gesart::fichier_articles().read(n + 1), avant);
  EXPECT_EQ(f.Text1[3].text(), "7.50");
  f.Text1[1].set_text("Nouveau nom");
  messages.clear();
  f.enregistre_fiche();
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(article(n).prix_vente, 7.5);
  EXPECT_EQ(txt::trim(article(n).designation), "Nouveau nom");

  // Closing the card saves it first: refused the same way, the reload accepted keeps the card
  // open with the other post's price instead of closing it.
  const pid_t fils_2 = ::fork();
  ASSERT_GE(fils_2, 0);
  if (fils_2 == 0) {
    f.Text1[3].set_text("8.00");
    f.enregistre_fiche();
    ::_exit(article(n).prix_vente == 8 && !::testing::Test::HasFailure() ? 0 : 1);
  }
  ASSERT_EQ(::waitpid(fils_2, &etat, 0), fils_2);
  ASSERT_TRUE(WIFEXITED(etat) && WEXITSTATUS(etat) == 0);
  f.Text1[1].set_text("Autre nom");
  messages.clear();
  f.ferme_fiche();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_TRUE(f.loaded()) << "reloaded, not closed";
  EXPECT_EQ(f.Text1[3].text(), "8.00");
  EXPECT_EQ(txt::trim(article(n).designation), "Nouveau nom");
}

TEST_F(Fiche, MultiTariffGridLeavesOutBlankAndQuantityLinesAndStopsOnALoop) {
  const int n = ajoute({.reference = "TAR"});
  CAIS_INI::ecrit_parametre(207, "01");
  ASSERT_TRUE(modiutarffi::ouvre_tarifs_articles());
  recfile::File& t = modiutarffi::fichier_tarifs_articles();
  auto ligne = [&](int k, const std::string& nom, double prix, int suivant, int16_t famille = 0) {
    enr_tarif_article r;
    r.nom_tarif = nom;
    r.prix = prix;
    r.suivant = suivant;
    r.famille = famille;
    ASSERT_TRUE(r.write(t, k + 1));
  };
  ligne(1, "GROS", 9, 2, 1);
  ligne(2, "", 1, 3);
  ligne(3, "*NB*", 2, 4);
  ligne(4, "PRO", 8.5, 1);  // back to the head: a loop
  enr_article a = article(n);
  a.premier_tarif = 1;
  ASSERT_TRUE(a.write(gesart::fichier_articles(), n + 1));
  CAIS_INI::ecrit_parametre(101, "Boissons");
  ouvre();
  montre(n);
  ASSERT_GE(f.g9.rows(), 3);
  EXPECT_EQ(f.g9.text_matrix(0, 0), "Code Tarif");
  EXPECT_EQ(txt::trim(f.g9.text_matrix(1, 0)), "GROS");
  EXPECT_EQ(f.g9.text_matrix(1, 1), "B : Boissons");
  EXPECT_EQ(f.g9.text_matrix(1, 2), "9.00");
  EXPECT_EQ(f.g9.text_matrix(1, 5), "1");
  EXPECT_EQ(txt::trim(f.g9.text_matrix(2, 0)), "PRO");
  EXPECT_EQ(f.g9.rows(), 3);  // the loop stops after as many lines as the file holds
}

}  // namespace
