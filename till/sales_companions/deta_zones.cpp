#include "till/sales_companions/deta_zones.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/datafiles/CAISSE_stock.h"
#include "common/datafiles/GES_ART.h"
#include "common/datafiles/GES_CLI.h"
#include "common/datafiles/bbignote.h"
#include "common/datafiles/gesart.h"
#include "common/datafiles/mm_ficajo.h"
#include "common/framework/X_CAIS_22.h"
#include "common/framework/bouton_prog.h"
#include "common/framework/form97.h"
#include "common/framework/gesecra.h"
#include "common/keypads/calculatrice.h"
#include "common/tillservices/CAISSE_services.h"
#include "common/users/CAISSE_images.h"
#include "common/users/CAISSE_utilisateur.h"
#include "till/sale_entry/gesnote.h"

namespace {

using etapes::etape;
using ui::ControlDef;
using ui::Kind;

constexpr ui::FontDef kTexteDetaZones{"Arial", 9.75, true};
constexpr ui::Style kValeurDetaZones{.back = 16777215, .border_style = 1};
constexpr ui::Style kCacheDetaZones{.visible = false};
constexpr ui::Style kLegendeDetaZones{.transparent = true};
constexpr int kLongueurAnnexeDetaZones = 200;
constexpr const char* kFinZonesDetaZones = "{}}}";

std::vector<ControlDef> table_deta_zones() {
  std::vector<ControlDef> t = {
      {"Frame1", 0, Kind::frame, 600, 600, 14160, 9720, "Zones spéciales de la fiche Article", kTexteDetaZones},
      {"Label1", 6, Kind::label, 8520, 1200, 6000, 375, "Nom", kTexteDetaZones, "", kLegendeDetaZones},
      {"valeur", 6, Kind::label, 8520, 1620, 6000, 1500, "", kTexteDetaZones, "", {.back = 16777215, .border_style = 1, .word_wrap = true}},
      {"Label1", 7, Kind::label, 8520, 3240, 6000, 375, " Commentaire", kTexteDetaZones, "", kLegendeDetaZones},
      {"valeur", 7, Kind::label, 8520, 3660, 6000, 1200, "", kTexteDetaZones, "", {.back = 16777215, .border_style = 1, .word_wrap = true}},
      {"Label3", 0, Kind::label, 840, 8280, 9120, 615,
       "Débloquer les zones spéciales pour les modifier si vous avez l'autorisation ", kTexteDetaZones, "",
       {.transparent = true, .word_wrap = true}},
      {"etat", 0, Kind::label, 0, 0, 0, 0, "", {}, "", kCacheDetaZones},
      {"lab_client", 0, Kind::label, 0, 0, 0, 0, "", {}, "", kCacheDetaZones},
      {"lab_ligne", 0, Kind::label, 0, 0, 0, 0, "", {}, "", kCacheDetaZones},
      {"lab_annexe", 0, Kind::label, 0, 0, 0, 0, "", {}, "", kCacheDetaZones},
      {"lab_article", 0, Kind::label, 0, 0, 0, 0, "", {}, "", kCacheDetaZones},
      {"siginter", 0, Kind::image, 0, 0, 0, 0, "", {}, "", kCacheDetaZones},
  };
  const char* legendes[] = {" Code Article", " Désignation", " Date", " Ticket", " Vendeur", " Montant"};
  const int largeurs[] = {2700, 5400, 3000, 1800, 1200, 1800};
  for (int k = 0; k < 6; ++k) {
    t.push_back({"Label1", k, Kind::label, 840, 1200 + 540 * k, 1680, 375, legendes[k], kTexteDetaZones, "", kLegendeDetaZones});
    t.push_back({"valeur", k, Kind::label, 2640, 1200 + 540 * k, largeurs[k], 375, "", kTexteDetaZones, "", kValeurDetaZones});
  }
  for (int k = 1; k <= 5; ++k) {
    t.push_back({"titre", k, Kind::label, 840, 5160 + 600 * (k - 1), 2880, 495, "", kTexteDetaZones, "", kLegendeDetaZones});
    t.push_back({"Text1", k, Kind::text_box, 3840, 5160 + 600 * (k - 1), 6000, 495, "", kTexteDetaZones, "",
                 {.border_style = 1}});
  }
  for (int k = 0; k < 8; ++k) t.push_back({"ccb", k, Kind::image, 0, 0, 480, 480});
  bouton_prog::ajoute_place_bouton(t, 0, 13320, 8880);
  bouton_prog::ajoute_place_bouton(t, 1, 12120, 8880);
  return t;
}

// A file of the data folder opened for reading: false when it is not there (nothing is made).
bool ouvre_lecture_deta_zones(recfile::File& f, const std::string& nom, int longueur) {
  const std::string chemin = recfile::resolve(fichier_donnees(nom));
  std::error_code ec;
  return std::filesystem::is_regular_file(chemin, ec) && f.open(chemin, longueur);
}

std::string quatre_lignes_deta_zones(const enr_fiche& f) {
  return txt::trim(f.nom) + "\r\n" + txt::trim(f.adresse_1) + "\r\n" + txt::trim(f.adresse_2) + "\r\n" +
         txt::trim(f.adresse_3);
}

}  // namespace

