/*
 * Edits one kind of voucher or card, number g.num_type_bon, and keeps its sales article in step
 * with it. decod_type fills the controls from the kind's record and from the article's extension
 * record, reglages collects them again as raw text, and sauve_type checks and writes everything.
 * The kind is written before its article, and each record is re-read under a lock so that fields
 * not edited here survive. Separate buttons correct vouchers already issued, which are found by
 * the first five characters of their code. The fifth text line has a second use: it can hold a tag
 * that selects a graphic ticket, and teste_graphh switches the display accordingly.
 */
#include "common/vouchers/carteprep.h"

#include <cmath>
#include <functional>
#include <optional>
#include <vector>

#include "common/base/ean13.h"
#include "common/base/dates.h"
#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/GES_ART.h"
#include "common/datafiles/datafile_records.h"
#include "common/datafiles/enr_bon.h"
#include "common/datafiles/gesart.h"
#include "common/dialogs/doubleoui.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/keypads/calculatrice.h"
#include "common/peripherals/icc.h"
#include "common/session/CAISSE_session.h"
#include "common/stores/CAIS_INI.h"
#include "common/vouchers/boncadomod.h"
#include "common/vouchers/places_boutons.h"

namespace {

using ui::ControlDef;
using ui::Kind;
using etapes::etape;

constexpr ui::FontDef kTexteCarteprep{"Arial", 9.75, true};
constexpr ui::FontDef kPetitCarteprep{"Arial", 8.25, false};
constexpr ui::Style kBordCarteprep{.border_style = 1};
constexpr ui::Style kExpliCarteprep{.word_wrap = true};
// The tag is 8 characters long, so the two-digit design number that follows it is read at
// positions 9 and 10.
constexpr const char* kTagBilletCarteprep = "#BILGAF#";
constexpr const char* kRemiseCarteprep = "8888880000005";

// The order is that of Check1 and of ReglagesTypeBon::options: decod_type, clique_option and
// sauve_type address the options by these positions.
constexpr const char* kOptionsCarteprep[] = {
    " La carte est payée avant utilisation. (Exemple carte d'abonnement)",
    " Bon d'achat style 'avoir' qui sera déduit lors d'une prochaine vente (Exemples: Bons de réductions, bons "
    "d'achats)",
    " Ce bon est actif dans la caisse (Vous pouvez créer des bons qui ne seront disponibles que quand vous le "
    "souhaitez)",
    " Ce bon est utilisable sans validation. (Exemples: bons d'achats, bons de réduction)",
    "Ce bon/carte doit être obligatoirement lié à un compte client sinon il ne pourra pas être validé dans la caisse",
    " Carte réutilisable, une fois 'grillée' elle peut être réactivée pour la vente (cartes avec nb d'entrées,...)",
    " Autorise le passage directe en caisse sans passer par la fenètre de confirmation (Exemple : Billet numérotés)"};

struct ChampCarteprep {
  const char* controle;
  const char* legende;
  int haut;
  const char* explication;
  int hauteur_explication;
};
// The position in this table becomes the index of the Label2 caption, while Label3 counts only the
// fields that have an explanation: Text2 gets 0, Text3 gets 1, Text4 gets 2, Text5 gets 3.
// decod_type hides captions by these indexes, so inserting a field means adapting it.
constexpr ChampCarteprep kChampsCarteprep[] = {
    {"Text1", " Nom du bon", 720, nullptr, 0},
    {"Combo1", " Famille", 1140, nullptr, 0},
    {"Text2", " Valeur de la carte ou du bon d'achat", 1560,
     "Valeur totale du bon / carte qui pourra être utilisé en totalité ou en plusieurs fois", 480},
    {"Text3", " Nb d'utilisation maximum du crédit", 2220,
     "Nb de fois ou le bon pourra être utilisé. Pour les cartes d'abonnement ce nombre correspond au nb de seances. "
     "Pour les bons cadeaux uniques laisser cette valeur à 1.",
     600},
    {"Text4", " Valeur de chaque décompte.", 2880,
     "Valeur qui doit être décomptée de la carte à chaque utilisation. Pour une utilisation libre de la carte (Style "
     "carte cadeau crédit) laissez cette valeur à zéro, la somme à déduire sera précisée à chaque utilisation.",
     600},
    {"Text5", " Echéance à partir de l'émission", 3600,
     "Nb de jours ou la carte sera valide à partir de sa validation.", 480},
};

constexpr int kHautOptionsCarteprep = 4200;
constexpr int kHautLignesCarteprep = 7680;

const std::vector<ControlDef>& kControlsCarteprep() {
  static const std::vector<ControlDef> table = [] {
  std::vector<ControlDef> t;
  t.push_back({"Label1", 0, Kind::label, 240, 240, 1200, 315, " Racine ", kTexteCarteprep});
  t.push_back({"Label_ref", 0, Kind::label, 1560, 240, 2400, 315, "", kTexteCarteprep, "", kBordCarteprep});
  int e = 0;
  for (int k = 0; k < 6; ++k) {
    const ChampCarteprep& c = kChampsCarteprep[k];
    t.push_back({"Label2", k, Kind::label, 240, c.haut, 4200, 315, c.legende, kTexteCarteprep});
    const Kind genre = k == 1 ? Kind::combo_box : Kind::text_box;
    const int largeur = k == 0 ? 5400 : k == 1 ? 3600 : 1500;
    // The name is limited to 40 characters, the length to which retire_type also cuts it.
    t.push_back({c.controle, 0, genre, 4560, c.haut, largeur, 315, "", kTexteCarteprep, "",
              {.max_length = k == 0 ? 40 : 0}});
    if (c.explication)
      t.push_back({"Label3", e++, Kind::label, 6240, c.haut, 8880, c.hauteur_explication, c.explication, kPetitCarteprep,
                "", kExpliCarteprep});
  }
  for (int k = 0; k < 7; ++k) {
    // The rows are 420 apart, so option 6 lies at 4200 + 2520 = 6720, above the text lines.
    const int y = kHautOptionsCarteprep + 420 * k;
    t.push_back({"Check1", k, Kind::check_box, 240, y, 200, 200, "", {}, "", {.visible = false}});
    t.push_back({"oui", k, Kind::image, 240, y, 360, 360, "", {}, "", {.stretch = true}});
    t.push_back({"option", k, Kind::label, 720, y + 30, 14400, 315, kOptionsCarteprep[k], kPetitCarteprep});
  }
  t.push_back({"Label2", 6, Kind::label, 240, kHautLignesCarteprep - 360, 4200, 315, " Informations complémentaires",
            kTexteCarteprep});
  // Index 4 continues after the four explanations numbered 0 to 3 in the loop above.
  t.push_back({"Label3", 4, Kind::label, 4560, kHautLignesCarteprep - 360, 10200, 315,
            "Lignes imprimées sur la carte ou le bon pour expliquer les conditions d'utilisation ", kPetitCarteprep});
  // The limit of 30 is the width of each slot that sauve_type fills in the article's
  // zone_complement.
  for (int k = 0; k < 5; ++k)
    t.push_back({"ligne", k, Kind::text_box, 240, kHautLignesCarteprep + 360 * k, 4200, 315, "", {"Courier New", 9, false},
              "", {.max_length = 30}});
  // Sits exactly where ligne[4] is (offset 360 * 4 = 1440): teste_graphh shows one or the other.
  t.push_back({"Label_graf", 0, Kind::label, 240, kHautLignesCarteprep + 1440, 4200, 315, "", kTexteCarteprep, "",
            {.visible = false}});
  t.push_back({"miniature", 0, Kind::image, 5040, kHautLignesCarteprep, 2400, 1755, "", {}, "",
            {.visible = false, .border_style = 1, .stretch = true}});
  // Joins the right edge of Label_graf (240 + 4200 = 4440) to the left edge of the miniature at
  // 5040.
  t.push_back({"Line1", 0, Kind::line, 4440, kHautLignesCarteprep + 1597, 5040, kHautLignesCarteprep + 1597, "", {}, "",
            {.visible = false}});
  // The prepaid payment card frame, over the uses and the deduction, which such a card fixes.
  t.push_back({"Frame1", 0, Kind::label, 60, 2160, 15120, 1380, "", {}, "",
            {.visible = false, .back = ui::rgb(255, 236, 210), .border_style = 1}});
  t.push_back({"Label4", 0, Kind::label, 240, 2400, 4200, 315, " Crédit supplémentaire cadeau", kTexteCarteprep, "",
            {.visible = false, .transparent = true}});
  t.push_back({"Text7", 0, Kind::text_box, 4560, 2400, 1500, 315, "", kTexteCarteprep, "", {.visible = false}});
  t.push_back({"Label5", 0, Kind::label, 6240, 2400, 8880, 480,
            "Valeur du crédit supplémentaire accordé pour l'achat d'une carte de paiement.", kPetitCarteprep, "",
            {.visible = false, .transparent = true, .word_wrap = true}});
  for (int k = 0; k < 5; ++k)
    for (const auto& d : places_boutons::place(k, 8400 + 1200 * k, 9720)) t.push_back(d);
  return t;
  }();
  return table;
}

// Blank counts as zero, whereas text that is not a number gives an empty result, so that callers
// can refuse it instead of storing 0.
std::optional<double> nombre_carteprep(const std::string& texte) {
  if (txt::trim(texte).empty()) return 0.0;
  return txt::nombre_saisi(texte);
}

// The double confirmation of a request that cannot be undone: true when confirmed.
bool confirme_carteprep(const std::string& question) {
  // g.msg_texte carries the question in and the answer out, so it has to be read right after the
  // modal call. An answer other than "OUI" counts as a refusal.
  g.msg_texte = question;
  ui::the<doubleoui>().show_modal();
  return g.msg_texte == "OUI";
}

// The walk over the vouchers of one root, each re-read and written under the voucher file's
// lock so that a payment made meanwhile at another post is kept.
long corrige_bons_carteprep(const std::string& racine, const std::function<void(enr_bon&)>& corrige,
                            std::string& erreur) {
  if (!boncadomod::ouvre_bons_cadeaux()) {
    erreur = "Le fichier des bons (w_bkd154.wdo) ne peut pas être ouvert.";
    return -1;
  }
  recfile::File& bons = boncadomod::fichier_bons();
  const recfile::File::Lock verrou = bons.lock();
  if (!verrou.owns()) {
    erreur = "Le fichier des bons est occupé par un autre poste, réessayez.";
    return -1;
  }
  // The count is read after the lock is taken, so it includes vouchers added while this post was
  // waiting.
  const int32_t n = enr_bon::read(bons, 1).nb_fiches;
  long compte = 0;
  // Voucher b is in record b + 1, behind the header; the second test keeps the walk inside the
  // file if the header count is larger.
  for (int32_t b = 1; b <= n && b + 1 <= bons.count(); ++b) {
    enr_bon bon = enr_bon::read(bons, b + 1);
    // racine has to be five characters long, otherwise no voucher matches; the callers cut it with
    // txt::left(reference_, 5).
    if (txt::left(bon.code, 5) != racine) continue;
    corrige(bon);
    // The walk ends at the first failed write. The corrections passed in set their values
    // outright, so running one again over vouchers already corrected gives the same result.
    if (!bon.write(bons, b + 1)) {
      erreur = "Le fichier des bons ne peut pas être écrit : " + bons.error();
      return -1;
    }
    ++compte;
  }
  if (!bons.flush()) {
    erreur = bons.error();
    return -1;
  }
  return compte;
}

}  // namespace

