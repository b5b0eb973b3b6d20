#pragma once
// The zones that qualify establishments and pupils' orientation wishes.
// Plain registration, mask 10. The table protects its built-in zones: they
// may be neither modified nor deleted (TResultatBaseArticleParDefaut),
// whatever the caller asks. A deleted zone is first taken off its
// establishments and wishes by their services, in one transaction. Main
// thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_Zone.h"

class TXiZone;

class TServiceZone final : public TServiceLocal, public IServiceZone {
  MK_CLASSE(TServiceZone);

 public:
  TServiceZone(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  void CreerSurModele(TypeZone& AZone, uint32_t& ANumeroCree) override;
  // The table's defaults (a zone of the school's own, its order) with the
  // label.
  void Creer(const Chaine& ALibelle, uint32_t& ANumeroCree) override;
  // The zone must exist and be the school's own; the caller's record
  // written with the stored Ident.
  void Modifier(uint32_t ANumeroZone, TypeZone& AZone) override;
  // The zone must exist and be the school's own, AForcerSiParDefaut
  // notwithstanding; then in one transaction: each establishment, then
  // each orientation wish, of the zone given no zone by its service, and
  // the row deleted. Any failure undoes it all and goes on to the caller.
  void Supprimer(uint32_t ANumeroZone, bool AForcerSiParDefaut) override;
  // Supprimer on each, never forced, every deletion counted.
  IPtr<IResultat> SupprimerTableau(TOpenArray<uint32_t> ATableauZones, TypeOptionOperationTableau AOption) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiZone& Xi() const;
};
