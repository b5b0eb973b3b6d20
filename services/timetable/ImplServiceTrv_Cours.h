#pragma once
// The course API (IServiceCours): the one door through which the program
// changes the timetable's courses. It changes no table itself: each method
// hands the work to the course rules (IServiceCoursDirect), the placement
// (IServicePlacementCours, the main server's) or the resources of courses
// (IServiceRessourceCoursDirect), fetched from its list at each call, and
// announces it on the base's publisher: one notification per course before
// the call and one after it ("API", "APICoursNormal", the operation, the
// course), while the after-notifications that the lower services send of
// the same courses reach nobody. On a base in simulation nothing is
// announced.
//
// Local-only. Made twice: by the local registry with the connection
// identifier 0, and on the published base's client list with the
// identifier the main server gave this program, over the main server's
// lower services. Main thread only.
#include <cstdint>
#include <functional>
#include <vector>

#include "link/ResultatsServices.h"
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_Cours.h"

class IServiceCoursDirect;
// The operation a course change announces (foundation/PublisherStd.h).
enum TypeOperation : uint8_t;

// A duplication of one course that made more than one: the courses made
// stay; only the message crosses the link.
class ETropCoursCrees : public EExceptionSerialisable {
  MK_EXCEPTION_SERIALISABLE(ETropCoursCrees, EExceptionSerialisable);

 public:
  ETropCoursCrees() = default;
  // The operation's name followed by " a anormalement créé plus d'un cours".
  ETropCoursCrees(const Chaine& AOperation, const TCardinalDynArray& AListeCours);

  const TCardinalDynArray& ListeCours() const { return FListeCours; }

 private:
  TCardinalDynArray FListeCours;
};

class TAPICoursNormal final : public TServiceLocal, public IServiceCours {
  MK_CLASSE(TAPICoursNormal);

 public:
  // ABase: the school base object.
  TAPICoursNormal(TListeProxiesServicesInvocables* AListe, uint32_t AIdentifiantConnexion, TNetBase* ANetBase,
                  TBaseXi* ABase);

  void EnregistrerProxies() override;

  uint32_t IdentifiantConnexion() const { return FIdentifiantConnexion; }

  // ---- Creations: announced after the call for each course made.
  TCardinalDynArray CreerCoursSimples(int32_t ANombreCours, TypeGenrePeriode AQuinzainesPotentielles,
                                      const TypeDomaine& ADomainePotentiel, uint32_t ADuree, uint32_t AMatiere,
                                      TypeGenreRessource AGenreRessource, TOpenArray<uint32_t> ANumerosRessources,
                                      uint32_t ACalendrier) override;
  // The first course made, 0 when none.
  uint32_t CreerCoursSimple(TypeGenrePeriode AQuinzainesPotentielles, const TypeDomaine& ADomainePotentiel,
                            uint32_t ADuree, uint32_t AMatiere, TypeGenreRessource AGenreRessource,
                            TOpenArray<uint32_t> ANumerosRessources, uint32_t ACalendrier) override;
  // The one duplicate, 0 when none; ETropCoursCrees when more were made.
  uint32_t Dupliquer(uint32_t ACoursModele, const TypeDomaine& ADomainePotentielDuplicata, uint32_t ADuree,
                     bool ASansLesSalles) override;
  TCardinalDynArray Dupliquer(TOpenArray<uint32_t> AListeCoursModeles, const TypeDomaine& ADomainePotentielDuplicata,
                              bool ASansLesSalles) override;
  uint32_t DupliquerCoursEnSimple(uint32_t ACoursModele, const TypeDomaine& ADomainePotentielDuplicata) override;
  uint32_t CreerFils(uint32_t ACoursPere, TypeGenrePeriode AQuinzaine, uint32_t APlaceRelative, uint32_t ADuree,
                     uint32_t AMatiere, uint32_t AAlternance, uint32_t APonderation) override;
  uint32_t DupliquerSeance(uint32_t ACoursFils) override;
  TCardinalDynArray CreerCoursImportCoenseignement(uint32_t ADureeAGenerer, uint32_t AMatiereGenerique,
                                                   TOpenArray<uint32_t> AClasses, TOpenArray<uint32_t> AProfs,
                                                   TOpenArray<uint32_t> AMatieresPrecisees, uint32_t AModalite,
                                                   const Chaine& ANomGroupeGEP) override;
  TCardinalDynArray CreerCoursImportNonCoenseignement(uint32_t AMatiere, TOpenArray<uint32_t> AClasses,
                                                      TOpenArray<uint32_t> AProfs, TOpenArray<uint32_t> ADurees,
                                                      uint32_t AModalite, const Chaine& ANomGroupeGEP) override;

