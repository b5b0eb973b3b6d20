#pragma once
// The teachers' assignment modalities of a school base. Plain registration,
// mask 10. The built-in rows can be neither modified nor deleted; a deleted
// modality is first taken from its teachers. Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_ModaliteAffectation.h"

class TXiModaliteAffectation;

class TServiceModaliteAffectation final : public TServiceLocal, public IServiceModaliteAffectation {
  MK_CLASSE(TServiceModaliteAffectation);

 public:
  TServiceModaliteAffectation(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  void CreerSurModele(TypeModaliteAffectation& AModaliteAffectation, uint32_t& ANumeroCree) override;
  // The table's defaults with the label.
  void Creer(const Chaine& ALibelle, uint32_t& ANumeroCree) override;
  MK_OPERATIONS_GENEREES(TServiceModaliteAffectation);
  // The deletability check, then in one transaction: the teachers of the
  // modality left without one, then the row.
  void Supprimer(uint32_t ANumeroModaliteAffectation) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiModaliteAffectation& Xi() const;
};
