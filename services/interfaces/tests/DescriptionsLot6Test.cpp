// The declared interfaces of the former classes and pupils, the exam series,
// kinds of establishment, web-event publics, letter templates,
// meta-subjects, service modalities, support natures, incident objects,
// option combinations, orientations, pupils' orientation rows, competence
// levels, automatic-task settings, weightings, professions, punishment
// schedules, provenances, web-publication settings, meal regimes, class-pillar,
// staff-resource and internship-teacher links, business sectors, sub-items,
// subject groupings, journeys between sites and zones: each one's GUID, method
// count and operation list against
// expectations written here by hand; parameters, flags and row-number
// translations of their methods; the getters' refusal of a list without the
// service; calls through the generated stubs over a recording call handler
// and back through the dispatchers into an implementation (records, streams,
// sets, open arrays, out numbers and results).
#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/FluxSerialisable.h"
#include "foundation/Resultat.h"
#include "platform/Exceptions.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_ClasseHistorique.h"
#include "services/interfaces/ServiceTrv_EleveHistorique.h"
#include "services/interfaces/ServiceTrv_ExamenScolaire.h"
#include "services/interfaces/ServiceTrv_GenreEtablissement.h"
#include "services/interfaces/ServiceTrv_InternetRelationEvenementPublic.h"
#include "services/interfaces/ServiceTrv_LettreType.h"
#include "services/interfaces/ServiceTrv_MetaMatiere.h"
#include "services/interfaces/ServiceTrv_ModaliteService.h"
#include "services/interfaces/ServiceTrv_NatureSupport.h"
#include "services/interfaces/ServiceTrv_ObjetDossier.h"
#include "services/interfaces/ServiceTrv_OffreDeStage.h"
#include "services/interfaces/ServiceTrv_Option.h"
#include "services/interfaces/ServiceTrv_Orientation.h"
#include "services/interfaces/ServiceTrv_OrientationEleve.h"
#include "services/interfaces/ServiceTrv_Palier.h"
#include "services/interfaces/ServiceTrv_PassageInfirmerie.h"
#include "services/interfaces/ServiceTrv_Pays.h"
#include "services/interfaces/ServiceTrv_ParametresTachesAuto.h"
#include "services/interfaces/ServiceTrv_Ponderation.h"
#include "services/interfaces/ServiceTrv_Profession.h"
#include "services/interfaces/ServiceTrv_ProgrammationPunition.h"
#include "services/interfaces/ServiceTrv_Provenance.h"
#include "services/interfaces/ServiceTrv_PublicationSurInternet.h"
#include "services/interfaces/ServiceTrv_RegimeEleve.h"
#include "services/interfaces/ServiceTrv_RelationClassePilierDeCompetence.h"
#include "services/interfaces/ServiceTrv_RelationPersonnelRessource.h"
#include "services/interfaces/ServiceTrv_RelationStageProfesseur.h"
#include "services/interfaces/ServiceTrv_SecteurDActivite.h"
#include "services/interfaces/ServiceTrv_SousItem.h"
#include "services/interfaces/ServiceTrv_SurMatiere.h"
#include "services/interfaces/ServiceTrv_TrajetSite.h"
#include "services/interfaces/ServiceTrv_Zone.h"
#include "services/interfaces/tests/AppelServiceEssai.h"

