#pragma once
// The classes of the next-year forecast: a name, unique in the table
// (compared without regard to case), and a level. The table keeps the number
// of its built-in empty forecast class (the row with an empty name), which
// may be neither modified nor deleted: 0 when the table is built or emptied,
// set by the default-row step after a base is read, given back as it was
// when a transaction rolls back. Main thread only.
#include <cstdint>

#include "foundation/TypeListe.h"
#include "tables/common/ModeleTableTrv.h"

class TNumerosArticlesReserves;
class TXiNiveau;

struct TypeClassePrev {
  uint32_t Ident;
  Chaine Nom;
  uint32_t NumeroNiveau;  // TXiNiveau, 0 for none
};
MK_TYPEINFO_RECORD(TypeClassePrev, MK_CHAMP(TypeClassePrev, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeClassePrev, Nom, &TypeInfo_String),
                   MK_CHAMP(TypeClassePrev, NumeroNiveau, &TypeInfo_Cardinal));
MK_DECLARER_ARTICLE(TypeClassePrev);

class TXiClassePrev_Base : public TXiClientServeur<TypeClassePrev> {
  MK_CLASSE(TXiClassePrev_Base);

 public:
  explicit TXiClassePrev_Base(TXiNiveau* ANiveaux);

  void DeclarerReferences() override;

  // The forecast classes of the level, ascending.
  TypeListeCardinal NumerosClassesPrevDeNiveau(uint32_t ANumeroNiveau);

  TXiNiveau* FNiveaux;
  TIndexComparaison<TypeClassePrev>* FIndexNom;     // unique
  TIndexComparaison<TypeClassePrev>* FIndexNiveau;  // non-unique
};

class TXiClassePrev : public TXiClassePrev_Base {
  MK_CLASSE(TXiClassePrev);

 public:
  explicit TXiClassePrev(TXiNiveau* ANiveaux);

  // False for the empty forecast class, True for every other number.
  bool EstModifiable(uint32_t ANumero) override;
  bool EstSupprimable(uint32_t ANumero) override;

  uint32_t GetNumeroClassePrevVide() const;
  void SetNumeroClassePrevVide(uint32_t ANumero);

  // The forecast class of that name (without regard to case), 0 when none;
  // an empty name finds the empty forecast class.
  uint32_t NumeroClassePrevDeNom(const Chaine& ANom);
  // EExceptionArticleInexistant when no forecast class has that number.
  uint32_t NumeroNiveauDeClassePrev(uint32_t ANumero);

 private:
  TNumerosArticlesReserves* FNumeroClassePrevVide;  // owned by the table (a hook)
};
