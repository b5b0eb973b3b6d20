#pragma once
// The days on which the users of the web spaces connected, month by month.
// A row is created for a user of the table that the base associates with
// the space (none for the common, mobile and administration spaces), with
// rank 0; its twelve months are replaced at once; a row is deleted. No
// transaction, no cascade. Plain registration, mask 10. Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_StatsUtilisateurInternet.h"

class TXiStatsUtilisateurInternet;

class TServiceStatsUtilisateurInternet final : public TServiceLocal, public IServiceStatsUtilisateurInternet {
  MK_CLASSE(TServiceStatsUtilisateurInternet);

 public:
  TServiceStatsUtilisateurInternet(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // ANumeroArticleEspace must designate a row of the space's table
  // (EExceptionArticleInexistant for 0, for nobody, or for a space without
  // table); the row gets rank 0 and the 48 bytes of AConnexion.
  void Creer(TypeGenreEspace AEspace, uint32_t ANumeroArticleEspace, const TypeTableauFixeDeDomaineJour& AConnexion,
             uint32_t& ANumeroCree) override;
  MK_OPERATIONS_GENEREES(TServiceStatsUtilisateurInternet);
  // The row must exist (0 refused).
  void Supprimer(uint32_t ANumeroStatsUtilisateurInternet) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiStatsUtilisateurInternet& Xi() const;
};
