// The service interfaces of the marks, timetable, school-life and
// communication services from the partitions to the questionnaires' lists of
// answers: each one's GUID, getter and method count, and the names of its
// methods in slot order, against expectations written here by hand from the
// services' own descriptions; the signatures and translations of the telling
// methods (numbers whose table a genre chooses, whole rows and arrays of
// rows, the protocol's misspelt names); calls through the generated stubs
// and back through the dispatchers for the types only these interfaces pass.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "datacore/ListeProxiesServicesInvocables.h"
#include "platform/Exceptions.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_CoursConseilDeClasse.h"
#include "services/interfaces/ServiceTrv_DisponibiliteRencontre.h"
#include "services/interfaces/ServiceTrv_DossierMedical.h"
#include "services/interfaces/ServiceTrv_ECTSEleve.h"
#include "services/interfaces/ServiceTrv_EvaluationHistorique.h"
#include "services/interfaces/ServiceTrv_HoraireSession.h"
#include "services/interfaces/ServiceTrv_InternetListeReponse.h"
#include "services/interfaces/ServiceTrv_InternetRelationActualiteDocJointEtablissement.h"
#include "services/interfaces/ServiceTrv_InternetRelationEvenementDocJointEtablissement.h"
#include "services/interfaces/ServiceTrv_Partition.h"
#include "services/interfaces/ServiceTrv_RelationClasseSessionRencontre.h"
#include "services/interfaces/ServiceTrv_RelationClasseSimulation.h"
#include "services/interfaces/ServiceTrv_RelationDocumentJointTAF.h"
#include "services/interfaces/ServiceTrv_RelationDossierInfoMedical.h"
#include "services/interfaces/ServiceTrv_RelationDossierProgression.h"
#include "services/interfaces/ServiceTrv_RelationDossierProgressionElement.h"
#include "services/interfaces/ServiceTrv_RelationEleveElementPilier.h"
#include "services/interfaces/ServiceTrv_RelationEleveJeuCoefficient.h"
#include "services/interfaces/ServiceTrv_RelationEvaluationEleve.h"
#include "services/interfaces/ServiceTrv_RelationEvaluationSousItem.h"
#include "services/interfaces/ServiceTrv_RelationRencontreResponsable.h"
#include "services/interfaces/ServiceTrv_RelationTravailAFaireEleve.h"
#include "services/interfaces/ServiceTrv_Rencontre.h"
#include "services/interfaces/ServiceTrv_Violation.h"
#include "services/interfaces/tests/AppelServiceEssai.h"
#include "services/interfaces/tests/DescriptionsEssai.h"

