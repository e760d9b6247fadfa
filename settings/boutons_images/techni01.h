// `techni01` "Modification des boutons": the personal button pictures of the program folder. The
// ten personal colour buttons, the catalogue of numbered pictures 49 to a page, a new picture
// drawn in the picture editor, made in the key designer `edicon1` or composed by `caphoto`, any
// picture opened in the editor and shown again once the editor has saved it, and the erasing of
// numbered pictures.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/ui/ui.h"

class techni01 : public ui::Form {
 public:
  techni01();

  static constexpr int boites = 49;
  static constexpr int derniere_page = 931;  // offset of the last page: positions 932 to 980
  // Per-post key naming the picture editor; blank: the desktop's program for the file's type.
  static constexpr const char* cle_editeur = "EDITEUR-IMAGES";
  static constexpr const char* editeur_defaut = "xdg-open";

  ui::ControlArray<ui::Image> bt{*this, "bt"};
  ui::Label Label1{*this, "Label1"};
  ui::Label Label3{*this, "Label3"};
  ui::Label Label4{*this, "Label4"};
  ui::Label Label5{*this, "Label5"};
  ui::Label Label10{*this, "Label10"};
  ui::ControlArray<ui::Image> bx{*this, "bx"};
  ui::Image label8{*this, "label8"};
  ui::Image label9{*this, "label9"};
  ui::Label Label7{*this, "Label7"};
  ui::Label Label6{*this, "Label6"};
  ui::Frame Frame1{*this, "Frame1"};
  ui::Label Label2{*this, "Label2"};
  ui::TextBox Text1{*this, "Text1"};
  ui::Timer Timer1{*this, "Timer1"};
  ui::Timer Timer2{*this, "Timer2"};
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  static constexpr const char* message_non_ecrit =
      "L'image n'a pas pu être écrite : le dossier du programme est inaccessible ou plein.";
  static constexpr const char* message_non_efface = "Le bouton n'a pas pu être effacé : le fichier est protégé.";
  static constexpr const char* message_editeur =
      "Le programme de dessin n'a pas pu être lancé. Vérifiez le programme choisi pour ce poste.";

  void charge_perso();
  void lit_bout();
  void page_precedente();
  void page_suivante();
  void bascule_effacement();
  bool effacement() const { return effacement_; }
  // The name entry for creation mode 1 (editor), 2 (key designer) or 3 (composer).
  void demande_nom(int mode);
  void annule_nom();
  void cree_bouton_perso();
  void double_clic_perso(int i);
  void double_clic_boite(int i);
  int decalage() const { return decalage_; }
  // The file name of catalogue position p (1-based), "" when none.
  const std::string& emplacement(int p) const { return emplacements_.at(p); }

 protected:
  void load() override;

 private:
  // One edit watched: its file, its time when the edit started, the box that shows it.
  struct Veille {
    std::string fichier;
    std::filesystem::file_time_type temps;
    ui::Image* boite;
  };
  void surveille(std::vector<Veille>& veilles, ui::Timer& t, const std::string& nom, ui::Image& boite);
  void verifie(std::vector<Veille>& veilles, ui::Timer& t);
  bool lance_editeur(const std::string& nom);
  void bouton(int i);

  int decalage_ = 0;
  bool effacement_ = false;
  std::vector<std::string> emplacements_ = std::vector<std::string>(1001);
  std::vector<Veille> veilles_perso_, veilles_catalogue_;
};
