// The expert menu's tests: a data folder with its parameter file and a fixed clock (05-03-2024
// 14:07, post 3, user 2), the switch store with automatic backups off, a bin folder of fake
// programs, the message box, the double confirmation and the information window answered from
// queues, and the program's end counted.
#pragma once

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <deque>
#include <string>
#include <vector>

#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/datafiles/GES_CLI.h"
#include "common/datafiles/gesart.h"
#include "common/integrity/Modclclry.h"
#include "common/posts/fin_programme.h"
#include "common/stores/CAISSE.h"
#include "common/stores/Module1.h"
#include "common/stores/m_switchi.h"
#include "platform/sys/files.h"
#include "platform/sys/sys.h"
#include "platform/ui/headless.h"
#include "tests/journal/ticket_ecrit.h"
#include "tests/support/tempdir.h"
#include "till/maintenance/menuexp.h"

class MenuExpert : public ::testing::Test {
 protected:
  static constexpr const char* annule = "#ANNULE#";  // a typed answer that cancels the box

  ui::HeadlessScope host;
  testjournal::Dossier dossier;
  testsupport::TempDir bin;
  std::vector<std::string> messages;   // every message box's text, in order
  std::deque<std::string> saisies;     // the next typed answers ("annule" cancels)
  bool au_clavier = false;             // the answers typed key by key
  std::deque<bool> oui_non;            // the next yes/no answers (yes when empty)
  std::deque<bool> confirmations;      // the next double confirmations (declined when empty)
  std::vector<std::string> questions;  // their questions
  std::vector<std::string> notices;    // the codes shown in the information window
  int fins = 0;
  std::string ancien_bin;
  menuexp& f = ui::the<menuexp>();

  void SetUp() override {
    g.droits_utilisateur = std::string(60, '1');
    for (int n = 0; n < m_switchi::nombre_switchs; ++n) m_switchi::ecrit_switch(n, 0);
    m_switchi::ecrit_switch(72, 1);  // no backup asked
    ASSERT_TRUE(m_switchi::sauve_switchs());
    Module1::ouvre_reglages();
    CAISSE::ouvre_fichier_local();
    ancien_bin = sys::bin_folder();
    sys::set_bin_folder(bin.path());
    fin_programme::reinitialise();
    fin_programme::action() = [this] { ++fins; };
    f.purge_silencieuse = 0;
    gesart::ferme_fichier_articles();
    GES_CLI::fichier_clients().close();
    host->respond(
        "form97",
        [this](ui::Driver& d) {
          messages.push_back(g.msg_texte);
          if (d.visible("Text2")) {
            std::string s;
            if (!saisies.empty()) {
              s = saisies.front();
              saisies.pop_front();
            }
            if (s == annule) {
              d.click("bt_prog", 5);
              return;
            }
            // Typed key by key, through the field's own filter, or set whole.
            if (au_clavier)
              d.focus("Text2").type(s);
            else
              d.control("Text2").set_text(s);
          } else if (txt::starts_with(g.msg_texte, "ON|")) {
            const bool oui = oui_non.empty() || oui_non.front();
            if (!oui_non.empty()) oui_non.pop_front();
            d.click("bt_prog", oui ? 6 : 4);
            return;
          }
          d.key(ui::vbKeyReturn);
        },
        -1);
    host->respond(
        "doubleoui",
        [this](ui::Driver& d) {
          questions.push_back(g.msg_texte);
          const bool oui = !confirmations.empty() && confirmations.front();
          if (!confirmations.empty()) confirmations.pop_front();
          g.msg_texte = oui ? "OUI" : "";
          d.form().unload();
        },
        -1);
    host->respond(
        "infotxt",
        [this](ui::Driver& d) {
          notices.push_back(g.texte_travail);
          d.form().unload();
        },
        -1);
  }
  void TearDown() override {
    if (f.loaded()) f.unload();
    gesart::ferme_fichier_articles();
    GES_CLI::fichier_clients().close();
    fin_programme::action() = nullptr;
    fin_programme::reinitialise();
    sys::set_bin_folder(ancien_bin);
    CAISSE::ferme_fichier_local();
  }

  // A fake program of the bin folder that writes its arguments, one a line, into nom + ".lance"
  // of the data folder when started.
  void faux_programme(const std::string& nom) {
    const std::string chemin = bin.file(nom);
    // Its arguments, then the settings request's token its environment carries, written whole.
    const std::string sortie = dossier.fichier(nom + ".lance");
    testsupport::write_all(
        chemin,
        "#!/bin/sh\n{ printf '%s\\n' \"$@\"; [ -z \"$CAISSE_JETON_PARAMETRAGE\" ] || printf 'jeton %s\\n' "
        "\"$CAISSE_JETON_PARAMETRAGE\"; } > \"" +
            sortie + ".tmp\" && mv \"" + sortie + ".tmp\" \"" + sortie + "\"\n");
    ::chmod(chemin.c_str(), 0755);
  }

  // The entries of the protected event journal, oldest first.
  static std::vector<std::string> evenements() {
    std::vector<std::string> e;
    if (!Modclclry::ouvre_journal_evenements()) return e;
    for (long k = 1; k <= Modclclry::nombre_entrees_journal(); ++k)
      e.push_back(Modclclry::lit_entree_journal(std::to_string(k)));
    return e;
  }
  // An entry is "code + stamp + user and station letters + message".
  static bool est_evenement(const std::string& entree, const std::string& texte) {
    return txt::left(entree, 2) == txt::left(texte, 2) && entree.ends_with(txt::mid(texte, 3));
  }
  static bool journalise(const std::string& texte) {
    for (const std::string& e : evenements())
      if (est_evenement(e, texte)) return true;
    return false;
  }
  // These journal lines appended, sealed as the till does.
  static void ecrit_journal(const std::vector<enr_journal_ventes>& lignes) {
    CAISSE::EcritureJournal span;
    ASSERT_TRUE(span.ok());
    for (const enr_journal_ventes& l : lignes) {
      const long n = span.reserve_ligne();
      ASSERT_TRUE(span.ecrit_ligne(n, l));
      CAISSE::vide_complement();
      g.enr_csis.sceau = Modclclry::sceau_ligne(l, g.enr_csis, n);
      ASSERT_TRUE(span.ecrit_complement(n, g.enr_csis));
    }
    ASSERT_TRUE(span.termine());
  }
  // Journal lines of these dates and types ("T" totals, "L" sold lines), one ticket each.
  static void ecrit_lignes(const std::vector<std::pair<std::string, std::string>>& lignes) {
    std::vector<enr_journal_ventes> v;
    for (const auto& [date, type] : lignes) {
      enr_journal_ventes l;
      l.date = date;
      l.heure = "10:00";
      l.type = type;
      l.code = type == "T" ? "ESP" : "A";
      l.montant = 1;
      l.num_ticket = static_cast<int32_t>(v.size() + 1);
      v.push_back(l);
    }
    ecrit_journal(v);
  }
  bool fichier(const std::string& nom) const { return sys::file_info(dossier.fichier(nom)).exists; }
  void cree(const std::string& nom, const std::string& octets = "x") const {
    testsupport::write_all(dossier.fichier(nom), octets);
  }
};