  // ---- Deletions: every course given is announced as deleted after.
  TypeRefusMultiple Supprimer(TOpenArray<uint32_t> AListeCours, TypeOptionsSuppressionCours AOptions) override;
  TypeRefus Supprimer(uint32_t ACours, TypeOptionsSuppressionCours AOptions) override;

  // ---- Modifications of the courses given; a course gone meanwhile is
  // announced as deleted. The single-course forms call the list forms and
  // answer the set of the refusal codes.
  TypeRefusMultiple ModifierLibelle(TOpenArray<uint32_t> AListeCours, uint32_t ANumero,
                                    const TypeDomaine& ADomaine) override;
  TypeRefusMultiple ModifierSite(TOpenArray<uint32_t> AListeCours, uint32_t ANumero,
                                 const TypeDomaine& ADomaine) override;
  TypeRefusMultiple ModifierPonderation(TOpenArray<uint32_t> AListeCours, uint32_t ANumero,
                                        const TypeDomaine& ADomaine) override;
  TypeRefusMultiple ModifierAlternance(TOpenArray<uint32_t> AListeCours, uint32_t ANumero,
                                       const TypeDomaine& ADomaine) override;
  TypeRefusMultiple ModifierModalite(TOpenArray<uint32_t> AListeCours, uint32_t ANumero,
                                     const TypeDomaine& ADomaine) override;
  TypeRefusMultiple ModifierCoEnseignement(TOpenArray<uint32_t> AListeCours, bool AVal,
                                           const TypeDomaine& ADomaine) override;
  TypeRefusMultiple ModifierInterClasse(TOpenArray<uint32_t> AListeCours, bool AVal,
                                        const TypeDomaine& ADomaine) override;
  TypeRefusMultiple ModifierModeRepartitionReel(TOpenArray<uint32_t> AListeCours, TypeModeRepartition AMode) override;
  TypeRefusMultiple ModifierCalendrier(TOpenArray<uint32_t> AListeCours, uint32_t ACalendrier) override;
  TypeRefusMultiple ModifierStatutExportationViraMel(TOpenArray<uint32_t> AListeCours,
                                                     TypeStatusExportationViraMel AStatutExport) override;
  TypeRefusMultiple ModifierStatutExportationSTS(TOpenArray<uint32_t> AListeCours,
                                                 TypeStatutExportationSTSWEB AStatutExportSTS,
                                                 const TypeDomaine& ADomaine) override;
  TypeRefusMultiple ModifierImpressionMonoBloc(TOpenArray<uint32_t> AListeCours, TypeImpsMonoBloc AMode) override;
  TypeRefusMultiple ModifierImpressionSeancesProfs(TOpenArray<uint32_t> AListeCours,
                                                   TypeImpSeancesProfs AMode) override;
  TypeRefusMultiple ModifierEchec(TOpenArray<uint32_t> AListeCours, TypeRaisonEchec ARaison) override;
  TypeRefusMultiple ModifierFractionnabilite(TOpenArray<uint32_t> AListeCours, bool AFractionnable) override;
  TypeRefusMultiple ModifierMatiereEtModalite(TOpenArray<uint32_t> AListeCours, uint32_t AMatiere,
                                              TypeModaliteDElection AModaliteDElection) override;
  TypeRefusMultiple ModifierVerrou(TOpenArray<uint32_t> AListeCours, TypeVerrou AVerrou) override;
  TypeRefusMultiple ModifierVerrouSurDomaine(TOpenArray<uint32_t> AListeCours, TypeVerrou AVerrou,
                                             const TypeDomaine& ADomaine) override;
  TypeRefusMultiple SetVerrouJaune(TOpenArray<uint32_t> AListeCours, bool AVal) override;
  TypeRefus ModifierChoixSemaine(uint32_t ACours, TypeChoixSemaine AChoix, const TypeDomaine& ADomaine) override;
  TypeRefusMultiple AncrerSeancesPere(uint32_t ACours, bool AAncrer) override;
  TypeRefus ModifierPonderation(uint32_t ACours, uint32_t ANumero, const TypeDomaine& ADomaine) override;
  TypeRefus ModifierAlternance(uint32_t ACours, uint32_t ANumero, const TypeDomaine& ADomaine) override;
  TypeRefus ModifierCoEnseignement(uint32_t ACours, bool AVal, const TypeDomaine& ADomaine) override;
  TypeRefus ModifierModeRepartitionReel(uint32_t ACours, TypeModeRepartition AMode) override;
  TypeRefus ModifierMatiereEtModalite(uint32_t ACours, uint32_t AMatiere,
                                      TypeModaliteDElection AModaliteDElection) override;
  TypeRefus ModifierVerrou(uint32_t ACours, TypeVerrou AVerrou) override;
  TypeRefus ModifierVerrouSurDomaine(uint32_t ACours, TypeVerrou AVerrou, const TypeDomaine& ADomaine) override;
  TypeRefus SetVerrouJaune(uint32_t ANoCours, bool AVal) override;
  TypeRefus ModifierEchec(uint32_t ACours, TypeRaisonEchec ARaison) override;
  TypeRefus ModifierFractionnabilite(uint32_t ACours, bool AFractionnable) override;

