#pragma once
// Stored form of the orientation comments (COMMENTAIREORIENTATION, in the
// base's main file only): Ident and label, 8 bytes as stored.
// Layouts and examples: storage/forecast/format-conseils-avis-communications.md.
// Main thread only.
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "tables/forecast/TableTrv_CommentaireOrientation.h"

class TNetBase;

#define MK_CHAMPS_TypeNetCommentaireOrientation(CHAMP) \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)    \
  CHAMP(Chaine, Libelle, &TypeInfo_String, Copie)
MK_ENREGISTREMENT_STOCKE(TypeNetCommentaireOrientation, 8);

class TNetCommentaireOrientation : public TNetXiTrvCopie<TypeCommentaireOrientation, TypeNetCommentaireOrientation,
                                                         &TypeInfo_TypeNetCommentaireOrientation> {
  MK_CLASSE(TNetCommentaireOrientation);

 public:
  using TNetXiTrvCopie::TNetXiTrvCopie;
};

class TInstanciateurCommentaireOrientation {
 public:
  // Registered in the base's main file, stored from 21.0.0.0 in every
  // product.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
