#pragma once
// The objects of incident files (what a file, a punishment, a sanction or
// an internship follow-up is about). Plain registration, mask 10. The
// whole-row changes and the colour are not checked for modifiability (the
// table still refuses its protected object); a deletion takes with it, in
// one transaction, the files, punishments, sanctions and internship
// follow-ups of the object, each through its service on the service's own
// list. Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_ObjetDossier.h"

class TXiObjetDossier;

class TServiceObjetDossier final : public TServiceLocal, public IServiceObjetDossier {
  MK_CLASSE(TServiceObjetDossier);

 public:
  TServiceObjetDossier(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The caller's record created as given.
  void Creer(TypeObjetDossier& AObjetDossier, uint32_t& ANumeroCree) override;
  // The caller's record takes the stored Ident (EExceptionArticleInexistant
  // when there is no row), then replaces the row.
  void Modifier(uint32_t ANumeroObjetDossier, TypeObjetDossier& AObjetDossier) override;
  MK_OPERATIONS_GENEREES(TServiceObjetDossier);
  // The object must exist (0 refused); then in one transaction the files
  // of the object, the punishments, the sanctions and the internship
  // follow-ups that name it are deleted, in this order, each list at once
  // (a list found empty makes no call), then the object. Any refusal undoes
  // everything and reaches the caller.
  void Supprimer(uint32_t ANumeroObjetDossier) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiObjetDossier& Xi() const;
};
