// `ccli` ("Fiche Client"): the customer card. Opened on g.nb_clients (0 = the last customer), or
// on a new customer when g.champ_recherche holds "#C#" + a card code or while an order is open
// (g.mode_commande -1). It shows and saves the customer record, locks a saved card until its key
// is clicked, carries the shop's personal zones, and hands the customer back through
// g.client_selectionne, g.nom_client_selectionne and g.remise_client.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/ui/ui.h"

class ccli : public ui::Form {
 public:
  ccli();

  // Identity (left column) and the lock marks.
  ui::Label Label100{*this, "Label100"};
  ui::Image clecle{*this, "clecle"};
  ui::Label Label31{*this, "Label31"};
  ui::Line Line4{*this, "Line4"};
  ui::Line Line5{*this, "Line5"};
  ui::Label Label19{*this, "Label19"};
  ui::ComboBox Combo11{*this, "Combo11"};
  ui::Label Label2{*this, "Label2"};
  ui::TextBox Text1{*this, "Text1"};
  ui::Label Label4{*this, "Label4"};
  ui::TextBox Text2{*this, "Text2"};
  ui::Label Label5{*this, "Label5"};
  ui::TextBox Text3{*this, "Text3"};
  ui::Label Label6{*this, "Label6"};
  ui::TextBox Text4{*this, "Text4"};
  ui::Label Label7{*this, "Label7"};
  ui::TextBox Text5{*this, "Text5"};
  ui::Label Label18{*this, "Label18"};
  ui::TextBox Text17{*this, "Text17"};
  ui::Image apcateg{*this, "apcateg"};
  ui::Label Label24{*this, "Label24"};
  ui::TextBox Text18{*this, "Text18"};
  ui::Label Label25{*this, "Label25"};
  ui::TextBox Text19{*this, "Text19"};
  // Account, loyalty and card code (right column).
  ui::Label Label8{*this, "Label8"};
  ui::TextBox Text6{*this, "Text6"};
  ui::Label Label9{*this, "Label9"};
  ui::TextBox Text7{*this, "Text7"};
  ui::Label Label10{*this, "Label10"};
  ui::TextBox Text8{*this, "Text8"};
  ui::ControlArray<ui::Label> Label1{*this, "Label1"};
  ui::ComboBox Combo3{*this, "Combo3"};
  ui::Label Label15{*this, "Label15"};
  ui::TextBox Text9{*this, "Text9"};
  ui::Label Label14{*this, "Label14"};
  ui::TextBox Text10{*this, "Text10"};
  ui::Label Label13{*this, "Label13"};
  ui::TextBox Text11{*this, "Text11"};
  ui::Label Label33{*this, "Label33"};
  ui::Label Label12{*this, "Label12"};
  ui::TextBox Text12{*this, "Text12"};
  ui::Label Label11{*this, "Label11"};
  ui::TextBox Text13{*this, "Text13"};
  ui::Label Label17{*this, "Label17"};
  ui::Label Label40{*this, "Label40"};
  ui::Label Label26{*this, "Label26"};
  ui::Label Label3{*this, "Label3"};
  ui::Label Label38{*this, "Label38"};
  ui::Label Label39{*this, "Label39"};
  ui::Label Label30{*this, "Label30"};
  ui::Image Image5{*this, "Image5"};
  ui::TextBox Text14{*this, "Text14"};
  ui::Label Label16{*this, "Label16"};
  ui::TextBox Text15{*this, "Text15"};
  ui::Label Label20{*this, "Label20"};
  ui::Image bt_aide{*this, "bt_aide"};
  // The card file's spots: export (Picture5) and import (Picture10).
  ui::PictureBox Picture5{*this, "Picture5"};
  ui::PictureBox Picture10{*this, "Picture10"};
  // Personal zones: caption and box of zone i, loaded at run time from element 0.
  ui::ControlArray<ui::Label> ll1{*this, "ll1"};
  ui::ControlArray<ui::TextBox> tt1{*this, "tt1"};
  // Tools panel, photo panel, zone editor, follow-up menu, mailing panel.
  ui::Frame Frame3{*this, "Frame3"};
  ui::Frame Frame2{*this, "Frame2"};
  ui::Image photo1{*this, "photo1"};
  ui::Label Label311{*this, "Label311"};
  ui::Label Label21{*this, "Label21"};
  ui::Label Label32{*this, "Label32"};
  ui::Frame Frame1{*this, "Frame1"};
  ui::Label Label28{*this, "Label28"};
  ui::Label Labelz2{*this, "Labelz2"};
  ui::TextBox Textz1{*this, "Textz1"};
  ui::ComboBox Combo1{*this, "Combo1"};
  ui::HScrollBar HScroll1{*this, "HScroll1"};
  ui::Label Labelz3{*this, "Labelz3"};
  ui::HScrollBar HScroll2{*this, "HScroll2"};
  ui::Label Labelz4{*this, "Labelz4"};
  ui::ComboBox Combo2{*this, "Combo2"};
  ui::ControlArray<ui::Image> p11{*this, "p11"};
  ui::Label Label27{*this, "Label27"};
  ui::ListBox List1{*this, "List1"};
  ui::Label Label29{*this, "Label29"};
  ui::Label Label23{*this, "Label23"};
  ui::Frame menusuiv{*this, "menusuiv"};
  ui::Frame Frame4{*this, "Frame4"};
  ui::Button command1{*this, "command1"};
  ui::Button Command2888{*this, "Command2888"};
  ui::Button Command1552{*this, "Command1552"};
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  // Record <-> card (ccli_fiche.cpp).
  void affiche_fiche();
  // False when the record could not be written (told): the card stays as typed.
  bool enregistre_fiche();
  // Field rules (ccli_regles.cpp).
  void bloque_zones(int verrou);
  void verifie_nom();
  void formate_telephone();
  void analyse_credit();
  void test_fidelite();
  void modephoto();
  // Personal zones (ccli_zones.cpp).
  void decod_parametres();
  void decod_admin();
  void enregistre_iff();
  void valide_zonenc();
  void edite_zone(int i);
  void deplace_zone(int fleche);
  void cree_zone();
  void ferme_zones();
  void exporte_zones();
  // Commands (ccli_commandes.cpp).
  void commande(int i);
  void termine_fiche();
  void annule_selection();
  void valide_selection();
  void ouvre_outils();
  void ferme_outils();
  void ferme_menu_suivi();
  void ouvre_suivi();
  void ouvre_liste_donnees(int liste);
  void ouvre_historique();
  void change_exclusion_fidelite();
  void lance_formulaire();
  void ouvre_zones_perso();
  void ouvre_locations();
  void ouvre_message();
  void traite_articles_badge();
  void ouvre_abonnements();
  void ouvre_cle();
  void precedent();
  void suivant();
  void imprime_adresse();
  void choisit_naissance();
  void appelle_compte();
  void appelle_commandes();
  void appelle_fidelite();
  // Card codes and badges (ccli_codes.cpp).
  void cree_fiche();
  void change_code();
  void dissocie_badge();
  // Search, scan and loyalty total (ccli_recherche.cpp).
  void recherche_client();
  void scanne_code(int& key_ascii);
  void corrige_fidelite();
  // Deletion of the customer (ccli_efface.cpp).
  void efface_fiche();
  // Photo panel (ccli_photos.cpp).
  void ouvre_photos();
  void ferme_photos();
  void efface_photo();
  void ajoute_photo();
  void ouvre_album();
  // Transfer files (ccli_transfert.cpp).
  void ecrit_transfert();
  void ecrit_fiche_export();
  void importe_fiche_export();

