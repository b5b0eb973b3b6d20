#pragma once
// Stored form of the pupils' evaluations of pillar elements
// (RELATIONELEVEELEMENTPILIER, in the base's main file). Pupil, element and
// pillar validation are required references, the acquisition level is
// optional. Grades bases older than the integrated base stored an old
// evaluation kind in place of the level: it is read as the built-in level
// of that kind. Layouts: storage/marks/format-relations-competences.md.
// Main thread only.
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "tables/marks/TableTrv_RelationEleveElementPilier.h"

class TNetBase;

// 32 bytes as stored (the text counts 4).
#define MK_CHAMPS_TypeNetRelationEleveElementPilier(CHAMP)            \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                   \
  CHAMP(uint32_t, IdentEleve, &TypeInfo_Cardinal, Main)               \
  CHAMP(uint32_t, IdentElementPilier, &TypeInfo_Cardinal, Main)       \
  CHAMP(uint32_t, IdentRelationElevePilier, &TypeInfo_Cardinal, Main) \
  CHAMP(uint32_t, IdentNiveauDAcquisition, &TypeInfo_Cardinal, Main)  \
  CHAMP(TDateTime, Date, &TypeInfo_TDateTime, Copie)                  \
  CHAMP(Chaine, Observation, &TypeInfo_String, Copie)
MK_ENREGISTREMENT_STOCKE(TypeNetRelationEleveElementPilier, 32);

// 32 bytes: the old evaluation kind (in its low byte) in place of the level.
#define MK_CHAMPS_TypeNetRelationEleveElementPilierAvantTarvik(CHAMP) \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                    \
  CHAMP(uint32_t, IdentEleve, &TypeInfo_Cardinal, Main)               \
  CHAMP(uint32_t, IdentElementPilier, &TypeInfo_Cardinal, Main)       \
  CHAMP(uint32_t, IdentRelationElevePilier, &TypeInfo_Cardinal, Main) \
  CHAMP(uint32_t, Evaluation, &TypeInfo_Cardinal, Main)               \
  CHAMP(TDateTime, Date, &TypeInfo_TDateTime, Main)                   \
  CHAMP(Chaine, Observation, &TypeInfo_String, Main)
MK_ENREGISTREMENT_STOCKE(TypeNetRelationEleveElementPilierAvantTarvik, 32);

class TNetRelationEleveElementPilier
    : public TNetXiTrvType<TypeRelationEleveElementPilier, TypeNetRelationEleveElementPilier,
                           &TypeInfo_TypeNetRelationEleveElementPilier> {
  MK_CLASSE(TNetRelationEleveElementPilier);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetRelationEleveElementPilier& ANet, TypeRelationEleveElementPilier& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  void ConvertirVersNet(const TypeRelationEleveElementPilier& AArticle, TypeNetRelationEleveElementPilier& ANet,
                        IPtr<IResultat>& AErreur, uint32_t ANumero, uint8_t AGenre) override;
};

// Read only: writing raises the abstract-operation error.
class TNetRelationEleveElementPilierAvantTarvik
    : public TNetXiTrvType<TypeRelationEleveElementPilier, TypeNetRelationEleveElementPilierAvantTarvik,
                           &TypeInfo_TypeNetRelationEleveElementPilierAvantTarvik> {
  MK_CLASSE(TNetRelationEleveElementPilierAvantTarvik);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  // The built-in acquisition levels are put in place first: the old kinds
  // are read as them.
  void AvantLecture(IPtr<IResultat>& AErreur) override;
  void ConvertirDepuisNet(const TypeNetRelationEleveElementPilierAvantTarvik& ANet,
                          TypeRelationEleveElementPilier& AArticle, IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  void ConvertirVersNet(const TypeRelationEleveElementPilier& AArticle,
                        TypeNetRelationEleveElementPilierAvantTarvik& ANet, IPtr<IResultat>& AErreur, uint32_t ANumero,
                        uint8_t AGenre) override;
};

class TInstanciateurRelationEleveElementPilier {
 public:
  // RELATIONELEVEELEMENTPILIER, in the main file, stored from 20.0.0.0 in
  // the integrated base and the timetable product, 12.0.0.0 in the grades
  // product, in every version of the others; the old format for grades
  // bases below 20.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
