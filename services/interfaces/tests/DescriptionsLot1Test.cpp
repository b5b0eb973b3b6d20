// The remote descriptions of the service interfaces the storage layer calls
// for structure rows (classes, groups, subjects, rooms, establishments...),
// for the lesson book and for the competence reference: each one's GUID,
// declared methods and operation list against expectations written here by
// hand; some methods' parameters, flags and row-number translations; every
// translation path resolved against its parameter's type; the getters'
// refusal of a list without the service; and calls through the generated
// stubs, over a recording call, back through the dispatchers to an
// implementation (records, sets, open arrays, out parameters, results).
#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "datacore/ListeProxiesServicesInvocables.h"
#include "platform/Exceptions.h"
#include "platform/Guid.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_CategorieCahierDeTexte.h"
#include "services/interfaces/ServiceTrv_Classe.h"
#include "services/interfaces/ServiceTrv_CopieUtilisateur.h"
#include "services/interfaces/ServiceTrv_ElementPilierDeCompetence.h"
#include "services/interfaces/ServiceTrv_Entete.h"
#include "services/interfaces/ServiceTrv_Etablissement.h"
#include "services/interfaces/ServiceTrv_Groupe.h"
#include "services/interfaces/ServiceTrv_IntegriteEtablissement.h"
#include "services/interfaces/ServiceTrv_InternetRelationActualitePublic.h"
#include "services/interfaces/ServiceTrv_LieuDossier.h"
#include "services/interfaces/ServiceTrv_Matiere.h"
#include "services/interfaces/ServiceTrv_ModaliteAffectation.h"
#include "services/interfaces/ServiceTrv_NatureSanction.h"
#include "services/interfaces/ServiceTrv_NiveauDAcquisition.h"
#include "services/interfaces/ServiceTrv_PeriodeCalendrier.h"
#include "services/interfaces/ServiceTrv_RelationCahierDeTexteElement.h"
#include "services/interfaces/ServiceTrv_RelationExamenScolaireMetaMatiere.h"
#include "services/interfaces/ServiceTrv_RelationNiveauPeriodeNotation.h"
#include "services/interfaces/ServiceTrv_Salle.h"
#include "services/interfaces/ServiceTrv_VisaCahierDeTexte.h"
#include "services/interfaces/tests/AppelServiceEssai.h"
#include "services/interfaces/tests/DescriptionsEssai.h"

