// Every screen drawn through the Qt host at 1280 x 1024 and 1920 x 1080 on a new data folder,
// checked as a person sees it (tests/screens/ecran_rendu.h); the drawings stay in
// tests/ecrans/ of the build folder. A screen that needs a state to open is opened through the
// code that opens it; the others are shown as they are.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTableWidget>
#include <QWidget>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <tuple>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>

#include "common/base/cp1252.h"
#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "platform/picture/picture.h"
#include "platform/print/printer.h"
#include "tests/support/pdf.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/stores/CAISSE.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/m_switchi.h"
#include "common/framework/form97.h"
#include "common/framework/infoobulle.h"
#include "common/framework/mod_infobiul.h"
#include "common/framework/images.h"
#include "platform/ui/qt/qt_widgets.h"
#include "tests/screens/dossier_neuf.h"
#include "tests/screens/ecran_rendu.h"
#include "common/base/text.h"
#include "tests/support/tempdir.h"
#include "common/orders/comman_enc.h"
#include "till/rentals/evenemm.h"
#include "till/rentals/locadetail.h"
#include "till/rentals/locamodu.h"
#include "common/datafiles/bbignote.h"
#include "common/datafiles/datafile_records.h"
#include "common/datafiles/CAIS_INI_fichiers.h"
#include "common/datafiles/gesart.h"
#include "till/services/etabon.h"
#include "till/till_management/remch.h"
#include "till/till_management/remises_cheques.h"
#include "till/services/etaprese.h"
#include "till/services/fichinfo.h"
#include "till/services/histophotos.h"
#include "till/services/prestati.h"
#include "till/services/smsann.h"
#include "common/datafiles/selection_clients.h"
#include "common/datafiles/GES_CLI.h"
#include "till/quotes_pressing/devis01.h"
#include "till/quotes_pressing/devismenu.h"
#include "till/quotes_pressing/pressing.h"
#include "till/held_tickets/commad.h"
#include "till/held_tickets/edit_com.h"
#include "till/held_tickets/editick.h"
#include "till/held_tickets/attente.h"
#include "till/held_tickets/rapatt.h"
#include "till/sales_companions/deta_zones.h"
#include "till/sales_companions/rapattnn.h"
#include "till/sales_companions/sepatic.h"
#include "till/sales_companions/ch_numtab.h"
#include "till/restaurant/plaat.h"
#include "common/restaurant/plan_mod.h"
#include "till/restaurant/plant.h"
#include "till/sales_screen/formcais1.h"
#include "common/orders/comma_nouv.h"
#include "till/ticket/courant.h"
#include "common/dialogs/Form7.h"
#include "common/documents/form95.h"
#include "common/dialogs/ch_date.h"
#include "common/dialogs/ch_perio.h"
#include "common/dialogs/datactile.h"
#include "common/dialogs/doubleoui.h"
#include "common/dialogs/editxt.h"
#include "common/dialogs/saisipoids.h"
#include "common/dialogs/selfict.h"
#include "common/framework/clavv.h"
#include "common/keypads/calc_num.h"
#include "common/keypads/saitact.h"
#include "common/peripherals/Form12.h"
#include "common/framework/genprogg.h"
#include "common/peripherals/aide_inst.h"
#include "common/peripherals/reedit.h"
#include "common/peripherals/ticv.h"
#include "common/peripherals/tm6000.h"
#include "common/posts/lisdoss.h"
#include "common/posts/listpr.h"
#include "common/posts/mmaj.h"
#include "common/posts/sortilog.h"
#include "common/printers/gesimpr.h"
#include "common/printers/redirimp.h"
#include "common/startup/CAISSE_demarrage.h"
#include "common/startup/gesress.h"
#include "common/startup/xtransit.h"
#include "common/users/ch_utils.h"
#include "common/users/deta_u.h"
#include "till/article_catalogue/creartrap.h"
#include "till/article_tools/ch_arti.h"
#include "common/articles/ch_fam.h"
#include "till/article_tools/ch_crea.h"
#include "till/article_tools/ch_utils2.h"
#include "till/article_tools/chmodar.h"
#include "till/article_tools/chtardii.h"
#include "till/article_tools/fidepot.h"
#include "common/articles/depocc.h"
#include "till/quotes_pressing/depocli.h"
#include "till/article_tools/menufor.h"
#include "till/customer_accounts/comptcli.h"
#include "till/customer_accounts/ducli.h"
#include "till/customer_accounts/histocli.h"
#include "till/customer_file/ccli.h"
#include "till/customer_file/edicbcli.h"
#include "common/customers/edicli2.h"
#include "common/customers/edicli3.h"
#include "till/article_file/gesetic.h"
#include "till/customer_tools/verifoto.h"
#include "till/day_closure/ch_imp.h"
#include "till/day_closure/clotcaiss.h"
#include "till/day_closure/infotxt.h"
#include "till/day_closure/surtick.h"
#include "till/day_closure/anavent.h"
#include "common/reports/ch_mois.h"
#include "till/journals/lisfac14.h"
#include "till/day_closure/calcfondcais.h"
#include "common/reports/form49.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/integrity/Modclclry.h"
#include "common/datafiles/journal_records.h"
#include "till/maintenance/paradi.h"
#include "common/maintenance/W_PARADI.h"
#include "common/maintenance/sel_typr.h"
#include "till/till_management/gescais.h"
#include "till/till_management/pointrapide.h"
#include "common/framework/impreccc.h"
#include "till/statistics/sel_ana.h"
#include "till/statistics/qzistat.h"
#include "till/till_management/form59.h"
#include "till/day_closure/monica2.h"
#include "till/till_management/monica4.h"
#include "till/statistics/histoart.h"
#include "till/statistics/statmm.h"
#include "till/statistics/listic2.h"
#include "till/journals/listic.h"
#include "till/journals/sorticais.h"
#include "common/framework/Module8.h"
#include "common/startup/sell_version.h"
#include "common/framework/barret.h"
#include "common/framework/infoobulle.h"
#include "common/framework/temposer.h"
#include "till/loyalty/cpcli.h"
#include "till/look_and_setup/menu_aidd.h"
#include "common/maintenance/bible.h"
#include "till/look_and_setup/bienvenu010.h"
#include "till/look_and_setup/init_1001.h"
#include "till/look_and_setup/esthetic.h"
#include "till/look_and_setup/ggcoul.h"
#include "till/look_and_setup/ges_touc.h"
#include "till/look_and_setup/detabout.h"
#include "common/setup/bienvenu015.h"
#include "till/look_and_setup/bienvenue16.h"
#include "till/graphic_printing/form95g.h"
#include "till/maintenance/init_00.h"
#include "till/loyalty/ch_uti_bons.h"
#include "till/loyalty/chremb.h"
#include "till/loyalty/detacartep.h"
#include "till/loyalty/etabons.h"
#include "till/loyalty/etacredit.h"
#include "till/loyalty/gescred.h"
#include "till/loyalty/edimultii.h"
#include "till/loyalty/multipas.h"
#include "till/loyalty/multuuu.h"
#include "till/loyalty/ptscado.h"
#include "till/loyalty/selgabo.h"
#include "till/payment/Form11.h"
#include "till/payment/Form14.h"
#include "till/payment/multi_regl.h"
#include "till/sale_entry/clav_num.h"
#include "till/sale_entry/lit_cli.h"
#include "till/sale_entry/saipas.h"
#include "till/sale_entry/saisinot99.h"
#include "till/toolbox/Form16.h"
#include "tests/toolbox/fixture_devises.h"
#include "till/toolbox/config1.h"
#include "till/customer_tools/cclicom.h"
#include "till/customer_tools/cclipres.h"
#include "till/customer_tools/minimess.h"
#include "till/customer_tools/fienfant.h"
#include "till/rentals/locationn.h"
#include "till/rentals/recacon.h"
#include "till/rentals/recaconrecap.h"
#include "till/customer_tools/cclifa.h"
#include "till/customer_tools/edicli.h"
#include "till/toolbox/form2.h"
#include "common/vouchers/bonctypf.h"
#include "common/vouchers/cadoauto.h"
#include "common/vouchers/carteprep.h"
#include "till/vouchers/ch_mon.h"
#include "till/vouchers/editavoo.h"
#include "till/vouchers/ticketr.h"
#include "till/vouchers/crecado.h"
#include "till/vouchers/edibons.h"
#include "till/article_tools/sortis.h"
#include "till/article_catalogue/artico.h"
#include "till/article_catalogue/creartico.h"
#include "till/article_catalogue/ficateg.h"
#include "till/article_file/Form5.h"
#include "common/articles/Form6.h"
#include "common/articles/lit_art.h"
#include "till/article_catalogue/tarspe.h"
#include "till/article_tools/change_typ.h"
#include "till/article_tools/detamouv.h"
#include "till/article_tools/entsto.h"
#include "till/article_tools/etiqrapid.h"
#include "till/article_tools/saiassist.h"
#include "till/article_tools/sairapart.h"
#include "till/article_tools/gesplaq.h"
#include "common/articles/lisar2.h"
#include "till/article_tools/crirap.h"
#include "till/article_tools/edicbchoix.h"
#include "till/article_tools/form29.h"
#include "till/accounting_export/ccompta.h"
#include "till/statistics/ini_tt.h"
#include "till/statistics/parame.h"
#include "till/article_tools/grille_articles.h"
#include "till/article_tools/imporexpor.h"
#include "till/maintenance/menuexp.h"
#include "common/articles/reindex.h"
#include "till/maintenance/verif_i.h"
#include "till/article_tools/lisart2.h"
#include "till/article_tools/comfou.h"
#include "common/articles/lit_fou.h"
#include "till/article_tools/mouvstk.h"
#include "till/article_tools/multiss.h"
#include "till/article_catalogue/edicb.h"
#include "till/article_catalogue/ins_logo.h"
#include "common/restaurant/styyl.h"
#include "till/look_and_setup/exptcc.h"
#include "till/look_and_setup/quarnsi.h"
#include "till/look_and_setup/raprap.h"

namespace {

// The article file holding `a` alone, as article 1.
void seul_article_ecrans(const enr_article& a) {
  gesart::ferme_fichier_articles();
  ASSERT_TRUE(a.write(gesart::fichier_articles(), 2));
  enr_article tete = enr_article::read(gesart::fichier_articles(), 1);
  tete.nb_fiches = 1;
  ASSERT_TRUE(tete.write(gesart::fichier_articles(), 1));
}
// A grocery article of family B alone in the article file.
void article_epicerie_ecrans(const std::string& designation, double prix) {
  enr_article a;
  a.reference = "3000000000014";
  a.designation = designation;
  a.code_famille = "B";
  a.prix_vente = prix;
  seul_article_ecrans(a);
}

using Ecrans = DossierNeuf;

// Every icon of the library and every numbered picture a screen names has a picture of its own:
// none falls to the generic stand-in.
TEST_F(Ecrans, NoIconNorNumberedPictureFallsToTheStandIn) {
  ecrans::application();
  images::noms_remplaces().clear();
  for (int n = 0; n <= 216; ++n) images::icone_bouton(n);
  for (int n : {8, 9, 10, 11, 12, 13, 20, 22, 23, 24, 25, 30, 32, 40, 41, 48, 49, 57, 70, 76, 83, 114, 116, 117, 128, 133, 136, 137,
                142, 146, 147, 149, 167, 188, 189})
    images::charge_image(images::nom_image_numerotee(n));
  images::charge_image("kq_img_140.gif");  // the example cards' face
  for (const char* r : {"fll(0)", "fll(1)", "fll(2)", "fll(3)", "gflg", "gfld", "Image3", "loupe", "Image12"}) images::image_ressource(r);
  EXPECT_EQ(images::noms_remplaces(), std::set<std::string>{});
}

// The attention sign (picture 57) of the notices, the double confirmation, the updates screen's
// "Important !" and the message box reads as a warning: a tenth of it at least in the warning
// yellow, where the greys of a plain square read as no picture at all.
TEST_F(Ecrans, TheAttentionPictureIsAWarningSign) {
  ecrans::application();
  const pic::Picture p = images::charge_image("kq_img_057.gif");
  ASSERT_FALSE(p.empty());
  int jaunes = 0;
  for (int y = 0; y < p.height(); ++y)
    for (int x = 0; x < p.width(); ++x) {
      const pic::Colour c = p.point(x, y);
      if ((c & 255) > 200 && ((c >> 8) & 255) > 160 && ((c >> 16) & 255) < 130) ++jaunes;
    }
  EXPECT_GT(jaunes, p.width() * p.height() / 10);
}

bool meme_image(const pic::Picture& a, const pic::Picture& b) {
  if (a.width() != b.width() || a.height() != b.height()) return false;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.point(x, y) != b.point(x, y)) return false;
  return true;
}

