#pragma once
// The labels offered for comments on pupils' orientations.
// A label exists once (compared without regard to case). Main thread only.
#include <cstdint>

#include "tables/common/ModeleTableTrv.h"

struct TypeCommentaireOrientation {
  uint32_t Ident;
  Chaine Libelle;
};
MK_TYPEINFO_RECORD(TypeCommentaireOrientation, MK_CHAMP(TypeCommentaireOrientation, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeCommentaireOrientation, Libelle, &TypeInfo_String));
MK_DECLARER_ARTICLE(TypeCommentaireOrientation);

class TXiCommentaireOrientation_Base : public TXiClientServeur<TypeCommentaireOrientation> {
  MK_CLASSE(TXiCommentaireOrientation_Base);

 public:
  TXiCommentaireOrientation_Base();

  TIndexComparaison<TypeCommentaireOrientation>* FIndexLibelle;  // 1, unique
};

class TXiCommentaireOrientation : public TXiCommentaireOrientation_Base {
  MK_CLASSE(TXiCommentaireOrientation);

 public:
  TXiCommentaireOrientation();
};
