// New article cards ("Créer", "C.Barre", "Dupliquer"), the reference change through the sales
// journal and the receipts, the deletion with its backups and the compaction at closing.
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <deque>
#include <filesystem>
#include <set>

#include "common/datafiles/CAISSE_journal.h"
#include "common/datafiles/CAISSE_stock.h"
#include "common/documents/CBEAN13.h"
#include "common/integrity/Modclclry.h"
#include "common/framework/form97.h"
#include "tests/article_file/fixture.h"
#include "tests/support/autre_poste.h"
#include "tests/support/fichiers_articles.h"
#include "tests/support/postes.h"
#include "common/articles/archives_articles.h"

namespace {

// The card is driven through its buttons while both kinds of dialog are answered from lists:
// `reponses` for message boxes, `choix` for the new-reference dialog. The two lists are filled
// before the button is pressed. Results are then read back from the files, the index and the
// globals.
class Creation : public FicheArticle {
 protected:
  // Answers of the next message boxes, in order: a text goes into an input box, "#ESC#"
  // leaves the box; without an answer (or "") the box is validated as it stands.
  std::deque<std::string> reponses;
  // What the new-reference dialog hands back: reference, kind, work text.
  struct Choix {
    // An empty reference means that the dialog was left without a choice.
    std::string reference;
    std::string type = "1";
    std::string travail = "";
  };
  std::deque<Choix> choix;
  std::vector<std::string> vus_par_ch_arti;  // g.msg_texte and g.texte_travail at its opening

