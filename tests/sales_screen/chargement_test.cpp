// Loading of the sales screen: the empty ticket, the first preparation of the run and its
// parameters, the function-key table and rows, the places of the keys, the closed day.
#include <array>
#include <filesystem>
#include <functional>
#include <string>

#include "common/base/text.h"
#include "till/sales_screen/formcais1_controles.h"
#include "common/integrity/Modclclry.h"
#include "common/framework/ligne_commande.h"
#include "common/startup/demarrage.h"
#include "common/users/codes.h"
#include "fixture.h"
#include "platform/picture/picture.h"
#include "till/ticket/courant.h"

namespace {

const std::string kFacture = "096:Facture             :F10  :     :/NVDEMFAC/  :Demande de facture";

enr_article record_touche(long n) {
  recfile::File t(recfile::resolve(fichier_donnees(bbignote::nom_commandes_programmables)), enr_article::size);
  return enr_article::read(t, n);
}

void ecrit_rangee(long n, const std::string& rangee, const std::string& image = "") {
  ASSERT_TRUE(bbignote::ouvre_commandes_programmables());
  enr_article r = enr_article::read(bbignote::commandes_programmables(), n);
  r.zone_infos = rangee;
  r.designation = image;
  ASSERT_TRUE(r.write(bbignote::commandes_programmables(), n));
  bbignote::ferme_commandes_programmables();
}

TEST_F(EcranVente, FirstLoadShowsAnEmptyTicketAndPreparesOnce) {
  CAIS_INI::ecrit_parametre(3013, "500");
  CAIS_INI::ecrit_parametre(3024, "9");
  m_switchi::ecrit_switch(131, 1);  // a shop without the restaurant buttons on the first bar
  m_switchi::sauve_switchs();
  ouvre();
  messages.clear();
  EXPECT_TRUE(f.loaded() && f.visible());
  EXPECT_EQ(f.Label1.caption(), "05-03-2024");
  EXPECT_EQ(f.affiledd.caption(), "0.00");
  EXPECT_EQ(f.contro.caption(), "");
  EXPECT_EQ(g.saisie, "");
  EXPECT_EQ(f.ticket.list_count(), 0);
  EXPECT_EQ(g.ticket_vide, -1);
  EXPECT_EQ(g.preparation_faite, -1);
  EXPECT_EQ(f.width(), 15360);
  // The first load asks for an index rebuild; the request does not linger as a message's hint.
  EXPECT_EQ(g.champ_recherche, "");

  EXPECT_EQ(param(3013), p20("#I#1000"));
  EXPECT_EQ(param(3024), p20("#M#5"));
  EXPECT_EQ(param(74), p20("#C#1"));
  EXPECT_DOUBLE_EQ(g.seuil_montant_ligne, 1000);
  EXPECT_DOUBLE_EQ(g.seuil_cagnotte, 5);
  EXPECT_DOUBLE_EQ(g.coef_code_poids, 1);

  // The function-key table is created with its default rows.
  const auto chemin = recfile::resolve(fichier_donnees("w_tcppr96.wdo"));
  EXPECT_EQ(std::filesystem::file_size(chemin), 200u * 256u);
  EXPECT_EQ(record_touche(51).zone_infos, txt::pad_right(kFacture, 101));
  EXPECT_TRUE(txt::starts_with(record_touche(49).reference, "#INIT#"));

  // First bar, payment bar and the built-in keys.
  EXPECT_EQ(f.li_prog[5].caption(), "Clients");
  EXPECT_EQ(f.li_prog[8].caption(), "Outils");
  EXPECT_TRUE(f.bt_prog[5].visible());
  EXPECT_EQ(f.li_prog2[110].caption(), "Carte");
  EXPECT_EQ(f.li_prog2[112].caption(), "Espèces");
  EXPECT_EQ(f.bt_prog2[113].tag(), "/FCREGCA3/");
  EXPECT_EQ(g.codes_touches_reglement, "CB :CHQ:ESP:");
  EXPECT_EQ(f.li_prog2[100].caption(), "Sortie");
  EXPECT_EQ(f.bt_prog2[100].tag(), "/SORTFINE/");
  EXPECT_EQ(f.li_prog2[101].caption(), "Fonctions");
  EXPECT_TRUE(f.bt_prog2[100].visible() && f.bt_prog2[101].visible());

  // A second load in the run prepares nothing again.
  CAIS_INI::ecrit_parametre(3013, "700");
  CAIS_INI::ecrit_parametre(2366, "");
  messages.clear();
  f.unload();
  f.show();
  EXPECT_EQ(param(3013), p20("700"));
  EXPECT_TRUE(messages.empty());

  // The tools menu asks for a new preparation: 2366 without its tag gives the notice once.
  f.unload();
  ouvre();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].texte,
            "Le module avoir/trop perçu a évolué, merci de vérifier les informations sur la page suivante.");
  EXPECT_EQ(param(2366), p20("#II#03-05-2024"));
  EXPECT_EQ(param(3013), p20("#I#1000"));
}

