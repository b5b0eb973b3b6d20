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
#include "storage/common/ChampsStockes.h"
#include "storage/common/ConvertisseurTypeEvaluationCompetenceAvantTarvik.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "storage/common/TypeInfoTableauxBruts.h"
#include "tables/marks/TableTrv_RelationElevePilierDeCompetence.h"

class TNetBase;

// 36 bytes as stored (the text counts 4).
#define MK_CHAMPS_TypeNetRelationElevePilierDeCompetence(CHAMP)      \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Ecriture)               \
  CHAMP(uint32_t, IdentEleve, &TypeInfo_Cardinal, Main)              \
  CHAMP(uint32_t, IdentPilierDeCompetence, &TypeInfo_Cardinal, Main) \
  CHAMP(uint32_t, IdentPalier, &TypeInfo_Cardinal, Main)             \
  CHAMP(uint32_t, IdentService, &TypeInfo_Cardinal, Main)            \
  CHAMP(uint32_t, IdentNiveauDAcquisition, &TypeInfo_Cardinal, Main) \
  CHAMP(Chaine, Observation, &TypeInfo_String, Ecriture)             \
  CHAMP(TDateTime, Date, &TypeInfo_TDateTime, Ecriture)
MK_ENREGISTREMENT_STOCKE(TypeNetRelationElevePilierDeCompetence, 36);

// The grades product below 20: 36 bytes; the old evaluation kind sits in
// the low byte of Evaluation.
#define MK_CHAMPS_TypeNetRelationElevePilierDeCompetenceAvantTarvik(CHAMP) \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                         \
  CHAMP(uint32_t, IdentEleve, &TypeInfo_Cardinal, Main)                    \
  CHAMP(uint32_t, IdentPilierDeCompetence, &TypeInfo_Cardinal, Main)       \
  CHAMP(uint32_t, IdentPalier, &TypeInfo_Cardinal, Main)                   \
  CHAMP(uint32_t, IdentService, &TypeInfo_Cardinal, Main)                  \
  CHAMP(uint32_t, Evaluation, &TypeInfo_Cardinal, Main)                    \
  CHAMP(Chaine, Observation, &TypeInfo_String, Main)                       \
  CHAMP(TDateTime, Date, &TypeInfo_TDateTime, Main)
MK_ENREGISTREMENT_STOCKE(TypeNetRelationElevePilierDeCompetenceAvantTarvik, 36);

// The grades product from 11 to below 12, 21 bytes.
#define MK_CHAMPS_TypeNetRelationElevePilierDeCompetenceVLMAvant12_0_0(CHAMP)                                 \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                                                            \
  CHAMP(uint32_t, IdentEleve, &TypeInfo_Cardinal, Main)                                                       \
  CHAMP(uint32_t, IdentPilierDeCompetence, &TypeInfo_Cardinal, Main)                                          \
  CHAMP(uint32_t, IdentService, &TypeInfo_Cardinal, Main)                                                     \
  CHAMP(TypeEvaluationCompetenceAvantTarvik, Evaluation, &TypeInfo_TypeEvaluationCompetenceAvantTarvik, Main) \
  CHAMP(uint32_t, IdentObservation, &TypeInfo_Cardinal, Main) /* a row of the old text table */
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetRelationElevePilierDeCompetenceVLMAvant12_0_0, 21);
// The grades product below 11 (read raw, aligned), 24 bytes.
#define MK_CHAMPS_TypeNetRelationElevePilierDeCompetenceVLMAvant11_0_0(CHAMP)                                 \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                                                            \
  CHAMP(uint32_t, IdentEleve, &TypeInfo_Cardinal, Main)                                                       \
  CHAMP(uint32_t, IdentPilierDeCompetence, &TypeInfo_Cardinal, Main)                                          \
  CHAMP(uint32_t, IdentService, &TypeInfo_Cardinal, Main)                                                     \
  CHAMP(TypeEvaluationCompetenceAvantTarvik, Evaluation, &TypeInfo_TypeEvaluationCompetenceAvantTarvik, Main) \
  CHAMP(uint8_t[3], Remplissage, &TypeInfo_Octets3, Main)                                                     \
  CHAMP(uint32_t, IdentObservation, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetRelationElevePilierDeCompetenceVLMAvant11_0_0, 24);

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
