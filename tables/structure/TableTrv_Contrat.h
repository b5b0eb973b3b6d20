#pragma once
// The contracts of classes and groups: a code (unique), a management code
// and a short and a long label. The table keeps the number of its built-in
// contract, the one with an empty code, which may not be deleted: 0 until
// the contracts' initial-articles manager finds or creates it after each read
// of the base, 0 again when the table is cleared; it follows the table's
// rollbacks. Main thread only.
#include <cstdint>

#include "tables/common/ModeleTableTrv.h"

struct TypeContrat {
  uint32_t Ident;
  Chaine Code;
  Chaine CodeGestion;
  Chaine LabelCourt;
  Chaine LabelLong;
};
MK_TYPEINFO_RECORD(TypeContrat, MK_CHAMP(TypeContrat, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeContrat, Code, &TypeInfo_String),
                   MK_CHAMP(TypeContrat, CodeGestion, &TypeInfo_String),
                   MK_CHAMP(TypeContrat, LabelCourt, &TypeInfo_String),
                   MK_CHAMP(TypeContrat, LabelLong, &TypeInfo_String));
MK_DECLARER_ARTICLE(TypeContrat);

class TXiContrat_Base : public TXiClientServeur<TypeContrat> {
  MK_CLASSE(TXiContrat_Base);

 public:
  TXiContrat_Base();

  TIndexComparaison<TypeContrat>* FIndexCode;
};

class TXiContrat : public TXiContrat_Base {
  MK_CLASSE(TXiContrat);

 public:
  TXiContrat();

  TEtatTransactionXi* CreerEtat() const override;
  void CopierEtat(TEtatTransactionXi& AEtat, TypeSensCopieEtat ASens) override;
  // False for the built-in contract.
  bool EstSupprimable(uint32_t ANumero) override;
  void Vider() override;

  // The contract with that code, 0 when none.
  uint32_t NumeroContratDeCode(const Chaine& ACode);

  // The built-in contract (empty code), 0 when none.
  uint32_t NumeroContratVide() const { return FNumeroContratVide; }
  // Set by the initial-articles manager once it has found or made the row.
  void SetNumeroContratVide(uint32_t ANumero) { FNumeroContratVide = ANumero; }

 private:
  uint32_t FNumeroContratVide = 0;
};
