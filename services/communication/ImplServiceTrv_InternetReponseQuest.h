#pragma once
// The pupils' answers to the questions of news items, one per item and
// pupil. The choices picked are kept as the caller gives them: which
// element stands for which choice is the pages' business. Plain
// registration, mask 10. Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_InternetReponseQuest.h"

class TServiceInternetReponseQuest final : public TServiceLocal, public IServiceInternetReponseQuest {
  MK_CLASSE(TServiceInternetReponseQuest);

 public:
  TServiceInternetReponseQuest(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  void CreerSurModele(TypeInternetReponseQuest& AInternetReponseQuest, uint32_t& ANumeroCree) override;
  // The item and the pupil must exist (0 refused).
  void Creer(uint32_t ANumeroInternetInfosDiverses, uint32_t ANumeroEleve, TDateTime ADateReponse,
             const TypeDomaineHebdomadaire& AReponseEnumere, const Chaine& ATexteReponse, bool AReponseSurInternet,
             uint32_t& ANumeroCree) override;
  MK_OPERATIONS_GENEREES(TServiceInternetReponseQuest);
  void ModifierReponseEnumere(uint32_t ANumeroInternetReponseQuest,
                              const TypeDomaineHebdomadaire& AReponseEnumere) override;
  void Supprimer(uint32_t ANumeroInternetReponseQuest) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiInternetReponseQuest& Xi() const;
};
