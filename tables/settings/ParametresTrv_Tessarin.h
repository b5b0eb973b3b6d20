#pragma once
// TParametresTessarin: the bookkeeping of the import of the teachers'
// offline grade-book bases into the school base (stored group "TESSARIN"):
// the ident counters of each base of origin, the articles deleted since the
// last import, and when the last import ran.
//
// The block records no operation and ignores received ones: only the import
// and the stored group change it. Owned by the school base object; main
// thread only.
#include "foundation/ParametresBase.h"
#include "platform/DateHeure.h"
#include "tables/settings/ParametresTrv_ArticlesSupprimes.h"

class TCompteurIdentBaseDOrigine;

class TParametresTessarin : public TParametresBase {
  MK_CLASSE(TParametresTessarin);

 public:
  TParametresTessarin();
  ~TParametresTessarin() override;

  // Empties the counters and frees the copy tables.
  void Initialiser() override;
  void ExecuterOperation(uint32_t AOperation, TDictionnaireParametres& AParametres) override;

  // Owned by the block.
  TCompteurIdentBaseDOrigine* GetCompteurIdentBaseDOrigine() const { return FCompteurIdentBaseDOrigine.get(); }
  TArticlesSupprimes* GetArticlesSupprimes() { return &FArticlesSupprimes; }

  bool GetIndicateurImport() const { return FIndicateurImport; }
  void SetIndicateurImport(Boolean AValeur) { FIndicateurImport = AValeur; }
  TDateTime GetDateImport() const { return FDateImport; }
  void SetDateImport(TDateTime AValeur) { FDateImport = AValeur; }

 private:
  // Counted: the stored group may hold a reference while it writes it.
  IPtr<TCompteurIdentBaseDOrigine> FCompteurIdentBaseDOrigine;
  TArticlesSupprimes FArticlesSupprimes;
  Boolean FIndicateurImport;
  TDateTime FDateImport = 0;
};
