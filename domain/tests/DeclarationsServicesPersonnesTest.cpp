#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "datacore/ListeProxiesServicesInvocables.h"
#include "domain/tests/DeclarationsEssai.h"
#include "platform/Exceptions.h"
#include "platform/Guid.h"
#include "services/interfaces/ServiceTrv_Authentifiant.h"
#include "services/interfaces/ServiceTrv_Coordonnees.h"
#include "services/interfaces/ServiceTrv_Departement.h"
#include "services/interfaces/ServiceTrv_DossierProgression.h"
#include "services/interfaces/ServiceTrv_Eleve.h"
#include "services/interfaces/ServiceTrv_EleveHistorique.h"
#include "services/interfaces/ServiceTrv_InfosBrevetEleve.h"
#include "services/interfaces/ServiceTrv_InspecteurPedagogique.h"
#include "services/interfaces/ServiceTrv_Mention.h"
#include "services/interfaces/ServiceTrv_Personnel.h"
#include "services/interfaces/ServiceTrv_RelationEleveResponsable.h"
#include "services/interfaces/ServiceTrv_RelationRessourceEleve.h"
#include "services/interfaces/ServiceTrv_Responsable.h"
#include "services/interfaces/ServiceTrv_Ville.h"
#include "services/interfaces/ServiceVlm_RelationRessourceEleve.h"

