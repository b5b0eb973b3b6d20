#include "verification/VerificationsTrv_Previsionnel.h"

#include <cmath>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "datacore/RessourcesDatacore.h"
#include "foundation/Erreur.h"
#include "platform/Conversions.h"
#include "platform/ErreursClasses.h"
#include "platform/Format.h"
#include "platform/Guid.h"
#include "queries/Requetes_Previsionnels.h"
#include "services/interfaces/ServiceTrv_AlignementPrevisionnel.h"
#include "services/interfaces/ServiceTrv_CoursPrevisionnel.h"
#include "services/interfaces/ServiceTrv_ProfesseurPrevisionnel.h"
#include "services/interfaces/ServiceTrv_RelationServicesPrevisionnels.h"
#include "services/interfaces/ServiceTrv_ServicePrevisionnel.h"
#include "services/interfaces/ServiceTrv_StructureClassePrev.h"
#include "tables/settings/ParametresTrv_Grille.h"
#include "tables/forecast/TableTrv_AlignementMatierePrevisionnel.h"
#include "tables/forecast/TableTrv_ClassePrev.h"
#include "tables/forecast/TableTrv_CoursPrevisionnel.h"
#include "tables/forecast/TableTrv_ProfesseurPrevisionnel.h"
#include "tables/forecast/TableTrv_RelationProfesseurPrevisionnel.h"
#include "tables/forecast/TableTrv_RelationServicePrevisionnelMatiereMEF.h"
#include "tables/forecast/TableTrv_RelationServicesPrevisionnels.h"
#include "tables/forecast/TableTrv_RelationStructureServiceClassePrev.h"
#include "tables/forecast/TableTrv_ServicePrevisionnel.h"
#include "tables/forecast/TableTrv_StructureClassePrev.h"
#include "verification/AppelsServicesVerification.h"
#include "verification/DeclarationsVerification.h"
#include "verification/OptionsVerification.h"
#include "verification/RessourcesVerification.h"
#include "verification/RessourcesVerificationsMetier.h"
#include "verification/VerificateurTable.h"

MK_DEFINIR_CLASSE(TVerificationPrevisionnelEnDeuxTemps_, TVerificationArticleTrv, nullptr)
MK_DEFINIR_CLASSE(TVerificationServicePrevisionnelEnDeuxTemps_, TVerificationPrevisionnelEnDeuxTemps_, nullptr)
MK_DEFINIR_CLASSE(TVerificationCoursPrevisionnelEnDeuxTemps_, TVerificationPrevisionnelEnDeuxTemps_, nullptr)
MK_DEFINIR_CLASSE(TVerificationProfesseurPrevisionnelEnDeuxTemps_, TVerificationPrevisionnelEnDeuxTemps_, nullptr)
MK_DEFINIR_CLASSE(TVerificateurCoherenceNombreDeFilsDuServicePrevisionnel,
                  TVerificationArticleTrvCorrectionModification, nullptr)
MK_DEFINIR_CLASSE(TVerificateurRegroupementServicePrevisionnel, TVerificationServicePrevisionnelEnDeuxTemps_, nullptr)
MK_DEFINIR_CLASSE(TVerificateurCoherenceAlignementDuServicePrevisionnel, TVerificationServicePrevisionnelEnDeuxTemps_,
                  nullptr)
MK_DEFINIR_CLASSE(TVerificateurCoherencetDuServicePrevisionnelPere, TVerificationServicePrevisionnelEnDeuxTemps_,
                  nullptr)
MK_DEFINIR_CLASSE(TVerificateurCoursPrevisionnelDuServicePrevisionnel, TVerificationServicePrevisionnelEnDeuxTemps_,
                  nullptr)
MK_DEFINIR_CLASSE(TVerificateurNumeroServicePereServicePrevisionnel, TVerificationServicePrevisionnelEnDeuxTemps_,
                  nullptr)
MK_DEFINIR_CLASSE(TVerificateurRelationServicePrevisionnelMatiereMEFServicePrevisionnel,
                  TVerificationArticleTrvCorrectionSuppression, nullptr)
MK_DEFINIR_CLASSE(TVerificateurDureePositiveServicePrevisionnel, TVerificationServicePrevisionnelEnDeuxTemps_, nullptr)
MK_DEFINIR_CLASSE(TVerificateurCoherenceDureeServicePrevisionnelFils, TVerificationServicePrevisionnelEnDeuxTemps_,
                  nullptr)
MK_DEFINIR_CLASSE(TVerificateurStructurePrevServicePrevisionnel, TVerificationServicePrevisionnelEnDeuxTemps_, nullptr)
MK_DEFINIR_CLASSE(TVerificateurAlignementEtServicePrevisionnels1DeCoursPrevisionnel,
                  TVerificationArticleTrvCorrectionModification, nullptr)
MK_DEFINIR_CLASSE(TVerificateurAlignementEtServicePrevisionnels2DeCoursPrevisionnel,
                  TVerificationArticleTrvCorrectionSuppression, nullptr)
MK_DEFINIR_CLASSE(TVerificateurAlignementPrevisionnel2DeCoursPrevisionnel, TVerificationArticleTrvCorrectionSuppression,
                  nullptr)
MK_DEFINIR_CLASSE(TVerificateurServicePrevisionnel2DeCoursPrevisionnel, TVerificationArticleTrvCorrectionSuppression,
                  nullptr)
MK_DEFINIR_CLASSE(TVerificateurDoublonServicePrevisionnelDeCoursPrevisionnel,
                  TVerificationCoursPrevisionnelEnDeuxTemps_, nullptr)
MK_DEFINIR_CLASSE(TVerificateurDureesCoursPrevisionnel, TVerificationArticleTrvCorrectionModification, nullptr)
MK_DEFINIR_CLASSE(TVerificateurDureeTotalCoursPrevisionnel, TVerificationArticleTrvCorrectionSuppression, nullptr)
MK_DEFINIR_CLASSE(TVerificateurCoherenceNiveauDeCoursPrevisionnel, TVerificationArticleTrvCorrectionModification,
                  nullptr)
MK_DEFINIR_CLASSE(TVerificateurCoursPrevisionnelPourServicePrevisionnel, TVerificationArticleTrvCorrectionSuppression,
                  nullptr)
MK_DEFINIR_CLASSE(TVerificateurCompositionCoursPrevisionnel, TVerificationCoursPrevisionnelEnDeuxTemps_, nullptr)
MK_DEFINIR_CLASSE(TVerificateurRegroupementDeProfesseurPrevisionnel, TVerificationArticleTrvCorrectionSuppression,
                  nullptr)
