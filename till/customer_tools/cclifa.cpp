/*
 * Edits the customer identity of the invoice held in g.fiche_facture through text boxes that
 * load() fills and recopie() copies back. Two captions carry the state: Labeltem's text is the
 * lock that modifiable() tests, and Label9's text, set when the lock is lifted, makes validation
 * write a log entry. The picker, the quick entry and the transfer import pass through modifiable()
 * before they touch the boxes, while pasting tests whether the name box is enabled. The outcome
 * reaches the caller through globals, with g.texte_travail marking a cancelled dialog.
 */
#include "till/customer_tools/cclifa.h"

#include <array>
#include <vector>

#include "common/base/cp1252.h"
#include "common/base/dates.h"
#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/GES_CLI.h"
#include "common/datafiles/journal_records.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/keypads/pave_tactile.h"
#include "platform/sys/sys.h"
#include "till/customer_tools/dialogue_client.h"

// The name-change log takes the layout of the sales journal's extension.
static_assert(cclifa::longueur_trace == enr_journal_ventes_ext::size);
static_assert(cclifa::offset_nb_traces == rec::offset_of(&enr_journal_ventes_ext::zone_6));

namespace {

using ui::ControlDef;
using ui::Kind;
using boite_message::message;
using etapes::etape;

constexpr int longueur_libelle_cclifa = 30;
constexpr int saisie_max_cclifa = 30;
constexpr int saisie_libre_cclifa = 18;
// Blank lines do not count toward this limit, since lignes_collees_cclifa() drops them before it
// counts.
constexpr size_t max_lignes_collees_cclifa = 6;

constexpr const char* refus_nom_cclifa = "Vous devez debloquer la fiche pour modifier le nom existant !";
constexpr const char* refus_coller_cclifa =
    "Cette fiche a deja une adresse, vous devez la débloquer pour la modifier, cliquez sur 'Chg Nom' !";
constexpr const char* export_cclifa = "qz-export-2.txt";

constexpr ui::FontDef legende_cclifa = {"Arial", 9.75, true};
constexpr ui::FontDef saisie_cclifa = {"Arial", 11};
constexpr ui::Style texte_cclifa{.transparent = true};
constexpr ui::Style boite_cclifa{.border_style = 1, .max_length = saisie_max_cclifa};
constexpr ui::Style boite_libre_cclifa{.border_style = 1, .max_length = saisie_libre_cclifa};
// Function key codes are consecutive, so F4 is F1 + 3 and F11 is F1 + 10. They must stay
// compile-time constants to serve as case labels in form_key_down().
constexpr int touche_f4_cclifa = ui::vbKeyF1 + 3, touche_f11_cclifa = ui::vbKeyF1 + 10;

// Emits two controls, a caption and its box. The box starts 60 units after the caption's right
// edge and 30 units higher: for " NOM", x = 360 and a caption 2040 wide put the box at x = 2460, y
// = 1170. The last item has no trailing comma, as each use supplies it.
#define LIGNE_CCLIFA(legende, libelle, texte, x, y, largeur_legende, largeur, style)                           \
  ControlDef{legende, 0, Kind::label, x, y, largeur_legende, 345, libelle, legende_cclifa, "", texte_cclifa},  \
      ControlDef {                                                                                             \
    texte, 0, Kind::text_box, (x) + (largeur_legende) + 60, (y)-30, largeur, 375, "", saisie_cclifa, "", style \
  }
// Three controls share one index, so a click on the frame, the icon or the caption reaches the
// same case of the click handler. All start hidden; load() names the buttons it wants, and asks
// for index 3 only when the invoice opens locked. The icon is centred: 300 + 495 + 300 = 1095.
#define BOUTON_CCLIFA(i, x, y)                                                                              \
  ControlDef{"bt_prog", i, Kind::image, x, y, 1095, 1095, "", {}, "", {.visible = false}},                  \
      ControlDef{"im_prog", i, Kind::image, (x) + 300, (y) + 90, 495, 495, "", {}, "", {.visible = false}}, \
      ControlDef {                                                                                          \
    "li_prog", i, Kind::label, (x) + 30, (y) + 690, 1035, 255, "", {"Arial", 9.75, true}, "", {             \
      .visible = false, .alignment = ui::vbCenter, .transparent = true                                      \
    }                                                                                                       \
  }

constexpr auto ecran_cclifa = std::to_array<ControlDef>({
    {"Label3", 0, Kind::label, 360, 240, 8400, 420, "", {"Arial", 12, true}, "",
     {.alignment = ui::vbCenter, .transparent = true}},
    {"Label999", 0, Kind::label, 360, 720, 8400, 330,
     "Modifier le nom de la facture, une inscription sera faite dans le journal de procédure", {"Arial", 9, false, true},
     "", {.visible = false, .alignment = ui::vbCenter, .transparent = true}},
    {"Line2", 0, Kind::line, 360, 1080, 8760, 1080, "", {}, "", {.visible = false}},
    LIGNE_CCLIFA("Label2", " NOM", "Text1", 360, 1200, 2040, 6300, boite_cclifa),
    LIGNE_CCLIFA("Label4", " Adresse", "Text2", 360, 1650, 2040, 6300, boite_cclifa),
    LIGNE_CCLIFA("Label5", " Adresse", "Text3", 360, 2100, 2040, 6300, boite_cclifa),
    LIGNE_CCLIFA("Label6", " Code + Ville", "Text4", 360, 2550, 2040, 6300, boite_cclifa),
    LIGNE_CCLIFA("Label7", " Informations", "Text5", 360, 3000, 2040, 6300, boite_cclifa),
    LIGNE_CCLIFA("Label10", " Divers", "Text6", 360, 3450, 2040, 2520, boite_libre_cclifa),
    LIGNE_CCLIFA("Label11", " Téléphone ", "Text7", 360, 3900, 2040, 2520, boite_cclifa),
    LIGNE_CCLIFA("Label12", " Badge ou N°", "Text14", 5220, 3450, 1500, 2040, boite_cclifa),
    {"Label16", 0, Kind::label, 360, 4380, 8400, 300, "", {"Arial", 8.25}, "", texte_cclifa},
    {"Label9", 0, Kind::label, 360, 4740, 8400, 300, "", {"Arial", 8.25}, "", texte_cclifa},
    {"Labeltem", 0, Kind::label, 0, 0, 0, 0, "", {}, "", {.visible = false}},
    BOUTON_CCLIFA(5, 360, 5160),
    BOUTON_CCLIFA(4, 1620, 5160),
    BOUTON_CCLIFA(3, 2880, 5160),
    BOUTON_CCLIFA(2, 4140, 5160),
    BOUTON_CCLIFA(1, 6300, 5160),
    BOUTON_CCLIFA(0, 7560, 5160),
});

#undef LIGNE_CCLIFA
#undef BOUTON_CCLIFA

constexpr auto table_cclifa = pave_tactile::table_ecran(ecran_cclifa, std::array<ControlDef, 0>{});

// Name, address 1, address 2, post code and town, each trimmed and followed by "|".
std::string adresse_cclifa(const std::string& nom, const std::string& a1, const std::string& a2, const std::string& v) {
  // An empty field still leaves its "|", so the positions hold: "CAFE", "1 RUE", "" and "75000
  // PARIS" give "CAFE|1 RUE||75000 PARIS|".
  return txt::trim(nom) + "|" + txt::trim(a1) + "|" + txt::trim(a2) + "|" + txt::trim(v) + "|";
}

// The kept lines of a pasted text: line ends made CR, every character below 13 a blank, blank
// lines dropped, at most six lines.
std::vector<std::string> lignes_collees_cclifa(std::string texte) {
  // The loop below takes only text that ends with a CR. Without an added line end, the last line
  // of a text that stops short would be lost; the surplus ones are blank and get dropped.
  texte += "\r\n\r\n\r\n\r\n\r\n";
  // Pairs are replaced before lone LFs, so that a CR LF counts as one line end and not two.
  texte = txt::replace(txt::replace(texte, "\r\n", "\r"), "\n", "\r");
  // CR is 13 and survives as the separator, while a tab (9) becomes a blank. The unsigned cast
  // matters where char is signed: accented bytes would compare as negative and be blanked too.
  for (char& c : texte)
    if (static_cast<unsigned char>(c) < 13) c = ' ';
  std::vector<std::string> lignes;
  size_t debut = 0;
  // Stops at the sixth kept line or at the last CR. "A", a blank line and "B" yield two entries, A
  // and B.
  for (size_t cr = texte.find('\r'); cr != std::string::npos && lignes.size() < max_lignes_collees_cclifa;
       cr = texte.find('\r', debut)) {
    const std::string ligne = txt::trim(texte.substr(debut, cr - debut));
    if (!ligne.empty()) lignes.push_back(ligne);
    debut = cr + 1;
  }
  return lignes;
}

}  // namespace

