#include "till/day_closure/infotxt.h"

#include <fstream>
#include <sstream>

#include "common/base/cp1252.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/framework/FORM31.h"
#include "common/framework/images.h"

namespace {

using ui::Kind;

constexpr ui::FontDef kTitre{"Arial", 14.25, true};
constexpr ui::FontDef kTexte{"Arial", 12};

constexpr ui::ControlDef kControls[] = {
    {"Label1", 0, Kind::label, 240, 180, 9360, 435, "", kTitre, "", {.fore = ui::rgb(192, 0, 0), .alignment = ui::vbCenter}},
    {"text1", 0, Kind::label, 240, 780, 9360, 2655, "", kTexte, "", {.word_wrap = true}},
    {"Label2", 0, Kind::label, 240, 3495, 9360, 375, "", kTexte, "", {.visible = false}},
    {"Command1", 0, Kind::button, 7800, 4050, 1800, 600, "Fin", kTexte, ""},
    {"Image1", 0, Kind::image, 7080, 4050, 600, 600, "", {}, "", {.visible = false, .stretch = true,
     .tooltip = "Clôture de régularisation au 31/12/2017"}},
    {"Image3", 0, Kind::image, 240, 4050, 600, 600, "", {}, "", {.visible = false, .stretch = true}},
};

pic::Picture icone(const char* nom) {
  pic::Picture p;
  p.load(std::string("/usr/share/icons/Adwaita/48x48/legacy/") + nom);
  return p;
}

}  // namespace

infotxt::infotxt() : Form("infotxt") {
  set_border_style(3);
  set_width(9960);
  set_height(5205);
  apply(kControls);
  Command1.on_click = [this] {
    g.texte_travail.clear();
    unload();
  };
  Image1.on_click = [this] {
    g.texte_travail = "OK#EXPAUTO#";
    unload();
  };
  Image3.on_dbl_click = [this] {
    if (g.mode_programmeur != -1) return;
    g.texte_travail = "#NOOIN#";
    unload();
  };
}

std::string infotxt::message(const std::string& code) {
  const std::string numero = txt::left(code, 3);
  if (numero == "005")
    return "Ce dossier n'est pas un dossier de données de la caisse : le fichier de contrôle "
           "\"W_Kq4123.WDO\" n'y est pas. Vérifiez le dossier de données de ce poste.";
  if (numero == "998")
    return "Plus de deux journées sont ouvertes sans clôture (ticket Z). La caisse doit être "
           "clôturée dans les 24 heures ; toutes les journées en retard doivent être clôturées "
           "avant de pouvoir utiliser le logiciel.";
  if (numero == "999")
    return "Plus de deux journées sont ouvertes sans clôture (ticket Z). Clôturez rapidement les "
           "journées en retard.";
  return code;
}

void infotxt::decoupe(const std::string& entree, std::string& code, std::string& argument) {
  const size_t crochet = entree.find('[');
  if (crochet == std::string::npos) {
    code = entree;
    argument.clear();
    return;
  }
  code = entree.substr(0, crochet);
  argument = entree.substr(crochet + 1);
  if (!argument.empty()) argument.pop_back();
}

