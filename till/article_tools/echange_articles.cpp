#include "till/article_tools/echange_articles.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/base/cp1252.h"
#include "common/base/globals.h"
#include "common/base/money.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/CAIS_INI_fichiers.h"
#include "common/datafiles/GES_ART.h"
#include "common/datafiles/gesart.h"
#include "common/startup/CAISSE_demarrage.h"
#include "common/tillservices/CAISSE_services.h"
#include "platform/sys/files.h"
#include "platform/sys/sys.h"

namespace echange_articles {

namespace {

constexpr int taille_enregistrement = enr_article::size;
constexpr sous_champ gestion_et_type{100, 2};

std::string largeur(std::string_view s, int n) { return txt::pad_right(txt::left(s, n), n); }

// Format "00": the nearest whole number on two digits at least.
std::string deux_chiffres(double v) {
  const long n = std::lround(v);
  return (n < 0 ? "-" : "") + txt::zeros(std::labs(n), 2);
}

std::string montant(double v) { return money::text(v, CAISSE::decimales_format(g.format_montant)); }

bool existe(const std::string& chemin) {
  std::error_code e;
  return std::filesystem::is_regular_file(recfile::resolve(chemin), e);
}

// A file of the data folder (the categories sent) notes its reading in the openers' journal; an
// exchange file, wherever the other shop's till or the user put it, is no file of the shop.
enum class Origine { magasin, echange };

bool lit_octets(const std::string& chemin, std::string& octets, Origine origine) {
  const std::string fichier = recfile::resolve(chemin);
  if (origine == Origine::magasin) recfile::note_lecture(fichier);
  std::ifstream in(fichier, std::ios::binary);
  if (!in) return false;
  std::ostringstream s;
  s << in.rdbuf();
  octets = s.str();
  return !in.bad();
}

std::string enregistrement_vide() { return enr_article{}.encode(); }

std::string marque(const std::string& page) {
  enr_article m;
  m.designation = std::string(marque_page) + page;
  return m.encode();
}

// The "#SUPP#" items of field 12, each padded to its 55 characters.
std::vector<std::string> items(std::string_view champ) {
  std::vector<std::string> v;
  const std::string tag = marque_prix;
  size_t p = champ.find(tag);
  while (p != std::string_view::npos) {
    const size_t debut = p + tag.size();
    const size_t suite = champ.find(tag, debut);
    v.push_back(std::string(champ.substr(debut, suite == std::string_view::npos ? std::string_view::npos : suite - debut)));
    p = suite;
  }
  return v;
}

int32_t premier_tarif(int32_t no_article) {
  return enr_article::read(gesart::fichier_articles(), no_article + 1).premier_tarif;
}

// Every row of the article's chain made free: the texts that name and bound the price blanked.
bool libere_prix(int32_t no_article) {
  for (int32_t k : modiutarffi::numeros_chaine(premier_tarif(no_article))) {
    const bool ecrit = modiutarffi::change_ligne(k, [](enr_tarif_article& t) {
      t.bornes.clear();
      t.reference_fin.clear();
      t.nom_tarif.clear();
      t.zone_fin.clear();
    });
    if (!ecrit) return false;
  }
  return true;
}

// The article's chain, freed, with at least `n` rows: the missing ones added blank at its head
// before any is filled, so that the prices then fill it in their order, the same at each import.
std::vector<int32_t> rangs_libres(int32_t no_article, size_t n) {
  for (size_t i = modiutarffi::numeros_chaine(premier_tarif(no_article)).size(); i < n; ++i) {
    std::string erreur;
    if (modiutarffi::ajoute_ligne_tarif(no_article, enr_tarif_article{}, erreur) <= 0) return {};
  }
  return modiutarffi::numeros_chaine(premier_tarif(no_article));
}

bool importe_prix(int32_t no_article, std::string_view champ) {
  if (!modiutarffi::ouvre_tarifs_articles() || !libere_prix(no_article)) return false;
  const std::vector<std::string> prix = items(champ);
  const std::vector<int32_t> rangs = rangs_libres(no_article, prix.size());
  if (rangs.size() < prix.size()) return false;
  for (size_t i = 0; i < prix.size(); ++i) {
    const std::string item = txt::pad_right(prix[i], 55);
    const bool ecrit = modiutarffi::change_ligne(rangs[i], [&](enr_tarif_article& t) {
      t.bornes = txt::mid(item, 1, 10);
      t.reference_fin = txt::mid(item, 12, 5);
      t.nom_tarif = txt::mid(item, 18, 15);
      t.famille_origine = static_cast<float>(txt::val(txt::mid(item, 34, 2)));
      t.prix = txt::val(txt::mid(item, 37, 15));
      t.famille = static_cast<int16_t>(txt::val(txt::mid(item, 53, 2)));
    });
    if (!ecrit) return false;
  }
  return true;
}

}  // namespace

std::string entete(const dates::DateTime& quand) {
  return std::string(marque_entete) + txt::zeros(quand.date.month, 2) + "-" + txt::zeros(quand.date.day, 2) + "-" +
         txt::zeros(quand.date.year, 4) + txt::zeros(quand.hour, 2) + ":" + txt::zeros(quand.minute, 2) + ":" +
         txt::zeros(quand.second, 2);
}

std::string item_prix(const enr_tarif_article& t) {
  return std::string(marque_prix) + largeur(t.bornes, 10) + "|" + largeur(t.reference_fin, 5) + "|" +
         largeur(t.nom_tarif, 15) + "|" + deux_chiffres(t.famille_origine) + "|" +
         txt::right(txt::pad_left(money::text(t.prix, 2), 15), 15) + "|" + deux_chiffres(t.famille) + "|";
}

std::string ligne_article(const enr_article& a, const enr_article_ext& e, const std::vector<enr_tarif_article>& prix) {
  const std::string champs[] = {
      largeur(a.reference, 15),
      largeur(a.designation, 40),
      largeur(lit_sous_champ(a.zone_infos, infos_article::code_alpha), 15),
      montant(a.prix_vente),
      montant(a.prix_achat),
      largeur(a.code_famille, 2),
      largeur(lit_sous_champ(a.zone_infos, gestion_et_type), 2),
      largeur(lit_sous_champ(a.zone_infos, infos_article::fournisseur), 40),
      largeur(lit_sous_champ(a.zone_infos, infos_article::categorie), 15),
      largeur(e.zone_complement, 450),
      largeur(e.zone_options, 47),
  };
  std::string l;
  for (const std::string& c : champs) l += c + "\t";
  for (const enr_tarif_article& t : prix) l += item_prix(t);
  return l;
}

bool ecrit_articles(const std::string& chemin, const std::vector<std::string>& references, int& fiches) {
  fiches = 0;
  recfile::File& articles = gesart::fichier_articles();
  recfile::File& complements = gesart::fichier_articles_ext();
  modiutarffi::ouvre_tarifs_articles();
  std::string texte = cp1252::encode(entete(dates::now())) + "\r\n";
  for (const std::string& reference : references) {
    if (txt::trim(reference).empty()) continue;
    const int32_t n = GES_ART::cherche_article_seul(reference);
    if (n < 1 || n + 1 > articles.count()) continue;
    const enr_article a = enr_article::read(articles, n + 1);
    const enr_article_ext e = enr_article_ext::read(complements, n + 1);
    std::vector<enr_tarif_article> prix;
    int vus = 0;
    for (const enr_tarif_article& t : modiutarffi::chaine(a.premier_tarif)) {
      if (++vus > prix_max) break;
      if (!txt::trim(t.nom_tarif).empty()) prix.push_back(t);
    }
    texte += cp1252::encode(ligne_article(a, e, prix)) + "\r\n";
    ++fiches;
  }
  return sys::write_file_synced(chemin, texte);
}

std::vector<std::string> pages_touches() {
  std::vector<std::string> pages;
  for (char c = 'a'; c <= 't'; ++c) pages.push_back(CAISSE::nom_touches_famille(std::string(1, c)));
  std::vector<sys::FolderEntry> entrees;
  sys::list_folder(g.chemin_donnees, entrees);
  for (const sys::FolderEntry& e : entrees) {
    const std::string nom = txt::lcase(e.name);
    if (!e.folder && txt::starts_with(nom, "w_caix") && txt::right(nom, 4) == ".wdo") pages.push_back(e.name);
  }
  return pages;
}

bool ecrit_touches(const std::string& chemin) {
  std::string octets = enregistrement_vide();
  int32_t nombre = 0;
  for (const std::string& page : pages_touches()) {
    octets += marque(page);
    ++nombre;
    recfile::File f;
    const std::string source = fichier_donnees(page);
    const bool ouverte = existe(source) && f.open(source, taille_enregistrement);
    for (long r = 1; r <= enregistrements_page; ++r) {
      octets += ouverte && r <= f.count() ? f.read(r) : enregistrement_vide();
      ++nombre;
    }
  }
  enr_article tete;
  tete.nb_fiches = nombre;
  octets.replace(0, taille_enregistrement, tete.encode());
  return sys::write_file_synced(chemin, octets);
}

bool ecrit_categories(const std::string& chemin) {
  if (!CAIS_INI::ouvre_touches_multiples()) return false;
  std::string octets;
  return lit_octets(fichier_donnees(CAIS_INI::nom_touches_multiples), octets, Origine::magasin) &&
         sys::write_file_synced(chemin, octets);
}

std::string jour_entete(const std::string& entete) {
  const std::string jour = txt::mid(entete, 9, 10);
  return txt::mid(jour, 4, 2) + "-" + txt::left(jour, 2) + "-" + txt::mid(jour, 7, 4);
}

std::vector<std::string> lignes_du_fichier(const std::string& chemin) {
  std::vector<std::string> lignes;
  std::string octets;
  if (!lit_octets(chemin, octets, Origine::echange)) return lignes;
  std::istringstream in(octets);
  for (std::string l; std::getline(in, l);) {
    if (!l.empty() && l.back() == '\r') l.pop_back();
    lignes.push_back(cp1252::decode(l));
  }
  return lignes;
}

std::string entete_du_fichier(const std::string& chemin) {
  for (const std::string& ligne : lignes_du_fichier(chemin))
    if (txt::starts_with(ligne, marque_entete)) return ligne;
  return "";
}

bool page_acceptee(std::string_view nom) {
  const std::string n = txt::lcase(nom);
  if (n.size() == 12 && txt::starts_with(n, "w_cai") && n[5] >= 'a' && n[5] <= 't' && n.substr(6) == "48.wdo")
    return true;
  if (n.size() <= 10 || !txt::starts_with(n, "w_caix") || n.substr(n.size() - 4) != ".wdo") return false;
  for (char c : n.substr(6, n.size() - 10))
    if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-')) return false;
  return true;
}

std::vector<std::string> champs(std::string_view ligne) {
  std::vector<std::string> c = txt::split(std::string(ligne) + std::string(7, '\t'), "\t");
  while (c.size() > 20) {
    c[c.size() - 2] += "\t" + c.back();
    c.pop_back();
  }
  return c;
}

bool importe_ligne(std::string_view ligne, Bilan& bilan) {
  const std::vector<std::string> f = champs(ligne);
  if (f.size() < 12 || txt::trim(f[0]).empty()) return true;
  bool cree = false;
  const int32_t n = GES_ART::trouve_ou_cree_article(txt::trim(f[0]), cree);
  if (n == 0) {
    bilan.refusees.push_back(txt::trim(f[0]));
    return true;
  }
  if (n == GES_ART::code_refuse) {
    bilan.cles_refusees.push_back(txt::trim(f[0]));
    return true;
  }
  if (n < 1) return false;
  ++(cree ? bilan.creations : bilan.modifications);
  const bool ecrit = GES_ART::enregistre_article(n, [&](enr_article& a, enr_article_ext& e) {
    a.reference = largeur(f[0], 15);
    a.designation = largeur(f[1], 40);
    ecrit_sous_champ(a.zone_infos, infos_article::code_alpha, f[2]);
    a.prix_vente = txt::val(f[3]);
    a.prix_achat = txt::val(f[4]);
    a.code_famille = largeur(f[5], 2);
    ecrit_sous_champ(a.zone_infos, gestion_et_type, f[6]);
    ecrit_sous_champ(a.zone_infos, infos_article::fournisseur, f[7]);
    ecrit_sous_champ(a.zone_infos, infos_article::categorie, f[8]);
    e.reference = largeur(f[0], 15);
    e.zone_complement = largeur(f[9], 450);
    e.zone_options = largeur(f[10], 47);
  });
  return ecrit && importe_prix(n, f[11]);
}

bool importe_touches(const std::string& chemin, std::vector<std::string>& refusees) {
  if (!existe(chemin)) return true;
  std::string octets;
  if (!lit_octets(chemin, octets, Origine::echange)) return false;
  const long enregistrements = static_cast<long>(octets.size() / taille_enregistrement);
  if (enregistrements < 1 || octets.size() % taille_enregistrement != 0) return false;
  const long annonces = enr_article::decode(std::string_view(octets).substr(0, taille_enregistrement)).nb_fiches;
  // A file cut short or foreign changes no page.
  if (annonces < 0 || annonces > enregistrements - 1) return false;
  recfile::File page;
  bool ouverte = false;
  long position = 0;
  for (long r = 2; r <= annonces + 1; ++r) {
    const std::string_view e = std::string_view(octets).substr(static_cast<size_t>(r - 1) * taille_enregistrement,
                                                               taille_enregistrement);
    const std::string designation = enr_article::decode(e).designation;
    if (txt::starts_with(designation, marque_page)) {
      const std::string nom = txt::trim(txt::mid(designation, txt::len(marque_page) + 1));
      page.close();
      position = 0;
      ouverte = page_acceptee(nom) && page.open(fichier_donnees(nom), taille_enregistrement);
      if (!page_acceptee(nom)) refusees.push_back(nom);
      else if (!ouverte) return false;
      continue;
    }
    if (ouverte && !page.write(++position, e)) return false;
  }
  return true;
}

bool importe_categories(const std::string& chemin) {
  if (!existe(chemin)) return true;
  std::string octets;
  if (!lit_octets(chemin, octets, Origine::echange)) return false;
  CAIS_INI::fichier_touches_multiples().close();
  return sys::replace_file_synced(recfile::resolve(fichier_donnees(CAIS_INI::nom_touches_multiples)), octets);
}

}  // namespace echange_articles
