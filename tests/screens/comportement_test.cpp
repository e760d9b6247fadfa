// Screens driven through the Qt host as a person drives them: keys and clicks sent to the
// native windows (offscreen platform), the window system's close, Escape as each screen gives it
// a meaning or none.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTableWidget>
#include <QTimer>
#include <QWindow>
#include <QtTest/QTest>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "common/base/dates.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/dialogs/doubleoui.h"
#include "common/framework/form97.h"
#include "common/peripherals/reedit.h"
#include "common/peripherals/tm6000.h"
#include "common/posts/sortilog.h"
#include "common/stores/CAISSE.h"
#include "common/stores/CAIS_INI.h"
#include "common/stores/m_switchi.h"
#include "platform/picture/picture.h"
#include "platform/ui/qt/qt_widgets.h"
#include "tests/screens/dossier_neuf.h"
#include "tests/screens/ecran_rendu.h"
#include "tests/support/tempdir.h"
#include "common/peripherals/icc.h"
#include "till/article_tools/ch_crea.h"
#include "common/articles/lisar2.h"
#include "till/day_closure/calcfondcais.h"
#include "till/day_closure/surtick.h"
#include "till/held_tickets/rapatt.h"
#include "till/sales_companions/rapattnn.h"
#include "till/held_tickets/editick.h"
#include "till/payment/Form14.h"
#include "till/sales_screen/formcais1.h"
#include "till/ticket/courant.h"

namespace {

class Comportement : public DossierNeuf {
 protected:
  std::unique_ptr<ui::QtHost> host;
  std::vector<std::string> messages;  // message box texts, answered with Enter

  void SetUp() override {
    DossierNeuf::SetUp();
    host = std::make_unique<ui::QtHost>(0, 1280, 1024);
    ui::set_host(host.get());
  }
  void TearDown() override {
    for (ui::Form* f : std::initializer_list<ui::Form*>{&ui::the<Form14>(), &ui::the<form97>(), &ui::the<doubleoui>(),
                                                        &ui::the<reedit>(), &ui::the<sortilog>(), &ui::the<surtick>(),
                                                        &ui::the<formcais1>()})
      f->unload();
    ui::set_host(nullptr);
    host.reset();
    DossierNeuf::TearDown();
  }

  QWindow* fenetre(ui::Form& f) {
    QWidget* w = ui::qt_window(*host, f);
    return w ? w->windowHandle() : nullptr;
  }

  // Shows `f` modally; `pendant` runs once it is on screen; a message box that comes up is
  // answered with Enter and its text kept. Returns false when the window never showed.
  bool modal(ui::Form& f, const std::function<void()>& montre, const std::function<void()>& pendant) {
    bool fait = false, trop_long = false;
    QTimer guet;
    guet.setInterval(20);
    QObject::connect(&guet, &QTimer::timeout, [&] {
      ui::Form& boite = ui::the<form97>();
      if (&f != &boite && boite.loaded() && boite.visible() && fenetre(boite)) {
        messages.push_back(g.msg_texte);
        QTest::keyClick(fenetre(boite), Qt::Key_Return);
        return;
      }
      if (!fait && f.loaded() && f.visible() && fenetre(f) && fenetre(f)->isVisible()) {
        fait = true;
        pendant();
      }
    });
    QTimer limite;
    limite.setSingleShot(true);
    QObject::connect(&limite, &QTimer::timeout, [&] {
      trop_long = true;
      f.unload();
    });
    guet.start();
    limite.start(8000);
    montre();
    guet.stop();
    EXPECT_FALSE(trop_long) << f.name();
    return fait;
  }

