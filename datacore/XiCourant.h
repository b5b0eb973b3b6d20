#pragma once
// The current-article cursor. TXiCourant is a table that may own a cursor,
// TGestionCourant_: a window record into which the current article is copied
// (it also holds search keys) and a stack of saved positions. The cursor
// follows creations, modifications, deletions, rollbacks and clearing of its
// table. After each cursor operation, and each change through a table that
// has a cursor, the table's result code is also published in a thread-local
// value that callers read with DernierResultat().
//
// A plain TXiCourant has no cursor; the typed tables (GestionCourant.h,
// XiClientServeur.h) create theirs with their window of the record type.
// Main thread only, except DernierResultat, which is per thread.
#include <cstdint>
#include <vector>

#include "datacore/IndexXi.h"
#include "datacore/Xi.h"

class TXiCourant;

// The code of this thread's last cursor operation: 1 found (with the
// searched key), 2 found with another key, 0 nothing; 0 at start.
int32_t DernierResultat();

class TGestionCourant_ : public TObject {
  MK_CLASSE(TGestionCourant_);

 public:
  explicit TGestionCourant_(TXiCourant* AXi);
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

 protected:
  friend class TXiCourant;

  // The common access step; publishes the result.
  bool AccederNumero(uint32_t ANumero);
  void OublierIndex() { FIndexCourant = nullptr; }
  void ViderFenetre();

  std::vector<uint32_t> FPileSauvegarde;
  int32_t FNbSauvegardes = 0;
  TXiCourant* FXi;
  TIndexXi* FIndexCourant = nullptr;
  uint32_t FNumeroArticleCourant = 0;
  void* FPointeurFenetre = nullptr;
};

class TXiCourant : public TXi {
  MK_CLASSE(TXiCourant);

 public:
  explicit TXiCourant(TClasseArticle AClasseArticle);
  // Frees the cursor, then the table.
  ~TXiCourant() override;

  // The cursor of the table's kind; nil here. A constructor cannot reach a
  // derived override, so the typed tables call it from their own
  // constructors.
  virtual TGestionCourant_* CreerGestionCourant();
  TGestionCourant_* GestionCourant() const { return FGestionCourant; }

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
  void PublierResultat() const;
  // After a creation: the cursor's index position is stale.
  void SuivreCreation();
  // Sets the table's code and publishes it.
  void SetDernierResultatCurseur(int32_t AResultat);

  TGestionCourant_* FGestionCourant = nullptr;
};
