// The teaching services, second half: the report-card settings (one field at
// a time, by the configuration's defaults, or copied from a model class),
// the general coefficients and the deletion of a service with everything
// that hangs off it.
#include <map>
#include <vector>

#include "base/BaseXiTrv.h"
#include "queries/Requetes_Coefficient.h"
#include "queries/Requetes_ServiceNotation.h"
#include "services/framework/Archetypes.h"
#include "services/interfaces/ServiceTrv_Appreciation.h"
#include "services/interfaces/ServiceTrv_AppreciationAnnuelle.h"
#include "services/interfaces/ServiceTrv_CoefficientGeneral.h"
#include "services/interfaces/ServiceTrv_Devoir.h"
#include "services/interfaces/ServiceTrv_Evaluation.h"
#include "services/interfaces/ServiceTrv_RelationDevoirService.h"
#include "services/interfaces/ServiceTrv_RelationElevePilierDeCompetence.h"
#include "services/interfaces/ServiceTrv_RelationNiveauMetaMatiere.h"
#include "services/interfaces/ServiceTrv_RelationPeriodeNotationService.h"
#include "services/interfaces/ServiceTrv_RelationProfMetaMatiere.h"
#include "services/marks/ImplServiceTrv_Service.h"
#include "tables/settings/ParametresTrv_Configuration.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/marks/TableTrv_Appreciation.h"
#include "tables/marks/TableTrv_AppreciationAnnuelle.h"
#include "tables/marks/TableTrv_Devoir.h"
#include "tables/marks/TableTrv_Evaluation.h"
#include "tables/marks/TableTrv_PeriodeNotation.h"
#include "tables/marks/TableTrv_RelationDevoirService.h"
#include "tables/marks/TableTrv_RelationElevePilierDeCompetence.h"
#include "tables/forecast/TableTrv_RelationNiveauMetaMatiere.h"
#include "tables/marks/TableTrv_RelationNiveauPeriodeNotation.h"
#include "tables/marks/TableTrv_RelationPeriodeNotationService.h"
#include "tables/marks/TableTrv_RelationProfMetaMatiere.h"
#include "tables/marks/TableTrv_Service.h"

namespace {

using TSvc = TypeService;

std::vector<uint32_t> NumerosDeListe(const TypeListeCardinal& AListe) {
  std::vector<uint32_t> v;
  for (int32_t i = 0; i < AListe.Count(); ++i) v.push_back(AListe.Element(i));
  return v;
}

std::vector<uint32_t> NumerosDEnsemble(const TypeEnsembleCardinal& AEnsemble) {
  std::vector<uint32_t> v;
  for (int32_t i = 0; i < AEnsemble.Count(); ++i) v.push_back(AEnsemble.Element(i));
  return v;
}

// The all-bits-set order: last on the report card.
constexpr uint32_t cOrdreDernier = 4294967295u;
// The coefficient that stands for 1.00: no row of its own.
constexpr uint16_t cCoefficientParDefaut = 256;

}  // namespace

#define MK_SETTER_SERVICE(AMethode, AChamp, AType)                               \
  void TServiceService::AMethode(uint32_t ANumeroService, AType AValeur) {       \
    ModificationChampSansControle(Xi(), ANumeroService, &TSvc::AChamp, AValeur); \
  }
#define MK_SETTER_TABLEAU_SERVICE(AMethode, ASimple, AType)                                                \
  IPtr<IResultat> TServiceService::AMethode(TOpenArray<uint32_t> ATableauServices, AType AValeur,          \
                                            TypeOptionOperationTableau AOption) {                          \
    return OperationTableau(GenreTableau::Modification, Comptage::Succes, Xi(), ATableauServices, AOption, \
                            [&](uint32_t N) { ASimple(N, AValeur); });                                     \
  }

