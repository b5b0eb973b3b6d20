// The descriptions of the service interfaces that the storage and domain
// layers call (levels, teachers, punishments, convocations...): each one's
// GUID, name and declared method count against expectations written here by
// hand, the wire names of their methods in the services' operation lists, a
// few methods rendered in full (parameters, flags, result, translations of
// row numbers), and calls that go through the generated stub, a recording
// call machinery and the dispatcher to an implementation and back.
#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/Resultat.h"
#include "platform/Exceptions.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_Alternance.h"
#include "services/interfaces/ServiceTrv_AvisOrientation.h"
#include "services/interfaces/ServiceTrv_Bulletin.h"
#include "services/interfaces/ServiceTrv_Civilite.h"
#include "services/interfaces/ServiceTrv_ConvocationConseil.h"
#include "services/interfaces/ServiceTrv_Devoir.h"
#include "services/interfaces/ServiceTrv_Grade.h"
#include "services/interfaces/ServiceTrv_InternetCategorie.h"
#include "services/interfaces/ServiceTrv_MaitreDeStage.h"
#include "services/interfaces/ServiceTrv_Modalite.h"
#include "services/interfaces/ServiceTrv_NaturePunition.h"
#include "services/interfaces/ServiceTrv_Niveau.h"
#include "services/interfaces/ServiceTrv_PartieDeClasse.h"
#include "services/interfaces/ServiceTrv_Professeur.h"
#include "services/interfaces/ServiceTrv_Punition.h"
#include "services/interfaces/ServiceTrv_RelationAssouplissementMatiereRessource.h"
#include "services/interfaces/ServiceTrv_RelationEleveResponsable.h"
#include "services/interfaces/ServiceTrv_RelationMetaMatiereEleve.h"
#include "services/interfaces/ServiceTrv_RelationPalierPilierDeCompetence.h"
#include "services/interfaces/ServiceTrv_SMSType.h"
#include "services/interfaces/ServiceTrv_SequenceAbsence.h"
#include "services/interfaces/ServiceTrv_TypeDeStage.h"
#include "services/interfaces/tests/AppelServiceEssai.h"
#include "services/interfaces/tests/DescriptionsEssai.h"

