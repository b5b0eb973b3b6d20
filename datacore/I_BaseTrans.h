#pragma once
// The transaction manager of a base object and the transactions it opens.
// The transactional persistent base registers itself as its base object's
// manager; the base object asks it to open transactions and whether it runs
// in simulation (a trial run whose changes are not kept).
// Main thread only.
#include <cstdint>

#include "foundation/Interface.h"
#include "platform/TableauDynamique.h"
#include "platform/Texte.h"

class TInfosTransactionSupplementaire;

// A transaction over a whole base: its tables, its transactional singletons
// and the supplementary information added to it. Ending it (Annuler or
// Valider) first rolls back the inner transactions left open after it.
class ITransactionBase : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{4E8C2B17-6A3D-4F95-B0E1-93D7C5A2F608}"_guid;
  // 0 for an outermost transaction, the enclosing one's level + 1 otherwise.
  virtual int32_t GetNiveau() = 0;
  // Rolls the transaction back and ends it.
  virtual void Annuler() = 0;
  // Commits the transaction and ends it.
  virtual void Valider() = 0;
  // A new transaction inside this one, not local.
  virtual void CreerSousTransaction(IPtr<ITransactionBase>& ATransaction) = 0;
  // The transaction takes ownership of the information.
  virtual void AjouterInfosSupplementaires(TOpenArray<TInfosTransactionSupplementaire*> AInfos) = 0;
  // The first information of exactly that name; nil when none.
  virtual TInfosTransactionSupplementaire* GetInfosSupplementaires(const Chaine& ANom) = 0;
  // Nil for an outermost transaction.
  virtual IPtr<ITransactionBase> GetTransactionEnglobante() = 0;
  // Opened in local (simulation) mode, or nested in a transaction that was.
  virtual bool EstLocale() = 0;

 protected:
  ~ITransactionBase() = default;
};

// What a base object asks of its transaction manager.
class IBaseTrans : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{A3D9E6C4-1B72-4E08-9F5A-6C81B2D40E97}"_guid;
  // Opens a transaction on every table of the base object (in simulation
  // when ASimulation is set) and makes it the current one.
  virtual void DebuterTransaction(bool ASimulation, IPtr<ITransactionBase>& ATransaction) = 0;
  // True while the current transaction runs in simulation.
  virtual bool EnSimulation() = 0;

 protected:
  ~IBaseTrans() = default;
};
