#include "common/framework/images.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <map>
#include <numbers>
#include <tuple>
#include <utility>

#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "platform/sys/sys.h"

namespace images {

namespace {

// The free icon theme the suite's pictures come from (Debian's papirus-icon-theme), drawn at
// the size each use needs; Adwaita's fixed-size pictures when Papirus is missing.
constexpr const char* kPapirus = "/usr/share/icons/Papirus/";
constexpr const char* kAdwaita = "/usr/share/icons/Adwaita/48x48/";

// An icon of the theme ("actions/document-print") drawn at `taille` pixels; empty when the
// theme lacks it. Kept once drawn: the screens ask for the same icons again and again.
pic::Picture theme_icon(const std::string& relatif, int taille) {
  static std::map<std::pair<std::string, int>, pic::Picture> cache;
  const auto cle = std::make_pair(relatif, taille);
  if (auto it = cache.find(cle); it != cache.end()) return it->second;
  pic::Picture p;
  for (const char* dossier : {"24x24/", "32x32/", "48x48/", "22x22/", "16x16/"}) {
    const std::string chemin = std::string(kPapirus) + dossier + relatif + ".svg";
    std::error_code ec;
    if (std::filesystem::exists(chemin, ec) && p.load(chemin, taille, taille)) break;
  }
  if (p.empty()) {
    const std::string nom = relatif.substr(relatif.find('/') + 1);
    pic::Picture ancien;
    if (ancien.load(std::string(kAdwaita) + "legacy/" + nom + ".png")) p = ancien.scaled(taille, taille);
  }
  cache[cle] = p;
  return p;
}

struct ImageRessource {
  const char* controle;
  const char* nom;
};

// Button icons are drawn 32 pixels square (480 twips), inside the 465 x 495 place of the bar.
constexpr int kTailleIcone = 32;
// The icons of the quick keys' two modes: the family keys' pages (a grid), the families' article
// lists (a list).
constexpr int kIconeGrille = 144, kIconeListe = 132;

// The blank icon of the empty bar places ("003:118:  "): nothing is drawn.
constexpr int kIconeVide = 118;

// Button icon numbers, by the captions the screens give them, to the theme's icons.
struct Icone {
  int n;
  const char* nom;
};
constexpr Icone kIcones[] = {
    {0, "actions/document-print"},          {1, "actions/list-remove"},  // not included, not chosen
    {3, "apps/accessories-calculator"},
    {5, "actions/insert-text"},             {6, "actions/wallet-open"},
    {8, "actions/document-sign"},           {9, "actions/document-print"},
    {10, "actions/configure"},              {11, "actions/view-financial-account"},
    {12, "actions/media-skip-forward"},     {13, "actions/view-bank"},
    {14, "actions/view-history"},           {15, "actions/view-financial-account"},
    {16, "actions/go-home"},                {17, "actions/archive-extract"},
    {18, "actions/document-open"},          {20, "actions/document-preview"},
    {22, "actions/view-calendar-day"},      {23, "actions/view-calendar-month"},
    {24, "actions/format-number-percent"},  {25, "actions/go-previous"},
    {26, "actions/go-next"},                {27, "actions/view-financial-budget"},
    {29, "actions/document-export"},        {31, "actions/archive-insert"},
    {32, "actions/go-previous"},            {35, "actions/media-playback-pause"},
    {37, "actions/document-save"},
    {38, "actions/view-list-tree"},         {39, "actions/go-up"},
    {40, "actions/view-filter"},            {41, "actions/view-calendar-week"},
    {42, "actions/bookmarks"},              {43, "actions/go-previous"},
    {44, "actions/insert-image"},           {45, "actions/document-print"},
    {46, "actions/view-list-details"},      {47, "actions/help-contents"},
    {48, "actions/mail-message-new"},       {49, "actions/configure"},
    {50, "actions/format-text-bold"},       {51, "actions/document-print-preview"},
    {52, "actions/mail-send"},              {53, "actions/edit-find-replace"},
    {56, "actions/view-time-schedule"},     {58, "actions/document-save-as"},
    {60, "actions/color-picker"},           {62, "actions/document-edit"},
    {63, "actions/document-preview"},       {64, "actions/view-sort-ascending"},
    {65, "actions/view-pim-journal"},       {66, "actions/view-financial-account-cash"},
    {67, "actions/dialog-ok-apply"},        {70, "actions/user-group-properties"},
    {72, "actions/archive"},
    {68, "actions/dialog-cancel"},          {69, "actions/view-barcode"},
    {71, "actions/view-statistics"},        {74, "actions/office-chart-bar"},
    {75, "actions/chronometer"},            {76, "actions/document-import"},
    {82, "actions/object-ungroup"},         {83, "actions/favorite"},
    {84, "actions/format-number-percent"},  {86, "actions/wallet-open"},
    {87, "actions/view-history"},           {88, "actions/configure"},
    {90, "actions/package"},                {91, "actions/package"},
    {92, "actions/view-grid"},              {93, "actions/view-history"},
    {94, "actions/view-list-icons"},        {95, "actions/media-playback-start"},
    {96, "actions/document-new"},
    {97, "actions/view-barcode"},           {98, "actions/office-chart-pie"},
    {99, "actions/document-print"},         {100, "actions/view-financial-account"},
    {101, "actions/mail-send"},             {102, "actions/user-identity"},
    {103, "actions/contact-new"},           {104, "actions/document-save-all"},
    {105, "actions/document-revert"},       {107, "actions/user-properties"},
    {106, "actions/archive-extract"},       {108, "actions/window-close"},
    {109, "actions/view-grid"},             {110, "actions/view-financial-account"},
    {111, "actions/document-close"},        {112, "actions/document-sign"},
    {113, "actions/view-list-tree"},        {114, "actions/view-financial-budget"},
    {115, "actions/wallet-open"},           {117, "actions/document-sign"},
    {119, "actions/view-pim-tasks"},        {120, "apps/internet-web-browser"},
    {121, "actions/view-grid"},             {122, "actions/favorite"},
    {123, "actions/object-group"},          {124, "actions/dialog-ok-apply"},
    {125, "actions/document-print-preview"}, {126, "devices/input-keyboard"},
    {127, "actions/edit-find"},             {128, "actions/go-next"},
    {129, "actions/dialog-cancel"},         {130, "actions/tag"},
    {131, "actions/document-new"},          {132, "actions/view-list-details"},
    {133, "actions/edit-delete"},           {134, "actions/package"},
    {135, "actions/dialog-information"},    {136, "actions/dialog-information"},
    {137, "devices/camera-photo"},          {138, "actions/go-jump"},
    {139, "actions/view-list-details"},     {140, "actions/view-history"},
    {141, "actions/go-next"},               {142, "actions/go-previous"},
    {143, "actions/wallet-open"},           {144, "actions/view-grid"},
    {146, "actions/configure"},             {147, "actions/document-edit"},
    {148, "actions/document-new"},          {149, "actions/edit-clear"},
    {150, "actions/edit-select-all"},       {151, "actions/transform-move"},
    {152, "actions/edit-rename"},           {21, "actions/document-edit"},
    {153, "actions/view-financial-account"}, {154, "actions/user-identity"},
    {155, "actions/view-pim-tasks"},        {156, "actions/object-ungroup"},
    {157, "actions/help-hint"},             {158, "actions/view-pim-tasks"},
    {165, "actions/view-refresh"},          {167, "actions/insert-image"},
    {177, "actions/list-add"},             {178, "actions/edit-comment"},
    {179, "actions/draw-star"},            {180, "actions/view-list-details"},
    {181, "actions/flag"},                  {184, "actions/bookmark"},     {185, "actions/appointment-soon"},
    {186, "actions/go-jump"},               {187, "actions/view-calendar-month"},
    {189, "actions/view-calendar-week"},    {211, "actions/mail-send"},
    {215, "devices/input-keyboard"},
    {2, "actions/edit-delete"},             {4, "actions/mark-location"},    // a line's deletion, a marker
    {28, "actions/view-pim-notes"},         {30, "actions/document-edit"},   // a note, an edit or rename
    {33, "actions/stock_new-bcard"},        {54, "actions/view-calendar-birthday"},  // a blank card, a gift card
    {34, "places/user-trash"},              {57, "status/dialog-question"},
    {61, "actions/edit-delete"},            {183, "status/dialog-warning"},  // the orange state of a count
    {188, "actions/help-contextual"},       // the help picture of the article card's units page
    {212, "actions/format-number-percent"}, {213, "apps/accessories-calculator"},  // price coefficients HT, TTC
    {89, "status/dialog-information"},      // a check that gives advice only
    {175, "actions/document-preview"},      // the view icon of the invoice list
    // The colour theme's presets: contrasted, pastel, fluorescent, black and white.
    {169, "actions/contrast"}, {170, "actions/color-fill"}, {171, "actions/draw-brush"}, {172, "actions/color-management"},
    // The icons the screens offer only as choices (the payment modes' palette, the order and
    // delivery modes, the icon sheets): each its own picture of the theme.
    {190, "actions/view-financial-account-cash"},     {191, "actions/view-financial-account-credit-card"},
    {192, "actions/view-financial-account-checking"}, {193, "actions/view-bank-account"},
    {194, "actions/view-bank-account-savings"},       {195, "actions/view-financial-account-savings"},
    {196, "actions/view-financial-account-investment"}, {197, "actions/view-financial-account-asset"},
    {198, "actions/view-financial-account-loan"},     {199, "actions/view-financial-account-liability"},
    {200, "actions/taxes-finances"},                  {201, "actions/view-financial-account-add"},
    {202, "actions/view-bank-account-checking"},      {203, "actions/view-financial-account-investment-security"},
    {204, "actions/view-financial-account-edit"},
    {159, "places/user-home"},        {161, "devices/phone"},              {162, "apps/internet-web-browser"},
    {163, "actions/mail-message"},    {164, "actions/view-calendar-day"},
    {77, "actions/view-pim-contacts"}, {79, "actions/view-pim-calendar"}, {80, "actions/view-pim-mail"},
    {81, "actions/view-pim-news"},     {85, "actions/view-media-playlist"}, {168, "actions/view-process-tree"},
    {173, "actions/view-time-schedule-calculus"}, {174, "actions/view-list-text"}, {182, "actions/view-form"},
    {209, "actions/view-file-columns"},
    {7, "actions/view-split-left-right"}, {19, "actions/view-split-top-bottom"}, {36, "actions/view-sidetree"},
    {55, "actions/view-table-of-contents-ltr"}, {59, "actions/view-sort-descending"}, {73, "actions/view-task"},
    {78, "actions/view-task-add"},      {116, "actions/view-task-child"},   {145, "actions/view-web-browser-dom-tree"},
    {160, "actions/view-certificate"},  {166, "actions/view-choose"},       {176, "actions/view-catalog"},
    {205, "actions/view-barcode-qr"},   {206, "actions/view-calendar-list"}, {207, "actions/view-calendar-tasks"},
    {208, "actions/view-calendar-journal"}, {210, "actions/view-calendar-timeline"},
    {214, "actions/view-calendar-upcoming-days"}, {216, "actions/view-calendar-workweek"},
};

// Pictures of the resource window by control name: arrows, close box, magnifier (48 pixels).
constexpr ImageRessource kRessources[] = {
    {"fll(0)", "actions/go-down"},
    {"fll(1)", "actions/go-up"},
    {"fll(2)", "actions/go-previous"},
    {"fll(3)", "actions/go-next"},
    {"bt_ok(0)", "actions/dialog-cancel"},
    {"bt_ok(1)", "actions/dialog-ok-apply"},
    {"gflg", "actions/go-previous"},
    {"gfld", "actions/go-next"},
    {"Image3", "actions/window-close"},
    {"Image9", "apps/internet-web-browser"},
    {"loupe", "actions/edit-find"},
    {"Image12", "actions/go-jump"},
    {"Image29", "actions/go-up"},
    {"Image30", "actions/go-down"},
    {"btgros(0)", "actions/zoom-out"},
    {"btgros(1)", "actions/zoom-in"},
    {"Image1(2)", "apps/system-software-install"},
    {"bt_aide", "actions/help-contents"},
    {"icpdf", "mimetypes/application-pdf"},
    {"Image25", "actions/help-contents"},
    {"imgdate", "actions/view-calendar-month"},
    {"sig_cado", "actions/view-calendar-birthday"},
    {"p2(1)", "actions/document-edit"},
    // The first three payment modes: card, cheque (a chequebook, not a bank's house), cash.
    {"icregl(0)", "actions/view-financial-account-credit-card"},
    {"icregl(1)", "actions/view-financial-account-checking"},
    {"icregl(2)", "actions/view-financial-account-cash"},
};

// Numbered pictures of the screens that a Part describes, to the theme's icons (48 pixels).
struct Image {
  int n;
  const char* nom;
};
constexpr Image kImages[] = {
    {8, "devices/printer"},
    {9, "actions/view-preview"},
    {10, "actions/archive-extract"},
    {22, "actions/tag"},
    {23, "actions/tag"},
    {24, "apps/accessories-calculator"},
    {30, "actions/favorite"},
    {32, "actions/view-financial-account"},
    {37, "actions/view-calendar-month"},  // the staff planning
    {41, "actions/view-calendar-week"},
    {49, "actions/configure"},
    // The attention sign of the notices, the double confirmation, the updates screen's "Important !"
    // and the message box's icon 57: a warning triangle, not a grey square that reads as no picture.
    {57, "status/dialog-warning"},
    {76, "actions/document-import"},
    {146, "actions/view-statistics"},
    {147, "actions/object-locked"},
    {149, "actions/office-chart-bar"},
    {70, "devices/printer"},
    {116, "devices/printer"},
    {48, "devices/drive-removable-media"},  // the backup onto a removable key or disk
    {128, "apps/system-log-out"},           // leaving the program
    {188, "actions/list-add"},
    {189, "actions/list-remove"},
    {25, "devices/printer"},
    {31, "devices/printer"},  // the cheque going into the printer's slip station
    {11, "devices/input-tablet"},
    {12, "devices/scanner"},
    {13, "actions/document-sign"},
    {117, "devices/printer"},
    {163, "actions/view-calendar-month"},
    {56, "apps/accessories-calculator"},
    {127, "devices/input-tablet"},                       // the tablet ordering tab
    {86, "actions/view-financial-account-credit-card"},  // the stored-value card
    {79, "actions/view-financial-account"},              // a customer's account and refunds
    {141, "actions/list-add"},                           // a new kind of voucher or card
    // The settings hub's tiles: keys and keyboards, customer accounts, the specific options,
    // the X and Z editions.
    {83, "devices/printer"},  // the receipt printer, and the hub's tickets tile
    {129, "devices/input-keyboard"},
    {130, "actions/wallet-open"},
    {131, "actions/configure"},
    {138, "actions/document-print-preview"},
    // The composed-code chooser: a composed article (the sum of its lines), a package (sections).
    {90, "actions/format-list-ordered"},
    {91, "actions/view-list-tree"},
    {68, "apps/system-software-install"},  // the printer tool's assisted installation
    {69, "apps/preferences-system"},       // the printer tool's technical installation
    // The article and stock menu: detailed cards, quick card, stock exits, receipts, search.
    {61, "actions/document-edit"},
    {52, "actions/document-new"},
    {62, "actions/document-export"},
    {63, "actions/document-import"},
    {132, "actions/edit-find"},
    {139, "actions/view-financial-account"},  // a table's bill waiting for its payment
    // The imports and exports menu: exchange import and export, accounting entries, stock,
    // customer mailings, sales of a period.
    {119, "actions/document-import"},
    {118, "actions/document-export"},
    {80, "actions/view-bank-account"},
    {33, "actions/view-list-details"},
    {103, "actions/mail-send"},
    {47, "actions/office-chart-line"},
    // The information page of the day: its calendar section and the six day pictures (weather).
    {3, "actions/view-calendar-day"},
    {192, "status/weather-clear"},
    {193, "status/weather-few-clouds"},
    {194, "status/weather-overcast"},
    {195, "status/weather-showers"},
    {196, "status/weather-storm"},
    {197, "status/weather-snow"},
    {95, "actions/financial-payees"},   // the customers with an account, on the quick sales point
    {87, "actions/view-list-details"},  // the inventory menu's stock list
    // The help menu's tiles: online help, the latest update, the procedures base.
    {85, "apps/help-browser"},
    {143, "apps/system-software-update"},
    {169, "actions/view-list-tree"},
    {145, "apps/system-users"},         // the supplier card
    {114, "places/network-workgroup"},  // the posts of the network
    // The printer roles' tiles (graphic vouchers, kitchen and bar) and the test print beside them.
    {133, "devices/printer"},
    {136, "devices/printer"},
    {137, "actions/document-print"},
    {170, "status/dialog-error"},  // the notice of an option the user may not open
};

// Numbered pictures "ac_img_" + number: the settings hub's articles and stock tile, the article
// card's default pair of item pictures (an article, a service), and from 12 on the pairs the keys
// page offers beside them (even numbers for articles, odd ones for services). The numbers in
// between stay the pair 0 and 1 (a page heading shows "ac_img_009.gif").
constexpr Image kImagesAc[] = {
    {0, "actions/package"},   {1, "actions/tools"},       {12, "actions/amarok_cart_view"}, {13, "actions/edit-cut"},
    {14, "actions/tag"},      {15, "actions/draw-brush"}, {16, "actions/archive"},          {17, "actions/clock"},
    {18, "actions/bookmark"}, {19, "actions/call-start"}, {20, "actions/draw-star"},        {21, "actions/flag"},
};

// The theme's icon of number n in a table; empty when the table or the theme has none.
template <std::size_t N>
pic::Picture icone_numerotee(const Image (&table)[N], int n) {
  for (const Image& e : table)
    if (e.n == n) return theme_icon(e.nom, 48);
  return pic::Picture();
}

// A disc marked by the picture's number (one ring per hundred, a bar per ten): our stand-in
// when no icon fits. No text: fonts need a running display, and batch work has none.
pic::Picture drawn_badge(int n, pic::Colour c) {
  pic::Picture p(48, 48, pic::rgb(255, 255, 255));
  p.circle(24, 24, 21, c, true);
  for (int r = 0; r < (n / 100) % 10; ++r) p.circle(24, 24, 19 - 3 * r, pic::rgb(255, 255, 255));
  for (int b = 0; b < (n / 10) % 10; ++b) p.line(12 + 3 * b, 30, 12 + 3 * b, 38, pic::rgb(255, 255, 255), 2);
  p.circle(24, 16, 2 + n % 10 / 2, pic::rgb(255, 255, 255), true);
  return p;
}

// Records a name that fell to the stand-in disc.
pic::Picture placeholder(const std::string& nom, int n, pic::Colour c) {
  noms_remplaces().insert(nom);
  pic::Picture p = drawn_badge(n, c);
  p.set_stand_in(nom);
  return p;
}

pic::Picture default_message_picture() {
  pic::Picture p = theme_icon("actions/dialog-information", 48);
  return p.empty() ? drawn_badge(0, pic::rgb(0, 90, 170)) : p;
}

// The voucher backgrounds' sheet "kq_img_168.gif": eight 270 x 400 pictures every 300 pixels,
// each a soft colour wash with a double frame and a ribbon, so that each tile is its own.
pic::Picture planche_fonds_billets() {
  constexpr int nombre = 8, pas = 300, largeur = 270, hauteur = 400;
  static const pic::Picture planche = [] {
    pic::Picture p(nombre * pas, hauteur + 2, pic::rgb(255, 255, 255));
    for (int i = 0; i < nombre; ++i) {
      const int x = i * pas + 2;
      const int r = 200 + (i * 37) % 56, v = 210 + (i * 53) % 46, b = 220 + (i * 29) % 36;
      p.rectangle(x, 1, largeur, hauteur, pic::rgb(r, v, b), true);
      const pic::Colour trait = pic::rgb(r - 120, v - 120, b - 120);
      p.rectangle(x + 6, 7, largeur - 12, hauteur - 12, trait, false, 2);
      p.rectangle(x + 12, 13, largeur - 24, hauteur - 24, trait, false, 1);
      p.rectangle(x + 12, 60 + 30 * i, largeur - 24, 24, trait, true);
    }
    return p;
  }();
  return planche;
}

// The access-refused sign "kq_img_040.gif": a red disc crossed by a white bar, as the no-entry
// road sign, 96 pixels so that it reads from across the counter.
pic::Picture signe_interdit() {
  pic::Picture p(96, 96, pic::rgb(255, 255, 255));
  p.circle(48, 48, 46, pic::rgb(200, 16, 16), true);
  p.circle(48, 48, 46, pic::rgb(120, 0, 0), false, 2);
  p.rectangle(16, 40, 64, 16, pic::rgb(255, 255, 255), true);
  return p;
}

// The sample barcode "kq_img_016.gif" of the voucher designer: 97 x 47 pixels, black bars of
// one to three pixels on white with guard bars a little longer, as an EAN-13 looks.
pic::Picture code_barre_exemple() {
  constexpr int largeur = 97, hauteur = 47, barres = 40;
  pic::Picture p(largeur, hauteur, pic::rgb(255, 255, 255));
  int x = 4;
  for (int i = 0; i < barres && x < largeur - 4; ++i) {
    const int epaisseur = 1 + (i * 7 + i / 3) % 3;
    const bool garde = i < 2 || i >= barres - 2 || i == barres / 2 || i == barres / 2 + 1;
    if (i % 2 == 0) p.rectangle(x, 2, epaisseur, garde ? hauteur - 4 : hauteur - 10, pic::rgb(0, 0, 0), true);
    x += epaisseur;
  }
  return p;
}

// The example cards' face "kq_img_140.gif": the white stub at the left of a card (6360 x 2340
// twips, 424 x 156 pixels), under the card's icon, with the card's barcode turned across below it;
// the card's own colour shows beside it, under its name and its text.
pic::Picture talon_carte() {
  constexpr int largeur = 60, hauteur = 156;
  const pic::Picture code = code_barre_exemple();
  pic::Picture tourne(code.height(), code.width(), pic::rgb(255, 255, 255));
  for (int y = 0; y < code.height(); ++y)
    for (int x = 0; x < code.width(); ++x) tourne.set_point(y, x, code.point(x, y));
  pic::Picture p(largeur, hauteur, pic::rgb(255, 255, 255));
  p.draw(tourne, 10, 64, 40, 86);
  p.line(largeur - 1, 0, largeur - 1, hauteur - 1, pic::rgb(160, 160, 160));
  return p;
}

// The open orders list's row backgrounds "kq_img_165.gif" (even rows) and "kq_img_166.gif" (odd
// rows): two soft tones, wide and tall enough for any cell, one colour each so that the list
// may take them as the cells' own background.
pic::Picture fond_commandes(bool paire) {
  return pic::Picture(600, 120, paire ? pic::rgb(255, 250, 232) : pic::rgb(232, 242, 255));
}

// The customer display's right half "kq_img_039.gif", behind its texts and list: a soft blue
// wash from top to bottom inside a thin frame, at the half screen's proportions (7725 x 11655
// twips).
pic::Picture fond_afficheur_client() {
  constexpr int largeur = 515, hauteur = 777;
  pic::Picture p(largeur, hauteur, pic::rgb(255, 255, 255));
  for (int y = 0; y < hauteur; ++y) {
    const int t = y * 40 / hauteur;
    p.line(0, y, largeur - 1, y, pic::rgb(225 - t, 236 - t / 2, 250), 1);
  }
  p.rectangle(0, 0, largeur, hauteur, pic::rgb(120, 150, 200), false, 3);
  return p;
}

// The printer tool's band under the printer kinds "kq_img_066.gif" (5880 x 1095 twips): the
// receipt, page and label printers of the theme side by side on a light band.
pic::Picture bande_imprimantes() {
  constexpr int largeur = 392, hauteur = 73;
  pic::Picture p(largeur, hauteur, pic::rgb(245, 245, 245));
  p.rectangle(0, 0, largeur, hauteur, pic::rgb(190, 190, 190), false, 1);
  int x = 24;
  for (const char* nom : {"devices/printer", "actions/document-print", "actions/tag"}) {
    const pic::Picture icone = theme_icon(nom, 56);
    if (!icone.empty()) p.draw(icone, x, (hauteur - 56) / 2);
    x += 128;
  }
  return p;
}

// The favourites' icon sheet "kq_img_167.gif": 10 columns and 6 rows of 64-pixel icons of the
// theme, in cells of 67 x 68 pixels (1005 x 1020 twips), each icon one pixel in.
pic::Picture planche_favoris() {
  constexpr int colonnes = 10, rangees = 6, cellule_x = 67, cellule_y = 68, cote = 64;
  static const pic::Picture planche = [] {
    pic::Picture p(colonnes * cellule_x + 1, rangees * cellule_y, pic::rgb(255, 255, 255));
    std::set<std::string> pris;
    int k = 0;
    for (const Icone& e : kIcones) {
      if (k == colonnes * rangees) break;
      if (!pris.insert(e.nom).second) continue;
      const pic::Picture icone = theme_icon(e.nom, cote);
      if (icone.empty()) continue;
      p.draw(icone, (k % colonnes) * cellule_x + 1, (k / colonnes) * cellule_y + 1);
      ++k;
    }
    return p;
  }();
  return planche;
}

}  // namespace

std::function<pic::Picture()> image_message = default_message_picture;

std::set<std::string>& noms_remplaces() {
  static std::set<std::string> noms;
  return noms;
}

std::string nom_image_numerotee(int n) {
  char buf[32];
  if (n >= 1000) std::snprintf(buf, sizeof buf, "ac_img_%03d.gif", n - 1000);
  else std::snprintf(buf, sizeof buf, "kq_img_%03d.gif", n);
  return buf;
}

// A shipped folder (the sounds) is found by the same rule as a file.
std::string fichier_livre(const std::string& nom) {
  std::error_code ec;
  const std::string local = recfile::resolve(fichier_programme(nom));
  if (std::filesystem::exists(local, ec)) return local;
  const std::string bin = sys::bin_folder();
  if (!bin.empty()) {
    const std::string livre = recfile::resolve(recfile::join(bin, nom));
    if (std::filesystem::exists(livre, ec)) return livre;
  }
  return local;
}

// Picture 124, the four colour schemes of the first run, one a quarter (standard, classic,
// pastel, fluo): four input fields each, drawn in the scheme's text and background colours
// (BBGGRR values of the schemes' first four entries; standard is the window colours).
static pic::Picture quatre_schemas() {
  constexpr int largeur = 436, hauteur = 317;
  struct Champ {
    int32_t texte, fond;
  };
  constexpr Champ schemas[4][4] = {
      {{0, 0xFFFFFF}, {0, 0xFFFFFF}, {0, 0xFFFFFF}, {0, 0xFFFFFF}},
      {{65020, 26367}, {16448250, 6697881}, {6697881, 52377}, {16711938, 26367}},
      {{32768, 12386115}, {128, 16760063}, {32768, 9437040}, {0, 16777164}},
      {{16777215, 26367}, {7679, 262140}, {0, 65331}, {16723712, 65535}},
  };
  auto couleur = [](int32_t c) { return pic::rgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); };
  pic::Picture p(largeur, hauteur, pic::rgb(240, 240, 240));
  for (int q = 0; q < 4; ++q) {
    const int x0 = (q % 2) * (largeur / 2), y0 = (q / 2) * (hauteur / 2);
    p.rectangle(x0 + 4, y0 + 4, largeur / 2 - 8, hauteur / 2 - 8, pic::rgb(212, 208, 200), true);
    for (int k = 0; k < 4; ++k) {
      const int y = y0 + 16 + k * 34;
      p.rectangle(x0 + 16, y, largeur / 2 - 32, 26, couleur(schemas[q][k].fond), true);
      p.rectangle(x0 + 16, y, largeur / 2 - 32, 26, pic::rgb(128, 128, 128), false);
      p.rectangle(x0 + 24, y + 10, 60 + 20 * k, 6, couleur(schemas[q][k].texte), true);
    }
  }
  p.line(largeur / 2, 0, largeur / 2, hauteur, pic::rgb(128, 128, 128), 2);
  p.line(0, hauteur / 2, largeur, hauteur / 2, pic::rgb(128, 128, 128), 2);
  return p;
}

