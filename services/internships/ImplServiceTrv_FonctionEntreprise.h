#pragma once
// The functions in a company (of a person in charge or of an internship
// master). Plain registration, mask 10. A deletion has no cascade: the
// table refuses a function that a company or a master still holds
// (EExceptionReferencementArticleSurSuppression). Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_FonctionEntreprise.h"

class TXiFonctionEntreprise;

class TServiceFonctionEntreprise final : public TServiceLocal, public IServiceFonctionEntreprise {
  MK_CLASSE(TServiceFonctionEntreprise);

 public:
  TServiceFonctionEntreprise(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The table's defaults with the name.
  void Creer(const Chaine& ANom, uint32_t& ANumeroCree) override;
  // Row checked as modifiable.
  void ModifierNom(uint32_t ANumeroFonctionEntreprise, const Chaine& ANom) override;
  void Supprimer(uint32_t ANumeroFonctionEntreprise) override;
  IPtr<IResultat> SupprimerTableau(TOpenArray<uint32_t> ATableauFonctionsEntreprise,
                                   TypeOptionOperationTableau AOption) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiFonctionEntreprise& Xi() const;
};
