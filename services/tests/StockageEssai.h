#pragma once
// A stand-in for the store of one table of a test base: while the object
// lives, the table's creations and changes go to it, as a client/server
// table's go to its server. It writes them as the table itself would, save
// that it declines the creation of rank ADeclinee (from 1; 0: none), for
// which the table's Creer then answers 0, and that it shows each change to
// ASurModification (number, row as written) before writing it. A deletion
// meanwhile raises.
//   TStockageEssai<TypeRelationEvaluationEleve> stockage(*Base().XiRelationEvaluationEleve(), 2);
//   EXPECT_THROW(Service->CreerListe(lignes), EResultat);
// Main thread only.
#include <cstdint>
#include <functional>
#include <utility>

#include "datacore/XiClientServeur.h"
#include "datacore/XiClientServeurType.h"
#include "foundation/ObjetInterfacable.h"
#include "platform/Exceptions.h"

template <class T>
class TStockageEssai final : public TObjetInterfacable, public IPersistanceXi {
 public:
  using TSurModification = std::function<void(uint32_t ANumero, const T& ARecord)>;

  explicit TStockageEssai(TXiClientServeur<T>& ATable, int32_t ADeclinee = 0, TSurModification ASurModification = {})
      : TObjetInterfacable(false), FTable(ATable), FDeclinee(ADeclinee), FSurModification(std::move(ASurModification)) {
    FTable.SetGestionnaireModifications(this);
  }
  ~TStockageEssai() override { FTable.SetGestionnaireModifications(nullptr); }
  TStockageEssai(const TStockageEssai&) = delete;
  TStockageEssai& operator=(const TStockageEssai&) = delete;

  uint32_t CreerArticle(void* AArticle) override {
    if (++FCreations == FDeclinee) return 0;
    T& record = *static_cast<T*>(AArticle);
    record.Ident = FTable.NouvelIdent();
    return FTable.CreerArticle(record);
  }
  // A change the table's indexes refuse raises, as the table's own would.
  void ModifierArticle(uint32_t ANumero, void* AArticle) override {
    const T& record = *static_cast<const T*>(AArticle);
    if (FSurModification) FSurModification(ANumero, record);
    if (!FTable.ModifierArticle(ANumero, record)) throw Exception(u"modification refusée par la table");
  }
  void SupprimerArticle(uint32_t) override { throw Exception(u"suppression inattendue"); }
  void GetNom(Chaine& ANom) override { ANom = u"stockage d'essai"; }

  // The creations asked so far, the declined one included.
  int32_t Creations() const { return FCreations; }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TStockageEssai, IPersistanceXi>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  TXiClientServeur<T>& FTable;
  int32_t FDeclinee;
  TSurModification FSurModification;
  int32_t FCreations = 0;
};
