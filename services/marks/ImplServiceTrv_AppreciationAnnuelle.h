#pragma once
// The teachers' appreciations of a school year on a pupil, per subject group
// at a level (subject group 0: the general one). Nothing cascades: a
// deletion takes the row alone. No operation checks modifiability or opens a
// transaction. Plain registration, mask 10. Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_AppreciationAnnuelle.h"

class TServiceAppreciationAnnuelle final : public TServiceLocal, public IServiceAppreciationAnnuelle {
  MK_CLASSE(TServiceAppreciationAnnuelle);

 public:
  TServiceAppreciationAnnuelle(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  void CreerSurModele(TypeAppreciationAnnuelle& AAppreciationAnnuelle, uint32_t& ANumeroCree) override;
  // The pupil and the level must exist; the subject group and the service
  // may be 0. Not a priority one.
  void Creer(uint32_t ANumeroEleve, uint32_t ANumeroMetaMatiere, uint32_t ANumeroNiveau, uint32_t ANumeroService,
             const Chaine& ALibelle, uint32_t& ANumeroCree) override;
  // The caller's record takes the stored Ident, then is written.
  void Modifier(uint32_t ANumeroAppreciationAnnuelle, TypeAppreciationAnnuelle& AAppreciationAnnuelle) override;
  MK_OPERATIONS_GENEREES(TServiceAppreciationAnnuelle);
  void Supprimer(uint32_t ANumeroAppreciationAnnuelle) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiAppreciationAnnuelle& Xi() const;
};