MK_SETTER_SERVICE(ModifierSurMatiere, NumeroSurMatiere, uint32_t)
MK_SETTER_TABLEAU_SERVICE(ModifierSurMatiereTableau, ModifierSurMatiere, uint32_t)
MK_SETTER_SERVICE(ModifierOrdreRegroupement, OrdreRegroupement, uint32_t)
MK_SETTER_TABLEAU_SERVICE(ModifierOrdreRegroupementTableau, ModifierOrdreRegroupement, uint32_t)
MK_SETTER_SERVICE(ModifierOrdreDansRegroupement, OrdreDansRegroupement, uint32_t)
MK_SETTER_TABLEAU_SERVICE(ModifierOrdreDansRegroupementTableau, ModifierOrdreDansRegroupement, uint32_t)
MK_SETTER_SERVICE(ModifierOrdreDansReleve, OrdreDansReleve, uint32_t)
MK_SETTER_TABLEAU_SERVICE(ModifierOrdreDansReleveTableau, ModifierOrdreDansReleve, uint32_t)
MK_SETTER_SERVICE(ModifierVisibiliteDansReleve, VisibleDansReleve, bool)
MK_SETTER_TABLEAU_SERVICE(ModifierVisibiliteDansReleveTableau, ModifierVisibiliteDansReleve, bool)
MK_SETTER_SERVICE(ModifierAfficherMoyenneRegroupement, AfficherMoyenneRegroupement, bool)
MK_SETTER_TABLEAU_SERVICE(ModifierAfficherMoyenneRegroupementTableau, ModifierAfficherMoyenneRegroupement, bool)
MK_SETTER_SERVICE(ModifierAppreciationParSousService, AppreciationParSousService, bool)
MK_SETTER_TABLEAU_SERVICE(ModifierAppreciationParSousServiceTableau, ModifierAppreciationParSousService, bool)
MK_SETTER_SERVICE(ModifierAttributFacultatif, Facultatif, bool)
MK_SETTER_TABLEAU_SERVICE(ModifierFacultatifTableau, ModifierAttributFacultatif, bool)
MK_SETTER_SERVICE(ModifierVolumeHoraire, VolumeHoraire, uint32_t)
MK_SETTER_SERVICE(ModifierAfficherSurMatiere, AfficherSurMatiere, bool)
MK_SETTER_TABLEAU_SERVICE(ModifierAfficherSurMatiereTableau, ModifierAfficherSurMatiere, bool)
MK_SETTER_SERVICE(ModifierAfficherSousMatiere, AfficherSousMatiere, bool)
MK_SETTER_TABLEAU_SERVICE(ModifierAfficherSousMatiereTableau, ModifierAfficherSousMatiere, bool)
MK_SETTER_SERVICE(ModifierAfficherMoyenneSousMatiere, AfficherMoyenneSousMatiere, bool)
MK_SETTER_TABLEAU_SERVICE(ModifierAfficherMoyenneSousMatiereTableau, ModifierAfficherMoyenneSousMatiere, bool)
MK_SETTER_SERVICE(ModifierAvecMoyenneMatiere, AvecMoyenneMatiere, bool)
MK_SETTER_TABLEAU_SERVICE(ModifierAvecMoyenneMatiereTableau, ModifierAvecMoyenneMatiere, bool)
MK_SETTER_SERVICE(ModifierAfficherProfResponsable, AfficherProfResponsable, bool)
MK_SETTER_TABLEAU_SERVICE(ModifierAfficherProfResponsableTableau, ModifierAfficherProfResponsable, bool)
MK_SETTER_SERVICE(ModifierAfficherProfSousMatiere, AfficherProfSousMatiere, bool)
MK_SETTER_TABLEAU_SERVICE(ModifierAfficherProfSousMatiereTableau, ModifierAfficherProfSousMatiere, bool)
MK_SETTER_SERVICE(ModifierAfficherToutProfSurLigneResponsable, AfficherToutProfSurLigneResponsable, bool)
MK_SETTER_TABLEAU_SERVICE(ModifierAfficherToutProfSurLigneResponsableTableau,
                          ModifierAfficherToutProfSurLigneResponsable, bool)
MK_SETTER_SERVICE(ModifierAfficherMatiereProfSurMemeLigne, AfficherMatiereProfSurMemeLigne, bool)
MK_SETTER_TABLEAU_SERVICE(ModifierAfficherMatiereProfSurMemeLigneTableau, ModifierAfficherMatiereProfSurMemeLigne, bool)
MK_SETTER_SERVICE(ModifierAfficherMatiereSousService, AfficherMatiereSousService, bool)
MK_SETTER_SERVICE(ModifierEstIssuDeCoEnseignement, EstIssuDeCoEnseignement, bool)
MK_SETTER_TABLEAU_SERVICE(ModifierEstIssuDeCoEnseignementTableau, ModifierEstIssuDeCoEnseignement, bool)
MK_SETTER_SERVICE(ModifierEstPersonnalise, EstPersonnalise, bool)
MK_SETTER_TABLEAU_SERVICE(ModifierEstPersonnaliseTableau, ModifierEstPersonnalise, bool)