// Takes the combo entry "C : name" as well as the bare code "C ", since only the first letter
// counts: both give "C ". Blank text, or a first character outside A to T, falls back to "A ".
std::string carteprep::famille_saisie(std::string_view texte) {
  const std::string f = txt::left(txt::ucase(texte), 1);
  if (f.size() == 1 && f[0] >= 'A' && f[0] <= 'T') return f + " ";
  return "A ";
}

// Drops the sign and rounds to whole days: -30 becomes "30", a value of 12.6 becomes "13", blank
// becomes "0". Text that is not a number is returned unchanged, so the user still sees it and
// sauve_type can refuse it.
std::string carteprep::validite_corrigee(std::string_view texte) {
  const std::optional<double> v = nombre_carteprep(std::string(texte));
  if (!v) return std::string(texte);
  return std::to_string(std::lround(std::fabs(*v)));
}

// Design 7 gives "#BILGAF#07#"; the two digits must stay at positions 9 and 10, where teste_graphh
// and attrib_grafic read them.
std::string carteprep::tag_billet(int design) { return std::string(kTagBilletCarteprep) + txt::zeros(design, 2) + "#"; }

std::string carteprep::remise_designer(const std::string& design, const ReglagesTypeBon& r,
                                       const std::string& reference) {
  std::string t = "#0#" + design + "|";
  for (const std::string& champ : {r.nom, r.lignes[0], r.lignes[1], r.lignes[2], r.lignes[3], r.validite,
                                   r.utilisations, r.valeur})
    t += txt::trim(champ) + "|";
  return t + "{N}" + txt::left(txt::pad_right(reference, 15), 15);
}

