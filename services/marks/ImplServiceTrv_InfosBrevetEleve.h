#pragma once
// A pupil's certificate data for one level of the common base: the link to
// his pillar row, the regional-language A2 evaluation, the head teacher's
// opinion, the level reached in the common base and the attestation date.
// The table allows every change and deletion; the values are not checked
// here (a remote caller's numbers are, by the proxy's translations). No
// operation opens a transaction. Plain registration, mask 10. Main thread
// only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_InfosBrevetEleve.h"

class TServiceInfosBrevetEleve final : public TServiceLocal, public IServiceInfosBrevetEleve {
  MK_CLASSE(TServiceInfosBrevetEleve);

 public:
  TServiceInfosBrevetEleve(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  void CreerSurModele(TypeInfosBrevetEleve& AInfosBrevetEleve, uint32_t& ANumeroCree) override;
  // The table's defaults with the pupil, the level and the pillar row; the
  // table refuses a second record of the pupil at the level.
  void Creer(uint32_t ANumeroEleve, uint32_t ANumeroPalier, uint32_t ANumeroRelationElevePilier,
             uint32_t& ANumeroCree) override;
  // 0 clears the link; a number of no pillar row is refused first.
  void ModifierRelationElevePilier(uint32_t ANumeroInfosBrevetEleve, uint32_t ANumeroRelationElevePilier) override;
  MK_OPERATIONS_GENEREES(TServiceInfosBrevetEleve);
  IPtr<IResultat> ModifierNiveauDAcquisitionSocleTableau(TOpenArray<uint32_t> ATableauInfosBrevet,
                                                         uint32_t ANumeroNiveauDAcquisitionSocle,
                                                         TypeOptionOperationTableau AOption) override;
  void Supprimer(uint32_t ANumeroInfosBrevetEleve) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiInfosBrevetEleve& Xi() const;
};
