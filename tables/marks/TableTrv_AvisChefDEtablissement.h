#pragma once
// The opinions that the head of establishment gives on a pupil's exam
// certificate: five built-in ones (unique in the conditional index on
// "OrigineCreation") plus those the school creates. Labels are unique. The
// storage side hands the numbers of the built-in opinions to ProtegerAvis:
// they may be neither changed nor deleted. The protected set is outside the
// table's transactions (a rollback keeps it) and is emptied when the table
// is cleared. Main thread only.
#include <cstdint>

#include "tables/common/ArticlesProteges.h"
#include "tables/common/ModeleTableTrv.h"
#include "tables/marks/Type_OrigineCreationAvisChefDEtablissement.h"

struct TypeAvisChefDEtablissement {
  uint32_t Ident;
  TypeOrigineCreationAvisChefDEtablissement OrigineCreation;
  Chaine Libelle;
  int32_t Ordre;  // display order
  // The opinion may be chosen.
  Boolean Actif;
};
MK_TYPEINFO_RECORD(TypeAvisChefDEtablissement, MK_CHAMP(TypeAvisChefDEtablissement, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeAvisChefDEtablissement, OrigineCreation,
                            &TypeInfo_TypeOrigineCreationAvisChefDEtablissement),
                   MK_CHAMP(TypeAvisChefDEtablissement, Libelle, &TypeInfo_String),
                   MK_CHAMP(TypeAvisChefDEtablissement, Ordre, &TypeInfo_Integer),
                   MK_CHAMP(TypeAvisChefDEtablissement, Actif, &TypeInfo_Boolean));
MK_DECLARER_ARTICLE(TypeAvisChefDEtablissement);

class TXiAvisChefDEtablissement_Base : public TXiClientServeur<TypeAvisChefDEtablissement> {
  MK_CLASSE(TXiAvisChefDEtablissement_Base);

 public:
  TXiAvisChefDEtablissement_Base();

  // modeUnique for OCACDE_TresFavorable to OCACDE_Defavorable.
  virtual TypeModeIndexation ModeIndexationOrigineCreation(const TypeAvisChefDEtablissement& AArticle) = 0;

  TIndexComparaison<TypeAvisChefDEtablissement>* FIndexLibelle;          // unique
  TIndexComparaison<TypeAvisChefDEtablissement>* FIndexOrdre;            // non-unique
  TIndexComparaison<TypeAvisChefDEtablissement>* FIndexOrigineCreation;  // conditional: built-in opinions
};

class TXiAvisChefDEtablissement : public TXiAvisChefDEtablissement_Base {
  MK_CLASSE(TXiAvisChefDEtablissement);

 public:
  TXiAvisChefDEtablissement();

  // False for the protected opinions.
  bool EstModifiable(uint32_t ANumero) override;
  bool EstSupprimable(uint32_t ANumero) override;
  TypeModeIndexation ModeIndexationOrigineCreation(const TypeAvisChefDEtablissement& AArticle) override;

  // The opinion of that label (as the label index compares), 0 when none.
  uint32_t NumeroAvisDeLibelle(const Chaine& ALibelle);
  // The built-in opinion of that origin, 0 when none (and for
  // OCACDE_NonRempli, which no row has in the index).
  uint32_t NumeroAvisDOrigine(TypeOrigineCreationAvisChefDEtablissement AOrigine);
  // Protects an existing opinion (once); nothing for any other number.
  void ProtegerAvis(uint32_t ANumero);

  TArticlesProteges* FArticlesProteges;  // owned by the table (a hook)
};