MK_DEFINIR_CLASSE(TVerificateurDureeDeProfesseurPrevisionnel, TVerificationProfesseurPrevisionnelEnDeuxTemps_, nullptr)
MK_DEFINIR_CLASSE(TVerificateurRelationDeProfesseurPrevisionnelPere, TVerificationArticleTrvCorrectionSuppression,
                  nullptr)
MK_DEFINIR_CLASSE(TVerificateurDureePereDeProfesseurPrevisionnel, TVerificationProfesseurPrevisionnelEnDeuxTemps_,
                  nullptr)
MK_DEFINIR_CLASSE(TVerificateurDoublonDeProfesseurPrevisionnel, TVerificationArticleTrvCorrectionSuppression, nullptr)

namespace {

// Deletions of the two-step checks.

// Forecast services.

// Forecast courses.

// Forecast teacher entries.

// The most compositions a forecast course holds.
constexpr int32_t cPrevMaximumCompositions = 16;

IPtr<IErreur> ComptePrevisionnel(const TResourceString& ATexte, uint32_t ANumero) {
  return IPtr<IErreur>(new TErreur(LoadResString(ATexte) + UIntToStr(ANumero)));
}

// The services of the verified base's list: a missing one raises (the
// getter's own "Service non recensé"), as a refusal does, inside AppelReussi.
template <class I>
IPtr<I> ServicePrevisionnelDeListe(TBaseXi* ABaseXi, void (*AGetter)(TListeProxiesServicesInvocables*, IPtr<I>&)) {
  if (ABaseXi == nullptr || ABaseXi->Services() == nullptr)
    throw Exception(Format(LoadResString(rsServiceNonRecense), {GUIDToString(I::IID)}));
  IPtr<I> service;
  AGetter(ABaseXi->Services(), service);
  return service;
}

IPtr<IServiceServicePrevisionnel> ServicesPrev(TBaseXi* ABaseXi) {
  return ServicePrevisionnelDeListe<IServiceServicePrevisionnel>(
      ABaseXi, &ServiceTrv_ServicePrevisionnel::ServiceServicePrevisionnel);
}
IPtr<IServiceCoursPrevisionnel> CoursPrev(TBaseXi* ABaseXi) {
  return ServicePrevisionnelDeListe<IServiceCoursPrevisionnel>(ABaseXi,
                                                               &ServiceTrv_CoursPrevisionnel::ServiceCoursPrevisionnel);
}
IPtr<IServiceProfesseurPrevisionnel> ProfesseursPrev(TBaseXi* ABaseXi) {
  return ServicePrevisionnelDeListe<IServiceProfesseurPrevisionnel>(
      ABaseXi, &ServiceTrv_ProfesseurPrevisionnel::ServiceProfesseurPrevisionnel);
}

// The deletion of the course of a service (through its alignment when it
// has one), when the service and that course exist.
bool PrevSupprimerCoursDuService(TBaseXiTrv* ABase, uint32_t AService) {
  if (!ABase->XiServicePrevisionnel()->ArticleExiste(AService)) return true;
  const uint32_t cours = ABase->RequetesPrevisionnels()->CoursPrevisionnelDuService(AService);
  if (cours == 0 || !ABase->XiCoursPrevisionnel()->ArticleExiste(cours)) return true;
  return AppelReussi([&] { CoursPrev(ABase)->Supprimer(cours); });
}

// The nearest whole number of places of a lesson, a tie going to the even
// number; what is within the durations' tolerance of a whole number is it.
TypeDuree DureeEnPlacesEntieres(const TypeDuree& ADuree, const TypeDuree& APlace) {
  const double quotient = ADuree / APlace;
  double places = std::floor(quotient);
  if (TypeDuree::EstEgale(APlace * (places + 1), ADuree)) {
    places += 1;
  } else if (!TypeDuree::EstEgale(APlace * places, ADuree)) {
    const double reste = quotient - places;
    if (std::fabs(reste - 0.5) < 1e-9)
      places = std::fmod(places, 2.0) == 0 ? places : places + 1;
    else if (reste > 0.5)
      places += 1;
  }
  return APlace * places;
}

}  // namespace

// ---- The two-step correction

void TVerificationPrevisionnelEnDeuxTemps_::Corriger(uint32_t ANumeroArticle, IOptionsVerification* AOptions,
                                                     IPtr<IErreur>& AErreur) {
  TOptionsVerificationArticle* options = OptionsArticle(AOptions);
  if (options != nullptr && options->NombreCorrections == 1) {
    options->ContinuerArticle = Reparer(ANumeroArticle, AErreur);
    return;
  }
  AOptions->SetArret(true);
  bool supprime = false;
  const TResourceString* succes = &rsPrevSuppressionService;
  const TResourceString* echec = &rsPrevSuppressionServiceImpossible;
  switch (TablePrevisionnel()) {
    case tpServices: supprime = AppelReussi([&] { ServicesPrev(FBaseXi)->Supprimer(ANumeroArticle); }); break;
    case tpCours:
      succes = &rsPrevSuppressionCours;
      echec = &rsPrevSuppressionCoursImpossible;
      supprime = AppelReussi([&] { CoursPrev(FBaseXi)->Supprimer(ANumeroArticle); });
      break;
    case tpProfesseurs:
      succes = &rsPrevSuppressionProfesseur;
      echec = &rsPrevSuppressionProfesseurImpossible;
      supprime = AppelReussi([&] { ProfesseursPrev(FBaseXi)->Supprimer(ANumeroArticle); });
      break;
  }
  AErreur = IPtr<IErreur>(new TErreur(Format(LoadResString(supprime ? *succes : *echec), {ANumeroArticle})));
}

// ---- Forecast services

void TVerificateurCoherenceNombreDeFilsDuServicePrevisionnel::Tester(uint32_t ANumeroArticle, IOptionsVerification*,
                                                                     IPtr<IErreur>& AErreur) {
  TBaseXiTrv* base = GetBaseXiTrv();
  TypeServicePrevisionnel service;
  if (!base->XiServicePrevisionnel()->TryLireArticle(ANumeroArticle, service)) return;
  TypeEnsembleCardinal fils;
  base->XiRelationServicesPrevisionnels()->NumerosServicesFils(ANumeroArticle, false, fils);
  FNombreRelation = static_cast<uint32_t>(fils.Count());
  if (FNombreRelation != service.NombreDeFils) AErreur = ComptePrevisionnel(rsPrevNombreDeFils, ANumeroArticle);
}

void TVerificateurCoherenceNombreDeFilsDuServicePrevisionnel::CorrigerArticle(void* ARecord) {
  static_cast<TypeServicePrevisionnel*>(ARecord)->NombreDeFils = FNombreRelation;
}

