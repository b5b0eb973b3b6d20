#pragma once
// The places of the incident files and of the internship follow-ups.
// Plain registration, mask 10. No place is protected, the built-in ones
// included. A deletion clears the place from the files, the scheduled
// punishments, the postponed sessions and the internship follow-ups
// (through their services, on the service's own list), then deletes it; one
// transaction. Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_LieuDossier.h"

class TXiLieuDossier;

class TServiceLieuDossier final : public TServiceLocal, public IServiceLieuDossier {
  MK_CLASSE(TServiceLieuDossier);

 public:
  TServiceLieuDossier(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  void CreerSurModele(TypeLieuDossier& ALieuDossier, uint32_t& ANumeroCree) override;
  // The table's default row (a user place) of that kind and name.
  void Creer(TypeGenreLieuDossier AGenreLieu, const Chaine& ANom, uint32_t& ANumeroCree) override;
  void ModifierSurModele(uint32_t ANumeroLieuDossier, TypeLieuDossier& ALieuDossier) override;
  MK_OPERATIONS_GENEREES(TServiceLieuDossier);
  void Supprimer(uint32_t ANumeroLieuDossier) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiLieuDossier& Xi() const;
};
