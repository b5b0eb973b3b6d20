#pragma once
// Stored form of the timetable courses behind an administrative service
// (RELATIONCOURSSERVICEGEP, in the base's main file): both references are
// required.
// Layouts and examples: storage/timetable/format-relations-cours.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "tables/timetable/TableTrv_RelationCoursServiceGEP.h"

class TNetBase;

#pragma pack(push, 1)
struct TypeNetRelationCoursServiceGEP {
  uint32_t Ident;
  uint32_t IdentCoursQel;
  uint32_t IdentServiceGEP;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetRelationCoursServiceGEP) == 12 &&
              offsetof(TypeNetRelationCoursServiceGEP, IdentCoursQel) == 4 &&
              offsetof(TypeNetRelationCoursServiceGEP, IdentServiceGEP) == 8);
MK_TYPEINFO_RECORD(TypeNetRelationCoursServiceGEP, MK_CHAMP(TypeNetRelationCoursServiceGEP, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationCoursServiceGEP, IdentCoursQel, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationCoursServiceGEP, IdentServiceGEP, &TypeInfo_Cardinal));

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
