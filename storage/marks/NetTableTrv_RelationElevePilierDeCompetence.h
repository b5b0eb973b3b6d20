#pragma once
// Stored form of the pupils' pillar validations (RELATIONELEVEPILIERDECOMPETENCE,
// ".REI"). Pupil, pillar and level are required references; service and
// acquisition level optional. The grades product below 20 kept an old
// evaluation kind in place of the acquisition level: it becomes the built-in
// level of its origin while read. Grades bases below 12 knew the old pillars
// (replaced through "PiliersAvantVlm12"), kept observations in the old text
// table and could hold one validation twice: duplicates are merged, and the
// translator "RelationElevePilierDeCompetenceAvantVlm12" tells the
// competence evaluations which validation holds each stored one. Layouts
// and examples: storage/marks/format-relations-eleves-competences.md. Main thread
// only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "storage/common/ConvertisseurTypeEvaluationCompetenceAvantTarvik.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "storage/common/TypeInfoTableauxBruts.h"
#include "tables/marks/TableTrv_RelationElevePilierDeCompetence.h"

class TNetBase;

// 36 bytes as stored (the text counts 4).
struct TypeNetRelationElevePilierDeCompetence {
  uint32_t Ident;
  uint32_t IdentEleve;
  uint32_t IdentPilierDeCompetence;
  uint32_t IdentPalier;
  uint32_t IdentService;
  uint32_t IdentNiveauDAcquisition;
  Chaine Observation;
  TDateTime Date;
};
MK_TYPEINFO_RECORD(TypeNetRelationElevePilierDeCompetence,
                   MK_CHAMP(TypeNetRelationElevePilierDeCompetence, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationElevePilierDeCompetence, IdentEleve, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationElevePilierDeCompetence, IdentPilierDeCompetence, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationElevePilierDeCompetence, IdentPalier, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationElevePilierDeCompetence, IdentService, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationElevePilierDeCompetence, IdentNiveauDAcquisition, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationElevePilierDeCompetence, Observation, &TypeInfo_String),
                   MK_CHAMP(TypeNetRelationElevePilierDeCompetence, Date, &TypeInfo_TDateTime));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetRelationElevePilierDeCompetence) == 36);

// The grades product below 20: 36 bytes; the old evaluation kind sits in
// the low byte of Evaluation.
struct TypeNetRelationElevePilierDeCompetenceAvantTarvik {
  uint32_t Ident;
  uint32_t IdentEleve;
  uint32_t IdentPilierDeCompetence;
  uint32_t IdentPalier;
  uint32_t IdentService;
  uint32_t Evaluation;
  Chaine Observation;
  TDateTime Date;
};
MK_TYPEINFO_RECORD(TypeNetRelationElevePilierDeCompetenceAvantTarvik,
                   MK_CHAMP(TypeNetRelationElevePilierDeCompetenceAvantTarvik, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationElevePilierDeCompetenceAvantTarvik, IdentEleve, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationElevePilierDeCompetenceAvantTarvik, IdentPilierDeCompetence,
                            &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationElevePilierDeCompetenceAvantTarvik, IdentPalier, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationElevePilierDeCompetenceAvantTarvik, IdentService, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationElevePilierDeCompetenceAvantTarvik, Evaluation, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationElevePilierDeCompetenceAvantTarvik, Observation, &TypeInfo_String),
                   MK_CHAMP(TypeNetRelationElevePilierDeCompetenceAvantTarvik, Date, &TypeInfo_TDateTime));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetRelationElevePilierDeCompetenceAvantTarvik) == 36);

