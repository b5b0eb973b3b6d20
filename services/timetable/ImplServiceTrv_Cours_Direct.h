#pragma once
// TServicePartielCoursDirect: the school layer's course rules
// (IServiceCoursDirect): creation of simple courses, children and imported
// courses; deletion; duplication as fractions or rotated copies; the change
// of one attribute over a list of courses and a domain of weeks, splitting
// a course first where it runs beyond the weeks asked; splitting and
// compaction. Refusals of the timetable operations are returned
// (TypeRefusMultiple, TypeRefus), not raised: a refused course is left as it
// was while the others go on.
//
// It writes courses and course-resource links only through the low-level
// operations of TServiceAccesCoursDirect; the resources' placement rules go
// through the course API (IServiceCours) of its list. The product completes
// it (TServiceCoursDirect), which is the class the registry creates and the
// one that registers the interfaces. Main thread only; its transactions nest
// inside the caller's.
#include <cstdint>

#include "link/ResultatsServices.h"
#include "services/timetable/ImplServiceTrv_AccesCoursDirect.h"

// A course creation whose resource the placement rules refused; crosses the
// link as a serialisable exception (not declared by name).
MK_DECLARER_EXCEPTION_SERIALISABLE(ERessourceRefuseeDansCours, EExceptionSerialisable);

class TServicePartielCoursDirect : public TServiceAccesCoursDirect, public IServiceCoursDirect {
  MK_CLASSE(TServicePartielCoursDirect);