bool carteprep::sauve_type(int32_t k, const ReglagesTypeBon& r, std::string& erreur) {
  struct Nombre {
    const std::string& texte;
    const char* champ;
    double valeur = 0;
  };
  // The order matters: the values are picked up below as nombres[0] to nombres[4]. All five are
  // checked before a file is touched, so one bad entry leaves both the kind and the article as
  // they were.
  Nombre nombres[] = {{r.valeur, "la valeur"}, {r.utilisations, "le nombre d'utilisations"},
                      {r.decompte, "la valeur de chaque décompte"}, {r.validite, "l'échéance"},
                      {r.credit, "le crédit supplémentaire"}};
  for (Nombre& n : nombres) {
    const std::optional<double> v = nombre_carteprep(n.texte);
    if (!v) {
      erreur = "« " + txt::trim(n.texte) + " » n'est pas un nombre pour " + n.champ +
               " : le bon n'est pas enregistré.";
      return false;
    }
    n.valeur = *v;
  }
  recfile::File& types = boncadomod::fichier_types_bons();
  if (!types.is_open() && !boncadomod::ouvre_bons_cadeaux()) {
    erreur = "Le fichier des types de bons ne peut pas être ouvert.";
    return false;
  }
  enr_type_bon t;
  {
    // Re-read under the lock: a voucher issued meanwhile has raised the kind's counter.
    const recfile::File::Lock verrou = types.lock();
    if (!verrou.owns()) {
      erreur = "Le fichier des types de bons est occupé par un autre poste, réessayez.";
      return false;
    }
    // Kind k is in record k + 1, so the last valid k is count - 1.
    if (k < 1 || k + 1 > types.count()) {
      erreur = "Le type de bon " + std::to_string(k) + " n'existe pas.";
      return false;
    }
    t = enr_type_bon::read(types, k + 1);
    // Only the edited fields are replaced; the reference, the module and the counter keep the
    // values just read.
    t.nom = txt::trim(r.nom);
    t.famille = famille_saisie(r.famille);
    t.valeur = nombres[0].valeur;
    t.utilisations_max = static_cast<float>(nombres[1].valeur);
    t.valeur_decompte = nombres[2].valeur;
    t.jours_validite = static_cast<int32_t>(std::lround(nombres[3].valeur));
    t.credit_cadeau = nombres[4].valeur;
    // options[0] is not stored, being the opposite of options[1]: style_avoir 0 means paid before
    // use, 1 a purchase voucher.
    t.style_avoir = r.options[1] ? 1 : 0;
    t.actif = r.options[2] ? 1 : 0;
    t.sans_validation = r.options[3] ? 1 : 0;
    t.compte_client_requis = r.options[4] ? 1 : 0;
    // The zone is padded first so that positions 99 and 100 exist. Mind the crossing: option 6
    // (direct passage) goes to 99 and option 5 (reusable) to 100, as decod_type reads them.
    t.zone_type = txt::pad_right(t.zone_type, 101);
    ecrit_sous_champ(t.zone_type, {99, 1}, r.options[6] ? "1" : "0");
    ecrit_sous_champ(t.zone_type, {100, 1}, r.options[5] ? "1" : "0");
    if (!t.write(types, k + 1) || !types.flush()) {
      erreur = "Le type de bon n'a pas pu être écrit : " + types.error();
      return false;
    }
  }
  // The shared copy is renewed only after a successful write, so it does not run ahead of the
  // file.
  g.type_bon = t;

  // The discount article of payment cards; its failure is told once the kind's own article is
  // saved.
  std::string remise;
  // Concerns prepaid payment cards only. The article has a fixed reference common to all of them,
  // so its family is that of the card kind saved last.
  if (txt::starts_with(t.module, "#CP#")) {
    const int32_t n = GES_ART::cree_article_special(kRemiseCarteprep, "Remise Carte Paiement", t.famille, '1', '0');
    const bool ok = n > 0 && GES_ART::enregistre_article(n, [&t](enr_article& a, enr_article_ext&) {
      a.code_famille = t.famille;
    });
    if (!ok) remise = "L'article de remise des cartes de paiement (8888880000005) n'a pas pu être créé ou enregistré.";
  }

  // Found or created under one lock: two posts saving a new kind at once create its article once.
  bool nouveau = false;
  const int32_t n = GES_ART::trouve_ou_cree_article(txt::trim(t.reference), nouveau);
  std::string date = g.date_du_jour_2.empty() ? dates::today() : g.date_du_jour_2;
  const bool ecrit = n > 0 && GES_ART::enregistre_article(n, [&](enr_article& a, enr_article_ext& c) {
    // These starting values are for a new article only; an existing one keeps its purchase price,
    // entry date and stock mode.
    if (nouveau) {
      a.prix_achat = 0;
      a.date_entree = date;
      // The blank zone must be laid down before the stock mode is set inside it.
      a.zone_infos = std::string(101, ' ');
      // A voucher is no goods: its sales move no stock.
      ecrit_sous_champ(a.zone_infos, infos_article::mode_stock, "1");
      c.reference = a.reference;
    }
    // Name, price and family follow the kind at every save, so changes made to them directly on
    // the article are replaced.
    a.designation = t.nom;
    a.prix_vente = t.valeur;
    a.code_famille = t.famille;
    // Five slots of 30 characters hold the lines, at 1, 31, 61, 91 and 121, and position 201
    // repeats the purchase voucher option. The padding makes these positions exist in a short
    // zone.
    c.zone_complement = txt::pad_right(c.zone_complement, 450);
    for (int i = 0; i < 5; ++i) ecrit_sous_champ(c.zone_complement, {1 + 30 * i, 30}, txt::trim(r.lignes[i]));
    ecrit_sous_champ(c.zone_complement, {201, 1}, r.options[1] ? "1" : "0");
  });
  if (!ecrit) {
    // The reason depends on n: 0 gives the code_autre_fiche text, code_refuse a refusal of the
    // reference's key, and other values the general message. The kind's own record is already
    // written at this point.
    erreur = n == 0 ? std::string(GES_ART::code_autre_fiche)
             : n == GES_ART::code_refuse
                 ? ean13::refus_cle(t.reference)
                 : "L'article du bon (" + txt::trim(t.reference) + ") n'a pas pu être créé ou enregistré.";
    if (!remise.empty()) erreur += " " + remise;
    return false;
  }
  // A failed discount article alone also returns false, so the form stays open with the reason,
  // although the kind and its article are saved.
  erreur = remise;
  return remise.empty();
}

