#pragma once
// Stored form of the folders of a teaching progression (DOSSIERPROGRESSION,
// in the base's main file), stored from 20.0.0.0 in every product: the
// progression is required. One format, written field by field. Layouts and
// examples: storage/structure/format-documents-disciplines.md. Main thread only.
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "tables/lesson-book/TableTrv_DossierProgression.h"

class TNetBase;

// Current record, 16 bytes as stored (the text counts 4).
#define MK_CHAMPS_TypeNetDossierProgression(CHAMP)            \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)           \
  CHAMP(uint32_t, IdentProgression, &TypeInfo_Cardinal, Main) \
  CHAMP(Chaine, Titre, &TypeInfo_String, Copie)               \
  CHAMP(int32_t, Ordre, &TypeInfo_Integer, Copie)
MK_ENREGISTREMENT_STOCKE(TypeNetDossierProgression, 16);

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