namespace {

const std::string piece_999_2 =
    "Vous avez plus de deux jours ouverts sans clôture de caisse (Edition du 'Z'), votre caisse doit être #GRAS# "
    "clôturée dans les 24 heures #NORM# en respect des nouvelles normes. #LF-2# ";

std::string integree(const std::string& code) {
  if (code == "999")
    return "#CLIG##IC-057# #CO-12# #TA-18# #GRAS# TRES IMPORTANT ! #LF-2# #CO-0# #NORM# #TA-14# " + piece_999_2 +
           "Nous vous conseillons d'effectuer toutes vos clôtures de journées #GRAS# (Edition des 'Z') #NORM# le plus "
           "rapidement possible. #LF-2 "
           "A partir du #GRAS# 1er Janvier 2018 #NORM# vous ne pourrez plus utiliser votre logiciel avant d'avoir "
           "clôturé toutes vos journées en retard !";
  if (code == "998")
    return "#CLIG##IC-084# #CO-12# #TA-18# #GRAS# TRES IMPORTANT ! #LF-2# #CO-0# #NORM# #TA-14# " + piece_999_2 +
           "Vous devez clôturer toutes vos journées en retard avant de pouvoir utiliser votre logiciel, vous allez "
           "être redirigé vers les outils, utilisez le bouton #GRAS# 'Edition' #NORM# pour cloturer vos caisses en "
           "retard !  #LF-2# "
           "Si vous n'avez jamais clôturé votre caisse vous pouvez effectuer une #GRAS# clôture régularisatrice au "
           "31/12/2017 #NORM# en cliquant sur le cadenas a coté du bouton fin, cette régularisation ne peut être "
           "faite qu'une seule fois. (Choisissez clôture régularisatrice dans le menu et indiquez votre dernier "
           "jour de travail avant le 1er janvier 2018)";
  if (code == "997")
    return "#CLIG##IC-057# #CO-12# #TA-12# #GRAS# Information sur le nouveau système de caisse espèces ! #LF-2# "
           "#CO-0# #NORM# #TA-12# "
           "Lors de votre première clôture en V10, le fond de caisse a été réinitialisé. Pour pouvoir obtenir le "
           "solde réel de votre caisse vous allez devoir saisir une écriture d'ajustement pour votre premier 'X' et "
           "'Z'. #LF-2# "
           "Si vous ne connaissez pas la somme exacte diponible dans votre caisse le matin de votre 'X', sortez un "
           "'X' et vérifiez avec votre solde réel de caisse. La différence sera à enregistrer avec le bouton "
           "'Ajuster' sur les éditions de caisse. #LF-2# "
           "Exemple : Le solde de caisse de votre 'X' sans ajustement est de 52.40 alors que vous avez en caisse "
           "74.25. Le somme à régulariser est donc de 74.25-52.40 soit  #GRAS# 21.85  #NORM# que vous devrez "
           "saisir avec le bouton 'Ajuster'.  #LF-2# "
           "Le fond de caisse est alimenté par les ventes espèces et les dépots d'espèces dans la caisse. Il est "
           "débité par les retraits d'espèces pour déposer à la banque ou les remboursemets en espèces. #LF-2# "
           "Vous pouvez déposer les espèces dans le caisse et faire les retraits pour la banque avec la touche "
           "'Mouv.Caisse' ou Alt+F7 dans les fonctions.";
  return "";
}

}  // namespace

std::string infotxt::notice(const std::string& code, const std::string& argument, std::string& lien) {
  lien.clear();
  std::string texte = integree(code);
  if (code == "999") lien = "080|Cliquez sur le bouton pour consulter la documentation en ligne|aide_cai_00001.htm ";
  if (texte.empty() && code.size() == 3) {
    std::ifstream f(fichier_programme("kq_img_100.gif"), std::ios::binary);
    std::string ligne;
    while (std::getline(f, ligne)) {
      if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
      ligne = cp1252::decode(ligne);
      if (txt::starts_with(ligne, "#[" + code + "]")) texte += ligne.substr(6) + " ";
      else if (txt::starts_with(ligne, "#(" + code + ")")) lien = ligne.substr(6) + " ";
    }
  }
  const size_t don = texte.find("{{DON}}");
  if (don != std::string::npos) texte.replace(don, 7, argument);
  return texte;
}

std::string infotxt::texte_simple(const std::string& notice) {
  std::string out;
  std::istringstream mots(notice);
  std::string mot;
  while (mots >> mot) {
    if (txt::starts_with(mot, "#LF-")) {
      const int n = static_cast<int>(txt::val(mot.substr(4)));
      for (int k = 0; k < n; ++k) out += "\r\n";
      continue;
    }
    if (mot.size() > 1 && mot.front() == '#' && mot.back() == '#') continue;
    if (!out.empty() && out.back() != '\n') out += ' ';
    out += mot;
  }
  return out;
}

std::string infotxt::precision(const std::string& code) {
  const int debut = txt::instr(code, "[");
  const int fin = txt::instr(code, "]");
  if (debut == 0 || fin < debut) return "";
  return txt::mid(code, debut + 1, fin - debut - 1);
}

void infotxt::load() {
  std::string code, argument, lien;
  decoupe(g.texte_travail, code, argument);
  std::string texte = notice(code, argument, lien);
  // Without the message file, the start-up's data-folder notice still says what is wrong.
  if (texte.empty()) texte = message(g.texte_travail);
  Label1.set_caption(code == "998" || code == "999" ? "TRES IMPORTANT !" : "Information");
  text1.set_caption(texte_simple(texte));
  Label2.set_caption(argument);
  Image1.set_visible(code == "998");
  const size_t ic = texte.find("#IC-");
  Image3.set_visible(ic != std::string::npos);
  if (Image1.visible()) Image1.set_picture(icone("system-lock-screen.png"));
  if (ic != std::string::npos)
    Image3.set_picture(images::charge_image(images::nom_image_numerotee(static_cast<int>(txt::val(texte.substr(ic + 4, 3))))));
  FORM31::centre_fenetre(*this);
}
