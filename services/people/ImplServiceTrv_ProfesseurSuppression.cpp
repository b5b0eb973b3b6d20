// The deletion of teachers: every row that names the teacher handed to the
// service of its own table, in a fixed order and in one transaction, so that
// those services run their own cascades; the rows that must outlive him
// (pupils' absences and late arrivals, school-life files, punishments,
// subject poles, web events, competence records) keep their place without
// him; his yearly and evaluation history passes to a historical teacher of
// his name; then his row, then the rows that belonged to him alone.
#include <algorithm>
#include <vector>

#include "base/BaseXiTrv.h"
#include "services/framework/NumerosLignes.h"
#include "services/interfaces/ServiceTrv_AbsenceEleve.h"
#include "services/interfaces/ServiceTrv_AbsenceRessource.h"
#include "services/interfaces/ServiceTrv_AppreciationGenerique.h"
#include "services/interfaces/ServiceTrv_BasesProfesseurs.h"
#include "services/interfaces/ServiceTrv_Classe.h"
#include "services/interfaces/ServiceTrv_Correspondance.h"
#include "services/interfaces/ServiceTrv_Disponibilite.h"
#include "services/interfaces/ServiceTrv_DisponibiliteRencontre.h"
#include "services/interfaces/ServiceTrv_DocumentJoint.h"
#include "services/interfaces/ServiceTrv_Dossier.h"
#include "services/interfaces/ServiceTrv_Evaluation.h"
#include "services/interfaces/ServiceTrv_EvaluationHistorique.h"
#include "services/interfaces/ServiceTrv_FamilleGenerique.h"
#include "services/interfaces/ServiceTrv_Historique.h"
#include "services/interfaces/ServiceTrv_IndisponibiliteParticipantConseil.h"
#include "services/interfaces/ServiceTrv_InfosDemandeRemplacement.h"
#include "services/interfaces/ServiceTrv_InternetEvenement.h"
#include "services/interfaces/ServiceTrv_InternetInfosDiverses.h"
#include "services/interfaces/ServiceTrv_InternetRelationActualitePublic.h"
#include "services/interfaces/ServiceTrv_InternetRelationEvenementPublic.h"
#include "services/interfaces/ServiceTrv_LettreEnvoyee.h"
#include "services/interfaces/ServiceTrv_ModeleTravailAFaire.h"
#include "services/interfaces/ServiceTrv_ModificationRessource.h"
#include "services/interfaces/ServiceTrv_PoleDisciplinaire.h"
#include "services/interfaces/ServiceTrv_PrecisionDroit.h"
#include "services/interfaces/ServiceTrv_PrefsOptim.h"
#include "services/interfaces/ServiceTrv_PrioriteRessourceGroupeDeSalles.h"
#include "services/interfaces/ServiceTrv_ProfesseurHistorique.h"
#include "services/interfaces/ServiceTrv_ProfesseurPrevisionnel.h"
#include "services/interfaces/ServiceTrv_ProgrammationPunition.h"
#include "services/interfaces/ServiceTrv_Progression.h"
#include "services/interfaces/ServiceTrv_Publication.h"
#include "services/interfaces/ServiceTrv_Punition.h"
#include "services/interfaces/ServiceTrv_RelationAbsenceRessourceProf.h"
#include "services/interfaces/ServiceTrv_RelationEleveCompetence.h"
#include "services/interfaces/ServiceTrv_RelationEleveSousItem.h"
#include "services/interfaces/ServiceTrv_RelationFamille.h"
#include "services/interfaces/ServiceTrv_RelationPersonnelRessource.h"
#include "services/interfaces/ServiceTrv_RelationProfAHE.h"
#include "services/interfaces/ServiceTrv_RelationProfMatiere.h"
#include "services/interfaces/ServiceTrv_RelationProfMetaMatiere.h"
#include "services/interfaces/ServiceTrv_RelationProfNiveau.h"
#include "services/interfaces/ServiceTrv_RelationProfPoleDisciplinaire.h"
#include "services/interfaces/ServiceTrv_RelationProfesseurProfesseurGEP.h"
#include "services/interfaces/ServiceTrv_RelationProfsIncompatibles.h"
#include "services/interfaces/ServiceTrv_RelationProgressionProfesseur.h"
#include "services/interfaces/ServiceTrv_RelationRemplacantMatiere.h"
#include "services/interfaces/ServiceTrv_RelationSessionRencontreProfSalle.h"
#include "services/interfaces/ServiceTrv_RelationStageProfesseur.h"
#include "services/interfaces/ServiceTrv_Rencontre.h"
#include "services/interfaces/ServiceTrv_ReportPunition.h"
#include "services/interfaces/ServiceTrv_Retard.h"
#include "services/interfaces/ServiceTrv_SMSEnvoye.h"
#include "services/interfaces/ServiceTrv_Service.h"
#include "services/interfaces/ServiceTrv_Simulation.h"
#include "services/interfaces/ServiceTrv_StatsUtilisateurInternet.h"
#include "services/interfaces/ServiceTrv_Violation.h"
#include "services/interfaces/ServiceVlm_RelationCoursRessource.h"
#include "services/people/ImplServiceTrv_Professeur.h"
#include "tables/people/TableTrv_Authentifiant.h"
#include "tables/people/TableTrv_BasesProfesseurs.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/people/TableTrv_ContraintesProfesseur.h"
#include "tables/people/TableTrv_Coordonnees.h"
#include "tables/timetable/TableTrv_Correspondance.h"
#include "tables/communication/TableTrv_InternetEvenement.h"
#include "tables/communication/TableTrv_InternetInfosDiverses.h"
#include "tables/communication/TableTrv_InternetRelationActualitePublic.h"
#include "tables/communication/TableTrv_InternetRelationEvenementPublic.h"
#include "tables/people/TableTrv_PrecisionDroit.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/communication/TableTrv_Publication.h"
#include "tables/people/TableTrv_RelationPersonnelRessource.h"
#include "tables/administrative-import/TableTrv_RelationProfesseurProfesseurGEP.h"
#include "tables/communication/TableTrv_StatsUtilisateurInternet.h"
#include "tables/school-life/TableTrv_AbsenceEleve.h"
#include "tables/school-life/TableTrv_AbsenceRessource.h"
#include "tables/marks/TableTrv_AppreciationGenerique.h"
#include "tables/timetable/TableTrv_Disponibilite.h"
#include "tables/meetings/TableTrv_DisponibiliteRencontre.h"
#include "tables/lesson-book/TableTrv_DocumentJoint.h"
#include "tables/school-life/TableTrv_Dossier.h"
#include "tables/marks/TableTrv_Evaluation.h"
#include "tables/marks/TableTrv_EvaluationHistorique.h"
#include "tables/structure/TableTrv_FamilleGenerique.h"
#include "tables/marks/TableTrv_Historique.h"
#include "tables/meetings/TableTrv_IndisponibiliteParticipantConseil.h"
#include "tables/timetable/TableTrv_InfosDemandeRemplacement.h"
#include "tables/lesson-book/TableTrv_ModeleTravailAFaire.h"
#include "tables/timetable/TableTrv_ModificationRessource.h"
#include "tables/structure/TableTrv_PoleDisciplinaire.h"
#include "tables/timetable/TableTrv_PrefsOptim.h"
#include "tables/timetable/TableTrv_PrioriteRessourceGroupeDeSalles.h"
#include "tables/school-life/TableTrv_ProgrammationPunition.h"
#include "tables/school-life/TableTrv_Punition.h"
#include "tables/school-life/TableTrv_RelationAbsenceRessourceProf.h"
#include "tables/timetable/TableTrv_RelationCoursRessource.h"
#include "tables/marks/TableTrv_RelationEleveCompetence.h"
#include "tables/marks/TableTrv_RelationEleveSousItem.h"
#include "tables/timetable/TableTrv_RelationFamille.h"
#include "tables/people/TableTrv_RelationProfAHE.h"
#include "tables/people/TableTrv_RelationProfMatiere.h"
#include "tables/marks/TableTrv_RelationProfMetaMatiere.h"
#include "tables/people/TableTrv_RelationProfNiveau.h"
#include "tables/people/TableTrv_RelationProfPoleDisciplinaire.h"
#include "tables/forecast/TableTrv_RelationProfesseurPrevisionnel.h"
#include "tables/timetable/TableTrv_RelationProfsIncompatibles.h"
#include "tables/lesson-book/TableTrv_RelationProgressionProfesseur.h"
#include "tables/people/TableTrv_RelationRemplacantMatiere.h"
#include "tables/meetings/TableTrv_RelationSessionRencontreProfSalle.h"
#include "tables/internships/TableTrv_RelationStageProfesseur.h"
#include "tables/meetings/TableTrv_Rencontre.h"
#include "tables/school-life/TableTrv_ReportPunition.h"
#include "tables/school-life/TableTrv_Retard.h"
#include "tables/marks/TableTrv_Service.h"
#include "tables/marks/TableTrv_Simulation.h"
#include "tables/timetable/TableTrv_Violation.h"
#include "tables/communication/Type_GenreIndividuMessage.h"

