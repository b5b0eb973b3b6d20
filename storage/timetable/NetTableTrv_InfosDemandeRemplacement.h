#pragma once
// Stored form of the teachers asked to replace a cancelled lesson
// (DEMANDEREMPLACEMENT, in the base's single file): one format; the
// cancellation and the teacher are required, the letter sent is optional,
// all by IDENT. Layouts: storage/timetable/format-emploi-du-temps.md. Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "storage/common/ChampsStockes.h"
#include "tables/timetable/TableTrv_InfosDemandeRemplacement.h"

class TNetBase;

// 21 bytes.
#define MK_CHAMPS_TypeNetInfosDemandeRemplacement(CHAMP)          \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)               \
  CHAMP(uint32_t, IdentAnnulation, &TypeInfo_Cardinal, Main)      \
  CHAMP(uint32_t, SemaineRemplacement, &TypeInfo_Cardinal, Copie) \
  CHAMP(uint32_t, IdentProfesseur, &TypeInfo_Cardinal, Main)      \
  CHAMP(uint8_t, EstProfesseurExclu, &TypeInfo_Byte, Main)        \
  CHAMP(uint32_t, IdentLettreEnvoyee, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetInfosDemandeRemplacement, 21);

class TNetInfosDemandeRemplacement
    : public TNetXiTrvType<TypeInfosDemandeRemplacement, TypeNetInfosDemandeRemplacement,
                           &TypeInfo_TypeNetInfosDemandeRemplacement> {
  MK_CLASSE(TNetInfosDemandeRemplacement);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetInfosDemandeRemplacement& ANet, TypeInfosDemandeRemplacement& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  void ConvertirVersNet(const TypeInfosDemandeRemplacement& AArticle, TypeNetInfosDemandeRemplacement& ANet,
                        IPtr<IResultat>& AErreur, uint32_t ANumero, uint8_t AGenre) override;
};

class TInstanciateurInfosDemandeRemplacement {
 public:
  // DEMANDEREMPLACEMENT in the single file, stored from 20.0.0.0 whatever
  // the product.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
