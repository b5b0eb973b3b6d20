// The descriptions of the storage layer's services of staff, credentials,
// contact details, competences, memberships and small reference lists: each
// one's GUID, declared methods and operation list against expectations
// written here by hand, the flags and row-number translations of the
// methods that carry rows, and calls made through the generated stubs that
// reach an implementation through the dispatchers, as a remote call does.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "datacore/ListeProxiesServicesInvocables.h"
#include "platform/Exceptions.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceCP_FichierExterne.h"
#include "services/interfaces/ServiceTrv_Authentifiant.h"
#include "services/interfaces/ServiceTrv_AutorisationProfesseur.h"
#include "services/interfaces/ServiceTrv_AvisChefDEtablissement.h"
#include "services/interfaces/ServiceTrv_Contrat.h"
#include "services/interfaces/ServiceTrv_Coordonnees.h"
#include "services/interfaces/ServiceTrv_FonctionProf.h"
#include "services/interfaces/ServiceTrv_InfosBrevetEleve.h"
#include "services/interfaces/ServiceTrv_LibelleCours.h"
#include "services/interfaces/ServiceTrv_Mention.h"
#include "services/interfaces/ServiceTrv_MotifAbsenceRessource.h"
#include "services/interfaces/ServiceTrv_Nature.h"
#include "services/interfaces/ServiceTrv_ParametresConfiguration.h"
#include "services/interfaces/ServiceTrv_Personnel.h"
#include "services/interfaces/ServiceTrv_PilierDeCompetence.h"
#include "services/interfaces/ServiceTrv_Progression.h"
#include "services/interfaces/ServiceTrv_RelationEleveCompetence.h"
#include "services/interfaces/ServiceTrv_RelationElevePilierDeCompetence.h"
#include "services/interfaces/ServiceTrv_RelationMatiereMatiereGEP.h"
#include "services/interfaces/ServiceTrv_RelationRessourceEleve.h"
#include "services/interfaces/ServiceTrv_ReportPunition.h"
#include "services/interfaces/ServiceTrv_Statut.h"
#include "services/interfaces/ServiceVlm_RelationRessourceEleve.h"
#include "services/interfaces/tests/AppelServiceEssai.h"
#include "services/interfaces/tests/DescriptionsEssai.h"
#include "services/interfaces/tests/ServiceFichierExterneEssai.h"

