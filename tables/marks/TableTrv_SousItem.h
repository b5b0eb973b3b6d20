#pragma once
// The sub-items (items) detailing a competence, in their order (unique per
// competence), with a label unique per competence, a code unique among the
// rows that have one, and an identifier in the reference file unique over
// all rows. A sub-item may belong to no competence. The teacher or staff
// member that owns a sub-item is a plain number: nothing checks it and it
// holds back no deletion. Main thread only.
#include <cstdint>

#include "platform/TableauDynamique.h"
#include "tables/common/ModeleTableTrv.h"

class TXiCompetence;

struct TypeSousItem {
  uint32_t Ident;
  // 0 allowed.
  uint32_t NumeroCompetence;
  Chaine Libelle;
  // Empty when none.
  Chaine Code;
  // A teacher (TXiProfesseur), a staff member (TXiPersonnel); 0 when none.
  uint32_t NumeroProfesseur;
  uint32_t NumeroPersonnel;
  // Part of the official bulletin's reference.
  Boolean EstReferenceParBO;
  int32_t Ordre;  // within the competence
  Boolean Optionnel;
  // Identifier in the reference file.
  Chaine IdSousItem;
  // Written by the import of the common-base reference.
  Boolean DepuisXML;
};
MK_TYPEINFO_RECORD(TypeSousItem, MK_CHAMP(TypeSousItem, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeSousItem, NumeroCompetence, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeSousItem, Libelle, &TypeInfo_String), MK_CHAMP(TypeSousItem, Code, &TypeInfo_String),
                   MK_CHAMP(TypeSousItem, NumeroProfesseur, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeSousItem, NumeroPersonnel, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeSousItem, EstReferenceParBO, &TypeInfo_Boolean),
                   MK_CHAMP(TypeSousItem, Ordre, &TypeInfo_Integer),
                   MK_CHAMP(TypeSousItem, Optionnel, &TypeInfo_Boolean),
                   MK_CHAMP(TypeSousItem, IdSousItem, &TypeInfo_String),
                   MK_CHAMP(TypeSousItem, DepuisXML, &TypeInfo_Boolean));
MK_DECLARER_ARTICLE(TypeSousItem);

class TXiSousItem_Base : public TXiClientServeur<TypeSousItem> {
  MK_CLASSE(TXiSousItem_Base);

 public:
  explicit TXiSousItem_Base(TXiCompetence* ACompetences);

  void DeclarerReferences() override;
  // modeUnique for the rows that have a Code.
  virtual TypeModeIndexation ModeIndexationCode(const TypeSousItem& AArticle) = 0;

  // 0 at once for an empty code.
  uint32_t NumeroSousItemDeCode(const Chaine& ACode);
  // 0 when none.
  uint32_t NumeroSousItemDOrdre(uint32_t ANumeroCompetence, int32_t AOrdre);
  // The sub-items of a competence by ascending Ordre.
  TCardinalDynArray NumerosSousItemsDeCompetence(uint32_t ANumeroCompetence);

  TXiCompetence* FCompetences;
  TIndexComparaison<TypeSousItem>* FIndexCompetence;         // non-unique
  TIndexComparaison<TypeSousItem>* FIndexLibelleCompetence;  // unique
  TIndexComparaison<TypeSousItem>* FIndexCode;               // conditional: non-empty Code
  TIndexComparaison<TypeSousItem>* FIndexCompetenceOrdre;    // unique
  TIndexComparaison<TypeSousItem>* FIndexIdSousItem;         // unique
  TIndexComparaison<TypeSousItem>* FIndexOrdre;              // non-unique
};

class TXiSousItem : public TXiSousItem_Base {
  MK_CLASSE(TXiSousItem);

 public:
  explicit TXiSousItem(TXiCompetence* ACompetences);

  TypeModeIndexation ModeIndexationCode(const TypeSousItem& AArticle) override;

  // 0 when none.
  uint32_t NumeroSousItemDIdSousItem(const Chaine& AIdSousItem);
  // Same list as NumerosSousItemsDeCompetence.
  TCardinalDynArray NumerosSousItems(uint32_t ANumeroCompetence);
  // Competence after competence of the pillar at the level, their
  // sub-items by ascending Ordre.
  TCardinalDynArray NumerosSousItemsDePilier(uint32_t ANumeroPilier, uint32_t ANumeroPalier);
  // Optionnel of the sub-item; False for 0 or a number that designates none.
  bool EstOptionnel(uint32_t ANumero) const;
  // The element of the sub-item's competence; 0 when the sub-item or its
  // competence cannot be read.
  uint32_t NumeroElementDeSousItem(uint32_t ANumero);
  // The pillar of the sub-item's competence; 0 when none.
  uint32_t NumeroPilierDeSousItem(uint32_t ANumero);
};
