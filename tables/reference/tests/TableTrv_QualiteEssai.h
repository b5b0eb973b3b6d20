#pragma once
// A sample table unit written to the school table pattern, for the tests of
// the pattern: qualities of a person (Mr, Mrs, Dr and those users add), with
// built-in rows recognised by their origin and protected by a set of numbers,
// a default colour, and exact and accent-insensitive finders by label.
#include "tables/common/ArticlesProteges.h"
#include "tables/common/ModeleTableTrv.h"

enum TypeOrigineCreationQualiteEssai : uint8_t {
  OCQE_Utilisateur,
  OCQE_Pre_Monsieur,
  OCQE_Pre_Madame,
  OCQE_Pre_Docteur,
};
MK_TYPEINFO_ENUMERATION(TypeOrigineCreationQualiteEssai, u"OCQE_Utilisateur", u"OCQE_Pre_Monsieur",
                        u"OCQE_Pre_Madame", u"OCQE_Pre_Docteur");

struct TypeQualiteEssai {
  uint32_t Ident;
  TypeOrigineCreationQualiteEssai OrigineCreation;
  Chaine Libelle;
  uint32_t Couleur;
};
MK_TYPEINFO_RECORD(TypeQualiteEssai, MK_CHAMP(TypeQualiteEssai, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeQualiteEssai, OrigineCreation, &TypeInfo_TypeOrigineCreationQualiteEssai),
                   MK_CHAMP(TypeQualiteEssai, Libelle, &TypeInfo_String),
                   MK_CHAMP(TypeQualiteEssai, Couleur, &TypeInfo_Cardinal));
MK_DECLARER_ARTICLE(TypeQualiteEssai);

class TXiQualiteEssai_Base : public TXiClientServeur<TypeQualiteEssai> {
  MK_CLASSE(TXiQualiteEssai_Base);

 public:
  TXiQualiteEssai_Base();

  virtual TypeModeIndexation ModeIndexationOrigineCreation(const TypeQualiteEssai& AArticle) = 0;

  TIndexComparaison<TypeQualiteEssai>* FIndexLibelle;
  TIndexComparaison<TypeQualiteEssai>* FIndexOrigineCreation;
};

class TXiQualiteEssai : public TXiQualiteEssai_Base {
  MK_CLASSE(TXiQualiteEssai);

 public:
  TXiQualiteEssai();

  TypeModeIndexation ModeIndexationOrigineCreation(const TypeQualiteEssai& AArticle) override;
  void InitialiserArticle(TypeQualiteEssai& AArticle) override;
  using TXiQualiteEssai_Base::InitialiserArticle;
  bool EstModifiable(uint32_t ANumero) override;
  bool EstSupprimable(uint32_t ANumero) override;

  // Called by the initial-articles manager for each built-in row it creates.
  void AjouterArticleProtege(uint32_t ANumero) { FArticlesProteges->Ajouter(ANumero); }
  uint32_t NumeroQualiteDeLibelleExact(const Chaine& ALibelle);
  uint32_t NumeroQualiteDeLibelle(const Chaine& ALibelle, bool ASansAccents);
  // The built-in row of that origin, 0 when the base has none.
  uint32_t GetQualite(TypeOrigineCreationQualiteEssai AOrigine);
  bool EstQualitePredefinie(uint32_t ANumero) const;

  TArticlesProteges* FArticlesProteges;  // owned by the table (a hook)
};
