// The deletion of staff members: every row that names the member handed to
// the service of its own table, in a fixed order and in one transaction, so
// that those services run their own cascades; the rows that must outlive him
// (communications, school-life files, punishments and sanctions, absence
// follow-ups, competence records, web events and pages) keep their place
// without him; then his row, then his contact row and credentials, which
// were his alone. Any failure undoes the whole deletion.
#include <vector>

#include "base/BaseXiTrv.h"
#include "services/framework/NumerosLignes.h"
#include "services/interfaces/ServiceTrv_Communication.h"
#include "services/interfaces/ServiceTrv_ConvocationConseil.h"
#include "services/interfaces/ServiceTrv_Dossier.h"
#include "services/interfaces/ServiceTrv_Evaluation.h"
#include "services/interfaces/ServiceTrv_EvaluationHistorique.h"
#include "services/interfaces/ServiceTrv_IndisponibiliteParticipantConseil.h"
#include "services/interfaces/ServiceTrv_InternetEvenement.h"
#include "services/interfaces/ServiceTrv_InternetInfosDiverses.h"
#include "services/interfaces/ServiceTrv_InternetRelationActualitePublic.h"
#include "services/interfaces/ServiceTrv_InternetRelationEvenementPublic.h"
#include "services/interfaces/ServiceTrv_LettreEnvoyee.h"
#include "services/interfaces/ServiceTrv_ModificationRessource.h"
#include "services/interfaces/ServiceTrv_ProgrammationPunition.h"
#include "services/interfaces/ServiceTrv_Publication.h"
#include "services/interfaces/ServiceTrv_Punition.h"
#include "services/interfaces/ServiceTrv_RelationEleveCompetence.h"
#include "services/interfaces/ServiceTrv_RelationEleveSousItem.h"
#include "services/interfaces/ServiceTrv_RelationPersonnelRessource.h"
#include "services/interfaces/ServiceTrv_ReportPunition.h"
#include "services/interfaces/ServiceTrv_SMSEnvoye.h"
#include "services/interfaces/ServiceTrv_Sanction.h"
#include "services/interfaces/ServiceTrv_StatsUtilisateurInternet.h"
#include "services/interfaces/ServiceTrv_SuiviAbsenceRetard.h"
#include "services/interfaces/ServiceTrv_VisaCahierDeTexte.h"
#include "services/people/ImplServiceTrv_Personnel.h"
#include "tables/people/TableTrv_Authentifiant.h"
#include "tables/people/TableTrv_Coordonnees.h"
#include "tables/communication/TableTrv_InternetEvenement.h"
#include "tables/communication/TableTrv_InternetInfosDiverses.h"
#include "tables/communication/TableTrv_InternetRelationActualitePublic.h"
#include "tables/communication/TableTrv_InternetRelationEvenementPublic.h"
#include "tables/people/TableTrv_Personnel.h"
#include "tables/communication/TableTrv_Publication.h"
#include "tables/people/TableTrv_RelationPersonnelRessource.h"
#include "tables/communication/TableTrv_StatsUtilisateurInternet.h"
#include "tables/school-life/TableTrv_Communication.h"
#include "tables/meetings/TableTrv_ConvocationConseil.h"
#include "tables/school-life/TableTrv_Dossier.h"
#include "tables/marks/TableTrv_Evaluation.h"
#include "tables/marks/TableTrv_EvaluationHistorique.h"
#include "tables/meetings/TableTrv_IndisponibiliteParticipantConseil.h"
#include "tables/timetable/TableTrv_ModificationRessource.h"
#include "tables/school-life/TableTrv_ProgrammationPunition.h"
#include "tables/school-life/TableTrv_Punition.h"
#include "tables/marks/TableTrv_RelationEleveCompetence.h"
#include "tables/marks/TableTrv_RelationEleveSousItem.h"
#include "tables/school-life/TableTrv_ReportPunition.h"
#include "tables/school-life/TableTrv_Sanction.h"
#include "tables/school-life/TableTrv_SuiviAbsenceRetard.h"
#include "tables/lesson-book/TableTrv_VisaCahierDeTexte.h"
#include "tables/communication/Type_GenreIndividuMessage.h"