// The amount display's segments are drawn on the display at its first use; when the sales screen
// is loaded again (back from the tools menu) they stand on it again, lit as the amount asks.
TEST_F(EcranVente, TheDisplaysSegmentsStandOnItWhenTheScreenIsLoadedAgain) {
  std::array<int, 4> bouts{};
  for (int chargement = 0; chargement < 2; ++chargement) {
    SCOPED_TRACE(chargement);
    if (chargement > 0) f.unload();
    ouvre();
    g.afficheur_texte = 0;
    g.mode_affichage_total = 1;
    g.total_ticket = 8;
    f.affiche_afficheur();
    const ui::Line& bas = f.Line9[0];  // place 0's bottom, lit for the last 0 of 8.00
    EXPECT_TRUE(bas.visible());
    EXPECT_GT(bas.x1(), f.affiledd.left());
    EXPECT_GT(bas.y1(), f.affiledd.top());
    if (chargement == 0) bouts = {bas.x1(), bas.y1(), bas.x2(), bas.y2()};
    else EXPECT_EQ(bouts, (std::array<int, 4>{bas.x1(), bas.y1(), bas.x2(), bas.y2()}));
    EXPECT_FALSE(f.Line9[6].visible());  // its middle dark
    EXPECT_GT(bas.z(), f.affiledd.z());  // drawn over the display's black box
  }
}

// The first load asks for the key-index rebuild; an index that could not be written leaves the
// request standing, so the next start tries again.
TEST_F(EcranVente, AnIndexThatCouldNotBeWrittenIsRebuiltAtTheNextStart) {
  auto& reconstruit = formcais1::voisins().reindex;
  const auto garde = reconstruit;
  for (const bool ecrit : {false, true}) {
    CAIS_INI::ecrit_parametre(2020, "");
    reconstruit = [ecrit] {
      g.champ_recherche.clear();
      return ecrit;
    };
    ouvre();
    EXPECT_EQ(param(2020), ecrit ? p20("#NOU1#05-03-2024") : std::string(20, ' '));
  }
  reconstruit = garde;
}

// The index is rebuilt once per load however many marks ask for it: a first start, where both
// the built-index mark (2020) and the rebuild mark (2360) are blank, shows the rebuild once.
TEST_F(EcranVente, OneRebuildWhateverMarksAskForIt) {
  auto& reconstruit = formcais1::voisins().reindex;
  const auto garde = reconstruit;
  struct Cas {
    const char* construit;  // parameter 2020
    const char* demande;    // parameter 2360
    bool ecrit;             // the rebuild writes the index
    int rebuilds;
  };
  for (const Cas c : {Cas{"", "", true, 1}, Cas{"#NOU1#01-01-2024", "", true, 1}, Cas{"", "#RIND", true, 1},
                      Cas{"#NOU1#01-01-2024", "#RIND", true, 0}, Cas{"", "", false, 2}}) {
    SCOPED_TRACE(std::string(c.construit) + "|" + c.demande + "|" + (c.ecrit ? "ecrit" : "refuse"));
    CAIS_INI::ecrit_parametre(2020, c.construit);
    CAIS_INI::ecrit_parametre(2360, c.demande);
    int n = 0;
    reconstruit = [&n, ecrit = c.ecrit] {
      ++n;
      g.champ_recherche.clear();
      return ecrit;
    };
    ouvre();
    EXPECT_EQ(n, c.rebuilds);
    EXPECT_EQ(param(2360), p20("#RIND"));
  }
  reconstruit = garde;
}

