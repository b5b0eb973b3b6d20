#pragma once
// While the rows of one table are read, the idents their records refer to
// are translated into article numbers through one array per table referred
// to, indexed by ident, rather than by a search of the table's ident index
// per reference. The array is made at the first reference to the table,
// from its rows, when its ident index is plainly unique, its idents dense
// (the greatest at most about twice the row count) and the table not much
// larger than the read (so that making it never costs more than the read);
// otherwise, and for idents it does not hold, the ident index answers, and
// what it finds joins the array. Every answer of the array is checked
// against the row it names (that row exists and holds the ident): a table
// that changed since cannot be answered wrongly.
//
// A scope is active on its thread for its lifetime (scopes nest); outside
// any scope NumeroDIdent is GetNumeroDIdent. Main thread only.
#include <cstdint>
#include <vector>

class TXiClientServeur_;

class TIdentsDirectsChargement {
 public:
  // ANombreLignes: the rows of the read, which bounds what the arrays cost.
  explicit TIdentsDirectsChargement(uint32_t ANombreLignes);
  ~TIdentsDirectsChargement();
  TIdentsDirectsChargement(const TIdentsDirectsChargement&) = delete;
  TIdentsDirectsChargement& operator=(const TIdentsDirectsChargement&) = delete;

  // The first article of ATable holding AIdent, 0 when none (nil table: 0):
  // what ATable->GetNumeroDIdent answers.
  static uint32_t NumeroDIdent(TXiClientServeur_* ATable, uint32_t AIdent);

 private:
  struct TTable {
    TXiClientServeur_* Table;
    bool Direct;
    // How far the array may grow (idents found by the index beyond it).
    uint32_t Limite;
    std::vector<uint32_t> Numeros;
  };
  TTable& Table(TXiClientServeur_* ATable);
  uint32_t Chercher(TTable& ATable, uint32_t AIdent);

  uint32_t FNombreLignes;
  std::vector<TTable> FTables;
  TIdentsDirectsChargement* FPrecedente;
};
