#pragma once
// The natures of a teacher's budget support (BMP, CH, PEPS, SNB, and those
// users add). The four built-in rows are recognised by their origin: each
// built-in origin is held by one row at most, and those rows can be neither
// modified nor deleted. Main thread only.
#include <cstdint>

#include "tables/common/ModeleTableTrv.h"

// One byte. 0 marks a row created by a user; 1 to 4 a built-in row.
enum TypeOrigineCreationNatureSupport : uint8_t {
  OCNS_Utilisateur,
  OCNS_Pre_BMP,
  OCNS_Pre_CH,
  OCNS_Pre_PEPS,
  OCNS_Pre_SNB,
};
MK_TYPEINFO_ENUMERATION(TypeOrigineCreationNatureSupport, u"OCNS_Utilisateur", u"OCNS_Pre_BMP", u"OCNS_Pre_CH",
                        u"OCNS_Pre_PEPS", u"OCNS_Pre_SNB");
static_assert(sizeof(TypeOrigineCreationNatureSupport) == 1);

struct TypeNatureSupport {
  uint32_t Ident;
  TypeOrigineCreationNatureSupport OrigineCreation;
  Chaine Libelle;
};
MK_TYPEINFO_RECORD(TypeNatureSupport, MK_CHAMP(TypeNatureSupport, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNatureSupport, OrigineCreation, &TypeInfo_TypeOrigineCreationNatureSupport),
                   MK_CHAMP(TypeNatureSupport, Libelle, &TypeInfo_String));
MK_DECLARER_ARTICLE(TypeNatureSupport);

class TXiNatureSupport_Base : public TXiClientServeur<TypeNatureSupport> {
  MK_CLASSE(TXiNatureSupport_Base);

 public:
  TXiNatureSupport_Base();

  virtual TypeModeIndexation ModeIndexationOrigineCreation(const TypeNatureSupport& AArticle) = 0;

  TIndexComparaison<TypeNatureSupport>* FIndexLibelle;          // unique
  TIndexComparaison<TypeNatureSupport>* FIndexOrigineCreation;  // the built-in rows
};

class TXiNatureSupport : public TXiNatureSupport_Base {
  MK_CLASSE(TXiNatureSupport);

 public:
  TXiNatureSupport();

  // modeUnique for the built-in origins (1 to 4), modeNonIndexe otherwise.
  TypeModeIndexation ModeIndexationOrigineCreation(const TypeNatureSupport& AArticle) override;
  // False for the built-in rows.
  bool EstModifiable(uint32_t ANumero) override;
  bool EstSupprimable(uint32_t ANumero) override;

  // True when the article exists and its origin is a built-in one.
  bool EstPredefinie(uint32_t ANumero) const;
};
