#pragma once
// The guardians who attend a parents' meeting, one relation per meeting and
// guardian. The meeting service and the generation change them only here.
// Plain registration, mask 10. The array deletion counts no success: its
// partial result shows a success count of 0. Main thread only.
#include <cstdint>

#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_RelationRencontreResponsable.h"

class TXiRelationRencontreResponsable;

class TServiceRelationRencontreResponsable final : public TServiceLocal,
                                                   public IServiceRelationRencontreResponsable {
  MK_CLASSE(TServiceRelationRencontreResponsable);

 public:
  TServiceRelationRencontreResponsable(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The table's defaults with the meeting and the guardian; the table
  // checks them (and refuses a guardian the meeting already has).
  void Creer(uint32_t ANumeroRencontre, uint32_t ANumeroResponsable, uint32_t& ANumeroCree) override;
  // The guardian must exist or be 0 (which the table then refuses); the
  // relation is written even when its guardian is unchanged.
  void ModifierResponsable(uint32_t ANumeroRelationRencontreResponsable, uint32_t ANumeroResponsable) override;
  // The relation must exist (0 refused).
  void Supprimer(uint32_t ANumeroRelationRencontreResponsable) override;
  IPtr<IResultat> SupprimerTableau(TOpenArray<uint32_t> ATableauRelationsRencontreResponsable,
                                   TypeOptionOperationTableau AOption) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiRelationRencontreResponsable& Xi() const;
};