// A namespace of its own: the sources of a layer are compiled in batches.
namespace PersonnelSuppression {

using namespace NumerosLignes;

constexpr TypeOptionOperationTableau cAnnuler = OOT_AnnulerSiErreur;
constexpr TypeOptionOperationTableau cContinuer = OOT_ContinuerSiErreur;

}  // namespace PersonnelSuppression

void TServicePersonnel::Supprimer(uint32_t ANumeroPersonnel) {
  using namespace PersonnelSuppression;
  Verifier(&Xi(), ANumeroPersonnel, Controle::Supprimable);
  DansTransaction([&] {
    TBaseXiTrv& base = BaseTrv();
    const uint32_t p = ANumeroPersonnel;
    // Read once, before anything changes: his own rows go after him.
    TypePersonnel personnel;
    Xi().LireArticle(p, personnel);

    TXiConvocationConseil& convocations = *base.XiConvocationConseil();
    if (personnel.PresidentConseil)
      SupprimerLignes<IServiceConvocationConseil>(Numeros(convocations.NumerosConvocationsDe(p, GCC_President)));
    SupprimerLignes<IServiceConvocationConseil>(Numeros(convocations.NumerosConvocationsDe(p, GCC_AutrePersonnel)));
    SupprimerLignes<IServiceIndisponibiliteParticipantConseil>(
        Numeros(base.XiIndisponibiliteParticipantConseil()->GetIndisponibilitesDeParticipant(p, PC_Personnel)));
    UnParUn<IServiceStatsUtilisateurInternet>(
        Numeros(base.XiStatsUtilisateurInternet()->GetStatsDUtilisateur(Espace_Etablissement, p)),
        [](IServiceStatsUtilisateurInternet& S, uint32_t R) { S.Supprimer(R); });
    SupprimerLignes<IServiceVisaCahierDeTexte>(
        Numeros(base.XiVisaCahierDeTexte()->NumerosVisasDIndividu(p, tGI_Personnel)), cContinuer);

    // What he recorded, asked for, supervised or gave stays, without him.
    UnParUn<IServiceCommunication>(Numeros(base.XiCommunication()->NumerosCommunicationsDePersonnel(p)),
                                   [](IServiceCommunication& S, uint32_t R) { S.ModifierPersonnel(R, 0); });
    UnParUn<IServiceDossier>(Numeros(base.XiDossier()->NumerosDossiersDePersonnel(p)),
                             [](IServiceDossier& S, uint32_t R) { S.ModifierPersonnel(R, 0); });
    EnUnAppel<IServiceProgrammationPunition>(
        Numeros(base.XiProgrammationPunition()->NumerosProgrammationsDePersonnel(p)),
        [](IServiceProgrammationPunition& S, TOpenArray<uint32_t> N) {
          S.ModifierSurveillantsTableau(N, 0, 0, cAnnuler);
        });
    UnParUn<IServicePunition>(Numeros(base.XiPunition()->NumerosPunitionsDePersonnel(p)),
                              [](IServicePunition& S, uint32_t R) { S.ModifierDemandeurs(R, 0, 0); });
    EnUnAppel<IServiceReportPunition>(
        Numeros(base.XiReportPunition()->NumerosReportsDePersonnel(p)),
        [](IServiceReportPunition& S, TOpenArray<uint32_t> N) { S.ModifierSurveillantsTableau(N, 0, 0, cAnnuler); });
    UnParUn<IServiceSanction>(Numeros(base.XiSanction()->NumerosSanctionsDePersonnel(p)),
                              [](IServiceSanction& S, uint32_t R) { S.ModifierPersonnel(R, 0); });
    TXiSuiviAbsenceRetard& suivis = *base.XiSuiviAbsenceRetard();
    UnParUn<IServiceSuiviAbsenceRetard>(
        Trouves([&](TCardinalDynArray& N) { suivis.NumerosSuivisDePersonnelEnvoi(p, N); }),
        [](IServiceSuiviAbsenceRetard& S, uint32_t R) { S.ModifierPersonnel(R, 0); });
    UnParUn<IServiceSuiviAbsenceRetard>(
        Trouves([&](TCardinalDynArray& N) { suivis.NumerosSuivisDePersonnelReponse(p, N); }),
        [](IServiceSuiviAbsenceRetard& S, uint32_t R) { S.ModifierPersonnelDeReponse(R, 0); });

    SupprimerLignes<IServiceRelationPersonnelRessource>(
        Numeros(base.XiRelationPersonnelRessource()->GetRelationsDePersonnel(p)));
    SupprimerLignes<IServicePublication>(Numeros(base.XiPublication()->GetPublicationsDeRessource(p, PersonnelEx)));
    SupprimerLignes<IServiceInternetRelationEvenementPublic>(
        Numeros(base.XiInternetRelationEvenementPublic()->NumerosRelationsDePublic(p, InternetPublic_Personnel)));
    SupprimerLignes<IServiceInternetRelationActualitePublic>(
        Numeros(base.XiInternetRelationActualitePublic()->GetRelationsDePublic(p, InternetPublic_Personnel)));
    SupprimerLignes<IServiceModificationRessource>(
        Numeros(base.XiModificationRessource()->NumerosModificationsDeRessource(p, PersonnelEx)));

    Service<IServiceLettreEnvoyee>()->GererSuppressionCibleOuDestinataire(GIM_Personnel, p);
    Service<IServiceSMSEnvoye>()->GererSuppressionCibleOuDestinataire(GIM_Personnel, p);

    // The competences he assessed stay, assessed by the administration.
    EnUnAppel<IServiceRelationEleveCompetence>(
        Numeros(base.XiRelationEleveCompetence()->NumerosRelationsDIndividu(p, tGI_Personnel)),
        [](IServiceRelationEleveCompetence& S, TOpenArray<uint32_t> N) {
          S.ModifierIndividuTableau(N, tGI_Administratif, 0, cContinuer);
        });
    EnUnAppel<IServiceRelationEleveSousItem>(
        Numeros(base.XiRelationEleveSousItem()->NumerosRelationsDIndividu(p, tGI_Personnel)),
        [](IServiceRelationEleveSousItem& S, TOpenArray<uint32_t> N) {
          S.ModifierIndividuTableau(N, tGI_Administratif, 0, cContinuer);
        });
    SupprimerLignes<IServiceEvaluation>(Numeros(base.XiEvaluation()->NumerosEvaluationsDIndividu(p, tGI_Personnel)),
                                        cContinuer);
    SupprimerLignes<IServiceEvaluationHistorique>(
        Numeros(base.XiEvaluationHistorique()->NumerosEvaluationsDIndividu(p, tGI_Personnel)), cContinuer);
    UnParUn<IServiceInternetEvenement>(
        Numeros(base.XiInternetEvenement()->NumerosEvenementsDIndividu(p, tGI_Personnel)),
        [](IServiceInternetEvenement& S, uint32_t E) { S.ModifierIndividu(E, tGI_Administratif, 0); });
    UnParUn<IServiceInternetInfosDiverses>(
        Numeros(base.XiInternetInfosDiverses()->NumerosInfosDIndividu(p, tGI_Personnel)),
        [](IServiceInternetInfosDiverses& S, uint32_t I) { S.ModifierNumeroIndividu(I, tGI_Administratif, 0); });

    // The table refuses while a row still refers to him.
    if (!Xi().Supprimer(p)) LeverResultatArticleParDefaut(&Xi());

    SupprimerPossede(*base.XiCoordonnees(), personnel.NumeroCoordonnees);
    for (const uint32_t authentifiant :
         {personnel.NumeroAuthentifiant, personnel.NumeroAuthentifiantENT, personnel.NumeroAuthentifiantCAS})
      SupprimerPossede(*base.XiAuthentifiant(), authentifiant);
  });
}
