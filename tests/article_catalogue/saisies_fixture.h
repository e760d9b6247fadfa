// The sale fixture with the message box's entries typed from a queue, and the fixture's articles
// counted in record 1 of the article file as the article screens read them.
#pragma once

#include <deque>
#include <string>

#include "tests/sale_entry/fixture.h"

class SaisiesVente : public VenteTest {
 protected:
  std::deque<std::string> saisies;  // typed into the message box's entry, one a showing, then Enter

  void SetUp() override {
    VenteTest::SetUp();
    reponse = [this](ui::Driver& d) {
      if (!saisies.empty()) {
        d.control("Text2").set_text(saisies.front());
        saisies.pop_front();
      }
      d.key(ui::vbKeyReturn);
    };
  }
  void compte_articles() {
    enr_article tete = enr_article::read(gesart::fichier_articles(), 1);
    tete.nb_fiches = nb_articles;
    ASSERT_TRUE(tete.write(gesart::fichier_articles(), 1));
  }
};
