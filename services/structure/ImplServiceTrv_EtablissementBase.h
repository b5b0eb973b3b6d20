#pragma once
// The establishments this base manages itself (the principal one and the
// secondary ones), each pointing to an establishment, with their import
// settings and default letter heads. Plain registration, mask 10. The
// principal one may not be deleted. Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_EtablissementBase.h"

class TXiEtablissementBase;

class TServiceEtablissementBase final : public TServiceLocal, public IServiceEtablissementBase {
  MK_CLASSE(TServiceEtablissementBase);

 public:
  TServiceEtablissementBase(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // In one transaction: a row of the table's defaults of that rank, over the
  // establishment holding ANumeroRNE; with an empty national number, or one
  // no establishment holds, over a new establishment (ANom, ANumeroRNE, no
  // usage) created through the establishments service of the base object's
  // list.
  void Creer(TypeRangEtablissement ARang, const Chaine& ANom, const Chaine& ANumeroRNE, uint32_t& ANumeroCree) override;
  MK_OPERATIONS_GENEREES(TServiceEtablissementBase);
  IPtr<IResultat> ModifierOrigineConstructionTableau(TOpenArray<uint32_t> ATableauEtablissements,
                                                     TypeOrigineConstruction AOrigineConstruction,
                                                     TypeOptionOperationTableau AOption) override;
  IPtr<IResultat> ModifierEnteteParDefautTableau(TOpenArray<uint32_t> ATableauEtablissementsBase,
                                                 uint32_t ANumeroEntete, TypeOptionOperationTableau AOption) override;
  // The principal one refused (TResultatBaseArticleParDefaut); no cascade.
  void Supprimer(uint32_t ANumeroEtablissementBase) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiEtablissementBase& Xi() const;
};
