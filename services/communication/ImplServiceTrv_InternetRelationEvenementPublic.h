#pragma once
// The public of the agenda events: one row per event and member (named by
// its genre and its number in the table the genre selects, as for the news
// items), without read flag. No operation opens a transaction. Plain
// registration, mask 10. Main thread only.
#include <cstdint>

#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_InternetRelationEvenementPublic.h"

class TServiceInternetRelationEvenementPublic final : public TServiceLocal,
                                                      public IServiceInternetRelationEvenementPublic {
  MK_CLASSE(TServiceInternetRelationEvenementPublic);

 public:
  TServiceInternetRelationEvenementPublic(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The record created as given (the table checks its references).
  void CreerSurModele(TypeInternetRelationEvenementPublic& AInternetRelationEvenementPublic,
                      uint32_t& ANumeroCree) override;
  // The member (0 passes without any lookup) and the event checked, then
  // the relation created.
  void AjouterPublicAEvenement(TypeGenreInternetPublic AGenrePublic, uint32_t ANumeroPublic,
                               uint32_t ANumeroInternetEvenement, uint32_t& ANumeroCree) override;
  // AjouterPublicAEvenement for each member, successes counted; the new
  // numbers are not returned.
  IPtr<IResultat> AjouterTableauPublicsAEvenement(TypeGenreInternetPublic AGenrePublic,
                                                  TOpenArray<uint32_t> ATableauPublics,
                                                  uint32_t ANumeroInternetEvenement,
                                                  TypeOptionOperationTableau AOption) override;
  void Supprimer(uint32_t ANumeroInternetRelationEvenementPublic) override;
  MK_OPERATIONS_GENEREES(TServiceInternetRelationEvenementPublic);

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiInternetRelationEvenementPublic& Xi() const;
};