#undef MK_SETTER_SERVICE
#undef MK_SETTER_TABLEAU_SERVICE

void TServiceService::Parametrer(uint32_t ANumeroService, uint32_t AOrdreRegroupement, uint32_t AOrdreDansRegroupement,
                                 uint32_t ANumeroSurMatiere, bool AAfficherSurMatiere, bool AAfficherSousMatiere,
                                 bool AAfficherMoyenneSousMatiere, bool AAvecMoyenneMatiere,
                                 bool AAfficherMoyenneRegroupement, bool AAppreciationParSousService,
                                 bool AAfficherProfResponsable, bool AAfficherProfSousMatiere,
                                 bool AAfficherToutProfSurLigneResponsable, bool AAfficherMatiereProfSurMemeLigne,
                                 bool AAfficherMatiereSousService, bool AEstPersonnalise) {
  ModificationSansControle(Xi(), ANumeroService, [&](TSvc& S) {
    S.OrdreRegroupement = AOrdreRegroupement;
    S.OrdreDansRegroupement = AOrdreDansRegroupement;
    S.NumeroSurMatiere = ANumeroSurMatiere;
    S.AfficherSurMatiere = AAfficherSurMatiere;
    S.AfficherSousMatiere = AAfficherSousMatiere;
    S.AfficherMoyenneSousMatiere = AAfficherMoyenneSousMatiere;
    S.AvecMoyenneMatiere = AAvecMoyenneMatiere;
    S.AfficherMoyenneRegroupement = AAfficherMoyenneRegroupement;
    S.AppreciationParSousService = AAppreciationParSousService;
    S.AfficherProfResponsable = AAfficherProfResponsable;
    S.AfficherProfSousMatiere = AAfficherProfSousMatiere;
    S.AfficherToutProfSurLigneResponsable = AAfficherToutProfSurLigneResponsable;
    S.AfficherMatiereProfSurMemeLigne = AAfficherMatiereProfSurMemeLigne;
    S.AfficherMatiereSousService = AAfficherMatiereSousService;
    S.EstPersonnalise = AEstPersonnalise;
  });
}

IPtr<IResultat> TServiceService::ParametrerTableau(
    TOpenArray<uint32_t> ATableauServices, uint32_t AOrdreRegroupement, uint32_t AOrdreDansRegroupement,
    uint32_t ANumeroSurMatiere, bool AAfficherSurMatiere, bool AAfficherSousMatiere, bool AAfficherMoyenneSousMatiere,
    bool AAvecMoyenneMatiere, bool AAfficherMoyenneRegroupement, bool AAppreciationParSousService,
    bool AAfficherProfResponsable, bool AAfficherProfSousMatiere, bool AAfficherToutProfSurLigneResponsable,
    bool AAfficherMatiereProfSurMemeLigne, bool AAfficherMatiereSousService, bool AEstPersonnalise,
    TypeOptionOperationTableau AOption) {
  return OperationTableau(
      GenreTableau::Modification, Comptage::Succes, Xi(), ATableauServices, AOption, [&](uint32_t N) {
        Parametrer(N, AOrdreRegroupement, AOrdreDansRegroupement, ANumeroSurMatiere, AAfficherSurMatiere,
                   AAfficherSousMatiere, AAfficherMoyenneSousMatiere, AAvecMoyenneMatiere, AAfficherMoyenneRegroupement,
                   AAppreciationParSousService, AAfficherProfResponsable, AAfficherProfSousMatiere,
                   AAfficherToutProfSurLigneResponsable, AAfficherMatiereProfSurMemeLigne, AAfficherMatiereSousService,
                   AEstPersonnalise);
      });
}