TEST_F(EcranVente, KeysTakeTheirPlacesIn43And169) {
  ouvre();
  EXPECT_EQ(f.btraf.count(), 24);
  EXPECT_EQ(f.btraf[9].left(), 11880);
  EXPECT_EQ(f.btraf[9].top(), 2700);
  EXPECT_EQ(f.btrap[9].left(), 11980);
  EXPECT_EQ(f.btt_rap.count(), 20);
  EXPECT_EQ(f.btb[7].left() - f.btb[0].left(), 1605 * 2);
  EXPECT_EQ(f.btb[7].top() - f.btb[0].top(), 960);
  EXPECT_EQ(f.bt_prog2[10].left() - f.etadd2.left(), 1650);
  EXPECT_EQ(f.bt_prog2[10].top() - f.etadd2.top(), 2880);
  EXPECT_EQ(f.bt_prog2[100].left(), 13530);
  EXPECT_EQ(f.bt_prog2[100].top(), 9570);
  EXPECT_FALSE(f.bt_prog2[21].visible());

  f.unload();
  CAIS_INI::ecrit_parametre(92, "1");
  CAISSE::services_session().largeur_ecran = [] { return 1920; };
  ecrit_rangee(23, ligne_commande{"010", "Prog Touches", "", "", "/PROTCH/", "Programmation"}.texte());
  ouvre();
  EXPECT_EQ(f.width(), 20490);
  EXPECT_EQ(f.btraf.count(), 48);
  EXPECT_EQ(f.btraf[47].left(), 10230 + 1650 * 5);
  EXPECT_EQ(f.btraf[47].top(), 1740 + 960 * 7);
  EXPECT_EQ(f.bt_prog2[22].top(), 9570);
  EXPECT_EQ(f.bt_prog2[22].left(), 13530 + 1650);
  EXPECT_TRUE(f.bt_prog2[22].visible());
  EXPECT_EQ(f.li_prog2[22].caption(), "Prog Touches");
  EXPECT_EQ(f.bt_prog2[100].left(), 18490);
}

