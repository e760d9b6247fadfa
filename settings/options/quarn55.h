// `quarn55` "Claviers et Touches", heading "Articles et Stocks": fifteen options about articles
// and stock. The page shows its options with its own pair `oui` (the sliders of `ica`), saves the
// switch store itself when it closes, and a click on option 4 (the automatic distribution of
// articles on the quick keys) marks the page so that its end button blanks parameter 2020: the
// till then re-indexes its articles at its next start.
#pragma once

#include "settings/options/page_options.h"

class quarn55 : public page_options {
 public:
  quarn55();

  static constexpr int option_repartition = 4;
  static constexpr int parametre_reindex = 2020;

  // The page's own sliders: 0 "Non", 1 "Oui".
  ui::ControlArray<ui::Image> oui{*this, "oui"};
  // The distribution marker: "2020" once option 4 was clicked, "" before.
  ui::Label Label2{*this, "Label2"};

  void affiche_sww(int i, int16_t etat) override;
  bool repartition_marquee() const { return Label2.caption() == "2020"; }

 protected:
  void load() override;
  void lit_propres() override;
  void sauve_propres() override;
};