void TVerificateurRegroupementServicePrevisionnel::Tester(uint32_t ANumeroArticle, IOptionsVerification*,
                                                          IPtr<IErreur>& AErreur) {
  TBaseXiTrv* base = GetBaseXiTrv();
  TypeServicePrevisionnel service;
  if (!base->XiServicePrevisionnel()->TryLireArticle(ANumeroArticle, service) || !service.EstRegroupement) return;
  TypeEnsembleCardinal fils;
  base->XiRelationServicesPrevisionnels()->NumerosServicesFils(ANumeroArticle, false, fils);
  for (int32_t i = 0; i < fils.Count(); ++i) {
    TypeServicePrevisionnel descendant;
    if (base->XiServicePrevisionnel()->TryLireArticle(fils.Element(i), descendant) && !descendant.EstPere) {
      AErreur = ComptePrevisionnel(rsPrevRegroupement, ANumeroArticle);
      return;
    }
  }
}

bool TVerificateurRegroupementServicePrevisionnel::Reparer(uint32_t ANumeroArticle, IPtr<IErreur>& AErreur) {
  TBaseXiTrv* base = GetBaseXiTrv();
  TXiServicePrevisionnel* services = base->XiServicePrevisionnel();
  TypeEnsembleCardinal fils;
  base->XiRelationServicesPrevisionnels()->NumerosServicesFils(ANumeroArticle, false, fils);
  for (int32_t i = 0; i < fils.Count(); ++i) {
    TypeServicePrevisionnel copie;
    if (!services->TryLireArticle(fils.Element(i), copie) || copie.EstPere) continue;
    AppelReussi([&] { ServicesPrev(FBaseXi)->Supprimer(fils.Element(i)); });
    copie.EstPere = true;
    uint32_t nouveau = 0;
    if (!AppelReussi([&] { ServicesPrev(FBaseXi)->CreerSurModele(copie, nouveau); }) || nouveau == 0) continue;
    AppelReussi([&] {
      IPtr<IServiceRelationServicesPrevisionnels> relations;
      ServiceTrv_RelationServicesPrevisionnels::ServiceRelationServicesPrevisionnels(FBaseXi->Services(), relations);
      uint32_t relation = 0;
      relations->Creer(ANumeroArticle, nouveau, relation);
    });
    TypeServicePrevisionnel cree;
    if (services->TryLireArticle(nouveau, cree) && TXiServicePrevisionnel::EstPereAvecDuree(cree))
      AppelReussi([&] { ServicesPrev(FBaseXi)->CreerFilsDePere(nouveau, false); });
    // The grouping as the creations left it.
    TypeServicePrevisionnel regroupement;
    if (!services->TryLireArticle(ANumeroArticle, regroupement)) continue;
    ++regroupement.NombreDeFils;
    AppelReussi([&] { ServicesPrev(FBaseXi)->ModifierSurModele(ANumeroArticle, regroupement); });
  }
  AErreur = ComptePrevisionnel(rsPrevCorrectionRegroupement, ANumeroArticle);
  return true;
}

void TVerificateurCoherenceAlignementDuServicePrevisionnel::Tester(uint32_t ANumeroArticle, IOptionsVerification*,
                                                                   IPtr<IErreur>& AErreur) {
  TypeServicePrevisionnel service;
  if (!GetBaseXiTrv()->XiServicePrevisionnel()->TryLireArticle(ANumeroArticle, service)) return;
  if (TXiServicePrevisionnel::EstActifAvecDuree(service) && service.NumeroAlignementMatiere == 0)
    AErreur = ComptePrevisionnel(rsPrevSansAlignement, ANumeroArticle);
}

bool TVerificateurCoherenceAlignementDuServicePrevisionnel::Reparer(uint32_t ANumeroArticle, IPtr<IErreur>& AErreur) {
  AppelReussi([&] { ServicesPrev(FBaseXi)->CreerAlignement(ANumeroArticle); });
  AErreur = ComptePrevisionnel(rsPrevCorrectionAlignement, ANumeroArticle);
  return true;
}

void TVerificateurCoherencetDuServicePrevisionnelPere::Tester(uint32_t ANumeroArticle, IOptionsVerification*,
                                                              IPtr<IErreur>& AErreur) {
  TBaseXiTrv* base = GetBaseXiTrv();
  TypeServicePrevisionnel service;
  if (!base->XiServicePrevisionnel()->TryLireArticle(ANumeroArticle, service) || !service.EstPere) return;
  if (service.NumeroAlignementMatiere != 0 ||
      base->RequetesPrevisionnels()->CoursPrevisionnelDuService(ANumeroArticle) != 0)
    AErreur = ComptePrevisionnel(rsPrevPere, ANumeroArticle);
}

bool TVerificateurCoherencetDuServicePrevisionnelPere::Reparer(uint32_t ANumeroArticle, IPtr<IErreur>& AErreur) {
  TBaseXiTrv* base = GetBaseXiTrv();
  TypeServicePrevisionnel service;
  if (base->XiServicePrevisionnel()->TryLireArticle(ANumeroArticle, service) && service.NumeroAlignementMatiere != 0) {
    AppelReussi([&] { ServicesPrev(FBaseXi)->DetacherDAlignement(ANumeroArticle, false); });
    AppelReussi([&] { ServicesPrev(FBaseXi)->SupprimerAlignement(ANumeroArticle); });
  }
  PrevSupprimerCoursDuService(base, ANumeroArticle);
  if (base->XiServicePrevisionnel()->TryLireArticle(ANumeroArticle, service) && service.NombreDeFils == 0 &&
      TXiServicePrevisionnel::EstPereAvecDuree(service))
    AppelReussi([&] { ServicesPrev(FBaseXi)->CreerFilsDePere(ANumeroArticle, false); });
  AErreur = ComptePrevisionnel(rsPrevCorrectionPere, ANumeroArticle);
  return true;
}

void TVerificateurCoursPrevisionnelDuServicePrevisionnel::Tester(uint32_t ANumeroArticle, IOptionsVerification*,
                                                                 IPtr<IErreur>& AErreur) {
  TBaseXiTrv* base = GetBaseXiTrv();
  TypeServicePrevisionnel service;
  if (!base->XiServicePrevisionnel()->TryLireArticle(ANumeroArticle, service)) return;
  if (TXiServicePrevisionnel::EstAvecDuree(service) &&
      base->RequetesPrevisionnels()->CoursPrevisionnelDuService(ANumeroArticle) == 0)
    AErreur = ComptePrevisionnel(rsPrevSansCours, ANumeroArticle);
}

