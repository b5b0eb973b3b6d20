// The generated service interfaces: each one's GUID and declared method
// count against the expectations written here by hand, the registry of
// descriptions, and the getters' refusal of a list without the service.
#include <gtest/gtest.h>

#include <string>

#include "datacore/ListeProxiesServicesInvocables.h"
#include "platform/Exceptions.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceGestionLiveEdu.h"
#include "services/interfaces/ServiceTrv_AbsenceRessource.h"
#include "services/interfaces/ServiceTrv_Appreciation.h"
#include "services/interfaces/ServiceTrv_BasesProfesseurs.h"
#include "services/interfaces/ServiceTrv_CahierDeTexte.h"
#include "services/interfaces/ServiceTrv_Communication.h"
#include "services/interfaces/ServiceTrv_ConseilDeClasse.h"
#include "services/interfaces/ServiceTrv_Correspondance.h"
#include "services/interfaces/ServiceTrv_Dispense.h"
#include "services/interfaces/ServiceTrv_DocumentJoint.h"
#include "services/interfaces/ServiceTrv_Entreprise.h"
#include "services/interfaces/ServiceTrv_Evaluation.h"
#include "services/interfaces/ServiceTrv_Historique.h"
#include "services/interfaces/ServiceTrv_InformationBase.h"
#include "services/interfaces/ServiceTrv_InternetEvenement.h"
#include "services/interfaces/ServiceTrv_InternetInfosDiverses.h"
#include "services/interfaces/ServiceTrv_InternetRelationRepasAliment.h"
#include "services/interfaces/ServiceTrv_InternetRepas.h"
#include "services/interfaces/ServiceTrv_InternetReponseQuest.h"
#include "services/interfaces/ServiceTrv_JourFerie.h"
#include "services/interfaces/ServiceTrv_LettreEnvoyee.h"
#include "services/interfaces/ServiceTrv_OffreDeStage.h"
#include "services/interfaces/ServiceTrv_Option.h"
#include "services/interfaces/ServiceTrv_Orientation.h"
#include "services/interfaces/ServiceTrv_OrientationEleve.h"
#include "services/interfaces/ServiceTrv_ParametresAnnee.h"
#include "services/interfaces/ServiceTrv_RelationEleveService.h"
#include "services/interfaces/ServiceTrv_RelationEtablissementLV1.h"
#include "services/interfaces/ServiceTrv_RelationNiveauMetaMatiere.h"
#include "services/interfaces/ServiceTrv_RelationOrientationEtablissement.h"
#include "services/interfaces/ServiceTrv_RelationOrientationNiveau.h"
#include "services/interfaces/ServiceTrv_RelationPeriodeNotationEleve.h"
#include "services/interfaces/ServiceTrv_RelationSpecialiteOption.h"
#include "services/interfaces/ServiceTrv_SessionDeStage.h"
#include "services/interfaces/ServiceTrv_Specialite.h"
#include "services/interfaces/ServiceTrv_Stage.h"
#include "services/interfaces/ServiceTrv_StatsPageInternet.h"
#include "services/interfaces/ServiceTrv_StatsUtilisateurInternet.h"
#include "services/interfaces/ServiceUTI_ProfilServeur.h"
#include "services/interfaces/Service_MessagesALire.h"
#include "services/interfaces/tests/DescriptionsEssai.h"

