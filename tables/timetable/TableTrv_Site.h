#pragma once
// The sites of the establishment, each with a unique name and a display
// colour. The principal site (unique in the conditional index on its origin)
// may be renamed but not deleted; the table keeps its number (set by the
// initial-row manager; 0 when the table is built or emptied; it follows
// rollbacks). The unit also gives the text of a typed value for the journal
// lines of the external-file cache. Main thread only.
#include <cstdint>

#include "tables/common/ModeleTableTrv.h"

class TNumerosArticlesReserves;

enum TypeOrigineCreationSite : uint8_t { OCS_Utilisateur, OCS_Pre_Principal };
MK_TYPEINFO_ENUMERATION(TypeOrigineCreationSite, u"OCS_Utilisateur", u"OCS_Pre_Principal");

struct TypeSite {
  uint32_t Ident;
  TypeOrigineCreationSite OrigineCreation;
  Chaine Nom;
  int32_t Couleur;  // colour value 0x00BBGGRR
};
MK_TYPEINFO_RECORD(TypeSite, MK_CHAMP(TypeSite, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeSite, OrigineCreation, &TypeInfo_TypeOrigineCreationSite),
                   MK_CHAMP(TypeSite, Nom, &TypeInfo_String), MK_CHAMP(TypeSite, Couleur, &TypeInfo_Integer));
MK_DECLARER_ARTICLE(TypeSite);

class TXiSite_Base : public TXiClientServeur<TypeSite> {
  MK_CLASSE(TXiSite_Base);

 public:
  TXiSite_Base();

  virtual TypeModeIndexation ModeIndexationOrigineCreation(const TypeSite& AArticle) = 0;

  TIndexComparaison<TypeSite>* FIndexNom;              // unique
  TIndexComparaison<TypeSite>* FIndexOrigineCreation;  // the principal site
};

class TXiSite : public TXiSite_Base {
  MK_CLASSE(TXiSite);

 public:
  TXiSite();

  // Made by a user.
  void InitialiserArticle(TypeSite& AArticle) override;
  using TXiSite_Base::InitialiserArticle;
  // False for the principal site (every site may be modified).
  bool EstSupprimable(uint32_t ANumero) override;
  TypeModeIndexation ModeIndexationOrigineCreation(const TypeSite& AArticle) override;

  uint32_t NumeroSitePrincipal() const;
  void SetNumeroSitePrincipal(uint32_t ANumero);

 private:
  TNumerosArticlesReserves* FSitePrincipal;  // owned by the table (a hook)
};

// The text of the value at AValeur described by ATypeInfo: for an
// enumeration, the name of the value held in its first byte; for a set of
// an enumeration, "[" and the names of its members, ascending, separated by
// ", ", then "]"; "Unknown type" for any other kind; empty without a type
// description (or without a value).
void TexteDeValeurTypee(const void* AValeur, const TTypeInfo* ATypeInfo, Chaine& ATexte);
