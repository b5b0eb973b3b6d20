#pragma once
// The competence evaluations of the current year: a named assessment owned
// by a teacher (through a teaching service) or a staff member (on a class,
// group... and a subject), identified by a GUID unique in the table. The
// competences and sub-items it covers are its links
// (TXiRelationEvaluationSousItem). Main thread only.
#include <cstdint>

#include "foundation/TypeListe.h"
#include "platform/Boolean.h"
#include "platform/DateHeure.h"
#include "platform/Guid.h"
#include "tables/common/ModeleTableTrv.h"
#include "tables/common/Type_GenreRessource.h"
#include "tables/types/Type_GenreIndividu.h"

class TXiClasse;
class TXiGroupe;
class TXiMatiere;
class TXiPersonnel;
class TXiProfesseur;
class TXiService;

struct TypeEvaluation {
  uint32_t Ident;
  TGUID IdentifiantGUID;
  TypeGenreIndividu GenreIndividu;
  uint32_t NumeroIndividu;  // in the table of the kind
  uint32_t NumeroService;   // TXiService, a teacher's evaluation; 0 otherwise
  Chaine Libelle;
  // The resource and subject of a staff member's evaluation; 0 when none.
  TypeGenreRessource GenreRessource;
  uint32_t NumeroRessource;
  uint32_t NumeroMatiere;
  Chaine Descriptif;
  TDateTime DateValidation;
  Boolean AcquiseParDefaut;
  Boolean EstExtrait;
  TDateTime DatePublication;
  Boolean Prive;
};
MK_TYPEINFO_RECORD(TypeEvaluation, MK_CHAMP(TypeEvaluation, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeEvaluation, IdentifiantGUID, &TypeInfo_TGUID),
                   MK_CHAMP(TypeEvaluation, GenreIndividu, &TypeInfo_TypeGenreIndividu),
                   MK_CHAMP(TypeEvaluation, NumeroIndividu, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeEvaluation, NumeroService, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeEvaluation, Libelle, &TypeInfo_String),
                   MK_CHAMP(TypeEvaluation, GenreRessource, &TypeInfo_TypeGenreRessource),
                   MK_CHAMP(TypeEvaluation, NumeroRessource, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeEvaluation, NumeroMatiere, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeEvaluation, Descriptif, &TypeInfo_String),
                   MK_CHAMP(TypeEvaluation, DateValidation, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeEvaluation, AcquiseParDefaut, &TypeInfo_Boolean),
                   MK_CHAMP(TypeEvaluation, EstExtrait, &TypeInfo_Boolean),
                   MK_CHAMP(TypeEvaluation, DatePublication, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeEvaluation, Prive, &TypeInfo_Boolean));
MK_DECLARER_ARTICLE(TypeEvaluation);

class TXiEvaluation_Base : public TXiClientServeur<TypeEvaluation> {
  MK_CLASSE(TXiEvaluation_Base);

 public:
  TXiEvaluation_Base(TXiClasse* AClasses, TXiGroupe* AGroupes, TXiMatiere* AMatieres, TXiPersonnel* APersonnels,
                     TXiProfesseur* AProfesseurs, TXiService* AServices);

  // Subject and service (0 allowed), the resource by its kind (0 allowed),
  // the owner by its kind (0 not allowed).
  void DeclarerReferences() override;

  // 0 when no evaluation holds the GUID.
  uint32_t NumeroEvaluationDeGUID(const TGUID& AGUID);

  TXiClasse* FClasses;
  TXiGroupe* FGroupes;
  TXiMatiere* FMatieres;
  TXiPersonnel* FPersonnels;
  TXiProfesseur* FProfesseurs;
  TXiService* FServices;
  TIndexComparaison<TypeEvaluation>* FIndexGUID;                  // unique
  TIndexComparaison<TypeEvaluation>* FIndexServiceLibelle;
  TIndexComparaison<TypeEvaluation>* FIndexExtraitServiceLibelle;  // extracts first
  TIndexComparaison<TypeEvaluation>* FIndexIndividuLibelle;
  TIndexComparaison<TypeEvaluation>* FIndexRessource;
  TIndexComparaison<TypeEvaluation>* FIndexMatiere;
};

class TXiEvaluation : public TXiEvaluation_Base {
  MK_CLASSE(TXiEvaluation);

 public:
  TXiEvaluation(TXiClasse* AClasses, TXiGroupe* AGroupes, TXiMatiere* AMatieres, TXiPersonnel* APersonnels,
                TXiProfesseur* AProfesseurs, TXiService* AServices);

  // A fresh GUID, a teacher's evaluation on a class, an extract.
  void InitialiserArticle(TypeEvaluation& AArticle) override;

  // While another evaluation than ANumero holds the GUID of ARecord, draws a
  // new one: the record's GUID is then free or ANumero's own.
  void RendreGUIDUnique(uint32_t ANumero, TypeEvaluation& ARecord);

  // By label.
  TypeListeCardinal NumerosEvaluationsDeService(uint32_t ANumeroService);
  TypeListeCardinal NumerosEvaluationsDeMatiere(uint32_t ANumeroMatiere);
  TypeListeCardinal NumerosEvaluationsDeRessource(uint32_t ANumeroRessource, TypeGenreRessource AGenreRessource);
  // By label.
  TypeListeCardinal NumerosEvaluationsDIndividu(uint32_t ANumeroIndividu, TypeGenreIndividu AGenreIndividu);
  // The evaluations of each service of the class (its group services
  // included), service after service.
  TypeListeCardinal NumerosEvaluationsDeClasse(uint32_t ANumeroClasse);

  // 0, a zero date or False when the evaluation does not exist.
  uint32_t NumeroServiceDEvaluation(uint32_t ANumero) const;
  TDateTime DateValidationDEvaluation(uint32_t ANumero) const;
  TypeGenreIndividu GenreIndividuDEvaluation(uint32_t ANumero) const;
  uint32_t NumeroIndividuDEvaluation(uint32_t ANumero) const;
  bool EstEvaluationDePersonnel(uint32_t ANumero) const;

  // A staff member's evaluation: its resource when of that kind; a
  // teacher's: that of its service; 0 otherwise.
  uint32_t NumeroClasseDEvaluation(uint32_t ANumero);
  uint32_t NumeroGroupeDEvaluation(uint32_t ANumero);
  // A staff member's evaluation: NumeroMatiere; a teacher's: the subject
  // field of its service as stored; 0 otherwise.
  uint32_t NumeroMatiereDEvaluation(uint32_t ANumero);
  // The owner given, or, between teachers, one of the teachers of the
  // evaluation's service (co-teachers included).
  bool EstEvaluationDIndividu(uint32_t ANumero, TypeGenreIndividu AGenreIndividu, uint32_t ANumeroIndividu);
};
