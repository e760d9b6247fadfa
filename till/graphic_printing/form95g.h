// `form95g` "Paramètrage du ticket graphique": the 16 head and foot lines of the graphic ticket
// (zones 0-7 header, 8-15 footer, records 2-17 of "W_FE1032.WDO") with their font, size and
// styles on a preview, the logo (record 25, "logtcgrf.bmp", parameter 2640) and a test print.
// Zone changes stay on the preview labels until "Fin" or "Tester"; the logo buttons write
// record 25 at once.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/picture/picture.h"
#include "platform/ui/grid.h"
#include "platform/ui/ui.h"

namespace form95g_regles {

inline constexpr int kZones = 16;
inline constexpr long kEnregistrementLogo = 25;
inline constexpr int kLargeurLogoMax = 3700;  // twips
inline constexpr std::array<const char*, 9> kTaillesListe = {"6.00",  "8.25",  "9.75",  "12.00", "14.00",
                                                             "18.00", "24.00", "36.00", "48.00"};

struct Zone {
  std::string texte;  // trailing blanks removed
  int32_t x = 0, y = 0;
  bool gras = false, italique = false, souligne = false;
  double taille = 9;
  std::string police;  // trimmed
};

// Zone z from record z + 2 of the open graphic header store.
std::array<Zone, kZones> lit_zones();
// Records 2-17 (styles -1 or 0) and, for zones 0 to 4, parameters 300 + 2z and 301 + 2z. False
// when the store could not be opened or a write failed.
bool enregistre_zones(const std::array<Zone, kZones>& zones);

// A font size as the size list shows it ("10.00").
std::string taille_affichee(double taille);
// The text box question of zone z, offering its current text.
std::string question_zone(int zone, const std::string& texte);
// The zone's new text after the text box: the answer trimmed when validated (an empty answer
// empties the line), nothing when the box was cancelled (answer 2).
std::optional<std::string> texte_repondu(int reponse, const std::string& texte);

// A picture wider than 3700 twips (15 twips a pixel) sampled down to 3700 twips wide with the
// same proportions; a narrower one unchanged. `largeur` and `hauteur` receive the twips.
pic::Picture reduit_logo(const pic::Picture& source, int& largeur, int& hauteur);

}  // namespace form95g_regles

class form95g : public ui::Form {
 public:
  form95g();

  ui::PictureBox Picture1{*this, "Picture1"};
  ui::ControlArray<ui::Label> Etiquette1{*this, "Etiquette1"};
  ui::Image plogo{*this, "plogo"};
  ui::Label corps2{*this, "corps2"};
  ui::Grid g1{*this, "g1"};
  ui::Grid g2{*this, "g2"};
  ui::ComboBox Lde1{*this, "Lde1"};
  ui::ComboBox lde2{*this, "lde2"};
  ui::CheckBox Option1{*this, "Option1"};
  ui::CheckBox Option2{*this, "Option2"};
  ui::CheckBox Option3{*this, "Option3"};
  ui::ControlArray<ui::Image> oui{*this, "oui"};
  ui::ControlArray<ui::Label> Label1{*this, "Label1"};
  ui::Frame Frame1{*this, "Frame1"};
  ui::DriveListBox Drive1{*this, "Drive1"};
  ui::DirListBox Dir1{*this, "Dir1"};
  ui::FileListBox File1{*this, "File1"};
  ui::Shape Shape1{*this, "Shape1"};
  ui::Image provpic{*this, "provpic"};
  ui::Label Label6{*this, "Label6"};
  ui::PictureBox Picture2{*this, "Picture2"};
  ui::CheckBox Check2{*this, "Check2"};
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  int zone_courante() const { return zone_; }

  void init_listes();
  void affiche_logo();
  void affiche_oui();
  void charge_zones();
  void affiche_zone();
  bool enregistre_zones();
  void edite_zone(int zone);
  void bt_prog_Click(int index);
  void choisit_logo();
  void termine();
  void valide_logo();
  void annule_logo();
  void teste_impression();

 protected:
  void load() override;

 private:
  void ajuste(ui::Label& l);
  void va_au_dossier(const std::string& chemin);
  int zone_ = 0;
};
