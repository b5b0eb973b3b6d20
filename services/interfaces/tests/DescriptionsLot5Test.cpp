// The descriptions of the service interfaces that storage and the domain
// layer call on letters, pupils, teaching services, marking periods,
// competences and the small reference tables: each one's GUID and declared
// methods against expectations written here by hand, the flags and row-number
// translations of the methods that carry records, streams, open arrays and
// numbers of a genre's table, and calls made through the generated stubs over
// a recording call and back through the dispatchers into an implementation.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/Erreur.h"
#include "foundation/FluxSerialisable.h"
#include "foundation/ObjetInterfacable.h"
#include "platform/Exceptions.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceCP_LettreType.h"
#include "services/interfaces/ServiceTrv_ActeurDossier.h"
#include "services/interfaces/ServiceTrv_Competence.h"
#include "services/interfaces/ServiceTrv_ContenuDeCours.h"
#include "services/interfaces/ServiceTrv_Eleve.h"
#include "services/interfaces/ServiceTrv_FonctionEntreprise.h"
#include "services/interfaces/ServiceTrv_FonctionPersonnel.h"
#include "services/interfaces/ServiceTrv_Historique.h"
#include "services/interfaces/ServiceTrv_InspecteurPedagogique.h"
#include "services/interfaces/ServiceTrv_LettreEnvoyee.h"
#include "services/interfaces/ServiceTrv_MatiereGEP.h"
#include "services/interfaces/ServiceTrv_MotifRetard.h"
#include "services/interfaces/ServiceTrv_ParametresCalculateur.h"
#include "services/interfaces/ServiceTrv_PeriodeNotation.h"
#include "services/interfaces/ServiceTrv_ProfesseurHistorique.h"
#include "services/interfaces/ServiceTrv_RegimeSortie.h"
#include "services/interfaces/ServiceTrv_RelationEleveSousItem.h"
#include "services/interfaces/ServiceTrv_RelationPeriodeNotationClasse.h"
#include "services/interfaces/ServiceTrv_RelationPeriodeNotationService.h"
#include "services/interfaces/ServiceTrv_RelationStageMaitreDeStage.h"
#include "services/interfaces/ServiceTrv_Service.h"
#include "services/interfaces/ServiceTrv_SymptomeMedical.h"
#include "services/interfaces/ServiceVlm_RelationCoursRessource.h"
#include "services/interfaces/tests/AppelServiceEssai.h"
#include "services/interfaces/tests/DescriptionsEssai.h"