  void SetUp() override {
    // A table's cases run one after the other in the same folders: each starts from empty ones.
    for (const std::string& dossier : {prog.path(), donnees.path()})
      for (const auto& e : std::filesystem::directory_iterator(dossier)) std::filesystem::remove_all(e.path());
    // The count starts again with the emptied folders, so article numbers in a test begin at 1.
    nb = 0;
    messages.clear();
    reponses.clear();
    choix.clear();
    vus_par_ch_arti.clear();
    // The base set-up runs after the emptying, so whatever it puts in the folders is kept.
    FicheArticle::SetUp();
    // The rights are a string of sixty flags, all granted here; a test withdraws one by writing
    // "0" in its place.
    g.droits_utilisateur = std::string(60, '1');
    g.utilisateur_courant = 1;
    g.utilisateur_fichier = 1;
    pendant_message = [this] {
      // Returning early keeps `front()` from being called on an empty list, which is undefined.
      if (reponses.empty()) return;
      const std::string r = reponses.front();
      reponses.pop_front();
      form97& box = ui::the<form97>();
      if (r == "#ESC#") box.key_press(ui::vbKeyEscape);
      else if (!r.empty()) box.Text2.set_text(r);
    };
    CAISSE::enregistre_ecran("ch_arti", [this] {
      // What the card handed over is recorded first, since the lines below put the answer into the
      // same globals.
      vus_par_ch_arti.push_back(g.msg_texte + "/" + g.texte_travail);
      // With the list used up, the dialog behaves as if it had been left, so an unplanned opening
      // creates no article.
      Choix c = choix.empty() ? Choix{} : choix.front();
      if (!choix.empty()) choix.pop_front();
      g.msg_texte = c.reference;
      g.type_nouvelle_fiche = c.reference.empty() ? "" : c.type;
      g.texte_travail = c.travail;
    });
  }
  void TearDown() override {
    // The registered function captures `this`, so it is withdrawn before the fixture goes away.
    CAISSE::enregistre_ecran("ch_arti", nullptr);
    FicheArticle::TearDown();
  }
  int32_t nombre_articles() const { return enr_article::read(gesart::fichier_articles(), 1).nb_fiches; }
};

TEST_F(Creation, GeneratedBarcodeMakesTheNextArticleUnderTheRaisedCounter) {
  ajoute_articles(2);
  // The counter goes from 41 to 42. The twelve digits 888000000042 weigh 20 + 3 x 10 = 50, a
  // multiple of ten, so the check digit is 0 and the code is 8880000000420.
  ASSERT_TRUE(CAIS_INI::ecrit_parametre(3, "41"));
  ouvre();
  choix.push_back({"8880000000420"});
  f.bouton(10);

  EXPECT_EQ(txt::trim(CAIS_INI::lit_parametre(3)), "42");
  ASSERT_EQ(vus_par_ch_arti.size(), 1u);
  // The code goes to the dialog behind a "|", with an empty work text after the slash.
  EXPECT_EQ(vus_par_ch_arti[0], "|8880000000420/");
  EXPECT_EQ(nombre_articles(), 3);
  EXPECT_EQ(octets(3, 0, 15), "8880000000420  ");
  EXPECT_EQ(octets(3, 103, 2), "00");
  EXPECT_EQ(octets(3, 212, 2), " 1");
  const std::vector<enr_index_cle> cles = index();
  ASSERT_FALSE(cles.empty());
  // An index key is the letter "A" followed by the reference padded to fifteen characters, sixteen
  // in all.
  EXPECT_EQ(cles.back().cle, "A8880000000420  ");
  EXPECT_EQ(cles.back().numero, 3);
  EXPECT_EQ(cles.back().type, 0);
  EXPECT_EQ(g.no_article, 3);
  EXPECT_EQ(f.Text1[0].text(), "8880000000420");
  // The cursor waits in the designation, the reference being already filled in.
  EXPECT_TRUE(f.Text1[1].has_focus());
}

TEST_F(Creation, TypedReferenceCreatesTheKindAskedOrShowsTheKnownCard) {
  struct Cas {
    const char* nom;
    std::string saisie;      // answer to "Entrez la référence ..."
    Choix choisi;            // the dialog's answer
    int32_t nombre;          // articles afterwards
    int32_t montre;          // article shown afterwards
    std::string zone_212;    // stock mode and kind of the new card
    bool billet;
  };
  // The five cases stop at different points: before the dialog, inside it, after creating either
  // kind of card, and on a reference that already exists, where article 1 is shown and nothing is
  // added.
  const Cas cas[] = {
      {"empty answer", "#ESC#", {}, 2, 2, "", false},
      {"dialog left", "123", {""}, 2, 2, "", false},
      {"service", "123", {"123", "0"}, 3, 3, "10", false},
      {"ticketing article", "124", {"124", "1", "#CREBIL#"}, 3, 3, " 1", true},
      {"known reference", "R1", {"R1"}, 2, 1, "", false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // gtest runs the fixture once for the whole test, so the pair is called by hand to give every
    // case empty folders.
    TearDown();
    SetUp();
    ajoute_articles(2);
    ouvre();
    montre(2);
    // The unsaved text serves as a probe: it reaches the file only if the command saves the shown
    // card before going on.
    f.Text1[1].set_text("Modifiée");
    reponses = {c.saisie};
    choix = {c.choisi};
    messages.clear();
    f.bouton(8);
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages[0], "Entrez la référence numérique ou lisez le code barre ?");
    // An empty answer leaves even the shown card unsaved.
    EXPECT_EQ(txt::trim(article(2).designation), c.saisie == "#ESC#" ? "Article" : "Modifiée");
    // An empty answer ends the command before the dialog is shown.
    EXPECT_EQ(vus_par_ch_arti.size(), c.saisie == "#ESC#" ? 0u : 1u);
    EXPECT_EQ(nombre_articles(), c.nombre);
    EXPECT_EQ(g.no_article, c.montre);
    if (!c.zone_212.empty()) {
      EXPECT_EQ(octets(3, 212, 2), c.zone_212);
    }
    if (c.nombre == 3) {
      // A ticketing card is marked by "#BILLET#" at byte 120 of its complement, the same zone that
      // holds the unit "Prestat." of a service.
      EXPECT_EQ(complement(3).zone_complement.substr(120, 8), c.billet ? "#BILLET#" : "        ");
      EXPECT_EQ(txt::trim(lit_sous_champ(complement(3).zone_complement, complement_article::unite)),
                c.zone_212 == "10" ? "Prestat." : "");
      EXPECT_EQ(f.Frame_billet.visible(), c.billet);
    }
  }
}

TEST_F(Creation, ComposedArticleUnderTheReferenceClosesTheCard) {
  ajoute_articles(1);
  // Family "XX" marks a composed article. Its reference is found, but the card refuses to show it
  // and closes itself.
  ajoute({.reference = "MENU", .famille = "XX"});
  ouvre();
  montre(1);
  reponses = {"MENU"};
  choix = {{"MENU"}};
  f.bouton(8);
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[1], "Vous ne pouvez pas appeler un article composé dans la fiche article !");
  EXPECT_FALSE(f.loaded());
  EXPECT_EQ(nombre_articles(), 2);
}

