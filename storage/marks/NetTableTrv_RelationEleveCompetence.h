#pragma once
// Stored form of the pupils' competence evaluations (RELATIONELEVECOMPETENCE,
// ".REC"). Pupil, competence and pillar validation are required references,
// the acquisition level optional. The evaluator is stored by genre and
// ident: nobody for the administration; a staff member, a teacher or a
// former teacher in the table of that genre; any other genre is stored and
// read without one and reports "Individu inexistant". The grades product
// below 20 kept an old evaluation kind in place of the acquisition level;
// below 12 it kept one evaluation per grading period: the first record of a
// pupil, competence and validation is kept, and its level and date are
// given once the whole base is read (TConvertisseurEleveCompetenceAvantVlm12).
// Layouts and examples: storage/marks/format-relations-eleves-competences.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/ConvertisseurTypeEvaluationCompetenceAvantTarvik.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "storage/common/TypeInfoTableauxBruts.h"
#include "tables/marks/TableTrv_RelationEleveCompetence.h"

class TNetBase;

// 34 bytes as stored.
#define MK_CHAMPS_TypeNetRelationEleveCompetence(CHAMP)                          \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Ecriture)                           \
  CHAMP(uint32_t, IdentEleve, &TypeInfo_Cardinal, Main)                          \
  CHAMP(uint32_t, IdentCompetence, &TypeInfo_Cardinal, Main)                     \
  CHAMP(uint32_t, IdentRelationElevePilier, &TypeInfo_Cardinal, Main)            \
  CHAMP(uint32_t, IdentNiveauDAcquisition, &TypeInfo_Cardinal, Main)             \
  CHAMP(TDateTime, DateEvaluation, &TypeInfo_TDateTime, Ecriture)                \
  CHAMP(Boolean, Importee, &TypeInfo_Boolean, Ecriture)                          \
  CHAMP(TypeGenreIndividu, GenreIndividu, &TypeInfo_TypeGenreIndividu, Ecriture) \
  CHAMP(uint32_t, IdentIndividu, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE(TypeNetRelationEleveCompetence, 34);

// The grades product below 20: 26 bytes as stored.
#define MK_CHAMPS_TypeNetRelationEleveCompetenceAvantTarvik(CHAMP)                                            \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                                                            \
  CHAMP(uint32_t, IdentEleve, &TypeInfo_Cardinal, Main)                                                       \
  CHAMP(uint32_t, IdentCompetence, &TypeInfo_Cardinal, Main)                                                  \
  CHAMP(uint32_t, IdentRelationElevePilier, &TypeInfo_Cardinal, Main)                                         \
  CHAMP(TypeEvaluationCompetenceAvantTarvik, Evaluation, &TypeInfo_TypeEvaluationCompetenceAvantTarvik, Main) \
  CHAMP(TDateTime, DateEvaluation, &TypeInfo_TDateTime, Main)                                                 \
  CHAMP(Boolean, Importee, &TypeInfo_Boolean, Main)
MK_ENREGISTREMENT_STOCKE(TypeNetRelationEleveCompetenceAvantTarvik, 26);

class TNetRelationEleveCompetence : public TNetXiTrvType<TypeRelationEleveCompetence, TypeNetRelationEleveCompetence,
                                                         &TypeInfo_TypeNetRelationEleveCompetence> {
  MK_CLASSE(TNetRelationEleveCompetence);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetRelationEleveCompetence& ANet, TypeRelationEleveCompetence& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  void ConvertirVersNet(const TypeRelationEleveCompetence& AArticle, TypeNetRelationEleveCompetence& ANet,
                        IPtr<IResultat>& AErreur, uint32_t ANumero, uint8_t AGenre) override;
};

// Read only (writing raises the abstract-operation error): nobody is the
// evaluator.
class TNetRelationEleveCompetenceAvantTarvik
    : public TNetXiTrvType<TypeRelationEleveCompetence, TypeNetRelationEleveCompetenceAvantTarvik,
                           &TypeInfo_TypeNetRelationEleveCompetenceAvantTarvik> {
  MK_CLASSE(TNetRelationEleveCompetenceAvantTarvik);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetRelationEleveCompetenceAvantTarvik& ANet, TypeRelationEleveCompetence& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  void ConvertirVersNet(const TypeRelationEleveCompetence& AArticle, TypeNetRelationEleveCompetenceAvantTarvik& ANet,
                        IPtr<IResultat>& AErreur, uint32_t ANumero, uint8_t AGenre) override;
  // The built-in acquisition levels must exist before the first old kind is
  // converted.
  void AvantLecture(IPtr<IResultat>& AErreur) override;
};

// The old replies of the pupils, not read into the current model.
#define MK_CHAMPS_TypeNetReponseEleveCompetenceVLMAvant12(CHAMP) \
  CHAMP(Boolean, DemandeValidation, &TypeInfo_Boolean, Main)     \
  CHAMP(uint32_t, IdentCommentaireValidation, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetReponseEleveCompetenceVLMAvant12, 5);
#define MK_CHAMPS_TypeNetReponseEleveCompetenceVLMAvant11(CHAMP) \
  CHAMP(Boolean, DemandeValidation, &TypeInfo_Boolean, Main)     \
  CHAMP(uint8_t[3], Remplissage, &TypeInfo_Octets3, Main)        \
  CHAMP(uint32_t, IdentCommentaireValidation, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetReponseEleveCompetenceVLMAvant11, 8);
// The grades product from 11 to below 12, 43 bytes.
#define MK_CHAMPS_TypeNetRelationEleveCompetenceVLMAvant12_0_0(CHAMP)                                             \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                                                                \
  CHAMP(uint32_t, IdentEleve, &TypeInfo_Cardinal, Main)                                                           \
  CHAMP(uint32_t, IdentCompetence, &TypeInfo_Cardinal, Main)                                                      \
  CHAMP(uint32_t, IdentRelationElevePilier, &TypeInfo_Cardinal, Main)                                             \
  CHAMP(uint32_t, IdentPeriode, &TypeInfo_Cardinal, Main)                                                         \
  CHAMP(uint32_t, IdentProfesseur, &TypeInfo_Cardinal, Main)                                                      \
  CHAMP(TypeEvaluationCompetenceAvantTarvik, Evaluation, &TypeInfo_TypeEvaluationCompetenceAvantTarvik, Main)     \
  CHAMP(TypeNetReponseEleveCompetenceVLMAvant12, ReponseEleve, &TypeInfo_TypeNetReponseEleveCompetenceVLMAvant12, \
        Main)                                                                                                     \
  CHAMP(TDateTime, DateEvaluation, &TypeInfo_TDateTime, Main)                                                     \
  CHAMP(uint32_t, IdentObservation, &TypeInfo_Cardinal, Main)                                                     \
  CHAMP(Boolean, Importee, &TypeInfo_Boolean, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetRelationEleveCompetenceVLMAvant12_0_0, 43);
// The grades product below 11 (read raw, aligned), 48 bytes.
#define MK_CHAMPS_TypeNetRelationEleveCompetenceVLMAvant11_0_0(CHAMP)                                             \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                                                                \
  CHAMP(uint32_t, IdentEleve, &TypeInfo_Cardinal, Main)                                                           \
  CHAMP(uint32_t, IdentCompetence, &TypeInfo_Cardinal, Main)                                                      \
  CHAMP(uint32_t, IdentPeriode, &TypeInfo_Cardinal, Main)                                                         \
  CHAMP(uint32_t, IdentProfesseur, &TypeInfo_Cardinal, Main)                                                      \
  CHAMP(TypeEvaluationCompetenceAvantTarvik, Evaluation, &TypeInfo_TypeEvaluationCompetenceAvantTarvik, Main)     \
  CHAMP(uint8_t[3], Remplissage1, &TypeInfo_Octets3, Main)                                                        \
  CHAMP(TypeNetReponseEleveCompetenceVLMAvant11, ReponseEleve, &TypeInfo_TypeNetReponseEleveCompetenceVLMAvant11, \
        Main)                                                                                                     \
  CHAMP(TDateTime, DateEvaluation, &TypeInfo_TDateTime, Main)                                                     \
  CHAMP(uint32_t, IdentObservation, &TypeInfo_Cardinal, Main)                                                     \
  CHAMP(uint8_t[4], Remplissage2, &TypeInfo_Octets4, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetRelationEleveCompetenceVLMAvant11_0_0, 48);

// The grades product from 11 to below 12: the validation passes through
// "RelationElevePilierDeCompetenceAvantVlm12"; the period's level is
// collected for the post-read converter; a second record of the same pupil,
// competence and validation is reported and dropped.
class TNetRelationEleveCompetenceVLMAvant12_0_0
    : public TNetXiTrvTypeAncien<TypeRelationEleveCompetence, TypeNetRelationEleveCompetenceVLMAvant12_0_0,
                                 &TypeInfo_TypeNetRelationEleveCompetenceVLMAvant12_0_0> {
  MK_CLASSE(TNetRelationEleveCompetenceVLMAvant12_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetRelationEleveCompetenceVLMAvant12_0_0& ANet,
                          TypeRelationEleveCompetence& AArticle, IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  void AvantLecture(IPtr<IResultat>& AErreur) override;
};

// The grades product below 11, which had no validation in its records: the
// pupil's validation of the competence's pillar is taken (for the modern
// languages, the one the oldest validations' reader recorded).
class TNetRelationEleveCompetenceVLMAvant11_0_0
    : public TNetXiTrvTypeAncien<TypeRelationEleveCompetence, TypeNetRelationEleveCompetenceVLMAvant11_0_0,
                                 &TypeInfo_TypeNetRelationEleveCompetenceVLMAvant11_0_0> {
  MK_CLASSE(TNetRelationEleveCompetenceVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetRelationEleveCompetenceVLMAvant11_0_0& ANet,
                          TypeRelationEleveCompetence& AArticle, IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  void AvantLecture(IPtr<IResultat>& AErreur) override;
};

class TInstanciateurRelationEleveCompetence {
 public:
  // RELATIONELEVECOMPETENCE, ".REC", stored from 20.0.0.0 in the integrated
  // base and the timetable product, from 10.0.0.0 in the grades product. A
  // grades base below 12 gets the post-read converter
  // "RelationEleveCompetenceAvantVlm12".
  static TNetXi* Instancier(TNetBase* ANetBase);
};
