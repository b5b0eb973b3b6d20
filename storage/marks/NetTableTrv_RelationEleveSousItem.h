#pragma once
// Stored form of the pupils' evaluations of sub-items (RELATIONELEVESOUSITEM,
// in the base's main file). Pupil, sub-item and pillar validation are
// required references, the acquisition level is optional, the individual
// who evaluated is stored by kind and ident: staff, teachers and teachers
// of the history through their tables, nobody as 0; any other kind keeps
// no individual and reports "Individu inexistant". Grades bases older than
// the integrated base stored an old evaluation kind and no individual.
// Grades bases older than 12 had no sub-item evaluations at all: they are
// built after the read from the competence evaluations.
// Layouts: storage/marks/format-relations-competences.md. Main thread only.
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/ConvertisseurTypeEvaluationCompetenceAvantTarvik.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "tables/marks/TableTrv_RelationEleveSousItem.h"

class TNetBase;

// 33 bytes as stored.
#define MK_CHAMPS_TypeNetRelationEleveSousItem(CHAMP)                            \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                              \
  CHAMP(uint32_t, IdentEleve, &TypeInfo_Cardinal, Main)                          \
  CHAMP(uint32_t, IdentSousItem, &TypeInfo_Cardinal, Main)                       \
  CHAMP(uint32_t, IdentRelationElevePilier, &TypeInfo_Cardinal, Main)            \
  CHAMP(uint32_t, IdentNiveauDAcquisition, &TypeInfo_Cardinal, Main)             \
  CHAMP(TDateTime, Date, &TypeInfo_TDateTime, Copie)                             \
  CHAMP(TypeGenreIndividu, GenreIndividu, &TypeInfo_TypeGenreIndividu, Ecriture) \
  CHAMP(uint32_t, IdentIndividu, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE(TypeNetRelationEleveSousItem, 33);

// 25 bytes as stored.
#define MK_CHAMPS_TypeNetRelationEleveSousItemAvantTarvik(CHAMP)                                              \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                                                           \
  CHAMP(uint32_t, IdentEleve, &TypeInfo_Cardinal, Main)                                                       \
  CHAMP(uint32_t, IdentSousItem, &TypeInfo_Cardinal, Main)                                                    \
  CHAMP(uint32_t, IdentRelationElevePilier, &TypeInfo_Cardinal, Main)                                         \
  CHAMP(TypeEvaluationCompetenceAvantTarvik, Evaluation, &TypeInfo_TypeEvaluationCompetenceAvantTarvik, Main) \
  CHAMP(TDateTime, Date, &TypeInfo_TDateTime, Copie)
MK_ENREGISTREMENT_STOCKE(TypeNetRelationEleveSousItemAvantTarvik, 25);

class TNetRelationEleveSousItem
    : public TNetXiTrvType<TypeRelationEleveSousItem, TypeNetRelationEleveSousItem,
                           &TypeInfo_TypeNetRelationEleveSousItem> {
  MK_CLASSE(TNetRelationEleveSousItem);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetRelationEleveSousItem& ANet, TypeRelationEleveSousItem& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  void ConvertirVersNet(const TypeRelationEleveSousItem& AArticle, TypeNetRelationEleveSousItem& ANet,
                        IPtr<IResultat>& AErreur, uint32_t ANumero, uint8_t AGenre) override;
};

// Read only: writing raises the abstract-operation error.
class TNetRelationEleveSousItemAvantTarvik
    : public TNetXiTrvType<TypeRelationEleveSousItem, TypeNetRelationEleveSousItemAvantTarvik,
                           &TypeInfo_TypeNetRelationEleveSousItemAvantTarvik> {
  MK_CLASSE(TNetRelationEleveSousItemAvantTarvik);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  // The built-in acquisition levels are put in place first.
  void AvantLecture(IPtr<IResultat>& AErreur) override;
  void ConvertirDepuisNet(const TypeNetRelationEleveSousItemAvantTarvik& ANet, TypeRelationEleveSousItem& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  void ConvertirVersNet(const TypeRelationEleveSousItem& AArticle, TypeNetRelationEleveSousItemAvantTarvik& ANet,
                        IPtr<IResultat>& AErreur, uint32_t ANumero, uint8_t AGenre) override;
};

class TInstanciateurRelationEleveSousItem {
 public:
  // RELATIONELEVESOUSITEM, in the main file, stored from 20.0.0.0 in the
  // integrated base and the timetable product, 12.0.0.0 in the grades
  // product, in every version of the others; the old format for grades
  // bases below 20. Grades bases below 12 also get the converter
  // "RelEleveSousItemAvant12", whatever the registration gave.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