bool TVerificateurCoursPrevisionnelDuServicePrevisionnel::Reparer(uint32_t ANumeroArticle, IPtr<IErreur>& AErreur) {
  // An aligned service's course is its alignment's: a course of the service
  // alone would not be found by the re-test, and the service would then be
  // deleted for a course it has.
  const uint32_t alignement = GetBaseXiTrv()->XiServicePrevisionnel()->NumeroAlignementPrevDeService(ANumeroArticle);
  uint32_t cree = 0;
  AppelReussi([&] { CoursPrev(FBaseXi)->CreerPourService(ANumeroArticle, alignement, cree); });
  AErreur = ComptePrevisionnel(rsPrevCorrectionCours, ANumeroArticle);
  return true;
}

void TVerificateurNumeroServicePereServicePrevisionnel::Tester(uint32_t ANumeroArticle, IOptionsVerification*,
                                                               IPtr<IErreur>& AErreur) {
  TXiServicePrevisionnel* services = GetBaseXiTrv()->XiServicePrevisionnel();
  TypeServicePrevisionnel service;
  if (!services->TryLireArticle(ANumeroArticle, service)) return;
  if (!services->ArticleExiste(service.NumeroServicePere))
    GenerationErreurStandard(LoadResString(rsPrevServicePere), ANumeroArticle, AErreur);
}

bool TVerificateurNumeroServicePereServicePrevisionnel::Reparer(uint32_t ANumeroArticle, IPtr<IErreur>& AErreur) {
  TBaseXiTrv* base = GetBaseXiTrv();
  TXiServicePrevisionnel* services = base->XiServicePrevisionnel();
  TypeServicePrevisionnel service;
  if (!services->TryLireArticle(ANumeroArticle, service)) return false;
  if (service.EstPere) {
    service.NumeroServicePere = ANumeroArticle;
    AppelReussi([&] { ServicesPrev(FBaseXi)->ModifierSurModele(ANumeroArticle, service); });
    AErreur = ComptePrevisionnel(rsPrevCorrectionServicePerePere, ANumeroArticle);
    return true;
  }
  const uint32_t pere = base->XiRelationServicesPrevisionnels()->NumeroServicePere(ANumeroArticle);
  if (pere != 0 && services->ArticleExiste(pere)) {
    service.NumeroServicePere = pere;
    AppelReussi([&] { ServicesPrev(FBaseXi)->ModifierSurModele(ANumeroArticle, service); });
    AErreur = ComptePrevisionnel(rsPrevCorrectionServicePereFils, ANumeroArticle);
    return true;
  }
  // Nothing can name its father: reported once, kept.
  AErreur = ComptePrevisionnel(rsPrevCorrectionServicePereImpossible, ANumeroArticle);
  return false;
}

void TVerificateurRelationServicePrevisionnelMatiereMEFServicePrevisionnel::Tester(uint32_t ANumeroArticle,
                                                                                   IOptionsVerification*,
                                                                                   IPtr<IErreur>& AErreur) {
  TBaseXiTrv* base = GetBaseXiTrv();
  if (!base->XiServicePrevisionnel()->ArticleExiste(ANumeroArticle) ||
      !base->XiServicePrevisionnel()->EstServiceRacine(ANumeroArticle))
    return;
  if (base->XiRelationServicePrevisionnelMatiereMEF()->NumerosRelationsDeService(ANumeroArticle).Count() == 0)
    AErreur = ComptePrevisionnel(rsPrevSansMatiereMEF, ANumeroArticle);
}

void TVerificateurRelationServicePrevisionnelMatiereMEFServicePrevisionnel::SupprimerArticle(uint32_t ANumeroArticle) {
  ServicesPrev(FBaseXi)->Supprimer(ANumeroArticle);
}

void TVerificateurDureePositiveServicePrevisionnel::Tester(uint32_t ANumeroArticle, IOptionsVerification*,
                                                           IPtr<IErreur>& AErreur) {
  TypeServicePrevisionnel service;
  if (!GetBaseXiTrv()->XiServicePrevisionnel()->TryLireArticle(ANumeroArticle, service)) return;
  if (service.DureeClasse < 0.0 || service.DureeReduite < 0.0 || service.DureeDedoublee < 0.0)
    GenerationErreurStandard(LoadResString(rsPrevDureesNegatives), ANumeroArticle, AErreur);
}

bool TVerificateurDureePositiveServicePrevisionnel::Reparer(uint32_t ANumeroArticle, IPtr<IErreur>& AErreur) {
  TypeServicePrevisionnel service;
  if (!GetBaseXiTrv()->XiServicePrevisionnel()->TryLireArticle(ANumeroArticle, service)) return false;
  if (!(service.DureeClasse > 0.0) && !(service.DureeReduite > 0.0) && !(service.DureeDedoublee > 0.0)) {
    // Nothing would be left of the service: the next pass deletes it.
    AErreur = ComptePrevisionnel(rsPrevCorrectionDureesNegativesImpossible, ANumeroArticle);
    return true;
  }
  for (TypeDuree* duree : {&service.DureeClasse, &service.DureeReduite, &service.DureeDedoublee})
    if (*duree < 0.0) *duree = TypeDuree();
  AppelReussi([&] { ServicesPrev(FBaseXi)->ModifierSurModele(ANumeroArticle, service); });
  AErreur = ComptePrevisionnel(rsPrevCorrectionDureesNegatives, ANumeroArticle);
  return true;
}

void TVerificateurCoherenceDureeServicePrevisionnelFils::Tester(uint32_t ANumeroArticle, IOptionsVerification*,
                                                                IPtr<IErreur>& AErreur) {
  TypeServicePrevisionnel service;
  if (!GetBaseXiTrv()->XiServicePrevisionnel()->TryLireArticle(ANumeroArticle, service) || service.EstPere) return;
  TypeDuree totale;
  TXiServicePrevisionnel::DureeTotale(service, totale);
  if (!(totale > 0.0)) return;
  const int positives =
      int(service.DureeClasse > 0.0) + int(service.DureeDedoublee > 0.0) + int(service.DureeReduite > 0.0);
  if (positives != 1) AErreur = ComptePrevisionnel(rsPrevGenresDurees, ANumeroArticle);
}

bool TVerificateurCoherenceDureeServicePrevisionnelFils::Reparer(uint32_t ANumeroArticle, IPtr<IErreur>& AErreur) {
  TypeServicePrevisionnel service;
  if (!GetBaseXiTrv()->XiServicePrevisionnel()->TryLireArticle(ANumeroArticle, service)) return false;
  const TypeDuree zero;
  TypeDuree classe = zero, dedoublee = zero, reduite = zero;
  if (service.DureeClasse > 0.0)
    classe = service.DureeClasse;
  else if (service.DureeReduite > 0.0)
    reduite = service.DureeReduite;
  else
    dedoublee = service.DureeDedoublee;
  AppelReussi([&] { ServicesPrev(FBaseXi)->ActualisationDuree(ANumeroArticle, classe, dedoublee, reduite); });
  AErreur = ComptePrevisionnel(rsPrevCorrectionGenresDurees, ANumeroArticle);
  return true;
}

