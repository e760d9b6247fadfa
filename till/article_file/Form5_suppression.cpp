// The article card's deletion ("Effacer"): refusals, the double confirmation, the backup and the
// "(NUL)" mark; and the compaction of the article files when the card closes after a deletion
// or a creation.
#include <string>

#include "common/articles/archives_articles.h"
#include "common/base/etape.h"
#include "common/base/globals.h"
#include "common/base/text.h"
#include "common/datafiles/datafile_records.h"
#include "common/datafiles/gesart.h"
#include "common/dialogs/doubleoui.h"
#include "common/framework/form97.h"
#include "common/stores/CAISSE.h"
#include "common/stores/m_switchi.h"
#include "common/users/CAISSE_utilisateur.h"
#include "till/article_file/Form5.h"

// Every refusal below returns before anything is written; the archive call is the first step that
// changes the article. From there the order matters: flag the compaction, move to another article,
// refresh the count, then redraw the card.
void Form5::supprime_fiche() {
  if (!CAISSE::droit_ou_refus(19, "Suppression de fiche article")) {
    boite_message::message("Vous n'avez pas l'autorisation pour ce module !");
    return;
  }
  if (g.no_article < 1) return;
  const int32_t n = g.no_article;
  // Record 1 of the file is the header that holds nb_fiches, so article n sits in record n + 1:
  // article 1 is read from record 2.
  enr_article a;
  etapes::etape([&] { a = enr_article::read(gesart::fichier_articles(), n + 1); });
  if (txt::starts_with(a.reference, "888888")) {
    boite_message::message("Cette fiche est une fiche système indispensable vous ne pouvez pas la supprimer !");
    return;
  }
  // A filled sales field only triggers a warning; the deletion goes on.
  if (!txt::trim(Text1[8].text()).empty())
    boite_message::message(
        "Attention, cet article a déjé été vendu, si vous le supprimez vos statistiques seront fausses et vous "
        "risquez d'avoir des problèmes d'équilibre !");
  if (txt::starts_with(a.reference, "99") && m_switchi::lit_switch(23) == 0) {
    boite_message::message("Cette fiche est necessaire au module bons cadeaux, vous ne pouvez pas l'effacer !");
    return;
  }

  // g.msg_texte carries the question into the dialog and the typed answer back out, so it must be
  // read before another message replaces it. Case and outer spaces are ignored: " oui " confirms.
  g.msg_reponse = 1129;
  g.msg_texte = "Confirmez le transfert de la fiche," + g.crlf + g.crlf + "Nom : '" + txt::trim(a.designation) + "'" +
                g.crlf + g.crlf + "dans le module des archives, attention ce transfert est définitif ?";
  ui::the<doubleoui>().show_modal();
  if (txt::ucase(txt::trim(g.msg_texte)) != "OUI") return;

  if (archives_articles::archive_article(n) < 0) {
    boite_message::message("La fiche n'est pas supprimée, sa sauvegarde a échoué : " + archives_articles::erreur());
    return;
  }
  // Read as a request by the compaction, which puts it back to 0 once it succeeds.
  g.compactage_articles = -1;
  // The card must leave article n before affiche_fiche redraws it.
  g.no_article = archives_articles::precedent_vivant(n);
  etapes::etape([&] { g.nb_articles = enr_article::read(gesart::fichier_articles(), 1).nb_fiches; });
  affiche_fiche();
}

void Form5::compacte_fichier_articles() {
  const archives_articles::Compactage c = archives_articles::compacte();
  if (!c.ok) {
    // The flag stays set: the next closing of the card tries again.
    boite_message::message("Le fichier des articles n'a pas pu être compacté : " + archives_articles::erreur());
    return;
  }
  g.compactage_articles = 0;
  g.nb_articles = c.gardes;
  // With nothing moved, the remembered article number is still right.
  if (!c.deplaces) return;
  // The post's next opening comes back to the same article under its new number.
  const std::string memoire = CAISSE::lit_parametre_local(257);
  if (!txt::starts_with(memoire, "#F#")) return;
  // The number starts at the fourth character: "#F#12" gives 12.
  const long ancien = static_cast<long>(txt::val(txt::mid(memoire, 4)));
  // c.nouveaux is indexed by old number minus 1, so a remembered number outside 1 to its size must
  // be dropped before the lookup.
  if (ancien < 1 || ancien > static_cast<long>(c.nouveaux.size())) return;
  const int32_t nouveau = c.nouveaux[static_cast<size_t>(ancien - 1)];
  if (nouveau > 0) CAISSE::ecrit_parametre_local(257, "#F#" + std::to_string(nouveau));
}