  void ouvre_ecran_vente() {
    formcais1::services() = {[] {}, [] {}, [] {}, [] {}, [] {}};
    g.preparation_faite = 0;
    formcais1& f = ui::the<formcais1>();
    f.unload();
    f.show();
    host->sync();
  }
};

// The ticket's total as the sales screen shows it: the change window's sum due.
void montre_total(const char* total) {
  ticket::Courant::Montants m;
  m.total = total;
  ticket::courant().montre_montants(m);
}

TEST_F(Comportement, TheChangeWindowTakesTypedDigitsAtOnceAndItsIconValidates) {
  montre_total("12.15");
  Form14& f = ui::the<Form14>();
  std::string saisi, legende;
  ASSERT_TRUE(modal(f, [&] { f.show_modal(); }, [&] {
    QTest::keyClick(fenetre(f), Qt::Key_5);
    QTest::keyClick(fenetre(f), Qt::Key_0);
    saisi = f.Text4[0].text();
    legende = f.Label3[2].caption();
    QWidget* icone = ui::qt_widget(*host, f.im_prog[0]);
    QTest::mouseClick(fenetre(f), Qt::LeftButton, Qt::NoModifier, icone->geometry().center());
  }));
  EXPECT_EQ(saisi, "50");
  EXPECT_EQ(legende, " A rendre");
  EXPECT_FALSE(f.loaded());  // validated by the icon's click
  EXPECT_DOUBLE_EQ(g.montant_remis, 50);
}

TEST_F(Comportement, EscapeClosesOrNotAsEachWindowSays) {
  // The message box: result 2 in every mode.
  for (int mode : {0, 1, 4, 128 + 4}) {
    g.msg_texte = "Question";
    g.msg_reponse = mode;
    ui::Form& b = ui::the<form97>();
    EXPECT_TRUE(modal(b, [&] { b.show_modal(); }, [&] { QTest::keyClick(fenetre(b), Qt::Key_Escape); }));
    EXPECT_FALSE(b.loaded()) << mode;
    EXPECT_EQ(g.msg_reponse, 2) << mode;
  }
  // The change window validates.
  montre_total("0.00");
  Form14& rendu = ui::the<Form14>();
  EXPECT_TRUE(modal(rendu, [&] { rendu.show_modal(); }, [&] { QTest::keyClick(fenetre(rendu), Qt::Key_Escape); }));
  EXPECT_FALSE(rendu.loaded());
  // The till reports close.
  surtick& editions = ui::the<surtick>();
  EXPECT_TRUE(modal(editions, [&] { editions.show_modal(); }, [&] { QTest::keyClick(fenetre(editions), Qt::Key_Escape); }));
  EXPECT_FALSE(editions.loaded());
  // The held-ticket lists, the float count, the article list, the unknown-code dialog, the double
  // confirmation and the reprint chooser close, whatever has the focus.
  for (ui::Form* f : std::initializer_list<ui::Form*>{&ui::the<rapatt>(), &ui::the<rapattnn>(), &ui::the<calcfondcais>(),
                                                      &ui::the<lisar2>(), &ui::the<ch_crea>(), &ui::the<doubleoui>(),
                                                      &ui::the<reedit>()}) {
    EXPECT_TRUE(modal(*f, [&] { f->show_modal(); }, [&] { QTest::keyClick(fenetre(*f), Qt::Key_Escape); })) << f->name();
    EXPECT_FALSE(f->loaded()) << f->name();
  }
  // The exit dialog closes with the till kept open, as its "Annuler" does.
  g.texte_travail = "#FIN#";
  sortilog& sortie = ui::the<sortilog>();
  EXPECT_TRUE(modal(
      sortie, [&] { sortie.show_modal(); }, [&] { QTest::keyClick(fenetre(sortie), Qt::Key_Escape); }));
  EXPECT_FALSE(sortie.loaded());
  EXPECT_EQ(g.texte_travail, "#NSS#");
  // The cheque printing, whatever has the focus, closes as its "Fin" does.
  g.montant_travail = 12.5;
  tm6000& cheque = ui::the<tm6000>();
  EXPECT_TRUE(modal(
      cheque, [&] { cheque.show_modal(); }, [&] { QTest::keyClick(fenetre(cheque), Qt::Key_Escape); }));
  EXPECT_FALSE(cheque.loaded());
}

// A dialog closed by the window system (Alt+F4, its close box) is no validation: the change
// window's caller gives the payment up (its validation is one), a message box answers a cancel.
TEST_F(Comportement, ClosedByTheWindowSystemADialogIsACancel) {
  montre_total("12.15");
  bool paye = true;
  Form14& f = ui::the<Form14>();
  ASSERT_TRUE(modal(
      f, [&] { paye = rendu::montre_Form14(); },
      [&] {
        QTest::keyClick(fenetre(f), Qt::Key_5);
        fenetre(f)->close();
      }));
  EXPECT_FALSE(f.loaded());
  EXPECT_FALSE(paye);
  montre_total("0.00");
  ASSERT_TRUE(modal(
      f, [&] { paye = rendu::montre_Form14(); }, [&] { QTest::keyClick(fenetre(f), Qt::Key_Escape); }));
  EXPECT_TRUE(paye);
  // A message box so closed answers as Escape does: a cancel with no text (a question that
  // asks a cheque's reference would otherwise take the question for the reference).
  for (int mode : {4, 128 + 1}) {
    g.msg_texte = "Entrez la référence du cheque (Max 25 caracteres) ?";
    g.msg_reponse = mode;
    ui::Form& b = ui::the<form97>();
    EXPECT_TRUE(modal(
        b, [&] { b.show_modal(); }, [&] { fenetre(b)->close(); }))
        << mode;
    EXPECT_FALSE(b.loaded()) << mode;
    EXPECT_EQ(g.msg_reponse, 2) << mode;
    EXPECT_EQ(g.msg_texte, "") << mode;
  }
}

TEST_F(Comportement, TheSalesScreensCloseBoxLeavesByTheExitKeysWay) {
  ouvre_ecran_vente();
  formcais1& f = ui::the<formcais1>();
  ASSERT_TRUE(f.visible());
  // An open ticket: the close box says so and the ticket stays, with its number.
  g.total_ticket = 12.5;
  g.ticket_vide = 0;
  ticket::courant().ajoute_ligne("ARTICLE TEST       12.50");
  const std::string numero = f.lab_no_ticket.caption();
  bool ferme = false;
  QTimer guet;
  guet.setInterval(20);
  QObject::connect(&guet, &QTimer::timeout, [&] {
    ui::Form& boite = ui::the<form97>();
    if (boite.loaded() && fenetre(boite)) {
      messages.push_back(g.msg_texte);
      QTest::keyClick(fenetre(boite), Qt::Key_Return);
    }
  });
  guet.start();
  ferme = fenetre(f)->close();
  guet.stop();
  EXPECT_FALSE(ferme);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0],
            "Vous avez un ticket en cours, vous devez le valider, si c'est une erreur, validez le ticket par un mode de "
            "reglement et ensuite générez un avoir ");
  EXPECT_TRUE(f.loaded() && f.visible());
  EXPECT_EQ(f.ticket.list_count(), 1);
  EXPECT_EQ(f.lab_no_ticket.caption(), numero);

  // Without a ticket: the exit dialog; closed by the window system, the till goes on.
  g.total_ticket = 0;
  g.ticket_vide = -1;
  ticket::courant().vide_lignes();
  sortilog& sortie = ui::the<sortilog>();
  bool vue = false;
  QTimer::singleShot(0, [&] {});
  QTimer guet2;
  guet2.setInterval(20);
  QObject::connect(&guet2, &QTimer::timeout, [&] {
    if (sortie.loaded() && fenetre(sortie) && fenetre(sortie)->isVisible()) {
      vue = true;
      fenetre(sortie)->close();  // the window system closes the dialog: a cancel
    }
  });
  guet2.start();
  fenetre(f)->close();
  guet2.stop();
  EXPECT_TRUE(vue);
  EXPECT_FALSE(sortie.loaded());
  EXPECT_TRUE(f.loaded());
  // The sales screen takes keys again.
  QTest::keyClick(fenetre(f), Qt::Key_7);
  EXPECT_EQ(g.saisie, "7");
}