namespace DescriptionsLot1Test {

// ---- descriptions as text

// "var A: T; out B: Cardinal" and ": Result" as the declarations write them.
std::string SignatureLot1(const TDescriptionMethode& AMethode) { return TexteMethodeEssai(AMethode); }

// "A: numero TXiX; B: numero-genre G [TXiY, nil]".
std::string TraductionsLot1(const TDescriptionMethode& AMethode) {
  std::string texte;
  for (int32_t i = 0; i < AMethode.NombreTraductions; ++i) {
    const TDescriptionTraduction& t = AMethode.Traductions[i];
    if (i != 0) texte += "; ";
    texte += VersUtf8(t.Chemin) + ": ";
    std::string tables;
    for (int32_t k = 0; k < t.NombreTables; ++k)
      tables += std::string(k != 0 ? ", " : "") + (t.Tables[k] == nullptr ? "nil" : VersUtf8(t.Tables[k]()->Nom));
    switch (t.Genre) {
      case GenreTraduction::Numero: texte += "numero " + tables; break;
      case GenreTraduction::Article: texte += "article " + tables; break;
      case GenreTraduction::NumeroGenre: texte += "numero-genre " + VersUtf8(t.ParametreGenre) + " [" + tables + "]"; break;
    }
  }
  return texte;
}

const TDescriptionMethode* MethodeLot1(const TDescriptionService& AService, const char* ANom) {
  for (int32_t i = 0; i < AService.NombreMethodes; ++i)
    if (VersUtf8(AService.Methodes[i].Nom) == ANom) return &AService.Methodes[i];
  return nullptr;
}

// ---- the interfaces

struct TCasInterfaceLot1 {
  const char* Nom;
  const TDescriptionService& Description;
  const char* Guid;
  int32_t NombreMethodes;
  // The service's whole operation list, when the declaration gives it.
  size_t NombreOperations;
};

const TCasInterfaceLot1 cInterfacesLot1[] = {
    {"IServiceCategorieCahierDeTexte", DescriptionServiceCategorieCahierDeTexte,
     "{910C0A09-8419-494C-8221-8D9FF0A58563}", 6, 6},
    {"IServiceClasse", DescriptionServiceClasse, "{ECAB7DF9-CED8-4049-AB50-A04794F1D752}", 70, 70},
    {"IServiceCopieUtilisateur", DescriptionServiceCopieUtilisateur, "{887900F8-22E8-4A2F-8611-90BBF66A2D45}", 5, 5},
    {"IServiceElementPilierDeCompetence", DescriptionServiceElementPilierDeCompetence,
     "{C90AFCFE-C755-4E8E-89B3-42EAA9608E18}", 8, 0},
    {"IServiceEntete", DescriptionServiceEntete, "{D6749427-FB29-404F-9346-9D4A3154AC87}", 24, 0},
    {"IServiceEtablissement", DescriptionServiceEtablissement, "{2C25FF07-E67B-4C56-B771-2F43F28226A6}", 27, 27},
    {"IServiceGroupe", DescriptionServiceGroupe, "{A9BBD7EE-8FC0-490B-94E6-B985971E8B5B}", 24, 24},
    {"IServiceIntegriteEtablissement", DescriptionServiceIntegriteEtablissement,
     "{8855B2A4-5B74-4EF4-AA0E-1E84C6F020DF}", 1, 1},
    {"IServiceInternetRelationActualitePublic", DescriptionServiceInternetRelationActualitePublic,
     "{DAFDF9D5-700A-4EBE-90BE-936260E3E400}", 6, 6},
    {"IServiceLieuDossier", DescriptionServiceLieuDossier, "{377F8B67-BFEA-4424-B5F5-D419F0573FCE}", 6, 6},
    {"IServiceMatiere", DescriptionServiceMatiere, "{EAC648A8-4D88-4286-8112-393EB9E6ED5F}", 22, 22},
    {"IServiceModaliteAffectation", DescriptionServiceModaliteAffectation, "{C490E145-746A-427C-9ED0-6C5414A72562}",
     4, 4},
    {"IServiceNatureSanction", DescriptionServiceNatureSanction, "{F5D8EAE5-7502-4702-9DD1-18D1150F5F41}", 11, 0},
    {"IServiceNiveauDAcquisition", DescriptionServiceNiveauDAcquisition, "{3020DE2F-EA34-4740-9ED1-398B18C0327D}", 11,
     11},
    {"IServicePeriodeCalendrier", DescriptionServicePeriodeCalendrier, "{683BC482-BA4C-4238-B428-23EDF83BD238}", 21,
     21},
    {"IServiceRelationCahierDeTexteElement", DescriptionServiceRelationCahierDeTexteElement,
     "{EA5FCD2B-85C3-40BA-B987-4C19337FDD6B}", 7, 7},
    {"IServiceRelationExamenScolaireMetaMatiere", DescriptionServiceRelationExamenScolaireMetaMatiere,
     "{CA024D8F-D7E8-4C94-BF42-AABC2E2BB828}", 4, 0},
    {"IServiceRelationNiveauPeriodeNotation", DescriptionServiceRelationNiveauPeriodeNotation,
     "{CC4CDC90-8106-41E8-A82D-090E5FC8CAAE}", 3, 3},
    {"IServiceSalle", DescriptionServiceSalle, "{5ECDC674-1418-451A-B5C2-C7D3A73703AD}", 16, 16},
    {"IServiceVisaCahierDeTexte", DescriptionServiceVisaCahierDeTexte, "{A6F70CDC-338E-4572-A5ED-CEB714B3681E}", 8, 8},
};

template <class I>
size_t NombreOperationsLot1() {
  if constexpr (requires { I::cOperations; })
    return std::size(I::cOperations);
  else
    return 0;
}

TEST(DescriptionsLot1, GuidsMethodesEtOperations) {
  DeclarerServicesInterfaces();
  for (const TCasInterfaceLot1& c : cInterfacesLot1) VerifierInterfaceEssai(c.Nom, c.Description, c.Guid, c.NombreMethodes);
  const std::vector<size_t> operations = {
      NombreOperationsLot1<IServiceCategorieCahierDeTexte>(),
      NombreOperationsLot1<IServiceClasse>(),
      NombreOperationsLot1<IServiceCopieUtilisateur>(),
      NombreOperationsLot1<IServiceElementPilierDeCompetence>(),
      NombreOperationsLot1<IServiceEntete>(),
      NombreOperationsLot1<IServiceEtablissement>(),
      NombreOperationsLot1<IServiceGroupe>(),
      NombreOperationsLot1<IServiceIntegriteEtablissement>(),
      NombreOperationsLot1<IServiceInternetRelationActualitePublic>(),
      NombreOperationsLot1<IServiceLieuDossier>(),
      NombreOperationsLot1<IServiceMatiere>(),
      NombreOperationsLot1<IServiceModaliteAffectation>(),
      NombreOperationsLot1<IServiceNatureSanction>(),
      NombreOperationsLot1<IServiceNiveauDAcquisition>(),
      NombreOperationsLot1<IServicePeriodeCalendrier>(),
      NombreOperationsLot1<IServiceRelationCahierDeTexteElement>(),
      NombreOperationsLot1<IServiceRelationExamenScolaireMetaMatiere>(),
      NombreOperationsLot1<IServiceRelationNiveauPeriodeNotation>(),
      NombreOperationsLot1<IServiceSalle>(),
      NombreOperationsLot1<IServiceVisaCahierDeTexte>(),
  };
  ASSERT_EQ(operations.size(), std::size(cInterfacesLot1));
  for (size_t i = 0; i < operations.size(); ++i)
    EXPECT_EQ(operations[i], cInterfacesLot1[i].NombreOperations) << cInterfacesLot1[i].Nom;
  // Spellings and places that the main server's tables name.
  EXPECT_EQ(VersUtf8(DescriptionServiceEntete.Methodes[18].Nom), "_Supprimer");
  EXPECT_EQ(VersUtf8(DescriptionServiceEntete.Methodes[20].Nom), "CreerSurModele");
  EXPECT_EQ(VersUtf8(IServiceClasse::cOperations[41]), "AjouterOuRetirerJoursDansJoursConcernesDemiPension");
  EXPECT_EQ(VersUtf8(DescriptionServiceElementPilierDeCompetence.Methodes[3].Nom), "ModifierPalier");
  EXPECT_EQ(VersUtf8(IServicePeriodeCalendrier::cOperations[18]), "MettreAJourSurChangementAnneeScolaire");
}

struct TCasMethodeLot1 {
  const TDescriptionService& Service;
  const char* Methode;
  const char* Signature;
  const char* Traductions;
};

TEST(DescriptionsLot1, ParametresEtTraductions) {
  const TCasMethodeLot1 cas[] = {
      {DescriptionServiceCategorieCahierDeTexte, "CreerSurModele",
       "CreerSurModele(var ACategorieCahierDeTexte: TypeCategorieCahierDeTexte; out ANumeroCree: Cardinal)",
       "ACategorieCahierDeTexte: article TXiCategorieCahierDeTexte; ANumeroCree: numero TXiCategorieCahierDeTexte"},
      {DescriptionServiceClasse, "Creer",
       "Creer(const ANom: string; ACreationClasseParDefaut: Boolean; out ANumeroCree: Cardinal)",
       "ANumeroCree: numero TXiClasse"},
      {DescriptionServiceClasse, "ModifierProfPrincipal2",
       "ModifierProfPrincipal2(ANumeroClasse: Cardinal; ANumeroProfPrincipal2: Cardinal)",
       "ANumeroClasse: numero TXiClasse; ANumeroProfPrincipal2: numero TXiProfesseur"},
      {DescriptionServiceClasse, "ModifierDatePublierBrevet",
       "ModifierDatePublierBrevet(ANumeroClasse: Cardinal; ADatePublierBrevet: TDateTime)",
       "ANumeroClasse: numero TXiClasse"},
      {DescriptionServiceClasse, "ModifierMaquetteReleve",
       "ModifierMaquetteReleve(ANumeroClasse: Cardinal; ANumeroMaquetteReleve: Cardinal)",
       "ANumeroClasse: numero TXiClasse; ANumeroMaquetteReleve: numero TXiMaquetteReleve"},
      {DescriptionServiceCopieUtilisateur, "Synchroniser", "Synchroniser()", ""},
      {DescriptionServiceElementPilierDeCompetence, "ModifierPalier",
       "ModifierPalier(ANumeroElementPilierDeCompetence: Cardinal; ANumeroPalier: Cardinal)",
       "ANumeroElementPilierDeCompetence: numero TXiElementPilierDeCompetence; ANumeroPalier: numero TXiPalier"},
      {DescriptionServiceEntete, "ModifierSurModele", "ModifierSurModele(ANumeroEntete: Cardinal; var AEntete: TypeEnteteCP)",
       "ANumeroEntete: numero TXiEntete; AEntete: article TXiEntete"},
      {DescriptionServiceEtablissement, "Creer",
       "Creer(const ANom: string; const ANumeroRNE: string; AUtilisation: TypeUtilisationsEtablissement; out "
       "ANumeroCree: Cardinal)",
       "ANumeroCree: numero TXiEtablissement"},
      {DescriptionServiceEtablissement, "ModifierSurModele",
       "ModifierSurModele(ANumeroEtablissement: Cardinal; const AEtablissement: TypeEtablissement)",
       "ANumeroEtablissement: numero TXiEtablissement; AEtablissement: article TXiEtablissement"},
      {DescriptionServiceEtablissement, "ModifierCoordonnees",
       "ModifierCoordonnees(ANumeroEtablissement: Cardinal; const ACoordonnees: TypeCoordonneesEtablissement)",
       "ANumeroEtablissement: numero TXiEtablissement; ACoordonnees.NumeroVille: numero TXiVille; "
       "ACoordonnees.NumeroDepartement: numero TXiDepartement; ACoordonnees.NumeroPays: numero TXiPays"},
      {DescriptionServiceEtablissement, "ModifierStatut",
       "ModifierStatut(ANumeroEtablissement: Cardinal; AStatut: TypeStatutEtablissement)",
       "ANumeroEtablissement: numero TXiEtablissement"},
      {DescriptionServiceEtablissement, "ModifierEmail",
       "ModifierEmail(ANumeroEtablissement: Cardinal; const AEmail: string; ACorrDefautEmailAutorise: Boolean)",
       "ANumeroEtablissement: numero TXiEtablissement"},
      {DescriptionServiceGroupe, "ModifierNomQEL", "ModifierNomQEL(ANumeroGroupe: Cardinal; const ANomQEL: string)",
       "ANumeroGroupe: numero TXiGroupe"},
      {DescriptionServiceGroupe, "ModifierGenreNotation",
       "ModifierGenreNotation(ANumeroGroupe: Cardinal; AGenreNotation: TypeGenreNotation)",
       "ANumeroGroupe: numero TXiGroupe"},
      {DescriptionServiceIntegriteEtablissement, "EstSupprimable",
       "EstSupprimable(ANumeroEtablissement: Cardinal; out AReferenceParEleves: Boolean): Boolean",
       "ANumeroEtablissement: numero TXiEtablissement"},
      {DescriptionServiceInternetRelationActualitePublic, "AjouterPublicAActualite",
       "AjouterPublicAActualite(AGenrePublic: TypeGenreInternetPublic; ANumeroPublic: Cardinal; "
       "ANumeroInternetActualite: Cardinal; out ANumeroCree: Cardinal)",
       "ANumeroPublic: numero-genre AGenrePublic [TXiClasse, TXiGroupe, TXiProfesseur, TXiResponsable, TXiEleve, "
       "TXiMaitreDeStage, TXiInspecteurPedagogique, TXiPersonnel]; ANumeroInternetActualite: numero "
       "TXiInternetInfosDiverses; ANumeroCree: numero TXiInternetRelationActualitePublic"},
      {DescriptionServiceInternetRelationActualitePublic, "SupprimerTableau",
       "SupprimerTableau(const ATableauRelations: array of Cardinal; AOption: TypeOptionOperationTableau): IResultat",
       "ATableauRelations.Elements: numero TXiInternetRelationActualitePublic"},
      {DescriptionServiceLieuDossier, "Creer",
       "Creer(AGenreLieu: TypeGenreLieuDossier; const ANom: string; out ANumeroCree: Cardinal)",
       "ANumeroCree: numero TXiLieuDossier"},
      {DescriptionServiceLieuDossier, "ModifierSurModele",
       "ModifierSurModele(ANumeroLieuDossier: Cardinal; var ALieuDossier: TypeLieuDossier)",
       "ANumeroLieuDossier: numero TXiLieuDossier; ALieuDossier: article TXiLieuDossier"},
      {DescriptionServiceLieuDossier, "SupprimerTableau",
       "SupprimerTableau(const ATableauLieuxDossier: array of Cardinal; AOption: TypeOptionOperationTableau): "
       "IResultat",
       "ATableauLieuxDossier.Elements: numero TXiLieuDossier"},
      {DescriptionServiceMatiere, "Creer",
       "Creer(const ALibelle: string; const ACode: string; ANumeroMetaMatiere: Cardinal; ACouleur: Integer; "
       "AAvecSousMatieresParDefaut: Boolean; AAvecInitContraintes: Boolean; out ANumeroCree: Cardinal)",
       "ANumeroMetaMatiere: numero TXiMetaMatiere; ANumeroCree: numero TXiMatiere"},
      {DescriptionServiceMatiere, "ModifierDisciplineTableau",
       "ModifierDisciplineTableau(const ATableauMatieres: array of Cardinal; ANumeroDiscipline: Cardinal; AOption: "
       "TypeOptionOperationTableau): IResultat",
       "ATableauMatieres.Elements: numero TXiMatiere; ANumeroDiscipline: numero TXiDiscipline"},
      {DescriptionServiceMatiere, "AffecterMetaMatiereParDefaut",
       "AffecterMetaMatiereParDefaut(ANumeroMatiere: Cardinal; ACouleurAAffecter: Integer)",
       "ANumeroMatiere: numero TXiMatiere"},
      {DescriptionServiceModaliteAffectation, "Creer", "Creer(const ALibelle: string; out ANumeroCree: Cardinal)",
       "ANumeroCree: numero TXiModaliteAffectation"},
      {DescriptionServiceNatureSanction, "Creer",
       "Creer(const ALibelle: string; AGenre: TypeGenreSanction; out ANumeroCree: Cardinal)",
       "ANumeroCree: numero TXiNatureSanction"},
      {DescriptionServiceNiveauDAcquisition, "ModifierActifPour",
       "ModifierActifPour(ANumeroNiveauDAcquisition: Cardinal; AActifPour: TypeChoixValidationCompetence)",
       "ANumeroNiveauDAcquisition: numero TXiNiveauDAcquisition"},
      {DescriptionServicePeriodeCalendrier, "Creer",
       "Creer(AOrigineCreation: TypeOrigineCreationPeriodeCalendrier; const ALibelle: string; const "
       "ADomainePeriodeCalendrier: TypeDomaine; ANumeroCalendrier: Cardinal; out ANumeroCree: Cardinal)",
       "ANumeroCalendrier: numero TXiCalendrier; ANumeroCree: numero TXiPeriodeCalendrier"},
      {DescriptionServiceRelationCahierDeTexteElement, "Creer",
       "Creer(ANumeroCahierDeTexte: Cardinal; AGenreElementCDT: TypeGenreElementCDT; ANumeroElementCDT: Cardinal; "
       "out ANumeroCree: Cardinal)",
       "ANumeroCahierDeTexte: numero TXiCahierDeTexte; ANumeroElementCDT: numero-genre AGenreElementCDT "
       "[TXiContenuDeCours, TXiTravailAFaire]; ANumeroCree: numero TXiRelationCahierDeTexteElement"},
      {DescriptionServiceRelationCahierDeTexteElement, "CreerSurModele",
       "CreerSurModele(var ARelationCahierDeTexteElement: TypeRelationCahierDeTexteElement; out ANumeroCree: "
       "Cardinal)",
       "ARelationCahierDeTexteElement: article TXiRelationCahierDeTexteElement; ANumeroCree: numero "
       "TXiRelationCahierDeTexteElement"},
      {DescriptionServiceRelationCahierDeTexteElement, "CreerDeProgression",
       "CreerDeProgression(ANumeroCahierDeTexte: Cardinal; AGenreElementCDT: TypeGenreElementCDT; ANumeroElementCDT: "
       "Cardinal; ANumeroRelationDossierProgressionElement: Cardinal; out ANumeroCree: Cardinal)",
       "ANumeroCahierDeTexte: numero TXiCahierDeTexte; ANumeroElementCDT: numero-genre AGenreElementCDT "
       "[TXiContenuDeCours, TXiTravailAFaire]; ANumeroRelationDossierProgressionElement: numero "
       "TXiRelationDossierProgressionElement; ANumeroCree: numero TXiRelationCahierDeTexteElement"},
      {DescriptionServiceRelationCahierDeTexteElement, "ModifierOrdre",
       "ModifierOrdre(ANumeroRelationCahierDeTexteElement: Cardinal; AOrdre: Integer)",
       "ANumeroRelationCahierDeTexteElement: numero TXiRelationCahierDeTexteElement"},
      {DescriptionServiceRelationCahierDeTexteElement, "Supprimer",
       "Supprimer(ANumeroRelationCahierDeTexteElement: Cardinal)",
       "ANumeroRelationCahierDeTexteElement: numero TXiRelationCahierDeTexteElement"},
      {DescriptionServiceRelationExamenScolaireMetaMatiere, "AjouterMetaMatiereALExamenScolaire",
       "AjouterMetaMatiereALExamenScolaire(ANumeroMetaMatiere: Cardinal; ANumeroExamenScolaire: Cardinal; AOrdre: "
       "Cardinal; const ACodeEpreuve: string; ACoefficient: Word; ANonCalculee: Boolean; AFacultatif: Boolean; out "
       "ANumeroCree: Cardinal)",
       "ANumeroMetaMatiere: numero TXiMetaMatiere; ANumeroExamenScolaire: numero TXiExamenScolaire; ANumeroCree: "
       "numero TXiRelationExamenScolaireMetaMatiere"},
      {DescriptionServiceRelationExamenScolaireMetaMatiere, "Modifier",
       "Modifier(ANumeroRelationExamenScolaireMetaMatiere: Cardinal; var ARelationExamenScolaireMetaMatiere: "
       "TypeRelationExamenScolaireMetaMatiere)",
       "ANumeroRelationExamenScolaireMetaMatiere: numero TXiRelationExamenScolaireMetaMatiere; "
       "ARelationExamenScolaireMetaMatiere: article TXiRelationExamenScolaireMetaMatiere"},
      {DescriptionServiceRelationNiveauPeriodeNotation, "Creer",
       "Creer(ANumeroPeriodeNotation: Cardinal; ANumeroNiveau: Cardinal; out ANumeroCree: Cardinal)",
       "ANumeroPeriodeNotation: numero TXiPeriodeNotation; ANumeroNiveau: numero TXiNiveau; ANumeroCree: numero "
       "TXiRelationNiveauPeriodeNotation"},
      {DescriptionServiceSalle, "Creer", "Creer(const ANom: string; out ANumeroCree: Cardinal)",
       "ANumeroCree: numero TXiSalle"},
      {DescriptionServiceSalle, "CreerSurModele", "CreerSurModele(var ASalle: TypeSalle; out ANumeroCree: Cardinal)",
       "ASalle: article TXiSalle; ANumeroCree: numero TXiSalle"},
      {DescriptionServiceSalle, "ModifierNombreDOccurencesTableau",
       "ModifierNombreDOccurencesTableau(const ATableauSalles: array of Cardinal; ANombreDOccurences: Integer; "
       "AOption: TypeOptionOperationTableau): IResultat",
       "ATableauSalles.Elements: numero TXiSalle"},
      {DescriptionServiceSalle, "ModifierSiteTableau",
       "ModifierSiteTableau(const ATableauSalles: array of Cardinal; ANumeroSite: Cardinal; AOption: "
       "TypeOptionOperationTableau): IResultat",
       "ATableauSalles.Elements: numero TXiSalle; ANumeroSite: numero TXiSite"},
      {DescriptionServiceSalle, "ModifierSalleGEP",
       "ModifierSalleGEP(ANumeroSalle: Cardinal; ANumeroSalleGEP: Cardinal)",
       "ANumeroSalle: numero TXiSalle; ANumeroSalleGEP: numero TXiSalleGEP"},
      {DescriptionServiceSalle, "SupprimerToutes", "SupprimerToutes(AOption: TypeOptionOperationTableau): IResultat",
       ""},
      {DescriptionServiceVisaCahierDeTexte, "CreerSurModele",
       "CreerSurModele(var AVisaCahierDeTexte: TypeVisaCahierDeTexte; out ANumeroCree: Cardinal)",
       "AVisaCahierDeTexte: article TXiVisaCahierDeTexte; ANumeroCree: numero TXiVisaCahierDeTexte"},
      {DescriptionServiceVisaCahierDeTexte, "Creer",
       "Creer(ANumeroCahierDeTexte: Cardinal; AGenreIndividu: TypeGenreIndividu; ANumeroIndividu: Cardinal; "
       "ADateVisa: TDateTime; out ANumeroCree: Cardinal)",
       "ANumeroCahierDeTexte: numero TXiCahierDeTexte; ANumeroIndividu: numero-genre AGenreIndividu [nil, "
       "TXiInspecteurPedagogique, TXiPersonnel, TXiProfesseur, TXiProfesseurHistorique]; ANumeroCree: numero "
       "TXiVisaCahierDeTexte"},
      {DescriptionServiceVisaCahierDeTexte, "ModifierCommentaireTableau",
       "ModifierCommentaireTableau(const ATableauVisasCahierDeTexte: array of Cardinal; const ACommentaire: string; "
       "AOption: TypeOptionOperationTableau): IResultat",
       "ATableauVisasCahierDeTexte.Elements: numero TXiVisaCahierDeTexte"},
  };
  for (const TCasMethodeLot1& c : cas) {
    const TDescriptionMethode* methode = MethodeLot1(c.Service, c.Methode);
    ASSERT_NE(methode, nullptr) << c.Methode;
    EXPECT_EQ(TexteMethodeEssai(*methode), c.Signature) << VersUtf8(c.Service.Nom);
    EXPECT_EQ(TraductionsLot1(*methode), c.Traductions) << VersUtf8(c.Service.Nom) << "." << c.Methode;
  }
  // The methods in the order of the service's slots.
  std::string ordre;
  for (int32_t i = 0; i < DescriptionServiceElementPilierDeCompetence.NombreMethodes; ++i)
    ordre += VersUtf8(DescriptionServiceElementPilierDeCompetence.Methodes[i].Nom) + " ";
  EXPECT_EQ(ordre,
            "CreerSurModele Creer ModifierCode ModifierPalier ModifierLibelle EchangerOrdre Supprimer "
            "SupprimerTableau ");
  ordre.clear();
  for (int32_t i = 0; i < DescriptionServiceVisaCahierDeTexte.NombreMethodes; ++i)
    ordre += VersUtf8(DescriptionServiceVisaCahierDeTexte.Methodes[i].Nom) + " ";
  EXPECT_EQ(ordre,
            "CreerSurModele Creer ModifierDateVisa ModifierDateVisaTableau ModifierCommentaire "
            "ModifierCommentaireTableau Supprimer SupprimerTableau ");
}

// Every translation names a parameter, a field of a record parameter or the
// elements of an open array; a row number is a Cardinal, a whole row a
// record, a genre an enumeration with a table (or nil) per value.
TEST(DescriptionsLot1, CheminsDesTraductionsResolus) {
  for (const TCasInterfaceLot1& c : cInterfacesLot1) {
    for (int32_t m = 0; m < c.Description.NombreMethodes; ++m) {
      const TDescriptionMethode& methode = c.Description.Methodes[m];
      const std::string contexte = std::string(c.Nom) + "." + VersUtf8(methode.Nom);
      for (int32_t t = 0; t < methode.NombreTraductions; ++t) {
        const TDescriptionTraduction& traduction = methode.Traductions[t];
        const std::string chemin = VersUtf8(traduction.Chemin);
        const size_t point = chemin.find('.');
        const std::string tete = chemin.substr(0, point);
        const TDescriptionParametre* parametre = nullptr;
        for (int32_t p = 0; p < methode.NombreParametres; ++p)
          if (VersUtf8(methode.Parametres[p].Nom) == tete) parametre = &methode.Parametres[p];
        ASSERT_NE(parametre, nullptr) << contexte << " " << chemin;
        const TTypeInfo* type = parametre->Type;
        if (point != std::string::npos) {
          const std::string suite = chemin.substr(point + 1);
          if (suite == "Elements") {
            EXPECT_TRUE(parametre->TableauOuvert) << contexte << " " << chemin;
          } else {
            ASSERT_EQ(type->Kind, tkRecord) << contexte << " " << chemin;
            const TTypeInfo* champ = nullptr;
            for (int32_t k = 0; k < type->NombreChamps; ++k)
              if (VersUtf8(type->Champs[k].Nom) == suite) champ = type->Champs[k].Type;
            ASSERT_NE(champ, nullptr) << contexte << " " << chemin;
            type = champ;
          }
        }
        if (traduction.Genre != GenreTraduction::NumeroGenre) {
          for (int32_t k = 0; k < traduction.NombreTables; ++k) EXPECT_NE(traduction.Tables[k], nullptr) << contexte;
        }
        if (traduction.Genre == GenreTraduction::Article) {
          EXPECT_EQ(type->Kind, tkRecord) << contexte << " " << chemin;
          EXPECT_EQ(traduction.NombreTables, 1) << contexte;
        } else {
          EXPECT_EQ(type, &TypeInfo_Cardinal) << contexte << " " << chemin;
        }
        if (traduction.Genre == GenreTraduction::NumeroGenre) {
          const TTypeInfo* genre = nullptr;
          for (int32_t p = 0; p < methode.NombreParametres; ++p)
            if (VersUtf8(methode.Parametres[p].Nom) == VersUtf8(traduction.ParametreGenre))
              genre = methode.Parametres[p].Type;
          ASSERT_NE(genre, nullptr) << contexte;
          EXPECT_EQ(genre->Kind, tkEnumeration) << contexte;
          EXPECT_EQ(traduction.NombreTables, genre->Max + 1) << contexte;
        }
      }
    }
  }
}

template <class I, void (*AGetter)(TListeProxiesServicesInvocables*, IPtr<I>&)>
Chaine GetterSurListeVideLot1() {
  TListeProxiesServicesInvocables liste;
  return MessageExceptionEssai([&] {
    IPtr<I> service;
    AGetter(&liste, service);
  });
}

TEST(DescriptionsLot1, GetterSansServiceRecense) {
  const std::vector<std::pair<Chaine, const char*>> cas = {
      {GetterSurListeVideLot1<IServiceCategorieCahierDeTexte,
                              ServiceTrv_CategorieCahierDeTexte::ServiceCategorieCahierDeTexte>(),
       "{910C0A09-8419-494C-8221-8D9FF0A58563}"},
      {GetterSurListeVideLot1<IServiceClasse, ServiceTrv_Classe::ServiceClasse>(),
       "{ECAB7DF9-CED8-4049-AB50-A04794F1D752}"},
      {GetterSurListeVideLot1<IServiceCopieUtilisateur, ServiceTrv_CopieUtilisateur::ServiceCopieUtilisateur>(),
       "{887900F8-22E8-4A2F-8611-90BBF66A2D45}"},
      {GetterSurListeVideLot1<IServiceElementPilierDeCompetence,
                              ServiceTrv_ElementPilierDeCompetence::ServiceElementPilierDeCompetence>(),
       "{C90AFCFE-C755-4E8E-89B3-42EAA9608E18}"},
      {GetterSurListeVideLot1<IServiceEntete, ServiceTrv_Entete::ServiceEntete>(),
       "{D6749427-FB29-404F-9346-9D4A3154AC87}"},
      {GetterSurListeVideLot1<IServiceEtablissement, ServiceTrv_Etablissement::ServiceEtablissement>(),
       "{2C25FF07-E67B-4C56-B771-2F43F28226A6}"},
      {GetterSurListeVideLot1<IServiceGroupe, ServiceTrv_Groupe::ServiceGroupe>(),
       "{A9BBD7EE-8FC0-490B-94E6-B985971E8B5B}"},
      {GetterSurListeVideLot1<IServiceInternetRelationActualitePublic,
                              ServiceTrv_InternetRelationActualitePublic::ServiceInternetRelationActualitePublic>(),
       "{DAFDF9D5-700A-4EBE-90BE-936260E3E400}"},
      {GetterSurListeVideLot1<IServiceLieuDossier, ServiceTrv_LieuDossier::ServiceLieuDossier>(),
       "{377F8B67-BFEA-4424-B5F5-D419F0573FCE}"},
      {GetterSurListeVideLot1<IServiceMatiere, ServiceTrv_Matiere::ServiceMatiere>(),
       "{EAC648A8-4D88-4286-8112-393EB9E6ED5F}"},
      {GetterSurListeVideLot1<IServiceModaliteAffectation,
                              ServiceTrv_ModaliteAffectation::ServiceModaliteAffectation>(),
       "{C490E145-746A-427C-9ED0-6C5414A72562}"},
      {GetterSurListeVideLot1<IServiceNatureSanction, ServiceTrv_NatureSanction::ServiceNatureSanction>(),
       "{F5D8EAE5-7502-4702-9DD1-18D1150F5F41}"},
      {GetterSurListeVideLot1<IServiceNiveauDAcquisition, ServiceTrv_NiveauDAcquisition::ServiceNiveauDAcquisition>(),
       "{3020DE2F-EA34-4740-9ED1-398B18C0327D}"},
      {GetterSurListeVideLot1<IServicePeriodeCalendrier, ServiceTrv_PeriodeCalendrier::ServicePeriodeCalendrier>(),
       "{683BC482-BA4C-4238-B428-23EDF83BD238}"},
      {GetterSurListeVideLot1<IServiceRelationCahierDeTexteElement,
                              ServiceTrv_RelationCahierDeTexteElement::ServiceRelationCahierDeTexteElement>(),
       "{EA5FCD2B-85C3-40BA-B987-4C19337FDD6B}"},
      {GetterSurListeVideLot1<IServiceRelationExamenScolaireMetaMatiere,
                              ServiceTrv_RelationExamenScolaireMetaMatiere::ServiceRelationExamenScolaireMetaMatiere>(),
       "{CA024D8F-D7E8-4C94-BF42-AABC2E2BB828}"},
      {GetterSurListeVideLot1<IServiceRelationNiveauPeriodeNotation,
                              ServiceTrv_RelationNiveauPeriodeNotation::ServiceRelationNiveauPeriodeNotation>(),
       "{CC4CDC90-8106-41E8-A82D-090E5FC8CAAE}"},
      {GetterSurListeVideLot1<IServiceSalle, ServiceTrv_Salle::ServiceSalle>(),
       "{5ECDC674-1418-451A-B5C2-C7D3A73703AD}"},
      {GetterSurListeVideLot1<IServiceVisaCahierDeTexte, ServiceTrv_VisaCahierDeTexte::ServiceVisaCahierDeTexte>(),
       "{A6F70CDC-338E-4572-A5ED-CEB714B3681E}"},
  };
  for (const auto& [message, guid] : cas) EXPECT_EQ(VersUtf8(message), std::string("Service non recensé ") + guid);
}

// ---- calls through the stubs

// Records what reaches it and answers with values of its own.
class TEtablissementsLot1 : public TObjetInterfacable,
                            public IServiceEtablissement,
                            public IServiceIntegriteEtablissement {
 public:
  TEtablissementsLot1() : TObjetInterfacable(true) {}
  void CreerSurModele(TypeEtablissement& AEtablissement, uint32_t& ANumeroCree) override {
    Recu = AEtablissement;
    AEtablissement.Ident = 41;
    ANumeroCree = 7;
  }
  void Creer(const Chaine& ANom, const Chaine& ANumeroRNE, TypeUtilisationsEtablissement AUtilisation,
             uint32_t& ANumeroCree) override {
    Recu.Nom = ANom;
    Recu.NumeroRNE = ANumeroRNE;
    Recu.Utilisation = AUtilisation;
    ANumeroCree = 8;
  }
  void ModifierCoordonnees(uint32_t ANumeroEtablissement, const TypeCoordonneesEtablissement& ACoordonnees) override {
    Numero = ANumeroEtablissement;
    Coordonnees = ACoordonnees;
  }
  void ModifierStatut(uint32_t ANumeroEtablissement, TypeStatutEtablissement AStatut) override {
    Numero = ANumeroEtablissement;
    Statut = AStatut;
  }
  bool EstSupprimable(uint32_t ANumeroEtablissement, bool& AReferenceParEleves) override {
    AReferenceParEleves = ANumeroEtablissement == 3;
    return ANumeroEtablissement != 3;
  }
  TypeEtablissement Recu{};
  TypeCoordonneesEtablissement Coordonnees;
  uint32_t Numero = 0;
  TypeStatutEtablissement Statut = SE_Public;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TEtablissementsLot1, IServiceEtablissement, IServiceIntegriteEtablissement>(this, AIID,
                                                                                                         AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

TEST(DescriptionsLot1, EtablissementParLeStub) {
  IPtr<TEtablissementsLot1> implementation(new TEtablissementsLot1);
  TAppelServiceEssai appel(DescriptionServiceEtablissement, implementation->CommeInterface());
  IPtr<IServiceEtablissement> service = appel.Service<IServiceEtablissement>();

  TypeEtablissement etablissement{};
  etablissement.Nom = u"Lycée Victor Hugo";
  etablissement.Utilisation = {UE_Eleve, UE_VSprof};
  etablissement.NumeroZone = 4;
  uint32_t cree = 0;
  service->CreerSurModele(etablissement, cree);
  EXPECT_EQ(cree, 7u);
  EXPECT_EQ(etablissement.Ident, 41u);  // a var record comes back changed
  EXPECT_EQ(implementation->Recu.Nom, u"Lycée Victor Hugo");
  EXPECT_EQ(implementation->Recu.NumeroZone, 4u);
  EXPECT_TRUE(implementation->Recu.Utilisation == (TypeUtilisationsEtablissement{UE_Eleve, UE_VSprof}));

  service->Creer(u"Collège", u"0750001A", {UE_Accueil}, cree);
  EXPECT_EQ(cree, 8u);
  EXPECT_EQ(implementation->Recu.NumeroRNE, u"0750001A");
  EXPECT_TRUE(implementation->Recu.Utilisation == (TypeUtilisationsEtablissement{UE_Accueil}));

  TypeCoordonneesEtablissement coordonnees;
  coordonnees.Adresse1 = u"1 rue de la Paix";
  coordonnees.NumeroVille = 12;
  coordonnees.NumeroPays = 2;
  coordonnees.EMail = u"secretariat@lycee.fr";
  service->ModifierCoordonnees(5, coordonnees);
  EXPECT_EQ(implementation->Numero, 5u);
  EXPECT_EQ(implementation->Coordonnees.Adresse1, u"1 rue de la Paix");
  EXPECT_EQ(implementation->Coordonnees.NumeroVille, 12u);
  EXPECT_EQ(implementation->Coordonnees.NumeroPays, 2u);
  EXPECT_EQ(implementation->Coordonnees.EMail, u"secretariat@lycee.fr");

  service->ModifierStatut(6, SE_Prive);
  EXPECT_EQ(implementation->Numero, 6u);
  EXPECT_EQ(implementation->Statut, SE_Prive);

  // An operation the implementation does not give raises, as it would
  // locally.
  EXPECT_THROW(service->Supprimer(5), Exception);
  EXPECT_EQ(appel.Journal, (std::vector<std::string>{"CreerSurModele", "Creer", "ModifierCoordonnees",
                                                     "ModifierStatut", "Supprimer"}));
}

TEST(DescriptionsLot1, IntegriteParLeStub) {
  IPtr<TEtablissementsLot1> implementation(new TEtablissementsLot1);
  TAppelServiceEssai appel(DescriptionServiceIntegriteEtablissement, implementation->CommeInterface());
  IPtr<IServiceIntegriteEtablissement> service = appel.Service<IServiceIntegriteEtablissement>();
  bool reference = true;
  EXPECT_TRUE(service->EstSupprimable(2, reference));
  EXPECT_FALSE(reference);
  EXPECT_FALSE(service->EstSupprimable(3, reference));
  EXPECT_TRUE(reference);
  EXPECT_EQ(appel.Journal.size(), 2u);
}

class TPublicsActualiteLot1 : public TObjetInterfacable,
                              public IServiceInternetRelationActualitePublic,
                              public IServiceRelationCahierDeTexteElement {
 public:
  TPublicsActualiteLot1() : TObjetInterfacable(true) {}
  void CreerSurModele(TypeInternetRelationActualitePublic& AInternetRelationActualitePublic,
                      uint32_t& ANumeroCree) override {
    Recus = {AInternetRelationActualitePublic.NumeroInternetActualite, AInternetRelationActualitePublic.NumeroPublic};
    ANumeroCree = 29;
  }
  void AjouterPublicAActualite(TypeGenreInternetPublic AGenrePublic, uint32_t ANumeroPublic,
                               uint32_t ANumeroInternetActualite, uint32_t& ANumeroCree) override {
    Recus = {static_cast<uint32_t>(AGenrePublic), ANumeroPublic, ANumeroInternetActualite};
    ANumeroCree = 30;
  }
  IPtr<IResultat> AjouterTableauPublicsAActualite(TypeGenreInternetPublic AGenrePublic,
                                                  TOpenArray<uint32_t> ATableauPublics,
                                                  uint32_t ANumeroInternetActualite,
                                                  TypeOptionOperationTableau AOption) override {
    Recus = {static_cast<uint32_t>(AGenrePublic)};
    Recus.insert(Recus.end(), ATableauPublics.begin(), ATableauPublics.end());
    Recus.push_back(ANumeroInternetActualite);
    Option = AOption;
    return nullptr;
  }
  void ModifierActualiteLu(uint32_t ANumeroInternetRelationActualitePublic, bool AActualiteLu) override {
    Recus = {ANumeroInternetRelationActualitePublic, AActualiteLu ? 1u : 0u};
  }
  void Supprimer(uint32_t ANumeroInternetRelationActualitePublic) override {
    Recus = {ANumeroInternetRelationActualitePublic};
  }
  IPtr<IResultat> SupprimerTableau(TOpenArray<uint32_t> ATableauRelations, TypeOptionOperationTableau AOption) override {
    Recus.assign(ATableauRelations.begin(), ATableauRelations.end());
    Option = AOption;
    if (ATableauRelations.Length() == 0) throw Exception(u"tableau vide");
    return nullptr;
  }
  void Creer(uint32_t ANumeroCahierDeTexte, TypeGenreElementCDT AGenreElementCDT, uint32_t ANumeroElementCDT,
             uint32_t& ANumeroCree) override {
    Recus = {ANumeroCahierDeTexte, static_cast<uint32_t>(AGenreElementCDT), ANumeroElementCDT};
    ANumeroCree = 31;
  }
  std::vector<uint32_t> Recus;
  TypeOptionOperationTableau Option = OOT_AnnulerSiErreur;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TPublicsActualiteLot1, IServiceInternetRelationActualitePublic,
                              IServiceRelationCahierDeTexteElement>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

TEST(DescriptionsLot1, PublicsEtTableauxParLeStub) {
  IPtr<TPublicsActualiteLot1> implementation(new TPublicsActualiteLot1);
  TAppelServiceEssai appel(DescriptionServiceInternetRelationActualitePublic, implementation->CommeInterface());
  IPtr<IServiceInternetRelationActualitePublic> service = appel.Service<IServiceInternetRelationActualitePublic>();
  uint32_t cree = 0;
  service->AjouterPublicAActualite(InternetPublic_Inspecteur, 9, 4, cree);
  EXPECT_EQ(cree, 30u);
  EXPECT_EQ(implementation->Recus, (std::vector<uint32_t>{InternetPublic_Inspecteur, 9, 4}));
  // The array of members, between its genre and the item.
  EXPECT_EQ(service->AjouterTableauPublicsAActualite(InternetPublic_Eleve, {7, 8}, 4, OOT_ContinuerSiErreurRetourSucces),
            nullptr);
  EXPECT_EQ(implementation->Recus, (std::vector<uint32_t>{InternetPublic_Eleve, 7, 8, 4}));
  EXPECT_EQ(implementation->Option, OOT_ContinuerSiErreurRetourSucces);
  service->ModifierActualiteLu(12, true);
  EXPECT_EQ(implementation->Recus, (std::vector<uint32_t>{12, 1}));

  const std::vector<uint32_t> relations = {5, 3, 11};
  EXPECT_EQ(service->SupprimerTableau(relations, OOT_ContinuerSiErreur), nullptr);
  EXPECT_EQ(implementation->Recus, relations);
  EXPECT_EQ(implementation->Option, OOT_ContinuerSiErreur);
  // The implementation's exception reaches the caller whole.
  EXPECT_EQ(VersUtf8(MessageExceptionEssai([&] { service->SupprimerTableau({}, OOT_AnnulerSiErreur); })), "tableau vide");

  TAppelServiceEssai appelElements(DescriptionServiceRelationCahierDeTexteElement, implementation->CommeInterface());
  IPtr<IServiceRelationCahierDeTexteElement> elements = appelElements.Service<IServiceRelationCahierDeTexteElement>();
  elements->Creer(14, tGECDT_TravailAFaire, 6, cree);
  EXPECT_EQ(cree, 31u);
  EXPECT_EQ(implementation->Recus, (std::vector<uint32_t>{14, tGECDT_TravailAFaire, 6}));
}

// A slot outside the interface is refused by the dispatcher with the wire
// position it would have had.
TEST(DescriptionsLot1, EmplacementInconnuRefuse) {
  IPtr<TPublicsActualiteLot1> implementation(new TPublicsActualiteLot1);
  EXPECT_EQ(VersUtf8(MessageExceptionEssai([&] {
              DescriptionServiceRelationCahierDeTexteElement.Dispatcher(implementation->CommeInterface(), 7, nullptr);
            })),
            "L'indice de méthode 10 est invalide");
}

}  // namespace DescriptionsLot1Test