// The choices shown by pictures each have their own: the invoice formats (ticket, A4 graphic, A4
// white, half A4 graphic, half A4 white, third) and the card types (article, service).
TEST_F(Ecrans, EachPictureChoiceHasItsOwnPicture) {
  ecrans::application();
  images::noms_remplaces().clear();
  const std::vector<std::vector<std::string>> choix = {
      {"kq_img_025.gif", "kq_img_020.gif", "kq_img_026.gif", "kq_img_046.gif", "kq_img_027.gif", "kq_img_028.gif"},
      {"ac_img_000.gif", "ac_img_001.gif"}};
  for (const auto& groupe : choix) {
    std::vector<pic::Picture> vues;
    for (const std::string& nom : groupe) vues.push_back(images::charge_image(nom));
    for (size_t i = 0; i < vues.size(); ++i) {
      EXPECT_FALSE(vues[i].empty()) << groupe[i];
      for (size_t j = i + 1; j < vues.size(); ++j)
        EXPECT_FALSE(meme_image(vues[i], vues[j])) << groupe[i] << " et " << groupe[j];
    }
  }
  EXPECT_EQ(images::noms_remplaces(), std::set<std::string>{});
}

// The sales screen on a new data folder: the window fills the screen, every key shows its caption.
TEST_F(Ecrans, formcais1) {
  formcais1::services() = {[] {}, [] {}, [] {}, [] {}, [] {}};
  formcais1& f = ui::the<formcais1>();
  std::string clavier;
  // Each size as at the program's start: the one-time preparation runs.
  auto montre = [&] {
    g.preparation_faite = 0;
    f.show();
  };
  EXPECT_ECRAN("formcais1", f, montre, {}, [&] {
    auto& h = dynamic_cast<ui::QtHost&>(ui::host());
    QWidget* w = ui::qt_window(h, f);
    // The sales screen fills the screen.
    EXPECT_EQ(w->geometry(), QRect(0, 0, h.screen_width_px(), h.screen_height_px()));
    clavier.clear();
    for (int i = 0; i <= 15; ++i) clavier += (f.Label17[i].visible() ? f.Label17[i].caption() : "?") + "|";
  });
  // Key 10 reads "00", or offers the touch entry when switch 1 is on (a new folder's setting).
  const std::string dix = m_switchi::lit_switch(1) == 1 ? "Saisie tactile\r\n'X'" : "00";
  EXPECT_EQ(clavier, "0|1|2|3|4|5|6|7|8|9|" + dix + "|.|C|-|*|*|");
}

// The paper of a ticket rung up: its 18 lines stand on the paper, whole, clear of "S/T:" at both
// sizes (the last line at the paper's foot).
TEST_F(Ecrans, formcais1_papier) {
  formcais1::services() = {[] {}, [] {}, [] {}, [] {}, [] {}};
  formcais1& f = ui::the<formcais1>();
  auto montre = [&] {
    g.preparation_faite = 0;
    f.show();
    std::string papier;
    for (int i = 1; i <= 18; ++i)
      papier += (i > 1 ? "\r\n" : "") + txt::pad_right("BAGUETTE " + std::to_string(i), 30) + "1.20";
    ticket::courant().pose_papier(papier, 16);
    f.ticket.on_dbl_click();  // the list hidden, the paper seen
  };
  EXPECT_ECRAN("formcais1_papier", f, montre);
  ticket::courant().pose_papier("", 0);
  f.ticket.set_visible(true);
}

TEST_F(Ecrans, form97) {
  g.msg_reponse = 0;
  g.msg_texte = "Le ticket n° 12 est enregistré.";
  EXPECT_ECRAN("form97", ui::the<form97>(), [] { ui::the<form97>().show_modal(); });
}
// The refusal of a data folder whose locks stay on this post, as the till, the settings and the
// printer tool show it: every word in its frame, the folder's path whole, at the screens of a
// small till too; the buttons below the text, inside the box.
TEST_F(Ecrans, form97_verrous) {
  for (const char* dossier : {"/srv/caisse/donnees/", "/home/anne/.local/share/caisse/donnees_du_magasin_principal/"}) {
    g.msg_reponse = 0;
    g.msg_texte = CAISSE::texte_verrous_non_partages(
        dossier, "un verrou tenu a été accordé une seconde fois : ce système de fichiers ne partage pas les verrous");
    EXPECT_ECRAN(
        std::string("form97_verrous_") + (std::string(dossier).size() > 20 ? "long" : "court"), ui::the<form97>(),
        [] { ui::the<form97>().show_modal(); }, {},
        [] {
          const form97& f = ui::the<form97>();
          EXPECT_LE(f.text1.top() + f.text1.height(), f.Shape1.top() + f.Shape1.height());
          EXPECT_LE(f.Shape1.top() + f.Shape1.height(), f.bt_prog[1].top());
          EXPECT_LE(f.bt_prog[1].top() + f.bt_prog[1].height(), f.height());
          EXPECT_LE(f.bt_prog[1].left() + f.bt_prog[1].width(), f.width());
        },
        {{1024, 768}, {1280, 1024}});
  }
}

// The balloon holds its whole text: a printer's reason, a file's path with no blank to wrap at.
TEST_F(Ecrans, infoobulle_textes_longs) {
  for (const auto& [nom, texte] :
       {std::pair{"infoobulle_panne", "Le service d'impression ne répond pas, l'imprimante « Caisse80 » est injoignable : "
                                      "le document n'est pas imprimé."},
        std::pair{"infoobulle_pdf", "Le document est enregistré dans le fichier « "
                                    "/home/caissier/Documents/impression-20261218-014512-12.pdf »."}})
    EXPECT_ECRAN(nom, ui::the<infoobulle>(), [t = texte] { mod_infobiul::affiche_bulle(t, "1"); });
}

