#pragma once
// The sub-subjects of the subjects. Plain registration, mask 10. A
// sub-subject belongs to an existing subject; a deleted sub-subject's
// teaching services go with it. CreerDeMatiere gives a subject the
// sub-subject of its own label, made once. Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_SousMatiere.h"

class TXiSousMatiere;

class TServiceSousMatiere final : public TServiceLocal, public IServiceSousMatiere {
  MK_CLASSE(TServiceSousMatiere);

 public:
  TServiceSousMatiere(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The record created as given (the table checks it and gives the ident).
  void CreerSurModele(TypeSousMatiere& ASousMatiere, uint32_t& ANumeroCree) override;
  // The subject read (EExceptionArticleInexistant when missing); with an
  // empty label nothing more and ANumeroCree 0; otherwise the subject's
  // sub-subject of that label, made by Creer when it has none.
  void CreerDeMatiere(uint32_t ANumeroMatiere, uint32_t& ANumeroCree) override;
  // The subject must exist (0 refused); then the table's defaults with the
  // subject and the label.
  void Creer(uint32_t ANumeroMatiereMere, const Chaine& ALibelleSousMatiere, uint32_t& ANumeroCree) override;
  // The caller's record written, given the stored row's ident first (which
  // the caller gets back).
  void Modifier(uint32_t ANumeroSousMatiere, TypeSousMatiere& ASousMatiere) override;
  MK_OPERATIONS_GENEREES(TServiceSousMatiere);
  // The sub-subject must exist; in one transaction: its sub-subject
  // teaching services deleted by their service, then the row deleted. Any
  // failure undoes it all and goes on to the caller.
  void Supprimer(uint32_t ANumeroSousMatiere) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiSousMatiere& Xi() const;
};
