#pragma once
// Stored form of the teachers attached to a resource absence
// (RELATIONABSENCERESSOURCEPROF, in the base's main file): both references
// are required. Layouts and examples: storage/timetable/format-relations-cours.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "tables/school-life/TableTrv_RelationAbsenceRessourceProf.h"

class TNetBase;

#pragma pack(push, 1)
struct TypeNetRelationAbsenceRessourceProf {
  uint32_t Ident;
  uint32_t IdentAbsenceRessource;
  uint32_t IdentProf;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetRelationAbsenceRessourceProf) == 12 &&
              offsetof(TypeNetRelationAbsenceRessourceProf, IdentAbsenceRessource) == 4 &&
              offsetof(TypeNetRelationAbsenceRessourceProf, IdentProf) == 8);
MK_TYPEINFO_RECORD(TypeNetRelationAbsenceRessourceProf,
                   MK_CHAMP(TypeNetRelationAbsenceRessourceProf, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationAbsenceRessourceProf, IdentAbsenceRessource, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationAbsenceRessourceProf, IdentProf, &TypeInfo_Cardinal));

class TNetRelationAbsenceRessourceProf
    : public TNetXiTrvType<TypeRelationAbsenceRessourceProf, TypeNetRelationAbsenceRessourceProf,
                           &TypeInfo_TypeNetRelationAbsenceRessourceProf> {
  MK_CLASSE(TNetRelationAbsenceRessourceProf);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetRelationAbsenceRessourceProf& ANet, TypeRelationAbsenceRessourceProf& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  void ConvertirVersNet(const TypeRelationAbsenceRessourceProf& AArticle, TypeNetRelationAbsenceRessourceProf& ANet,
                        IPtr<IResultat>& AErreur, uint32_t ANumero, uint8_t AGenre) override;
};

class TInstanciateurRelationAbsenceRessourceProf {
 public:
  // Main file; stored from 20.0.0.0 in the integrated and the grades bases,
  // never in the others.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