void TVerificateurStructurePrevServicePrevisionnel::Tester(uint32_t ANumeroArticle, IOptionsVerification*,
                                                           IPtr<IErreur>& AErreur) {
  FStructuresASupprimer.Vider();
  TBaseXiTrv* base = GetBaseXiTrv();
  TypeServicePrevisionnel service;
  if (!base->XiServicePrevisionnel()->TryLireArticle(ANumeroArticle, service) ||
      !TXiServicePrevisionnel::EstPereAvecDuree(service))
    return;
  TypeEnsembleCardinal parGenre[3];
  const TypeListeCardinal structures =
      base->XiRelationStructureServiceClassePrev()->NumerosStructuresDeService(ANumeroArticle);
  for (int32_t i = 0; i < structures.Count(); ++i) {
    TypeStructureClassePrev structure;
    if (!base->XiStructureClassePrev()->TryLireArticle(structures.Element(i), structure)) continue;
    const int genre = static_cast<int>(structure.GenreDuree);
    if (genre >= 0 && genre < 3) parGenre[genre].Ajouter(structures.Element(i));
  }
  for (const TypeEnsembleCardinal& ensemble : parGenre)
    for (int32_t i = 0; i + 1 < ensemble.Count(); ++i) FStructuresASupprimer.Ajouter(ensemble.Element(i));
  if (FStructuresASupprimer.Count() != 0) AErreur = ComptePrevisionnel(rsPrevStructures, ANumeroArticle);
}

bool TVerificateurStructurePrevServicePrevisionnel::Reparer(uint32_t ANumeroArticle, IPtr<IErreur>& AErreur) {
  for (int32_t i = 0; i < FStructuresASupprimer.Count(); ++i) {
    const uint32_t structure = FStructuresASupprimer.Element(i);
    AppelReussi([&] {
      IPtr<IServiceStructureClassePrev> service;
      ServiceTrv_StructureClassePrev::ServiceStructureClassePrev(FBaseXi->Services(), service);
      service->Supprimer(structure);
    });
  }
  AErreur = ComptePrevisionnel(rsPrevCorrectionStructures, ANumeroArticle);
  return true;
}

// ---- Forecast courses

void TVerificateurAlignementEtServicePrevisionnels1DeCoursPrevisionnel::Tester(uint32_t ANumeroArticle,
                                                                               IOptionsVerification*,
                                                                               IPtr<IErreur>& AErreur) {
  TypeCoursPrevisionnel cours;
  if (!GetBaseXiTrv()->XiCoursPrevisionnel()->TryLireArticle(ANumeroArticle, cours)) return;
  if (cours.NumeroAlignementPrev != 0 && cours.NumeroServicePrev != 0)
    AErreur = ComptePrevisionnel(rsPrevCoursServiceEtAlignement, ANumeroArticle);
}

void TVerificateurAlignementEtServicePrevisionnels1DeCoursPrevisionnel::CorrigerArticle(void* ARecord) {
  auto* cours = static_cast<TypeCoursPrevisionnel*>(ARecord);
  TBaseXiTrv* base = GetBaseXiTrv();
  const uint32_t alignement = base->XiServicePrevisionnel()->NumeroAlignementPrevDeService(cours->NumeroServicePrev);
  if (base->XiServicePrevisionnel()->NombreServicesDAlignement(alignement) >= 2) {
    if (base->XiCoursPrevisionnel()->NumeroCoursPrevisionnel(0, alignement) == 0) cours->NumeroServicePrev = 0;
  } else if (base->XiCoursPrevisionnel()->NumeroCoursPrevisionnel(cours->NumeroServicePrev, 0) == 0) {
    cours->NumeroAlignementPrev = 0;
  }
}

void TVerificateurAlignementEtServicePrevisionnels2DeCoursPrevisionnel::Tester(uint32_t ANumeroArticle,
                                                                               IOptionsVerification*,
                                                                               IPtr<IErreur>& AErreur) {
  TypeCoursPrevisionnel cours;
  if (!GetBaseXiTrv()->XiCoursPrevisionnel()->TryLireArticle(ANumeroArticle, cours)) return;
  if (cours.NumeroAlignementPrev == 0 && cours.NumeroServicePrev == 0)
    AErreur = ComptePrevisionnel(rsPrevCoursNiServiceNiAlignement, ANumeroArticle);
}

void TVerificateurAlignementPrevisionnel2DeCoursPrevisionnel::Tester(uint32_t ANumeroArticle, IOptionsVerification*,
                                                                     IPtr<IErreur>& AErreur) {
  TBaseXiTrv* base = GetBaseXiTrv();
  TypeCoursPrevisionnel cours;
  if (!base->XiCoursPrevisionnel()->TryLireArticle(ANumeroArticle, cours) || cours.NumeroAlignementPrev == 0) return;
  if (base->XiServicePrevisionnel()->NombreServicesDAlignement(cours.NumeroAlignementPrev) == 0)
    AErreur = ComptePrevisionnel(rsPrevCoursAlignementInutilise, ANumeroArticle);
}

void TVerificateurAlignementPrevisionnel2DeCoursPrevisionnel::Corriger(uint32_t ANumeroArticle,
                                                                       IOptionsVerification* AOptions,
                                                                       IPtr<IErreur>& AErreur) {
  TBaseXiTrv* base = GetBaseXiTrv();
  TypeCoursPrevisionnel cours;
  if (base->XiCoursPrevisionnel()->TryLireArticle(ANumeroArticle, cours) && cours.NumeroAlignementPrev != 0) {
    const uint32_t alignement = cours.NumeroAlignementPrev;
    AppelReussi([&] {
      IPtr<IServiceAlignementPrevisionnel> service;
      ServiceTrv_AlignementPrevisionnel::ServiceAlignementPrevisionnel(FBaseXi->Services(), service);
      service->Supprimer(alignement);
    });
  }
  // The alignment's deletion takes its courses with it: the course gone,
  // its deletion is done, not refused.
  if (!base->XiCoursPrevisionnel()->ArticleExiste(ANumeroArticle)) {
    AErreur = IPtr<IErreur>(new TErreur(LoadResString(rsVerifSuppressionEffectuee)));
    AOptions->SetArret(true);
    return;
  }
  TVerificationArticleTrvCorrectionSuppression::Corriger(ANumeroArticle, AOptions, AErreur);
}

