#pragma once
// The automatic tasks of a school base (TParametresTachesAuto), changed
// through IServiceParametresTachesAuto: exports, backups and archives, and
// the export of product identifiers to a CAS partner. The groups are built
// from the arguments and passed to the block's setters, the client/server
// flag passed through. This product's backups and archives are left alone
// while the program option sauvegardeserveur.changementinterdit is on. No
// transaction. Plain registration, mask 10. Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_ParametresTachesAuto.h"

class TParametresTachesAuto;

class TServiceParametresTachesAuto final : public TServiceLocal, public IServiceParametresTachesAuto {
  MK_CLASSE(TServiceParametresTachesAuto);

 public:
  TServiceParametresTachesAuto(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  void ModifierExportationViraMel(bool ASurParametresClientServeur, bool AActiver,
                                  TypeModificationsExportAutoJV ATypeModif, bool AExportOnSave,
                                  bool AExportPourTousEtabs, uint32_t AHeureExport, bool AHeureFixe,
                                  double APeriodeExport) override;
  void ModifierSauvegardeQEL(bool ASurParametresClientServeur, bool ASauvegardeActive, int32_t AFrequenceSauvegarde,
                             const Chaine& ARepertoireSauvegarde, int32_t ACompteurDerniereSauvegarde,
                             TDateTime ADateDerniereSauvegarde) override;
  // Nothing under the option that forbids the change.
  void ModifierSauvegardeViramel(bool ASauvegardeActive, int32_t AFrequenceSauvegarde,
                                 const Chaine& ARepertoireSauvegarde, int32_t ACompteurDerniereSauvegarde,
                                 TDateTime ADateDerniereSauvegarde) override;
  void ModifierSauvegardeCompteur(bool ASurParametresClientServeur, int32_t ACompteurDerniereSauvegarde) override;
  void ModifierArchivageQEL(bool ASurParametresClientServeur, bool AActivation, TypeOptionsArchivage AOptionsArchivage,
                            uint32_t AHeureArchivage, const Chaine& ARepertoire, uint32_t ANombreMax) override;
  // Nothing under the option that forbids the change.
  void ModifierArchivageViramel(bool AArchivageActif, TDateTime AHeureArchivage, uint32_t ANombreArchives,
                                const Chaine& ARepertoireArchivage, TDateTime ADateProchainArchivage, bool AAvecPhoto,
                                bool AAvecLettreType, bool AAvecDocJoint) override;
  void ModifierExportationSocleEnt(bool ASurParametresClientServeur, bool AActiver,
                                   TypeModificationsExportAutoJV ATypeModif, bool AExportOnSave,
                                   bool AExportPourTousEtabs, uint32_t AHeureExport, bool AHeureFixe,
                                   double APeriodeExport, TypeSocleEntPartenaire ASocleEntPartenaire) override;
  // Checked against the RNE number of the base's principal establishment
  // (ControlerInfoExportCasIdProduit): a refusal raises Exception with its
  // text and stores nothing.
  void ModifierInfoExportCasIdProduit(const TypeInfoExportCasIdProduit& AInfo) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TParametresTachesAuto& Bloc() const;
};
