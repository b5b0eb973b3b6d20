#pragma once
// Reference correctors: a corrector is bound to one field of one table and
// repairs an article whose reference through that field points nowhere,
// either by deleting the article (TCorrecteurSuppression) or by writing a
// fixed value into the field (TCorrecteurModification). Tables whose repair
// needs more declare correctors of their own kind, derived from
// TCorrecteurArticle. A field of a sub-record is named with a point
// ("ScolariteActive.NumeroRegimeSortie"). Freed with their last reference;
// main thread only.
#include <cstdint>

#include "datacore/Verifiable.h"
#include "foundation/ObjetInterfacable.h"

class TBaseXi;
class TInfoChamp;
class TXiClientServeur_;

class ICorrecteurArticle : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{3F0B7E52-61C4-4D2A-9B8E-05D7A3C9E214}"_guid;
  // Nil until Init succeeded.
  virtual const TInfoChamp* GetChamp() = 0;
  // Binds the corrector to the table and resolves the field: False when
  // no field has that name (whatever its case) or it is not a Cardinal.
  virtual bool Init(TBaseXi* ABaseXi, TXiClientServeur_* AXiObj) = 0;
  // Repairs one article; the answer tells what was done, or nil.
  virtual void Corriger(uint32_t ANumeroArticle, IPtr<IErreur>& AErreur) = 0;

 protected:
  ~ICorrecteurArticle() = default;
};

class TCorrecteurArticle : public TObjetInterfacable, public ICorrecteurArticle {
  MK_CLASSE(TCorrecteurArticle);

 public:
  explicit TCorrecteurArticle(const Chaine& ANomChamp);

  const TInfoChamp* GetChamp() override { return FChamp; }
  bool Init(TBaseXi* ABaseXi, TXiClientServeur_* AXiObj) override;
  // No repair here.
  void Corriger(uint32_t ANumeroArticle, IPtr<IErreur>& AErreur) override;
  // "%s (Table %s ArticleNumero %d)", also for number 0.
  void GenerationErreurStandard(const Chaine& AInfos, uint32_t ANumeroArticle, IPtr<IErreur>& AErreur);
  const Chaine& NomChamp() const { return FNomChamp; }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

  TBaseXi* FBaseXi = nullptr;            // not owned
  TXiClientServeur_* FXiObj = nullptr;   // not owned
  const TInfoChamp* FChamp = nullptr;
  Chaine FNomChamp;
};

// Deletes the article (refused while other articles refer to it).
class TCorrecteurSuppression : public TCorrecteurArticle {
  MK_CLASSE(TCorrecteurSuppression);

 public:
  using TCorrecteurArticle::TCorrecteurArticle;
  void Corriger(uint32_t ANumeroArticle, IPtr<IErreur>& AErreur) override;
};

// Writes FValeur into the field; the table's own checks apply.
class TCorrecteurModification : public TCorrecteurArticle {
  MK_CLASSE(TCorrecteurModification);

 public:
  TCorrecteurModification(const Chaine& ANomChamp, uint32_t AValeur)
      : TCorrecteurArticle(ANomChamp), FValeur(AValeur) {}
  void Corriger(uint32_t ANumeroArticle, IPtr<IErreur>& AErreur) override;
  uint32_t Valeur() const { return FValeur; }

 private:
  uint32_t FValeur;
};