// Picture 122, the direction pad of the letterhead editor: 3 x 3 cells, an arrow in each but the
// centre one, pointing the way a press there moves the chosen line.
static pic::Picture pave_direction() {
  constexpr int cote = 117, cellule = 39;
  pic::Picture p(cote, cote, pic::rgb(236, 236, 236));
  const pic::Colour trait = pic::rgb(64, 64, 64);
  for (int k = 0; k <= 3; ++k) {
    p.line(k * cellule - (k == 3), 0, k * cellule - (k == 3), cote - 1, pic::rgb(128, 128, 128));
    p.line(0, k * cellule - (k == 3), cote - 1, k * cellule - (k == 3), pic::rgb(128, 128, 128));
  }
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx) {
      if (dx == 0 && dy == 0) continue;
      const int cx = (dx + 1) * cellule + cellule / 2, cy = (dy + 1) * cellule + cellule / 2;
      const int px = cx + dx * 12, py = cy + dy * 12;  // the tip
      p.line(cx - dx * 12, cy - dy * 12, px, py, trait, 3);
      // The two sides of the head, at right angles to each other around the shaft.
      const int ax = -dx - dy, ay = -dy + dx, bx = -dx + dy, by = -dy - dx;
      p.line(px, py, px + ax * 7, py + ay * 7, trait, 3);
      p.line(px, py, px + bx * 7, py + by * 7, trait, 3);
    }
  return p;
}

