// `prestati` ("Prestations à Faire"): the work order of a service sold at the till, modal. It
// starts from the article in g.fiche_article and the ticket's customer; "Enregistrer" saves the
// order under the next number of the work-order file and answers "{FF}" + that number in six
// digits in g.texte_travail; "Annuler" (or Esc) answers "#ANNU88#". Opened with g.texte_travail
// "#88#-1" (the tools menu's try-out) it saves nothing and answers "".
#pragma once

#include <cstdint>
#include <string>

#include "common/base/rec.h"
#include "platform/ui/ui.h"

// A record of the work-order file "wprst3T3.wdo": record 1 holds in its head the last number
// given; work order n is record 100 + n.
struct enr_prestation : rec::Record<enr_prestation, 1024> {
  std::string zone_tete;     // record 1: last number; a work order: the customer number
  std::string zone_texte;    // a work order: reference (15), designation (40), description
  std::string zone_details;  // 50 characters
  int32_t numero_ticket = 0;
  std::string zone_fin;      // three zero numbers, 8 zero bytes, CR LF

  static constexpr auto layout() {
    using R = enr_prestation;
    return rec::layout(rec::text(&R::zone_tete, 10), rec::text(&R::zone_texte, 938), rec::text(&R::zone_details, 50),
                       rec::i32(&R::numero_ticket), rec::raw(&R::zone_fin, 22));
  }
};
static_assert(enr_prestation::layout().size() == 1024);

namespace prestations {
inline constexpr const char* nom_fichier_prestations = "wprst3T3.wdo";
inline constexpr int premier_bon = 100;  // work order n is record premier_bon + n
// Saves a work order under the next number, taken under the file's lock; the number, or -1
// when the file cannot be opened, locked or written.
int32_t enregistre_bon(int32_t client, const std::string& reference, const std::string& designation,
                       const std::string& description);
}  // namespace prestations

class prestati : public ui::Form {
 public:
  prestati();

  ui::Label Label1{*this, "Label1"};   // the article
  ui::Label Label2{*this, "Label2"};   // "Travail à faire :"
  ui::TextBox Text1{*this, "Text1"};   // the description of the job
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  // Button place i: 0 Enregistrer, 1 Annuler.
  void choisit(int i);

 protected:
  void load() override;
  void form_key_press(int& key_ascii) override;

 private:
  bool essai_ = false;
};
