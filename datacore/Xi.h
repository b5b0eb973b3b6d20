#pragma once
// TXi: the in-memory table on which every table of a base rests. A table
// holds articles (rows of one record type) numbered from 1; it gives out
// numbers (the smallest free one first), creates, modifies and deletes
// articles, asks its hooks before each change (any may refuse) and tells
// them after, and runs nested, lazily materialised transactions.
//
// Storage: article objects come from block allocators and never move, so
// that hooks, cursors and transaction backups may hold their addresses; the
// article list is one contiguous array indexed by number - 1; the free
// numbers below the highest existing one are a sorted set.
//
// Transactions: DebuterTransaction only counts; the first change after it
// materialises one level (a snapshot of the table's state, a journal level on
// the article list and the free set, a backup from each hook). Commit and
// Rollback close the innermost level; a level that stands for several begun
// levels is committed by the last of them and rolled back by the first.
//
// Result codes of the last operation (DernierResultatXi): Creer 1 created,
// -2 refused by a hook; Modifier 0 done, -4 no such article, -5 refused by a
// hook; Supprimer 0 done, -3 no such article, -6 refused by a hook; cursor
// accesses 1, 2 or 0 (XiCourant.h).
//
// Threads: the changes run on one thread at a time, while no other reads
// (under the bases' exclusive side, datacore/VerrouBase.h); the lookups may
// run on several threads at once. What a read writes is kept per thread
// slot (platform/SlotsFils.h): the result code, the scratch records. A
// table of a base the request threads may read (LueParLesFils) has its
// changes checked against that rule in builds with assertions.
#include <cstdint>
#include <memory>
#include <vector>

#include "datacore/Article.h"
#include "datacore/CollectionTransactionnelle.h"
#include "datacore/HookXi.h"
#include "datacore/VerrouBase.h"
#include "platform/SlotsFils.h"

class TIndexCreation_;
class TInfosChamps;
class TInfosTransaction;

// The state of a table that a transaction level saves when it materialises
// and puts back when it is rolled back. Tables with state of their own that
// must follow rollbacks derive from it (CreerEtat) and copy their fields in
// CopierEtat.
class TEtatTransactionXi {
 public:
  struct THookSauve {
    THookXi* Hook;
    THookXi* Backup;  // owned; nil for hooks that keep their own journal
  };

  virtual ~TEtatTransactionXi() = default;

  TInfosTransaction* FTransactionCourante = nullptr;
  uint32_t FNbTransactionsEnAttente = 0;
  uint32_t FNbArticles = 0;
  // The hooks present when the level materialised, with their backups.
  std::vector<THookSauve> FHooks;
};

enum TypeSensCopieEtat : uint8_t {
  cpeVersEtat,    // the table's state into the snapshot
  cpeDepuisEtat,  // the snapshot's state back into the table
};

// A backup of an article taken in a level: a copy (an article of the backup
// allocator whose stamp is the article's stamp before the backup) and the
// article it was taken from.
struct TBackupArticle {
  TArticleXi_* Article;
  TArticleXi_* Copie;
};

// One materialised level of a table.
class TInfosTransaction {
 public:
  std::unique_ptr<TEtatTransactionXi> FSnapshot;
  int32_t FNiveau;  // 4, 8, 12, ...
  std::vector<TBackupArticle> FBackups;
  std::vector<TArticleXi_*> FCrees;
  // Deleted in this level and kept alive until the level is committed.
  std::vector<TArticleXi_*> FSupprimes;
};

class TXi : public TObjIntf {
  MK_CLASSE(TXi);

 public:
  explicit TXi(TClasseArticle AClasseArticle);
  // Rolls back every open level, then frees the creation index, the hooks
  // (last registered first), the articles and the allocators.
  ~TXi() override;

  // ---- Transaction state
  // A new, empty snapshot of the table's own kind.
  virtual TEtatTransactionXi* CreerEtat() const;
  // Copies the transaction state between the table and a snapshot; derived
  // tables copy their own fields after calling the inherited operation.
  virtual void CopierEtat(TEtatTransactionXi& AEtat, TypeSensCopieEtat ASens);
  // Closes the innermost level, keeping its changes (EInvalidOperation
  // "Aucune transaction ouverte sur la table %s" without one).
  virtual void Commit();
  // Closes the innermost level, undoing its changes.
  virtual void Rollback();

