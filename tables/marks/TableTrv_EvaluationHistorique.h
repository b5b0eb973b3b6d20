#pragma once
// The competence evaluations kept from former years, owned by a teacher,
// a staff member or a former teacher, for a subject and a class level, and
// identified by a GUID unique in the table. Main thread only.
#include <cstdint>

#include "foundation/TypeListe.h"
#include "platform/Boolean.h"
#include "platform/DateHeure.h"
#include "platform/Guid.h"
#include "tables/common/ModeleTableTrv.h"
#include "tables/types/Type_GenreIndividu.h"

class TXiMatiere;
class TXiNiveau;
class TXiPersonnel;
class TXiProfesseur;
class TXiProfesseurHistorique;

struct TypeEvaluationHistorique {
  uint32_t Ident;
  TGUID IdentifiantGUID;
  TypeGenreIndividu GenreIndividu;
  uint32_t NumeroIndividu;  // in the table of the kind
  Chaine Libelle;
  Chaine Descriptif;
  uint32_t NumeroMatiere;     // TXiMatiere
  uint32_t NumeroNiveau;      // TXiNiveau
  uint32_t NumeroMatiereLVE;  // TXiMatiere; 0 when none
  TDateTime DateValidation;
  Boolean EstExtrait;
};
MK_TYPEINFO_RECORD(TypeEvaluationHistorique, MK_CHAMP(TypeEvaluationHistorique, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeEvaluationHistorique, IdentifiantGUID, &TypeInfo_TGUID),
                   MK_CHAMP(TypeEvaluationHistorique, GenreIndividu, &TypeInfo_TypeGenreIndividu),
                   MK_CHAMP(TypeEvaluationHistorique, NumeroIndividu, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeEvaluationHistorique, Libelle, &TypeInfo_String),
                   MK_CHAMP(TypeEvaluationHistorique, Descriptif, &TypeInfo_String),
                   MK_CHAMP(TypeEvaluationHistorique, NumeroMatiere, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeEvaluationHistorique, NumeroNiveau, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeEvaluationHistorique, NumeroMatiereLVE, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeEvaluationHistorique, DateValidation, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeEvaluationHistorique, EstExtrait, &TypeInfo_Boolean));
MK_DECLARER_ARTICLE(TypeEvaluationHistorique);

class TXiEvaluationHistorique_Base : public TXiClientServeur<TypeEvaluationHistorique> {
  MK_CLASSE(TXiEvaluationHistorique_Base);

 public:
  TXiEvaluationHistorique_Base(TXiMatiere* AMatieres, TXiNiveau* ANiveaux, TXiPersonnel* APersonnels,
                               TXiProfesseur* AProfesseurs, TXiProfesseurHistorique* AProfesseursHistoriques);

  // Subject and level (0 not allowed), modern language (0 allowed), the
  // owner by its kind (0 not allowed).
  void DeclarerReferences() override;

  TXiMatiere* FMatieres;
  TXiNiveau* FNiveaux;
  TXiPersonnel* FPersonnels;
  TXiProfesseur* FProfesseurs;
  TXiProfesseurHistorique* FProfesseursHistoriques;
  TIndexComparaison<TypeEvaluationHistorique>* FIndexGUID;  // unique
  TIndexComparaison<TypeEvaluationHistorique>* FIndexIndividuLibelle;
  TIndexComparaison<TypeEvaluationHistorique>* FIndexExtraitLibelle;  // extracts first
  TIndexComparaison<TypeEvaluationHistorique>* FIndexMatiere;
  TIndexComparaison<TypeEvaluationHistorique>* FIndexMatiereLVE;
  TIndexComparaison<TypeEvaluationHistorique>* FIndexNiveau;
};

class TXiEvaluationHistorique : public TXiEvaluationHistorique_Base {
  MK_CLASSE(TXiEvaluationHistorique);

 public:
  TXiEvaluationHistorique(TXiMatiere* AMatieres, TXiNiveau* ANiveaux, TXiPersonnel* APersonnels,
                          TXiProfesseur* AProfesseurs, TXiProfesseurHistorique* AProfesseursHistoriques);

  TypeListeCardinal NumerosEvaluationsDeMatiere(uint32_t ANumeroMatiere);
  TypeListeCardinal NumerosEvaluationsDeMatiereLVE(uint32_t ANumeroMatiereLVE);
  TypeListeCardinal NumerosEvaluationsDeNiveau(uint32_t ANumeroNiveau);
  // By label.
  TypeListeCardinal NumerosEvaluationsDIndividu(uint32_t ANumeroIndividu, TypeGenreIndividu AGenreIndividu);

  // 0 or a zero date when the evaluation does not exist.
  uint32_t NumeroMatiereDEvaluation(uint32_t ANumero) const;
  uint32_t NumeroNiveauDEvaluation(uint32_t ANumero) const;
  TDateTime DateValidationDEvaluation(uint32_t ANumero) const;
  // The evaluation exists with exactly that owner.
  bool EstEvaluationDIndividu(uint32_t ANumero, TypeGenreIndividu AGenreIndividu, uint32_t ANumeroIndividu) const;
};