cclifa::cclifa() : ui::Form("cclifa") {
  // The form sees keys before the focused box does, which lets form_key_down() serve its shortcuts
  // wherever the cursor is.
  set_key_preview(true);
  auto bouton = [this](int i) {
    switch (i) {
      case 0: valide_saisie(); break;
      case 1: annule_saisie(); break;
      case 2: saisit_libelle_detail(); break;
      case 3: debloc_la_fiche(); break;
      case 4: decod_coller(); break;
      case 5: recherche_client(); break;
      default: break;
    }
  };
  bt_prog.on_click = bouton;
  im_prog.on_click = bouton;
  li_prog.on_click = bouton;
  Label2.on_click = [this] { importe_transfert(); };
  Label9.on_click = [this] { exporte_adresse(); };
  // The quick-entry box stays enabled on a locked invoice, so the lock has to be tested here, when
  // a number arrives.
  dialogue_client::branche_saisie_rapide(Text14, [this](int32_t n) {
    if (modifiable()) decod_fiche(n);
  });
  dialogue_client::branche_clavier({
      {&Text1, "Entrez le nom ?|"},
      {&Text2, "Entrez l'adresse ?|"},
      {&Text3, "Entrez l'adresse ?|"},
      {&Text4, "Entrez le code postal et la ville ?|"},
      {&Text5, "Entrez une information ?|"}});
}

