// The service interfaces the domain layer calls (courses, school-life files,
// sanctions, infirmary visits, coefficients, sub-subjects, appreciations,
// timetable settings): each one's GUID and declared methods against the
// expectations written here by hand from the services' declarations, the
// parameters and translations of the telling methods, the getters' refusal
// of a list without the service, and calls through the generated stubs over
// a recording call object and back through the dispatchers into fake
// implementations (two overloads of one name, open arrays, sets, records,
// a number-and-genre, results).
#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "datacore/ListeProxiesServicesInvocables.h"
#include "platform/Exceptions.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_AppreciationAnnuelle.h"
#include "services/interfaces/ServiceTrv_AppreciationGenerique.h"
#include "services/interfaces/ServiceTrv_CoefficientGeneral.h"
#include "services/interfaces/ServiceTrv_Cours.h"
#include "services/interfaces/ServiceTrv_Dossier.h"
#include "services/interfaces/ServiceTrv_FamilleGenerique.h"
#include "services/interfaces/ServiceTrv_JeuCoefficient.h"
#include "services/interfaces/ServiceTrv_ParametresGrille.h"
#include "services/interfaces/ServiceTrv_ParametresLibelle.h"
#include "services/interfaces/ServiceTrv_PassageInfirmerie.h"
#include "services/interfaces/ServiceTrv_RelationMatiereEleve.h"
#include "services/interfaces/ServiceTrv_RelationProfMetaMatiere.h"
#include "services/interfaces/ServiceTrv_Sanction.h"
#include "services/interfaces/ServiceTrv_Simulation.h"
#include "services/interfaces/ServiceTrv_SousMatiere.h"
#include "services/interfaces/ServiceTrv_SuiviStage.h"
#include "services/interfaces/ServiceVlm_Cours.h"
#include "services/interfaces/tests/AppelServiceEssai.h"
#include "services/interfaces/tests/DescriptionsEssai.h"