// The expiry is counted from each voucher's own issue date, not from today or from the old expiry:
// with 30 days it falls 30 days after issue. The return value is the number of vouchers written,
// or -1 with a reason.
long carteprep::recalcule_echeances(const std::string& racine, long jours, std::string& erreur) {
  return corrige_bons_carteprep(racine, [jours](enr_bon& bon) {
    bon.jours_validite = static_cast<int32_t>(jours);
    dates::Date emission;
    // A voucher without a readable issue date keeps its expiry.
    if (dates::parse(bon.date_emission, emission)) bon.date_echeance = dates::format(dates::add_days(emission, jours));
  }, erreur);
}

long carteprep::corrige_options(const std::string& racine, bool reutilisable, bool compte_client,
                                std::string& erreur) {
  return corrige_bons_carteprep(racine, [=](enr_bon& bon) {
    // The padding makes positions 100 and 101 exist. A voucher keeps the customer account rule at
    // 101 of its zone, whereas the kind has a separate field, compte_client_requis, for it.
    bon.zone_bon = txt::pad_right(bon.zone_bon, 101);
    ecrit_sous_champ(bon.zone_bon, {100, 1}, reutilisable ? "1" : "0");
    ecrit_sous_champ(bon.zone_bon, {101, 1}, compte_client ? "1" : "0");
  }, erreur);
}

