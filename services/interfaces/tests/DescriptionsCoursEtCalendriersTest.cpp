// The interfaces of the services of courses, availabilities, councils,
// marks, canteen control, homework, calendars and resource changes: each
// one's GUID, getter, declared methods and full list of operations, and the
// parameters and row-number translations of every declared method, against
// expectations written here by hand from the services' own lists; calls of
// the methods that pass arrays, records and sets made through the generated
// stubs and run through the dispatchers, as a remote call is.
#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "datacore/ListeProxiesServicesInvocables.h"
#include "platform/Exceptions.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceCP_LiveEdu.h"
#include "services/interfaces/ServiceTrv_Calendrier.h"
#include "services/interfaces/ServiceTrv_ContrainteMatiereClasse.h"
#include "services/interfaces/ServiceTrv_ControleDemiPension.h"
#include "services/interfaces/ServiceTrv_CoursGenantSession.h"
#include "services/interfaces/ServiceTrv_Disponibilite.h"
#include "services/interfaces/ServiceTrv_IndisponibiliteConseil.h"
#include "services/interfaces/ServiceTrv_IndisponibiliteParticipantConseil.h"
#include "services/interfaces/ServiceTrv_InfosDemandeRemplacement.h"
#include "services/interfaces/ServiceTrv_ModificationRessource.h"
#include "services/interfaces/ServiceTrv_NoteDEleve.h"
#include "services/interfaces/ServiceTrv_PlacementCours.h"
#include "services/interfaces/ServiceTrv_Progression.h"
#include "services/interfaces/ServiceTrv_RelationAbsenceRessourceProf.h"
#include "services/interfaces/ServiceTrv_RelationCoursServiceGEP.h"
#include "services/interfaces/ServiceTrv_RelationGroupeComposante.h"
#include "services/interfaces/ServiceTrv_RelationPartiesDeClasse.h"
#include "services/interfaces/ServiceTrv_RessourceCours_Direct.h"
#include "services/interfaces/ServiceTrv_TravailAFaire.h"
#include "services/interfaces/tests/AppelServiceEssai.h"
#include "services/interfaces/tests/DescriptionsEssai.h"

