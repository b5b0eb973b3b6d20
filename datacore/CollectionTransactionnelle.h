#pragma once
// Growable arrays of 32-bit numbers or article pointers that journal their
// own changes while a transaction level is open on them, so that a rollback
// puts them back item for item, at any depth (TCollection_Transactionnelle),
// with a list form (TListe_Transactionnelle), a sorted-set form
// (TEnsemble_Transactionnel) and the article list of a table
// (TListeArticlesXi).
//
// Outside any level a collection has no journal and journals nothing. Levels
// open and close strictly nested (InitTrans, Commit, Rollback), in step with
// the transactions of the table that owns the collection.
//
// Storage: one contiguous array, nil until the first insertion; the first
// insertion allocates 20 items, a full array grows to count + count div 2 + 1.
// Reads are unchecked inline accesses; the writes check their positions and
// raise ERangeError.
// Main thread only.
#include <cstdint>
#include <type_traits>

#include "datacore/JournalRollback.h"
#include "platform/TableauDynamique.h"

struct TArticleXi_;

template <class T>
class TCollection_Transactionnelle {
  static_assert(std::is_trivially_copyable_v<T> && sizeof(T) <= sizeof(uintptr_t),
                "items are numbers or pointers that a journal record can hold");

 public:
  TCollection_Transactionnelle() = default;
  virtual ~TCollection_Transactionnelle();
  TCollection_Transactionnelle(const TCollection_Transactionnelle&) = delete;
  TCollection_Transactionnelle& operator=(const TCollection_Transactionnelle&) = delete;

  int32_t Count() const { return FCount; }
  int32_t Capacity() const { return FCapacity; }
  // Unchecked: 0 <= APosition < Count.
  T Get(int32_t APosition) const { return FItems[APosition]; }
  T operator[](int32_t APosition) const { return FItems[APosition]; }
  const T* Data() const { return FItems; }
  const T* begin() const { return FItems; }
  const T* end() const { return FItems + FCount; }

  // Inserts before APosition (0..Count).
  void Insert(int32_t APosition, T AValeur);
  void Append(T AValeur) { Insert(FCount, AValeur); }
  // Deletes the item at APosition and answers it.
  T Delete(int32_t APosition);
  // Takes the item at AOrigine out and puts it at ADestination.
  void Move(int32_t AOrigine, int32_t ADestination);
  // Overwrites the item at APosition.
  void Set(int32_t APosition, T AValeur);
  // With a journal: the whole array goes to the journal as the level's full
  // backup (freed when the level already has one), leaving no storage.
  // Without: the count goes to 0 and the storage stays.
  void Clear();
  // Removes every occurrence and answers how many (the set form removes its one).
  virtual int32_t Enlever(T AValeur);

  // A copy of exactly Count items.
  void Items(TDynArray<T>& ATableau) const;
  bool IsEqual(TOpenArray<T> AValeurs) const;
  // The capacity becomes ACapacite; the count is cut to it when larger.
  void Grow(int32_t ACapacite);

  // Opens a level (creating the journal on first use).
  void InitTrans();
  // Closes the current level: its changes become the enclosing level's (or
  // final at the outermost level). EInvalidOperation without an open level.
  void Commit();
  // Undoes every change of the current level and closes it.
  void Rollback();
  bool EnTransaction() const { return FJournal != nullptr; }
  int32_t NiveauTransaction() const { return FJournal != nullptr ? FJournal->FNbTrans : 0; }

 protected:
  // Undoes one journalled operation (rollback runs with the journal detached).
  virtual void AnnulerOperation(TypeGenreRollback AGenre, int32_t APosition, uintptr_t AValeur);

  void Journaliser(TypeGenreRollback AGenre, int32_t APosition, uintptr_t AValeur) {
    if (FJournal != nullptr && FJournal->Journalise()) FJournal->Ajouter(AGenre, APosition, AValeur);
  }
  // Room for one more item.
  void Agrandir();
  void InsererSansJournal(int32_t APosition, T AValeur);
  T SupprimerSansJournal(int32_t APosition);
  void DeplacerSansJournal(int32_t AOrigine, int32_t ADestination);
  // Count to 0 and the storage grown to at least ACapacite, without journal.
  void ReserverVide(int32_t ACapacite);

  int32_t FCount = 0;
  int32_t FCapacity = 0;
  T* FItems = nullptr;
  TJournalRollback* FJournal = nullptr;

};

extern template class TCollection_Transactionnelle<uint32_t>;
extern template class TCollection_Transactionnelle<TArticleXi_*>;

// A list of numbers, duplicates allowed.
class TListe_Transactionnelle : public TCollection_Transactionnelle<uint32_t> {
 public:
  void MovePos(int32_t AOrigine, int32_t ADestination) { Move(AOrigine, ADestination); }
  // Linear search.
  bool Contains(uint32_t AValeur) const;
  // Removes every occurrence, scanning from the end; answers how many.
  int32_t RemoveAll(uint32_t AValeur);
  // Clears, then copies the values without journalling them.
  void Assign(TOpenArray<uint32_t> AValeurs);
};

// A sorted set of numbers, ascending, without duplicates.
class TEnsemble_Transactionnel : public TCollection_Transactionnelle<uint32_t> {
 public:
  // True when the value was not there.
  bool Add(uint32_t AValeur);
  bool Remove(uint32_t AValeur);
  bool Contains(uint32_t AValeur) const { return Find(AValeur) >= 0; }
  // The position of the value, or -(count + 1) when absent.
  int32_t Find(uint32_t AValeur) const;
  // Clears, then copies an ascending array, merging equal neighbours. A
  // descending pair raises ERangeError "Liste non triée en argument de
  // TEnsemble_Transactionnel.AssignSorted" and leaves the set empty.
  void AssignSorted(TOpenArray<uint32_t> AValeurs);
  int32_t Enlever(uint32_t AValeur) override { return Remove(AValeur) ? 1 : 0; }

 private:
  // The position of the value, or its insertion position as -(position + 1).
  int32_t Chercher(uint32_t AValeur) const;
};

// The articles of a table: the item at position n - 1 is the article of
// number n, or nil.
class TListeArticlesXi : public TCollection_Transactionnelle<TArticleXi_*> {};
