#include "services/timetable/ImplServiceTrv_Cours.h"

#include <exception>

#include "base/BaseXiTrv.h"
#include "datacore/PublisherBaseXi.h"
#include "datacore/XiCourant.h"
#include "domain/Types_TraitementEmploiDuTemps.h"
#include "foundation/PublisherStd.h"
#include "platform/Ressources.h"
#include "services/interfaces/ServiceTrv_Cours_Direct.h"
#include "services/interfaces/ServiceTrv_PlacementCours.h"
#include "services/interfaces/ServiceTrv_RessourceCours_Direct.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/timetable/TableTrv_RelationCoursRessource.h"

// A namespace of their own: the sources of a layer are compiled in batches,
// where another unit's helpers of the same name would clash.
namespace ImplCours {

const TResourceString rsTropCoursCrees{"services.TropCoursCrees", u"%s a anormalement créé plus d'un cours"};

// The object of the course API's topics.
constexpr const char16_t* cObjetApiCours = u"APICoursNormal";

// The weeks a lower service takes: those of 1 to 52.
TypeDomaineHebdomadaire Semaines(const TypeDomaine& ADomaine) { return (ADomaine * DomaineComplet).FSemaines; }

std::vector<uint32_t> Numeros(TOpenArray<uint32_t> ANumeros) { return {ANumeros.begin(), ANumeros.end()}; }

std::vector<uint32_t> Numeros(const TCardinalDynArray& ANumeros) { return {ANumeros.begin(), ANumeros.end()}; }

TypeRefus EnRefus(const TypeRefusMultiple& ARefus) {
  TypeRefus refus;
  Types_TraitementEmploiDuTemps::RefusMultipleVersRefus(ARefus, refus);
  return refus;
}

// A table's cursor pushed now and popped when this goes, so that a
// subscriber that walks the table leaves the caller's position as it was.
class TCurseurGarde {
 public:
  explicit TCurseurGarde(TXiCourant* AXi) : FGestion(AXi != nullptr ? AXi->GestionCourant() : nullptr) {
    if (FGestion != nullptr) FGestion->Sauver();
  }
  ~TCurseurGarde() {
    if (FGestion != nullptr) FGestion->Restaurer();
  }
  TCurseurGarde(const TCurseurGarde&) = delete;
  TCurseurGarde& operator=(const TCurseurGarde&) = delete;

 private:
  TGestionCourant_* FGestion;
};

}  // namespace ImplCours

using namespace ImplCours;

MK_DEFINIR_EXCEPTION_SERIALISABLE(ETropCoursCrees, EExceptionSerialisable)

ETropCoursCrees::ETropCoursCrees(const Chaine& AOperation, const TCardinalDynArray& AListeCours)
    : EExceptionSerialisable(Format(LoadResString(rsTropCoursCrees), {AOperation})), FListeCours(AListeCours) {}

MK_DEFINIR_CLASSE(TAPICoursNormal, TServiceLocal, nullptr)

TAPICoursNormal::TAPICoursNormal(TListeProxiesServicesInvocables* AListe, uint32_t AIdentifiantConnexion,
                                 TNetBase* ANetBase, TBaseXi* ABase)
    : TServiceLocal(AListe, ABase, ANetBase), FIdentifiantConnexion(AIdentifiantConnexion) {}

void TAPICoursNormal::EnregistrerProxies() { EnregistrerLocal(IServiceCours::IID); }

bool TAPICoursNormal::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TAPICoursNormal, IServiceCours>(this, AIID, AObj) ||
         TServiceLocal::ChercherInterface(AIID, AObj);
}

// ---------------------------------------------------------------- the bracket

void TAPICoursNormal::Annoncer(TypeOperation AOperation, uint32_t ACours, TypeCours& ARecord) {
  TCurseurGarde cours(BaseTrv().XiCours());
  TCurseurGarde relations(BaseTrv().XiRelationCoursRessource());
  BaseTrv().Publisher()->NotifierApi(cObjetApiCours, AOperation, &ARecord, static_cast<int32_t>(ACours));
}