// Pictures 151 to 162, the month tiles of the month chooser: a calendar sheet with a band in
// the colour of the month's season and its weeks as rows of squares (185 x 133, the tile).
static pic::Picture feuille_mois(int mois) {
  constexpr int largeur = 185, hauteur = 133;
  const pic::Colour saisons[] = {pic::rgb(70, 130, 200), pic::rgb(90, 170, 70), pic::rgb(230, 160, 40),
                                 pic::rgb(190, 90, 50)};
  const pic::Colour bande = saisons[(mois % 12) / 3];
  pic::Picture p(largeur, hauteur, pic::rgb(255, 255, 255));
  p.rectangle(0, 0, largeur, 26, bande, true);
  p.rectangle(0, 0, largeur, hauteur, pic::rgb(128, 128, 128), false, 2);
  for (int semaine = 0; semaine < 5; ++semaine)
    for (int jour = 0; jour < 7; ++jour)
      p.rectangle(12 + jour * 23, 34 + semaine * 13, 18, 9, jour >= 5 ? bande : pic::rgb(200, 200, 200), true);
  return p;
}

// The invoice-format pictures: a sheet cut in `parts` (a whole A4 page, a half, a third) with the
// invoice in its first part, printed over the shop's graphic background (a wash, a heading band
// and the logo) or on white paper with the frames the program draws (heading, customer, lines
// and totals boxes). Each format has its own picture.
static pic::Picture feuille_facture(int parts, bool graphique) {
  constexpr int largeur = 127, hauteur = 174;
  const pic::Colour noir = pic::rgb(0, 0, 0), gris = pic::rgb(150, 150, 150);
  pic::Picture p(largeur, hauteur, pic::rgb(255, 255, 255));
  const int h = hauteur / parts;
  if (graphique) {
    p.rectangle(0, 0, largeur, h, pic::rgb(220, 235, 250), true);
    p.rectangle(0, 0, largeur, h / 6, pic::rgb(40, 100, 170), true);
    p.circle(h / 12 + 6, h / 12, std::max(3, h / 16), pic::rgb(255, 255, 255), true);
    p.rectangle(0, h - h / 10, largeur, h / 10, pic::rgb(40, 100, 170), true);
    for (int y = h / 6 + 8; y < h - h / 10 - 4; y += 6) p.line(8, y, largeur - 8, y, gris, 1);
  } else {
    p.rectangle(6, 5, largeur / 2 - 9, h / 6, noir, false, 1);
    p.rectangle(largeur / 2 + 3, 5, largeur / 2 - 9, h / 6, noir, false, 1);
    const int haut_lignes = 5 + h / 6 + 4, bas_lignes = h - h / 7 - 4;
    p.rectangle(6, haut_lignes, largeur - 12, bas_lignes - haut_lignes, noir, false, 1);
    for (int x : {largeur / 2, largeur * 2 / 3, largeur * 5 / 6}) p.line(x, haut_lignes, x, bas_lignes, noir, 1);
    p.rectangle(largeur / 2, bas_lignes + 2, largeur / 2 - 6, h / 7 - 2, noir, false, 1);
  }
  for (int k = 1; k < parts; ++k)  // the cut between the parts of the sheet
    for (int x = 0; x < largeur; x += 8) p.line(x, k * h, x + 4, k * h, noir, 1);
  p.rectangle(0, 0, largeur, hauteur, gris, false, 1);
  return p;
}

