// The service interfaces that the deletions and changes of the school's
// structure and people reach in the services of other tables (constraints,
// availabilities, council courses, meetings, the links of classes, pupils,
// teachers, room groups, professions, the import mirror and the web
// statistics, ...): each one's GUID, declared methods and full list of
// operations against the expectations written here by hand from the
// services' declarations; the parameters and translations of the telling
// methods (a number whose table its genre chooses, whole rows, a service of
// this program only that translates nothing); the getters' refusal of a
// list without the service; calls through the generated stubs over a
// recording call object and back through the dispatchers.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "datacore/ListeProxiesServicesInvocables.h"
#include "platform/Exceptions.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceCP_LiveEdu.h"
#include "services/interfaces/ServiceTrv_ContrainteMatiereClasse.h"
#include "services/interfaces/ServiceTrv_CoursConseilDeClasse.h"
#include "services/interfaces/ServiceTrv_Disponibilite.h"
#include "services/interfaces/ServiceTrv_DossierMedical.h"
#include "services/interfaces/ServiceTrv_EvaluationHistorique.h"
#include "services/interfaces/ServiceTrv_IndisponibiliteParticipantConseil.h"
#include "services/interfaces/ServiceTrv_ModificationRessource.h"
#include "services/interfaces/ServiceTrv_NoteDEleve.h"
#include "services/interfaces/ServiceTrv_Partition.h"
#include "services/interfaces/ServiceTrv_PrefsOptim.h"
#include "services/interfaces/ServiceTrv_PrioriteRessourceGroupeDeSalles.h"
#include "services/interfaces/ServiceTrv_Publication.h"
#include "services/interfaces/ServiceTrv_RelationClasseMEF.h"
#include "services/interfaces/ServiceTrv_RelationClasseMatiere.h"
#include "services/interfaces/ServiceTrv_RelationClassePrevMEF.h"
#include "services/interfaces/ServiceTrv_RelationClasseSessionRencontre.h"
#include "services/interfaces/ServiceTrv_RelationClasseSimulation.h"
#include "services/interfaces/ServiceTrv_RelationDivisionMEFGEP.h"
#include "services/interfaces/ServiceTrv_RelationEleveGEPResponsableGEP.h"
#include "services/interfaces/ServiceTrv_RelationEleveJeuCoefficient.h"
#include "services/interfaces/ServiceTrv_RelationEntrepriseMetier.h"
#include "services/interfaces/ServiceTrv_RelationEvaluationEleve.h"
#include "services/interfaces/ServiceTrv_RelationGroupeComposante.h"
#include "services/interfaces/ServiceTrv_RelationGroupeDivisionGEP.h"
#include "services/interfaces/ServiceTrv_RelationGroupeEleveGEP.h"
#include "services/interfaces/ServiceTrv_RelationMatiereEleveGEP.h"
#include "services/interfaces/ServiceTrv_RelationMatiereMEFGEP.h"
#include "services/interfaces/ServiceTrv_RelationProfMatiere.h"
#include "services/interfaces/ServiceTrv_RelationProfNiveau.h"
#include "services/interfaces/ServiceTrv_RelationProfessionSituation.h"
#include "services/interfaces/ServiceTrv_RelationRemplacantMatiere.h"
#include "services/interfaces/ServiceTrv_RelationRencontreResponsable.h"
#include "services/interfaces/ServiceTrv_RelationSalles.h"
#include "services/interfaces/ServiceTrv_RelationTravailAFaireEleve.h"
#include "services/interfaces/ServiceTrv_Rencontre.h"
#include "services/interfaces/ServiceTrv_SaisiePrecision.h"
#include "services/interfaces/ServiceTrv_ServiceGEP.h"
#include "services/interfaces/ServiceTrv_SiegeSocial.h"
#include "services/interfaces/ServiceTrv_StatsPageInternet.h"
#include "services/interfaces/ServiceTrv_StatsUtilisateurInternet.h"
#include "services/interfaces/ServiceTrv_Violation.h"
#include "services/interfaces/tests/AppelServiceEssai.h"
#include "services/interfaces/tests/DescriptionsEssai.h"