#pragma pack(push, 1)
// The grades product from 11 to below 12, 21 bytes.
struct TypeNetRelationElevePilierDeCompetenceVLMAvant12_0_0 {
  uint32_t Ident;
  uint32_t IdentEleve;
  uint32_t IdentPilierDeCompetence;
  uint32_t IdentService;
  TypeEvaluationCompetenceAvantTarvik Evaluation;
  uint32_t IdentObservation;  // a row of the old text table
};
// The grades product below 11 (read raw, aligned), 24 bytes.
struct TypeNetRelationElevePilierDeCompetenceVLMAvant11_0_0 {
  uint32_t Ident;
  uint32_t IdentEleve;
  uint32_t IdentPilierDeCompetence;
  uint32_t IdentService;
  TypeEvaluationCompetenceAvantTarvik Evaluation;
  uint8_t Remplissage[3];
  uint32_t IdentObservation;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetRelationElevePilierDeCompetenceVLMAvant12_0_0) == 21 &&
              offsetof(TypeNetRelationElevePilierDeCompetenceVLMAvant12_0_0, IdentService) == 12 &&
              offsetof(TypeNetRelationElevePilierDeCompetenceVLMAvant12_0_0, Evaluation) == 16 &&
              offsetof(TypeNetRelationElevePilierDeCompetenceVLMAvant12_0_0, IdentObservation) == 17);
static_assert(sizeof(TypeNetRelationElevePilierDeCompetenceVLMAvant11_0_0) == 24 &&
              offsetof(TypeNetRelationElevePilierDeCompetenceVLMAvant11_0_0, Evaluation) == 16 &&
              offsetof(TypeNetRelationElevePilierDeCompetenceVLMAvant11_0_0, IdentObservation) == 20);
MK_TYPEINFO_RECORD(TypeNetRelationElevePilierDeCompetenceVLMAvant12_0_0,
                   MK_CHAMP(TypeNetRelationElevePilierDeCompetenceVLMAvant12_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationElevePilierDeCompetenceVLMAvant12_0_0, IdentEleve, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationElevePilierDeCompetenceVLMAvant12_0_0, IdentPilierDeCompetence,
                            &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationElevePilierDeCompetenceVLMAvant12_0_0, IdentService, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationElevePilierDeCompetenceVLMAvant12_0_0, Evaluation,
                            &TypeInfo_TypeEvaluationCompetenceAvantTarvik),
                   MK_CHAMP(TypeNetRelationElevePilierDeCompetenceVLMAvant12_0_0, IdentObservation,
                            &TypeInfo_Cardinal));
MK_TYPEINFO_RECORD(TypeNetRelationElevePilierDeCompetenceVLMAvant11_0_0,
                   MK_CHAMP(TypeNetRelationElevePilierDeCompetenceVLMAvant11_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationElevePilierDeCompetenceVLMAvant11_0_0, IdentEleve, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationElevePilierDeCompetenceVLMAvant11_0_0, IdentPilierDeCompetence,
                            &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationElevePilierDeCompetenceVLMAvant11_0_0, IdentService, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationElevePilierDeCompetenceVLMAvant11_0_0, Evaluation,
                            &TypeInfo_TypeEvaluationCompetenceAvantTarvik),
                   MK_CHAMP(TypeNetRelationElevePilierDeCompetenceVLMAvant11_0_0, Remplissage, &TypeInfo_Octets3),
                   MK_CHAMP(TypeNetRelationElevePilierDeCompetenceVLMAvant11_0_0, IdentObservation,
                            &TypeInfo_Cardinal));

// The steps every format of the table shares. Only the current format is
// written: the older ones raise the abstract-operation error.
template <class TStocke, const TTypeInfo* ATypeStocke>
class TNetRelationElevePilierDeCompetence_Base
    : public TNetXiTrvType<TypeRelationElevePilierDeCompetence, TStocke, ATypeStocke> {
 public:
  using TNetXiTrvType<TypeRelationElevePilierDeCompetence, TStocke, ATypeStocke>::TNetXiTrvType;
  void ConvertirVersNet(const TypeRelationElevePilierDeCompetence&, TStocke&, IPtr<IResultat>&, uint32_t,
                        uint8_t) override {
    LeverErreurAbstraite();
  }
};

class TNetRelationElevePilierDeCompetence
    : public TNetRelationElevePilierDeCompetence_Base<TypeNetRelationElevePilierDeCompetence,
                                                      &TypeInfo_TypeNetRelationElevePilierDeCompetence> {
  MK_CLASSE(TNetRelationElevePilierDeCompetence);

 public:
  using TNetRelationElevePilierDeCompetence_Base::TNetRelationElevePilierDeCompetence_Base;
  void ConvertirDepuisNet(const TypeNetRelationElevePilierDeCompetence& ANet,
                          TypeRelationElevePilierDeCompetence& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeRelationElevePilierDeCompetence& AArticle,
                        TypeNetRelationElevePilierDeCompetence& ANet, IPtr<IResultat>& AErreur, uint32_t ANumero,
                        uint8_t AGenre) override;
};