void cclifa::load() {
  move(left(), top(), 9120, 6840);
  apply(table_cclifa);
  etape([this] { gesecra::place_cadre_fin(*this); });
  etape([this] { gesecra::centre_premier_plan(*this); });
  etape([this] { gesecra::applique_couleurs(*this); });
  // The number before the first colon is the button index, which must match the cases of the click
  // handler in the constructor.
  for (std::string_view b : {"000:124:Valider", "001:129:Annuler", "002:139:Détail", "004:076:Coller", "005:127:Recherc."})
    etape([&] { bouton_prog::affiche_bouton_prog(*this, b); });
  // Tells query_unload() that no button has closed the dialog yet.
  ferme_ = false;
  const bool nomme = !txt::trim(g.fiche_facture.nom).empty();
  if (!nomme && g.rang_client_ticket != 0) remplit_depuis_client();
  else remplit_depuis_facture();
  // Ticket 42 is shown as "N° 00042", followed by the first ten characters of the date.
  const std::string titre = g.libelle_facture + " N° " + txt::zeros(g.num_ticket_document, 5) + " du " +
                            txt::left(g.date_document, 10);
  set_caption(titre);
  Label3.set_caption(titre);
  // A named invoice keeps its name, and the sale's customer fills the invoice of its ticket: the
  // automatic search serves only a dialog that is still without a name.
  if (g.option_commande_auto == 1 && txt::trim(Text1.text()).empty()) recherche_client();
  // The test reads the box and not the record, so a name just brought in from the customer's card
  // or by the automatic search locks the dialog as well. It must therefore come after both.
  if (!txt::trim(Text1.text()).empty()) {
    Labeltem.set_caption("NON");
    bloc_zones("0");
    etape([this] { bouton_prog::affiche_bouton_prog(*this, "003:152:Chg.Nom"); });
    Label999.set_visible(true);
    Line2.set_visible(true);
  }
  // On a locked invoice the focus goes to the information box, which bloc_zones() never disables.
  if (Text1.enabled()) Text1.set_focus();
  else Text5.set_focus();
}

void cclifa::remplit_depuis_client() {
  const std::optional<enr_fiche> c = dialogue_client::fiche_client_numero(g.rang_client_ticket);
  // A customer the file does not hold leaves the invoice's own fields.
  if (!c) {
    remplit_depuis_facture();
    return;
  }
  dialogue_client::remplit(boites(), *c);
  // The free field is taken from the invoice even though the other boxes come from the customer's
  // card.
  Text6.set_text(txt::trim(g.fiche_facture.remise));
  Label16.set_caption(txt::rtrim(c->zone_identite));
  // Written to the record while loading, because recopie() does not carry the customer code.
  g.fiche_facture.code = c->code;
}

void cclifa::remplit_depuis_facture() {
  const enr_fiche& f = g.fiche_facture;
  dialogue_client::remplit(boites(), f, false);
  Text6.set_text(txt::trim(f.remise));
  // The invoice's telephone field holds its total once printed: not shown, kept as it is.
  Text7.set_text(f.telephone);
  // This visibility is also read as a state by decod_fiche(), so showing the box again would
  // change what a customer search does.
  Text7.set_visible(false);
  Label11.set_visible(false);
  Label16.set_caption(txt::rtrim(f.zone_identite));
}

