#pragma once
// TCreationsEnBloc: the rows of a load created into an empty table with its
// sorted indexes built once, at the end, rather than searched and updated
// row by row. While it lives, every sorted index of the table keeps the
// numbers created aside (TIndexComparaison_::DebuterEnBloc); Terminer sorts
// them in and gives the same outcome as creations one at a time: an
// article that a unique index would have refused at its creation (an
// article of the same key created before it and itself kept) is taken out
// again, and the caller hears of it with the index that refuses it, in
// creation order. What differs is only the numbering: a refused article
// leaves its number free instead of handing it to the next one.
//
// Only an empty table outside any transaction is built in bulk; otherwise
// nothing changes. The rows' storage is sized at once for the rows
// announced (bounded by the caller). When every hook of the table is a
// plainly declared sorted index, the rows created through Creer do not go
// through the hooks at all (each index takes the numbers created as its
// bulk set) and the load counts as one change of the bases, told at its
// first row and again at Terminer. Main thread only.
#include <cstdint>
#include <functional>
#include <vector>

class THookXi;
class TIndexComparaison_;
class TXiCourant;

class TCreationsEnBloc {
 public:
  // Told for each refused article (still in the table, about to be taken
  // out): its number and the index that refuses it.
  using TRefus = std::function<void(uint32_t ANumero, THookXi* AIndex)>;

  TCreationsEnBloc(TXiCourant* ATable, uint32_t ANombrePrevu);
  // Builds what Terminer was not called for (a read that stops on an
  // error): the refused articles are taken out all the same, unheard of.
  ~TCreationsEnBloc();
  TCreationsEnBloc(const TCreationsEnBloc&) = delete;
  TCreationsEnBloc& operator=(const TCreationsEnBloc&) = delete;

  bool Actif() const { return !FIndex.empty(); }
  // Creates a row of the load through the table (TXiCourant::Creer, or its
  // trusted form when the hooks allow): its number, 0 when refused.
  uint32_t Creer(void* ARecord);
  // Builds every index and takes the refused articles out (ARefus may be
  // empty). Once only.
  void Terminer(const TRefus& ARefus);

 private:
  // The articles that creations one at a time would have refused, in
  // creation order, each with the first index (in hook order) refusing it.
  struct TArticleRefuse {
    uint32_t Numero;
    TIndexComparaison_* Index;
  };
  std::vector<TArticleRefuse> ArticlesRefuses() const;

  TXiCourant* FTable;
  std::vector<TIndexComparaison_*> FIndex;
  // The rows may skip the hooks (as many hooks as at the start), and
  // whether one did.
  bool FSansHooks = false;
  size_t FNbHooks = 0;
  bool FCreesSansHooks = false;
};
