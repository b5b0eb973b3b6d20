#pragma once
// The levels of the common base (paliers) on which the competence pillars
// are assessed; the built-in ones are coded "P1" to "P5". Labels, codes and
// display orders are unique; the external identifier (IdLPC) is unique
// among the rows that have one. The root of the competence framework: the
// level-pillar links, elements, competences and sub-items hang below it.
// Main thread only.
#include <cstdint>

#include "platform/TableauDynamique.h"
#include "tables/common/ModeleTableTrv.h"

inline constexpr const char16_t* cCodePalierP1 = u"P1";
inline constexpr const char16_t* cCodePalierP2 = u"P2";
inline constexpr const char16_t* cCodePalierP3 = u"P3";
inline constexpr const char16_t* cCodePalierP4 = u"P4";
inline constexpr const char16_t* cCodePalierP5 = u"P5";

struct TypePalier {
  uint32_t Ident;
  Chaine Libelle;
  Chaine Code;
  int32_t Ordre;  // display order
  Chaine EquivalenceCadreEuropeen;
  // Written by the import of the common-base reference.
  Boolean DepuisXML;
  // External identifier; empty when none.
  Chaine IdLPC;
};
MK_TYPEINFO_RECORD(TypePalier, MK_CHAMP(TypePalier, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypePalier, Libelle, &TypeInfo_String), MK_CHAMP(TypePalier, Code, &TypeInfo_String),
                   MK_CHAMP(TypePalier, Ordre, &TypeInfo_Integer),
                   MK_CHAMP(TypePalier, EquivalenceCadreEuropeen, &TypeInfo_String),
                   MK_CHAMP(TypePalier, DepuisXML, &TypeInfo_Boolean),
                   MK_CHAMP(TypePalier, IdLPC, &TypeInfo_String));
MK_DECLARER_ARTICLE(TypePalier);

class TXiPalier_Base : public TXiClientServeur<TypePalier> {
  MK_CLASSE(TXiPalier_Base);

 public:
  TXiPalier_Base();

  // modeUnique for the rows that have an IdLPC.
  virtual TypeModeIndexation ModeIndexationIdLPC(const TypePalier& AArticle) = 0;

  TIndexComparaison<TypePalier>* FIndexLibelle;  // unique
  TIndexComparaison<TypePalier>* FIndexCode;     // unique
  TIndexComparaison<TypePalier>* FIndexOrdre;    // unique
  TIndexComparaison<TypePalier>* FIndexIdLPC;    // conditional: non-empty IdLPC
};

class TXiPalier : public TXiPalier_Base {
  MK_CLASSE(TXiPalier);

 public:
  TXiPalier();

  // True only for an existing level.
  bool EstModifiable(uint32_t ANumero) override;
  TypeModeIndexation ModeIndexationIdLPC(const TypePalier& AArticle) override;

  // 0 when none.
  uint32_t NumeroPalierDeCode(const Chaine& ACode);
  uint32_t NumeroPalierDOrdre(int32_t AOrdre);
  // Empty for 0 or a number that designates no level.
  Chaine LibellePalier(uint32_t ANumero) const;
  uint32_t NumeroPalierP1();
  uint32_t NumeroPalierP2();
  uint32_t NumeroPalierP3();
  uint32_t NumeroPalierP4();
  uint32_t NumeroPalierP5();
  // ANumero is an existing level (never 0) and the level of that code.
  bool EstPalierP1(uint32_t ANumero);
  bool EstPalierP2(uint32_t ANumero);
  bool EstPalierP3(uint32_t ANumero);
  bool EstPalierP4(uint32_t ANumero);
  bool EstPalierP2P3OuP4(uint32_t ANumero);
  // Every level, by ascending Ordre.
  TCardinalDynArray GetNumerosPaliersParOrdre();

 private:
  bool EstPalierDeCode(uint32_t ANumero, const char16_t* ACode);
};