deta_zones::deta_zones() : Form("deta_zones") {
  set_caption("Zones spéciales de la fiche Article");
  apply(table_deta_zones());
  auto bouton = [this](int i) {
    if (i == 0) enregistre_zones();
    else if (i == 1) debloque_zones();
  };
  bt_prog.on_click = bouton;
  li_prog.on_click = bouton;
}

void deta_zones::load() {
  const std::string reference = g.texte_travail;
  lab_client.set_caption(txt::mid(reference, 1, 6));
  lab_ligne.set_caption(txt::mid(reference, 8, 8));
  lab_annexe.set_caption(txt::mid(reference, 17, 6));
  lab_article.set_caption(txt::mid(reference, 24, 15));
  etat.set_caption("");
  etape([&] { gesecra::plein_ecran(*this); });
  etape([&] { X_CAIS_22::place_cadre_habillage(*this); });
  for (int k = 1; k <= 5; ++k) {
    Text1[k].set_locked(true);
    Text1[k].set_text("");
    titre[k].set_caption("");
    etape([&] {
      const enr_memo_long memo = bbignote::lit_edition(k);
      if (txt::starts_with(memo.texte, "#I#")) titre[k].set_caption(txt::trim(txt::mid(memo.texte, 21, 20)) + " ");
    });
  }
  etape([&] { affiche_para(); });
  etape([&] { bouton_prog::affiche_bouton_prog(*this, "000:108:Fin"); });
  etape([&] { bouton_prog::affiche_bouton_prog(*this, "001:147:Corriger"); });
}

bool deta_zones::lit_zones(const std::string& texte, std::string (&valeurs)[6]) {
  std::string t = txt::rtrim(texte);
  if (const int fin = txt::instr(t, kFinZonesDetaZones); fin > 0) t = txt::left(t, fin - 1);
  int p = txt::instr(t, "{C");
  while (p > 0) {
    const std::string chiffre = txt::mid(t, p + 2, 1);
    const int n = chiffre.size() == 1 && chiffre[0] >= '1' && chiffre[0] <= '5' ? chiffre[0] - '0' : 0;
    if (n == 0) return false;
    const int suite = txt::instr(t, "{", p + 1);
    valeurs[n] = suite > 0 ? txt::mid(t, p + 5, suite - p - 5) : txt::mid(t, p + 5);
    p = suite > 0 ? txt::instr(t, "{C", suite) : 0;
  }
  return true;
}

void deta_zones::affiche_para() {
  valeur.each([](ui::Label& l) { l.set_caption(""); });
  for (int k = 1; k <= 5; ++k) Text1[k].set_text("");
  const long ligne = static_cast<long>(txt::val(lab_ligne.caption()));
  recfile::File journal;
  if (!ouvre_lecture_deta_zones(journal, CAISSE::nom_journal, enr_journal_ventes::size) || ligne < 1 ||
      ligne + 1 > journal.count())
    return;
  ligne_ = enr_journal_ventes::read(journal, ligne + 1);
  valeur[date].set_caption(txt::trim(ligne_.date) + " à " + txt::trim(ligne_.heure));
  valeur[ticket].set_caption(std::to_string(ligne_.num_ticket));
  valeur[montant].set_caption(formate_montant(ligne_.montant, "0.00"));
  valeur[vendeur].set_caption(txt::mid(ligne_.marques, 1, 2));
  if (!affiche_zones()) return;
  etape([&] { affiche_article(); });
  etape([&] { affiche_commentaire(); });
  etape([&] { affiche_nom_adresse(); });
}