namespace DeclarationsServicesPersonnesTest {

using DeclarationsEssai::Declaration;
using DeclarationsEssai::TAttendu;
using DeclarationsEssai::TDeclaration;

const TAttendu kAttendus[] = {
    {"IServiceEleve", "{66101DE7-68FE-43DE-9B9E-8861782EB307}",
      "Creer, CreerDansClasse, CreerDelegue, CreerSurModeleAvecCoordonnees, Supprimer, "
      "ModifierSurModele, ModifierAppel, ModifierAppelTableau, ModifierAPS, ModifierAPSTableau, "
      "ModifierASSR1, ModifierASSR1Tableau, ModifierASSR2, ModifierASSR2Tableau, "
      "ModifierAvisChefDEtablissement, ModifierAvisChefDEtablissementTableau, ModifierCivilite, "
      "ModifierNomClasseScolaritePrecedente, ModifierNomClasseScolaritePrecedenteTableau, "
      "ModifierCodePostal, ModifierCoordonnees, ModifierDateAPS, ModifierDateAPSTableau, "
      "ModifierDateASSR1, ModifierDateASSR1Tableau, ModifierDateASSR2, ModifierDateASSR2Tableau, "
      "ModifierDateNaissance, ModifierDateAPER, ModifierDateAPERTableau, ModifierAPER, "
      "ModifierAPERTableau, ModifierDatePSC1, ModifierDatePSC1Tableau, ModifierPSC1, "
      "ModifierPSC1Tableau, ModifierDernierEtablissement, ModifierDernierEtablissementTableau, "
      "ModifierDossierMedical, ModifierEleveGEP, ModifierEleveGEPTableau, "
      "ModifierSurModeleAvecCoordonnees, ModifierSurModeleAvecCoordonneesEtAuthentifiants, "
      "ModifierEmailAutorise, ModifierEmailAutoriseTableau, ModifierEmail, "
      "ModifierEtablissementAnneePrecedente, ModifierEtablissementAnneePrecedenteTableau, "
      "ModifierEvaluationA2LangueRegionale, ModifierEvaluationA2LangueRegionaleTableau, "
      "ModifierExamenScolaire, ModifierExamenScolaireTableau, ModifierOptionHistoireDesArts, "
      "ModifierOptionHistoireDesArtsTableau, ModifierEstDelegue, ModifierEstDelegueTableau, "
      "ModifierIdPrv, ModifierIdentSconet, ModifierLogin, ModifierLoginENT, ModifierLoginENTTableau, "
      "ModifierLoginCAS, ModifierMEFScolariteActive, ModifierMEFScolariteActiveTableau, "
      "ModifierMEFScolaritePrecedente, ModifierMEFScolaritePrecedenteTableau, ModifierMotDePasse, "
      "ModifierMotifDeSortie, ModifierMotifDeSortieTableau, ModifierCompagnieAssurance, "
      "ModifierCompagnieAssuranceTableau, ModifierPoliceAssurance, ModifierNomDivisionGEP, "
      "ModifierNomDivisionGEPTableau, ModifierPaysNationalite, ModifierPaysNationaliteTableau, "
      "ModifierNiveauASSR, ModifierNiveauASSRTableau, ModifierNom, ModifierNumeroDansEtablissement, "
      "ModifierNumeroDefautEtablissementBase, ModifierNumeroNational, ModifierOptionLangueRegionaleA2, "
      "ModifierOptionLangueRegionaleA2Tableau, ModifierPays, ModifierPaysTableau, "
      "ModifierPaysNaissance, ModifierPaysNaissanceTableau, ModifierPrenom, ModifierPrenom2, "
      "ModifierPrenom3, ModifierProvenance, ModifierProvenanceTableau, ModifierRedoublant, "
      "ModifierRedoublantTableau, ModifierRegimeEleve, ModifierRegimeTableau, "
      "ModifierRegimeHebdomadaire, ModifierRegimeQuotidien, ModifierRegimeQuotidienTableau, "
      "ModifierRegimeSortie, ModifierRegimeSortieTableau, ModifierRepasMidiTableau, "
      "ModifierRepasSoirTableau, ModifierRencontresSepareesDesResponsables, "
      "ModifierRencontresSepareesDesResponsablesTableau, ModifierSMSAutorise, "
      "ModifierSMSAutoriseTableau, ModifierSexe, ModifierSexeTableau, "
      "ModifierStatutEleveScolariteActive, ModifierStatutEleveScolariteActiveTableau, "
      "ModifierStatutEleveScolaritePrecedente, ModifierStatutEleveScolaritePrecedenteTableau, "
      "ModifierVilleNaissance, ModifierVilleNaissanceTableau, ModifierVille, "
      "ModifierTelephonePortable, ReintegrerLesAnciensEleves, RemplirTableauSansPhoto, "
      "ReserverIdPrvSiNonAttribue, SupprimerTableau, SupprimerTous, SupprimerLoginCASTableau, "
      "TtSurChangementAnneeScolaire, TtTableauSurChangementAnneeScolaire, TtSurSortieEtablissement, "
      "EnleverContraintesDelegue, ChangerStatutDelegue, ChangerStatutDelegueTableau, "
      "AffecterAuthentifiantInitialDeGenre, ModifierAdhesionTransport, "
      "ModifierAdhesionTransportTableau, DetacherDeSesResponsables, DetacherDeSonResponsableLegal, "
      "DetacherDeSonResponsableLegalTableau, ModifierAccepteCourrier, ModifierAccepteCourrierTableau, "
      "ModifierDateEntreeEtablissement, ModifierDateEntreeEtablissementTableau, "
      "ModifierDateSortieEtablissement, ModifierDateSortieEtablissementTableau, "
      "ModifierDateDebutScolariteActive, ModifierDateDebutScolariteActiveTableau, "
      "ModifierDateDebutScolaritePrecedente, ModifierDateDebutScolaritePrecedenteTableau, "
      "ModifierDateFinScolariteActive, ModifierDateFinScolariteActiveTableau, "
      "ModifierDateFinScolaritePrecedente, ModifierDateFinScolaritePrecedenteTableau, "
      "ModifierIndicatifTelephonique, ModifierAdresse1, ModifierAdresse2, ModifierAdresse3, "
      "ModifierAdresse4"},
    {"IServiceInfosBrevetEleve", "{17FD1167-B235-43BB-AADC-773FE2F8111E}",
      "CreerSurModele, Creer, ModifierRelationElevePilier, ModifierEvaluationA2LangueRegionale, "
      "ModifierAvisChefDEtablissement, ModifierNiveauDAcquisitionSocle, "
      "ModifierNiveauDAcquisitionSocleTableau, ModifierDateAttestationSocle, "
      "ModifierDateAttestationSocleTableau, Supprimer"},
    {"IServiceRelationRessourceEleve", "{ABBB7A85-3474-4A6F-860C-3B7EB4C28D03}",
      "AffecterEleveALaClasse, AffecterClasseTableauEleves, AjouterEleveAuGroupe, "
      "AjouterEleveAuTableauGroupes, SupprimerEleveDuGroupe, ModifierDateDebutTableau, "
      "ModifierDateFinTableau, SupprimerRelationGroupeEleve, Supprimer, SupprimerTableau"},
    {"IServiceRelationRessourceEleveTrv", "{D1D965D1-E7B9-4405-84F3-6D26F98D85A3}",
      "CreerAvecDates, Modifier, Detruire"},
    {"IServiceResponsable", "{B6BE6F80-F2FB-4A30-80D3-8EEB35339204}",
      "Creer, CreerAvecInfosComplet, CreerAvecInfosCompletAuthDefaut, ModifierSurModele, "
      "ModifierSurModeleAvecCoordonnees, ModifierNom, ModifierPrenoms, ModifierCivilite, "
      "ModifierCiviliteTableau, ModifierAdresse1, ModifierAdresse2, ModifierAdresse3, "
      "ModifierAdresse4, ModifierCodePostal, ModifierVille, ModifierPays, ModifierEmail, "
      "ModifierTelephoneFixe, ModifierTelephonePortable, ModifierIndicatif, ModifierTelephoneBureau, "
      "ModifierLogin, ModifierLoginSelonModeTableau, ModifierMotDePasse, "
      "ModifierMotDePasseAleatoireTableau, ModifierLoginENT, ModifierLoginCAS, ModifierSituation, "
      "ModifierSituationTableau, ModifierProfession, ModifierProfessionTableau, "
      "ModifierAutorisationEmail, ModifierAutorisationEmailTableau, ModifierAutorisationSMS, "
      "ModifierAutorisationSMSTableau, ModifierAutorisationCourrierPapier, "
      "ModifierAutorisationCourrierPapierTableau, ModifierIdPrv, ModifierAdressePrivee, "
      "ModifierNbEnfantsACharge, ModifierNbEnfantsSecondDegre, ModifierNbEnfantsEtablissement, "
      "AffecterAuthentifiantInitialDeGenre, AffecterAuthentifiantParDefaut, "
      "AffecterAuthentifiantENTParDefaut, AffecterAuthentifiantCASParDefaut, ModifierAuthentifiant, "
      "ModifierAuthentifiantENT, ModifierAuthentifiantCAS, ModifierCoordonnees, ModifierEstDelegue, "
      "ModifierEstDelegueTableau, ModifierDestinataireInfosGenerales, "
      "ModifierDestinataireInfosGeneralesTableau, EnleverContraintesDelegue, ChangerStatutDelegue, "
      "ChangerStatutDelegueTableau, ReserverIdPrvSiNonAttribue, ModifierPaysTableau, "
      "ModifierIndicatifTableau, ModifierLoginENTTableau, ReinitialiserDestinatairesSMS, "
      "ReinitialiserDestinatairesSMSPourResponsablesDEleves, "
      "ReinitialiserDestinatairesSMSPourResponsables, SupprimerNonDeleguesSansEleve, Supprimer, "
      "SupprimerTableau"},
    {"IServiceRelationEleveResponsable", "{818193B3-50F0-4141-971D-FFF3E24E146F}",
      "CreerSurModele, Creer, ModifierSurModele, ModifierDestinataireBulletin, "
      "ModifierDestinataireBulletinTableau, ModifierDestinataireInfosEleve, "
      "ModifierDestinataireInfosEleveTableau, ModifierDestinataireInfosProfesseur, "
      "ModifierDestinataireInfosProfesseurTableau, ModifierDestinataireInfosRencontre, "
      "ModifierDestinataireInfosRencontreTableau, ModifierLienParente, ModifierLienParenteTableau, "
      "ModifierResponsableLegal, ModifierResponsableLegalTableau, ModifierAccesEspaceParents, "
      "ModifierAccesEspaceParentsTableau, ReinitialiserDestinatairesBulletinRencontresEtInfosEleve, "
      "ReinitialiserDestinatairesBulletinRencontresEtInfosElevePourResponsablesDEleves, "
      "ReinitialiserDestinatairesBulletinRencontresEtInfosElevePourResponsables, "
      "ReinitialiserAccesEspaceParents, Supprimer, SupprimerTableau, CreerAvecInfosComplet, "
      "ModifierResponsable, PermuterResponsablesLegaux, PermuterResponsablesLegauxDesEleves"},
    {"IServiceCoordonnees", "{A578CE04-FFDE-4CDA-A579-E4A09393AEA9}",
      "CreerSurModele, ModifierSurModele, ModifierAdresse1, ModifierAdresse2, ModifierAdresse3, "
      "ModifierAdresse4, ModifierCodePostal, ModifierNumeroVille, ModifierNumeroVilleTableau, "
      "ModifierNumeroDepartement, ModifierNumeroDepartementTableau, ModifierNumeroPays, "
      "ModifierNumeroPaysTableau, ModifierAdressePrivee, ModifierTelephoneFixe, "
      "ModifierTelephonePortable, ModifierSMSAutorise, ModifierAutreTelephone, ModifierEmail, "
      "ModifierEmailAutorise, ModifierCourrierPapierAutorise, ModifierSiteInternet, "
      "MettreAJourIndicatifsTelephonique, FaireSurChangement, Supprimer, SupprimerTableau"},
    {"IServiceDossierProgression", "{DBFF350A-2A4D-4491-B35C-F3C209CEF4A2}",
      "CreerSurModele, Creer, CreerDePere, CreerParDefaut, CopierSurProgression, ModifierTitre, "
      "ModifierOrdre, ConvertirDeSousDossierEnDossier, ConvertirDeDossierEnSousDossier, Supprimer, "
      "SupprimerTableau, ListeMatieres, ListeNiveaux, AjouterProgramme"},
    {"IServiceInspecteurPedagogique", "{73D19CB4-A67B-4991-850F-D4416ACB46E9}",
      "CreerSurModele, CreerSurModeleAvecCoordonnees, Creer, ModifierCivilite, "
      "ModifierCiviliteTableau, ModifierTableauDiscipline, ModifierTableauDisciplineTableau, "
      "ModifierNom, ModifierPrenom, ModifierCoordonnees, ModifierAuthentifiant, "
      "ModifierAuthentifiantCAS, ModifierLoginENT, ModifierLoginCAS, "
      "AffecterAuthentifiantInitialDeGenre, ModifierLoginSelonModeTableau, ModifierLoginENTTableau, "
      "AffecterMotDePasseAleatoireTableau, Supprimer, SupprimerTableau"},
    {"IServicePersonnel", "{E6592149-5F80-40D7-B140-92A19E16BE52}",
      "Creer, CreerPresident, CreerEntierement, ModifierSurModele, ModifierCivilite, "
      "ModifierCiviliteTableau, ModifierNom, ModifierPrenom, ModifierFonction, "
      "ModifierFonctionTableau, ModifierAutorisation, ModifierAutorisationTableau, "
      "ModifierAutoriseSanction, ModifierAutoriseSanctionTableau, ModifierPresidentConseil, "
      "ModifierCoordonnees, ModifierReferenceCoordonnees, ModifierAuthentifiant, "
      "ModifierLoginInternet, ModifierMotDePasseInternet, ModifierAuthentifiantCAS, ModifierLoginENT, "
      "ModifierLoginCAS, AffecterAuthentifiantInitialDeGenre, ModifierLoginENTTableau, "
      "ModifierDestinataireInfosGenerales, ModifierDestinataireInfosGeneralesTableau, "
      "ModifierDestinataireInfosParent, ModifierDestinataireInfosParentTableau, ModifierAvecSMS, "
      "ModifierAvecSMSTableau, ModifierAccepteEmail, ModifierAccepteEmailTableau, "
      "ModifierAccepteCourrier, ModifierAccepteCourrierTableau, ModifierPays, ModifierPaysTableau, "
      "ModifierEmail, ModifierTelephonePortable, ModifierIndicatif, ModifierLienUtilisateur, "
      "ModifierLoginSelonModeTableau, AffecterMotDePasseAleatoireTableau, "
      "RemplacerPresidentDuConseilDeClassePar, EnleverPresidentDuConseilDeClasse, Supprimer, "
      "SupprimerTableau"},
    {"IServiceAuthentifiant", "{55E5BB6D-C633-470B-88A5-12F5411C2D1E}",
      "Creer, Modifier, ModifierLoginEnHexa, ModifierMotDePasseEnHexa, ModifierMasquerMotDePasse, "
      "ModifierDateModifMDP, FaireSurChangement, Supprimer, SupprimerTableau"},
    {"IServiceDepartement", "{16BA345A-69ED-4D14-A3E9-47898F34C081}",
      "CreerSurModele, Creer, Modifier, ModifierCode, ModifierLibelle, Supprimer, SupprimerTableau"},
    {"IServiceVille", "{EBB30121-CDF0-490C-B863-C402429402F1}",
      "CreerSurModele, Creer, ModifierLibelle, ModifierDepartement, ModifierCodeCommuneInsee, "
      "Supprimer"},
    {"IServiceEleveHistorique", "{10C48E18-49B5-4168-96FC-20F16EC0123C}",
      "Creer, Supprimer, SupprimerTableau"},
    {"IServiceMention", "{D8C06B3A-4F51-4669-8614-89CFD8649A1D}",
      "CreerSurModele, Creer, ModifierLibelle, Supprimer, SupprimerTableau"},
};

std::vector<TDeclaration> Declarations() {
  return {
      Declaration<IServiceEleve, ServiceTrv_Eleve::ServiceEleve>("IServiceEleve"),
      Declaration<IServiceInfosBrevetEleve, ServiceTrv_InfosBrevetEleve::ServiceInfosBrevetEleve>("IServiceInfosBrevetEleve"),
      Declaration<IServiceRelationRessourceEleve, ServiceVlm_RelationRessourceEleve::ServiceRelationRessourceEleve>("IServiceRelationRessourceEleve"),
      Declaration<IServiceRelationRessourceEleveTrv, ServiceTrv_RelationRessourceEleve::ServiceRelationRessourceEleveTrv>("IServiceRelationRessourceEleveTrv"),
      Declaration<IServiceResponsable, ServiceTrv_Responsable::ServiceResponsable>("IServiceResponsable"),
      Declaration<IServiceRelationEleveResponsable, ServiceTrv_RelationEleveResponsable::ServiceRelationEleveResponsable>("IServiceRelationEleveResponsable"),
      Declaration<IServiceCoordonnees, ServiceTrv_Coordonnees::ServiceCoordonnees>("IServiceCoordonnees"),
      Declaration<IServiceDossierProgression, ServiceTrv_DossierProgression::ServiceDossierProgression>("IServiceDossierProgression"),
      Declaration<IServiceInspecteurPedagogique, ServiceTrv_InspecteurPedagogique::ServiceInspecteurPedagogique>("IServiceInspecteurPedagogique"),
      Declaration<IServicePersonnel, ServiceTrv_Personnel::ServicePersonnel>("IServicePersonnel"),
      Declaration<IServiceAuthentifiant, ServiceTrv_Authentifiant::ServiceAuthentifiant>("IServiceAuthentifiant"),
      Declaration<IServiceDepartement, ServiceTrv_Departement::ServiceDepartement>("IServiceDepartement"),
      Declaration<IServiceVille, ServiceTrv_Ville::ServiceVille>("IServiceVille"),
      Declaration<IServiceEleveHistorique, ServiceTrv_EleveHistorique::ServiceEleveHistorique>("IServiceEleveHistorique"),
      Declaration<IServiceMention, ServiceTrv_Mention::ServiceMention>("IServiceMention"),
  };
}

TEST(DeclarationsServicesPersonnes, GuidEtOperationsDansLOrdre) {
  DeclarationsEssai::VerifierDeclarations(Declarations(), kAttendus, std::size(kAttendus));
}

TEST(DeclarationsServicesPersonnes, NombresDOperations) {
  EXPECT_EQ(std::size(IServiceEleve::cOperations), 155u);
  EXPECT_EQ(std::size(IServiceCoordonnees::cOperations), 26u);
  EXPECT_EQ(std::size(IServiceDossierProgression::cOperations), 14u);
  EXPECT_EQ(std::size(IServiceInspecteurPedagogique::cOperations), 20u);
  EXPECT_EQ(std::size(IServicePersonnel::cOperations), 47u);
}

TEST(DeclarationsServicesPersonnes, GetterSansServiceRecense) {
  DeclarationsEssai::VerifierGettersSansService(Declarations());
}

}  // namespace DeclarationsServicesPersonnesTest
