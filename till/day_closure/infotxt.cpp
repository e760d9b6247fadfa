#include "till/day_closure/infotxt.h"

#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/framework/FORM31.h"

namespace {

using ui::Kind;

constexpr ui::FontDef kTitre{"Arial", 14.25, true};
constexpr ui::FontDef kTexte{"Arial", 12};

constexpr ui::ControlDef kControls[] = {
    {"Label1", 0, Kind::label, 240, 180, 9360, 435, "", kTitre, "", {.fore = ui::rgb(192, 0, 0), .alignment = ui::vbCenter}},
    {"text1", 0, Kind::label, 240, 780, 9360, 2655, "", kTexte, "", {.word_wrap = true}},
    {"Label2", 0, Kind::label, 240, 3495, 9360, 375, "", kTexte, "", {.fore = ui::rgb(0, 0, 160), .alignment = ui::vbCenter}},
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

std::string infotxt::precision(const std::string& code) {
  const int debut = txt::instr(code, "[");
  const int fin = txt::instr(code, "]");
  if (debut == 0 || fin < debut) return "";
  return txt::mid(code, debut + 1, fin - debut - 1);
}

void infotxt::load() {
  const std::string code = g.texte_travail;
  const std::string numero = txt::left(code, 3);
  Label1.set_caption(numero == "998" || numero == "999" ? "TRES IMPORTANT !" : "Information");
  text1.set_caption(message(code));
  Label2.set_caption(precision(code));
  Image1.set_visible(numero == "998");
  Image3.set_visible(numero == "998" || numero == "999");
  if (Image1.visible()) Image1.set_picture(icone("system-lock-screen.png"));
  if (Image3.visible()) Image3.set_picture(icone("dialog-warning.png"));
  FORM31::centre_fenetre(*this);
}
