#pragma once
// The teaching services of the next-year forecast: one subject in one
// forecast class, with its election modality, weighting, discipline,
// headcount and three weekly durations (whole class, split halves, reduced
// groups). Services form trees: a root designates itself as its father
// (NumeroServicePere), a child designates its father, and a service whose
// father is 0 has no root. A service may be aligned with others through a
// subject row of an alignment (NumeroAlignementMatiere). Finders give 0,
// False, the zero duration or an empty result for numbers that designate no
// service. No restriction, no built-in row. Main thread only.
#include <cstdint>

#include "foundation/Duree.h"
#include "foundation/TypeEnsemble.h"
#include "foundation/TypeListe.h"
#include "tables/common/ModeleTableTrv.h"
#include "tables/types/Type_ModaliteDElection.h"
#include "tables/forecast/Type_GenreDureePrev.h"

class TXiAlignementMatierePrevisionnel;
class TXiClassePrev;
class TXiDiscipline;
class TXiMatiere;
class TXiPonderation;

struct TypeServicePrevisionnel {
  uint32_t Ident;
  // A father service, the kind that can head child services (a new service
  // is one).
  Boolean EstPere;
  // A grouping of services.
  Boolean EstRegroupement;
  Boolean Desactive;
  uint32_t NombreDeFils;
  // The alignment subject row that aligns the service
  // (TXiAlignementMatierePrevisionnel), 0 when not aligned.
  uint32_t NumeroAlignementMatiere;
  // The father (this table): the service itself for a root, 0 for none.
  uint32_t NumeroServicePere;
  uint32_t NumeroDiscipline;  // TXiDiscipline, 0 for none
  uint32_t NumeroClassePrev;  // TXiClassePrev
  uint32_t NumeroMatiere;     // TXiMatiere
  uint32_t Effectif;
  TypeDuree DureeClasse;
  TypeDuree DureeDedoublee;
  TypeDuree DureeReduite;
  uint32_t NumeroPonderation;  // TXiPonderation, 0 for none
  TypeModaliteDElection ModaliteDElection;
  // Created by hand, not generated.
  Boolean CreationManuelle;
};
MK_TYPEINFO_RECORD(TypeServicePrevisionnel, MK_CHAMP(TypeServicePrevisionnel, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeServicePrevisionnel, EstPere, &TypeInfo_Boolean),
                   MK_CHAMP(TypeServicePrevisionnel, EstRegroupement, &TypeInfo_Boolean),
                   MK_CHAMP(TypeServicePrevisionnel, Desactive, &TypeInfo_Boolean),
                   MK_CHAMP(TypeServicePrevisionnel, NombreDeFils, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeServicePrevisionnel, NumeroAlignementMatiere, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeServicePrevisionnel, NumeroServicePere, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeServicePrevisionnel, NumeroDiscipline, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeServicePrevisionnel, NumeroClassePrev, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeServicePrevisionnel, NumeroMatiere, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeServicePrevisionnel, Effectif, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeServicePrevisionnel, DureeClasse, &TypeInfo_TypeDuree),
                   MK_CHAMP(TypeServicePrevisionnel, DureeDedoublee, &TypeInfo_TypeDuree),
                   MK_CHAMP(TypeServicePrevisionnel, DureeReduite, &TypeInfo_TypeDuree),
                   MK_CHAMP(TypeServicePrevisionnel, NumeroPonderation, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeServicePrevisionnel, ModaliteDElection, &TypeInfo_TypeModaliteDElection),
                   MK_CHAMP(TypeServicePrevisionnel, CreationManuelle, &TypeInfo_Boolean));
MK_DECLARER_ARTICLE(TypeServicePrevisionnel);

class TXiServicePrevisionnel_Base : public TXiClientServeur<TypeServicePrevisionnel> {
  MK_CLASSE(TXiServicePrevisionnel_Base);

 public:
  TXiServicePrevisionnel_Base(TXiAlignementMatierePrevisionnel* AAlignementsMatieres, TXiClassePrev* AClassesPrev,
                              TXiDiscipline* ADisciplines, TXiMatiere* AMatieres, TXiPonderation* APonderations);

  void DeclarerReferences() override;

  // The services whose field of that name equals the argument, in the order
  // of their index (ascending for equal keys).
  TypeListeCardinal NumerosServicesDAlignementMatiere(uint32_t ANumeroAlignementMatiere);
  TypeListeCardinal NumerosServicesDeDiscipline(uint32_t ANumeroDiscipline);
  TypeListeCardinal NumerosServicesDeMatiere(uint32_t ANumeroMatiere);
  TypeListeCardinal NumerosServicesDePonderation(uint32_t ANumeroPonderation);
  // The services of the forecast class, by subject.
  TypeListeCardinal NumerosServicesDeClassePrev(uint32_t ANumeroClassePrev);

