// The vouchers' fixture: the graphic documents' folders and recording PDF printer, the voucher and
// kinds files and the editions memo file of its data folder, and printer roles that only say
// which printer was made current ("Factures" for invoices, "Bons" for vouchers).
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "common/datafiles/bbignote.h"
#include "common/vouchers/boncadomod.h"
#include "tests/graphic_printing/fixture.h"

class BonsTest : public GraphiqueTest {
 protected:
  std::vector<std::string> courantes;  // printers made current, in order
  std::vector<std::string> messages;  // every box shown
  int reponse = 7;                     // the answer to a yes/no question (6 = yes)
  std::deque<std::string> saisies;     // answers typed in text entries, in order

  void SetUp() override {
    GraphiqueTest::SetUp();
    bbignote::ferme_editions();
    g.liste_imprimantes = {"Factures", "Bons"};
    g.imprimante_redir_1 = 0;
    g.imprimante_redir_8 = 1;
    choix_printer::plateforme().rend_courante = [this](const std::string& nom) {
      courantes.push_back(nom);
      return true;
    };
    host->respond("form97", [this](ui::Driver& m) {
      messages.push_back(g.msg_texte);
      if (m.visible("Text2")) {  // a text entry: the next answer typed, none left: cancelled
        if (saisies.empty()) {
          m.key(ui::vbKeyEscape);
          return;
        }
        m.control("Text2").set_text(saisies.front());
        saisies.pop_front();
        m.key(ui::vbKeyReturn);
        return;
      }
      if (txt::starts_with(g.msg_texte, "ON|") || g.msg_reponse == 4) {
        g.msg_reponse = reponse;
        m.form().unload();
        return;
      }
      m.key(ui::vbKeyReturn);
    }, -1);
  }
  void TearDown() override {
    bbignote::ferme_editions();
    boncadomod::fichier_bons().close();
    boncadomod::fichier_types_bons().close();
    GraphiqueTest::TearDown();
  }

  // The texts drawn with their boxes, in order.
  std::vector<print::Drawn> dessins(print::Drawn::Kind k) const {
    std::vector<print::Drawn> out;
    for (const auto& m : marques())
      if (m.kind == k) out.push_back(m);
    return out;
  }
};