TEST_F(Ecrans, Form7) { EXPECT_ECRAN("Form7", ui::the<Form7>(), [] { ui::the<Form7>().show_modal(); }); }
// The month's arrows stand above the month, over none of its days or their names.
TEST_F(Ecrans, ch_date) {
  EXPECT_ECRAN(
      "ch_date", ui::the<ch_date>(), [] { ui::the<ch_date>().show_modal(); }, {},
      [] {
        ch_date& f = ui::the<ch_date>();
        for (const ui::Image* fleche : {&f.bt_retour1, &f.bt_suite1})
          EXPECT_LE(fleche->top() + fleche->height(), f.MonthView1.top()) << fleche->name();
      });
}
TEST_F(Ecrans, ch_perio) { EXPECT_ECRAN("ch_perio", ui::the<ch_perio>(), [] { ui::the<ch_perio>().show_modal(); }); }
TEST_F(Ecrans, datactile) { EXPECT_ECRAN("datactile", ui::the<datactile>(), [] { ui::the<datactile>().show_modal(); }); }
TEST_F(Ecrans, doubleoui) { EXPECT_ECRAN("doubleoui", ui::the<doubleoui>(), [] { ui::the<doubleoui>().show_modal(); }); }
TEST_F(Ecrans, editxt) {
  const std::string fichier = donnees.file("export.txt");
  testsupport::write_all(fichier, "Reference;Libell\xE9;Prix;\r\nA1;Caf\xE9;1.50;\r\n");
  EXPECT_ECRAN("editxt", ui::the<editxt>(), [fichier] {
    g.titre_dialogue = fichier;
    ui::the<editxt>().show_modal();
  });
}
TEST_F(Ecrans, ccompta) { EXPECT_ECRAN("ccompta", ui::the<ccompta>(), [] { ui::the<ccompta>().show_modal(); }); }
TEST_F(Ecrans, form29) { EXPECT_ECRAN("form29", ui::the<form29>(), [] { ui::the<form29>().show_modal(); }); }
TEST_F(Ecrans, form29_echange) {
  EXPECT_ECRAN("form29_echange", ui::the<form29>(), [] {
    g.mode_appel = form29::mode_echange;
    ui::the<form29>().show_modal();
  });
}
TEST_F(Ecrans, form29_tarifs) {
  EXPECT_ECRAN("form29_tarifs", ui::the<form29>(), [] {
    g.texte_travail = "#TABTAR#";
    ui::the<form29>().show_modal();
  }, {}, [] { ui::the<form29>().bt_prog.on_click(4); });
}
TEST_F(Ecrans, form29_selection) {
  EXPECT_ECRAN("form29_selection", ui::the<form29>(), [] {
    g.texte_travail = "#ALERTART#";
    ui::the<form29>().show_modal();
  }, {}, [] { ui::the<form29>().bt_prog.on_click(10); });
}
// As the article list opens it: its zones described and its first editions written.
TEST_F(Ecrans, parame) {
  grille_articles::construit_descripteurs();
  g.nom_edition = "Edition standard";
  g.nb_colonnes = 8;
  for (int i = 1; i <= 8; ++i) g.colonnes_edition[static_cast<size_t>(i)] = i;
  ASSERT_TRUE(grille_articles::initialise_editions());
  EXPECT_ECRAN("parame", ui::the<parame>(), [] { ui::the<parame>().show_modal(); });
}
TEST_F(Ecrans, ini_tt) {
  CAIS_INI::ecrit_parametre(1907, "Soins");
  CAIS_INI::ecrit_parametre(1912, "10100    2|   0|");
  EXPECT_ECRAN("ini_tt", ui::the<ini_tt>(), [] { ui::the<ini_tt>().show_modal(); });
}
TEST_F(Ecrans, imporexpor) {
  EXPECT_ECRAN("imporexpor", ui::the<imporexpor>(), [] { ui::the<imporexpor>().show_modal(); });
}
TEST_F(Ecrans, editick) { EXPECT_ECRAN("editick", ui::the<editick>(), [] { ui::the<editick>().show_modal(); }); }
TEST_F(Ecrans, multuuu) { EXPECT_ECRAN("multuuu", ui::the<multuuu>(), [] { ui::the<multuuu>().show_modal(); }); }
TEST_F(Ecrans, edimultii) { EXPECT_ECRAN("edimultii", ui::the<edimultii>(), [] { ui::the<edimultii>().show_modal(); }); }
TEST_F(Ecrans, multipas) {
  EXPECT_ECRAN("multipas", ui::the<multipas>(), [] {
    g.carte_passe_ticket = "9000000000018";
    ui::the<multipas>().show_modal();
    g.carte_passe_ticket.clear();
  });
}
TEST_F(Ecrans, rapattnn) { EXPECT_ECRAN("rapattnn", ui::the<rapattnn>(), [] { ui::the<rapattnn>().show_modal(); }); }
TEST_F(Ecrans, rapatt) { EXPECT_ECRAN("rapatt", ui::the<rapatt>(), [] { ui::the<rapatt>().show_modal(); }); }
// Held tickets listed: each name, line and total holds in its cell, the total column in view.
TEST_F(Ecrans, rapatt_tickets) {
  auto tient = [&](const std::string& fichier, const std::string& nom, const std::string& total, int lignes) {
    std::vector<std::string> v = {"#numti:15-12-2026 - N° : 00123", "#total:" + total, "#utili:000005",
                                  "#okpli:Ok pour les lignes"};
    for (int i = 0; i < lignes; ++i) v.push_back(txt::pad_right("Article " + std::to_string(i), 20) + "+ 1234.50 A");
    testsupport::write_all(donnees.file(fichier), attente::image_fichier_attente(v, txt::pad_right(nom, 50)));
  };
  tient("A_00261215193000.wta", "MME_DUPONT", "12345.60", 2);
  tient("A_00261215194500.wta", "Table terrasse", "9.90", 8);
  EXPECT_ECRAN(
      "rapatt_tickets", ui::the<rapatt>(), [] { ui::the<rapatt>().show_modal(); }, {},
      [] {
        auto* t =
            static_cast<QTableWidget*>(ui::qt_widget(dynamic_cast<ui::QtHost&>(ui::host()), ui::the<rapatt>().g1));
        EXPECT_LE(t->columnViewportPosition(4) + t->columnWidth(4), t->viewport()->width())
            << "the Total column is cut";
      });
}
TEST_F(Ecrans, sepatic) { EXPECT_ECRAN("sepatic", ui::the<sepatic>(), [] { ui::the<sepatic>().show_modal(); }); }
TEST_F(Ecrans, ch_numtab) { EXPECT_ECRAN("ch_numtab", ui::the<ch_numtab>(), [] { ui::the<ch_numtab>().show_modal(); }); }
TEST_F(Ecrans, plant) { EXPECT_ECRAN("plant", ui::the<plant>(), [] { ui::the<plant>().show_modal(); }); }
// The standard plan with its table pictures (table 12 open, table 7 waiting for its payment), then
// the kitchen panel of table 12.
TEST_F(Ecrans, plant_tables) {
  ASSERT_TRUE(plan_mod::cree_plan_standard());
  plan_mod::fichier_plan_salle().close();
  const std::string steak = txt::pad_right("Entrecote grillee", 20) + "+   36.00 A #Q2.00 #RENTRE #KSaignante*Frites|";
  const std::string coca = txt::pad_right("Coca", 20) + "+    3.00 B #Q1.00 #RCOCA #X ";
  testsupport::write_all(fichier_donnees("W_AT_012.xxx"), "#numti:x\r\n#mmres:#N0124 \r\n" + steak + "\r\n" + coca + "\r\n");
  testsupport::write_all(fichier_donnees("W_AT_007.xxx"), "#numti:x\r\n");
  testsupport::write_all(fichier_donnees("W_ZZ_007.zXz"), "#numti:x\r\n");
  EXPECT_ECRAN("plant_tables", ui::the<plant>(), [] { ui::the<plant>().show_modal(); });
  EXPECT_ECRAN("plant_cuisine", ui::the<plant>(), [] { ui::the<plant>().show_modal(); }, {}, [] {
    plant& p = ui::the<plant>();
    p.bouton(1);
    p.clic_table("12");
    p.bouton(12);
  });
  for (const char* f : {"W_AT_012.xxx", "W_AT_007.xxx", "W_ZZ_007.zXz", plan_mod::nom_plan_salle})
    std::filesystem::remove(fichier_donnees(f));
}
TEST_F(Ecrans, plaat) {
  EXPECT_ECRAN("plaat", ui::the<plaat>(), [] { ui::the<plaat>().show_modal(); });
  // The card panel, opened by "Corriger" on a card whose ticket is held.
  EXPECT_ECRAN("plaat_fiche", ui::the<plaat>(), [] { ui::the<plaat>().show_modal(); }, {}, [] {
    testsupport::write_all(fichier_donnees("W_AT_006.xxx"), "#numti:x\r\n");
    enr_article_ext r;
    r.zone_options = "Mariage Dupont";
    r.zone_complement = txt::pad_right("Table ronde, 2 chaises hautes", 300) + "19:30" + "40 ";
    r.write(plan_mod::fichier_groupes_tables(), 6 + 2);
    plaat& p = ui::the<plaat>();
    p.change_page(0);
    p.bouton(1);
    p.clic_fiche(6);
  });
  std::filesystem::remove(fichier_donnees("W_AT_006.xxx"));
}
TEST_F(Ecrans, comman_enc) {
  EXPECT_ECRAN("comman_enc", ui::the<comman_enc>(), [] { ui::the<comman_enc>().show_modal(); });
}
TEST_F(Ecrans, commad) {
  EXPECT_ECRAN("commad", ui::the<commad>(), [] { ui::the<commad>().show_modal(); });
  // Two open orders: their rows on the list's own backgrounds, the first one chosen.
  for (const auto& [numero, nom] : {std::pair{42, "Dupont"}, std::pair{43, "Martin"}}) {
    g.cle_commande = "0026121510000" + std::to_string(numero % 10);
    g.numero_saisie_commande = numero;
    const std::vector<std::pair<std::string, std::string>> r{
        {"E", nom},
        {"D", "#numti:" + txt::pad_right("Saisie de Commande", 39) + std::to_string(numero)},
        {"D", "#carte:000000"},
        {"D", "#total:24.00"},
        {"D", "#refco:" + txt::zeros(numero, 6) + " du 15/12/2026"},
        {"1", std::string("#nom  :") + nom},
        {"3", "#livra:24/12/2026"},
        {"L", txt::pad_right("Pizza", 20) + "+   12.00 A  {}deja{}"},
        {"L", txt::pad_right("Tiramisu", 20) + "+   12.00 A  {}deja{}"},
        {"F", "#okfin:Fin de ticket"}};
    ASSERT_TRUE(comma_nouv::ouvre_fichier_commandes());
    for (const auto& [t, x] : r) ASSERT_TRUE(comma_nouv::ajoute_enregistrement_commande(t, x));
    comma_nouv::ferme_fichier_commandes();
  }
  EXPECT_ECRAN("commad_commandes", ui::the<commad>(), [] { ui::the<commad>().show_modal(); });
  comma_nouv::ferme_fichier_commandes();
}
TEST_F(Ecrans, saisipoids) { EXPECT_ECRAN("saisipoids", ui::the<saisipoids>(), [] { ui::the<saisipoids>().show_modal(); }); }
TEST_F(Ecrans, clavv) { EXPECT_ECRAN("clavv", ui::the<clavv>(), [] { ui::the<clavv>().show_modal(); }); }
TEST_F(Ecrans, calc_num) { EXPECT_ECRAN("calc_num", ui::the<calc_num>(), [] { ui::the<calc_num>().show_modal(); }); }
TEST_F(Ecrans, saitact) { EXPECT_ECRAN("saitact", ui::the<saitact>(), [] { ui::the<saitact>().show_modal(); }); }
TEST_F(Ecrans, reedit) { EXPECT_ECRAN("reedit", ui::the<reedit>(), [] { ui::the<reedit>().show_modal(); }); }
TEST_F(Ecrans, aide_inst) { EXPECT_ECRAN("aide_inst", ui::the<aide_inst>(), [] { ui::the<aide_inst>().show_modal(); }); }
TEST_F(Ecrans, genprogg) {
  g.texte_travail = "7";
  EXPECT_ECRAN("genprogg", ui::the<fenetres::genprogg>(), [] { ui::the<fenetres::genprogg>().show_modal(); });
}
TEST_F(Ecrans, ticv) { EXPECT_ECRAN("ticv", ui::the<ticv>(), [] { ui::the<ticv>().show_modal(); }); }
TEST_F(Ecrans, Form12) { EXPECT_ECRAN("Form12", ui::the<Form12>(), [] { ui::the<Form12>().show_modal(); }); }
TEST_F(Ecrans, tm6000) {
  EXPECT_ECRAN("tm6000", ui::the<tm6000>(), [] {
    g.montant_travail = 1575.98;
    ui::the<tm6000>().show_modal();
  });
}
TEST_F(Ecrans, lisdoss) { EXPECT_ECRAN("lisdoss", ui::the<lisdoss>(), [] { ui::the<lisdoss>().show_modal(); }); }
TEST_F(Ecrans, listpr) { EXPECT_ECRAN("listpr", ui::the<listpr>(), [] { ui::the<listpr>().show_modal(); }); }
TEST_F(Ecrans, mmaj) { EXPECT_ECRAN("mmaj", ui::the<mmaj>(), [] { ui::the<mmaj>().show_modal(); }); }
// The exit dialog, its backup band with each of its states: none yet, a dated backup, a failed one.
TEST_F(Ecrans, sortilog) {
  EXPECT_ECRAN("sortilog", ui::the<sortilog>(), [] { ui::the<sortilog>().show_modal(); });
  for (const char* derniere : {"/media/cle/caisse2403041830.zip", "#ECHEC#04-03-2024 18:05"}) {
    testsupport::write_all(prog.file(sortilog::nom_rapport), std::string(derniere) + "\r\n");
    EXPECT_ECRAN(std::string("sortilog_") + (derniere[0] == '#' ? "echec" : "sauvegarde"), ui::the<sortilog>(),
                 [] { ui::the<sortilog>().show_modal(); });
  }
}
TEST_F(Ecrans, gesimpr) { EXPECT_ECRAN("gesimpr", ui::the<gesimpr>(), [] { ui::the<gesimpr>().show_modal(); }); }
TEST_F(Ecrans, redirimp) { EXPECT_ECRAN("redirimp", ui::the<redirimp>(), [] { ui::the<redirimp>().show_modal(); }); }
TEST_F(Ecrans, gesress) { EXPECT_ECRAN("gesress", ui::the<gesress>(), [] { ui::the<gesress>().show_modal(); }); }
TEST_F(Ecrans, xtransit) { EXPECT_ECRAN("xtransit", ui::the<xtransit>(), [] { ui::the<xtransit>().show_modal(); }); }
TEST_F(Ecrans, ch_utils) { EXPECT_ECRAN("ch_utils", ui::the<ch_utils>(), [] { ui::the<ch_utils>().show_modal(); }); }
TEST_F(Ecrans, deta_u) { EXPECT_ECRAN("deta_u", ui::the<deta_u>(), [] { ui::the<deta_u>().show_modal(); }); }
TEST_F(Ecrans, ch_utils2) { EXPECT_ECRAN("ch_utils2", ui::the<ch_utils2>(), [] { ui::the<ch_utils2>().show_modal(); }); }
TEST_F(Ecrans, creartrap) { EXPECT_ECRAN("creartrap", ui::the<creartrap>(), [] { ui::the<creartrap>().show_modal(); }); }
TEST_F(Ecrans, ch_arti) { EXPECT_ECRAN("ch_arti", ui::the<ch_arti>(), [] { ui::the<ch_arti>().show_modal(); }); }
TEST_F(Ecrans, lit_art) { EXPECT_ECRAN("lit_art", ui::the<lit_art>(), [] { ui::the<lit_art>().show_modal(); }); }
// The multi-criteria panel over the whole picker.
TEST_F(Ecrans, lit_art_multicritere) {
  EXPECT_ECRAN("lit_art_multicritere", ui::the<lit_art>(), [] {
    g.texte_travail = "#5#";
    ui::the<lit_art>().show_modal();
  });
}
// Tall with "Tous" and "Annuler", the VAT rates and a marked family.
TEST_F(Ecrans, ch_fam) {
  EXPECT_ECRAN("ch_fam", ui::the<ch_fam>(), [] {
    g.msg_texte = "#CH#";
    g.texte_travail = "#SELM#7";
    ui::the<ch_fam>().show_modal();
  });
  EXPECT_ECRAN("ch_fam_tva", ui::the<ch_fam>(), [] {
    g.msg_texte.clear();
    g.texte_travail = "#AVTVV";
    ui::the<ch_fam>().show_modal();
  });
}
TEST_F(Ecrans, ch_crea) { EXPECT_ECRAN("ch_crea", ui::the<ch_crea>(), [] { ui::the<ch_crea>().show_modal(); }); }
TEST_F(Ecrans, chtardii) { EXPECT_ECRAN("chtardii", ui::the<chtardii>(), [] { ui::the<chtardii>().show_modal(); }); }
TEST_F(Ecrans, ccli) { EXPECT_ECRAN("ccli", ui::the<ccli>(), [] { ui::the<ccli>().show_modal(); }); }
// A saved card, locked: its key, a picture of a key at the key's place, says how to unlock it.
TEST_F(Ecrans, ccli_verrouillee) {
  ccli& f = ui::the<ccli>();
  EXPECT_ECRAN(
      "ccli_verrouillee", f, [&] { f.show_modal(); }, {},
      [&] {
        f.bloque_zones(1);
        ui::host().refresh(f);
        // The key seen whole: most of its place shows the key's drawing, not what lies under it.
        const pic::Picture vue = ui::grab(f);
        const double k = vue.width() / (f.width() / 15.0);
        const int x0 = static_cast<int>(f.clecle.left() / 15.0 * k), y0 = static_cast<int>(f.clecle.top() / 15.0 * k);
        const int cote = static_cast<int>(f.clecle.height() / 15.0 * k);
        int dessin = 0;
        for (int y = y0; y < y0 + cote; ++y)
          for (int x = x0; x < x0 + cote; ++x) dessin += vue.point(x, y) != vue.point(x0 - 4, y0 + cote / 2);
        EXPECT_GT(dessin * 2, cote * cote) << dessin << " / " << cote * cote;
      });
}
TEST_F(Ecrans, comptcli) { EXPECT_ECRAN("comptcli", ui::the<comptcli>(), [] { ui::the<comptcli>().show_modal(); }); }
TEST_F(Ecrans, ducli) { EXPECT_ECRAN("ducli", ui::the<ducli>(), [] { ui::the<ducli>().show_modal(); }); }
TEST_F(Ecrans, histocli) { EXPECT_ECRAN("histocli", ui::the<histocli>(), [] { ui::the<histocli>().show_modal(); }); }
TEST_F(Ecrans, gesetic) { EXPECT_ECRAN("gesetic", ui::the<gesetic>(), [] { ui::the<gesetic>().show_modal(); }); }
TEST_F(Ecrans, edicbcli) { EXPECT_ECRAN("edicbcli", ui::the<edicbcli>(), [] { ui::the<edicbcli>().show_modal(); }); }
TEST_F(Ecrans, edicli2) { EXPECT_ECRAN("edicli2", ui::the<edicli2>(), [] { ui::the<edicli2>().show_modal(); }); }
TEST_F(Ecrans, edicli) {
  // Checked while the blinking hand is off: on, it points at "Recherc" by design.
  EXPECT_ECRAN("edicli", ui::the<edicli>(), [] { ui::the<edicli>().show_modal(); }, {},
               [] { ui::the<edicli>().souris_clic.set_visible(false); });
}
TEST_F(Ecrans, edicli3) { EXPECT_ECRAN("edicli3", ui::the<edicli3>(), [] { ui::the<edicli3>().show_modal(); }); }
TEST_F(Ecrans, verifoto) {
  EXPECT_ECRAN("verifoto", ui::the<verifoto>(), [] {
    g.mode_appel = verifoto::plein_ecran;
    ui::the<verifoto>().show_modal();
  });
}
// The settings frame "Paramètrage" over the wide board.
TEST_F(Ecrans, verifoto_reglages) {
  auto montre = [] {
    g.mode_appel = verifoto::plein_ecran;
    g.droits_utilisateur = std::string(60, '1');
    ui::the<verifoto>().show_modal();
  };
  EXPECT_ECRAN("verifoto_reglages", ui::the<verifoto>(), montre, {}, [] { ui::the<verifoto>().affiche_param(); });
}
TEST_F(Ecrans, verifoto_etroit) {
  EXPECT_ECRAN("verifoto_etroit", ui::the<verifoto>(), [] {
    g.mode_appel = 0;
    ui::the<verifoto>().show_modal();
  });
}
TEST_F(Ecrans, ch_imp) { EXPECT_ECRAN("ch_imp", ui::the<ch_imp>(), [] { ui::the<ch_imp>().show_modal(); }); }
TEST_F(Ecrans, clotcaiss) { EXPECT_ECRAN("clotcaiss", ui::the<clotcaiss>(), [] { ui::the<clotcaiss>().show_modal(); }); }
// Once the checks have run: their values, in their large fonts, fit their rows.
TEST_F(Ecrans, clotcaiss_controles) {
  g.date_etat = dates::format(dates::now().date);
  EXPECT_ECRAN("clotcaiss_controles", ui::the<clotcaiss>(), [] { ui::the<clotcaiss>().show_modal(); }, {},
               [] { ui::the<clotcaiss>().Timer1.on_timer(); });
}
// The checks over a journal whose last ticket a stop tore: row 1 names it, whole in its cell.
TEST_F(Ecrans, clotcaiss_journal_coupe) {
  g.date_etat = dates::format(dates::now().date);
  {
    // A ticket of 7.20 paid, then two lines of the next one, sealed as the sale writes them.
    ASSERT_TRUE(CAISSE::ouvre_journal());
    CAISSE::EcritureJournal span;
    ASSERT_TRUE(span.ok()) << span.erreur();
    for (const auto& [ticket, type, montant] : {std::tuple{1, "T", 7.2}, {2, "L", 3.6}, {2, "L", 3.6}}) {
      enr_journal_ventes l;
      l.date = g.date_etat;
      l.num_ticket = ticket;
      l.type = type;
      l.code = *type == 'T' ? "ESP" : "A";
      l.montant = montant;
      const long n = span.reserve_ligne();
      enr_journal_ventes_ext e;
      e.sceau = Modclclry::sceau_ligne(l, e, n);
      ASSERT_TRUE(span.ecrit_ligne(n, l) && span.ecrit_complement(n, e)) << span.erreur();
    }
    ASSERT_TRUE(span.termine()) << span.erreur();
  }
  CAISSE::fichier_journal().close();
  CAISSE::fichier_complement().close();
  std::filesystem::resize_file(donnees.file(CAISSE::nom_journal), 3 * enr_journal_ventes::size + 50);
  EXPECT_ECRAN(
      "clotcaiss_journal_coupe", ui::the<clotcaiss>(), [] { ui::the<clotcaiss>().show_modal(); }, {},
      [] {
        ui::the<clotcaiss>().Timer1.on_timer();
        EXPECT_EQ(ui::the<clotcaiss>().g1.text_matrix(1, 8), "68");
      });
}
TEST_F(Ecrans, infotxt) { EXPECT_ECRAN("infotxt", ui::the<infotxt>(), [] { ui::the<infotxt>().show_modal(); }); }
TEST_F(Ecrans, monica2) { EXPECT_ECRAN("monica2", ui::the<monica2>(), [] { ui::the<monica2>().show_modal(); }); }
TEST_F(Ecrans, monica4) { EXPECT_ECRAN("monica4", ui::the<monica4>(), [] { ui::the<monica4>().show_modal(); }); }
TEST_F(Ecrans, histoart) { EXPECT_ECRAN("histoart", ui::the<histoart>(), [] { ui::the<histoart>().show_modal(); }); }