// Pictures 94 and 29, the colour swatches of the styles editor and of the planning parameters:
// three rows of eight colours (the hues, their light shades, black to white), each swatch 24
// pixels square with a grey edge.
static pic::Picture palette_couleurs() {
  constexpr int cote = 24, colonnes = 8, rangees = 3;
  static const pic::Picture palette = [] {
    pic::Picture p(colonnes * cote, rangees * cote, pic::rgb(255, 255, 255));
    const int teintes[colonnes][3] = {{255, 0, 0},   {255, 128, 0}, {255, 255, 0}, {0, 192, 0},
                                      {0, 192, 192}, {0, 64, 255},  {128, 0, 255}, {255, 0, 192}};
    for (int r = 0; r < rangees; ++r)
      for (int c = 0; c < colonnes; ++c) {
        const int gris = c * 255 / (colonnes - 1);
        auto clair = [](int x) { return x + (255 - x) * 55 / 100; };
        const pic::Colour couleur =
            r == 0   ? pic::rgb(teintes[c][0], teintes[c][1], teintes[c][2])
            : r == 1 ? pic::rgb(clair(teintes[c][0]), clair(teintes[c][1]), clair(teintes[c][2]))
                     : pic::rgb(gris, gris, gris);
        p.rectangle(c * cote, r * cote, cote, cote, couleur, true);
        p.rectangle(c * cote, r * cote, cote, cote, pic::rgb(128, 128, 128), false);
      }
    return p;
  }();
  return palette;
}