// Two posts typing the same new reference while a third holds the article file: both searched
// before either created, yet the reference is created once and the other post shows that card.
TEST_F(Creation, TwoPostsTypingOneNewReferenceCreateItOnce) {
  ajoute_articles(2);
  ouvre();
  montre(2);
  {
    // The article file is held for the length of this block, so both posts are under way before
    // either can write.
    testsupport::AutrePoste tient(gesart::fichier_articles().path(), enr_article::size, 1, [](std::string&) {});
    testsupport::en_parallele(2, [this](int) {
      // Each post reopens the files and works through its own handles. The result tells failures
      // apart: 2 for files that did not open, 1 for a post that ended on another card, 0 for
      // article 3 shown.
      if (!testsupport::rouvre_fichiers_articles()) return 2;
      g.no_article = 0;  // no card to save first: both posts search at once
      reponses = {"NOUV1"};
      choix = {{"NOUV1"}};
      f.bouton(8);
      return g.no_article == 3 ? 0 : 1;
    });
  }
  EXPECT_EQ(nombre_articles(), 3);
  // The article count alone could hide a double creation if one post overwrote the other's card; a
  // second key in the index would still show it.
  int entrees = 0;
  for (const enr_index_cle& e : index()) entrees += e.cle == "ANOUV1          " ? 1 : 0;
  EXPECT_EQ(entrees, 1);
}

TEST_F(Creation, DuplicateCarriesPricesClassificationOptionsAndNotesOnly) {
  for (int partage : {0, 1}) {
    SCOPED_TRACE(partage);
    TearDown();
    SetUp();
    // Switch 169 decides whether the copy keeps the alphanumeric reference: "POMME" is expected
    // with 1, a blank with 0.
    m_switchi::ecrit_switch(169, partage);
    ajoute_articles(1);
    const int n = ajoute({.reference = "SRC", .designation = "Pommes", .prix = 3.5, .famille = "C ", .stock = 5,
                          .unite = "Kilo", .critere_5 = "#BILLET#"});
    // The source is given values of both sorts: those the copy must take (prices, coefficient,
    // supplier, category, unit, lines) and those it must not (stock, tariff and multistock
    // numbers, points, second EAN, criterion 4). A field left blank here would prove nothing in
    // the checks below.
    enr_article a = article(n);
    a.prix_achat = 2;
    a.coefficient = 1.5;
    a.premier_tarif = 4;
    a.premier_multistock = 6;
    a.points_fidelite = 3;
    ecrit_sous_champ(a.zone_infos, infos_article::fournisseur, "Primeur");
    ecrit_sous_champ(a.zone_infos, infos_article::categorie, "Fruits");
    ecrit_sous_champ(a.zone_infos, infos_article::code_alpha, "POMME");
    ASSERT_TRUE(a.write(gesart::fichier_articles(), n + 1));
    enr_article_ext e = complement(n);
    ecrit_sous_champ(e.zone_complement, complement_article::critere_1, "Ligne 1");
    ecrit_sous_champ(e.zone_complement, complement_article::critere_4, "17");
    ecrit_sous_champ(e.zone_complement, complement_article::autre_ean_1, "3000000000017");
    ASSERT_TRUE(e.write(gesart::fichier_articles_ext(), n + 1));
    ouvre();
    montre(n);
    // The notes are typed on the card and not written to the file, so they reach the copy only if
    // the source is saved first.
    f.Text1[19].set_text("Facture 1");
    f.textmm.set_text("Mémo perso");
    choix = {{"777"}};
    reponses = {"Poires"};
    f.bouton(15);

    // The work text "#XXb#" tells the dialog to take its duplication layout; no reference is
    // proposed, hence nothing before the slash.
    EXPECT_EQ(vus_par_ch_arti, std::vector<std::string>{"/#XXb#"});
    ASSERT_FALSE(messages.empty());
    // The text after the "|" is the default answer, here the designation of the source.
    EXPECT_EQ(messages[0], "Entrez le libellé du nouvel article ?|Pommes");
    // Three articles: the filler card, the source and the copy.
    ASSERT_EQ(nombre_articles(), 3);
    EXPECT_EQ(g.no_article, 3);
    const enr_article d = article(3);
    const std::string comp = complement(3).zone_complement;
    const std::string infos = d.zone_infos;
    EXPECT_EQ(txt::trim(d.reference), "777");
    EXPECT_EQ(txt::trim(d.designation), "Poires");
    EXPECT_EQ(d.prix_achat, 2.0);
    EXPECT_EQ(d.prix_vente, 3.5);
    EXPECT_EQ(d.code_famille, "C ");
    // The source, saved unchanged before the copy, keeps its family.
    EXPECT_EQ(article(n).code_famille, "C ");
    EXPECT_EQ(d.coefficient, 1.5);
    EXPECT_EQ(d.stock, 0.0f);
    EXPECT_EQ(d.premier_tarif, 0);
    EXPECT_EQ(d.premier_multistock, 0);
    EXPECT_EQ(d.points_fidelite, 0);
    EXPECT_EQ(txt::trim(lit_sous_champ(infos, infos_article::fournisseur)), "Primeur");
    EXPECT_EQ(txt::trim(lit_sous_champ(infos, infos_article::categorie)), "Fruits");
    EXPECT_EQ(txt::trim(lit_sous_champ(infos, infos_article::code_alpha)), partage == 1 ? "POMME" : "");
    EXPECT_EQ(txt::trim(lit_sous_champ(comp, complement_article::unite)), "Kilo");
    EXPECT_EQ(txt::trim(lit_sous_champ(comp, complement_article::critere_1)), "Ligne 1");
    EXPECT_EQ(txt::trim(lit_sous_champ(comp, complement_article::critere_4)), "");
    EXPECT_EQ(txt::trim(lit_sous_champ(comp, complement_article::critere_5)), "#BILLET#");
    EXPECT_EQ(txt::trim(lit_sous_champ(comp, complement_article::autre_ean_1)), "");
    // Notes of its own, holding the same texts.
    const int32_t memo_source = article(n).no_memo_notes;
    ASSERT_GT(memo_source, 0);
    ASSERT_GT(d.no_memo_notes, 0);
    // The copy needs a memo record of its own: with a shared number, editing the notes of one card
    // would change those of the other.
    EXPECT_NE(d.no_memo_notes, memo_source);
    auto texte_memo = [](int32_t k) {
      // Memo k is in record k + 1, after the header.
      return enr_memo_long::decode(bbignote::fichier_notes_articles().read(k + 1)).texte;
    };
    EXPECT_EQ(texte_memo(d.no_memo_notes), texte_memo(memo_source));
    EXPECT_EQ(txt::trim(txt::mid(texte_memo(d.no_memo_notes), 1000, 1000)), "Mémo perso");
  }
}

