// A room plan of the data folder whose tables have the given captions (and picture kinds), one
// after the other; the message boxes of the restaurant screens answered.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/base/globals.h"
#include "common/restaurant/plan_mod.h"
#include "platform/ui/headless.h"

inline void ecrit_plan_tables(const std::vector<std::string>& libelles, const std::vector<float>& genres = {}) {
  ASSERT_TRUE(plan_mod::ouvre_plan_salle());
  recfile::File& f = plan_mod::fichier_plan_salle();
  enr_plan_table tete = enr_plan_table::read(f, 1);
  tete.couleur_texte = static_cast<int32_t>(libelles.size());
  ASSERT_TRUE(tete.write(f, 1));
  for (size_t k = 0; k < libelles.size(); ++k) {
    enr_plan_table t;
    t.libelle = libelles[k];
    t.gauche = 300 + 1500 * static_cast<int>(k);
    t.haut = 500;
    t.largeur = t.hauteur = 1142;
    t.taille_police = 18;
    t.police = "arial";
    if (k < genres.size()) t.image = genres[k];
    ASSERT_TRUE(t.write(f, static_cast<long>(k) + 2));
  }
  f.close();
}

// Answers every message box, its text kept in `messages`: an entry question with `saisie()`
// ("\x1b" cancels it), a yes/no question with `*reponse` (6 yes, 7 no), a notice with Enter.
inline void repond_messages(ui::Headless& host, std::vector<std::string>& messages,
                            std::function<std::string()> saisie, const int* reponse) {
  host.respond("form97", [&messages, saisie, reponse](ui::Driver& m) {
    messages.push_back(g.msg_texte);
    if (m.visible("Text2")) {
      const std::string s = saisie();
      if (s == "\x1b") {
        m.key(ui::vbKeyEscape);
        return;
      }
      m.control("Text2").set_text(s);
      m.key(ui::vbKeyReturn);
      return;
    }
    if (g.msg_reponse == 4) {
      g.msg_reponse = *reponse;
      m.form().unload();
      return;
    }
    m.key(ui::vbKeyReturn);
  }, -1);
}