namespace DescriptionsLot4Test {

struct TCasInterface {
  const char* Nom;
  const TDescriptionService& Description;
  const char* Guid;
  int32_t NombreMethodes;
  // The size of the interface's full list of operations (0: none given).
  size_t NombreOperations;
};

const TDescriptionMethode* MethodeParNom(const TDescriptionService& AService, const char* ANom) {
  for (int32_t i = 0; i < AService.NombreMethodes; ++i)
    if (VersUtf8(AService.Methodes[i].Nom) == ANom) return &AService.Methodes[i];
  return nullptr;
}

// "const ANom, AGenre, out ANumeroCree" with ": Result" when the method is a
// function: the parameters as the wire knows them.
std::string Parametres(const TDescriptionMethode& AMethode) {
  std::string texte;
  for (int32_t i = 0; i < AMethode.NombreParametres; ++i) {
    const TDescriptionParametre& p = AMethode.Parametres[i];
    if (i != 0) texte += ", ";
    switch (p.Drapeau) {
      case DrapeauParametre::Const: texte += "const "; break;
      case DrapeauParametre::Var: texte += "var "; break;
      case DrapeauParametre::Out: texte += "out "; break;
      case DrapeauParametre::Aucun: break;
    }
    texte += VersUtf8(p.Nom);
    if (p.TableauOuvert) texte += "[]";
  }
  if (AMethode.Resultat != nullptr) texte += ": " + VersUtf8(AMethode.Resultat->Nom);
  return texte;
}

// "ANumeroCree numero TXiPersonnel; ANumeroRessource numero-genre
// AGenreRessource [TXiProfesseur, -]", in declaration order.
std::string Traductions(const TDescriptionMethode& AMethode) {
  std::string texte;
  for (int32_t i = 0; i < AMethode.NombreTraductions; ++i) {
    const TDescriptionTraduction& t = AMethode.Traductions[i];
    if (i != 0) texte += "; ";
    texte += VersUtf8(t.Chemin);
    texte += t.Genre == GenreTraduction::Numero    ? " numero "
             : t.Genre == GenreTraduction::Article ? " article "
                                                   : " numero-genre " + VersUtf8(t.ParametreGenre) + " [";
    for (int32_t k = 0; k < t.NombreTables; ++k) {
      if (k != 0) texte += ", ";
      texte += t.Tables[k] == nullptr ? "-" : VersUtf8(t.Tables[k]()->Nom);
    }
    if (t.Genre == GenreTraduction::NumeroGenre) texte += "]";
  }
  return texte;
}

TEST(DescriptionsLot4, GuidsMethodesEtOperations) {
  DeclarerServicesInterfaces();
  const TCasInterface cas[] = {
      {"IServiceFichierExterne", DescriptionServiceFichierExterne, "{44463C4F-FEC3-44CD-BB37-4CEAABCFACB1}", 15,
       NombreOperationsEssai<IServiceFichierExterne>()},
      {"IServiceAuthentifiant", DescriptionServiceAuthentifiant, "{55E5BB6D-C633-470B-88A5-12F5411C2D1E}", 9,
       NombreOperationsEssai<IServiceAuthentifiant>()},
      {"IServiceAutorisationProfesseur", DescriptionServiceAutorisationProfesseur,
       "{93601FAE-A5A0-4417-B072-DA5A7C6FD28D}", 7, NombreOperationsEssai<IServiceAutorisationProfesseur>()},
      {"IServiceAvisChefDEtablissement", DescriptionServiceAvisChefDEtablissement,
       "{5D18714C-9716-4007-B111-768B5349A1A9}", 7, 0},
      {"IServiceContrat", DescriptionServiceContrat, "{68C3EE60-CC1B-4A4E-80F9-1E3E290C0CF3}", 3,
       NombreOperationsEssai<IServiceContrat>()},
      {"IServiceCoordonnees", DescriptionServiceCoordonnees, "{A578CE04-FFDE-4CDA-A579-E4A09393AEA9}", 26,
       NombreOperationsEssai<IServiceCoordonnees>()},
      {"IServiceFonctionProf", DescriptionServiceFonctionProf, "{03824899-2966-4E65-B15C-9917DF15E18D}", 4,
       NombreOperationsEssai<IServiceFonctionProf>()},
      {"IServiceInfosBrevetEleve", DescriptionServiceInfosBrevetEleve, "{17FD1167-B235-43BB-AADC-773FE2F8111E}", 10,
       NombreOperationsEssai<IServiceInfosBrevetEleve>()},
      {"IServiceLibelleCours", DescriptionServiceLibelleCours, "{03941B19-F3F2-405B-B1E1-35AF189E5C7F}", 4, 0},
      {"IServiceMention", DescriptionServiceMention, "{D8C06B3A-4F51-4669-8614-89CFD8649A1D}", 5,
       NombreOperationsEssai<IServiceMention>()},
      {"IServiceMotifAbsenceRessource", DescriptionServiceMotifAbsenceRessource,
       "{FB84C0BE-F0C1-4C87-8F7A-7E27283A5F82}", 8, 0},
      {"IServiceNature", DescriptionServiceNature, "{5762A400-627A-49CC-BC84-5D4EE2112B87}", 5, 0},
      {"IServiceParametresConfiguration", DescriptionServiceParametresConfiguration,
       "{6863822B-4D95-4C01-A239-280E8EFEE3B2}", 30, NombreOperationsEssai<IServiceParametresConfiguration>()},
      {"IServicePersonnel", DescriptionServicePersonnel, "{E6592149-5F80-40D7-B140-92A19E16BE52}", 47,
       NombreOperationsEssai<IServicePersonnel>()},
      {"IServicePilierDeCompetence", DescriptionServicePilierDeCompetence, "{AF1647B0-ED33-4C27-831E-273204389F3B}", 9,
       NombreOperationsEssai<IServicePilierDeCompetence>()},
      {"IServiceProgression", DescriptionServiceProgression, "{98FEDD67-6ACB-42DF-8CB9-CDDF30649B22}", 10,
       NombreOperationsEssai<IServiceProgression>()},
      {"IServiceRelationEleveCompetence", DescriptionServiceRelationEleveCompetence,
       "{F6490704-911A-4759-8785-02A41875EBB1}", 13, NombreOperationsEssai<IServiceRelationEleveCompetence>()},
      {"IServiceRelationElevePilierDeCompetence", DescriptionServiceRelationElevePilierDeCompetence,
       "{1851F5E9-3102-4322-BED1-89C3B71EFADB}", 13, NombreOperationsEssai<IServiceRelationElevePilierDeCompetence>()},
      {"IServiceRelationMatiereMatiereGEP", DescriptionServiceRelationMatiereMatiereGEP,
       "{EFF20587-CA7D-4FDF-B798-12C364C6F972}", 6, 0},
      {"IServiceRelationRessourceEleveTrv", DescriptionServiceRelationRessourceEleveTrv,
       "{D1D965D1-E7B9-4405-84F3-6D26F98D85A3}", 3, NombreOperationsEssai<IServiceRelationRessourceEleveTrv>()},
      {"IServiceRelationRessourceEleve", DescriptionServiceRelationRessourceEleve,
       "{ABBB7A85-3474-4A6F-860C-3B7EB4C28D03}", 10, NombreOperationsEssai<IServiceRelationRessourceEleve>()},
      {"IServiceReportPunition", DescriptionServiceReportPunition, "{A2ED10A0-0901-46B0-93F8-F6186393AE7E}", 10,
       NombreOperationsEssai<IServiceReportPunition>()},
      {"IServiceStatut", DescriptionServiceStatut, "{6E9F164C-A8F2-47D2-8A17-32F66F2F07C2}", 5,
       NombreOperationsEssai<IServiceStatut>()},
  };
  for (const TCasInterface& c : cas) VerifierInterfaceEssai(c.Nom, c.Description, c.Guid, c.NombreMethodes);
  // The full lists, whose size and order both ends share.
  const std::pair<const char*, size_t> operations[] = {
      {"IServiceFichierExterne", 15},
      {"IServiceAuthentifiant", 9},
      {"IServiceContrat", 3},
      {"IServiceCoordonnees", 26},
      {"IServiceFonctionProf", 4},
      {"IServiceInfosBrevetEleve", 10},
      {"IServiceMention", 5},
      {"IServicePersonnel", 47},
      {"IServicePilierDeCompetence", 9},
      {"IServiceProgression", 10},
      {"IServiceRelationEleveCompetence", 13},
      {"IServiceRelationElevePilierDeCompetence", 13},
      {"IServiceRelationRessourceEleveTrv", 3},
      {"IServiceRelationRessourceEleve", 10},
      {"IServiceReportPunition", 10},
      {"IServiceStatut", 5},
  };
  for (const auto& [nom, nombre] : operations) {
    bool trouve = false;
    for (const TCasInterface& c : cas)
      if (std::string(c.Nom) == nom) {
        trouve = true;
        EXPECT_EQ(c.NombreOperations, nombre) << nom;
      }
    EXPECT_TRUE(trouve) << nom;
  }
  EXPECT_EQ(VersUtf8(IServicePersonnel::cOperations[2]), "CreerEntierement");
  EXPECT_EQ(VersUtf8(IServicePersonnel::cOperations[46]), "SupprimerTableau");
  EXPECT_EQ(VersUtf8(IServiceCoordonnees::cOperations[15]), "ModifierTelephonePortable");
  EXPECT_EQ(VersUtf8(IServiceFichierExterne::cOperations[13]), "RollBack");
  EXPECT_EQ(VersUtf8(IServiceRelationElevePilierDeCompetence::cOperations[5]),
            "ModifierLesCompetencesDEleveNumeroSuiteAChangmentClasse");
}

struct TCasMethode {
  const TDescriptionService& Service;
  const char* Methode;
  const char* Parametres;
  const char* Traductions;
};

TEST(DescriptionsLot4, DrapeauxEtTraductions) {
  const TCasMethode cas[] = {
      {DescriptionServiceFichierExterne, "CreerEnregistrement",
       "const ANomFichierRelatif, AGenre, ATaille, const ACheckSum, out ANumeroCree",
       "ANumeroCree numero TXiFichierExterne"},
      {DescriptionServiceFichierExterne, "ModifierEnregistrement", "ANumeroFichierExterne, AStream: Boolean",
       "ANumeroFichierExterne numero TXiFichierExterne"},
      {DescriptionServiceFichierExterne, "RenommerFichierPhysique",
       "const AAncienFichierRelatif, const ANouveauFichierRelatif, AGenre: Boolean", ""},
      {DescriptionServiceFichierExterne, "RollBack", "", ""},
      {DescriptionServiceAuthentifiant, "Creer", "var AAuthentifiant, out ANumeroCree",
       "AAuthentifiant article TXiAuthentifiant; ANumeroCree numero TXiAuthentifiant"},
      {DescriptionServiceAuthentifiant, "Modifier", "ANumeroAuthentifiant, const AAuthentifiant, AActualiserDate",
       "ANumeroAuthentifiant numero TXiAuthentifiant; AAuthentifiant article TXiAuthentifiant"},
      {DescriptionServiceAutorisationProfesseur, "ModifierSurModele",
       "ANumeroAutorisationProfesseur, var AAutorisationProfesseur",
       "ANumeroAutorisationProfesseur numero TXiAutorisationProfesseur; "
       "AAutorisationProfesseur article TXiAutorisationProfesseur"},
      {DescriptionServiceCoordonnees, "CreerSurModele", "var ACoordonnees, out ANumeroCree",
       "ACoordonnees article TXiCoordonnees; ANumeroCree numero TXiCoordonnees"},
      {DescriptionServiceCoordonnees, "ModifierTelephonePortable", "ANumeroCoordonnees, const ATelephonePortable",
       "ANumeroCoordonnees numero TXiCoordonnees"},
      {DescriptionServiceFonctionProf, "Creer", "AOrigineCreation, const ALibelle, out ANumeroCree",
       "ANumeroCree numero TXiFonctionProf"},
      {DescriptionServiceInfosBrevetEleve, "Creer",
       "ANumeroEleve, ANumeroPalier, ANumeroRelationElevePilier, out ANumeroCree",
       "ANumeroEleve numero TXiEleve; ANumeroPalier numero TXiPalier; "
       "ANumeroRelationElevePilier numero TXiRelationElevePilierDeCompetence; "
       "ANumeroCree numero TXiInfosBrevetEleve"},
      {DescriptionServiceInfosBrevetEleve, "ModifierAvisChefDEtablissement",
       "ANumeroInfosBrevetEleve, ANumeroAvisChefDEtablissement",
       "ANumeroInfosBrevetEleve numero TXiInfosBrevetEleve; "
       "ANumeroAvisChefDEtablissement numero TXiAvisChefDEtablissement"},
      {DescriptionServiceLibelleCours, "CreerSurModele", "var ALibelleCours, out ANumeroCree",
       "ALibelleCours article TXiLibelleCours; ANumeroCree numero TXiLibelleCours"},
      {DescriptionServiceMotifAbsenceRessource, "SupprimerTableau", "const ATableauMotifs[], AOption: IResultat",
       "ATableauMotifs.Elements numero TXiMotifAbsenceRessource"},
      {DescriptionServicePersonnel, "CreerEntierement",
       "AOrigineCreation, const ANom, const APrenom, ANumeroCivilite, ANumeroFonction, ANumeroAuthentifiant, "
       "ANumeroAuthentifiantCAS, ANumeroCoordonnees, ANumeroAutorisation, AAutoriseSanction, APresidentConseil, "
       "ADestinataireInfosGenerales, ADestinataireInfosParent, out ANumeroCree: IResultat",
       "ANumeroCivilite numero TXiCivilite; ANumeroFonction numero TXiFonctionPersonnel; "
       "ANumeroAuthentifiant numero TXiAuthentifiant; ANumeroAuthentifiantCAS numero TXiAuthentifiant; "
       "ANumeroCoordonnees numero TXiCoordonnees; ANumeroAutorisation numero TXiAutorisationPersonnel; "
       "ANumeroCree numero TXiPersonnel"},
      {DescriptionServicePersonnel, "ModifierCoordonnees", "ANumeroPersonnel, var ACoordonnees",
       "ANumeroPersonnel numero TXiPersonnel; ACoordonnees article TXiCoordonnees"},
      {DescriptionServicePersonnel, "SupprimerTableau", "const ATableauPersonnels[], AOption: IResultat",
       "ATableauPersonnels.Elements numero TXiPersonnel"},
      {DescriptionServicePilierDeCompetence, "Creer",
       "const ALibelle, const ALibelleCourt, const ACode, AOrdre, AOrigineCreation, ADepuisXML, out ANumeroCree",
       "ANumeroCree numero TXiPilierDeCompetence"},
      {DescriptionServicePilierDeCompetence, "CreerSurModele", "var APilierDeCompetence, out ANumeroCree",
       "APilierDeCompetence article TXiPilierDeCompetence; ANumeroCree numero TXiPilierDeCompetence"},
      {DescriptionServicePilierDeCompetence, "EchangerOrdre", "ANumeroPilierA, ANumeroPilierB",
       "ANumeroPilierA numero TXiPilierDeCompetence; ANumeroPilierB numero TXiPilierDeCompetence"},
      {DescriptionServicePilierDeCompetence, "SupprimerTableau", "const ATableauPiliersDeCompetence[], AOption: IResultat",
       "ATableauPiliersDeCompetence.Elements numero TXiPilierDeCompetence"},
      {DescriptionServiceProgression, "CreerParDefaut", "", ""},
      {DescriptionServiceRelationElevePilierDeCompetence, "Creer",
       "ANumeroEleve, ANumeroPilierDeCompetence, ANumeroPalier, ANumeroService, out ANumeroCree",
       "ANumeroEleve numero TXiEleve; ANumeroPilierDeCompetence numero TXiPilierDeCompetence; "
       "ANumeroPalier numero TXiPalier; ANumeroService numero TXiService; "
       "ANumeroCree numero TXiRelationElevePilierDeCompetence"},
      {DescriptionServiceRelationEleveCompetence, "ModifierDateEvaluation",
       "ANumeroRelationEleveCompetence, ADateEvaluation",
       "ANumeroRelationEleveCompetence numero TXiRelationEleveCompetence"},
      {DescriptionServiceRelationMatiereMatiereGEP, "Creer",
       "ANumeroMatiere, ANumeroMatiereGEP, const ACodeMatiereGEP, const AMatriculeMatiereGEP, out ANumeroCree",
       "ANumeroMatiere numero TXiMatiere; ANumeroMatiereGEP numero TXiMatiereGEP; "
       "ANumeroCree numero TXiRelationMatiereMatiereGEP"},
      {DescriptionServiceRelationMatiereMatiereGEP, "DeferencerGEP", "ANumeroRelationMatiereMatiereGEP",
       "ANumeroRelationMatiereMatiereGEP numero TXiRelationMatiereMatiereGEP"},
      {DescriptionServiceRelationRessourceEleveTrv, "CreerAvecDates",
       "ANumeroRessource, AGenreRessource, ANumeroEleve, ADateDebut, ADateFin, out ANumeroCree",
       "ANumeroRessource numero-genre AGenreRessource [TXiProfesseur, TXiGroupe, TXiClasse, TXiPartieDeClasse, "
       "TXiSalle]; ANumeroEleve numero TXiEleve; ANumeroCree numero TXiRelationRessourceEleve"},
      {DescriptionServiceRelationRessourceEleveTrv, "Modifier",
       "ANumeroRelationRessourceEleve, var ARelationRessourceEleve",
       "ANumeroRelationRessourceEleve numero TXiRelationRessourceEleve; "
       "ARelationRessourceEleve article TXiRelationRessourceEleve"},
      {DescriptionServiceRelationRessourceEleveTrv, "Detruire", "ANumeroRelationRessourceEleve",
       "ANumeroRelationRessourceEleve numero TXiRelationRessourceEleve"},
      {DescriptionServiceRelationRessourceEleve, "AffecterClasseTableauEleves",
       "const ATableauEleves[], ANumeroClasse, ADateDebut, ADateFin, AOption: IResultat",
       "ATableauEleves.Elements numero TXiEleve; ANumeroClasse numero TXiClasse"},
      {DescriptionServiceRelationRessourceEleve, "AjouterEleveAuTableauGroupes",
       "const ATableauGroupe[], ANumeroEleve, ADateDebut, ADateFin, AOption: IResultat",
       "ATableauGroupe.Elements numero TXiGroupe; ANumeroEleve numero TXiEleve"},
      {DescriptionServiceRelationRessourceEleve, "SupprimerRelationGroupeEleve",
       "ANumeroRelation, ADateDebut, ADateFin", "ANumeroRelation numero TXiRelationRessourceEleve"},
      {DescriptionServiceRelationRessourceEleve, "Supprimer",
       "ANumeroRelationRessourceEleve, AGestionParEleve, ASupprimerLiensAuto, AGestionEleveDelegue",
       "ANumeroRelationRessourceEleve numero TXiRelationRessourceEleve"},
      {DescriptionServiceRelationRessourceEleve, "SupprimerTableau",
       "const ATableauRelationsRessourceEleve[], AGestionParEleve, ASupprimerLiensAuto, AGestionEleveDelegue, "
       "AOption: IResultat",
       "ATableauRelationsRessourceEleve.Elements numero TXiRelationRessourceEleve"},
      {DescriptionServiceReportPunition, "ModifierLieu", "ANumeroReportPunition, ANumeroLieu",
       "ANumeroReportPunition numero TXiReportPunition; ANumeroLieu numero TXiLieuDossier"},
      {DescriptionServiceReportPunition, "CreerSurModele", "var AReportPunition, out ANumeroCree",
       "AReportPunition article TXiReportPunition; ANumeroCree numero TXiReportPunition"},
      {DescriptionServiceReportPunition, "ModifierSurveillantsTableau",
       "const ATableauReportsPunition[], ANumeroPersonnelSurveillant, ANumeroProfesseurSurveillant, AOption: "
       "IResultat",
       "ATableauReportsPunition.Elements numero TXiReportPunition; ANumeroPersonnelSurveillant numero TXiPersonnel; "
       "ANumeroProfesseurSurveillant numero TXiProfesseur"},
      {DescriptionServiceStatut, "Creer", "const ALibelle, AStatut, AOrigineCreation, out ANumeroCree",
       "ANumeroCree numero TXiStatut"},
      {DescriptionServiceStatut, "CreerSurModele", "var AStatut, out ANumeroCree",
       "AStatut article TXiStatut; ANumeroCree numero TXiStatut"},
      {DescriptionServiceStatut, "ModifierLibelle", "ANumeroStatut, const ALibelle", "ANumeroStatut numero TXiStatut"},
      {DescriptionServiceStatut, "ModifierStatut", "ANumeroStatut, AStatut", "ANumeroStatut numero TXiStatut"},
      {DescriptionServiceStatut, "Supprimer", "ANumeroStatut", "ANumeroStatut numero TXiStatut"},
      {DescriptionServiceParametresConfiguration, "ModifierMiseAJourBrevet", "AMiseAJourBrevet", ""},
      {DescriptionServicePersonnel, "ModifierSurModele", "ANumeroPersonnel, var APersonnel: IResultat",
       "ANumeroPersonnel numero TXiPersonnel; APersonnel article TXiPersonnel"},
      {DescriptionServicePersonnel, "ModifierPaysTableau", "const ATableauPersonnels[], ANumeroPays, AOption: IResultat",
       "ATableauPersonnels.Elements numero TXiPersonnel; ANumeroPays numero TXiPays"},
      {DescriptionServicePersonnel, "ModifierLoginENT", "ANumeroPersonnel, const ALoginENT",
       "ANumeroPersonnel numero TXiPersonnel"},
      {DescriptionServicePersonnel, "ModifierLienUtilisateur", "ANumeroPersonnel, ANumeroUtilisateur",
       "ANumeroPersonnel numero TXiPersonnel; ANumeroUtilisateur numero TXiCopieUtilisateur"},
      {DescriptionServicePersonnel, "RemplacerPresidentDuConseilDeClassePar", "ANumeroConseil, ANumeroPresident",
       "ANumeroConseil numero TXiConseilDeClasse; ANumeroPresident numero TXiPersonnel"},
  };
  for (const TCasMethode& c : cas) {
    const TDescriptionMethode* methode = MethodeParNom(c.Service, c.Methode);
    ASSERT_NE(methode, nullptr) << VersUtf8(c.Service.Nom) << "." << c.Methode;
    EXPECT_EQ(Parametres(*methode), c.Parametres) << VersUtf8(c.Service.Nom) << "." << c.Methode;
    EXPECT_EQ(Traductions(*methode), c.Traductions) << VersUtf8(c.Service.Nom) << "." << c.Methode;
    EXPECT_EQ(methode->Options, 0) << c.Methode;
  }
}

class TPersonnelLot4 final : public TObjetInterfacable, public IServicePersonnel {
 public:
  TPersonnelLot4() : TObjetInterfacable(false) {}
  IPtr<IResultat> CreerEntierement(TypeOrigineCreationPersonnel AOrigineCreation, const Chaine& ANom,
                                   const Chaine& APrenom, uint32_t ANumeroCivilite, uint32_t ANumeroFonction,
                                   uint32_t ANumeroAuthentifiant, uint32_t ANumeroAuthentifiantCAS,
                                   uint32_t ANumeroCoordonnees, uint32_t ANumeroAutorisation, bool AAutoriseSanction,
                                   bool APresidentConseil, bool ADestinataireInfosGenerales,
                                   bool ADestinataireInfosParent, uint32_t& ANumeroCree) override {
    Recu = std::to_string(static_cast<int>(AOrigineCreation)) + " " + VersUtf8(ANom) + " " + VersUtf8(APrenom) + " " +
           std::to_string(ANumeroCivilite) + " " + std::to_string(ANumeroFonction) + " " +
           std::to_string(ANumeroAuthentifiant) + " " + std::to_string(ANumeroAuthentifiantCAS) + " " +
           std::to_string(ANumeroCoordonnees) + " " + std::to_string(ANumeroAutorisation) + " " +
           std::to_string(AAutoriseSanction) + std::to_string(APresidentConseil) +
           std::to_string(ADestinataireInfosGenerales) + std::to_string(ADestinataireInfosParent);
    ANumeroCree = 77;
    return nullptr;
  }
  IPtr<IResultat> SupprimerTableau(TOpenArray<uint32_t> ATableauPersonnels,
                                   TypeOptionOperationTableau AOption) override {
    Numeros.assign(ATableauPersonnels.begin(), ATableauPersonnels.end());
    Option = AOption;
    return nullptr;
  }
  void ModifierCoordonnees(uint32_t ANumeroPersonnel, TypeCoordonnees& ACoordonnees) override {
    Recu = std::to_string(ANumeroPersonnel) + " " + VersUtf8(ACoordonnees.Email);
    ACoordonnees.Ident = 4321;
  }
  std::string Recu;
  std::vector<uint32_t> Numeros;
  TypeOptionOperationTableau Option = TypeOptionOperationTableau::OOT_AnnulerSiErreur;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TPersonnelLot4, IServicePersonnel>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

TEST(DescriptionsLot4, PersonnelParLeStubEtLeDispatcher) {
  TPersonnelLot4 implementation;
  TAppelServiceEssai appel(DescriptionServicePersonnel, implementation.CommeInterface());
  {
    IPtr<IServicePersonnel> service = appel.Service<IServicePersonnel>();
    // The argument table: one address per description, the result first.
    appel.Examiner = [](int32_t ASlot, void* const* AArguments) {
      if (ASlot != 2) return;
      EXPECT_EQ(VersUtf8(ArgumentService<Chaine>(AArguments, 2)), "Durand");
      EXPECT_EQ(ArgumentService<uint32_t>(AArguments, 4), 3u);
      EXPECT_EQ(ArgumentService<uint32_t>(AArguments, 9), 8u);
      EXPECT_TRUE(ArgumentService<bool>(AArguments, 10));
    };
    uint32_t cree = 0;
    const IPtr<IResultat> resultat =
        service->CreerEntierement(static_cast<TypeOrigineCreationPersonnel>(1), u"Durand", u"Anne", 3, 4, 5, 6, 7, 8,
                                  true, false, true, false, cree);
    EXPECT_EQ(resultat, nullptr);
    EXPECT_EQ(cree, 77u);
    EXPECT_EQ(implementation.Recu, "1 Durand Anne 3 4 5 6 7 8 1010");

    appel.Examiner = [](int32_t ASlot, void* const* AArguments) {
      if (ASlot != 46) return;
      const auto& ouvert = ArgumentService<TypeTableauOuvert>(AArguments, 1);
      EXPECT_EQ(ouvert.TailleMoinsUn, 2);
      EXPECT_EQ(ArgumentService<TypeOptionOperationTableau>(AArguments, 2),
                TypeOptionOperationTableau::OOT_ContinuerSiErreur);
    };
    const uint32_t numeros[] = {9, 2, 5};
    EXPECT_EQ(
        service->SupprimerTableau(TOpenArray<uint32_t>(numeros, 3), TypeOptionOperationTableau::OOT_ContinuerSiErreur),
        nullptr);
    EXPECT_EQ(implementation.Numeros, (std::vector<uint32_t>{9, 2, 5}));
    EXPECT_EQ(implementation.Option, TypeOptionOperationTableau::OOT_ContinuerSiErreur);

    // A var record comes back changed.
    appel.Examiner = nullptr;
    TypeCoordonnees coordonnees{};
    coordonnees.Email = u"a@b.fr";
    service->ModifierCoordonnees(12, coordonnees);
    EXPECT_EQ(implementation.Recu, "12 a@b.fr");
    EXPECT_EQ(coordonnees.Ident, 4321u);
    // A method the implementation does not give raises the abstract error.
    EXPECT_ANY_THROW(service->ModifierLoginCAS(12, u"x"));
  }
  EXPECT_EQ(appel.Slots, (std::vector<int32_t>{2, 46, 15, 22}));
  // A slot outside the declaration names the wire position in its error.
  try {
    DescriptionServicePersonnel.Dispatcher(implementation.CommeInterface(), 47, nullptr);
    ADD_FAILURE() << "no error";
  } catch (const Exception& e) {
    EXPECT_EQ(VersUtf8(e.Message()), "L'indice de méthode 50 est invalide");
  }
}

class TRelationRessourceEleveTrvLot4 final : public TObjetInterfacable, public IServiceRelationRessourceEleveTrv {
 public:
  TRelationRessourceEleveTrvLot4() : TObjetInterfacable(false) {}
  void CreerAvecDates(uint32_t ANumeroRessource, TypeGenreRessource AGenreRessource, uint32_t ANumeroEleve,
                      TDateTime ADateDebut, TDateTime ADateFin, uint32_t& ANumeroCree) override {
    Recu = std::to_string(ANumeroRessource) + " " + std::to_string(static_cast<int>(AGenreRessource)) + " " +
           std::to_string(ANumeroEleve) + " " + std::to_string(static_cast<int>(ADateDebut)) + "-" +
           std::to_string(static_cast<int>(ADateFin));
    ANumeroCree = 31;
  }
  std::string Recu;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TRelationRessourceEleveTrvLot4, IServiceRelationRessourceEleveTrv>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

TEST(DescriptionsLot4, AppartenanceParGenreParLeStubEtLeDispatcher) {
  TRelationRessourceEleveTrvLot4 implementation;
  TAppelServiceEssai appel(DescriptionServiceRelationRessourceEleveTrv, implementation.CommeInterface());
  {
    IPtr<IServiceRelationRessourceEleveTrv> service = appel.Service<IServiceRelationRessourceEleveTrv>();
    appel.Examiner = [](int32_t, void* const* AArguments) {
      // The genre that picks the number's table travels beside it.
      EXPECT_EQ(ArgumentService<TypeGenreRessource>(AArguments, 1), TypeGenreRessource::Groupe);
      EXPECT_EQ(ArgumentService<uint32_t>(AArguments, 0), 14u);
    };
    uint32_t cree = 0;
    service->CreerAvecDates(14, TypeGenreRessource::Groupe, 6, 45000.0, 45100.0, cree);
    EXPECT_EQ(cree, 31u);
    EXPECT_EQ(implementation.Recu, "14 1 6 45000-45100");
  }
  EXPECT_EQ(appel.Slots, (std::vector<int32_t>{0}));
}

class TFichierExterneLot4 final : public TServiceFichierExterneNeutreEssai {
 public:
  TFichierExterneLot4() : TServiceFichierExterneNeutreEssai(false) {}
  void CreerEnregistrement(const Chaine& ANomFichierRelatif, uint32_t AGenre, int64_t ATaille, const Chaine& ACheckSum,
                           uint32_t& ANumeroCree) override {
    Recu = VersUtf8(ANomFichierRelatif) + " " + std::to_string(AGenre) + " " + std::to_string(ATaille) + " " +
           VersUtf8(ACheckSum);
    ANumeroCree = 5;
  }
  bool ModifierEnregistrement(uint32_t ANumeroFichierExterne, TFluxSerialisable* AStream) override {
    Recu = std::to_string(ANumeroFichierExterne) + " " + std::to_string(AStream == nullptr ? -1 : AStream->GetSize());
    return AStream != nullptr;
  }
  void RollBack() override { Recu = "RollBack"; }
  std::string Recu;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TFichierExterneLot4, IServiceFichierExterne>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

TEST(DescriptionsLot4, FichierExterneParLeStubEtLeDispatcher) {
  TFichierExterneLot4 implementation;
  TAppelServiceEssai appel(DescriptionServiceFichierExterne, implementation.CommeInterface());
  {
    IPtr<IServiceFichierExterne> service = appel.Service<IServiceFichierExterne>();
    uint32_t cree = 0;
    // A size past 32 bits keeps its high half.
    service->CreerEnregistrement(u"photos/e1.jpg", 2, 5000000000LL, u"ABC", cree);
    EXPECT_EQ(cree, 5u);
    EXPECT_EQ(implementation.Recu, "photos/e1.jpg 2 5000000000 ABC");
    auto flux = std::make_unique<TFluxSerialisable>();
    const char octets[] = {1, 2, 3};
    flux->Write(octets, 3);
    EXPECT_TRUE(service->ModifierEnregistrement(8, flux.get()));
    EXPECT_EQ(implementation.Recu, "8 3");
    EXPECT_FALSE(service->ModifierEnregistrement(8, nullptr));
    service->RollBack();
    EXPECT_EQ(implementation.Recu, "RollBack");
  }
  EXPECT_EQ(appel.Slots, (std::vector<int32_t>{1, 5, 5, 13}));
}

TEST(DescriptionsLot4, GetterSansServiceRecense) {
  TListeProxiesServicesInvocables liste;
  const std::pair<std::function<void()>, const char*> cas[] = {
      {[&] {
         IPtr<IServiceProgression> s;
         ServiceTrv_Progression::ServiceProgression(&liste, s);
       },
       "{98FEDD67-6ACB-42DF-8CB9-CDDF30649B22}"},
      {[&] {
         IPtr<IServiceRelationRessourceEleve> s;
         ServiceVlm_RelationRessourceEleve::ServiceRelationRessourceEleve(&liste, s);
       },
       "{ABBB7A85-3474-4A6F-860C-3B7EB4C28D03}"},
      {[&] {
         IPtr<IServiceFichierExterne> s;
         ServiceCP_FichierExterne::ServiceFichierExterne(&liste, s);
       },
       "{44463C4F-FEC3-44CD-BB37-4CEAABCFACB1}"},
      {[&] {
         IPtr<IServicePersonnel> s;
         ServiceTrv_Personnel::ServicePersonnel(nullptr, s);
       },
       "{E6592149-5F80-40D7-B140-92A19E16BE52}"},
  };
  for (const auto& [appel, guid] : cas) {
    std::string message = "(aucune exception)";
    try {
      appel();
    } catch (const Exception& e) {
      message = VersUtf8(e.Message());
    }
    EXPECT_EQ(message, std::string("Service non recensé ") + guid);
  }
}

}  // namespace DescriptionsLot4Test
