// The sales screen on the headless host over a data folder and a program folder of their own
// (tests/payment's folder fixture: parameters, fixed clock, integrity key), the sale relays as
// the program wires them, and the message box answered and recorded.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/base/cp1252.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/datafiles/journal_records.h"
#include "platform/ui/headless.h"
#include "tests/payment/lignes.h"
#include "tests/support/tempdir.h"
#include "till/sale_entry/vente.h"
#include "till/sales_screen/branche_ecran_vente.h"
#include "till/sales_screen/formcais1.h"
#include "till/ticket/courant.h"

class EcranCaisse : public ::testing::Test {
 protected:
  lignes::Dossier d{{{2026, 12, 15}, 10, 0, 0}};
  ui::HeadlessScope host;
  formcais1& f = ui::the<formcais1>();
  std::vector<std::string> messages;
  int reponse = 6;            // message box: 6 clicks yes, 7 clicks no
  std::vector<int> reponses;  // answers taken first, one per question
  std::string saisie;         // typed into an entry question, when not empty
  std::function<void()> pendant_message;  // runs while a message box is open, before its answer

  void SetUp() override {
    branche_ecran_vente();
    host->respond("form97", [this](ui::Driver& m) {
      messages.push_back(g.msg_texte);
      if (pendant_message) pendant_message();
      int r = reponse;
      if (!reponses.empty()) {
        r = reponses.front();
        reponses.erase(reponses.begin());
      }
      if (!saisie.empty() && m.visible("Text2")) m.control("Text2").set_text(saisie);
      if (g.msg_reponse == 4) m.click("bt_prog", r == 6 ? 6 : 4);
      else m.key(ui::vbKeyReturn);
    }, -1);
    vente::relais() = vente::relais_par_defaut();
    ticket::courant().vide_lignes();
    f.initialise_ticket();
  }
  void TearDown() override {
    vente::relais() = vente::relais_par_defaut();
    f.unload();
  }

  // The paper image, one item per line.
  static std::vector<std::string> papier() {
    std::vector<std::string> out = txt::split(g.ligne_papier, "\r\n");
    if (!out.empty() && out.back().empty()) out.pop_back();
    return out;
  }
  std::string journal() const { return testsupport::read_all(d.programme.file("W_seco99se.wdo")); }
  // The tickets whose lines of the sales journal past its first `debut` lines sold `reference`.
  static std::vector<int32_t> tickets_vendant(long debut, const std::string& reference) {
    std::vector<int32_t> tickets;
    if (!CAISSE::ouvre_journal()) return tickets;
    recfile::File& j = CAISSE::fichier_journal();
    for (long r = debut + 2; r <= std::min<long>(CAISSE::nombre_lignes_journal(), j.count() - 1) + 1; ++r) {
      const enr_journal_ventes l = enr_journal_ventes::read(j, r);
      if (txt::trim(l.reference) == reference &&
          std::find(tickets.begin(), tickets.end(), l.num_ticket) == tickets.end())
        tickets.push_back(l.num_ticket);
    }
    return tickets;
  }
  // Record r (from 1) of a file image of `taille`-byte records.
  static std::string enr(const std::string& octets, long r, size_t taille = 256) {
    return octets.substr(static_cast<size_t>(r - 1) * taille, taille);
  }
};
