// `Form7`, the export file chooser: the folder (drive, folder tree, the "*.txt;*.csv" files of
// the chosen folder, the desktop, downloads and documents shortcuts), the file name (the last
// path of each export remembered per post under its key) and one text layout for every export
// (separator, quoted fields, title line; record 20 of the per-post parameter file). "Export"
// switches to the spreadsheet form. It only chooses: the caller writes the file.
//
// In: the key (g.format_export_ref), the proposed file name (g.titre_dialogue). Out: the path,
// folder + "/" + cleaned name, in g.msg_texte ("" when cancelled) and the layout in the key's
// global: "#P#", separator, quote or blank, "1" or "0", blank-padded to 20 characters.
#pragma once

#include <string>

#include "platform/ui/ui.h"

class Form7 : public ui::Form {
 public:
  Form7();

  // The globals of the protocol: the till's unless a program wires its own (the settings
  // program's key, default name and path).
  struct Protocole {
    std::string* cle;         // in: the export's key; out: the layout
    std::string* nom_defaut;  // in: the proposed file name
    std::string* chemin;      // out: the chosen path, "" when cancelled
  };
  Protocole protocole;

  ui::ControlArray<ui::Image> ccb{*this, "ccb"};
  ui::Label Label1{*this, "Label1"};   // heading
  ui::DriveListBox Drive1{*this, "Drive1"};
  ui::DirListBox Dir1{*this, "Dir1"};
  ui::FileListBox File1{*this, "File1"};
  ui::Label Label2{*this, "Label2"};   // "Nom du repertoire"
  ui::TextBox Text1{*this, "Text1"};   // folder
  ui::Label Label3{*this, "Label3"};   // "Nom du Fichier"
  ui::TextBox Text2{*this, "Text2"};   // file name
  ui::Label Label4{*this, "Label4"};   // "Séparateur de zones"
  ui::ComboBox Combo1{*this, "Combo1"};
  ui::CheckBox Check1{*this, "Check1"};  // quoted fields
  ui::CheckBox Check2{*this, "Check2"};  // title line
  ui::ControlArray<ui::Image> oui{*this, "oui"};
  ui::ControlArray<ui::Label> Label5{*this, "Label5"};  // captions of the two options
  ui::Frame Frame1{*this, "Frame1"};                    // "Paramètres"
  ui::ControlArray<ui::Label> Label6{*this, "Label6"};  // what the file holds
  ui::Label Label7{*this, "Label7"};                    // beside "Export"
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  void valide();
  void annule();
  // The spreadsheet form: comma, no quotes, and a name ending in ".xls".
  void choisit_format_excel();
  // Shows `dossier` in the folder tree (and so in the folder box and the file list); a folder
  // that does not exist changes nothing. False then.
  bool va_au_dossier(const std::string& dossier);

 protected:
  void load() override;
  void form_key_press(int& key_ascii) override;

 private:
  void bouton(int i);
  void affiche_oui();
  void bascule(int i);
  void montre_lecteur(const std::string& dossier);
  void suit_dossier();

  bool suit_dossier_ = false;  // the drive list follows the tree without moving it
};
