#pragma once
// Stored form of the teaching progressions (PROGRESSION, in the base's main
// file): title, level, subject and official reference. One record, written
// field by field, with the level and the subject as idents (both required).
// Layouts and examples: storage/lesson-book/format-cahier-de-textes.md.
// Main thread only.
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "tables/lesson-book/TableTrv_Progression.h"

class TNetBase;

// 20 bytes as stored (each text counts 4).
#define MK_CHAMPS_TypeNetProgression(CHAMP)               \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)       \
  CHAMP(Chaine, Titre, &TypeInfo_String, Copie)           \
  CHAMP(uint32_t, IdentNiveau, &TypeInfo_Cardinal, Main)  \
  CHAMP(uint32_t, IdentMatiere, &TypeInfo_Cardinal, Main) \
  CHAMP(Chaine, ReferenceBO, &TypeInfo_String, Copie)
MK_ENREGISTREMENT_STOCKE(TypeNetProgression, 20);

class TNetProgression : public TNetXiTrvType<TypeProgression, TypeNetProgression, &TypeInfo_TypeNetProgression> {
  MK_CLASSE(TNetProgression);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetProgression& ANet, TypeProgression& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeProgression& AArticle, TypeNetProgression& ANet, IPtr<IResultat>& AErreur,
                        uint32_t ANumero, uint8_t AGenre) override;
};

class TInstanciateurProgression {
 public:
  // PROGRESSION, in the main file, stored from 20.0.0.0 in every product.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
