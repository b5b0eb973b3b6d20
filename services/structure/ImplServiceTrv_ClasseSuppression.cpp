#include "services/structure/ImplServiceTrv_Classe.h"

#include "base/BaseXiTrv.h"
#include "link/ResultatsServices.h"
#include "queries/Requetes_Conseils.h"
#include "services/framework/Archetypes.h"
#include "services/interfaces/ServiceTrv_AbsenceRessource.h"
#include "services/interfaces/ServiceTrv_Appreciation.h"
#include "services/interfaces/ServiceTrv_ClasseHistorique.h"
#include "services/interfaces/ServiceTrv_CoefficientGeneral.h"
#include "services/interfaces/ServiceTrv_ConseilDeClasse.h"
#include "services/interfaces/ServiceTrv_ContrainteMatiereClasse.h"
#include "services/interfaces/ServiceTrv_Correspondance.h"
#include "services/interfaces/ServiceTrv_Cours.h"
#include "services/interfaces/ServiceTrv_Disponibilite.h"
#include "services/interfaces/ServiceTrv_Evaluation.h"
#include "services/interfaces/ServiceTrv_Historique.h"
#include "services/interfaces/ServiceTrv_InternetRelationActualitePublic.h"
#include "services/interfaces/ServiceTrv_InternetRelationEvenementPublic.h"
#include "services/interfaces/ServiceTrv_JeuCoefficient.h"
#include "services/interfaces/ServiceTrv_ModificationRessource.h"
#include "services/interfaces/ServiceTrv_PartieDeClasse.h"
#include "services/interfaces/ServiceTrv_Partition.h"
#include "services/interfaces/ServiceTrv_PrefsOptim.h"
#include "services/interfaces/ServiceTrv_PrioriteRessourceGroupeDeSalles.h"
#include "services/interfaces/ServiceTrv_Publication.h"
#include "services/interfaces/ServiceTrv_RelationAssouplissementMatiereRessource.h"
#include "services/interfaces/ServiceTrv_RelationClasseMEF.h"
#include "services/interfaces/ServiceTrv_RelationClasseMatiere.h"
#include "services/interfaces/ServiceTrv_RelationClassePilierDeCompetence.h"
#include "services/interfaces/ServiceTrv_RelationClasseSessionRencontre.h"
#include "services/interfaces/ServiceTrv_RelationClasseSimulation.h"
#include "services/interfaces/ServiceTrv_RelationFamille.h"
#include "services/interfaces/ServiceTrv_RelationGroupeComposante.h"
#include "services/interfaces/ServiceTrv_RelationPeriodeNotationClasse.h"
#include "services/interfaces/ServiceTrv_RelationPersonnelRessource.h"
#include "services/interfaces/ServiceTrv_RelationSessionDeStageRessource.h"
#include "services/interfaces/ServiceTrv_Rencontre.h"
#include "services/interfaces/ServiceTrv_Service.h"
#include "services/interfaces/ServiceTrv_Violation.h"
#include "services/interfaces/ServiceVlm_RelationRessourceEleve.h"
#include "tables/settings/ParametresTrv_Configuration.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/structure/TableTrv_ContraintesClasse.h"
#include "tables/timetable/TableTrv_Correspondance.h"
#include "tables/communication/TableTrv_InternetRelationActualitePublic.h"
#include "tables/communication/TableTrv_InternetRelationEvenementPublic.h"
#include "tables/structure/TableTrv_PartieDeClasse.h"
#include "tables/structure/TableTrv_Partition.h"
#include "tables/communication/TableTrv_Publication.h"
#include "tables/structure/TableTrv_RelationGroupeComposante.h"
#include "tables/people/TableTrv_RelationPersonnelRessource.h"
#include "tables/structure/TableTrv_RelationRessourceEleve.h"
#include "tables/school-life/TableTrv_AbsenceRessource.h"
#include "tables/marks/TableTrv_Appreciation.h"
#include "tables/marks/TableTrv_CoefficientGeneral.h"
#include "tables/timetable/TableTrv_ContrainteMatiereClasse.h"
#include "tables/timetable/TableTrv_Disponibilite.h"
#include "tables/marks/TableTrv_Evaluation.h"
#include "tables/marks/TableTrv_Historique.h"
#include "tables/marks/TableTrv_JeuCoefficient.h"
#include "tables/timetable/TableTrv_ModificationRessource.h"
#include "tables/timetable/TableTrv_PrefsOptim.h"
#include "tables/timetable/TableTrv_PrioriteRessourceGroupeDeSalles.h"
#include "tables/timetable/TableTrv_RelationAssouplissementMatiereRessource.h"
#include "tables/structure/TableTrv_RelationClasseMEF.h"
#include "tables/structure/TableTrv_RelationClasseMatiere.h"
#include "tables/marks/TableTrv_RelationClassePilierDeCompetence.h"
#include "tables/meetings/TableTrv_RelationClasseSessionRencontre.h"
#include "tables/marks/TableTrv_RelationClasseSimulation.h"
#include "tables/timetable/TableTrv_RelationCoursRessource.h"
#include "tables/timetable/TableTrv_RelationFamille.h"
#include "tables/marks/TableTrv_RelationPeriodeNotationClasse.h"
#include "tables/internships/TableTrv_RelationSessionDeStageRessource.h"
#include "tables/meetings/TableTrv_Rencontre.h"
#include "tables/marks/TableTrv_Service.h"
#include "tables/timetable/TableTrv_Violation.h"

