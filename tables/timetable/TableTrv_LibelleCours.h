#pragma once
// The labels that courses may carry ("TD", "TP"...), each unique. Three
// built-in labels, unique in the conditional index on their origin, can be
// neither modified nor deleted. Main thread only.
#include <cstdint>

#include "tables/common/ModeleTableTrv.h"

enum TypeOrigineCreationLibelleCours : uint8_t { OCLC_Utilisateur, OCLC_Pre_General, OCLC_Pre_TD, OCLC_Pre_TP };
MK_TYPEINFO_ENUMERATION(TypeOrigineCreationLibelleCours, u"OCLC_Utilisateur", u"OCLC_Pre_General", u"OCLC_Pre_TD",
                        u"OCLC_Pre_TP");

struct TypeLibelleCours {
  uint32_t Ident;
  TypeOrigineCreationLibelleCours OrigineCreation;
  Chaine Libelle;
};
MK_TYPEINFO_RECORD(TypeLibelleCours, MK_CHAMP(TypeLibelleCours, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeLibelleCours, OrigineCreation, &TypeInfo_TypeOrigineCreationLibelleCours),
                   MK_CHAMP(TypeLibelleCours, Libelle, &TypeInfo_String));
MK_DECLARER_ARTICLE(TypeLibelleCours);

class TXiLibelleCours_Base : public TXiClientServeur<TypeLibelleCours> {
  MK_CLASSE(TXiLibelleCours_Base);

 public:
  TXiLibelleCours_Base();

  virtual TypeModeIndexation ModeIndexationOrigineCreation(const TypeLibelleCours& AArticle) = 0;

  TIndexComparaison<TypeLibelleCours>* FIndexLibelle;          // unique
  TIndexComparaison<TypeLibelleCours>* FIndexOrigineCreation;  // the built-in labels
};

class TXiLibelleCours : public TXiLibelleCours_Base {
  MK_CLASSE(TXiLibelleCours);

 public:
  TXiLibelleCours();

  // Made by a user.
  void InitialiserArticle(TypeLibelleCours& AArticle) override;
  using TXiLibelleCours_Base::InitialiserArticle;
  // False for the built-in labels; True otherwise, a number that designates
  // no label included.
  bool EstModifiable(uint32_t ANumero) override;
  bool EstSupprimable(uint32_t ANumero) override;
  TypeModeIndexation ModeIndexationOrigineCreation(const TypeLibelleCours& AArticle) override;
};