namespace ServicesInterfacesTest {

struct TCasInterface {
  const char* Nom;
  const TDescriptionService& Description;
  const char* Guid;
  int32_t NombreMethodes;
};

TEST(ServicesInterfaces, GuidsEtMethodesDeclarees) {
  DeclarerServicesInterfaces();
  const TCasInterface cas[] = {
      {"IServiceAbsenceRessource", DescriptionServiceAbsenceRessource, "{0D7E75D0-0C72-40EF-A4FD-DDF37B3E2FA2}", 18},
      {"IServiceAppreciation", DescriptionServiceAppreciation, "{573B8596-E97E-421C-B832-377AF69FEBBD}", 7},
      {"IServiceBasesProfesseurs", DescriptionServiceBasesProfesseurs, "{47BAA4F7-1517-4B44-82EA-9DF3C68B8FC3}", 5},
      {"IServiceCahierDeTexte", DescriptionServiceCahierDeTexte, "{73E51E15-20FC-4FD7-89D8-B32B92FE0063}", 13},
      {"IServiceConseilDeClasse", DescriptionServiceConseilDeClasse, "{450E046B-6AD4-4F70-B70A-7A02B95CAEF3}", 20},
      {"IServiceCorrespondance", DescriptionServiceCorrespondance, "{A1F92665-F4DF-478E-AA17-965F920F1584}", 3},
      {"IServiceDispense", DescriptionServiceDispense, "{F4D155C6-3590-4A31-8CA8-BC0234170410}", 4},
      {"IServiceDocumentJoint", DescriptionServiceDocumentJoint, "{0B3ACFAB-2DF0-4805-AE59-B9DCFF021167}", 8},
      {"IServiceDocumentJointServeur", DescriptionServiceDocumentJointServeur, "{4F8719F6-7C34-4F8E-B097-EB615D057844}",
       1},
      {"IServiceEntreprise", DescriptionServiceEntreprise, "{203FBE87-E62A-406A-82CD-861A5E9AE3D4}", 38},
      {"IServiceEvaluation", DescriptionServiceEvaluation, "{7DCD553A-50F2-4783-AE5A-0A8BA0CC7B7A}", 12},
      {"IServiceGestionLiveEdu", DescriptionServiceGestionLiveEdu, "{EF0E367C-619D-4227-8F36-A85FE6AC35A5}", 1},
      {"IServiceHistorique", DescriptionServiceHistorique, "{E9419A38-01D0-4547-A359-21897F1D384A}", 12},
      {"IServiceInformationBase", DescriptionServiceInformationBase, "{51D72BD2-ACA3-4A1D-9FBD-B98A734D3026}", 6},
      {"IServiceInternetEvenement", DescriptionServiceInternetEvenement, "{8C7BF32A-4741-404B-B087-4B1D3C563732}", 16},
      {"IServiceInternetInfosDiverses", DescriptionServiceInternetInfosDiverses,
       "{337F2A76-332B-4121-8041-7FBCE30B1BE4}", 16},
      {"IServiceInternetRelationRepasAliment", DescriptionServiceInternetRelationRepasAliment,
       "{824A86E6-48B2-42E9-A2FE-A02D7143FD7B}", 5},
      {"IServiceInternetRepas", DescriptionServiceInternetRepas, "{9A714FA5-B16D-4D81-99A9-C9D89A2AEBC2}", 6},
      {"IServiceInternetReponseQuest", DescriptionServiceInternetReponseQuest, "{7C104624-D25E-4027-B305-498C12B9515F}",
       8},
      {"IServiceJourFerie", DescriptionServiceJourFerie, "{C6ABD3EB-E2B2-4936-8C66-5DD43981D34A}", 13},
      {"IServiceLettreEnvoyeeLocal", DescriptionServiceLettreEnvoyeeLocal, "{556EE6EB-DBEB-4F32-9FEF-FB53F8F9E933}", 1},
      {"IServiceMessagesALire", DescriptionServiceMessagesALire, "{8DA8F28B-94E7-4EF8-B2A5-5D2520CB9059}", 2},
      {"IServiceOffreDeStage", DescriptionServiceOffreDeStage, "{9FAE295B-341A-41B3-8470-1271532F83DE}", 9},
      {"IServiceOption", DescriptionServiceOption, "{594F6BB7-4E53-4A37-A738-6BE65148A60A}", 4},
      {"IServiceOrientation", DescriptionServiceOrientation, "{A30E0AF4-866A-45CA-9A09-21F69F4C0D9D}", 4},
      {"IServiceOrientationEleve", DescriptionServiceOrientationEleve, "{1B3CA107-00A6-4DFA-9ABE-EB024AA486B5}", 6},
      {"IServiceParametresAnnee", DescriptionServiceParametresAnnee, "{460FA07D-A477-4DE2-82CE-FE09F1DA631C}", 11},
      {"IServiceProfilServeur", DescriptionServiceProfilServeur, "{3EFE287E-A0DB-49B0-AC54-F5AD6AF3D4C0}", 0},
      {"IServiceRelationEleveService", DescriptionServiceRelationEleveService, "{67A2DCBB-7423-4850-B15C-F11236E5B95C}",
       5},
      {"IServiceRelationEtablissementLV1", DescriptionServiceRelationEtablissementLV1,
       "{651FFA45-4B0D-498C-82B9-15E57C283CF1}", 4},
      {"IServiceRelationNiveauMetaMatiere", DescriptionServiceRelationNiveauMetaMatiere,
       "{A6AB9E49-E747-4201-BFB7-3F3F29CF513D}", 3},
      {"IServiceRelationOrientationEtablissement", DescriptionServiceRelationOrientationEtablissement,
       "{5E4B68B5-02CE-4DD7-8E29-81C6702F7731}", 4},
      {"IServiceRelationOrientationNiveau", DescriptionServiceRelationOrientationNiveau,
       "{5650693F-D055-4DB6-A604-268DDE2B32B3}", 5},
      {"IServiceRelationPeriodeNotationEleve", DescriptionServiceRelationPeriodeNotationEleve,
       "{5EE5FFB6-B750-487B-AA41-E77F726ABF61}", 7},
      {"IServiceRelationSpecialiteOption", DescriptionServiceRelationSpecialiteOption,
       "{E5C4ECE9-F9A4-4730-942C-D220C55F440C}", 2},
      {"IServiceSessionDeStage", DescriptionServiceSessionDeStage, "{F8EF4760-BF0A-4516-8F59-5FA9AEAC68DB}", 7},
      {"IServiceSpecialite", DescriptionServiceSpecialite, "{467A8837-B8BB-4319-B946-892B8937073B}", 5},
      {"IServiceStage", DescriptionServiceStage, "{4BC54337-7396-4C0E-A214-8122248214E7}", 13},
      {"IServiceStatsPageInternet", DescriptionServiceStatsPageInternet, "{0AF5C0B3-C76E-4676-8822-9BCFBF72C76E}", 4},
      {"IServiceStatsUtilisateurInternet", DescriptionServiceStatsUtilisateurInternet,
       "{B554403F-3188-4520-B87E-DC393DB06555}", 3},
      {"IServiceCommunication", DescriptionServiceCommunication, "{757D564F-6E98-44B4-84F6-220B9E46F888}", 8},
  };
  for (const TCasInterface& c : cas) VerifierInterfaceEssai(c.Nom, c.Description, c.Guid, c.NombreMethodes);
}

TEST(ServicesInterfaces, GetterSansServiceRecense) {
  TListeProxiesServicesInvocables liste;
  EXPECT_EQ(MessageExceptionEssai([&] {
              IPtr<IServiceAbsenceRessource> s;
              ServiceTrv_AbsenceRessource::ServiceAbsenceRessource(&liste, s);
            }),
            u"Service non recensé {0D7E75D0-0C72-40EF-A4FD-DDF37B3E2FA2}");
  EXPECT_EQ(MessageExceptionEssai([&] {
              IPtr<IServiceBasesProfesseurs> s;
              ServiceTrv_BasesProfesseurs::ServiceBasesProfesseurs(&liste, s);
            }),
            u"Service non recensé {47BAA4F7-1517-4B44-82EA-9DF3C68B8FC3}");
  EXPECT_EQ(MessageExceptionEssai([&] {
              IPtr<IServiceCahierDeTexte> s;
              ServiceTrv_CahierDeTexte::ServiceCahierDeTexte(&liste, s);
            }),
            u"Service non recensé {73E51E15-20FC-4FD7-89D8-B32B92FE0063}");
  EXPECT_EQ(MessageExceptionEssai([&] {
              IPtr<IServiceConseilDeClasse> s;
              ServiceTrv_ConseilDeClasse::ServiceConseilDeClasse(&liste, s);
            }),
            u"Service non recensé {450E046B-6AD4-4F70-B70A-7A02B95CAEF3}");
  EXPECT_EQ(MessageExceptionEssai([&] {
              IPtr<IServiceCorrespondance> s;
              ServiceTrv_Correspondance::ServiceCorrespondance(&liste, s);
            }),
            u"Service non recensé {A1F92665-F4DF-478E-AA17-965F920F1584}");
  EXPECT_EQ(MessageExceptionEssai([&] {
              IPtr<IServiceDispense> s;
              ServiceTrv_Dispense::ServiceDispense(&liste, s);
            }),
            u"Service non recensé {F4D155C6-3590-4A31-8CA8-BC0234170410}");
  EXPECT_EQ(MessageExceptionEssai([&] {
              IPtr<IServiceDocumentJoint> s;
              ServiceTrv_DocumentJoint::ServiceDocumentJoint(&liste, s);
            }),
            u"Service non recensé {0B3ACFAB-2DF0-4805-AE59-B9DCFF021167}");
  EXPECT_EQ(MessageExceptionEssai([&] {
              IPtr<IServiceEntreprise> s;
              ServiceTrv_Entreprise::ServiceEntreprise(&liste, s);
            }),
            u"Service non recensé {203FBE87-E62A-406A-82CD-861A5E9AE3D4}");
  EXPECT_EQ(MessageExceptionEssai([&] {
              IPtr<IServiceEvaluation> s;
              ServiceTrv_Evaluation::ServiceEvaluation(&liste, s);
            }),
            u"Service non recensé {7DCD553A-50F2-4783-AE5A-0A8BA0CC7B7A}");
  EXPECT_EQ(MessageExceptionEssai([&] {
              IPtr<IServiceGestionLiveEdu> s;
              ServiceGestionLiveEdu::ServiceGestionLiveEdu(&liste, s);
            }),
            u"Service non recensé {EF0E367C-619D-4227-8F36-A85FE6AC35A5}");
  EXPECT_EQ(MessageExceptionEssai([&] {
              IPtr<IServiceInformationBase> s;
              ServiceTrv_InformationBase::ServiceInformationBase(&liste, s);
            }),
            u"Service non recensé {51D72BD2-ACA3-4A1D-9FBD-B98A734D3026}");
  EXPECT_EQ(MessageExceptionEssai([&] {
              IPtr<IServiceInternetEvenement> s;
              ServiceTrv_InternetEvenement::ServiceInternetEvenement(&liste, s);
            }),
            u"Service non recensé {8C7BF32A-4741-404B-B087-4B1D3C563732}");
  EXPECT_EQ(MessageExceptionEssai([&] {
              IPtr<IServiceInternetInfosDiverses> s;
              ServiceTrv_InternetInfosDiverses::ServiceInternetInfosDiverses(&liste, s);
            }),
            u"Service non recensé {337F2A76-332B-4121-8041-7FBCE30B1BE4}");
  EXPECT_EQ(MessageExceptionEssai([&] {
              IPtr<IServiceInternetRelationRepasAliment> s;
              ServiceTrv_InternetRelationRepasAliment::ServiceInternetRelationRepasAliment(&liste, s);
            }),
            u"Service non recensé {824A86E6-48B2-42E9-A2FE-A02D7143FD7B}");
  EXPECT_EQ(MessageExceptionEssai([&] {
              IPtr<IServiceInternetRepas> s;
              ServiceTrv_InternetRepas::ServiceInternetRepas(&liste, s);
            }),
            u"Service non recensé {9A714FA5-B16D-4D81-99A9-C9D89A2AEBC2}");
  EXPECT_EQ(MessageExceptionEssai([&] {
              IPtr<IServiceInternetReponseQuest> s;
              ServiceTrv_InternetReponseQuest::ServiceInternetReponseQuest(&liste, s);
            }),
            u"Service non recensé {7C104624-D25E-4027-B305-498C12B9515F}");
  EXPECT_EQ(MessageExceptionEssai([&] {
              IPtr<IServiceJourFerie> s;
              ServiceTrv_JourFerie::ServiceJourFerie(&liste, s);
            }),
            u"Service non recensé {C6ABD3EB-E2B2-4936-8C66-5DD43981D34A}");
  EXPECT_EQ(MessageExceptionEssai([&] {
              IPtr<IServiceLettreEnvoyeeLocal> s;
              ServiceTrv_LettreEnvoyee::ServiceLettreEnvoyeeLocal(&liste, s);
            }),
            u"Service non recensé {556EE6EB-DBEB-4F32-9FEF-FB53F8F9E933}");
  EXPECT_EQ(MessageExceptionEssai([&] {
              IPtr<IServiceMessagesALire> s;
              Service_MessagesALire::ServiceMessagesALire(&liste, s);
            }),
            u"Service non recensé {8DA8F28B-94E7-4EF8-B2A5-5D2520CB9059}");
  EXPECT_EQ(MessageExceptionEssai([&] {
              IPtr<IServiceOffreDeStage> s;
              ServiceTrv_OffreDeStage::ServiceOffreDeStage(&liste, s);
            }),
            u"Service non recensé {9FAE295B-341A-41B3-8470-1271532F83DE}");
  EXPECT_EQ(MessageExceptionEssai([&] {
              IPtr<IServiceOrientation> s;
              ServiceTrv_Orientation::ServiceOrientation(&liste, s);
            }),
            u"Service non recensé {A30E0AF4-866A-45CA-9A09-21F69F4C0D9D}");
  EXPECT_EQ(MessageExceptionEssai([&] {
              IPtr<IServiceParametresAnnee> s;
              ServiceTrv_ParametresAnnee::ServiceParametresAnnee(&liste, s);
            }),
            u"Service non recensé {460FA07D-A477-4DE2-82CE-FE09F1DA631C}");
  EXPECT_EQ(MessageExceptionEssai([&] {
              IPtr<IServiceProfilServeur> s;
              ServiceUTI_ProfilServeur::ServiceProfilServeur(&liste, s);
            }),
            u"Service non recensé {3EFE287E-A0DB-49B0-AC54-F5AD6AF3D4C0}");
  EXPECT_EQ(MessageExceptionEssai([&] {
              IPtr<IServiceRelationEleveService> s;
              ServiceTrv_RelationEleveService::ServiceRelationEleveService(&liste, s);
            }),
            u"Service non recensé {67A2DCBB-7423-4850-B15C-F11236E5B95C}");
  EXPECT_EQ(MessageExceptionEssai([&] {
              IPtr<IServiceRelationEtablissementLV1> s;
              ServiceTrv_RelationEtablissementLV1::ServiceRelationEtablissementLV1(&liste, s);
            }),
            u"Service non recensé {651FFA45-4B0D-498C-82B9-15E57C283CF1}");
  EXPECT_EQ(MessageExceptionEssai([&] {
              IPtr<IServiceRelationNiveauMetaMatiere> s;
              ServiceTrv_RelationNiveauMetaMatiere::ServiceRelationNiveauMetaMatiere(&liste, s);
            }),
            u"Service non recensé {A6AB9E49-E747-4201-BFB7-3F3F29CF513D}");
  EXPECT_EQ(MessageExceptionEssai([&] {
              IPtr<IServiceRelationOrientationEtablissement> s;
              ServiceTrv_RelationOrientationEtablissement::ServiceRelationOrientationEtablissement(&liste, s);
            }),
            u"Service non recensé {5E4B68B5-02CE-4DD7-8E29-81C6702F7731}");
  EXPECT_EQ(MessageExceptionEssai([&] {
              IPtr<IServiceRelationOrientationNiveau> s;
              ServiceTrv_RelationOrientationNiveau::ServiceRelationOrientationNiveau(&liste, s);
            }),
            u"Service non recensé {5650693F-D055-4DB6-A604-268DDE2B32B3}");
  EXPECT_EQ(MessageExceptionEssai([&] {
              IPtr<IServiceRelationPeriodeNotationEleve> s;
              ServiceTrv_RelationPeriodeNotationEleve::ServiceRelationPeriodeNotationEleve(&liste, s);
            }),
            u"Service non recensé {5EE5FFB6-B750-487B-AA41-E77F726ABF61}");
  EXPECT_EQ(MessageExceptionEssai([&] {
              IPtr<IServiceRelationSpecialiteOption> s;
              ServiceTrv_RelationSpecialiteOption::ServiceRelationSpecialiteOption(&liste, s);
            }),
            u"Service non recensé {E5C4ECE9-F9A4-4730-942C-D220C55F440C}");
  EXPECT_EQ(MessageExceptionEssai([&] {
              IPtr<IServiceSessionDeStage> s;
              ServiceTrv_SessionDeStage::ServiceSessionDeStage(&liste, s);
            }),
            u"Service non recensé {F8EF4760-BF0A-4516-8F59-5FA9AEAC68DB}");
  EXPECT_EQ(MessageExceptionEssai([&] {
              IPtr<IServiceSpecialite> s;
              ServiceTrv_Specialite::ServiceSpecialite(&liste, s);
            }),
            u"Service non recensé {467A8837-B8BB-4319-B946-892B8937073B}");
  EXPECT_EQ(MessageExceptionEssai([&] {
              IPtr<IServiceStage> s;
              ServiceTrv_Stage::ServiceStage(&liste, s);
            }),
            u"Service non recensé {4BC54337-7396-4C0E-A214-8122248214E7}");
  EXPECT_EQ(MessageExceptionEssai([&] {
              IPtr<IServiceStatsPageInternet> s;
              ServiceTrv_StatsPageInternet::ServiceStatsPageInternet(&liste, s);
            }),
            u"Service non recensé {0AF5C0B3-C76E-4676-8822-9BCFBF72C76E}");
  EXPECT_EQ(MessageExceptionEssai([&] {
              IPtr<IServiceStatsUtilisateurInternet> s;
              ServiceTrv_StatsUtilisateurInternet::ServiceStatsUtilisateurInternet(&liste, s);
            }),
            u"Service non recensé {B554403F-3188-4520-B87E-DC393DB06555}");
}

}  // namespace ServicesInterfacesTest
