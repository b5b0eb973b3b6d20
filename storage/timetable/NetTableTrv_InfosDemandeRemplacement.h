#pragma once
// Stored form of the teachers asked to replace a cancelled lesson
// (DEMANDEREMPLACEMENT, in the base's single file): one format; the
// cancellation and the teacher are required, the letter sent is optional,
// all by IDENT. Layouts: storage/timetable/format-emploi-du-temps.md. Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "tables/timetable/TableTrv_InfosDemandeRemplacement.h"

class TNetBase;

#pragma pack(push, 1)
// 21 bytes.
struct TypeNetInfosDemandeRemplacement {
  uint32_t Ident;
  uint32_t IdentAnnulation;
  uint32_t SemaineRemplacement;
  uint32_t IdentProfesseur;
  uint8_t EstProfesseurExclu;
  uint32_t IdentLettreEnvoyee;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetInfosDemandeRemplacement) == 21 &&
              offsetof(TypeNetInfosDemandeRemplacement, EstProfesseurExclu) == 16 &&
              offsetof(TypeNetInfosDemandeRemplacement, IdentLettreEnvoyee) == 17);
MK_TYPEINFO_RECORD(TypeNetInfosDemandeRemplacement,
                   MK_CHAMP(TypeNetInfosDemandeRemplacement, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetInfosDemandeRemplacement, IdentAnnulation, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetInfosDemandeRemplacement, SemaineRemplacement, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetInfosDemandeRemplacement, IdentProfesseur, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetInfosDemandeRemplacement, EstProfesseurExclu, &TypeInfo_Byte),
                   MK_CHAMP(TypeNetInfosDemandeRemplacement, IdentLettreEnvoyee, &TypeInfo_Cardinal));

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