  // ---- Changes (each forgets the previous refusing hook first)
  // Creates an article holding a copy of the record; its number, or 0 when
  // a hook refused.
  virtual uint32_t Creer(void* ARecord);
  // Replaces the record of an article; False when it does not exist or a
  // hook refused.
  virtual bool Modifier(uint32_t ANumero, void* ARecord);
  // Fills a new record with the table's defaults: nothing here.
  virtual void InitialiserArticle(void* ARecord);
  // Deletes an article; False when it does not exist or a hook refused
  // (the table is then unchanged).
  virtual bool Supprimer(uint32_t ANumero);
  // Whether the table lets the article be modified or deleted (asked by the
  // service layer, not by the changes themselves): True here.
  virtual bool EstModifiable(uint32_t ANumero);
  virtual bool EstSupprimable(uint32_t ANumero);
  // Begins a transaction (a count: nothing is saved before the first change).
  virtual TXi* DebuterTransaction();
  // Deletes every article at once: hooks get Vidage, no refusal, no
  // ApresSuppression; the last result is left as it was.
  virtual void Vider();

  bool EnTransaction() const { return FNbTransactionsEnAttente > 0 || FTransactionCourante != nullptr; }
  uint32_t NbTransactionsEnAttente() const { return FNbTransactionsEnAttente; }
  TInfosTransaction* TransactionCourante() const { return FTransactionCourante; }

  // ---- Hooks (the table owns them)
  void AjouterHook(THookXi* AHook);
  // Removes the hook (searching from the end) without freeing it.
  void RetirerHook(THookXi* AHook);
  // The hooks that would refuse the creation of the record, changing nothing.
  std::vector<THookXi*> HooksRefusantCreation(const void* ARecord);
  const std::vector<THookXi*>& Hooks() const { return FHooks; }
  // The hook that refused the last create, modify or delete, or nil.
  THookXi* HookRefusant() const { return FHookRefusant; }

  // ---- Lookups
  uint32_t NbArticles() const { return FNbArticles; }
  // 0 for a nil table.
  static uint32_t NbArticles(const TXi* AXi) { return AXi != nullptr ? AXi->FNbArticles : 0; }
  // The highest existing number (0 for an empty table).
  uint32_t PlusGrandNumero() const { return FNbArticles + static_cast<uint32_t>(FLibres.Count()); }
  bool ArticleExiste(uint32_t ANumero) const {
    return ANumero != 0 && ANumero <= PlusGrandNumero() && (FLibres.Count() == 0 || FArticles.Get(ANumero - 1) != nullptr);
  }
  // Raises EExceptionArticleInexistant unless the article exists (number 0
  // passes when AZeroAutorise).
  void VerifierArticleExiste(uint32_t ANumero, bool AZeroAutorise) const;
  // The same; a nil table always raises.
  static void VerifierArticleExiste(const TXi* AXi, uint32_t ANumero, bool AZeroAutorise);
  // The article when it exists; otherwise by mode: 0 nil, 1 raises
  // EExceptionArticleInexistant, any other the default article (number 0,
  // zeroed record).
  TArticleXi_* GetArticle(uint32_t ANumero, int32_t AMode) const;
  // Copies the record of the article, or the default record when it is
  // missing, into the buffer; True only when the article exists.
  bool CopierArticle(uint32_t ANumero, void* ABuffer) const;
  void* RecordArticle(const TArticleXi_* AArticle) const {
    return const_cast<uint8_t*>(reinterpret_cast<const uint8_t*>(AArticle)) + FDescription.OffsetRecord;
  }
  // Unchecked: the article must exist.
  const void* RecordDeNumero(uint32_t ANumero) const { return RecordArticle(FArticles.Get(ANumero - 1)); }
  TArticleXi_* ArticleDeNumero(uint32_t ANumero) const { return FArticles.Get(ANumero - 1); }
  // The existing numbers, ascending.
  void GetNumerosArticles(TDynArray<uint32_t>& ANumeros) const;
  const TEnsemble_Transactionnel& NumerosLibres() const { return FLibres; }
  const TListeArticlesXi& ListeArticles() const { return FArticles; }
  // Field descriptions of the record type (shared by every table of the
  // type), found when the table is made.
  const TInfosChamps* GetInfosChamps() const { return FInfosChamps; }
  TIndexCreation_* IndexCreation() const { return FIndexCreation; }
  TClasseArticle ClasseArticle() const { return FClasseArticle; }
  const TypeDescriptionArticle& DescriptionArticle() const { return FDescription; }
  // The calling thread's (its slot's).
  int32_t DernierResultatXi() const { return FDernierResultat[SlotFil()]; }

  // Walks the existing numbers in ascending order, skipping free ones.
  class TEnumerateur {
   public:
    TEnumerateur(const TXi* AXi, uint32_t ANumero) : FXi(AXi), FNumero(ANumero) { Caler(); }
    uint32_t operator*() const { return FNumero; }
    TEnumerateur& operator++() {
      ++FNumero;
      Caler();
      return *this;
    }
    bool operator!=(const TEnumerateur& A) const { return FNumero != A.FNumero; }

