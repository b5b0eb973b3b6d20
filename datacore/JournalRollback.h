#pragma once
// The rollback journal of a transactional collection: the list of the
// operations done since the outermost open level, newest first, and the
// stack of open levels. Each operation is a fixed-size record carved from
// the journal's own blocks (the journal is a block allocator of them).
//
// A level that cleared its collection holds a full backup (the whole old
// item array): nothing more is journalled in that level, since restoring the
// backup undoes everything after it.
//
// The journal only stores and links records; its collection undoes them
// (CollectionTransactionnelle.h). Main thread only.
#include <cstdint>

#include "foundation/AllocateurParBloc.h"

enum TypeGenreRollback : uint8_t {
  opInsert,   // a deletion at Position (Valeur = the deleted item): insert it back
  opDel,      // an insertion at Position: delete it
  opMove,     // a move to Position from Valeur: move it back
  opRestore,  // a full backup: Position = old count, Valeur = old item array
  opSet,      // an overwrite at Position (Valeur = the old item): write it back
};

struct TypeOpRollback {
  TypeGenreRollback Genre;
  TypeOpRollback* Next;  // the next older operation
  int32_t Position;
  uintptr_t Valeur;      // an item, an origin position or an item array
};

// One open level.
struct TTransaction {
  TTransaction* Next;           // the enclosing level
  TypeOpRollback* PrevOp;       // the latest operation when this level began
  TypeOpRollback* FullBackup;   // the full backup taken in this level, or null
};

class TJournalRollback : public TAllocateurParBloc {
  MK_CLASSE(TJournalRollback);

 public:
  TJournalRollback();
  // Frees the open levels (their full backups belong to the collection, which
  // frees them through LibererBackup before destroying its journal).
  ~TJournalRollback() override;

  // Opens a level above the current one.
  void OuvrirNiveau();
  // Pops the current level (its operations stay in the list).
  void FermerNiveau();

  // Records an operation in front of the latest one.
  TypeOpRollback* Ajouter(TypeGenreRollback AGenre, int32_t APosition, uintptr_t AValeur);
  // Gives the latest operation's record back and makes the next older one latest.
  void RetirerDerniere();

  // Whether the current level journals: it exists and holds no full backup.
  bool Journalise() const { return FTransactionCourante != nullptr && FTransactionCourante->FullBackup == nullptr; }

  int32_t FNbBackups = 0;
  TypeOpRollback* FOp = nullptr;
  TTransaction* FTransactionCourante = nullptr;
  int32_t FNbTrans = 0;
};
