#pragma once
// The named coefficient sets of a class for a grading period. One name per
// class and period. No restriction. Main thread only.
#include <cstdint>

#include "foundation/TypeListe.h"
#include "tables/common/ModeleTableTrv.h"

class TXiClasse;
class TXiPeriodeNotation;

struct TypeJeuCoefficient {
  uint32_t Ident;
  uint32_t NumeroClasse;           // required
  uint32_t NumeroPeriodeNotation;  // required
  Chaine Libelle;
};
MK_TYPEINFO_RECORD(TypeJeuCoefficient, MK_CHAMP(TypeJeuCoefficient, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeJeuCoefficient, NumeroClasse, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeJeuCoefficient, NumeroPeriodeNotation, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeJeuCoefficient, Libelle, &TypeInfo_String));
MK_DECLARER_ARTICLE(TypeJeuCoefficient);

class TXiJeuCoefficient_Base : public TXiClientServeur<TypeJeuCoefficient> {
  MK_CLASSE(TXiJeuCoefficient_Base);

 public:
  TXiJeuCoefficient_Base(TXiClasse* AClasses, TXiPeriodeNotation* APeriodesNotation);

  void DeclarerReferences() override;

  TXiClasse* FClasses;
  TXiPeriodeNotation* FPeriodesNotation;
  TIndexComparaison<TypeJeuCoefficient>* FIndexClassePeriodeLibelle;  // unique
  TIndexComparaison<TypeJeuCoefficient>* FIndexPeriode;               // non-unique
};

class TXiJeuCoefficient : public TXiJeuCoefficient_Base {
  MK_CLASSE(TXiJeuCoefficient);

 public:
  TXiJeuCoefficient(TXiClasse* AClasses, TXiPeriodeNotation* APeriodesNotation);

  TypeListeCardinal NumerosJeuxDeClasse(uint32_t ANumeroClasse);
  TypeListeCardinal NumerosJeuxDePeriode(uint32_t ANumeroPeriode);
};
