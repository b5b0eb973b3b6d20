#pragma once
// The kinds of establishment (lower or upper secondary school and the like).
// Three built-in kinds, made by the kinds' initial-articles manager: the
// empty kind (no label), "COLLEGE" and "LYCEE"; they are unique in the
// conditional index on their origin and may be neither modified nor
// deleted. The table keeps the number of the empty kind: 0 until the manager
// registers it, 0 again when the table is cleared; it follows the table's
// rollbacks. Main thread only.
#include <cstdint>

#include "tables/common/ModeleTableTrv.h"

enum TypeOrigineCreationGenreEtablissement : uint8_t { OCGE_Utilisateur, OCGE_Vide, OCGE_Pre_College, OCGE_Pre_Lycee };
MK_TYPEINFO_ENUMERATION(TypeOrigineCreationGenreEtablissement, u"OCGE_Utilisateur", u"OCGE_Vide", u"OCGE_Pre_College",
                        u"OCGE_Pre_Lycee");

struct TypeGenreEtablissement {
  uint32_t Ident;
  TypeOrigineCreationGenreEtablissement OrigineCreation;
  Chaine Libelle;
};
MK_TYPEINFO_RECORD(TypeGenreEtablissement, MK_CHAMP(TypeGenreEtablissement, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeGenreEtablissement, OrigineCreation, &TypeInfo_TypeOrigineCreationGenreEtablissement),
                   MK_CHAMP(TypeGenreEtablissement, Libelle, &TypeInfo_String));
MK_DECLARER_ARTICLE(TypeGenreEtablissement);

class TXiGenreEtablissement_Base : public TXiClientServeur<TypeGenreEtablissement> {
  MK_CLASSE(TXiGenreEtablissement_Base);

 public:
  TXiGenreEtablissement_Base();

  virtual TypeModeIndexation ModeIndexationOrigineCreation(const TypeGenreEtablissement& AArticle) = 0;

  TIndexComparaison<TypeGenreEtablissement>* FIndexLibelle;          // unique
  TIndexComparaison<TypeGenreEtablissement>* FIndexOrigineCreation;  // the built-in kinds
};

class TXiGenreEtablissement : public TXiGenreEtablissement_Base {
  MK_CLASSE(TXiGenreEtablissement);

 public:
  TXiGenreEtablissement();

  TEtatTransactionXi* CreerEtat() const override;
  void CopierEtat(TEtatTransactionXi& AEtat, TypeSensCopieEtat ASens) override;
  // False for the built-in kinds; True otherwise, a number that designates
  // no kind included.
  bool EstModifiable(uint32_t ANumero) override;
  bool EstSupprimable(uint32_t ANumero) override;
  void Vider() override;
  // The cleared record: made by a user.
  void InitialiserArticle(TypeGenreEtablissement& AArticle) override;
  using TXiGenreEtablissement_Base::InitialiserArticle;
  // modeUnique for the built-in kinds (origins 1 to 3), modeNonIndexe for
  // the others.
  TypeModeIndexation ModeIndexationOrigineCreation(const TypeGenreEtablissement& AArticle) override;

  // ANumero designates a built-in kind.
  bool EstGenrePredefini(uint32_t ANumero);
  // The built-in kind of that origin, 0 when none (or for OCGE_Utilisateur).
  uint32_t NumeroGenreDeOrigine(TypeOrigineCreationGenreEtablissement AOrigine);
  // The label of a built-in kind (its translated resource string); empty for
  // the empty kind and for OCGE_Utilisateur.
  static Chaine LibelleDeOrigine(TypeOrigineCreationGenreEtablissement AOrigine);

  // The empty kind, 0 until the initial-articles manager registers it.
  uint32_t NumeroGenreVide() const { return FNumeroGenreVide; }
  void SetNumeroGenreVide(uint32_t ANumero) { FNumeroGenreVide = ANumero; }

 private:
  uint32_t FNumeroGenreVide = 0;
};