// The kind is marked, not removed: its record stays in place, so the numbers of the other kinds do
// not shift. The article is left alone, as the confirmation in efface_type announces.
bool carteprep::retire_type(int32_t k, std::string& erreur) {
  recfile::File& types = boncadomod::fichier_types_bons();
  if (!types.is_open() && !boncadomod::ouvre_bons_cadeaux()) {
    erreur = "Le fichier des types de bons ne peut pas être ouvert.";
    return false;
  }
  const recfile::File::Lock verrou = types.lock();
  if (!verrou.owns() || k < 1 || k + 1 > types.count()) {
    erreur = verrou.owns() ? "Le type de bon " + std::to_string(k) + " n'existe pas."
                           : "Le fichier des types de bons est occupé par un autre poste, réessayez.";
    return false;
  }
  enr_type_bon t = enr_type_bon::read(types, k + 1);
  // The mark goes in front because lists test the start of the name. The total is cut to 40, so a
  // name of 38 characters loses its last 3.
  t.nom = txt::left("(NUL)" + txt::rtrim(t.nom), 40);
  if (!t.write(types, k + 1) || !types.flush()) {
    erreur = "Le type de bon n'a pas pu être écrit : " + types.error();
    return false;
  }
  g.type_bon = t;
  return true;
}

carteprep::carteprep() : ui::Form("carteprep") {
  set_caption("Paramètrage des bons et cartes");
  set_width(gesecra::largeur_ecran);
  set_height(gesecra::hauteur_ecran);
  apply(kControlsCarteprep());
  bt_prog.on_click = [this](int i) { bouton(i); };
  // The captions react like the button images, so a click on either reaches the same action.
  li_prog.on_click = [this](int i) { bouton(i); };
  oui.on_click = [this](int k) { clique_option(k); };
  miniature.on_click = [this] { attrib_grafic(); };
  Text5.on_lost_focus = [this] { Text5.set_text(validite_corrigee(Text5.text())); };
}