void TAPICoursNormal::Encadrer(TypeOperation AAvant, TypeOperation AApres, const std::vector<uint32_t>& ACours,
                               const std::function<std::vector<uint32_t>()>& AAppel) {
  if (BaseTrv().EnSimulation()) {
    AAppel();
    return;
  }
  TPublisherBaseXi& publisher = *BaseTrv().Publisher();
  TXiCours& tableCours = *BaseTrv().XiCours();
  const bool creation = AAvant == cNotifAvantCreation;
  publisher.BloquerApi();
  // Only the nodes switched off here are switched on again: a course made
  // by the call never had its node switched off, and switching a node on
  // that is not off would leave it unable to be silenced later.
  std::vector<uint32_t> eteints;
  const auto rallumer = [&] {
    for (const uint32_t cours : eteints)
      publisher.ActivationEvenement(TPublisherStd::EvenementApi(cObjetApiCours, AApres, static_cast<int32_t>(cours)),
                                    true);
    eteints.clear();
  };
  std::vector<uint32_t> apres;
  std::exception_ptr erreur;
  try {
    for (const uint32_t cours : ACours) {
      TypeCours record;
      if (!tableCours.TryLireArticle(cours, record)) continue;
      Annoncer(AAvant, cours, record);
      publisher.ActivationEvenement(TPublisherStd::EvenementApi(cObjetApiCours, AApres, static_cast<int32_t>(cours)),
                                    false);
      eteints.push_back(cours);
    }
    apres = AAppel();
  } catch (...) {
    erreur = std::current_exception();
  }
  rallumer();
  publisher.DebloquerApi();
  for (const uint32_t cours : creation ? apres : ACours) {
    TypeCours record;
    if (tableCours.TryLireArticle(cours, record)) {
      Annoncer(AApres, cours, record);
    } else if (AApres == cNotifApresModification) {
      // The course vanished while it was being changed.
      Annoncer(cNotifApresSuppression, cours, record);
    } else if (AApres == cNotifApresSuppression) {
      Annoncer(cNotifApresSuppression, cours, record);
    }
  }
  if (erreur) std::rethrow_exception(erreur);
}

void TAPICoursNormal::Modification(TOpenArray<uint32_t> ACours, const std::function<void()>& AAppel) {
  Encadrer(cNotifAvantModification, cNotifApresModification, Numeros(ACours), [&] {
    AAppel();
    return std::vector<uint32_t>();
  });
}

void TAPICoursNormal::Creation(const std::function<std::vector<uint32_t>()>& AAppel) {
  Encadrer(cNotifAvantCreation, cNotifApresCreation, {}, AAppel);
}

// ------------------------------------------------------------------ creations

TCardinalDynArray TAPICoursNormal::CreerCoursSimples(int32_t ANombreCours, TypeGenrePeriode AQuinzainesPotentielles,
                                                     const TypeDomaine& ADomainePotentiel, uint32_t ADuree,
                                                     uint32_t AMatiere, TypeGenreRessource AGenreRessource,
                                                     TOpenArray<uint32_t> ANumerosRessources, uint32_t ACalendrier) {
  TCardinalDynArray crees;
  Creation([&] {
    crees = Service<IServiceCoursDirect>()->CreerCoursSimples(ANombreCours, AQuinzainesPotentielles,
                                                              Semaines(ADomainePotentiel), ADuree, AMatiere,
                                                              ANumerosRessources, AGenreRessource, ACalendrier, false);
    return Numeros(crees);
  });
  return crees;
}

uint32_t TAPICoursNormal::CreerCoursSimple(TypeGenrePeriode AQuinzainesPotentielles,
                                           const TypeDomaine& ADomainePotentiel, uint32_t ADuree, uint32_t AMatiere,
                                           TypeGenreRessource AGenreRessource, TOpenArray<uint32_t> ANumerosRessources,
                                           uint32_t ACalendrier) {
  const TCardinalDynArray crees = CreerCoursSimples(1, AQuinzainesPotentielles, ADomainePotentiel, ADuree, AMatiere,
                                                    AGenreRessource, ANumerosRessources, ACalendrier);
  return crees.Length() > 0 ? crees[0] : 0;
}

uint32_t TAPICoursNormal::DupliquerUnique(const Chaine& AOperation, uint32_t ACoursModele, const TypeDomaine& ADomaine,
                                          uint32_t ADuree, TypeModeDuplicationCours AMode) {
  uint32_t cree = 0;
  Creation([&] {
    const TOpenArray<uint32_t> modele(&ACoursModele, 1);
    const TCardinalDynArray crees =
        Service<IServiceCoursDirect>()->Dupliquer(modele, 0, Semaines(ADomaine), ADuree, AMode);
    if (crees.Length() > 1) throw ETropCoursCrees(AOperation, crees);
    if (crees.Length() == 1) cree = crees[0];
    return Numeros(crees);
  });
  return cree;
}

uint32_t TAPICoursNormal::Dupliquer(uint32_t ACoursModele, const TypeDomaine& ADomainePotentielDuplicata,
                                    uint32_t ADuree, bool ASansLesSalles) {
  return DupliquerUnique(u"TAPICoursNormal.DupliquerUnique", ACoursModele, ADomainePotentielDuplicata, ADuree,
                         ASansLesSalles ? dupCreerSurModeleSansLesSalles : dupCreerSurModele);
}

