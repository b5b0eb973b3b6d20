#pragma once
// The dishes of the canteen's meals: one row per meal and dish, a dish at
// most once in a meal (the table's unique key). Adding a dish checks the
// dish and the meal; no operation opens a transaction. Plain registration,
// mask 10. Main thread only.
#include <cstdint>
#include <functional>

#include "foundation/TypeListe.h"
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_InternetRelationRepasAliment.h"

namespace MenusInternet {

// The deletion of a meal or a dish ANumero of ATable by AService, in one
// transaction of AService's base: the row's existence checked (0 refused),
// the relations that ARelations gives deleted through the relations'
// service (the first failure raises), then the row; on any exception, the
// check's included, everything rolled back and the exception raised again.
void SuppressionAvecRelations(TServiceLocal& AService, TXiClientServeur_& ATable, uint32_t ANumero,
                              const std::function<TypeListeCardinal()>& ARelations);

}  // namespace MenusInternet

class TServiceInternetRelationRepasAliment final : public TServiceLocal, public IServiceInternetRelationRepasAliment {
  MK_CLASSE(TServiceInternetRelationRepasAliment);

 public:
  TServiceInternetRelationRepasAliment(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The record created as given (the table checks its references).
  void CreerSurModele(TypeInternetRelationRepasAliment& AInternetRelationRepasAliment, uint32_t& ANumeroCree) override;
  // The dish, then the meal, checked (0 refused); then the link created.
  void AjouterRelationAlimentAuRepas(uint32_t ANumeroInternetAliment, uint32_t ANumeroInternetRepas,
                                     uint32_t& ANumeroCree) override;
  // AjouterRelationAlimentAuRepas for each dish, successes counted; the new
  // numbers are not returned.
  IPtr<IResultat> AjouterTableauRelationAlimentAuRepas(TOpenArray<uint32_t> ATableauInternetAliments,
                                                       uint32_t ANumeroInternetRepas,
                                                       TypeOptionOperationTableau AOption) override;
  void Supprimer(uint32_t ANumeroInternetRelationRepasAliment) override;
  IPtr<IResultat> SupprimerTableauRelationAlimentDuRepas(TOpenArray<uint32_t> ATableauRelations,
                                                         TypeOptionOperationTableau AOption) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiInternetRelationRepasAliment& Xi() const;
};