void carteprep::load() {
  etape([&] { gesecra::plein_ecran(*this); });
  etape([&] { gesecra::applique_couleurs(*this); });
  etape([&] {
    Combo1.clear();
    // The twenty families A to T take their names from parameters 100 to 119; famille_saisie
    // accepts the same range of letters.
    for (int i = 0; i < 20; ++i)
      Combo1.add_item(std::string(1, static_cast<char>('A' + i)) + " : " + txt::trim(CAIS_INI::lit_parametre(100 + i)));
  });
  etape([&] {
    for (const char* b : {"000:134:Réinit", "001:023:Date", "002:124:Valider", "003:133:Effacer", "004:060:Billet"})
      bouton_prog::affiche_bouton_prog(*this, b);
    bt_prog[1].set_tooltip("Recalcul des dates d'échéance sur les cartes ");
    bt_prog[4].set_tooltip("Créer ou attribuer un billet graphique pour ce bon ");
  });
  // decod_type has to come first, because affiche_oui draws the pictures from the Check1 values it
  // sets.
  decod_type();
  affiche_oui();
}

void carteprep::decod_type() {
  // The prepaid card controls are hidden first and shown again at the end only for a "#CP#" kind.
  for (ui::Control* c : std::initializer_list<ui::Control*>{&Frame1, &Label4, &Text7, &Label5}) c->set_visible(false);
  recfile::File& types = boncadomod::fichier_types_bons();
  if (!types.is_open()) boncadomod::ouvre_bons_cadeaux();
  const int32_t k = g.num_type_bon;
  if (k < 1 || k + 1 > types.count()) {
    boite_message::message("Le type de bon " + std::to_string(k) + " n'existe pas dans le fichier des types de bons.");
    unload();
    return;
  }
  g.type_bon = enr_type_bon::read(types, k + 1);
  const enr_type_bon& t = g.type_bon;
  reference_ = t.reference;
  Label_ref.set_caption(t.reference);
  Text1.set_text(txt::trim(t.nom));
  // Only the code is shown here, without the family name; famille_saisie reads it back from its
  // first letter.
  Combo1.set_text(t.famille);
  Text2.set_text(formate_montant(t.valeur, g.format_montant));
  Text3.set_text(formate_montant(t.utilisations_max, "0"));
  Text4.set_text(formate_montant(t.valeur_decompte, g.format_montant));
  Text5.set_text(formate_montant(t.jours_validite, "0"));
  Text7.set_text(formate_montant(t.credit_cadeau, g.format_montant));
  const std::string zone = txt::pad_right(t.zone_type, 101);
  // The first two boxes are opposite views of the single field style_avoir, so exactly one of them
  // is ticked.
  Check1[0].set_value(t.style_avoir == 0 ? 1 : 0);
  Check1[1].set_value(t.style_avoir != 0 ? 1 : 0);
  Check1[2].set_value(t.actif != 0 ? 1 : 0);
  Check1[3].set_value(t.sans_validation != 0 ? 1 : 0);
  Check1[4].set_value(t.compte_client_requis != 0 ? 1 : 0);
  Check1[5].set_value(txt::val(txt::mid(zone, 100, 1)) != 0 ? 1 : 0);
  Check1[6].set_value(txt::val(txt::mid(zone, 99, 1)) != 0 ? 1 : 0);
  // Cleared before the search, so a kind without an article or extension record shows empty lines.
  for (int i = 0; i < 5; ++i) ligne[i].set_text("");
  etape([&] {
    const int32_t n = GES_ART::cherche_article_seul(txt::trim(t.reference));
    recfile::File& notes = gesart::fichier_articles_ext();
    if (n < 1 || n + 1 > notes.count()) return;
    g.fiche_note = enr_article_ext::read(notes, n + 1);
    for (int i = 0; i < 5; ++i) ligne[i].set_text(txt::trim(txt::mid(g.fiche_note.zone_complement, 1 + 30 * i, 30)));
  });
  // Must follow the loading of the lines and of reference_, since it looks for the tag in the
  // fifth line and for the image by the reference.
  teste_graphh();
  const bool prepayee = txt::starts_with(t.module, "#CP#");
  // The frame lies over the uses and the deduction, which a prepaid payment card fixes.
  for (ui::Control* c : std::initializer_list<ui::Control*>{&Label2[3], &Text3, &Label3[1], &Label2[4], &Text4,
                                                            &Label3[2]})
    c->set_visible(!prepayee);
  if (prepayee) {
    Frame1.move(60, 2160);
    // Frame1 is handled first, so that the caption, the box and the explanation raised after it
    // lie above it.
    for (ui::Control* c : std::initializer_list<ui::Control*>{&Frame1, &Label4, &Text7, &Label5}) {
      c->set_visible(true);
      c->zorder(0);
    }
  }
}