TCardinalDynArray TAPICoursNormal::Dupliquer(TOpenArray<uint32_t> AListeCoursModeles,
                                             const TypeDomaine& ADomainePotentielDuplicata, bool ASansLesSalles) {
  TCardinalDynArray crees;
  Creation([&] {
    crees =
        Service<IServiceCoursDirect>()->Dupliquer(AListeCoursModeles, 0, Semaines(ADomainePotentielDuplicata), 0,
                                                  ASansLesSalles ? dupCreerSurModeleSansLesSalles : dupCreerSurModele);
    return Numeros(crees);
  });
  return crees;
}

uint32_t TAPICoursNormal::DupliquerCoursEnSimple(uint32_t ACoursModele, const TypeDomaine& ADomainePotentielDuplicata) {
  return DupliquerUnique(u"TAPICoursNormal.DupliquerCoursEnSimple", ACoursModele, ADomainePotentielDuplicata, 0,
                         dupDupliquerEnSimple);
}

uint32_t TAPICoursNormal::CreerFils(uint32_t ACoursPere, TypeGenrePeriode AQuinzaine, uint32_t APlaceRelative,
                                    uint32_t ADuree, uint32_t AMatiere, uint32_t AAlternance, uint32_t APonderation) {
  uint32_t cree = 0;
  Creation([&] {
    cree = Service<IServiceCoursDirect>()->CreerFils(ACoursPere, AQuinzaine, APlaceRelative, ADuree, AMatiere,
                                                     AAlternance, APonderation);
    return std::vector<uint32_t>{cree};
  });
  return cree;
}

uint32_t TAPICoursNormal::DupliquerSeance(uint32_t ACoursFils) {
  uint32_t cree = 0;
  Creation([&] {
    cree = Service<IServiceCoursDirect>()->DupliquerFils(ACoursFils);
    return std::vector<uint32_t>{cree};
  });
  return cree;
}

TCardinalDynArray TAPICoursNormal::CreerCoursImportCoenseignement(uint32_t ADureeAGenerer, uint32_t AMatiereGenerique,
                                                                  TOpenArray<uint32_t> AClasses,
                                                                  TOpenArray<uint32_t> AProfs,
                                                                  TOpenArray<uint32_t> AMatieresPrecisees,
                                                                  uint32_t AModalite, const Chaine& ANomGroupeGEP) {
  TCardinalDynArray crees;
  Creation([&] {
    crees = Service<IServiceCoursDirect>()->CreerCoursImportCoenseignement(
        ADureeAGenerer, AMatiereGenerique, AClasses, AProfs, AMatieresPrecisees, AModalite, ANomGroupeGEP);
    return Numeros(crees);
  });
  return crees;
}

TCardinalDynArray TAPICoursNormal::CreerCoursImportNonCoenseignement(uint32_t AMatiere, TOpenArray<uint32_t> AClasses,
                                                                     TOpenArray<uint32_t> AProfs,
                                                                     TOpenArray<uint32_t> ADurees, uint32_t AModalite,
                                                                     const Chaine& ANomGroupeGEP) {
  TCardinalDynArray crees;
  Creation([&] {
    crees = Service<IServiceCoursDirect>()->CreerCoursImportNonCoenseignement(AMatiere, AClasses, AProfs, ADurees,
                                                                              AModalite, ANomGroupeGEP);
    return Numeros(crees);
  });
  return crees;
}

// ------------------------------------------------------------------ deletions

TypeRefusMultiple TAPICoursNormal::Supprimer(TOpenArray<uint32_t> AListeCours, TypeOptionsSuppressionCours AOptions) {
  TypeRefusMultiple refus;
  Encadrer(cNotifAvantSuppression, cNotifApresSuppression, Numeros(AListeCours), [&] {
    refus = Service<IServiceCoursDirect>()->Supprimer(AListeCours, AOptions);
    return std::vector<uint32_t>();
  });
  return refus;
}

TypeRefus TAPICoursNormal::Supprimer(uint32_t ACours, TypeOptionsSuppressionCours AOptions) {
  const TOpenArray<uint32_t> liste(&ACours, 1);
  return EnRefus(Supprimer(liste, AOptions));
}

// -------------------------------------------------------------- modifications

// The list forms: the course service's method over the list, announced as
// a change of the list's courses.
#define MK_MODIFICATION_LISTE(AAppelDirect)                                                 \
  TypeRefusMultiple refus;                                                                  \
  Modification(AListeCours, [&] { refus = Service<IServiceCoursDirect>()->AAppelDirect; }); \
  return refus

