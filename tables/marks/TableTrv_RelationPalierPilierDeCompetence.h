#pragma once
// The competence pillars assessed at each level of the common base: one row
// per (level, pillar), with the pillar's place within the level
// (OrdreDansPalier, unique in a level) and how it is assessed there. Both
// ends are required references. Main thread only.
#include <cstdint>

#include "platform/TableauDynamique.h"
#include "tables/common/ModeleTableTrv.h"

class TXiPalier;
class TXiPilierDeCompetence;

struct TypeRelationPalierPilierDeCompetence {
  uint32_t Ident;
  uint32_t NumeroPalier;
  uint32_t NumeroPilierDeCompetence;
  // Set from the reference file.
  Boolean LectureSeule;
  // The pillar's competences use sub-items at this level.
  Boolean AvecSousItems;
  // Reference of the pillar in the official bulletin.
  Chaine ReferenceBO;
  Boolean AvecValidationDomaine;
  // Written by the import of the common-base reference.
  Boolean DepuisXML;
  int32_t OrdreDansPalier;
  // External identifier; empty when none.
  Chaine IdLPC;
  // Code of the pillar at this level in the NOTANET export.
  Chaine CodeNOTANET;
};
MK_TYPEINFO_RECORD(TypeRelationPalierPilierDeCompetence,
                   MK_CHAMP(TypeRelationPalierPilierDeCompetence, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationPalierPilierDeCompetence, NumeroPalier, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationPalierPilierDeCompetence, NumeroPilierDeCompetence, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationPalierPilierDeCompetence, LectureSeule, &TypeInfo_Boolean),
                   MK_CHAMP(TypeRelationPalierPilierDeCompetence, AvecSousItems, &TypeInfo_Boolean),
                   MK_CHAMP(TypeRelationPalierPilierDeCompetence, ReferenceBO, &TypeInfo_String),
                   MK_CHAMP(TypeRelationPalierPilierDeCompetence, AvecValidationDomaine, &TypeInfo_Boolean),
                   MK_CHAMP(TypeRelationPalierPilierDeCompetence, DepuisXML, &TypeInfo_Boolean),
                   MK_CHAMP(TypeRelationPalierPilierDeCompetence, OrdreDansPalier, &TypeInfo_Integer),
                   MK_CHAMP(TypeRelationPalierPilierDeCompetence, IdLPC, &TypeInfo_String),
                   MK_CHAMP(TypeRelationPalierPilierDeCompetence, CodeNOTANET, &TypeInfo_String));
MK_DECLARER_ARTICLE(TypeRelationPalierPilierDeCompetence);

class TXiRelationPalierPilierDeCompetence_Base : public TXiClientServeur<TypeRelationPalierPilierDeCompetence> {
  MK_CLASSE(TXiRelationPalierPilierDeCompetence_Base);

 public:
  TXiRelationPalierPilierDeCompetence_Base(TXiPalier* APaliers, TXiPilierDeCompetence* APiliers);

  void DeclarerReferences() override;
  // modeUnique for the rows that have an IdLPC.
  virtual TypeModeIndexation ModeIndexationIdLPC(const TypeRelationPalierPilierDeCompetence& AArticle) = 0;

  // The link of a level and a pillar, 0 when none.
  uint32_t NumeroRelation(uint32_t ANumeroPalier, uint32_t ANumeroPilier);
  // The link at that place of the level, 0 when none.
  uint32_t NumeroRelationDOrdre(uint32_t ANumeroPalier, int32_t AOrdreDansPalier);
  // AvecSousItems of the link; False for 0 or a number that designates none.
  bool EstAvecSousItems(uint32_t ANumero) const;
  bool EstAvecSousItemsPalierPilier(uint32_t ANumeroPalier, uint32_t ANumeroPilier);
  // 1 for a level without links, else the highest OrdreDansPalier + 1.
  int32_t ProchainOrdreDansPalier(uint32_t ANumeroPalier);
  // The links of the level "P3" with the pillars of the common base
  // (LANGFRANC, LVE-A2, MATH, INFCOM, HUMAN, CIVIQ, AUTOINI), ascending.
  TCardinalDynArray NumerosRelationsSocleP3();
  // The links both read-only and imported, ascending.
  TCardinalDynArray NumerosRelationsImporteesEnLectureSeule();

  TXiPalier* FPaliers;
  TXiPilierDeCompetence* FPiliers;
  TIndexComparaison<TypeRelationPalierPilierDeCompetence>* FIndexPalierPilier;       // unique
  TIndexComparaison<TypeRelationPalierPilierDeCompetence>* FIndexPilierPalier;       // non-unique
  TIndexComparaison<TypeRelationPalierPilierDeCompetence>* FIndexPalierOrdre;        // unique
  TIndexComparaison<TypeRelationPalierPilierDeCompetence>* FIndexIdLPC;              // conditional: non-empty IdLPC
};

class TXiRelationPalierPilierDeCompetence : public TXiRelationPalierPilierDeCompetence_Base {
  MK_CLASSE(TXiRelationPalierPilierDeCompetence);

 public:
  TXiRelationPalierPilierDeCompetence(TXiPalier* APaliers, TXiPilierDeCompetence* APiliers);

  TypeModeIndexation ModeIndexationIdLPC(const TypeRelationPalierPilierDeCompetence& AArticle) override;

  // The links of a level, by ascending OrdreDansPalier.
  TCardinalDynArray NumerosRelationsDePalier(uint32_t ANumeroPalier);
  // The links of a pillar, by level number.
  TCardinalDynArray NumerosRelationsDePilier(uint32_t ANumeroPilier);
  // The pillars of the level's links by ascending OrdreDansPalier (a link
  // whose pillar is 0 left out).
  TCardinalDynArray NumerosPiliersDePalier(uint32_t ANumeroPalier);
  // The links ("P4", INFCOM), ("P4", LVE-A2) and ("P5", LVE-A2) that exist,
  // ascending.
  TCardinalDynArray NumerosRelationsP4EtP5();
};
