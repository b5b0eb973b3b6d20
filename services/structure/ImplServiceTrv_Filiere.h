#pragma once
// The statistical streams. Plain registration, mask 10. Only a user's
// stream may be changed or deleted; its deletion leaves its classes without
// a stream. Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_Filiere.h"

class TXiFiliere;

class TServiceFiliere final : public TServiceLocal, public IServiceFiliere {
  MK_CLASSE(TServiceFiliere);

 public:
  TServiceFiliere(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The record created as it is.
  void CreerSurModele(TypeFiliere& AFiliere, uint32_t& ANumeroCree) override;
  // The table's defaults with the genre and both labels, created.
  void Creer(TypeGenreFiliere AGenre, const Chaine& ALibelleCourt, const Chaine& ALibelleLong,
             uint32_t& ANumeroCree) override;
  // The stream checked as modifiable, its stored Ident copied into the
  // caller's record, which then replaces the row.
  void Modifier(uint32_t ANumeroFiliere, TypeFiliere& AFiliere) override;
  // The stream checked as deletable; in one transaction each class of the
  // stream gets stream 0 through the class service, then the row goes.
  void Supprimer(uint32_t ANumeroFiliere) override;
  MK_OPERATIONS_GENEREES(TServiceFiliere);

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiFiliere& Xi() const;
};