namespace DescriptionsLot7Test {

struct TCasInterfaceLot7 {
  const char* Nom;
  const TDescriptionService& Description;
  const char* Guid;
  int32_t NombreMethodes;
};

TEST(DescriptionsLot7, GuidsEtMethodesDeclarees) {
  DeclarerServicesInterfaces();
  const TCasInterfaceLot7 cas[] = {
      {"IServiceAppreciationAnnuelle", DescriptionServiceAppreciationAnnuelle, "{64000582-BDDC-4B7D-A4D7-E6C4E156BFBB}",
       5},
      {"IServiceAppreciationGenerique", DescriptionServiceAppreciationGenerique,
       "{946760E8-52DB-4734-98C3-6E409B960DB0}", 5},
      {"IServiceCoefficientGeneral", DescriptionServiceCoefficientGeneral, "{9C2D0ABB-8605-463A-AFFB-DE3CA346D3DE}", 4},
      {"IServiceCours", DescriptionServiceCours, "{CAB25FC5-075B-4D99-B885-4C9F9277C09A}", 70},
      {"IServiceCoursVlm", DescriptionServiceCoursVlm, "{3FC2FF42-FCCA-4FBB-B425-8D3DAC7973EC}", 4},
      {"IServiceDossier", DescriptionServiceDossier, "{70B7DADC-4393-4490-9E4E-6F97F42F1737}", 16},
      {"IServiceFamilleGenerique", DescriptionServiceFamilleGenerique, "{D1F9D9B2-4260-48E9-827C-FB16D5D9183F}", 4},
      {"IServiceJeuCoefficient", DescriptionServiceJeuCoefficient, "{81851C5E-C517-441A-8333-64B3EB7AAEBC}", 3},
      {"IServiceParametresGrille", DescriptionServiceParametresGrille, "{ED765BCC-8A3D-48A7-AC51-601735673F8E}", 20},
      {"IServiceParametresLibelle", DescriptionServiceParametresLibelle, "{6C6C1451-0190-4D22-87E0-EC9F467B4E52}", 9},
      {"IServicePassageInfirmerie", DescriptionServicePassageInfirmerie, "{408EE788-3CBC-4EEB-AFE6-67F57C9269AC}", 12},
      {"IServiceRelationMatiereEleve", DescriptionServiceRelationMatiereEleve, "{2BA2D272-BBFD-4F38-BFCC-BC847DAD0476}",
       13},
      {"IServiceRelationProfMetaMatiere", DescriptionServiceRelationProfMetaMatiere,
       "{854A3583-72A5-4450-9B35-7572B7058703}", 5},
      {"IServiceSanction", DescriptionServiceSanction, "{7B2CB31D-45C6-4BF5-8157-2CD90FF5E1CE}", 24},
      {"IServiceSimulation", DescriptionServiceSimulation, "{0D5115EC-702E-400B-9F9A-2C2BBACEFCDB}", 5},
      {"IServiceSousMatiere", DescriptionServiceSousMatiere, "{9C77A62F-FAA6-44A9-9E11-677820C8A3FC}", 6},
      {"IServiceSuiviStage", DescriptionServiceSuiviStage, "{521257AB-6C71-406E-B0FE-38A94DC84E08}", 4},
  };
  for (const TCasInterfaceLot7& c : cas) VerifierInterfaceEssai(c.Nom, c.Description, c.Guid, c.NombreMethodes);
  // The full lists of operations keep the repeats of the overloads.
  EXPECT_EQ(std::size(IServiceCours::cOperations), 70u);
  EXPECT_EQ(VersUtf8(IServiceCours::cOperations[2]), "Supprimer");
  EXPECT_EQ(VersUtf8(IServiceCours::cOperations[3]), "Supprimer");
  EXPECT_EQ(VersUtf8(IServiceCours::cOperations[69]), "ModifierMatiereProfDansCours");
  EXPECT_EQ(std::size(IServiceDossier::cOperations), 16u);
  for (int32_t i = 0; i < DescriptionServiceDossier.NombreMethodes; ++i)
    EXPECT_EQ(Chaine(IServiceDossier::cOperations[i]), Chaine(DescriptionServiceDossier.Methodes[i].Nom)) << i;
  EXPECT_EQ(std::size(IServiceSanction::cOperations), 24u);
  EXPECT_EQ(std::size(IServiceSuiviStage::cOperations), 13u);
  EXPECT_EQ(std::size(IServiceParametresLibelle::cOperations), 9u);
  // The pupils' options are declared whole: the list and the slots agree.
  ASSERT_EQ(std::size(IServiceRelationMatiereEleve::cOperations), 13u);
  for (int32_t i = 0; i < DescriptionServiceRelationMatiereEleve.NombreMethodes; ++i)
    EXPECT_EQ(Chaine(IServiceRelationMatiereEleve::cOperations[i]),
              Chaine(DescriptionServiceRelationMatiereEleve.Methodes[i].Nom))
        << i;
}

struct TCasMethodeLot7 {
  const TDescriptionService& Description;
  int32_t Rang;
  const char* Texte;
  std::vector<std::string> Traductions;
};

TEST(DescriptionsLot7, ParametresEtTraductions) {
  const TCasMethodeLot7 cas[] = {
      {DescriptionServiceCours,
       2,
       "Supprimer(const AListeCours: array of Cardinal; AOptions: TypeOptionsSuppressionCours): TypeRefusMultiple",
       {"AListeCours.Elements: numero TXiCours"}},
      {DescriptionServiceCours,
       3,
       "Supprimer(ACours: Cardinal; AOptions: TypeOptionsSuppressionCours): TypeRefus",
       {"ACours: numero TXiCours"}},
      {DescriptionServiceDossier,
       0,
       "CreerSurModele(var ADossier: TypeDossier; out ANumeroCree: Cardinal)",
       {"ADossier: article TXiDossier", "ANumeroCree: numero TXiDossier"}},
      {DescriptionServiceDossier,
       1,
       "CreerPourElementDeGenre(AGenreElementDossier: TypeGenreElementDossier; ANumeroElementDossier: Cardinal; "
       "ANumeroObjetDossier: Cardinal; ANumeroProfesseur: Cardinal; out ANumeroCree: Cardinal)",
       {"ANumeroElementDossier: numero-genre AGenreElementDossier TXiAbsenceEleve, TXiRetard, TXiDispense, "
        "TXiPunition, TXiSanction, TXiCommunication",
        "ANumeroObjetDossier: numero TXiObjetDossier", "ANumeroProfesseur: numero TXiProfesseur",
        "ANumeroCree: numero TXiDossier"}},
      {DescriptionServiceDossier,
       2,
       "Modifier(ANumeroDossier: Cardinal; var ADossier: TypeDossier)",
       {"ANumeroDossier: numero TXiDossier", "ADossier: article TXiDossier"}},
      {DescriptionServiceDossier,
       3,
       "ModifierPublicationWeb(ANumeroDossier: Cardinal; AEstPublie: Boolean; APublierLesElementsDuDossier: Boolean)",
       {"ANumeroDossier: numero TXiDossier"}},
      {DescriptionServiceDossier,
       4,
       "ModifierObjetDossier(ANumeroDossier: Cardinal; ANumeroObjetDossier: Cardinal)",
       {"ANumeroDossier: numero TXiDossier", "ANumeroObjetDossier: numero TXiObjetDossier"}},
      {DescriptionServiceDossier,
       5,
       "ModifierObjetDossierTableau(const ATableauDossiers: array of Cardinal; ANumeroObjetDossier: Cardinal; "
       "AOption: TypeOptionOperationTableau): IResultat",
       {"ATableauDossiers.Elements: numero TXiDossier", "ANumeroObjetDossier: numero TXiObjetDossier"}},
      {DescriptionServiceDossier,
       6,
       "ModifierPersonnel(ANumeroDossier: Cardinal; ANumeroPersonnel: Cardinal)",
       {"ANumeroDossier: numero TXiDossier", "ANumeroPersonnel: numero TXiPersonnel"}},
      {DescriptionServiceDossier,
       7,
       "ModifierProfesseur(ANumeroDossier: Cardinal; ANumeroProfesseur: Cardinal)",
       {"ANumeroDossier: numero TXiDossier", "ANumeroProfesseur: numero TXiProfesseur"}},
      {DescriptionServiceDossier,
       8,
       "ModifierLieu(ANumeroDossier: Cardinal; ANumeroLieuDossier: Cardinal)",
       {"ANumeroDossier: numero TXiDossier", "ANumeroLieuDossier: numero TXiLieuDossier"}},
      {DescriptionServiceDossier,
       9,
       "ModifierVictime(ANumeroDossier: Cardinal; ANumeroVictime: Cardinal)",
       {"ANumeroDossier: numero TXiDossier", "ANumeroVictime: numero TXiActeurDossier"}},
      {DescriptionServiceDossier,
       10,
       "ModifierTemoin(ANumeroDossier: Cardinal; ANumeroTemoin: Cardinal)",
       {"ANumeroDossier: numero TXiDossier", "ANumeroTemoin: numero TXiActeurDossier"}},
      {DescriptionServiceDossier,
       11,
       "ModifierDeploye(ANumeroDossier: Cardinal; ADeploye: Boolean)",
       {"ANumeroDossier: numero TXiDossier"}},
      {DescriptionServiceDossier,
       12,
       "ModifierDeployeTableau(const ATableauDossiers: array of Cardinal; ADeploye: Boolean; AOption: "
       "TypeOptionOperationTableau): IResultat",
       {"ATableauDossiers.Elements: numero TXiDossier"}},
      {DescriptionServiceDossier, 13, "Supprimer(ANumeroDossier: Cardinal)", {"ANumeroDossier: numero TXiDossier"}},
      {DescriptionServiceDossier,
       14,
       "SupprimerTableau(const ATableauDossiers: array of Cardinal; AOption: TypeOptionOperationTableau): IResultat",
       {"ATableauDossiers.Elements: numero TXiDossier"}},
      {DescriptionServiceDossier, 15, "SupprimerDossiersComportementDePlusDUnAn()", {}},
      {DescriptionServiceSuiviStage,
       0,
       "ModifierLieuDossier(ANumeroSuiviStage: Cardinal; ANumeroLieuDossier: Cardinal)",
       {"ANumeroSuiviStage: numero TXiSuiviStage", "ANumeroLieuDossier: numero TXiLieuDossier"}},
      {DescriptionServiceSuiviStage,
       1,
       "ModifierLettreTypeTableau(const ATableauSuivis: array of Cardinal; ANumeroLettreType: Cardinal; AOption: "
       "TypeOptionOperationTableau): IResultat",
       {"ATableauSuivis.Elements: numero TXiSuiviStage", "ANumeroLettreType: numero TXiLettreType"}},
      {DescriptionServiceSuiviStage,
       2,
       "ModifierSMSTypeTableau(const ATableauSuivisStage: array of Cardinal; ANumeroSMSType: Cardinal; AOption: "
       "TypeOptionOperationTableau): IResultat",
       {"ATableauSuivisStage.Elements: numero TXiSuiviStage", "ANumeroSMSType: numero TXiSMSType"}},
      {DescriptionServiceSanction,
       0,
       "Creer(var ASanction: TypeSanction; out ANumeroCree: Cardinal)",
       {"ASanction: article TXiSanction", "ANumeroCree: numero TXiSanction"}},
      {DescriptionServiceSanction,
       1,
       "Modifier(ANumeroSanction: Cardinal; var ASanction: TypeSanction)",
       {"ANumeroSanction: numero TXiSanction", "ASanction: article TXiSanction"}},
      {DescriptionServiceSanction,
       3,
       "ModifierLettreTypeTableau(const ATableauSanctions: array of Cardinal; ANumeroLettreType: Cardinal; AOption: "
       "TypeOptionOperationTableau): IResultat",
       {"ATableauSanctions.Elements: numero TXiSanction", "ANumeroLettreType: numero TXiLettreType"}},
      {DescriptionServiceSanction,
       5,
       "ModifierSMSTypeTableau(const ATableauSanctions: array of Cardinal; ANumeroSMSType: Cardinal; AOption: "
       "TypeOptionOperationTableau): IResultat",
       {"ATableauSanctions.Elements: numero TXiSanction", "ANumeroSMSType: numero TXiSMSType"}},
      {DescriptionServiceSanction,
       6,
       "ModifierObjetDossier(ANumeroSanction: Cardinal; ANumeroObjetDossier: Cardinal)",
       {"ANumeroSanction: numero TXiSanction", "ANumeroObjetDossier: numero TXiObjetDossier"}},
      {DescriptionServiceSanction,
       7,
       "ModifierNature(ANumeroSanction: Cardinal; ANumeroNatureSanction: Cardinal)",
       {"ANumeroSanction: numero TXiSanction", "ANumeroNatureSanction: numero TXiNatureSanction"}},
      {DescriptionServiceSanction,
       8,
       "ModifierPersonnel(ANumeroSanction: Cardinal; ANumeroPersonnel: Cardinal)",
       {"ANumeroSanction: numero TXiSanction", "ANumeroPersonnel: numero TXiPersonnel"}},
      {DescriptionServiceSanction,
       12,
       "ModifierCommentaire(ANumeroSanction: Cardinal; const ACommentaire: string)",
       {"ANumeroSanction: numero TXiSanction"}},
      {DescriptionServiceSanction,
       16,
       "ModifierEtatSMSEnvoyeDuTableau(const ATableauSanctions: array of Cardinal; ASMSEnvoye: Boolean; AOption: "
       "TypeOptionOperationTableau): IResultat",
       {"ATableauSanctions.Elements: numero TXiSanction"}},
      {DescriptionServiceSanction,
       17,
       "ModifierDuree(ANumeroSanction: Cardinal; ADuree: Single; AGenreDuree: TypeGenreDureeSanction)",
       {"ANumeroSanction: numero TXiSanction"}},
      {DescriptionServiceSanction,
       20,
       "DepersonnaliserTableau(const ATableauSanctions: array of Cardinal; AOption: TypeOptionOperationTableau)",
       {"ATableauSanctions.Elements: numero TXiSanction"}},
      {DescriptionServiceSanction, 23, "SupprimerToutes(AOption: TypeOptionOperationTableau): IResultat", {}},
      {DescriptionServiceCoefficientGeneral,
       0,
       "Creer(ANumeroMatiere: Cardinal; ANumeroSimulation: Cardinal; ANumeroJeuCoefficient: Cardinal; "
       "ANumeroClasse: Cardinal; ACoefficient: Word; ANumeroPeriodeNotation: Cardinal; out ANumeroCree: Cardinal)",
       {"ANumeroMatiere: numero TXiMatiere", "ANumeroSimulation: numero TXiSimulation",
        "ANumeroJeuCoefficient: numero TXiJeuCoefficient", "ANumeroClasse: numero TXiClasse",
        "ANumeroPeriodeNotation: numero TXiPeriodeNotation", "ANumeroCree: numero TXiCoefficientGeneral"}},
      {DescriptionServiceCoefficientGeneral,
       1,
       "Modifier(ANumeroCoefficientGeneral: Cardinal; var ACoefficientGeneral: TypeCoefficientGeneral)",
       {"ANumeroCoefficientGeneral: numero TXiCoefficientGeneral",
        "ACoefficientGeneral: article TXiCoefficientGeneral"}},
      {DescriptionServiceCoursVlm,
       0,
       "ModifierDomaine(ANumeroCours: Cardinal; const ADomaineCours: TypeDomaine)",
       {"ANumeroCours: numero TXiCours"}},
      // A shift of weeks is no row.
      {DescriptionServiceCoursVlm,
       3,
       "DecalerTousCoursPourAnneeScolaire(ADecalage: Integer; const ADomaineAnneeScolaire: TypeDomaine)",
       {}},
      {DescriptionServiceSousMatiere,
       0,
       "CreerSurModele(var ASousMatiere: TypeSousMatiere; out ANumeroCree: Cardinal)",
       {"ASousMatiere: article TXiSousMatiere", "ANumeroCree: numero TXiSousMatiere"}},
      {DescriptionServiceSousMatiere,
       1,
       "CreerDeMatiere(ANumeroMatiere: Cardinal; out ANumeroCree: Cardinal)",
       {"ANumeroMatiere: numero TXiMatiere", "ANumeroCree: numero TXiSousMatiere"}},
      {DescriptionServiceSousMatiere,
       2,
       "Creer(ANumeroMatiereMere: Cardinal; const ALibelleSousMatiere: string; out ANumeroCree: Cardinal)",
       {"ANumeroMatiereMere: numero TXiMatiere", "ANumeroCree: numero TXiSousMatiere"}},
      {DescriptionServiceSousMatiere,
       3,
       "Modifier(ANumeroSousMatiere: Cardinal; var ASousMatiere: TypeSousMatiere)",
       {"ANumeroSousMatiere: numero TXiSousMatiere", "ASousMatiere: article TXiSousMatiere"}},
      {DescriptionServiceSousMatiere,
       4,
       "ModifierLibelle(ANumeroSousMatiere: Cardinal; const ALibelle: string)",
       {"ANumeroSousMatiere: numero TXiSousMatiere"}},
      {DescriptionServiceSousMatiere,
       5,
       "Supprimer(ANumeroSousMatiere: Cardinal)",
       {"ANumeroSousMatiere: numero TXiSousMatiere"}},
      {DescriptionServiceRelationProfMetaMatiere,
       1,
       "Creer(ANumeroProfesseur: Cardinal; ANumeroMetaMatiere: Cardinal; ANumeroNiveau: Cardinal; "
       "out ANumeroCree: Cardinal)",
       {"ANumeroProfesseur: numero TXiProfesseur", "ANumeroMetaMatiere: numero TXiMetaMatiere",
        "ANumeroNiveau: numero TXiNiveau", "ANumeroCree: numero TXiRelationProfMetaMatiere"}},
      {DescriptionServiceRelationMatiereEleve,
       9,
       "Supprimer(ANumeroRelationMatiereEleve: Cardinal)",
       {"ANumeroRelationMatiereEleve: numero TXiRelationMatiereEleve"}},
      {DescriptionServiceRelationMatiereEleve,
       2,
       "ModifierMatiere(ANumeroRelationMatiereEleve: Cardinal; ANumeroMatiere: Cardinal; AModaliteDElection: "
       "TypeModaliteDElection)",
       {"ANumeroRelationMatiereEleve: numero TXiRelationMatiereEleve", "ANumeroMatiere: numero TXiMatiere"}},
      // The links made travel back as idents of the link table.
      {DescriptionServiceRelationMatiereEleve,
       8,
       "CreerDepuisTableauEleves(ANumeroMatiere: Cardinal; const ATableauEleves: array of Cardinal; AOrdre: Cardinal; "
       "AGenreAnnee: TypeGenreAnnee; AModaliteDElection: TypeModaliteDElection; out ARelationsCrees: "
       "TCardinalDynArray; AOption: TypeOptionOperationTableau): IResultat",
       {"ANumeroMatiere: numero TXiMatiere", "ATableauEleves.Elements: numero TXiEleve",
        "ARelationsCrees.Elements: numero TXiRelationMatiereEleve"}},
      {DescriptionServiceRelationMatiereEleve,
       12,
       "AjouterMatiereALEleveQEL(ANumeroMatiere: Cardinal; ANumeroEleve: Cardinal; AOrdre: Cardinal; AGenreAnnee: "
       "TypeGenreAnnee; AModaliteDElection: TypeModaliteDElection; out ANumeroCree: Cardinal)",
       {"ANumeroMatiere: numero TXiMatiere", "ANumeroEleve: numero TXiEleve",
        "ANumeroCree: numero TXiRelationMatiereEleve"}},
      {DescriptionServicePassageInfirmerie,
       10,
       "Supprimer(ANumeroPassageInfirmerie: Cardinal)",
       {"ANumeroPassageInfirmerie: numero TXiPassageInfirmerie"}},
      {DescriptionServiceAppreciationAnnuelle,
       1,
       "Creer(ANumeroEleve: Cardinal; ANumeroMetaMatiere: Cardinal; ANumeroNiveau: Cardinal; ANumeroService: "
       "Cardinal; const ALibelle: string; out ANumeroCree: Cardinal)",
       {"ANumeroEleve: numero TXiEleve", "ANumeroMetaMatiere: numero TXiMetaMatiere", "ANumeroNiveau: numero TXiNiveau",
        "ANumeroService: numero TXiService", "ANumeroCree: numero TXiAppreciationAnnuelle"}},
      {DescriptionServiceAppreciationAnnuelle,
       4,
       "Supprimer(ANumeroAppreciationAnnuelle: Cardinal)",
       {"ANumeroAppreciationAnnuelle: numero TXiAppreciationAnnuelle"}},
      {DescriptionServiceAppreciationGenerique,
       3,
       "Supprimer(ANumeroAppreciationGenerique: Cardinal; AForcerSiParDefaut: Boolean)",
       {"ANumeroAppreciationGenerique: numero TXiAppreciationGenerique"}},
      {DescriptionServiceFamilleGenerique,
       1,
       "Creer(AGenre: TypeGenreFamilleGenerique; const ALibelle: string; ANumeroProfesseur: Cardinal; "
       "out ANumeroCree: Cardinal)",
       {"ANumeroProfesseur: numero TXiProfesseur", "ANumeroCree: numero TXiFamilleGenerique"}},
      {DescriptionServiceJeuCoefficient,
       0,
       "Creer(ANumeroClasse: Cardinal; const ALibelle: string; ANumeroPeriodeNotation: Cardinal; "
       "out ANumeroCree: Cardinal)",
       {"ANumeroClasse: numero TXiClasse", "ANumeroPeriodeNotation: numero TXiPeriodeNotation",
        "ANumeroCree: numero TXiJeuCoefficient"}},
      {DescriptionServiceSimulation,
       4,
       "SupprimerTableau(const ATableauSimulations: array of Cardinal; AOption: TypeOptionOperationTableau): IResultat",
       {"ATableauSimulations.Elements: numero TXiSimulation"}},
      // A parameter block: places and positions are no rows.
      {DescriptionServiceParametresLibelle,
       5,
       "RemplirLibelleHeures(APlaceDebut: Cardinal; APositionPlage: TypePositionPlage; ARepercuter: Boolean; "
       "ADepuisSaisie: Boolean; AHoraire: TDateTime)",
       {}},
      {DescriptionServiceParametresLibelle, 8, "RemplirSequencesParDefaut()", {}},
  };
  for (const TCasMethodeLot7& c : cas) VerifierMethodeEssai(c.Description, c.Rang, c.Texte, c.Traductions);
}

TEST(DescriptionsLot7, GetterSansServiceRecense) {
  TListeProxiesServicesInvocables liste;
  EXPECT_EQ(MessageExceptionEssai([&] {
              IPtr<IServiceCours> s;
              ServiceTrv_Cours::ServiceCours(&liste, s);
            }),
            u"Service non recensé {CAB25FC5-075B-4D99-B885-4C9F9277C09A}");
  EXPECT_EQ(MessageExceptionEssai([&] {
              IPtr<IServiceCoursVlm> s;
              ServiceVlm_Cours::ServiceCoursVlm(&liste, s);
            }),
            u"Service non recensé {3FC2FF42-FCCA-4FBB-B425-8D3DAC7973EC}");
  EXPECT_EQ(MessageExceptionEssai([&] {
              IPtr<IServiceRelationProfMetaMatiere> s;
              ServiceTrv_RelationProfMetaMatiere::ServiceRelationProfMetaMatiere(&liste, s);
            }),
            u"Service non recensé {854A3583-72A5-4450-9B35-7572B7058703}");
  EXPECT_EQ(MessageExceptionEssai([&] {
              IPtr<IServiceParametresGrille> s;
              ServiceTrv_ParametresGrille::ServiceParametresGrille(nullptr, s);
            }),
            u"Service non recensé {ED765BCC-8A3D-48A7-AC51-601735673F8E}");
}

// ---- calls through the stubs

class TCoursLot7 final : public TObjetInterfacable, public IServiceCours {
 public:
  TCoursLot7() : TObjetInterfacable(true) {}
  TypeRefusMultiple Supprimer(TOpenArray<uint32_t> AListeCours, TypeOptionsSuppressionCours AOptions) override {
    Listes.emplace_back(AListeCours.begin(), AListeCours.end());
    Options.push_back(AOptions);
    return TypeRefusMultiple{{CODE_REFUS_COURS_VERROUILLE, 2}, {CODE_REFUS_COURS_CLOTURE, 1}};
  }
  TypeRefus Supprimer(uint32_t ACours, TypeOptionsSuppressionCours AOptions) override {
    Uns.push_back(ACours);
    Options.push_back(AOptions);
    return TypeRefus{CODE_REFUS_COURS_INEXISTANT, 37};
  }
  std::vector<std::vector<uint32_t>> Listes;
  std::vector<uint32_t> Uns;
  std::vector<TypeOptionsSuppressionCours> Options;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TCoursLot7, IServiceCours>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

TEST(DescriptionsLot7, SurchargesDeCoursParLeStub) {
  auto* cours = new TCoursLot7();
  IPtr<IInterface> implementation(cours->CommeInterface());
  IPtr<TAppelServiceEssai> appel(new TAppelServiceEssai(DescriptionServiceCours, implementation.get(), true));
  IPtr<IServiceCours> service = InterfaceComme<IServiceCours>(appel->CommeInterface());
  ASSERT_TRUE(service);

  const TypeOptionsSuppressionCours options{cAutoriserSuppressionVerrouilles, cSupprimerAussiSurDomaineCloture};
  const std::vector<uint32_t> liste{4, 9, 12};
  const TypeRefusMultiple refus = service->Supprimer(TOpenArray<uint32_t>(liste), options);
  ASSERT_EQ(refus.Length(), 2);
  EXPECT_EQ(refus[0].Code, CODE_REFUS_COURS_VERROUILLE);
  EXPECT_EQ(refus[0].Nombre, 2);
  EXPECT_EQ(refus[1].Code, CODE_REFUS_COURS_CLOTURE);
  const TypeRefus un = service->Supprimer(uint32_t{7}, TypeOptionsSuppressionCours{cRaiseSiErreur});
  EXPECT_TRUE(un.Contient(CODE_REFUS_COURS_INEXISTANT));
  EXPECT_TRUE(un.Contient(37));  // a code beyond ours keeps its bit
  EXPECT_FALSE(un.Contient(CODE_REFUS_OK));

  EXPECT_EQ(appel->Slots, (std::vector<int32_t>{2, 3}));
  EXPECT_EQ(cours->Listes, (std::vector<std::vector<uint32_t>>{{4, 9, 12}}));
  EXPECT_EQ(cours->Uns, (std::vector<uint32_t>{7}));
  ASSERT_EQ(cours->Options.size(), 2u);
  EXPECT_TRUE(cours->Options[0] == options);
  EXPECT_TRUE(cours->Options[1] == TypeOptionsSuppressionCours{cRaiseSiErreur});
}

class TDossierLot7 final : public TObjetInterfacable, public IServiceDossier {
 public:
  TDossierLot7() : TObjetInterfacable(true) {}
  void CreerPourElementDeGenre(TypeGenreElementDossier AGenreElementDossier, uint32_t ANumeroElementDossier,
                               uint32_t ANumeroObjetDossier, uint32_t ANumeroProfesseur,
                               uint32_t& ANumeroCree) override {
    Journal.push_back("CreerPourElementDeGenre(" + std::to_string(AGenreElementDossier) + "," +
                      std::to_string(ANumeroElementDossier) + "," + std::to_string(ANumeroObjetDossier) + "," +
                      std::to_string(ANumeroProfesseur) + "," + std::to_string(ANumeroCree) + ")");
    ANumeroCree = 77;
  }
  IPtr<IResultat> SupprimerTableau(TOpenArray<uint32_t> ATableauDossiers, TypeOptionOperationTableau AOption) override {
    Journal.push_back("SupprimerTableau(" + std::to_string(ATableauDossiers.Length()) + "," + std::to_string(AOption) +
                      ")");
    return nullptr;
  }
  void SupprimerDossiersComportementDePlusDUnAn() override { Journal.push_back("SupprimerDossiersComportement"); }
  std::vector<std::string> Journal;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TDossierLot7, IServiceDossier>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

TEST(DescriptionsLot7, DossierParLeStub) {
  auto* dossier = new TDossierLot7();
  IPtr<IInterface> implementation(dossier->CommeInterface());
  IPtr<TAppelServiceEssai> appel(new TAppelServiceEssai(DescriptionServiceDossier, implementation.get(), true));
  IPtr<IServiceDossier> service = InterfaceComme<IServiceDossier>(appel->CommeInterface());
  ASSERT_TRUE(service);

  uint32_t cree = 5;
  service->CreerPourElementDeGenre(GE_Sanction, 31, 4, 8, cree);
  EXPECT_EQ(cree, 77u);
  EXPECT_EQ(service->SupprimerTableau({3, 4}, OOT_ContinuerSiErreur), nullptr);
  service->SupprimerDossiersComportementDePlusDUnAn();
  // Not given by the implementation: the abstract-operation error comes back.
  EXPECT_THROW(service->Supprimer(3), Exception);
  EXPECT_EQ(appel->Slots, (std::vector<int32_t>{1, 14, 15, 13}));
  EXPECT_EQ(dossier->Journal, (std::vector<std::string>{"CreerPourElementDeGenre(4,31,4,8,5)", "SupprimerTableau(2,1)",
                                                        "SupprimerDossiersComportement"}));
}

class TSanctionLot7 final : public TObjetInterfacable, public IServiceSanction {
 public:
  TSanctionLot7() : TObjetInterfacable(true) {}
  void Creer(TypeSanction& ASanction, uint32_t& ANumeroCree) override {
    Commentaire = ASanction.Commentaire;
    ASanction.Ident = 555;  // a var record comes back changed
    ANumeroCree = 12;
  }
  void ModifierDuree(uint32_t ANumeroSanction, float ADuree, TypeGenreDureeSanction AGenreDuree) override {
    Duree = ADuree;
    Genre = AGenreDuree;
    Numero = ANumeroSanction;
  }
  Chaine Commentaire;
  float Duree = 0;
  TypeGenreDureeSanction Genre{};
  uint32_t Numero = 0;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TSanctionLot7, IServiceSanction>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

TEST(DescriptionsLot7, SanctionParLeStub) {
  auto* sanction = new TSanctionLot7();
  IPtr<IInterface> implementation(sanction->CommeInterface());
  IPtr<TAppelServiceEssai> appel(new TAppelServiceEssai(DescriptionServiceSanction, implementation.get(), true));
  IPtr<IServiceSanction> service = InterfaceComme<IServiceSanction>(appel->CommeInterface());
  ASSERT_TRUE(service);

  TypeSanction ligne{};
  ligne.Commentaire = u"Exclusion de cours";
  uint32_t cree = 0;
  service->Creer(ligne, cree);
  EXPECT_EQ(cree, 12u);
  EXPECT_EQ(ligne.Ident, 555u);
  EXPECT_EQ(sanction->Commentaire, u"Exclusion de cours");
  service->ModifierDuree(9, 0.5f, DS_Semaine);
  EXPECT_EQ(sanction->Numero, 9u);
  EXPECT_FLOAT_EQ(sanction->Duree, 0.5f);
  EXPECT_EQ(sanction->Genre, DS_Semaine);
  EXPECT_EQ(appel->Slots, (std::vector<int32_t>{0, 17}));
}

}  // namespace DescriptionsLot7Test
