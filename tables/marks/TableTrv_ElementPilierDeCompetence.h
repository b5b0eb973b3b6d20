#pragma once
// The elements of a competence pillar at a level of the common base, in
// their order (unique per pillar and level). An element may be changed or
// deleted exactly when its pillar may. Main thread only.
#include <cstdint>

#include "platform/TableauDynamique.h"
#include "tables/common/ModeleTableTrv.h"

class TXiPalier;
class TXiPilierDeCompetence;

struct TypeElementPilierDeCompetence {
  uint32_t Ident;
  uint32_t NumeroPilierDeCompetence;
  uint32_t NumeroPalier;
  int32_t Ordre;  // within its pillar and level
  Chaine CodeReference;
  Chaine Libelle;
  // Written by the import of the common-base reference.
  Boolean DepuisXML;
};
MK_TYPEINFO_RECORD(TypeElementPilierDeCompetence, MK_CHAMP(TypeElementPilierDeCompetence, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeElementPilierDeCompetence, NumeroPilierDeCompetence, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeElementPilierDeCompetence, NumeroPalier, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeElementPilierDeCompetence, Ordre, &TypeInfo_Integer),
                   MK_CHAMP(TypeElementPilierDeCompetence, CodeReference, &TypeInfo_String),
                   MK_CHAMP(TypeElementPilierDeCompetence, Libelle, &TypeInfo_String),
                   MK_CHAMP(TypeElementPilierDeCompetence, DepuisXML, &TypeInfo_Boolean));
MK_DECLARER_ARTICLE(TypeElementPilierDeCompetence);

class TXiElementPilierDeCompetence_Base : public TXiClientServeur<TypeElementPilierDeCompetence> {
  MK_CLASSE(TXiElementPilierDeCompetence_Base);

 public:
  TXiElementPilierDeCompetence_Base(TXiPalier* APaliers, TXiPilierDeCompetence* APiliers);

  void DeclarerReferences() override;

  // The element at that place, 0 when none.
  uint32_t NumeroElementDePilierPalierOrdre(uint32_t ANumeroPilier, uint32_t ANumeroPalier, int32_t AOrdre);

  TXiPalier* FPaliers;
  TXiPilierDeCompetence* FPiliers;
  TIndexComparaison<TypeElementPilierDeCompetence>* FIndexPilierPalierOrdre;  // unique
  TIndexComparaison<TypeElementPilierDeCompetence>* FIndexPilier;             // non-unique
  TIndexComparaison<TypeElementPilierDeCompetence>* FIndexPalier;             // non-unique
};

class TXiElementPilierDeCompetence : public TXiElementPilierDeCompetence_Base {
  MK_CLASSE(TXiElementPilierDeCompetence);

 public:
  TXiElementPilierDeCompetence(TXiPalier* APaliers, TXiPilierDeCompetence* APiliers);

  // Those of the element's pillar; False for a number that designates no
  // element.
  bool EstModifiable(uint32_t ANumero) override;
  bool EstSupprimable(uint32_t ANumero) override;

  // The elements of a pillar at a level, by ascending Ordre from order 0.
  TCardinalDynArray NumerosElements(uint32_t ANumeroPilier, uint32_t ANumeroPalier);
  TCardinalDynArray NumerosElementsDePalier(uint32_t ANumeroPalier);
  TCardinalDynArray NumerosElementsDePilier(uint32_t ANumeroPilier);
};