// The sales screen's mock-up "kq_img_074.gif": the ticket list, a white sheet of lines with its
// title band, 200 x 400 at the top left; the screen's own background shows around it.
static pic::Picture maquette_ecran_vente() {
  static const pic::Picture maquette = [] {
    pic::Picture p(200, 400, pic::rgb(255, 255, 255));
    p.rectangle(0, 0, 200, 24, pic::rgb(40, 100, 170), true);
    for (int y = 40; y < 380; y += 20) p.line(8, y, 192, y, pic::rgb(200, 200, 200));
    p.rectangle(0, 0, 200, 400, pic::rgb(128, 128, 128), false, 2);
    return p;
  }();
  return maquette;
}

// The food pictograms of the preset family icons, drawn here (the theme has none): bread,
// croissant, cake, hot drink, cold drink, bottle, ice cream, plate; 48 pixels square at (x, y).
static void pictogramme_repas(pic::Picture& p, int k, int x, int y) {
  const pic::Colour croute = pic::rgb(196, 128, 48), mie = pic::rgb(240, 200, 130), trait = pic::rgb(90, 50, 20);
  switch (k) {
    case 0:  // a loaf with its cuts
      p.rectangle(x + 4, y + 18, 40, 16, croute, true);
      p.circle(x + 6, y + 26, 8, croute, true);
      p.circle(x + 42, y + 26, 8, croute, true);
      for (int c = 0; c < 4; ++c) p.line(x + 10 + 9 * c, y + 30, x + 16 + 9 * c, y + 20, mie, 2);
      break;
    case 1:  // a croissant: a crescent of rolls
      for (int c = 0; c < 5; ++c) {
        static constexpr int dx[] = {8, 16, 24, 32, 40}, dy[] = {32, 24, 21, 24, 32}, r[] = {6, 8, 10, 8, 6};
        p.circle(x + dx[c], y + dy[c], r[c], croute, true);
        p.circle(x + dx[c], y + dy[c], r[c], trait, false);
      }
      break;
    case 2:  // a cake with its candle
      p.rectangle(x + 6, y + 24, 36, 18, pic::rgb(250, 190, 200), true);
      p.rectangle(x + 6, y + 24, 36, 5, pic::rgb(255, 250, 250), true);
      p.rectangle(x + 6, y + 24, 36, 18, trait, false);
      p.rectangle(x + 22, y + 10, 4, 14, pic::rgb(80, 140, 230), true);
      p.circle(x + 24, y + 7, 3, pic::rgb(255, 170, 0), true);
      break;
    case 3:  // a steaming cup
      p.rectangle(x + 8, y + 20, 26, 20, pic::rgb(255, 255, 255), true);
      p.rectangle(x + 8, y + 20, 26, 20, trait, false, 2);
      p.circle(x + 37, y + 29, 5, trait, false, 2);
      p.rectangle(x + 4, y + 41, 36, 3, trait, true);
      for (int c = 0; c < 3; ++c) p.line(x + 13 + 8 * c, y + 16, x + 15 + 8 * c, y + 6, pic::rgb(150, 150, 150), 2);
      break;
    case 4:  // a glass with a straw
      p.rectangle(x + 14, y + 12, 20, 32, pic::rgb(190, 230, 250), true);
      p.rectangle(x + 14, y + 22, 20, 22, pic::rgb(250, 160, 60), true);
      p.rectangle(x + 14, y + 12, 20, 32, pic::rgb(60, 90, 120), false, 2);
      p.line(x + 28, y + 30, x + 34, y + 4, pic::rgb(220, 40, 40), 3);
      break;
    case 5:  // a bottle
      p.rectangle(x + 17, y + 18, 14, 27, pic::rgb(40, 110, 60), true);
      p.rectangle(x + 21, y + 4, 6, 14, pic::rgb(40, 110, 60), true);
      p.rectangle(x + 18, y + 26, 12, 9, pic::rgb(245, 235, 200), true);
      break;
    case 6:  // an ice cream cone
      for (int r = 0; r < 22; ++r) p.line(x + 14 + r / 2, y + 22 + r, x + 34 - r / 2, y + 22 + r, mie);
      p.circle(x + 24, y + 16, 11, pic::rgb(250, 200, 220), true);
      p.circle(x + 24, y + 16, 11, trait, false);
      break;
    default:  // a plate between fork and knife
      p.circle(x + 24, y + 24, 16, pic::rgb(255, 255, 255), true);
      p.circle(x + 24, y + 24, 16, pic::rgb(120, 120, 120), false, 2);
      p.circle(x + 24, y + 24, 10, pic::rgb(200, 200, 200), false);
      p.line(x + 3, y + 8, x + 3, y + 42, pic::rgb(90, 90, 90), 2);
      p.line(x + 45, y + 8, x + 45, y + 42, pic::rgb(90, 90, 90), 3);
      break;
  }
}