// The ticket's markers ("ATTENTE", "FACTURE", ...) stand clear of the keypad, in 4/3 and in
// 16/9, so that none is hidden behind a key.
TEST_F(EcranVente, TheMarkersStandClearOfTheKeypad) {
  auto sur = [](const ui::Control& a, const ui::Control& b) {
    return a.left() < b.left() + b.width() && b.left() < a.left() + a.width() && a.top() < b.top() + b.height() &&
           b.top() < a.top() + a.height();
  };
  for (const bool large : {false, true}) {
    if (large) {
      f.unload();
      CAIS_INI::ecrit_parametre(92, "1");
      CAISSE::services_session().largeur_ecran = [] { return 1920; };
    }
    ouvre();
    for (const ui::Control* m : std::initializer_list<const ui::Control*>{
             &f.Label6, &f.Label6_inv, &f.sig_attente, &f.sig_fidelite, &f.sig_fidelite1, &f.prdgratuit, &f.no_acces,
             &f.cuisino, &f.Label4, &f.libattend, &f.chtarif, &f.sig_cado}) {
      EXPECT_FALSE(sur(*m, f.Picture2)) << m->name() << (large ? " en 16/9" : " en 4/3");
      EXPECT_FALSE(sur(*m, f.ticket)) << m->name() << (large ? " en 16/9" : " en 4/3");
    }
    // Each marker shown beside "FACTURE": neither behind the other,
    // all in the ticket's column; hidden again, the others close up.
    std::vector<ui::Label*> montres;
    f.montre_marque(f.Label6_inv, true);
    for (const formcais1_controles::Marque& m : formcais1_controles::kMarques) {
      if (std::string_view(m.nom) == "Label6_inv") continue;
      auto& l = static_cast<ui::Label&>(f.control(m.nom, 0));
      f.montre_marque(l, true);
      montres.push_back(&l);
      if (montres.size() > 1) {
        f.montre_marque(*montres.front(), false);
        montres.erase(montres.begin());
      }
      std::vector<const ui::Control*> vus;
      for (const formcais1_controles::Marque& n : formcais1_controles::kMarques)
        if (f.control(n.nom, 0).visible()) vus.push_back(&f.control(n.nom, 0));
      ASSERT_EQ(vus.size(), 2u) << m.nom;  // with "FACTURE"
      for (size_t i = 0; i < vus.size(); ++i) {
        EXPECT_GE(vus[i]->left(), f.ticket.left()) << vus[i]->name();
        EXPECT_LE(vus[i]->left() + vus[i]->width(), f.ticket.left() + f.ticket.width())
            << vus[i]->name() << " avec " << m.nom;
        for (size_t j = i + 1; j < vus.size(); ++j)
          EXPECT_FALSE(sur(*vus[i], *vus[j]))
              << vus[i]->name() << " et " << vus[j]->name() << (large ? " en 16/9" : " en 4/3");
      }
    }
    for (ui::Label* l : montres) f.montre_marque(*l, false);
  }
}

TEST_F(EcranVente, RowsMakeTheFunctionKeys) {
  ASSERT_TRUE(bbignote::ouvre_commandes_programmables());
  bbignote::ferme_commandes_programmables();
  ecrit_rangee(11, ligne_commande{"083", "Remise 10", "10", "", "/REMGEN  /", "Remise de 10 %"}.texte());
  ecrit_rangee(3, "   ");
  ecrit_rangee(100, ligne_commande{"099", "Autre chose", "", "", "/AUTRE/", "Autre"}.texte());
  ecrit_rangee(101, ligne_commande{"099", "Encore autre", "", "", "/AUTRE/", "Autre"}.texte());
  pic::Picture image(40, 30);
  ASSERT_TRUE(image.save_bmp(donnees.file("facture.bmp")));
  ecrit_rangee(51, kFacture, "facture.bmp");
  m_switchi::ecrit_switch(195, 1);
  ouvre();

  // The menu waits hidden, keys and all, until it is shown.
  EXPECT_FALSE(f.bt_prog2[0].visible());
  f.montre_menu_fonctions(true);
  EXPECT_TRUE(f.menu_fonction.visible());
  EXPECT_TRUE(f.bt_prog2[0].visible());
  EXPECT_EQ(f.li_prog2[0].caption(), "Modif.Articles");
  EXPECT_EQ(f.lj_prog2[0].caption(), "");
  EXPECT_FALSE(f.bt_prog2[2].visible());  // blank row
  EXPECT_FALSE(f.bt_prog2[7].visible());
  EXPECT_EQ(f.lj_prog2[10].caption(), "10%" + g.crlf);
  EXPECT_EQ(f.lj_prog2[10].font().size, 14);
  EXPECT_TRUE(f.lj_prog2[10].font().bold);
  EXPECT_EQ(f.li_prog2[100].caption(), "Sortie");
  EXPECT_EQ(f.li_prog2[101].caption(), "Fonctions");
  // Switch 195 and a picture in the record: the picture alone.
  EXPECT_TRUE(f.bt_prog2[50].visible());
  EXPECT_EQ(f.bt_prog2[50].picture().width(), 40);
  EXPECT_FALSE(f.li_prog2[50].visible());
  EXPECT_FALSE(f.ic_prog2[50].visible());
  EXPECT_FALSE(f.lj_prog2[50].visible());
  EXPECT_EQ(g.boutons_images, -1985);

  // In 4/3 the arrows turn to the first page (keys 0 to 20, out of view until then) and back.
  ASSERT_NE(g.mode_ecran_large, 1);
  EXPECT_TRUE(f.Image27.visible() && f.Image31.visible());
  EXPECT_FALSE(f.Image27.picture().empty());
  EXPECT_FALSE(f.Image31.picture().empty());
  EXPECT_GE(f.bt_prog2[0].left(), 15360);
  f.Image27.user_click();
  EXPECT_EQ(f.bt_prog2[0].left(), f.bt_prog2[50].left());
  EXPECT_EQ(f.li_prog2[0].left(), f.li_prog2[50].left());
  EXPECT_GT(f.bt_prog2[0].z(), f.menu_fonction.z());
  EXPECT_FALSE(f.bt_prog2[50].visible());  // the second page under it takes no click
  f.Image31.user_click();
  EXPECT_GE(f.bt_prog2[0].left(), 15360);
  EXPECT_TRUE(f.bt_prog2[50].visible());

  f.montre_menu_fonctions(false);
  EXPECT_FALSE(f.bt_prog2[0].visible() || f.li_prog2[0].visible() || f.bt_prog2[50].visible());
  EXPECT_FALSE(f.Image27.visible() || f.Image31.visible());
}

