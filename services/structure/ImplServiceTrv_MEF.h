#pragma once
// The training modules (MEF) of a school base. Plain registration, mask 10.
// A module carries its subject links, which carry the forecast structures:
// a new level rebuilds those structures, a new headcount is carried over to
// the links that still had the old one, and a deletion first leaves the
// pupils without the module and deletes its links, in one transaction.
// Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_MEF.h"

class TXiMEF;

class TServiceMEF final : public TServiceLocal, public IServiceMEF {
  MK_CLASSE(TServiceMEF);

 public:
  TServiceMEF(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  void CreerSurModele(TypeMEF& AMEF, uint32_t& ANumeroCree) override;
  // The table's defaults with the five fields.
  void Creer(const Chaine& ACode, const Chaine& ACode2, const Chaine& ALibelle, const Chaine& ALibelleLong,
             bool ACreationManuelle, uint32_t& ANumeroCree) override;
  MK_OPERATIONS_GENEREES(TServiceMEF);
  // In one transaction: the level set; then each subject link of the module
  // that is active and is no mother of other links has its forecast
  // structures detached and made again, if needed, for the three duration
  // kinds.
  void ModifierNiveau(uint32_t ANumeroMEF, uint32_t ANumeroNiveau) override;
  void ModifierMEFGEP(uint32_t ANumeroMEF, uint32_t ANumeroMEFGEP) override;
  // In one transaction: the headcount set, then the subject links that had
  // the module's old headcount get the new one; a link whose headcount was
  // set apart keeps it.
  void ModifierEffectifMEF(uint32_t ANumeroMEF, uint32_t AEffectifMEF) override;
  // The module must exist; in one transaction: the pupils of the module as
  // current, then as previous module, left without one; the class links,
  // the subject links and the forecast-class links deleted; then the row.
  void Supprimer(uint32_t ANumeroMEF) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiMEF& Xi() const;
};
