#pragma once
// Stored form of the orientation comments (COMMENTAIREORIENTATION, in the
// base's main file only): Ident and label, 8 bytes as stored.
// Layouts and examples: storage/forecast/format-conseils-avis-communications.md.
// Main thread only.
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "tables/forecast/TableTrv_CommentaireOrientation.h"

class TNetBase;

struct TypeNetCommentaireOrientation {
  uint32_t Ident;
  Chaine Libelle;
};
MK_TYPEINFO_RECORD(TypeNetCommentaireOrientation, MK_CHAMP(TypeNetCommentaireOrientation, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetCommentaireOrientation, Libelle, &TypeInfo_String));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetCommentaireOrientation) == 8);

class TNetCommentaireOrientation
    : public TNetXiTrvType<TypeCommentaireOrientation, TypeNetCommentaireOrientation,
                           &TypeInfo_TypeNetCommentaireOrientation> {
  MK_CLASSE(TNetCommentaireOrientation);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetCommentaireOrientation& ANet, TypeCommentaireOrientation& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  void ConvertirVersNet(const TypeCommentaireOrientation& AArticle, TypeNetCommentaireOrientation& ANet,
                        IPtr<IResultat>& AErreur, uint32_t ANumero, uint8_t AGenre) override;
};

class TInstanciateurCommentaireOrientation {
 public:
  // Registered in the base's main file, stored from 21.0.0.0 in every
  // product.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
