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
// The journal stores and links records and runs the commit and rollback of a
// level; its collection undoes each record and frees the content of a full
// backup (CollectionTransactionnelle.h, ListeTrieeParNumeros.h).
// Main thread only.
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
  // A second value for collections whose items are wider than Valeur (held
  // in the record's padding: the record keeps its size).
  uint32_t Complement;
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
  TypeOpRollback* Ajouter(TypeGenreRollback AGenre, int32_t APosition, uintptr_t AValeur, uint32_t AComplement = 0);
  // Gives the latest operation's record back and makes the next older one latest.
  void RetirerDerniere();

  // Whether the current level journals: it exists and holds no full backup.
  bool Journalise() const { return FTransactionCourante != nullptr && FTransactionCourante->FullBackup == nullptr; }

  // The current level takes the collection's content as its full backup
  // (AValeur, with the old count), unless it holds one already: answers
  // False then, and the caller frees the content itself.
  bool PrendreBackup(int32_t ACount, uintptr_t AValeur);
  // Commits the current level. ALiberer(content) frees a full backup that is
  // no longer needed. True at the outermost level: the journal is then done
  // with and the caller deletes it.
  template <class TLiberer>
  bool CommitNiveau(TLiberer ALiberer);
  // Rolls the current level back, newest operation first, calling
  // AAnnuler(operation) for each (a full backup comes as its opRestore
  // record, whose content passes to the collection). The collection detaches
  // the journal while this runs. True at the outermost level, as above.
  template <class TAnnuler>
  bool RollbackNiveau(TAnnuler AAnnuler);
  // Frees the full backups of every open level (the collection goes away
  // with levels still open).
  template <class TLiberer>
  void LibererBackups(TLiberer ALiberer);

  int32_t FNbBackups = 0;
  TypeOpRollback* FOp = nullptr;
  TTransaction* FTransactionCourante = nullptr;
  int32_t FNbTrans = 0;
};

template <class TLiberer>
bool TJournalRollback::CommitNiveau(TLiberer ALiberer) {
  TTransaction* niveau = FTransactionCourante;
  if (FNbTrans == 1) {
    if (niveau->FullBackup != nullptr) {
      ALiberer(niveau->FullBackup->Valeur);
      niveau->FullBackup = nullptr;
      --FNbBackups;
    }
    return true;
  }
  if (niveau->FullBackup != nullptr) {
    TTransaction* englobant = niveau->Next;
    if (englobant->FullBackup == nullptr) {
      englobant->FullBackup = niveau->FullBackup;
    } else {
      ALiberer(niveau->FullBackup->Valeur);
      --FNbBackups;
    }
  }
  FermerNiveau();
  return false;
}

template <class TAnnuler>
bool TJournalRollback::RollbackNiveau(TAnnuler AAnnuler) {
  TTransaction* niveau = FTransactionCourante;
  if (niveau->FullBackup != nullptr)
    // Operations after the clearing are covered by its backup; the contents
    // of backups among them were freed when their levels committed.
    while (FOp != niveau->FullBackup) RetirerDerniere();
  while (FOp != niveau->PrevOp) {
    if (FOp->Genre == opRestore) --FNbBackups;
    AAnnuler(static_cast<const TypeOpRollback&>(*FOp));
    RetirerDerniere();
  }
  niveau->FullBackup = nullptr;
  if (FNbTrans == 1) return true;
  FermerNiveau();
  return false;
}

template <class TLiberer>
void TJournalRollback::LibererBackups(TLiberer ALiberer) {
  for (TTransaction* niveau = FTransactionCourante; niveau != nullptr; niveau = niveau->Next)
    if (niveau->FullBackup != nullptr) {
      ALiberer(niveau->FullBackup->Valeur);
      niveau->FullBackup = nullptr;
      --FNbBackups;
    }
}
