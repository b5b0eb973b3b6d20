#pragma once
// The teaching services: a subject taught to a class, to a group or to one
// class of a group (a class part of the group service), by a teacher, with
// its sub-subject services and co-teaching. A new service gets every row it
// needs (its own parent ident, the class parts of a group service, the
// sub-services of its co-teachers, its meta-subject links, its period links,
// its pupils' modern-language pillar links, its default progression); the
// changes of subject and of teacher keep the sub-services, the class parts
// and the meta-subject links in step; the report-card settings, the general
// coefficients and the deletion with everything that hangs off a service are
// in ImplServiceTrv_ServiceReleve.cpp. Plain registration, mask 10.
// Main thread only.
#include <cstdint>
#include <vector>

#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_Service.h"
#include "tables/structure/Type_GenreNotation.h"

class TXiService;

class TServiceService final : public TServiceLocal, public IServiceService {
  MK_CLASSE(TServiceService);

 public:
  TServiceService(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // ---- Structure, creation and teachers
  // The row as given, then its follow-up rows, in one transaction; a
  // subject service gets its default progression.
  void Creer(TypeService& AService, TOpenArray<uint32_t> ATabNoCoEnseignant, uint32_t& ANumeroCree) override;
  // In one transaction; nothing is created when the parent has open
  // homework that is not to move.
  void CreerSousService(uint32_t ANumeroService, uint32_t ANumeroSousMatiere, uint16_t ACoefficient,
                        bool ADeplacerDevoirs, bool ASurNouveauSousService, uint32_t ANumeroProfesseur,
                        uint32_t& ANumeroCree) override;
  void CreerServicePartieGroupePourClasse(uint32_t ANumeroServiceGroupe, uint32_t ANumeroClasse,
                                          uint32_t& ANumeroCree) override;
  void Modifier(uint32_t ANumeroService, TypeService& AService) override;
  void ModifierStatutCoEnseignement(uint32_t ANumeroService, bool AEstEnCoEnseignement) override;
  MK_OPERATIONS_GENEREES(TServiceService);
  void AffecterRattachement(uint32_t ANumeroService, uint32_t ANumeroServiceRattachement) override;
  void ModifierMatiere(uint32_t ANumeroService, uint32_t ANumeroMatiere, uint32_t ANumeroSousMatiere) override;
  // EResultat "Erreur logique metier" unless the service is co-taught and
  // the teacher one of its teachers.
  void ModifierProfesseurResponsable(uint32_t ANumeroService, uint32_t ANumeroProfesseur) override;
  // A sub-subject service that has homework is left as it is, silently.
  void ModifierProfesseur(uint32_t ANumeroService, uint32_t ANumeroProfesseur) override;
  void ModifierLesProfesseurs(uint32_t ANumeroService, uint32_t ANumeroProfesseur,
                              TOpenArray<uint32_t> ATableauCoEnseignants) override;

  // ---- Report-card settings (one field each, no check but existence)
  void Parametrer(uint32_t ANumeroService, uint32_t AOrdreRegroupement, uint32_t AOrdreDansRegroupement,
                  uint32_t ANumeroSurMatiere, bool AAfficherSurMatiere, bool AAfficherSousMatiere,
                  bool AAfficherMoyenneSousMatiere, bool AAvecMoyenneMatiere, bool AAfficherMoyenneRegroupement,
                  bool AAppreciationParSousService, bool AAfficherProfResponsable, bool AAfficherProfSousMatiere,
                  bool AAfficherToutProfSurLigneResponsable, bool AAfficherMatiereProfSurMemeLigne,
                  bool AAfficherMatiereSousService, bool AEstPersonnalise) override;
  IPtr<IResultat> ParametrerTableau(TOpenArray<uint32_t> ATableauServices, uint32_t AOrdreRegroupement,
                                    uint32_t AOrdreDansRegroupement, uint32_t ANumeroSurMatiere,
                                    bool AAfficherSurMatiere, bool AAfficherSousMatiere,
                                    bool AAfficherMoyenneSousMatiere, bool AAvecMoyenneMatiere,
                                    bool AAfficherMoyenneRegroupement, bool AAppreciationParSousService,
                                    bool AAfficherProfResponsable, bool AAfficherProfSousMatiere,
                                    bool AAfficherToutProfSurLigneResponsable, bool AAfficherMatiereProfSurMemeLigne,
                                    bool AAfficherMatiereSousService, bool AEstPersonnalise,
                                    TypeOptionOperationTableau AOption) override;
  void ModifierSurMatiere(uint32_t ANumeroService, uint32_t ANumeroSurMatiere) override;
  IPtr<IResultat> ModifierSurMatiereTableau(TOpenArray<uint32_t> ATableauServices, uint32_t ANumeroSurMatiere,
                                            TypeOptionOperationTableau AOption) override;
  void ModifierOrdreDansReleve(uint32_t ANumeroService, uint32_t AOrdreDansReleve) override;
  IPtr<IResultat> ModifierOrdreDansReleveTableau(TOpenArray<uint32_t> ATableauServices, uint32_t AOrdreDansReleve,
                                                 TypeOptionOperationTableau AOption) override;
  void ModifierOrdreRegroupement(uint32_t ANumeroService, uint32_t AOrdreRegroupement) override;
  IPtr<IResultat> ModifierOrdreRegroupementTableau(TOpenArray<uint32_t> ATableauServices, uint32_t AOrdreRegroupement,
                                                   TypeOptionOperationTableau AOption) override;
  void ModifierOrdreDansRegroupement(uint32_t ANumeroService, uint32_t AOrdreDansRegroupement) override;
  IPtr<IResultat> ModifierOrdreDansRegroupementTableau(TOpenArray<uint32_t> ATableauServices,
                                                       uint32_t AOrdreDansRegroupement,
                                                       TypeOptionOperationTableau AOption) override;
  void ModifierVisibiliteDansReleve(uint32_t ANumeroService, bool AVisibleDansReleve) override;
  IPtr<IResultat> ModifierVisibiliteDansReleveTableau(TOpenArray<uint32_t> ATableauServices, bool AVisibleDansReleve,
                                                      TypeOptionOperationTableau AOption) override;
  void ModifierAfficherMoyenneRegroupement(uint32_t ANumeroService, bool AAfficherMoyenneRegroupement) override;
  IPtr<IResultat> ModifierAfficherMoyenneRegroupementTableau(TOpenArray<uint32_t> ATableauServices,
                                                             bool AAfficherMoyenneRegroupement,
                                                             TypeOptionOperationTableau AOption) override;
  void ModifierAppreciationParSousService(uint32_t ANumeroService, bool AAppreciationParSousService) override;
  IPtr<IResultat> ModifierAppreciationParSousServiceTableau(TOpenArray<uint32_t> ATableauServices,
                                                            bool AAppreciationParSousService,
                                                            TypeOptionOperationTableau AOption) override;
  void ModifierAttributFacultatif(uint32_t ANumeroService, bool AFacultatif) override;
  IPtr<IResultat> ModifierFacultatifTableau(TOpenArray<uint32_t> ATableauServices, bool AFacultatif,
                                            TypeOptionOperationTableau AOption) override;
  void ModifierVolumeHoraire(uint32_t ANumeroService, uint32_t AVolumeHoraire) override;
  void ModifierAfficherSurMatiere(uint32_t ANumeroService, bool AAfficherSurMatiere) override;
  IPtr<IResultat> ModifierAfficherSurMatiereTableau(TOpenArray<uint32_t> ATableauServices, bool AAfficherSurMatiere,
                                                    TypeOptionOperationTableau AOption) override;
  void ModifierAfficherSousMatiere(uint32_t ANumeroService, bool AAfficherSousMatiere) override;
  IPtr<IResultat> ModifierAfficherSousMatiereTableau(TOpenArray<uint32_t> ATableauServices, bool AAfficherSousMatiere,
                                                     TypeOptionOperationTableau AOption) override;
  void ModifierAfficherMoyenneSousMatiere(uint32_t ANumeroService, bool AAfficherMoyenneSousMatiere) override;
  IPtr<IResultat> ModifierAfficherMoyenneSousMatiereTableau(TOpenArray<uint32_t> ATableauServices,
                                                            bool AAfficherMoyenneSousMatiere,
                                                            TypeOptionOperationTableau AOption) override;
  void ModifierAvecMoyenneMatiere(uint32_t ANumeroService, bool AAvecMoyenneMatiere) override;
  IPtr<IResultat> ModifierAvecMoyenneMatiereTableau(TOpenArray<uint32_t> ATableauServices, bool AAvecMoyenneMatiere,
                                                    TypeOptionOperationTableau AOption) override;
  void ModifierAfficherProfResponsable(uint32_t ANumeroService, bool AAfficherProfResponsable) override;
  IPtr<IResultat> ModifierAfficherProfResponsableTableau(TOpenArray<uint32_t> ATableauServices,
                                                         bool AAfficherProfResponsable,
                                                         TypeOptionOperationTableau AOption) override;
  void ModifierAfficherProfSousMatiere(uint32_t ANumeroService, bool AAfficherProfSousMatiere) override;
  IPtr<IResultat> ModifierAfficherProfSousMatiereTableau(TOpenArray<uint32_t> ATableauServices,
                                                         bool AAfficherProfSousMatiere,
                                                         TypeOptionOperationTableau AOption) override;
  void ModifierAfficherToutProfSurLigneResponsable(uint32_t ANumeroService,
                                                   bool AAfficherToutProfSurLigneResponsable) override;
  IPtr<IResultat> ModifierAfficherToutProfSurLigneResponsableTableau(TOpenArray<uint32_t> ATableauServices,
                                                                     bool AAfficherToutProfSurLigneResponsable,
                                                                     TypeOptionOperationTableau AOption) override;
  void ModifierAfficherMatiereProfSurMemeLigne(uint32_t ANumeroService, bool AAfficherMatiereProfSurMemeLigne) override;
  IPtr<IResultat> ModifierAfficherMatiereProfSurMemeLigneTableau(TOpenArray<uint32_t> ATableauServices,
                                                                 bool AAfficherMatiereProfSurMemeLigne,
                                                                 TypeOptionOperationTableau AOption) override;
  void ModifierAfficherMatiereSousService(uint32_t ANumeroService, bool AAfficherMatiereSousService) override;
  void ModifierEstIssuDeCoEnseignement(uint32_t ANumeroService, bool AEstIssuDeCoEnseignement) override;
  IPtr<IResultat> ModifierEstIssuDeCoEnseignementTableau(TOpenArray<uint32_t> ATableauServices,
                                                         bool AEstIssuDeCoEnseignement,
                                                         TypeOptionOperationTableau AOption) override;
  void ModifierEstPersonnalise(uint32_t ANumeroService, bool AEstPersonnalise) override;
  IPtr<IResultat> ModifierEstPersonnaliseTableau(TOpenArray<uint32_t> ATableauServices, bool AEstPersonnalise,
                                                 TypeOptionOperationTableau AOption) override;

  // The configuration's eleven default settings on every subject service
  // that was not personalised, in one transaction.
  void ModifierParametrageParDefautDesNonPersonnalises() override;
  // The report order and visibility of the model class's subjects copied to
  // the classes' services of the same subjects.
  void AppliquerParametrageReleveDeLaClasseAuTableauDeClasses(uint32_t ANumeroClasse,
                                                              TOpenArray<uint32_t> ATableauClasses) override;

  // ---- Coefficients
  // The period normalised and checked, then AffecterCoefficientGeneral.
  void ModifierCoefficientGeneral(uint32_t ANumeroService, uint16_t ACoefficient,
                                  uint32_t ANumeroPeriodeNotation) override;
  // In one transaction under OOT_AnnulerSiErreur.
  IPtr<IResultat> ModifierCoefficientGeneralTableau(TOpenArray<uint32_t> ATableauServices, uint16_t ACoefficient,
                                                    uint32_t ANumeroPeriodeNotation,
                                                    TypeOptionOperationTableau AOption) override;
  // Nothing on a missing service; a group service's coefficient goes to its
  // class parts; 256 means no row of its own.
  void AffecterCoefficientGeneral(uint32_t ANumeroService, uint16_t ACoefficient,
                                  uint32_t ANumeroPeriodeNotation) override;

  // ---- Deletion
  // The whole cascade in one transaction.
  void Supprimer(uint32_t ANumeroService) override;
  // In one transaction under OOT_AnnulerSiErreur.
  IPtr<IResultat> SupprimerTableau(TOpenArray<uint32_t> ATableauServices, TypeOptionOperationTableau AOption) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiService& Xi() const;
  TypeService Lire(uint32_t ANumero) const;
  void Ecrire(uint32_t ANumero, TypeService& AService);
  void CompleterService(uint32_t ANumeroService, TOpenArray<uint32_t> ACoEnseignants);
  void CreerSousServicesCoEnseignants(uint32_t ANumeroService, uint32_t ANumeroResponsable,
                                      const std::vector<uint32_t>& AProfesseurs);
  void AjouterCoEnseignants(uint32_t ANumeroService, uint32_t ANumeroResponsable,
                            const std::vector<uint32_t>& AProfesseurs);
  void RetirerCoEnseignants(uint32_t ANumeroService, const std::vector<uint32_t>& AProfesseurs);
  void MettreAJourCoEnseignants(uint32_t ANumeroService, uint32_t ANumeroResponsable,
                                const std::vector<uint32_t>& AAnciens, const std::vector<uint32_t>& ANouveaux);
  void AppliquerStatutCoEnseignement(uint32_t ANumeroService, bool AStatut);
  // The homework links of the source moved to the destination (see the
  // source); with AOuvertesSeules only those whose periods are not both
  // closed.
  void DeplacerDevoirs(uint32_t ASource, uint32_t ADestination, bool AOuvertesSeules);
  void RattacherDevoirAuService(uint32_t ANumeroRelation, uint32_t ANumeroService, TypeGenreNotation AGenre);
  void MettreAJourRelationsMetaMatiere(uint32_t ANumeroService, uint32_t AAncienneMatiere, uint32_t AAncienneClasse,
                                       uint32_t AAncienProfesseur);
  void CreerLiensCompetencesLangue(uint32_t ANumeroService);
  void AssurerRelationsPeriodes(uint32_t ANumeroService);

  // A sub-subject service of P made as a copy of P (see CreerSousService).
  uint32_t CreerCopieSousService(uint32_t APere, uint32_t ASousMatiere, uint16_t ACoefficient,
                                 uint32_t ANumeroProfesseur);
  // The sub-subject of the subject labelled so, created when missing.
  uint32_t SousMatiereDeLibelle(uint32_t ANumeroMatiere, const Chaine& ALibelle);
  // The homework of the service (its sub-services included) whose periods
  // are not closed.
  std::vector<uint32_t> DevoirsOuverts(uint32_t ANumeroService) const;
  // The service's class parts (for a service without class), else nothing.
  std::vector<uint32_t> PartiesDeClasse(uint32_t ANumeroService) const;
  // The levels of the service: its class's, or those of its group's classes.
  std::vector<uint32_t> NiveauxDuService(const TypeService& AService) const;
  void AffecterCoefficientGeneralInterne(uint32_t ANumeroService, uint16_t ACoefficient, uint32_t APeriode);
};
