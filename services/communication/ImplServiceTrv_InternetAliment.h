#pragma once
// The catalogue of the dishes of the canteen's meals: a name unique in the
// table and a course, which stays what the dish was created with. Deleting
// a dish takes it out of every meal, in the same transaction; the meals
// stay. Plain registration, mask 10. Main thread only.
#include <cstdint>

#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_InternetAliment.h"

class TServiceInternetAliment final : public TServiceLocal, public IServiceInternetAliment {
  MK_CLASSE(TServiceInternetAliment);

 public:
  TServiceInternetAliment(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The record created as given.
  void CreerSurModele(TypeInternetAliment& AInternetAliment, uint32_t& ANumeroCree) override;
  void Creer(const Chaine& ANom, TypeGenrePlat APlat, uint32_t& ANumeroCree) override;
  MK_OPERATIONS_GENEREES(TServiceInternetAliment);
  // The existence checked inside the transaction; the links, then the row.
  void Supprimer(uint32_t ANumeroInternetAliment) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiInternetAliment& Xi() const;
};