void carteprep::affiche_oui() {
  for (int k = 0; k < 7; ++k) oui[k].set_picture(ressources().oui[Check1[k].value() ? 1 : 0].picture());
}

// Options 0 and 1 behave as a pair: clicking one sets it and clears the other, and clicking the
// one already set changes nothing. The others simply toggle.
void carteprep::clique_option(int k) {
  if (k == 0 || k == 1) {
    Check1[0].set_value(k == 0 ? 1 : 0);
    Check1[1].set_value(k == 1 ? 1 : 0);
  } else {
    Check1[k].set_value(Check1[k].value() ? 0 : 1);
  }
  affiche_oui();
}

// The texts are passed on unconverted; number checks and the family code are left to sauve_type,
// which can then quote the faulty entry in its message.
ReglagesTypeBon carteprep::reglages() const {
  ReglagesTypeBon r;
  r.nom = Text1.text();
  r.famille = Combo1.text();
  r.valeur = Text2.text();
  r.utilisations = Text3.text();
  r.decompte = Text4.text();
  r.validite = Text5.text();
  r.credit = Text7.text();
  for (int i = 0; i < 5; ++i) r.lignes[static_cast<size_t>(i)] = ligne[i].text();
  for (int k = 0; k < 7; ++k) r.options[static_cast<size_t>(k)] = Check1[k].value() != 0;
  return r;
}

bool carteprep::sauve_donnees() {
  std::string erreur;
  if (sauve_type(g.num_type_bon, reglages(), erreur)) return true;
  boite_message::message(erreur);
  return false;
}

void carteprep::valide() {
  if (sauve_donnees()) unload();
}

void carteprep::teste_graphh() {
  std::string cinq = ligne[4].text();
  if (txt::len(cinq) < 8) cinq = txt::pad_right(cinq, 8);
  // With a tag, ligne[4] is hidden but keeps its text, so the tag is saved as the fifth line of
  // the article.
  const bool billet = txt::starts_with(cinq, kTagBilletCarteprep);
  ligne[4].set_visible(!billet);
  Label_graf.set_visible(billet);
  miniature.set_visible(billet);
  Line1.set_visible(billet);
  if (!billet) return;
  Label_graf.set_caption(" Utilise le billet graphique N° " + txt::mid(cinq, 9, 2));
  // The image name is built from the first five characters of the reference, so it belongs to the
  // kind and not to the design number.
  const std::string nom = GES_ART::nom_fichier_reference("mini_tic_", txt::left(reference_, 5), ".jpg");
  pic::Picture image;
  if (!nom.empty() && image.load(recfile::resolve(fichier_donnees(nom)))) miniature.set_picture(image);
}

