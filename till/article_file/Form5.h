// `Form5` ("Fichier Articles/Prestations"), the article card: one article or service at a time,
// its two records ("w_caiar4.wdo" and "w_caur44.wdo", article n in record n + 1) shown in the
// controls, saved back before every command that leaves it, its pages on the right half, its
// computed fields (price without tax, reorder quantity), the call-up of a card by a typed or
// scanned code and the article's photo. Shown modally by the toolbox; the article saved last on
// the post (record 257 of the per-post file) opens first.
#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/datafiles/photo_article.h"
#include "platform/ui/grid.h"
#include "platform/ui/ui.h"

struct enr_tarif_article;

class Form5 : public ui::Form {
 public:
  Form5();

  // Pages of the right half.
  static constexpr int nombre_pages = 8;
  // Colours of the code box and the reorder box.
  static constexpr ui::Colour vert_trouve = 0xC0FFC0;   // RGB(192, 255, 192)
  static constexpr ui::Colour rouge_absent = 0xC0C0FF;  // RGB(255, 192, 192)
  static constexpr ui::Colour blanc = 0xFFFFFF;
  // The photo box at its largest, and the point of the photo page it is centred on.
  static constexpr int largeur_photo = photo_article::largeur_max;
  static constexpr int hauteur_photo = photo_article::hauteur_max;
  static constexpr int centre_photo_x = photo_article::centre_x;
  static constexpr int centre_photo_y = photo_article::centre_y;

  ui::Label Label1{*this, "Label1"};
  ui::ControlArray<ui::TextBox> Text1{*this, "Text1"};
  ui::ControlArray<ui::Label> Label2{*this, "Label2"};
  ui::ControlArray<ui::Label> Label3{*this, "Label3"};
  ui::TextBox Text2{*this, "Text2"};
  ui::TextBox Text3{*this, "Text3"};
  ui::TextBox Text4{*this, "Text4"};
  ui::ControlArray<ui::TextBox> Text5{*this, "Text5"};
  ui::TextBox Text6{*this, "Text6"};
  ui::TextBox textmm{*this, "textmm"};
  ui::ComboBox Combo1{*this, "Combo1"};
  ui::ComboBox Combo2{*this, "Combo2"};
  ui::ComboBox Combo3{*this, "Combo3"};
  ui::ComboBox Combo4{*this, "Combo4"};
  ui::ComboBox Combo5{*this, "Combo5"};
  ui::ComboBox Combo6{*this, "Combo6"};
  ui::ControlArray<ui::Label> Label6{*this, "Label6"};
  ui::Label Label7{*this, "Label7"};
  ui::Label Label8{*this, "Label8"};
  ui::Label Label12{*this, "Label12"};
  ui::Label Label16{*this, "Label16"};
  ui::Label Label20{*this, "Label20"};
  ui::ControlArray<ui::Label> Label21{*this, "Label21"};
  ui::ControlArray<ui::Label> Label22{*this, "Label22"};
  ui::Label Label35{*this, "Label35"};
  ui::Label Label40{*this, "Label40"};
  ui::Label Label61{*this, "Label61"};
  ui::Label lab_photo{*this, "lab_photo"};
  ui::ControlArray<ui::CheckBox> Check1{*this, "Check1"};
  ui::ControlArray<ui::OptionButton> Option2{*this, "Option2"};
  ui::ControlArray<ui::Image> oui{*this, "oui"};
  ui::Image ttart{*this, "ttart"};
  ui::Image Image1{*this, "Image1"};
  ui::Image Image3{*this, "Image3"};
  ui::Image bt_coul{*this, "bt_coul"};
  ui::Image bt_aide{*this, "bt_aide"};
  ui::Image ticket{*this, "ticket"};
  ui::Image photo1{*this, "photo1"};
  ui::Image photoprov{*this, "photoprov"};
  ui::Button bt_corrig{*this, "bt_corrig"};
  ui::Button apcateg{*this, "apcateg"};
  ui::ControlArray<ui::Button> bt_critere{*this, "bt_critere"};
  ui::Frame Frame_stock{*this, "Frame_stock"};
  ui::Frame Frame_prest{*this, "Frame_prest"};
  ui::Frame Frame_ventes{*this, "Frame_ventes"};
  ui::Frame frame_detail{*this, "frame_detail"};
  ui::Frame Frame_decompo{*this, "Frame_decompo"};
  ui::Frame frame_photo{*this, "frame_photo"};
  ui::Frame Frame_tarifs{*this, "Frame_tarifs"};
  ui::Frame Frame_specific{*this, "Frame_specific"};
  ui::Frame Frame_location{*this, "Frame_location"};
  ui::Frame Frame1{*this, "Frame1"};
  ui::Frame Frame_billet{*this, "Frame_billet"};
  ui::Frame Frame_unite{*this, "Frame_unite"};
  ui::Frame Frame2{*this, "Frame2"};
  ui::Grid g0{*this, "g0"};
  ui::Grid g5{*this, "g5"};
  ui::Grid g9{*this, "g9"};
  ui::ControlArray<ui::Image> bt_prog{*this, "bt_prog"};
  ui::ControlArray<ui::Image> im_prog{*this, "im_prog"};
  ui::ControlArray<ui::Label> li_prog{*this, "li_prog"};

  // The record: article g.no_article into the controls, and the controls back into its records.
  void affiche_fiche();
  // Saves the card; false when it was not saved (told): the card then stays as it is, or reloaded.
  bool enregistre_fiche();

