#pragma once
// The requests for a replacement teacher of a cancelled course, one row per
// cancellation, week and teacher. Plain registration, mask 10. The one-field
// changes check that the row may be modified, the deletion that it may be
// deleted; nothing cascades. The array operations count their successes.
// Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_InfosDemandeRemplacement.h"

class TServiceInfosDemandeRemplacement final : public TServiceLocal, public IServiceInfosDemandeRemplacement {
  MK_CLASSE(TServiceInfosDemandeRemplacement);

 public:
  TServiceInfosDemandeRemplacement(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The table's defaults with the five fields (the table checks the
  // cancellation, the teacher and the letter).
  void Creer(uint32_t ANumeroAnnulation, uint32_t ASemaineRemplacement, uint32_t ANumeroProfesseur,
             bool AEstProfesseurExclu, uint32_t ANumeroLettreEnvoyee, uint32_t& ANumeroCree) override;
  void CreerSurModele(TypeInfosDemandeRemplacement& AInfosDemandeRemplacement, uint32_t& ANumeroCree) override;
  // The record replaces the row, keeping the stored Ident.
  void ModifierSurModele(uint32_t ANumeroInfosDemandeRemplacement,
                         TypeInfosDemandeRemplacement& AInfosDemandeRemplacement) override;
  // ModifierSurModele when the number designates a row (the out number is
  // it), CreerSurModele otherwise (the new row's).
  void ModifierSinonCreerSurModele(uint32_t ANumeroInfosDemandeRemplacement,
                                   TypeInfosDemandeRemplacement& AInfosDemandeRemplacement,
                                   uint32_t& ANumeroInfosDemandeRemplacementCree) override;
  MK_OPERATIONS_GENEREES(TServiceInfosDemandeRemplacement);
  IPtr<IResultat> ModifierLettreEnvoyeeTableau(TOpenArray<uint32_t> ATableauInfosDemandesRemplacement,
                                               uint32_t ANumeroLettreEnvoyee,
                                               TypeOptionOperationTableau AOption) override;
  void Supprimer(uint32_t ANumeroInfosDemandeRemplacement) override;
  IPtr<IResultat> SupprimerTableau(TOpenArray<uint32_t> ATableauInfosDemandesRemplacement,
                                   TypeOptionOperationTableau AOption) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiInfosDemandeRemplacement& Xi() const;
};
