#pragma once
// The exit regimes: how a pupil may leave the establishment, by a unique
// code and a description. The table keeps the number of its reserved empty
// regime (the one whose code is empty), which every new pupil receives and
// which may be neither changed nor deleted: 0 until the initial-articles
// manager finds or creates it after each read of the base, 0 again when the
// table is cleared; it follows the table's rollbacks. Main thread only.
#include <cstdint>

#include "tables/common/ModeleTableTrv.h"

struct TypeRegimeSortie {
  uint32_t Ident;
  Chaine Code;
  Chaine Description;
};
MK_TYPEINFO_RECORD(TypeRegimeSortie, MK_CHAMP(TypeRegimeSortie, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRegimeSortie, Code, &TypeInfo_String),
                   MK_CHAMP(TypeRegimeSortie, Description, &TypeInfo_String));
MK_DECLARER_ARTICLE(TypeRegimeSortie);

class TXiRegimeSortie_Base : public TXiClientServeur<TypeRegimeSortie> {
  MK_CLASSE(TXiRegimeSortie_Base);

 public:
  TXiRegimeSortie_Base();

  TIndexComparaison<TypeRegimeSortie>* FIndexCode;  // unique
};

class TXiRegimeSortie : public TXiRegimeSortie_Base {
  MK_CLASSE(TXiRegimeSortie);

 public:
  TXiRegimeSortie();

  TEtatTransactionXi* CreerEtat() const override;
  void CopierEtat(TEtatTransactionXi& AEtat, TypeSensCopieEtat ASens) override;
  // False for the reserved empty regime.
  bool EstModifiable(uint32_t ANumero) override;
  bool EstSupprimable(uint32_t ANumero) override;
  void Vider() override;

  // The regime with exactly that code, 0 when none (the empty code finds the
  // reserved regime's row, reserved or not yet).
  uint32_t NumeroRegimeSortieDeCode(const Chaine& ACode);

  // The reserved empty regime, 0 while not set.
  uint32_t NumeroRegimeSortieVide() const { return FNumeroRegimeSortieVide; }
  // Set by the initial-articles manager once it has found or made the row.
  void SetNumeroRegimeSortieVide(uint32_t ANumero) { FNumeroRegimeSortieVide = ANumero; }

 private:
  uint32_t FNumeroRegimeSortieVide = 0;
};