// The hidden "du cli" button shows the credits follow-up, then the till ends.
TEST_F(EcranVente, TheHiddenCreditButtonShowsTheCreditsFollowUpThenEnds) {
  ouvre(false);
  bool montre = false;
  CAISSE::enregistre_ecran("ducli", [&] {
    EXPECT_TRUE(f.loaded());
    montre = true;
  });
  f.Command4.user_click();
  CAISSE::enregistre_ecran("ducli", nullptr);
  EXPECT_TRUE(montre);
  EXPECT_FALSE(f.loaded());
}

// ---- Closed day ----

class JourClos : public EcranVente {
 protected:
  void SetUp() override {
    EcranVente::SetUp();
    ASSERT_TRUE(Modclclry::prepare_cle(true));
    ASSERT_TRUE(Modclclry::ecrit_valeur_cachee(17, 5, 35, "---05-03-2024"));
  }
  std::string dernier_evenement() {
    Modclclry::ouvre_journal_evenements();
    return Modclclry::lit_entree_journal("0");
  }
  const std::string kClos =
      "La caisse a été clôturée à la date du 05-03-2024, vous ne pouvez plus utiliser votre caisse avant le "
      "lendemain.";
};

TEST_F(JourClos, WithRight1TheToolsMenuStaysAndTheScreenGoesAfterHalfASecond) {
  g.droits_utilisateur = "1" + std::string(59, '0');
  ouvre(false);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].texte, kClos);
  EXPECT_EQ(g.jour_cloture, -1);
  EXPECT_TRUE(ui::the<form2>().loaded());
  EXPECT_EQ(g.attente_outils, 0);
  EXPECT_TRUE(f.loaded());
  host->advance(499);
  EXPECT_TRUE(f.loaded());
  host->advance(1);
  EXPECT_FALSE(f.loaded());
  EXPECT_TRUE(ui::the<form2>().loaded());
}

TEST_F(JourClos, ParameterFiveClosesTooAndAnEarlierDayDoesNot) {
  ASSERT_TRUE(Modclclry::ecrit_valeur_cachee(17, 5, 35, ""));
  g.droits_utilisateur = "1";
  CAIS_INI::ecrit_parametre(5, "04-03-2024");
  ouvre(false);
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(g.jour_cloture, 0);
  EXPECT_FALSE(ui::the<form2>().loaded());
  CAIS_INI::ecrit_parametre(5, "05-03-2024 12:00");
  ouvre(false);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].texte, kClos);
}

