#pragma once
// The natures of orientation decisions (apprenticeship, promotion, repeating
// the year...). Five natures are built in: each is held by at most one row,
// found by its origin, and can be neither modified nor deleted. A label
// exists once. Main thread only.
#include <cstdint>

#include "tables/common/ModeleTableTrv.h"

// A scoped enumeration: the levels' origins use the same value names.
enum class TypeOrigineCreationNature : uint8_t {
  OCN_Utilisateur,
  OCN_Pre_Apprentissage,
  OCN_Pre_Passage,
  OCN_Pre_Redoublement,
  OCN_Pre_ReOrientation,
  OCN_Pre_VieActive
};
MK_TYPEINFO_ENUMERATION(TypeOrigineCreationNature, u"OCN_Utilisateur", u"OCN_Pre_Apprentissage", u"OCN_Pre_Passage",
                        u"OCN_Pre_Redoublement", u"OCN_Pre_ReOrientation", u"OCN_Pre_VieActive");

struct TypeNature {
  uint32_t Ident;
  TypeOrigineCreationNature OrigineCreation;
  Chaine Libelle;
  // Rank in displayed lists.
  uint32_t Ordre;
};
MK_TYPEINFO_RECORD(TypeNature, MK_CHAMP(TypeNature, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNature, OrigineCreation, &TypeInfo_TypeOrigineCreationNature),
                   MK_CHAMP(TypeNature, Libelle, &TypeInfo_String), MK_CHAMP(TypeNature, Ordre, &TypeInfo_Cardinal));
MK_DECLARER_ARTICLE(TypeNature);

class TXiNature_Base : public TXiClientServeur<TypeNature> {
  MK_CLASSE(TXiNature_Base);

 public:
  TXiNature_Base();

  // Class of a record in index 3: unique for a built-in origin, out otherwise.
  virtual TypeModeIndexation FiltreIndexConditionnel(const TypeNature& AArticle) = 0;

  // The nature of that label (compared without regard to case), 0 when none.
  uint32_t NumeroDeLibelle(const Chaine& ALibelle);

  TIndexComparaison<TypeNature>* FIndexLibelle;          // 1, unique
  TIndexComparaison<TypeNature>* FIndexOrdreLibelle;     // 2
  TIndexComparaison<TypeNature>* FIndexOrigineCreation;  // 3, conditional
};

class TXiNature : public TXiNature_Base {
  MK_CLASSE(TXiNature);

 public:
  TXiNature();

  TypeModeIndexation FiltreIndexConditionnel(const TypeNature& AArticle) override;
  // A user's nature.
  void InitialiserArticle(TypeNature& AArticle) override;
  using TXiNature_Base::InitialiserArticle;
  // True only for an existing nature made by a user.
  bool EstModifiable(uint32_t ANumero) override;
  bool EstSupprimable(uint32_t ANumero) override;

  // The built-in origin a label stands for (trimmed, compared without regard
  // to case with the translated built-in labels); OCN_Utilisateur when none.
  // For stored rows of old formats, which have no origin.
  static TypeOrigineCreationNature OrigineCreationDeLibelle(const Chaine& ALibelle);
};