TypeRefusMultiple TAPICoursNormal::ModifierLibelle(TOpenArray<uint32_t> AListeCours, uint32_t ANumero,
                                                   const TypeDomaine& ADomaine) {
  MK_MODIFICATION_LISTE(ModifierLibelle(AListeCours, Semaines(ADomaine), ANumero));
}

TypeRefusMultiple TAPICoursNormal::ModifierSite(TOpenArray<uint32_t> AListeCours, uint32_t ANumero,
                                                const TypeDomaine& ADomaine) {
  MK_MODIFICATION_LISTE(ModifierSite(AListeCours, Semaines(ADomaine), ANumero));
}

TypeRefusMultiple TAPICoursNormal::ModifierPonderation(TOpenArray<uint32_t> AListeCours, uint32_t ANumero,
                                                       const TypeDomaine& ADomaine) {
  MK_MODIFICATION_LISTE(ModifierPonderation(AListeCours, Semaines(ADomaine), ANumero));
}

TypeRefusMultiple TAPICoursNormal::ModifierAlternance(TOpenArray<uint32_t> AListeCours, uint32_t ANumero,
                                                      const TypeDomaine& ADomaine) {
  MK_MODIFICATION_LISTE(ModifierAlternance(AListeCours, Semaines(ADomaine), ANumero));
}

TypeRefusMultiple TAPICoursNormal::ModifierModalite(TOpenArray<uint32_t> AListeCours, uint32_t ANumero,
                                                    const TypeDomaine& ADomaine) {
  MK_MODIFICATION_LISTE(ModifierModalite(AListeCours, Semaines(ADomaine), ANumero));
}

TypeRefusMultiple TAPICoursNormal::ModifierCoEnseignement(TOpenArray<uint32_t> AListeCours, bool AVal,
                                                          const TypeDomaine& ADomaine) {
  MK_MODIFICATION_LISTE(ModifierCoEnseignement(AListeCours, Semaines(ADomaine), AVal));
}

TypeRefusMultiple TAPICoursNormal::ModifierInterClasse(TOpenArray<uint32_t> AListeCours, bool AVal,
                                                       const TypeDomaine& ADomaine) {
  MK_MODIFICATION_LISTE(ModifierAvecInterClasse(AListeCours, Semaines(ADomaine), AVal));
}

TypeRefusMultiple TAPICoursNormal::ModifierModeRepartitionReel(TOpenArray<uint32_t> AListeCours,
                                                               TypeModeRepartition AMode) {
  MK_MODIFICATION_LISTE(ModifierModeRepartitionReel(AListeCours, AMode));
}

TypeRefusMultiple TAPICoursNormal::ModifierCalendrier(TOpenArray<uint32_t> AListeCours, uint32_t ACalendrier) {
  MK_MODIFICATION_LISTE(ModifierCalendrier(AListeCours, ACalendrier));
}

TypeRefusMultiple TAPICoursNormal::ModifierStatutExportationViraMel(TOpenArray<uint32_t> AListeCours,
                                                                    TypeStatusExportationViraMel AStatutExport) {
  MK_MODIFICATION_LISTE(ModifierStatutExportationViraMel(AListeCours, AStatutExport));
}

TypeRefusMultiple TAPICoursNormal::ModifierStatutExportationSTS(TOpenArray<uint32_t> AListeCours,
                                                                TypeStatutExportationSTSWEB AStatutExportSTS,
                                                                const TypeDomaine& ADomaine) {
  MK_MODIFICATION_LISTE(ModifierStatutExportationSTS(AListeCours, AStatutExportSTS, Semaines(ADomaine)));
}

TypeRefusMultiple TAPICoursNormal::ModifierImpressionMonoBloc(TOpenArray<uint32_t> AListeCours,
                                                              TypeImpsMonoBloc AMode) {
  MK_MODIFICATION_LISTE(ModifierImpressionMonoBloc(AListeCours, AMode));
}

TypeRefusMultiple TAPICoursNormal::ModifierImpressionSeancesProfs(TOpenArray<uint32_t> AListeCours,
                                                                  TypeImpSeancesProfs AMode) {
  MK_MODIFICATION_LISTE(ModifierImpressionSeancesProfs(AListeCours, AMode));
}

TypeRefusMultiple TAPICoursNormal::ModifierEchec(TOpenArray<uint32_t> AListeCours, TypeRaisonEchec ARaison) {
  MK_MODIFICATION_LISTE(ModifierRaisonEchec(AListeCours, ARaison));
}

TypeRefusMultiple TAPICoursNormal::ModifierFractionnabilite(TOpenArray<uint32_t> AListeCours, bool AFractionnable) {
  MK_MODIFICATION_LISTE(ModifierFractionnabilite(AListeCours, AFractionnable));
}

