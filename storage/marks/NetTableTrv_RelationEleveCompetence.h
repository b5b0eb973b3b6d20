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
#include "storage/common/ConvertisseurTypeEvaluationCompetenceAvantTarvik.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "storage/common/TypeInfoTableauxBruts.h"
#include "tables/marks/TableTrv_RelationEleveCompetence.h"

class TNetBase;

// 34 bytes as stored.
struct TypeNetRelationEleveCompetence {
  uint32_t Ident;
  uint32_t IdentEleve;
  uint32_t IdentCompetence;
  uint32_t IdentRelationElevePilier;
  uint32_t IdentNiveauDAcquisition;
  TDateTime DateEvaluation;
  Boolean Importee;
  TypeGenreIndividu GenreIndividu;
  uint32_t IdentIndividu;
};
MK_TYPEINFO_RECORD(TypeNetRelationEleveCompetence, MK_CHAMP(TypeNetRelationEleveCompetence, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationEleveCompetence, IdentEleve, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationEleveCompetence, IdentCompetence, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationEleveCompetence, IdentRelationElevePilier, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationEleveCompetence, IdentNiveauDAcquisition, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationEleveCompetence, DateEvaluation, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetRelationEleveCompetence, Importee, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetRelationEleveCompetence, GenreIndividu, &TypeInfo_TypeGenreIndividu),
                   MK_CHAMP(TypeNetRelationEleveCompetence, IdentIndividu, &TypeInfo_Cardinal));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetRelationEleveCompetence) == 34);

// The grades product below 20: 26 bytes as stored.
struct TypeNetRelationEleveCompetenceAvantTarvik {
  uint32_t Ident;
  uint32_t IdentEleve;
  uint32_t IdentCompetence;
  uint32_t IdentRelationElevePilier;
  TypeEvaluationCompetenceAvantTarvik Evaluation;
  TDateTime DateEvaluation;
  Boolean Importee;
};
MK_TYPEINFO_RECORD(TypeNetRelationEleveCompetenceAvantTarvik,
                   MK_CHAMP(TypeNetRelationEleveCompetenceAvantTarvik, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationEleveCompetenceAvantTarvik, IdentEleve, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationEleveCompetenceAvantTarvik, IdentCompetence, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationEleveCompetenceAvantTarvik, IdentRelationElevePilier, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationEleveCompetenceAvantTarvik, Evaluation,
                            &TypeInfo_TypeEvaluationCompetenceAvantTarvik),
                   MK_CHAMP(TypeNetRelationEleveCompetenceAvantTarvik, DateEvaluation, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetRelationEleveCompetenceAvantTarvik, Importee, &TypeInfo_Boolean));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetRelationEleveCompetenceAvantTarvik) == 26);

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

#pragma pack(push, 1)
// The old replies of the pupils, not read into the current model.
struct TypeNetReponseEleveCompetenceVLMAvant12 {
  Boolean DemandeValidation;
  uint32_t IdentCommentaireValidation;
};
struct TypeNetReponseEleveCompetenceVLMAvant11 {
  Boolean DemandeValidation;
  uint8_t Remplissage[3];
  uint32_t IdentCommentaireValidation;
};
// The grades product from 11 to below 12, 43 bytes.
struct TypeNetRelationEleveCompetenceVLMAvant12_0_0 {
  uint32_t Ident;
  uint32_t IdentEleve;
  uint32_t IdentCompetence;
  uint32_t IdentRelationElevePilier;
  uint32_t IdentPeriode;
  uint32_t IdentProfesseur;
  TypeEvaluationCompetenceAvantTarvik Evaluation;
  TypeNetReponseEleveCompetenceVLMAvant12 ReponseEleve;
  TDateTime DateEvaluation;
  uint32_t IdentObservation;
  Boolean Importee;
};
// The grades product below 11 (read raw, aligned), 48 bytes.
struct TypeNetRelationEleveCompetenceVLMAvant11_0_0 {
  uint32_t Ident;
  uint32_t IdentEleve;
  uint32_t IdentCompetence;
  uint32_t IdentPeriode;
  uint32_t IdentProfesseur;
  TypeEvaluationCompetenceAvantTarvik Evaluation;
  uint8_t Remplissage1[3];
  TypeNetReponseEleveCompetenceVLMAvant11 ReponseEleve;
  TDateTime DateEvaluation;
  uint32_t IdentObservation;
  uint8_t Remplissage2[4];
};
#pragma pack(pop)
static_assert(sizeof(TypeNetReponseEleveCompetenceVLMAvant12) == 5 &&
              offsetof(TypeNetReponseEleveCompetenceVLMAvant12, IdentCommentaireValidation) == 1);
static_assert(sizeof(TypeNetReponseEleveCompetenceVLMAvant11) == 8 &&
              offsetof(TypeNetReponseEleveCompetenceVLMAvant11, IdentCommentaireValidation) == 4);
