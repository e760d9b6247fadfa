// `cclipres`: the customer of a dry-cleaning deposit, on the boxes of `cclicom`. "Valider" copies
// them into the order zones of g.fiche_facture (name, two address lines, post code and town,
// telephone), the planned return date into the information zone and the free remark into the
// 18-character zone under it. "Annuler", Escape and the close box change nothing and leave
// g.texte_travail empty, so the paper-image click reloads no lines.
#pragma once

#include "till/customer_tools/cclicom.h"

class cclipres : public cclicom {
 public:
  cclipres();

 protected:
  void pose_libelles() override;
  void abandonne() override;
};