// The preset family icons' sheet "kq_img_190.gif": eight cells a row of 1485 x 810 twips (99 x 54
// pixels), five rows, each a pictogram centred on the standard key face's grey, so that an icon
// copied cell and all onto that face shows no box around it. Row 0 holds our food pictograms,
// the others icons of the theme.
static pic::Picture planche_icones_familles() {
  constexpr int colonnes = 8, cellule_x = 99, cellule_y = 54, cote = 48, repas = 8;
  static constexpr const char* icones[] = {
      "apps/org.gnome.Recipes", "apps/wine", "emotes/face-smile", "emotes/emote-love", "actions/favorite",
      "actions/draw-star", "actions/flag", "actions/tag", "actions/bookmarks", "actions/view-calendar-birthday",
      "actions/package", "actions/tools", "actions/color-picker", "actions/draw-brush", "actions/edit-cut",
      "apps/accessories-calculator", "apps/accessories-camera", "apps/accessories-clock",
      "apps/accessories-dictionary", "apps/applications-games", "categories/applications-multimedia",
      "categories/applications-graphics", "categories/applications-office", "categories/applications-education",
      "devices/phone", "devices/computer", "devices/audio-headphones", "places/folder-music", "places/user-home",
      "places/folder-books", "actions/view-financial-account-cash", "status/weather-snow",
  };
  static const pic::Picture planche = [] {
    constexpr int nombre = repas + static_cast<int>(std::size(icones));
    constexpr int rangees = (nombre + colonnes - 1) / colonnes;
    pic::Picture p(colonnes * cellule_x, rangees * cellule_y, pic::rgb(236, 236, 236));
    for (int k = 0; k < nombre; ++k) {
      const int x = (k % colonnes) * cellule_x + (cellule_x - cote) / 2;
      const int y = (k / colonnes) * cellule_y + (cellule_y - cote) / 2;
      if (k < repas) {
        pictogramme_repas(p, k, x, y);
        continue;
      }
      pic::Picture icone = theme_icon(icones[k - repas], cote);
      if (icone.empty()) icone = drawn_badge(k, pic::rgb(0, 90, 170));
      p.draw(icone, x, y);
    }
    return p;
  }();
  return planche;
}

// The moon strip "kq_img_050.gif": the moon of age a (days since the new moon, 0 to 29) in the
// 735-twip square that a window shows when the strip's left edge stands at -(a + 14) x 735 - 560
// twips; the lit part grows from the right, then wanes from the right.
static pic::Picture bande_lune() {
  constexpr int pas = 735, decalage = 560, ages = 30, twips = 15;
  static const pic::Picture bande = [] {
    const int cote = pas / twips, rayon = cote / 2 - 3;
    pic::Picture p(((ages + 13) * pas + decalage + pas) / twips + 1, cote, pic::rgb(0, 0, 0));
    for (int a = 0; a < ages; ++a) {
      const double phase = a / 29.53;
      const double seuil = std::cos(2 * std::numbers::pi * (phase < 0.5 ? phase : phase - 0.5));
      const int cx = ((a + 14) * pas + decalage) / twips + cote / 2, cy = cote / 2;
      for (int dy = -rayon; dy <= rayon; ++dy) {
        const double demi = std::sqrt(double(rayon * rayon - dy * dy));
        for (int dx = -rayon; dx <= rayon; ++dx) {
          if (dx * dx + dy * dy > rayon * rayon) continue;
          const double x = demi > 0 ? dx / demi : 0;
          const bool eclaire = phase < 0.5 ? x > seuil : x < seuil;
          p.set_point(cx + dx, cy + dy, eclaire ? pic::rgb(245, 240, 200) : pic::rgb(60, 60, 72));
        }
      }
    }
    return p;
  }();
  return bande;
}

// The side band "kq_img_142.gif" beside a period chooser or a card: a soft blue wash, lighter
// at the top, edged by a thin line, drawn 9195 twips high.
static pic::Picture bande_decorative() {
  constexpr int largeur = 40, hauteur = 613;
  static const pic::Picture bande = [] {
    pic::Picture p(largeur, hauteur, pic::rgb(255, 255, 255));
    for (int y = 0; y < hauteur; ++y) {
      const int k = 60 * y / hauteur;
      p.line(0, y, largeur - 1, y, pic::rgb(215 - k, 230 - k / 2, 250));
    }
    p.line(largeur - 2, 0, largeur - 2, hauteur - 1, pic::rgb(120, 150, 200));
    return p;
  }();
  return bande;
}

