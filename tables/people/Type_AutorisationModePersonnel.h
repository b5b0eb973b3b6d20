#pragma once
// The rights of a staff authorisation profile: one rubric per connection mode
// (the desktop client, the web space), each a packed record of one-byte
// Booleans; the older stored forms of a rubric and their conversion to the
// current one; the defaults of a new profile's rubric. The records are
// stored raw in base files: their layouts are checked below.
#include <cstddef>
#include <cstdint>

#include "platform/Boolean.h"
#include "platform/TypeInfo.h"

enum TypeModeConnectionPersonnel : uint8_t { MCP_Viramel, MCP_Net };
MK_TYPEINFO_ENUMERATION(TypeModeConnectionPersonnel, u"MCP_Viramel", u"MCP_Net");

// The teachers' profiles have their own, different record of this name; the
// staff's is qualified by its unit.
namespace Type_AutorisationModePersonnel {

struct TypeAutorisationAbsence {
  Boolean AutoriserSaisie_Absence;
  Boolean ModifierMotifs_Absence;
  Boolean AutoriserSaisie_AbsenceRepas;
  Boolean AutoriserSaisie_AbsenceInternat;
  Boolean ConsulterAbsence;
  Boolean AutoriserSaisie_Suivi;
  Boolean AutoriserSaisie_FeuilleAppel;
  Boolean SaisieSimplifiee_FeuilleAppel;
  Boolean AutoriserEnvoi_Courrier;
  Boolean AutoriserEnvoi_SMS;
  Boolean ConsulterDispense;
  Boolean AutoriserSaisie_Dispense;
  Boolean AutoriserSaisieDecompteRepasAPreparer;
  Boolean AutoriserSaisieAbsencesDemiPension;
};
MK_TYPEINFO_RECORD(TypeAutorisationAbsence,
                   MK_CHAMP(TypeAutorisationAbsence, AutoriserSaisie_Absence, &TypeInfo_Boolean),
                   MK_CHAMP(TypeAutorisationAbsence, ModifierMotifs_Absence, &TypeInfo_Boolean),
                   MK_CHAMP(TypeAutorisationAbsence, AutoriserSaisie_AbsenceRepas, &TypeInfo_Boolean),
                   MK_CHAMP(TypeAutorisationAbsence, AutoriserSaisie_AbsenceInternat, &TypeInfo_Boolean),
                   MK_CHAMP(TypeAutorisationAbsence, ConsulterAbsence, &TypeInfo_Boolean),
                   MK_CHAMP(TypeAutorisationAbsence, AutoriserSaisie_Suivi, &TypeInfo_Boolean),
                   MK_CHAMP(TypeAutorisationAbsence, AutoriserSaisie_FeuilleAppel, &TypeInfo_Boolean),
                   MK_CHAMP(TypeAutorisationAbsence, SaisieSimplifiee_FeuilleAppel, &TypeInfo_Boolean),
                   MK_CHAMP(TypeAutorisationAbsence, AutoriserEnvoi_Courrier, &TypeInfo_Boolean),
                   MK_CHAMP(TypeAutorisationAbsence, AutoriserEnvoi_SMS, &TypeInfo_Boolean),
                   MK_CHAMP(TypeAutorisationAbsence, ConsulterDispense, &TypeInfo_Boolean),
                   MK_CHAMP(TypeAutorisationAbsence, AutoriserSaisie_Dispense, &TypeInfo_Boolean),
                   MK_CHAMP(TypeAutorisationAbsence, AutoriserSaisieDecompteRepasAPreparer, &TypeInfo_Boolean),
                   MK_CHAMP(TypeAutorisationAbsence, AutoriserSaisieAbsencesDemiPension, &TypeInfo_Boolean));
static_assert(sizeof(TypeAutorisationAbsence) == 14);

}  // namespace Type_AutorisationModePersonnel

struct TypeAutorisationPunitionPersonnel {
  Boolean ConsulterRetenuesEtTIG;
};
MK_TYPEINFO_RECORD(TypeAutorisationPunitionPersonnel,
                   MK_CHAMP(TypeAutorisationPunitionPersonnel, ConsulterRetenuesEtTIG, &TypeInfo_Boolean));
static_assert(sizeof(TypeAutorisationPunitionPersonnel) == 1);

