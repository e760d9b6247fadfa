#include "common/maintenance/reparations_expert.h"

#include <algorithm>
#include <set>
#include <vector>

#include "common/base/cp1252.h"
#include "common/base/globals.h"
#include "common/base/money.h"
#include "common/base/recfile.h"
#include "common/base/text.h"
#include "common/datafiles/CAISSE_journal.h"
#include "common/datafiles/CAISSE_stock.h"
#include "common/datafiles/GES_CLI.h"
#include "common/datafiles/bbignote.h"
#include "common/datafiles/datafile_records.h"
#include "common/datafiles/gesart.h"
#include "common/integrity/Modclclry.h"
#include "common/articles/depocc.h"
#include "common/customers/compte_client.h"
#include "common/vouchers/avoir_mod.h"
#include "common/maintenance/remises_a_zero.h"
#include "common/session/postes_actifs.h"
#include "common/startup/CAISSE_demarrage.h"
#include "platform/sys/files.h"
#include "platform/sys/sys.h"

namespace reparations_expert {

namespace {

constexpr int kLongueurFiche = 256;
// The repairs files take the article layout: the count of record 1 in nb_fiches, the payment
// date in characters 26 to 35 of the free text.
constexpr sous_champ kReglementDepot{26, 10};
constexpr const char* kNul = "(NUL)";

long compte_reparations(const recfile::File& f) {
  return std::min<long>(rec::get(f.read(1), &enr_article::nb_fiches), std::max<long>(0, f.count() - 1));
}

bool a_archiver(const std::string& item, const std::string& cle) {
  const std::string reglement = txt::trim(lit_sous_champ(rec::get(item, &enr_article::zone_infos), kReglementDepot));
  return !reglement.empty() && CAISSE::date_aaaammjj(reglement) < cle;
}

std::string chemin_depot() { return recfile::resolve(fichier_donnees(depocc::nom_depot_vente)); }

}  // namespace

long derniere_ligne_total(const std::string& date, long& premiere, std::string& erreur) {
  premiere = 0;
  if (!CAISSE::ouvre_journal()) {
    erreur = CAISSE::erreur_journal();
    return -1;
  }
  recfile::File& journal = CAISSE::fichier_journal();
  const long n = std::min(CAISSE::nombre_lignes_journal(), journal.count() - 1);
  long derniere = 0;
  for (long k = n; k >= 2; --k) {
    const enr_journal_ventes l = enr_journal_ventes::read(journal, k + 1);
    if (l.date != date || l.type != "T") continue;
    if (derniere == 0) derniere = k;
    premiere = k;
  }
  return derniere;
}

bool ligne_cloturee(long k) {
  const enr_journal_ventes_ext e = enr_journal_ventes_ext::read(CAISSE::fichier_complement(), k + 1);
  return e.texte.find("~X=SOL") != std::string::npos;
}

bool verifie_marques(const std::function<void()>& avance, DerniereCloture& resultat, std::string& erreur) {
  resultat = {};
  CAISSE::EcritureJournal span;
  if (!span.ok()) {
    erreur = span.erreur();
    return false;
  }
  const long n = std::min(span.nombre_lignes(), span.journal_lu().count() - 1);
  std::string meilleure_cle;
  for (long k = 1; k <= n; ++k) {
    if (avance) avance();
    const enr_journal_ventes l = span.lit_ligne(k);
    if (l.type != "T") continue;
    enr_journal_ventes_ext e = span.lit_complement(k);
    const size_t p = e.texte.find("~X=SOL");
    if (p == std::string::npos) continue;
    const std::string marque = e.texte.substr(p + 6);
    const std::string date = txt::left(marque, 10);
    if (date != l.date) {
      e.texte[p + 1] = 'E';
      if (!span.ecrit_complement(k, e)) {
        erreur = span.erreur();
        return false;
      }
      ++resultat.desactivees;
      continue;
    }
    const std::string cle = CAISSE::date_aaaammjj(date);
    if (cle <= meilleure_cle) continue;
    meilleure_cle = cle;
    resultat.date = date;
    resultat.texte = marque.substr(0, marque.find('~'));
    resultat.solde = txt::val(txt::mid(marque, 11));
  }
  if (!span.termine()) {
    erreur = span.erreur();
    return false;
  }
  return true;
}

long verifie_coherence(const std::function<void()>& avance, std::string& erreur) {
  // Every line's seal, before anything is corrected: the lines that fail head the report.
  const std::vector<Modclclry::Anomalie> sceaux = Modclclry::verifie_tout_le_journal("Vérification de la cohérence des écritures");
  CAISSE::EcritureJournal span;
  if (!span.ok()) {
    erreur = span.erreur();
    return -1;
  }
  std::string rapport;
  auto note = [&](const std::string& ligne) { rapport += ligne + "\r\n"; };
  if (!sceaux.empty()) {
    note("ATTENTION : " + Modclclry::avertissement_sceaux(sceaux));
    for (const Modclclry::Anomalie& a : sceaux) note(a.message);
    note("----------");
  }
  long corrigees = 0;
  auto reecrit = [&](long j, const enr_journal_ventes& l) {
    if (Modclclry::reecrit_ligne_scellee(span, j, l)) {
      ++corrigees;
      return;
    }
    note("Ligne " + std::to_string(j) + " non corrigée : " + Modclclry::erreur());
  };
  const long n = std::min(span.nombre_lignes(), span.journal().count() - 1);
  int32_t ticket = 0;
  std::string date;
  for (long j = 1; j <= n; ++j) {
    if (avance) avance();
    enr_journal_ventes l = span.lit_ligne(j);
    bool change = false;
    if (ticket == 0) {
      ticket = l.num_ticket;
      date = l.date;
    }
    if (l.num_ticket == ticket && l.date != date) {
      note("Corr: " + std::to_string(j) + " Date " + l.date + " en " + date);
      l.date = date;
      change = true;
    } else if (l.num_ticket != ticket) {
      date = l.date;
      ticket = l.num_ticket;
    }
    if (l.code == "   " && l.type == "T") {
      l.code = txt::mid(l.libelle, 31, 3);
      change = true;
    }
    if (change) reecrit(j, l);
  }
  auto decrit = [](long enregistrement, const enr_journal_ventes& l) {
    return " " + std::to_string(enregistrement) + " " + l.date + txt::pad_right(l.libelle, 40) + l.code;
  };
  for (long j = 1; j <= n; ++j) {
    if (avance) avance();
    if (j == n) break;
    enr_journal_ventes a = span.lit_ligne(j);
    const enr_journal_ventes b = span.lit_ligne(j + 1);
    if (a.type != "T" || b.type != "T" || a.code == "SCA" || b.code == "SCA" || a.date != b.date ||
        a.montant != b.montant || a.num_ticket != b.num_ticket)
      continue;
    note(decrit(j + 1, a));
    note(decrit(j + 2, b));
    note("----------");
    a.libelle = "";
    a.quantite = 0;
    a.montant = 0;
    a.type = "L";
    a.marques = "0100:000000:  :(Regule auto erreur)";
    a.detail_reglement = "";
    a.code = "A";
    reecrit(j, a);
  }
  if (!span.termine()) {
    erreur = span.erreur();
    return -1;
  }
  if (!sys::write_file_synced(fichier_programme(nom_rapport_coherence), cp1252::encode(rapport))) {
    erreur = "Le rapport " + std::string(nom_rapport_coherence) + " n'a pas pu être écrit : " + sys::error();
    return -1;
  }
  return corrigees;
}

std::string montant_fige(const std::string& solde_du) {
  if (txt::trim(solde_du).empty()) return "";
  return compte_client::montant(-txt::val(solde_du));
}

long fige_clients(const std::string& date, std::string& erreur) {
  if (!GES_CLI::ouvre_clients()) {
    erreur = "Ouverture impossible du fichier clients.";
    return -1;
  }
  const int32_t n = GES_CLI::nombre_clients();
  long figes = 0;
  for (int32_t c = 1; c <= n; ++c) {
    // The balance is read under the card's lock, so a sale written meanwhile is not lost.
    const auto m = GES_CLI::modifie_fiche_client(c, [&](enr_fiche& f) {
      const std::string solde = lit_sous_champ(f.zone_compte, compte_client::solde_du);
      ecrit_sous_champ(f.zone_longue, compte_client::date_figeage, date);
      ecrit_sous_champ(f.zone_longue, compte_client::montant_figeage, montant_fige(solde));
      ecrit_sous_champ(f.zone_compte, compte_client::solde_du, "");
      return true;
    });
    if (m == GES_CLI::Modification::echec) {
      erreur.clear();  // the customer file told why
      return -1;
    }
    if (m == GES_CLI::Modification::ecrite) ++figes;
  }
  return figes;
}

long serie_886(const std::string& code_barre) {
  if (txt::left(code_barre, 6) != "886000") return 0;
  return static_cast<long>(txt::val(txt::mid(code_barre, 7, 6)));
}

long attribue_codes_barres(std::string& erreur) {
  if (!GES_CLI::ouvre_clients()) {
    erreur = "Ouverture impossible du fichier clients.";
    return -1;
  }
  const int32_t n = GES_CLI::nombre_clients();
  long plus_haute = 0;
  for (int32_t c = 1; c <= n; ++c)
    plus_haute = std::max(plus_haute, serie_886(lit_sous_champ(GES_CLI::lit_fiche_client(c).zone_longue,
                                                               longue_fiche::code_barre)));
  long donnes = 0;
  for (int32_t c = 1; c <= n; ++c) {
    const auto m = GES_CLI::modifie_fiche_client(c, [&](enr_fiche& f) {
      if (!txt::trim(lit_sous_champ(f.zone_longue, longue_fiche::code_barre)).empty()) return false;
      ecrit_sous_champ(f.zone_longue, longue_fiche::code_barre,
                       avoir_mod::code_carte_proposee(static_cast<int32_t>(plus_haute + 1)) + "  ");
      return true;
    });
    if (m == GES_CLI::Modification::echec) {
      erreur.clear();  // the customer file told why
      return -1;
    }
    if (m == GES_CLI::Modification::ecrite) {
      ++plus_haute;
      ++donnes;
    }
  }
  return donnes;
}

bool client_vivant(const std::string& nom) {
  const std::string t = txt::trim(nom);
  return !t.empty() && static_cast<unsigned char>(t[0]) > 32 && !txt::starts_with(t, "(NUL)");
}

long restructure_clients(const std::function<void(const std::string&)>& etape, std::string& erreur) {
  auto dit = [&](const std::string& t) {
    if (etape) etape(t);
  };
  dit(" > Recopie des fichiers");
  const std::string chemin_clients = recfile::resolve(fichier_donnees(GES_CLI::nom_clients));
  recfile::File clients(chemin_clients, enr_fiche::size);
  auto verrou = clients.lock();
  CAISSE::EcritureJournal span;
  if (!clients.is_open() || !verrou.owns() || !span.ok()) {
    erreur = span.ok() ? "Le fichier clients est occupé par un autre poste." : span.erreur();
    return -1;
  }
  if (!remises_a_zero::copie_fichier(chemin_clients, fichier_donnees(nom_copie_clients), erreur) ||
      !remises_a_zero::copie_fichier(recfile::resolve(fichier_donnees(CAISSE::nom_journal)),
                                     fichier_donnees(nom_copie_journal), erreur))
    return -1;

  dit(" > Analyse clients");
  const long n =
      std::min<long>(rec::get(clients.read(1), &enr_fiche::nb_fiches), std::max<long>(0, clients.count() - 1));
  std::vector<int32_t> nouveau(static_cast<size_t>(n + 1), 0);
  std::vector<int32_t> anciens;  // the old number of each kept customer, in order
  std::vector<enr_fiche> fiches;
  std::set<long> series;  // "886000" serials held by kept customers that keep their barcode
  for (long c = 1; c <= n; ++c) {
    enr_fiche f = enr_fiche::read(clients, c + 1);
    if (!client_vivant(f.nom)) continue;
    const std::string code = lit_sous_champ(f.zone_longue, longue_fiche::code_barre);
    if (!txt::trim(code).empty() && txt::left(code, 6) != "887000" && serie_886(code) > 0) series.insert(serie_886(code));
    anciens.push_back(static_cast<int32_t>(c));
    nouveau[static_cast<size_t>(c)] = static_cast<int32_t>(anciens.size());
    fiches.push_back(std::move(f));
  }
  long plus_haute = series.empty() ? 0 : *series.rbegin();
  for (size_t i = 0; i < fiches.size(); ++i) {
    enr_fiche& f = fiches[i];
    const long k = static_cast<long>(i) + 1;
    f.code = k < 10000 ? txt::zeros(k, 4) : std::to_string(k);
    const std::string code = lit_sous_champ(f.zone_longue, longue_fiche::code_barre);
    if (!txt::trim(code).empty() && txt::left(code, 6) != "887000") continue;
    long serie = k;
    if (series.count(serie)) serie = ++plus_haute;
    series.insert(serie);
    plus_haute = std::max(plus_haute, serie);
    ecrit_sous_champ(f.zone_longue, longue_fiche::code_barre,
                     avoir_mod::code_carte_proposee(static_cast<int32_t>(serie)) + "  ");
  }
  const long k = static_cast<long>(fiches.size());
  dit(" > Validation " + std::to_string(k) + " / " + std::to_string(n));

  // The ticket totals' customer fields are outside the seals: renamed in place.
  const long m = std::min(span.nombre_lignes(), span.journal().count() - 1);
  auto renomme = [&](double ancien) -> double {
    if (ancien < 1 || ancien > n || ancien != static_cast<double>(static_cast<long>(ancien))) return ancien;
    return nouveau[static_cast<size_t>(ancien)];
  };
  for (long j = 1; j <= m; ++j) {
    if (j % 1000 == 0) {
      dit(" > Restructuration " + std::to_string(j) + " / " + std::to_string(m));
    }
    enr_journal_ventes l = span.lit_ligne(j);
    if (l.type != "T" || (l.quantite == 0 && l.lien == 0)) continue;
    const float quantite = static_cast<float>(renomme(l.quantite));
    const int32_t lien = static_cast<int32_t>(renomme(l.lien));
    if (quantite == l.quantite && lien == l.lien) continue;
    std::string octets = span.journal().read(j + 1);
    rec::put(octets, &enr_journal_ventes::quantite, quantite);
    rec::put(octets, &enr_journal_ventes::lien, lien);
    if (!span.journal().write(j + 1, octets)) {
      erreur = "Erreur d'écriture du journal des ventes : " + span.journal().error();
      return -1;
    }
  }
  if (!span.termine()) {
    erreur = span.erreur();
    return -1;
  }

  // The customer messages follow their customers.
  const std::string chemin_messages = recfile::resolve(fichier_donnees(bbignote::nom_messages_clients));
  if (sys::file_info(chemin_messages).exists) {
    recfile::File messages(chemin_messages, enr_memo_long::size);
    auto verrou_messages = messages.lock();
    if (messages.is_open() && verrou_messages.owns()) {
      std::vector<std::string> deplaces;
      for (int32_t ancien : anciens) deplaces.push_back(messages.read(ancien + 1));
      const std::string vide = enr_memo_long{}.encode();
      for (long c = 1; c <= n && c + 1 <= messages.count(); ++c)
        messages.write(c + 1, c <= k ? deplaces[static_cast<size_t>(c - 1)] : vide);
      messages.flush();
    }
  }

  dit(" > Sauvegarde des nouveaux fichiers");
  bool ok = true;
  for (long i = 0; i < k && ok; ++i) ok = fiches[static_cast<size_t>(i)].write(clients, i + 2);
  std::string tete = clients.read(1);
  rec::put(tete, &enr_fiche::nb_fiches, static_cast<int32_t>(k));
  ok = ok && clients.write(1, tete) && clients.truncate(k + 1) && clients.flush();
  if (!ok) {
    erreur = "Erreur d'écriture du fichier clients (" + clients.error() + ") : il est copié dans " +
             std::string(nom_copie_clients) + ".";
    return -1;
  }
  g.nb_fiches_clients = static_cast<int32_t>(k);
  return k;
}

long compte_depot_a_archiver(const std::string& cle, long& total) {
  total = 0;
  recfile::File f(chemin_depot(), kLongueurFiche);
  if (!f.is_open()) return 0;
  total = compte_reparations(f);
  long n = 0;
  for (long m = 1; m <= total; ++m) n += a_archiver(f.read(m + 1), cle) ? 1 : 0;
  return n;
}

long archive_depot(const std::string& cle, std::string& erreur) {
  const std::string chemin = chemin_depot();
  recfile::File f(chemin, kLongueurFiche);
  if (!f.is_open()) {
    erreur = "Ouverture impossible du fichier des dépôts : " + f.error();
    return -1;
  }
  auto verrou = f.lock();
  if (!verrou.owns()) {
    erreur = "Le fichier des dépôts est occupé par un autre poste.";
    return -1;
  }
  if (!remises_a_zero::copie_fichier(chemin, fichier_donnees(nom_ancien_depot), erreur)) return -1;
  const long total = compte_reparations(f);
  std::vector<std::string> gardes, archives;
  for (long m = 1; m <= total; ++m) {
    std::string item = f.read(m + 1);
    (a_archiver(item, cle) ? archives : gardes).push_back(std::move(item));
  }

  recfile::File archive(recfile::resolve(fichier_donnees(nom_archive_depot)), kLongueurFiche);
  auto verrou_archive = archive.lock();
  if (!archive.is_open() || !verrou_archive.owns()) {
    erreur = "L'archive des dépôts ne peut pas être écrite : " + archive.error();
    return -1;
  }
  std::string tete_archive = archive.read(1);
  long a = archive.count() < 1 ? 0 : std::max<long>(0, rec::get(tete_archive, &enr_article::nb_fiches));
  bool ok = true;
  for (const std::string& item : archives) ok = ok && archive.write(++a + 1, item);
  rec::put(tete_archive, &enr_article::nb_fiches, static_cast<int32_t>(a));
  ok = ok && archive.write(1, tete_archive) && archive.flush();
  if (!ok) {
    erreur = "L'archive des dépôts ne peut pas être écrite : " + archive.error();
    return -1;
  }

  const long k = static_cast<long>(gardes.size());
  for (long i = 0; i < k && ok; ++i) ok = f.write(i + 2, gardes[static_cast<size_t>(i)]);
  std::string tete = f.read(1);
  rec::put(tete, &enr_article::nb_fiches, static_cast<int32_t>(k));
  ok = ok && f.write(1, tete) && f.truncate(k + 1) && f.flush();
  if (!ok) {
    erreur = "Erreur d'écriture du fichier des dépôts (" + f.error() + ") : il est copié dans " +
             std::string(nom_ancien_depot) + ".";
    return -1;
  }
  return static_cast<long>(archives.size());
}

bool article_de_base(const std::string& reference) {
  const std::string r = txt::trim(reference);
  return r == "000000001" || r == "8888880000004" || r == "8888880000005" || r == "8888880000006";
}

long supprime_articles_inutiles(const std::function<void()>& avance, std::string& erreur) {
  if (!gesart::ouvre_fichier_articles()) {
    erreur = "Ouverture impossible du fichier articles.";
    return -1;
  }
  recfile::File& articles = gesart::fichier_articles();
  recfile::File& complements = gesart::fichier_articles_ext();
  auto verrou = articles.lock();
  auto verrou_ext = complements.lock();
  if (!verrou.owns() || !verrou_ext.owns()) {
    erreur = "Le fichier articles est occupé par un autre poste.";
    return -1;
  }
  const long n = compte_reparations(articles);
  long gardes = 0, retires = 0;
  bool ok = true;
  for (long a = 1; a <= n && ok; ++a) {
    if (avance) avance();
    const std::string art = articles.read(a + 1);
    bool mouvemente = article_de_base(rec::get(art, &enr_article::reference));
    for (float enr_article::*cumul : {&enr_article::stock, &enr_article::cumul_entrees, &enr_article::cumul_sorties})
      mouvemente = mouvemente || rec::get(art, cumul) != 0.0f;
    if (!mouvemente) {
      ++retires;
      continue;
    }
    ++gardes;
    if (gardes != a) ok = articles.write(gardes + 1, art) && complements.write(gardes + 1, complements.read(a + 1));
  }
  std::string tete = articles.read(1);
  rec::put(tete, &enr_article::nb_fiches, static_cast<int32_t>(gardes));
  ok = ok && articles.write(1, tete);
  for (long a = gardes + 1; a <= n && ok; ++a) {
    if (avance) avance();
    std::string art = articles.read(a + 1);
    std::string ext = complements.read(a + 1);
    rec::put(art, &enr_article::reference, kNul);
    rec::put(art, &enr_article::designation, kNul);
    rec::put(ext, &enr_article_ext::reference, kNul);
    ok = articles.write(a + 1, art) && complements.write(a + 1, ext);
  }
  ok = ok && articles.flush() && complements.flush();
  if (!ok) {
    erreur = "Erreur d'écriture du fichier articles : " + articles.error() + complements.error();
    return -1;
  }
  g.nb_articles = static_cast<int32_t>(gardes);
  return retires;
}

namespace {

template <class R>
std::vector<MouvementRecalcul> lit_recalcul(recfile::File& f, long n, std::string R::*date_de,
                                            std::string R::*reference_de, float R::*quantite_de) {
  std::vector<MouvementRecalcul> v;
  for (long k = 1; k <= n && k + 1 <= f.count(); ++k) {
    const std::string r = f.read(k + 1);
    const double q = rec::get(r, quantite_de);
    if (q == 0) continue;
    const std::string date = rec::get(r, date_de);
    v.push_back({rec::get(r, reference_de), date, CAISSE::date_aaaammjj(date), q});
  }
  return v;
}

}  // namespace

std::vector<MouvementRecalcul> lit_mouvements_recalcul(recfile::File& f, long n) {
  using R = enr_mouvement_stock;
  return lit_recalcul(f, n, &R::date_mouvement, &R::reference_article, &R::quantite_mouvement);
}

std::vector<MouvementRecalcul> lit_ventes_recalcul(recfile::File& f, long n) {
  using R = enr_journal_ventes;
  return lit_recalcul(f, n, &R::date, &R::reference, &R::quantite);
}

bool lit_historique_stock(std::vector<MouvementRecalcul>& mouvements, std::vector<MouvementRecalcul>& ventes,
                          std::string& erreur) {
  if (!CAISSE::ouvre_journal() || !CAISSE::ouvre_receptions()) {
    erreur = "Ouverture impossible du journal des ventes ou des mouvements de stock.";
    return false;
  }
  recfile::File& receptions = CAISSE::fichier_receptions();
  mouvements =
      lit_mouvements_recalcul(receptions, rec::get(receptions.read(1), &enr_mouvement_stock::poste_ou_suivant));
  ventes = lit_ventes_recalcul(CAISSE::fichier_journal(), CAISSE::nombre_lignes_journal());
  return true;
}

double variation_depuis(const std::string& reference, const std::string& cle,
                        const std::vector<MouvementRecalcul>& mouvements, const std::vector<MouvementRecalcul>& ventes) {
  double s = 0;
  for (const MouvementRecalcul& m : mouvements)
    if (m.reference == reference && m.cle >= cle) s += m.quantite;
  for (const MouvementRecalcul& v : ventes)
    if (v.reference == reference && v.cle >= cle) s -= v.quantite;
  return s;
}

std::string refus_recalcul() {
  const std::vector<postes_actifs::TicketOuvert> ouverts = postes_actifs::tickets_ouverts();
  if (!ouverts.empty())
    return "Recalcul des stocks impossible : un ticket est en cours sur " + postes_actifs::noms(ouverts) +
           ". Terminez-le ou mettez-le en attente, puis recommencez.";
  // A held ticket's or a parked table's lines took their stock at the scan, before the journal
  // holds them: a recount now would give it back.
  const CAISSE::EnAttente a = CAISSE::compte_attente();
  if (a.tickets == 0 && a.tables == 0) return {};
  return "Recalcul des stocks impossible : " + std::to_string(a.tickets) + " ticket(s) et " + std::to_string(a.tables) +
         " table(s) sont en attente. Validez-les ou annulez-les, puis recommencez.";
}

long recalcule_stocks(bool depuis_debut, const std::function<void()>& avance, std::string& erreur) {
  if (!gesart::ouvre_fichier_articles()) {
    erreur = "Ouverture impossible du fichier articles.";
    return -1;
  }
  recfile::File& articles = gesart::fichier_articles();
  // The journals and the cards are read together under the article file's lock, while no ticket
  // is open: what a post sells after that moves its card and is kept, since each card below moves
  // by what the recount found against the card as it was read.
  std::vector<MouvementRecalcul> mouvements, ventes;
  std::vector<std::string> lues;
  {
    auto verrou = articles.lock();
    if (!verrou.owns()) {
      erreur = "Le fichier articles est occupé par un autre poste.";
      return -1;
    }
    if (erreur = refus_recalcul(); !erreur.empty()) return -1;
    // Read once, in file order: the dates kept are those of the last record that matches.
    if (!lit_historique_stock(mouvements, ventes, erreur)) return -1;
    const long n = compte_reparations(articles);
    for (long a = 1; a <= n; ++a) lues.push_back(articles.read(a + 1));
  }
  const long n = static_cast<long>(lues.size());
  for (long a = 1; a <= n; ++a) {
    if (avance) avance();
    const std::string& lue = lues[static_cast<size_t>(a - 1)];
    const std::string reference = rec::get(lue, &enr_article::reference);
    const std::string infos = rec::get(lue, &enr_article::zone_infos);
    double s = txt::val(txt::left(infos, 9)), e = 0, x = 0;
    const std::string k = CAISSE::date_aaaammjj(txt::mid(infos, 10, 10));
    std::string entree(10, ' '), sortie(10, ' ');
    auto compte = [&](double q, const std::string& date, bool vente) {
      if (vente || q < 0) {
        x += vente ? q : -q;
        sortie = date;
      } else {
        e += q;
        entree = date;
      }
    };
    for (const auto* liste : {&mouvements, &ventes}) {
      const bool vente = liste == &ventes;
      for (const MouvementRecalcul& m : *liste) {
        if (m.reference != reference) continue;
        if (depuis_debut) compte(m.quantite, m.date, vente);
        if (m.cle < k) continue;
        s += vente ? -m.quantite : m.quantite;
        if (!depuis_debut) compte(m.quantite, m.date, vente);
      }
    }
    auto verrou = articles.lock();
    if (!verrou.owns()) {
      erreur = "Le fichier articles est occupé par un autre poste.";
      return -1;
    }
    std::string art = articles.read(a + 1);
    // A card whose reference changed since the reading is another article now: left alone.
    if (rec::get(art, &enr_article::reference) != reference) continue;
    auto deplace = [&](float enr_article::*champ, double valeur) {
      const double depuis = rec::get(art, champ) - rec::get(lue, champ);
      rec::put(art, champ, static_cast<float>(money::round(valeur + depuis, 2)));
    };
    deplace(&enr_article::stock, s);
    deplace(&enr_article::cumul_entrees, e);
    deplace(&enr_article::cumul_sorties, x);
    if (rec::get(art, &enr_article::date_entree) == rec::get(lue, &enr_article::date_entree))
      rec::put(art, &enr_article::date_entree, entree);
    if (rec::get(art, &enr_article::date_sortie) == rec::get(lue, &enr_article::date_sortie))
      rec::put(art, &enr_article::date_sortie, sortie);
    if (!articles.write(a + 1, art)) {
      erreur = "Erreur d'écriture du fichier articles : " + articles.error();
      return -1;
    }
  }
  if (!articles.flush()) {
    erreur = "Erreur d'écriture du fichier articles : " + articles.error();
    return -1;
  }
  return n;
}

int efface_forcages() {
  int fichiers = 0;
  for (const std::string& nom : remises_a_zero::liste(g.chemin_donnees, {"w_cai*.wdo"})) {
    if (txt::lcase(nom).find("48.wdo") == std::string::npos) continue;
    recfile::File f(recfile::join(g.chemin_donnees, nom), kLongueurFiche);
    auto verrou = f.lock();
    if (!f.is_open() || !verrou.owns()) continue;
    if (!txt::starts_with(rec::get(f.read(1), &enr_article::reference), "#INIT#")) continue;
    for (long k = 2; k <= 201 && k <= f.count(); ++k) {
      std::string touche = f.read(k);
      rec::put(touche, &enr_article::prix_achat, 0.0);
      f.write(k, touche);
    }
    f.flush();
    ++fichiers;
  }
  return fichiers;
}

}  // namespace reparations_expert
