#pragma once
// The current-article cursor. TXiCourant is a table that may own a cursor,
// TGestionCourant_: a window record into which the current article is copied
// (it also holds search keys) and a stack of saved positions. The cursor
// follows creations, modifications, deletions, rollbacks and clearing of its
// table. After each cursor operation, and each change through a table that
// has a cursor, the table's result code is also published in a thread-local
// value that callers read with DernierResultat().
//
// A plain TXiCourant has no cursor; the typed tables (XiType.h,
// XiClientServeurType.h) create theirs with their window of the record type.
//
// Threads: a table has one cursor per thread slot (platform/SlotsFils.h),
// so that the request threads that read the bases at the same time as the
// main thread each move a cursor of their own: GestionCourant answers the
// calling thread's, made (with no current article) at its first use on a
// thread other than the main one. A cursor's moves write only its own
// state and its slot's result code. The changes, made under the bases'
// exclusive side while no other thread reads, keep every slot's cursor in
// step.
#include <atomic>
#include <bit>
#include <cstdint>
#include <vector>

#include "datacore/IndexXi.h"
#include "datacore/Xi.h"
#include "platform/SlotsFils.h"

class TXiCourant;

// The code of this thread's last cursor operation: 1 found (with the
// searched key), 2 found with another key, 0 nothing; 0 at start.
int32_t DernierResultat();

class TGestionCourant_ : public TObject {
  MK_CLASSE(TGestionCourant_);

 public:
  // The cursor of slot ASlot: its moves publish their result there.
  explicit TGestionCourant_(TXiCourant* AXi, int32_t ASlot = 0);
  ~TGestionCourant_() override;
  TGestionCourant_(const TGestionCourant_&) = delete;
  TGestionCourant_& operator=(const TGestionCourant_&) = delete;

  // Forgets the current index and makes ANumero current; False (window
  // cleared, no current article) when it does not exist.
  bool Acceder(uint32_t ANumero);
  // Remembers the index and accesses its article at ARang.
  bool AccederParRang(TIndexXi* AIndex, int32_t ARang);
  bool AccederAuPremier(TIndexXi* AIndex);
  // The rank is the table's article count.
  bool AccederAuDernier(TIndexXi* AIndex);
  // The next article of the index (the first from no current article or
  // one outside the index).
  bool Avancer(TIndexXi* AIndex);
  // The previous article (from no current article, the rank is the table's
  // article count; from the first article nothing is found).
  bool Reculer(TIndexXi* AIndex);
  // Searches the window's key: the first article whose key is not below it
  // becomes current (DernierResultat 1 when its key is equal, 2 otherwise, 0
  // when every key is below); answers the rank.
  int32_t Chercher(TIndexComparaison_* AIndex);
  // Pops a saved number and accesses it; False when nothing is saved.
  bool Restaurer();
  // Reloads the window from the current article.
  bool AnnulerModifications();
  // Creates an article from the window through the table's Creer; the new
  // article becomes current. 0 when refused.
  uint32_t CreerEtAcceder();
  // Pushes the current number.
  void Sauver();
  // True when the library option xi.verifximodifie is off or there is no
  // current article; otherwise whether the window still equals the stored
  // article (False when it no longer exists).
  bool NonModifie() const;

  uint32_t NumeroArticleCourant() const { return FNumeroArticleCourant; }
  TIndexXi* IndexCourant() const { return FIndexCourant; }
  void* Fenetre() const { return FPointeurFenetre; }
  int32_t NbSauvegardes() const { return FNbSauvegardes; }
  int32_t Slot() const { return FSlot; }

 protected:
  friend class TXiCourant;

  // The common access step; publishes the result.
  bool AccederNumero(uint32_t ANumero);
  void OublierIndex() { FIndexCourant = nullptr; }
  void ViderFenetre();

  std::vector<uint32_t> FPileSauvegarde;
  int32_t FNbSauvegardes = 0;
  TXiCourant* FXi;
  int32_t FSlot;
  TIndexXi* FIndexCourant = nullptr;
  uint32_t FNumeroArticleCourant = 0;
  void* FPointeurFenetre = nullptr;
};

class TXiCourant : public TXi {
  MK_CLASSE(TXiCourant);

 public:
  explicit TXiCourant(TClasseArticle AClasseArticle);
  // Frees the cursors, then the table.
  ~TXiCourant() override;

  // A cursor of the table's kind for slot ASlot; nil here. A constructor
  // cannot reach a derived override, so the typed tables make the main
  // thread's cursor from their own constructors (CreerCurseurs).
  virtual TGestionCourant_* CreerGestionCourant(int32_t ASlot);
  // The calling thread's cursor; nil for a table without cursor.
  TGestionCourant_* GestionCourant() const {
    TGestionCourant_* curseur = FGestionsCourant[SlotFil()];
    return curseur != nullptr || FGestionsCourant[0] == nullptr ? curseur : CurseurDuFil();
  }
  // The cursor of a slot, nil when that slot's thread never used it.
  TGestionCourant_* GestionCourantDuSlot(int32_t ASlot) const { return FGestionsCourant[ASlot]; }

  // The table's operations, keeping the cursor in step.
  uint32_t Creer(void* ARecord) override;
  // TXi::CreerSansHooks, keeping the cursor in step.
  uint32_t CreerSansHooks(void* ARecord);
  bool Modifier(uint32_t ANumero, void* ARecord) override;
  bool Supprimer(uint32_t ANumero) override;
  void Rollback() override;
  void Vider() override;

 protected:
  friend class TGestionCourant_;
  // Makes the main thread's cursor: from the typed tables' constructors.
  void CreerCurseurs() { FGestionsCourant[0] = CreerGestionCourant(0); }
  void PublierResultat() const;
  // After a creation: the cursors' index positions are stale.
  void SuivreCreation();
  // Sets the code of the cursor's slot, and publishes it when that slot is
  // the calling thread's.
  void SetDernierResultatCurseur(int32_t ASlot, int32_t AResultat);

 private:
  // The first use of the cursor on this thread's slot (not the main one's).
  [[gnu::noinline]] TGestionCourant_* CurseurDuFil() const;

  // Calls AFaire on every slot's cursor, the main thread's last.
  template <class TFaire>
  void PourChaqueCurseur(TFaire AFaire) {
    for (uint32_t autres = FSlotsAvecCurseur.load(std::memory_order_relaxed) & ~1u; autres != 0; autres &= autres - 1)
      AFaire(FGestionsCourant[std::countr_zero(autres)]);
    AFaire(FGestionsCourant[0]);
  }

  // Indexed by slot; each entry is written only by its slot's thread (its
  // first use) and by the changes, while no other thread reads.
  mutable TGestionCourant_* FGestionsCourant[kNombreSlotsFils] = {};
  // The slots other than 0 that made their cursor (bit by slot), so that a
  // change on a table only the main thread reads visits one cursor.
  mutable std::atomic<uint32_t> FSlotsAvecCurseur{0};
  static_assert(kNombreSlotsFils <= 32);
};