// The monthly tables as loaded, with the table set-up panel, with the column editor in front.
TEST_F(Ecrans, statmm) {
  auto montre = [] { ui::the<statmm>().show_modal(); };
  EXPECT_ECRAN("statmm", ui::the<statmm>(), montre);
  EXPECT_ECRAN("statmm_parametrage", ui::the<statmm>(), montre, {}, [] { ui::the<statmm>().ouvre_parametrage(); });
  EXPECT_ECRAN("statmm_colonne", ui::the<statmm>(), montre, {}, [] {
    statmm& f = ui::the<statmm>();
    f.g1.set_col(2);
    f.ouvre_colonne();
  });
}
TEST_F(Ecrans, listic2_detail) {
  EXPECT_ECRAN("listic2_detail", ui::the<listic2>(), [] {
    g.mode_appel = listic2::mode_detail;
    ui::the<listic2>().show_modal();
  });
}
TEST_F(Ecrans, listic2_regroupe) {
  EXPECT_ECRAN("listic2_regroupe", ui::the<listic2>(), [] {
    g.mode_appel = listic2::mode_regroupe;
    ui::the<listic2>().show_modal();
  });
}
TEST_F(Ecrans, form49) {
  // Checked while the blinking hand is off: on, it points at "Analyse" by design.
  EXPECT_ECRAN("form49", ui::the<form49>(), [] { ui::the<form49>().show_modal(); }, {},
               [] { ui::the<form49>().souris_clic.set_visible(false); });
}
TEST_F(Ecrans, gescais) {
  // The cash of the toolbox's entry, with the warning on older balances shown; the hand off.
  g.code_reglement_caisse = "ESP";
  g.libelle_reglement_caisse = "Espèces";
  EXPECT_ECRAN("gescais", ui::the<gescais>(), [] { ui::the<gescais>().show_modal(); }, {}, [] {
    ui::the<gescais>().souris_clic.set_visible(false);
    ui::the<gescais>().Label8.set_visible(true);
  });
}
TEST_F(Ecrans, pointrapide) {
  EXPECT_ECRAN("pointrapide", ui::the<pointrapide>(), [] { ui::the<pointrapide>().show_modal(); });
  // As it prints: the band of its titles over the buttons.
  CAIS_INI::ecrit_parametre(3000, "Epicerie du Port - P");
  CAIS_INI::ecrit_parametre(3001, "oint du jour");
  EXPECT_ECRAN(
      "pointrapide_impression", ui::the<pointrapide>(), [] { ui::the<pointrapide>().show_modal(); }, {},
      [] {
        pointrapide& f = ui::the<pointrapide>();
        f.Label19.set_caption("Edition du\r\n20-03-2024");
        f.Label18.set_caption("Point Rapide 15:07");
        impreccc::montre_bande(f, f.cache_ps, 9300);
      });
}
// The printed sales point keeps both its titles whole: every row of their letters that the screen
// shows is on the page ("Fichier PDF", read back at 144 dots an inch, 10 twips a dot, from the
// printable origin 5 mm in).
TEST_F(Ecrans, pointrapide_papier) {
  testsupport::TempDir sortie;
  print::ensure_application();
  print::set_pdf_folder(sortie.path());
  ASSERT_TRUE(print::select(print::kPdfPrinter));
  pic::Picture ecran;
  std::string pdf;
  auto& f = ui::the<pointrapide>();
  const std::string fautes = ecrans::verifie(
      "pointrapide_papier", f, [&] { f.show_modal(); }, {},
      [&] {
        ecran = ui::grab(f);
        // What "Imprimer" does once its question is answered "Oui".
        f.Label19.set_caption("Edition du\r\n05-03-2024");
        f.Label18.set_caption("Point Rapide 10:20");
        impreccc::imprime_copie_ecran_sous_bande(f, f.cache_ps, 9300, 400);
        pdf = print::current().output_file();
      },
      {{1280, 1024}});
  ASSERT_FALSE(ecran.empty());
  ASSERT_TRUE(std::filesystem::exists(pdf)) << pdf << "\n" << fautes;
  const std::string base = sortie.file("page");
  testsupport::output_of({"pdftoppm", "-r", "144", "-png", "-singlefile", pdf, base});
  pic::Picture page;
  ASSERT_TRUE(page.load(base + ".png"));
  // Kept beside the screens' drawings for a person to look at.
  std::error_code ec;
  std::filesystem::copy_file(base + ".png",
                             QCoreApplication::applicationDirPath().toStdString() + "/ecrans/pointrapide_page.png",
                             std::filesystem::copy_options::overwrite_existing, ec);
  // The first run of rows, from y_debut down, that hold dark points between x0 and x1: a line of
  // letters; {-1, -1} when none.
  auto lettres = [](const pic::Picture& p, int x0, int x1, int y_debut, int y_fin) {
    std::pair<int, int> r{-1, -1};
    for (int y = std::max(0, y_debut); y < std::min(p.height(), y_fin); ++y) {
      bool sombre = false;
      for (int x = std::max(0, x0); x < std::min(p.width(), x1) && !sombre; ++x) {
        const pic::Colour c = p.point(x, y);
        sombre = (c & 255) + ((c >> 8) & 255) + ((c >> 16) & 255) < 240;
      }
      if (sombre && r.first < 0) r.first = y;
      if (sombre) r.second = y;
      if (!sombre && r.first >= 0) break;
    }
    return r;
  };
  const double k = static_cast<double>(ecran.width()) / f.width();  // screen pixels a twip
  for (const ui::Label* titre : {&f.Label11, &f.Label14}) {
    const int gauche = titre->left(), droite = titre->left() + titre->width();
    const auto vu = lettres(ecran, static_cast<int>(gauche * k), static_cast<int>(droite * k),
                            static_cast<int>(titre->top() * k), static_cast<int>((titre->top() + titre->height()) * k));
    ASSERT_GE(vu.first, 0) << titre->caption();
    const double hauteur_vue = (vu.second - vu.first + 1) / k;
    const auto papier = lettres(page, 28 + (gauche - 30) / 10, 28 + (droite - 30) / 10, 28, 28 + 100);
    ASSERT_GE(papier.first, 0) << titre->caption() << " absent de la page";
    // Below the page's top edge, as tall on paper as on the screen (a dot of rounding each end).
    EXPECT_GT(papier.first, 28) << titre->caption() << " coupé par le haut de la page";
    EXPECT_GE((papier.second - papier.first + 1) * 10, hauteur_vue - 25) << titre->caption();
  }
}
TEST_F(Ecrans, sel_typr) {
  // The choice with the tickets without a payment mode, as the ticket list opens it.
  g.mode_reglements = 99;
  EXPECT_ECRAN("sel_typr", ui::the<sel_typr>(), [] { ui::the<sel_typr>().show_modal(); });
  // The modification of the codes, then the plain choice.
  g.mode_reglements = -1;
  EXPECT_ECRAN("sel_typr_modification", ui::the<sel_typr>(), [] { ui::the<sel_typr>().show_modal(); });
  g.mode_reglements = 0;
  EXPECT_ECRAN("sel_typr_choix", ui::the<sel_typr>(), [] { ui::the<sel_typr>().show_modal(); });
}
// The list editor on the sizes list (grid, its current value highlighted), on a list without
// columns (plain list), then the purge copies with one copy.
TEST_F(Ecrans, paradi) {
  ASSERT_TRUE(W_PARADI::ouvre_listes_parametres());
  for (const char* t : {"S", "M", "XL"}) ASSERT_GT(W_PARADI::ajoute_entree(24, t), 0);
  ASSERT_GT(W_PARADI::ajoute_entree(4242, "Une donnée de la liste"), 0);
  W_PARADI::fichier_listes_parametres().close();
  g.type_liste = 24;
  g.titre_dialogue = "Taille";
  g.aide_liste = "Choisissez la taille de l'article";
  g.cle_recherche_liste = "001:030:" + txt::pad_right("XL", 30);
  EXPECT_ECRAN("paradi", ui::the<paradi>(), [] { ui::the<paradi>().show_modal(); });
  g.type_liste = 4242;
  EXPECT_ECRAN("paradi_liste", ui::the<paradi>(), [] { ui::the<paradi>().show_modal(); });
  {
    recfile::File copie(fichier_donnees("W_a45000a.wza"), enr_journal_ventes::size);
    enr_journal_ventes tete, l;
    tete.num_ticket = 1;
    l.date = "01-03-2023";
    l.num_ticket = 1;
    ASSERT_TRUE(tete.write(copie, 1) && l.write(copie, 2));
  }
  g.mode_appel = paradi::mode_purges;
  EXPECT_ECRAN("paradi_purges", ui::the<paradi>(), [] { ui::the<paradi>().show_modal(); });
  g.mode_appel = 0;
}
// The detailed sales report, its criteria panel hidden then shown (the blinking hand off).
TEST_F(Ecrans, form59) {
  EXPECT_ECRAN("form59", ui::the<form59>(), [] { ui::the<form59>().show_modal(); }, {},
               [] { ui::the<form59>().souris_clic.set_visible(false); });
  EXPECT_ECRAN("form59_criteres", ui::the<form59>(), [] { ui::the<form59>().show_modal(); }, {}, [] {
    ui::the<form59>().souris_clic.set_visible(false);
    ui::the<form59>().montre_criteres();
  });
}
TEST_F(Ecrans, sel_ana) {
  for (int n = 1; n <= 3; ++n) CAIS_INI::ecrit_parametre(800 + n, "Groupement " + std::to_string(n));
  CAIS_INI::ecrit_parametre(821, "A C  F");
  EXPECT_ECRAN("sel_ana", ui::the<sel_ana>(), [] { ui::the<sel_ana>().show_modal(); });
}
TEST_F(Ecrans, qzistat) {
  CAIS_INI::ecrit_parametre(40, "01-03-202431-03-2024");
  for (const auto& [mode, nom] : {std::pair{4589, "qzistat_horaire"}, std::pair{25451, "qzistat_semaine"}}) {
    g.mode_appel = mode;
    EXPECT_ECRAN(nom, ui::the<qzistat>(), [] { ui::the<qzistat>().show_modal(); });
  }
}
TEST_F(Ecrans, calcfondcais) {
  EXPECT_ECRAN("calcfondcais", ui::the<calcfondcais>(), [] { ui::the<calcfondcais>().show_modal(); });
}
// The reports screen: the X's and the Z's icons each with its caption just under it.
TEST_F(Ecrans, surtick) {
  surtick& f = ui::the<surtick>();
  EXPECT_ECRAN(
      "surtick", f, [&] { f.show_modal(); }, {},
      [&] {
        for (const auto& [icone, legende] :
             {std::pair{&f.Image8, "Impression du 'X'"}, {&f.Image7, "Impression du 'Z'"}}) {
          const ui::Control* sous = nullptr;
          for (ui::Control* c : f.controls())
            if (c->kind() == ui::Kind::label && c->visible() && c->caption() == legende) sous = c;
          ASSERT_NE(sous, nullptr) << legende;
          const int centre = icone->left() + icone->width() / 2;
          EXPECT_TRUE(sous->left() <= centre && centre < sous->left() + sous->width()) << legende;
          EXPECT_TRUE(sous->top() >= icone->top() + icone->height() &&
                      sous->top() < icone->top() + icone->height() + 120)
              << legende;
        }
      });
}
TEST_F(Ecrans, ch_mois) { EXPECT_ECRAN("ch_mois", ui::the<ch_mois>(), [] { ui::the<ch_mois>().show_modal(); }); }
TEST_F(Ecrans, lisfac14) { EXPECT_ECRAN("lisfac14", ui::the<lisfac14>(), [] { ui::the<lisfac14>().show_modal(); }); }
TEST_F(Ecrans, anavent) { EXPECT_ECRAN("anavent", ui::the<anavent>(), [] { ui::the<anavent>().show_modal(); }); }
TEST_F(Ecrans, listic) { EXPECT_ECRAN("listic", ui::the<listic>(), [] { ui::the<listic>().show_modal(); }); }
TEST_F(Ecrans, sorticais) { EXPECT_ECRAN("sorticais", ui::the<sorticais>(), [] { ui::the<sorticais>().show_modal(); }); }
TEST_F(Ecrans, barret) {
  EXPECT_ECRAN("barret", ui::the<barret>(), [] {
    Module8::ouvre_barre_progression_simple(100);
    for (int i = 0; i < 37; ++i) Module8::avance_barre_progression_simple();
    ui::the<barret>().show_modal();
  });
}
TEST_F(Ecrans, menu_aidd) {
  g.indice_edition = 0;  // every tile, the forum's too
  g.textes_edition[sell_version::indice_texte(0, 1)] = "Brelun Caisse";
  EXPECT_ECRAN("menu_aidd", ui::the<menu_aidd>(), [] { ui::the<menu_aidd>().show_modal(); });
}
// The procedures base: the questions of "Important" beside the keywords, then one procedure's
// detail with its note.
TEST_F(Ecrans, bible) {
  testsupport::write_all(prog.file("kq_img_100.gif"),
                         cp1252::encode("#B#N1#QChanger le rouleau#ROuvrir le capot|Poser le rouleau|Refermer le capot"
                                        "#ZN'utilisez que du papier thermique#MImprimante#MImportant#I008#J005#\r\n"
                                        "#B#N1#QClôturer la journée#RImprimer le Z#Z#MCaisse#MImportant#I146#\r\n"));
  EXPECT_ECRAN("bible", ui::the<bible>(), [] { ui::the<bible>().show_modal(); });
  EXPECT_ECRAN("bible_detail", ui::the<bible>(), [] { ui::the<bible>().show_modal(); }, {},
               [] { ui::the<bible>().montre_detail(0); });
}
TEST_F(Ecrans, infoobulle) { EXPECT_ECRAN("infoobulle", ui::the<infoobulle>(), [] { ui::the<infoobulle>().show_modal(); }); }
TEST_F(Ecrans, temposer) { EXPECT_ECRAN("temposer", ui::the<temposer>(), [] { ui::the<temposer>().show_modal(); }); }
TEST_F(Ecrans, cpcli) { EXPECT_ECRAN("cpcli", ui::the<cpcli>(), [] { ui::the<cpcli>().show_modal(); }); }
TEST_F(Ecrans, ch_uti_bons) { EXPECT_ECRAN("ch_uti_bons", ui::the<ch_uti_bons>(), [] { ui::the<ch_uti_bons>().show_modal(); }); }
// A rental article with its note, its photo and two bookings (one rented out) of a customer.
class EcransLocation : public DossierNeuf {
 protected:
  void SetUp() override {
    DossierNeuf::SetUp();
    gesart::ferme_fichier_articles();
    bbignote::ferme_fichiers();
    ASSERT_TRUE(bbignote::ouvre_notes_articles());
    enr_memo_long note;
    note.texte = txt::pad_right("Robe longue en soie, taille 40", 40) + txt::pad_right("Housse et cintre fournis", 40) +
                 txt::pad_right("Nettoyage compris", 40) + txt::pad_right("Caution : 200 euros", 40) +
                 txt::pad_right("Retour avant 18 h", 40);
    ASSERT_EQ(bbignote::fichier_notes_articles().append_counted(2024, note.encode()), 1);
    enr_article a;
    a.reference = "ROBE";
    a.designation = "Robe de soirée";
    a.prix_vente = 35;
    a.code_famille = "B1";
    a.no_memo_notes = 1;
    ASSERT_TRUE(a.write(gesart::fichier_articles(), 2));
    enr_article_ext e;
    e.reference = "ROBE";
    ecrit_sous_champ(e.zone_complement, complement_article::unite, "location");
    ASSERT_TRUE(e.write(gesart::fichier_articles_ext(), 2));
    enr_article tete = enr_article::read(gesart::fichier_articles(), 1);
    tete.nb_fiches = 1;
    ASSERT_TRUE(tete.write(gesart::fichier_articles(), 1));
    pic::Picture photo(300, 200, pic::rgb(200, 120, 160));
    photo.rectangle(40, 40, 220, 120, pic::rgb(90, 30, 60), true);
    ASSERT_TRUE(photo.save_jpeg(donnees.file("ROBE.jpg")));
    g.article_trouve = 1;
    ASSERT_TRUE(locamodu::ouvre_location());
    const long jour = dates::day_number(dates::now().date);
    for (const char* statut : {"L", " "}) {
      enr_memo_court l = locamodu::location_vierge();
      l.cle = "C001";
      l.couleur = locamodu::couleur_nouvelle_location;
      l.zone_241 = txt::zeros(jour, 5) + txt::zeros(jour + 2, 5) + "03";
      locamodu::ecrit_zone(l, locamodu::zone::nom, "Martin Anne 75011 Paris");
      locamodu::ecrit_zone(l, locamodu::zone::telephone, "0601020304");
      locamodu::ecrit_zone(l, locamodu::zone::statut_location, statut);
      locamodu::ecrit_montant(l, locamodu::zone::montant_encaisse, 50);  // an instalment cashed
      ASSERT_GT(locamodu::ajoute_location(l), 0);
    }
  }
  void TearDown() override {
    locamodu::fichier_location().close();
    bbignote::ferme_fichiers();
    gesart::ferme_fichier_articles();
    DossierNeuf::TearDown();
  }
};