class TNetRelationElevePilierDeCompetenceAvantTarvik
    : public TNetRelationElevePilierDeCompetence_Base<TypeNetRelationElevePilierDeCompetenceAvantTarvik,
                                                      &TypeInfo_TypeNetRelationElevePilierDeCompetenceAvantTarvik> {
  MK_CLASSE(TNetRelationElevePilierDeCompetenceAvantTarvik);

 public:
  using TNetRelationElevePilierDeCompetence_Base::TNetRelationElevePilierDeCompetence_Base;
  void ConvertirDepuisNet(const TypeNetRelationElevePilierDeCompetenceAvantTarvik& ANet,
                          TypeRelationElevePilierDeCompetence& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  // The built-in acquisition levels must exist before the first old kind is
  // converted.
  void AvantLecture(IPtr<IResultat>& AErreur) override;
};

// The grades product from 11 to below 12: the old pillar becomes its new
// pillar and level, the observation comes from the old text table, an
// acquired level is dated from the end of the continuous period, and a
// second validation of the same key is merged into the first (its level
// given to it when acquired) and dropped.
class TNetRelationElevePilierDeCompetenceVLMAvant12_0_0
    : public TNetRelationElevePilierDeCompetence_Base<TypeNetRelationElevePilierDeCompetenceVLMAvant12_0_0,
                                                      &TypeInfo_TypeNetRelationElevePilierDeCompetenceVLMAvant12_0_0> {
  MK_CLASSE(TNetRelationElevePilierDeCompetenceVLMAvant12_0_0);

 public:
  using TNetRelationElevePilierDeCompetence_Base::TNetRelationElevePilierDeCompetence_Base;
  void ConvertirDepuisNet(const TypeNetRelationElevePilierDeCompetenceVLMAvant12_0_0& ANet,
                          TypeRelationElevePilierDeCompetence& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void AvantLecture(IPtr<IResultat>& AErreur) override;
};

// The grades product below 11: read as the 12 format. Once read, in a base
// of version 10 being converted, the modern-languages pillar gets a
// validation at "P3" for every service evaluated for it, and the map of
// each pupil's language validation is filled.
class TNetRelationElevePilierDeCompetenceVLMAvant11_0_0
    : public TNetRelationElevePilierDeCompetence_Base<TypeNetRelationElevePilierDeCompetenceVLMAvant11_0_0,
                                                      &TypeInfo_TypeNetRelationElevePilierDeCompetenceVLMAvant11_0_0> {
  MK_CLASSE(TNetRelationElevePilierDeCompetenceVLMAvant11_0_0);

 public:
  using TNetRelationElevePilierDeCompetence_Base::TNetRelationElevePilierDeCompetence_Base;
  void ConvertirDepuisNet(const TypeNetRelationElevePilierDeCompetenceVLMAvant11_0_0& ANet,
                          TypeRelationElevePilierDeCompetence& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void AvantLecture(IPtr<IResultat>& AErreur) override;
  void ApresLecture(IPtr<IResultat>& AErreur) override;
};

namespace NetTableTrv_RelationElevePilierDeCompetence {
// The translator from the stored validations of a grades base below 12 to
// the validation that holds each after the read.
inline constexpr char16_t cTranslateurRelationsElevePilier[] = u"RelationElevePilierDeCompetenceAvantVlm12";
// The validation of the modern-languages pillar of a pupil (article
// numbers) as the oldest format left it; 0 when none. Emptied by each
// instanciation of the table.
uint32_t ValidationLVEDEleve(uint32_t ANumeroEleve);
}  // namespace NetTableTrv_RelationElevePilierDeCompetence

class TInstanciateurRelationElevePilierDeCompetence {
 public:
  // RELATIONELEVEPILIERDECOMPETENCE, ".REI", stored from 20.0.0.0 in the
  // integrated base and the timetable product, from 10.0.0.0 in the grades
  // product. A grades base below 12 gets the translator
  // "RelationElevePilierDeCompetenceAvantVlm12"; the map of the pupils'
  // language validations is emptied in every case.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
