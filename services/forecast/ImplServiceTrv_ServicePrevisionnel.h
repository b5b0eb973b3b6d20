#pragma once
// The teaching services of next year's forecast classes. A top service
// names itself as its father; a father (EstPere) carries its durations
// through its sons, one son per kind of duration, and a grouping
// (EstRegroupement) carries fathers as its members. The sons, the subject
// alignments, the forecast courses and teachers, the class structures and
// the links between them are changed through their own services on this
// service's list; every method that changes more than one row runs in one
// transaction (nested in the caller's). Plain registration, mask 10. The
// array forms count no success. The service keeps one flag of its own: the
// forced deactivation of the fathers made from subject-MEF links.
// The methods live in two sources: creation, fathers, sons and groupings
// in ImplServiceTrv_ServicePrevisionnel.cpp; the changes, durations,
// alignments and deletion in ImplServiceTrv_ServicePrevisionnelModifications.cpp.
// Main thread only.
#include <cstdint>
#include <functional>

#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_ServicePrevisionnel.h"

class TXiServicePrevisionnel;
struct TypeServicePrevisionnel;

class TServiceServicePrevisionnel final : public TServiceLocal, public IServiceServicePrevisionnel {
  MK_CLASSE(TServiceServicePrevisionnel);

 public:
  TServiceServicePrevisionnel(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The head count that asks for the one computed from the forecast.
  static constexpr uint32_t cEffectifACalculer = static_cast<uint32_t>(-101);
  // The colour of a new or reset alignment: none.
  static constexpr int32_t cSansCouleur = 536870911;

  // The service's duration of that kind.
  static TypeDuree& Duree(TypeServicePrevisionnel& AService, TypeGenreDureePrev AGenreDuree);

  // ---- Creation, fathers, sons, groupings
  void CreerSurModele(TypeServicePrevisionnel& AServicePrevisionnel, uint32_t& ANumeroCree) override;
  // A son of the father carrying only the duration of that kind; EResultat
  // (TResultatBaseOperationTable) for a service that is not a father or is
  // a grouping.
  void CreerFilsEnGroupe(uint32_t ANumeroServicePere, const TypeDuree& ADuree, uint32_t AEffectif,
                         TypeGenreDureePrev AGenreDuree, bool ACreationManuelle, uint32_t& ANumeroCree) override;
  // One son per kind the father has a duration of: whole class, reduced
  // group, split class.
  void CreerFilsDePere(uint32_t ANumeroServicePrevisionnel, bool ACreationManuelle) override;
  // One more member for an active top father (its sons go the first time).
  void CreerRegroupement(uint32_t ANumeroServicePrevisionnel) override;
  void CreerSelonRelationMatiereMEFPourClassePrev(uint32_t ANumeroRelationMatiereMEF, uint32_t ANumeroClassePrev,
                                                  bool ADesactive, uint32_t& ANumeroCree) override;
  // The father of the link's forecast class that implements the subject-MEF
  // link, reused or made.
  void CreerSelonRelationClassePrevMEF(uint32_t ANumeroRelationClassePrevMEF,
                                       uint32_t ANumeroRelationMatiereMEF) override;
  void CreerDeMEFPourClassePrev(uint32_t ANumeroMEF, uint32_t ANumeroClassePrev) override;
  void ForcerDesactivationCrees(bool ADesactivationForcee) override;
  void ModifierPere(uint32_t ANumeroServicePrevisionnel, bool AEstPere, uint32_t ANumeroServicePere) override;
  MK_OPERATIONS_GENEREES(TServiceServicePrevisionnel);

  // ---- Changes of one field
  void ModifierSurModele(uint32_t ANumeroServicePrevisionnel, TypeServicePrevisionnel& AServicePrevisionnel) override;
  IPtr<IResultat> ModifierCreationManuelleTableau(TOpenArray<uint32_t> ATableauServices, bool ACreationManuelle,
                                                  TypeOptionOperationTableau AOption) override;
  void ModifierAlignementMatierePrevisionnel(uint32_t ANumeroServicePrevisionnel,
                                             uint32_t ANumeroAlignementMatiere) override;
  IPtr<IResultat> ModifierAlignementMatierePrevisionnelTableau(TOpenArray<uint32_t> ATableauServices,
                                                              uint32_t ANumeroAlignementMatiere,
                                                              TypeOptionOperationTableau AOption) override;
  // Discipline, weighting, election mode and subject reach the sons not
  // made by hand.
  void ModifierDiscipline(uint32_t ANumeroServicePrevisionnel, uint32_t ANumeroDiscipline) override;
  IPtr<IResultat> ModifierDisciplineTableau(TOpenArray<uint32_t> ATableauServices, uint32_t ANumeroDiscipline,
                                            TypeOptionOperationTableau AOption) override;
  void ModifierPonderation(uint32_t ANumeroServicePrevisionnel, uint32_t ANumeroPonderation) override;
  IPtr<IResultat> ModifierPonderationTableau(TOpenArray<uint32_t> ATableauServices, uint32_t ANumeroPonderation,
                                             TypeOptionOperationTableau AOption) override;
  void ModifierModaliteDElection(uint32_t ANumeroServicePrevisionnel, TypeModaliteDElection AModaliteDElection) override;
  void ModifierMatiere(uint32_t ANumeroServicePrevisionnel, uint32_t ANumeroMatiere) override;
  IPtr<IResultat> ModifierMatiereTableau(TOpenArray<uint32_t> ATableauServices, uint32_t ANumeroMatiere,
                                         TypeOptionOperationTableau AOption) override;
  // cEffectifACalculer computes it; a father's sons all follow, manual ones
  // included.
  void ModifierEffectif(uint32_t ANumeroServicePrevisionnel, uint32_t AEffectif) override;
  IPtr<IResultat> ModifierEffectifTableau(TOpenArray<uint32_t> ATableauServices, uint32_t AEffectif,
                                          TypeOptionOperationTableau AOption) override;
  void ModifierDesactive(uint32_t ANumeroServicePrevisionnel, bool ADesactive) override;
  IPtr<IResultat> ModifierDesactiveTableau(TOpenArray<uint32_t> ATableauServices, bool ADesactive,
                                           TypeOptionOperationTableau AOption) override;

  // ---- Durations
  void ActualisationDureeClasseEntiere(uint32_t ANumeroServicePrevisionnel, const TypeDuree& ADureeClasseEntiere) override;
  void ActualisationDureeDedoublee(uint32_t ANumeroServicePrevisionnel, const TypeDuree& ADureeDedoublee) override;
  void ActualisationDureeReduite(uint32_t ANumeroServicePrevisionnel, const TypeDuree& ADureeReduite) override;
  void ActualisationDuree(uint32_t ANumeroServicePrevisionnel, const TypeDuree& ADureeClasse,
                          const TypeDuree& ADureeDedoublee, const TypeDuree& ADureeReduite) override;
  IPtr<IResultat> ActualisationDureeTableau(TOpenArray<uint32_t> ATableauServices, const TypeDuree& ADureeClasse,
                                            const TypeDuree& ADureeDedoublee, const TypeDuree& ADureeReduite,
                                            TypeOptionOperationTableau AOption) override;

  // ---- Alignments and class structures
  void CreerAlignement(uint32_t ANumeroServicePrevisionnel) override;
  void SupprimerAlignement(uint32_t ANumeroServicePrevisionnel) override;
  void DetacherDAlignement(uint32_t ANumeroServicePrevisionnel, bool AConserverProfesseurs) override;
  IPtr<IResultat> DetacherTableauDAlignement(TOpenArray<uint32_t> ATableauServices, bool AConserverProfesseurs,
                                             TypeOptionOperationTableau AOption) override;
  void DetacherDeSesRegroupements(uint32_t ANumeroServicePrevisionnel, TypeGenresDureePrev AGenresDurees) override;
  IPtr<IResultat> DetacherTableauDeSesRegroupements(TOpenArray<uint32_t> ATableauServices,
                                                    TypeGenresDureePrev AGenresDurees,
                                                    TypeOptionOperationTableau AOption) override;

  // ---- Deletion
  void Supprimer(uint32_t ANumeroServicePrevisionnel) override;
  IPtr<IResultat> SupprimerTableau(TOpenArray<uint32_t> ATableauServices, TypeOptionOperationTableau AOption) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiServicePrevisionnel& Xi() const;
  TypeServicePrevisionnel Lire(uint32_t ANumero) const;
  // The sons (or members) of the service, ascending.
  TDynArray<uint32_t> Fils(uint32_t ANumero) const;
  // The service, or one of its sons, has a forecast course: a father's
  // teaching runs through its sons' courses, it has none of its own.
  bool AvecCours(uint32_t ANumero) const;
  // EResultat with a TResultatBaseOperationTable unless a father that is
  // not a grouping.
  void VerifierPere(const TypeServicePrevisionnel& AService) const;
  // The array loop of the forecast services: no success counted.
  IPtr<IResultat> Tableau(GenreTableau AGenre, TOpenArray<uint32_t> ANumeros, TypeOptionOperationTableau AOption,
                          const std::function<void(uint32_t)>& AOperation);
  // The common course of the changes that reach the sons: AChanger sets the
  // field, ARecursion repeats the change on a son, AAvantFils (a father)
  // and ASansFils (any other service) do the change's own work.
  void ModifierPropage(uint32_t ANumero, const std::function<void(TypeServicePrevisionnel&)>& AChanger,
                       const std::function<void(uint32_t)>& ARecursion, const std::function<void()>& AAvantFils,
                       const std::function<void()>& ASansFils);
  void ActualisationDureeDeGenre(uint32_t ANumero, TypeGenreDureePrev AGenreDuree, const TypeDuree& ADuree);
  // The class structures after a change of the duration of that kind.
  void SuivreStructures(uint32_t ANumero, TypeGenreDureePrev AGenreDuree, const TypeDuree& AAncienne,
                        const TypeDuree& ANouvelle);
  // The forecast course after a change of durations; none for a father or
  // a grouping, whose sons have the courses.
  void SuivreCours(uint32_t ANumero);
  // The discipline of the first other forecast service of the subject that
  // has one, in the forecast classes of the MEF in turn; False when none.
  bool DisciplineDeMEF(uint32_t ANumeroMEF, uint32_t ANumeroService, uint32_t ANumeroMatiere,
                       uint32_t& ADiscipline) const;

  bool FDesactivationForcee = false;
};
