#include "till/customer_tools/dialogue_client.h"

#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/customers/fiche_client.h"
#include "common/datafiles/GES_CLI.h"
#include "common/framework/clavv.h"
#include "common/session/CAISSE_session.h"
#include "platform/ui/ui.h"
#include "till/ticket/courant.h"

namespace dialogue_client {

int32_t choisit_client() {
  GES_CLI::ouvre_clients();
  const int16_t choix_caisse = g.choix_client_caisse;
  g.choix_client_caisse = 0;
  g.texte_travail.clear();
  CAISSE::montre_ecran_enregistre("lit_cli");
  g.choix_client_caisse = choix_caisse;
  const std::string reponse = g.texte_travail;
  g.texte_travail.clear();
  if (txt::trim(reponse).empty()) return 0;
  return static_cast<int32_t>(txt::val(txt::mid(reponse, 82)));
}

int32_t client_saisi(std::string_view entree) {
  const std::string e(entree);
  if (txt::starts_with(e, "8870000")) return static_cast<int32_t>(txt::val(txt::mid(e, 8, 5)));
  const double n = txt::val(txt::left(e, 5));
  return n > 0 ? static_cast<int32_t>(n) : 0;
}

std::optional<enr_fiche> fiche_client_numero(int32_t n) {
  if (n < 1 || n > GES_CLI::nombre_clients()) return std::nullopt;
  return GES_CLI::lit_fiche_client(n);
}

std::optional<Transfert> lit_transfert() {
  const std::optional<std::vector<std::string>> lignes = fiche_client::lit_transfert();
  if (!lignes) return std::nullopt;
  Transfert t;
  for (const std::string& l : *lignes) {
    const std::string etiquette = txt::left(l, 6), valeur = txt::mid(l, 7);
    if (etiquette == "#NOM1#") t.nom = valeur;
    else if (etiquette == "#ADR1#") t.adresse_1 = valeur;
    else if (etiquette == "#ADR2#") t.adresse_2 = valeur;
    else if (etiquette == "#VIL1#") t.ville = valeur;
    else if (etiquette == "#LICE#") t.information = valeur;
  }
  return t;
}

void remplit(const Boites& b, const enr_fiche& fiche, bool telephone) {
  b.nom.set_text(txt::trim(fiche.nom));
  b.adresse_1.set_text(txt::trim(fiche.adresse_1));
  b.adresse_2.set_text(txt::trim(fiche.adresse_2));
  b.ville.set_text(txt::trim(fiche.adresse_3));
  b.information.set_text(txt::trim(fiche.zone_06));
  if (telephone) b.telephone.set_text(txt::trim(fiche.telephone));
}

void rend(const Boites& b, enr_fiche& fiche) {
  fiche.nom = b.nom.text();
  fiche.adresse_1 = b.adresse_1.text();
  fiche.adresse_2 = b.adresse_2.text();
  fiche.adresse_3 = b.ville.text();
  fiche.zone_06 = b.information.text();
}

std::optional<enr_fiche> decode(int32_t n, const Boites& b, bool telephone) {
  std::optional<enr_fiche> c = fiche_client_numero(n);
  if (!c) return c;
  ticket::courant().attache_client(n);
  g.nb_clients = n;
  remplit(b, *c, telephone);
  g.fiche_facture.code = c->code;
  return c;
}

void importe_transfert(const Boites& b) {
  const std::optional<Transfert> t = lit_transfert();
  if (!t) return;
  const std::pair<const std::optional<std::string>&, ui::TextBox&> champs[] = {
      {t->nom, b.nom}, {t->adresse_1, b.adresse_1}, {t->adresse_2, b.adresse_2}, {t->ville, b.ville},
      {t->information, b.information}};
  for (const auto& [valeur, boite] : champs)
    if (valeur) boite.set_text(*valeur);
}

void branche_saisie_rapide(ui::TextBox& boite, std::function<void(int32_t)> choisi) {
  boite.on_got_focus = [&boite] { boite.set_text(""); };
  boite.on_key_down = [&boite, choisi = std::move(choisi)](int& key_code, int) {
    if (key_code != ui::vbKeyReturn) return;
    key_code = 0;
    const std::string entree = boite.text();
    boite.set_text("");
    if (const int32_t n = client_saisi(entree); n > 0) choisi(n);
  };
}

void branche_clavier(std::initializer_list<std::pair<ui::TextBox*, const char*>> boites) {
  for (const auto& paire : boites) {
    ui::TextBox* boite = paire.first;
    const char* invite = paire.second;
    boite->on_click = [boite, invite] {
      if (g.mode_tactile == 0) return;
      g.msg_reponse = 0;
      g.msg_texte = invite + txt::trim(boite->text());
      ui::the<clavv>().show_modal();
      boite->set_text(g.msg_texte);
    };
  }
}

}  // namespace dialogue_client