void carteprep::attrib_grafic() {
  std::string design;
  const std::string cinq = ligne[4].text();
  // A tag already present supplies the current design number without a question. Otherwise the
  // user is asked first; an answer other than 6 (yes) empties the fifth line, and 6 starts from
  // design "01".
  if (txt::starts_with(cinq, kTagBilletCarteprep)) {
    design = txt::mid(cinq, 9, 2);
  } else {
    boite_message::message("Voulez vous utiliser un billet graphique pour ce bon ?", 4);
    if (g.msg_reponse != 6) {
      ligne[4].set_text("");
      teste_graphh();
      return;
    }
    design = "01";
  }
  const std::string remise = remise_designer(design, reglages(), reference_);
  // The settings are saved before the designer opens; a refused save ends here with its message
  // already shown. g.texte_travail is filled just before the call because it also brings the
  // answer back.
  if (!sauve_donnees()) return;
  g.texte_travail = remise;
  CAISSE::montre_ecran_enregistre("crecado");
  // The designer answers with the number of the design chosen (1 to 49).
  const std::optional<double> choix = txt::nombre_saisi(g.texte_travail);
  // Only whole numbers from 1 to 49 pass, so 2.5, 0 or the unchanged hand-over text leave the
  // fifth line as it was.
  if (!choix || *choix < 1 || *choix > 49 || *choix != std::floor(*choix)) {
    boite_message::message("Aucun billet graphique n'a été choisi : le bon garde sa présentation.");
    return;
  }
  const std::string texte = txt::trim(g.texte_travail);
  boite_message::message("Confirmez l'attribution du billet graphique N° " + texte + " pour ce bon ?", 4);
  // The tag is only placed in the control; it reaches the article at the next save. Declining the
  // confirmation empties the line, which removes an earlier tag too.
  ligne[4].set_text(g.msg_reponse == 6 ? tag_billet(static_cast<int>(*choix)) : "");
  teste_graphh();
}

void carteprep::recalcule_dates() {
  if (!confirme_carteprep("Confirmez le recalcul des dates d'échéances des cartes déja générées ?")) return;
  // The number of days is the one on screen, saved or not. A blank box counts as 0, which sets
  // each readable expiry to the issue date itself.
  const std::optional<double> jours = nombre_carteprep(Text5.text());
  if (!jours) {
    boite_message::message("« " + txt::trim(Text5.text()) + " » n'est pas un nombre de jours : aucune date n'est "
                           "recalculée.");
    return;
  }
  std::string erreur;
  const long n = recalcule_echeances(txt::left(reference_, 5), std::lround(*jours), erreur);
  // A negative result means failure and shows the reason; 0 is a normal result, when no voucher
  // has this root.
  boite_message::message(n < 0 ? erreur : std::to_string(n) + " mise à jour effectuées !");
}

void carteprep::reinitialise_options() {
  if (!confirme_carteprep("Confirmez la correction des switch (Obligations Clients et réutilisable) sur les "
                          "cartes déja validées ?"))
    return;
  std::string erreur;
  // The boxes are passed as they stand on screen: 5 is reusable, 4 the compulsory customer
  // account. The kind's own record is not changed here.
  const long n = corrige_options(txt::left(reference_, 5), Check1[5].value() != 0, Check1[4].value() != 0, erreur);
  boite_message::message(n < 0 ? erreur : std::to_string(n) + " mise à jour effectuées !");
}

void carteprep::efface_type() {
  if (!confirme_carteprep("Confirmez l'annulation de ce type de bon ?, vous ne pourrez plus l'utiliser. La fiche "
                          "article restera active pour purger les bons qui restent ?"))
    return;
  std::string erreur;
  if (!retire_type(g.num_type_bon, erreur)) {
    boite_message::message(erreur);
    return;
  }
  // The form closes without saving, so entries changed before the removal are dropped.
  unload();
}

void carteprep::bouton(int i) {
  switch (i) {
    case 0: reinitialise_options(); break;
    case 1: recalcule_dates(); break;
    case 2: valide(); break;
    case 3: efface_type(); break;
    case 4: attrib_grafic(); break;
    default: break;
  }
}