// The amount display as drawn: green digits on its black box, in the segment drawing and in the
// text label, with a ticket open.
TEST_F(Comportement, TheAmountDisplayShowsGreenDigitsOnBlack) {
  ouvre_ecran_vente();
  formcais1& f = ui::the<formcais1>();
  for (int texte : {0, 1}) {
    SCOPED_TRACE(texte);
    g.afficheur_texte = texte;
    g.total_ticket = 88.88;
    g.mode_affichage_total = 1;
    f.affiche_afficheur();
    host->sync();
    const pic::Picture vue = host->grab(f);
    const QRect r = ui::qt_widget(*host, f.affiledd)->geometry();
    int vert = 0, noir = 0;
    for (int y = r.top() + 2; y < r.bottom() - 2; ++y)
      for (int x = r.left() + 2; x < r.right() - 2; ++x) {
        const pic::Colour c = vue.point(x, y);
        const int rouge = c & 0xFF, v = (c >> 8) & 0xFF, bleu = (c >> 16) & 0xFF;
        if (v > 150 && rouge < 200 && bleu < 200 && v > rouge + 40) ++vert;
        else if (rouge < 60 && v < 60 && bleu < 60) ++noir;
      }
    const int aire = (r.width() - 4) * (r.height() - 4);
    EXPECT_GT(noir, aire / 2) << "fond noir";
    EXPECT_GT(vert, aire / 40) << "chiffres verts";
  }
  g.afficheur_texte = 0;
  g.total_ticket = 0;
}

