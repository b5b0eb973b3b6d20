#pragma once
// The pupils' visits to the infirmary. Plain registration, mask 10. No
// change is checked for modifiability; the companion, the symptom and the
// act a visit is given must be 0 or an existing row. A deletion has no
// cascade and no transaction of its own. Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_PassageInfirmerie.h"

class TXiPassageInfirmerie;

class TServicePassageInfirmerie final : public TServiceLocal, public IServicePassageInfirmerie {
  MK_CLASSE(TServicePassageInfirmerie);

 public:
  TServicePassageInfirmerie(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The caller's record created as given.
  void CreerSurModele(TypePassageInfirmerie& APassageInfirmerie, uint32_t& ANumeroCree) override;
  MK_OPERATIONS_GENEREES(TServicePassageInfirmerie);
  // The pupil must be 0 or exist, before the visit is read.
  void ModifierAccompagnateur(uint32_t ANumeroPassageInfirmerie, uint32_t ANumeroAccompagnateur) override;
  // The symptom must be 0 or exist.
  void ModifierSymptomeMedical(uint32_t ANumeroPassageInfirmerie, uint32_t ANumeroSymptomeMedical) override;
  // The act must be 0 or exist.
  void ModifierActeMedical(uint32_t ANumeroPassageInfirmerie, uint32_t ANumeroActeMedical) override;
  // The visit must exist (0 refused); then its row is deleted.
  void Supprimer(uint32_t ANumeroPassageInfirmerie) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiPassageInfirmerie& Xi() const;
};