void TServiceService::ModifierParametrageParDefautDesNonPersonnalises() {
  const TypeParametresServiceParDefaut D = BaseTrv().ParametresConfiguration()->GetParametresServiceParDefaut();
  DansTransaction([&] {
    for (const uint32_t numero : NumerosArticles(Xi())) {
      TSvc service;
      if (!Xi().TryLireArticle(numero, service)) continue;
      if (!TableTrv_Service::EstServiceMatiere(service) || service.EstPersonnalise) continue;
      service.AfficherSousMatiere = D.AvecSousServices;
      service.AfficherMoyenneSousMatiere = D.AvecMoyennesSousServices;
      service.AppreciationParSousService = D.AppreciationParSousService;
      if (Xi().NombreSousServices(numero) > 0) {
        service.AvecMoyenneMatiere = D.AvecMoyenneMatiere;
        if (Xi().NumerosProfesseursCoEnseignement(numero, true).Count() >= 2) {
          service.AfficherProfResponsable = D.ProfResponsable;
          service.AfficherToutProfSurLigneResponsable = D.ToutProfSurLigneResponsable;
          service.AfficherProfSousMatiere = D.ProfSousMatiere;
        } else {
          service.AfficherProfResponsable = D.AfficherProfServiceMonoEnseignant;
        }
      } else {
        service.AfficherProfResponsable = D.AfficherProfServiceSansSousServices;
        service.AvecMoyenneMatiere = true;
      }
      service.AfficherMatiereSousService = D.MatiereSousService;
      service.AfficherMatiereProfSurMemeLigne = D.MatiereProfSurMemeLigne;
      Modifier(numero, service);
    }
  });
}

void TServiceService::AppliquerParametrageReleveDeLaClasseAuTableauDeClasses(uint32_t ANumeroClasse,
                                                                             TOpenArray<uint32_t> ATableauClasses) {
  BaseTrv().XiClasse()->VerifierArticleExiste(ANumeroClasse, true);
  std::map<uint32_t, uint32_t> modele;  // subject -> its first unattached service of the model class
  for (const uint32_t numero : NumerosDeListe(Xi().NumerosServicesMatiereDeClasse(ANumeroClasse, true))) {
    TSvc service;
    if (!Xi().TryLireArticle(numero, service) || service.IdentServiceRattachement != 0) continue;
    modele.emplace(service.NumeroMatiere, numero);
  }
  if (modele.empty()) return;
  DansTransaction([&] {
    for (const uint32_t classe : ATableauClasses) {
      for (const uint32_t numero : NumerosDeListe(Xi().NumerosServicesMatiereDeClasse(classe, true))) {
        TSvc service;
        if (!Xi().TryLireArticle(numero, service) || service.IdentServiceRattachement != 0) continue;
        uint32_t ordre = cOrdreDernier;
        bool visible = true;
        const auto trouve = modele.find(service.NumeroMatiere);
        TSvc reference;
        if (trouve != modele.end() && Xi().TryLireArticle(trouve->second, reference)) {
          ordre = reference.OrdreDansReleve;
          visible = reference.VisibleDansReleve;
        }
        ModifierOrdreDansReleve(numero, ordre);
        ModifierVisibiliteDansReleve(numero, visible);
      }
    }
  });
}

// ---- Coefficients

void TServiceService::ModifierCoefficientGeneral(uint32_t ANumeroService, uint16_t ACoefficient,
                                                 uint32_t ANumeroPeriodeNotation) {
  Lire(ANumeroService);
  uint32_t periode = ANumeroPeriodeNotation;
  TXiPeriodeNotation& periodes = *BaseTrv().XiPeriodeNotation();
  periodes.NormaliserPeriode(periode);
  periodes.VerifierArticleExiste(periode, false);
  AffecterCoefficientGeneral(ANumeroService, ACoefficient, periode);
}

IPtr<IResultat> TServiceService::ModifierCoefficientGeneralTableau(TOpenArray<uint32_t> ATableauServices,
                                                                   uint16_t ACoefficient,
                                                                   uint32_t ANumeroPeriodeNotation,
                                                                   TypeOptionOperationTableau AOption) {
  return OperationTableauEnTransaction(
      *this, GenreTableau::Modification, Comptage::Succes, Xi(), ATableauServices, AOption,
      [&](uint32_t N) { ModifierCoefficientGeneral(N, ACoefficient, ANumeroPeriodeNotation); });
}

