#pragma once
// Stored form of the teachers attached to a resource absence
// (RELATIONABSENCERESSOURCEPROF, in the base's main file): both references
// are required. Layouts and examples: storage/timetable/format-relations-cours.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "storage/common/ChampsStockes.h"
#include "tables/school-life/TableTrv_RelationAbsenceRessourceProf.h"

class TNetBase;

#define MK_CHAMPS_TypeNetRelationAbsenceRessourceProf(CHAMP)       \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                \
  CHAMP(uint32_t, IdentAbsenceRessource, &TypeInfo_Cardinal, Main) \
  CHAMP(uint32_t, IdentProf, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetRelationAbsenceRessourceProf, 12);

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
