#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "datacore/ListeProxiesServicesInvocables.h"
#include "domain/ServiceTrv_SousMatiere.h"
#include "domain/tests/DeclarationsEssai.h"
#include "platform/Exceptions.h"
#include "platform/Guid.h"
#include "services/interfaces/ServiceTrv_Appreciation.h"
#include "services/interfaces/ServiceTrv_AppreciationAnnuelle.h"
#include "services/interfaces/ServiceTrv_AppreciationGenerique.h"
#include "services/interfaces/ServiceTrv_Classe.h"
#include "services/interfaces/ServiceTrv_FamilleGenerique.h"
#include "services/interfaces/ServiceTrv_Groupe.h"
#include "services/interfaces/ServiceTrv_JeuCoefficient.h"
#include "services/interfaces/ServiceTrv_Matiere.h"
#include "services/interfaces/ServiceTrv_MetaMatiere.h"
#include "services/interfaces/ServiceTrv_Niveau.h"
#include "services/interfaces/ServiceTrv_OrientationEleve.h"
#include "services/interfaces/ServiceTrv_ParametresGrille.h"
#include "services/interfaces/ServiceTrv_Professeur.h"
#include "services/interfaces/ServiceTrv_Service.h"
#include "services/interfaces/ServiceTrv_Simulation.h"