static_assert(sizeof(TypeNetRelationEleveCompetenceVLMAvant12_0_0) == 43 &&
              offsetof(TypeNetRelationEleveCompetenceVLMAvant12_0_0, IdentPeriode) == 16 &&
              offsetof(TypeNetRelationEleveCompetenceVLMAvant12_0_0, Evaluation) == 24 &&
              offsetof(TypeNetRelationEleveCompetenceVLMAvant12_0_0, ReponseEleve) == 25 &&
              offsetof(TypeNetRelationEleveCompetenceVLMAvant12_0_0, DateEvaluation) == 30 &&
              offsetof(TypeNetRelationEleveCompetenceVLMAvant12_0_0, IdentObservation) == 38 &&
              offsetof(TypeNetRelationEleveCompetenceVLMAvant12_0_0, Importee) == 42);
static_assert(sizeof(TypeNetRelationEleveCompetenceVLMAvant11_0_0) == 48 &&
              offsetof(TypeNetRelationEleveCompetenceVLMAvant11_0_0, Evaluation) == 20 &&
              offsetof(TypeNetRelationEleveCompetenceVLMAvant11_0_0, ReponseEleve) == 24 &&
              offsetof(TypeNetRelationEleveCompetenceVLMAvant11_0_0, DateEvaluation) == 32 &&
              offsetof(TypeNetRelationEleveCompetenceVLMAvant11_0_0, IdentObservation) == 40);
MK_TYPEINFO_RECORD(TypeNetReponseEleveCompetenceVLMAvant12,
                   MK_CHAMP(TypeNetReponseEleveCompetenceVLMAvant12, DemandeValidation, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetReponseEleveCompetenceVLMAvant12, IdentCommentaireValidation, &TypeInfo_Cardinal));
MK_TYPEINFO_RECORD(TypeNetReponseEleveCompetenceVLMAvant11,
                   MK_CHAMP(TypeNetReponseEleveCompetenceVLMAvant11, DemandeValidation, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetReponseEleveCompetenceVLMAvant11, Remplissage, &TypeInfo_Octets3),
                   MK_CHAMP(TypeNetReponseEleveCompetenceVLMAvant11, IdentCommentaireValidation, &TypeInfo_Cardinal));
MK_TYPEINFO_RECORD(TypeNetRelationEleveCompetenceVLMAvant12_0_0,
                   MK_CHAMP(TypeNetRelationEleveCompetenceVLMAvant12_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationEleveCompetenceVLMAvant12_0_0, IdentEleve, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationEleveCompetenceVLMAvant12_0_0, IdentCompetence, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationEleveCompetenceVLMAvant12_0_0, IdentRelationElevePilier, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationEleveCompetenceVLMAvant12_0_0, IdentPeriode, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationEleveCompetenceVLMAvant12_0_0, IdentProfesseur, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationEleveCompetenceVLMAvant12_0_0, Evaluation,
                            &TypeInfo_TypeEvaluationCompetenceAvantTarvik),
                   MK_CHAMP(TypeNetRelationEleveCompetenceVLMAvant12_0_0, ReponseEleve,
                            &TypeInfo_TypeNetReponseEleveCompetenceVLMAvant12),
                   MK_CHAMP(TypeNetRelationEleveCompetenceVLMAvant12_0_0, DateEvaluation, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetRelationEleveCompetenceVLMAvant12_0_0, IdentObservation, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationEleveCompetenceVLMAvant12_0_0, Importee, &TypeInfo_Boolean));
MK_TYPEINFO_RECORD(TypeNetRelationEleveCompetenceVLMAvant11_0_0,
                   MK_CHAMP(TypeNetRelationEleveCompetenceVLMAvant11_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationEleveCompetenceVLMAvant11_0_0, IdentEleve, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationEleveCompetenceVLMAvant11_0_0, IdentCompetence, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationEleveCompetenceVLMAvant11_0_0, IdentPeriode, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationEleveCompetenceVLMAvant11_0_0, IdentProfesseur, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationEleveCompetenceVLMAvant11_0_0, Evaluation,
                            &TypeInfo_TypeEvaluationCompetenceAvantTarvik),
                   MK_CHAMP(TypeNetRelationEleveCompetenceVLMAvant11_0_0, Remplissage1, &TypeInfo_Octets3),
                   MK_CHAMP(TypeNetRelationEleveCompetenceVLMAvant11_0_0, ReponseEleve,
                            &TypeInfo_TypeNetReponseEleveCompetenceVLMAvant11),
                   MK_CHAMP(TypeNetRelationEleveCompetenceVLMAvant11_0_0, DateEvaluation, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetRelationEleveCompetenceVLMAvant11_0_0, IdentObservation, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationEleveCompetenceVLMAvant11_0_0, Remplissage2, &TypeInfo_Octets4));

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