TypeRefusMultiple TAPICoursNormal::ModifierMatiereEtModalite(TOpenArray<uint32_t> AListeCours, uint32_t AMatiere,
                                                             TypeModaliteDElection AModaliteDElection) {
  MK_MODIFICATION_LISTE(ModifierMatiere(AListeCours, AMatiere, AModaliteDElection));
}

TypeRefusMultiple TAPICoursNormal::ModifierVerrou(TOpenArray<uint32_t> AListeCours, TypeVerrou AVerrou) {
  MK_MODIFICATION_LISTE(ModifierVerrou(AListeCours, AVerrou));
}

TypeRefusMultiple TAPICoursNormal::ModifierVerrouSurDomaine(TOpenArray<uint32_t> AListeCours, TypeVerrou AVerrou,
                                                            const TypeDomaine& ADomaine) {
  MK_MODIFICATION_LISTE(ModifierVerrouSurDomaine(AListeCours, Semaines(ADomaine), AVerrou));
}

TypeRefusMultiple TAPICoursNormal::SetVerrouJaune(TOpenArray<uint32_t> AListeCours, bool AVal) {
  MK_MODIFICATION_LISTE(SetVerrouJaune(AListeCours, AVal));
}

TypeRefusMultiple TAPICoursNormal::CoursPeresEnSimples(TOpenArray<uint32_t> AListeCoursPeres, bool AAutoriserDepose) {
  const TOpenArray<uint32_t> AListeCours = AListeCoursPeres;
  MK_MODIFICATION_LISTE(CoursPeresEnSimples(AListeCoursPeres, AAutoriserDepose));
}

#undef MK_MODIFICATION_LISTE

TypeRefus TAPICoursNormal::ModifierChoixSemaine(uint32_t ACours, TypeChoixSemaine AChoix, const TypeDomaine& ADomaine) {
  const TOpenArray<uint32_t> liste(&ACours, 1);
  TypeRefusMultiple refus;
  Modification(
      liste, [&] { refus = Service<IServiceCoursDirect>()->ModifierChoixSemaine(liste, AChoix, Semaines(ADomaine)); });
  return EnRefus(refus);
}

TypeRefusMultiple TAPICoursNormal::AncrerSeancesPere(uint32_t ACours, bool AAncrer) {
  const TOpenArray<uint32_t> liste(&ACours, 1);
  TypeRefusMultiple refus;
  Modification(liste, [&] { refus = Service<IServiceCoursDirect>()->AncrerSeancesPere(ACours, AAncrer); });
  return refus;
}

// The single-course forms: the list form over the one course.
TypeRefus TAPICoursNormal::ModifierPonderation(uint32_t ACours, uint32_t ANumero, const TypeDomaine& ADomaine) {
  const TOpenArray<uint32_t> liste(&ACours, 1);
  return EnRefus(ModifierPonderation(liste, ANumero, ADomaine));
}

TypeRefus TAPICoursNormal::ModifierAlternance(uint32_t ACours, uint32_t ANumero, const TypeDomaine& ADomaine) {
  const TOpenArray<uint32_t> liste(&ACours, 1);
  return EnRefus(ModifierAlternance(liste, ANumero, ADomaine));
}

TypeRefus TAPICoursNormal::ModifierCoEnseignement(uint32_t ACours, bool AVal, const TypeDomaine& ADomaine) {
  const TOpenArray<uint32_t> liste(&ACours, 1);
  return EnRefus(ModifierCoEnseignement(liste, AVal, ADomaine));
}

TypeRefus TAPICoursNormal::ModifierModeRepartitionReel(uint32_t ACours, TypeModeRepartition AMode) {
  const TOpenArray<uint32_t> liste(&ACours, 1);
  return EnRefus(ModifierModeRepartitionReel(liste, AMode));
}

TypeRefus TAPICoursNormal::ModifierMatiereEtModalite(uint32_t ACours, uint32_t AMatiere,
                                                     TypeModaliteDElection AModaliteDElection) {
  const TOpenArray<uint32_t> liste(&ACours, 1);
  return EnRefus(ModifierMatiereEtModalite(liste, AMatiere, AModaliteDElection));
}

TypeRefus TAPICoursNormal::ModifierVerrou(uint32_t ACours, TypeVerrou AVerrou) {
  const TOpenArray<uint32_t> liste(&ACours, 1);
  return EnRefus(ModifierVerrou(liste, AVerrou));
}

TypeRefus TAPICoursNormal::ModifierVerrouSurDomaine(uint32_t ACours, TypeVerrou AVerrou, const TypeDomaine& ADomaine) {
  const TOpenArray<uint32_t> liste(&ACours, 1);
  return EnRefus(ModifierVerrouSurDomaine(liste, AVerrou, ADomaine));
}

