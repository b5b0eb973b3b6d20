#pragma once
// The mentions a pupil's report may carry (congratulations, encouragements,
// warnings), four of them built in (each origin held by at most one
// mention); labels are unique. The default-row manager of the storage
// layer inserts the built-in ones. Main thread only.
#include <cstdint>

#include "tables/common/ModeleTableTrv.h"

enum TypeOrigineCreationMention : uint8_t {
  OCMent_Utilisateur,
  OCMent_Expl_Felicitations,
  OCMent_Expl_Encouragements,
  OCMent_Expl_AvertissementDeTravail,
  OCMent_Expl_AvertissementDeConduite
};
MK_TYPEINFO_ENUMERATION(TypeOrigineCreationMention, u"OCMent_Utilisateur", u"OCMent_Expl_Felicitations",
                        u"OCMent_Expl_Encouragements", u"OCMent_Expl_AvertissementDeTravail",
                        u"OCMent_Expl_AvertissementDeConduite");

struct TypeMention {
  uint32_t Ident;
  Chaine Libelle;
  TypeOrigineCreationMention OrigineCreation;
};
MK_TYPEINFO_RECORD(TypeMention, MK_CHAMP(TypeMention, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeMention, Libelle, &TypeInfo_String),
                   MK_CHAMP(TypeMention, OrigineCreation, &TypeInfo_TypeOrigineCreationMention));
MK_DECLARER_ARTICLE(TypeMention);

class TXiMention_Base : public TXiClientServeur<TypeMention> {
  MK_CLASSE(TXiMention_Base);

 public:
  TXiMention_Base();

  // Class of a record in index 2: unique for a built-in origin, out otherwise.
  virtual TypeModeIndexation FiltreIndexConditionnel(const TypeMention& AArticle) = 0;

  TIndexComparaison<TypeMention>* FIndexLibelle;          // 1, unique
  TIndexComparaison<TypeMention>* FIndexOrigineCreation;  // 2, conditional
};

class TXiMention : public TXiMention_Base {
  MK_CLASSE(TXiMention);

 public:
  TXiMention();

  TypeModeIndexation FiltreIndexConditionnel(const TypeMention& AArticle) override;
  // Every existing mention, built in or not, may change or go (the school
  // may change example rows); False for a number that designates none.
  bool EstModifiable(uint32_t ANumero) override;
  bool EstSupprimable(uint32_t ANumero) override;

  // The built-in origin a label stands for (compared untrimmed, without
  // regard to case, with the translated built-in labels); OCMent_Utilisateur
  // when none.
  static TypeOrigineCreationMention OrigineCreationDeLibelle(const Chaine& ALibelle);
};