TEST_F(Ecrans, locadetail) {
  EXPECT_ECRAN("locadetail", ui::the<locadetail>(), [] {
    g.texte_travail = "LOC";
    ui::the<locadetail>().show_modal();
  });
}
TEST_F(Ecrans, evenemm) {
  evenemm& e = ui::the<evenemm>();
  // The card of a named event with its levels (the name is not asked), then the home panel.
  EXPECT_ECRAN("evenemm", e, [&] { e.show_modal(); }, {}, [&] {
    e.Timer1.set_interval(0);
    e.Label8.set_caption("Visite des caves");
    e.g1.set_text_matrix(1, 1, "  12");
    e.g1.set_text_matrix(1, 4, "Adultes");
    e.recalcul_dispo();
  });
  EXPECT_ECRAN("evenemm_accueil", e, [&] { e.show_modal(); }, {}, [&] {
    e.Timer1.set_interval(0);
    e.choisit(10);
  });
  // The reservation panel, the list of a booked group, and the month planning.
  EXPECT_ECRAN("evenemm_reservation", e, [&] { e.show_modal(); }, {}, [&] {
    e.Timer1.set_interval(0);
    e.choisit(8);
  });
  EXPECT_ECRAN("evenemm_liste", e, [&] { e.show_modal(); }, {}, [&] {
    e.Timer1.set_interval(0);
    e.choisit(8);
    e.Text1.set_text("Famille Martin");
    e.Label16.set_caption("3");
    e.choisit(15);
  });
  EXPECT_ECRAN("evenemm_planning", e, [&] { e.show_modal(); }, {}, [&] {
    e.Timer1.set_interval(0);
    e.choisit(17);
  });
}
TEST_F(EcransLocation, locadetail_note_photo) {
  for (const char* mode : {"LOC", "RET"}) {
    EXPECT_ECRAN(std::string("locadetail_") + mode, ui::the<locadetail>(), [mode] {
      g.texte_travail = mode;
      g.num_location = 1;
      ui::the<locadetail>().show_modal();
    });
  }
}
TEST_F(EcransLocation, locationn_vues) {
  const std::pair<const char*, const char*> vues[] = {
      {"locationn_encours", ""}, {"locationn_carnet", "|C|CARN"}, {"locationn_article", "|F|1"},
      {"locationn_client", "|N|00001:C001           "}};
  for (const auto& [nom, demande] : vues) {
    EXPECT_ECRAN(nom, ui::the<locationn>(), [d = demande] {
      g.titre_dialogue = d;
      ui::the<locationn>().show_modal();
    });
  }
}
TEST_F(EcransLocation, recacon_reservation) {
  g.no_article = 1;
  g.texte_travail.clear();
  recacon& p = ui::the<recacon>();
  EXPECT_ECRAN("recacon", p, [&] { p.show_modal(); }, {}, [&] {
    p.Label6.set_caption("2");
    p.affiche_resa();
  });
}
TEST_F(EcransLocation, recaconrecap) {
  EXPECT_ECRAN("recaconrecap", ui::the<recaconrecap>(), [] { ui::the<recaconrecap>().show_modal(); });
}
TEST_F(Ecrans, prestati) {
  EXPECT_ECRAN("prestati", ui::the<prestati>(), [] { ui::the<prestati>().show_modal(); });
  EXPECT_ECRAN("prestati_essai", ui::the<prestati>(), [] {
    g.texte_travail = "#88#-1";
    ui::the<prestati>().show_modal();
  }, {}, [] { ui::the<prestati>().choisit(1); });
}
TEST_F(Ecrans, etaprese) { EXPECT_ECRAN("etaprese", ui::the<etaprese>(), [] { ui::the<etaprese>().show_modal(); }); }
// The quote list on a month without quotes, the editor on a new quote.
TEST_F(Ecrans, devismenu) { EXPECT_ECRAN("devismenu", ui::the<devismenu>(), [] { ui::the<devismenu>().show_modal(); }); }
TEST_F(Ecrans, devis01) {
  const auto montre = [] {
    g.mois_devis = "0324";
    g.numero_devis = 1;
    ui::the<devis01>().show_modal();
  };
  EXPECT_ECRAN("devis01", ui::the<devis01>(), montre);
  EXPECT_ECRAN("devis01_texte", ui::the<devis01>(), montre, {}, [] { ui::the<devis01>().ouvre_saisie_texte(); });
}
TEST_F(Ecrans, etabon) { EXPECT_ECRAN("etabon", ui::the<etabon>(), [] { ui::the<etabon>().show_modal(); }); }
TEST_F(Ecrans, remch) {
  // Bank 1 named beforehand: a new folder would first ask for its code.
  recfile::File banques;
  ASSERT_TRUE(remises_cheques::ouvre_banques(banques));
  ASSERT_TRUE(remises_cheques::ecrit_code_banque(banques, 1, "BQ"));
  banques.close();
  const auto montre = [] { ui::the<remch>().show_modal(); };
  EXPECT_ECRAN("remch", ui::the<remch>(), montre);
  EXPECT_ECRAN("remch_bordereaux", ui::the<remch>(), montre, {}, [] { ui::the<remch>().affiche_historique(); });
}
TEST_F(Ecrans, fichinfo) { EXPECT_ECRAN("fichinfo", ui::the<fichinfo>(), [] { ui::the<fichinfo>().show_modal(); }); }
// The album of a customer with a landscape and a portrait photo, the portrait shown large.
TEST_F(Ecrans, histophotos) {
  g.fiche_client.code = "12";
  ASSERT_TRUE(pic::Picture(320, 240, pic::rgb(90, 140, 200)).save_jpeg(fichier_donnees("CH_12_001.jpg")));
  ASSERT_TRUE(pic::Picture(240, 300, pic::rgb(200, 120, 60)).save_jpeg(fichier_donnees("CH_12_002.jpg")));
  EXPECT_ECRAN("histophotos", ui::the<histophotos>(), [] { ui::the<histophotos>().show_modal(); });
}
TEST_F(Ecrans, etabons) { EXPECT_ECRAN("etabons", ui::the<etabons>(), [] { ui::the<etabons>().show_modal(); }); }
// Both panels open over the table, the action panel with the warning of a post other than the server.
TEST_F(Ecrans, etabons_panneaux) {
  const auto montre = [] { ui::the<etabons>().show_modal(); };
  EXPECT_ECRAN("etabons_filtre", ui::the<etabons>(), montre, {}, [] { ui::the<etabons>().affiche_filtre(); });
  g.num_poste = 2;
  EXPECT_ECRAN("etabons_actions", ui::the<etabons>(), montre, {}, [] { ui::the<etabons>().affiche_actions(); });
  g.num_poste = 0;
}
TEST_F(Ecrans, etacredit) { EXPECT_ECRAN("etacredit", ui::the<etacredit>(), [] { ui::the<etacredit>().show_modal(); }); }
TEST_F(Ecrans, detacartep) { EXPECT_ECRAN("detacartep", ui::the<detacartep>(), [] { ui::the<detacartep>().show_modal(); }); }
TEST_F(Ecrans, ptscado) { EXPECT_ECRAN("ptscado", ui::the<ptscado>(), [] { ui::the<ptscado>().show_modal(); }); }
TEST_F(Ecrans, selgabo) { EXPECT_ECRAN("selgabo", ui::the<selgabo>(), [] { ui::the<selgabo>().show_modal(); }); }
TEST_F(Ecrans, Form11) { EXPECT_ECRAN("Form11", ui::the<Form11>(), [] { ui::the<Form11>().show_modal(); }); }
TEST_F(Ecrans, Form14) { EXPECT_ECRAN("Form14", ui::the<Form14>(), [] { ui::the<Form14>().show_modal(); }); }
TEST_F(Ecrans, multi_regl) { EXPECT_ECRAN("multi_regl", ui::the<multi_regl>(), [] { ui::the<multi_regl>().show_modal(); }); }
TEST_F(Ecrans, lit_cli) { EXPECT_ECRAN("lit_cli", ui::the<lit_cli>(), [] { ui::the<lit_cli>().show_modal(); }); }
TEST_F(Ecrans, clav_num) { EXPECT_ECRAN("clav_num", ui::the<clav_num>(), [] { ui::the<clav_num>().show_modal(); }); }
TEST_F(Ecrans, saipas) { EXPECT_ECRAN("saipas", ui::the<saipas>(), [] { ui::the<saipas>().show_modal(); }); }
TEST_F(Ecrans, saisinot99) { EXPECT_ECRAN("saisinot99", ui::the<saisinot99>(), [] { ui::the<saisinot99>().show_modal(); }); }
// The currencies and VAT screen, its country panel with the flags and its "Configuration spécifique".
TEST_F(Ecrans, Form16) {
  EXPECT_ECRAN("Form16", ui::the<Form16>(), [] { ui::the<Form16>().show_modal(); });
  EXPECT_ECRAN("Form16_pays", ui::the<Form16>(), [] { ui::the<Form16>().show_modal(); }, {},
               [] { ui::the<Form16>().Command2.user_click(); });
  EXPECT_ECRAN("Form16_specifique", ui::the<Form16>(), [] { ui::the<Form16>().show_modal(); }, {},
               [] { ui::the<Form16>().bt_prog[5].user_click(); });
  // Families with sales carry the block picture in their name's cell, clear of the name.
  ASSERT_TRUE(CAIS_INI::ouvre_parametres());
  ASSERT_TRUE(CAIS_INI::ecrit_parametre(100, "Epicerie fine"));
  ASSERT_TRUE(CAIS_INI::ecrit_parametre(101, "Boulangerie"));
  devises_test::ecrit_journal(donnees.file(CAISSE::nom_journal), {{"L", "A"}, {"L", "B"}});
  EXPECT_ECRAN(
      "Form16_ventes", ui::the<Form16>(), [] { ui::the<Form16>().show_modal(); }, {},
      [] {
        const ui::Grid& g1 = ui::the<Form16>().g1;
        EXPECT_NE(g1.cell_picture(1, 1), nullptr);
        EXPECT_NE(g1.cell_picture(2, 1), nullptr);
        EXPECT_EQ(g1.cell_picture(3, 1), nullptr);
      });
}
// The tools menu, not modal, on its group with the longest captions.
TEST_F(Ecrans, form2) {
  EXPECT_ECRAN("form2", ui::the<form2>(), [] { ui::the<form2>().show(); }, {},
               [] { ui::the<form2>().montre_groupe(1); });
}
TEST_F(Ecrans, ch_mon) { EXPECT_ECRAN("ch_mon", ui::the<ch_mon>(), [] { ui::the<ch_mon>().show_modal(); }); }
TEST_F(Ecrans, ticketr) { EXPECT_ECRAN("ticketr", ui::the<ticketr>(), [] { ui::the<ticketr>().show_modal(); }); }
TEST_F(Ecrans, editavoo) { EXPECT_ECRAN("editavoo", ui::the<editavoo>(), [] { ui::the<editavoo>().show_modal(); }); }
TEST_F(Ecrans, bonctypf) { EXPECT_ECRAN("bonctypf", ui::the<bonctypf>(), [] { ui::the<bonctypf>().show_modal(); }); }
TEST_F(Ecrans, carteprep) {
  EXPECT_ECRAN("carteprep", ui::the<carteprep>(), [] {
    std::string erreur;
    bonctypf::creer_nouv_bon("Carte Crédit", "#CP#", erreur);
    ui::the<carteprep>().show_modal();
  });
}
TEST_F(Ecrans, cadoauto) { EXPECT_ECRAN("cadoauto", ui::the<cadoauto>(), [] { ui::the<cadoauto>().show_modal(); }); }
TEST_F(Ecrans, edibons) { EXPECT_ECRAN("edibons", ui::the<fenetres::edibons>(), [] { ui::the<fenetres::edibons>().show_modal(); }); }
TEST_F(Ecrans, crecado) {
  EXPECT_ECRAN("crecado", ui::the<fenetres::crecado>(), [] {
    pic::Picture(270, 400, 0xE0F0FF).save_jpeg(recfile::resolve(fichier_donnees("bc_tic_000.jpg")));
    g.texte_travail = "#0#01|Bon 30|Valable en boutique|B|C|D|30|1|30.00|{N}9900100000003";
    ui::the<fenetres::crecado>().show_modal();
  });
}
TEST_F(Ecrans, chremb) {
  g.nb_clients = 1;
  g.texte_travail = "12.50";
  EXPECT_ECRAN("chremb", ui::the<chremb>(), [] { ui::the<chremb>().show_modal(); });
}
TEST_F(Ecrans, gescred) {
  g.rang_client_ticket = 1;  // the walk-in customer: the list does not open by itself
  g.code_reglement_ticket = "CRE";
  g.total_ticket = 30;
  EXPECT_ECRAN("gescred", ui::the<gescred>(), [] { ui::the<gescred>().show_modal(); });
}