pic::Picture charge_image(const std::string& nom) {
  pic::Picture p;
  if (p.load(recfile::resolve(fichier_programme(nom)))) return p;
  int n = 0;
  if (std::sscanf(nom.c_str(), "kq_img_%d", &n) == 1) {
    if (n == 124) return quatre_schemas();
    if (n == 122) return pave_direction();
    if (n == 167) return planche_favoris();
    if (n == 168) return planche_fonds_billets();
    if (n == 16) return code_barre_exemple();
    if (n == 140) return talon_carte();
    if (n == 40) return signe_interdit();
    if (n == 165 || n == 166) return fond_commandes(n == 165);
    if (n == 39) return fond_afficheur_client();
    if (n == 66) return bande_imprimantes();
    if (n == 94 || n == 29) return palette_couleurs();
    if (n == 74) return maquette_ecran_vente();
    if (n == 190) return planche_icones_familles();
    if (n == 50) return bande_lune();
    if (n == 142) return bande_decorative();
    if (n >= 151 && n <= 162) return feuille_mois(n - 150);
    if (n == 20) return feuille_facture(1, true);
    if (n == 26) return feuille_facture(1, false);
    if (n == 46) return feuille_facture(2, true);
    if (n == 27) return feuille_facture(2, false);
    if (n == 28) return feuille_facture(3, false);
    if (pic::Picture icone = icone_numerotee(kImages, n); !icone.empty()) return icone;
    return placeholder(nom, n, pic::rgb(255, 128, 0));
  }
  if (std::sscanf(nom.c_str(), "ac_img_%d", &n) == 1) {
    if (pic::Picture icone = icone_numerotee(kImagesAc, n); !icone.empty()) return icone;
    // The card-type pictures of an icon set come in pairs: an article (even), a service (odd).
    if (n < 100)
      if (pic::Picture p = theme_icon(n % 2 == 0 ? "actions/package" : "actions/tools", 48); !p.empty()) return p;
    return placeholder(nom, n, pic::rgb(0, 128, 64));
  }
  return pic::Picture();
}

std::vector<int> numeros_images_ac() {
  std::vector<int> r;
  for (const Image& e : kImagesAc) r.push_back(e.n);
  return r;
}

pic::Picture image_ressource(const std::string& controle) {
  for (const ImageRessource& e : kRessources)
    if (controle == e.controle) {
      pic::Picture p = theme_icon(e.nom, 48);
      if (!p.empty()) return p;
    }
  return placeholder(controle, 0, pic::rgb(64, 64, 64));
}

pic::Picture icone_bouton(int n) {
  if (n == kIconeVide) return pic::Picture();
  for (const Icone& e : kIcones)
    if (e.n == n) {
      pic::Picture p = theme_icon(e.nom, kTailleIcone);
      if (!p.empty()) return p;
    }
  return placeholder("icone " + std::to_string(n), n, pic::rgb(64, 64, 64)).scaled(kTailleIcone, kTailleIcone);
}

pic::Picture cadenas() {
  const pic::Colour corps = pic::rgb(200, 150, 0), trait = pic::rgb(90, 60, 0);
  pic::Picture p(32, 32, pic::rgb(255, 255, 255));
  p.circle(16, 12, 8, trait, false, 3);          // the shackle
  p.rectangle(5, 13, 22, 17, corps, true);       // the body
  p.rectangle(5, 13, 22, 17, trait, false, 2);
  p.circle(16, 20, 2, trait, true);              // the keyhole
  p.line(16, 20, 16, 26, trait, 2);
  return p;
}

// Our own drawing (the themes offer keyholes, not keys), on 32 pixels: a ring, a shank, two teeth.
pic::Picture cle(int taille) {
  const pic::Colour corps = pic::rgb(200, 150, 0), trait = pic::rgb(90, 60, 0);
  pic::Picture p(32, 32, pic::rgb(255, 255, 255));
  p.circle(9, 16, 7, corps, true);
  p.circle(9, 16, 7, trait, false, 2);
  p.circle(9, 16, 2, pic::rgb(255, 255, 255), true);  // the ring's hole
  p.rectangle(15, 14, 15, 5, corps, true);             // the shank
  p.rectangle(15, 14, 15, 5, trait, false, 1);
  p.rectangle(22, 19, 3, 5, trait, true);              // the teeth
  p.rectangle(27, 19, 3, 7, trait, true);
  return p.scaled(taille, taille);
}

namespace {

// A raised grey face of that size: a grey border, lit along its top and left.
pic::Picture face_relief(int l, int h) {
  pic::Picture p(l, h, pic::rgb(236, 236, 236));
  p.rectangle(0, 0, l, h, pic::rgb(128, 128, 128), false, 2);
  p.line(2, 2, l - 3, 2, pic::rgb(255, 255, 255));
  p.line(2, 2, 2, h - 3, pic::rgb(255, 255, 255));
  return p;
}

}  // namespace

pic::Picture fond_bouton() { return face_relief(73, 73); }

pic::Picture face_mode_touches(bool familles) {
  // The shape of a function key's face, its icon in the upper third: the caption goes under it.
  pic::Picture p = face_relief(109, 65);
  constexpr int cote = 22;
  const pic::Picture icone = icone_bouton(familles ? kIconeGrille : kIconeListe);
  if (!icone.empty()) p.draw(icone, (109 - cote) / 2, 4, cote, cote);
  return p;
}

namespace {

// One colour a skin choice; the faces differ by colour and, for the function keys, by shape.
constexpr pic::Colour kTeintes[17] = {
    pic::rgb(236, 236, 236), pic::rgb(200, 220, 255), pic::rgb(255, 220, 170), pic::rgb(200, 240, 200),
    pic::rgb(255, 200, 200), pic::rgb(230, 210, 250), pic::rgb(255, 250, 190), pic::rgb(190, 235, 235),
    pic::rgb(120, 150, 210), pic::rgb(90, 160, 110),  pic::rgb(250, 250, 250), pic::rgb(210, 110, 90),
    pic::rgb(160, 160, 160), pic::rgb(60, 60, 80),    pic::rgb(255, 160, 60),  pic::rgb(140, 100, 60),
    pic::rgb(180, 200, 120),
};

pic::Colour assombrie(pic::Colour c, int pourcent) {
  auto f = [&](int v) { return v * (100 - pourcent) / 100; };
  return pic::rgb(f(c & 0xFF), f((c >> 8) & 0xFF), f((c >> 16) & 0xFF));
}

// A raised face: the colour, a light top-left edge and a dark bottom-right edge.
pic::Picture dessine_face_relief(int w, int h, pic::Colour c, bool arrondie) {
  pic::Picture p(w, h, pic::rgb(255, 255, 255));
  p.rectangle(0, 0, w, h, c, true);
  for (int y = h / 2; y < h - 2; ++y) p.line(2, y, w - 3, y, assombrie(c, 8 * (y - h / 2) / (h / 2 + 1)));
  if (arrondie) {
    const pic::Colour fond = pic::rgb(255, 255, 255);
    for (int k = 0; k < 3; ++k) {
      p.line(0, k, 2 - k, 0, fond);
      p.line(w - 3 + k, 0, w - 1, 2 - k, fond);
    }
  }
  p.line(1, 1, w - 2, 1, pic::rgb(255, 255, 255));
  p.line(1, 1, 1, h - 2, pic::rgb(255, 255, 255));
  p.rectangle(0, 0, w, h, assombrie(c, 45), false, 2);
  return p;
}

// Kept once drawn: the resource forms ask for the same few faces again and again.
pic::Picture face_relief(int w, int h, pic::Colour c, bool arrondie) {
  static std::map<std::tuple<int, int, pic::Colour, bool>, pic::Picture> faites;
  const auto cle = std::make_tuple(w, h, c, arrondie);
  if (auto it = faites.find(cle); it != faites.end()) return it->second;
  return faites[cle] = dessine_face_relief(w, h, c, arrondie);
}

}  // namespace

