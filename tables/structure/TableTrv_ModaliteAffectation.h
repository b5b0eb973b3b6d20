#pragma once
// The assignment modes of a teacher (permanent post, replacement, and those
// users add). The two built-in rows are recognised by their origin: each
// built-in origin is held by one row at most, and those rows can be neither
// modified nor deleted. Main thread only.
#include <cstdint>

#include "tables/common/ModeleTableTrv.h"

// One byte. 0 marks a row created by a user; every other value a built-in row.
enum TypeOrigineCreationModaliteAffectation : uint8_t {
  OCMA_Utilisateur,
  OCMA_Pre_PosteDefinitif,
  OCMA_Pre_Remplacement,
};
MK_TYPEINFO_ENUMERATION(TypeOrigineCreationModaliteAffectation, u"OCMA_Utilisateur", u"OCMA_Pre_PosteDefinitif",
                        u"OCMA_Pre_Remplacement");
static_assert(sizeof(TypeOrigineCreationModaliteAffectation) == 1);

struct TypeModaliteAffectation {
  uint32_t Ident;
  TypeOrigineCreationModaliteAffectation OrigineCreation;
  Chaine Libelle;
};
MK_TYPEINFO_RECORD(TypeModaliteAffectation, MK_CHAMP(TypeModaliteAffectation, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeModaliteAffectation, OrigineCreation, &TypeInfo_TypeOrigineCreationModaliteAffectation),
                   MK_CHAMP(TypeModaliteAffectation, Libelle, &TypeInfo_String));
MK_DECLARER_ARTICLE(TypeModaliteAffectation);

class TXiModaliteAffectation_Base : public TXiClientServeur<TypeModaliteAffectation> {
  MK_CLASSE(TXiModaliteAffectation_Base);

 public:
  TXiModaliteAffectation_Base();

  virtual TypeModeIndexation ModeIndexationOrigineCreation(const TypeModaliteAffectation& AArticle) = 0;

  TIndexComparaison<TypeModaliteAffectation>* FIndexLibelle;          // unique
  TIndexComparaison<TypeModaliteAffectation>* FIndexOrigineCreation;  // the built-in rows
};

class TXiModaliteAffectation : public TXiModaliteAffectation_Base {
  MK_CLASSE(TXiModaliteAffectation);

 public:
  TXiModaliteAffectation();

  // modeUnique for the built-in origins (1 and 2), modeNonIndexe otherwise.
  TypeModeIndexation ModeIndexationOrigineCreation(const TypeModaliteAffectation& AArticle) override;
  // A user row.
  void InitialiserArticle(TypeModaliteAffectation& AArticle) override;
  using TXiModaliteAffectation_Base::InitialiserArticle;
  // False for the built-in rows.
  bool EstModifiable(uint32_t ANumero) override;
  bool EstSupprimable(uint32_t ANumero) override;

  // True when the article exists and its origin is a built-in one.
  bool EstPredefinie(uint32_t ANumero) const;
};