// The set shared with dialogue_client leaves out Text6 and the identity caption; the filling
// methods and recopie() must handle those two themselves.
dialogue_client::Boites cclifa::boites() { return {Text1, Text2, Text3, Text4, Text5, Text7}; }

void cclifa::bloc_zones(const std::string& etat) {
  // Any value other than "1" disables the boxes. Text5, Text6 and Text14 are left out, so they
  // stay usable while the name is locked.
  for (ui::TextBox* t : {&Text1, &Text2, &Text3, &Text4, &Text7}) t->set_enabled(etat == "1");
}

bool cclifa::modifiable() {
  // An empty caption means unlocked. load() writes "NON" there, and debloc_la_fiche() empties it.
  if (txt::trim(Labeltem.caption()).empty()) return true;
  message(refus_nom_cclifa);
  return false;
}

void cclifa::debloc_la_fiche() {
  message("ON|Cette facture a déja un nom, voulez vous le modifier, une écriture sera faire dans le journal des "
          "procédures ?",
          4);
  // Any answer other than 6 leaves the lock, the boxes and the log state untouched.
  if (g.msg_reponse != 6) return;
  bloc_zones("1");
  Labeltem.set_caption("");
  // The values standing in the boxes at this moment become the first half of the log entry, and
  // ecrit_trace() adds the new ones after "{TRANS}". A caption that is not empty is also what
  // makes valide_saisie() write that entry.
  Label9.set_caption(adresse_cclifa(Text1.text(), Text2.text(), Text3.text(), Text4.text()) + "{TRANS}");
}

void cclifa::recherche_client() {
  if (!modifiable()) return;
  // Zero or a negative number means no customer was chosen, and the boxes keep their content.
  if (const int32_t n = dialogue_client::choisit_client(); n > 0) decod_fiche(n);
}

void cclifa::decod_fiche(int32_t n) {
  // Hidden, the telephone box keeps the printed invoice's total.
  const std::optional<enr_fiche> c = dialogue_client::decode(n, boites(), Text7.visible());
  // Without a card, the identity caption and the focus stay as they were.
  if (!c) return;
  Label16.set_caption(txt::rtrim(c->zone_identite));
  Text14.set_focus();
}

void cclifa::decod_coller() {
  // Tests the box itself instead of calling modifiable(), so that the refusal can carry its own
  // message about the address.
  if (!Text1.enabled()) {
    message(refus_coller_cclifa);
    return;
  }
  const std::vector<std::string> lignes = lignes_collees_cclifa(sys::clipboard_text());
  if (lignes.empty()) {
    message("Donnée de coller inexploitables !");
    return;
  }
  // A line that was not pasted reads as empty, so the indexes below need no check.
  const auto ligne = [&](size_t k) { return k < lignes.size() ? lignes[k] : std::string(); };
  std::string question = "ON|Confirmez l'adresse ?\r\n\r\n";
  for (size_t k = 0; k < 5; ++k) question += ligne(k) + "\r\n";
  message(question, 4);
  if (g.msg_reponse != 6) return;
  // Lines are placed by position alone, and missing ones clear their box. A pasted name, street
  // and town puts the town in Text3 and empties Text4.
  Text1.set_text(ligne(0));
  Text2.set_text(ligne(1));
  Text3.set_text(ligne(2));
  Text4.set_text(ligne(3));
}

void cclifa::importe_transfert() {
  if (modifiable()) dialogue_client::importe_transfert(boites());
}

void cclifa::exporte_adresse() {
  // The export has a fixed shape: this first line, one line for each of five boxes, then five
  // blank lines, eleven in all. An empty box still takes its line.
  std::string texte = "9\r\n";
  for (const ui::TextBox* t : {&Text1, &Text2, &Text3, &Text4, &Text5}) texte += cp1252::encode(t->text()) + "\r\n";
  for (int k = 0; k < 5; ++k) texte += "\r\n";
  const std::string chemin = fichier_programme(export_cclifa);
  // Success is silent; a failure shows the system's error and leaves the dialog open.
  if (!sys::replace_file_synced(chemin, texte))
    message("L'adresse n'a pas pu être exportée dans « " + chemin + " » : " + sys::error());
}