TypeRefus TAPICoursNormal::SetVerrouJaune(uint32_t ANoCours, bool AVal) {
  const TOpenArray<uint32_t> liste(&ANoCours, 1);
  return EnRefus(SetVerrouJaune(liste, AVal));
}

TypeRefus TAPICoursNormal::ModifierEchec(uint32_t ACours, TypeRaisonEchec ARaison) {
  const TOpenArray<uint32_t> liste(&ACours, 1);
  return EnRefus(ModifierEchec(liste, ARaison));
}

TypeRefus TAPICoursNormal::ModifierFractionnabilite(uint32_t ACours, bool AFractionnable) {
  const TOpenArray<uint32_t> liste(&ACours, 1);
  return EnRefus(ModifierFractionnabilite(liste, AFractionnable));
}

TypeRefus TAPICoursNormal::CoursPereEnSimple(uint32_t ACoursPere, bool AAutoriserDepose) {
  const TOpenArray<uint32_t> liste(&ACoursPere, 1);
  return EnRefus(CoursPeresEnSimples(liste, AAutoriserDepose));
}

void TAPICoursNormal::MajDomainesTousCoursSurModificationPeriode(uint32_t ANumeroCalendrier,
                                                                 const TypeDomaine& AAncienDomaine1,
                                                                 const TypeDomaine& ANouveauDomaine1,
                                                                 const TypeDomaine& AAncienDomaine2,
                                                                 const TypeDomaine& ANouveauDomaine2) {
  Service<IServiceCoursDirect>()->MajDomainesTousCoursSurModificationPeriode(
      ANumeroCalendrier, Semaines(AAncienDomaine1), Semaines(ANouveauDomaine1), Semaines(AAncienDomaine2),
      Semaines(ANouveauDomaine2));
}

TypeRefusMultiple TAPICoursNormal::RemplacerCalendrier(uint32_t ACalendrierInitial, uint32_t ACalendrierRemplacant) {
  return Service<IServiceCoursDirect>()->RemplacerCalendrier(ACalendrierInitial, ACalendrierRemplacant);
}

TypeRefusMultiple TAPICoursNormal::CoursFilsEnSimples(TOpenArray<uint32_t> AListeCoursPeres,
                                                      TCardinalDynArray& ACoursSimplesFinaux) {
  ACoursSimplesFinaux.SetLength(0);
  return Service<IServiceCoursDirect>()->CoursFilsEnSimples(AListeCoursPeres, ACoursSimplesFinaux);
}

TCardinalDynArray TAPICoursNormal::DupliquerPermuter(uint32_t ACours, const TypeDomaine& ADomaine) {
  const TOpenArray<uint32_t> liste(&ACours, 1);
  TCardinalDynArray crees;
  Modification(liste, [&] { crees = Service<IServiceCoursDirect>()->DupliquerPermuter(ACours, Semaines(ADomaine)); });
  return crees;
}

TypeRefus TAPICoursNormal::Fractionner(uint32_t ACours, const TypeDomaine& ADomaine, uint32_t& ANumeroCree) {
  const TOpenArray<uint32_t> liste(&ACours, 1);
  TypeRefus refus;
  Modification(liste,
               [&] { refus = Service<IServiceCoursDirect>()->Fractionner(ACours, Semaines(ADomaine), ANumeroCree); });
  return refus;
}

void TAPICoursNormal::FractionnerCoursDuTableau(TOpenArray<uint32_t> ATableauCours, uint32_t ANumeroPeriodeFraction) {
  Modification(ATableauCours, [&] {
    Service<IServiceCoursDirect>()->FractionnerCoursDuTableau(ATableauCours, ANumeroPeriodeFraction);
  });
}

// ----------------------------------------------------------------- compaction

void TAPICoursNormal::VerrouillerTousCompactages() {
  Service<IServiceCoursDirect>()->VerrouillerCompactage(1, TOpenArray<uint32_t>(), FIdentifiantConnexion);
}

void TAPICoursNormal::DeverrouillerCompactage(TOpenArray<uint32_t> ACoursARecompacter) {
  Service<IServiceCoursDirect>()->VerrouillerCompactage(-1, ACoursARecompacter, FIdentifiantConnexion);
}

void TAPICoursNormal::DeverrouillerTousCompactages() {
  Service<IServiceCoursDirect>()->VerrouillerCompactage(-1, TOpenArray<uint32_t>(), FIdentifiantConnexion);
}

void TAPICoursNormal::Compacter(TOpenArray<uint32_t> ACoursARecompacter) {
  Service<IServiceCoursDirect>()->VerrouillerCompactage(0, ACoursARecompacter, 0);
}