namespace DescriptionsLot9Test {

struct TCasInterfaceLot9 {
  const char* Nom;
  const TDescriptionService& Description;
  const char* Guid;
  int32_t NombreMethodes;
  // The size of the full list of operations, 0 without one.
  size_t NombreOperations;
};

TEST(DescriptionsLot9, GuidsEtMethodesDeclarees) {
  DeclarerServicesInterfaces();
  const TCasInterfaceLot9 cas[] = {
      {"IServiceContrainteMatiereClasse", DescriptionServiceContrainteMatiereClasse,
       "{D1879DE9-3582-40E9-9D2B-819A26591A69}", 10, NombreOperationsEssai<IServiceContrainteMatiereClasse>()},
      {"IServiceCoursConseilDeClasse", DescriptionServiceCoursConseilDeClasse, "{1EA36FDF-26BA-46FF-A847-B04CE355014E}",
       6, NombreOperationsEssai<IServiceCoursConseilDeClasse>()},
      {"IServiceDisponibilite", DescriptionServiceDisponibilite, "{19D1F152-B9A9-472B-96C7-BC11C0166F2D}", 16,
       NombreOperationsEssai<IServiceDisponibilite>()},
      {"IServiceDossierMedical", DescriptionServiceDossierMedical, "{8832A548-23D8-4102-905C-D700B0BD8488}", 9,
       NombreOperationsEssai<IServiceDossierMedical>()},
      {"IServiceEvaluationHistorique", DescriptionServiceEvaluationHistorique, "{6E74D6B0-E570-417C-8B75-1887E13C81B5}",
       4, NombreOperationsEssai<IServiceEvaluationHistorique>()},
      {"IServiceIndisponibiliteParticipantConseil", DescriptionServiceIndisponibiliteParticipantConseil,
       "{FEAC06EA-9D4D-4029-938D-F8758E73CE65}", 8, NombreOperationsEssai<IServiceIndisponibiliteParticipantConseil>()},
      {"IServiceLiveEdu", DescriptionServiceLiveEdu, "{F22501D4-FC89-4685-B4D1-AE613E5A7BC7}", 5,
       NombreOperationsEssai<IServiceLiveEdu>()},
      {"IServiceModificationRessource", DescriptionServiceModificationRessource,
       "{739A4422-6E7A-4157-A6CB-09D59570DECB}", 8, NombreOperationsEssai<IServiceModificationRessource>()},
      {"IServiceNoteDEleve", DescriptionServiceNoteDEleve, "{0C3B71C8-C25E-4056-B9BF-B903F4872B06}", 3,
       NombreOperationsEssai<IServiceNoteDEleve>()},
      {"IServicePartition", DescriptionServicePartition, "{42B571D1-7D39-4F87-A516-84BB0797D0BF}", 10,
       NombreOperationsEssai<IServicePartition>()},
      {"IServicePrefsOptim", DescriptionServicePrefsOptim, "{93658BE7-7297-4183-A5F2-A4D966B6E703}", 5,
       NombreOperationsEssai<IServicePrefsOptim>()},
      {"IServicePrioriteRessourceGroupeDeSalles", DescriptionServicePrioriteRessourceGroupeDeSalles,
       "{B2CA5433-A7B3-4D08-9009-871AB65DB810}", 5, NombreOperationsEssai<IServicePrioriteRessourceGroupeDeSalles>()},
      {"IServicePublication", DescriptionServicePublication, "{327575B5-DF18-43E0-B2BD-0025C48DCA84}", 6,
       NombreOperationsEssai<IServicePublication>()},
      {"IServiceRelationClasseMatiere", DescriptionServiceRelationClasseMatiere,
       "{B0DBB813-0247-43FC-BBEA-5D78EEFC6691}", 7, NombreOperationsEssai<IServiceRelationClasseMatiere>()},
      {"IServiceRelationClasseMEF", DescriptionServiceRelationClasseMEF, "{14E5030D-8855-4204-982A-DBF5D9F9E611}", 4,
       NombreOperationsEssai<IServiceRelationClasseMEF>()},
      {"IServiceRelationClassePrevMEF", DescriptionServiceRelationClassePrevMEF,
       "{8113E98E-CCAA-4638-B563-863C2A362154}", 6, NombreOperationsEssai<IServiceRelationClassePrevMEF>()},
      {"IServiceRelationClasseSessionRencontre", DescriptionServiceRelationClasseSessionRencontre,
       "{C358259E-BC7C-46A3-B2B7-5A7005B48076}", 3, NombreOperationsEssai<IServiceRelationClasseSessionRencontre>()},
      {"IServiceRelationClasseSimulation", DescriptionServiceRelationClasseSimulation,
       "{771D3F3F-7911-4816-AB3A-094EACBCE018}", 2, NombreOperationsEssai<IServiceRelationClasseSimulation>()},
      {"IServiceRelationDivisionMEFGEP", DescriptionServiceRelationDivisionMEFGEP,
       "{7917AE32-50C3-4A7F-9E26-FD0CBE549203}", 3, NombreOperationsEssai<IServiceRelationDivisionMEFGEP>()},
      {"IServiceRelationEleveGEPResponsableGEP", DescriptionServiceRelationEleveGEPResponsableGEP,
       "{A640AF7B-4FB7-44E5-8C34-7CC1CA42A7EE}", 8, NombreOperationsEssai<IServiceRelationEleveGEPResponsableGEP>()},
      {"IServiceRelationEleveJeuCoefficient", DescriptionServiceRelationEleveJeuCoefficient,
       "{85690B4F-E307-4AC1-8CD6-0FF6E4FBA62B}", 6, NombreOperationsEssai<IServiceRelationEleveJeuCoefficient>()},
      {"IServiceRelationEntrepriseMetier", DescriptionServiceRelationEntrepriseMetier,
       "{CE4ED841-434A-4B47-A6C4-CEE8EB26757A}", 5, NombreOperationsEssai<IServiceRelationEntrepriseMetier>()},
      {"IServiceRelationEvaluationEleve", DescriptionServiceRelationEvaluationEleve,
       "{7C72B8D3-0597-4A80-9FF9-3D9C9763192A}", 10, NombreOperationsEssai<IServiceRelationEvaluationEleve>()},
      {"IServiceRelationGroupeComposante", DescriptionServiceRelationGroupeComposante,
       "{0CBA7556-DC3B-415D-972A-6AC22BEE77D8}", 4, NombreOperationsEssai<IServiceRelationGroupeComposante>()},
      {"IServiceRelationGroupeDivisionGEP", DescriptionServiceRelationGroupeDivisionGEP,
       "{45D56131-2D48-4FD7-86E3-0FD3CBBFDB75}", 4, NombreOperationsEssai<IServiceRelationGroupeDivisionGEP>()},
      {"IServiceRelationGroupeEleveGEP", DescriptionServiceRelationGroupeEleveGEP,
       "{627D5B76-A349-42CC-8552-18D5E3E7C081}", 4, NombreOperationsEssai<IServiceRelationGroupeEleveGEP>()},
      {"IServiceRelationMatiereEleveGEP", DescriptionServiceRelationMatiereEleveGEP,
       "{7658605A-A9BB-4068-87AC-EC0C929E89E7}", 5, 0},
      {"IServiceRelationMatiereMEFGEP", DescriptionServiceRelationMatiereMEFGEP,
       "{DC48D1B2-1B29-4F97-BD6A-89CBC8A5CF6B}", 11, NombreOperationsEssai<IServiceRelationMatiereMEFGEP>()},
      {"IServiceRelationProfMatiere", DescriptionServiceRelationProfMatiere, "{92E1911F-CCF4-43C1-8DF5-0EE8FA1383F4}",
       8, NombreOperationsEssai<IServiceRelationProfMatiere>()},
      {"IServiceRelationProfNiveau", DescriptionServiceRelationProfNiveau, "{0E1CC309-EFE9-42ED-AAE5-E9ECABCDB237}", 9,
       NombreOperationsEssai<IServiceRelationProfNiveau>()},
      {"IServiceRelationProfessionSituation", DescriptionServiceRelationProfessionSituation,
       "{9097993C-1D4B-4877-A2B8-B70A0404BB63}", 3, NombreOperationsEssai<IServiceRelationProfessionSituation>()},
      {"IServiceRelationRemplacantMatiere", DescriptionServiceRelationRemplacantMatiere,
       "{A9B3630B-3273-4658-A68B-BFA5606D4382}", 9, NombreOperationsEssai<IServiceRelationRemplacantMatiere>()},
      {"IServiceRelationRencontreResponsable", DescriptionServiceRelationRencontreResponsable,
       "{B91CA82F-D002-4E66-ABA2-728C4C6BC45C}", 4, NombreOperationsEssai<IServiceRelationRencontreResponsable>()},
      {"IServiceRelationSalles", DescriptionServiceRelationSalles, "{60117620-A6D4-4D8E-A37C-32E2F894FBD8}", 7,
       NombreOperationsEssai<IServiceRelationSalles>()},
      {"IServiceRelationTravailAFaireEleve", DescriptionServiceRelationTravailAFaireEleve,
       "{51C7C3CB-2CEE-43A2-B261-E9C772B4FC12}", 4, NombreOperationsEssai<IServiceRelationTravailAFaireEleve>()},
      {"IServiceRencontre", DescriptionServiceRencontre, "{88B8F93E-CD40-4D06-9F3A-7BF01994287C}", 36,
       NombreOperationsEssai<IServiceRencontre>()},
      {"IServiceSaisiePrecision", DescriptionServiceSaisiePrecision, "{62C68136-2ECE-4698-B06A-2E9A01DE9DC0}", 14,
       NombreOperationsEssai<IServiceSaisiePrecision>()},
      {"IServiceServiceGEP", DescriptionServiceServiceGEP, "{D411D22E-F031-4A01-AE14-FC6CE71C9DC5}", 11,
       NombreOperationsEssai<IServiceServiceGEP>()},
      {"IServiceSiegeSocial", DescriptionServiceSiegeSocial, "{4BCD9F33-5361-41FC-A5BA-97CF8218EF8A}", 22,
       NombreOperationsEssai<IServiceSiegeSocial>()},
      {"IServiceViolation", DescriptionServiceViolation, "{CEC74EF5-DC1C-4F7B-9F90-AACCA64A4F4C}", 6,
       NombreOperationsEssai<IServiceViolation>()},
  };
  for (const TCasInterfaceLot9& c : cas) VerifierInterfaceEssai(c.Nom, c.Description, c.Guid, c.NombreMethodes);
  // The full lists, in the services' slot order, counted by hand.
  const std::pair<const char*, size_t> tailles[] = {
      {"IServiceContrainteMatiereClasse", 10},
      {"IServiceCoursConseilDeClasse", 6},
      {"IServiceDisponibilite", 16},
      {"IServiceDossierMedical", 9},
      {"IServiceEvaluationHistorique", 4},
      {"IServiceIndisponibiliteParticipantConseil", 8},
      {"IServiceLiveEdu", 5},
      {"IServiceModificationRessource", 8},
      {"IServiceNoteDEleve", 3},
      {"IServicePartition", 10},
      {"IServicePrefsOptim", 5},
      {"IServicePrioriteRessourceGroupeDeSalles", 5},
      {"IServicePublication", 6},
      {"IServiceRelationClasseMatiere", 7},
      {"IServiceRelationClasseMEF", 4},
      {"IServiceRelationClassePrevMEF", 6},
      {"IServiceRelationClasseSessionRencontre", 3},
      {"IServiceRelationClasseSimulation", 2},
      {"IServiceRelationDivisionMEFGEP", 3},
      {"IServiceRelationEleveGEPResponsableGEP", 8},
      {"IServiceRelationEleveJeuCoefficient", 6},
      {"IServiceRelationEntrepriseMetier", 5},
      {"IServiceRelationEvaluationEleve", 10},
      {"IServiceRelationGroupeComposante", 4},
      {"IServiceRelationGroupeDivisionGEP", 4},
      {"IServiceRelationGroupeEleveGEP", 4},
      {"IServiceRelationMatiereEleveGEP", 0},
      {"IServiceRelationMatiereMEFGEP", 11},
      {"IServiceRelationProfMatiere", 8},
      {"IServiceRelationProfNiveau", 9},
      {"IServiceRelationProfessionSituation", 3},
      {"IServiceRelationRemplacantMatiere", 9},
      {"IServiceRelationRencontreResponsable", 4},
      {"IServiceRelationSalles", 7},
      {"IServiceRelationTravailAFaireEleve", 4},
      {"IServiceRencontre", 36},
      {"IServiceSaisiePrecision", 14},
      {"IServiceServiceGEP", 11},
      {"IServiceSiegeSocial", 22},
      {"IServiceViolation", 6},
  };
  ASSERT_EQ(std::size(tailles), std::size(cas));
  for (size_t i = 0; i < std::size(cas); ++i) {
    EXPECT_EQ(cas[i].Nom, std::string(tailles[i].first));
    EXPECT_EQ(cas[i].NombreOperations, tailles[i].second) << cas[i].Nom;
  }
  EXPECT_EQ(VersUtf8(IServiceRencontre::cOperations[32]), "Supprimer");
  EXPECT_EQ(VersUtf8(IServiceRencontre::cOperations[34]), "SupprimerTableau");
  EXPECT_EQ(VersUtf8(IServiceDisponibilite::cOperations[5]), "CopierArticle");
  EXPECT_EQ(VersUtf8(IServiceRelationSalles::cOperations[4]), "RaccrochementGroupeTableau");
}

struct TCasMethodeLot9 {
  const TDescriptionService& Description;
  int32_t Rang;
  const char* Texte;
  std::vector<std::string> Traductions;
};

TEST(DescriptionsLot9, MethodesDecrites) {
  const TCasMethodeLot9 cas[] = {
      // Both article numbers take their table from the one genre.
      {DescriptionServiceDisponibilite,
       5,
       "CopierArticle(AGenreArticle: TypeGenreArticleDispo; ANumeroArticleSrc: Cardinal; ANumeroArticleDest: "
       "Cardinal; AOption: TypeOptionOperationTableau): IResultat",
       {"ANumeroArticleSrc: numero-genre AGenreArticle TXiProfesseur, TXiClasse, TXiSalle, TXiCours",
        "ANumeroArticleDest: numero-genre AGenreArticle TXiProfesseur, TXiClasse, TXiSalle, TXiCours"}},
      {DescriptionServiceContrainteMatiereClasse,
       8,
       "SupprimerTableau(const ATableauContraintes: array of Cardinal; ASupprimerSymetrique: Boolean; AOption: "
       "TypeOptionOperationTableau): IResultat",
       {"ATableauContraintes.Elements: numero TXiContrainteMatiereClasse"}},
      {DescriptionServiceCoursConseilDeClasse,
       4,
       "ModifieEtatPlaceEtDuree(ANumeroCours: Cardinal; AEtatConseil: TypeEtatCours; APlace: Cardinal; ADuree: "
       "Cardinal)",
       {"ANumeroCours: numero TXiCours"}},
      // Whole rows of the head office and of its contact details.
      {DescriptionServiceSiegeSocial,
       19,
       "ModifierCoordonnees(ANumeroSiegeSocial: Cardinal; const ACoordonnee: TypeCoordonnees)",
       {"ANumeroSiegeSocial: numero TXiSiegeSocial", "ACoordonnee: article TXiCoordonnees"}},
      {DescriptionServiceRelationClassePrevMEF,
       1,
       "Creer(ANumeroClassePrev: Cardinal; ANumeroMEF: Cardinal; AEffectif: Cardinal; out ANumeroCree: Cardinal)",
       {"ANumeroClassePrev: numero TXiClassePrev", "ANumeroMEF: numero TXiMEF",
        "ANumeroCree: numero TXiRelationClassePrevMEF"}},
      {DescriptionServiceNoteDEleve,
       2,
       "Supprimer(ANumeroNoteDEleve: Cardinal; AAvecMAJDevoir: Boolean)",
       {"ANumeroNoteDEleve: numero TXiNoteDEleve"}},
      {DescriptionServicePartition,
       9,
       "SupprimerTableau(const ATableauPartitions: array of Cardinal; AGestionParEleve: Boolean; AOption: "
       "TypeOptionOperationTableau): IResultat",
       {"ATableauPartitions.Elements: numero TXiPartition"}},
      // A service of this program only: nothing travels, nothing is translated.
      {DescriptionServiceRelationEleveGEPResponsableGEP,
       7,
       "ModifierLienParenteTableau(const ATableauRelationsEleveGEPResponsableGEP: array of Cardinal; "
       "ANumeroLienParente: Cardinal; AOption: TypeOptionOperationTableau): IResultat",
       {}},
      {DescriptionServiceRelationEleveGEPResponsableGEP,
       0,
       "Creer(ANumeroEleveGEP: Cardinal; ANumeroResponsableGEP: Cardinal; ALienParente: Cardinal; "
       "AResponsableLegal: Cardinal; out ANumeroCree: Cardinal)",
       {}},
      {DescriptionServiceRelationEleveGEPResponsableGEP,
       3,
       "SupprimerToutesResponsableEleveGEPResponsableGEP(AOption: TypeOptionOperationTableau): IResultat",
       {}},
      // The import links of divisions, groups and pupils, whole: the "group"
      // side of a composition is an imported group, the other two numbers
      // imported divisions.
      {DescriptionServiceRelationGroupeDivisionGEP,
       1,
       "Creer(AGenreRelationRessourceGEP: TypeGenreRelationRessourceGEP; ANumeroGroupe: Cardinal; "
       "ANumeroDivisionSiPasGroupe: Cardinal; ANumeroDivision: Cardinal; out ANumeroCree: Cardinal)",
       {"ANumeroGroupe: numero TXiGroupeGEP", "ANumeroDivisionSiPasGroupe: numero TXiDivisionGEP",
        "ANumeroDivision: numero TXiDivisionGEP", "ANumeroCree: numero TXiRelationGroupeDivisionGEP"}},
      {DescriptionServiceRelationGroupeDivisionGEP,
       0,
       "CreerSurModele(var ARelationGroupeDivisionGEP: TypeRelationGroupeDivisionGEP; out ANumeroCree: Cardinal)",
       {"ARelationGroupeDivisionGEP: article TXiRelationGroupeDivisionGEP",
        "ANumeroCree: numero TXiRelationGroupeDivisionGEP"}},
      {DescriptionServiceRelationGroupeEleveGEP,
       1,
       "Creer(ANumeroEleveGEP: Cardinal; ANumeroGroupeGEP: Cardinal; out ANumeroCree: Cardinal)",
       {"ANumeroEleveGEP: numero TXiEleveGEP", "ANumeroGroupeGEP: numero TXiGroupeGEP",
        "ANumeroCree: numero TXiRelationGroupeEleveGEP"}},
      {DescriptionServiceRelationGroupeEleveGEP,
       3,
       "SupprimerTableau(const ATableauRelations: array of Cardinal; AOption: TypeOptionOperationTableau): IResultat",
       {"ATableauRelations.Elements: numero TXiRelationGroupeEleveGEP"}},
      {DescriptionServiceRelationDivisionMEFGEP,
       0,
       "Creer(ANumeroDivision: Cardinal; ANumeroMEF: Cardinal; out ANumeroCree: Cardinal)",
       {"ANumeroDivision: numero TXiDivisionGEP", "ANumeroMEF: numero TXiMEFGEP",
        "ANumeroCree: numero TXiRelationDivisionMEFGEP"}},
      {DescriptionServiceServiceGEP,
       7,
       "ModifierTraite(ANumeroServiceGEP: Cardinal; ATraite: Boolean)",
       {"ANumeroServiceGEP: numero TXiServiceGEP"}},
      // The mirror's own tables, and the school's establishments.
      {DescriptionServiceServiceGEP,
       0,
       "CreerSurModele(var AServiceGEP: TypeServiceGEP; out ANumeroCree: Cardinal)",
       {"AServiceGEP: article TXiServiceGEP", "ANumeroCree: numero TXiServiceGEP"}},
      {DescriptionServiceServiceGEP,
       4,
       "ModifierProfesseurGEPTableau(const ATableauServicesGEP: array of Cardinal; ANumeroProfesseur: Cardinal; "
       "AOption: TypeOptionOperationTableau): IResultat",
       {"ATableauServicesGEP.Elements: numero TXiServiceGEP", "ANumeroProfesseur: numero TXiProfesseurGEP"}},
      {DescriptionServiceServiceGEP,
       5,
       "ModifierDisciplineGEP(ANumeroServiceGEP: Cardinal; ANumeroDiscipline: Cardinal)",
       {"ANumeroServiceGEP: numero TXiServiceGEP", "ANumeroDiscipline: numero TXiDisciplineGEP"}},
      {DescriptionServiceServiceGEP,
       1,
       "ModifierMatiereGEP(ANumeroServiceGEP: Cardinal; ANumeroMatiere: Cardinal)",
       {"ANumeroServiceGEP: numero TXiServiceGEP", "ANumeroMatiere: numero TXiMatiereGEP"}},
      {DescriptionServiceServiceGEP,
       8,
       "ModifierEtablissement(ANumeroServiceGEP: Cardinal; ANumeroEtablissement: Cardinal)",
       {"ANumeroServiceGEP: numero TXiServiceGEP", "ANumeroEtablissement: numero TXiEtablissementBase"}},
      {DescriptionServiceServiceGEP,
       10,
       "SupprimerTableau(const ATableauServicesGEP: array of Cardinal; AOption: TypeOptionOperationTableau): "
       "IResultat",
       {"ATableauServicesGEP.Elements: numero TXiServiceGEP"}},
      // The user's table chosen by the space: none for the common, mobile
      // and administration spaces.
      {DescriptionServiceStatsUtilisateurInternet,
       0,
       "Creer(AEspace: TypeGenreEspace; ANumeroArticleEspace: Cardinal; const AConnexion: "
       "TypeTableauFixeDeDomaineJour; out ANumeroCree: Cardinal)",
       {"ANumeroArticleEspace: numero-genre AEspace nil, TXiProfesseur, TXiResponsable, TXiEleve, TXiMaitreDeStage, "
        "TXiInspecteurPedagogique, nil, nil, nil, nil, nil, nil, nil, TXiPersonnel",
        "ANumeroCree: numero TXiStatsUtilisateurInternet"}},
      {DescriptionServiceStatsUtilisateurInternet,
       1,
       "ModifierConnexion(ANumeroStatsUtilisateurInternet: Cardinal; const AConnexion: TypeTableauFixeDeDomaineJour)",
       {"ANumeroStatsUtilisateurInternet: numero TXiStatsUtilisateurInternet"}},
      {DescriptionServiceStatsPageInternet,
       1,
       "Creer(AOnglet: TypeGenreOngletInternet; AEspace: TypeGenreEspace; ADate: TDateTime; ANombreDAcces: Cardinal; "
       "ANombreDeVisualisation: Cardinal; ATempsSurPage: TDateTime; out ANumeroCree: Cardinal)",
       {"ANumeroCree: numero TXiStatsPageInternet"}},
      {DescriptionServiceLiveEdu,
       0,
       "Creer(const AEmail: string; const AMotDePasse: string; out ANumeroCree: Cardinal)",
       {"ANumeroCree: numero TXiLiveEdu"}},
      {DescriptionServiceRelationEntrepriseMetier,
       0,
       "Creer(ANumeroEntreprise: Cardinal; ANumeroMetier: Cardinal; out ANumeroCree: Cardinal)",
       {"ANumeroEntreprise: numero TXiEntreprise", "ANumeroMetier: numero TXiMetier",
        "ANumeroCree: numero TXiRelationEntrepriseMetier"}},
      // The imported options and the imported modules' subjects, whole.
      {DescriptionServiceRelationMatiereEleveGEP,
       0,
       "Creer(ARang: Cardinal; ANumeroEleveGEP: Cardinal; ANumeroMatiereGEP: Cardinal; AModaliteDElection: "
       "TypeModaliteDElection; out ANumeroCree: Cardinal)",
       {"ANumeroEleveGEP: numero TXiEleveGEP", "ANumeroMatiereGEP: numero TXiMatiereGEP",
        "ANumeroCree: numero TXiRelationMatiereEleveGEP"}},
      {DescriptionServiceRelationMatiereMEFGEP,
       10,
       "ModifierModaliteDElection(ANumeroRelationMatiereMEFGEP: Cardinal; AModaliteDElection: "
       "TypeModaliteDElection)",
       {"ANumeroRelationMatiereMEFGEP: numero TXiRelationMatiereMEFGEP"}},
      // The group and the member are rooms; the relations of both arrays
      // are relations.
      {DescriptionServiceRelationSalles,
       0,
       "CreerSurModele(var ARelationSalles: TypeRelationSalles; out ANumeroCree: Cardinal)",
       {"ARelationSalles: article TXiRelationSalles", "ANumeroCree: numero TXiRelationSalles"}},
      {DescriptionServiceRelationSalles,
       1,
       "Creer(ANumeroGroupe: Cardinal; ANumeroSalle: Cardinal; APriorite: Cardinal; out ANumeroCree: Cardinal)",
       {"ANumeroGroupe: numero TXiSalle", "ANumeroSalle: numero TXiSalle", "ANumeroCree: numero TXiRelationSalles"}},
      {DescriptionServiceRelationSalles,
       2,
       "ModifierPrioriteSalle(ANumeroRelationSalles: Cardinal; APriorite: Cardinal)",
       {"ANumeroRelationSalles: numero TXiRelationSalles"}},
      {DescriptionServiceRelationSalles,
       3,
       "MiseAJourPrioriteTableau(const ATableauRelationSalles: array of Cardinal; AOption: "
       "TypeOptionOperationTableau): IResultat",
       {"ATableauRelationSalles.Elements: numero TXiRelationSalles"}},
      {DescriptionServiceRelationSalles,
       4,
       "RaccrochementGroupeTableau(const ATableauRelationSalles: array of Cardinal; ANumeroGroupe: Cardinal; "
       "APrioriteMax: Cardinal; AOption: TypeOptionOperationTableau): IResultat",
       {"ATableauRelationSalles.Elements: numero TXiRelationSalles", "ANumeroGroupe: numero TXiSalle"}},
      {DescriptionServiceRelationSalles,
       5,
       "Supprimer(ANumeroRelationSalles: Cardinal)",
       {"ANumeroRelationSalles: numero TXiRelationSalles"}},
      {DescriptionServiceRelationSalles,
       6,
       "SupprimerTableau(const ATableauRelationsSalles: array of Cardinal; AOption: TypeOptionOperationTableau): "
       "IResultat",
       {"ATableauRelationsSalles.Elements: numero TXiRelationSalles"}},
      {DescriptionServiceRelationProfessionSituation,
       0,
       "Creer(ANumeroSituation: Cardinal; ANumeroProfession: Cardinal; out ANumeroCree: Cardinal)",
       {"ANumeroSituation: numero TXiSituation", "ANumeroProfession: numero TXiProfession",
        "ANumeroCree: numero TXiRelationProfessionSituation"}},
      {DescriptionServiceRelationProfessionSituation,
       1,
       "Supprimer(ANumeroRelationProfessionSituation: Cardinal)",
       {"ANumeroRelationProfessionSituation: numero TXiRelationProfessionSituation"}},
      {DescriptionServiceRelationProfessionSituation,
       2,
       "SupprimerTableau(const ATableauRelations: array of Cardinal; AOption: TypeOptionOperationTableau): IResultat",
       {"ATableauRelations.Elements: numero TXiRelationProfessionSituation"}},
      {DescriptionServiceRencontre,
       34,
       "SupprimerTableau(const ATableauRencontres: array of Cardinal; AOption: TypeOptionOperationTableau): IResultat",
       {"ATableauRencontres.Elements: numero TXiRencontre"}},
  };
  for (const TCasMethodeLot9& c : cas) {
    ASSERT_LT(c.Rang, c.Description.NombreMethodes) << c.Texte;
    const TDescriptionMethode& methode = c.Description.Methodes[c.Rang];
    EXPECT_EQ(TexteMethodeEssai(methode), c.Texte);
    EXPECT_EQ(TraductionsEssai(methode), c.Traductions) << c.Texte;
  }
}

TEST(DescriptionsLot9, GetterSansServiceRecense) {
  TListeProxiesServicesInvocables liste;
  EXPECT_EQ(MessageExceptionEssai([&] {
              IPtr<IServiceContrainteMatiereClasse> s;
              ServiceTrv_ContrainteMatiereClasse::ServiceContrainteMatiereClasse(&liste, s);
            }),
            u"Service non recensé {D1879DE9-3582-40E9-9D2B-819A26591A69}");
  EXPECT_EQ(MessageExceptionEssai([&] {
              IPtr<IServiceRencontre> s;
              ServiceTrv_Rencontre::ServiceRencontre(&liste, s);
            }),
            u"Service non recensé {88B8F93E-CD40-4D06-9F3A-7BF01994287C}");
  EXPECT_EQ(MessageExceptionEssai([&] {
              IPtr<IServiceRelationSalles> s;
              ServiceTrv_RelationSalles::ServiceRelationSalles(&liste, s);
            }),
            u"Service non recensé {60117620-A6D4-4D8E-A37C-32E2F894FBD8}");
  EXPECT_EQ(MessageExceptionEssai([&] {
              IPtr<IServiceLiveEdu> s;
              ServiceCP_LiveEdu::ServiceLiveEdu(nullptr, s);
            }),
            u"Service non recensé {F22501D4-FC89-4685-B4D1-AE613E5A7BC7}");
}

// ---- calls through the stubs

class TCoursConseilLot9 final : public TObjetInterfacable, public IServiceCoursConseilDeClasse {
 public:
  TCoursConseilLot9() : TObjetInterfacable(true) {}
  IPtr<IResultat> DepositionnerTableau(TOpenArray<uint32_t> ATableauCours,
                                       TypeOptionOperationTableau AOption) override {
    Journal.push_back("DepositionnerTableau(" + std::to_string(ATableauCours.Length()) + "," + std::to_string(AOption) +
                      ")");
    return nullptr;
  }
  void ModifieEtatPlaceEtDuree(uint32_t ANumeroCours, TypeEtatCours AEtatConseil, uint32_t APlace,
                               uint32_t ADuree) override {
    Journal.push_back("ModifieEtatPlaceEtDuree(" + std::to_string(ANumeroCours) + "," +
                      std::to_string(static_cast<int>(AEtatConseil)) + "," + std::to_string(APlace) + "," +
                      std::to_string(ADuree) + ")");
  }
  std::vector<std::string> Journal;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TCoursConseilLot9, IServiceCoursConseilDeClasse>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

TEST(DescriptionsLot9, CoursDeConseilParLeStub) {
  auto* cours = new TCoursConseilLot9();
  IPtr<IInterface> implementation(cours->CommeInterface());
  IPtr<TAppelServiceEssai> appel(
      new TAppelServiceEssai(DescriptionServiceCoursConseilDeClasse, implementation.get(), true));
  IPtr<IServiceCoursConseilDeClasse> service = InterfaceComme<IServiceCoursConseilDeClasse>(appel->CommeInterface());
  ASSERT_TRUE(service);

  EXPECT_EQ(service->DepositionnerTableau({3, 4, 8}, OOT_ContinuerSiErreurRetourSucces), nullptr);
  service->ModifieEtatPlaceEtDuree(6, static_cast<TypeEtatCours>(1), 12, 2);
  // Not given by the implementation: the abstract-operation error comes back.
  EXPECT_THROW(service->Verrouiller(6), Exception);
  EXPECT_EQ(appel->Slots, (std::vector<int32_t>{1, 4, 3}));
  EXPECT_EQ(cours->Journal,
            (std::vector<std::string>{"DepositionnerTableau(3,2)", "ModifieEtatPlaceEtDuree(6,1,12,2)"}));
}

class TDisponibiliteLot9 final : public TObjetInterfacable, public IServiceDisponibilite {
 public:
  TDisponibiliteLot9() : TObjetInterfacable(true) {}
  IPtr<IResultat> CopierArticle(TypeGenreArticleDispo AGenreArticle, uint32_t ANumeroArticleSrc,
                                uint32_t ANumeroArticleDest, TypeOptionOperationTableau AOption) override {
    Journal.push_back("CopierArticle(" + std::to_string(AGenreArticle) + "," + std::to_string(ANumeroArticleSrc) + "," +
                      std::to_string(ANumeroArticleDest) + "," + std::to_string(AOption) + ")");
    return nullptr;
  }
  IPtr<IResultat> SupprimerTableau(TOpenArray<uint32_t> ATableauDisponibilites,
                                   TypeOptionOperationTableau AOption) override {
    std::string texte = "SupprimerTableau(";
    for (uint32_t n : ATableauDisponibilites) texte += std::to_string(n) + ";";
    Journal.push_back(texte + std::to_string(AOption) + ")");
    return nullptr;
  }
  std::vector<std::string> Journal;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TDisponibiliteLot9, IServiceDisponibilite>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

TEST(DescriptionsLot9, DisponibilitesParLeStub) {
  auto* disponibilites = new TDisponibiliteLot9();
  IPtr<IInterface> implementation(disponibilites->CommeInterface());
  IPtr<TAppelServiceEssai> appel(new TAppelServiceEssai(DescriptionServiceDisponibilite, implementation.get(), true));
  IPtr<IServiceDisponibilite> service = InterfaceComme<IServiceDisponibilite>(appel->CommeInterface());
  ASSERT_TRUE(service);

  EXPECT_EQ(service->CopierArticle(GA_Classe, 1, 14, OOT_ContinuerSiErreur), nullptr);
  EXPECT_EQ(service->SupprimerTableau({}, OOT_AnnulerSiErreur), nullptr);
  EXPECT_EQ(service->SupprimerTableau({5, 2}, OOT_AnnulerSiErreur), nullptr);
  EXPECT_EQ(appel->Slots, (std::vector<int32_t>{5, 15, 15}));
  EXPECT_EQ(disponibilites->Journal,
            (std::vector<std::string>{"CopierArticle(1,1,14,1)", "SupprimerTableau(0)", "SupprimerTableau(5;2;0)"}));
}

}  // namespace DescriptionsLot9Test
