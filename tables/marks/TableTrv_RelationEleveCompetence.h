#pragma once
// A pupil's acquisition level on one competence, under one of the pupil's
// pillar validations, attributed to an individual (a teacher, a staff
// member, a former teacher... by kind and number; 0 when nobody). The same
// competence may be recorded once per validation. Main thread only.
#include <cstdint>

#include "foundation/TypeListe.h"
#include "platform/Boolean.h"
#include "platform/DateHeure.h"
#include "tables/common/ModeleTableTrv.h"
#include "tables/types/Type_GenreIndividu.h"

class TXiCompetence;
class TXiEleve;
class TXiNiveauDAcquisition;
class TXiPersonnel;
class TXiProfesseur;
class TXiProfesseurHistorique;
class TXiRelationElevePilierDeCompetence;

struct TypeRelationEleveCompetence {
  uint32_t Ident;
  uint32_t NumeroEleve;
  uint32_t NumeroCompetence;
  uint32_t NumeroRelationElevePilier;
  uint32_t NumeroNiveauDAcquisition;  // 0 when not given
  TDateTime DateEvaluation;
  Boolean Importee;
  TypeGenreIndividu GenreIndividu;
  uint32_t NumeroIndividu;  // in the table of the kind; 0 when none
};
MK_TYPEINFO_RECORD(TypeRelationEleveCompetence, MK_CHAMP(TypeRelationEleveCompetence, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationEleveCompetence, NumeroEleve, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationEleveCompetence, NumeroCompetence, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationEleveCompetence, NumeroRelationElevePilier, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationEleveCompetence, NumeroNiveauDAcquisition, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationEleveCompetence, DateEvaluation, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeRelationEleveCompetence, Importee, &TypeInfo_Boolean),
                   MK_CHAMP(TypeRelationEleveCompetence, GenreIndividu, &TypeInfo_TypeGenreIndividu),
                   MK_CHAMP(TypeRelationEleveCompetence, NumeroIndividu, &TypeInfo_Cardinal));
MK_DECLARER_ARTICLE(TypeRelationEleveCompetence);

class TXiRelationEleveCompetence_Base : public TXiClientServeur<TypeRelationEleveCompetence> {
  MK_CLASSE(TXiRelationEleveCompetence_Base);

 public:
  TXiRelationEleveCompetence_Base(TXiCompetence* ACompetences, TXiEleve* AEleves,
                                  TXiNiveauDAcquisition* ANiveauxDAcquisition, TXiPersonnel* APersonnels,
                                  TXiProfesseur* AProfesseurs, TXiProfesseurHistorique* AProfesseursHistoriques,
                                  TXiRelationElevePilierDeCompetence* ARelationsElevesPiliers);

  // Pupil, competence and validation not null; acquisition level and the
  // individual (by its kind) 0 allowed.
  void DeclarerReferences() override;

  // The result of that pupil, competence and validation, 0 when none.
  uint32_t NumeroRelation(uint32_t ANumeroEleve, uint32_t ANumeroCompetence, uint32_t ANumeroRelationElevePilier);

  TXiCompetence* FCompetences;
  TXiEleve* FEleves;
  TXiNiveauDAcquisition* FNiveauxDAcquisition;
  TXiPersonnel* FPersonnels;
  TXiProfesseur* FProfesseurs;
  TXiProfesseurHistorique* FProfesseursHistoriques;
  TXiRelationElevePilierDeCompetence* FRelationsElevesPiliers;
  TIndexComparaison<TypeRelationEleveCompetence>* FIndexEleveCompetenceRelation;  // unique
  TIndexComparaison<TypeRelationEleveCompetence>* FIndexCompetenceEleve;
  TIndexComparaison<TypeRelationEleveCompetence>* FIndexRelationEleveCompetence;
  TIndexComparaison<TypeRelationEleveCompetence>* FIndexNiveauDAcquisition;
  TIndexComparaison<TypeRelationEleveCompetence>* FIndexIndividu;
};

class TXiRelationEleveCompetence : public TXiRelationEleveCompetence_Base {
  MK_CLASSE(TXiRelationEleveCompetence);

 public:
  TXiRelationEleveCompetence(TXiCompetence* ACompetences, TXiEleve* AEleves,
                             TXiNiveauDAcquisition* ANiveauxDAcquisition, TXiPersonnel* APersonnels,
                             TXiProfesseur* AProfesseurs, TXiProfesseurHistorique* AProfesseursHistoriques,
                             TXiRelationElevePilierDeCompetence* ARelationsElevesPiliers);

  // By competence, then validation.
  TypeListeCardinal NumerosRelationsDEleve(uint32_t ANumeroEleve);
  // By pupil.
  TypeListeCardinal NumerosRelationsDeCompetence(uint32_t ANumeroCompetence);
  // By pupil, then competence.
  TypeListeCardinal NumerosRelationsDeRelationPilier(uint32_t ANumeroRelationElevePilier);
  TypeListeCardinal NumerosRelationsDeNiveauDAcquisition(uint32_t ANumeroNiveauDAcquisition);
  TypeListeCardinal NumerosRelationsDIndividu(uint32_t ANumeroIndividu, TypeGenreIndividu AGenreIndividu);
};
