// `devis01` ("Gestion des Devis"): the quote editor, modal and full-screen. In: g.mois_devis (the
// month file) and g.numero_devis (the quote). It shows the quote's header, its customer's
// address, up to 200 lines and the three totals; "Fin" saves it; "Valider" turns it into a
// ticket handed to the sales screen and closes with "OK-TRANS" in g.texte_travail. Once turned
// into a ticket the quote is invoiced: its changes are refused, "Fin" still saves it.
#pragma once

#include <string>
#include <vector>

#include "common/tillservices/CAISSE_services.h"
#include "till/quotes_pressing/devis_impression.h"
#include "till/quotes_pressing/devis_lignes.h"
#include "platform/ui/ui.h"

class devis01 : public ui::Form {
 public:
  devis01();

  static constexpr int nombre_lignes = 200;
  // Where the free-text panel stands when shown.
  static constexpr int gauche_saisie_texte = 3510;
  static constexpr int haut_saisie_texte = 1440;

  ui::Label Label1{*this, "Label1"};  // " Date"
  ui::TextBox Text1{*this, "Text1"};
  ui::Label Label2{*this, "Label2"};  // " Devis N°"
  ui::TextBox Text2{*this, "Text2"};
  ui::Label Label3{*this, "Label3"};  // " Délai"
  ui::TextBox Text3{*this, "Text3"};
  // Captions of the three free zones: a blank and the shop's label (double click renames it).
  ui::Label Label4{*this, "Label4"};
  ui::TextBox Text4{*this, "Text4"};
  ui::Label Label6{*this, "Label6"};
  ui::TextBox Text5{*this, "Text5"};
  ui::Label Label7{*this, "Label7"};
  ui::TextBox Text6{*this, "Text6"};
  ui::Label Label5{*this, "Label5"};  // " Utilisateur"
  ui::ComboBox Combo1{*this, "Combo1"};
  ui::Label Label15{*this, "Label15"};  // " Facturé le"
  ui::TextBox Text9{*this, "Text9"};
  ui::Label Label16{*this, "Label16"};  // " N° Ticket"
  ui::TextBox Text10{*this, "Text10"};
  ui::Label Label17{*this, "Label17"};  // "Adresse Complète"
  ui::ControlArray<ui::TextBox> Text7{*this, "Text7"};
  ui::Label Label14{*this, "Label14"};  // the attached customer's record number
  ui::Image Imagecp{*this, "Imagecp"};
  ui::Grid g1{*this, "g1"};
  ui::Label Label8{*this, "Label8"};  // " Total H.T."
  ui::Label Label9{*this, "Label9"};
  ui::Label Label10{*this, "Label10"};  // " Total T.V.A."
  ui::Label Label11{*this, "Label11"};
  ui::Label Label12{*this, "Label12"};  // " Total T.T.C."
  ui::Label Label13{*this, "Label13"};
  // The free-text panel "Saisie du texte du devis", hidden until button 3 shows it.
  ui::Frame Frame1{*this, "Frame1"};
  ui::TextBox Text8{*this, "Text8"};
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  void lit_tableau();
  void lit_devis();
  // Writes the screen back as quote g.numero_devis; false, said in French, when it could not be.
  bool ecrit_devis();
  void calcul_ttc();
  // Edits the current cell, or deletes the current row in line-deletion mode.
  void double_clic_grille();
  void termine_devis();
  void bascule_effacement_ligne();
  void choisit_client();
  void transforme_en_ticket();
  // 0 while the quote is not invoiced; -1 (after telling the user) once it is.
  int tes_ttt();

  // Line entry: an article from the picker (with its note, or a composed article with its
  // components), free text lines, an address pasted from the clipboard.
  void choisit_article();
  // Adds g.fiche_article with g.quantite_saisie, then its note lines; the totals are the caller's.
  void ajoute_article();
  void ouvre_saisie_texte();
  void insere_texte_libre();
  void ferme_saisie_texte();
  void colle_adresse();

  // The A4 print and the shop-wide labels of the free zones.
  void demande_impression_a4();
  void imprime_devis();
  void imprime_adresse_devis();
  // Edits the label stored in parameter r (2051 to 2053); "Annuler" keeps it.
  void modif_libelle(int r);

  // The quote's VAT slots as the totals last left them (the print and the hand-over read them).
  const CAISSE::CumulTva& taux() const { return taux_; }
  // The hand-over texts of the quote as the screen shows it, for document number `numero`.
  std::vector<std::string> textes_transfert(long numero) const;

 protected:
  void load() override;

 private:
  void bouton(int i);
  void efface_ligne(int ligne);
  void edite_cellule(int ligne, int colonne);
  void verrouille(bool verrou);
  // Writes a block of added lines from the first empty row (see lignes_devis::place); false,
  // said in French, when the quote has no room for it.
  bool place_lignes(const std::vector<lignes_devis::Ajout>& bloc);
  std::vector<lignes_devis::Ajout> lignes_article() const;
  impression_devis::Devis contenu_impression() const;
  CAISSE::CumulTva taux_;
};