 public:
  TServicePartielCoursDirect(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  // ---- Creation (ImplServiceTrv_Cours_DirectCreation.cpp)
  void CreerSurModele(TypeCours& AContenuCours, uint32_t& ANumeroCree) override;
  TCardinalDynArray CreerCoursSimples(int32_t ANombreCours, TypeGenrePeriode AQuinzainesPotentielles,
                                      const TypeDomaineHebdomadaire& ADomainePotentiel, uint32_t ADuree,
                                      uint32_t AMatiere, TOpenArray<uint32_t> ANumerosRessources,
                                      TypeGenreRessource AGenreRessources, uint32_t ACalendrier,
                                      bool AAutoriserCreationVide) override;
  uint32_t CreerFils(uint32_t ACoursPere, TypeGenrePeriode AQuinzaine, uint32_t APlaceRelative, uint32_t ADuree,
                     uint32_t AMatiere, uint32_t AAlternance, uint32_t APonderation) override;
  TCardinalDynArray CreerCoursImportCoenseignement(uint32_t ADureeAGenerer, uint32_t AMatiereGenerique,
                                                   TOpenArray<uint32_t> AClasses, TOpenArray<uint32_t> AProfs,
                                                   TOpenArray<uint32_t> AMatieresPrecisees, uint32_t AModalite,
                                                   const Chaine& ANomGroupeGEP) override;
  TCardinalDynArray CreerCoursImportNonCoenseignement(uint32_t AMatiere, TOpenArray<uint32_t> AClasses,
                                                      TOpenArray<uint32_t> AProfs, TOpenArray<uint32_t> ADurees,
                                                      uint32_t AModalite, const Chaine& ANomGroupeGEP) override;

  // ---- Deletion and duplication (ImplServiceTrv_Cours_DirectDuplication.cpp)
  TypeRefusMultiple Supprimer(TOpenArray<uint32_t> AListeCours, TypeOptionsSuppressionCours AOptions) override;
  TypeRefusMultiple CoursFilsEnSimples(TOpenArray<uint32_t> AListeCoursPeres,
                                       TCardinalDynArray& ACoursSimplesFinaux) override;
  TCardinalDynArray Dupliquer(TOpenArray<uint32_t> AListeCoursModeles, uint32_t ACoursPereDuplicata,
                              const TypeDomaineHebdomadaire& ADomainePotentielDuplicata, uint32_t ADuree,
                              TypeModeDuplicationCours AMode) override;
  TCardinalDynArray DupliquerPermuter(uint32_t ACours, const TypeDomaineHebdomadaire& ADomaine) override;

  // ---- Changes over lists and domains of weeks
  // (ImplServiceTrv_Cours_DirectModification.cpp)
  void ModifierSurModele(uint32_t ANumeroCours, const TypeCours& AModele) override;
  TypeRefusMultiple ModifierCoEnseignement(TOpenArray<uint32_t> AListeCours, const TypeDomaineHebdomadaire& ADomaine,
                                           bool AValeur) override;
  TypeRefusMultiple ModifierAvecInterClasse(TOpenArray<uint32_t> AListeCours, const TypeDomaineHebdomadaire& ADomaine,
                                            bool AValeur) override;
  TypeRefusMultiple ModifierSite(TOpenArray<uint32_t> AListeCours, const TypeDomaineHebdomadaire& ADomaine,
                                 uint32_t ASite) override;
  TypeRefusMultiple ModifierPonderation(TOpenArray<uint32_t> AListeCours, const TypeDomaineHebdomadaire& ADomaine,
                                        uint32_t APonderation) override;
  TypeRefusMultiple ModifierAlternance(TOpenArray<uint32_t> AListeCours, const TypeDomaineHebdomadaire& ADomaine,
                                       uint32_t AAlternance) override;
  TypeRefusMultiple ModifierModalite(TOpenArray<uint32_t> AListeCours, const TypeDomaineHebdomadaire& ADomaine,
                                     uint32_t AModalite) override;
  TypeRefusMultiple ModifierLibelle(TOpenArray<uint32_t> AListeCours, const TypeDomaineHebdomadaire& ADomaine,
                                    uint32_t ALibelle) override;
  TypeRefusMultiple ModifierStatutExportationSTS(TOpenArray<uint32_t> AListeCours, TypeStatutExportationSTSWEB AValeur,
                                                 const TypeDomaineHebdomadaire& ADomaine) override;
  TypeRefusMultiple ModifierChoixSemaine(TOpenArray<uint32_t> AListeCours, TypeChoixSemaine AValeur,
                                         const TypeDomaineHebdomadaire& ADomaine) override;
  TypeRefusMultiple ModifierModeRepartitionReel(TOpenArray<uint32_t> AListeCours, TypeModeRepartition AMode) override;
  TypeRefusMultiple ModifierStatutExportationViraMel(TOpenArray<uint32_t> AListeCours,
                                                     TypeStatusExportationViraMel AStatutExport) override;
  TypeRefusMultiple ModifierImpressionMonoBloc(TOpenArray<uint32_t> AListeCours, TypeImpsMonoBloc AMode) override;
  TypeRefusMultiple ModifierImpressionSeancesProfs(TOpenArray<uint32_t> AListeCours,
                                                   TypeImpSeancesProfs AMode) override;
  TypeRefusMultiple ModifierCalendrier(TOpenArray<uint32_t> AListeCours, uint32_t ACalendrier) override;
  TypeRefusMultiple ModifierMatiere(TOpenArray<uint32_t> AListeCours, uint32_t AMatiere,
                                    TypeModaliteDElection AModaliteDElection) override;
  TypeRefusMultiple ModifierVerrou(TOpenArray<uint32_t> AListeCours, TypeVerrou AVerrou) override;
  TypeRefusMultiple ModifierVerrouSurDomaine(TOpenArray<uint32_t> AListeCours, const TypeDomaineHebdomadaire& ADomaine,
                                             TypeVerrou AVerrou) override;
  TypeRefusMultiple SetVerrouJaune(TOpenArray<uint32_t> AListeCours, bool AVal) override;
  TypeRefusMultiple ModifierRaisonEchec(TOpenArray<uint32_t> AListeCours, TypeRaisonEchec ARaison) override;
  TypeRefusMultiple ModifierFractionnabilite(TOpenArray<uint32_t> AListeCours, bool AFractionnable) override;
  TypeRefusMultiple RemplacerCalendrier(uint32_t ACalendrierInitial, uint32_t ACalendrierRemplacant) override;

  // ---- Splitting and compaction (ImplServiceTrv_Cours_DirectFractionnement.cpp)
  TypeRefus Fractionner(uint32_t ACours, const TypeDomaineHebdomadaire& ADomaine, uint32_t& ANumeroCree) override;
  void FractionnerCoursDuTableau(TOpenArray<uint32_t> ATableauCours, uint32_t ANumeroPeriodeFraction) override;
  void VerrouillerCompactage(int32_t ASens, TOpenArray<uint32_t> ACours,
                             uint32_t AIdentifiantConnexionVuDuServeur) override;
  void DesactiverRecompactageCoursNumero(uint32_t ANumeroCours) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

  // ---- Private helpers of the creation methods


  // ---- Private helpers of the deletion and duplication methods


  // ---- Private helpers of the changes


  // ---- Private helpers of splitting and compaction


};