namespace DescriptionsLot3Test {

struct TCasInterfaceLot3 {
  const char* Nom;
  const TDescriptionService& Description;
  const char* Guid;
  int32_t NombreMethodes;
};

std::string Utf8Lot3(const char16_t* ATexte) { return ATexte == nullptr ? "" : VersUtf8(Chaine(ATexte)); }

// A method's description written back in the declarations' own form:
// "Nom(const A: T; out B: Cardinal): IResultat options N", then one
// " | chemin: genre tables" per translation.
std::string RenduMethode(const TDescriptionMethode& AMethode) {
  std::string texte = TexteMethodeEssai(AMethode);
  for (int32_t t = 0; t < AMethode.NombreTraductions; ++t) {
    const TDescriptionTraduction& tr = AMethode.Traductions[t];
    texte += " | " + Utf8Lot3(tr.Chemin) + ": ";
    texte += tr.Genre == GenreTraduction::Numero    ? "numero"
             : tr.Genre == GenreTraduction::Article ? "article"
                                                    : "numero-genre";
    texte += tr.Genre == GenreTraduction::NumeroGenre ? " " + Utf8Lot3(tr.ParametreGenre) + " [" : " ";
    for (int32_t k = 0; k < tr.NombreTables; ++k) {
      if (k != 0) texte += ", ";
      texte += tr.Tables[k] == nullptr ? "nil" : Utf8Lot3(tr.Tables[k]()->Nom);
    }
    if (tr.Genre == GenreTraduction::NumeroGenre) texte += "]";
  }
  return texte;
}

TEST(DescriptionsLot3, GuidsNomsEtMethodesDeclarees) {
  DeclarerServicesInterfaces();
  const TCasInterfaceLot3 cas[] = {
      {"IServiceAlternance", DescriptionServiceAlternance, "{92D53126-5302-44C8-81D9-A0B8C8449B85}", 9},
      {"IServiceAvisOrientation", DescriptionServiceAvisOrientation, "{AEA0098C-3C2E-4604-9CC2-9D95A75E89C5}", 5},
      {"IServiceBulletin", DescriptionServiceBulletin, "{78CFFC0D-4FAB-4FB8-A65F-3202DE0C4400}", 7},
      {"IServiceCivilite", DescriptionServiceCivilite, "{672C70C9-CDC7-4C50-9B9A-D5EA2A9935C8}", 5},
      {"IServiceConvocationConseil", DescriptionServiceConvocationConseil, "{43EC435C-AB80-4205-AC19-429C12155118}", 9},
      {"IServiceDevoir", DescriptionServiceDevoir, "{EAF821A5-D2F7-41BB-8B5A-5D6D74F0D7DD}", 22},
      {"IServiceGrade", DescriptionServiceGrade, "{971DCD28-F38C-49A1-A3D3-57EF0189B288}", 4},
      {"IServiceInternetCategorie", DescriptionServiceInternetCategorie, "{F7EBF9A1-FAD6-4F92-9936-0AF38292D508}", 9},
      {"IServiceMaitreDeStage", DescriptionServiceMaitreDeStage, "{FD68ADDC-ABCA-46D9-B306-DDEEFDF575FF}", 29},
      {"IServiceModalite", DescriptionServiceModalite, "{30A8D099-E920-47BA-9367-99E1294D2BFB}", 8},
      {"IServiceNaturePunition", DescriptionServiceNaturePunition, "{F54FBCD5-4190-412E-B48F-164240EB6B3A}", 11},
      {"IServiceNiveau", DescriptionServiceNiveau, "{D3C6C929-6D19-4034-831A-D74E16907927}", 8},
      {"IServicePartieDeClasse", DescriptionServicePartieDeClasse, "{D76966B2-6BD9-492E-AA88-237EAA35719E}", 14},
      {"IServiceProfesseur", DescriptionServiceProfesseur, "{EC6B8085-A288-4704-8259-1B63EF9B8D09}", 156},
      {"IServicePunition", DescriptionServicePunition, "{69702F09-599E-48DF-A287-33D49B6FBD73}", 24},
      {"IServiceRelationAssouplissementMatiereRessource", DescriptionServiceRelationAssouplissementMatiereRessource,
       "{8367DF09-EDF5-4359-881A-2FA04CDF98FD}", 4},
      {"IServiceRelationEleveResponsable", DescriptionServiceRelationEleveResponsable,
       "{818193B3-50F0-4141-971D-FFF3E24E146F}", 27},
      {"IServiceRelationMetaMatiereEleve", DescriptionServiceRelationMetaMatiereEleve,
       "{1F9C0BFB-AB67-4F5D-A6FB-7E28DD2C3202}", 7},
      {"IServiceRelationPalierPilierDeCompetence", DescriptionServiceRelationPalierPilierDeCompetence,
       "{0C6213B5-F409-4545-80C2-59ED0A634555}", 8},
      {"IServiceSMSType", DescriptionServiceSMSType, "{8ABABB66-A81E-4DA4-B1ED-1D1B0674318D}", 9},
      {"IServiceSequenceAbsence", DescriptionServiceSequenceAbsence, "{777D381F-2830-486A-9F86-B35087449C29}", 5},
      {"IServiceTypeDeStage", DescriptionServiceTypeDeStage, "{1EBEBAC8-6BC2-48E6-9B0E-13228C1ADE52}", 5},
  };
  for (const TCasInterfaceLot3& c : cas) VerifierInterfaceEssai(c.Nom, c.Description, c.Guid, c.NombreMethodes);
}

// The rank of a method's name in the service's full list of operations:
// the peer's method table is in that order, so the rank fixes the wire
// position (3 + rank) of a method declared out of its neighbours.
template <size_t N>
int RangOperation(const char16_t* const (&AOperations)[N], const char16_t* ANom) {
  for (size_t i = 0; i < N; ++i)
    if (Chaine(AOperations[i]) == Chaine(ANom)) return static_cast<int>(i);
  return -1;
}

TEST(DescriptionsLot3, RangsDesOperations) {
  struct TCasRang {
    const char* Methode;
    int Rang;
    int Attendu;
    size_t Nombre;
    size_t NombreAttendu;
  };
  const TCasRang cas[] = {
      {"Alternance.SupprimerpourCalendrierhebdoInutilisees",
       RangOperation(IServiceAlternance::cOperations, u"SupprimerpourCalendrierhebdoInutilisees"), 6,
       std::size(IServiceAlternance::cOperations), 9},
      {"Bulletin.Modifier", RangOperation(IServiceBulletin::cOperations, u"Modifier"), 2,
       std::size(IServiceBulletin::cOperations), 7},
      {"ConvocationConseil.CreerObligatoire",
       RangOperation(IServiceConvocationConseil::cOperations, u"CreerObligatoire"), 2,
       std::size(IServiceConvocationConseil::cOperations), 9},
      {"Devoir.ModifierModificationClient", RangOperation(IServiceDevoir::cOperations, u"ModifierModificationClient"),
       11, std::size(IServiceDevoir::cOperations), 22},
      {"Devoir.ModifierFaculatif", RangOperation(IServiceDevoir::cOperations, u"ModifierFaculatif"), 12,
       std::size(IServiceDevoir::cOperations), 22},
      {"InternetCategorie.CreerImage", RangOperation(IServiceInternetCategorie::cOperations, u"CreerImage"), 4,
       std::size(IServiceInternetCategorie::cOperations), 9},
      {"MaitreDeStage.ModifierLoginCAS", RangOperation(IServiceMaitreDeStage::cOperations, u"ModifierLoginCAS"), 21,
       std::size(IServiceMaitreDeStage::cOperations), 29},
      {"Niveau.Supprimer", RangOperation(IServiceNiveau::cOperations, u"Supprimer"), 6,
       std::size(IServiceNiveau::cOperations), 8},
      {"Professeur.ModifierLoginInternet", RangOperation(IServiceProfesseur::cOperations, u"ModifierLoginInternet"), 90,
       std::size(IServiceProfesseur::cOperations), 156},
      {"Professeur.ModifierLoginCAS", RangOperation(IServiceProfesseur::cOperations, u"ModifierLoginCAS"), 106,
       std::size(IServiceProfesseur::cOperations), 156},
      {"Professeur.Supprimer", RangOperation(IServiceProfesseur::cOperations, u"Supprimer"), 153,
       std::size(IServiceProfesseur::cOperations), 156},
      {"Punition.DepersonnaliserTableau", RangOperation(IServicePunition::cOperations, u"DepersonnaliserTableau"), 20,
       std::size(IServicePunition::cOperations), 24},
      {"RelationEleveResponsable.CreerAvecInfosComplet",
       RangOperation(IServiceRelationEleveResponsable::cOperations, u"CreerAvecInfosComplet"), 23,
       std::size(IServiceRelationEleveResponsable::cOperations), 27},
      {"RelationPalierPilierDeCompetence.Modifier",
       RangOperation(IServiceRelationPalierPilierDeCompetence::cOperations, u"Modifier"), 7,
       std::size(IServiceRelationPalierPilierDeCompetence::cOperations), 8},
      {"SequenceAbsence.SupprimerToutes", RangOperation(IServiceSequenceAbsence::cOperations, u"SupprimerToutes"), 4,
       std::size(IServiceSequenceAbsence::cOperations), 5},
  };
  for (const TCasRang& c : cas) {
    EXPECT_EQ(c.Rang, c.Attendu) << c.Methode;
    EXPECT_EQ(c.Nombre, c.NombreAttendu) << c.Methode;
  }
}

TEST(DescriptionsLot3, MethodesDecrites) {
  struct TCasMethode {
    const TDescriptionService& Description;
    int32_t Rang;
    const char* Attendu;
  };
  const TCasMethode cas[] = {
      {DescriptionServiceAlternance, 1,
       "Creer(AOrigineCreation: TypeOrigineCreationAlternance; const ACode: string; ANumerateur: Cardinal; "
       "AChoixFrequence: TypeChoixFrequencePlace; const ADomaineAlternance: TypeDomaine; out ANumeroCree: Cardinal)"
       " | ANumeroCree: numero TXiAlternance"},
      {DescriptionServiceAlternance, 6, "SupprimerpourCalendrierhebdoInutilisees()"},
      {DescriptionServiceBulletin, 2,
       "Modifier(ANumeroBulletin: Cardinal; var ABulletin: TypeBulletin) | ANumeroBulletin: numero TXiBulletin"
       " | ABulletin: article TXiBulletin"},
      {DescriptionServiceCivilite, 0,
       "CreerSurModele(var ACivilite: TypeCivilite; out ANumeroCree: Cardinal) | ACivilite: article TXiCivilite"
       " | ANumeroCree: numero TXiCivilite"},
      {DescriptionServiceConvocationConseil, 2,
       "CreerObligatoire(ANumeroConseil: Cardinal; const AGenreConvoque: TypeGenreConvocationConseil; "
       "ANumeroConvoque: Cardinal; out ANumeroCree: Cardinal) | ANumeroConseil: numero TXiConseilDeClasse"
       " | ANumeroConvoque: numero-genre AGenreConvoque [TXiPersonnel, TXiEleve, TXiResponsable, TXiPersonnel]"
       " | ANumeroCree: numero TXiConvocationConseil"},
      {DescriptionServiceDevoir, 4,
       "ModifierService(ANumeroDevoir: Cardinal; ANumeroService: Cardinal) | ANumeroDevoir: numero TXiDevoir"
       " | ANumeroService: numero TXiService"},
      {DescriptionServiceDevoir, 21,
       "SupprimerTableau(const ATableauDevoirs: array of Cardinal; AOption: TypeOptionOperationTableau): IResultat"
       " | ATableauDevoirs.Elements: numero TXiDevoir"},
      {DescriptionServiceInternetCategorie, 4,
       "CreerImage(ANumeroInternetCategorie: Cardinal; const AStreamImage: TFluxSerialisable)"
       " | ANumeroInternetCategorie: numero TXiInternetCategorie"},
      {DescriptionServiceMaitreDeStage, 21,
       "ModifierLoginCAS(ANumeroMaitreDeStage: Cardinal; const ALoginCAS: string)"
       " | ANumeroMaitreDeStage: numero TXiMaitreDeStage"},
      {DescriptionServiceModalite, 1,
       "Creer(ANumeroModaliteGEP: Cardinal; AOrigineCreation: TypeOrigineCreationModalite; const ACode: string; "
       "const ALibelle: string; out ANumeroCree: Cardinal) | ANumeroModaliteGEP: numero TXiModaliteGEP"
       " | ANumeroCree: numero TXiModalite"},
      {DescriptionServiceNaturePunition, 1,
       "Creer(const ALibelle: string; AGenre: TypeGenrePunition; out ANumeroCree: Cardinal)"
       " | ANumeroCree: numero TXiNaturePunition"},
      {DescriptionServiceNiveau, 6, "Supprimer(ANumeroNiveau: Cardinal) | ANumeroNiveau: numero TXiNiveau"},
      {DescriptionServicePartieDeClasse, 0,
       "CreerSurModele(var APartieDeClasse: TypePartieDeClasse; out ANumeroCree: Cardinal)"
       " | APartieDeClasse: article TXiPartieDeClasse | ANumeroCree: numero TXiPartieDeClasse"},
      {DescriptionServicePartieDeClasse, 1,
       "Creer(const ANom: string; ANumeroClasse: Cardinal; ANumeroPartition: Cardinal; "
       "AOptionsCreerRelations: Boolean; out ANumeroCree: Cardinal) | ANumeroClasse: numero TXiClasse"
       " | ANumeroPartition: numero TXiPartition | ANumeroCree: numero TXiPartieDeClasse"},
      {DescriptionServicePartieDeClasse, 2,
       "CreerParGenerationAuto(const ANom: string; ANumeroClasse: Cardinal; ANumeroPartition: Cardinal; "
       "AGenreGenerationAutomatique: TypeGenreGenerationAutomatiquePartie; AValeurGeneration: Cardinal; "
       "out ANumeroCree: Cardinal) | ANumeroClasse: numero TXiClasse | ANumeroPartition: numero TXiPartition"
       " | ANumeroCree: numero TXiPartieDeClasse"},
      {DescriptionServicePartieDeClasse, 3,
       "TransformerEnClasse(ANumeroPartie: Cardinal; out ANumeroCree: Cardinal)"
       " | ANumeroPartie: numero TXiPartieDeClasse | ANumeroCree: numero TXiClasse"},
      {DescriptionServicePartieDeClasse, 6,
       "ModifierEffectifTableau(const ATableauPartiesDeClasse: array of Cardinal; AEffectif: Cardinal; "
       "AOption: TypeOptionOperationTableau): IResultat | ATableauPartiesDeClasse.Elements: numero TXiPartieDeClasse"},
      {DescriptionServicePartieDeClasse, 9,
       "ModifierGenerationAutomatiqueMatiere(ANumeroPartieDeClasse: Cardinal; ANumeroMatiere: Cardinal)"
       " | ANumeroPartieDeClasse: numero TXiPartieDeClasse | ANumeroMatiere: numero TXiMatiere"},
      {DescriptionServicePartieDeClasse, 12,
       "Supprimer(ANumeroPartieDeClasse: Cardinal; AGestionParEleve: Boolean)"
       " | ANumeroPartieDeClasse: numero TXiPartieDeClasse"},
      {DescriptionServiceProfesseur, 3,
       "ModifierSurModeleAvecCoordonneesEtAuthentifiant(ANumeroProfesseur: Cardinal; var AProfesseur: "
       "TypeProfesseur; var ACoordonnees: TypeCoordonnees; var AAuthentifiant: TypeAuthentifiant; "
       "AActualiserDateAuthentifiant: Boolean) | ANumeroProfesseur: numero TXiProfesseur"
       " | AProfesseur: article TXiProfesseur | ACoordonnees: article TXiCoordonnees"
       " | AAuthentifiant: article TXiAuthentifiant"},
      {DescriptionServiceProfesseur, 93,
       "ModifierMotDePasseInternet(ANumeroProfesseur: Cardinal; const AMotDePasseInternet: string; "
       "AMasquerLeMot: Boolean) | ANumeroProfesseur: numero TXiProfesseur"},
      {DescriptionServicePunition, 0,
       "CreerSurModele(var APunition: TypePunition; AAffecterDureeSelonCours: Boolean; ANumeroProfesseur: Cardinal; "
       "out ANumeroCree: Cardinal) | APunition: article TXiPunition | ANumeroProfesseur: numero TXiProfesseur"
       " | ANumeroCree: numero TXiPunition"},
      {DescriptionServicePunition, 3,
       "ModifierObjetDossier(ANumeroPunition: Cardinal; ANumeroObjetDossier: Cardinal; ANumeroProfesseur: Cardinal)"
       " | ANumeroPunition: numero TXiPunition | ANumeroObjetDossier: numero TXiObjetDossier"
       " | ANumeroProfesseur: numero TXiProfesseur"},
      {DescriptionServicePunition, 5,
       "ModifierLettreTypeTableau(const ATableauPunitions: array of Cardinal; ANumeroLettreType: Cardinal; AOption: "
       "TypeOptionOperationTableau): IResultat | ATableauPunitions.Elements: numero TXiPunition"
       " | ANumeroLettreType: numero TXiLettreType"},
      {DescriptionServicePunition, 7,
       "ModifierSMSTypeTableau(const ATableauPunitions: array of Cardinal; ANumeroSMSType: Cardinal; AOption: "
       "TypeOptionOperationTableau): IResultat | ATableauPunitions.Elements: numero TXiPunition"
       " | ANumeroSMSType: numero TXiSMSType"},
      {DescriptionServicePunition, 10,
       "ModifierPlaceEtDureeExclusion(ANumeroPunition: Cardinal; APlace: Cardinal; ADuree: Cardinal)"
       " | ANumeroPunition: numero TXiPunition"},
      {DescriptionServicePunition, 12,
       "ModifierCommentaireDemande(ANumeroPunition: Cardinal; const ACommentaire: string)"
       " | ANumeroPunition: numero TXiPunition"},
      {DescriptionServicePunition, 15,
       "ModifierDemandeurs(ANumeroPunition: Cardinal; ANumeroPersonnelDemandeur: Cardinal; "
       "ANumeroProfesseurDemandeur: Cardinal) | ANumeroPunition: numero TXiPunition"
       " | ANumeroPersonnelDemandeur: numero TXiPersonnel | ANumeroProfesseurDemandeur: numero TXiProfesseur"},
      {DescriptionServicePunition, 19,
       "ModifierEtatSMSEnvoyeDuTableau(const ATableauPunitions: array of Cardinal; ASMSEnvoye: Boolean; AOption: "
       "TypeOptionOperationTableau): IResultat | ATableauPunitions.Elements: numero TXiPunition"},
      {DescriptionServicePunition, 20,
       "DepersonnaliserTableau(const ATableauPunitions: array of Cardinal; AOption: TypeOptionOperationTableau)"
       " | ATableauPunitions.Elements: numero TXiPunition"},
      {DescriptionServicePunition, 23, "SupprimerToutes(AOption: TypeOptionOperationTableau): IResultat"},
      {DescriptionServiceRelationAssouplissementMatiereRessource, 0,
       "CreerSurModele(var ARelationAssouplissementMatiereRessource: TypeRelationAssouplissementMatiereRessource; "
       "out ANumeroCree: Cardinal) | ARelationAssouplissementMatiereRessource: article "
       "TXiRelationAssouplissementMatiereRessource | ANumeroCree: numero TXiRelationAssouplissementMatiereRessource"},
      {DescriptionServiceRelationAssouplissementMatiereRessource, 1,
       "Creer(ADiagnostic: TypeDiagnostic; ANumeroRessource: Cardinal; AGenreRessource: TypeGenreRessource; "
       "ANumeroMatiere: Cardinal; out ANumeroCree: Cardinal)"
       " | ANumeroRessource: numero-genre AGenreRessource [TXiProfesseur, TXiGroupe, TXiClasse, TXiPartieDeClasse, "
       "TXiSalle] | ANumeroMatiere: numero TXiMatiere | ANumeroCree: numero TXiRelationAssouplissementMatiereRessource"},
      {DescriptionServiceRelationAssouplissementMatiereRessource, 2,
       "Supprimer(ANumeroRelationAssouplissementMatiereRessource: Cardinal)"
       " | ANumeroRelationAssouplissementMatiereRessource: numero TXiRelationAssouplissementMatiereRessource"},
      {DescriptionServiceRelationAssouplissementMatiereRessource, 3,
       "SupprimerTableau(const ATableauRelationsAssoupMatRessources: array of Cardinal; AOption: "
       "TypeOptionOperationTableau): IResultat"
       " | ATableauRelationsAssoupMatRessources.Elements: numero TXiRelationAssouplissementMatiereRessource"},
      {DescriptionServiceRelationEleveResponsable, 23,
       "CreerAvecInfosComplet(ANumeroEleve: Cardinal; ANumeroResponsable: Cardinal; ANumeroLienParente: Cardinal; "
       "ADestinataireBulletin: Boolean; ADestinataireInfosEleve: Boolean; ADestinataireInfosProfesseur: Boolean; "
       "ADestinataireInfosRencontre: Boolean; AResponsableLegal: Cardinal; out ANumeroCree: Cardinal)"
       " | ANumeroEleve: numero TXiEleve | ANumeroResponsable: numero TXiResponsable"
       " | ANumeroLienParente: numero TXiLienParente | ANumeroCree: numero TXiRelationEleveResponsable"},
      {DescriptionServiceRelationEleveResponsable, 18,
       "ReinitialiserDestinatairesBulletinRencontresEtInfosElevePourResponsablesDEleves(const ATableauEleves: array of "
       "Cardinal) | ATableauEleves.Elements: numero TXiEleve"},
      {DescriptionServiceRelationEleveResponsable, 20, "ReinitialiserAccesEspaceParents()"},
      {DescriptionServiceRelationEleveResponsable, 26,
       "PermuterResponsablesLegauxDesEleves(const ANumerosEleves: array of Cardinal; AResponsableLegal1: Cardinal; "
       "AResponsableLegal2: Cardinal; AOption: TypeOptionOperationTableau): IResultat"
       " | ANumerosEleves.Elements: numero TXiEleve"},
      {DescriptionServiceRelationMetaMatiereEleve, 1,
       "CreerTableauPourTableauEleve(const ATableauEleves: array of Cardinal; ANumeroMetaMatiere: Cardinal; "
       "ANumeroMatiere: Cardinal; AOption: TypeOptionOperationTableau): IResultat"
       " | ATableauEleves.Elements: numero TXiEleve | ANumeroMetaMatiere: numero TXiMetaMatiere"
       " | ANumeroMatiere: numero TXiMatiere"},
      {DescriptionServiceRelationPalierPilierDeCompetence, 0,
       "Creer(ANumeroPalier: Cardinal; ANumeroPilierDeCompetence: Cardinal; ALectureSeule: Boolean; "
       "AAvecSousItems: Boolean; AAvecValidationDomaine: Boolean; const AReferenceBO: string; ADepuisXML: Boolean; "
       "const AIdLPC: string; const ACodeNOTANET: string; AOrdreDansPalier: Integer; out ANumeroCree: Cardinal)"
       " | ANumeroPalier: numero TXiPalier | ANumeroPilierDeCompetence: numero TXiPilierDeCompetence"
       " | ANumeroCree: numero TXiRelationPalierPilierDeCompetence"},
      // The common interface's five methods come first.
      {DescriptionServiceSMSType, 5,
       "Creer(AOrigineCreation: TypeOrigineCreationSMSType; AGenreDestinataire: TypeGenreIndividuMessage; "
       "ACategorie: TypeCategorieMessage; const ALibelle: string; const ATexte: string; "
       "AProduitsUtilisateurs: TypeProduitsMessage; AOptionsVisibilite: TypeOptionsVisibiliteMessage; "
       "out ANumeroCree: Cardinal): IResultat | ANumeroCree: numero TXiSMSType"},
      {DescriptionServiceSequenceAbsence, 1,
       "Creer(const ACodeSeq: string; const AChaineHeureD: string; const AChaineHeureF: string; "
       "AGenre: TypeGenreSequence; out ANumeroCree: Cardinal) | ANumeroCree: numero TXiSequenceAbsence"},
      {DescriptionServiceTypeDeStage, 1,
       "Creer(const ALibelle: string; out ANumeroCree: Cardinal) | ANumeroCree: numero TXiTypeDeStage"},
  };
  for (const TCasMethode& c : cas) {
    ASSERT_LT(c.Rang, c.Description.NombreMethodes) << Utf8Lot3(c.Description.Nom);
    EXPECT_EQ(RenduMethode(c.Description.Methodes[c.Rang]), c.Attendu) << Utf8Lot3(c.Description.Nom);
  }
}

// The teachers' full creation: 50 parameters in the interface's order, the
// durations as const records, every row number but the grade's step and the
// generation translated.
TEST(DescriptionsLot3, CreationCompleteDUnProfesseur) {
  const TDescriptionMethode& m = DescriptionServiceProfesseur.Methodes[0];
  EXPECT_EQ(Utf8Lot3(m.Nom), "CreerAvecInfosCompletAvecAuthEtContraintesDef");
  ASSERT_EQ(m.NombreParametres, 50);
  EXPECT_EQ(Utf8Lot3(m.Parametres[9].Nom), "AQuotiteAnnuelle");
  EXPECT_EQ(m.Parametres[9].Drapeau, DrapeauParametre::Const);
  EXPECT_EQ(Utf8Lot3(m.Parametres[9].Type->Nom), "TypeDuree");
  EXPECT_EQ(Utf8Lot3(m.Parametres[23].Nom), "ANoteInspection");
  EXPECT_EQ(Utf8Lot3(m.Parametres[23].Type->Nom), "Double");
  EXPECT_EQ(Utf8Lot3(m.Parametres[36].Type->Nom), "TypeSupport");
  EXPECT_EQ(Utf8Lot3(m.Parametres[46].Nom), "ATentativeConnexionCompteAvecEchec");
  EXPECT_EQ(m.Parametres[46].Drapeau, DrapeauParametre::Const);
  EXPECT_EQ(Utf8Lot3(m.Parametres[49].Nom), "ANumeroCree");
  EXPECT_EQ(m.Parametres[49].Drapeau, DrapeauParametre::Out);
  std::vector<std::string> traduits;
  for (int32_t t = 0; t < m.NombreTraductions; ++t)
    traduits.push_back(Utf8Lot3(m.Traductions[t].Chemin) + ":" + Utf8Lot3(m.Traductions[t].Tables[0]()->Nom));
  EXPECT_EQ(traduits, (std::vector<std::string>{
                          "ANumeroCivilite:TXiCivilite", "ANumeroDiscipline:TXiDiscipline", "ANumeroStatut:TXiStatut",
                          "ANumeroVilleNaissance:TXiVille", "ANumeroEtablissementVS:TXiEtablissement",
                          "ANumeroInspecteur:TXiInspecteurPedagogique", "ANumeroMatierePref:TXiMatiere",
                          "ANumeroAutorisation:TXiAutorisationProfesseur", "ANumeroCoordonnees:TXiCoordonnees",
                          "ANumeroGrade:TXiGrade", "ANumeroModaliteAffectation:TXiModaliteAffectation",
                          "ANumeroModaliteService:TXiModaliteService", "ANumeroFonctionProf:TXiFonctionProf",
                          "ANumeroNatureSupport:TXiNatureSupport", "ANumeroDisciplineRecrut:TXiDiscipline",
                          "ANumeroCree:TXiProfesseur"}));
}

TEST(DescriptionsLot3, GetterSansServiceRecense) {
  TListeProxiesServicesInvocables liste;
  const std::function<void()> appels[] = {
      [&] {
        IPtr<IServiceProfesseur> s;
        ServiceTrv_Professeur::ServiceProfesseur(&liste, s);
      },
      [&] {
        IPtr<IServiceConvocationConseil> s;
        ServiceTrv_ConvocationConseil::ServiceConvocationConseil(&liste, s);
      },
      [&] {
        IPtr<IServiceSMSType> s;
        ServiceTrv_SMSType::ServiceSMSType(nullptr, s);
      },
  };
  const char16_t* attendus[] = {u"Service non recensé {EC6B8085-A288-4704-8259-1B63EF9B8D09}",
                                u"Service non recensé {43EC435C-AB80-4205-AC19-429C12155118}",
                                u"Service non recensé {8ABABB66-A81E-4DA4-B1ED-1D1B0674318D}"};
  for (size_t i = 0; i < std::size(appels); ++i) {
    Chaine message = u"(aucune exception)";
    try {
      appels[i]();
    } catch (const Exception& e) {
      message = e.Message();
    }
    EXPECT_EQ(message, Chaine(attendus[i])) << i;
  }
}

// ---- calls through the stub, a recording call machinery and the dispatcher

class TConvocationsLot3 : public TObjetInterfacable, public IServiceConvocationConseil {
 public:
  TConvocationsLot3() : TObjetInterfacable(false) {}
  void CreerObligatoire(uint32_t ANumeroConseil, const TypeGenreConvocationConseil& AGenreConvoque,
                        uint32_t ANumeroConvoque, uint32_t& ANumeroCree) override {
    Recu = std::to_string(ANumeroConseil) + "/" + std::to_string(static_cast<int>(AGenreConvoque)) + "/" +
           std::to_string(ANumeroConvoque);
    ANumeroCree = 41;
  }
  std::string Recu;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TConvocationsLot3, IServiceConvocationConseil>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

TEST(DescriptionsLot3, AppelDUneConvocationParLeStub) {
  TConvocationsLot3 implementation;
  TAppelServiceEssai appel(DescriptionServiceConvocationConseil,
                           static_cast<IServiceConvocationConseil*>(&implementation));
  // The number-and-genre finds its genre in the table: the genre's
  // container is the second, before the number it chooses the table of.
  TypeGenreConvocationConseil genreVu = GCC_President;
  appel.Examiner = [&](int32_t, void* const* AArguments) {
    genreVu = ArgumentService<TypeGenreConvocationConseil>(AArguments, 1);
  };
  IPtr<IServiceConvocationConseil> service = appel.Service<IServiceConvocationConseil>();
  uint32_t cree = 0;
  service->CreerObligatoire(12, GCC_Responsable, 7, cree);
  service->_Release();
  EXPECT_EQ(appel.Slots, (std::vector<int32_t>{2}));
  EXPECT_EQ(genreVu, GCC_Responsable);
  EXPECT_EQ(implementation.Recu, "12/2/7");
  EXPECT_EQ(cree, 41u);
}

class TMetaMatieresLot3 : public TObjetInterfacable, public IServiceRelationMetaMatiereEleve {
 public:
  TMetaMatieresLot3() : TObjetInterfacable(false) {}
  IPtr<IResultat> CreerTableauPourTableauEleve(TOpenArray<uint32_t> ATableauEleves, uint32_t ANumeroMetaMatiere,
                                               uint32_t ANumeroMatiere, TypeOptionOperationTableau AOption) override {
    Eleves.assign(ATableauEleves.begin(), ATableauEleves.end());
    MetaMatiere = ANumeroMetaMatiere;
    Matiere = ANumeroMatiere;
    Option = AOption;
    return Resultat;
  }
  std::vector<uint32_t> Eleves;
  uint32_t MetaMatiere = 0;
  uint32_t Matiere = 0;
  TypeOptionOperationTableau Option = OOT_AnnulerSiErreur;
  IPtr<IResultat> Resultat{new TResultat()};

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TMetaMatieresLot3, IServiceRelationMetaMatiereEleve>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

TEST(DescriptionsLot3, TableauOuvertEtResultatParLeStub) {
  TMetaMatieresLot3 implementation;
  TAppelServiceEssai appel(DescriptionServiceRelationMetaMatiereEleve,
                           static_cast<IServiceRelationMetaMatiereEleve*>(&implementation));
  // The open array travels as its address and its highest index, with no
  // copy of the elements.
  int32_t plusHautIndice = -2;
  appel.Examiner = [&](int32_t, void* const* AArguments) {
    plusHautIndice = ArgumentService<TypeTableauOuvert>(AArguments, 1).TailleMoinsUn;
  };
  IPtr<IServiceRelationMetaMatiereEleve> service = appel.Service<IServiceRelationMetaMatiereEleve>();
  const TCardinalDynArray eleves{4, 9, 2};
  IPtr<IResultat> resultat = service->CreerTableauPourTableauEleve(eleves, 5, 6, OOT_ContinuerSiErreur);
  EXPECT_EQ(plusHautIndice, 2);
  EXPECT_EQ(implementation.Eleves, (std::vector<uint32_t>{4, 9, 2}));
  EXPECT_EQ(implementation.MetaMatiere, 5u);
  EXPECT_EQ(implementation.Matiere, 6u);
  EXPECT_EQ(implementation.Option, OOT_ContinuerSiErreur);
  EXPECT_EQ(resultat.get(), implementation.Resultat.get());
  // An empty array: a highest index of -1, and nothing to read.
  resultat = service->CreerTableauPourTableauEleve(TOpenArray<uint32_t>(), 5, 0, OOT_AnnulerSiErreur);
  EXPECT_EQ(plusHautIndice, -1);
  EXPECT_TRUE(implementation.Eleves.empty());
  service->_Release();
}

class TModelesSMSLot3 : public TObjetInterfacable, public IServiceSMSType {
 public:
  TModelesSMSLot3() : TObjetInterfacable(false) {}
  IPtr<IResultat> Creer(TypeOrigineCreationSMSType, TypeGenreIndividuMessage AGenreDestinataire, TypeCategorieMessage,
                        const Chaine& ALibelle, const Chaine& ATexte, TypeProduitsMessage,
                        TypeOptionsVisibiliteMessage AOptionsVisibilite, uint32_t& ANumeroCree) override {
    Genre = AGenreDestinataire;
    Libelle = ALibelle;
    Texte = ATexte;
    Options = AOptionsVisibilite;
    if (ALibelle.empty()) throw Exception(u"libellé vide");
    ANumeroCree = 3;
    return nullptr;
  }
  TypeGenreIndividuMessage Genre = GIM_Professeur;
  Chaine Libelle;
  Chaine Texte;
  TypeOptionsVisibiliteMessage Options;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TModelesSMSLot3, IServiceSMSType>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

TEST(DescriptionsLot3, CreationDUnModeleSMSParLeStub) {
  TModelesSMSLot3 implementation;
  TAppelServiceEssai appel(DescriptionServiceSMSType, static_cast<IServiceSMSType*>(&implementation));
  IPtr<IServiceSMSType> service = appel.Service<IServiceSMSType>();
  TypeOptionsVisibiliteMessage options;
  options.FOctets[0] = 0x05;
  uint32_t cree = 0;
  IPtr<IResultat> resultat = service->Creer(TypeOrigineCreationSMSType{}, GIM_Responsable, TypeCategorieMessage{},
                                            u"Absence", u"Votre enfant", TypeProduitsMessage{}, options, cree);
  EXPECT_EQ(resultat, nullptr);
  EXPECT_EQ(cree, 3u);
  EXPECT_EQ(implementation.Genre, GIM_Responsable);
  EXPECT_EQ(implementation.Libelle, u"Absence");
  EXPECT_EQ(implementation.Texte, u"Votre enfant");
  EXPECT_EQ(implementation.Options.FOctets[0], 0x05);
  // The implementation's refusal reaches the caller unchanged; the out
  // number keeps what the caller had.
  cree = 0;
  EXPECT_THROW(service->Creer(TypeOrigineCreationSMSType{}, GIM_Eleve, TypeCategorieMessage{}, u"", u"",
                              TypeProduitsMessage{}, options, cree),
               Exception);
  EXPECT_EQ(cree, 0u);
  service->_Release();
  EXPECT_EQ(appel.Slots, (std::vector<int32_t>{5, 5}));
}

TEST(DescriptionsLot3, RangHorsDeLInterface) {
  TConvocationsLot3 implementation;
  Chaine message;
  try {
    DescriptionServiceConvocationConseil.Dispatcher(static_cast<IServiceConvocationConseil*>(&implementation), 9,
                                                    nullptr);
  } catch (const Exception& e) {
    message = e.Message();
  }
  EXPECT_EQ(message, u"L'indice de méthode 12 est invalide");
}

}  // namespace DescriptionsLot3Test