TEST_F(Creation, CancellingEitherDuplicationQuestionCreatesNothing) {
  struct Cas {
    Choix choisi;
    std::deque<std::string> reponses;
  };
  // The command is stopped in turn by a dialog left without a reference, by the label question
  // left with Escape, and by a reference that article 1 already bears.
  const Cas cas[] = {{{""}, {}}, {{"777"}, {"#ESC#"}}, {{"R1"}, {}}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.choisi.reference);
    TearDown();
    SetUp();
    ajoute_articles(2);
    ouvre();
    montre(2);
    choix = {c.choisi};
    reponses = c.reponses;
    f.bouton(15);
    EXPECT_EQ(nombre_articles(), 2);
    EXPECT_EQ(g.no_article, 2);
  }
}

// A duplicate under a code that is a customer card's, or that is thirteen digits with a wrong
// check digit, is refused with the till's own words and makes nothing.
TEST_F(Creation, ADuplicateUnderACodeThatCannotBeAnArticleIsRefused) {
  struct Cas {
    const char* code;
    std::string message;
  };
  for (const Cas& c :
       {Cas{"CARTE9", GES_ART::code_autre_fiche}, Cas{"3000000000017", CBEAN13::refus_cle_ean13("3000000000017")}}) {
    SCOPED_TRACE(c.code);
    TearDown();
    SetUp();
    ajoute_articles(2);
    // The key is put in the index alone, with no article behind it, so a search limited to the
    // article cards would not see the clash.
    ASSERT_TRUE(GES_ART::ajoute_cle_index("CARTE9", "1", "1"));
    ouvre();
    montre(2);
    choix = {{c.code}};
    reponses = {"Copie"};
    f.bouton(15);
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back(), c.message);
    EXPECT_EQ(nombre_articles(), 2);
  }
}