TEST_F(JourClos, WithoutRight1TheTechnicalPasswordDecides) {
  ASSERT_TRUE(codes::installe_mots_passe_defaut("|Secret42|"));
  codes::charge_mots_passe_techniques();
  g.droits_utilisateur = "0" + std::string(59, '1');
  g.mode_programmeur = -1;  // developer mode opens no closed day
  std::string tape;
  reponse = [&](ui::Driver& d) {
    if (d.visible("Text2")) {
      d.control("Text2").set_text(tape);
      d.key(ui::vbKeyReturn);
    } else {
      d.key(ui::vbKeyReturn);
    }
  };

  for (const std::string& faux : {std::string("Secret4"), std::string(""), std::string("|Secret42|")}) {
    messages.clear();
    tape = faux;
    ouvre(false);
    ASSERT_EQ(messages.size(), 3u) << faux;
    EXPECT_EQ(messages[1].texte, "Entrez le mot de passe technique pour forcer l'autorisation ?");
    EXPECT_TRUE(messages[1].masque);
    EXPECT_EQ(messages[2].texte, "Vous n'avez pas l'autorisation d'accéder au back office !");
    EXPECT_FALSE(f.loaded()) << faux;
    EXPECT_FALSE(ui::the<form2>().loaded());
  }

  messages.clear();
  tape = "Secret42";
  ouvre(false);
  ASSERT_EQ(messages.size(), 2u) << messages.back().texte;
  EXPECT_NE(dernier_evenement().find("C5"), std::string::npos);
  EXPECT_NE(dernier_evenement().find("Forcage autorisation back office caisse cloturée"), std::string::npos);
  EXPECT_TRUE(ui::the<form2>().loaded());
  host->advance(500);
  EXPECT_FALSE(f.loaded());
}

}  // namespace