  // ---- Not announced.
  void MajDomainesTousCoursSurModificationPeriode(uint32_t ANumeroCalendrier, const TypeDomaine& AAncienDomaine1,
                                                  const TypeDomaine& ANouveauDomaine1,
                                                  const TypeDomaine& AAncienDomaine2,
                                                  const TypeDomaine& ANouveauDomaine2) override;
  TypeRefusMultiple RemplacerCalendrier(uint32_t ACalendrierInitial, uint32_t ACalendrierRemplacant) override;
  // The out array is emptied first.
  TypeRefusMultiple CoursFilsEnSimples(TOpenArray<uint32_t> AListeCoursPeres,
                                       TCardinalDynArray& ACoursSimplesFinaux) override;

  TypeRefusMultiple CoursPeresEnSimples(TOpenArray<uint32_t> AListeCoursPeres, bool AAutoriserDepose) override;
  TypeRefus CoursPereEnSimple(uint32_t ACoursPere, bool AAutoriserDepose) override;
  TCardinalDynArray DupliquerPermuter(uint32_t ACours, const TypeDomaine& ADomaine) override;
  TypeRefus Fractionner(uint32_t ACours, const TypeDomaine& ADomaine, uint32_t& ANumeroCree) override;
  void FractionnerCoursDuTableau(TOpenArray<uint32_t> ATableauCours, uint32_t ANumeroPeriodeFraction) override;

  // ---- Compaction (not announced): locking and unlocking under this
  // facade's connection identifier, compacting under 0.
  void VerrouillerTousCompactages() override;
  void DeverrouillerCompactage(TOpenArray<uint32_t> ACoursARecompacter) override;
  void DeverrouillerTousCompactages() override;
  void Compacter(TOpenArray<uint32_t> ACoursARecompacter) override;
  // Compacter over the one number 0.
  void ToutCompacter() override;
  void DesactiverRecompactageCoursNumero(uint32_t ANumeroCours) override;