struct TypeAutorisationVieEtablissement {
  Boolean ConsulterActualites;
  Boolean SaisirActualites;
  Boolean ConsulterAgenda;
  Boolean UniquementMesEvenements;
  Boolean AutoriserSaisieAgendas;
  Boolean ConsulterMenus;
};
MK_TYPEINFO_RECORD(TypeAutorisationVieEtablissement,
                   MK_CHAMP(TypeAutorisationVieEtablissement, ConsulterActualites, &TypeInfo_Boolean),
                   MK_CHAMP(TypeAutorisationVieEtablissement, SaisirActualites, &TypeInfo_Boolean),
                   MK_CHAMP(TypeAutorisationVieEtablissement, ConsulterAgenda, &TypeInfo_Boolean),
                   MK_CHAMP(TypeAutorisationVieEtablissement, UniquementMesEvenements, &TypeInfo_Boolean),
                   MK_CHAMP(TypeAutorisationVieEtablissement, AutoriserSaisieAgendas, &TypeInfo_Boolean),
                   MK_CHAMP(TypeAutorisationVieEtablissement, ConsulterMenus, &TypeInfo_Boolean));
static_assert(sizeof(TypeAutorisationVieEtablissement) == 6);

struct TypeAutorisationCompetencePersonnel {
  Boolean AccesCompetences;
  Boolean AccesPilier1;
  Boolean AccesPilier2;
  Boolean AccesPilier3;
  Boolean AccesPilier4;
  Boolean AccesPilier5;
  Boolean AccesPilier6;
  Boolean AccesPilier7;
  Boolean AccesPilierPerso;
  Boolean SaisirEvaluations;
  Boolean ValiderItems;
  Boolean ValiderCompetences;
};
MK_TYPEINFO_RECORD(TypeAutorisationCompetencePersonnel,
                   MK_CHAMP(TypeAutorisationCompetencePersonnel, AccesCompetences, &TypeInfo_Boolean),
                   MK_CHAMP(TypeAutorisationCompetencePersonnel, AccesPilier1, &TypeInfo_Boolean),
                   MK_CHAMP(TypeAutorisationCompetencePersonnel, AccesPilier2, &TypeInfo_Boolean),
                   MK_CHAMP(TypeAutorisationCompetencePersonnel, AccesPilier3, &TypeInfo_Boolean),
                   MK_CHAMP(TypeAutorisationCompetencePersonnel, AccesPilier4, &TypeInfo_Boolean),
                   MK_CHAMP(TypeAutorisationCompetencePersonnel, AccesPilier5, &TypeInfo_Boolean),
                   MK_CHAMP(TypeAutorisationCompetencePersonnel, AccesPilier6, &TypeInfo_Boolean),
                   MK_CHAMP(TypeAutorisationCompetencePersonnel, AccesPilier7, &TypeInfo_Boolean),
                   MK_CHAMP(TypeAutorisationCompetencePersonnel, AccesPilierPerso, &TypeInfo_Boolean),
                   MK_CHAMP(TypeAutorisationCompetencePersonnel, SaisirEvaluations, &TypeInfo_Boolean),
                   MK_CHAMP(TypeAutorisationCompetencePersonnel, ValiderItems, &TypeInfo_Boolean),
                   MK_CHAMP(TypeAutorisationCompetencePersonnel, ValiderCompetences, &TypeInfo_Boolean));
static_assert(sizeof(TypeAutorisationCompetencePersonnel) == 12);

struct TypeAutorisationInfosPersonnel {
  Boolean ModifierFichePersonnel;
  Boolean EstAutoriseAEnvoyerMailEtablissement;
  Boolean EstAutoriseATelechargerClient;
};
MK_TYPEINFO_RECORD(TypeAutorisationInfosPersonnel,
                   MK_CHAMP(TypeAutorisationInfosPersonnel, ModifierFichePersonnel, &TypeInfo_Boolean),
                   MK_CHAMP(TypeAutorisationInfosPersonnel, EstAutoriseAEnvoyerMailEtablissement, &TypeInfo_Boolean),
                   MK_CHAMP(TypeAutorisationInfosPersonnel, EstAutoriseATelechargerClient, &TypeInfo_Boolean));
static_assert(sizeof(TypeAutorisationInfosPersonnel) == 3);