namespace {

// Each loading opens the language table of the current language again.
TEST_F(EcranVente, EachLoadOpensTheLanguageTableOfTheCurrentLanguage) {
  std::vector<int> langues;
  demarrage::services().ouvre_table_langue = [&](int langue) { langues.push_back(langue); };
  g.numero_langue = 0;
  ouvre();
  ouvre(false);
  demarrage::services().ouvre_table_langue = nullptr;
  EXPECT_EQ(langues, (std::vector<int>{0, 0}));
}

// The screen shows the till's ticket as it changes and reads nothing back: the list, the header
// and the hidden work list follow each change; loaded again, the screen starts an empty ticket.
TEST_F(EcranVente, TheScreenDrawsTheTicketItHolds) {
  ouvre();
  ticket::Courant& t = ticket::courant();
  t.numerote("05-03-2024", 12);
  t.ajoute_ligne("Pain");
  t.ajoute_ligne("Lait");
  t.remplace_ligne(0, "Pain complet");
  t.remplace_rappel({"#numti:05-03-2024 - N° : 00011", "#okpli:"});
  EXPECT_EQ(f.Label1.caption(), "05-03-2024 - N° : 00012");
  ASSERT_EQ(f.ticket.list_count(), 2);
  EXPECT_EQ(f.ticket.list(0), "Pain complet");
  EXPECT_EQ(f.ticket.list(1), "Lait");
  EXPECT_EQ(f.List1.list_count(), 2);
  t.retire_ligne(1);
  EXPECT_EQ(f.ticket.list_count(), 1);

  ouvre();
  EXPECT_EQ(t.nombre_lignes(), 0);
  EXPECT_TRUE(t.rappel().empty());
  EXPECT_EQ(f.ticket.list_count(), 0);
  EXPECT_EQ(f.List1.list_count(), 0);
  EXPECT_EQ(f.Label1.caption(), "05-03-2024");
  EXPECT_EQ(t.numero(), 0);
}

// The amounts and the marks follow the till's ticket, each told apart, and a screen loaded again
// shows those the ticket holds.
TEST_F(EcranVente, TheScreenDrawsTheAmountsAndMarksOfTheTicket) {
  ouvre();
  ticket::Courant& t = ticket::courant();
  const int texte = g.afficheur_texte;
  g.afficheur_texte = 1;
  t.montre_montants({"12.50", "3.00", "6.00", "    12.50"});
  g.afficheur_texte = texte;
  EXPECT_EQ(f.ppu2.caption(), "12.50");
  EXPECT_EQ(f.devise2.caption(), "6.00");
  EXPECT_EQ(f.affiledd.caption(), "    12.50");

  struct Cas {
    const char* quoi;
    std::function<void(bool)> marque;
    ui::Label& label;
    std::string legende;
  };
  const Cas cas[] = {
      {"facture", [&](bool oui) { t.demande_facture(oui); }, f.Label6, "FACTURE"},
      {"attente", [&](bool oui) { t.signale_attente(oui); }, f.sig_attente, "ATTENTE"},
      {"gratuit", [&](bool oui) { t.marque_gratuit(oui); }, f.prdgratuit, "Produit GRATUIT"},
      {"carte pleine",
       [&](bool oui) {
         if (oui)
           t.marque_carte(true, "( 5 % )");
         else
           t.retire_carte();
       },
       f.sig_fidelite1, "( 5 % )"},
      {"remise", [&](bool oui) { t.marque_remise(oui ? "Remise:10%" : ""); }, f.Label4, "Remise:10%"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    c.marque(true);
    EXPECT_TRUE(c.label.visible());
    EXPECT_EQ(c.label.caption(), c.legende);
    c.marque(false);
    EXPECT_FALSE(c.label.visible());
    c.marque(true);
  }
  // The invoice mark and its inverse show one at a time; the full card shows both its signs.
  EXPECT_FALSE(f.Label6_inv.visible());
  EXPECT_TRUE(f.sig_fidelite.visible());
  t.demande_facture(false);
  EXPECT_TRUE(f.Label6_inv.visible());
  t.demande_facture(true);

  // Loaded again, the screen shows the marks the ticket still holds, and no other.
  t.marque_gratuit(false);
  ouvre();
  for (const Cas& c : cas) EXPECT_EQ(c.label.visible(), c.label.name() != "prdgratuit") << c.quoi;
  EXPECT_EQ(f.sig_fidelite1.caption(), "( 5 % )");
  EXPECT_FALSE(f.Label6_inv.visible());
  t.demande_facture(false);
  t.signale_attente(false);
  t.retire_carte();
  t.marque_remise("");
}

// The paper image shows the ticket's and comes up one line for each line added, as far as its
// top reaches 2020; put back as kept, it stands where it was.
TEST_F(EcranVente, ThePaperImageFollowsTheTicket) {
  ouvre();
  ticket::Courant& t = ticket::courant();
  t.pose_papier("  \r\n");
  EXPECT_EQ(f.Label2.caption(), "  \r\n");
  EXPECT_EQ(f.ticket2.top(), 5640);
  EXPECT_EQ(f.ticket2.height(), 500);
  t.avance_papier("Pain\r\n");
  EXPECT_EQ(f.Label2.caption(), "Pain\r\n");
  EXPECT_EQ(f.ticket2.top(), 5430);
  EXPECT_EQ(f.ticket2.height(), 710);
  for (int i = 0; i < 20; ++i) t.avance_papier("Lait\r\n");
  EXPECT_EQ(f.ticket2.top(), 1860);
  EXPECT_EQ(f.ticket2.height(), 4280);
  t.pose_papier("Pain\r\n", 3);
  EXPECT_EQ(f.ticket2.top(), 5010);
  EXPECT_EQ(f.ticket2.height(), 1130);
  t.pose_papier(" ");
  EXPECT_EQ(f.Label2.caption(), " ");
  EXPECT_EQ(f.ticket2.top(), 5640);
}

}  // namespace
