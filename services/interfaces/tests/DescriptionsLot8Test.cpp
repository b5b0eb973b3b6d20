// The service interfaces of the next-year forecast, of the administrative
// import's mirrors and of a few relation tables, which the correctors call
// through their guarded operations: each one's GUID and declared methods
// against the expectations written here by hand from the services'
// declarations, the parameters and translations of the telling methods
// (numbers by genre, open arrays, records, out numbers, a local-only
// service without translation), and the getters' refusal of a list
// without the service.
#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "datacore/ListeProxiesServicesInvocables.h"
#include "platform/Exceptions.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_DivisionGEP.h"
#include "services/interfaces/ServiceTrv_EleveGEP.h"
#include "services/interfaces/ServiceTrv_EleveGEP_Direct.h"
#include "services/interfaces/ServiceTrv_GroupeGEP.h"
#include "services/interfaces/ServiceTrv_MEFGEP.h"
#include "services/interfaces/ServiceTrv_ModaliteGEP.h"
#include "services/interfaces/ServiceTrv_ProfesseurGEP.h"
#include "services/interfaces/ServiceTrv_ProfesseurPrevisionnel.h"
#include "services/interfaces/ServiceTrv_RelationDisciplineStructurePRV.h"
#include "services/interfaces/ServiceTrv_RelationDivisionMEFGEP.h"
#include "services/interfaces/ServiceTrv_RelationEleveGEPResponsableGEP.h"
#include "services/interfaces/ServiceTrv_RelationEntrepriseMetier.h"
#include "services/interfaces/ServiceTrv_RelationEtablissementLV1.h"
#include "services/interfaces/ServiceTrv_RelationFamille.h"
#include "services/interfaces/ServiceTrv_RelationGroupeDivisionGEP.h"
#include "services/interfaces/ServiceTrv_RelationGroupeEleveGEP.h"
#include "services/interfaces/ServiceTrv_RelationInspecteurDiscipline.h"
#include "services/interfaces/ServiceTrv_RelationMatiereEleveGEP.h"
#include "services/interfaces/ServiceTrv_RelationMatiereMEF.h"
#include "services/interfaces/ServiceTrv_RelationMatiereMEFGEP.h"
#include "services/interfaces/ServiceTrv_RelationOptionEtablissement.h"
#include "services/interfaces/ServiceTrv_RelationOrientationEtablissement.h"
#include "services/interfaces/ServiceTrv_RelationOrientationNiveau.h"
#include "services/interfaces/ServiceTrv_RelationProfAHE.h"
#include "services/interfaces/ServiceTrv_RelationProfPoleDisciplinaire.h"
#include "services/interfaces/ServiceTrv_RelationProfesseurPrevisionnel.h"
#include "services/interfaces/ServiceTrv_RelationProfesseurProfesseurGEP.h"
#include "services/interfaces/ServiceTrv_RelationProfsIncompatibles.h"
#include "services/interfaces/ServiceTrv_RelationProgressionProfesseur.h"
#include "services/interfaces/ServiceTrv_RelationRelationsMatiereMEF.h"
#include "services/interfaces/ServiceTrv_RelationServicePrevisionnelMatiereMEF.h"
#include "services/interfaces/ServiceTrv_RelationServicesPrevisionnels.h"
#include "services/interfaces/ServiceTrv_RelationSessionDeStageRessource.h"
#include "services/interfaces/ServiceTrv_RelationSessionRencontreProfSalle.h"
#include "services/interfaces/ServiceTrv_RelationSpecialiteEtablissement.h"
#include "services/interfaces/ServiceTrv_RelationStructureMatiereMEF.h"
#include "services/interfaces/ServiceTrv_RelationStructureServiceClassePrev.h"
#include "services/interfaces/ServiceTrv_ResponsableGEP.h"
#include "services/interfaces/ServiceTrv_SalleGEP.h"
#include "services/interfaces/ServiceTrv_ServiceGEP.h"
#include "services/interfaces/ServiceTrv_ServicePrevisionnel.h"
#include "services/interfaces/ServiceTrv_SousFamille.h"
#include "services/interfaces/ServiceTrv_StructureClassePrev.h"
#include "services/interfaces/ServiceTrv_StructurePRV.h"
#include "services/interfaces/tests/DescriptionsEssai.h"