  // ---- Placement.
  TypeResultatPlacement Placer(uint32_t ACours, uint32_t APlace, TypeGenrePeriode AQuinzaine, uint32_t ADuree,
                               const TypeDomaine& ADomaine, TypeOptionsPlacementCours AOptionsPlacement) override;
  TypeResultatPlacement Placer(uint32_t ACours, TypePlaceEtDuree AEmplacement,
                               TypeOptionsPlacementCours AOptionsPlacement) override;
  // Over the weeks of ADomaine that the child may take (its potential
  // weeks, valid); "Article inexistant" for a missing child, before
  // anything is announced.
  TypeResultatPlacement PoserFils(uint32_t ACoursFils, uint32_t APlaceRelative, TypeGenrePeriode AQuinzaine,
                                  uint32_t ADuree, const TypeDomaine& ADomaine,
                                  TypeOptionsPlacementCours AOptions) override;
  // Between the locking and the unlocking of every compaction, the latter
  // also when the lifting raises.
  TypeRefusMultiple Deposer(TOpenArray<uint32_t> AListeCours, const TypeDomaine& ADomaine,
                            TypeOptionsDeposeCours AOptionsDepose) override;
  TypeRefus Deposer(uint32_t ACours, const TypeDomaine& ADomaine, TypeOptionsDeposeCours AOptionsDepose) override;
  TypeRefusMultiple ModifierDomainePotentiel(TOpenArray<uint32_t> AListeCours,
                                             const TypeDomaine& ADomainePotentielAjoute,
                                             const TypeDomaine& ADomainePotentielEnleve, uint32_t ACalendrier,
                                             bool AAutoriserReductionVerrouilles) override;
  // The weeks to add and to remove, from the course's potential weeks
  // ("Article inexistant" for a missing course, before anything).
  TypeRefus ModifierDomainePotentiel(uint32_t ACours, const TypeDomaine& ADomainePotentiel, uint32_t ACalendrier,
                                     bool AAutoriserReductionVerrouilles) override;
  void ActiverViolations(TypeOptionViolation AAction) override;
  void MettreAJourViolations(TOpenArray<uint32_t> ACours, const TypeDomaine& ADomaineModifie,
                             uint32_t AAnciennePlaceVraie) override;

  // ---- Resources.
  // With no refusal (and out of simulation), also announced on "API",
  // "RESSOURCE", the genre's name, with the replaced resources followed by
  // the replacing ones.
  TypeRefusMultiple ModifierRessources(TOpenArray<uint32_t> AListeCours, TypeGenreRessource AGenreRessource,
                                       TOpenArray<uint32_t> ARessourcesRemplacees,
                                       TOpenArray<uint32_t> ARessourcesRemplacantes, const TypeDomaine& ADomaine,
                                       TypeOptionsModifRessource AOptions) override;
  // A 0 resource gives an empty list.
  TypeRefus ModifierRessource(uint32_t ACours, TypeGenreRessource AGenreRessource, uint32_t ARessourceRemplacee,
                              uint32_t ARessourceRemplacante, const TypeDomaine& ADomaine,
                              TypeOptionsModifRessource AOptions) override;
  void AppliquerSubstitutionRessources(TObject* ASubst) override;
  // Announced as a change of the relation's course ("Article inexistant"
  // for a missing relation, before anything).
  TypeRefus SetDomaineRelationCoursRessource(uint32_t ARelation, const TypeDomaine& ADomaine,
                                             TypeOptionsModifRessource AOptions,
                                             TOpenArray<uint32_t> ARessourcesMemeGenreRemplacantes) override;
  void ModifierMatiereProfDansCours(uint32_t ACours, uint32_t AProf, uint32_t AMatiere) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  // AAppel run inside the announcement of the courses ACours as changed or
  // deleted (AAvant, AApres), or, for a creation, of the courses AAppel
  // answers (none before).
  void Encadrer(TypeOperation AAvant, TypeOperation AApres, const std::vector<uint32_t>& ACours,
                const std::function<std::vector<uint32_t>()>& AAppel);
  void Modification(TOpenArray<uint32_t> ACours, const std::function<void()>& AAppel);
  void Creation(const std::function<std::vector<uint32_t>()>& AAppel);
  // Dupliquer of the course service over the one model; the one course
  // made, 0 when none, ETropCoursCrees (named AOperation) when more.
  uint32_t DupliquerUnique(const Chaine& AOperation, uint32_t ACoursModele, const TypeDomaine& ADomaine,
                           uint32_t ADuree, TypeModeDuplicationCours AMode);
  // The course's record announced with AOperation (the two tables' cursors
  // kept).
  void Annoncer(TypeOperation AOperation, uint32_t ACours, TypeCours& ARecord);

  uint32_t FIdentifiantConnexion;
};