namespace ProfSuppression {

using namespace NumerosLignes;

constexpr TypeOptionOperationTableau cAnnuler = OOT_AnnulerSiErreur;
constexpr TypeOptionOperationTableau cContinuer = OOT_ContinuerSiErreur;
// Each number once, in the order of first appearance: a pair of the teacher
// with himself is found as first and as second teacher, and deleting it
// twice would fail the whole deletion.
TNumeros SansDoublons(const TNumeros& ANumeros) {
  TNumeros distincts;
  for (const uint32_t numero : ANumeros)
    if (std::find(distincts.begin(), distincts.end(), numero) == distincts.end()) distincts.push_back(numero);
  return distincts;
}

}  // namespace ProfSuppression

void TServiceProfesseur::Supprimer(uint32_t ANumeroProfesseur) {
  using namespace ProfSuppression;
  Verifier(&Xi(), ANumeroProfesseur, Controle::Supprimable);
  DansTransaction([&] {
    TBaseXiTrv& base = BaseTrv();
    const uint32_t p = ANumeroProfesseur;
    // Read once, before anything changes: his name goes to the historical
    // teacher, his own rows go after him.
    TypeProfesseur professeur;
    Xi().LireArticle(p, professeur);

    SupprimerLignes<IServiceAbsenceRessource>(
        Numeros(base.XiAbsenceRessource()->NumerosAbsencesDeRessource(p, TypeGenreRessource::Professeur)));

    TXiClasse& classes = *base.XiClasse();
    EnUnAppel<IServiceClasse>(
        Numeros(classes.GetClassesDeProfPrincipal2(p)),
        [](IServiceClasse& S, TOpenArray<uint32_t> N) { S.ModifierProfPrincipal2Tableau(N, 0, cAnnuler); });
    EnUnAppel<IServiceClasse>(
        Numeros(classes.GetClassesDeProfPrincipal(p)),
        [](IServiceClasse& S, TOpenArray<uint32_t> N) { S.ModifierProfPrincipalTableau(N, 0, cAnnuler); });

    SupprimerLignes<IServiceDisponibilite>(
        Numeros(base.XiDisponibilite()->NumerosDisponibilitesDArticle(p, GA_Professeur)));
    SupprimerLignes<IServiceIndisponibiliteParticipantConseil>(
        Numeros(base.XiIndisponibiliteParticipantConseil()->GetIndisponibilitesDeParticipant(p, PC_Professeur)));
    SupprimerLignes<IServiceRelationFamille>(Trouves(
        [&](TCardinalDynArray& N) { base.XiRelationFamille()->NumerosRelationsDElement(p, FAM_Professeur, N); }));

    TXiRelationProfesseurPrevisionnel& previsions = *base.XiRelationProfesseurPrevisionnel();
    EnUnAppel<IServiceProfesseurPrevisionnel>(Numeros(previsions.NumerosPrevisionnelsDeProfesseurSouhaite(p, true)),
                                              [](IServiceProfesseurPrevisionnel& S, TOpenArray<uint32_t> N) {
                                                S.ModifierProfSouhaiteTableau(N, 0, cAnnuler);
                                              });
    EnUnAppel<IServiceProfesseurPrevisionnel>(Numeros(previsions.NumerosPrevisionnelsDeProfesseurPropose(p, true)),
                                              [](IServiceProfesseurPrevisionnel& S, TOpenArray<uint32_t> N) {
                                                S.ModifierProfProposeTableau(N, 0, cAnnuler);
                                              });

    SupprimerLignes<IServiceRelationCoursRessource>(
        Numeros(base.XiRelationCoursRessource()->NumerosRelationsDeRessource(p, TypeGenreRessource::Professeur)),
        cContinuer);

    SupprimerLignes<IServiceRelationProfAHE>(
        Trouves([&](TCardinalDynArray& N) { base.XiRelationProfAHE()->NumerosRelationsDeProfesseur(p, N); }));
    SupprimerLignes<IServiceRelationProfNiveau>(
        Trouves([&](TCardinalDynArray& N) { base.XiRelationProfNiveau()->NumerosRelationsDeProfesseur(p, N); }));
    SupprimerLignes<IServiceRelationProfMatiere>(
        Trouves([&](TCardinalDynArray& N) { base.XiRelationProfMatiere()->NumerosRelationsDeProfesseur(p, N); }));
    SupprimerLignes<IServiceRelationProfsIncompatibles>(SansDoublons(Trouves(
        [&](TCardinalDynArray& N) { base.XiRelationProfsIncompatibles()->NumerosRelationsDeProfesseur(p, N); })));
    SupprimerLignes<IServiceRelationRemplacantMatiere>(
        Trouves([&](TCardinalDynArray& N) { base.XiRelationRemplacantMatiere()->NumerosRelationsDeRemplacant(p, N); }));

    SupprimerLignes<IServiceDisponibiliteRencontre>(Trouves([&](TCardinalDynArray& N) {
      base.XiDisponibiliteRencontre()->NumerosDisponibilitesDElement(p, GR_Professeur, N);
    }));
    SupprimerLignes<IServiceRencontre>(Numeros(base.XiRencontre()->NumerosRencontresDeProfesseur(p)));
    SupprimerLignes<IServiceRelationSessionRencontreProfSalle>(Trouves(
        [&](TCardinalDynArray& N) { base.XiRelationSessionRencontreProfSalle()->NumerosRelationsDeProfesseur(p, N); }));

    UnParUn<IServiceViolation>(
        Numeros(base.XiViolation()->NumerosViolationsDeRessource(p, TypeGenreRessource::Professeur)),
        [](IServiceViolation& S, uint32_t V) { S.Supprimer(V); });

    SupprimerLignes<IServiceRelationProfesseurProfesseurGEP>(
        Numeros(base.XiRelationProfesseurProfesseurGEP()->NumerosRelationsDeProfesseur(p)));
    SupprimerLignes<IServiceRelationProfPoleDisciplinaire>(Trouves(
        [&](TCardinalDynArray& N) { base.XiRelationProfPoleDisciplinaire()->NumerosRelationsDeProfesseur(p, N); }));
    // The poles he coordinated are coordinated by the default teacher.
    const uint32_t parDefaut = Xi().GetNumeroProfesseurVide();
    EnUnAppel<IServicePoleDisciplinaire>(
        Trouves([&](TCardinalDynArray& N) { base.XiPoleDisciplinaire()->NumerosPolesDeCoordinateur(p, N); }),
        [&](IServicePoleDisciplinaire& S, TOpenArray<uint32_t> N) {
          S.ModifierCoordinateurTableau(N, parDefaut, cAnnuler);
        });

    SupprimerLignes<IServiceModificationRessource>(
        Numeros(base.XiModificationRessource()->NumerosModificationsDeRessource(p, ProfesseurEx)));
    SupprimerLignes<IServicePublication>(Numeros(base.XiPublication()->GetPublicationsDeRessource(p, ProfesseurEx)));

    UnParUn<IServiceDossier>(Numeros(base.XiDossier()->NumerosDossiersDeProfesseur(p)),
                             [](IServiceDossier& S, uint32_t D) { S.ModifierProfesseur(D, 0); });

    SupprimerLignes<IServicePrioriteRessourceGroupeDeSalles>(Numeros(
        base.XiPrioriteRessourceGroupeDeSalles()->NumerosPrioritesDeRessource(p, TypeGenreRessource::Professeur)));
    SupprimerLignes<IServicePrefsOptim>(
        Numeros(base.XiPrefsOptim()->NumerosPrefsOptimDeRessource(p, TypeGenreRessource::Professeur)));
    SupprimerLignes<IServiceRelationAbsenceRessourceProf>(
        Numeros(base.XiRelationAbsenceRessourceProf()->NumerosRelationsDeProfesseurAbsences(p)));
    SupprimerLignes<IServiceRelationPersonnelRessource>(
        Numeros(base.XiRelationPersonnelRessource()->GetRelationsDeRessource(p, TypeGenreRessource::Professeur)));

    for (const TypeGenreEspace espace : {Espace_Professeur, Mobile_Professeur})
      UnParUn<IServiceStatsUtilisateurInternet>(
          Numeros(base.XiStatsUtilisateurInternet()->GetStatsDUtilisateur(espace, p)),
          [](IServiceStatsUtilisateurInternet& S, uint32_t R) { S.Supprimer(R); });

    SupprimerLignes<IServiceService>(Numeros(base.XiService()->NumerosServicesDeProfesseur(p)), cContinuer);
    EnUnAppel<IServiceBasesProfesseurs>(
        Numeros(base.XiBasesProfesseurs()->GetBasesDeProfesseur(p)),
        [](IServiceBasesProfesseurs& S, TOpenArray<uint32_t> N) { S.SupprimerTableauInfosBaseProf(N, cAnnuler); });
    SupprimerLignes<IServiceCorrespondance>(
        Numeros(base.XiCorrespondance()->NumerosCorrespondancesDeRessource(ProfQeL, Xi().GetIdentDeNumero(p))));

    // The punishments he asked for and the sessions he supervised stay,
    // without him.
    UnParUn<IServicePunition>(Numeros(base.XiPunition()->NumerosPunitionsDeProfesseur(p)),
                              [](IServicePunition& S, uint32_t R) { S.ModifierDemandeurs(R, 0, 0); });
    EnUnAppel<IServiceProgrammationPunition>(
        Numeros(base.XiProgrammationPunition()->NumerosProgrammationsDeProfesseur(p)),
        [](IServiceProgrammationPunition& S, TOpenArray<uint32_t> N) {
          S.ModifierSurveillantsTableau(N, 0, 0, cContinuer);
        });
    EnUnAppel<IServiceReportPunition>(
        Numeros(base.XiReportPunition()->NumerosReportsDeProfesseur(p)),
        [](IServiceReportPunition& S, TOpenArray<uint32_t> N) { S.ModifierSurveillantsTableau(N, 0, 0, cContinuer); });

    SupprimerLignes<IServiceInternetRelationActualitePublic>(
        Numeros(base.XiInternetRelationActualitePublic()->GetRelationsDePublic(p, InternetPublic_Professeur)));
    SupprimerLignes<IServiceInternetRelationEvenementPublic>(
        Numeros(base.XiInternetRelationEvenementPublic()->NumerosRelationsDePublic(p, InternetPublic_Professeur)));

    // The absences he recorded stay, recorded by nobody.
    TXiAbsenceEleve& absences = *base.XiAbsenceEleve();
    UnParUn<IServiceAbsenceEleve>(Numeros(absences.NumerosAbsencesDeProfesseur(p)),
                                  [&](IServiceAbsenceEleve& S, uint32_t A) {
                                    TypeAbsenceEleve absence;
                                    absences.LireArticle(A, absence);
                                    absence.NumeroProfesseur = 0;
                                    S.Modifier(A, absence);
                                  });

    EnUnAppel<IServiceDocumentJoint>(
        Numeros(base.XiDocumentJoint()->NumerosDocumentsDeProfesseur(p)),
        [](IServiceDocumentJoint& S, TOpenArray<uint32_t> N) { S.SupprimerTableau(N, true, true, cAnnuler); });
    SupprimerLignes<IServiceModeleTravailAFaire>(Numeros(base.XiModeleTravailAFaire()->NumerosModelesDeProfesseur(p)));

    // A progression that was his alone goes with its files; one shared with
    // other teachers only loses him.
    {
      TXiRelationProgressionProfesseur& liens = *base.XiRelationProgressionProfesseur();
      TNumeros progressions;
      TNumeros relations;
      for (const uint32_t relation : Numeros(liens.NumerosRelationsDeProfesseur(p))) {
        const uint32_t progression = liens.NumeroProgressionDeRelation(relation);
        if (liens.NumerosRelationsDeProgression(progression).Length() == 1)
          progressions.push_back(progression);
        else
          relations.push_back(relation);
      }
      EnUnAppel<IServiceProgression>(
          progressions, [](IServiceProgression& S, TOpenArray<uint32_t> N) { S.SupprimerTableau(N, true, cAnnuler); });
      SupprimerLignes<IServiceRelationProgressionProfesseur>(relations);
    }

    SupprimerLignes<IServiceRelationProfMetaMatiere>(
        Numeros(base.XiRelationProfMetaMatiere()->NumerosRelationsDeProfesseur(p)), cContinuer);
    SupprimerLignes<IServiceRelationStageProfesseur>(
        Numeros(base.XiRelationStageProfesseur()->NumerosRelationsDeProfesseur(p)));

    TXiRetard& retards = *base.XiRetard();
    UnParUn<IServiceRetard>(Numeros(retards.NumerosRetardsDeProfesseur(p)), [&](IServiceRetard& S, uint32_t R) {
      TypeRetard retard;
      retards.LireArticle(R, retard);
      retard.NumeroProfesseur = 0;
      S.Modifier(R, retard);
    });

    SupprimerLignes<IServiceAppreciationGenerique>(
        Trouves([&](TCardinalDynArray& N) { base.XiAppreciationGenerique()->NumerosAppreciationsDeProfesseur(p, N); }));
    UnParUn<IServiceFamilleGenerique>(
        Trouves([&](TCardinalDynArray& N) { base.XiFamilleGenerique()->NumerosFamillesDeProfesseur(p, N); }),
        [](IServiceFamilleGenerique& S, uint32_t F) { S.Supprimer(F); });
    SupprimerLignes<IServiceSimulation>(Numeros(base.XiSimulation()->NumerosSimulationsDeProfesseur(p)));

    SupprimerPhoto(p);

    // His history survives under a historical teacher of his name.
    {
      TXiEvaluationHistorique& evaluations = *base.XiEvaluationHistorique();
      const TNumeros siennes = Numeros(evaluations.NumerosEvaluationsDIndividu(p, tGI_Professeur));
      if (Xi().EstReferencePar(p, base.XiHistorique()) || !siennes.empty()) {
        uint32_t historique = 0;
        Service<IServiceProfesseurHistorique>()->Creer(professeur.Nom, professeur.Prenom, professeur.NumeroCivilite,
                                                       historique);
        const TNumeros annuelles = Trouves(
            [&](TCardinalDynArray& N) { base.XiHistorique()->NumerosHistoriquesDeProfesseur(p, PH_Professeur, N); });
        if (!annuelles.empty()) {
          const IPtr<IServiceHistorique> service = ServiceListeBase<IServiceHistorique>();
          for (const uint32_t h : annuelles) service->ModifierNumeroProfesseur(h, PH_ProfesseurHistorique, historique);
        }
        if (!siennes.empty()) {
          const IPtr<IServiceEvaluationHistorique> service = ServiceListeBase<IServiceEvaluationHistorique>();
          for (const uint32_t e : siennes) {
            if (!evaluations.ArticleExiste(e)) continue;
            TypeEvaluationHistorique evaluation;
            evaluations.LireArticle(e, evaluation);
            evaluation.GenreIndividu = tGI_ProfesseurHistorique;
            evaluation.NumeroIndividu = historique;
            service->ModifierSurModele(e, evaluation);
          }
        }
      }
    }

    Service<IServiceLettreEnvoyee>()->GererSuppressionCibleOuDestinataire(GIM_Professeur, p);
    Service<IServiceSMSEnvoye>()->GererSuppressionCibleOuDestinataire(GIM_Professeur, p);

    // The competences he assessed stay, assessed by the administration.
    EnUnAppel<IServiceRelationEleveCompetence>(
        Numeros(base.XiRelationEleveCompetence()->NumerosRelationsDIndividu(p, tGI_Professeur)),
        [](IServiceRelationEleveCompetence& S, TOpenArray<uint32_t> N) {
          S.ModifierIndividuTableau(N, tGI_Administratif, 0, cContinuer);
        });
    EnUnAppel<IServiceRelationEleveSousItem>(
        Numeros(base.XiRelationEleveSousItem()->NumerosRelationsDIndividu(p, tGI_Professeur)),
        [](IServiceRelationEleveSousItem& S, TOpenArray<uint32_t> N) {
          S.ModifierIndividuTableau(N, tGI_Administratif, 0, cContinuer);
        });
    SupprimerLignes<IServiceEvaluation>(Numeros(base.XiEvaluation()->NumerosEvaluationsDIndividu(p, tGI_Professeur)),
                                        cContinuer);
    UnParUn<IServiceInternetEvenement>(
        Numeros(base.XiInternetEvenement()->NumerosEvenementsDIndividu(p, tGI_Professeur)),
        [](IServiceInternetEvenement& S, uint32_t E) { S.ModifierIndividu(E, tGI_Administratif, 0); });
    SupprimerLignes<IServicePrecisionDroit>(Numeros(base.XiPrecisionDroit()->GetPrecisionsPour(GPDP_Professeur, p)));
    SupprimerLignes<IServiceInfosDemandeRemplacement>(
        Trouves([&](TCardinalDynArray& N) { base.XiInfosDemandeRemplacement()->NumerosInfosDeProfesseur(p, N); }),
        cContinuer);
    UnParUn<IServiceInternetInfosDiverses>(
        Numeros(base.XiInternetInfosDiverses()->NumerosInfosDIndividu(p, tGI_Professeur)),
        [](IServiceInternetInfosDiverses& S, uint32_t I) { S.ModifierNumeroIndividu(I, tGI_Administratif, 0); });

    // The table refuses while a row still refers to him.
    if (!Xi().Supprimer(p)) LeverResultatArticleParDefaut(&Xi());

    SupprimerPossede(*base.XiContraintesProfesseur(), professeur.NumeroContraintes);
    SupprimerPossede(*base.XiCoordonnees(), professeur.NumeroCoordonnees);
    for (const uint32_t authentifiant : {professeur.NumeroAuthentifiant, professeur.NumeroAuthentifiantCAS,
                                         professeur.NumeroAuthentifiantENT, professeur.NumeroAuthentifiantTessarin})
      SupprimerPossede(*base.XiAuthentifiant(), authentifiant);
  });
}

IPtr<IResultat> TServiceProfesseur::SupprimerTous(TypeOptionOperationTableau AOption) {
  return SupprimerTableau(NumerosArticles(Xi()), AOption);
}