namespace DescriptionsCoursEtCalendriersTest {

// Asks the getter for its service on AListe.
using TGetter = std::function<void(TListeProxiesServicesInvocables*)>;

template <class I, void (*AGetter)(TListeProxiesServicesInvocables*, IPtr<I>&)>
TGetter Getter() {
  return [](TListeProxiesServicesInvocables* AListe) {
    IPtr<I> service;
    AGetter(AListe, service);
  };
}

struct TCasInterface {
  const char* Nom;
  const TDescriptionService& Description;
  const char* Guid;
  TGetter Getter;
  // The methods the declaration gives.
  int32_t NombreMethodes;
  // The service's methods, all of them, as both ends count them; 0 when
  // the program does not know them all.
  size_t NombreOperations;
  size_t OperationsDeclarees;
};

template <class I>
size_t Operations() {
  return NombreOperationsEssai<I>();
}

TEST(DescriptionsCoursEtCalendriers, GuidsGettersEtNombresDeMethodes) {
  DeclarerServicesInterfaces();
  const TCasInterface cas[] = {
      {"IServiceProgression", DescriptionServiceProgression, "{98FEDD67-6ACB-42DF-8CB9-CDDF30649B22}",
       Getter<IServiceProgression, &ServiceTrv_Progression::ServiceProgression>(), 10, 10,
       Operations<IServiceProgression>()},
      {"IServiceContrainteMatiereClasse", DescriptionServiceContrainteMatiereClasse,
       "{D1879DE9-3582-40E9-9D2B-819A26591A69}",
       Getter<IServiceContrainteMatiereClasse, &ServiceTrv_ContrainteMatiereClasse::ServiceContrainteMatiereClasse>(),
       10, 10, Operations<IServiceContrainteMatiereClasse>()},
      {"IServiceRessourceCoursDirect", DescriptionServiceRessourceCoursDirect, "{C8F359AE-B6D9-4C17-90A2-D5CD00978D2F}",
       Getter<IServiceRessourceCoursDirect, &ServiceTrv_RessourceCours_Direct::ServiceRessourceCoursDirect>(), 8, 8,
       Operations<IServiceRessourceCoursDirect>()},
      {"IServiceDisponibilite", DescriptionServiceDisponibilite, "{19D1F152-B9A9-472B-96C7-BC11C0166F2D}",
       Getter<IServiceDisponibilite, &ServiceTrv_Disponibilite::ServiceDisponibilite>(), 16, 16,
       Operations<IServiceDisponibilite>()},
      {"IServiceRelationGroupeComposante", DescriptionServiceRelationGroupeComposante,
       "{0CBA7556-DC3B-415D-972A-6AC22BEE77D8}",
       Getter<IServiceRelationGroupeComposante,
              &ServiceTrv_RelationGroupeComposante::ServiceRelationGroupeComposante>(),
       4, 4, Operations<IServiceRelationGroupeComposante>()},
      {"IServiceIndisponibiliteConseil", DescriptionServiceIndisponibiliteConseil,
       "{4C783FA4-14B4-4411-B9B8-477ADBB88E74}",
       Getter<IServiceIndisponibiliteConseil, &ServiceTrv_IndisponibiliteConseil::ServiceIndisponibiliteConseil>(), 8,
       8, Operations<IServiceIndisponibiliteConseil>()},
      {"IServiceIndisponibiliteParticipantConseil", DescriptionServiceIndisponibiliteParticipantConseil,
       "{FEAC06EA-9D4D-4029-938D-F8758E73CE65}",
       Getter<IServiceIndisponibiliteParticipantConseil,
              &ServiceTrv_IndisponibiliteParticipantConseil::ServiceIndisponibiliteParticipantConseil>(),
       8, 8, Operations<IServiceIndisponibiliteParticipantConseil>()},
      {"IServiceNoteDEleve", DescriptionServiceNoteDEleve, "{0C3B71C8-C25E-4056-B9BF-B903F4872B06}",
       Getter<IServiceNoteDEleve, &ServiceTrv_NoteDEleve::ServiceNoteDEleve>(), 3, 3, Operations<IServiceNoteDEleve>()},
      {"IServiceRelationPartiesDeClasse", DescriptionServiceRelationPartiesDeClasse,
       "{B6E25374-26CB-4CB5-A893-938F9D558D52}",
       Getter<IServiceRelationPartiesDeClasse, &ServiceTrv_RelationPartiesDeClasse::ServiceRelationPartiesDeClasse>(),
       10, 10, Operations<IServiceRelationPartiesDeClasse>()},
      // The main server's: the one call whose arguments are all known here.
      {"IServicePlacementCours", DescriptionServicePlacementCours, "{040F665B-B507-45C3-B8F7-9FA748FEA9C5}",
       Getter<IServicePlacementCours, &ServiceTrv_PlacementCours::ServicePlacementCours>(), 6, 0, 0},
      {"IServiceLiveEdu", DescriptionServiceLiveEdu, "{F22501D4-FC89-4685-B4D1-AE613E5A7BC7}",
       Getter<IServiceLiveEdu, &ServiceCP_LiveEdu::ServiceLiveEdu>(), 5, 5, Operations<IServiceLiveEdu>()},
      {"IServiceControleDemiPension", DescriptionServiceControleDemiPension, "{092AFBE0-E13D-4CF7-8F0A-AAC411B20F82}",
       Getter<IServiceControleDemiPension, &ServiceTrv_ControleDemiPension::ServiceControleDemiPension>(), 9, 9,
       Operations<IServiceControleDemiPension>()},
      {"IServiceRelationAbsenceRessourceProf", DescriptionServiceRelationAbsenceRessourceProf,
       "{71AC478E-A146-4431-98B6-4798DDB1662C}",
       Getter<IServiceRelationAbsenceRessourceProf,
              &ServiceTrv_RelationAbsenceRessourceProf::ServiceRelationAbsenceRessourceProf>(),
       3, 3, Operations<IServiceRelationAbsenceRessourceProf>()},
      {"IServiceCoursGenantSession", DescriptionServiceCoursGenantSession, "{B11146B5-9BF3-4B85-BC26-09D38896437C}",
       Getter<IServiceCoursGenantSession, &ServiceTrv_CoursGenantSession::ServiceCoursGenantSession>(), 8, 8,
       Operations<IServiceCoursGenantSession>()},
      {"IServiceRelationCoursServiceGEP", DescriptionServiceRelationCoursServiceGEP,
       "{4136EDC3-992B-48AA-9D8C-1B7F9E0144D9}",
       Getter<IServiceRelationCoursServiceGEP, &ServiceTrv_RelationCoursServiceGEP::ServiceRelationCoursServiceGEP>(),
       7, 7, Operations<IServiceRelationCoursServiceGEP>()},
      {"IServiceInfosDemandeRemplacement", DescriptionServiceInfosDemandeRemplacement,
       "{B084589D-55D7-46BA-9E9C-5A945C4D925A}",
       Getter<IServiceInfosDemandeRemplacement,
              &ServiceTrv_InfosDemandeRemplacement::ServiceInfosDemandeRemplacement>(),
       9, 9, Operations<IServiceInfosDemandeRemplacement>()},
      {"IServiceTravailAFaire", DescriptionServiceTravailAFaire, "{E05C4606-9FAF-4D58-8651-AE5C5A9D6E79}",
       Getter<IServiceTravailAFaire, &ServiceTrv_TravailAFaire::ServiceTravailAFaire>(), 12, 12,
       Operations<IServiceTravailAFaire>()},
      {"IServiceCalendrier", DescriptionServiceCalendrier, "{5AF30104-D380-4818-AC2F-8A783B3AC410}",
       Getter<IServiceCalendrier, &ServiceTrv_Calendrier::ServiceCalendrier>(), 6, 6, Operations<IServiceCalendrier>()},
      {"IServiceModificationRessource", DescriptionServiceModificationRessource,
       "{739A4422-6E7A-4157-A6CB-09D59570DECB}",
       Getter<IServiceModificationRessource, &ServiceTrv_ModificationRessource::ServiceModificationRessource>(), 8, 8,
       Operations<IServiceModificationRessource>()},
  };
  TListeProxiesServicesInvocables liste;
  for (const TCasInterface& c : cas) {
    VerifierInterfaceEssai(c.Nom, c.Description, c.Guid, c.NombreMethodes);
    EXPECT_EQ(c.OperationsDeclarees, c.NombreOperations) << c.Nom;
    // The getter asks for its own GUID, and names it when nothing answers.
    EXPECT_EQ(MessageExceptionEssai([&] { c.Getter(&liste); }), u"Service non recensé " + DepuisUtf8(c.Guid)) << c.Nom;
    EXPECT_EQ(MessageExceptionEssai([&] { c.Getter(nullptr); }), u"Service non recensé " + DepuisUtf8(c.Guid)) << c.Nom;
  }
}

// The full lists of the whole declarations, in slot order: both ends find a
// method by its name and rank among those of its name.
TEST(DescriptionsCoursEtCalendriers, OperationsDansLOrdreDesMethodes) {
  const auto verifier = [](const TDescriptionService& ADescription, const auto& AOperations) {
    ASSERT_EQ(std::size(AOperations), static_cast<size_t>(ADescription.NombreMethodes)) << VersUtf8(ADescription.Nom);
    for (int32_t i = 0; i < ADescription.NombreMethodes; ++i)
      EXPECT_EQ(Chaine(AOperations[i]), Chaine(ADescription.Methodes[i].Nom)) << VersUtf8(ADescription.Nom) << i;
  };
  verifier(DescriptionServiceProgression, IServiceProgression::cOperations);
  verifier(DescriptionServiceContrainteMatiereClasse, IServiceContrainteMatiereClasse::cOperations);
  verifier(DescriptionServiceDisponibilite, IServiceDisponibilite::cOperations);
  verifier(DescriptionServiceRelationGroupeComposante, IServiceRelationGroupeComposante::cOperations);
  verifier(DescriptionServiceIndisponibiliteConseil, IServiceIndisponibiliteConseil::cOperations);
  verifier(DescriptionServiceIndisponibiliteParticipantConseil, IServiceIndisponibiliteParticipantConseil::cOperations);
  verifier(DescriptionServiceNoteDEleve, IServiceNoteDEleve::cOperations);
  verifier(DescriptionServiceRelationPartiesDeClasse, IServiceRelationPartiesDeClasse::cOperations);
  verifier(DescriptionServiceLiveEdu, IServiceLiveEdu::cOperations);
  verifier(DescriptionServiceControleDemiPension, IServiceControleDemiPension::cOperations);
  verifier(DescriptionServiceRelationAbsenceRessourceProf, IServiceRelationAbsenceRessourceProf::cOperations);
  verifier(DescriptionServiceCoursGenantSession, IServiceCoursGenantSession::cOperations);
  verifier(DescriptionServiceRelationCoursServiceGEP, IServiceRelationCoursServiceGEP::cOperations);
  verifier(DescriptionServiceInfosDemandeRemplacement, IServiceInfosDemandeRemplacement::cOperations);
  verifier(DescriptionServiceTravailAFaire, IServiceTravailAFaire::cOperations);
  verifier(DescriptionServiceCalendrier, IServiceCalendrier::cOperations);
  verifier(DescriptionServiceModificationRessource, IServiceModificationRessource::cOperations);
  verifier(DescriptionServiceRessourceCoursDirect, IServiceRessourceCoursDirect::cOperations);
}

struct TCasMethode {
  const TDescriptionService& Description;
  int32_t Rang;
  std::vector<std::string> Traductions;
  std::string Texte;
};

// Every declared method, its parameters as declared and the translations of
// its row numbers.
TEST(DescriptionsCoursEtCalendriers, MethodesEtTraductions) {
  DeclarerServicesInterfaces();
  const TDescriptionService& pr = DescriptionServiceProgression;
  const TDescriptionService& cm = DescriptionServiceContrainteMatiereClasse;
  const TDescriptionService& rc = DescriptionServiceRessourceCoursDirect;
  const TDescriptionService& di = DescriptionServiceDisponibilite;
  const TDescriptionService& gc = DescriptionServiceRelationGroupeComposante;
  const TDescriptionService& ic = DescriptionServiceIndisponibiliteConseil;
  const TDescriptionService& ip = DescriptionServiceIndisponibiliteParticipantConseil;
  const TDescriptionService& ne = DescriptionServiceNoteDEleve;
  const TDescriptionService& pc = DescriptionServiceRelationPartiesDeClasse;
  const TDescriptionService& pl = DescriptionServicePlacementCours;
  const TDescriptionService& le = DescriptionServiceLiveEdu;
  const TDescriptionService& dp = DescriptionServiceControleDemiPension;
  const TDescriptionService& ap = DescriptionServiceRelationAbsenceRessourceProf;
  const TDescriptionService& gs = DescriptionServiceCoursGenantSession;
  const TDescriptionService& sg = DescriptionServiceRelationCoursServiceGEP;
  const TDescriptionService& dr = DescriptionServiceInfosDemandeRemplacement;
  const TDescriptionService& tf = DescriptionServiceTravailAFaire;
  const TDescriptionService& ca = DescriptionServiceCalendrier;
  const TDescriptionService& mr = DescriptionServiceModificationRessource;
  const std::string option = "AOption: TypeOptionOperationTableau): IResultat";
  const std::string ressources = "TXiProfesseur, TXiGroupe, TXiClasse, TXiPartieDeClasse, TXiSalle";
  const std::string articles = "TXiProfesseur, TXiClasse, TXiSalle, TXiCours";
  const std::string participants = "TXiProfesseur, TXiEleve, TXiResponsable, TXiPersonnel";
  const std::string ressourcesEx = ressources + ", TXiEleve, TXiResponsable, TXiPersonnel, nil";
  const auto numero = [](const char* AChemin, const char* ATable) {
    return std::string(AChemin) + ": numero " + ATable;
  };
  const TCasMethode cas[] = {
      // Progressions.
      {pr,
       0,
       {"AProgression: article TXiProgression", numero("ANumeroCree", "TXiProgression")},
       "CreerSurModele(var AProgression: TypeProgression; out ANumeroCree: Cardinal)"},
      {pr,
       1,
       {numero("ANumeroNiveau", "TXiNiveau"), numero("ANumeroMatiere", "TXiMatiere"),
        numero("ANumeroCree", "TXiProgression")},
       "Creer(const ATitre: string; ANumeroNiveau: Cardinal; ANumeroMatiere: Cardinal; const AReferenceBO: string; "
       "AArborescenceParDefaut: Boolean; out ANumeroCree: Cardinal)"},
      {pr,
       2,
       {numero("ANumeroProfesseur", "TXiProfesseur"), numero("ANumeroNiveau", "TXiNiveau"),
        numero("ANumeroMatiere", "TXiMatiere"), numero("ANumeroCree", "TXiProgression")},
       "CreerDeProfesseur(ANumeroProfesseur: Cardinal; const ATitre: string; ANumeroNiveau: Cardinal; "
       "ANumeroMatiere: Cardinal; const AReferenceBO: string; AArborescenceParDefaut: Boolean; out ANumeroCree: "
       "Cardinal)"},
      {pr,
       3,
       {numero("ANumeroService", "TXiService"), numero("ANumeroCree", "TXiProgression")},
       "CreerParDefautDeService(ANumeroService: Cardinal; out ANumeroCree: Cardinal)"},
      {pr, 4, {}, "CreerParDefaut()"},
      {pr,
       5,
       {numero("ANumeroProgressionSrce", "TXiProgression"), numero("ANumeroProgressionDest", "TXiProgression")},
       "CopierProgressionSrceSurDest(ANumeroProgressionSrce: Cardinal; ANumeroProgressionDest: Cardinal)"},
      {pr,
       6,
       {numero("ANumeroProgression", "TXiProgression")},
       "ModifierTitre(ANumeroProgression: Cardinal; const ATitre: string)"},
      {pr,
       7,
       {numero("ANumeroProgression", "TXiProgression")},
       "ModifierReferenceBO(ANumeroProgression: Cardinal; const AReferenceBO: string)"},
      {pr,
       8,
       {numero("ANumeroProgression", "TXiProgression")},
       "Supprimer(ANumeroProgression: Cardinal; const ASuppressionFichierExterne: Boolean)"},
      {pr,
       9,
       {numero("ATableauProgressions.Elements", "TXiProgression")},
       "SupprimerTableau(const ATableauProgressions: array of Cardinal; const ASuppressionFichierExterne: Boolean; " +
           option},
      // Subject constraints.
      {cm,
       0,
       {"AContrainteMatiereClasse: article TXiContrainteMatiereClasse",
        numero("ANumeroCree", "TXiContrainteMatiereClasse")},
       "CreerSurModele(var AContrainteMatiereClasse: TypeContrainteMatiereClasse; out ANumeroCree: Cardinal)"},
      {cm,
       1,
       {numero("ANumeroClasse", "TXiClasse"), numero("ANumeroMatiere1", "TXiMatiere"),
        numero("ANumeroMatiere2", "TXiMatiere"), numero("ANumeroCree", "TXiContrainteMatiereClasse")},
       "Creer(ANumeroClasse: Cardinal; ANumeroMatiere1: Cardinal; ANumeroMatiere2: Cardinal; AIncompatibilite: "
       "TypeIncompatibiliteMatiereClasse; AMaxHeures: Cardinal; AGenreSuccessionImposee: TypeGenreSuccessionImposee; "
       "ASupprimerIncoherence: Boolean; AUniquementSiPossible: Boolean; out ANumeroCree: Cardinal)"},
      {cm,
       2,
       {numero("ANumeroContrainteMatiereClasse", "TXiContrainteMatiereClasse")},
       "ModifierMaxHeures(ANumeroContrainteMatiereClasse: Cardinal; AMaxHeures: Cardinal)"},
      {cm,
       3,
       {numero("ANumeroContrainteMatiereClasse", "TXiContrainteMatiereClasse")},
       "ModifierGenreSuccessionImposee(ANumeroContrainteMatiereClasse: Cardinal; AGenreSuccessionImposee: "
       "TypeGenreSuccessionImposee)"},
      {cm,
       4,
       {numero("ANumeroMatiere1", "TXiMatiere"), numero("ANumeroMatiere2", "TXiMatiere")},
       "Initialiser(ANumeroMatiere1: Cardinal; ANumeroMatiere2: Cardinal; AIncompatibilite: "
       "TypeIncompatibiliteMatiereClasse)"},
      {cm, 5, {}, "Reinitialiser()"},
      {cm, 6, {numero("ANumeroClasse", "TXiClasse")}, "InitialiserDeLaClasse(ANumeroClasse: Cardinal)"},
      {cm,
       7,
       {numero("ANumeroContrainteMatiereClasse", "TXiContrainteMatiereClasse")},
       "Supprimer(ANumeroContrainteMatiereClasse: Cardinal; ASupprimerSymetrique: Boolean)"},
      {cm,
       8,
       {numero("ATableauContraintes.Elements", "TXiContrainteMatiereClasse")},
       "SupprimerTableau(const ATableauContraintes: array of Cardinal; ASupprimerSymetrique: Boolean; " + option},
      {cm, 9, {}, "SupprimerToutes(" + option},
      // Course-resource links of the product.
      {rc,
       0,
       {"AContenuRelation: article TXiRelationCoursRessource", numero("ANumeroCree", "TXiRelationCoursRessource")},
       "CreerSurModele(var AContenuRelation: TypeRelationCoursRessource; out ANumeroCree: Cardinal)"},
      {rc,
       1,
       {numero("ANumeroRelation", "TXiRelationCoursRessource"), "AContenuRelation: article TXiRelationCoursRessource"},
       "ModifierSurModele(ANumeroRelation: Cardinal; var AContenuRelation: TypeRelationCoursRessource)"},
      {rc,
       2,
       {numero("AListeRelations.Elements", "TXiRelationCoursRessource")},
       "SupprimerRelations(const AListeRelations: array of Cardinal; " + option},
      {rc,
       3,
       {numero("ANumeroRelationCoursRessource", "TXiRelationCoursRessource"), numero("ANumeroMatiere", "TXiMatiere"),
        numero("ANumeroAlternance", "TXiAlternance"), numero("ANumeroPonderation", "TXiPonderation")},
       "ModifierPrecisionDeRelation(ANumeroRelationCoursRessource: Cardinal; APrecisions: TypePrecisionsRelation; "
       "ANumeroMatiere: Cardinal; ANumeroAlternance: Cardinal; ANumeroPonderation: Cardinal; ANomGroupe: string)"},
      {rc,
       4,
       {"ARessourcesRemplacees.Elements: numero-genre AGenreRessources " + ressources,
        "ARessourcesRemplacantes.Elements: numero-genre AGenreRessources " + ressources,
        numero("AListeCours.Elements", "TXiCours")},
       "ModifierRessources(const AListeCours: array of Cardinal; AGenreRessources: TypeGenreRessource; const "
       "ARessourcesRemplacees: TCardinalDynArray; const ARessourcesRemplacantes: TCardinalDynArray; const ADomaine: "
       "TypeDomaineHebdomadaire; AOptions: TypeOptionsModifRessource): TypeRefusMultiple"},
      {rc, 5, {}, "AppliquerSubstitutionRessources(ASubst: TObject)"},
      {rc,
       6,
       {"ANumerosRessourcesRemplacantes.Elements: numero-genre AGenreRessourcesRemplacantes " + ressources,
        numero("ARelation", "TXiRelationCoursRessource")},
       "SetDomaineRelationCoursRessource(ARelation: Cardinal; const ADomaine: TypeDomaineHebdomadaire; "
       "AGenreRessourcesRemplacantes: TypeGenreRessource; const ANumerosRessourcesRemplacantes: array of Cardinal; "
       "AOptions: TypeOptionsModifRessource): TypeRefus"},
      {rc,
       7,
       {numero("ACours", "TXiCours"), numero("AProf", "TXiProfesseur"), numero("AMatiere", "TXiMatiere")},
       "ModifierMatiereProfDansCours(ACours: Cardinal; AProf: Cardinal; AMatiere: Cardinal)"},
      // Availabilities.
      {di,
       0,
       {"ADisponibilite: article TXiDisponibilite", numero("ANumeroCree", "TXiDisponibilite")},
       "CreerSurModele(var ADisponibilite: TypeDisponibilite; out ANumeroCree: Cardinal)"},
      {di,
       1,
       {"ANumeroArticle: numero-genre AGenreArticle " + articles, numero("ANumeroCree", "TXiDisponibilite")},
       "Creer(AGenreArticle: TypeGenreArticleDispo; ANumeroArticle: Cardinal; AGenreDisponibilite: "
       "TypeGenreDisponibilite; APlaceDebut: Cardinal; APlaceFin: Cardinal; const ADomaineDisponibilite: TypeDomaine; "
       "out ANumeroCree: Cardinal)"},
      {di,
       2,
       {numero("ANumeroDisponibilite", "TXiDisponibilite")},
       "ModifierPlaces(ANumeroDisponibilite: Cardinal; APlaceDebut: Cardinal; APlaceFin: Cardinal)"},
      {di,
       3,
       {numero("ATableauDisponibilites.Elements", "TXiDisponibilite")},
       "ModifierPlacesTableau(const ATableauDisponibilites: array of Cardinal; APlaceDebut: Cardinal; APlaceFin: "
       "Cardinal; " +
           option},
      {di,
       4,
       {numero("ANumeroDisponibilite", "TXiDisponibilite")},
       "ModifierDomaine(ANumeroDisponibilite: Cardinal; const ADomaine: TypeDomaine)"},
      {di,
       5,
       {"ANumeroArticleSrc: numero-genre AGenreArticle " + articles,
        "ANumeroArticleDest: numero-genre AGenreArticle " + articles},
       "CopierArticle(AGenreArticle: TypeGenreArticleDispo; ANumeroArticleSrc: Cardinal; ANumeroArticleDest: "
       "Cardinal; " +
           option},
      {di, 6, {}, "AffecterStandardsATousLesArticles(AGenreArticle: TypeGenreArticleDispo)"},
      {di,
       7,
       {"ATableauArticles.Elements: article TXiDisponibilite"},
       "AffecterValeursStandards(AGenre: TypeGenreArticleDispo; const ATableauArticles: TTypeDisponibiliteDynArray)"},
      {di,
       8,
       {"ANumeroArticle: numero-genre AGenreArticle " + articles},
       "EnleverArticleNumero(const AGenreArticle: TypeGenreArticleDispo; ANumeroArticle: Cardinal; const "
       "AGenreDispo: TypeGenreDisponibilite; ADebut: Cardinal; AFin: Cardinal; const ADomaine: TypeDomaine)"},
      {di,
       9,
       {"ANumeroArticle: numero-genre AGenreArticle " + articles},
       "AjouterArticleNumero(const AGenreArticle: TypeGenreArticleDispo; ANumeroArticle: Cardinal; const "
       "AGenreDispo: TypeGenreDisponibilite; ADebut: Cardinal; AFin: Cardinal; const ADomaine: TypeDomaine)"},
      {di,
       10,
       {},
       "MAJDisposRessourcesSurChangementAnneeScolaire(AConserverPeriodes: Boolean; const ADomaineReference1: "
       "TypeDomaine; const ADomaineReference2: TypeDomaine; ADerniereSemaine: Integer; AAncienneDerniereSemaine: "
       "Integer; const ADomaineFrequences: TypeDomainesFrequences)"},
      {di,
       11,
       {},
       "MAJDisposRessourcesSurModifAnneeScolaireEnCours(ASemaineDebutAnnee: Integer; ASemaineFinAnnee: Integer; "
       "AAncienneSemaineFinAnnee: Integer)"},
      {di,
       12,
       {numero("ANumeroCalendrier", "TXiCalendrier")},
       "MAJDomainesDisposRessourcesSurModificationPeriode(ANumeroCalendrier: Cardinal; AOnDeplaceVersLaDroite: "
       "Boolean; ASemainedepart: Cardinal; AOffset: Cardinal)"},
      {di,
       13,
       {},
       "MettreAJourIndisponibilitesSurChangementDomainesFrequences(const ANouveauDomainesFrequences: "
       "TypeDomainesFrequences)"},
      {di, 14, {numero("ANumeroDisponibilite", "TXiDisponibilite")}, "Supprimer(ANumeroDisponibilite: Cardinal)"},
      {di,
       15,
       {numero("ATableauDisponibilites.Elements", "TXiDisponibilite")},
       "SupprimerTableau(const ATableauDisponibilites: array of Cardinal; " + option},
      // Group components.
      {gc,
       0,
       {numero("ANumeroGroupe", "TXiGroupe"), "ANumeroComposante: numero-genre AGenreComposante " + ressources,
        numero("ANumeroCree", "TXiRelationGroupeComposante")},
       "Creer(ANumeroGroupe: Cardinal; ANumeroComposante: Cardinal; AGenreComposante: TypeGenreRessource; out "
       "ANumeroCree: Cardinal)"},
      {gc,
       1,
       {numero("ANumeroRelationGroupeComposante", "TXiRelationGroupeComposante"),
        "ANumeroComposante: numero-genre AGenreComposante " + ressources},
       "ModifierNumeroComposante(ANumeroRelationGroupeComposante: Cardinal; ANumeroComposante: Cardinal; "
       "AGenreComposante: TypeGenreRessource)"},
      {gc,
       2,
       {numero("ANumeroRelationGroupeComposante", "TXiRelationGroupeComposante")},
       "Supprimer(ANumeroRelationGroupeComposante: Cardinal)"},
      {gc,
       3,
       {numero("ATableauRelationsGroupeComposante.Elements", "TXiRelationGroupeComposante")},
       "SupprimerTableau(const ATableauRelationsGroupeComposante: array of Cardinal; " + option},
      // Council unavailabilities.
      {ic,
       0,
       {"AIndisponibiliteConseil: article TXiIndisponibiliteConseil",
        numero("ANumeroCree", "TXiIndisponibiliteConseil")},
       "CreerSurModele(var AIndisponibiliteConseil: TypeIndisponibiliteConseil; out ANumeroCree: Cardinal)"},
      {ic,
       1,
       {numero("ANumeroConseil", "TXiConseilDeClasse"), numero("ANumeroCree", "TXiIndisponibiliteConseil")},
       "Creer(ANumeroConseil: Cardinal; APlaceDebut: Cardinal; APlaceFin: Cardinal; out ANumeroCree: Cardinal)"},
      {ic,
       2,
       {numero("ANumeroIndisponibiliteConseil", "TXiIndisponibiliteConseil")},
       "ModifierPlaces(ANumeroIndisponibiliteConseil: Cardinal; APlaceDebut: Cardinal; APlaceFin: Cardinal)"},
      {ic,
       3,
       {numero("ATableauIndisponibilitesConseil.Elements", "TXiIndisponibiliteConseil")},
       "ModifierPlacesTableau(const ATableauIndisponibilitesConseil: array of Cardinal; APlaceDebut: Cardinal; "
       "APlaceFin: Cardinal; " +
           option},
      {ic,
       4,
       {numero("ANumeroConseilDeClasse", "TXiConseilDeClasse")},
       "EnleverAuConseil(ANumeroConseilDeClasse: Cardinal; AEffaceDebut: Cardinal; AEffaceFin: Cardinal)"},
      {ic,
       5,
       {numero("ANumeroConseilDeClasse", "TXiConseilDeClasse")},
       "AjouterAuConseil(ANumeroConseilDeClasse: Cardinal; AAjoutDebut: Cardinal; AAjoutFin: Cardinal)"},
      {ic,
       6,
       {numero("ANumeroIndisponibiliteConseil", "TXiIndisponibiliteConseil")},
       "Supprimer(ANumeroIndisponibiliteConseil: Cardinal)"},
      {ic,
       7,
       {numero("ATableauIndisponibilitesConseil.Elements", "TXiIndisponibiliteConseil")},
       "SupprimerTableau(const ATableauIndisponibilitesConseil: array of Cardinal; " + option},
      // Participants' unavailabilities.
      {ip,
       0,
       {numero("ANumeroSession", "TXiSessionConseil"),
        "ANumeroParticipant: numero-genre AGenreParticipant " + participants,
        numero("ANumeroCree", "TXiIndisponibiliteParticipantConseil")},
       "Creer(ANumeroSession: Cardinal; APlaceDebut: Cardinal; APlaceFin: Cardinal; AGenreParticipant: "
       "TypeParticipantConseil; ANumeroParticipant: Cardinal; out ANumeroCree: Cardinal)"},
      {ip,
       1,
       {numero("ANumeroIndisponibiliteParticipantConseil", "TXiIndisponibiliteParticipantConseil")},
       "ModifierPlaces(ANumeroIndisponibiliteParticipantConseil: Cardinal; APlaceDebut: Cardinal; APlaceFin: "
       "Cardinal)"},
      {ip,
       2,
       {numero("ANumeroIndisponibiliteParticipantConseil", "TXiIndisponibiliteParticipantConseil")},
       "DecalerSurModification(ANumeroIndisponibiliteParticipantConseil: Cardinal; AOffSetDateDebut: Integer; "
       "ADureeParJourSession: Integer)"},
      {ip,
       3,
       {numero("ATableauIndisposParticipant.Elements", "TXiIndisponibiliteParticipantConseil")},
       "DecalerTableauSurModification(const ATableauIndisposParticipant: array of Cardinal; AOffSetDateDebut: "
       "Integer; ADureeParJourSession: Integer; " +
           option},
      {ip,
       4,
       {numero("ANumeroSession", "TXiSessionConseil"),
        "ANumeroParticipant: numero-genre AGenreParticipant " + participants},
       "EnleverAuParticipantConseil(ANumeroSession: Cardinal; AGenreParticipant: TypeParticipantConseil; "
       "ANumeroParticipant: Cardinal; AEffaceDebut: Cardinal; AEffaceFin: Cardinal)"},
      {ip,
       5,
       {numero("ANumeroSession", "TXiSessionConseil"),
        "ANumeroParticipant: numero-genre AGenreParticipant " + participants},
       "AjouterAuParticipantConseil(ANumeroSession: Cardinal; AGenreParticipant: TypeParticipantConseil; "
       "ANumeroParticipant: Cardinal; AAjoutDebut: Cardinal; AAjoutFin: Cardinal)"},
      {ip,
       6,
       {numero("ANumeroIndisponibiliteParticipantConseil", "TXiIndisponibiliteParticipantConseil")},
       "Supprimer(ANumeroIndisponibiliteParticipantConseil: Cardinal)"},
      {ip,
       7,
       {numero("ATableauIndisponibilitesParticipantConseil.Elements", "TXiIndisponibiliteParticipantConseil")},
       "SupprimerTableau(const ATableauIndisponibilitesParticipantConseil: array of Cardinal; " + option},
      // Pupils' marks.
      {ne,
       0,
       {numero("ANumeroEleve", "TXiEleve"), numero("ANumeroDevoir", "TXiDevoir"),
        numero("ANumeroCree", "TXiNoteDEleve")},
       "Creer(ANote: Word; ANumeroEleve: Cardinal; ANumeroDevoir: Cardinal; AMAJDevoir: Boolean; out ANumeroCree: "
       "Cardinal)"},
      {ne,
       1,
       {numero("ANumeroNoteDEleve", "TXiNoteDEleve")},
       "ModifierValeur(ANumeroNoteDEleve: Cardinal; ANote: Word; AMAJDevoir: Boolean)"},
      {ne,
       2,
       {numero("ANumeroNoteDEleve", "TXiNoteDEleve")},
       "Supprimer(ANumeroNoteDEleve: Cardinal; AAvecMAJDevoir: Boolean)"},
      // Links of class parts.
      {pc,
       0,
       {"ARelationPartiesDeClasse: article TXiRelationPartiesDeClasse",
        numero("ANumeroCree", "TXiRelationPartiesDeClasse")},
       "CreerSurModele(var ARelationPartiesDeClasse: TypeRelationPartiesDeClasse; out ANumeroCree: Cardinal)"},
      {pc,
       1,
       {numero("ANumeroPartie1", "TXiPartieDeClasse"), numero("ANumeroPartie2", "TXiPartieDeClasse"),
        numero("ANumeroCree", "TXiRelationPartiesDeClasse")},
       "Creer(ANumeroPartie1: Cardinal; ANumeroPartie2: Cardinal; AObligatoire: Boolean; out ANumeroCree: Cardinal)"},
      {pc,
       2,
       {numero("ANumeroRelationPartiesDeClasse", "TXiRelationPartiesDeClasse")},
       "ModifierObligatoire(ANumeroRelationPartiesDeClasse: Cardinal; AObligatoire: Boolean)"},
      {pc,
       3,
       {numero("ATableauRelationsPartiesDeClasse.Elements", "TXiRelationPartiesDeClasse")},
       "ModifierObligatoireTableau(const ATableauRelationsPartiesDeClasse: array of Cardinal; AObligatoire: Boolean; " +
           option},
      {pc,
       4,
       {numero("ANumeroRelationPartiesDeClasse", "TXiRelationPartiesDeClasse")},
       "ModifierCreationManuelle(ANumeroRelationPartiesDeClasse: Cardinal; ACreationManuelle: Boolean)"},
      {pc,
       5,
       {numero("ATableauRelationsPartiesDeClasse.Elements", "TXiRelationPartiesDeClasse")},
       "ModifierCreationManuelleTableau(const ATableauRelationsPartiesDeClasse: array of Cardinal; "
       "ACreationManuelle: Boolean; " +
           option},
      {pc,
       6,
       {numero("ANumeroPartie1", "TXiPartieDeClasse"), numero("ANumeroPartie2", "TXiPartieDeClasse")},
       "LierLesParties(ANumeroPartie1: Cardinal; ANumeroPartie2: Cardinal; AObligatoire: Boolean; ACreationManuelle: "
       "Boolean)"},
      {pc,
       7,
       {numero("ANumeroPartie", "TXiPartieDeClasse"), numero("ATableauPartiesDeClasse.Elements", "TXiPartieDeClasse")},
       "LierLaPartieAuxParties(ANumeroPartie: Cardinal; const ATableauPartiesDeClasse: array of Cardinal; "
       "AObligatoire: Boolean; ACreationManuelle: Boolean)"},
      {pc,
       8,
       {numero("ANumeroRelationPartiesDeClasse", "TXiRelationPartiesDeClasse")},
       "Supprimer(ANumeroRelationPartiesDeClasse: Cardinal)"},
      {pc,
       9,
       {numero("ATableauRelationsPartiesDeClasse.Elements", "TXiRelationPartiesDeClasse")},
       "SupprimerTableau(const ATableauRelationsPartiesDeClasse: array of Cardinal; " + option},
      // Placing courses: the weeks travel as the set of weeks 1 to 52.
      {pl,
       0,
       {numero("ACours.Elements", "TXiCours")},
       "MettreAJourViolations(const ACours: array of Cardinal; const ADomaineModifie: TypeDomaineHebdomadaire; "
       "AAnciennePlaceVraie: Cardinal)"},
      {pl,
       1,
       {numero("ACours", "TXiCours")},
       "Placer(ACours: Cardinal; APlace: Cardinal; AQuinzaine: TypeGenrePeriode; ADuree: Cardinal; const ADomaine: "
       "TypeDomaineHebdomadaire; AOptionsPlacement: TypeOptionsPlacementCours): TypeResultatPlacement"},
      {pl,
       2,
       {numero("ACoursFils", "TXiCours")},
       "PoserFils(ACoursFils: Cardinal; APlaceRelative: Cardinal; AQuinzaine: TypeGenrePeriode; ADuree: Cardinal; "
       "const ADomaine: TypeDomaineHebdomadaire; AOptions: TypeOptionsPlacementCours): TypeResultatPlacement"},
      {pl,
       3,
       {numero("AListeCours.Elements", "TXiCours")},
       "Deposer(const AListeCours: array of Cardinal; const ADomaine: TypeDomaineHebdomadaire; AOptionsDepose: "
       "TypeOptionsDeposeCours): TypeRefusMultiple"},
      {pl,
       4,
       {numero("AListeCours.Elements", "TXiCours")},
       "ModifierDomainePotentiel(const AListeCours: array of Cardinal; const ADomainePotentielAjoute: "
       "TypeDomaineHebdomadaire; const ADomainePotentielEnleve: TypeDomaineHebdomadaire; ACalendrier: Cardinal; "
       "AValeur: Cardinal; AAutoriserReductionVerrouilles: Boolean): TypeRefusMultiple"},
      {pl, 5, {}, "ActiverViolations(AAction: Byte)"},
      // LiveEdu account records.
      {le,
       0,
       {numero("ANumeroCree", "TXiLiveEdu")},
       "Creer(const AEmail: string; const AMotDePasse: string; out ANumeroCree: Cardinal)"},
      {le,
       1,
       {numero("ANumeroLiveEdu", "TXiLiveEdu")},
       "ModifierSurSuccesCreation(ANumeroLiveEdu: Cardinal; const AGuid: string): IResultat"},
      {le,
       2,
       {numero("ANumeroLiveEdu", "TXiLiveEdu")},
       "ModifierSurEchecCreation(ANumeroLiveEdu: Cardinal; const AErreur: string): IResultat"},
      {le,
       3,
       {numero("ANumeroLiveEdu", "TXiLiveEdu")},
       "ModifierEmail(ANumeroLiveEdu: Cardinal; const AEmail: string): IResultat"},
      {le,
       4,
       {numero("ANumeroLiveEdu", "TXiLiveEdu")},
       "ModifierMotDePasse(ANumeroLiveEdu: Cardinal; const AMotDePasse: string): IResultat"},
      // Canteen control.
      {dp,
       0,
       {numero("ANumeroCree", "TXiControleDemiPension")},
       "Creer(ADate: TDateTime; AHeure: TDateTime; AVerrouille: Boolean; AGenreRepas: Cardinal; ANbrInscrits: "
       "Cardinal; ANbrAPreparer: Cardinal; ANbrAPreparerSup: Cardinal; ANbrServis: Cardinal; ANbrServisSup: "
       "Cardinal; out ANumeroCree: Cardinal)"},
      {dp,
       1,
       {numero("ANumeroControleDemiPension", "TXiControleDemiPension")},
       "Modifier(ANumeroControleDemiPension: Cardinal; AGenreRepas: Cardinal; ANbrInscrits: Cardinal; ANbrAbsents: "
       "Cardinal; ANbrAPreparer: Cardinal; ANbrServis: Cardinal; ANbrServisSup: Cardinal)"},
      {dp,
       2,
       {numero("ANumeroControleDemiPension", "TXiControleDemiPension")},
       "ModifierNombreRepasAPreparerDemiPension(ANumeroControleDemiPension: Cardinal; ANombre: Cardinal; AGenreRepas: "
       "Cardinal)"},
      {dp,
       3,
       {numero("ANumeroControleDemiPension", "TXiControleDemiPension")},
       "ModifierNombreRepasAPreparerSupDemiPension(ANumeroControleDemiPension: Cardinal; ANombre: Cardinal; "
       "AGenreRepas: Cardinal)"},
      {dp,
       4,
       {numero("ANumeroControleDemiPension", "TXiControleDemiPension")},
       "ModifierNombreRepasServisDemiPension(ANumeroControleDemiPension: Cardinal; ANombre: Cardinal; AGenreRepas: "
       "Cardinal)"},
      {dp,
       5,
       {numero("ANumeroControleDemiPension", "TXiControleDemiPension")},
       "ModifierNombreRepasServisSupDemiPension(ANumeroControleDemiPension: Cardinal; ANombre: Cardinal; "
       "AGenreRepas: Cardinal)"},
      {dp,
       6,
       {numero("ANumeroControleDemiPension", "TXiControleDemiPension")},
       "ModifierVerrouillageDemiPension(ANumeroControleDemiPension: Cardinal; AVerrouille: Boolean; AGenreRepas: "
       "Cardinal; AHeure: TDateTime; ANbrInscrits: Cardinal; ANbrAPreparer: Cardinal; ANbrServis: Cardinal)"},
      {dp,
       7,
       {},
       "GererSurModificationGenreAbsenceRepasALaDate(const AGenreRepas: TypeGenreRepasEleve; const ADate: TDateTime; "
       "const AOldSet: TypeSetEtatAbsenceRepas; const ANewSet: TypeSetEtatAbsenceRepas)"},
      {dp,
       8,
       {numero("ANumeroControleDemiPension", "TXiControleDemiPension")},
       "Supprimer(ANumeroControleDemiPension: Cardinal)"},
      // Teachers concerned by a resource absence.
      {ap,
       0,
       {numero("ANumeroAbsenceRessource", "TXiAbsenceRessource"), numero("ANumeroProf", "TXiProfesseur"),
        numero("ANumeroCree", "TXiRelationAbsenceRessourceProf")},
       "Creer(ANumeroAbsenceRessource: Cardinal; ANumeroProf: Cardinal; out ANumeroCree: Cardinal)"},
      {ap,
       1,
       {numero("ANumeroRelationAbsenceRessourceProf", "TXiRelationAbsenceRessourceProf")},
       "Supprimer(ANumeroRelationAbsenceRessourceProf: Cardinal)"},
      {ap,
       2,
       {numero("ATableauArticles.Elements", "TXiRelationAbsenceRessourceProf")},
       "SupprimerTableau(const ATableauArticles: array of Cardinal; " + option},
      // Courses hindering a council session.
      {gs,
       0,
       {numero("ANumeroSession", "TXiSessionConseil"), numero("ANumeroCours", "TXiCours"),
        numero("ANumeroCree", "TXiCoursGenantSession")},
       "Creer(ANumeroSession: Cardinal; ANumeroCours: Cardinal; APriorite: TypePrioriteCoursGenant; out ANumeroCree: "
       "Cardinal)"},
      {gs,
       1,
       {numero("ANumeroCoursGenantSession", "TXiCoursGenantSession")},
       "ModifierPriorite(ANumeroCoursGenantSession: Cardinal; APriorite: TypePrioriteCoursGenant)"},
      {gs,
       2,
       {numero("ATableauCoursGenantsSession.Elements", "TXiCoursGenantSession")},
       "ModifierPrioriteTableau(const ATableauCoursGenantsSession: array of Cardinal; APriorite: "
       "TypePrioriteCoursGenant; " +
           option},
      {gs,
       3,
       {numero("ANumeroCours", "TXiCours"), numero("ANumeroSession", "TXiSessionConseil")},
       "ChangerPrioriteDeSession(ANumeroCours: Cardinal; ANumeroSession: Cardinal; APriorite: "
       "TypePrioriteCoursGenant): Boolean"},
      {gs,
       4,
       {numero("ATableauCours.Elements", "TXiCours"), numero("ANumeroSession", "TXiSessionConseil")},
       "ChangerPrioriteDuTableauDeSession(const ATableauCours: array of Cardinal; ANumeroSession: Cardinal; "
       "APriorite: TypePrioriteCoursGenant; " +
           option},
      {gs, 5, {numero("ANumeroSession", "TXiSessionConseil")}, "CreerPourSession(ANumeroSession: Cardinal)"},
      {gs,
       6,
       {numero("ANumeroCoursGenantSession", "TXiCoursGenantSession")},
       "Supprimer(ANumeroCoursGenantSession: Cardinal)"},
      {gs,
       7,
       {numero("ATableauCoursGenantsSession.Elements", "TXiCoursGenantSession")},
       "SupprimerTableau(const ATableauCoursGenantsSession: array of Cardinal; " + option},
      // Courses and teaching services of the administrative import.
      {sg,
       0,
       {"ARelationCoursServiceGEP: article TXiRelationCoursServiceGEP",
        numero("ANumeroCree", "TXiRelationCoursServiceGEP")},
       "CreerSurModele(var ARelationCoursServiceGEP: TypeRelationCoursServiceGEP; out ANumeroCree: Cardinal)"},
      {sg,
       1,
       {numero("ANumeroCoursQel", "TXiCours"), numero("ANumeroServiceGEP", "TXiServiceGEP"),
        numero("ANumeroCree", "TXiRelationCoursServiceGEP")},
       "Creer(ANumeroCoursQel: Cardinal; ANumeroServiceGEP: Cardinal; out ANumeroCree: Cardinal)"},
      {sg,
       2,
       {"ANumeroRessource: numero-genre AGenreRessource " + ressources, numero("ANumeroGroupeReference", "TXiGroupe")},
       "SupprimerCorrespondancesRessource(const AGenreRessource: TypeGenreRessource; ANumeroRessource: Cardinal; "
       "ANumeroGroupeReference: Cardinal)"},
      {sg,
       3,
       {"ANumeroRessource: numero-genre AGenreRessource " + ressources, numero("ANumeroGroupeReference", "TXiGroupe")},
       "SupprimerCorrespondancesRessourcesLieesA(const AGenreRessource: TypeGenreRessource; ANumeroRessource: "
       "Cardinal; ANumeroGroupeReference: Cardinal; AAussiLesPartiesLiees: Boolean)"},
      {sg, 4, {numero("ANumeroCours", "TXiCours")}, "EnleverCorrespondancesCoursNumero(ANumeroCours: Cardinal)"},
      {sg,
       5,
       {numero("ANumeroRelationCoursServiceGEP", "TXiRelationCoursServiceGEP")},
       "Supprimer(ANumeroRelationCoursServiceGEP: Cardinal)"},
      {sg,
       6,
       {numero("ATableauRelationsCoursServiceGEP.Elements", "TXiRelationCoursServiceGEP")},
       "SupprimerTableau(const ATableauRelationsCoursServiceGEP: array of Cardinal; " + option},
      // Replacement requests.
      {dr,
       0,
       {numero("ANumeroAnnulation", "TXiAnnulationCours"), numero("ANumeroProfesseur", "TXiProfesseur"),
        numero("ANumeroLettreEnvoyee", "TXiLettreEnvoyee"), numero("ANumeroCree", "TXiInfosDemandeRemplacement")},
       "Creer(ANumeroAnnulation: Cardinal; ASemaineRemplacement: Cardinal; ANumeroProfesseur: Cardinal; "
       "AEstProfesseurExclu: Boolean; ANumeroLettreEnvoyee: Cardinal; out ANumeroCree: Cardinal)"},
      {dr,
       1,
       {"AInfosDemandeRemplacement: article TXiInfosDemandeRemplacement",
        numero("ANumeroCree", "TXiInfosDemandeRemplacement")},
       "CreerSurModele(var AInfosDemandeRemplacement: TypeInfosDemandeRemplacement; out ANumeroCree: Cardinal)"},
      {dr,
       2,
       {numero("ANumeroInfosDemandeRemplacement", "TXiInfosDemandeRemplacement"),
        "AInfosDemandeRemplacement: article TXiInfosDemandeRemplacement"},
       "ModifierSurModele(ANumeroInfosDemandeRemplacement: Cardinal; var AInfosDemandeRemplacement: "
       "TypeInfosDemandeRemplacement)"},
      {dr,
       3,
       {numero("ANumeroInfosDemandeRemplacement", "TXiInfosDemandeRemplacement"),
        "AInfosDemandeRemplacement: article TXiInfosDemandeRemplacement",
        numero("ANumeroInfosDemandeRemplacementCree", "TXiInfosDemandeRemplacement")},
       "ModifierSinonCreerSurModele(ANumeroInfosDemandeRemplacement: Cardinal; var AInfosDemandeRemplacement: "
       "TypeInfosDemandeRemplacement; out ANumeroInfosDemandeRemplacementCree: Cardinal)"},
      {dr,
       4,
       {numero("ANumeroInfosDemandeRemplacement", "TXiInfosDemandeRemplacement")},
       "ModifierEstProfesseurExclu(ANumeroInfosDemandeRemplacement: Cardinal; AEstProfesseurExclu: Boolean)"},
      {dr,
       5,
       {numero("ANumeroInfosDemandeRemplacement", "TXiInfosDemandeRemplacement"),
        numero("ANumeroLettreEnvoyee", "TXiLettreEnvoyee")},
       "ModifierLettreEnvoyee(ANumeroInfosDemandeRemplacement: Cardinal; ANumeroLettreEnvoyee: Cardinal)"},
      {dr,
       6,
       {numero("ATableauInfosDemandesRemplacement.Elements", "TXiInfosDemandeRemplacement"),
        numero("ANumeroLettreEnvoyee", "TXiLettreEnvoyee")},
       "ModifierLettreEnvoyeeTableau(const ATableauInfosDemandesRemplacement: array of Cardinal; "
       "ANumeroLettreEnvoyee: Cardinal; " +
           option},
      {dr,
       7,
       {numero("ANumeroInfosDemandeRemplacement", "TXiInfosDemandeRemplacement")},
       "Supprimer(ANumeroInfosDemandeRemplacement: Cardinal)"},
      {dr,
       8,
       {numero("ATableauInfosDemandesRemplacement.Elements", "TXiInfosDemandeRemplacement")},
       "SupprimerTableau(const ATableauInfosDemandesRemplacement: array of Cardinal; " + option},
      // Homework.
      {tf,
       0,
       {numero("ANumeroCree", "TXiTravailAFaire")},
       "Creer(const ALibelle: string; ADate: TDateTime; AGenreTAF: TypeGenreTravailAFaire; out ANumeroCree: "
       "Cardinal)"},
      {tf,
       1,
       {numero("ANumeroCahierDeTexte", "TXiCahierDeTexte"), numero("ANumeroCree", "TXiTravailAFaire")},
       "CreerDeCahierDeTexte(ANumeroCahierDeTexte: Cardinal; AGenreTAF: TypeGenreTravailAFaire; const ALibelle: "
       "string; ADate: TDateTime; out ANumeroCree: Cardinal)"},
      {tf,
       2,
       {numero("ANumeroDossierProgression", "TXiDossierProgression"), numero("ANumeroCree", "TXiTravailAFaire")},
       "CreerDeDossierProgression(ANumeroDossierProgression: Cardinal; AGenreTAF: TypeGenreTravailAFaire; const "
       "ATitre: string; out ANumeroCree: Cardinal)"},
      {tf,
       3,
       {numero("ANumeroTravail", "TXiTravailAFaire"), numero("ANumeroCahier", "TXiCahierDeTexte"),
        numero("ANumeroCree", "TXiTravailAFaire")},
       "CopierSurCahierDeTexte(ANumeroTravail: Cardinal; ANumeroCahier: Cardinal; AActualiserDate: Boolean; "
       "ACopierRelationTAFEleve: Boolean; out ANumeroCree: Cardinal)"},
      {tf,
       4,
       {numero("ANumeroTravail", "TXiTravailAFaire"), numero("ANumeroDossierProgression", "TXiDossierProgression"),
        numero("ANumeroCree", "TXiTravailAFaire")},
       "CopierSurDossierProgression(ANumeroTravail: Cardinal; ANumeroDossierProgression: Cardinal; out ANumeroCree: "
       "Cardinal)"},
      {tf,
       5,
       {numero("ANumeroProfesseur", "TXiProfesseur"), numero("ANumeroElement", "TXiTravailAFaire"),
        numero("ATableauCoursDomaine.Cours.Elements", "TXiCours")},
       "AffecterAuCoursEtDomaine(ANumeroProfesseur: Cardinal; ANumeroElement: Cardinal; const ATableauCoursDomaine: "
       "TypeCoursDomaine)"},
      {tf,
       6,
       {numero("ANumeroTravailAFaire", "TXiTravailAFaire"), "ATravailAFaire: article TXiTravailAFaire"},
       "Modifier(ANumeroTravailAFaire: Cardinal; var ATravailAFaire: TypeTravailAFaire)"},
      {tf,
       7,
       {numero("ANumeroTravailAFaire", "TXiTravailAFaire")},
       "ModifierLibelle(ANumeroTravailAFaire: Cardinal; const ALibelle: string)"},
      {tf,
       8,
       {numero("ANumeroTravailAFaire", "TXiTravailAFaire")},
       "ModifierDate(ANumeroTravailAFaire: Cardinal; ADate: TDateTime)"},
      {tf,
       9,
       {numero("ANumeroTravailAFaire", "TXiTravailAFaire")},
       "ModifierTitre(ANumeroTravailAFaire: Cardinal; const ATitre: string)"},
      {tf,
       10,
       {numero("ANumeroTravailAFaire", "TXiTravailAFaire")},
       "Supprimer(ANumeroTravailAFaire: Cardinal; ASuppressionFichierExterne: Boolean)"},
      {tf,
       11,
       {numero("ATableauTravailAFaire.Elements", "TXiTravailAFaire")},
       "SupprimerTableau(const ATableauTravailAFaire: array of Cardinal; ASuppressionFichierExterne: Boolean; " +
           option},
      // Calendars.
      {ca,
       0,
       {numero("ANumeroCree", "TXiCalendrier")},
       "Creer(const ALibelle: string; AModele: TypeModeleCalendrier; ARang: Cardinal; out ANumeroCree: Cardinal)"},
      {ca,
       1,
       {numero("ANumeroCalendrier", "TXiCalendrier")},
       "ModifierLibelle(ANumeroCalendrier: Cardinal; const ALibelle: string)"},
      {ca,
       2,
       {numero("ANumeroCalendrier", "TXiCalendrier")},
       "ModifierRang(ANumeroCalendrier: Cardinal; ARang: Cardinal)"},
      {ca,
       3,
       {},
       "ReinitialiserDeModele(AModeleCalendrier: TypeModeleCalendrier; APremiereDate: TDateTime; ADerniereDate: "
       "TDateTime; const ADomainesFrequences: TDomaineDynArray)"},
      {ca, 4, {}, "MettreAJourHebdomadaireSurChangementFrequences()"},
      {ca, 5, {numero("ANumeroCalendrier", "TXiCalendrier")}, "Supprimer(ANumeroCalendrier: Cardinal)"},
      // Modification dates of the resources.
      {mr,
       0,
       {"AModificationRessource: article TXiModificationRessource", numero("ANumeroCree", "TXiModificationRessource")},
       "CreerSurModele(var AModificationRessource: TypeModificationRessource; out ANumeroCree: Cardinal)"},
      {mr,
       1,
       {"ANumeroRessource: numero-genre AGenreRessourceEx " + ressourcesEx,
        numero("ANumeroCree", "TXiModificationRessource")},
       "Creer(AGenreRessourceEx: TypeGenreRessourceEx; ANumeroRessource: Cardinal; AGenreModification: "
       "TypeGenreModificationRessource; const ADomaineTraitement: TypeDomaine; out ANumeroCree: Cardinal)"},
      {mr,
       2,
       {numero("ANumeroModificationRessource", "TXiModificationRessource")},
       "ModifierDatesModification(ANumeroModificationRessource: Cardinal; const ADomaineTraitement: TypeDomaine)"},
      {mr,
       3,
       {numero("ATableauModificationsRessource.Elements", "TXiModificationRessource")},
       "ModifierDatesModificationTableau(const ATableauModificationsRessource: array of Cardinal; const "
       "ADomaineTraitement: TypeDomaine; " +
           option},
      {mr,
       4,
       {"ANumeroRessource: numero-genre AGenreRessourceEx " + ressourcesEx},
       "MarquerModifieeALaDateRessourceDuGenre(AGenreRessourceEx: TypeGenreRessourceEx; ANumeroRessource: Cardinal; "
       "AGenresModification: TypeGenresModificationRessource; const ADomaine: TypeDomaine)"},
      {mr,
       5,
       {numero("ANumeroCours", "TXiCours")},
       "MarquerModifieeALaDateRessourcesDeCours(ANumeroCours: Cardinal; AGenresModification: "
       "TypeGenresModificationRessource; const ADomaine: TypeDomaine)"},
      {mr,
       6,
       {numero("ANumeroModificationRessource", "TXiModificationRessource")},
       "Supprimer(ANumeroModificationRessource: Cardinal)"},
      {mr,
       7,
       {numero("ATableauModificationsRessource.Elements", "TXiModificationRessource")},
       "SupprimerTableau(const ATableauModificationsRessource: array of Cardinal; " + option},
  };
  // Each method once, none left out.
  std::map<const TDescriptionService*, int32_t> nombres;
  for (const TCasMethode& c : cas) {
    VerifierMethodeEssai(c.Description, c.Rang, c.Texte.c_str(), c.Traductions);
    EXPECT_EQ(c.Rang, nombres[&c.Description]++) << c.Texte;
  }
  for (const auto& [description, nombre] : nombres) EXPECT_EQ(nombre, description->NombreMethodes);
  EXPECT_EQ(nombres.size(), 19u);
  // No method of these declarations asks for special call options.
  for (const auto& [description, nombre] : nombres)
    for (int32_t i = 0; i < nombre; ++i) EXPECT_EQ(description->Methodes[i].Options, 0);
}

// ---- calls through the stubs, run by the dispatchers

std::string Semaines(const TypeDomaine& ADomaine) {
  std::string texte;
  for (int semaine = 1; semaine <= 52; ++semaine)
    if ((ADomaine.FSemaines.Octets[semaine / 8] >> (semaine % 8)) & 1) texte += std::to_string(semaine) + " ";
  return texte;
}

TypeDomaine DomaineDe(std::initializer_list<int> ASemaines) {
  TypeDomaine domaine;
  for (int semaine : ASemaines) domaine.FSemaines.Octets[semaine / 8] |= static_cast<uint8_t>(1u << (semaine % 8));
  return domaine;
}

class TDisponibilitesEssai final : public TObjetInterfacable, public IServiceDisponibilite {
 public:
  TDisponibilitesEssai() : TObjetInterfacable(false) {}
  void AffecterValeursStandards(TypeGenreArticleDispo AGenre,
                                const TTypeDisponibiliteDynArray& ATableauArticles) override {
    std::string texte = "AffecterValeursStandards(" + std::to_string(AGenre);
    for (const TypeDisponibilite& d : ATableauArticles)
      texte += ";" + std::to_string(d.NumeroArticle) + ":" + std::to_string(d.PlaceDebut) + "-" +
               std::to_string(d.PlaceFin) + ":" + Semaines(d.DomaineDisponibilite);
    Journal.push_back(texte + ")");
  }
  void MAJDisposRessourcesSurChangementAnneeScolaire(bool AConserverPeriodes, const TypeDomaine& ADomaineReference1,
                                                     const TypeDomaine& ADomaineReference2, int32_t ADerniereSemaine,
                                                     int32_t AAncienneDerniereSemaine,
                                                     const TypeDomainesFrequences& ADomaineFrequences) override {
    Journal.push_back("MAJ(" + std::to_string(AConserverPeriodes) + ";" + Semaines(ADomaineReference1) + ";" +
                      Semaines(ADomaineReference2) + ";" + std::to_string(ADerniereSemaine) + ";" +
                      std::to_string(AAncienneDerniereSemaine) + ";" + Semaines(ADomaineFrequences[0]) + "/" +
                      Semaines(ADomaineFrequences[1]) + "/" + Semaines(ADomaineFrequences[2]) + ")");
  }
  std::vector<std::string> Journal;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TDisponibilitesEssai, IServiceDisponibilite>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

TEST(DescriptionsCoursEtCalendriers, DisponibilitesParLeStub) {
  TDisponibilitesEssai disponibilites;
  TAppelServiceEssai appel(DescriptionServiceDisponibilite, disponibilites.CommeInterface());
  IPtr<IServiceDisponibilite> service = appel.Service<IServiceDisponibilite>();
  TypeDisponibilite standard{};
  standard.GenreArticle = GA_Classe;
  standard.NumeroArticle = 1;
  standard.PlaceDebut = 3;
  standard.PlaceFin = 5;
  standard.DomaineDisponibilite = DomaineDe({2, 40});
  TTypeDisponibiliteDynArray standards{standard, standard};
  service->AffecterValeursStandards(GA_Classe, standards);
  service->MAJDisposRessourcesSurChangementAnneeScolaire(true, DomaineDe({1}), DomaineDe({52}), 38, -1,
                                                         {DomaineDe({1, 2}), DomaineDe({1}), DomaineDe({2})});
  EXPECT_EQ(appel.Slots, (std::vector<int32_t>{7, 10}));
  EXPECT_EQ(disponibilites.Journal, (std::vector<std::string>{"AffecterValeursStandards(1;1:3-5:2 40 ;1:3-5:2 40 )",
                                                              "MAJ(1;1 ;52 ;38;-1;1 2 /1 /2 )"}));
}

class TTravauxEssai final : public TObjetInterfacable, public IServiceTravailAFaire {
 public:
  TTravauxEssai() : TObjetInterfacable(false) {}
  void AffecterAuCoursEtDomaine(uint32_t ANumeroProfesseur, uint32_t ANumeroElement,
                                const TypeCoursDomaine& ATableauCoursDomaine) override {
    std::string texte = "Affecter(" + std::to_string(ANumeroProfesseur) + "," + std::to_string(ANumeroElement);
    for (int32_t i = 0; i < ATableauCoursDomaine.Cours.Length(); ++i)
      texte += ";" + std::to_string(ATableauCoursDomaine.Cours[i]) + ":" + Semaines(ATableauCoursDomaine.Domaines[i]);
    Journal.push_back(texte + ")");
  }
  std::vector<std::string> Journal;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TTravauxEssai, IServiceTravailAFaire>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

TEST(DescriptionsCoursEtCalendriers, TravauxParLeStub) {
  TTravauxEssai travaux;
  TAppelServiceEssai appel(DescriptionServiceTravailAFaire, travaux.CommeInterface());
  IPtr<IServiceTravailAFaire> service = appel.Service<IServiceTravailAFaire>();
  service->AffecterAuCoursEtDomaine(4, 9, TypeCoursDomaine{{12, 15}, {DomaineDe({3, 5}), DomaineDe({7})}});
  // Not given by the implementation: the abstract-operation error comes back.
  EXPECT_THROW(service->ModifierDate(9, 0), Exception);
  EXPECT_EQ(appel.Slots, (std::vector<int32_t>{5, 8}));
  EXPECT_EQ(appel.Journal, (std::vector<std::string>{"AffecterAuCoursEtDomaine", "ModifierDate"}));
  EXPECT_EQ(travaux.Journal, (std::vector<std::string>{"Affecter(4,9;12:3 5 ;15:7 )"}));
}

class TRessourcesEssai final : public TObjetInterfacable,
                               public IServiceRessourceCoursDirect,
                               public IServiceModificationRessource,
                               public IServiceCoursGenantSession,
                               public IServiceCalendrier {
 public:
  TRessourcesEssai() : TObjetInterfacable(false) {}
  TypeRefusMultiple ModifierRessources(TOpenArray<uint32_t> AListeCours, TypeGenreRessource AGenreRessources,
                                       const TCardinalDynArray& ARessourcesRemplacees,
                                       const TCardinalDynArray& ARessourcesRemplacantes,
                                       const TypeDomaineHebdomadaire& ADomaine,
                                       TypeOptionsModifRessource AOptions) override {
    Journal.push_back("ModifierRessources(" + std::to_string(AListeCours.Length()) + "," +
                      std::to_string(static_cast<int>(AGenreRessources)) + "," +
                      std::to_string(ARessourcesRemplacees.Length()) + "," +
                      std::to_string(ARessourcesRemplacantes[0]) + "," + Semaines(TypeDomaine(ADomaine)) + "," +
                      std::to_string(AOptions.Contient(cModificationCollective)) + ")");
    return TypeRefusMultiple{{CODE_REFUS_COURS_VERROUILLE, 2}};
  }
  void ModifierPrecisionDeRelation(uint32_t ANumeroRelationCoursRessource, TypePrecisionsRelation APrecisions, uint32_t,
                                   uint32_t, uint32_t, const Chaine& ANomGroupe) override {
    Journal.push_back("ModifierPrecisionDeRelation(" + std::to_string(ANumeroRelationCoursRessource) + "," +
                      std::to_string(APrecisions.Contient(cccNomGroupeRelation)) +
                      std::to_string(APrecisions.Contient(cccMatiereRelation)) + "," + VersUtf8(ANomGroupe) + ")");
  }
  void MarquerModifieeALaDateRessourceDuGenre(TypeGenreRessourceEx AGenreRessourceEx, uint32_t ANumeroRessource,
                                              TypeGenresModificationRessource AGenresModification,
                                              const TypeDomaine& ADomaine) override {
    Journal.push_back("Marquer(" + std::to_string(AGenreRessourceEx) + "," + std::to_string(ANumeroRessource) + "," +
                      std::to_string(AGenresModification.Contient(gmrQel)) +
                      std::to_string(AGenresModification.Contient(gmrQelActualise)) + "," + Semaines(ADomaine) + ")");
  }
  bool ChangerPrioriteDeSession(uint32_t ANumeroCours, uint32_t, TypePrioriteCoursGenant APriorite) override {
    Journal.push_back("ChangerPrioriteDeSession(" + std::to_string(ANumeroCours) + "," + std::to_string(APriorite) +
                      ")");
    return APriorite != pcgObligatoire;
  }
  void ReinitialiserDeModele(TypeModeleCalendrier AModeleCalendrier, TDateTime APremiereDate, TDateTime,
                             const TDomaineDynArray& ADomainesFrequences) override {
    Journal.push_back("ReinitialiserDeModele(" + std::to_string(static_cast<int>(AModeleCalendrier)) + "," +
                      std::to_string(static_cast<int>(APremiereDate)) + "," +
                      Semaines(ADomainesFrequences[ADomainesFrequences.Length() - 1]) + ")");
  }
  std::vector<std::string> Journal;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TRessourcesEssai, IServiceRessourceCoursDirect, IServiceModificationRessource,
                              IServiceCoursGenantSession, IServiceCalendrier>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

TEST(DescriptionsCoursEtCalendriers, EnsemblesTableauxEtResultatsParLesStubs) {
  TRessourcesEssai ressources;
  TAppelServiceEssai direct(DescriptionServiceRessourceCoursDirect, ressources.CommeInterface());
  TAppelServiceEssai modifications(DescriptionServiceModificationRessource, ressources.CommeInterface());
  TAppelServiceEssai genants(DescriptionServiceCoursGenantSession, ressources.CommeInterface());
  TAppelServiceEssai calendriers(DescriptionServiceCalendrier, ressources.CommeInterface());

  TypeDomaineHebdomadaire semaines = DomaineDe({6, 8}).FSemaines;
  const TypeRefusMultiple refus = direct.Service<IServiceRessourceCoursDirect>()->ModifierRessources(
      {31, 32, 33}, TypeGenreRessource::Salle, TCardinalDynArray{4}, TCardinalDynArray{7, 8}, semaines,
      TypeOptionsModifRessource{cModificationCollective});
  ASSERT_EQ(refus.Length(), 1);
  EXPECT_EQ(refus[0].Code, CODE_REFUS_COURS_VERROUILLE);
  EXPECT_EQ(refus[0].Nombre, 2);
  direct.Service<IServiceRessourceCoursDirect>()->ModifierPrecisionDeRelation(
      17, TypePrecisionsRelation{cccNomGroupeRelation}, 0, 0, 0, u"");
  modifications.Service<IServiceModificationRessource>()->MarquerModifieeALaDateRessourceDuGenre(
      ResponsableEx, 3, TypeGenresModificationRessource{gmrQelActualise}, DomaineDe({1, 52}));
  EXPECT_FALSE(genants.Service<IServiceCoursGenantSession>()->ChangerPrioriteDeSession(5, 2, pcgObligatoire));
  EXPECT_TRUE(genants.Service<IServiceCoursGenantSession>()->ChangerPrioriteDeSession(5, 2, pcgAnnule));
  calendriers.Service<IServiceCalendrier>()->ReinitialiserDeModele(TypeModeleCalendrier::Hebdomadaire, 45170.0, 45500.0,
                                                                   TDomaineDynArray{DomaineDe({1}), DomaineDe({9})});

  // The product's interface skips the substitution of resources: the link
  // operations after it keep their rank among the declared methods.
  EXPECT_EQ(direct.Slots, (std::vector<int32_t>{4, 3}));
  EXPECT_EQ(modifications.Slots, (std::vector<int32_t>{4}));
  EXPECT_EQ(genants.Slots, (std::vector<int32_t>{3, 3}));
  EXPECT_EQ(calendriers.Slots, (std::vector<int32_t>{3}));
  EXPECT_EQ(ressources.Journal,
            (std::vector<std::string>{"ModifierRessources(3,4,1,7,6 8 ,1)", "ModifierPrecisionDeRelation(17,10,)",
                                      "Marquer(6,3,01,1 52 )", "ChangerPrioriteDeSession(5,0)",
                                      "ChangerPrioriteDeSession(5,2)", "ReinitialiserDeModele(2,45170,9 )"}));
}

}  // namespace DescriptionsCoursEtCalendriersTest
