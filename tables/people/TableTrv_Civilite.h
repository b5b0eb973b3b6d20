#pragma once
// The civilities (Mr, Miss, Mrs, Mr and Mrs, and those users add), referred
// to by staff, pupils and guardians. Names are unique; the built-in
// civilities (origins 1 to 4, unique in the conditional index on
// "OrigineCreation") are protected by the numbers their initial-articles
// manager registers: a set outside the table's transactions, emptied when
// the table is cleared. Main thread only.
#include <cstdint>

#include "foundation/Type_ProduitMorvaneKelsa.h"
#include "tables/common/ArticlesProteges.h"
#include "tables/common/ModeleTableTrv.h"

enum TypeOrigineCreationCivilite : uint8_t {
  OCC_Utilisateur,
  OCC_Pre_Monsieur,
  OCC_Pre_Mademoiselle,
  OCC_Pre_Madame,
  OCC_Pre_MonsieurMadame
};
MK_TYPEINFO_ENUMERATION(TypeOrigineCreationCivilite, u"OCC_Utilisateur", u"OCC_Pre_Monsieur", u"OCC_Pre_Mademoiselle",
                        u"OCC_Pre_Madame", u"OCC_Pre_MonsieurMadame");

struct TypeCivilite {
  uint32_t Ident;
  TypeOrigineCreationCivilite OrigineCreation;
  Chaine Nom;
};
MK_TYPEINFO_RECORD(TypeCivilite, MK_CHAMP(TypeCivilite, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeCivilite, OrigineCreation, &TypeInfo_TypeOrigineCreationCivilite),
                   MK_CHAMP(TypeCivilite, Nom, &TypeInfo_String));
MK_DECLARER_ARTICLE(TypeCivilite);

class TXiCivilite_Base : public TXiClientServeur<TypeCivilite> {
  MK_CLASSE(TXiCivilite_Base);

 public:
  TXiCivilite_Base();

  virtual TypeModeIndexation ModeIndexationOrigineCreation(const TypeCivilite& AArticle) = 0;
};

class TXiCivilite : public TXiCivilite_Base {
  MK_CLASSE(TXiCivilite);

 public:
  TXiCivilite();

  // False for the protected civilities.
  bool EstModifiable(uint32_t ANumero) override;
  bool EstSupprimable(uint32_t ANumero) override;
  // Zeroes, then origin OCC_Utilisateur.
  void InitialiserArticle(TypeCivilite& AArticle) override;
  using TXiCivilite_Base::InitialiserArticle;
  // modeUnique for the origins 1 to 4, modeNonIndexe for the others.
  TypeModeIndexation ModeIndexationOrigineCreation(const TypeCivilite& AArticle) override;

  // Called by the initial-articles manager for each built-in civility.
  void AjouterArticleProtege(uint32_t ANumero) { FArticlesProteges->Ajouter(ANumero); }

  // The civility whose name equals ANom as the name index compares (case
  // ignored, accents kept), 0 when none.
  uint32_t NumeroCiviliteDeNomExact(const Chaine& ANom);
  // With ASansAccents, the first civility at or after the unaccented name,
  // when its name, trimmed, equals ANom, trimmed, ignoring case and
  // diacritics; 0 otherwise.
  uint32_t NumeroCiviliteDeNom(const Chaine& ANom, bool ASansAccents);
  // The number designates a civility whose name, trimmed, is not empty.
  bool EstCiviliteRenseignee(uint32_t ANumero) const;
  // The built-in civility a name stands for in a base of an older product
  // (PMK_VIRAMEL: the grades product, PMK_QEL: the timetable product), by
  // the labels of the distribution country; OCC_Utilisateur when none.
  static TypeOrigineCreationCivilite OrigineDeNom(const Chaine& ANom, TypeProduitMorvaneKelsa AProduit);

  TIndexComparaison<TypeCivilite>* FIndexNom;              // unique
  TIndexComparaison<TypeCivilite>* FIndexOrigineCreation;  // conditional: built-in civilities
  TArticlesProteges* FArticlesProteges;                    // owned by the table (a hook)
};
