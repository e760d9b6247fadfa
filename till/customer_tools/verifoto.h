// `verifoto` ("Vérification visuelle"), the presence board: the customer at g.article_trouve
// with the large photo, six thumbnails and the name; in the wide layout (g.mode_appel 12474,
// 15360 twips, with a clock) also the attendance grid of the day, Arrivée, Départ, the service
// keys of quick-key page "z", the subscription panel, the debt indicator, "Historic" and the
// settings frame "Paramètrage". Modal; it answers in g.texte_travail "PHOK" (Oui, Enter),
// "PHNO" (Non, Escape, the subscription icon, the close box) or "APPFFFIC" (Fiche), with
// g.article_trouve set back to its customer. The quick-key page, offset and key file the caller
// had are put back on every close.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/datafiles/datafile_records.h"
#include "platform/ui/ui.h"

class verifoto : public ui::Form {
 public:
  verifoto();

  ui::ControlArray<ui::Image> ccb{*this, "ccb"};
  ui::Label Label1{*this, "Label1"};
  ui::Shape Shape3{*this, "Shape3"};
  ui::ControlArray<ui::Image> Image2{*this, "Image2"};
  ui::Label Label311{*this, "Label311"};
  ui::ControlArray<ui::Shape> Shape2{*this, "Shape2"};
  ui::ControlArray<ui::Image> Image4{*this, "Image4"};
  ui::Shape Shape1{*this, "Shape1"};
  ui::Label Label2{*this, "Label2"};
  ui::Label Label4{*this, "Label4"};
  ui::Image Image3{*this, "Image3"};
  ui::Label Label9{*this, "Label9"};
  ui::Grid g1{*this, "g1"};
  ui::Frame Frame2{*this, "Frame2"};
  ui::Image Image1{*this, "Image1"};
  ui::Label Label5{*this, "Label5"};
  ui::Label Label10{*this, "Label10"};
  ui::Label Label11{*this, "Label11"};
  ui::ControlArray<ui::Image> btraf{*this, "btraf"};
  ui::ControlArray<ui::Label> btrap{*this, "btrap"};
  ui::Label Label8{*this, "Label8"};
  ui::Frame Frame1{*this, "Frame1"};
  ui::ControlArray<ui::Label> Label7{*this, "Label7"};
  ui::ControlArray<ui::Image> oui{*this, "oui"};
  ui::ControlArray<ui::CheckBox> Checkv{*this, "Checkv"};
  ui::TextBox Text1{*this, "Text1"};
  ui::TextBox Text2{*this, "Text2"};
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};
  ui::PictureBox Picture1{*this, "Picture1"};
  ui::Label Label6{*this, "Label6"};
  ui::ControlArray<ui::Label> Label3{*this, "Label3"};
  ui::Timer Timer1{*this, "Timer1"};
  ui::Timer Timer2{*this, "Timer2"};

  // Mode 12474 of g.mode_appel: the wide board.
  static constexpr int plein_ecran = 12474;
  static constexpr int nombre_touches = 24;

  // Photos.
  void affiche_grande(const std::string& nom);
  // Service key i dressed from its key record.
  void verifie_taille_bout(int i, const enr_article& touche);

  // Attendance (verifoto_passages.cpp).
  void affiche_tableau();
  void saisie_arrivee();
  void saisie_sortie();
  void select_sortie();
  void cree_arrivee(const std::string& reference, const std::string& prix, const std::string& libelle);
  void verifie_abonnement();
  void verifie_debiteur();
  void touche_service(int i);
  void corrige_ligne();

  // Settings frame (verifoto_reglages.cpp).
  void affiche_param();
  void ferme_param();
  void affiche_oui();

  // Closing answers.
  void valide_fiche();
  void annule_fiche();
  void appel_fiche();
  void ouvre_historique();

 protected:
  void load() override;
  void form_key_press(int& key_ascii) override;
  void query_unload(int& cancel, int mode) override;
  void unload_event(int& cancel) override;

 private:
  void bouton(int i);
  void ferme(const char* reponse);
  bool termine_passage(long k, bool si_ouverte);
  void charge_photos();
  void charge_touches();
  void charge_reglages();
  void montre_cadre(bool montre);
  void montre_abonnement(bool montre);
  void tic_horloge();
  int32_t client() const;
  bool option(int i) const;
  std::string code6() const;

  bool repondu_ = false;
  // The quick-key page the caller had, put back on close.
  std::string famille_appelant_;
  int16_t decalage_appelant_ = 0;
  bool touches_ouvertes_appelant_ = false;
  bool page_sauvee_ = false;
  // The board's controls hidden under the open settings frame.
  std::vector<ui::Control*> sous_cadre_;
};
