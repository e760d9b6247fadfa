// `ini_tt` "Tabealu de suivi personnalisés": the five tracking modes of the customer card. Each
// mode has a tick (enabled), the caption of its key on the card (parameters 1907 to 1911) and a
// button that opens the design of its card (`fienfant` in its set-up mode). "Fin" writes the
// captions and the summary of parameter 1912 (ticks, count, first enabled mode), then closes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/ui.h"

namespace suivis_clients {

inline constexpr int nb_modes = 5;
inline constexpr int parametre_noms = 1907;
inline constexpr int parametre_resume = 1912;

// Parameter 1912 for the ticks of modes 1 to 5: the flags, from character 10 the count and "|",
// from character 15 the index (0 to 4) of the first ticked mode and "|" ("0|" when none), on 20
// characters.
std::string resume(const std::vector<bool>& coches);
// A key caption as written: trimmed, cut to 20 characters.
std::string nom_touche(std::string_view saisi);

}  // namespace suivis_clients

class ini_tt : public ui::Form {
 public:
  ini_tt();

  ui::Frame Frame1{*this, "Frame1"};
  ui::ControlArray<ui::CheckBox> Check6{*this, "Check6"};
  ui::ControlArray<ui::TextBox> Text3{*this, "Text3"};
  ui::ControlArray<ui::Button> Command2{*this, "Command2"};
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  // Writes the captions and parameter 1912 and closes; a failed write is said and the screen
  // stays open.
  void enregistre_suivis();
  // Opens the design of mode i's card (0 to 4).
  void parametre_suivi(int i);

 protected:
  void load() override;
};
