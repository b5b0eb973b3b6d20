#pragma once
// Stored form of the timetable courses behind an administrative service
// (RELATIONCOURSSERVICEGEP, in the base's main file): both references are
// required.
// Layouts and examples: storage/timetable/format-relations-cours.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "storage/common/ChampsStockes.h"
#include "tables/timetable/TableTrv_RelationCoursServiceGEP.h"

class TNetBase;

#define MK_CHAMPS_TypeNetRelationCoursServiceGEP(CHAMP)    \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Ecriture)     \
  CHAMP(uint32_t, IdentCoursQel, &TypeInfo_Cardinal, Main) \
  CHAMP(uint32_t, IdentServiceGEP, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetRelationCoursServiceGEP, 12);

class TNetRelationCoursServiceGEP : public TNetXiTrvType<TypeRelationCoursServiceGEP, TypeNetRelationCoursServiceGEP, &TypeInfo_TypeNetRelationCoursServiceGEP> {
  MK_CLASSE(TNetRelationCoursServiceGEP);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetRelationCoursServiceGEP& ANet, TypeRelationCoursServiceGEP& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeRelationCoursServiceGEP& AArticle, TypeNetRelationCoursServiceGEP& ANet, IPtr<IResultat>& AErreur, uint32_t ANumero,
                        uint8_t AGenre) override;
};

class TInstanciateurRelationCoursServiceGEP {
 public:
  // Main file; stored from 20.0.0.0 in the integrated and the grades
  // bases, in every version of the others.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