bool deta_zones::affiche_zones() {
  const long annexe = static_cast<long>(txt::val(lab_annexe.caption()));
  if (annexe < 1) return true;
  std::string valeurs[6];
  const bool entier = lit_zones(mm_ficajo::lit_annexe_ligne(annexe).texte, valeurs);
  for (int k = 1; k <= 5; ++k) Text1[k].set_text(valeurs[k]);
  return entier;
}

void deta_zones::affiche_article() {
  const int32_t n = GES_ART::cherche_article(lab_article.caption());
  if (n < 1 || n + 1 > gesart::fichier_articles().count()) return;
  const enr_article a = enr_article::read(gesart::fichier_articles(), n + 1);
  valeur[reference].set_caption(txt::trim(a.reference));
  valeur[designation].set_caption(txt::trim(a.designation));
}

// The ticket's note, only when the line's marks say it has one.
void deta_zones::affiche_commentaire() {
  if (txt::instr(ligne_.marques, "§") == 0) return;
  const enr_journal_ventes ligne_avant = g.ligne_journal;
  const std::string note_avant = g.note_ticket;
  g.ligne_journal = ligne_;
  gesnote::lit_ecrit_note("LIT");
  valeur[commentaire].set_caption(g.note_ticket);
  g.ligne_journal = ligne_avant;
  g.note_ticket = note_avant;
}

// The customer's card; for the walk-in customer, the invoice made for this ticket that day.
void deta_zones::affiche_nom_adresse() {
  const auto client = static_cast<int32_t>(txt::val(lab_client.caption()));
  if (client != 0) {
    valeur[nom].set_caption(quatre_lignes_deta_zones(GES_CLI::lit_fiche_client(client)));
    return;
  }
  const std::string d = ligne_.date;
  recfile::File factures;
  if (!ouvre_lecture_deta_zones(factures, CAISSE::nom_factures_periode(txt::mid(d, 4, 2) + txt::mid(d, 9, 2)),
                                enr_fiche::size) ||
      factures.count() < 1)
    return;
  const long nombre = std::min<long>(enr_fiche::read(factures, 1).nb_fiches, factures.count() - 1);
  for (long i = nombre; i >= 1; --i) {
    const enr_fiche f = enr_fiche::read(factures, i + 1);
    if (f.nb_fiches == ligne_.num_ticket && txt::left(f.credit_max, 10) == txt::left(d, 10)) {
      valeur[nom].set_caption(quatre_lignes_deta_zones(f));
      return;
    }
  }
}

void deta_zones::debloque_zones() {
  if (!CAISSE::droit_ou_refus(3, "Déblocage des zones du ticket")) {
    CAISSE::affiche_signe_interdit(*this);
    CAISSE::attend_deux_secondes();
    siginter.set_visible(false);
    return;
  }
  for (int k = 1; k <= 5; ++k) {
    Text1[k].set_locked(false);
    Text1[k].set_back_colour(couleur_modif);
  }
  etat.set_caption("MODIF");
}

void deta_zones::enregistre_zones() {
  const long annexe = static_cast<long>(txt::val(lab_annexe.caption()));
  if (etat.caption() == "MODIF" && annexe != 0) {
    std::string texte;
    for (int k = 1; k <= 5; ++k) {
      const std::string v = txt::trim(Text1[k].text());
      if (txt::instr(v, "{") > 0 || txt::instr(v, "}") > 0) {
        boite_message::message("La zone " + std::to_string(k) +
                               " ne peut pas contenir les caractères { ou }. Corrigez-la avant d'enregistrer.");
        return;
      }
      if (!v.empty()) texte += "{C" + std::to_string(k) + "}=" + v;
    }
    texte += kFinZonesDetaZones;
    if (txt::len(texte) > kLongueurAnnexeDetaZones) {
      boite_message::message("Les zones spéciales sont trop longues (" + std::to_string(txt::len(texte)) +
                             " caractères pour " + std::to_string(kLongueurAnnexeDetaZones) +
                             " au plus). Raccourcissez-les avant d'enregistrer.");
      return;
    }
    if (!mm_ficajo::ecrit_texte_annexe_ligne(annexe, texte)) {
      boite_message::message("Les zones spéciales n'ont pas pu être enregistrées : " + mm_ficajo::erreur());
      return;
    }
  }
  unload();
}
