#pragma once
// The choices of a list of choices: a text, unique within its list, and a
// display rank. Deleting a choice touches no answer: the answers keep the
// choices they picked as they were recorded. Plain registration, mask 10.
// Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_InternetListeReponse.h"

class TServiceInternetListeReponse final : public TServiceLocal, public IServiceInternetListeReponse {
  MK_CLASSE(TServiceInternetListeReponse);

 public:
  TServiceInternetListeReponse(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  void CreerSurModele(TypeInternetListeReponse& AInternetListeReponse, uint32_t& ANumeroCree) override;
  // The list must exist (0 refused).
  void Creer(uint32_t ANumeroEnumere, uint32_t ARangAffiche, const Chaine& ATexte, uint32_t& ANumeroCree) override;
  // The list must exist (0 refused).
  void ModifierInternetEnumere(uint32_t ANumeroInternetListeReponse, uint32_t ANumeroEnumere) override;
  MK_OPERATIONS_GENEREES(TServiceInternetListeReponse);
  void Supprimer(uint32_t ANumeroInternetListeReponse) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiInternetListeReponse& Xi() const;
};