// A sales journal and receipt lines naming the article, sealed as the till seals them.
class Reference : public Creation {
 protected:
  void SetUp() override {
    Creation::SetUp();
    // The key has to be ready before any line is written, because `ecrit_journal` seals each line
    // as it goes.
    ASSERT_TRUE(Modclclry::prepare_cle(true));
    ASSERT_TRUE(CAISSE::ouvre_journal());
  }
  static enr_journal_ventes ligne(const std::string& reference, const std::string& type) {
    enr_journal_ventes l;
    l.date = "05-03-2024";
    l.heure = "10:20";
    l.reference = reference;
    l.libelle = "Pommes";
    l.type = type;
    // The "L" and "T" lines can bear the same reference, which lets a test check that the type
    // counts as well as the text.
    l.code = type == "T" ? "ESP" : "A";
    l.num_ticket = 7;
    l.montant = 2.5;
    l.quantite = 1;
    return l;
  }
  static void ecrit_journal(const std::vector<enr_journal_ventes>& lignes) {
    CAISSE::EcritureJournal span;
    ASSERT_TRUE(span.ok());
    for (const enr_journal_ventes& l : lignes) {
      // The number is reserved first because the seal is computed from the line, its complement
      // and that number; a line moved elsewhere would no longer match.
      const long n = span.reserve_ligne();
      ASSERT_TRUE(span.ecrit_ligne(n, l));
      enr_journal_ventes_ext e;
      e.sceau = Modclclry::sceau_ligne(l, e, n);
      // Line and complement are both written under the reserved number before the span is ended.
      ASSERT_TRUE(span.ecrit_complement(n, e));
    }
    ASSERT_TRUE(span.termine());
  }
  static void ecrit_receptions(const std::vector<std::string>& references) {
    ASSERT_TRUE(CAISSE::ouvre_receptions());
    for (const std::string& r : references)
      ASSERT_GT(CAISSE::fichier_receptions().append_counted(CAISSE::offset_nb_mouvements,
                                                            CAISSE::mouvement_du_poste(r, 1, 1).encode()),
                0);
    // The file is closed again, so the command under test has to open it for itself.
    CAISSE::ferme_receptions();
  }
  static std::vector<std::string> references_journal() {
    std::vector<std::string> v;
    CAISSE::ouvre_journal();
    // The lines are counted from 1 and record 1 is the header, hence n + 1.
    for (long n = 1; n <= CAISSE::nombre_lignes_journal(); ++n)
      v.push_back(enr_journal_ventes::read(CAISSE::fichier_journal(), n + 1).reference);
    return v;
  }
  static std::vector<std::string> references_receptions() {
    std::vector<std::string> v;
    CAISSE::ouvre_receptions();
    recfile::File& r = CAISSE::fichier_receptions();
    for (long k = 1; k <= recfile::get_i32(r.read(1), CAISSE::offset_nb_mouvements); ++k)
      v.push_back(enr_mouvement_stock::read(r, k + 1).reference_article);
    CAISSE::ferme_receptions();
    return v;
  }
};

TEST_F(Reference, AnswerIsReadAsAWholeNumber) {
  struct Cas {
    std::string saisie;
    std::string stockee;  // "" = nothing changes and no further question
  };
  // The answer is reduced to a whole number: 12.7 is rounded to 13, the zeros of 0045 are dropped,
  // 12AB stops at its first letter. "ABC" and "0" both come to zero and end the command, as do
  // Escape and the reference already in place.
  const Cas cas[] = {{"12.7", "13"}, {"0045", "45"}, {"12AB", "12"}, {"ABC", ""},
                     {"0", ""},      {"#ESC#", ""},  {"100", ""}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.saisie);
    TearDown();
    SetUp();
    const int n = ajoute({.reference = "100"});
    ouvre();
    montre(n);
    messages.clear();
    // The second, empty answer accepts the confirmation as it stands; it stays unused where the
    // command ends at the first question.
    reponses = {c.saisie, ""};
    f.corrige_reference();
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages[0],
              "Entrez la nouvelle référence pour cet article ?, la référence sera remplacée dans tous les fichiers "
              "(Hors inventaires) de Brelun_Caisse|100");
    // One message means that the confirmation was not even asked.
    if (c.stockee.empty()) {
      EXPECT_EQ(messages.size(), 1u);
      EXPECT_EQ(article(n).reference, txt::pad_right("100", 15));
    } else {
      ASSERT_EQ(messages.size(), 2u);
      EXPECT_EQ(messages[1], "Confirmez le remplacement de la référence 100 par la référence " + c.stockee + " ?");
      EXPECT_EQ(article(n).reference, txt::pad_right(c.stockee, 15));
      EXPECT_EQ(f.Text1[0].text(), c.stockee);
    }
  }
}

