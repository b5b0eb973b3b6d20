#pragma once
// The coefficient of a subject in the general average, for a class (or none),
// a grading period, and optionally a coefficient set or a simulation. One row
// per subject, simulation, set, class and period; 1.00 for a new row. No
// restriction. Main thread only.
#include <cstdint>

#include "foundation/TypeListe.h"
#include "tables/common/ModeleTableTrv.h"
#include "tables/types/Type_Note.h"

class TXiClasse;
class TXiJeuCoefficient;
class TXiMatiere;
class TXiPeriodeNotation;
class TXiSimulation;

struct TypeCoefficientGeneral {
  uint32_t Ident;
  uint32_t NumeroMatiere;          // required
  uint32_t NumeroSimulation;       // 0 for none
  uint32_t NumeroJeuCoefficient;   // 0 for none
  uint32_t NumeroClasse;           // 0 for none
  uint32_t NumeroPeriodeNotation;  // required
  TypeNote Coefficient;            // mark-format word read without sign
};
MK_TYPEINFO_RECORD(TypeCoefficientGeneral, MK_CHAMP(TypeCoefficientGeneral, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeCoefficientGeneral, NumeroMatiere, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeCoefficientGeneral, NumeroSimulation, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeCoefficientGeneral, NumeroJeuCoefficient, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeCoefficientGeneral, NumeroClasse, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeCoefficientGeneral, NumeroPeriodeNotation, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeCoefficientGeneral, Coefficient, &TypeInfo_Word));
MK_DECLARER_ARTICLE(TypeCoefficientGeneral);

class TXiCoefficientGeneral_Base : public TXiClientServeur<TypeCoefficientGeneral> {
  MK_CLASSE(TXiCoefficientGeneral_Base);

 public:
  TXiCoefficientGeneral_Base(TXiClasse* AClasses, TXiSimulation* ASimulations, TXiPeriodeNotation* APeriodesNotation,
                             TXiMatiere* AMatieres, TXiJeuCoefficient* AJeuxCoefficient);

  void DeclarerReferences() override;

  TXiClasse* FClasses;
  TXiSimulation* FSimulations;
  TXiPeriodeNotation* FPeriodesNotation;
  TXiMatiere* FMatieres;
  TXiJeuCoefficient* FJeuxCoefficient;
  TIndexComparaison<TypeCoefficientGeneral>* FIndexCle;                         // unique
  TIndexComparaison<TypeCoefficientGeneral>* FIndexMatiereSimulation;           // non-unique
  TIndexComparaison<TypeCoefficientGeneral>* FIndexSimulationMatiere;           // non-unique
  TIndexComparaison<TypeCoefficientGeneral>* FIndexMatiereClasseJeuSimulation;  // non-unique
  TIndexComparaison<TypeCoefficientGeneral>* FIndexClasseMatiereJeu;            // non-unique
  TIndexComparaison<TypeCoefficientGeneral>* FIndexJeuMatiere;                  // non-unique
  TIndexComparaison<TypeCoefficientGeneral>* FIndexPeriodeClasse;               // non-unique
};

class TXiCoefficientGeneral : public TXiCoefficientGeneral_Base {
  MK_CLASSE(TXiCoefficientGeneral);

 public:
  TXiCoefficientGeneral(TXiClasse* AClasses, TXiSimulation* ASimulations, TXiPeriodeNotation* APeriodesNotation,
                        TXiMatiere* AMatieres, TXiJeuCoefficient* AJeuxCoefficient);

  // Coefficient 1.00, no set.
  void InitialiserArticle(TypeCoefficientGeneral& AArticle) override;
  using TXiCoefficientGeneral_Base::InitialiserArticle;

  TypeListeCardinal NumerosCoefficientsDeClasse(uint32_t ANumeroClasse);
  TypeListeCardinal NumerosCoefficientsDeJeu(uint32_t ANumeroJeuCoefficient);
  TypeListeCardinal NumerosCoefficientsDeMatiere(uint32_t ANumeroMatiere);
  TypeListeCardinal NumerosCoefficientsDePeriode(uint32_t ANumeroPeriode);
  TypeListeCardinal NumerosCoefficientsDeSimulation(uint32_t ANumeroSimulation);
};
