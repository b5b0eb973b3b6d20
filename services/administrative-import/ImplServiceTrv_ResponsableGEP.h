#pragma once
// The guardians read from the administrative import: their rows as the
// import gives them (the address held in the row itself), changed field by
// field, and deleted with their pupils' relations left in place without
// guardian. The service answers in this program only: registered
// local-only, never announced, a remote call refused. Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_ResponsableGEP.h"

class TXiResponsableGEP;

class TServiceResponsableGEP final : public TServiceLocal, public IServiceResponsableGEP {
  MK_CLASSE(TServiceResponsableGEP);

 public:
  TServiceResponsableGEP(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  void CreerSurModele(TypeResponsableGEP& AResponsableGEP, uint32_t& ANumeroCree) override;
  // The row replaced by the record; a number without row raises and
  // writes nothing.
  void ModifierSurModele(uint32_t ANumeroResponsableGEP, TypeResponsableGEP& AResponsableGEP) override;
  MK_OPERATIONS_GENEREES(TServiceResponsableGEP);
  // The reference modifiers check the number first (0: none).
  void ModifierPays(uint32_t ANumeroResponsableGEP, uint32_t ANumeroPays) override;
  void ModifierProfession(uint32_t ANumeroResponsableGEP, uint32_t ANumeroProfession) override;
  void ModifierSituation(uint32_t ANumeroResponsableGEP, uint32_t ANumeroSituation) override;
  void ModifierCivilite(uint32_t ANumeroResponsableGEP, uint32_t ANumeroCivilite) override;
  // In one transaction: the relations of import pupils to this guardian
  // detached (guardian 0), then the row deleted.
  void Supprimer(uint32_t ANumeroResponsableGEP) override;
  // Every row, in ascending number order.
  IPtr<IResultat> SupprimerTous(TypeOptionOperationTableau AOption) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiResponsableGEP& Xi() const;
};