// The base set-up with the delivered styles: the lists, then the detail of the restaurant. The
// style pictures "ac_img_" are still our drawn ones.
TEST_F(Ecrans, bienvenu010) {
  // Checked while the blinking hand is off: on, it covers button 0 by design.
  EXPECT_ECRAN("bienvenu010", ui::the<bienvenu010>(), [] { ui::the<bienvenu010>().show_modal(); }, {},
               [] { ui::the<bienvenu010>().souris_clic.set_visible(false); });
}
TEST_F(Ecrans, init_1001) {
  EXPECT_ECRAN("init_1001", ui::the<init_1001>(), [] { ui::the<init_1001>().show_modal(); });
}
TEST_F(Ecrans, esthetic) {
  EXPECT_ECRAN("esthetic", ui::the<esthetic>(), [] { ui::the<esthetic>().show_modal(); });
}
// With the coloured key picture panel open over it, as a key format for the quick keys opens it.
TEST_F(Ecrans, esthetic_generateur) {
  EXPECT_ECRAN("esthetic_generateur", ui::the<esthetic>(), [] { ui::the<esthetic>().show_modal(); }, {}, [] {
    esthetic& e = ui::the<esthetic>();
    e.choisit_zone(5);
    e.g2.set_col(2);
    e.g2_Click();
  });
}
TEST_F(Ecrans, ggcoul) {
  EXPECT_ECRAN("ggcoul", ui::the<ggcoul>(), [] { ui::the<ggcoul>().show_modal(); });
}
// With the sub-category panel shown over the article list, a sub-category in it.
TEST_F(Ecrans, ges_touc_sous_categories) {
  EXPECT_ECRAN("ges_touc_sous_categories", ui::the<ges_touc>(), [] { ui::the<ges_touc>().show_modal(); }, {}, [] {
    ges_touc& e = ui::the<ges_touc>();
    e.List2.add_item("Boissons fraîches");
    e.List2.set_item_data(0, 1);
    e.affiche_sous_categories();
  });
}
TEST_F(Ecrans, ges_touc) {
  EXPECT_ECRAN("ges_touc", ui::the<ges_touc>(), [] { ui::the<ges_touc>().show_modal(); });
}
// The wide layout (48 keys) on a screen that holds its 20490 twips: a 1920 x 1080 screen shows
// 19680 of them, a 2560 x 1080 one 26240. Its key columns stand 1620 twips apart for keys 1635
// wide, so each column overlaps the next by 15 twips: those overlaps alone are let through.
TEST_F(Ecrans, ges_touc_large) {
  g.mode_ecran_large = 1;
  const std::string fautes = ecrans::verifie("ges_touc_large", ui::the<ges_touc>(),
                                             [] { ui::the<ges_touc>().show_modal(); }, {}, {}, {{2560, 1080}});
  g.mode_ecran_large = 0;
  const std::regex colonnes(
      R"(^ges_touc_large 2560x1080 : btraf\((\d+)\) \[[^\]]*\] et btraf\((\d+)\) \[[^\]]*\] se chevauchent$)");
  std::istringstream lignes(fautes);
  std::string autres;
  for (std::string l; std::getline(lignes, l);) {
    std::smatch m;
    if (std::regex_match(l, m, colonnes) && std::stoi(m[2]) == std::stoi(m[1]) + 8) continue;
    autres += l + "\n";
  }
  EXPECT_EQ(autres, "");
}
// The key detail screen on each of its tabs, for a key that sells an article and for a family key.
TEST_F(Ecrans, detabout) {
  // Key pictures of the data folder for the existing pictures' tab: a standard and a double key.
  for (int k = 0; k < 4; ++k)
    ASSERT_TRUE(pic::Picture(k % 2 ? 218 : 109, 64, pic::rgb(40 * k, 120, 200)).save_jpeg(donnees.file("bt_a_" + std::to_string(k) + ".jpg")));
  for (const char* mode : {"", detabout::famille})
    for (int onglet = 0; onglet < 4; ++onglet) {
      if (*mode && onglet != 3) continue;
      g.fiche_article = enr_article{};
      g.fiche_article.reference = *mode ? "" : "3250000000017";
      g.fiche_article.designation = "Croissant au beurre";
      g.fiche_article.zone_infos = std::string(101, ' ');
      g.texte_travail_2 = "a_2";
      EXPECT_ECRAN(std::string("detabout") + (*mode ? "_famille" : "") + "_onglet" + std::to_string(onglet),
                   ui::the<detabout>(),
                   [mode] {
                     g.texte_travail = mode;
                     ui::the<detabout>().show_modal();
                   },
                   {}, [onglet] {
                     ui::the<detabout>().montre_onglet(onglet);
                     if (onglet == 1) ui::the<detabout>().choisit_cellule(0, 1);
                   });
    }
}
TEST_F(Ecrans, config1) {
  EXPECT_ECRAN("config1", ui::the<config1>(), [] { ui::the<config1>().show_modal(); });
}
TEST_F(Ecrans, form95) { EXPECT_ECRAN("form95", ui::the<form95>(), [] { ui::the<form95>().show_modal(); }); }
TEST_F(Ecrans, menufor) { EXPECT_ECRAN("menufor", ui::the<menufor>(), [] { ui::the<menufor>().show_modal(); }); }
TEST_F(Ecrans, menufor_parametrage) {
  EXPECT_ECRAN("menufor_parametrage", ui::the<menufor>(), [] {
    g.mode_appel = menufor::mode_parametrage;
    ui::the<menufor>().show_modal();
  });
}
TEST_F(Ecrans, sortis) { EXPECT_ECRAN("sortis", ui::the<sortis>(), [] { ui::the<sortis>().show_modal(); }); }
TEST_F(Ecrans, Form5) { EXPECT_ECRAN("Form5", ui::the<Form5>(), [] { ui::the<Form5>().show_modal(); }); }
TEST_F(Ecrans, Form6) { EXPECT_ECRAN("Form6", ui::the<Form6>(), [] { ui::the<Form6>().show_modal(); }); }
TEST_F(Ecrans, tarspe) { EXPECT_ECRAN("tarspe", ui::the<tarspe>(), [] { ui::the<tarspe>().show_modal(); }); }
TEST_F(Ecrans, Form5_pages) {
  for (int page : {1, 2, 3, 5, 6, 7, 8})
    EXPECT_ECRAN("Form5_page" + std::to_string(page), ui::the<Form5>(), [] { ui::the<Form5>().show_modal(); }, {},
                 [page] { ui::the<Form5>().select_onglet(page); });
}
// Panels laid over their screens hide what lies under them: the article card's units, the cash
// movement entry, the customer card's zones, photos and tools, the tickets' criteria and seller
// attribution.
TEST_F(Ecrans, panneaux) {
  EXPECT_ECRAN("Form5_unites", ui::the<Form5>(), [] { ui::the<Form5>().show_modal(); }, {},
               [] { ui::the<Form5>().montre_unites(); });
  EXPECT_ECRAN("sorticais_saisie", ui::the<sorticais>(), [] { ui::the<sorticais>().show_modal(); }, {},
               [] { ui::the<sorticais>().affiche_detail(); });
  for (auto [nom, ouvre] : {std::pair<const char*, void (ccli::*)()>{"ccli_zones", &ccli::ouvre_zones_perso},
                            {"ccli_photos", &ccli::ouvre_photos}, {"ccli_outils", &ccli::ouvre_outils}})
    EXPECT_ECRAN(nom, ui::the<ccli>(), [] { ui::the<ccli>().show_modal(); }, {}, [o = ouvre] { (ui::the<ccli>().*o)(); });
  EXPECT_ECRAN("listic_criteres", ui::the<listic>(), [] { ui::the<listic>().show_modal(); }, {},
               [] { ui::the<listic>().bouton(10); });
  EXPECT_ECRAN("listic_vendeurs", ui::the<listic>(), [] { ui::the<listic>().show_modal(); }, {},
               [] { ui::the<listic>().modif_attrib(); });
}
// The rebuild waits long enough for the check to see its window before it closes it.
TEST_F(Ecrans, reindex) {
  const int delai = std::exchange(reindex::delai_depart, 5000);
  EXPECT_ECRAN("reindex", ui::the<reindex>(), [] { ui::the<reindex>().show_modal(); });
  reindex::delai_depart = delai;
}
TEST_F(Ecrans, verif_i) { EXPECT_ECRAN("verif_i", ui::the<verif_i>(), [] { ui::the<verif_i>().show_modal(); }); }
// The expert menu with its warning, then its list with the serial delays.
TEST_F(Ecrans, menuexp) {
  auto montre = [] {
    g.droits_utilisateur = std::string(60, '1');
    ui::the<menuexp>().show_modal();
  };
  EXPECT_ECRAN("menuexp", ui::the<menuexp>(), montre);
  EXPECT_ECRAN("menuexp_temporisation", ui::the<menuexp>(), montre, {}, [] {
    ui::the<menuexp>().Frame3.set_visible(false);
    ui::the<menuexp>().execute(25);
  });
}
TEST_F(Ecrans, ficateg) { EXPECT_ECRAN("ficateg", ui::the<ficateg>(), [] { ui::the<ficateg>().show_modal(); }); }
TEST_F(Ecrans, ficateg_choix) {
  EXPECT_ECRAN("ficateg_choix", ui::the<ficateg>(), [] {
    g.mode_appel = ficateg::mode_choix;
    ui::the<ficateg>().show_modal();
  });
}
TEST_F(Ecrans, ficateg_analyse) {
  EXPECT_ECRAN("ficateg_analyse", ui::the<ficateg>(), [] {
    g.mode_appel = ficateg::mode_analyse;
    ui::the<ficateg>().show_modal();
  });
}
TEST_F(Ecrans, artico) { EXPECT_ECRAN("artico", ui::the<artico>(), [] { ui::the<artico>().show_modal(); }); }
TEST_F(Ecrans, creartico) { EXPECT_ECRAN("creartico", ui::the<creartico>(), [] { ui::the<creartico>().show_modal(); }); }
TEST_F(Ecrans, change_typ) { EXPECT_ECRAN("change_typ", ui::the<change_typ>(), [] { ui::the<change_typ>().show_modal(); }); }
TEST_F(Ecrans, lisar2) { EXPECT_ECRAN("lisar2", ui::the<lisar2>(), [] { ui::the<lisar2>().show_modal(); }); }
// An article listed: its row's stripe under its name.
TEST_F(Ecrans, lisar2_article) {
  article_epicerie_ecrans("Savon de Marseille", 2.4);
  EXPECT_ECRAN("lisar2_article", ui::the<lisar2>(), [] { ui::the<lisar2>().show_modal(); });
}
TEST_F(Ecrans, edicbchoix) {
  EXPECT_ECRAN("edicbchoix", ui::the<edicbchoix>(), [] { ui::the<edicbchoix>().show_modal(); });
}
// The supplier list with its typed entry, the colours, and the categories as tiles.
TEST_F(Ecrans, crirap) {
  for (const char* requete : {"1:A", "3:Fournisseur", "5:2", "6:"})
    EXPECT_ECRAN(std::string("crirap_") + requete[0], ui::the<crirap>(), [requete] {
      g.texte_travail = requete;
      ui::the<crirap>().show_modal();
    });
}
TEST_F(Ecrans, detamouv) { EXPECT_ECRAN("detamouv", ui::the<detamouv>(), [] { ui::the<detamouv>().show_modal(); }); }
TEST_F(Ecrans, multiss) { EXPECT_ECRAN("multiss", ui::the<multiss>(), [] { ui::the<multiss>().show_modal(); }); }
// The detail chooser in its settings mode: no entry zone, no "Annuler", the instructions shown.
TEST_F(Ecrans, multiss_reglage) {
  g.choix_stock = "PARA";
  EXPECT_ECRAN("multiss_reglage", ui::the<multiss>(), [] { ui::the<multiss>().show_modal(); });
  g.choix_stock.clear();
}
TEST_F(Ecrans, entsto) { EXPECT_ECRAN("entsto", ui::the<entsto>(), [] { ui::the<entsto>().show_modal(); }); }
TEST_F(Ecrans, chmodar) {
  const auto montre = [] { ui::the<chmodar>().show_modal(); };
  EXPECT_ECRAN("chmodar", ui::the<chmodar>(), montre);
  EXPECT_ECRAN("chmodar_infos", ui::the<chmodar>(), montre, {}, [] {
    chmodar& f = ui::the<chmodar>();
    f.affiche_infos();
    f.Label3[chmodar::designation].set_caption("Pain de campagne aux céréales et graines");
    f.lab_photo.set_visible(true);
  });
  EXPECT_ECRAN("chmodar_recherche", ui::the<chmodar>(), montre, {}, [] { ui::the<chmodar>().Label7_Click(8); });
}
TEST_F(Ecrans, fidepot) { EXPECT_ECRAN("fidepot", ui::the<fidepot>(), [] { ui::the<fidepot>().show_modal(); }); }
// The depositors' accounts from the sales screen, every item listed: a sold one, a paid one.
TEST_F(Ecrans, depocli) {
  ASSERT_TRUE(depocc::ouvre_depot_vente());
  recfile::File& f = depocc::fichier_depot_vente();
  const char* etats[][3] = {{"Vase bleu", "", ""}, {"Lampe de chevet", "02-03-2024", ""}, {"Chaise", "03-03-2024", "04-03-2024"}};
  for (int k = 1; k <= 3; ++k) {
    enr_article_depot a;
    a.reference = depocc::code_depot(k);
    a.designation = etats[k - 1][0];
    a.date_depot = "01-02-2024";
    a.date_vente = etats[k - 1][1];
    a.prix_achat = 10 * k;
    a.prix_vente = 25 * k;
    a.zone_texte = txt::pad_right("10-03-2024" + txt::pad_right("C0042", 15) + etats[k - 1][2], 101);
    ASSERT_TRUE(a.write(f, k + 1));
  }
  enr_article_depot tete;
  tete.nb_fiches = 3;
  ASSERT_TRUE(tete.write(f, 1));
  ASSERT_TRUE(CAISSE::ecrit_parametre_local(250, "#I#1"));
  g.code_deposant.clear();
  EXPECT_ECRAN("depocli", ui::the<depocli>(), [] { ui::the<depocli>().show_modal(); });
  f.close();
}
TEST_F(Ecrans, lisart2) { EXPECT_ECRAN("lisart2", ui::the<lisart2>(), [] { ui::the<lisart2>().show_modal(); }); }
// The stock movement sheet in each direction, and the chooser of its import, plain and for pictures.
TEST_F(Ecrans, mouvstk) {
  for (const char* mode : {"S", "E"})
    EXPECT_ECRAN(std::string("mouvstk_") + mode, ui::the<mouvstk>(), [mode] {
      g.titre_dialogue = mode;
      ui::the<mouvstk>().show_modal();
    });
}
TEST_F(Ecrans, selfict) {
  for (const char* requete : {"#F#Mouve*.txt{B}", "#GGF#"})
    EXPECT_ECRAN(requete[1] == 'F' ? "selfict" : "selfict_images", ui::the<selfict>(), [requete] {
      g.texte_travail = requete;
      ui::the<selfict>().show_modal();
    });
}
TEST_F(Ecrans, lit_fou) { EXPECT_ECRAN("lit_fou", ui::the<lit_fou>(), [] { ui::the<lit_fou>().show_modal(); }); }
// The supplier order in both modes, with a row of the widest texts an analysis writes.
TEST_F(Ecrans, comfou) {
  for (const int mode : {0, 5656})
    EXPECT_ECRAN(mode == 0 ? "comfou" : "comfou_redevances", ui::the<comfou>(), [mode] {
      g.mode_appel = mode;
      ui::the<comfou>().show_modal();
      g.mode_appel = 0;
    }, {}, [] {
      comfou& c = ui::the<comfou>();
      const char* cellules[] = {"REF-0000000001", "Tournevis cruciforme isolé 1000 V PH2", "1250.00", "1300.00",
                                "50.00", "50.00", "1234.50", "61725.00"};
      for (int col = 0; col < 8; ++col) c.g1.set_text_matrix(1, col, cellules[col]);
      c.Label8.set_caption("61725.00 ");
    });
}
// The editing mode, at a text size the shop chose (at the default 14 points "Assiette
// Charcuterie" is wider than its column).
TEST_F(Ecrans, styyl) {
  g.styles_mode = 0;
  CAIS_INI::ecrit_parametre(680, "#I#12");
  EXPECT_ECRAN("styyl", ui::the<styyl>(), [] { ui::the<styyl>().show_modal(); });
}
TEST_F(Ecrans, exptcc) { EXPECT_ECRAN("exptcc", ui::the<exptcc>(), [] { ui::the<exptcc>().show_modal(); }); }
// The placement of an article of the card, with named families and a few keys already placed.
TEST_F(Ecrans, raprap) {
  enr_article a;
  a.reference = "PAC";
  a.designation = "Pain au chocolat";
  a.prix_vente = 1.2;
  seul_article_ecrans(a);
  g.no_article = 1;
  ASSERT_TRUE(CAIS_INI::ouvre_touches_rapides());
  const char* familles[] = {"Viennoiseries", "Pains spéciaux", "Boissons chaudes"};
  for (int i = 0; i < 3; ++i) {
    enr_article f;
    f.designation = familles[i];
    f.no_composition = i;
    ASSERT_TRUE(f.write(CAIS_INI::fichier_touches_rapides(), i + 2));
  }
  g.famille_touches = "a";
  ASSERT_TRUE(CAISSE::ouvre_touches_famille());
  const char* touches[] = {"Croissant", "Pain au chocolat", "Chausson aux pommes"};
  for (int k = 0; k < 3; ++k) {
    enr_article t;
    t.designation = touches[k];
    t.no_memo_notes = k + 1;
    ASSERT_TRUE(t.write(CAISSE::fichier_touches_famille(), k + 2));
  }
  EXPECT_ECRAN("raprap", ui::the<raprap>(), [] { ui::the<raprap>().show_modal(); });
  CAISSE::ferme_touches_famille();
  CAIS_INI::fichier_touches_rapides().close();
  gesart::ferme_fichier_articles();
}
// The preset family keys of a bakery style, its family names over the band.
TEST_F(Ecrans, quarnsi) {
  g.titre_dialogue = "#X#1,0,1,2,17,2,2,11,13,7,7,4,3,6,8,18,30,18,15,38,[Pains]";
  g.ligne_familles = "#G#Viennoiseries|Pains spéciaux|";
  EXPECT_ECRAN("quarnsi", ui::the<quarnsi>(), [] { ui::the<quarnsi>().show_modal(); });
}
TEST_F(Ecrans, etiqrapid) { EXPECT_ECRAN("etiqrapid", ui::the<etiqrapid>(), [] { ui::the<etiqrapid>().show_modal(); }); }
TEST_F(Ecrans, sairapart) { EXPECT_ECRAN("sairapart", ui::the<sairapart>(), [] { ui::the<sairapart>().show_modal(); }); }
// With the proposals of the business style.
const char* const kPropositionsEcrans =
    "#N#002 Baguette|A|||A|{NOSTO}|\r\n#N#002 Pain de campagne|B|||A|{NOSTO}{UNIT:kg}|\r\n"
    "#N#002 Croissant|C|||A|{NOSTO}|\r\n#N#003 Plat du jour|B|||A|{NOSTO}|\r\n#N#003 Café|H|||A|{NOSTO}|\r\n"
    "#N#003 Livraison à domicile|R|||P||\r\n";