void TServiceService::AffecterCoefficientGeneral(uint32_t ANumeroService, uint16_t ACoefficient,
                                                 uint32_t ANumeroPeriodeNotation) {
  TSvc service;
  // A service that does not exist has no coefficient to set: nothing
  // happens, as the callers expect.
  if (!Xi().TryLireArticle(ANumeroService, service)) return;
  if (service.NumeroClasse == 0) {
    // A group service carries no coefficient: each of its classes does.
    DansTransaction([&] {
      for (const uint32_t partie : NumerosDeListe(Xi().NumerosServicesFils(ANumeroService)))
        AffecterCoefficientGeneralInterne(partie, ACoefficient, ANumeroPeriodeNotation);
    });
    return;
  }
  AffecterCoefficientGeneralInterne(ANumeroService, ACoefficient, ANumeroPeriodeNotation);
}

void TServiceService::AffecterCoefficientGeneralInterne(uint32_t ANumeroService, uint16_t ACoefficient,
                                                        uint32_t APeriode) {
  TSvc service;
  if (!Xi().TryLireArticle(ANumeroService, service)) return;
  const uint32_t niveau = BaseTrv().XiClasse()->GetNumeroNiveau(service.NumeroClasse);
  const bool periodeDuNiveau = BaseTrv().XiRelationNiveauPeriodeNotation()->NumeroRelation(APeriode, niveau) != 0;
  if (BaseTrv().XiPeriodeNotation()->EstModifiable(APeriode) && !periodeDuNiveau) return;
  const uint32_t matiere = Xi().NumeroMatiereDeService(ANumeroService);
  const uint32_t ligne = BaseTrv().RequetesCoefficient()->NumeroCoefficientGeneral(ANumeroService, 0, 0, APeriode);
  if (ligne != 0) {
    if (ACoefficient == cCoefficientParDefaut)
      Service<IServiceCoefficientGeneral>()->Supprimer(ligne);
    else
      Service<IServiceCoefficientGeneral>()->ModifierValeurCoefficient(ligne, ACoefficient);
  } else if (ACoefficient != cCoefficientParDefaut) {
    uint32_t cree = 0;
    Service<IServiceCoefficientGeneral>()->Creer(matiere, 0, 0, service.NumeroClasse, ACoefficient, APeriode, cree);
  }
}

// ---- Deletion