  // Pages, card type and yes/no pictures.
  void select_onglet(int page);
  int page_courante() const { return page_; }
  void sel_article(int type);
  void affiche_oui();

  // Computed fields and lookups.
  void analyse_taxes();
  void verifie_reapp();
  void appel_fiche_barre();
  void lit_categories();
  void modephoto();
  // Where the photo box stands on the photo page for a picture of that size (twips): its own
  // size centred on the page's point, or the largest box, stretched, for a larger picture.
  using PlacePhoto = photo_article::Place;
  static PlacePhoto place_photo(int largeur, int hauteur) { return photo_article::place(largeur, hauteur); }
  void test_location();
  void test_multi_stk();
  void libelle_detail();
  void affiche_detail_stock();

  // Commands of the bar, by button index (also the keys: Esc runs 7, F2 runs 8).
  void bouton(int i);
  void choisit_article_liste();
  void choisit_article_grille();
  void corrige_reference();
  void ferme_fiche();

  // Commands of the card: creation, duplication, reference change, deletion, stock moves, tariffs, test
  // ticket, labels, units, kitchen style, photo and rentals.
  void demande_code_alpha();
  void demande_reference();
  void cree_fiche_reference();
  void duplique_fiche();
  void change_reference();
  void supprime_fiche();
  void compacte_fichier_articles();
  void recoit_stock();
  void sorti_stock();
  void affiche_onglet_tarifs();
  void decode_tarifs_173();
  void imprime_billet_test();
  void imprime_etiquettes();
  void choix_resto();
  void valide_unite();
  void parametre_lignes_detail();
  void place_touche_rapide();
  void ajoute_photo();
  void efface_photo();
  void historique_locations();

  // Stock moves, multi-stock, tariffs
  void cre_nouv_multi();
  // Double clicks on the locations' grid g5, the quantity prices g0 and the special tariffs g9.
  void modifie_detail();
  void modifie_tarif_quantite();
  void modifie_multi_tarif();
  // A new tariff line at the head of the article's chain; its number, or 0 (message shown).
  int32_t ajoute_ligne_tarif(enr_tarif_article ligne);
  // A number typed in a box ("," or "."), else the leading number of the text, 0 without one.
  static double nombre_tape(std::string_view s);
  // Test ticket, labels, units, kitchen style, field commands, rental status
  ui::Image Image15{*this, "Image15"};                 // sale price from the coefficient, before tax
  ui::Image Image16{*this, "Image16"};                 // sale price from the coefficient, tax included
  ui::Label Label46{*this, "Label46"};                 // the purchase price entry
  ui::ControlArray<ui::Label> Label17{*this, "Label17"};  // the ten quick-key colours
  ui::Label Label37{*this, "Label37"};                 // rental status
  ui::Image Image18{*this, "Image18"};                 // rental status icon
  static constexpr ui::Colour vert_disponible = 0xC0FFC0;  // RGB(192, 255, 192)
  static constexpr ui::Colour orange_loue = 0xC0E0FF;      // RGB(255, 224, 192)
  static constexpr ui::Colour rouge_retard = 0x8080FF;     // RGB(255, 128, 128)
  // How the test ticket's text (g.texte_travail) is printed: on the receipt printer, or as a
  // page on the tickets' printer when switch 86 is 1 (wired by the start-up).
  struct ImpressionBillet {
    std::function<void()> recu;
    std::function<void()> page;
  };
  static ImpressionBillet& impression_billet();
  void choisit_format_etiquettes(bool programmable);
  void montre_unites();
  void prix_vente_ht_coef();
  void prix_vente_ttc_coef();
  void saisit_prix_achat();
  void saisit_autre_code(int i);
  void choisit_reference_liee();
  void choisit_mode_bon(bool pourcentage);
  void clique_option(int i);
  void choisit_couleur_touche(int i);
  void choisit_critere(int i);
  // Creation, duplication, reference change, deletion
  // The fields a duplication copies from article `source` into the shown card's controls, with
  // the new designation.
  void copie_fiche(int32_t source, const std::string& designation);

  // The card's rental flag: the unit reads "location".
  bool en_location() const { return location_; }
  // Characters typed on the card since the last Enter.
  const std::string& tampon_saisie() const { return tampon_; }

 protected:
  void load() override;
  void form_key_down(int& key_code, int shift) override;
  void form_key_press(int& key_ascii) override;

 private:
  struct Cadre {
    const char* nom;
    std::vector<std::pair<std::string, int>> enfants;
  };
  // The frames whose controls follow them: a hidden frame hides its controls.
  static const std::vector<Cadre>& cadres();
  void applique_cadres();
  void montre_bouton(const std::string& ligne);
  void cache_bouton(int i);
  void branche_commandes();
  void quitte_texte(int i);
  void remplit_listes();
  void premiere_fiche();
  void remplit_tarifs();
  std::string format_quantite() const;
  // An amount in the amount format g.format_montant.
  static std::string montant(double v);
  std::string texte_notes() const;

  int page_ = 0;
  bool location_ = false;
  std::string tampon_;
  std::set<int> boutons_montres_;
  // Set by the card's own commands that change them (reference change, receipts): only then is
  // the shown value written over the stored one.
  bool reference_modifiee_ = false;
  bool prix_achat_modifie_ = false;
  // The reference of the article shown: a save finds it in the record it rewrites, or the record
  // now holds another article (the file compacted on another post) and nothing is written.
  std::string reference_affichee_;
  // What the card writes, as it stood when the card read the article: a save that finds another
  // value under the lock (another post saved the card since) writes nothing and offers a reload.
  std::string empreinte_lue_;
};
