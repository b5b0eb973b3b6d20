#pragma once
// The teaching services of the administrative import (GEP): who (a teacher of
// the import, or none) teaches which imported subject, under which modality
// and election modality, to which imported division or group, with the
// import's durations, its registration code and whether the import has
// processed the row. GenreGroupe tells which table NumeroGroupe designates,
// through the base's association of its values with the imported divisions
// and groups. A service is unique per establishment, teacher, division or
// group, subject, modality and election modality, and its registration code
// is unique per establishment. No restriction, no built-in row.
// Main thread only.
#include <cstdint>

#include "tables/common/ModeleTableTrv.h"
#include "tables/administrative-import/Type_GenreGroupeServiceGEP.h"
#include "tables/types/Type_ModaliteDElection.h"

class TXiDisciplineGEP;
class TXiEtablissementBase;
class TXiGroupeGEP;
class TXiMatiereGEP;
class TXiModaliteGEP;
class TXiProfesseurGEP;

struct TypeServiceGEP {
  uint32_t Ident;
  TypeGenreGroupeServiceGEP GenreGroupe;
  // The service's registration code in the import.
  Chaine Matricule;
  // The teacher's agent number.
  Chaine NumeroAgent;
  uint32_t NumeroModalite;    // never 0
  uint32_t NumeroMatiere;     // never 0
  uint32_t NumeroProfesseur;  // 0 for none
  // In the table of GenreGroupe; never 0.
  uint32_t NumeroGroupe;
  uint32_t NumeroDiscipline;  // 0 for none
  uint32_t DureeEnseignee;
  uint32_t DureeEnseignementGroupe;
  uint32_t DureeCoursPlaces;
  uint32_t DureePonderee;
  TypeModaliteDElection ModaliteDElection;
  // The import has processed the row.
  Boolean Traite;
  uint32_t NumeroEtablissement;  // never 0
};
MK_TYPEINFO_RECORD(TypeServiceGEP, MK_CHAMP(TypeServiceGEP, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeServiceGEP, GenreGroupe, &TypeInfo_TypeGenreGroupeServiceGEP),
                   MK_CHAMP(TypeServiceGEP, Matricule, &TypeInfo_String),
                   MK_CHAMP(TypeServiceGEP, NumeroAgent, &TypeInfo_String),
                   MK_CHAMP(TypeServiceGEP, NumeroModalite, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeServiceGEP, NumeroMatiere, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeServiceGEP, NumeroProfesseur, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeServiceGEP, NumeroGroupe, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeServiceGEP, NumeroDiscipline, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeServiceGEP, DureeEnseignee, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeServiceGEP, DureeEnseignementGroupe, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeServiceGEP, DureeCoursPlaces, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeServiceGEP, DureePonderee, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeServiceGEP, ModaliteDElection, &TypeInfo_TypeModaliteDElection),
                   MK_CHAMP(TypeServiceGEP, Traite, &TypeInfo_Boolean),
                   MK_CHAMP(TypeServiceGEP, NumeroEtablissement, &TypeInfo_Cardinal));
MK_DECLARER_ARTICLE(TypeServiceGEP);

// The stored rows keep GenreGroupe as a Boolean "is a group": these two
// routines convert between the two forms.
bool EstServiceDeGroupeGEP(const TypeServiceGEP& ARecord);
// True gives EstUnGroupeGEP, False EstUneDivisionGEP.
void SetServiceDeGroupeGEP(TypeServiceGEP& ARecord, bool AEstUnGroupe);

class TXiServiceGEP_Base : public TXiClientServeur<TypeServiceGEP> {
  MK_CLASSE(TXiServiceGEP_Base);

 public:
  TXiServiceGEP_Base(TXiDisciplineGEP* ADisciplines, TXiEtablissementBase* AEtablissementsBase,
                     TXiGroupeGEP* AGroupes, TXiMatiereGEP* AMatieres, TXiModaliteGEP* AModalites,
                     TXiProfesseurGEP* AProfesseurs);

  // NumeroGroupe refers, by GenreGroupe, to the table the base associates
  // with the value (imported divisions or groups).
  void DeclarerReferences() override;

  TXiDisciplineGEP* FDisciplines;
  TXiEtablissementBase* FEtablissementsBase;
  TXiGroupeGEP* FGroupes;
  TXiMatiereGEP* FMatieres;
  TXiModaliteGEP* FModalites;
  TXiProfesseurGEP* FProfesseurs;
  // Matiere, GenreGroupe, Groupe: non-unique.
  TIndexComparaison<TypeServiceGEP>* FIndexMatiereGroupe;
  // Etablissement, Professeur, GenreGroupe, Groupe, Matiere, Modalite,
  // ModaliteDElection: unique.
  TIndexComparaison<TypeServiceGEP>* FIndexCleService;
  // Etablissement, Matricule: unique.
  TIndexComparaison<TypeServiceGEP>* FIndexEtablissementMatricule;
  // Matiere, Modalite, GenreGroupe, Groupe, ModaliteDElection: non-unique.
  TIndexComparaison<TypeServiceGEP>* FIndexMatiereModalite;
  TIndexComparaison<TypeServiceGEP>* FIndexDiscipline;   // non-unique
  TIndexComparaison<TypeServiceGEP>* FIndexGroupe;       // GenreGroupe, Groupe: non-unique
  TIndexComparaison<TypeServiceGEP>* FIndexModalite;     // non-unique
  TIndexComparaison<TypeServiceGEP>* FIndexProfesseur;   // non-unique
};

class TXiServiceGEP : public TXiServiceGEP_Base {
  MK_CLASSE(TXiServiceGEP);

 public:
  TXiServiceGEP(TXiDisciplineGEP* ADisciplines, TXiEtablissementBase* AEtablissementsBase, TXiGroupeGEP* AGroupes,
                TXiMatiereGEP* AMatieres, TXiModaliteGEP* AModalites, TXiProfesseurGEP* AProfesseurs);

  // The services of a subject, in the order of (Matiere, Modalite,
  // GenreGroupe, Groupe, ModaliteDElection).
  TypeListeCardinal NumerosServicesDeMatiereGEP(uint32_t ANumeroMatiere);
  TypeListeCardinal NumerosServicesDeModaliteGEP(uint32_t ANumeroModalite);
  TypeListeCardinal NumerosServicesDeProfesseurGEP(uint32_t ANumeroProfesseur);
  // The services taught to that imported group (GenreGroupe EstUnGroupeGEP),
  // ascending.
  TypeListeCardinal NumerosServicesDeGroupeGEP(uint32_t ANumeroGroupe);
  // The services taught to that imported division (any other GenreGroupe),
  // ascending.
  TypeListeCardinal NumerosServicesDeDivisionGEP(uint32_t ANumeroDivision);
  // The discipline of the subject's first service in the order of
  // (Matiere, GenreGroupe, Groupe), which may be 0; 0 when the subject has
  // no service.
  uint32_t NumeroDisciplineDeMatiereGEP(uint32_t ANumeroMatiere);

 private:
  TypeListeCardinal ServicesDeGenreGroupe(uint32_t ANumeroGroupe, bool AEstUnGroupe);
};