namespace DescriptionsPartitionsAReponsesTest {

struct TCasInterface {
  const char* Nom;
  const TDescriptionService& Description;
  const char* Guid;
  void (*Getter)(const TDescriptionService&, const char*);
  int32_t NombreMethodes;
  // Every method, in slot order.
  const char* Methodes;
};

#define MK_GETTER(UNITE, COURT) &VerifierGetterEssai<IService##COURT, &UNITE::Service##COURT>

const TCasInterface cInterfaces[] = {
    {"IServicePartition", DescriptionServicePartition, "{42B571D1-7D39-4F87-A516-84BB0797D0BF}",
     MK_GETTER(ServiceTrv_Partition, Partition), 10,
     "CreerSurModele, Creer, ModifierNom, ModifierCouleurParties, ModifierGenerationAutomatique, "
     "MettreAJourCouleurDeClasse, AffecterGAEVTableau, EnleverGAEVTableau, Supprimer, SupprimerTableau"},
    {"IServiceRelationClasseSessionRencontre", DescriptionServiceRelationClasseSessionRencontre,
     "{C358259E-BC7C-46A3-B2B7-5A7005B48076}",
     MK_GETTER(ServiceTrv_RelationClasseSessionRencontre, RelationClasseSessionRencontre), 3,
     "Creer, Supprimer, SupprimerTableau"},
    {"IServiceRelationClasseSimulation", DescriptionServiceRelationClasseSimulation,
     "{771D3F3F-7911-4816-AB3A-094EACBCE018}", MK_GETTER(ServiceTrv_RelationClasseSimulation, RelationClasseSimulation),
     2, "Creer, Supprimer"},
    {"IServiceRencontre", DescriptionServiceRencontre, "{88B8F93E-CD40-4D06-9F3A-7BF01994287C}",
     MK_GETTER(ServiceTrv_Rencontre, Rencontre), 36,
     "CreerSurModele, Creer, Dupliquer, ModifierMatiere, ModifierMatiereTableau, ModifierClasse, ModifierPlace, "
     "ModifierDuree, ModifierDureeTableau, ModifierMeilleurePlace, ModifierNonUrgence, ModifierEtat, "
     "ModifierEtatTableau, ModifierVoeuEleve, ModifierVoeuEleveTableau, ModifierVoeuProfesseur, "
     "ModifierVoeuProfesseurTableau, ModifierEstIndispensable, ModifierCreationManuelle, ModifierMatiereUtilisateur, "
     "ModifierMatiereUtilisateurTableau, ModifierMatieresUtilisateur, ModifierMatieresUtilisateurTableau, "
     "RemplacerResponsableAVenirDEleve, MAJDElevePourSession, ActualiserDeClassePourSession, "
     "SeparerResponsablesDElevePourSession, ReunirResponsablesDElevePourSession, ActualiserDeSession, "
     "DepositionnerHorsSession, DepositionnerSession, RecalerPlaceApresModifDebutSession, Supprimer, "
     "SupprimerOuDetacherResponsable, SupprimerTableau, SupprimerOuDetacherResponsableTableau"},
    {"IServiceViolation", DescriptionServiceViolation, "{CEC74EF5-DC1C-4F7B-9F90-AACCA64A4F4C}",
     MK_GETTER(ServiceTrv_Violation, Violation), 6,
     "CreerSurModele, CreerRelationCoursSurModele, ModifierSurModele, ModifierRelationCoursSurModele, "
     "SupprimerRelationCours, Supprimer"},
    {"IServiceEvaluationHistorique", DescriptionServiceEvaluationHistorique, "{6E74D6B0-E570-417C-8B75-1887E13C81B5}",
     MK_GETTER(ServiceTrv_EvaluationHistorique, EvaluationHistorique), 4,
     "CreerSurModele, ModifierSurModele, Supprimer, SupprimerTableau"},
    {"IServiceRelationEvaluationSousItem", DescriptionServiceRelationEvaluationSousItem,
     "{78F46208-22FE-4B0D-8C23-C12A9EDA154C}",
     MK_GETTER(ServiceTrv_RelationEvaluationSousItem, RelationEvaluationSousItem), 6,
     "CreerAvecSousItem, CreerAvecCompetence, CreerListe, PostTraitementSurAcquisParDefaut, Supprimer, "
     "SupprimerTableau"},
    {"IServiceCoursConseilDeClasse", DescriptionServiceCoursConseilDeClasse, "{1EA36FDF-26BA-46FF-A847-B04CE355014E}",
     MK_GETTER(ServiceTrv_CoursConseilDeClasse, CoursConseilDeClasse), 6,
     "Depositionner, DepositionnerTableau, Deverrouiller, Verrouiller, ModifieEtatPlaceEtDuree, "
     "ModifierDerniereModif"},
    {"IServiceRelationDocumentJointTAF", DescriptionServiceRelationDocumentJointTAF,
     "{89B996CA-F0A0-46D4-9EB1-1D30C9556461}", MK_GETTER(ServiceTrv_RelationDocumentJointTAF, RelationDocumentJointTAF),
     4, "Creer, Modifier, Supprimer, SupprimerTableau"},
    {"IServiceRelationDossierProgressionElement", DescriptionServiceRelationDossierProgressionElement,
     "{C18E72F4-3F9F-455B-90F9-087BDD104E35}",
     MK_GETTER(ServiceTrv_RelationDossierProgressionElement, RelationDossierProgressionElement), 9,
     "CreerSurModele, Creer, ModifierOrdre, ModifierPublic, ChangerNumeroDossierProgression, EchangerOrdre, "
     "AffecterAuCoursEtDomaine, Supprimer, SupprimerTableau"},
    {"IServiceDisponibiliteRencontre", DescriptionServiceDisponibiliteRencontre,
     "{B95A8D32-A8A2-4EA9-8DF9-E60445D2B92B}", MK_GETTER(ServiceTrv_DisponibiliteRencontre, DisponibiliteRencontre), 4,
     "Creer, ModifierIndisponibilite, Supprimer, SupprimerTableau"},
    {"IServiceInternetRelationActualiteDocJointEtablissement",
     DescriptionServiceInternetRelationActualiteDocJointEtablissement, "{B7EE31AB-528B-446E-AFE8-4C3DA0379E35}",
     MK_GETTER(ServiceTrv_InternetRelationActualiteDocJointEtablissement,
               InternetRelationActualiteDocJointEtablissement),
     5, "CreerSurModele, Creer, Modifier, Supprimer, SupprimerTableau"},
    {"IServiceInternetRelationEvenementDocJointEtablissement",
     DescriptionServiceInternetRelationEvenementDocJointEtablissement, "{1FD789A0-8C77-4F60-89A2-6A1CE3E619EE}",
     MK_GETTER(ServiceTrv_InternetRelationEvenementDocJointEtablissement,
               InternetRelationEvenementDocJointEtablissement),
     5, "CreerSurModele, Creer, Modifier, Supprimer, SupprimerTableau"},
    {"IServiceDossierMedical", DescriptionServiceDossierMedical, "{8832A548-23D8-4102-905C-D700B0BD8488}",
     MK_GETTER(ServiceTrv_DossierMedical, DossierMedical), 9,
     "CreerSurModele, Creer, ModifierNomMedecin, ModifierTelephoneMedecin, ModifierHospitalisationAutorise, "
     "ModifierCommentaire, ModifierCommentaireParent, Supprimer, SupprimerTableau"},
    {"IServiceRelationDossierInfoMedical", DescriptionServiceRelationDossierInfoMedical,
     "{48445FE7-BADB-4C05-805C-4C2A5D76C3C9}",
     MK_GETTER(ServiceTrv_RelationDossierInfoMedical, RelationDossierInfoMedical), 6,
     "CreerSurModele, Creer, ModifierDateRappel, CreerTableau, Supprimer, SupprimerTableau"},
    {"IServiceRelationDossierProgression", DescriptionServiceRelationDossierProgression,
     "{685FDF11-CF9C-4785-B5A0-E2451D4E765A}",
     MK_GETTER(ServiceTrv_RelationDossierProgression, RelationDossierProgression), 6,
     "Creer, ModifierOrdre, ChangerNumeroPere, EchangerOrdre, Supprimer, SupprimerTableau"},
    {"IServiceECTSEleve", DescriptionServiceECTSEleve, "{8F74538A-2A9F-4227-8990-6CC3C5BCD92E}",
     MK_GETTER(ServiceTrv_ECTSEleve, ECTSEleve), 4, "Creer, Modifier, Supprimer, SupprimerTableau"},
    {"IServiceRelationEleveElementPilier", DescriptionServiceRelationEleveElementPilier,
     "{8D049E8D-1408-46D4-9AE5-B4E500A2BF31}",
     MK_GETTER(ServiceTrv_RelationEleveElementPilier, RelationEleveElementPilier), 10,
     "Creer, ModifierNiveauDAcquisition, ModifierNiveauDAcquisitionTableau, ModifierDate, ModifierDateTableau, "
     "ModifierObservation, ModifierObservationTableau, CreerListe, Supprimer, SupprimerTableau"},
    {"IServiceRelationEleveJeuCoefficient", DescriptionServiceRelationEleveJeuCoefficient,
     "{85690B4F-E307-4AC1-8CD6-0FF6E4FBA62B}",
     MK_GETTER(ServiceTrv_RelationEleveJeuCoefficient, RelationEleveJeuCoefficient), 6,
     "Creer, Modifier, ModifierJeuCoefficientEleve, ModifierJeuCoefficientTableauEleves, Supprimer, "
     "SupprimerTableau"},
    {"IServiceRelationEvaluationEleve", DescriptionServiceRelationEvaluationEleve,
     "{7C72B8D3-0597-4A80-9FF9-3D9C9763192A}", MK_GETTER(ServiceTrv_RelationEvaluationEleve, RelationEvaluationEleve),
     10,
     "Creer, ModifierNiveauDAcquisition, ModifierNiveauDAcquisitionTableau, ModifierDateEvaluation, "
     "ModifierDateEvaluationTableau, ModifierObservation, ModifierObservationTableau, CreerListe, Supprimer, "
     "SupprimerTableau"},
    {"IServiceRelationRencontreResponsable", DescriptionServiceRelationRencontreResponsable,
     "{B91CA82F-D002-4E66-ABA2-728C4C6BC45C}",
     MK_GETTER(ServiceTrv_RelationRencontreResponsable, RelationRencontreResponsable), 4,
     "Creer, ModifierResponsable, Supprimer, SupprimerTableau"},
    {"IServiceRelationTravailAFaireEleve", DescriptionServiceRelationTravailAFaireEleve,
     "{51C7C3CB-2CEE-43A2-B261-E9C772B4FC12}",
     MK_GETTER(ServiceTrv_RelationTravailAFaireEleve, RelationTravailAFaireEleve), 4,
     "Creer, ModifierDateRealisation, Supprimer, SupprimerTableau"},
    {"IServiceHoraireSession", DescriptionServiceHoraireSession, "{33749F90-D1BC-4D9D-9218-3D0B08B30716}",
     MK_GETTER(ServiceTrv_HoraireSession, HoraireSession), 5,
     "CreerSurModele, Creer, ModifierHoraire, Supprimer, SupprimerTableau"},
    {"IServiceInternetListeReponse", DescriptionServiceInternetListeReponse, "{2F227C19-453C-4606-B77B-F5BF63321748}",
     MK_GETTER(ServiceTrv_InternetListeReponse, InternetListeReponse), 6,
     "CreerSurModele, Creer, ModifierInternetEnumere, ModifierRangAffiche, ModifierTexte, Supprimer"},
};

#undef MK_GETTER

std::string NomsMethodes(const TDescriptionService& ADescription) {
  std::string texte;
  for (int32_t i = 0; i < ADescription.NombreMethodes; ++i)
    texte += (i != 0 ? ", " : "") + VersUtf8(ADescription.Methodes[i].Nom);
  return texte;
}

TEST(DescriptionsPartitionsAReponses, GuidsGettersEtMethodes) {
  DeclarerServicesInterfaces();
  ASSERT_EQ(std::size(cInterfaces), 24u);
  for (const TCasInterface& c : cInterfaces) {
    VerifierInterfaceEssai(c.Nom, c.Description, c.Guid, c.NombreMethodes);
    EXPECT_EQ(NomsMethodes(c.Description), c.Methodes) << c.Nom;
    c.Getter(c.Description, c.Guid);
  }
}

// Each declaration is whole: its list of operations, which both ends name,
// is its methods in slot order.
template <class I>
std::string NomsOperations() {
  std::string texte;
  for (size_t i = 0; i < std::size(I::cOperations); ++i) texte += (i != 0 ? ", " : "") + VersUtf8(I::cOperations[i]);
  return texte;
}

TEST(DescriptionsPartitionsAReponses, OperationsEgalesAuxMethodes) {
  const std::pair<std::string, std::string> cas[] = {
      {NomsOperations<IServicePartition>(), NomsMethodes(DescriptionServicePartition)},
      {NomsOperations<IServiceRelationClasseSessionRencontre>(),
       NomsMethodes(DescriptionServiceRelationClasseSessionRencontre)},
      {NomsOperations<IServiceRelationClasseSimulation>(), NomsMethodes(DescriptionServiceRelationClasseSimulation)},
      {NomsOperations<IServiceRencontre>(), NomsMethodes(DescriptionServiceRencontre)},
      {NomsOperations<IServiceViolation>(), NomsMethodes(DescriptionServiceViolation)},
      {NomsOperations<IServiceEvaluationHistorique>(), NomsMethodes(DescriptionServiceEvaluationHistorique)},
      {NomsOperations<IServiceRelationEvaluationSousItem>(),
       NomsMethodes(DescriptionServiceRelationEvaluationSousItem)},
      {NomsOperations<IServiceCoursConseilDeClasse>(), NomsMethodes(DescriptionServiceCoursConseilDeClasse)},
      {NomsOperations<IServiceRelationDocumentJointTAF>(), NomsMethodes(DescriptionServiceRelationDocumentJointTAF)},
      {NomsOperations<IServiceRelationDossierProgressionElement>(),
       NomsMethodes(DescriptionServiceRelationDossierProgressionElement)},
      {NomsOperations<IServiceDisponibiliteRencontre>(), NomsMethodes(DescriptionServiceDisponibiliteRencontre)},
      {NomsOperations<IServiceInternetRelationActualiteDocJointEtablissement>(),
       NomsMethodes(DescriptionServiceInternetRelationActualiteDocJointEtablissement)},
      {NomsOperations<IServiceInternetRelationEvenementDocJointEtablissement>(),
       NomsMethodes(DescriptionServiceInternetRelationEvenementDocJointEtablissement)},
      {NomsOperations<IServiceDossierMedical>(), NomsMethodes(DescriptionServiceDossierMedical)},
      {NomsOperations<IServiceRelationDossierInfoMedical>(),
       NomsMethodes(DescriptionServiceRelationDossierInfoMedical)},
      {NomsOperations<IServiceRelationDossierProgression>(),
       NomsMethodes(DescriptionServiceRelationDossierProgression)},
      {NomsOperations<IServiceECTSEleve>(), NomsMethodes(DescriptionServiceECTSEleve)},
      {NomsOperations<IServiceRelationEleveElementPilier>(),
       NomsMethodes(DescriptionServiceRelationEleveElementPilier)},
      {NomsOperations<IServiceRelationEleveJeuCoefficient>(),
       NomsMethodes(DescriptionServiceRelationEleveJeuCoefficient)},
      {NomsOperations<IServiceRelationEvaluationEleve>(), NomsMethodes(DescriptionServiceRelationEvaluationEleve)},
      {NomsOperations<IServiceRelationRencontreResponsable>(),
       NomsMethodes(DescriptionServiceRelationRencontreResponsable)},
      {NomsOperations<IServiceRelationTravailAFaireEleve>(),
       NomsMethodes(DescriptionServiceRelationTravailAFaireEleve)},
      {NomsOperations<IServiceHoraireSession>(), NomsMethodes(DescriptionServiceHoraireSession)},
      {NomsOperations<IServiceInternetListeReponse>(), NomsMethodes(DescriptionServiceInternetListeReponse)},
  };
  ASSERT_EQ(std::size(cas), std::size(cInterfaces));
  for (const auto& [operations, methodes] : cas) EXPECT_EQ(operations, methodes);
}

TEST(DescriptionsPartitionsAReponses, MethodesDecrites) {
  VerifierMethodesEssai({
      // A partition's colour travels as a 32-bit integer.
      {DescriptionServicePartition,
       3,
       "ModifierCouleurParties(ANumeroPartition: Cardinal; ACouleurParties: Integer)",
       {"ANumeroPartition: numero TXiPartition"}},
      {DescriptionServicePartition,
       1,
       "Creer(const ANom: string; ANumeroClasse: Cardinal; AGenerationAutomatique: "
       "TypeGenreGenerationAutomatiquePartie; AGAEV: Boolean; out ANumeroCree: Cardinal)",
       {"ANumeroClasse: numero TXiClasse", "ANumeroCree: numero TXiPartition"}},
      {DescriptionServicePartition,
       6,
       "AffecterGAEVTableau(const ATableauPartitions: array of Cardinal; AForcerPropagation: Boolean)",
       {"ATableauPartitions.Elements: numero TXiPartition"}},
      // The protocol's name, capital L included.
      {DescriptionServiceRelationClasseSimulation,
       0,
       "Creer(ANumeroCLasse: Cardinal; ANumeroSimulation: Cardinal; out ANumeroCree: Cardinal)",
       {"ANumeroCLasse: numero TXiClasse", "ANumeroSimulation: numero TXiSimulation",
        "ANumeroCree: numero TXiRelationClasseSimulation"}},
      {DescriptionServiceRelationClasseSessionRencontre,
       0,
       "Creer(ANumeroClasse: Cardinal; ANumeroSession: Cardinal; out ANumeroCree: Cardinal)",
       {"ANumeroClasse: numero TXiClasse", "ANumeroSession: numero TXiSessionRencontre",
        "ANumeroCree: numero TXiRelationClasseSessionRencontre"}},
      {DescriptionServiceRencontre,
       22,
       "ModifierMatieresUtilisateurTableau(const ATableauRencontres: array of Cardinal; const AMatieresUtilisateur: "
       "array of Cardinal; const AMatieresUtilisateursAConserver: array of Cardinal; AOption: "
       "TypeOptionOperationTableau): IResultat",
       {"ATableauRencontres.Elements: numero TXiRencontre", "AMatieresUtilisateur.Elements: numero TXiMatiere",
        "AMatieresUtilisateursAConserver.Elements: numero TXiMatiere"}},
      // The choice of guardians travels as a plain value.
      {DescriptionServiceRencontre,
       24,
       "MAJDElevePourSession(ANumeroEleve: Cardinal; ANumeroSession: Cardinal; AChoixResponsable: Cardinal)",
       {"ANumeroEleve: numero TXiEleve", "ANumeroSession: numero TXiSessionRencontre"}},
      {DescriptionServiceRencontre,
       35,
       "SupprimerOuDetacherResponsableTableau(const ATableauRencontre: array of Cardinal; ANumeroResponsable: "
       "Cardinal; AOption: TypeOptionOperationTableau): IResultat",
       {"ATableauRencontre.Elements: numero TXiRencontre", "ANumeroResponsable: numero TXiResponsable"}},
      {DescriptionServiceRencontre,
       14,
       "ModifierVoeuEleveTableau(const ATableauRencontres: array of Cardinal; AVoeuEleve: TypeVoeuRencontre; "
       "AOption: TypeOptionOperationTableau): IResultat",
       {"ATableauRencontres.Elements: numero TXiRencontre"}},
      {DescriptionServiceViolation,
       3,
       "ModifierRelationCoursSurModele(ANumeroRelationViolationCours: Cardinal; var ARelation: "
       "TypeRelationViolationCours)",
       {"ANumeroRelationViolationCours: numero TXiRelationViolationCours",
        "ARelation: article TXiRelationViolationCours"}},
      {DescriptionServiceEvaluationHistorique,
       1,
       "ModifierSurModele(ANumeroEvaluationHistorique: Cardinal; var AEvaluationHistorique: "
       "TypeEvaluationHistorique)",
       {"ANumeroEvaluationHistorique: numero TXiEvaluationHistorique",
        "AEvaluationHistorique: article TXiEvaluationHistorique"}},
      // The evaluation's table: this year's or former years', by its genre.
      {DescriptionServiceRelationEvaluationSousItem,
       0,
       "CreerAvecSousItem(AGenreEvaluation: TypeGenreEvaluation; ANumeroEvaluation: Cardinal; ANumeroSousItem: "
       "Cardinal; out ANumeroCree: Cardinal)",
       {"ANumeroEvaluation: numero-genre AGenreEvaluation TXiEvaluation, TXiEvaluationHistorique",
        "ANumeroSousItem: numero TXiSousItem", "ANumeroCree: numero TXiRelationEvaluationSousItem"}},
      // Rows created together travel as whole rows.
      {DescriptionServiceRelationEvaluationSousItem,
       2,
       "CreerListe(const ATableauRelationsEvaluationSousItem: TTypeRelationEvaluationSousItemDynArray)",
       {"ATableauRelationsEvaluationSousItem.Elements: article TXiRelationEvaluationSousItem"}},
      {DescriptionServiceRelationEvaluationSousItem,
       3,
       "PostTraitementSurAcquisParDefaut(AGenreEvaluation: TypeGenreEvaluation; ANumeroEvaluation: Cardinal; "
       "ANumeroRelationESI: Cardinal)",
       {"ANumeroEvaluation: numero-genre AGenreEvaluation TXiEvaluation, TXiEvaluationHistorique",
        "ANumeroRelationESI: numero TXiRelationEvaluationSousItem"}},
      {DescriptionServiceRelationDocumentJointTAF,
       0,
       "Creer(ANumeroDocumentJoint: Cardinal; AGenreElementCDT: TypeGenreElementCDT; ANumeroElementCDT: Cardinal; "
       "out ANumeroCree: Cardinal)",
       {"ANumeroDocumentJoint: numero TXiDocumentJoint",
        "ANumeroElementCDT: numero-genre AGenreElementCDT TXiContenuDeCours, TXiTravailAFaire",
        "ANumeroCree: numero TXiRelationDocumentJointTAF"}},
      {DescriptionServiceRelationDocumentJointTAF,
       3,
       "SupprimerTableau(const ATableauRelationsDocumentJointTAF: array of Cardinal; const ASuppressionElementCDT: "
       "Boolean; AOption: TypeOptionOperationTableau): IResultat",
       {"ATableauRelationsDocumentJointTAF.Elements: numero TXiRelationDocumentJointTAF"}},
      {DescriptionServiceRelationDossierProgressionElement,
       6,
       "AffecterAuCoursEtDomaine(ANumeroProfesseur: Cardinal; ANumeroCours: Cardinal; const ADomaine: TypeDomaine; "
       "ADateProchainCours: TDateTime; AOptionTitre: TypeOptionTitreContenu; const "
       "ATableauRelationsDossierProgressionElement: array of Cardinal)",
       {"ANumeroProfesseur: numero TXiProfesseur", "ANumeroCours: numero TXiCours",
        "ATableauRelationsDossierProgressionElement.Elements: numero TXiRelationDossierProgressionElement"}},
      {DescriptionServiceRelationDossierProgression,
       2,
       "ChangerNumeroPere(ANumeroRelationDossierProgression: Cardinal; ANouveauNumeroPere: Cardinal)",
       {"ANumeroRelationDossierProgression: numero TXiRelationDossierProgression",
        "ANouveauNumeroPere: numero TXiDossierProgression"}},
      // The participant's table, by its genre; none for GR_Aucun.
      {DescriptionServiceDisponibiliteRencontre,
       0,
       "Creer(ANumeroSessionRencontre: Cardinal; AGenreRencontre: TypeGenreRencontre; ANumeroRencontre: Cardinal; "
       "const AIndisponibilites: TypeDynArrayIndisponibiliteRencontre; out ANumeroCree: Cardinal)",
       {"ANumeroSessionRencontre: numero TXiSessionRencontre",
        "ANumeroRencontre: numero-genre AGenreRencontre nil, TXiSessionRencontre, TXiProfesseur, TXiResponsable, "
        "TXiRencontre",
        "ANumeroCree: numero TXiDisponibiliteRencontre"}},
      {DescriptionServiceInternetRelationActualiteDocJointEtablissement,
       1,
       "Creer(ANumeroDocJointEtablissement: Cardinal; ANumeroInternetActualite: Cardinal; out ANumeroCree: "
       "Cardinal)",
       {"ANumeroDocJointEtablissement: numero TXiDocJointEtablissement",
        "ANumeroInternetActualite: numero TXiInternetInfosDiverses",
        "ANumeroCree: numero TXiInternetRelationActualiteDocJointEtablissement"}},
      {DescriptionServiceInternetRelationEvenementDocJointEtablissement,
       2,
       "Modifier(ANumeroInternetRelationEvenementDocJointEtablissement: Cardinal; var "
       "AInternetRelationEvenementDocJointEtablissement: TypeInternetRelationEvenementDocJointEtablissement)",
       {"ANumeroInternetRelationEvenementDocJointEtablissement: numero "
        "TXiInternetRelationEvenementDocJointEtablissement",
        "AInternetRelationEvenementDocJointEtablissement: article TXiInternetRelationEvenementDocJointEtablissement"}},
      // The protocol's spelling of the flag.
      {DescriptionServiceDossierMedical,
       4,
       "ModifierHospitalisationAutorise(ANumeroDossierMedical: Cardinal; AHospitatlisationAutorise: Boolean)",
       {"ANumeroDossierMedical: numero TXiDossierMedical"}},
      {DescriptionServiceRelationDossierInfoMedical,
       3,
       "CreerTableau(ANumeroDossierMedical: Cardinal; const ATableauInfoMedicale: array of Cardinal; AOption: "
       "TypeOptionOperationTableau): IResultat",
       {"ANumeroDossierMedical: numero TXiDossierMedical", "ATableauInfoMedicale.Elements: numero TXiInfoMedicale"}},
      {DescriptionServiceECTSEleve,
       0,
       "Creer(ANumeroEleve: Cardinal; ANumeroRelationPeriodeNotationService: Cardinal; ANbECTS: Integer; out "
       "ANumeroCree: Cardinal)",
       {"ANumeroEleve: numero TXiEleve",
        "ANumeroRelationPeriodeNotationService: numero TXiRelationPeriodeNotationService",
        "ANumeroCree: numero TXiECTSEleve"}},
      {DescriptionServiceRelationEleveElementPilier,
       7,
       "CreerListe(const ATableauRelations: TTypeRelationEleveElementPilierDynArray)",
       {"ATableauRelations.Elements: article TXiRelationEleveElementPilier"}},
      {DescriptionServiceRelationEleveJeuCoefficient,
       3,
       "ModifierJeuCoefficientTableauEleves(const ATableauEleves: array of Cardinal; ANumeroJeuCoefficient: "
       "Cardinal; ANumeroPeriodeNotation: Cardinal; AOption: TypeOptionOperationTableau): IResultat",
       {"ATableauEleves.Elements: numero TXiEleve", "ANumeroJeuCoefficient: numero TXiJeuCoefficient",
        "ANumeroPeriodeNotation: numero TXiPeriodeNotation"}},
      {DescriptionServiceRelationEvaluationEleve,
       7,
       "CreerListe(const ATableauRelationsEvaluationEleve: TTypeRelationEvaluationEleveDynArray)",
       {"ATableauRelationsEvaluationEleve.Elements: article TXiRelationEvaluationEleve"}},
      {DescriptionServiceRelationRencontreResponsable,
       1,
       "ModifierResponsable(ANumeroRelationRencontreResponsable: Cardinal; ANumeroResponsable: Cardinal)",
       {"ANumeroRelationRencontreResponsable: numero TXiRelationRencontreResponsable",
        "ANumeroResponsable: numero TXiResponsable"}},
      {DescriptionServiceRelationTravailAFaireEleve,
       0,
       "Creer(ANumeroEleve: Cardinal; ANumeroTravailAFaire: Cardinal; ADateRealisation: TDateTime; out ANumeroCree: "
       "Cardinal)",
       {"ANumeroEleve: numero TXiEleve", "ANumeroTravailAFaire: numero TXiTravailAFaire",
        "ANumeroCree: numero TXiRelationTravailAFaireEleve"}},
      // The session is a council session.
      {DescriptionServiceHoraireSession,
       1,
       "Creer(ANumeroSession: Cardinal; APlaceDansJour: Cardinal; APositionPlage: TypePositionPlage; AHoraire: "
       "TDateTime; out ANumeroCree: Cardinal)",
       {"ANumeroSession: numero TXiSessionConseil", "ANumeroCree: numero TXiHoraireSession"}},
      {DescriptionServiceInternetListeReponse,
       2,
       "ModifierInternetEnumere(ANumeroInternetListeReponse: Cardinal; ANumeroEnumere: Cardinal)",
       {"ANumeroInternetListeReponse: numero TXiInternetListeReponse", "ANumeroEnumere: numero TXiInternetEnumere"}},
  });
}

// ---- calls through the stubs, for the types only these interfaces pass

class TEvaluationsEssai final : public TObjetInterfacable,
                                public IServiceRelationEvaluationSousItem,
                                public IServiceDisponibiliteRencontre,
                                public IServiceRelationDossierProgressionElement {
 public:
  TEvaluationsEssai() : TObjetInterfacable(true) {}
  void CreerListe(const TTypeRelationEvaluationSousItemDynArray& ATableauRelationsEvaluationSousItem) override {
    std::string texte = "CreerListe(";
    for (int32_t i = 0; i < ATableauRelationsEvaluationSousItem.Length(); ++i) {
      const TypeRelationEvaluationSousItem& r = ATableauRelationsEvaluationSousItem[i];
      texte += std::to_string(static_cast<int>(r.GenreEvaluation)) + "/" + std::to_string(r.NumeroEvaluation) + "/" +
               std::to_string(r.NumeroSousItem) + ";";
    }
    Journal.push_back(texte + ")");
  }
  void Creer(uint32_t ANumeroSessionRencontre, TypeGenreRencontre AGenreRencontre, uint32_t ANumeroRencontre,
             const TypeDynArrayIndisponibiliteRencontre& AIndisponibilites, uint32_t& ANumeroCree) override {
    Journal.push_back("Creer(" + std::to_string(ANumeroSessionRencontre) + "," +
                      std::to_string(static_cast<int>(AGenreRencontre)) + "," + std::to_string(ANumeroRencontre) +
                      ",mots " + std::to_string(AIndisponibilites.Length()) + ",premier " +
                      std::to_string(AIndisponibilites[0].Contient(0)) + ",dernier " +
                      std::to_string(AIndisponibilites[44].Contient(31)) + ")");
    ANumeroCree = 71;
  }
  void AffecterAuCoursEtDomaine(uint32_t ANumeroProfesseur, uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                TDateTime ADateProchainCours, TypeOptionTitreContenu AOptionTitre,
                                TOpenArray<uint32_t> ATableauRelationsDossierProgressionElement) override {
    std::string texte = "AffecterAuCoursEtDomaine(" + std::to_string(ANumeroProfesseur) + "," +
                        std::to_string(ANumeroCours) + ",semaines " + std::to_string(ADomaine.PremiereSemaine()) + "-" +
                        std::to_string(ADomaine.DerniereSemaine()) + "," +
                        std::to_string(static_cast<int>(ADateProchainCours)) + "," +
                        std::to_string(static_cast<int>(AOptionTitre)) + ",";
    for (uint32_t n : ATableauRelationsDossierProgressionElement) texte += std::to_string(n) + ";";
    Journal.push_back(texte + ")");
  }
  std::vector<std::string> Journal;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TEvaluationsEssai, IServiceRelationEvaluationSousItem, IServiceDisponibiliteRencontre,
                              IServiceRelationDossierProgressionElement>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

TEST(DescriptionsPartitionsAReponses, TableauDeLignesParLeStub) {
  auto* implementation = new TEvaluationsEssai();
  IPtr<IInterface> garde(implementation->CommeInterface());
  IPtr<TAppelServiceEssai> appel(
      new TAppelServiceEssai(DescriptionServiceRelationEvaluationSousItem, garde.get(), true));
  IPtr<IServiceRelationEvaluationSousItem> service = appel->Service<IServiceRelationEvaluationSousItem>();
  ASSERT_TRUE(service);

  TTypeRelationEvaluationSousItemDynArray lignes(2);
  lignes.Modifiable()[0] = TypeRelationEvaluationSousItem{0, tGE_Evaluation, 4, 9, 0};
  lignes.Modifiable()[1] = TypeRelationEvaluationSousItem{0, tGE_EvaluationHistorique, 6, 0, 3};
  service->CreerListe(lignes);
  // Not given by the implementation: the abstract-operation error comes back.
  EXPECT_THROW(service->Supprimer(5), Exception);
  EXPECT_EQ(appel->Slots, (std::vector<int32_t>{2, 4}));
  EXPECT_EQ(implementation->Journal, (std::vector<std::string>{"CreerListe(0/4/9;1/6/0;)"}));
}

TEST(DescriptionsPartitionsAReponses, CarteDIndisponibilitesParLeStub) {
  auto* implementation = new TEvaluationsEssai();
  IPtr<IInterface> garde(implementation->CommeInterface());
  IPtr<TAppelServiceEssai> appel(new TAppelServiceEssai(DescriptionServiceDisponibiliteRencontre, garde.get(), true));
  IPtr<IServiceDisponibiliteRencontre> service = appel->Service<IServiceDisponibiliteRencontre>();
  ASSERT_TRUE(service);

  TypeDynArrayIndisponibiliteRencontre carte(cNbMotsIndisponibiliteRencontre);
  carte.Modifiable()[0].Inclure(0);
  carte.Modifiable()[44].Inclure(31);
  uint32_t cree = 0;
  service->Creer(3, GR_Responsable, 8, carte, cree);
  EXPECT_EQ(cree, 71u);
  EXPECT_EQ(appel->Slots, (std::vector<int32_t>{0}));
  EXPECT_EQ(implementation->Journal, (std::vector<std::string>{"Creer(3,3,8,mots 45,premier 1,dernier 1)"}));
}

TEST(DescriptionsPartitionsAReponses, DomaineEtOptionDeTitreParLeStub) {
  auto* implementation = new TEvaluationsEssai();
  IPtr<IInterface> garde(implementation->CommeInterface());
  IPtr<TAppelServiceEssai> appel(
      new TAppelServiceEssai(DescriptionServiceRelationDossierProgressionElement, garde.get(), true));
  IPtr<IServiceRelationDossierProgressionElement> service = appel->Service<IServiceRelationDossierProgressionElement>();
  ASSERT_TRUE(service);

  TypeDomaine domaine;
  domaine.Inclure(5);
  domaine.Inclure(9);
  service->AffecterAuCoursEtDomaine(2, 17, domaine, 45000.5, tOTC_DossierSousDossierTitre, {12, 13});
  EXPECT_EQ(appel->Slots, (std::vector<int32_t>{6}));
  EXPECT_EQ(implementation->Journal,
            (std::vector<std::string>{"AffecterAuCoursEtDomaine(2,17,semaines 5-9,45000,2,12;13;)"}));
}

}  // namespace DescriptionsPartitionsAReponsesTest
