#pragma once
// The teacher profiles: named sets of rights that several teachers share.
// Plain registration, mask 10. The rights change as a whole record; the
// label, the automatic disconnection and the tabs published on the web one
// by one. The built-in profiles keep their label and their existence, but
// take the disconnection options and the published tabs. A deleted
// profile's teachers move to the built-in first profile (none when the base
// has none) and its right precisions go with it. Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_AutorisationProfesseur.h"

class TXiAutorisationProfesseur;

class TServiceAutorisationProfesseur final : public TServiceLocal, public IServiceAutorisationProfesseur {
  MK_CLASSE(TServiceAutorisationProfesseur);

 public:
  TServiceAutorisationProfesseur(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The row created as given (the table keeps the labels unique).
  void CreerSurModele(TypeAutorisationProfesseur& AAutorisationProfesseur, uint32_t& ANumeroCree) override;
  // The caller's record written over the row as it is, built-in profiles
  // included: its Ident must be the row's (EExceptionModificationIdent
  // otherwise), a missing row raises EExceptionArticleInexistant.
  void ModifierSurModele(uint32_t ANumeroAutorisationProfesseur,
                         TypeAutorisationProfesseur& AAutorisationProfesseur) override;
  MK_OPERATIONS_GENEREES(TServiceAutorisationProfesseur);
  // Read, set, written: no modifiability check.
  void ModifierOptionsDeconnexionAutomatique(uint32_t ANumeroAutorisationProfesseur, bool AActive,
                                             uint32_t ADelai) override;
  // The tab added to the published ones (AActive) or taken out; a set
  // already so is written back unchanged. No modifiability check. A tab
  // outside the enumeration raises ERangeError and changes nothing.
  void ModifierOngletPublie(uint32_t ANumeroAutorisationProfesseur, const TypeGenreOngletInternet& AOnglet,
                            bool AActive) override;
  // Refused for the built-in profiles; otherwise, in one transaction: the
  // profile's teachers moved by the teachers service to the built-in first
  // profile (0 when none), its right precisions deleted in one call of the
  // right precisions service, then the row. Any failure undoes everything.
  void Supprimer(uint32_t ANumeroAutorisationProfesseur) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiAutorisationProfesseur& Xi() const;
};
