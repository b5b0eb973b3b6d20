#pragma once
// The national exams and their series to which classes and pupils are
// assigned. The built-in series that the initial rows registered as
// protected may be neither changed nor deleted; a series a user made with
// a built-in origin is not protected. Deleting a series detaches its
// classes and pupils (through their services) and deletes its links to the
// subject groups, in one transaction. Plain registration, mask 10. Main
// thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_ExamenScolaire.h"

class TServiceExamenScolaire final : public TServiceLocal, public IServiceExamenScolaire {
  MK_CLASSE(TServiceExamenScolaire);

 public:
  TServiceExamenScolaire(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The table's defaults with the five values; no check (the table refuses
  // a code and long label taken).
  void Creer(TypeOrigineCreationExamenScolaire AOrigineCreation, const Chaine& AAbreviation,
             const Chaine& ALibelleCourt, const Chaine& ALibelleLong, const Chaine& ALibelleOption,
             uint32_t& ANumeroCree) override;
  MK_OPERATIONS_GENEREES(TServiceExamenScolaire);
  // Refused on a protected series even when nothing refers to it.
  void Supprimer(uint32_t ANumeroExamenScolaire) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiExamenScolaire& Xi() const;
};