TEST_F(Reference, RefusalsWriteNothing) {
  ajoute({.reference = "100"});
  ajoute({.reference = "200"});
  const int billet = ajoute({.reference = "300", .critere_5 = "#BILLET#"});
  ouvre();
  montre(1);
  // "200" belongs to article 2. The clash is reported after the confirmation, which makes three
  // messages: question, confirmation, refusal.
  reponses = {"200", ""};
  f.change_reference();
  ASSERT_EQ(messages.size(), 3u);
  EXPECT_EQ(messages[2], "Cette référence existe déja !");
  EXPECT_EQ(txt::trim(article(1).reference), "100");
  // An EAN-13 whose check digit is wrong would label the article with a code that scans to another.
  messages.clear();
  reponses = {"3000000000017"};
  f.change_reference();
  // A wrong check digit is refused before the confirmation, so there are two messages and not
  // three.
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[1], CBEAN13::refus_cle_ean13("3000000000017"));
  // The refusal quotes the corrected code: 300000000001 weighs 3 + 3 x 1 = 6, so the last digit
  // has to be 4.
  EXPECT_NE(messages[1].find("3000000000014"), std::string::npos);
  EXPECT_EQ(txt::trim(article(1).reference), "100");
  // Confirmation refused.
  messages.clear();
  reponses = {"400", "#ESC#"};
  f.change_reference();
  EXPECT_EQ(messages.size(), 2u);
  EXPECT_EQ(txt::trim(article(1).reference), "100");
  // A ticketing card, from the button and from the command itself.
  montre(billet);
  // The check is made on both paths, so calling the command directly does not get round it.
  for (int depart = 0; depart < 2; ++depart) {
    messages.clear();
    if (depart == 0) f.corrige_reference();
    else f.change_reference();
    EXPECT_EQ(messages, std::vector<std::string>{"La référence d'un billet ne peut être corrigée !"});
  }
  EXPECT_EQ(txt::trim(article(billet).reference), "300");
  EXPECT_EQ(CAISSE::nombre_lignes_journal(), 0);
}

TEST_F(Reference, JournalAndReceiptLinesFollowAndStaySealed) {
  const int n = ajoute({.reference = "100"});
  ecrit_journal({ligne("100", "L"), ligne("100", "T"), ligne(" 100", "L"), ligne("200", "L"), ligne("100", "L")});
  // The whole field is compared: "100a" and " 100" are other references and keep their text.
  ecrit_receptions({"100", "100a", " 100", "100"});
  ouvre();
  montre(n);
  reponses = {"13", ""};
  f.change_reference();

  const std::string p13 = txt::pad_right("13", 15), p100 = txt::pad_right("100", 15);
  EXPECT_EQ(references_journal(),
            (std::vector<std::string>{p13, p100, txt::pad_right(" 100", 15), txt::pad_right("200", 15), p13}));
  EXPECT_EQ(references_receptions(),
            (std::vector<std::string>{p13, txt::pad_right("100a", 15), txt::pad_right(" 100", 15), p13}));
  // An empty result means that no seal is broken. The seal depends on the line's content, so a
  // line whose reference is replaced must be sealed again.
  EXPECT_TRUE(Modclclry::verifie_scellement().empty());
  EXPECT_EQ(GES_ART::cherche_article("13"), n);
  ASSERT_TRUE(Modclclry::ouvre_journal_evenements());
  // The event entry counts the two sales lines that changed; the two receipts are not in that
  // figure.
  EXPECT_NE(Modclclry::lit_entree_journal("0").find("Réf. article 100 remplacée par 13 : 2 ligne(s) du journal"),
            std::string::npos);
}

// The double confirmation is answered from `confirme`, and every text it shows is kept in
// `doubles`. A deletion has two stages, which the tests check apart: the card is backed up and
// marked at once, then taken out of the file when the form closes.
class Suppression : public Creation {
 protected:
  void SetUp() override {
    Creation::SetUp();
    doubles.clear();
    confirme = true;
    host->respond("doubleoui", [this](ui::Driver& d) {
      // The question and its answer pass through the same global, so the text is saved before
      // "OUI" or a blank replaces it.
      doubles.push_back(g.msg_texte);
      g.msg_texte = confirme ? "OUI" : "";
      d.form().unload();
    }, -1);
  }
  bool confirme = true;
  std::vector<std::string> doubles;
  static std::string sauvegarde(int taille, long k) {
    // The record size picks the file: 256 for the cards' backup, anything else for the
    // complements'. In both, record 1 is the header and backup k is in record k + 1.
    recfile::File f(recfile::resolve(fichier_donnees(taille == 256 ? archives_articles::nom_sauvegarde
                                                                    : archives_articles::nom_sauvegarde_complements)),
                    taille);
    return f.read(k);
  }
};