// One entry appended to the name-change log, the count raised under the file's lock. A log that
// is not a whole number of records is told and kept as it is.
bool cclifa::ecrit_trace() {
  const std::string chemin = fichier_donnees(nom_trace);
  recfile::File f;
  // Shows the reason and returns false, so each failing step can leave with a single return.
  const auto echec = [&](const std::string& pourquoi) {
    message("Le changement de nom n'a pas pu être inscrit dans le journal « " + chemin + " » : " + pourquoi);
    return false;
  };
  if (!f.open(chemin, longueur_trace)) return echec(f.error());
  {
    auto verrou = f.lock();
    if (!verrou.owns()) return echec(f.error());
    // With records of 384 bytes, a log of 768 bytes is accepted and one of 800 is refused before
    // anything is written.
    if (f.size_bytes() % longueur_trace != 0) return echec("le fichier est endommagé, il est conservé tel quel.");
    // Record 1 is a header holding the entry count, so an empty log must receive it before the
    // first entry is appended. The size is tested under the lock, which is released at the end of
    // this block, before the append.
    if (f.size_bytes() == 0) {
      enr_journal_ventes_ext entete;
      entete.texte = dates::stamp_date(dates::now().date);
      if (!f.write(1, entete.encode()) || !f.flush()) return echec(f.error());
    }
  }
  const dates::DateTime maintenant = dates::now();
  enr_journal_ventes_ext trace;
  // The former values and "{TRANS}" come first, then the new values, as in
  // "A|B||C|{TRANS}D|B||C|". The whole is cut at 332 characters.
  trace.texte = txt::left(Label9.caption() + adresse_cclifa(Text1.text(), Text2.text(), Text3.text(), Text4.text()), 332);
  trace.zone_6 = g.rang_client_ticket;
  trace.sceau = dates::stamp_date(maintenant.date) + "-" + dates::stamp_time(maintenant);
  // A negative result means the append failed. The flush must succeed too, because valide_saisie()
  // closes the dialog on the strength of this return value.
  if (f.append_counted(offset_nb_traces, trace.encode()) < 0 || !f.flush()) return echec(f.error());
  return true;
}

void cclifa::recopie(bool telephone) {
  enr_fiche& f = g.fiche_facture;
  // The boxes of the shared set go back through dialogue_client; the free field and the identity
  // are copied here because the set lacks them.
  dialogue_client::rend(boites(), f);
  f.remise = Text6.text();
  if (telephone) f.telephone = Text7.text();
  f.zone_identite = Label16.caption();
}

void cclifa::valide_saisie() {
  // The log entry first: when it cannot be written the dialog stays, nothing handed back.
  if (!txt::trim(Label9.caption()).empty() && !ecrit_trace()) return;
  recopie(true);
  // Set before unload(), so that query_unload() cannot take this closing for a cancellation.
  ferme_ = true;
  unload();
}

void cclifa::annule_saisie() {
  recopie(false);
  g.texte_travail = "##ANNUL##";
  ferme_ = true;
  unload();
}

void cclifa::saisit_libelle_detail() {
  message("Entrez le libellé à inscrire sur la facture pour remplacer le détail (EX: 1 repas complet) ?|(Libellé)",
          129);
  const std::string libelle = txt::trim(g.msg_texte);
  if (g.msg_reponse != 6 || libelle.empty()) return;
  // Cut, then padded, so the label always has exactly 30 characters: "1 repas complet" has 15 and
  // gets 15 blanks.
  g.libelle_sans_detail = txt::pad_right(txt::left(libelle, longueur_libelle_cclifa), longueur_libelle_cclifa);
  valide_saisie();
}

void cclifa::form_key_down(int& key_code, int shift) {
  (void)shift;
  // Setting key_code to 0 consumes the key, so the focused box does not act on it as well. Esc
  // validates in this dialog; it does not cancel.
  switch (key_code) {
    case ui::vbKeyEscape:
    case touche_f11_cclifa:
    case ui::vbKeyF12:
      key_code = 0;
      valide_saisie();
      break;
    case touche_f4_cclifa:
      key_code = 0;
      saisit_libelle_detail();
      break;
    case ui::vbKeyF1:
      key_code = 0;
      recherche_client();
      break;
    default: break;
  }
}

void cclifa::query_unload(int& cancel, int mode) {
  (void)cancel;
  // Closed by its window's close box: nothing is printed, as with "Annuler".
  if (mode == ui::vbFormControlMenu && !ferme_) {
    recopie(false);
    g.texte_travail = "##ANNUL##";
  }
}