namespace {

// The array handed to a service: the rows of a list, in the list's order.
template <class TListe>
TDynArray<uint32_t> TableauDeClasse(const TListe& AListe) {
  return AListe.VersTableau();
}

}  // namespace

void TServiceClasse::Supprimer(uint32_t ANumeroClasse) {
  DansTransaction([&] {
    Verifier(&Xi(), ANumeroClasse, Controle::Supprimable);
    TypeClasse classe;
    Xi().LireArticle(ANumeroClasse, classe);
    SupprimerDependances(ANumeroClasse, classe);
    if (!Xi().Supprimer(ANumeroClasse)) TServicesBase::LeverResultatArticleParDefaut(&Xi());
    TXiContraintesClasse& contraintes = *BaseTrv().XiContraintesClasse();
    if (classe.NumeroContraintes != 0 && contraintes.ArticleExiste(classe.NumeroContraintes) &&
        !contraintes.Supprimer(classe.NumeroContraintes))
      TServicesBase::LeverResultatArticleParDefaut(&contraintes);
  });
}

void TServiceClasse::SupprimerDependances(uint32_t ANumeroClasse, const TypeClasse& AClasse) {
  TBaseXiTrv& base = BaseTrv();
  const TypeOptionOperationTableau annuler = OOT_AnnulerSiErreur;
  const auto gestionParEleve = [&base] { return base.ParametresConfiguration()->GetGestionParEleves(); };

  // 1-4: family links, class/MEF links, news and event audiences.
  TCardinalDynArray familles;
  base.XiRelationFamille()->NumerosRelationsDElement(ANumeroClasse, FAM_Classe, familles);
  ServiceListeBase<IServiceRelationFamille>()->SupprimerTableau(familles, annuler);
  ServiceListeBase<IServiceRelationClasseMEF>()->SupprimerTableau(
      TableauDeClasse(base.XiRelationClasseMEF()->NumerosRelationsDeClasse(ANumeroClasse)), annuler);
  ServiceListeBase<IServiceInternetRelationActualitePublic>()->SupprimerTableau(
      TableauDeClasse(base.XiInternetRelationActualitePublic()->GetRelationsDePublic(ANumeroClasse, InternetPublic_Classe)),
      annuler);
  ServiceListeBase<IServiceInternetRelationEvenementPublic>()->SupprimerTableau(
      TableauDeClasse(
          base.XiInternetRelationEvenementPublic()->NumerosRelationsDePublic(ANumeroClasse, InternetPublic_Classe)),
      annuler);

  // 5-7: coefficient sets, general coefficients, simulation links, one by one.
  {
    const TDynArray<uint32_t> jeux = TableauDeClasse(base.XiJeuCoefficient()->NumerosJeuxDeClasse(ANumeroClasse));
    if (jeux.Length() > 0) {
      const IPtr<IServiceJeuCoefficient> service = ServiceListeBase<IServiceJeuCoefficient>();
      for (const uint32_t jeu : jeux) service->Supprimer(jeu);
    }
    const TDynArray<uint32_t> coefficients =
        TableauDeClasse(base.XiCoefficientGeneral()->NumerosCoefficientsDeClasse(ANumeroClasse));
    if (coefficients.Length() > 0) {
      const IPtr<IServiceCoefficientGeneral> service = ServiceListeBase<IServiceCoefficientGeneral>();
      for (const uint32_t coefficient : coefficients) service->Supprimer(coefficient);
    }
    const TDynArray<uint32_t> simulations =
        TableauDeClasse(base.XiRelationClasseSimulation()->NumerosRelationsDeClasse(ANumeroClasse));
    if (simulations.Length() > 0) {
      const IPtr<IServiceRelationClasseSimulation> service = ServiceListeBase<IServiceRelationClasseSimulation>();
      for (const uint32_t simulation : simulations) service->Supprimer(simulation);
    }
  }

  // 8: the subject services of the class, its groups' included.
  {
    TXiService& services = *base.XiService();
    const TDynArray<uint32_t> tous = TableauDeClasse(services.NumerosServicesDeClasse(ANumeroClasse, true));
    TDynArray<uint32_t> deMatiere;
    deMatiere.SetLength(tous.Length());
    int32_t nombre = 0;
    for (const uint32_t service : tous)
      if (services.EstServiceDeMatiere(service)) deMatiere.Modifiable()[nombre++] = service;
    deMatiere.SetLength(nombre);
    ServiceListeBase<IServiceService>()->SupprimerTableau(deMatiere, annuler);
  }

  // 9: marking-period relations, one by one.
  {
    const TDynArray<uint32_t> periodes =
        TableauDeClasse(base.XiRelationPeriodeNotationClasse()->NumerosRelationsDeClasse(ANumeroClasse));
    if (periodes.Length() > 0) {
      const IPtr<IServiceRelationPeriodeNotationClasse> service =
          ServiceListeBase<IServiceRelationPeriodeNotationClasse>();
      for (const uint32_t periode : periodes) service->Supprimer(periode);
    }
  }

  // 10-13: internship sessions, competence pillars, evaluations (going on
  // over failures), correspondences.
  ServiceListeBase<IServiceRelationSessionDeStageRessource>()->SupprimerTableau(
      base.XiRelationSessionDeStageRessource()->NumerosRelationsDeRessource(ANumeroClasse, TypeGenreRessource::Classe),
      annuler);
  ServiceListeBase<IServiceRelationClassePilierDeCompetence>()->SupprimerTableau(
      TableauDeClasse(base.XiRelationClassePilierDeCompetence()->NumerosRelationsDeClasse(ANumeroClasse)), annuler);
  ServiceListeBase<IServiceEvaluation>()->SupprimerTableau(
      TableauDeClasse(base.XiEvaluation()->NumerosEvaluationsDeRessource(ANumeroClasse, TypeGenreRessource::Classe)),
      OOT_ContinuerSiErreur);
  ServiceListeBase<IServiceCorrespondance>()->SupprimerTableau(
      TableauDeClasse(base.XiCorrespondance()->NumerosCorrespondancesDeRessource(ClasseQeL, Xi().GetIdentDeNumero(ANumeroClasse))),
      annuler);

  // 14: the history goes to a former class of the same name and level.
  if (Xi().EstReferencePar(ANumeroClasse, base.XiHistorique())) {
    uint32_t ancienne = 0;
    ServiceListeBase<IServiceClasseHistorique>()->Creer(AClasse.Nom, AClasse.NumeroNiveau, ancienne);
    TCardinalDynArray historiques;
    base.XiHistorique()->NumerosHistoriquesDeClasse(ANumeroClasse, CH_Classe, historiques);
    const IPtr<IServiceHistorique> service = ServiceListeBase<IServiceHistorique>();
    for (const uint32_t historique : historiques) service->ModifierNumeroClasse(historique, CH_ClasseHistorique, ancienne);
  }

  // 15-22: subject constraints, availabilities, partitions, class parts,
  // relaxations, class/subject links, group compositions, pupils.
  ServiceListeBase<IServiceContrainteMatiereClasse>()->SupprimerTableau(
      TableauDeClasse(base.XiContrainteMatiereClasse()->NumerosContraintesDeClasse(ANumeroClasse)), false, annuler);
  ServiceListeBase<IServiceDisponibilite>()->SupprimerTableau(
      TableauDeClasse(base.XiDisponibilite()->NumerosDisponibilitesDArticle(ANumeroClasse, GA_Classe)), annuler);
  ServiceListeBase<IServicePartition>()->SupprimerTableau(
      TableauDeClasse(base.XiPartition()->GetPartitionsDeClasse(ANumeroClasse)), gestionParEleve(), annuler);
  ServiceListeBase<IServicePartieDeClasse>()->SupprimerTableau(
      TableauDeClasse(base.XiPartieDeClasse()->GetPartiesDeClasse(ANumeroClasse)), gestionParEleve(), annuler);
  ServiceListeBase<IServiceRelationAssouplissementMatiereRessource>()->SupprimerTableau(
      TableauDeClasse(base.XiRelationAssouplissementMatiereRessource()->NumerosRelationsDeClasse(ANumeroClasse)), annuler);
  ServiceListeBase<IServiceRelationClasseMatiere>()->SupprimerTableau(
      TableauDeClasse(base.XiRelationClasseMatiere()->NumerosRelationsDeClasse(ANumeroClasse)), annuler);
  ServiceListeBase<IServiceRelationGroupeComposante>()->SupprimerTableau(
      TableauDeClasse(base.XiRelationGroupeComposante()->GetRelationsDeComposante(ANumeroClasse, TypeGenreRessource::Classe)),
      annuler);
  ServiceListeBase<IServiceRelationRessourceEleve>()->SupprimerTableau(
      TableauDeClasse(base.XiRelationRessourceEleve()->GetRelationsDeRessource(ANumeroClasse, TypeGenreRessource::Classe)),
      gestionParEleve(), true, true, annuler);

  // 23-25: councils, parent meetings, meeting sessions.
  ServiceListeBase<IServiceConseilDeClasse>()->SupprimerTableau(
      TableauDeClasse(base.RequetesConseils()->ConseilsDeClasse(ANumeroClasse)), annuler);
  ServiceListeBase<IServiceRencontre>()->SupprimerTableau(
      TableauDeClasse(base.XiRencontre()->NumerosRencontresDeClasse(ANumeroClasse)), annuler);
  {
    TCardinalDynArray sessions;
    base.XiRelationClasseSessionRencontre()->NumerosRelationsDeClasse(ANumeroClasse, sessions);
    ServiceListeBase<IServiceRelationClasseSessionRencontre>()->SupprimerTableau(sessions, annuler);
  }

  // 26: timetable violations, one by one.
  {
    const TDynArray<uint32_t> violations =
        TableauDeClasse(base.XiViolation()->NumerosViolationsDeRessource(ANumeroClasse, TypeGenreRessource::Classe));
    if (violations.Length() > 0) {
      const IPtr<IServiceViolation> service = ServiceListeBase<IServiceViolation>();
      for (const uint32_t violation : violations) service->Supprimer(violation);
    }
  }

  // 27-32: timetable modifications, publications, room-group priorities,
  // absences, staff links, optimiser preferences.
  ServiceListeBase<IServiceModificationRessource>()->SupprimerTableau(
      TableauDeClasse(base.XiModificationRessource()->NumerosModificationsDeRessource(ANumeroClasse, ClasseEx)), annuler);
  ServiceListeBase<IServicePublication>()->SupprimerTableau(
      TableauDeClasse(base.XiPublication()->GetPublicationsDeRessource(ANumeroClasse, ClasseEx)), annuler);
  ServiceListeBase<IServicePrioriteRessourceGroupeDeSalles>()->SupprimerTableau(
      TableauDeClasse(base.XiPrioriteRessourceGroupeDeSalles()->NumerosPrioritesDeRessource(ANumeroClasse,
                                                                                      TypeGenreRessource::Classe)),
      annuler);
  ServiceListeBase<IServiceAbsenceRessource>()->SupprimerTableau(
      TableauDeClasse(base.XiAbsenceRessource()->NumerosAbsencesDeRessource(ANumeroClasse, TypeGenreRessource::Classe)),
      annuler);
  ServiceListeBase<IServiceRelationPersonnelRessource>()->SupprimerTableau(
      TableauDeClasse(base.XiRelationPersonnelRessource()->GetRelationsDeRessource(ANumeroClasse, TypeGenreRessource::Classe)),
      annuler);
  ServiceListeBase<IServicePrefsOptim>()->SupprimerTableau(
      TableauDeClasse(base.XiPrefsOptim()->NumerosPrefsOptimDeRessource(ANumeroClasse, TypeGenreRessource::Classe)), annuler);

  // 33: the courses, locked ones and closed domains included; the course
  // service raises on error, the refusals it returns are not looked at.
  ServiceListeBase<IServiceCours>()->Supprimer(
      TOpenArray<uint32_t>(TableauDeClasse(base.XiRelationCoursRessource()->NumerosCoursDeClasse(ANumeroClasse))),
      TypeOptionsSuppressionCours{cAutoriserSuppressionVerrouilles, cSupprimerAussiSurDomaineCloture, cRaiseSiErreur});

  // 34: the class's appreciations.
  {
    TCardinalDynArray appreciations;
    base.XiAppreciation()->NumerosAppreciationsDeClasse(ANumeroClasse, appreciations);
    ServiceListeBase<IServiceAppreciation>()->SupprimerTableau(appreciations, annuler);
  }
}

IPtr<IResultat> TServiceClasse::SupprimerTableau(TOpenArray<uint32_t> ATableauClasses,
                                                 TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Suppression, Comptage::Succes, Xi(), ATableauClasses, AOption,
                          [this](uint32_t N) { Supprimer(N); });
}

IPtr<IResultat> TServiceClasse::SupprimerToutes(TypeOptionOperationTableau AOption) {
  TDynArray<uint32_t> classes;
  Xi().GetNumerosArticles(classes);
  return SupprimerTableau(classes, AOption);
}
