#pragma once
// The categories of the news that the establishment publishes on the web.
// Four predefined categories (origins 1 to 4) are kept unique by the
// conditional index on "OrigineCreation" and can be neither modified nor
// deleted; the school's own categories (origin 0) can. Main thread only.
#include <cstdint>

#include "platform/Boolean.h"
#include "tables/common/ModeleTableTrv.h"
#include "tables/communication/Type_OrigineCreationInternetCategorie.h"

class TXiFichierExterne;

struct TypeInternetCategorie {
  uint32_t Ident;
  TypeOrigineCreationInternetCategorie OrigineCreation;
  Chaine Nom;
  // Set by the main server; nothing here reads it.
  Boolean AvecReponse;
  // The news pages show only items of published categories.
  Boolean Publiee;
  uint32_t NumeroFichierExterne;  // TXiFichierExterne, the picture; 0 for none
};
MK_TYPEINFO_RECORD(TypeInternetCategorie, MK_CHAMP(TypeInternetCategorie, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeInternetCategorie, OrigineCreation, &TypeInfo_TypeOrigineCreationInternetCategorie),
                   MK_CHAMP(TypeInternetCategorie, Nom, &TypeInfo_String),
                   MK_CHAMP(TypeInternetCategorie, AvecReponse, &TypeInfo_Boolean),
                   MK_CHAMP(TypeInternetCategorie, Publiee, &TypeInfo_Boolean),
                   MK_CHAMP(TypeInternetCategorie, NumeroFichierExterne, &TypeInfo_Cardinal));
MK_DECLARER_ARTICLE(TypeInternetCategorie);

class TXiInternetCategorie_Base : public TXiClientServeur<TypeInternetCategorie> {
  MK_CLASSE(TXiInternetCategorie_Base);

 public:
  explicit TXiInternetCategorie_Base(TXiFichierExterne* AFichiersExternes);

  // The picture, 0 allowed.
  void DeclarerReferences() override;
  virtual TypeModeIndexation ModeIndexationOrigineCreation(const TypeInternetCategorie& AArticle) = 0;

  TXiFichierExterne* FFichiersExternes;
  TIndexComparaison<TypeInternetCategorie>* FIndexNom;                   // 1, unique
  TIndexComparaison<TypeInternetCategorie>* FIndexOrigineCreation;       // 2, conditional: predefined rows
  TIndexComparaison<TypeInternetCategorie>* FIndexNumeroFichierExterne;  // 3
};

class TXiInternetCategorie : public TXiInternetCategorie_Base {
  MK_CLASSE(TXiInternetCategorie);

 public:
  explicit TXiInternetCategorie(TXiFichierExterne* AFichiersExternes);

  // Unique for the predefined origins (1 to 4), left out otherwise.
  TypeModeIndexation ModeIndexationOrigineCreation(const TypeInternetCategorie& AArticle) override;
  // Cleared, origin OCIC_Utilisateur.
  void InitialiserArticle(TypeInternetCategorie& AArticle) override;
  // True only for an existing category of origin OCIC_Utilisateur.
  bool EstModifiable(uint32_t ANumero) override;
  bool EstSupprimable(uint32_t ANumero) override;
};