void TAPICoursNormal::ToutCompacter() {
  const uint32_t tous = 0;
  Compacter(TOpenArray<uint32_t>(&tous, 1));
}

void TAPICoursNormal::DesactiverRecompactageCoursNumero(uint32_t ANumeroCours) {
  Service<IServiceCoursDirect>()->DesactiverRecompactageCoursNumero(ANumeroCours);
}

// ------------------------------------------------------------------ placement

TypeResultatPlacement TAPICoursNormal::Placer(uint32_t ACours, uint32_t APlace, TypeGenrePeriode AQuinzaine,
                                              uint32_t ADuree, const TypeDomaine& ADomaine,
                                              TypeOptionsPlacementCours AOptionsPlacement) {
  const TOpenArray<uint32_t> liste(&ACours, 1);
  TypeResultatPlacement resultat;
  Types_TraitementEmploiDuTemps::InitialiserResultatPlacement(resultat);
  Modification(liste, [&] {
    resultat = Service<IServicePlacementCours>()->Placer(ACours, APlace, AQuinzaine, ADuree, Semaines(ADomaine),
                                                         AOptionsPlacement);
  });
  return resultat;
}

TypeResultatPlacement TAPICoursNormal::Placer(uint32_t ACours, TypePlaceEtDuree AEmplacement,
                                              TypeOptionsPlacementCours AOptionsPlacement) {
  return Placer(ACours, AEmplacement.Place, AEmplacement.Periode, AEmplacement.Duree, AEmplacement.Domaine,
                AOptionsPlacement);
}

TypeResultatPlacement TAPICoursNormal::PoserFils(uint32_t ACoursFils, uint32_t APlaceRelative,
                                                 TypeGenrePeriode AQuinzaine, uint32_t ADuree,
                                                 const TypeDomaine& ADomaine, TypeOptionsPlacementCours AOptions) {
  TypeCours fils;
  BaseTrv().XiCours()->LireArticle(ACoursFils, fils);
  const TypeDomaine semaines = ADomaine * fils.DomainePotentiel;
  const TOpenArray<uint32_t> liste(&ACoursFils, 1);
  TypeResultatPlacement resultat;
  Modification(liste, [&] {
    resultat = Service<IServicePlacementCours>()->PoserFils(ACoursFils, APlaceRelative, AQuinzaine, ADuree,
                                                            Semaines(semaines), AOptions);
  });
  return resultat;
}

TypeRefusMultiple TAPICoursNormal::Deposer(TOpenArray<uint32_t> AListeCours, const TypeDomaine& ADomaine,
                                           TypeOptionsDeposeCours AOptionsDepose) {
  TypeRefusMultiple refus;
  Modification(AListeCours, [&] {
    VerrouillerTousCompactages();
    try {
      refus = Service<IServicePlacementCours>()->Deposer(AListeCours, Semaines(ADomaine), AOptionsDepose);
    } catch (...) {
      // Compaction stays locked for no one once the lifting failed.
      DeverrouillerTousCompactages();
      throw;
    }
    DeverrouillerTousCompactages();
  });
  return refus;
}

TypeRefus TAPICoursNormal::Deposer(uint32_t ACours, const TypeDomaine& ADomaine,
                                   TypeOptionsDeposeCours AOptionsDepose) {
  const TOpenArray<uint32_t> liste(&ACours, 1);
  return EnRefus(Deposer(liste, ADomaine, AOptionsDepose));
}

TypeRefusMultiple TAPICoursNormal::ModifierDomainePotentiel(TOpenArray<uint32_t> AListeCours,
                                                            const TypeDomaine& ADomainePotentielAjoute,
                                                            const TypeDomaine& ADomainePotentielEnleve,
                                                            uint32_t ACalendrier, bool AAutoriserReductionVerrouilles) {
  TypeRefusMultiple refus;
  Modification(AListeCours, [&] {
    refus = Service<IServicePlacementCours>()->ModifierDomainePotentiel(AListeCours, Semaines(ADomainePotentielAjoute),
                                                                        Semaines(ADomainePotentielEnleve), ACalendrier,
                                                                        0, AAutoriserReductionVerrouilles);
  });
  return refus;
}

TypeRefus TAPICoursNormal::ModifierDomainePotentiel(uint32_t ACours, const TypeDomaine& ADomainePotentiel,
                                                    uint32_t ACalendrier, bool AAutoriserReductionVerrouilles) {
  TypeCours cours;
  BaseTrv().XiCours()->LireArticle(ACours, cours);
  // The operators keep weeks 1 to 52 only.
  const TypeDomaine ajoute = ADomainePotentiel - cours.DomainePotentiel;
  const TypeDomaine enleve = cours.DomainePotentiel - ADomainePotentiel;
  const TOpenArray<uint32_t> liste(&ACours, 1);
  return EnRefus(ModifierDomainePotentiel(liste, ajoute, enleve, ACalendrier, AAutoriserReductionVerrouilles));
}