  // State read by the tests.
  int zone_en_cours() const { return zone_en_cours_; }
  int nombre_zones() const { return nb_zones_; }
  int32_t rang_zones() const { return rang_zones_; }

 protected:
  void load() override;
  void form_key_down(int& key_code, int shift) override;

 private:
  void place_commandes();
  void montre_panneau(ui::Frame& cadre, bool visible);
  std::vector<ui::Control*> membres(const ui::Frame& cadre) const;
  void remplit_zone(int i);
  void place_boite_zone(int i);
  void lie_zones_perso();
  void clic_clavier(ui::TextBox& boite, const std::string& invite);
  void touche_zone(int i, int& key_ascii);
  void entree_zone(int i);
  void sortie_zone(int i);
  ui::TextBox* boite(int i) const;
  void revient(bool sauve_avant);

  std::array<std::string, 121> definitions_{};
  int nb_zones_ = 0;
  int zone_en_cours_ = 0;
  int32_t rang_zones_ = 0;
  bool date_ouverte_ = false;
  bool choix_date_ouvert_ = false;
  int mode_fidelite_ = 0;
  int listes_suivi_ = 0;
  int liste_unique_ = 0;
  // The card's fields as read when customer `client_lu_` was shown: a save that finds others in
  // the file (another post saved the card since) writes nothing and offers a reload.
  std::string champs_lus_;
  int32_t client_lu_ = 0;
};
