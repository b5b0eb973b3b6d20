#pragma once
// The general settings of a school base (TParametresConfiguration), changed
// through IServiceParametresConfiguration. Each method forwards to the
// block's setter; the settings the block keeps as a group (week locking,
// import suspension, meal genres, service defaults, disconnection) are
// copied from the block, changed in the members of the call and written back
// whole. No transaction: the block records each change as its own operation.
// Plain registration, mask 10. Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_ParametresConfiguration.h"

class TParametresConfiguration;

class TServiceParametresConfiguration final : public TServiceLocal, public IServiceParametresConfiguration {
  MK_CLASSE(TServiceParametresConfiguration);

 public:
  TServiceParametresConfiguration(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  void ModifierGestionParEleves(bool AGestionParEleves) override;
  void ModifierGenreAffichageEtRangRessourceEleve(TypeGenreAffichageRessourceEleve AGenreAffichageRessourceEleve,
                                                  int32_t ARangRessourceEleve) override;
  void ModifierAffichageRessourceEleve(TypeGenreAffichageRessourceEleve AGenreAffichageRessourceEleve) override;
  void ModifierRangRessourceEleve(int32_t ARangRessourceEleve) override;
  void ModifierAfficherSequences(bool AAfficherSequences) override;
  void ModifierDisciplineProfesseurAffichee(bool ADisciplineProfesseurAffichee) override;
  void ModifierCommentaireBase(const Chaine& ACommentaireBase) override;
  void ModifierFichierRacineHTML(const Chaine& AFichierRacineHTML) override;
  // The flag written with the block's week set, then the closed weeks
  // brought up to date (MAJSemainesClotureesSiClotureAutomatique).
  void ModifierClotureAutomatiqueSemaines(bool AClotureAutomatique) override;
  // The week set written with the block's flag; the closed weeks are left
  // as they are.
  void ModifierDomaineVerrouillageSemaines(TypeDomaineHebdomadaire ADomaineVerrouillage) override;
  void MAJSemainesClotureesSiClotureAutomatique() override;
  void ModifierNomFichierDOS(bool ANomFichierDOS) override;
  void ModifierCompresserFichierDeNotes(bool ACompresserFichierDeNotes) override;
  void ModifierGestionFilieres(bool AGestionFilieres) override;
  void ModifierTailleMaxDocJointEtablissement(int32_t ATailleMaxDocJointEtablissement) override;
  void ModifierDateFinSuspensionImport(TDateTime ADateFin) override;
  // Slot 1 or 2 of the suspension; any other number raises
  // EArgumentInvalide and changes nothing.
  void ModifierCreneauxSuspensionImport(int32_t ANumeroCreneau, bool AActive, TDateTime AHeureDebut,
                                        TDateTime AHeureFin) override;
  // The block's letter counter + 1, one operation per call.
  void IncrementerNumeroCourrier() override;
  void ModifierGestionEntrepriseActive(bool AGestionEntrepriseActive) override;
  void ModifierGestionENTActive(bool AGestionENTActive) override;
  void ModifierGestionAppelsNonFaits(bool AGestionAppelsNonFaits) override;
  void ModifierActivationParGenreRepas(bool AActivation, TypeGenreRepasEleve AGenreRepasEleve) override;
  // The eleven defaults written, then the teaching services that are not
  // customised given them (IServiceService on the base object's list).
  void ModifierParametresServiceParDefaut(bool AAvecSousServices, bool AAvecMoyennesSousServices,
                                          bool AAvecMoyenneMatiere, bool AAppreciationParSousService,
                                          bool AProfResponsable, bool AAfficherProfServiceSansSousServices,
                                          bool AAfficherProfServiceMonoEnseignant, bool AToutProfSurLigneResponsable,
                                          bool AProfSousMatiere, bool AMatiereSousService,
                                          bool AMatiereProfSurMemeLigne) override;
  void ModifierActivationDeconnexionAutomatique(bool AActivationDeconnexionAutomatique) override;
  void ModifierDelaiDeconnexionAutomatique(uint32_t ADelaiDeconnexionAutomatique) override;
  void ModifierVerrouillerCDTVises(bool AVerrouillerCDTVises) override;
  void ModifierSemainesCalendaires(bool ASemainesCalendaires) override;
  void ModifierGestionB2I(bool AGestionB2I) override;
  // The flag; when it goes off, every report-card model showing ECTS
  // credits, in ascending number order, is rewritten without them through
  // IServiceBulletin.Modifier (on the base object's list). A failing write
  // stops the loop; what was written stays.
  void ModifierGestionECTS(bool AGestionECTS) override;
  void ModifierMiseAJourBrevet(bool AMiseAJourBrevet) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TParametresConfiguration& Bloc() const;
};