// The rights of one connection mode.
struct TypeRubriqueAutorisation {
  Boolean SaisieAutorisee;
  Type_AutorisationModePersonnel::TypeAutorisationAbsence AutAbsence;
  TypeAutorisationPunitionPersonnel AutPunition;
  TypeAutorisationVieEtablissement AutVieEtablissement;
  TypeAutorisationCompetencePersonnel AutCompetence;
  TypeAutorisationInfosPersonnel AutInfos;
};
MK_TYPEINFO_RECORD(TypeRubriqueAutorisation, MK_CHAMP(TypeRubriqueAutorisation, SaisieAutorisee, &TypeInfo_Boolean),
                   MK_CHAMP(TypeRubriqueAutorisation, AutAbsence,
                            &Type_AutorisationModePersonnel::TypeInfo_TypeAutorisationAbsence),
                   MK_CHAMP(TypeRubriqueAutorisation, AutPunition, &TypeInfo_TypeAutorisationPunitionPersonnel),
                   MK_CHAMP(TypeRubriqueAutorisation, AutVieEtablissement,
                            &TypeInfo_TypeAutorisationVieEtablissement),
                   MK_CHAMP(TypeRubriqueAutorisation, AutCompetence, &TypeInfo_TypeAutorisationCompetencePersonnel),
                   MK_CHAMP(TypeRubriqueAutorisation, AutInfos, &TypeInfo_TypeAutorisationInfosPersonnel));
static_assert(sizeof(TypeRubriqueAutorisation) == 37 && offsetof(TypeRubriqueAutorisation, AutAbsence) == 1 &&
              offsetof(TypeRubriqueAutorisation, AutPunition) == 15 &&
              offsetof(TypeRubriqueAutorisation, AutVieEtablissement) == 16 &&
              offsetof(TypeRubriqueAutorisation, AutCompetence) == 22 &&
              offsetof(TypeRubriqueAutorisation, AutInfos) == 34);

// One rubric per connection mode, indexed by TypeModeConnectionPersonnel.
using TypeModeAutorisationPersonnel = TypeRubriqueAutorisation[MCP_Net + 1];
MK_TYPEINFO_TABLEAU_STATIQUE(TypeModeAutorisationPersonnel, &TypeInfo_TypeRubriqueAutorisation,
                             &TypeInfo_TypeModeConnectionPersonnel);
static_assert(sizeof(TypeModeAutorisationPersonnel) == 74);

// ---- Older stored forms

struct TypeNetAutorisationAbsenceAvant21 {
  Boolean AutoriserSaisie_Absence;
  Boolean ModifierMotifs_Absence;
  Boolean AutoriserSaisie_AbsenceRepas;
  Boolean AutoriserSaisie_AbsenceInternat;
  Boolean AutoriserSaisie_FeuilleAppel;
  Boolean SaisieSimplifiee_FeuilleAppel;
  Boolean AutoriserEnvoi_Courrier;
  Boolean AutoriserEnvoi_SMS;
};
MK_TYPEINFO_RECORD(TypeNetAutorisationAbsenceAvant21,
                   MK_CHAMP(TypeNetAutorisationAbsenceAvant21, AutoriserSaisie_Absence, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetAutorisationAbsenceAvant21, ModifierMotifs_Absence, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetAutorisationAbsenceAvant21, AutoriserSaisie_AbsenceRepas, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetAutorisationAbsenceAvant21, AutoriserSaisie_AbsenceInternat, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetAutorisationAbsenceAvant21, AutoriserSaisie_FeuilleAppel, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetAutorisationAbsenceAvant21, SaisieSimplifiee_FeuilleAppel, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetAutorisationAbsenceAvant21, AutoriserEnvoi_Courrier, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetAutorisationAbsenceAvant21, AutoriserEnvoi_SMS, &TypeInfo_Boolean));
static_assert(sizeof(TypeNetAutorisationAbsenceAvant21) == 8);

struct TypeNetAutorisationVieEtablissementAvant21 {
  Boolean ConsulterActualites;
  Boolean ConsulterAgenda;
  Boolean ConsulterMenus;
};
MK_TYPEINFO_RECORD(TypeNetAutorisationVieEtablissementAvant21,
                   MK_CHAMP(TypeNetAutorisationVieEtablissementAvant21, ConsulterActualites, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetAutorisationVieEtablissementAvant21, ConsulterAgenda, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetAutorisationVieEtablissementAvant21, ConsulterMenus, &TypeInfo_Boolean));
static_assert(sizeof(TypeNetAutorisationVieEtablissementAvant21) == 3);

