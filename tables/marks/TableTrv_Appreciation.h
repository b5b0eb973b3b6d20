#pragma once
// The appreciations written in a class on a pupil, for a service and a
// grading period, told apart by a rank, each with a trend sign; the pupil,
// the service and the period may each be absent (0). Main thread only.
#include <cstdint>

#include "platform/TableauDynamique.h"
#include "tables/common/ModeleTableTrv.h"
#include "tables/marks/Type_Evolution.h"

class TXiClasse;
class TXiEleve;
class TXiPeriodeNotation;
class TXiService;

struct TypeAppreciation {
  uint32_t Ident;
  uint32_t NumeroEleve;  // 0 none
  uint32_t NumeroClasse;
  uint32_t NumeroService;          // 0 none
  uint32_t NumeroPeriodeNotation;  // 0 none
  uint32_t Rang;
  Chaine Intitule;
  TypeEvolution Evolution;
};
MK_TYPEINFO_RECORD(TypeAppreciation, MK_CHAMP(TypeAppreciation, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeAppreciation, NumeroEleve, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeAppreciation, NumeroClasse, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeAppreciation, NumeroService, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeAppreciation, NumeroPeriodeNotation, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeAppreciation, Rang, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeAppreciation, Intitule, &TypeInfo_String),
                   MK_CHAMP(TypeAppreciation, Evolution, &TypeInfo_TypeEvolution));
MK_DECLARER_ARTICLE(TypeAppreciation);

class TXiAppreciation_Base : public TXiClientServeur<TypeAppreciation> {
  MK_CLASSE(TXiAppreciation_Base);

 public:
  TXiAppreciation_Base(TXiClasse* AClasses, TXiEleve* AEleves, TXiPeriodeNotation* APeriodesNotation,
                       TXiService* AServices);

  // The class not null; pupil, period and service 0 allowed.
  void DeclarerReferences() override;

  // 0 when none.
  uint32_t NumeroAppreciation(uint32_t ANumeroEleve, uint32_t ANumeroClasse, uint32_t ANumeroService,
                              uint32_t ANumeroPeriodeNotation, uint32_t ARang);
  // By period, then rank.
  void NumerosAppreciationsDeClasse(uint32_t ANumeroClasse, TCardinalDynArray& ANumeros);
  // By service.
  void NumerosAppreciationsDEleve(uint32_t ANumeroEleve, TCardinalDynArray& ANumeros);
  void NumerosAppreciationsDePeriodeNotation(uint32_t ANumeroPeriodeNotation, TCardinalDynArray& ANumeros);
  void NumerosAppreciationsDeService(uint32_t ANumeroService, TCardinalDynArray& ANumeros);

  TXiClasse* FClasses;
  TXiEleve* FEleves;
  TXiPeriodeNotation* FPeriodesNotation;
  TXiService* FServices;
  TIndexComparaison<TypeAppreciation>* FIndexCle;  // 1, unique
  TIndexComparaison<TypeAppreciation>* FIndexService;
  TIndexComparaison<TypeAppreciation>* FIndexEleveService;
  TIndexComparaison<TypeAppreciation>* FIndexPeriode;
  TIndexComparaison<TypeAppreciation>* FIndexClassePeriodeRang;
};

class TXiAppreciation : public TXiAppreciation_Base {
  MK_CLASSE(TXiAppreciation);

 public:
  TXiAppreciation(TXiClasse* AClasses, TXiEleve* AEleves, TXiPeriodeNotation* APeriodesNotation,
                  TXiService* AServices);
};
