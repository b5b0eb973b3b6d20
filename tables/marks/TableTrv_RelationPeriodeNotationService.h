#pragma once
// The links of services with grading periods: the averaging options of a
// service in a period (active, by sub-subject, bonuses, coefficients,
// roundings, hours, ECTS credits in thousandths). One row per pair. A
// service with both a class and a group follows the link of its group-only
// twin. Main thread only.
#include <cstdint>

#include "foundation/TypeListe.h"
#include "tables/common/ModeleTableTrv.h"
#include "tables/types/Type_Arrondi.h"
#include "tables/types/Type_Note.h"

class TXiPeriodeNotation;
class TXiService;

struct TypeRelationPeriodeNotationService {
  uint32_t Ident;
  uint32_t NumeroService;
  uint32_t NumeroPeriodeNotation;  // 0 allowed
  Boolean PeriodeActive;
  Boolean MoyenneParSousMatiere;
  Boolean AvecBonus;
  Boolean UniquementNotesSupA10;
  Boolean RefBulletinSurLaClasse;
  // Mark-format words read without sign (1.00 is 256).
  TypeNote CoefficientService;
  TypeNote CoefficientNoteHaute;
  TypeNote CoefficientNoteBasse;
  Type_Arrondi::TypeArrondi Arrondi;
  Type_Arrondi::TypeArrondi ArrondiMoyClasseGroupe;
  uint32_t VolumeHoraire;
  // In thousandths.
  int32_t NombreECTS;
};
MK_TYPEINFO_RECORD(TypeRelationPeriodeNotationService,
                   MK_CHAMP(TypeRelationPeriodeNotationService, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationPeriodeNotationService, NumeroService, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationPeriodeNotationService, NumeroPeriodeNotation, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationPeriodeNotationService, PeriodeActive, &TypeInfo_Boolean),
                   MK_CHAMP(TypeRelationPeriodeNotationService, MoyenneParSousMatiere, &TypeInfo_Boolean),
                   MK_CHAMP(TypeRelationPeriodeNotationService, AvecBonus, &TypeInfo_Boolean),
                   MK_CHAMP(TypeRelationPeriodeNotationService, UniquementNotesSupA10, &TypeInfo_Boolean),
                   MK_CHAMP(TypeRelationPeriodeNotationService, RefBulletinSurLaClasse, &TypeInfo_Boolean),
                   MK_CHAMP(TypeRelationPeriodeNotationService, CoefficientService, &TypeInfo_Word),
                   MK_CHAMP(TypeRelationPeriodeNotationService, CoefficientNoteHaute, &TypeInfo_Word),
                   MK_CHAMP(TypeRelationPeriodeNotationService, CoefficientNoteBasse, &TypeInfo_Word),
                   MK_CHAMP(TypeRelationPeriodeNotationService, Arrondi, &Type_Arrondi::TypeInfo_TypeArrondi),
                   MK_CHAMP(TypeRelationPeriodeNotationService, ArrondiMoyClasseGroupe,
                            &Type_Arrondi::TypeInfo_TypeArrondi),
                   MK_CHAMP(TypeRelationPeriodeNotationService, VolumeHoraire, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationPeriodeNotationService, NombreECTS, &TypeInfo_Integer));
MK_DECLARER_ARTICLE(TypeRelationPeriodeNotationService);

class TXiRelationPeriodeNotationService_Base : public TXiClientServeur<TypeRelationPeriodeNotationService> {
  MK_CLASSE(TXiRelationPeriodeNotationService_Base);

 public:
  TXiRelationPeriodeNotationService_Base(TXiPeriodeNotation* APeriodesNotation, TXiService* AServices);

  void DeclarerReferences() override;

  // The link of the pair (index 1); 0 when none.
  uint32_t NumeroRelation(uint32_t ANumeroPeriode, uint32_t ANumeroService);
  // The service's links (index 2).
  TypeListeCardinal NumerosRelationsDeService(uint32_t ANumeroService);

  TXiPeriodeNotation* FPeriodesNotation;
  TXiService* FServices;
  TIndexComparaison<TypeRelationPeriodeNotationService>* FIndexPeriodeService;  // unique
  TIndexComparaison<TypeRelationPeriodeNotationService>* FIndexServicePeriode;  // non-unique
};

class TXiRelationPeriodeNotationService : public TXiRelationPeriodeNotationService_Base {
  MK_CLASSE(TXiRelationPeriodeNotationService);

 public:
  TXiRelationPeriodeNotationService(TXiPeriodeNotation* APeriodesNotation, TXiService* AServices);

  // Active, coefficients 1.00, no rounding, no bonus.
  void InitialiserArticle(TypeRelationPeriodeNotationService& AArticle) override;
  using TXiRelationPeriodeNotationService_Base::InitialiserArticle;

  // The link that applies to the service: its group-only twin's for a
  // service with both a class and a group, otherwise its own.
  uint32_t NumeroRelationEffective(uint32_t ANumeroPeriode, uint32_t ANumeroService);
  TypeListeCardinal NumerosRelationsDePeriode(uint32_t ANumeroPeriode);
  // The periods of the service's links, in the order of index 2.
  TypeListeCardinal NumerosPeriodesDeService(uint32_t ANumeroService);
  // NombreECTS of the effective link; 0 for period 0 or without a link.
  int32_t NombreECTS(uint32_t ANumeroPeriode, uint32_t ANumeroService);
  // The stored thousandths as a number (1500 gives 1.5).
  static double NombreECTSEnReel(int32_t ANombreECTS);
};
