#pragma once
// The guardians' professions. Plain registration, mask 10. No change is
// checked for modifiability. A deletion, in one transaction, takes the
// profession's situation links with it and leaves the guardians and the
// administrative import's guardians that had it without one, each list at
// once through its service on the service's own list. Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_Profession.h"

class TXiProfession;

class TServiceProfession final : public TServiceLocal, public IServiceProfession {
  MK_CLASSE(TServiceProfession);

 public:
  TServiceProfession(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The caller's record created as given.
  void CreerSurModele(TypeProfession& AProfession, uint32_t& ANumeroCree) override;
  // The table's defaults with the long label and the code.
  void Creer(const Chaine& ALibelleLong, const Chaine& ACodeSconet, uint32_t& ANumeroCree) override;
  MK_OPERATIONS_GENEREES(TServiceProfession);
  // The profession must exist (0 refused); then in one transaction, in this
  // order: its situation links deleted, the guardians having it and the
  // administrative import's guardians having it given no profession (each
  // array under OOT_AnnulerSiErreur), then the profession deleted. A list
  // found empty makes no call; any refusal undoes everything and reaches
  // the caller.
  void Supprimer(uint32_t ANumeroProfession) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiProfession& Xi() const;
};
