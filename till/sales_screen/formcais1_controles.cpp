// The control table of the sales screen in the 4/3 layout (15360 x 11070 twips); the loading
// places the quick keys, the letter keys and the function keys it creates.
#include "till/sales_screen/formcais1_controles.h"

namespace formcais1_controles {

namespace {

using ui::Kind;

constexpr ui::Colour kFond = ui::rgb(44, 62, 80);
constexpr ui::Colour kBlanc = ui::rgb(255, 255, 255);
constexpr ui::Colour kEncre = ui::rgb(33, 37, 41);
constexpr ui::Colour kTouche = ui::rgb(236, 240, 241);
constexpr ui::Colour kRapide = ui::rgb(93, 138, 168);
constexpr ui::Colour kBandeau = ui::rgb(30, 42, 56);

constexpr ui::Style cache{.visible = false};
constexpr ui::Style texte_clair{.fore = kBlanc, .transparent = true};
// A quick key's name over its face: no frame of its own, the face shows whole on an empty key.
constexpr ui::Style legende_rapide{.fore = kBlanc, .back = kRapide, .alignment = ui::vbCenter, .word_wrap = true};
constexpr ui::Style marque{.visible = false, .fore = ui::rgb(255, 255, 255), .back = ui::rgb(192, 57, 43),
                           .alignment = ui::vbCenter};

// Keypad: key k at column c, row r; 1-2-3 on the top row, the "00", "." and total keys below.
struct Place {
  int k, c, r;
  const char* legende;
};
// k is the index shared by ifondc and Label17, not the reading order: digits keep their own value
// and 10 to 15 are the other keys. Key 7, at column 0 and row 2, lands at left 5160, top 5220.
constexpr Place kPave[] = {
    {1, 0, 0, "1"},  {2, 1, 0, "2"},  {3, 2, 0, "3"},   {12, 3, 0, "C"},
    {4, 0, 1, "4"},  {5, 1, 1, "5"},  {6, 2, 1, "6"},   {13, 3, 1, "-"},
    {7, 0, 2, "7"},  {8, 1, 2, "8"},  {9, 2, 2, "9"},   {15, 3, 2, "*"},
    {0, 0, 3, "0"},  {10, 1, 3, "00"}, {11, 2, 3, "."}, {14, 3, 3, "*"},
};

// Entries are positional: name, index, kind, left, top, width, height, then caption, font and
// style. Entries with one name and different indexes form a control array. A key's caption is
// pushed after the picture it lies over, so keep that sequence when inserting.
void ajoute_tables(std::vector<ui::ControlDef>& t) {
  // Customer and user panel: a strip across the top.
  t.push_back({"panel3D9", 0, Kind::picture_box, 120, 60, 15090, 600, "", {}, "",
               {.back = kBandeau, .border_style = 1}});
  // For a line the last two numbers are its end point, not a size: the three run from x 120 to
  // 15210 at y 660, 675 and 690.
  for (int i = 0; i < 3; ++i)
    t.push_back({"Line1", i, Kind::line, 120, 660 + 15 * i, 15210, 660 + 15 * i, "", {}, "", cache});
  t.push_back({"Line4", 0, Kind::line, 120, 700, 15210, 700, "", {}, "", cache});
  t.push_back({"Label5", 0, Kind::label, 240, 150, 3600, 420, "", {"Arial", 12, true}, "", texte_clair});
  t.push_back({"Label10", 0, Kind::label, 3960, 150, 4200, 420, "", {"Arial", 12, true}, "", texte_clair});
  t.push_back({"Label11", 0, Kind::label, 8220, 150, 2400, 420, "", {"Arial", 9}, "", texte_clair});
  t.push_back({"afficafet", 0, Kind::label, 10680, 150, 1800, 420, "", {"Arial", 9}, "", texte_clair});
  t.push_back({"afficafet1", 0, Kind::label, 12540, 150, 1500, 420, "", {"Arial", 9}, "", texte_clair});
  // The strip's end holds the table and its covers over the table picture, "Dossiers" under them.
  t.push_back({"inforesto", 0, Kind::label, 14100, 75, 540, 315, "", {"Arial", 12, true}, "", texte_clair});
  t.push_back({"inforesto1", 0, Kind::label, 14640, 75, 480, 315, "", {"Arial", 9}, "", texte_clair});
  t.push_back({"numtabb", 0, Kind::image, 14100, 75, 315, 315, "", {}, "", {.visible = false, .stretch = true}});
  t.push_back({"Label19", 0, Kind::label, 14100, 390, 1020, 255, "Dossiers", {"Arial", 9, false, false, true}, "",
               {.visible = false, .fore = kBlanc, .transparent = true}});
  t.push_back({"Image3", 0, Kind::image, 8220, 120, 480, 480, "", {}, "", cache});
  // Customer name box (placed by the loading).
  t.push_back({"afff_nom", 0, Kind::label, 15150, 60, 4730, 600, "", {"Arial", 12, true}, "",
               {.visible = false, .back = kBandeau}});
  // From afff_nom to Label18 the group spans 15150 to 19880, mostly beyond the 15360-twip form,
  // and is hidden here. The positions only make sense relative to each other, so a change to one
  // must be matched in the rest.
  t.push_back({"Shape2", 0, Kind::shape, 15150, 60, 4685, 600, "", {}, "", cache});
  t.push_back({"Label21", 0, Kind::label, 15240, 120, 3900, 480, "", {"Arial", 11, true}, "", cache});
  t.push_back({"Image4", 0, Kind::image, 19200, 90, 480, 480, "", {}, "", cache});
  t.push_back({"Label18", 0, Kind::label, 19680, 60, 180, 255, "x", {"Arial", 8}, "", cache});

  // First bar: a row of nine buttons.
  for (int i = 0; i < 9; ++i) {
    // A step of 1110 for a width of 1035 leaves 75 between buttons; the ninth starts at 9000 and
    // ends at 10035, short of the quick keys at 10230. The index is what bt_prog_Click switches
    // on, so reordering the bar changes the actions.
    const int left = 120 + 1110 * i;
    // The face keeps the bar's size whatever the skin's picture (stretched).
    t.push_back({"bt_prog", i, Kind::image, left, 720, 1035, 975, "", {}, "", {.visible = false, .stretch = true}});
    t.push_back({"im_prog", i, Kind::image, left + 300, 810, 480, 480, "", {}, "", cache});
    t.push_back({"li_prog", i, Kind::label, left + 30, 1410, 975, 255, "", {"Arial", 8, true}, "",
                 {.visible = false, .alignment = ui::vbCenter, .transparent = true}});
  }

  // Entry, amount and keypad.
  t.push_back({"affiledd", 0, Kind::label, 5160, 1740, 4860, 1020, "0.00", {"Arial", 36, true}, "",
               {.fore = ui::rgb(120, 255, 140), .back = ui::rgb(16, 20, 24), .alignment = ui::vbRightJustify,
                .border_style = 1}});
  t.push_back({"contro11", 0, Kind::label, 5160, 2820, 1320, 540, "", {"Arial", 16, true}, "",
               {.fore = kEncre, .back = kTouche, .alignment = ui::vbRightJustify}});
  t.push_back({"contro", 0, Kind::label, 6480, 2820, 3540, 540, "", {"Arial", 18, true}, "",
               {.fore = kEncre, .back = kBlanc, .alignment = ui::vbRightJustify, .border_style = 1}});
  t.push_back({"Picture2", 0, Kind::picture_box, 5100, 3360, 4980, 3660, "", {}, "", {.back = kFond}});
  for (const Place& p : kPave) {
    // Steps of 1230 and 900 leave gaps of 60 and 30 between keys. The key at column 3, row 3 ends
    // at 10020 across and 6990 down, inside Picture2, which ends at 10080 and 7020 and is pushed
    // first so that it lies behind.
    const int left = 5160 + 1230 * p.c, top = 3420 + 900 * p.r;
    t.push_back({"ifondc", p.k, Kind::image, left, top, 1170, 870, "", {}, "", {.stretch = true}});
    t.push_back({"Label17", p.k, Kind::label, left, top, 1170, 870, p.legende,
                 {"Arial", p.k == 10 ? 20.0 : 24.0, true}, "",
                 {.fore = kEncre, .back = kTouche, .alignment = ui::vbCenter, .border_style = 1}});
  }
  // Not marked hidden, yet never seen where it is placed: 15 twips wide at -600, it lies wholly
  // above and to the left of the form.
  t.push_back({"Picture1", 0, Kind::picture_box, -600, -600, 15, 15});

  // Ticket.
  t.push_back({"Label1fond", 0, Kind::label, 120, 1740, 4860, 420, "", {}, "", {.back = kBandeau}});
  t.push_back({"Label1", 0, Kind::label, 180, 1785, 3060, 360, "", {"Arial", 12, true}, "", texte_clair});
  t.push_back({"Label1date", 0, Kind::label, 3300, 1785, 1620, 360, "", {"Arial", 10}, "",
               {.fore = kBlanc, .alignment = ui::vbRightJustify, .transparent = true}});
  // The paper image lies under the list: a double click on the list, which hides it, shows it.
  // The picture grows up from the bottom as lines are printed; its text, the paper's 18 lines
  // (the newest last), stands still with its last line at the paper's foot, so the lines printed
  // so far show on the paper.
  t.push_back({"ticket2", 0, Kind::image, 120, kHautPapier, 4860, kHauteurPapier, "", {}, "", {.stretch = true}});
  // Eighteen lines of 210 twips make 3780, and the foot is fixed at 5640 + 500 = 6140, which puts
  // the top at 2360. Because the top is derived from the foot, another line count moves the top
  // and leaves the newest line where it is.
  constexpr int kHauteurTexte = 18 * 210, kHautTexte = 5640 + 500 - kHauteurTexte;
  constexpr ui::Style papier{.fore = kEncre, .transparent = true};
  t.push_back({"Label2", 0, Kind::label, 180, kHautTexte, 4740, kHauteurTexte, "", {"Courier New", 9}, "", papier});
  t.push_back({"ticket", 0, Kind::list_box, 120, 2220, 4860, 3840, "", {"Courier New", 10}, "",
               {.fore = kEncre, .back = kBlanc}});
  t.push_back({"Label9", 0, Kind::label, 120, 6120, 900, 420, "S/T:", {"Arial", 14, true}, "", texte_clair});
  t.push_back({"ppu2", 0, Kind::label, 1020, 6120, 3240, 420, "", {"Arial", 14, true}, "",
               {.fore = kBlanc, .alignment = ui::vbRightJustify, .transparent = true}});
  t.push_back({"Label8", 0, Kind::label, 4320, 6120, 660, 420, "€", {"Arial", 14, true}, "", texte_clair});
  t.push_back({"Label15", 0, Kind::label, 120, 6540, 900, 300, "", {"Arial", 9}, "", cache});
  t.push_back({"Label16", 0, Kind::label, 1020, 6540, 1500, 300, "", {"Arial", 9}, "", cache});
  t.push_back({"devise2", 0, Kind::label, 2520, 6540, 1740, 300, "", {"Arial", 9}, "", cache});
  t.push_back({"Label7", 0, Kind::label, 30, 6600, 4950, 360, "CPT:00000", {"Arial", 10, true}, "",
               {.visible = false, .fore = kBlanc, .transparent = true}});
  t.push_back({"lab_no_ticket", 0, Kind::label, 3660, 6600, 1320, 360, "Ticket : OUI", {"Arial", 9, true}, "",
               cache});

  // Markers, hidden until a state shows them: under the ticket's total, clear of the keypad.
  for (const Marque& m : kMarques)
    t.push_back({m.nom, 0, Kind::label, kGaucheMarques, 6600, m.width, 360, m.legende, {"Arial", 9, true}, "", marque});
  t.push_back({"sig_cado", 0, Kind::image, 4560, 6600, 360, 360, "", {}, "", cache});
  // Covers the middle of the keypad, 7200 to 8160 across and 4200 to 5160 down, and is pushed
  // after the keys so that it shows over them once made visible.
  t.push_back({"siginter", 0, Kind::image, 7200, 4200, 960, 960, "", {}, "", cache});

  // Letter keys and payment keys under the keypad.
  t.push_back({"btb", 0, Kind::image, 120, 7080, 1635, 900});
  // The letter key's caption lies over its picture `btb`: a face of its own would hide it.
  t.push_back({"btt_rap", 0, Kind::label, 180, 7140, 1515, 780, "0", {"Arial", 12, true}, "",
               {.fore = kBlanc, .alignment = ui::vbCenter, .transparent = true}});
  // The fourth key ends at 10905, inside the form's 11070 height. Function keys 110 to 113 get
  // these same four places further down; both sets start hidden, and showing the two together
  // would stack them.
  for (int k = 0; k < 4; ++k)
    t.push_back({"bt_regl", k, Kind::image, 8280, 7080 + 960 * k, 1635, 945, "", {}, "", cache});
  // Without place or size, these buttons serve through their handlers, as when the function key
  // code /NVCLICRE/ calls Command3D2_Click(4). The array has gaps: 6, 7 and 8 are not created
  // here, so code looping over it must test for existence.
  for (int k : {3, 4, 5, 9})
    t.push_back({"Command3D2", k, Kind::button, 0, 0, 0, 0, "", {}, "", cache});

  // Quick keys and their page.
  t.push_back({"Image_fonc", 0, Kind::image, 10230, 720, 1635, 975});
  t.push_back({"li_fonccc", 0, Kind::label, 10290, 1140, 1515, 300, "Tch>Rapides", {"Arial", 9, true}, "",
               texte_clair});
  t.push_back({"lj_fonccc", 0, Kind::label, 10290, 780, 1515, 300, "", {"Arial", 9}, "", texte_clair});
  // Label3 and Image1 share one rectangle; Image1 is hidden and pushed second, so showing it
  // covers the label's text. The columns of this row start 1650 apart, at 10230, 11880 and 13530.
  t.push_back({"Label3", 0, Kind::label, 11880, 720, 1635, 975, "", {"Arial", 9, true}, "", texte_clair});
  t.push_back({"Image1", 0, Kind::image, 11880, 720, 1635, 975, "", {}, "", {.visible = false, .stretch = true}});
  t.push_back({"Command2", 17, Kind::button, 0, 0, 1635, 480, "", {}, "", cache});
  t.push_back({"Image25", 0, Kind::image, 13530, 720, 1635, 975});
  t.push_back({"Label14", 0, Kind::label, 13590, 780, 1515, 855, "Aide en ligne, mise à jour, Documentations, Vidéos ",
               {"Arial", 8}, "", {.fore = kBlanc, .transparent = true, .word_wrap = true}});
  t.push_back({"command1", 0, Kind::image, 10230, 60, 4950, 600, "", {}, "", cache});
  t.push_back({"btraf", 0, Kind::image, 10230, 1740, 1635, 945});
  t.push_back({"btrap", 0, Kind::label, 10330, 1785, 1435, 855, "", {"Arial", 10, true}, "", legende_rapide});
  t.push_back({"Image23", 0, Kind::image, 10230, 9570, 1635, 945});

  // Function menu: page 2 (keys 50-70) shows first; page 1 (keys 0-20) waits beside it.
  t.push_back({"menu_fonction", 0, Kind::frame, 10110, 1740, 5160, 7740, "", {}, "", {.visible = false, .back = kFond}});
  t.push_back({"etadd1", 0, Kind::frame, kEtadd1Left, 1740, 4950, 6720, "", {}, "", {.visible = false, .back = kFond}});
  t.push_back({"etadd2", 0, Kind::frame, kEtadd2Left, 1740, 4950, 6720, "", {}, "", {.visible = false, .back = kFond}});
  t.push_back({"Label13", 0, Kind::label, kEtadd1Left, 8520, 2400, 300, "Mode 16/9 eme", {"Arial", 8}, "", cache});
  t.push_back({"Line5", 0, Kind::line, kEtadd1Left, 8490, kEtadd1Left + 4950, 8490, "", {}, "", cache});
  t.push_back({"Image27", 0, Kind::image, 14700, 8520, 480, 480, "", {}, "", cache});
  t.push_back({"Image31", 0, Kind::image, 10230, 8520, 480, 480, "", {}, "", cache});
  // Creates the four parts of one function key under a single index: face, icon, name and side
  // text. bt_prog2_Click relies on this, reading the face's tag and the li_prog2 and lj_prog2
  // captions at the index clicked; for a discount key, a side text of "10%" loses its last
  // character and gives 10.
  auto touche = [&](int i, int left, int top) {
    t.push_back({"bt_prog2", i, Kind::image, left, top, 1635, 945, "", {}, "", {.visible = false, .stretch = true}});
    t.push_back({"ic_prog2", i, Kind::image, left + 225, top + 105, 480, 480, "", {}, "", cache});
    t.push_back({"li_prog2", i, Kind::label, left + 60, top + 615, 1515, 255, "", {"Arial", 10, true}, "",
                 {.visible = false, .alignment = ui::vbCenter, .transparent = true}});
    t.push_back({"lj_prog2", i, Kind::label, left + 720, top + 105, 855, 495, "", {"Arial", 10}, "",
                 {.visible = false, .transparent = true}});
  };
  // Page 1 gets only its key 0 here, at the page's top left corner; the others of that page are
  // left to the loading.
  touche(0, kEtadd2Left, 1740);
  // The 21 keys fill three columns of seven, downwards: the quotient by 7 picks the column and the
  // remainder the row. Key 64 is 14 places on, so column 2, row 0. Key 70 is column 2, row 6: top
  // 7500, foot 8445, just inside the page frame, which ends at 8460.
  for (int i = 50; i <= 70; ++i) touche(i, kEtadd1Left + 1650 * ((i - 50) / 7), 1740 + 960 * ((i - 50) % 7));
  // Keys 21, 22 and 23 land at 13530, 15180 and 16830, so the last lies wholly beyond the form's
  // 15360 width. Key 100 below takes the same place as key 21; showing both would stack them.
  for (int i = 21; i <= 23; ++i) touche(i, 13530 + 1650 * (i - 21), 9570);
  touche(101, 11880, 9570);
  touche(100, 13530, 9570);
  for (int k = 0; k < 4; ++k) touche(110 + k, 8280, 7080 + 960 * k);

  // Photo frame and multi-user panel.
  t.push_back({"Frame1", 0, Kind::frame, 5160, 1740, 4860, 4800, "", {}, "", cache});
  // Sits 60 twips inside Frame1, which when shown covers the amount, the entry and the keypad down
  // to 6540; the last keypad row, ending at 6990, keeps its lower part uncovered.
  t.push_back({"Image2", 0, Kind::image, 5220, 1800, 4740, 4200, "", {}, "", cache});
  t.push_back({"Label20", 0, Kind::label, 5220, 6060, 4740, 420, "", {"Arial", 10, true}, "", cache});
  t.push_back({"multiccca", 0, Kind::frame, 120, 10920, 9900, 150, "", {}, "", cache});
  t.push_back({"Label12", 0, Kind::label, 120, 10920, 1380, 150, "", {"Arial", 8}, "", cache});
  // Starts at 1 because Label12 index 0 is the entry just above and holds the first place; the six
  // cells follow in steps of 1410. The sixth ends at 9960, inside the panel, and a height of 150
  // from 10920 stops exactly at the form's foot, 11070.
  for (int i = 1; i <= 6; ++i) {
    t.push_back({"Label12", i, Kind::label, 120 + 1410 * i, 10920, 1380, 150, "", {"Arial", 8}, "", cache});
    t.push_back({"Image24", i, Kind::image, 120 + 1410 * i, 10920, 300, 150, "", {}, "", cache});
    t.push_back({"Shape1", i, Kind::shape, 120 + 1410 * i, 10920, 1380, 150, "", {}, "", cache});
  }

  // Timers and hidden work controls.
  for (const char* nom : {"Timer1", "Timer2", "Timer3", "Timer4", "Timer5"})
    t.push_back({nom, 0, Kind::timer, 0, 0, 0, 0});
  t.push_back({"File1", 0, Kind::file_list, 0, 0, 1200, 600, "", {}, "", cache});
  t.push_back({"List1", 0, Kind::list_box, 0, 0, 1200, 600, "", {}, "", cache});
  t.push_back({"List2", 0, Kind::list_box, 0, 0, 1200, 600, "", {}, "", cache});
  t.push_back({"Command3", 0, Kind::button, 0, 0, 1200, 375, "", {}, "", cache});
  t.push_back({"Command4", 0, Kind::button, 0, 0, 1200, 375, "du cli", {}, "", cache});
  t.push_back({"Command6", 0, Kind::button, 0, 0, 1200, 375, "Fin", {}, "", cache});
  t.push_back({"Image16", 0, Kind::image, 0, 0, 480, 480, "", {}, "", cache});
  t.push_back({"Image26", 0, Kind::image, 0, 0, 480, 480, "", {}, "", cache});
  t.push_back({"ord_spe", 0, Kind::label, 0, 0, 1200, 255, "", {}, "", cache});
  t.push_back({"ord_spe", 1, Kind::label, 0, 0, 1200, 255, "", {}, "", cache});
}

}  // namespace

const std::vector<ui::ControlDef>& table() {
  // The lambda runs once, on the first call, and the vector lives until the program ends, so
  // callers may keep the reference. Being const, it stays the starting layout: later moves have to
  // be made on the controls, not on these entries.
  static const std::vector<ui::ControlDef> t = [] {
    std::vector<ui::ControlDef> v;
    ajoute_tables(v);
    return v;
  }();
  return t;
}

}  // namespace formcais1_controles