namespace DescriptionsLot8Test {

TEST(DescriptionsLot8, GuidsEtMethodesDeclarees) {
  DeclarerServicesInterfaces();
  VerifierInterfacesEssai({
      // Whole: every method in slot order.
      {"IServiceProfesseurPrevisionnel", DescriptionServiceProfesseurPrevisionnel,
       "{6CDE1A2C-B153-4CDB-85BC-26B51D1B0EBC}", 25},
      {"IServiceProfesseurGEP", DescriptionServiceProfesseurGEP, "{136B2BC1-DB5A-4A70-A113-3CA320F47A46}", 9},
      {"IServiceServicePrevisionnel", DescriptionServiceServicePrevisionnel, "{76FC294B-8092-464C-A53E-8FBB0F46B77B}",
       39},
      {"IServiceRelationMatiereMEF", DescriptionServiceRelationMatiereMEF, "{9DBEB487-DF9B-487C-8907-AE668991927B}",
       30},
      {"IServiceRelationRelationsMatiereMEF", DescriptionServiceRelationRelationsMatiereMEF,
       "{97DC1C6C-3E25-4044-86EC-FD402FA000E6}", 3},
      {"IServiceRelationStructureMatiereMEF", DescriptionServiceRelationStructureMatiereMEF,
       "{93E9A5B1-D0B6-4D05-B4F2-697FB2806350}", 7},
      {"IServiceStructurePRV", DescriptionServiceStructurePRV, "{F0771858-9D35-4085-A0C3-90E5C10DDB60}", 18},
      {"IServiceRelationProfesseurProfesseurGEP", DescriptionServiceRelationProfesseurProfesseurGEP,
       "{E753B1D7-3F08-4AB0-BAF1-978FB9396E0E}", 6},
      {"IServiceResponsableGEP", DescriptionServiceResponsableGEP, "{23ABD12F-F3D6-4EEA-AE9F-0F9BA35F5F75}", 26},
      {"IServiceSalleGEP", DescriptionServiceSalleGEP, "{B9ABBA79-DAD9-4FB5-A845-2D789CD2CC18}", 5},
      {"IServiceRelationServicesPrevisionnels", DescriptionServiceRelationServicesPrevisionnels,
       "{ADC70AE4-6A76-415B-95B3-C96EA8FDF094}", 4},
      {"IServiceRelationServicePrevisionnelMatiereMEF", DescriptionServiceRelationServicePrevisionnelMatiereMEF,
       "{1A5676DC-6C76-4DD5-B87B-CEBB1AE3B0AB}", 5},
      {"IServiceRelationStructureServiceClassePrev", DescriptionServiceRelationStructureServiceClassePrev,
       "{94591D7B-16ED-42D3-9B13-E735F6F0EE61}", 4},
      {"IServiceStructureClassePrev", DescriptionServiceStructureClassePrev, "{3889E2EA-50CF-4D4D-95D8-29986C72F204}",
       12},
      {"IServiceRelationSessionDeStageRessource", DescriptionServiceRelationSessionDeStageRessource,
       "{B39B54F8-9420-4375-98F2-F6719B12E2B6}", 5},
      {"IServiceRelationDisciplineStructurePRV", DescriptionServiceRelationDisciplineStructurePRV,
       "{5D8ABAA7-A238-4B6A-9607-B008E95CB508}", 5},
      {"IServiceRelationInspecteurDiscipline", DescriptionServiceRelationInspecteurDiscipline,
       "{37040669-C37E-43B5-BF97-A8FE91F425CF}", 4},
      {"IServiceRelationOptionEtablissement", DescriptionServiceRelationOptionEtablissement,
       "{DC2E63F0-1165-4B8C-A7D8-08AFE7495B04}", 3},
      {"IServiceRelationSpecialiteEtablissement", DescriptionServiceRelationSpecialiteEtablissement,
       "{466BCA5D-84DE-4D32-81ED-9DCF591D79B1}", 2},
      {"IServiceRelationProfAHE", DescriptionServiceRelationProfAHE, "{B87B4740-5939-4C16-AE87-9DC7BBAC00FD}", 5},
      {"IServiceRelationProfesseurPrevisionnel", DescriptionServiceRelationProfesseurPrevisionnel,
       "{69B556DE-F65D-4E80-9695-06D8325061A6}", 3},
      {"IServiceRelationProfPoleDisciplinaire", DescriptionServiceRelationProfPoleDisciplinaire,
       "{CFBA04D8-D7CE-4658-965B-7F4A39F58054}", 3},
      {"IServiceRelationProfsIncompatibles", DescriptionServiceRelationProfsIncompatibles,
       "{E411D22B-DC32-4BBC-A93F-E15F5C551EE9}", 3},
      {"IServiceRelationProgressionProfesseur", DescriptionServiceRelationProgressionProfesseur,
       "{3711390F-8D5D-45FC-9C43-71B09CA31120}", 3},
      {"IServiceRelationSessionRencontreProfSalle", DescriptionServiceRelationSessionRencontreProfSalle,
       "{F67406AD-C152-49B5-B608-6522E4F97182}", 5},
      {"IServiceRelationFamille", DescriptionServiceRelationFamille, "{F18DA70A-727D-42B2-A5F6-F686E26035AC}", 5},
      {"IServiceSousFamille", DescriptionServiceSousFamille, "{A2F736F8-9D7C-443D-A1F3-B922DAF630D9}", 4},
      {"IServiceDivisionGEP", DescriptionServiceDivisionGEP, "{F1EDFFAF-3E72-428F-AFDC-5D57C63BEC5C}", 13},
      {"IServiceGroupeGEP", DescriptionServiceGroupeGEP, "{F1366307-9674-4B7D-BBCC-BFC2B83F7459}", 11},
      {"IServiceMEFGEP", DescriptionServiceMEFGEP, "{C58ABEE0-38DE-4B22-8F11-8D005C36FA42}", 9},
      {"IServiceModaliteGEP", DescriptionServiceModaliteGEP, "{24F87EC7-08F3-43C2-9CB9-91E170135ABA}", 7},
      {"IServiceEleveGEP", DescriptionServiceEleveGEP, "{7D1DE729-F829-4D25-A351-3D78B6F3A28D}", 15},
      {"IServiceEleveGEPDirect", DescriptionServiceEleveGEPDirect, "{B86D2FF0-A692-4962-9BB3-3511FC6B6C85}", 4},
  });
}

TEST(DescriptionsLot8, ParametresEtTraductions) {
  VerifierMethodesEssai({
      {DescriptionServiceProfesseurPrevisionnel,
       1,
       "Creer(ANumeroAlignementMatiere: Cardinal; ANumeroCoursPrevisionnel: Cardinal; ANumeroProfSouhaite: Cardinal; "
       "out ANumeroCree: Cardinal)",
       {"ANumeroAlignementMatiere: numero TXiAlignementMatierePrevisionnel",
        "ANumeroCoursPrevisionnel: numero TXiCoursPrevisionnel", "ANumeroProfSouhaite: numero TXiProfesseur",
        "ANumeroCree: numero TXiProfesseurPrevisionnel"}},
      {DescriptionServiceProfesseurPrevisionnel,
       16,
       "ModifierChangementEtatTableauProfPrevisionnel(const ATableauArticles: array of Cardinal; AEstRattache: "
       "Boolean; "
       "AEtatService: TypeEtatServiceRepart; ACauseEchec: TypeCauseEchecRepart; ANumeroProfPropose: Cardinal; "
       "AOption: TypeOptionOperationTableau): IResultat",
       {"ATableauArticles.Elements: numero TXiProfesseurPrevisionnel", "ANumeroProfPropose: numero TXiProfesseur"}},
      // The import's teacher names a discipline of the import.
      {DescriptionServiceProfesseurGEP,
       1,
       "ModifierDisciplineSconet(ANumeroProfesseurGEP: Cardinal; ANumeroDiscipline: Cardinal)",
       {"ANumeroProfesseurGEP: numero TXiProfesseurGEP", "ANumeroDiscipline: numero TXiDisciplineGEP"}},
      {DescriptionServiceServicePrevisionnel,
       38,
       "DetacherTableauDeSesRegroupements(const ATableauServices: array of Cardinal; AGenresDurees: "
       "TypeGenresDureePrev; AOption: TypeOptionOperationTableau): IResultat",
       {"ATableauServices.Elements: numero TXiServicePrevisionnel"}},
      {DescriptionServiceServicePrevisionnel, 34, "ForcerDesactivationCrees(ADesactivationForcee: Boolean)", {}},
      {DescriptionServiceRelationMatiereMEF,
       1,
       "Creer(ANumeroRelationMere: Cardinal; ANumeroMatiere: Cardinal; ANumeroMEF: Cardinal; ADepuisGEP: Boolean; "
       "ANumeroEtablissement: Cardinal; out ANumeroCree: Cardinal)",
       {"ANumeroRelationMere: numero TXiRelationMatiereMEF", "ANumeroMatiere: numero TXiMatiere",
        "ANumeroMEF: numero TXiMEF", "ANumeroEtablissement: numero TXiEtablissement",
        "ANumeroCree: numero TXiRelationMatiereMEF"}},
      {DescriptionServiceRelationMatiereMEF,
       26,
       "CreerManuelle(ANumeroMatiere: Cardinal; const ATableauMEF: array of Cardinal)",
       {"ANumeroMatiere: numero TXiMatiere", "ATableauMEF.Elements: numero TXiMEF"}},
      {DescriptionServiceStructurePRV,
       1,
       "Creer(ANumeroNiveau: Cardinal; ANumeroMatiere: Cardinal; ANumeroSousMatiere: Cardinal; ANumeroDiscipline: "
       "Cardinal; ANumeroPonderation: Cardinal; const ADureeMEF: TypeDuree; AGenreDuree: TypeGenreDureePrev; "
       "AModalite: TypeModaliteDElection; out ANumeroCree: Cardinal)",
       {"ANumeroNiveau: numero TXiNiveau", "ANumeroMatiere: numero TXiMatiere", "ANumeroSousMatiere: numero TXiMatiere",
        "ANumeroDiscipline: numero TXiDiscipline", "ANumeroPonderation: numero TXiPonderation",
        "ANumeroCree: numero TXiStructurePRV"}},
      // An out number that is no creation's.
      {DescriptionServiceStructureClassePrev,
       8,
       "Regrouper(const ATableauStructuresClassePrev: array of Cardinal; out ANumeroStructure: Cardinal)",
       {"ATableauStructuresClassePrev.Elements: numero TXiStructureClassePrev",
        "ANumeroStructure: numero TXiStructureClassePrev"}},
      {DescriptionServiceRelationSessionDeStageRessource,
       2,
       "CreerTableau(ANumeroSessionDeStage: Cardinal; AGenreRessource: TypeGenreRessource; const ATableauRessources: "
       "array of Cardinal; AOption: TypeOptionOperationTableau): IResultat",
       {"ANumeroSessionDeStage: numero TXiSessionDeStage",
        "ATableauRessources.Elements: numero-genre AGenreRessource TXiProfesseur, TXiGroupe, TXiClasse, "
        "TXiPartieDeClasse, TXiSalle"}},
      {DescriptionServiceRelationFamille,
       4,
       "MettreAJourSousFamillesElements(AGenreElements: TypeGenreFamille; const ANumerosElements: array of Cardinal; "
       "const ANouveauxNumerosSousFamilles: array of Cardinal; const ANumerosSousFamillesALaisser: array of Cardinal; "
       "AOption: TypeOptionOperationTableau): IResultat",
       {"ANumerosElements.Elements: numero-genre AGenreElements nil, TXiClasse, TXiEleve, TXiMatiere, TXiProfesseur, "
        "TXiGroupe, TXiSalle, TXiCours",
        "ANouveauxNumerosSousFamilles.Elements: numero TXiSousFamille",
        "ANumerosSousFamillesALaisser.Elements: numero TXiSousFamille"}},
      {DescriptionServiceRelationFamille,
       0,
       "Creer(ANumeroSousFamille: Cardinal; AGenreFamilleElement: TypeGenreFamille; ANumeroElement: Cardinal; out "
       "ANumeroCree: Cardinal)",
       {"ANumeroSousFamille: numero TXiSousFamille",
        "ANumeroElement: numero-genre AGenreFamilleElement nil, TXiClasse, TXiEleve, TXiMatiere, TXiProfesseur, "
        "TXiGroupe, TXiSalle, TXiCours",
        "ANumeroCree: numero TXiRelationFamille"}},
      {DescriptionServiceRelationFamille,
       1,
       "ModifierSurModele(ANumeroRelationFamille: Cardinal; var ARelationFamille: TypeRelationFamille)",
       {"ANumeroRelationFamille: numero TXiRelationFamille", "ARelationFamille: article TXiRelationFamille"}},
      {DescriptionServiceRelationInspecteurDiscipline,
       1,
       "CreerTableau(ANumeroInspecteur: Cardinal; const ATableauDisciplines: array of Cardinal; AOption: "
       "TypeOptionOperationTableau): IResultat",
       {"ANumeroInspecteur: numero TXiInspecteurPedagogique", "ATableauDisciplines.Elements: numero TXiDiscipline"}},
      {DescriptionServiceRelationEtablissementLV1,
       0,
       "CreerSurModele(var ARelationEtablissementLV1: TypeRelationEtablissementLV1; out ANumeroCree: Cardinal)",
       {"ARelationEtablissementLV1: article TXiRelationEtablissementLV1",
        "ANumeroCree: numero TXiRelationEtablissementLV1"}},
      {DescriptionServiceRelationEtablissementLV1,
       1,
       "Creer(ANumeroEtablissementAccueil: Cardinal; ANumeroLV1: Cardinal; out ANumeroCree: Cardinal)",
       {"ANumeroEtablissementAccueil: numero TXiEtablissement", "ANumeroLV1: numero TXiLV1",
        "ANumeroCree: numero TXiRelationEtablissementLV1"}},
      {DescriptionServiceRelationOrientationEtablissement,
       0,
       "CreerSurModele(var ARelation: TypeRelationOrientationEtablissement; out ANumeroCree: Cardinal)",
       {"ARelation: article TXiRelationOrientationEtablissement",
        "ANumeroCree: numero TXiRelationOrientationEtablissement"}},
      {DescriptionServiceRelationOrientationEtablissement,
       3,
       "SupprimerTableau(const ATableauRelationOrientationEtablissement: array of Cardinal; AOption: "
       "TypeOptionOperationTableau): IResultat",
       {"ATableauRelationOrientationEtablissement.Elements: numero TXiRelationOrientationEtablissement"}},
      {DescriptionServiceRelationOrientationNiveau,
       1,
       "Modifier(ANumeroRelationOrientationNiveau: Cardinal; var ARelation: TypeRelationOrientationNiveau)",
       {"ANumeroRelationOrientationNiveau: numero TXiRelationOrientationNiveau",
        "ARelation: article TXiRelationOrientationNiveau"}},
      // The new company travels as a plain number.
      {DescriptionServiceRelationEntrepriseMetier,
       1,
       "ModifierEntreprise(ANumeroRelationEntrepriseMetier: Cardinal; AEntreprise: Cardinal)",
       {"ANumeroRelationEntrepriseMetier: numero TXiRelationEntrepriseMetier"}},
      {DescriptionServiceRelationEntrepriseMetier,
       3,
       "Supprimer(ANumeroRelationEntrepriseMetier: Cardinal)",
       {"ANumeroRelationEntrepriseMetier: numero TXiRelationEntrepriseMetier"}},
      {DescriptionServiceRelationDisciplineStructurePRV,
       0,
       "Creer(ANumeroStructure: Cardinal; AIndiceStructure: Cardinal; ANumeroDiscipline: Cardinal; AGenreStructure: "
       "TypeGenreStructure; out ANumeroCree: Cardinal)",
       {"ANumeroStructure: numero TXiStructurePRV", "ANumeroDiscipline: numero TXiDiscipline",
        "ANumeroCree: numero TXiRelationDisciplineStructurePRV"}},
      {DescriptionServiceRelationSpecialiteEtablissement,
       0,
       "Creer(ANumeroSpecialite: Cardinal; ANumeroEtablissementAccueil: Cardinal; out ANumeroCree: Cardinal)",
       {"ANumeroSpecialite: numero TXiSpecialite", "ANumeroEtablissementAccueil: numero TXiEtablissement",
        "ANumeroCree: numero TXiRelationSpecialiteEtablissement"}},
      // Local-only: nothing is translated.
      {DescriptionServiceResponsableGEP,
       1,
       "ModifierSurModele(ANumeroResponsableGEP: Cardinal; var AResponsableGEP: TypeResponsableGEP)",
       {}},
      {DescriptionServiceResponsableGEP, 25, "SupprimerTous(AOption: TypeOptionOperationTableau): IResultat", {}},
      {DescriptionServiceDivisionGEP,
       1,
       "ModifierNom(ANumeroDivisionGEP: Cardinal; const ANom: string)",
       {"ANumeroDivisionGEP: numero TXiDivisionGEP"}},
      {DescriptionServiceEleveGEPDirect,
       0,
       "CreerSurModele(var AEleveGEP: TypeEleveGEP; out ANumeroCree: Cardinal)",
       {"AEleveGEP: article TXiEleveGEP", "ANumeroCree: numero TXiEleveGEP"}},
      {DescriptionServiceEleveGEPDirect,
       1,
       "ModifierSurModele(ANumeroEleveGEP: Cardinal; const AEleveGEP: TypeEleveGEP)",
       {"ANumeroEleveGEP: numero TXiEleveGEP", "AEleveGEP: article TXiEleveGEP"}},
      // Local-only: nothing is translated.
      {DescriptionServiceEleveGEP,
       0,
       "CreerSurModele(var AEleveGEP: TypeEleveGEP; const ACoordonnees: TypeCoordonnees; out ANumeroCree: Cardinal)",
       {}},
      {DescriptionServiceEleveGEP, 11, "ReinitialiserMEFGEPDeTous(AOption: TypeOptionOperationTableau): IResultat", {}},
  });
}

TEST(DescriptionsLot8, GetterSansServiceRecense) {
  TListeProxiesServicesInvocables liste;
  EXPECT_EQ(MessageExceptionEssai([&] {
              IPtr<IServiceStructurePRV> s;
              ServiceTrv_StructurePRV::ServiceStructurePRV(&liste, s);
            }),
            u"Service non recensé {F0771858-9D35-4085-A0C3-90E5C10DDB60}");
  EXPECT_EQ(MessageExceptionEssai([&] {
              IPtr<IServiceEleveGEPDirect> s;
              ServiceTrv_EleveGEP_Direct::ServiceEleveGEPDirect(&liste, s);
            }),
            u"Service non recensé {B86D2FF0-A692-4962-9BB3-3511FC6B6C85}");
  EXPECT_EQ(MessageExceptionEssai([&] {
              IPtr<IServiceModaliteGEP> s;
              ServiceTrv_ModaliteGEP::ServiceModaliteGEP(nullptr, s);
            }),
            u"Service non recensé {24F87EC7-08F3-43C2-9CB9-91E170135ABA}");
}

}  // namespace DescriptionsLot8Test
