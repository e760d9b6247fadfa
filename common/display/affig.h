// The customer second screen: the ticket being rung up on the right half, the promotion slides
// in three zones on the left half. Places are those of a 1024 x 768 screen, scaled when the
// window loads. It never takes the keyboard focus: none of its controls can hold it.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "common/display/gesaff.h"
#include "platform/ui/ui.h"

class affig : public ui::Form {
 public:
  affig();

  ui::ControlArray<ui::Image> fond3{*this, "fond3"};
  ui::ControlArray<ui::Label> pub{*this, "pub"};
  ui::Line Line1{*this, "Line1"};
  ui::Image Image1{*this, "Image1"};
  ui::Label affic2{*this, "affic2"};
  ui::Label Label1{*this, "Label1"};
  ui::Grid gaf1{*this, "gaf1"};
  ui::Label Label3{*this, "Label3"};
  ui::Label affic3{*this, "affic3"};
  ui::Timer Timer_affig{*this, "Timer_affig"};

  // Shows one slide: durations, layout, then each zone's items in order.
  void montre_diapo(const gesaff::Diapo& diapo);
  // Brings the right half's background, amount boxes and captions above the left half.
  void premier_plan_droite();

  // Width and height in twips of a text in a font (lines split at line ends). The default
  // measures with the page printer's font metrics; tests may set their own.
  using MesureTexte = std::function<std::pair<double, double>(const ui::Font&, const std::string&)>;
  static void regle_mesure_texte(MesureTexte mesure);

 protected:
  void load() override;

 private:
  void applique_element(int zone, const gesaff::Element& e);
  // A promotion label takes the size of its text; its left edge stays.
  void ajuste_taille(int zone);
  void place_verticalement(int zone);
};