// The correction grid as drawn: the stripes at the bottom left of their cells whatever the
// text's alignment, the trash centred in its cell, and the header row kept while the arrows
// scroll the lines.
TEST_F(Comportement, TheCorrectionGridPlacesItsPicturesAndKeepsItsHeader) {
  ui::ListBox& remise = ressources().List1;
  remise.clear();
  for (const char* t : {"#numti:05-03-2024 - N° : 00042", "#total:30.00", "#okpli:Ok pour les lignes"}) remise.add_item(t);
  for (int i = 0; i < 30; ++i) remise.add_item(txt::pad_right("Article " + std::to_string(i), 20) + "+    1.00 A");
  editick& f = ui::the<editick>();
  ASSERT_TRUE(modal(f, [&] { f.show_modal(); }, [&] {
    host->sync();
    auto* t = static_cast<QTableWidget*>(ui::qt_widget(*host, f.g1));
    ASSERT_NE(t, nullptr);
    const QImage image = t->viewport()->grab().toImage();
    const QColor bande(232, 240, 255);  // the stripe of odd rows
    const auto couleur = [&](int x, int y) { return QColor(image.pixel(x * image.width() / t->viewport()->width(),
                                                                      y * image.height() / t->viewport()->height())); };
    // Column 1's text is centred on its height: its stripe lies on the cell's bottom line.
    const QRect montant = t->visualItemRect(t->item(1, 1));
    EXPECT_EQ(couleur(montant.left() + 2, montant.bottom() - 1), bande);
    EXPECT_NE(couleur(montant.left() + 2, montant.top() + 1), bande);
    // The trash: as much blank on its left as on its right.
    const QRect poubelle = t->visualItemRect(t->item(1, 4));
    const QColor fond = couleur(poubelle.left() + 2, poubelle.top() + 2);
    const int fin = std::min(poubelle.right(), t->viewport()->width() - 1) - 2;  // grid lines left out
    ASSERT_GT(fin, poubelle.center().x() + 10);
    int gauche = poubelle.right(), droite = poubelle.left();
    for (int x = poubelle.left() + 2; x <= fin; ++x)
      for (int y = poubelle.top() + 2; y <= poubelle.bottom() - 2; ++y)
        if (couleur(x, y) != fond) {
          gauche = std::min(gauche, x);
          droite = std::max(droite, x);
        }
    ASSERT_LT(gauche, droite);
    EXPECT_NEAR((gauche + droite) / 2.0, poubelle.center().x(), 2.0);

    f.Picture2.user_click();
    host->sync();
    EXPECT_FALSE(t->isRowHidden(0));
    EXPECT_TRUE(t->isRowHidden(1));
    EXPECT_FALSE(t->isRowHidden(11));
    f.Picture1.user_click();
    host->sync();
    EXPECT_FALSE(t->isRowHidden(1));
    f.unload();
  }));
}

// The screens' pictures are written by the suite's own PNG writer: they read back point for
// point, whether the picture fits one IDAT chunk or needs several, and a file that cannot be made
// is said so.
TEST(ImagesEcrans, ThePngReadsBackPointForPoint) {
  ecrans::application();
  testsupport::TempDir dossier;
  for (const auto& [largeur, hauteur] : std::vector<std::pair<int, int>>{{7, 5}, {1, 1}, {301, 257}}) {
    SCOPED_TRACE(std::to_string(largeur) + "x" + std::to_string(hauteur));
    pic::Picture image(largeur, hauteur);
    uint32_t graine = 12345;  // noise: the compressed rows overflow the writer's buffer
    for (int y = 0; y < hauteur; ++y)
      for (int x = 0; x < largeur; ++x) {
        graine = graine * 1103515245u + 12345u;
        image.set_point(x, y, static_cast<pic::Colour>((graine >> 8) & 0xFFFFFF));
      }
    const std::string chemin = dossier.file("image.png");
    ASSERT_TRUE(ecrans::ecrit_png(image, chemin));
    pic::Picture relue;
    ASSERT_TRUE(relue.load(chemin));
    ASSERT_EQ(relue.width(), largeur);
    ASSERT_EQ(relue.height(), hauteur);
    int differents = 0;
    for (int y = 0; y < hauteur; ++y)
      for (int x = 0; x < largeur; ++x) differents += relue.point(x, y) != image.point(x, y);
    EXPECT_EQ(differents, 0);
  }
  EXPECT_FALSE(ecrans::ecrit_png(pic::Picture(2, 2), dossier.file("absent/image.png")));
  EXPECT_FALSE(ecrans::ecrit_png(pic::Picture(), dossier.file("vide.png")));
}

}  // namespace

