// The description of the internship masters' service: its GUID, method
// count and operation list, every method's parameters, flags and row-number
// translations against expectations written here by hand, and calls through
// the generated stub that reach an implementation through the dispatcher,
// as a remote call does (records and out parameters coming back).
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "platform/Conversions.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_MaitreDeStage.h"
#include "services/interfaces/tests/AppelServiceEssai.h"
#include "services/interfaces/tests/DescriptionsEssai.h"

namespace DescriptionsMaitreDeStageTest {

TEST(DescriptionsMaitreDeStage, GuidMethodesEtOperations) {
  DeclarerServicesInterfaces();
  VerifierInterfacesEssai({
      {"IServiceMaitreDeStage", DescriptionServiceMaitreDeStage, "{FD68ADDC-ABCA-46D9-B306-DDEEFDF575FF}", 29},
  });
  // The declaration is whole: the operation list is the methods in order.
  const TDescriptionService& d = DescriptionServiceMaitreDeStage;
  ASSERT_EQ(static_cast<int32_t>(std::size(IServiceMaitreDeStage::cOperations)), d.NombreMethodes);
  for (int32_t i = 0; i < d.NombreMethodes; ++i)
    EXPECT_EQ(Chaine(IServiceMaitreDeStage::cOperations[i]), Chaine(d.Methodes[i].Nom)) << i;
}

TEST(DescriptionsMaitreDeStage, ParametresDrapeauxEtTraductions) {
  DeclarerServicesInterfaces();
  const std::string numero = "ANumeroMaitreDeStage: numero TXiMaitreDeStage";
  const std::string tableau = "ATableauMaitresDeStage.Elements: numero TXiMaitreDeStage";
  const std::string option = "AOption: TypeOptionOperationTableau): IResultat";
  const std::string civilite = "ANumeroCivilite: numero TXiCivilite";
  const std::string fonction = "ANumeroFonctionEntreprise: numero TXiFonctionEntreprise";
  const std::string entreprise = "ANumeroEntreprise: numero TXiEntreprise";
  const std::string coordonnees = "ACoordonnees: article TXiCoordonnees";
  const std::string cree = "ANumeroCree: numero TXiMaitreDeStage";
  const auto champ = [](const char* AMethode, const char* AParametre) {
    return std::string(AMethode) + "(ANumeroMaitreDeStage: Cardinal; " + AParametre + ")";
  };
  // The texts are kept here: the cases hold their characters.
  struct TCas {
    int32_t Rang;
    std::string Texte;
    std::vector<std::string> Traductions;
  };
  const std::vector<TCas> cas = {
      {0,
       "CreerAvecInfosCompletAuthDefaut(const ANom: string; const APrenoms: string; ANumeroCivilite: Cardinal; "
       "ANumeroFonctionEntreprise: Cardinal; ANumeroEntreprise: Cardinal; ADestinataireBulletin: Boolean; "
       "ADestinataireLettre: Boolean; var ACoordonnees: TypeCoordonnees; out ANumeroCree: Cardinal)",
       {civilite, fonction, entreprise, coordonnees, cree}},
      {1,
       "Creer(ANumeroEntreprise: Cardinal; const ANom: string; const APrenoms: string; out ANumeroCree: Cardinal)",
       {entreprise, cree}},
      {2,
       "ModifierSurModeleAvecCoordonneesEtAuthentifiant(ANumeroMaitreDeStage: Cardinal; var AMaitreDeStage: "
       "TypeMaitreDeStage; var ACoordonnees: TypeCoordonnees; var AAuthentifiant: TypeAuthentifiant; "
       "AActualiserDateAuthentifiant: Boolean)",
       {numero, "AMaitreDeStage: article TXiMaitreDeStage", coordonnees, "AAuthentifiant: article TXiAuthentifiant"}},
      {3,
       "ModifierSurModeleAvecCoordonnees(ANumeroMaitreDeStage: Cardinal; var AMaitreDeStage: TypeMaitreDeStage; var "
       "ACoordonnees: TypeCoordonnees)",
       {numero, "AMaitreDeStage: article TXiMaitreDeStage", coordonnees}},
      {4, champ("ModifierCivilite", "ANumeroCivilite: Cardinal"), {numero, civilite}},
      {5,
       ("ModifierCiviliteTableau(const ATableauMaitresDeStage: array of Cardinal; ANumeroCivilite: Cardinal; " +
        option),
       {tableau, civilite}},
      {6, champ("ModifierNom", "const ANom: string"), {numero}},
      {7, champ("ModifierPrenoms", "const APrenoms: string"), {numero}},
      {8, champ("ModifierEmail", "const AEmail: string"), {numero}},
      {9, champ("ModifierTelFixe", "const ATelFixe: string"), {numero}},
      {10, champ("ModifierTelPort", "const ATelPort: string"), {numero}},
      {11, champ("ModifierIndicatif", "const AIndicatif: string"), {numero}},
      {12, champ("ModifierNumeroFax", "const ANumeroFax: string"), {numero}},
      {13, champ("ModifierSMSAutorise", "ASMSAutorise: Boolean"), {numero}},
      {14, champ("ModifierDestMail", "AEmailAutorise: Boolean"), {numero}},
      {15, champ("ModifierNumeroEntreprise", "ANumeroEntreprise: Cardinal"), {numero, entreprise}},
      {16, champ("ModifierDestinataireBulletin", "ADestinataireBulletin: Boolean"), {numero}},
      {17, champ("ModifierDestinataireCourrier", "ADestinataireLettre: Boolean"), {numero}},
      {18, champ("AffecterAuthentifiantInitialDeGenre", "AGenreAuthentifiant: TypeGenreAuthentifiant"), {numero}},
      {19, champ("ModifierLogin", "const ALogin: string"), {numero}},
      {20,
       ("ModifierLoginSelonModeTableau(const ATableauMaitresDeStage: array of Cardinal; AMode: TypeModeCalculLogin; " +
        option),
       {tableau}},
      {21, champ("ModifierLoginCAS", "const ALoginCAS: string"), {numero}},
      {22, champ("ModifierLoginENT", "const ALoginENT: string"), {numero}},
      {23, champ("ModifierMotDePasse", "const AMotDePasse: string; AMasquerMotDePasse: Boolean"), {numero}},
      {24,
       ("ModifierMotDePasseAleatoireTableau(const ATableauMaitresDeStage: array of Cardinal; " + option),
       {tableau}},
      {25, champ("ModifierFonctionEntreprise", "ANumeroFonctionEntreprise: Cardinal"), {numero, fonction}},
      {26, ("ModifierLoginENTTableau(const ATableauMaitresDeStage: array of Cardinal; " + option), {tableau}},
      {27, "Supprimer(ANumeroMaitreDeStage: Cardinal)", {numero}},
      {28, ("SupprimerTableau(const ATableauMaitresDeStage: array of Cardinal; " + option), {tableau}},
  };
  for (const TCas& c : cas)
    VerifierMethodeEssai(DescriptionServiceMaitreDeStage, c.Rang, c.Texte.c_str(), c.Traductions);
}

// Records what the dispatcher hands it, and answers through the var and out
// parameters.
class TMaitresEssai final : public TObjetInterfacable, public IServiceMaitreDeStage {
 public:
  TMaitresEssai() : TObjetInterfacable(false) {}
  void CreerAvecInfosCompletAuthDefaut(const Chaine& ANom, const Chaine& APrenoms, uint32_t ANumeroCivilite,
                                       uint32_t ANumeroFonctionEntreprise, uint32_t ANumeroEntreprise,
                                       bool ADestinataireBulletin, bool ADestinataireLettre,
                                       TypeCoordonnees& ACoordonnees, uint32_t& ANumeroCree) override {
    Recu = VersUtf8(ANom) + " " + VersUtf8(APrenoms) + " " + std::to_string(ANumeroCivilite) + " " +
           std::to_string(ANumeroFonctionEntreprise) + " " + std::to_string(ANumeroEntreprise) + " " +
           std::to_string(ADestinataireBulletin) + std::to_string(ADestinataireLettre) + " " +
           VersUtf8(ACoordonnees.Email);
    ACoordonnees.Ident = 41;
    ANumeroCree = 12;
  }
  void ModifierMotDePasse(uint32_t ANumeroMaitreDeStage, const Chaine& AMotDePasse, bool AMasquerMotDePasse) override {
    Recu =
        std::to_string(ANumeroMaitreDeStage) + " " + VersUtf8(AMotDePasse) + " " + std::to_string(AMasquerMotDePasse);
  }
  IPtr<IResultat> ModifierLoginSelonModeTableau(TOpenArray<uint32_t> ATableauMaitresDeStage, TypeModeCalculLogin AMode,
                                                TypeOptionOperationTableau AOption) override {
    Recu =
        std::to_string(ATableauMaitresDeStage.Length()) + " " + std::to_string(AMode) + " " + std::to_string(AOption);
    return nullptr;
  }
  std::string Recu;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TMaitresEssai, IServiceMaitreDeStage>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

TEST(DescriptionsMaitreDeStage, AppelsParLeStubEtLeDispatcher) {
  DeclarerServicesInterfaces();
  TMaitresEssai implementation;
  TAppelServiceEssai appel(DescriptionServiceMaitreDeStage, implementation.CommeInterface());
  {
    IPtr<IServiceMaitreDeStage> service = appel.Service<IServiceMaitreDeStage>();
    TypeCoordonnees coordonnees{};
    coordonnees.Email = u"tuteur@ateliers.fr";
    uint32_t cree = 0;
    service->CreerAvecInfosCompletAuthDefaut(u"ESSAI", u"Denis", 3, 4, 5, true, false, coordonnees, cree);
    EXPECT_EQ(implementation.Recu, "ESSAI Denis 3 4 5 10 tuteur@ateliers.fr");
    EXPECT_EQ(cree, 12u);
    EXPECT_EQ(coordonnees.Ident, 41u);
    service->ModifierMotDePasse(7, u"0A1B", true);
    EXPECT_EQ(implementation.Recu, "7 0A1B 1");
    EXPECT_EQ(service->ModifierLoginSelonModeTableau({1, 2, 3}, MCL_Aleatoire, OOT_ContinuerSiErreur), nullptr);
    EXPECT_EQ(implementation.Recu, "3 2 1");
    // A method the implementation does not give raises the abstract error.
    EXPECT_ANY_THROW(service->Supprimer(3));
  }
  EXPECT_EQ(appel.Slots, (std::vector<int32_t>{0, 23, 20, 27}));
}

}  // namespace DescriptionsMaitreDeStageTest