void TVerificateurServicePrevisionnel2DeCoursPrevisionnel::Tester(uint32_t ANumeroArticle, IOptionsVerification*,
                                                                  IPtr<IErreur>& AErreur) {
  TBaseXiTrv* base = GetBaseXiTrv();
  TypeCoursPrevisionnel cours;
  TypeServicePrevisionnel service;
  if (!base->XiCoursPrevisionnel()->TryLireArticle(ANumeroArticle, cours) || cours.NumeroServicePrev == 0) return;
  if (base->XiServicePrevisionnel()->TryLireArticle(cours.NumeroServicePrev, service) && service.EstPere)
    AErreur = ComptePrevisionnel(rsPrevCoursDePere, ANumeroArticle);
}

void TVerificateurDoublonServicePrevisionnelDeCoursPrevisionnel::Tester(uint32_t ANumeroArticle, IOptionsVerification*,
                                                                        IPtr<IErreur>& AErreur) {
  FListeCoursDoublon.Vider();
  TBaseXiTrv* base = GetBaseXiTrv();
  TypeCoursPrevisionnel cours;
  if (!base->XiCoursPrevisionnel()->TryLireArticle(ANumeroArticle, cours) || cours.NumeroAlignementPrev == 0) return;
  const TypeListeCardinal services = base->XiCoursPrevisionnel()->NumerosServicesDeCoursPrevisionnel(ANumeroArticle);
  for (int32_t i = 0; i < services.Count(); ++i) {
    const uint32_t doublon = base->XiCoursPrevisionnel()->NumeroCoursPrevisionnel(services.Element(i), 0);
    if (doublon != 0 && doublon != ANumeroArticle) FListeCoursDoublon.Ajouter(doublon);
  }
  if (FListeCoursDoublon.Count() != 0) AErreur = ComptePrevisionnel(rsPrevCoursDoublon, ANumeroArticle);
}

bool TVerificateurDoublonServicePrevisionnelDeCoursPrevisionnel::Reparer(uint32_t ANumeroArticle,
                                                                         IPtr<IErreur>& AErreur) {
  const TDynArray<uint32_t> doublons = FListeCoursDoublon.VersTableau();
  AppelReussi([&] { CoursPrev(FBaseXi)->SupprimerTableau(doublons, OOT_ContinuerSiErreur); });
  AErreur = ComptePrevisionnel(rsPrevCorrectionCoursDoublon, ANumeroArticle);
  return true;
}

void TVerificateurDureesCoursPrevisionnel::Tester(uint32_t ANumeroArticle, IOptionsVerification*,
                                                  IPtr<IErreur>& AErreur) {
  TBaseXiTrv* base = GetBaseXiTrv();
  TypeCoursPrevisionnel cours;
  if (!base->XiCoursPrevisionnel()->TryLireArticle(ANumeroArticle, cours)) return;
  const TypeDuree place = base->ParametresGrille()->GetDureePlace();
  // A grid without places has nothing to measure lessons with.
  if (!(place > 0.0)) return;
  for (int32_t i = 0; i < cours.ListeCompositions.Count(); ++i) {
    const TypeCompositionCoursPrev composition = cours.ListeCompositions.Element(i);
    if (composition.NombreCours == 0) continue;
    const int32_t places = TypeDuree::DivisionEntiere(composition.DureeCours, place);
    // The quotient of two durations may fall just under a whole number of
    // places that the tolerant comparison finds equal: that whole number
    // is no fault (else the course would be "repaired" to itself, then
    // deleted).
    if (TypeDuree::EstDifferente(composition.DureeCours, place * double(places)) &&
        TypeDuree::EstDifferente(composition.DureeCours, place * (double(places) + 1))) {
      AErreur = ComptePrevisionnel(rsPrevDureeCours, ANumeroArticle);
      return;
    }
  }
}

void TVerificateurDureesCoursPrevisionnel::CorrigerArticle(void* ARecord) {
  auto* cours = static_cast<TypeCoursPrevisionnel*>(ARecord);
  const TypeDuree place = GetBaseXiTrv()->ParametresGrille()->GetDureePlace();
  if (!(place > 0.0)) return;
  const TypeListeCompositionCoursPrev compositions = cours->ListeCompositions;
  cours->ListeCompositions.Vider();
  for (int32_t i = 0; i < compositions.Count(); ++i) {
    TypeCompositionCoursPrev composition = compositions.Element(i);
    composition.DureeCours = DureeEnPlacesEntieres(composition.DureeCours, place);
    TXiCoursPrevisionnel_Base::AjouterComposition(composition, *cours);
  }
}

void TVerificateurDureeTotalCoursPrevisionnel::Tester(uint32_t ANumeroArticle, IOptionsVerification*,
                                                      IPtr<IErreur>& AErreur) {
  TBaseXiTrv* base = GetBaseXiTrv();
  if (!base->XiCoursPrevisionnel()->ArticleExiste(ANumeroArticle)) return;
  TypeDuree totale;
  base->RequetesPrevisionnels()->DureeCoursPrevisionnel(ANumeroArticle, false, totale);
  if (totale == 0.0) AErreur = ComptePrevisionnel(rsPrevDureeTotale, ANumeroArticle);
}

void TVerificateurCoherenceNiveauDeCoursPrevisionnel::Tester(uint32_t ANumeroArticle, IOptionsVerification*,
                                                             IPtr<IErreur>& AErreur) {
  TBaseXiTrv* base = GetBaseXiTrv();
  TypeCoursPrevisionnel cours;
  if (!base->XiCoursPrevisionnel()->TryLireArticle(ANumeroArticle, cours)) return;
  TypeServicePrevisionnel service;
  if (base->XiServicePrevisionnel()->TryLireArticle(cours.NumeroServicePrev, service)) {
    FNumeroNiveau = base->XiClassePrev()->NumeroNiveauDeClassePrev(service.NumeroClassePrev);
  } else {
    FNumeroNiveau = base->RequetesPrevisionnels()->NiveauDuServicePrevisionnel(cours.NumeroAlignementPrev);
    // No service or class of the alignment read: no level, never a number
    // that names nothing.
    if (FNumeroNiveau == 0xFFFFFFFFu) FNumeroNiveau = 0;
  }
  if (cours.NumeroNiveau != FNumeroNiveau) AErreur = ComptePrevisionnel(rsPrevNiveauCours, ANumeroArticle);
}

void TVerificateurCoherenceNiveauDeCoursPrevisionnel::CorrigerArticle(void* ARecord) {
  static_cast<TypeCoursPrevisionnel*>(ARecord)->NumeroNiveau = FNumeroNiveau;
}