void TAPICoursNormal::ActiverViolations(TypeOptionViolation AAction) {
  Service<IServicePlacementCours>()->ActiverViolations(AAction);
}

void TAPICoursNormal::MettreAJourViolations(TOpenArray<uint32_t> ACours, const TypeDomaine& ADomaineModifie,
                                            uint32_t AAnciennePlaceVraie) {
  Service<IServicePlacementCours>()->MettreAJourViolations(ACours, Semaines(ADomaineModifie), AAnciennePlaceVraie);
}

// ------------------------------------------------------------------ resources

TypeRefusMultiple TAPICoursNormal::ModifierRessources(TOpenArray<uint32_t> AListeCours,
                                                      TypeGenreRessource AGenreRessource,
                                                      TOpenArray<uint32_t> ARessourcesRemplacees,
                                                      TOpenArray<uint32_t> ARessourcesRemplacantes,
                                                      const TypeDomaine& ADomaine, TypeOptionsModifRessource AOptions) {
  TypeRefusMultiple refus;
  Modification(AListeCours, [&] {
    refus = Service<IServiceRessourceCoursDirect>()->ModifierRessources(
        AListeCours, AGenreRessource, TCardinalDynArray(ARessourcesRemplacees.begin(), ARessourcesRemplacees.Length()),
        TCardinalDynArray(ARessourcesRemplacantes.begin(), ARessourcesRemplacantes.Length()), Semaines(ADomaine),
        AOptions);
  });
  if (refus.Length() == 0 && !BaseTrv().EnSimulation()) {
    TCardinalDynArray ressources(ARessourcesRemplacees.Length() + ARessourcesRemplacantes.Length());
    uint32_t* suivante = ressources.Modifiable();
    for (const uint32_t ressource : ARessourcesRemplacees) *suivante++ = ressource;
    for (const uint32_t ressource : ARessourcesRemplacantes) *suivante++ = ressource;
    const TDynArray<Chaine> sujet = {cRacineApi, cRacineRessource,
                                     TypeGenreRessource_NomsValeurs[static_cast<int>(AGenreRessource)]};
    BaseTrv().Publisher()->Notifier(sujet, &ressources);
  }
  return refus;
}

TypeRefus TAPICoursNormal::ModifierRessource(uint32_t ACours, TypeGenreRessource AGenreRessource,
                                             uint32_t ARessourceRemplacee, uint32_t ARessourceRemplacante,
                                             const TypeDomaine& ADomaine, TypeOptionsModifRessource AOptions) {
  const TOpenArray<uint32_t> liste(&ACours, 1);
  return EnRefus(ModifierRessources(
      liste, AGenreRessource, TOpenArray<uint32_t>(&ARessourceRemplacee, ARessourceRemplacee != 0 ? 1 : 0),
      TOpenArray<uint32_t>(&ARessourceRemplacante, ARessourceRemplacante != 0 ? 1 : 0), ADomaine, AOptions));
}

void TAPICoursNormal::AppliquerSubstitutionRessources(TObject* ASubst) {
  Service<IServiceRessourceCoursDirect>()->AppliquerSubstitutionRessources(ASubst);
}

TypeRefus TAPICoursNormal::SetDomaineRelationCoursRessource(uint32_t ARelation, const TypeDomaine& ADomaine,
                                                            TypeOptionsModifRessource AOptions,
                                                            TOpenArray<uint32_t> ARessourcesMemeGenreRemplacantes) {
  TypeRelationCoursRessource relation;
  BaseTrv().XiRelationCoursRessource()->LireArticle(ARelation, relation);
  const TOpenArray<uint32_t> liste(&relation.NumeroCours, 1);
  TypeRefus refus;
  Modification(liste, [&] {
    refus = Service<IServiceRessourceCoursDirect>()->SetDomaineRelationCoursRessource(
        ARelation, Semaines(ADomaine), relation.GenreRessource, ARessourcesMemeGenreRemplacantes, AOptions);
  });
  return refus;
}

void TAPICoursNormal::ModifierMatiereProfDansCours(uint32_t ACours, uint32_t AProf, uint32_t AMatiere) {
  const TOpenArray<uint32_t> liste(&ACours, 1);
  Modification(liste,
               [&] { Service<IServiceRessourceCoursDirect>()->ModifierMatiereProfDansCours(ACours, AProf, AMatiere); });
}
