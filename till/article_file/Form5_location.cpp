// The rental page of the article card: the status of a rental article read from its rental
// file (available, rented out, late), the current rental's dates and customer, the next
// reservation, the counts and the turnover.
#include <string>

#include "common/base/dates.h"
#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/GES_ART.h"
#include "common/datafiles/mm_ficajo.h"
#include "common/peripherals/icc.h"
#include "till/article_file/Form5.h"
#include "till/rentals/locamodu.h"

namespace {

using etapes::etape;

constexpr int kIconeDisponibleForm5Loc = 67;
constexpr int kIconeLocationForm5Loc = 42;
constexpr int kIconeRetardForm5Loc = 39;

// A rental of the file as the page reads it.
struct LocationForm5Loc {
  std::string debut, fin;  // five-digit day numbers, compared as texts
  char etat = ' ';
  std::string nom, telephone;
  double montant = 0;
};

LocationForm5Loc lit_location_form5(const enr_memo_court& r) {
  const std::string periode = txt::pad_right(r.zone_241, 12);
  LocationForm5Loc l;
  l.debut = txt::mid(periode, 1, 5);
  l.fin = txt::mid(periode, 6, 5);
  l.etat = locamodu::lit_zone(r, locamodu::zone::statut_location)[0];
  l.nom = txt::trim(locamodu::lit_zone(r, locamodu::zone::nom));
  l.telephone = txt::trim(locamodu::lit_zone(r, locamodu::zone::telephone));
  l.montant = locamodu::lit_montant(r, locamodu::zone::montant_location);
  return l;
}

// A five-digit day number as "dd-mm-yyyy"; blank or not a number gives an empty text.
std::string jour_form5_loc(const std::string& jour) {
  if (txt::trim(jour).empty()) return "";
  return dates::format(dates::from_day_number(static_cast<long>(txt::val(jour))));
}

}  // namespace

void Form5::test_location() {
  if (!location_) {
    for (int i : {2, 3, 4}) etape([&] { cache_bouton(i); });
    applique_cadres();
    return;
  }
  for (const char* ligne : {"002:041:Planning", "003:042:Location", "004:043:Restituer"})
    etape([&] { montre_bouton(ligne); });

  int valides = 0, non_concretisees = 0, futures = 0;
  double chiffre = 0;
  bool en_cours = false, en_retard = false, prochaine = false;
  LocationForm5Loc courante, retard, suivante;
  const std::string aujourdhui = txt::zeros(dates::day_number(dates::now().date), 5);
  // A reference that cannot name a file shows the page as for an empty file, creating nothing.
  if (!GES_ART::nom_fichier_reference("P_", g.fiche_article.reference, ".wdd").empty()) {
    etape([&] {
      g.article_trouve = g.no_article;
      if (!locamodu::ouvre_location()) return;
      recfile::File& f = locamodu::fichier_location();
      const int32_t nombre = enr_memo_court::read(f, 1).numero;
      for (int32_t i = 1; i <= nombre && i + 1 <= f.count(); ++i) {
        const enr_memo_court r = enr_memo_court::read(f, i + 1);
        if (r.zone_253 == "A") continue;
        const LocationForm5Loc l = lit_location_form5(r);
        if (l.etat == ' ') ++non_concretisees;
        else if (l.etat == 'L' || l.etat == 'R') ++valides;
        if (l.debut <= aujourdhui && aujourdhui <= l.fin) {
          en_cours = true;
          courante = l;
        }
        if (aujourdhui > l.fin && l.etat == 'L') {
          en_retard = true;
          retard = l;
        }
        if (l.debut > aujourdhui) {
          ++futures;
          if (!prochaine || l.debut < suivante.debut) {
            prochaine = true;
            suivante = l;
          }
        } else if (l.etat != ' ') {
          chiffre += l.montant;
        }
      }
    });
  }

  Combo4.set_list_index(1);
  test_multi_stk();
  Label2[55].set_caption(std::to_string(valides));
  Label2[64].set_caption(std::to_string(non_concretisees));
  Label2[67].set_caption(std::to_string(futures));
  Label2[57].set_caption(montant(chiffre) + " ");
  auto statut = [&](const char* texte, int icone, ui::Colour couleur, const LocationForm5Loc* l) {
    Label37.set_caption(texte);
    Label37.set_back_colour(couleur);
    etape([&] { Image18.set_picture(ressources().p11[icone].picture()); });
    Label2[56].set_caption(l ? jour_form5_loc(l->debut) : "");
    Label2[59].set_caption(l ? jour_form5_loc(l->fin) : "");
    Label2[61].set_caption(l ? l->nom : "");
    Label2[63].set_caption(l ? l->telephone : "");
  };
  statut(" Disponible", kIconeDisponibleForm5Loc, vert_disponible, nullptr);
  if (en_cours) statut(" Location", kIconeLocationForm5Loc, orange_loue, &courante);
  if (en_retard) statut(" En Retard", kIconeRetardForm5Loc, rouge_retard, &retard);
  Label2[68].set_caption(prochaine ? jour_form5_loc(suivante.debut) : "");
  applique_cadres();
  ui::do_events();
}
