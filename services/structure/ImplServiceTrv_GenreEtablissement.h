#pragma once
// The kinds of establishment. Plain registration, mask 10. The three
// built-in kinds may be neither renamed nor deleted; a user kind's deletion
// moves its establishments to the built-in empty kind first. Main thread
// only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_GenreEtablissement.h"

class TXiGenreEtablissement;

class TServiceGenreEtablissement final : public TServiceLocal, public IServiceGenreEtablissement {
  MK_CLASSE(TServiceGenreEtablissement);

 public:
  TServiceGenreEtablissement(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The row created from the record as given.
  void CreerSurModele(TypeGenreEtablissement& AGenreEtablissement, uint32_t& ANumeroCree) override;
  void Creer(const Chaine& ALibelle, uint32_t& ANumeroCree) override;
  MK_OPERATIONS_GENEREES(TServiceGenreEtablissement);
  // In one transaction: each establishment of the kind moved to the
  // built-in empty kind through the establishments service (own list), then
  // the kind deleted; a failed move leaves every establishment as it was.
  void Supprimer(uint32_t ANumeroGenreEtablissement) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiGenreEtablissement& Xi() const;
};
