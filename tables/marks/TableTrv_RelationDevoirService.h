#pragma once
// The links of assessments with the services they count in, each with its
// main grading period (the first trimester for a new link) and an optional
// second one. One row per pair. No restriction. Main thread only.
#include <cstdint>

#include "foundation/TypeListe.h"
#include "tables/common/ModeleTableTrv.h"

class TXiDevoir;
class TXiPeriodeNotation;
class TXiService;

struct TypeRelationDevoirService {
  uint32_t Ident;
  uint32_t NumeroDevoir;                     // required
  uint32_t NumeroService;                    // required
  uint32_t NumeroPeriodeNotationPrincipale;  // required
  uint32_t NumeroPeriodeNotationSecondaire;  // 0 for none
};
MK_TYPEINFO_RECORD(TypeRelationDevoirService, MK_CHAMP(TypeRelationDevoirService, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationDevoirService, NumeroDevoir, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationDevoirService, NumeroService, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationDevoirService, NumeroPeriodeNotationPrincipale, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationDevoirService, NumeroPeriodeNotationSecondaire, &TypeInfo_Cardinal));
MK_DECLARER_ARTICLE(TypeRelationDevoirService);

class TXiRelationDevoirService_Base : public TXiClientServeur<TypeRelationDevoirService> {
  MK_CLASSE(TXiRelationDevoirService_Base);

 public:
  TXiRelationDevoirService_Base(TXiDevoir* ADevoirs, TXiService* AServices, TXiPeriodeNotation* APeriodesNotation);

  void DeclarerReferences() override;

  // The link of the pair; 0 when none.
  uint32_t NumeroRelation(uint32_t ANumeroDevoir, uint32_t ANumeroService);
  TypeListeCardinal NumerosRelationsDeService(uint32_t ANumeroService);

  TXiDevoir* FDevoirs;
  TXiService* FServices;
  TXiPeriodeNotation* FPeriodesNotation;
  TIndexComparaison<TypeRelationDevoirService>* FIndexDevoirService;               // unique
  TIndexComparaison<TypeRelationDevoirService>* FIndexServiceDevoir;               // non-unique
  TIndexComparaison<TypeRelationDevoirService>* FIndexServicePeriodePrincipale;    // non-unique
  TIndexComparaison<TypeRelationDevoirService>* FIndexServicePeriodeSecondaire;    // non-unique
  TIndexComparaison<TypeRelationDevoirService>* FIndexPeriodePrincipale;           // non-unique
  TIndexComparaison<TypeRelationDevoirService>* FIndexPeriodeSecondaire;           // non-unique
};

class TXiRelationDevoirService : public TXiRelationDevoirService_Base {
  MK_CLASSE(TXiRelationDevoirService);

 public:
  TXiRelationDevoirService(TXiDevoir* ADevoirs, TXiService* AServices, TXiPeriodeNotation* APeriodesNotation);

  // Main period: the predefined first trimester (0 while it is not known).
  void InitialiserArticle(TypeRelationDevoirService& AArticle) override;
  using TXiRelationDevoirService_Base::InitialiserArticle;

  TypeListeCardinal NumerosRelationsDeDevoir(uint32_t ANumeroDevoir);
  TypeListeCardinal NumerosRelationsDePeriodePrincipale(uint32_t ANumeroPeriode);
  TypeListeCardinal NumerosRelationsDePeriodeSecondaire(uint32_t ANumeroPeriode);
  // The services of the assessment's links, by ascending link key.
  TypeListeCardinal NumerosServicesDeDevoir(uint32_t ANumeroDevoir);
  // The first of them; 0 when the assessment has no link.
  uint32_t NumeroServiceDeDevoir(uint32_t ANumeroDevoir);
};
