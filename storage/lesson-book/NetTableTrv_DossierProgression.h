#pragma once
// Stored form of the folders of a teaching progression (DOSSIERPROGRESSION,
// in the base's main file), stored from 20.0.0.0 in every product: the
// progression is required. One format, written field by field. Layouts and
// examples: storage/structure/format-documents-disciplines.md. Main thread only.
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "tables/lesson-book/TableTrv_DossierProgression.h"

class TNetBase;

// Current record, 16 bytes as stored (the text counts 4).
struct TypeNetDossierProgression {
  uint32_t Ident;
  uint32_t IdentProgression;
  Chaine Titre;
  int32_t Ordre;
};
MK_TYPEINFO_RECORD(TypeNetDossierProgression, MK_CHAMP(TypeNetDossierProgression, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetDossierProgression, IdentProgression, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetDossierProgression, Titre, &TypeInfo_String),
                   MK_CHAMP(TypeNetDossierProgression, Ordre, &TypeInfo_Integer));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetDossierProgression) == 16);

class TNetDossierProgression
    : public TNetXiTrvType<TypeDossierProgression, TypeNetDossierProgression, &TypeInfo_TypeNetDossierProgression> {
  MK_CLASSE(TNetDossierProgression);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetDossierProgression& ANet, TypeDossierProgression& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  void ConvertirVersNet(const TypeDossierProgression& AArticle, TypeNetDossierProgression& ANet,
                        IPtr<IResultat>& AErreur, uint32_t ANumero, uint8_t AGenre) override;
};

class TInstanciateurDossierProgression {
 public:
  // In the main file; stored from 20.0.0.0 whatever the product.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