void TVerificateurCoursPrevisionnelPourServicePrevisionnel::Tester(uint32_t ANumeroArticle, IOptionsVerification*,
                                                                   IPtr<IErreur>& AErreur) {
  TBaseXiTrv* base = GetBaseXiTrv();
  TypeCoursPrevisionnel cours;
  if (!base->XiCoursPrevisionnel()->TryLireArticle(ANumeroArticle, cours) || cours.NumeroServicePrev == 0) return;
  if (base->XiCoursPrevisionnel()->NumerosCoursPrevisionnelsDeService(cours.NumeroServicePrev).Count() > 1)
    AErreur = IPtr<IErreur>(new TErreur(Format(LoadResString(rsPrevPlusieursCours), {ANumeroArticle})));
}

void TVerificateurCompositionCoursPrevisionnel::Tester(uint32_t ANumeroArticle, IOptionsVerification*,
                                                       IPtr<IErreur>& AErreur) {
  TypeCoursPrevisionnel cours;
  if (!GetBaseXiTrv()->XiCoursPrevisionnel()->TryLireArticle(ANumeroArticle, cours)) return;
  const int32_t nombre = cours.ListeCompositions.Count();
  if (nombre == 0) {
    AErreur = ComptePrevisionnel(rsPrevSansComposition, ANumeroArticle);
  } else if (nombre > cPrevMaximumCompositions) {
    AErreur = ComptePrevisionnel(rsPrevTropDeCompositions, ANumeroArticle);
  } else {
    for (int32_t i = 0; i < nombre; ++i)
      if (cours.ListeCompositions.Element(i).NombreCours == 0) {
        AErreur = ComptePrevisionnel(rsPrevCompositionSansCours, ANumeroArticle);
        return;
      }
  }
}

bool TVerificateurCompositionCoursPrevisionnel::Reparer(uint32_t ANumeroArticle, IPtr<IErreur>& AErreur) {
  TBaseXiTrv* base = GetBaseXiTrv();
  TypeCoursPrevisionnel cours;
  if (!base->XiCoursPrevisionnel()->TryLireArticle(ANumeroArticle, cours)) return false;
  if (cours.ListeCompositions.Count() != 0) {
    const TypeListeCompositionCoursPrev compositions = cours.ListeCompositions;
    cours.ListeCompositions.Vider();
    for (int32_t i = 0; i < compositions.Count() && cours.ListeCompositions.Count() < cPrevMaximumCompositions; ++i)
      TXiCoursPrevisionnel_Base::AjouterComposition(compositions.Element(i), cours);
  } else {
    TypeServicePrevisionnel service;
    if (!base->XiServicePrevisionnel()->TryLireArticle(cours.NumeroServicePrev, service)) {
      // Nothing to compose it from: the next pass deletes it.
      AErreur = ComptePrevisionnel(rsPrevCoursSansService, ANumeroArticle);
      return true;
    }
    TypeListeCompositionCoursPrev dedoublee, reduite, classe;
    base->RequetesPrevisionnels()->CompositionsDeDuree(service.DureeDedoublee, true, dedoublee);
    base->RequetesPrevisionnels()->CompositionsDeDuree(service.DureeReduite, false, reduite);
    base->RequetesPrevisionnels()->CompositionsDeDuree(service.DureeClasse, false, classe);
    TXiCoursPrevisionnel_Base::ComposerListeCompositions(dedoublee, reduite, classe, cours);
  }
  AppelReussi([&] { CoursPrev(FBaseXi)->ModifierSurModele(ANumeroArticle, cours); });
  AErreur = ComptePrevisionnel(rsPrevCorrectionCompositions, ANumeroArticle);
  return true;
}

// ---- Forecast teacher entries

namespace {

// A father entry (no subject alignment) without descendants.
bool EstProfesseurPrevisionnelPereSansFils(TBaseXiTrv* ABase, uint32_t AEntree) {
  TypeProfesseurPrevisionnel entree;
  if (!ABase->XiProfesseurPrevisionnel()->TryLireArticle(AEntree, entree) || entree.NumeroAlignementMatiere != 0)
    return false;
  return ABase->XiRelationProfesseurPrevisionnel()->NumerosDescendants(AEntree).Length() == 0;
}

}  // namespace

void TVerificateurRegroupementDeProfesseurPrevisionnel::Tester(uint32_t ANumeroArticle, IOptionsVerification*,
                                                               IPtr<IErreur>& AErreur) {
  if (EstProfesseurPrevisionnelPereSansFils(GetBaseXiTrv(), ANumeroArticle))
    AErreur = ComptePrevisionnel(rsPrevProfesseurFantome, ANumeroArticle);
}

void TVerificateurDureeDeProfesseurPrevisionnel::Tester(uint32_t ANumeroArticle, IOptionsVerification*,
                                                        IPtr<IErreur>& AErreur) {
  TBaseXiTrv* base = GetBaseXiTrv();
  TypeProfesseurPrevisionnel entree;
  if (!base->XiProfesseurPrevisionnel()->TryLireArticle(ANumeroArticle, entree) || entree.NumeroAlignementMatiere == 0)
    return;
  const uint32_t cours = base->RequetesPrevisionnels()->CoursPrevisionnelDeProfesseurPrevisionnel(ANumeroArticle);
  base->RequetesPrevisionnels()->DureeCoursPrevisionnel(cours, true, FDureeCoursPrev);
  if (TypeDuree::EstDifferente(entree.Duree, FDureeCoursPrev))
    AErreur = ComptePrevisionnel(rsPrevDureeProfesseur, ANumeroArticle);
}

bool TVerificateurDureeDeProfesseurPrevisionnel::Reparer(uint32_t ANumeroArticle, IPtr<IErreur>& AErreur) {
  AppelReussi([&] { ProfesseursPrev(FBaseXi)->InitialiserDuree(ANumeroArticle, FDureeCoursPrev); });
  AErreur = ComptePrevisionnel(rsPrevCorrectionDureeProfesseur, ANumeroArticle);
  return true;
}

void TVerificateurRelationDeProfesseurPrevisionnelPere::Tester(uint32_t ANumeroArticle, IOptionsVerification*,
                                                               IPtr<IErreur>& AErreur) {
  if (EstProfesseurPrevisionnelPereSansFils(GetBaseXiTrv(), ANumeroArticle))
    AErreur = ComptePrevisionnel(rsPrevProfesseurSansFils, ANumeroArticle);
}

