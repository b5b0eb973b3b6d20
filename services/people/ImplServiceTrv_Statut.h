#pragma once
// The teachers' statuses. Plain registration, mask 10. The two built-in
// statuses (provisional and definitive) may be given neither another label
// nor another kind, and may not be deleted (TResultatBaseArticleParDefaut);
// a deleted status's teachers take the built-in definitive one, the status
// of a new teacher. Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_Statut.h"

class TXiStatut;

class TServiceStatut final : public TServiceLocal, public IServiceStatut {
  MK_CLASSE(TServiceStatut);

 public:
  TServiceStatut(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The record created as given (the table checks it and gives the ident).
  void CreerSurModele(TypeStatut& AStatut, uint32_t& ANumeroCree) override;
  // The table's defaults with the label, the kind and the origin (the
  // default rows of a new base are made so, with their built-in origin).
  void Creer(const Chaine& ALibelle, TypeStatutProfesseur AStatut, TypeOrigineCreationStatutProfesseur AOrigineCreation,
             uint32_t& ANumeroCree) override;
  MK_OPERATIONS_GENEREES(TServiceStatut);
  // The status must exist and not be a built-in one; in one transaction: its
  // teachers given the built-in definitive status (none when the base has no
  // such row) by the teachers' service, then the row deleted. Any failure
  // undoes it all and goes on to the caller.
  void Supprimer(uint32_t ANumeroStatut) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiStatut& Xi() const;
};
