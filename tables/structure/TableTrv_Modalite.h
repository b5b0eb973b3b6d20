#pragma once
// The teaching modalities of courses, each with a unique code, a label and
// the administrative-import modality it stands for (0 for none). Two built-in
// rows, unique in the conditional index on their origin: the empty modality
// and the modality "CG", which new courses take. The table keeps their
// numbers (set by the initial-row manager; 0 when the table is built or
// emptied; they follow its rollbacks) and refuses to modify or delete them.
// Main thread only.
#include <cstdint>

#include "platform/TableauDynamique.h"
#include "tables/common/ModeleTableTrv.h"

class TNumerosArticlesReserves;
class TXiModaliteGEP;

enum TypeOrigineCreationModalite : uint8_t { OCMod_Utilisateur, OCMod_Vide, OCMod_Pre_CG };
MK_TYPEINFO_ENUMERATION(TypeOrigineCreationModalite, u"OCMod_Utilisateur", u"OCMod_Vide", u"OCMod_Pre_CG");

struct TypeModalite {
  uint32_t Ident;
  TypeOrigineCreationModalite OrigineCreation;
  uint32_t NumeroModaliteGEP;  // 0 for none
  Chaine Code;
  Chaine Libelle;
};
MK_TYPEINFO_RECORD(TypeModalite, MK_CHAMP(TypeModalite, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeModalite, OrigineCreation, &TypeInfo_TypeOrigineCreationModalite),
                   MK_CHAMP(TypeModalite, NumeroModaliteGEP, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeModalite, Code, &TypeInfo_String), MK_CHAMP(TypeModalite, Libelle, &TypeInfo_String));
MK_DECLARER_ARTICLE(TypeModalite);

class TXiModalite_Base : public TXiClientServeur<TypeModalite> {
  MK_CLASSE(TXiModalite_Base);

 public:
  explicit TXiModalite_Base(TXiModaliteGEP* AModalitesGEP);

  void DeclarerReferences() override;
  virtual TypeModeIndexation ModeIndexationOrigineCreation(const TypeModalite& AArticle) = 0;

  TXiModaliteGEP* FModalitesGEP;
  TIndexComparaison<TypeModalite>* FIndexCode;              // unique
  TIndexComparaison<TypeModalite>* FIndexModaliteGEP;       // non-unique
  TIndexComparaison<TypeModalite>* FIndexOrigineCreation;   // the built-in rows
};

class TXiModalite : public TXiModalite_Base {
  MK_CLASSE(TXiModalite);

 public:
  explicit TXiModalite(TXiModaliteGEP* AModalitesGEP);

  // Made by a user, no administrative-import modality.
  void InitialiserArticle(TypeModalite& AArticle) override;
  using TXiModalite_Base::InitialiserArticle;
  // False for the empty modality and the modality "CG".
  bool EstModifiable(uint32_t ANumero) override;
  bool EstSupprimable(uint32_t ANumero) override;
  TypeModeIndexation ModeIndexationOrigineCreation(const TypeModalite& AArticle) override;

  uint32_t NumeroModaliteVide() const;
  void SetNumeroModaliteVide(uint32_t ANumero);
  uint32_t NumeroModaliteCG() const;
  void SetNumeroModaliteCG(uint32_t ANumero);

  // The modality of that code, 0 when none.
  uint32_t NumeroModaliteDeCode(const Chaine& ACode);
  // The modalities bound to that administrative-import modality, in index
  // order.
  TDynArray<uint32_t> NumerosModalitesDeModaliteGEP(uint32_t ANumeroModaliteGEP);
  // The first row of a built-in origin; 0 when none and for
  // OCMod_Utilisateur.
  uint32_t NumeroModaliteDOrigine(TypeOrigineCreationModalite AOrigine);

 private:
  TNumerosArticlesReserves* FModalitesReservees;  // owned by the table (a hook): empty, "CG"
};