void TServiceService::Supprimer(uint32_t ANumeroService) {
  Xi().VerifierArticleExiste(ANumeroService, false);
  DansTransaction([&] {
    const TSvc R = Lire(ANumeroService);
    const bool partieDeGroupe = Xi().EstServiceDeGroupeDeClasse(ANumeroService);
    const bool matiere = TableTrv_Service::EstServiceMatiere(R);

    const uint32_t racine = Xi().NumeroServiceRacine(ANumeroService);
    if (racine != 0 && racine != ANumeroService && !partieDeGroupe) DeplacerDevoirs(ANumeroService, racine, false);

    const std::vector<uint32_t> sousServices = NumerosDEnsemble(Xi().NumerosSousServices(ANumeroService));
    if (!sousServices.empty()) SupprimerTableau(sousServices, OOT_AnnulerSiErreur);
    if (R.NumeroClasse == 0) {
      const std::vector<uint32_t> parties = NumerosDeListe(Xi().NumerosServicesFils(ANumeroService));
      if (!parties.empty()) SupprimerTableau(parties, OOT_AnnulerSiErreur);
    }

    if (matiere && R.NumeroGroupe == 0)
      for (const uint32_t rattache : NumerosDeListe(Xi().NumerosServicesRattaches(ANumeroService)))
        AffecterRattachement(rattache, 0);

    UnParUn<IServiceRelationDevoirService>(
        NumerosDeListe(BaseTrv().XiRelationDevoirService()->NumerosRelationsDeService(ANumeroService)),
        [](IServiceRelationDevoirService& S, uint32_t N) { S.Supprimer(N); });

    TCardinalDynArray appreciations;
    BaseTrv().XiAppreciation()->NumerosAppreciationsDeService(ANumeroService, appreciations);
    SupprimerLignes<IServiceAppreciation>(appreciations);
    TCardinalDynArray annuelles;
    BaseTrv().XiAppreciationAnnuelle()->NumerosAppreciationsAnnuellesDeService(ANumeroService, annuelles);
    UnParUn<IServiceAppreciationAnnuelle>(annuelles,
                                          [](IServiceAppreciationAnnuelle& S, uint32_t N) { S.Supprimer(N); });

    if (!partieDeGroupe)
      SupprimerLignes<IServiceDevoir>(NumerosDeListe(BaseTrv().XiDevoir()->NumerosDevoirsDeService(ANumeroService)));

    UnParUn<IServiceRelationPeriodeNotationService>(
        NumerosDeListe(BaseTrv().XiRelationPeriodeNotationService()->NumerosRelationsDeService(ANumeroService)),
        [](IServiceRelationPeriodeNotationService& S, uint32_t N) { S.Supprimer(N); });

    TRequetesServiceNotation& requetes = *BaseTrv().RequetesServiceNotation();
    const uint32_t niveau = requetes.NiveauDuService(ANumeroService);
    const uint32_t metaMatiere = Xi().NumeroMetaMatiereDeService(ANumeroService);
    TypeListeCardinal servicesDuProfesseur;
    requetes.ServicesDeProfesseurMetaMatiereEtNiveau(R.NumeroProfesseur, metaMatiere, niveau, servicesDuProfesseur);
    if (servicesDuProfesseur.Count() == 1) {
      const uint32_t lien =
          BaseTrv().XiRelationProfMetaMatiere()->NumeroRelation(metaMatiere, niveau, R.NumeroProfesseur);
      if (lien != 0) Service<IServiceRelationProfMetaMatiere>()->Supprimer(lien);
    }
    if (matiere) {
      TypeListeCardinal servicesDuNiveau;
      requetes.ServicesDeMetaMatiereEtNiveau(niveau, metaMatiere, servicesDuNiveau);
      if (servicesDuNiveau.Count() == 1) {
        const uint32_t lien = BaseTrv().XiRelationNiveauMetaMatiere()->NumeroRelation(metaMatiere, niveau);
        if (lien != 0) Service<IServiceRelationNiveauMetaMatiere>()->Supprimer(lien);
      }
    }

    SupprimerLignes<IServiceEvaluation>(
        NumerosDeListe(BaseTrv().XiEvaluation()->NumerosEvaluationsDeService(ANumeroService)));
    SupprimerLignes<IServiceRelationElevePilierDeCompetence>(
        NumerosDeListe(BaseTrv().XiRelationElevePilierDeCompetence()->NumerosRelationsDeService(ANumeroService)));

    if (!Xi().Supprimer(ANumeroService)) TServicesBase::LeverResultatArticleParDefaut(&Xi());

    if (matiere || partieDeGroupe) return;
    const uint32_t pere = Xi().NumeroServicePereDeRecord(R);
    TSvc servicePere;
    if (pere == 0 || !Xi().TryLireArticle(pere, servicePere) || !servicePere.EstEnCoEnseignement) return;
    if (Xi().NumerosSousServicesDeProfesseur(pere, R.NumeroProfesseur).Count() > 1) return;
    bool responsableParti = false;
    bool coEnseignementContinue = false;
    TypeEnsembleCardinal restants;
    requetes.InfosProfesseursSousServices(pere, responsableParti, coEnseignementContinue, restants);
    if (!responsableParti && coEnseignementContinue) return;
    ModifierStatutCoEnseignement(pere, coEnseignementContinue);
    if (!coEnseignementContinue) return;
    uint32_t plusPetit = 0;
    for (const uint32_t professeur : NumerosDEnsemble(restants))
      if (plusPetit == 0 || professeur < plusPetit) plusPetit = professeur;
    ModifierProfesseurResponsable(pere, responsableParti ? plusPetit : servicePere.NumeroProfesseur);
  });
}

IPtr<IResultat> TServiceService::SupprimerTableau(TOpenArray<uint32_t> ATableauServices,
                                                  TypeOptionOperationTableau AOption) {
  return OperationTableauEnTransaction(*this, GenreTableau::Suppression, Comptage::Succes, Xi(), ATableauServices,
                                       AOption, [&](uint32_t N) { Supprimer(N); });
}