TEST_F(Suppression, RefusalsAndWarningsComeBeforeTheDoubleConfirmation) {
  struct Cas {
    const char* nom;
    std::string reference;
    std::string droits = std::string(60, '1');
    int switch_23 = 0;
    std::string date_sortie;
    bool confirme = true;
    std::vector<std::string> messages;
    bool supprime = false;
  };
  const std::string systeme = "Cette fiche est une fiche système indispensable vous ne pouvez pas la supprimer !";
  const std::string vendu =
      "Attention, cet article a déjé été vendu, si vous le supprimez vos statistiques seront fausses et vous risquez "
      "d'avoir des problèmes d'équilibre !";
  const std::string bons = "Cette fiche est necessaire au module bons cadeaux, vous ne pouvez pas l'effacer !";
  // The order of the checks shows in the first two rows: the same system card gets the rights
  // message when the nineteenth flag is "0", and the system message when it is "1". Reference 9912
  // is protected while switch 23 is 0 and can be deleted once it is 1.
  const Cas cas[] = {
      {"no right", "8888880000004", std::string(18, '1') + "0" + std::string(41, '1'), 0, "", true,
       {"Vous n'avez pas l'autorisation pour ce module !"}},
      {"system card", "8888880000004", std::string(60, '1'), 0, "", true, {systeme}},
      {"gift vouchers", "9912", std::string(60, '1'), 0, "", true, {bons}},
      {"vouchers free", "9912", std::string(60, '1'), 1, "", true, {}, true},
      {"sold", "123", std::string(60, '1'), 0, "01-02-2024", true, {vendu}, true},
      {"not confirmed", "123", std::string(60, '1'), 0, "", false, {}, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    TearDown();
    SetUp();
    g.droits_utilisateur = c.droits;
    m_switchi::ecrit_switch(23, c.switch_23);
    // Set after `SetUp`, which puts it back to true; the rights and the switch are set after it as
    // well.
    confirme = c.confirme;
    ajoute_articles(1);
    const int n = ajoute({.reference = c.reference, .designation = "Cible"});
    enr_article a = article(n);
    // A date of last sale is what makes the article count as sold.
    a.date_sortie = c.date_sortie;
    ASSERT_TRUE(a.write(gesart::fichier_articles(), n + 1));
    ouvre();
    montre(n);
    messages.clear();
    f.bouton(14);
    EXPECT_EQ(messages, c.messages);
    // The "sold" message is a warning and the command goes on to the confirmation; the other
    // messages end it.
    const bool demande = c.messages.empty() || c.messages[0] == vendu;
    EXPECT_EQ(doubles.size(), demande ? 1u : 0u);
    if (demande) {
      EXPECT_EQ(doubles[0], "Confirmez le transfert de la fiche,\r\n\r\nNom : 'Cible'\r\n\r\ndans le module des "
                            "archives, attention ce transfert est définitif ?");
    }
    EXPECT_EQ(archives_articles::est_supprime(article(n).designation), c.supprime);
    // The backup file must be missing when nothing was deleted, which shows that the backup is not
    // made ahead of the confirmation.
    EXPECT_EQ(recfile::exists_at_least(fichier_donnees(archives_articles::nom_sauvegarde), 1), c.supprime);
  }
}

TEST_F(Suppression, BackupMarkThenCompactionAtClosing) {
  ajoute_articles(8);
  enr_article a = article(5);
  // A designation filling all forty characters shows what the mark does: "(NUL)" is put in front
  // and the last five letters are lost.
  a.designation = std::string(40, 'D');
  ASSERT_TRUE(a.write(gesart::fichier_articles(), 6));
  const std::string avant = gesart::fichier_articles().read(6);
  const std::string complement_avant = gesart::fichier_articles_ext().read(6);
  ouvre();
  montre(5);
  f.bouton(14);

  EXPECT_EQ(recfile::get_i32(sauvegarde(256, 1), 105), 1);
  // The backup is compared byte for byte with the card as it was before the mark, so it must be
  // taken first.
  EXPECT_EQ(sauvegarde(256, 2), avant);
  // The note is cut at the thirty characters of its field, so the year loses its last digit; "01"
  // is user 1.
  const std::string note = "supprimé par : 01 le 05-03-202";
  EXPECT_EQ(sauvegarde(512, 2).substr(0, 15), txt::pad_right("R5", 15));
  EXPECT_EQ(lit_sous_champ(enr_article_ext::decode(sauvegarde(512, 2)).zone_complement, complement_article::critere_5),
            note);
  EXPECT_EQ(article(5).designation, "(NUL)" + std::string(35, 'D'));
  // The note goes into the backup only: the live complement keeps its bytes.
  EXPECT_EQ(gesart::fichier_articles_ext().read(6), complement_avant);
  // After a deletion the card shows the article before the deleted one.
  EXPECT_EQ(g.no_article, 4);
  EXPECT_EQ(f.Text1[0].text(), "R4");
  // -1 records that a compaction is due; closing the card puts it back to 0.
  EXPECT_EQ(g.compactage_articles, -1);

  // R7 is still article 7, because R5 is marked but keeps its place until closing.
  montre(7);
  f.bouton(14);
  EXPECT_EQ(recfile::get_i32(sauvegarde(256, 1), 105), 2);
  EXPECT_EQ(txt::trim(enr_article::decode(sauvegarde(256, 3)).reference), "R7");
  EXPECT_EQ(txt::trim(enr_article_ext::decode(sauvegarde(512, 3)).reference), "R7");
  EXPECT_EQ(g.no_article, 6);

  f.bouton(7);
  EXPECT_EQ(nombre_articles(), 6);
  const char* restants[] = {"R1", "R2", "R3", "R4", "R6", "R8"};
  for (int i = 1; i <= 6; ++i) {
    // The cards close up in their order: R6 moves from 6 to 5 and R8 from 8 to 6.
    EXPECT_EQ(txt::trim(article(i).reference), restants[i - 1]) << i;
    // A card and its complement are tied by their number alone, so both files must shift in step;
    // the index must then give the new numbers.
    EXPECT_EQ(txt::trim(complement(i).reference), restants[i - 1]) << i;
    EXPECT_EQ(GES_ART::cherche_article(restants[i - 1]), i) << i;
  }
  EXPECT_EQ(GES_ART::cherche_article("R5"), -1);
  EXPECT_EQ(g.compactage_articles, 0);
}

TEST_F(Suppression, CompactionWithoutDeletedArticleChangesNothing) {
  ajoute_articles(3);
  ouvre();
  choix = {{"555"}};
  reponses = {"555"};
  f.bouton(8);
  // A creation asks for the compaction too, so closing runs it here with no marked card to remove.
  ASSERT_EQ(g.compactage_articles, -1);
  f.Text1[1].set_text("Nouveau");
  std::vector<std::string> avant;
  // The edited card is saved before the snapshot; otherwise the save made at closing would look
  // like a change due to the compaction.
  f.enregistre_fiche();
  for (int i = 1; i <= 4; ++i) avant.push_back(gesart::fichier_articles().read(i + 1));
  const std::vector<enr_index_cle> index_avant = index();
  f.bouton(7);
  EXPECT_EQ(nombre_articles(), 4);
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(gesart::fichier_articles().read(i + 1), avant[i - 1]) << i;
  EXPECT_EQ(index().size(), index_avant.size());
}

TEST_F(Suppression, DeletingTheOnlyArticleLeavesAnEmptyFile) {
  ajoute_articles(1);
  ouvre();
  f.bouton(14);
  // There is no article before the first, so the card stays on it and shows the marked
  // designation.
  EXPECT_EQ(g.no_article, 1);
  EXPECT_EQ(txt::left(f.Text1[1].text(), 5), "(NUL)");
  f.bouton(7);
  EXPECT_EQ(nombre_articles(), 0);
}

// Two programs at once: each takes codes, or backs articles up, many times.
TEST_F(Suppression, TwoProcessesGetDistinctCodesAndDistinctBackups) {
  constexpr int kFois = 15;
  ajoute_articles(2 * kFois);
  ASSERT_TRUE(CAIS_INI::ecrit_parametre(3, "0"));
  // The files are closed before the fork, so each child opens its own and does not share the
  // parent's handles.
  CAIS_INI::ferme_parametres();
  gesart::ferme_fichier_articles();
  std::vector<pid_t> enfants;
  for (int p = 0; p < 2; ++p) {
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      bool ok = true;
      for (int i = 0; i < kFois && ok; ++i) {
        ok = !CBEAN13::code_barre_genere().empty();
        // The children back up separate ranges, articles 1 to 15 and 16 to 30, so thirty different
        // references are expected.
        ok = ok && archives_articles::archive_article(p * kFois + i + 1) > 0;
      }
      ::_exit(ok ? 0 : 1);
    }
    enfants.push_back(pid);
  }
  for (pid_t pid : enfants) {
    int etat = 0;
    ::waitpid(pid, &etat, 0);
    ASSERT_TRUE(WIFEXITED(etat));
    EXPECT_EQ(WEXITSTATUS(etat), 0);
  }
  // Two children reading the same counter value would leave a total under 30.
  EXPECT_EQ(txt::trim(CAIS_INI::lit_parametre(3)), std::to_string(2 * kFois));
  EXPECT_EQ(recfile::get_i32(sauvegarde(256, 1), 105), 2 * kFois);
  std::set<std::string> vues, vues_complements;
  for (int k = 1; k <= 2 * kFois; ++k) {
    vues.insert(enr_article::decode(sauvegarde(256, k + 1)).reference);
    vues_complements.insert(enr_article_ext::decode(sauvegarde(512, k + 1)).reference);
  }
  // If both took the same backup slot, one reference would be overwritten and the set would hold
  // fewer than thirty.
  EXPECT_EQ(vues.size(), static_cast<size_t>(2 * kFois));
  // The complements must have been kept for the same articles as the cards.
  EXPECT_EQ(vues_complements, vues);
}

}  // namespace
