// The amount lines that are not item lines: a free amount, the TOTAL separator and total line,
// payment lines and special amounts, with the tax of a family line.
#include <string>

#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/keypads/calculatrice.h"
#include "common/framework/form97.h"
#include "common/tillservices/CAISSE_services.h"
#include "till/sale_entry/ligne_ticket.h"
#include "till/sale_entry/vente.h"
#include "till/sale_entry/vente_interne.h"

namespace vente {

namespace {

// Right-aligned in `largeur` characters; a longer text is kept whole rather than cut.
std::string a_droite(const std::string& texte, int largeur) {
  return txt::len(texte) >= largeur ? texte : txt::pad_left(texte, largeur);
}

void ecrit_totaux() {
  std::string texte = g.montant_affiche;
  const double valeur = txt::val(texte);
  if (valeur != 0) texte = formate_montant(valeur, g.format_montant);
  std::string signe = valeur >= 0 ? "+" : "-";

  if (txt::starts_with(texte, "(")) {
    ajoute_ligne_ticket_1_2(txt::pad_right(" " + texte, 100));
    return;
  }
  const bool separateur = txt::starts_with(texte, "-----");
  std::string code = g.code_famille_ligne;
  if (separateur) {
    signe = " ";
    code.clear();
  }
  if (valeur == 0 && g.code_reglement_special.empty() && !separateur) return;
  if (!g.code_reglement_special.empty() && !separateur) {
    code = g.code_reglement_special;
    g.code_reglement_special.clear();
  }

  // Callers refuse an amount that does not fit the column before they reach here.
  std::string colonne = txt::right(std::string(17, ' ') + texte, 8);
  const double montant_signe = txt::val(txt::replace(colonne, " ", ""));
  if (auto p = colonne.find('-'); p != std::string::npos) colonne[p] = ' ';
  code = txt::ucase(code);

  std::string libelle;
  if (txt::len(code) == 1) {
    const int indice = code[0] - 'A';
    if (indice >= 0 && indice < 20) {
      libelle = txt::trim(g.tab_noms_taux[indice]);
      if (g.valeur_param_688 != 0) libelle = txt::trim(txt::mid(g.tab_noms_taux[indice], 3));
      if (!g.libelle_paiement_special.empty()) {
        libelle = g.libelle_paiement_special;
        g.libelle_paiement_special.clear();
      }
      g.indice_taux_ligne = indice;
      g.montant_ttc_ligne = montant_signe;
      CAISSE::cumule_tva();
    }
  } else {
    libelle = "Total à règler";
  }
  // A total of 0.00 keeps its label: the power-cut recovery tells the screen's total by it.
  if (txt::val(txt::replace(colonne, " ", "")) == 0 && (separateur || txt::len(code) == 1)) libelle.clear();

  if (valeur != 0 && g.libelle_impose.empty() && (txt::trim(libelle).empty() || txt::mid(libelle, 3, 1) == "*")) {
    boite_message::message("Entrez un Libellé ?|" + libelle, 129);
    libelle = ligne_ticket::nettoie_saisie(g.msg_texte);
  }
  if (!g.libelle_impose.empty()) {
    libelle = g.libelle_impose;
    g.libelle_impose.clear();
  }

  std::string ligne = txt::pad_right(txt::left(txt::pad_right(libelle, 20), 20) + signe + colonne + " " + code + "   " +
                                         g.marque_remise_ligne,
                                     100);
  ligne = txt::left(ligne, 100);
  g.marque_remise_ligne.clear();
  if (txt::trim(ligne) == "-------") ligne = std::string(22, ' ') + "----------";
  ajoute_ligne_ticket_1_2(ligne + std::string(9, ' ') + g.suffixe_ligne);
  g.suffixe_ligne.clear();

  if (valeur != 0 && txt::len(code) > 1 && txt::instr(g.codes_reglement + "/#M#", code) > 0) {
    if (g.option_devise_2 == 0) {
      const std::string devise = a_droite(formate_montant(valeur * g.taux_devise_2, g.format_montant), 7);
      ajoute_ligne_ticket_1_2(txt::left(txt::pad_right("**** " + devise + " " + g.devise_2_libelle + " *****", 80), 80));
    }
    if (g.total_remises != 0)
      ajoute_ligne_ticket_1_2("( Total des remises : " + a_droite(formate_montant(g.total_remises, g.format_montant), 7) +
                              " )");
  }
  g.code_famille_ligne.clear();
}

}  // namespace

void calcule_totaux() { interne::pas("1050", ecrit_totaux); }

}  // namespace vente