  // DureeClasse + DureeDedoublee + DureeReduite; zero when the service does
  // not exist.
  void DureeTotaleDeService(uint32_t ANumero, TypeDuree& ADuree);
  // TXiServicePrevisionnel::EstPereAvecDuree of the service's record; False
  // when it does not exist.
  bool EstServicePereAvecDuree(uint32_t ANumero);

  TXiAlignementMatierePrevisionnel* FAlignementsMatieres;
  TXiClassePrev* FClassesPrev;
  TXiDiscipline* FDisciplines;
  TXiMatiere* FMatieres;
  TXiPonderation* FPonderations;
  // !EstPere, NumeroClassePrev, NumeroMatiere, ModaliteDElection
  TIndexComparaison<TypeServicePrevisionnel>* FIndexPereClasseMatiereModalite;
  // NumeroDiscipline, NumeroClassePrev, !DureeClasse
  TIndexComparaison<TypeServicePrevisionnel>* FIndexDisciplineClasseDuree;
  // NumeroClassePrev, NumeroMatiere
  TIndexComparaison<TypeServicePrevisionnel>* FIndexClasseMatiere;
  // NumeroDiscipline, NumeroClassePrev, NumeroMatiere
  TIndexComparaison<TypeServicePrevisionnel>* FIndexDisciplineClasseMatiere;
  // NumeroMatiere, NumeroClassePrev, Desactive
  TIndexComparaison<TypeServicePrevisionnel>* FIndexMatiereClasseDesactive;
  // NumeroAlignementMatiere
  TIndexComparaison<TypeServicePrevisionnel>* FIndexAlignementMatiere;
  // !EstRegroupement, !EstPere, NumeroClassePrev, NumeroMatiere, ModaliteDElection
  TIndexComparaison<TypeServicePrevisionnel>* FIndexRegroupementPereClasseMatiereModalite;
  // NumeroPonderation
  TIndexComparaison<TypeServicePrevisionnel>* FIndexPonderation;
  // NumeroServicePere
  TIndexComparaison<TypeServicePrevisionnel>* FIndexServicePere;
};

class TXiServicePrevisionnel : public TXiServicePrevisionnel_Base {
  MK_CLASSE(TXiServicePrevisionnel);

 public:
  TXiServicePrevisionnel(TXiAlignementMatierePrevisionnel* AAlignementsMatieres, TXiClassePrev* AClassesPrev,
                         TXiDiscipline* ADisciplines, TXiMatiere* AMatieres, TXiPonderation* APonderations);

  // A father service with the default weighting of the weighting table, no
  // discipline, no modality, not created by hand; every other field zero.
  void InitialiserArticle(TypeServicePrevisionnel& AArticle) override;
  using TXiServicePrevisionnel_Base::InitialiserArticle;

  // ---- Lists
  // NumerosServicesDeClassePrev; with ARacinesSeulement, only the fathers
  // (EstPere) that are roots (their own father).
  TypeListeCardinal NumerosServicesDeClassePrevParMatiere(uint32_t ANumeroClassePrev, bool ARacinesSeulement);
  // The services of every subject row of the alignment, ascending, each once.
  TypeEnsembleCardinal NumerosServicesDAlignement(uint32_t ANumeroAlignementPrev);
  int32_t NombreServicesDAlignement(uint32_t ANumeroAlignementPrev);
  int32_t NombreServicesDAlignementMatiere(uint32_t ANumeroAlignementMatiere);
  // The services of the service's alignment (through its subject row), or
  // the service alone when it is not aligned; empty when it does not exist.
  void NumerosServicesAlignesAvec(uint32_t ANumero, TypeEnsembleCardinal& AEnsemble);
  int32_t NombreServicesAlignesAvec(uint32_t ANumero);

  // ---- Single values and tests
  // The root of the service's tree; 0 when a service of the chain does not
  // exist, or when the chain loops without reaching a root.
  uint32_t NumeroServiceRacine(uint32_t ANumero);
  // NumeroServiceRacine gives the service itself.
  bool EstServiceRacine(uint32_t ANumero);
  // The alignment of the service, read through its subject row; 0 when the
  // service does not exist, is not aligned or its row does not exist.
  uint32_t NumeroAlignementPrevDeService(uint32_t ANumero);
  // The duration of that kind; zero when the service does not exist.
  void DureeDeService(TypeGenreDureePrev AGenreDuree, uint32_t ANumero, TypeDuree& ADuree);
  // DureeClasse + DureeDedoublee + DureeReduite of the record.
  static void DureeTotale(const TypeServicePrevisionnel& ARecord, TypeDuree& ADuree);
  // False for a father; otherwise the total duration is greater than 0.
  static bool EstAvecDuree(const TypeServicePrevisionnel& ARecord);
  // False when deactivated; otherwise EstAvecDuree.
  static bool EstActifAvecDuree(const TypeServicePrevisionnel& ARecord);
  // A father, not a grouping, not deactivated, whose total duration is
  // greater than 0.
  static bool EstPereAvecDuree(const TypeServicePrevisionnel& ARecord);
};