   private:
    void Caler() {
      const uint32_t fin = FXi->PlusGrandNumero();
      while (FNumero <= fin && FXi->FArticles.Get(FNumero - 1) == nullptr) ++FNumero;
      if (FNumero > fin) FNumero = fin + 1;
    }
    const TXi* FXi;
    uint32_t FNumero;
  };
  TEnumerateur begin() const { return TEnumerateur(this, 1); }
  TEnumerateur end() const { return TEnumerateur(this, PlusGrandNumero() + 1); }

  // Room for ANombre more articles taken at once (the article list and the
  // articles' memory), before a load that knows its row count.
  void PrevoirArticles(uint32_t ANombre);
  // A trusted creation of a bulk load (TCreationsEnBloc): as Creer, but the
  // hooks are neither asked nor told and the change is not counted, for a
  // caller whose hooks follow the load otherwise (indexes built in bulk
  // over the numbers created) and which counts the load's changes. In a
  // transaction, or while numbers are free, it is Creer.
  uint32_t CreerSansHooks(void* ARecord);

  // ---- Readers on the request threads
  // Whether the request threads may read the table: it belongs to a base
  // held by the list of open bases (TBaseXi::DeclarerLueParLesFils). Set
  // and cleared on the main thread, while no request thread reads the base.
  bool LueParLesFils() const { return FLueParLesFils; }
  void SetLueParLesFils(bool ALue) { FLueParLesFils = ALue; }

  // ---- Scratch buffers (records of the table's type), from an allocator
  // of the calling thread's slot: a buffer goes back on the thread that took
  // it.
  void* AllouerBufferTmp(bool AZero) { return AllocateurBufferTmp().AllouerBuffer(AZero); }
  // A record holding managed fields is always finalised (its storage cannot
  // go back holding live values), whatever AFinaliser says.
  void LibererBufferTmp(void* ABuffer, bool /*AFinaliser*/) { AllocateurBufferTmp().LibererBuffer(ABuffer); }
  // The calling thread's scratch allocator, for a caller that takes a
  // buffer and gives it back later: found once, it looks no thread up again.
  TAllocateurBufferTmp& AllocateurBufferTmp() {
    const int32_t slot = SlotFil();
    return slot == 0 ? FAllocateurBufferTmp : AllocateurBufferTmpDuSlot(slot);
  }

 protected:
  // Every change of the table's state passes here first. In builds with
  // assertions, a table the request threads may read, changed while they
  // exist without the bases' exclusive side held on this thread (a request
  // thread never holds it), stops the program naming the table. The cost: a
  // field, a relaxed load and, while a pool is up, a thread-local read.
  void VerifierEcriture() const {
#ifndef NDEBUG
    if (FLueParLesFils && FilsInscritsExistent() && !EcritureBaseEnCours()) EcritureHorsVerrou();
#endif
  }
  // Materialises the pending levels, once a change has passed its vetoes.
  void Materialiser();
  void SetDernierResultat(int32_t AResultat) { FDernierResultat[SlotFil()] = AResultat; }
  void SetDernierResultatDuSlot(int32_t ASlot, int32_t AResultat) { FDernierResultat[ASlot] = AResultat; }

 private:
  friend class TEnumerateur;

  // Takes a deleted article out of the table's life: freed at once outside a
  // transaction or when created in the innermost level, else kept in the
  // level's deleted list.
  void LibererArticleSupprime(TArticleXi_* AArticle, TInfosTransaction* ATransaction);
  // The article of a creation past its vetoes: numbered, its record copied,
  // in the list of articles and the level's created ones.
  void AjouterArticle(uint32_t ANumero, void* ARecord);
  void RollbackNiveau();
  [[noreturn]] void EcritureHorsVerrou() const;
  // Made at the slot's first scratch buffer. Out of line: the main thread's
  // reads, which never come here, stay short.
  [[gnu::noinline]] TAllocateurBufferTmp& AllocateurBufferTmpDuSlot(int32_t ASlot);

  TClasseArticle FClasseArticle;
  TInfosTransaction* FTransactionCourante = nullptr;
  TAllocateurBackups FAllocateurBackups;
  TAllocateurArticlesXi FAllocateurArticles;
  // The main thread's scratch allocator; the other slots' (each written
  // only by its slot's thread) below.
  TAllocateurBufferTmp FAllocateurBufferTmp;
  std::unique_ptr<TAllocateurBufferTmp> FAllocateursBufferTmp[kNombreSlotsFils];
  TypeDescriptionArticle FDescription;
  uint32_t FNbArticles = 0;
  std::vector<THookXi*> FHooks;
  TListeArticlesXi FArticles;
  TArticleXi_* FArticleDefaut = nullptr;
  TEnsemble_Transactionnel FLibres;
  const TInfosChamps* FInfosChamps;
  TIndexCreation_* FIndexCreation = nullptr;
  THookXi* FHookRefusant = nullptr;
  uint32_t FNbTransactionsEnAttente = 0;
  int32_t FDernierResultat[kNombreSlotsFils] = {};
  bool FLueParLesFils = false;
};