TEST_F(Ecrans, sairapart_propositions) {
  testsupport::write_all(fichier_donnees("kq_img_100.gif"), kPropositionsEcrans);
  CAIS_INI::ecrit_parametre(2362, "#N#002");
  EXPECT_ECRAN("sairapart_propositions", ui::the<sairapart>(), [] { ui::the<sairapart>().show_modal(); });
}
TEST_F(Ecrans, saiassist) {
  testsupport::write_all(fichier_donnees("kq_img_100.gif"), kPropositionsEcrans);
  CAIS_INI::ecrit_parametre(2362, "#N#003");
  EXPECT_ECRAN("saiassist", ui::the<saiassist>(), [] { ui::the<saiassist>().show_modal(); });
}
TEST_F(Ecrans, gesplaq) { EXPECT_ECRAN("gesplaq", ui::the<gesplaq>(), [] { ui::the<gesplaq>().show_modal(); }); }
// Called from the article card for a grocery article: its label in the preview, the name whole,
// the family beside the price.
TEST_F(Ecrans, gesplaq_lait) {
  article_epicerie_ecrans("Lait demi-ecreme 1L", 1.15);
  EXPECT_ECRAN("gesplaq_lait", ui::the<gesplaq>(), [] {
    g.titre_dialogue = "#42#Lait demi-ecreme 1L|1|1|";
    ui::the<gesplaq>().show_modal();
  });
}
TEST_F(Ecrans, gesplaq_formats) {
  EXPECT_ECRAN("gesplaq_formats", ui::the<gesplaq>(), [] { ui::the<gesplaq>().show_modal(); }, {},
               [] { ui::the<gesplaq>().appel_format(); });
}
TEST_F(Ecrans, ins_logo) { EXPECT_ECRAN("ins_logo", ui::the<ins_logo>(), [] { ui::the<ins_logo>().show_modal(); }); }
TEST_F(Ecrans, ins_logo_selection) {
  EXPECT_ECRAN("ins_logo_selection", ui::the<ins_logo>(), [] {
    g.texte_travail = ins_logo::selection_seule;
    ui::the<ins_logo>().show_modal();
  });
}
TEST_F(Ecrans, edicb) {
  EXPECT_ECRAN("edicb", ui::the<edicb>(), [] { ui::the<edicb>().show_modal(); });
  // The tools panel in front of the list.
  EXPECT_ECRAN("edicb_outils", ui::the<edicb>(), [] { ui::the<edicb>().show_modal(); }, {},
               [] { ui::the<edicb>().bt_prog[5].user_click(); });
}
TEST_F(Ecrans, cclifa) { EXPECT_ECRAN("cclifa", ui::the<cclifa>(), [] { ui::the<cclifa>().show_modal(); }); }
TEST_F(Ecrans, cclicom) { EXPECT_ECRAN("cclicom", ui::the<cclicom>(), [] { ui::the<cclicom>().show_modal(); }); }
TEST_F(Ecrans, cclipres) { EXPECT_ECRAN("cclipres", ui::the<cclipres>(), [] { ui::the<cclipres>().show_modal(); }); }
TEST_F(Ecrans, pressing) { EXPECT_ECRAN("pressing", ui::the<pressing>(), [] { ui::the<pressing>().show_modal(); }); }
TEST_F(Ecrans, minimess) {
  EXPECT_ECRAN("minimess", ui::the<minimess>(), [] { ui::the<minimess>().show_modal(); });
  // From the customer card: "Créer", the repeat box, the bin and the message's state.
  EXPECT_ECRAN("minimess_carte", ui::the<minimess>(), [] {
    g.mode_appel = 1;
    ui::the<minimess>().show_modal();
    g.mode_appel = 0;
  });
}
TEST_F(Ecrans, smsann) {
  // The day before's birthdays, then the post's customer selection.
  EXPECT_ECRAN("smsann", ui::the<smsann>(), [] { ui::the<smsann>().show_modal(); });
  ASSERT_TRUE(GES_CLI::ouvre_clients());
  for (int32_t k = 1; k <= 3; ++k) {
    enr_fiche f;
    f.code = txt::zeros(k, 4);
    f.nom = "CLIENT " + std::to_string(k);
    f.telephone = "061122334" + std::to_string(k);
    ASSERT_TRUE(f.write(GES_CLI::fichier_clients(), k + 1));
  }
  enr_fiche tete = enr_fiche::read(GES_CLI::fichier_clients(), 1);
  tete.nb_fiches = 3;
  ASSERT_TRUE(tete.write(GES_CLI::fichier_clients(), 1));
  ASSERT_TRUE(selection_clients::ecrit_numeros({1, 2, 3}));
  EXPECT_ECRAN("smsann_selection", ui::the<smsann>(), [] { ui::the<smsann>().show_modal(); });
  std::filesystem::remove(selection_clients::chemin());
}
TEST_F(Ecrans, fienfant) {
  g.nb_clients = 1;
  EXPECT_ECRAN("fienfant", ui::the<fienfant>(), [] { ui::the<fienfant>().show_modal(); });
  // The entry panel on a line of the grid, then the set-up panel with a zone's detail.
  EXPECT_ECRAN("fienfant_saisie", ui::the<fienfant>(), [] { ui::the<fienfant>().show_modal(); }, {}, [] {
    fienfant& f = ui::the<fienfant>();
    f.g1.set_text_matrix(1, 9, "1");
    f.ouvre_ligne(1);
  });
  EXPECT_ECRAN("fienfant_reglage", ui::the<fienfant>(), [] { ui::the<fienfant>().show_modal(); }, {}, [] {
    fienfant& f = ui::the<fienfant>();
    f.affiche_reglage();
    f.ouvre_zone(0);
  });
}
TEST_F(Ecrans, locationn) { EXPECT_ECRAN("locationn", ui::the<locationn>(), [] { ui::the<locationn>().show_modal(); }); }
TEST_F(Ecrans, edit_com) { EXPECT_ECRAN("edit_com", ui::the<edit_com>(), [] { ui::the<edit_com>().show_modal(); }); }
TEST_F(Ecrans, deta_zones) {
  EXPECT_ECRAN("deta_zones", ui::the<deta_zones>(), [] { ui::the<deta_zones>().show_modal(); });
}
TEST_F(Ecrans, bienvenu015) {
  EXPECT_ECRAN("bienvenu015", ui::the<bienvenu015>(), [] { ui::the<bienvenu015>().show_modal(); });
}
TEST_F(Ecrans, form95g) { EXPECT_ECRAN("form95g", ui::the<form95g>(), [] { ui::the<form95g>().show_modal(); }); }
TEST_F(Ecrans, bienvenue16) { EXPECT_ECRAN("bienvenue16", ui::the<bienvenue16>(), [] { ui::the<bienvenue16>().show_modal(); }); }
TEST_F(Ecrans, init_00) {
  const char* source = std::getenv("CAISSE_SOURCE_DIR");
  ASSERT_TRUE(source);
  testsupport::write_all(prog.file("stylepar.txt"),
                         testsupport::read_all(std::string(source) + "/till/maintenance/stylepar.txt"));
  std::set<std::string> styles;
  for (int n = 0; n <= 5; ++n) styles.insert(images::nom_image_numerotee(1000 + n));
  EXPECT_ECRAN("init_00", ui::the<init_00>(), [] { ui::the<init_00>().show_modal(); }, styles);
  EXPECT_ECRAN("init_00 détail", ui::the<init_00>(), [] { ui::the<init_00>().show_modal(); }, styles,
               [] { ui::the<init_00>().g1.click_cell(0, 2); });
}

}  // namespace