namespace DescriptionsLot6Test {

using TGetterLot6 = std::function<void(TListeProxiesServicesInvocables*)>;

template <class I, void (*Getter)(TListeProxiesServicesInvocables*, IPtr<I>&)>
TGetterLot6 GetterLot6() {
  return [](TListeProxiesServicesInvocables* AListe) {
    IPtr<I> service;
    Getter(AListe, service);
  };
}

struct TCasInterfaceLot6 {
  const char* Nom;
  const TDescriptionService& Description;
  const char* Guid;
  int32_t NombreMethodes;
  // 0 when the declaration gives no operation list.
  size_t NombreOperations;
  TGetterLot6 Getter;
};

std::vector<TCasInterfaceLot6> CasInterfacesLot6() {
  using namespace ServiceTrv_ClasseHistorique;
  using namespace ServiceTrv_EleveHistorique;
  using namespace ServiceTrv_ExamenScolaire;
  using namespace ServiceTrv_GenreEtablissement;
  using namespace ServiceTrv_InternetRelationEvenementPublic;
  using namespace ServiceTrv_LettreType;
  using namespace ServiceTrv_MetaMatiere;
  using namespace ServiceTrv_ModaliteService;
  using namespace ServiceTrv_NatureSupport;
  using namespace ServiceTrv_ObjetDossier;
  using namespace ServiceTrv_OffreDeStage;
  using namespace ServiceTrv_Option;
  using namespace ServiceTrv_Orientation;
  using namespace ServiceTrv_OrientationEleve;
  using namespace ServiceTrv_Palier;
  using namespace ServiceTrv_ParametresTachesAuto;
  using namespace ServiceTrv_PassageInfirmerie;
  using namespace ServiceTrv_Pays;
  using namespace ServiceTrv_Ponderation;
  using namespace ServiceTrv_ProgrammationPunition;
  using namespace ServiceTrv_Profession;
  using namespace ServiceTrv_Provenance;
  using namespace ServiceTrv_PublicationSurInternet;
  using namespace ServiceTrv_RegimeEleve;
  using namespace ServiceTrv_RelationClassePilierDeCompetence;
  using namespace ServiceTrv_RelationPersonnelRessource;
  using namespace ServiceTrv_RelationStageProfesseur;
  using namespace ServiceTrv_SecteurDActivite;
  using namespace ServiceTrv_SousItem;
  using namespace ServiceTrv_SurMatiere;
  using namespace ServiceTrv_TrajetSite;
  using namespace ServiceTrv_Zone;
  return {
      {"IServiceClasseHistorique", DescriptionServiceClasseHistorique, "{B6BC5054-D9EB-408C-8366-26B7945794C8}", 3, 3,
       GetterLot6<IServiceClasseHistorique, ServiceClasseHistorique>()},
      {"IServiceEleveHistorique", DescriptionServiceEleveHistorique, "{10C48E18-49B5-4168-96FC-20F16EC0123C}", 3, 3,
       GetterLot6<IServiceEleveHistorique, ServiceEleveHistorique>()},
      {"IServiceExamenScolaire", DescriptionServiceExamenScolaire, "{D824167E-1FB7-4536-ADF8-97A9C9BB9196}", 4, 4,
       GetterLot6<IServiceExamenScolaire, ServiceExamenScolaire>()},
      {"IServiceGenreEtablissement", DescriptionServiceGenreEtablissement, "{BDABB81C-79A7-4C2A-B9D7-EA5EA7173EA2}", 4,
       4, GetterLot6<IServiceGenreEtablissement, ServiceGenreEtablissement>()},
      {"IServiceInternetRelationEvenementPublic", DescriptionServiceInternetRelationEvenementPublic,
       "{DE5E72F2-E631-4DB4-91A1-F2E24293B957}", 5, 5,
       GetterLot6<IServiceInternetRelationEvenementPublic, ServiceInternetRelationEvenementPublic>()},
      {"IServiceLettreType", DescriptionServiceLettreType, "{03D0FE5C-6DBD-4565-9432-513B787B8AC8}", 16, 0,
       GetterLot6<IServiceLettreType, ServiceLettreType>()},
      {"IServiceMetaMatiere", DescriptionServiceMetaMatiere, "{690CA196-816F-42EB-B26A-23D8C6E0844B}", 10, 10,
       GetterLot6<IServiceMetaMatiere, ServiceMetaMatiere>()},
      {"IServiceModaliteService", DescriptionServiceModaliteService, "{74DC3F96-2F55-4F10-9FFE-44BAD5C79BBC}", 4, 4,
       GetterLot6<IServiceModaliteService, ServiceModaliteService>()},
      {"IServiceNatureSupport", DescriptionServiceNatureSupport, "{A607533C-82B3-4EB5-A15F-4F9F8F0F952D}", 4, 4,
       GetterLot6<IServiceNatureSupport, ServiceNatureSupport>()},
      {"IServiceObjetDossier", DescriptionServiceObjetDossier, "{050F5373-3098-415C-9F3D-7C7CD9092C4D}", 5, 5,
       GetterLot6<IServiceObjetDossier, ServiceObjetDossier>()},
      {"IServiceOffreDeStage", DescriptionServiceOffreDeStage, "{9FAE295B-341A-41B3-8470-1271532F83DE}", 9, 9,
       GetterLot6<IServiceOffreDeStage, ServiceOffreDeStage>()},
      {"IServiceOption", DescriptionServiceOption, "{594F6BB7-4E53-4A37-A738-6BE65148A60A}", 4, 4,
       GetterLot6<IServiceOption, ServiceOption>()},
      {"IServiceOrientation", DescriptionServiceOrientation, "{A30E0AF4-866A-45CA-9A09-21F69F4C0D9D}", 4, 4,
       GetterLot6<IServiceOrientation, ServiceOrientation>()},
      {"IServiceOrientationEleve", DescriptionServiceOrientationEleve, "{1B3CA107-00A6-4DFA-9ABE-EB024AA486B5}", 6, 0,
       GetterLot6<IServiceOrientationEleve, ServiceOrientationEleve>()},
      {"IServicePalier", DescriptionServicePalier, "{383A090F-3D78-47CB-A7BB-7E7B8E9CEE05}", 9, 9,
       GetterLot6<IServicePalier, ServicePalier>()},
      {"IServiceParametresTachesAuto", DescriptionServiceParametresTachesAuto, "{CF57C7A5-8740-4E9E-AA43-DA9570208265}",
       8, 8, GetterLot6<IServiceParametresTachesAuto, ServiceParametresTachesAuto>()},
      {"IServicePassageInfirmerie", DescriptionServicePassageInfirmerie, "{408EE788-3CBC-4EEB-AFE6-67F57C9269AC}", 12,
       12, GetterLot6<IServicePassageInfirmerie, ServicePassageInfirmerie>()},
      {"IServicePays", DescriptionServicePays, "{BFF072CB-2955-48A7-AFD6-1235532C2133}", 5, 5,
       GetterLot6<IServicePays, ServicePays>()},
      {"IServicePonderation", DescriptionServicePonderation, "{D9627821-9CAD-48E0-B6F9-CC8A76104839}", 8, 8,
       GetterLot6<IServicePonderation, ServicePonderation>()},
      {"IServiceProfession", DescriptionServiceProfession, "{ECBA8CB8-65D7-4AE7-8FA6-DB45B9BC98E7}", 6, 6,
       GetterLot6<IServiceProfession, ServiceProfession>()},
      {"IServiceProgrammationPunition", DescriptionServiceProgrammationPunition,
       "{BC54040A-453D-4FA4-B8D6-71449E9C7746}", 14, 14,
       GetterLot6<IServiceProgrammationPunition, ServiceProgrammationPunition>()},
      {"IServiceProvenance", DescriptionServiceProvenance, "{74AB300D-6720-4244-BC72-70A89D51FD9F}", 6, 6,
       GetterLot6<IServiceProvenance, ServiceProvenance>()},
      {"IServicePublicationSurInternet", DescriptionServicePublicationSurInternet,
       "{31A1F17D-0981-4547-8E5A-BDBE8DB05EAA}", 8, 8,
       GetterLot6<IServicePublicationSurInternet, ServicePublicationSurInternet>()},
      {"IServiceRegimeEleve", DescriptionServiceRegimeEleve, "{6AF5678A-7F36-4C51-87B4-741374FD93A6}", 8, 8,
       GetterLot6<IServiceRegimeEleve, ServiceRegimeEleve>()},
      {"IServiceRelationClassePilierDeCompetence", DescriptionServiceRelationClassePilierDeCompetence,
       "{5D0FC770-8DA8-408B-8CD1-D801FAB7906D}", 3, 3,
       GetterLot6<IServiceRelationClassePilierDeCompetence, ServiceRelationClassePilierDeCompetence>()},
      {"IServiceRelationPersonnelRessource", DescriptionServiceRelationPersonnelRessource,
       "{F1919D81-985C-439A-A33A-72255477B5F0}", 4, 4,
       GetterLot6<IServiceRelationPersonnelRessource, ServiceRelationPersonnelRessource>()},
      {"IServiceRelationStageProfesseur", DescriptionServiceRelationStageProfesseur,
       "{C3FD9D04-B9AF-43AF-BCC2-43587F1CCAEA}", 5, 5,
       GetterLot6<IServiceRelationStageProfesseur, ServiceRelationStageProfesseur>()},
      {"IServiceSecteurDActivite", DescriptionServiceSecteurDActivite, "{AA732514-208E-491F-8848-ADBF23DB116F}", 4, 4,
       GetterLot6<IServiceSecteurDActivite, ServiceSecteurDActivite>()},
      {"IServiceSousItem", DescriptionServiceSousItem, "{A2512A19-6E7F-4D5C-AFB1-71DB920CE41D}", 6, 6,
       GetterLot6<IServiceSousItem, ServiceSousItem>()},
      {"IServiceSurMatiere", DescriptionServiceSurMatiere, "{8A5C243D-B280-4E1C-B72E-0AA448CEF01C}", 5, 5,
       GetterLot6<IServiceSurMatiere, ServiceSurMatiere>()},
      {"IServiceTrajetSite", DescriptionServiceTrajetSite, "{676C3290-C0E2-41BD-99CE-0E8C9AA07E08}", 8, 8,
       GetterLot6<IServiceTrajetSite, ServiceTrajetSite>()},
      {"IServiceZone", DescriptionServiceZone, "{2C25FF07-E67B-4C56-B771-2F43F28226A3}", 5, 5,
       GetterLot6<IServiceZone, ServiceZone>()},
  };
}

// The operation lists, as the interfaces give them.
size_t NombreOperationsLot6(const char* ANom) {
  const std::string nom = ANom;
  if (nom == "IServiceClasseHistorique") return std::size(IServiceClasseHistorique::cOperations);
  if (nom == "IServiceEleveHistorique") return std::size(IServiceEleveHistorique::cOperations);
  if (nom == "IServiceExamenScolaire") return std::size(IServiceExamenScolaire::cOperations);
  if (nom == "IServiceGenreEtablissement") return std::size(IServiceGenreEtablissement::cOperations);
  if (nom == "IServiceInternetRelationEvenementPublic")
    return std::size(IServiceInternetRelationEvenementPublic::cOperations);
  if (nom == "IServiceMetaMatiere") return std::size(IServiceMetaMatiere::cOperations);
  if (nom == "IServiceModaliteService") return std::size(IServiceModaliteService::cOperations);
  if (nom == "IServiceNatureSupport") return std::size(IServiceNatureSupport::cOperations);
  if (nom == "IServiceObjetDossier") return std::size(IServiceObjetDossier::cOperations);
  if (nom == "IServiceOffreDeStage") return std::size(IServiceOffreDeStage::cOperations);
  if (nom == "IServiceOption") return std::size(IServiceOption::cOperations);
  if (nom == "IServiceOrientation") return std::size(IServiceOrientation::cOperations);
  if (nom == "IServicePalier") return std::size(IServicePalier::cOperations);
  if (nom == "IServiceParametresTachesAuto") return std::size(IServiceParametresTachesAuto::cOperations);
  if (nom == "IServicePassageInfirmerie") return std::size(IServicePassageInfirmerie::cOperations);
  if (nom == "IServicePays") return std::size(IServicePays::cOperations);
  if (nom == "IServicePonderation") return std::size(IServicePonderation::cOperations);
  if (nom == "IServiceProfession") return std::size(IServiceProfession::cOperations);
  if (nom == "IServiceProgrammationPunition") return std::size(IServiceProgrammationPunition::cOperations);
  if (nom == "IServiceProvenance") return std::size(IServiceProvenance::cOperations);
  if (nom == "IServicePublicationSurInternet") return std::size(IServicePublicationSurInternet::cOperations);
  if (nom == "IServiceRegimeEleve") return std::size(IServiceRegimeEleve::cOperations);
  if (nom == "IServiceRelationClassePilierDeCompetence")
    return std::size(IServiceRelationClassePilierDeCompetence::cOperations);
  if (nom == "IServiceRelationPersonnelRessource") return std::size(IServiceRelationPersonnelRessource::cOperations);
  if (nom == "IServiceRelationStageProfesseur") return std::size(IServiceRelationStageProfesseur::cOperations);
  if (nom == "IServiceSecteurDActivite") return std::size(IServiceSecteurDActivite::cOperations);
  if (nom == "IServiceSousItem") return std::size(IServiceSousItem::cOperations);
  if (nom == "IServiceSurMatiere") return std::size(IServiceSurMatiere::cOperations);
  if (nom == "IServiceTrajetSite") return std::size(IServiceTrajetSite::cOperations);
  if (nom == "IServiceZone") return std::size(IServiceZone::cOperations);
  return 0;
}

Chaine MessageLot6(const std::function<void()>& AAppel) {
  try {
    AAppel();
  } catch (const Exception& e) {
    return e.Message();
  }
  return u"(aucune exception)";
}

TEST(DescriptionsLot6, GuidsMethodesEtOperations) {
  DeclarerServicesInterfaces();
  for (const TCasInterfaceLot6& c : CasInterfacesLot6()) {
    EXPECT_EQ(VersUtf8(GUIDToString(c.Description.Guid)), c.Guid) << c.Nom;
    EXPECT_EQ(VersUtf8(c.Description.Nom), c.Nom);
    EXPECT_EQ(c.Description.NombreMethodes, c.NombreMethodes) << c.Nom;
    EXPECT_EQ(NombreOperationsLot6(c.Nom), c.NombreOperations) << c.Nom;
    EXPECT_EQ(ChercherDescriptionService(c.Description.Guid), &c.Description) << c.Nom;
    EXPECT_NE(c.Description.Dispatcher, nullptr) << c.Nom;
    EXPECT_NE(c.Description.CreerStub, nullptr) << c.Nom;
  }
  // The names where the operation lists keep a spelling of their own.
  EXPECT_EQ(VersUtf8(IServiceRelationPersonnelRessource::cOperations[1]), "AffecterLesResourcesAuPersonnel");
  EXPECT_EQ(VersUtf8(IServicePalier::cOperations[8]), "SupprimerTableauPiliersDeCompetence");
  EXPECT_EQ(VersUtf8(IServiceRegimeEleve::cOperations[4]), "ModifierGenre");
  EXPECT_EQ(VersUtf8(IServiceRegimeEleve::cOperations[5]), "ModifierCodeSconet");
}

TEST(DescriptionsLot6, GetterSansServiceRecense) {
  TListeProxiesServicesInvocables liste;
  for (const TCasInterfaceLot6& c : CasInterfacesLot6()) {
    EXPECT_EQ(VersUtf8(MessageLot6([&] { c.Getter(&liste); })), std::string("Service non recensé ") + c.Guid) << c.Nom;
    EXPECT_EQ(VersUtf8(MessageLot6([&] { c.Getter(nullptr); })), std::string("Service non recensé ") + c.Guid) << c.Nom;
  }
}

// ---- methods: the Pascal form of each description, and its translations

std::string FormeMethodeLot6(const TDescriptionMethode& AMethode) {
  std::string texte = VersUtf8(AMethode.Nom) + "(";
  for (int32_t i = 0; i < AMethode.NombreParametres; ++i) {
    const TDescriptionParametre& p = AMethode.Parametres[i];
    if (i != 0) texte += "; ";
    switch (p.Drapeau) {
      case DrapeauParametre::Const: texte += "const "; break;
      case DrapeauParametre::Var: texte += "var "; break;
      case DrapeauParametre::Out: texte += "out "; break;
      case DrapeauParametre::Aucun: break;
    }
    texte += VersUtf8(p.Nom) + ": " + (p.TableauOuvert ? "array of " : "") + VersUtf8(p.Type->Nom);
  }
  texte += ")";
  if (AMethode.Resultat != nullptr) texte += ": " + VersUtf8(AMethode.Resultat->Nom);
  return texte;
}

std::string FormeTraductionsLot6(const TDescriptionMethode& AMethode) {
  std::string texte;
  for (int32_t i = 0; i < AMethode.NombreTraductions; ++i) {
    const TDescriptionTraduction& t = AMethode.Traductions[i];
    if (i != 0) texte += "; ";
    texte += VersUtf8(t.Chemin) + ": ";
    switch (t.Genre) {
      case GenreTraduction::Numero: texte += "numero "; break;
      case GenreTraduction::Article: texte += "article "; break;
      case GenreTraduction::NumeroGenre: texte += "numero-genre " + VersUtf8(t.ParametreGenre) + " "; break;
    }
    std::string tables;
    for (int32_t k = 0; k < t.NombreTables; ++k)
      tables += (k != 0 ? ", " : "") + (t.Tables[k] != nullptr ? VersUtf8(t.Tables[k]()->Nom) : "nil");
    texte += t.Genre == GenreTraduction::NumeroGenre ? "[" + tables + "]" : tables;
  }
  return texte;
}

struct TCasMethodeLot6 {
  const TDescriptionService& Description;
  int32_t Slot;
  const char* Forme;
  const char* Traductions;
};

TEST(DescriptionsLot6, ParametresDrapeauxEtTraductions) {
  const TCasMethodeLot6 cas[] = {
      {DescriptionServiceClasseHistorique, 0,
       "Creer(const ANom: string; ANumeroNiveau: Cardinal; out ANumeroCree: Cardinal)",
       "ANumeroNiveau: numero TXiNiveau; ANumeroCree: numero TXiClasseHistorique"},
      {DescriptionServiceEleveHistorique, 0,
       "Creer(const ANom: string; const APrenom: string; ADateDeNaissance: TDateTime; const ANumeroNational: "
       "string; out ANumeroCree: Cardinal)",
       "ANumeroCree: numero TXiEleveHistorique"},
      {DescriptionServiceExamenScolaire, 1,
       "ModifierOrigineCreation(ANumeroExamenScolaire: Cardinal; AOrigineCreation: "
       "TypeOrigineCreationExamenScolaire)",
       "ANumeroExamenScolaire: numero TXiExamenScolaire"},
      {DescriptionServiceGenreEtablissement, 0,
       "CreerSurModele(var AGenreEtablissement: TypeGenreEtablissement; out ANumeroCree: Cardinal)",
       "AGenreEtablissement: article TXiGenreEtablissement; ANumeroCree: numero TXiGenreEtablissement"},
      {DescriptionServiceInternetRelationEvenementPublic, 1,
       "AjouterPublicAEvenement(AGenrePublic: TypeGenreInternetPublic; ANumeroPublic: Cardinal; "
       "ANumeroInternetEvenement: Cardinal; out ANumeroCree: Cardinal)",
       "ANumeroCree: numero TXiInternetRelationEvenementPublic; ANumeroInternetEvenement: numero "
       "TXiInternetEvenement; ANumeroPublic: numero-genre AGenrePublic [TXiClasse, TXiGroupe, TXiProfesseur, "
       "TXiResponsable, TXiEleve, TXiMaitreDeStage, TXiInspecteurPedagogique, TXiPersonnel]"},
      {DescriptionServiceInternetRelationEvenementPublic, 4,
       "SupprimerTableau(const ATableauRelations: array of Cardinal; AOption: TypeOptionOperationTableau): "
       "IResultat",
       "ATableauRelations.Elements: numero TXiInternetRelationEvenementPublic"},
      {DescriptionServiceLettreType, 14,
       "Creer(const ANomFichier: string; const AStreamFichier: TFluxSerialisable; AOrigineCreation: "
       "TypeOrigineCreationLettreType; const ALibelle: string; ACategorie: TypeCategorieMessage; "
       "AIdentLettreTypeSuivante: Cardinal; ADelaiLettreTypeSuivante: Cardinal; ADateCreation: TDateTime; "
       "AGenreDestinataire: TypeGenreIndividuMessage; AGenreCible: TypeGenreIndividuMessage; AProposeeParDefaut: "
       "Boolean; AProduitsUtilisateurs: TypeProduitsMessage; AOptionsVisibilite: TypeOptionsVisibiliteMessage; out "
       "ANumeroCree: Cardinal): IResultat",
       "ANumeroCree: numero TXiLettreType"},
      {DescriptionServiceMetaMatiere, 2,
       "Modifier(ANumeroMetaMatiere: Cardinal; var AMetaMatiere: TypeMetaMatiere; AForcerModification: Boolean)",
       "ANumeroMetaMatiere: numero TXiMetaMatiere; AMetaMatiere: article TXiMetaMatiere"},
      {DescriptionServiceMetaMatiere, 6,
       "ModifierPilierDeCompetence(ANumeroMetaMatiere: Cardinal; ANumeroPilierDeCompetence: Cardinal)",
       "ANumeroMetaMatiere: numero TXiMetaMatiere; ANumeroPilierDeCompetence: numero TXiPilierDeCompetence"},
      {DescriptionServiceModaliteService, 1, "Creer(const ALibelle: string; out ANumeroCree: Cardinal)",
       "ANumeroCree: numero TXiModaliteService"},
      {DescriptionServiceNatureSupport, 1, "Creer(const ALibelle: string; out ANumeroCree: Cardinal)",
       "ANumeroCree: numero TXiNatureSupport"},
      {DescriptionServiceObjetDossier, 1,
       "Modifier(ANumeroObjetDossier: Cardinal; var AObjetDossier: TypeObjetDossier)",
       "ANumeroObjetDossier: numero TXiObjetDossier; AObjetDossier: article TXiObjetDossier"},
      {DescriptionServiceObjetDossier, 2, "ModifierCouleur(ANumeroObjetDossier: Cardinal; AColor: Integer)",
       "ANumeroObjetDossier: numero TXiObjetDossier"},
      {DescriptionServiceObjetDossier, 4,
       "SupprimerTableau(const ATableauObjetsDossier: array of Cardinal; AOption: TypeOptionOperationTableau): "
       "IResultat",
       "ATableauObjetsDossier.Elements: numero TXiObjetDossier"},
      {DescriptionServiceOffreDeStage, 1,
       "Creer(ANumeroEntreprise: Cardinal; ANumeroTypeDeStage: Cardinal; ANumeroSujetDeStage: Cardinal; out "
       "ANumeroCree: Cardinal)",
       "ANumeroEntreprise: numero TXiEntreprise; ANumeroTypeDeStage: numero TXiTypeDeStage; ANumeroSujetDeStage: "
       "numero TXiSujetDeStage; ANumeroCree: numero TXiOffreDeStage"},
      {DescriptionServiceOffreDeStage, 6, "ModifierNombre(ANumeroOffreDeStage: Cardinal; ANombre: Integer)",
       "ANumeroOffreDeStage: numero TXiOffreDeStage"},
      {DescriptionServiceOffreDeStage, 8,
       "SupprimerTableau(const ATableauOffresDeStage: array of Cardinal; AOption: TypeOptionOperationTableau): "
       "IResultat",
       "ATableauOffresDeStage.Elements: numero TXiOffreDeStage"},
      {DescriptionServicePalier, 1,
       "Creer(const ALibelle: string; const ACode: string; AOrdre: Integer; const AEquivalenceCadreEuropeen: string; "
       "ADepuisXML: Boolean; out ANumeroCree: Cardinal)",
       "ANumeroCree: numero TXiPalier"},
      {DescriptionServicePalier, 6, "EchangerOrdre(ANumeroPalierA: Cardinal; ANumeroPalierB: Cardinal)",
       "ANumeroPalierA: numero TXiPalier; ANumeroPalierB: numero TXiPalier"},
      {DescriptionServicePalier, 8,
       "SupprimerTableauPiliersDeCompetence(const ATableauPiliersDeCompetence: array of Cardinal; AOption: "
       "TypeOptionOperationTableau): IResultat",
       "ATableauPiliersDeCompetence.Elements: numero TXiPalier"},
      {DescriptionServicePassageInfirmerie, 0,
       "CreerSurModele(var APassageInfirmerie: TypePassageInfirmerie; out ANumeroCree: Cardinal)",
       "APassageInfirmerie: article TXiPassageInfirmerie; ANumeroCree: numero TXiPassageInfirmerie"},
      {DescriptionServicePassageInfirmerie, 6,
       "ModifierSymptomeMedical(ANumeroPassageInfirmerie: Cardinal; ANumeroSymptomeMedical: Cardinal)",
       "ANumeroPassageInfirmerie: numero TXiPassageInfirmerie; ANumeroSymptomeMedical: numero TXiSymptomeMedical"},
      {DescriptionServicePassageInfirmerie, 9,
       "ModifierIssueIntervention(ANumeroPassageInfirmerie: Cardinal; AIssueIntervention: "
       "TypeIssueInterventionInfirmerie)",
       "ANumeroPassageInfirmerie: numero TXiPassageInfirmerie"},
      {DescriptionServicePays, 0,
       "Creer(const ANom: string; const ANationalite: string; const ACode: string; out ANumeroCree: Cardinal)",
       "ANumeroCree: numero TXiPays"},
      {DescriptionServicePays, 4, "Supprimer(ANumeroPays: Cardinal)", "ANumeroPays: numero TXiPays"},
      {DescriptionServiceOption, 0,
       "Creer(const AOpt1: string; const AOpt2: string; const AOpt3: string; out ANumeroCree: Cardinal)",
       "ANumeroCree: numero TXiOption"},
      {DescriptionServiceOption, 1, "Modifier(ANumeroOption: Cardinal; var AOption: TypeOption)",
       "ANumeroOption: numero TXiOption; AOption: article TXiOption"},
      {DescriptionServiceOption, 2, "Supprimer(ANumeroOption: Cardinal)", "ANumeroOption: numero TXiOption"},
      {DescriptionServiceOption, 3,
       "SupprimerTableau(const ATableauOptions: array of Cardinal; AOption: TypeOptionOperationTableau): IResultat",
       "ATableauOptions.Elements: numero TXiOption"},
      {DescriptionServiceOrientation, 0,
       "Creer(const ALibelle: string; ACycle: TypeCycle; out ANumeroCree: Cardinal)",
       "ANumeroCree: numero TXiOrientation"},
      {DescriptionServiceOrientation, 1, "Modifier(ANumeroOrientation: Cardinal; var AOrientation: TypeOrientation)",
       "ANumeroOrientation: numero TXiOrientation; AOrientation: article TXiOrientation"},
      {DescriptionServiceOrientation, 2, "Supprimer(ANumeroOrientation: Cardinal; AForcerSiParDefaut: Boolean)",
       "ANumeroOrientation: numero TXiOrientation"},
      // The peer names the array so.
      {DescriptionServiceOrientation, 3,
       "SupprimerTableau(const ATableauAbsences: array of Cardinal; AOption: TypeOptionOperationTableau): IResultat",
       "ATableauAbsences.Elements: numero TXiOrientation"},
      {DescriptionServiceOrientationEleve, 2,
       "Modifier(ANumeroOrientationEleve: Cardinal; var AOrientationEleve: TypeOrientationEleve)",
       "ANumeroOrientationEleve: numero TXiOrientationEleve; AOrientationEleve: article TXiOrientationEleve"},
      {DescriptionServiceOrientationEleve, 4,
       "ReporterOrientationTableauElevesDeType1VersType2(const ATableauEleves: array of Cardinal; AType1: "
       "TypeGenreOrientation; AType2: TypeGenreOrientation; AOption: TypeOptionOperationTableau): IResultat",
       "ATableauEleves.Elements: numero TXiEleve"},
      {DescriptionServiceParametresTachesAuto, 1,
       "ModifierSauvegardeQEL(const ASurParametresClientServeur: Boolean; ASauvegardeActive: Boolean; "
       "AFrequenceSauvegarde: Integer; ARepertoireSauvegarde: string; ACompteurDerniereSauvegarde: Integer; "
       "ADateDerniereSauvegarde: TDateTime)",
       ""},
      {DescriptionServiceParametresTachesAuto, 7,
       "ModifierInfoExportCasIdProduit(const AInfo: TypeInfoExportCasIdProduit)", ""},
      {DescriptionServicePonderation, 0,
       "CreerSurModele(var APonderation: TypePonderation; out ANumeroCree: Cardinal)",
       "APonderation: article TXiPonderation; ANumeroCree: numero TXiPonderation"},
      {DescriptionServicePonderation, 1,
       "Creer(ANumerateur: Double; ADenominateur: Double; ADepuisSTSWEB: Boolean; out ANumeroCree: Cardinal)",
       "ANumeroCree: numero TXiPonderation"},
      {DescriptionServicePonderation, 5,
       "ModifierDepuisSTSWEBTableau(const ATableauPonderations: array of Cardinal; ADepuisSTSWEB: Boolean; "
       "AOption: TypeOptionOperationTableau): IResultat",
       "ATableauPonderations.Elements: numero TXiPonderation"},
      {DescriptionServicePonderation, 6,
       "ModifierNumerateurDenominateur(ANumeroPonderation: Cardinal; ANumerateur: Double; ADenominateur: Double)",
       "ANumeroPonderation: numero TXiPonderation"},
      {DescriptionServiceProfession, 0, "CreerSurModele(var AProfession: TypeProfession; out ANumeroCree: Cardinal)",
       "AProfession: article TXiProfession; ANumeroCree: numero TXiProfession"},
      {DescriptionServiceProfession, 1,
       "Creer(const ALibelleLong: string; const ACodeSconet: string; out ANumeroCree: Cardinal)",
       "ANumeroCree: numero TXiProfession"},
      {DescriptionServiceProfession, 4, "ModifierCodeSconet(ANumeroProfession: Cardinal; const ACodeSconet: string)",
       "ANumeroProfession: numero TXiProfession"},
      {DescriptionServiceProvenance, 1, "Creer(const ALibelleLong: string; out ANumeroCree: Cardinal)",
       "ANumeroCree: numero TXiProvenance"},
      {DescriptionServiceProvenance, 5, "Supprimer(ANumeroProvenance: Cardinal)",
       "ANumeroProvenance: numero TXiProvenance"},
      {DescriptionServiceProgrammationPunition, 1, "Creer(ANumeroPunition: Cardinal; out ANumeroCree: Cardinal)",
       "ANumeroPunition: numero TXiPunition; ANumeroCree: numero TXiProgrammationPunition"},
      {DescriptionServiceProgrammationPunition, 4,
       "ModifierDureeExecution(ANumeroProgrammationPunition: Cardinal; const ADureeExecution: TypeDuree)",
       "ANumeroProgrammationPunition: numero TXiProgrammationPunition"},
      {DescriptionServiceProgrammationPunition, 5,
       "ModifierLieu(ANumeroProgrammationPunition: Cardinal; ANumeroLieu: Cardinal)",
       "ANumeroProgrammationPunition: numero TXiProgrammationPunition; ANumeroLieu: numero TXiLieuDossier"},
      {DescriptionServiceProgrammationPunition, 7,
       "ModifierSurveillantsTableau(const ATableauProgrammationsPunition: array of Cardinal; "
       "ANumeroPersonnelSurveillant: Cardinal; ANumeroProfesseurSurveillant: Cardinal; AOption: "
       "TypeOptionOperationTableau): IResultat",
       "ATableauProgrammationsPunition.Elements: numero TXiProgrammationPunition; ANumeroPersonnelSurveillant: "
       "numero TXiPersonnel; ANumeroProfesseurSurveillant: numero TXiProfesseur"},
      {DescriptionServiceProgrammationPunition, 9,
       "ModifierEtat(ANumeroProgrammationPunition: Cardinal; AEtat: TypeEtatPunition)",
       "ANumeroProgrammationPunition: numero TXiProgrammationPunition"},
      {DescriptionServiceProgrammationPunition, 11,
       "ModifierReportPunition(ANumeroProgrammationPunition: Cardinal; ANumeroReportPunition: Cardinal)",
       "ANumeroProgrammationPunition: numero TXiProgrammationPunition; ANumeroReportPunition: numero "
       "TXiReportPunition"},
      {DescriptionServiceProgrammationPunition, 13,
       "SupprimerTableau(const ATableauProgrammationsPunition: array of Cardinal; AOption: "
       "TypeOptionOperationTableau): IResultat",
       "ATableauProgrammationsPunition.Elements: numero TXiProgrammationPunition"},
      {DescriptionServicePublicationSurInternet, 1,
       "Creer(AIdentPere: Cardinal; const ANom: string; AIndice: Cardinal; ATypeVariable: TypeHttpVariable; const "
       "AValeur: string; ARangPublication: Cardinal; APublie: Boolean; out ANumeroCree: Cardinal)",
       "ANumeroCree: numero TXiPublicationSurInternet"},
      {DescriptionServiceRegimeEleve, 4, "ModifierGenre(ANumeroRegimeEleve: Cardinal; AGenre: TypeRepasEleve)",
       "ANumeroRegimeEleve: numero TXiRegimeEleve"},
      {DescriptionServiceRelationClassePilierDeCompetence, 0,
       "Creer(ANumeroClasse: Cardinal; ANumeroPilierDeCompetence: Cardinal; ANumeroPalier: Cardinal; out "
       "ANumeroCree: Cardinal)",
       "ANumeroClasse: numero TXiClasse; ANumeroPilierDeCompetence: numero TXiPilierDeCompetence; ANumeroPalier: "
       "numero TXiPalier; ANumeroCree: numero TXiRelationClassePilierDeCompetence"},
      {DescriptionServiceRelationPersonnelRessource, 1,
       "AffecterLesResourcesAuPersonnel(const ATableauRessources: array of Cardinal; AGenreRessource: "
       "TypeGenreRessource; ANumeroPersonnel: Cardinal; AOption: TypeOptionOperationTableau): IResultat",
       "ATableauRessources.Elements: numero-genre AGenreRessource [TXiProfesseur, TXiGroupe, TXiClasse, "
       "TXiPartieDeClasse, TXiSalle]; ANumeroPersonnel: numero TXiPersonnel"},
      {DescriptionServiceRelationPersonnelRessource, 2, "Supprimer(ANumeroRelationPersonnelRessource: Cardinal)",
       "ANumeroRelationPersonnelRessource: numero TXiRelationPersonnelRessource"},
      {DescriptionServiceRelationPersonnelRessource, 3,
       "SupprimerTableau(const ATableauRelationsPersonnelRessource: array of Cardinal; AOption: "
       "TypeOptionOperationTableau): IResultat",
       "ATableauRelationsPersonnelRessource.Elements: numero TXiRelationPersonnelRessource"},
      {DescriptionServiceRelationStageProfesseur, 0,
       "Creer(ANumeroStage: Cardinal; ANumeroProfesseur: Cardinal; out ANumeroCree: Cardinal)",
       "ANumeroStage: numero TXiStage; ANumeroProfesseur: numero TXiProfesseur; ANumeroCree: numero "
       "TXiRelationStageProfesseur"},
      {DescriptionServiceRelationStageProfesseur, 1,
       "ModifierOrdreHierarchique(ANumeroRelationStageProfesseur: Cardinal; const AOrdreHierarchique: Integer)",
       "ANumeroRelationStageProfesseur: numero TXiRelationStageProfesseur"},
      {DescriptionServiceRelationStageProfesseur, 2,
       "ModifierAppreciation(ANumeroRelationStageProfesseur: Cardinal; const AAppreciation: string)",
       "ANumeroRelationStageProfesseur: numero TXiRelationStageProfesseur"},
      {DescriptionServiceRelationStageProfesseur, 3, "Supprimer(ANumeroRelationStageProfesseur: Cardinal)",
       "ANumeroRelationStageProfesseur: numero TXiRelationStageProfesseur"},
      {DescriptionServiceRelationStageProfesseur, 4,
       "SupprimerTableau(const ATableauRelationsStageProfesseur: array of Cardinal; AOption: "
       "TypeOptionOperationTableau): IResultat",
       "ATableauRelationsStageProfesseur.Elements: numero TXiRelationStageProfesseur"},
      {DescriptionServiceSecteurDActivite, 1, "Creer(const ALibelle: string; out ANumeroCree: Cardinal)",
       "ANumeroCree: numero TXiSecteurDActivite"},
      {DescriptionServiceSousItem, 0, "CreerSurModele(var ASousItem: TypeSousItem; out ANumeroCree: Cardinal)",
       "ASousItem: article TXiSousItem; ANumeroCree: numero TXiSousItem"},
      {DescriptionServiceSousItem, 1, "Modifier(ANumeroSousItem: Cardinal; var ASousItem: TypeSousItem)",
       "ANumeroSousItem: numero TXiSousItem; ASousItem: article TXiSousItem"},
      {DescriptionServiceSousItem, 2, "ModifierLibelle(ANumeroSousItem: Cardinal; const ALibelle: string)",
       "ANumeroSousItem: numero TXiSousItem"},
      {DescriptionServiceSousItem, 3, "ModifierCode(ANumeroSousItem: Cardinal; const ACode: string)",
       "ANumeroSousItem: numero TXiSousItem"},
      {DescriptionServiceSousItem, 4, "EchangerOrdre(ANumeroSousItemA: Cardinal; ANumeroSousItemB: Cardinal)",
       "ANumeroSousItemA: numero TXiSousItem; ANumeroSousItemB: numero TXiSousItem"},
      {DescriptionServiceSousItem, 5, "Supprimer(ANumeroSousItem: Cardinal)", "ANumeroSousItem: numero TXiSousItem"},
      {DescriptionServiceSurMatiere, 4,
       "SupprimerTableau(const ATableauSurMatieres: array of Cardinal; AOption: TypeOptionOperationTableau): "
       "IResultat",
       "ATableauSurMatieres.Elements: numero TXiSurMatiere"},
      {DescriptionServiceTrajetSite, 1,
       "Creer(ANumeroSiteA: Cardinal; ANumeroSiteB: Cardinal; const ADureeTrajet: TypeDuree; out ANumeroCree: "
       "Cardinal)",
       "ANumeroSiteA: numero TXiSite; ANumeroSiteB: numero TXiSite; ANumeroCree: numero TXiTrajetSite"},
      {DescriptionServiceTrajetSite, 3,
       "ModifierDureeTrajetTableau(const ATableauTrajetsSite: array of Cardinal; const ADureeTrajet: TypeDuree; "
       "AOption: TypeOptionOperationTableau): IResultat",
       "ATableauTrajetsSite.Elements: numero TXiTrajetSite"},
      {DescriptionServiceTrajetSite, 4, "CreerDuSite(ANumeroSite: Cardinal)", "ANumeroSite: numero TXiSite"},
      {DescriptionServiceTrajetSite, 5, "CreerDesSitesExistants()", ""},
      {DescriptionServiceZone, 1, "Creer(const ALibelle: string; out ANumeroCree: Cardinal)",
       "ANumeroCree: numero TXiZone"},
      {DescriptionServiceZone, 2, "Modifier(ANumeroZone: Cardinal; var AZone: TypeZone)",
       "ANumeroZone: numero TXiZone; AZone: article TXiZone"},
      {DescriptionServiceZone, 3, "Supprimer(ANumeroZone: Cardinal; AForcerSiParDefaut: Boolean)",
       "ANumeroZone: numero TXiZone"},
  };
  for (const TCasMethodeLot6& c : cas) {
    ASSERT_LT(c.Slot, c.Description.NombreMethodes) << VersUtf8(c.Description.Nom);
    const TDescriptionMethode& methode = c.Description.Methodes[c.Slot];
    EXPECT_EQ(FormeMethodeLot6(methode), c.Forme) << VersUtf8(c.Description.Nom);
    EXPECT_EQ(FormeTraductionsLot6(methode), c.Traductions) << VersUtf8(c.Description.Nom);
    EXPECT_EQ(methode.Options, 0) << VersUtf8(c.Description.Nom);
  }
}

// ---- calls through the stubs and back through the dispatchers

template <class I>
IPtr<I> StubLot6(const TDescriptionService& ADescription, IInterface* AImplementation,
                 IPtr<TAppelServiceEssai>& AAppel) {
  AAppel = IPtr<TAppelServiceEssai>(new TAppelServiceEssai(ADescription, AImplementation, true));
  return InterfaceComme<I>(AAppel->CommeInterface());
}

class TLettreTypeLot6 : public TObjetInterfacable, public IServiceLettreType {
 public:
  TLettreTypeLot6() : TObjetInterfacable(true) {}
  IPtr<IResultat> Creer(const Chaine& ANomFichier, TFluxSerialisable* AStreamFichier,
                        TypeOrigineCreationLettreType AOrigineCreation, const Chaine& ALibelle,
                        TypeCategorieMessage ACategorie, uint32_t AIdentLettreTypeSuivante,
                        uint32_t ADelaiLettreTypeSuivante, TDateTime ADateCreation,
                        TypeGenreIndividuMessage AGenreDestinataire, TypeGenreIndividuMessage AGenreCible,
                        bool AProposeeParDefaut, TypeProduitsMessage AProduitsUtilisateurs,
                        TypeOptionsVisibiliteMessage AOptionsVisibilite, uint32_t& ANumeroCree) override {
    Nom = ANomFichier;
    Flux = AStreamFichier;
    Origine = AOrigineCreation;
    Libelle = ALibelle;
    Categorie = ACategorie;
    Suivante = AIdentLettreTypeSuivante;
    Delai = ADelaiLettreTypeSuivante;
    Date = ADateCreation;
    Destinataire = AGenreDestinataire;
    Cible = AGenreCible;
    Proposee = AProposeeParDefaut;
    Produits = AProduitsUtilisateurs;
    Visibilite = AOptionsVisibilite;
    ANumeroCree = 17;
    return IPtr<IResultat>(new TResultat());
  }
  Chaine Nom;
  TFluxSerialisable* Flux = nullptr;
  TypeOrigineCreationLettreType Origine = OCLT_Utilisateur;
  Chaine Libelle;
  TypeCategorieMessage Categorie = CM_AbsenceEtRetard;
  uint32_t Suivante = 0;
  uint32_t Delai = 0;
  TDateTime Date = 0;
  TypeGenreIndividuMessage Destinataire = GIM_Professeur;
  TypeGenreIndividuMessage Cible = GIM_Professeur;
  bool Proposee = false;
  TypeProduitsMessage Produits;
  TypeOptionsVisibiliteMessage Visibilite;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TLettreTypeLot6, IServiceLettreType>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

TEST(DescriptionsLot6, LettreTypeParLeStub) {
  auto* implementation = new TLettreTypeLot6();
  IPtr<IInterface> garde(implementation->CommeInterface());
  IPtr<TAppelServiceEssai> appel;
  IPtr<IServiceLettreType> service = StubLot6<IServiceLettreType>(DescriptionServiceLettreType, garde.get(), appel);
  ASSERT_TRUE(service);
  TFluxSerialisable flux;
  uint32_t cree = 0;
  IPtr<IResultat> resultat =
      service->Creer(u"Convocation.rtf", &flux, OCLT_Pre_RespDecharge, u"Décharge", CM_Retard, 4, 9, 45000.5,
                     GIM_Responsable, GIM_Eleve, true, TypeProduitsMessage{PMK_VIRAMEL, PMK_GK},
                     TypeOptionsVisibiliteMessage{OVM_Client, OVM_HTTP}, cree);
  EXPECT_EQ(appel->Slots, (std::vector<int32_t>{14}));
  EXPECT_EQ(cree, 17u);
  EXPECT_TRUE(resultat);
  EXPECT_EQ(implementation->Nom, u"Convocation.rtf");
  EXPECT_EQ(implementation->Flux, &flux);
  EXPECT_EQ(implementation->Origine, OCLT_Pre_RespDecharge);
  EXPECT_EQ(implementation->Libelle, u"Décharge");
  EXPECT_EQ(implementation->Categorie, CM_Retard);
  EXPECT_EQ(implementation->Suivante, 4u);
  EXPECT_EQ(implementation->Delai, 9u);
  EXPECT_EQ(implementation->Date, 45000.5);
  EXPECT_EQ(implementation->Destinataire, GIM_Responsable);
  EXPECT_EQ(implementation->Cible, GIM_Eleve);
  EXPECT_TRUE(implementation->Proposee);
  EXPECT_TRUE(implementation->Produits == (TypeProduitsMessage{PMK_VIRAMEL, PMK_GK}));
  EXPECT_TRUE(implementation->Visibilite == (TypeOptionsVisibiliteMessage{OVM_Client, OVM_HTTP}));
  // The method the implementation does not give raises, through the stub too;
  // a slot beyond the declaration names its wire position.
  EXPECT_THROW(service->ModifierCategorie(3, CM_Devoir), Exception);
  EXPECT_EQ(appel->Slots, (std::vector<int32_t>{14, 15}));
  EXPECT_EQ(MessageLot6([&] { DescriptionServiceLettreType.Dispatcher(garde.get(), 16, nullptr); }),
            u"L'indice de méthode 19 est invalide");
}

class TRelationPersonnelRessourceLot6 : public TObjetInterfacable, public IServiceRelationPersonnelRessource {
 public:
  TRelationPersonnelRessourceLot6() : TObjetInterfacable(true) {}
  IPtr<IResultat> AffecterLesResourcesAuPersonnel(TOpenArray<uint32_t> ATableauRessources,
                                                  TypeGenreRessource AGenreRessource, uint32_t ANumeroPersonnel,
                                                  TypeOptionOperationTableau AOption) override {
    Ressources.assign(ATableauRessources.begin(), ATableauRessources.begin() + ATableauRessources.Length());
    Genre = AGenreRessource;
    Personnel = ANumeroPersonnel;
    Option = AOption;
    if (Ressources.empty()) return nullptr;
    return IPtr<IResultat>(new TResultat());
  }
  std::vector<uint32_t> Ressources;
  TypeGenreRessource Genre = TypeGenreRessource::Professeur;
  uint32_t Personnel = 0;
  TypeOptionOperationTableau Option = OOT_AnnulerSiErreur;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TRelationPersonnelRessourceLot6, IServiceRelationPersonnelRessource>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

TEST(DescriptionsLot6, TableauOuvertParLeStub) {
  auto* implementation = new TRelationPersonnelRessourceLot6();
  IPtr<IInterface> garde(implementation->CommeInterface());
  IPtr<TAppelServiceEssai> appel;
  IPtr<IServiceRelationPersonnelRessource> service =
      StubLot6<IServiceRelationPersonnelRessource>(DescriptionServiceRelationPersonnelRessource, garde.get(), appel);
  ASSERT_TRUE(service);
  const std::vector<uint32_t> classes{4, 9, 2};
  EXPECT_TRUE(service->AffecterLesResourcesAuPersonnel(TOpenArray<uint32_t>(classes.data(), 3),
                                                       TypeGenreRessource::Classe, 6, OOT_ContinuerSiErreur));
  EXPECT_EQ(implementation->Ressources, (std::vector<uint32_t>{4, 9, 2}));
  EXPECT_EQ(implementation->Genre, TypeGenreRessource::Classe);
  EXPECT_EQ(implementation->Personnel, 6u);
  EXPECT_EQ(implementation->Option, OOT_ContinuerSiErreur);
  // An empty array arrives empty; the nil result comes back nil.
  EXPECT_FALSE(service->AffecterLesResourcesAuPersonnel(TOpenArray<uint32_t>(), TypeGenreRessource::Salle, 1,
                                                        OOT_AnnulerSiErreur));
  EXPECT_TRUE(implementation->Ressources.empty());
  EXPECT_EQ(implementation->Genre, TypeGenreRessource::Salle);
  EXPECT_EQ(appel->Slots, (std::vector<int32_t>{1, 1}));
}

class TProgrammationPunitionLot6 : public TObjetInterfacable, public IServiceProgrammationPunition {
 public:
  TProgrammationPunitionLot6() : TObjetInterfacable(true) {}
  void CreerSurModele(TypeProgrammationPunition& AProgrammationPunition, uint32_t& ANumeroCree) override {
    Punition = AProgrammationPunition.NumeroPunition;
    // The service gives the row its ident: the caller's record sees it.
    AProgrammationPunition.Ident = 77;
    ANumeroCree = 5;
  }
  void ModifierDureeExecution(uint32_t ANumeroProgrammationPunition, const TypeDuree& ADureeExecution) override {
    Numero = ANumeroProgrammationPunition;
    Duree = ADureeExecution.FValeur;
  }
  void Supprimer(uint32_t ANumeroProgrammationPunition) override { Numero = ANumeroProgrammationPunition; }
  uint32_t Punition = 0;
  uint32_t Numero = 0;
  double Duree = 0;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TProgrammationPunitionLot6, IServiceProgrammationPunition>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

TEST(DescriptionsLot6, EnregistrementsParLeStub) {
  auto* implementation = new TProgrammationPunitionLot6();
  IPtr<IInterface> garde(implementation->CommeInterface());
  IPtr<TAppelServiceEssai> appel;
  IPtr<IServiceProgrammationPunition> service =
      StubLot6<IServiceProgrammationPunition>(DescriptionServiceProgrammationPunition, garde.get(), appel);
  ASSERT_TRUE(service);
  TypeProgrammationPunition programmation{};
  programmation.NumeroPunition = 12;
  programmation.Commentaire = u"salle 4";
  uint32_t cree = 0;
  service->CreerSurModele(programmation, cree);
  EXPECT_EQ(implementation->Punition, 12u);
  EXPECT_EQ(programmation.Ident, 77u);
  EXPECT_EQ(programmation.Commentaire, u"salle 4");
  EXPECT_EQ(cree, 5u);
  service->ModifierDureeExecution(5, TypeDuree::DepuisReel(0.0625));
  EXPECT_EQ(implementation->Numero, 5u);
  EXPECT_EQ(implementation->Duree, 0.0625);
  service->Supprimer(8);
  EXPECT_EQ(implementation->Numero, 8u);
  EXPECT_EQ(appel->Slots, (std::vector<int32_t>{0, 4, 12}));
}

}  // namespace DescriptionsLot6Test