struct TypeNETRubriqueAutorisationAvant21 {
  Boolean SaisieAutorisee;
  TypeNetAutorisationAbsenceAvant21 AutAbsence;
  TypeNetAutorisationVieEtablissementAvant21 AutVieEtablissement;
  TypeAutorisationCompetencePersonnel AutCompetence;
};
MK_TYPEINFO_RECORD(TypeNETRubriqueAutorisationAvant21,
                   MK_CHAMP(TypeNETRubriqueAutorisationAvant21, SaisieAutorisee, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNETRubriqueAutorisationAvant21, AutAbsence,
                            &TypeInfo_TypeNetAutorisationAbsenceAvant21),
                   MK_CHAMP(TypeNETRubriqueAutorisationAvant21, AutVieEtablissement,
                            &TypeInfo_TypeNetAutorisationVieEtablissementAvant21),
                   MK_CHAMP(TypeNETRubriqueAutorisationAvant21, AutCompetence,
                            &TypeInfo_TypeAutorisationCompetencePersonnel));
static_assert(sizeof(TypeNETRubriqueAutorisationAvant21) == 24 &&
              offsetof(TypeNETRubriqueAutorisationAvant21, AutAbsence) == 1 &&
              offsetof(TypeNETRubriqueAutorisationAvant21, AutVieEtablissement) == 9 &&
              offsetof(TypeNETRubriqueAutorisationAvant21, AutCompetence) == 12);

using TypeNetModeAutorisationPersonnelAvant21 = TypeNETRubriqueAutorisationAvant21[MCP_Net + 1];
MK_TYPEINFO_TABLEAU_STATIQUE(TypeNetModeAutorisationPersonnelAvant21, &TypeInfo_TypeNETRubriqueAutorisationAvant21,
                             &TypeInfo_TypeModeConnectionPersonnel);
static_assert(sizeof(TypeNetModeAutorisationPersonnelAvant21) == 48);

struct TypeNetRubriqueAutorisationAvantTarvik {
  Boolean SaisieAutorisee;
  TypeNetAutorisationAbsenceAvant21 AutAbsence;
  TypeNetAutorisationVieEtablissementAvant21 AutVieEtablissement;
};
MK_TYPEINFO_RECORD(TypeNetRubriqueAutorisationAvantTarvik,
                   MK_CHAMP(TypeNetRubriqueAutorisationAvantTarvik, SaisieAutorisee, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetRubriqueAutorisationAvantTarvik, AutAbsence,
                            &TypeInfo_TypeNetAutorisationAbsenceAvant21),
                   MK_CHAMP(TypeNetRubriqueAutorisationAvantTarvik, AutVieEtablissement,
                            &TypeInfo_TypeNetAutorisationVieEtablissementAvant21));
static_assert(sizeof(TypeNetRubriqueAutorisationAvantTarvik) == 12 &&
              offsetof(TypeNetRubriqueAutorisationAvantTarvik, AutAbsence) == 1 &&
              offsetof(TypeNetRubriqueAutorisationAvantTarvik, AutVieEtablissement) == 9);

using TypeNetModeAutorisationPersonnelAvantTarvik = TypeNetRubriqueAutorisationAvantTarvik[MCP_Net + 1];
MK_TYPEINFO_TABLEAU_STATIQUE(TypeNetModeAutorisationPersonnelAvantTarvik,
                             &TypeInfo_TypeNetRubriqueAutorisationAvantTarvik, &TypeInfo_TypeModeConnectionPersonnel);
static_assert(sizeof(TypeNetModeAutorisationPersonnelAvantTarvik) == 24);

// ---- Operations

// The defaults of one mode's rubric in ARubriques: its absence, school-life
// and competence rights cleared, then absence entry, meal-absence entry,
// roll-call entry and news reading granted for MCP_Viramel, roll-call entry
// and news reading for MCP_Net. SaisieAutorisee, AutPunition and AutInfos
// are left as they are. A mode outside the enumeration raises ERangeError.
void InitialiserRubrique(TypeModeAutorisationPersonnel& ARubriques, TypeModeConnectionPersonnel AMode);

// The older forms as the current rubric: the rights they held are copied,
// every right they did not have is False.
void ConvertirRubriqueAvant21(const TypeNETRubriqueAutorisationAvant21& AAncienne,
                              TypeRubriqueAutorisation& ARubrique);
void ConvertirRubriqueAvantTarvik(const TypeNetRubriqueAutorisationAvantTarvik& AAncienne,
                                  TypeRubriqueAutorisation& ARubrique);