namespace DeclarationsServicesStructureTest {

using DeclarationsEssai::Declaration;
using DeclarationsEssai::DeclarationDecrite;
using DeclarationsEssai::TAttendu;
using DeclarationsEssai::TDeclaration;

const TAttendu kAttendus[] = {
    {"IServiceService", "{C5B01D2A-6A05-498D-AA4C-01BA86AD5454}",
     "Creer, CreerSousService, CreerServicePartieGroupePourClasse, Modifier, ModifierStatutCoEnseignement, "
     "ModifierStatutCoEnseignementTableau, AffecterRattachement, ModifierSurMatiere, "
     "ModifierSurMatiereTableau, ModifierMatiere, ModifierMatiereTableau, ModifierProfesseurResponsable, "
     "ModifierProfesseur, ModifierProfesseurTableau, ModifierLesProfesseurs, Parametrer, "
     "ParametrerTableau, ModifierOrdreDansReleve, ModifierOrdreRegroupement, "
     "ModifierOrdreRegroupementTableau, ModifierOrdreDansRegroupement, "
     "ModifierOrdreDansRegroupementTableau, ModifierVisibiliteDansReleve, "
     "ModifierVisibiliteDansReleveTableau, ModifierAfficherMoyenneRegroupement, "
     "ModifierAfficherMoyenneRegroupementTableau, ModifierAppreciationParSousService, "
     "ModifierAppreciationParSousServiceTableau, ModifierAttributFacultatif, ModifierVolumeHoraire, "
     "ModifierCoefficientGeneral, ModifierCoefficientGeneralTableau, ModifierAfficherSurMatiere, "
     "ModifierAfficherSurMatiereTableau, ModifierAfficherSousMatiere, ModifierAfficherSousMatiereTableau, "
     "ModifierAfficherMoyenneSousMatiere, ModifierAfficherMoyenneSousMatiereTableau, "
     "ModifierAvecMoyenneMatiere, ModifierAvecMoyenneMatiereTableau, ModifierAfficherProfResponsable, "
     "ModifierAfficherProfResponsableTableau, ModifierAfficherProfSousMatiere, "
     "ModifierAfficherProfSousMatiereTableau, ModifierAfficherToutProfSurLigneResponsable, "
     "ModifierAfficherToutProfSurLigneResponsableTableau, ModifierAfficherMatiereProfSurMemeLigne, "
     "ModifierAfficherMatiereProfSurMemeLigneTableau, ModifierAfficherMatiereSousService, "
     "ModifierEstIssuDeCoEnseignement, ModifierEstIssuDeCoEnseignementTableau, ModifierEstPersonnalise, "
     "ModifierEstPersonnaliseTableau, AffecterCoefficientGeneral, ModifierFacultatifTableau, "
     "ModifierOrdreDansReleveTableau, ModifierParametrageParDefautDesNonPersonnalises, "
     "AppliquerParametrageReleveDeLaClasseAuTableauDeClasses, Supprimer, SupprimerTableau"},
    {"IServiceProfesseur", "{EC6B8085-A288-4704-8259-1B63EF9B8D09}",
     "CreerAvecInfosCompletAvecAuthEtContraintesDef, Creer, ModifierSurModele, "
     "ModifierSurModeleAvecCoordonneesEtAuthentifiant, ModifierSurModeleAvecAuthentifiant, ModifierNom, "
     "ModifierPrenom, ModifierAbreviationNom, ModifierAbreviationNomTableau, ModifierInfos, "
     "ModifierInfosTableau, ModifierNumeroCoordonnees, ModifierCoordonnees, ModifierAdresse1, "
     "ModifierAdresse2, ModifierAdresse3, ModifierAdresse4, ModifierCodePostal, ModifierVille, "
     "ModifierVilleTableau, ModifierPays, ModifierPaysTableau, ModifierTelephoneFixe, "
     "ModifierTelephonePortable, ModifierIndicatif, ModifierEmail, ModifierEmailTableau, ModifierCivilite, "
     "ModifierCiviliteTableau, ModifierDiscipline, ModifierDisciplineTableau, "
     "ModifierTravailEnDemiJournee, ModifierTravailEnDemiJourneeTableau, ModifierQuotiteAnnuelle, "
     "ModifierQuotiteAnnuelleTableau, ModifierQuotiteService, ModifierQuotiteServiceTableau, "
     "ModifierQuotiteServiceRendu, ModifierMaxHeuresParJour, ModifierMaxHeuresParJourTableau, "
     "ModifierMaxHeuresMatin, ModifierMaxHeuresMatinTableau, ModifierMaxHeuresApresMidi, "
     "ModifierMaxHeuresApresMidiTableau, ModifierMaxHeuresServices, ModifierMaxHeuresServicesTableau, "
     "ModifierMaxMatinsTravailles, ModifierMaxMatinsTravaillesTableau, ModifierMaxApresMidisTravailles, "
     "ModifierMaxApresMidisTravaillesTableau, ModifierJoursLibresGarantis, "
     "ModifierJoursLibresGarantisTableau, ModifierDemiJoursLibresGarantis, "
     "ModifierDemiJoursLibresGarantisTableau, ModifierStatut, ModifierStatutTableau, "
     "ModifierRemplacantPotentiel, ModifierRemplacantPotentielTableau, ModifierNombreHeuresP1, "
     "ModifierNombreHeuresP1Tableau, ModifierDateNaissance, ModifierVilleNaissance, "
     "ModifierVilleNaissanceTableau, ModifierDiplome, ModifierDiplomeTableau, ModifierEtablissementVS, "
     "ModifierEtablissementVSTableau, ModifierCommentaire, ModifierDateEntreeEchelon, "
     "ModifierDateEntreeEchelonTableau, ModifierNoteInspection, ModifierInspecteur, ModifierNumeroInsee, "
     "ModifierMatierePref, ModifierMatierePrefTableau, ModifierAccepteSMS, ModifierAccepteSMSTableau, "
     "ModifierJoursEcourtesMatin, ModifierJoursEcourtesMatinTableau, ModifierHeuresEcourteesMatin, "
     "ModifierHeuresEcourteesMatinTableau, ModifierJoursEcourtesApresMidi, "
     "ModifierJoursEcourtesApresMidiTableau, ModifierHeuresEcourteesApresMidi, "
     "ModifierHeuresEcourteesApresMidiTableau, ModifierJoursConcernesDemiPension, "
     "AjouterOuRetirerJoursDansJoursConcernesDemiPension, ModifierAutorisation, "
     "ModifierAutorisationTableau, AffecterContraintesInitiales, ModifierLoginInternet, "
     "ModifierLoginInternetSelonMode, ModifierLoginInternetSelonModeTableau, ModifierMotDePasseInternet, "
     "ModifierMotDePasseInternetTableau, ModifierAleatoirementMotDePasseInternet, "
     "ModifierAleatoirementMotDePasseInternetTableau, ModifierAuthentifiant, ModifierAuthentifiantENT, "
     "ModifierAuthentifiantCAS, ModifierAuthentifiantTessarin, ModifierMotDePasseTessarin, "
     "ModifierMotDePasseTessarinTableau, ModifierLoginENT, ModifierLoginENTSelonMode, "
     "ModifierLoginENTSelonModeTableau, ModifierLoginCAS, AffecterAuthentifiantInitialDeGenre, "
     "ModifierNomJeuneFille, ModifierGrade, ModifierGradeTableau, ModifierEchelonGrade, "
     "ModifierEchelonGradeTableau, ModifierModaliteAffectation, ModifierModaliteAffectationTableau, "
     "ModifierModaliteService, ModifierModaliteServiceTableau, ModifierFonctionProf, "
     "ModifierFonctionProfTableau, ModifierNatureSupport, ModifierNatureSupportTableau, "
     "ModifierDisciplineRecrut, ModifierDisciplineRecrutTableau, ModifierSupport, ModifierSupportTableau, "
     "ModifierDateGrade, ModifierDateGradeTableau, ModifierDateAffectation, "
     "ModifierDateAffectationTableau, ModifierDateInspection, ModifierDateInspectionTableau, "
     "ModifierNumeroGeneration, ModifierNUMEN, ModifierAutorisationConsultationCDT, "
     "ModifierAutorisationConsultationCDTTableau, ModifierParametresInternet, "
     "ModifierDateDerniereModificationMotDePasseInternet, ModifierDateDerniereConnexionInternet, "
     "ModifierDateDerniereTentativeConnexionCompteAvecEchec, ModifierAccepteEmail, "
     "ModifierAccepteEmailTableau, ModifierAccepteCourrier, ModifierAccepteCourrierTableau, "
     "ModifierDestinataireInfosGenerales, ModifierDestinataireInfosGeneralesTableau, "
     "ModifierDestinataireInfosParent, ModifierDestinataireInfosParentTableau, "
     "ReInitialiserContraintesTableau, ModifierJoursConcernesDemiPensionTableau, "
     "AjouterOuRetirerJoursDansJoursConcernesDemiPensionTableau, "
     "AffecterMotDePasseTessarinAleatoireTableau, InitialiserMotDePasseTessarinTableau, "
     "RemplirTableauSansPhoto, Supprimer, SupprimerTableau, SupprimerTous"},
    {"IServiceClasse", "{ECAB7DF9-CED8-4049-AB50-A04794F1D752}",
     "Creer, CreerInfosCompletAvecContraintes, ModifierNom, ModifierInfos, ModifierInfosTableau, "
     "ModifierEffectif, ModifierEffectifTableau, ModifierTravailEnDemiJournee, "
     "ModifierTravailEnDemiJourneeTableau, ModifierMaxHeuresParJour, ModifierMaxHeuresParJourTableau, "
     "ModifierMaxHeuresMatin, ModifierMaxHeuresMatinTableau, ModifierMaxHeuresApresMidi, "
     "ModifierMaxHeuresApresMidiTableau, ModifierMaxMatinsTravailles, ModifierMaxMatinsTravaillesTableau, "
     "ModifierMaxApresMidisTravailles, ModifierMaxApresMidisTravaillesTableau, ModifierCalendrier, "
     "ModifierCalendrierTableau, ModifierNiveau, ModifierNiveauTableau, ModifierProfPrincipal, "
     "ModifierProfPrincipalTableau, ModifierProfPrincipal2, ModifierProfPrincipal2Tableau, "
     "ModifierDivisionGEP, ModifierNomDivisionGEP, ModifierEtablissement, ModifierEtablissementTableau, "
     "ModifierJoursEcourtesMatin, ModifierJoursEcourtesMatinTableau, ModifierHeuresEcourteesMatin, "
     "ModifierHeuresEcourteesMatinTableau, ModifierJoursEcourtesApresMidi, "
     "ModifierJoursEcourtesApresMidiTableau, ModifierHeuresEcourteesApresMidi, "
     "ModifierHeuresEcourteesApresMidiTableau, ModifierJoursConcernesDemiPension, "
     "ModifierJoursConcernesDemiPensionTableau, AjouterOuRetirerJoursDansJoursConcernesDemiPension, "
     "AjouterOuRetirerJoursDansJoursConcernesDemiPensionTableau, ModifierCouleur, ModifierCouleurTableau, "
     "AffecterContraintesInitiales, ModifierGenreNotation, ModifierGenreNotationTableau, "
     "ModifierAttributBulletinPersonnalise, ModifierExamenScolaire, ModifierExamenScolaireTableau, "
     "ModifierFiliere, ModifierFiliereTableau, ModifierDatesSaisieOrientations, "
     "ModifierDatesSaisieOrientationsTableau, ModifierPublierSaisieOrientations, "
     "ModifierPublierSaisieOrientationsTableau, ModifierAttributRelevePersonnalise, "
     "ModifierAttributRelevePersonnaliseTableau, ModifierPublierBrevet, ModifierPublierBrevetTableau, "
     "ModifierDatePublierBrevet, ModifierDatePublierBrevetTableau, ModifierPublierCompetence, "
     "ModifierMaquetteReleve, ModifierSuffixePourGroupe, ReInitialiserContraintesTableau, Supprimer, "
     "SupprimerTableau, SupprimerToutes"},
    {"IServiceMatiere", "{EAC648A8-4D88-4286-8112-393EB9E6ED5F}",
     "CreerSurModele, Creer, ModifierCode, ModifierLibelle, ModifierCodeEtLibelle, ModifierLibelleLong, "
     "ModifierCouleur, ModifierCouleurTableau, ModifierEffectifParGroupe, "
     "ModifierEffectifParGroupeTableau, ModifierDiscipline, ModifierDisciplineTableau, "
     "ModifierMetaMatiere, ModifierMetaMatiereTableau, AffecterMetaMatiereParDefaut, "
     "ModifierEstSpecialite, ModifierEstSpecialiteTableau, ModifierEstLVE, ModifierEstLVETableau, "
     "Supprimer, SupprimerTableau, SupprimerToutes"},
    {"IServiceSousMatiere", "{9C77A62F-FAA6-44A9-9E11-677820C8A3FC}",
     "CreerSurModele, CreerDeMatiere, Creer, Modifier, ModifierLibelle, Supprimer"},
    {"IServiceMetaMatiere", "{690CA196-816F-42EB-B26A-23D8C6E0844B}",
     "CreerSurModele, Creer, Modifier, ModifierLibelle, ModifierCouleur, ModifierCouleurTableau, "
     "ModifierPilierDeCompetence, Supprimer, SupprimerTableau, SupprimerInutilisees"},
    {"IServiceRelationMatiereEleve", "{2BA2D272-BBFD-4F38-BFCC-BC847DAD0476}",
     "CreerSurModele, Creer, ModifierMatiere, ModifierMatiereTableau, ModifierOrdre, ModifierOrdreTableau, "
     "ModifierGenreAnnee, ModifierGenreAnneeTableau, CreerDepuisTableauEleves, Supprimer, "
     "SupprimerTableau, AjouterMatiereALEleveJV, AjouterMatiereALEleveQEL"},
    {"IServiceRelationProfMetaMatiere", "{854A3583-72A5-4450-9B35-7572B7058703}",
     "CreerSurModele, Creer, Modifier, Supprimer, SupprimerTableau"},
    {"IServiceNiveau", "{D3C6C929-6D19-4034-831A-D74E16907927}",
     "CreerSurModele, Creer, Modifier, ModifierLibelle, ModifierTexteInformatif, "
     "ModifierPublierTexteInformatif, Supprimer, SupprimerTableau"},
    {"IServiceGroupe", "{A9BBD7EE-8FC0-490B-94E6-B985971E8B5B}",
     "CreerSurModele, Creer, CreerParRepartition, ModifierNomQEL, ModifierNomVIRAMEL, ModifierEffectif, "
     "ModifierEffectifTableau, ModifierNiveau, ModifierNiveauTableau, ModifierGroupeGEP, "
     "ModifierNomGroupeGEP, ModifierContrat, ModifierContratTableau, MettreAJourContratSiNecessaire, "
     "MettreAJourContratTableauSiNecessaire, ModifierMAJAutoDepuisQEL, ModifierGenreNotation, "
     "ActualiserGenreNotation, ReinitialiserNomsGroupeGEP, MettreAJourContratDeClasse, Identifier, "
     "Supprimer, SupprimerTableau, SupprimerTous"},
    {"IServiceParametresGrille", "{ED765BCC-8A3D-48A7-AC51-601735673F8E}",
     "ModifierJourOuvre, ModifierPlacesParSequence, ModifierSequencesParJour, ModifierDureeSequence, "
     "ModifierPremierJourSemaine, ModifierJoursConcernesDemiPension, "
     "ModifierDemiPensionServiceRemplissage, ModifierDemiPensionServiceActif, "
     "MettreDemiPensionServicesInactifFrom, ModifierDemiPensionServiceEffectif, "
     "ModifierDemiPensionServiceDebutFin, ModifierDemiPensionDebutFin, ModifierDemiPensionActivations, "
     "ModifierJourneeContinue, ModifierInterClasseActive, ModifierInterClassePlace, ModifierJoursLibres, "
     "ModifierAvecHeuresPleinesApresMidi, ModifierGrilleImposeeparQEL, ModifierPlaceDemiJourneeAbsence"},
    {"IServiceAppreciationAnnuelle", "{64000582-BDDC-4B7D-A4D7-E6C4E156BFBB}",
     "CreerSurModele, Creer, Modifier, ModifierLibelle, Supprimer"},
    {"IServiceAppreciationGenerique", "{946760E8-52DB-4734-98C3-6E409B960DB0}",
     "CreerSurModele, Creer, ModifierLibelle, Supprimer, SupprimerTableau"},
    {"IServiceFamilleGenerique", "{D1F9D9B2-4260-48E9-827C-FB16D5D9183F}",
     "CreerSurModele, Creer, ModifierLibelle, Supprimer"},
    {"IServiceJeuCoefficient", "{81851C5E-C517-441A-8333-64B3EB7AAEBC}", "Creer, ModifierLibelle, Supprimer"},
    {"IServiceSimulation", "{0D5115EC-702E-400B-9F9A-2C2BBACEFCDB}",
     "CreerSurModele, Creer, ModifierLibelle, Supprimer, SupprimerTableau"},
    {"IServiceAppreciation", "{573B8596-E97E-421C-B832-377AF69FEBBD}",
     "CreerSurModele, Creer, Modifier, ModifierIntitule, ModifierEvolution, Supprimer, SupprimerTableau"},
    {"IServiceOrientationEleve", "{1B3CA107-00A6-4DFA-9ABE-EB024AA486B5}",
     "CreerSurModele, Creer, Modifier, ModifierZone, ReporterOrientationTableauElevesDeType1VersType2, Supprimer"},
};

std::vector<TDeclaration> Declarations() {
  return {
      Declaration<IServiceService, ServiceTrv_Service::ServiceService>("IServiceService"),
      Declaration<IServiceProfesseur, ServiceTrv_Professeur::ServiceProfesseur>("IServiceProfesseur"),
      Declaration<IServiceClasse, ServiceTrv_Classe::ServiceClasse>("IServiceClasse"),
      Declaration<IServiceMatiere, ServiceTrv_Matiere::ServiceMatiere>("IServiceMatiere"),
      Declaration<IServiceSousMatiere, ServiceTrv_SousMatiere::ServiceSousMatiere>("IServiceSousMatiere"),
      Declaration<IServiceMetaMatiere, ServiceTrv_MetaMatiere::ServiceMetaMatiere>("IServiceMetaMatiere"),
      Declaration<IServiceRelationMatiereEleve, ServiceTrv_RelationMatiereEleve::ServiceRelationMatiereEleve>(
          "IServiceRelationMatiereEleve"),
      Declaration<IServiceRelationProfMetaMatiere, ServiceTrv_RelationProfMetaMatiere::ServiceRelationProfMetaMatiere>(
          "IServiceRelationProfMetaMatiere"),
      Declaration<IServiceNiveau, ServiceTrv_Niveau::ServiceNiveau>("IServiceNiveau"),
      Declaration<IServiceGroupe, ServiceTrv_Groupe::ServiceGroupe>("IServiceGroupe"),
      Declaration<IServiceParametresGrille, ServiceTrv_ParametresGrille::ServiceParametresGrille>(
          "IServiceParametresGrille"),
      Declaration<IServiceAppreciationAnnuelle, ServiceTrv_AppreciationAnnuelle::ServiceAppreciationAnnuelle>(
          "IServiceAppreciationAnnuelle"),
      Declaration<IServiceAppreciationGenerique, ServiceTrv_AppreciationGenerique::ServiceAppreciationGenerique>(
          "IServiceAppreciationGenerique"),
      Declaration<IServiceFamilleGenerique, ServiceTrv_FamilleGenerique::ServiceFamilleGenerique>(
          "IServiceFamilleGenerique"),
      Declaration<IServiceJeuCoefficient, ServiceTrv_JeuCoefficient::ServiceJeuCoefficient>("IServiceJeuCoefficient"),
      Declaration<IServiceSimulation, ServiceTrv_Simulation::ServiceSimulation>("IServiceSimulation"),
      DeclarationDecrite<IServiceAppreciation, ServiceTrv_Appreciation::ServiceAppreciation>(
          "IServiceAppreciation", DescriptionServiceAppreciation),
      DeclarationDecrite<IServiceOrientationEleve, ServiceTrv_OrientationEleve::ServiceOrientationEleve>(
          "IServiceOrientationEleve", DescriptionServiceOrientationEleve),
  };
}

// Each operation with its parameters' names, in order: the names travel in
// a remote call.
std::string OperationsEtParametres(const TDescriptionService& ADescription) {
  std::string texte;
  for (int32_t i = 0; i < ADescription.NombreMethodes; ++i) {
    const TDescriptionMethode& m = ADescription.Methodes[i];
    texte += (i != 0 ? "; " : "") + VersUtf8(m.Nom) + "(";
    for (int32_t j = 0; j < m.NombreParametres; ++j)
      texte += (j != 0 ? ", " : "") + VersUtf8(m.Parametres[j].Nom);
    texte += ")";
  }
  return texte;
}

TEST(DeclarationsServicesStructure, GuidEtOperationsDansLOrdre) {
  DeclarationsEssai::VerifierDeclarations(Declarations(), kAttendus, std::size(kAttendus));
}

TEST(DeclarationsServicesStructure, NombresEtNomsParticuliers) {
  EXPECT_EQ(std::size(IServiceService::cOperations), 60u);
  EXPECT_EQ(std::size(IServiceProfesseur::cOperations), 156u);
  EXPECT_EQ(std::size(IServiceClasse::cOperations), 70u);
  EXPECT_EQ(std::size(IServiceParametresGrille::cOperations), 20u);
  // The timetable product's spelling is the wire name.
  EXPECT_EQ(VersUtf8(IServiceParametresGrille::cOperations[18]), "ModifierGrilleImposeeparQEL");
}

TEST(DeclarationsServicesStructure, ParametresDesInterfacesDecrites) {
  EXPECT_EQ(OperationsEtParametres(DescriptionServiceAppreciation),
            "CreerSurModele(AAppreciation, ANumeroCree); "
            "Creer(ANumeroEleve, ANumeroClasse, ANumeroService, ARangAppreciation, ANumeroPeriodeNotation, AIntitule, "
            "ANumeroCree); Modifier(ANumeroAppreciation, AAppreciation); ModifierIntitule(ANumeroAppreciation, "
            "AIntitule); ModifierEvolution(ANumeroAppreciation, AEvolution); Supprimer(ANumeroAppreciation); "
            "SupprimerTableau(ATableauAppreciations, AOption)");
  EXPECT_EQ(OperationsEtParametres(DescriptionServiceOrientationEleve),
            "CreerSurModele(AOrientationEleve, ANumeroCree); "
            "Creer(ANumeroEleve, AGenreOrientation, AOrdre, AOrigineSaisie, ANumeroCree); "
            "Modifier(ANumeroOrientationEleve, AOrientationEleve); ModifierZone(ANumeroOrientationEleve, ANumeroZone); "
            "ReporterOrientationTableauElevesDeType1VersType2(ATableauEleves, AType1, AType2, AOption); "
            "Supprimer(ANumeroOrientationEleve)");
}

TEST(DeclarationsServicesStructure, GetterSansServiceRecense) {
  DeclarationsEssai::VerifierGettersSansService(Declarations());
}

}  // namespace DeclarationsServicesStructureTest