void TVerificateurDureePereDeProfesseurPrevisionnel::Tester(uint32_t ANumeroArticle, IOptionsVerification*,
                                                            IPtr<IErreur>& AErreur) {
  TBaseXiTrv* base = GetBaseXiTrv();
  TypeProfesseurPrevisionnel entree;
  if (!base->XiProfesseurPrevisionnel()->TryLireArticle(ANumeroArticle, entree) || entree.NumeroAlignementMatiere != 0)
    return;
  FDureeTotalFils = TypeDuree();
  // Every level counts once; an entry that a loop of links makes its own
  // descendant is not its own son.
  const TCardinalDynArray descendants = base->XiRelationProfesseurPrevisionnel()->NumerosDescendants(ANumeroArticle);
  for (const uint32_t descendant : descendants) {
    TypeProfesseurPrevisionnel fils;
    if (descendant != ANumeroArticle && base->XiProfesseurPrevisionnel()->TryLireArticle(descendant, fils))
      FDureeTotalFils += fils.Duree;
  }
  if (TypeDuree::EstDifferente(entree.Duree, FDureeTotalFils))
    AErreur = ComptePrevisionnel(rsPrevDureeProfesseurPere, ANumeroArticle);
}

bool TVerificateurDureePereDeProfesseurPrevisionnel::Reparer(uint32_t ANumeroArticle, IPtr<IErreur>& AErreur) {
  AppelReussi([&] { ProfesseursPrev(FBaseXi)->InitialiserDuree(ANumeroArticle, FDureeTotalFils); });
  AErreur = ComptePrevisionnel(rsPrevCorrectionDureeProfesseurPere, ANumeroArticle);
  return true;
}

void TVerificateurDoublonDeProfesseurPrevisionnel::Tester(uint32_t ANumeroArticle, IOptionsVerification*,
                                                          IPtr<IErreur>& AErreur) {
  TXiProfesseurPrevisionnel* entrees = GetBaseXiTrv()->XiProfesseurPrevisionnel();
  TypeProfesseurPrevisionnel entree;
  if (!entrees->TryLireArticle(ANumeroArticle, entree) || entree.NumeroAlignementMatiere == 0 ||
      entree.NumeroProfSouhaite == 0)
    return;
  const TypeListeCardinal autres = entrees->NumerosProfesseursDAlignementMatiere(entree.NumeroAlignementMatiere);
  for (int32_t i = 0; i < autres.Count(); ++i) {
    TypeProfesseurPrevisionnel autre;
    if (autres.Element(i) != ANumeroArticle && entrees->TryLireArticle(autres.Element(i), autre) &&
        autre.NumeroProfSouhaite == entree.NumeroProfSouhaite) {
      AErreur = ComptePrevisionnel(rsPrevDoublonProfesseur, ANumeroArticle);
      return;
    }
  }
}

// An entry goes with its father/son rows.
void TVerificateurRegroupementDeProfesseurPrevisionnel::SupprimerArticle(uint32_t ANumeroArticle) {
  ProfesseursPrev(FBaseXi)->Supprimer(ANumeroArticle);
}

void TVerificateurRelationDeProfesseurPrevisionnelPere::SupprimerArticle(uint32_t ANumeroArticle) {
  ProfesseursPrev(FBaseXi)->Supprimer(ANumeroArticle);
}

void TVerificateurDoublonDeProfesseurPrevisionnel::SupprimerArticle(uint32_t ANumeroArticle) {
  ProfesseursPrev(FBaseXi)->Supprimer(ANumeroArticle);
}

// ---- One-off corrections

void VerificateurTrv_ServicePrevisionnel::VerifierServicePrevisionnelDe15000A15011(TBaseXi* ABaseXi,
                                                                                   IPtr<IErreur>& AErreurMere) {
  auto* base = TranstyperObjet<TBaseXiTrv>(ABaseXi);
  TVerificateurTable::CorrigerUnitaire(ABaseXi, base->XiServicePrevisionnel(), u"TVerificateurServicePrevisionnel",
                                       nullptr, AErreurMere, {new TVerificateurCoherencetDuServicePrevisionnelPere()});
}

void VerificateurTrv_ServicePrevisionnel::CorrigerAlignementInexistantPourFils(TBaseXi* ABaseXi,
                                                                               IPtr<IErreur>& AErreurMere) {
  auto* base = TranstyperObjet<TBaseXiTrv>(ABaseXi);
  TVerificateurTable::CorrigerUnitaire(ABaseXi, base->XiServicePrevisionnel(), u"TVerificateurServicePrevisionnel",
                                       nullptr, AErreurMere,
                                       {new TVerificateurCoherenceAlignementDuServicePrevisionnel()});
}

void EnregistrerVerificationsPrevisionnel() {
#define MK_DECLARER(NOM) TRegistreVerification::DeclarerVerificationParClasse<NOM>(u"" #NOM);
  MK_DECLARER(TVerificateurCoherenceNombreDeFilsDuServicePrevisionnel)
  MK_DECLARER(TVerificateurRegroupementServicePrevisionnel)
  MK_DECLARER(TVerificateurCoherenceAlignementDuServicePrevisionnel)
  MK_DECLARER(TVerificateurCoherencetDuServicePrevisionnelPere)
  MK_DECLARER(TVerificateurCoursPrevisionnelDuServicePrevisionnel)
  MK_DECLARER(TVerificateurNumeroServicePereServicePrevisionnel)
  MK_DECLARER(TVerificateurRelationServicePrevisionnelMatiereMEFServicePrevisionnel)
  MK_DECLARER(TVerificateurDureePositiveServicePrevisionnel)
  MK_DECLARER(TVerificateurCoherenceDureeServicePrevisionnelFils)
  MK_DECLARER(TVerificateurStructurePrevServicePrevisionnel)
  MK_DECLARER(TVerificateurAlignementEtServicePrevisionnels1DeCoursPrevisionnel)
  MK_DECLARER(TVerificateurAlignementEtServicePrevisionnels2DeCoursPrevisionnel)
  MK_DECLARER(TVerificateurAlignementPrevisionnel2DeCoursPrevisionnel)
  MK_DECLARER(TVerificateurServicePrevisionnel2DeCoursPrevisionnel)
  MK_DECLARER(TVerificateurDoublonServicePrevisionnelDeCoursPrevisionnel)
  MK_DECLARER(TVerificateurDureesCoursPrevisionnel)
  MK_DECLARER(TVerificateurDureeTotalCoursPrevisionnel)
  MK_DECLARER(TVerificateurCoherenceNiveauDeCoursPrevisionnel)
  MK_DECLARER(TVerificateurCoursPrevisionnelPourServicePrevisionnel)
  MK_DECLARER(TVerificateurCompositionCoursPrevisionnel)
  MK_DECLARER(TVerificateurRegroupementDeProfesseurPrevisionnel)
  MK_DECLARER(TVerificateurDureeDeProfesseurPrevisionnel)
  MK_DECLARER(TVerificateurRelationDeProfesseurPrevisionnelPere)
  MK_DECLARER(TVerificateurDureePereDeProfesseurPrevisionnel)
  MK_DECLARER(TVerificateurDoublonDeProfesseurPrevisionnel)
#undef MK_DECLARER
}