pic::Picture face_touche_fonction(int choix) {
  return face_relief(109, 63, kTeintes[(choix % 14 + 14) % 14], choix % 2 == 1);
}

pic::Picture face_bouton(int choix) {
  if (choix == 0) return fond_bouton();
  return face_relief(73, 73, kTeintes[(choix % 17 + 17) % 17], choix % 2 == 1);
}

pic::Picture coche(bool cochee) {
  pic::Picture p(75, 20, pic::rgb(255, 255, 255));
  p.rectangle(27, 0, 20, 20, pic::rgb(0, 0, 0), false, 2);
  if (cochee) {
    p.line(30, 10, 35, 16, pic::rgb(0, 128, 0), 3);
    p.line(35, 16, 45, 3, pic::rgb(0, 128, 0), 3);
  }
  return p;
}

pic::Picture piece_cadre(bool fin, int k) {
  int c = fin ? 12 : 32;  // 180 or 480 twips
  const pic::Colour dark = pic::rgb(64, 64, 64), light = pic::rgb(255, 128, 0);
  pic::Picture p(c, c, dark);
  int band = fin ? 3 : 6;
  // Inner orange line along the side of the piece that faces the window's inside.
  switch (k) {
    case 0: p.rectangle(c - band, c - band, band, band, light, true); break;
    case 1: p.rectangle(0, c - band, band, band, light, true); break;
    case 2: p.rectangle(0, 0, band, band, light, true); break;
    case 3: p.rectangle(c - band, 0, band, band, light, true); break;
    case 4: p.rectangle(c - band, 0, band, c, light, true); break;
    case 5: p.rectangle(0, c - band, c, band, light, true); break;
    case 6: p.rectangle(0, 0, band, c, light, true); break;
    case 7: p.rectangle(0, 0, c, band, light, true); break;
    default: break;
  }
  return p;
}

namespace {

// A table seen from above: a top of the state's colour with a dark edge and its chairs. The kind
// gives the shape: round, square or long, with two to eight places.
pic::Picture dessine_table(int genre, int etat) {
  constexpr int cote = 76;
  const pic::Colour plateaux[] = {pic::rgb(150, 215, 150), pic::rgb(250, 170, 70), pic::rgb(230, 70, 70)};
  const pic::Colour plateau = plateaux[etat], bord = pic::rgb(70, 50, 30), chaise = pic::rgb(120, 90, 60);
  pic::Picture p(cote, cote, pic::rgb(255, 255, 255));
  const bool ronde = genre % 3 == 1;
  const bool longue = genre % 3 == 2;
  const int places = 2 + 2 * (genre % 4);
  if (ronde) {
    for (int k = 0; k < places; ++k) {
      static constexpr int dx[] = {0, 26, 0, -26, 18, -18, 18, -18}, dy[] = {-26, 0, 26, 0, -18, 18, 18, -18};
      p.circle(38 + dx[k], 38 + dy[k], 7, chaise, true);
    }
    p.circle(38, 38, 22, plateau, true);
    p.circle(38, 38, 22, bord, false, 2);
  } else {
    const int largeur = longue ? 60 : 44, hauteur = longue ? 30 : 44;
    const int x = (cote - largeur) / 2, y = (cote - hauteur) / 2;
    for (int k = 0; k < places; ++k) {
      const int colonne = k / 2 % 4, dessus = k % 2;
      const int cx = x + largeur * (colonne + 1) / (places / 2 + 1);
      p.rectangle(cx - 6, dessus ? y - 12 : y + hauteur + 2, 12, 10, chaise, true);
    }
    p.rectangle(x, y, largeur, hauteur, plateau, true);
    p.rectangle(x, y, largeur, hauteur, bord, false, 2);
  }
  // A shape of the room (kinds 9 to 14: bar, counter, plants...) is grey and has no chairs.
  if (genre >= 9 && genre <= 14) {
    p.fill(pic::rgb(255, 255, 255));
    p.rectangle(6, 22 + (genre - 9) * 2, 64, 32 - (genre - 9) * 4, pic::rgb(180, 180, 180), true);
    p.rectangle(6, 22 + (genre - 9) * 2, 64, 32 - (genre - 9) * 4, bord, false, 2);
  }
  return p;
}

}  // namespace

bool image_table_existe(int n) {
  const int genre = n % 100, etat = n / 100;
  return n >= 0 && genre <= 15 && etat <= 2 && !(etat > 0 && genre >= 9 && genre <= 14);
}

pic::Picture image_table(int n) {
  if (!image_table_existe(n)) return pic::Picture();
  return dessine_table(n % 100, n / 100);
}

pic::Picture statut_cuisine(int statut) {
  pic::Picture p(20, 20, pic::rgb(255, 255, 255));
  switch (statut) {
    case 1:  // chosen: a green tick
      p.circle(10, 10, 9, pic::rgb(0, 160, 0), true);
      p.line(5, 10, 9, 14, pic::rgb(255, 255, 255), 2);
      p.line(9, 14, 15, 6, pic::rgb(255, 255, 255), 2);
      break;
    case 2:  // sent: a blue disc with a bar
      p.circle(10, 10, 9, pic::rgb(30, 90, 200), true);
      p.rectangle(5, 9, 10, 3, pic::rgb(255, 255, 255), true);
      break;
    default:  // not sent: an empty ring
      p.circle(10, 10, 8, pic::rgb(150, 150, 150), false, 2);
      break;
  }
  return p;
}

pic::Picture code_sexe(int code) {
  const bool enfant = code == 2 || code == 3, femme = code == 1 || code == 3;
  const pic::Colour teinte = femme ? pic::rgb(220, 70, 140) : pic::rgb(40, 100, 200);
  pic::Picture p(24, 24, pic::rgb(255, 255, 255));
  const int haut = enfant ? 9 : 2, tete = enfant ? 3 : 4, cx = 12;
  p.circle(cx, haut + tete, tete, teinte, true);
  const int corps = haut + 2 * tete + 1, bas = 22;
  if (femme) {
    for (int y = corps; y <= bas; ++y) {
      const int demi = 1 + (y - corps) * (enfant ? 4 : 6) / std::max(1, bas - corps);
      p.line(cx - demi, y, cx + demi, y, teinte);
    }
  } else {
    p.rectangle(cx - (enfant ? 3 : 4), corps, enfant ? 7 : 9, bas - corps + 1, teinte, true);
  }
  return p;
}

pic::Picture case_couverts() {
  pic::Picture p(40, 34, pic::rgb(250, 240, 215));
  p.rectangle(0, 0, 40, 34, pic::rgb(170, 140, 90), false, 2);
  return p;
}

}  // namespace images