namespace DescriptionsLot5Test {

struct TCasInterfaceLot5 {
  const char* Nom;
  const TDescriptionService& Description;
  const char* Guid;
  int32_t NombreMethodes;
};

TEST(DescriptionsLot5, GuidsEtMethodesDeclarees) {
  DeclarerServicesInterfaces();
  const TCasInterfaceLot5 cas[] = {
      {"IServiceLettreTypeCP", DescriptionServiceLettreTypeCP, "{2C50A92F-93AC-4DF1-B717-6E5118174560}", 14},
      {"IServiceActeurDossier", DescriptionServiceActeurDossier, "{A3202AF9-B3A2-46DE-B27C-C99654522E27}", 4},
      {"IServiceCompetence", DescriptionServiceCompetence, "{AD7F0E46-AFBE-47F9-90FE-EF34C89F946D}", 8},
      {"IServiceContenuDeCours", DescriptionServiceContenuDeCours, "{28AB602A-8A0A-4486-8649-8DB08FCDC2E7}", 13},
      {"IServiceEleve", DescriptionServiceEleve, "{66101DE7-68FE-43DE-9B9E-8861782EB307}", 155},
      {"IServiceFonctionEntreprise", DescriptionServiceFonctionEntreprise, "{E59B2996-35B5-4788-846C-D563985E6AEA}", 4},
      {"IServiceFonctionPersonnel", DescriptionServiceFonctionPersonnel, "{349D6FF9-7F23-4731-B64B-477C2D3FA955}", 7},
      {"IServiceInspecteurPedagogique", DescriptionServiceInspecteurPedagogique,
       "{73D19CB4-A67B-4991-850F-D4416ACB46E9}", 20},
      {"IServiceLettreEnvoyee", DescriptionServiceLettreEnvoyee, "{38A4B43E-6D70-4341-9A53-C84DB226E520}", 12},
      {"IServiceMatiereGEP", DescriptionServiceMatiereGEP, "{EF787B64-8454-40C5-B86F-DC3650CFFCBA}", 10},
      {"IServiceMotifRetard", DescriptionServiceMotifRetard, "{8490AD12-CA46-49F6-B7F6-316AD50B4DA3}", 9},
      {"IServiceParametresCalculateur", DescriptionServiceParametresCalculateur,
       "{9A209BF7-8948-4EB1-BB06-08C6AA410F5C}", 19},
      {"IServicePeriodeNotation", DescriptionServicePeriodeNotation, "{ECA55ED4-9EEF-435C-838D-A09E88E6F328}", 7},
      {"IServiceProfesseurHistorique", DescriptionServiceProfesseurHistorique, "{9158996A-9B3F-4FF7-B4C2-6BBFE54517C4}",
       3},
      {"IServiceRegimeSortie", DescriptionServiceRegimeSortie, "{7188A1D3-7DEA-4CB3-85D7-B1048839DEE1}", 5},
      {"IServiceRelationEleveSousItem", DescriptionServiceRelationEleveSousItem,
       "{3FB3E4B8-BF53-4E1E-BBB4-285CA2BA99D3}", 10},
      {"IServiceRelationPeriodeNotationClasse", DescriptionServiceRelationPeriodeNotationClasse,
       "{3AED1794-3E69-45DF-ACF8-5A4BFCA2D2FC}", 25},
      {"IServiceRelationPeriodeNotationService", DescriptionServiceRelationPeriodeNotationService,
       "{D730A6B9-2D9C-4518-9E06-EC304C4EE019}", 17},
      {"IServiceRelationStageMaitreDeStage", DescriptionServiceRelationStageMaitreDeStage,
       "{247A61B5-D8A9-457A-9987-D7EDF60144E8}", 6},
      {"IServiceService", DescriptionServiceService, "{C5B01D2A-6A05-498D-AA4C-01BA86AD5454}", 60},
      {"IServiceSymptomeMedical", DescriptionServiceSymptomeMedical, "{6E72DC35-A7FD-40B7-BFE2-AE23A242A4DD}", 5},
      {"IServiceRelationCoursRessource", DescriptionServiceRelationCoursRessource,
       "{AFBE4C96-5460-45E5-9DD4-3F9B543C0BB4}", 6},
  };
  for (const TCasInterfaceLot5& c : cas) VerifierInterfaceEssai(c.Nom, c.Description, c.Guid, c.NombreMethodes);
}

// The full operation lists kept with the partial interfaces: their length
// and the place of the methods the program calls.
TEST(DescriptionsLot5, ListesDesOperations) {
  struct TCasOperations {
    const char* Nom;
    const char16_t* const* Operations;
    size_t Nombre;
    size_t NombreAttendu;
    const char16_t* Premiere;
    const char16_t* Derniere;
  };
  const TCasOperations cas[] = {
      {"IServiceEleve", IServiceEleve::cOperations, std::size(IServiceEleve::cOperations), 155, u"Creer",
       IServiceEleve::cOperations[154]},
      {"IServiceInspecteurPedagogique", IServiceInspecteurPedagogique::cOperations,
       std::size(IServiceInspecteurPedagogique::cOperations), 20, u"CreerSurModele", u"SupprimerTableau"},
      {"IServiceRelationPeriodeNotationClasse", IServiceRelationPeriodeNotationClasse::cOperations,
       std::size(IServiceRelationPeriodeNotationClasse::cOperations), 25, u"CreerSurModele", u"Supprimer"},
      {"IServiceRelationPeriodeNotationService", IServiceRelationPeriodeNotationService::cOperations,
       std::size(IServiceRelationPeriodeNotationService::cOperations), 17, u"CreerSurModele", u"SupprimerTableau"},
      {"IServiceService", IServiceService::cOperations, std::size(IServiceService::cOperations), 60, u"Creer",
       u"SupprimerTableau"},
  };
  for (const TCasOperations& c : cas) {
    EXPECT_EQ(c.Nombre, c.NombreAttendu) << c.Nom;
    EXPECT_EQ(Chaine(c.Operations[0]), Chaine(c.Premiere)) << c.Nom;
    EXPECT_EQ(Chaine(c.Operations[c.Nombre - 1]), Chaine(c.Derniere)) << c.Nom;
  }
  // The operations of the inspectors' service, in slot order, around the
  // ones declared.
  EXPECT_EQ(Chaine(IServiceInspecteurPedagogique::cOperations[2]), u"Creer");
  EXPECT_EQ(Chaine(IServiceInspecteurPedagogique::cOperations[9]), u"ModifierCoordonnees");
  EXPECT_EQ(Chaine(IServiceInspecteurPedagogique::cOperations[13]), u"ModifierLoginCAS");
  EXPECT_EQ(Chaine(IServiceRelationPeriodeNotationClasse::cOperations[23]), u"ModifierDateConseilClasse");
  // The internship supervisors' interface is declared whole: its operation
  // list is its methods, in slot order.
  const TDescriptionService& maitres = DescriptionServiceRelationStageMaitreDeStage;
  ASSERT_EQ(static_cast<int32_t>(std::size(IServiceRelationStageMaitreDeStage::cOperations)), maitres.NombreMethodes);
  for (int32_t i = 0; i < maitres.NombreMethodes; ++i)
    EXPECT_EQ(Chaine(IServiceRelationStageMaitreDeStage::cOperations[i]), Chaine(maitres.Methodes[i].Nom)) << i;
}

const TDescriptionMethode& MethodeLot5(const TDescriptionService& AService, const char16_t* ANom) {
  for (int32_t i = 0; i < AService.NombreMethodes; ++i)
    if (Chaine(AService.Methodes[i].Nom) == ANom) return AService.Methodes[i];
  throw std::runtime_error("méthode absente : " + VersUtf8(ANom));
}

// "ANom:Type:drapeau[:ouvert]" for each parameter, then "=Resultat".
std::string SignatureLot5(const TDescriptionMethode& AMethode) {
  std::string texte;
  for (int32_t i = 0; i < AMethode.NombreParametres; ++i) {
    const TDescriptionParametre& p = AMethode.Parametres[i];
    const char* drapeau = p.Drapeau == DrapeauParametre::Const ? "const"
                          : p.Drapeau == DrapeauParametre::Var ? "var"
                          : p.Drapeau == DrapeauParametre::Out ? "out"
                                                               : "-";
    texte += (i != 0 ? " " : "") + VersUtf8(p.Nom) + ":" + VersUtf8(p.Type->Nom) + ":" + drapeau +
             (p.TableauOuvert ? ":ouvert" : "");
  }
  if (AMethode.Resultat != nullptr) texte += " =" + VersUtf8(AMethode.Resultat->Nom);
  return texte;
}

// "Chemin genre Table,Table[/ParametreGenre]" for each translation.
std::string TraductionsLot5(const TDescriptionMethode& AMethode) {
  std::string texte;
  for (int32_t i = 0; i < AMethode.NombreTraductions; ++i) {
    const TDescriptionTraduction& t = AMethode.Traductions[i];
    texte += (i != 0 ? " " : "") + VersUtf8(t.Chemin) + " ";
    texte += t.Genre == GenreTraduction::Numero ? "numero" : t.Genre == GenreTraduction::Article ? "article" : "genre";
    for (int32_t k = 0; k < t.NombreTables; ++k)
      texte += (k == 0 ? " " : ",") + (t.Tables[k] == nullptr ? std::string("nil") : VersUtf8(t.Tables[k]()->Nom));
    if (t.ParametreGenre != nullptr) texte += "/" + VersUtf8(t.ParametreGenre);
  }
  return texte;
}

TEST(DescriptionsLot5, ParametresEtTraductions) {
  struct TCasMethode {
    const TDescriptionService& Service;
    const char16_t* Methode;
    const char* Signature;
    const char* Traductions;
  };
  const TCasMethode cas[] = {
      {DescriptionServiceLettreTypeCP, u"ModifierEnregistrementStreamFichier",
       "ANumeroLettreType:Cardinal:- AStreamFichier:TFluxSerialisable:const =IResultat",
       "ANumeroLettreType numero TXiLettreType"},
      {DescriptionServiceActeurDossier, u"Modifier",
       "ANumeroActeurDossier:Cardinal:- AActeurDossier:TypeActeurDossier:var",
       "ANumeroActeurDossier numero TXiActeurDossier AActeurDossier article TXiActeurDossier"},
      {DescriptionServiceActeurDossier, u"SupprimerTableau",
       "ATableauActeursDossier:Cardinal:const:ouvert AOption:TypeOptionOperationTableau:- =IResultat",
       "ATableauActeursDossier.Elements numero TXiActeurDossier"},
      {DescriptionServiceCompetence, u"Creer",
       "ANumeroElementPilierDeCompetence:Cardinal:- AOrdre:Integer:- ALibelle:string:const "
       "AIdCompetence:string:const ADepuisXML:Boolean:- ANumeroCree:Cardinal:out",
       "ANumeroElementPilierDeCompetence numero TXiElementPilierDeCompetence ANumeroCree numero TXiCompetence"},
      {DescriptionServiceContenuDeCours, u"AffecterAuCoursEtDomaine",
       "ANumeroProfesseur:Cardinal:- ANumeroElement:Cardinal:- AOptionTitre:TypeOptionTitreContenu:- "
       "ATableauCoursDomaine:TypeCoursDomaine:const",
       "ANumeroProfesseur numero TXiProfesseur ANumeroElement numero TXiContenuDeCours "
       "ATableauCoursDomaine.Cours.Elements numero TXiCours"},
      {DescriptionServiceContenuDeCours, u"SupprimerTableau",
       "ATableauContenusDeCours:Cardinal:const:ouvert ASuppressionFichierExterne:Boolean:- "
       "AOption:TypeOptionOperationTableau:- =IResultat",
       "ATableauContenusDeCours.Elements numero TXiContenuDeCours"},
      {DescriptionServiceEleve, u"ModifierExamenScolaireTableau",
       "ATableauEleves:Cardinal:const:ouvert ANumeroExamenScolaire:Cardinal:- "
       "AOption:TypeOptionOperationTableau:- =IResultat",
       "ATableauEleves.Elements numero TXiEleve ANumeroExamenScolaire numero TXiExamenScolaire"},
      {DescriptionServiceEleve, u"ModifierASSR1", "ANumeroEleve:Cardinal:- AASSR1:TypeEtatAttestation:-",
       "ANumeroEleve numero TXiEleve"},
      {DescriptionServiceEleve, u"ModifierEleveGEPTableau",
       "ATableauEleves:Cardinal:const:ouvert ANumeroEleveGEP:Cardinal:- AOption:TypeOptionOperationTableau:- "
       "=IResultat",
       "ATableauEleves.Elements numero TXiEleve ANumeroEleveGEP numero TXiEleveGEP"},
      {DescriptionServiceEleve, u"ModifierSurModeleAvecCoordonneesEtAuthentifiants",
       "ANumeroEleve:Cardinal:- AEleve:TypeEleve:var ACoordonnees:TypeCoordonnees:var "
       "AAuthentifiant:TypeAuthentifiant:var AAuthentifiantCAS:TypeAuthentifiant:var "
       "AAuthentifiantENT:TypeAuthentifiant:var AActualiserDateAuthentifiant:Boolean:- "
       "ATenterDeRestaurer:Boolean:- AGererSortieEtablissement:Boolean:-",
       "ANumeroEleve numero TXiEleve AEleve article TXiEleve ACoordonnees article TXiCoordonnees "
       "AAuthentifiant article TXiAuthentifiant AAuthentifiantCAS article TXiAuthentifiant "
       "AAuthentifiantENT article TXiAuthentifiant"},
      {DescriptionServiceEleve, u"RemplirTableauSansPhoto", "ATableauEleves:TCardinalDynArray:out",
       "ATableauEleves.Elements numero TXiEleve"},
      {DescriptionServiceEleve, u"ReintegrerLesAnciensEleves",
       "ATableauElevesHistoriques:Cardinal:const:ouvert AOption:TypeOptionOperationTableau:-",
       "ATableauElevesHistoriques.Elements numero TXiEleveHistorique"},
      {DescriptionServiceEleve, u"ModifierRegimeQuotidienTableau",
       "ATableauEleves:Cardinal:const:ouvert ARegimeQuotidien:TypeRepasEleve:- ANumeroJour:Cardinal:- "
       "ASupprimerPrevisionnelAbsenceRepas:Boolean:const AOption:TypeOptionOperationTableau:- =IResultat",
       "ATableauEleves.Elements numero TXiEleve"},
      {DescriptionServiceEleve, u"ModifierNiveauASSR", "ANumeroEleve:Cardinal:- ANiveauASSR:TypeNiveauASSR:-",
       "ANumeroEleve numero TXiEleve"},
      {DescriptionServiceInspecteurPedagogique, u"ModifierCoordonnees",
       "ANumeroInspecteurPedagogique:Cardinal:- ACoordonnees:TypeCoordonnees:var",
       "ANumeroInspecteurPedagogique numero TXiInspecteurPedagogique ACoordonnees article TXiCoordonnees"},
      {DescriptionServiceLettreEnvoyee, u"SupprimerToutes", "AOption:TypeOptionOperationTableau:- =IResultat", ""},
      {DescriptionServicePeriodeNotation, u"Creer",
       "ALibelle:string:const AAbreviation:string:const AGenreNotation:TypeGenreNotation:- "
       "ANotationTrimestrielle:TypeNotationTrimestrielle:- ANotationSemestrielle:TypeNotationSemestrielle:- "
       "AModifiable:Boolean:- ANumeroCree:Cardinal:out",
       "ANumeroCree numero TXiPeriodeNotation"},
      {DescriptionServiceProfesseurHistorique, u"Creer",
       "ANom:string:const APrenom:string:const ANumeroCivilite:Cardinal:- ANumeroCree:Cardinal:out",
       "ANumeroCivilite numero TXiCivilite ANumeroCree numero TXiProfesseurHistorique"},
      {DescriptionServiceProfesseurHistorique, u"Supprimer", "ANumeroProfesseurHistorique:Cardinal:-",
       "ANumeroProfesseurHistorique numero TXiProfesseurHistorique"},
      {DescriptionServiceProfesseurHistorique, u"SupprimerTableau",
       "ATableauProfesseursHistoriques:Cardinal:const:ouvert AOption:TypeOptionOperationTableau:- =IResultat",
       "ATableauProfesseursHistoriques.Elements numero TXiProfesseurHistorique"},
      {DescriptionServiceHistorique, u"CreerSurModele", "AHistorique:TypeHistorique:var ANumeroCree:Cardinal:out",
       "AHistorique article TXiHistorique ANumeroCree numero TXiHistorique"},
      {DescriptionServiceHistorique, u"Modifier", "ANumeroHistorique:Cardinal:- AHistorique:TypeHistorique:var",
       "ANumeroHistorique numero TXiHistorique AHistorique article TXiHistorique"},
      {DescriptionServiceHistorique, u"ModifierIdentPere", "ANumeroHistorique:Cardinal:- AIdentPere:Cardinal:-",
       "ANumeroHistorique numero TXiHistorique"},
      {DescriptionServiceHistorique, u"ModifierNumeroEleve",
       "ANumeroHistorique:Cardinal:- AGenreEleveHistorique:TypeGenreEleveHistorique:- ANumeroEleve:Cardinal:-",
       "ANumeroHistorique numero TXiHistorique ANumeroEleve genre TXiEleve,TXiEleveHistorique/AGenreEleveHistorique"},
      {DescriptionServiceRegimeSortie, u"SupprimerTableau",
       "ATableauRegimesSortie:Cardinal:const:ouvert AOption:TypeOptionOperationTableau:- =IResultat",
       "ATableauRegimesSortie.Elements numero TXiRegimeSortie"},
      {DescriptionServiceRelationEleveSousItem, u"Creer",
       "ANumeroEleve:Cardinal:- ANumeroSousItem:Cardinal:- ANumeroRelationElevePilier:Cardinal:- "
       "ANumeroNiveauDAcquisition:Cardinal:- ADate:TDateTime:- AGenreIndividu:TypeGenreIndividu:- "
       "ANumeroIndividu:Cardinal:- ANumeroCree:Cardinal:out",
       "ANumeroEleve numero TXiEleve ANumeroSousItem numero TXiSousItem ANumeroRelationElevePilier numero "
       "TXiRelationElevePilierDeCompetence ANumeroNiveauDAcquisition numero TXiNiveauDAcquisition ANumeroIndividu "
       "genre nil,TXiInspecteurPedagogique,TXiPersonnel,TXiProfesseur,TXiProfesseurHistorique/AGenreIndividu "
       "ANumeroCree numero TXiRelationEleveSousItem"},
      {DescriptionServiceRelationPeriodeNotationClasse, u"ModifierBulletin",
       "ANumeroRelationPeriodeNotationClasse:Cardinal:- ANumeroBulletin:Cardinal:-",
       "ANumeroRelationPeriodeNotationClasse numero TXiRelationPeriodeNotationClasse ANumeroBulletin numero "
       "TXiBulletin"},
      {DescriptionServiceRelationPeriodeNotationService, u"ModifierCoefficientNoteHaute",
       "ANumeroRelationPeriodeNotationService:Cardinal:- ACoefficientNoteHaute:Word:-",
       "ANumeroRelationPeriodeNotationService numero TXiRelationPeriodeNotationService"},
      {DescriptionServiceRelationStageMaitreDeStage, u"CreerSurModele",
       "ARelationStageMaitreDeStage:TypeRelationStageMaitreDeStage:var ANumeroCree:Cardinal:out",
       "ARelationStageMaitreDeStage article TXiRelationStageMaitreDeStage ANumeroCree numero "
       "TXiRelationStageMaitreDeStage"},
      {DescriptionServiceRelationStageMaitreDeStage, u"Creer",
       "ANumeroStage:Cardinal:- ANumeroMaitreDeStage:Cardinal:- ANumeroCree:Cardinal:out",
       "ANumeroStage numero TXiStage ANumeroMaitreDeStage numero TXiMaitreDeStage ANumeroCree numero "
       "TXiRelationStageMaitreDeStage"},
      {DescriptionServiceRelationStageMaitreDeStage, u"ModifierAppreciation",
       "ANumeroRelationStageMaitreDeStage:Cardinal:- AAppreciation:string:const",
       "ANumeroRelationStageMaitreDeStage numero TXiRelationStageMaitreDeStage"},
      {DescriptionServiceRelationStageMaitreDeStage, u"ModifierOrdreHierarchique",
       "ANumeroRelationStageMaitreDeStage:Cardinal:- AOrdreHierarchique:Integer:const",
       "ANumeroRelationStageMaitreDeStage numero TXiRelationStageMaitreDeStage"},
      {DescriptionServiceRelationStageMaitreDeStage, u"Supprimer", "ANumeroRelationStageMaitreDeStage:Cardinal:-",
       "ANumeroRelationStageMaitreDeStage numero TXiRelationStageMaitreDeStage"},
      {DescriptionServiceRelationStageMaitreDeStage, u"SupprimerTableau",
       "ATableauRelationsStageMaitreDeStage:Cardinal:const:ouvert AOption:TypeOptionOperationTableau:- =IResultat",
       "ATableauRelationsStageMaitreDeStage.Elements numero TXiRelationStageMaitreDeStage"},
      {DescriptionServiceService, u"Creer",
       "AService:TypeService:var ATabNoCoEnseignant:Cardinal:const:ouvert ANumeroCree:Cardinal:out",
       "AService article TXiService ATabNoCoEnseignant.Elements numero TXiProfesseur ANumeroCree numero TXiService"},
      {DescriptionServiceService, u"ModifierSurMatiere", "ANumeroService:Cardinal:- ANumeroSurMatiere:Cardinal:-",
       "ANumeroService numero TXiService ANumeroSurMatiere numero TXiSurMatiere"},
      {DescriptionServiceService, u"ModifierMatiere",
       "ANumeroService:Cardinal:- ANumeroMatiere:Cardinal:- ANumeroSousMatiere:Cardinal:-",
       "ANumeroService numero TXiService ANumeroMatiere numero TXiMatiere ANumeroSousMatiere numero TXiSousMatiere"},
      {DescriptionServiceSymptomeMedical, u"CreerSurModele",
       "ASymptomeMedical:TypeSymptomeMedical:var ANumeroCree:Cardinal:out",
       "ASymptomeMedical article TXiSymptomeMedical ANumeroCree numero TXiSymptomeMedical"},
      {DescriptionServiceSymptomeMedical, u"ModifierLibelle", "ANumeroSymptomeMedical:Cardinal:- ALibelle:string:const",
       "ANumeroSymptomeMedical numero TXiSymptomeMedical"},
      {DescriptionServiceSymptomeMedical, u"SupprimerTableau",
       "ATableauSymptomesMedicals:Cardinal:const:ouvert AOption:TypeOptionOperationTableau:- =IResultat",
       "ATableauSymptomesMedicals.Elements numero TXiSymptomeMedical"},
      {DescriptionServiceRelationCoursRessource, u"Creer",
       "ANumeroCours:Cardinal:- ANumeroRessource:Cardinal:- AGenreRessource:TypeGenreRessource:- "
       "ANumeroCree:Cardinal:out",
       "ANumeroCours numero TXiCours ANumeroRessource genre "
       "TXiProfesseur,TXiGroupe,TXiClasse,TXiPartieDeClasse,TXiSalle/AGenreRessource ANumeroCree numero "
       "TXiRelationCoursRessource"},
      {DescriptionServiceRelationCoursRessource, u"ModifierRessource",
       "ANumeroRelationCoursRessource:Cardinal:- ANumeroRessource:Cardinal:- AGenreRessource:TypeGenreRessource:-",
       "ANumeroRelationCoursRessource numero TXiRelationCoursRessource ANumeroRessource genre "
       "TXiProfesseur,TXiGroupe,TXiClasse,TXiPartieDeClasse,TXiSalle/AGenreRessource"},
      {DescriptionServiceRelationCoursRessource, u"CreerDepuisTableauRessources",
       "ANumeroCours:Cardinal:- AGenre:TypeGenreRessource:- ATableauRessources:Cardinal:const:ouvert "
       "AOption:TypeOptionOperationTableau:- =IResultat",
       "ANumeroCours numero TXiCours ATableauRessources.Elements genre "
       "TXiProfesseur,TXiGroupe,TXiClasse,TXiPartieDeClasse,TXiSalle/AGenre"},
      {DescriptionServiceRelationCoursRessource, u"CreerPourLibelleSalle",
       "ANumeroCours:Cardinal:- ALibelleSalle:string:const", "ANumeroCours numero TXiCours"},
      {DescriptionServiceRelationCoursRessource, u"Supprimer", "ANumeroRelationCoursRessource:Cardinal:-",
       "ANumeroRelationCoursRessource numero TXiRelationCoursRessource"},
      {DescriptionServiceRelationCoursRessource, u"SupprimerTableau",
       "ATableauRelations:Cardinal:const:ouvert AOption:TypeOptionOperationTableau:- =IResultat",
       "ATableauRelations.Elements numero TXiRelationCoursRessource"},
  };
  for (const TCasMethode& c : cas) {
    const TDescriptionMethode& m = MethodeLot5(c.Service, c.Methode);
    EXPECT_EQ(SignatureLot5(m), c.Signature) << VersUtf8(c.Service.Nom) << "." << VersUtf8(c.Methode);
    EXPECT_EQ(TraductionsLot5(m), c.Traductions) << VersUtf8(c.Service.Nom) << "." << VersUtf8(c.Methode);
    EXPECT_EQ(m.Options, 0);
  }
  // A letter sent: its addressee and its target are numbers of their genre's
  // table, among the seven kinds of person a message concerns.
  const TDescriptionMethode& creer = MethodeLot5(DescriptionServiceLettreEnvoyee, u"Creer");
  EXPECT_EQ(creer.NombreParametres, 17);
  EXPECT_EQ(TraductionsLot5(creer),
            "ANumeroDestinataire genre TXiProfesseur,TXiResponsable,TXiEleve,TXiPersonnel,TXiMaitreDeStage,"
            "TXiInspecteurPedagogique,TXiEntreprise/AGenreDestinataire "
            "ANumeroCible genre TXiProfesseur,TXiResponsable,TXiEleve,TXiPersonnel,TXiMaitreDeStage,"
            "TXiInspecteurPedagogique,TXiEntreprise/AGenreCible "
            "ANumeroLettreType numero TXiLettreType ANumeroEntete numero TXiEntete "
            "ANumeroCree numero TXiLettreEnvoyee");
  EXPECT_EQ(VersUtf8(creer.Parametres[1].Type->Nom), "TFluxSerialisable");
  EXPECT_EQ(VersUtf8(creer.Parametres[14].Type->Nom), "TypeMediaLettreEnvoyee");
  EXPECT_EQ(VersUtf8(creer.Parametres[15].Type->Nom), "TypeProduitMessage");
  EXPECT_EQ(creer.Parametres[16].Drapeau, DrapeauParametre::Out);
}

class TLettreEnvoyeeLot5 : public TObjetInterfacable, public IServiceLettreEnvoyee {
 public:
  IPtr<IResultat> Creer(const Chaine& ANomFichier, TFluxSerialisable* AStreamFichier,
                        TypeGenreIndividuMessage AGenreDestinataire, const Chaine& ANomDestinataire,
                        uint32_t ANumeroDestinataire, TypeGenreIndividuMessage AGenreCible, const Chaine& ANomCible,
                        const Chaine& ANomClasseCible, uint32_t ANumeroCible, TypeCategorieMessage ACategorie,
                        TDateTime ADateEnvoi, const Chaine& ALibelleLettreType, uint32_t ANumeroLettreType,
                        uint32_t ANumeroEntete, TypeMediaLettreEnvoyee AMedia, TypeProduitMessage AProduitEnvoyeur,
                        uint32_t& ANumeroCree) override {
    Journal = VersUtf8(ANomFichier) + "|" + std::to_string(AStreamFichier != nullptr ? AStreamFichier->GetSize() : -1) +
              "|" + std::to_string(AGenreDestinataire) + "|" + VersUtf8(ANomDestinataire) + "|" +
              std::to_string(ANumeroDestinataire) + "|" + std::to_string(AGenreCible) + "|" + VersUtf8(ANomCible) +
              "|" + VersUtf8(ANomClasseCible) + "|" + std::to_string(ANumeroCible) + "|" +
              std::to_string(static_cast<int>(ACategorie)) + "|" + std::to_string(static_cast<double>(ADateEnvoi)) +
              "|" + VersUtf8(ALibelleLettreType) + "|" + std::to_string(ANumeroLettreType) + "|" +
              std::to_string(ANumeroEntete) + "|" + (AMedia.Contient(MLE_Courriel) ? "courriel" : "-") + "|" +
              std::to_string(static_cast<int>(AProduitEnvoyeur));
    ANumeroCree = 41;
    return Refuser ? IPtr<IResultat>(new TErreur(u"refusée")) : nullptr;
  }
  std::string Journal;
  bool Refuser = false;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TLettreEnvoyeeLot5, IServiceLettreEnvoyee>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

TEST(DescriptionsLot5, LettreEnvoyeeParLeStubEtLeDispatcher) {
  TLettreEnvoyeeLot5 implementation;
  TAppelServiceEssai appel(DescriptionServiceLettreEnvoyee, implementation.CommeInterface());
  IPtr<IServiceLettreEnvoyee> service = InterfaceComme<IServiceLettreEnvoyee>(appel.CommeInterface());
  TFluxSerialisable flux;
  const uint8_t octets[] = {1, 2, 3};
  flux.WriteBuffer(octets, sizeof(octets));
  TypeMediaLettreEnvoyee media;
  media.Inclure(MLE_Courriel);
  uint32_t numeroCree = 0;
  IPtr<IResultat> resultat = service->Creer(u"lettre.rtf", &flux, GIM_Responsable, u"M. Durand", 7, GIM_Eleve,
                                            u"Paul Durand", u"4B", 12, static_cast<TypeCategorieMessage>(1),
                                            TDateTime(45000.5), u"Convocation", 3, 2, media, PMK_VIRAMEL, numeroCree);
  EXPECT_EQ(resultat, nullptr);
  EXPECT_EQ(numeroCree, 41u);
  EXPECT_EQ(implementation.Journal,
            "lettre.rtf|3|1|M. Durand|7|2|Paul Durand|4B|12|1|45000.500000|Convocation|3|2|courriel|3");
  // The refusal comes back as the result, the created number with it.
  implementation.Refuser = true;
  numeroCree = 0;
  resultat = service->Creer(u"", nullptr, GIM_IPR, u"", 1, GIM_Eleve, u"", u"", 2, static_cast<TypeCategorieMessage>(0),
                            TDateTime(0), u"", 0, 0, TypeMediaLettreEnvoyee{}, PMK_QEL, numeroCree);
  ASSERT_NE(resultat, nullptr);
  EXPECT_EQ(resultat->GetMessage(), u"refusée");
  EXPECT_EQ(implementation.Journal.substr(0, 6), "|-1|5|");
  EXPECT_EQ(appel.Slots, (std::vector<int32_t>{10, 10}));
  // A method the implementation does not give raises the abstract-operation
  // error through the dispatcher.
  EXPECT_THROW(service->SupprimerToutes(OOT_ContinuerSiErreur), Exception);
  EXPECT_EQ(appel.Slots.back(), 9);
  service.reset();
}

class TServiceLot5 : public TObjetInterfacable, public IServiceService {
 public:
  void Creer(TypeService& AService, TOpenArray<uint32_t> ATabNoCoEnseignant, uint32_t& ANumeroCree) override {
    Journal = "Creer " + std::to_string(AService.NumeroMatiere) + " [";
    for (const uint32_t n : ATabNoCoEnseignant) Journal += std::to_string(n) + ",";
    Journal += "]";
    AService.NumeroMatiere = 99;
    ANumeroCree = 8;
  }
  void CreerSousService(uint32_t ANumeroService, uint32_t ANumeroSousMatiere, uint16_t ACoefficient,
                        bool ADeplacerDevoirs, bool ASurNouveauSousService, uint32_t ANumeroProfesseur,
                        uint32_t& ANumeroCree) override {
    Journal = "CreerSousService " + std::to_string(ANumeroService) + " " + std::to_string(ANumeroSousMatiere) + " " +
              std::to_string(ACoefficient) + " " + std::to_string(ADeplacerDevoirs) + " " +
              std::to_string(ASurNouveauSousService) + " " + std::to_string(ANumeroProfesseur);
    ANumeroCree = 9;
  }
  void Supprimer(uint32_t ANumeroService) override {
    if (ANumeroService == 0) throw Exception(u"L'article n'existe pas");
    Journal = "Supprimer " + std::to_string(ANumeroService);
  }
  std::string Journal;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceLot5, IServiceService>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

TEST(DescriptionsLot5, ServiceParLeStubEtLeDispatcher) {
  TServiceLot5 implementation;
  TAppelServiceEssai appel(DescriptionServiceService, implementation.CommeInterface());
  IPtr<IServiceService> service = InterfaceComme<IServiceService>(appel.CommeInterface());
  // A record passed var comes back changed, the open array's elements arrive
  // in order.
  TypeService ligne{};
  ligne.NumeroMatiere = 5;
  const uint32_t coEnseignants[] = {4, 6, 10};
  uint32_t numeroCree = 0;
  service->Creer(ligne, TOpenArray<uint32_t>(coEnseignants, 3), numeroCree);
  EXPECT_EQ(implementation.Journal, "Creer 5 [4,6,10,]");
  EXPECT_EQ(ligne.NumeroMatiere, 99u);
  EXPECT_EQ(numeroCree, 8u);
  service->CreerSousService(3, 11, 256, true, false, 17, numeroCree);
  EXPECT_EQ(implementation.Journal, "CreerSousService 3 11 256 1 0 17");
  EXPECT_EQ(numeroCree, 9u);
  service->Supprimer(21);
  EXPECT_EQ(implementation.Journal, "Supprimer 21");
  // The implementation's exception reaches the caller.
  EXPECT_THROW(service->Supprimer(0), Exception);
  EXPECT_THROW(service->ModifierVolumeHoraire(1, 2), Exception);
  EXPECT_EQ(appel.Slots, (std::vector<int32_t>{0, 1, 58, 58, 29}));
  service.reset();
}

class TRelationCoursRessourceLot5 : public TObjetInterfacable, public IServiceRelationCoursRessource {
 public:
  void Creer(uint32_t ANumeroCours, uint32_t ANumeroRessource, TypeGenreRessource AGenreRessource,
             uint32_t& ANumeroCree) override {
    Journal.push_back(std::to_string(ANumeroCours) + " " + std::to_string(ANumeroRessource) + " " +
                      std::to_string(static_cast<int>(AGenreRessource)));
    ANumeroCree = ANumeroCours * 100 + ANumeroRessource;
  }
  void ModifierRessource(uint32_t ANumeroRelationCoursRessource, uint32_t ANumeroRessource,
                         TypeGenreRessource AGenreRessource) override {
    Journal.push_back("modifier " + std::to_string(ANumeroRelationCoursRessource) + " " +
                      std::to_string(ANumeroRessource) + " " + std::to_string(static_cast<int>(AGenreRessource)));
  }
  IPtr<IResultat> CreerDepuisTableauRessources(uint32_t ANumeroCours, TypeGenreRessource AGenre,
                                               TOpenArray<uint32_t> ATableauRessources,
                                               TypeOptionOperationTableau AOption) override {
    Journal.push_back("tableau " + std::to_string(ANumeroCours) + " " + std::to_string(static_cast<int>(AGenre)) +
                      " " + Liste(ATableauRessources) + " " + std::to_string(static_cast<int>(AOption)));
    return IPtr<IResultat>(new TErreur(u"refus"));
  }
  void CreerPourLibelleSalle(uint32_t ANumeroCours, const Chaine& ALibelleSalle) override {
    Journal.push_back(std::to_string(ANumeroCours) + " salle " + VersUtf8(ALibelleSalle));
  }
  void Supprimer(uint32_t ANumeroRelationCoursRessource) override {
    if (ANumeroRelationCoursRessource == 0) throw Exception(u"Article inexistant");
    Journal.push_back("supprimer " + std::to_string(ANumeroRelationCoursRessource));
  }
  IPtr<IResultat> SupprimerTableau(TOpenArray<uint32_t> ATableauRelations,
                                   TypeOptionOperationTableau AOption) override {
    Journal.push_back("supprimer " + Liste(ATableauRelations) + " " + std::to_string(static_cast<int>(AOption)));
    return nullptr;
  }
  std::vector<std::string> Journal;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TRelationCoursRessourceLot5, IServiceRelationCoursRessource>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  static std::string Liste(TOpenArray<uint32_t> ANumeros) {
    std::string texte;
    for (const uint32_t n : ANumeros) texte += (texte.empty() ? "" : ",") + std::to_string(n);
    return "[" + texte + "]";
  }
};

TEST(DescriptionsLot5, RelationCoursRessourceParLeStubEtLeDispatcher) {
  TRelationCoursRessourceLot5 implementation;
  TAppelServiceEssai appel(DescriptionServiceRelationCoursRessource, implementation.CommeInterface());
  IPtr<IServiceRelationCoursRessource> service = InterfaceComme<IServiceRelationCoursRessource>(appel.CommeInterface());
  const struct {
    uint32_t Cours;
    uint32_t Ressource;
    TypeGenreRessource Genre;
    const char* Attendu;
  } cas[] = {
      {1, 2, TypeGenreRessource::Classe, "1 2 2"},
      {3, 4, TypeGenreRessource::Salle, "3 4 4"},
      {5, 0, TypeGenreRessource::Professeur, "5 0 0"},
  };
  for (const auto& c : cas) {
    uint32_t numeroCree = 0;
    service->Creer(c.Cours, c.Ressource, c.Genre, numeroCree);
    EXPECT_EQ(implementation.Journal.back(), c.Attendu);
    EXPECT_EQ(numeroCree, c.Cours * 100 + c.Ressource);
  }
  service->ModifierRessource(7, 8, TypeGenreRessource::Groupe);
  EXPECT_EQ(implementation.Journal.back(), "modifier 7 8 1");
  const IPtr<IResultat> resultat =
      service->CreerDepuisTableauRessources(9, TypeGenreRessource::Salle, {4, 5}, OOT_ContinuerSiErreur);
  EXPECT_EQ(implementation.Journal.back(), "tableau 9 4 [4,5] 1");
  ASSERT_TRUE(resultat);
  EXPECT_EQ(resultat->GetMessage(), u"refus");
  service->CreerPourLibelleSalle(6, u"Salle 101");
  EXPECT_EQ(implementation.Journal.back(), "6 salle Salle 101");
  service->Supprimer(21);
  EXPECT_EQ(implementation.Journal.back(), "supprimer 21");
  // The implementation's exception reaches the caller.
  EXPECT_THROW(service->Supprimer(0), Exception);
  EXPECT_FALSE(service->SupprimerTableau({21, 22}, OOT_ContinuerSiErreurRetourSucces));
  EXPECT_EQ(implementation.Journal.back(), "supprimer [21,22] 2");
  EXPECT_EQ(appel.Slots, (std::vector<int32_t>{0, 0, 0, 1, 2, 3, 4, 4, 5}));
  // A slot the interface does not declare is refused.
  EXPECT_THROW(DescriptionServiceRelationCoursRessource.Dispatcher(implementation.CommeInterface(), 6, nullptr),
               Exception);
  service.reset();
}

TEST(DescriptionsLot5, GetterSansServiceRecense) {
  TListeProxiesServicesInvocables liste;
  try {
    IPtr<IServiceEleve> s;
    ServiceTrv_Eleve::ServiceEleve(&liste, s);
    FAIL() << "aucune exception";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"Service non recensé {66101DE7-68FE-43DE-9B9E-8861782EB307}");
  }
  try {
    IPtr<IServiceRelationStageMaitreDeStage> s;
    ServiceTrv_RelationStageMaitreDeStage::ServiceRelationStageMaitreDeStage(&liste, s);
    FAIL() << "aucune exception";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"Service non recensé {247A61B5-D8A9-457A-9987-D7EDF60144E8}");
  }
}

}  // namespace DescriptionsLot5Test
