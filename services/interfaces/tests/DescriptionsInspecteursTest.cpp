// The descriptions of the inspectors' and the disciplines' services and of
// their integrity checks: each one's GUID, method count and operation list,
// every method's parameters, flags and row-number translations against
// expectations written here by hand, and calls through the generated stubs
// that reach an implementation through the dispatchers, as a remote call
// does.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "platform/Conversions.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_Discipline.h"
#include "services/interfaces/ServiceTrv_InspecteurPedagogique.h"
#include "services/interfaces/ServiceTrv_IntegriteDiscipline.h"
#include "services/interfaces/ServiceTrv_IntegriteInspecteurPedagogique.h"
#include "services/interfaces/tests/AppelServiceEssai.h"
#include "services/interfaces/tests/DescriptionsEssai.h"

namespace DescriptionsInspecteursTest {

using V = std::vector<std::string>;

TEST(DescriptionsInspecteurs, GuidsMethodesEtOperations) {
  DeclarerServicesInterfaces();
  VerifierInterfacesEssai({
      {"IServiceInspecteurPedagogique", DescriptionServiceInspecteurPedagogique,
       "{73D19CB4-A67B-4991-850F-D4416ACB46E9}", 20},
      {"IServiceIntegriteInspecteurPedagogique", DescriptionServiceIntegriteInspecteurPedagogique,
       "{B41E6E95-B7EE-4EF3-A085-762DAB67BD04}", 1},
      {"IServiceDiscipline", DescriptionServiceDiscipline, "{1554E518-37DF-4EA4-95D6-C5BE5130A3F4}", 9},
      {"IServiceIntegriteDiscipline", DescriptionServiceIntegriteDiscipline, "{FB24387D-7F20-4B21-8861-585EA78C2DFC}",
       1},
  });
  // The main declarations are whole: the operation lists are the methods in
  // order.
  const auto verifier = [](const TDescriptionService& ADescription, const auto& AOperations) {
    ASSERT_EQ(static_cast<int32_t>(std::size(AOperations)), ADescription.NombreMethodes);
    for (int32_t i = 0; i < ADescription.NombreMethodes; ++i)
      EXPECT_EQ(Chaine(AOperations[i]), Chaine(ADescription.Methodes[i].Nom)) << i;
  };
  verifier(DescriptionServiceInspecteurPedagogique, IServiceInspecteurPedagogique::cOperations);
  verifier(DescriptionServiceDiscipline, IServiceDiscipline::cOperations);
}

TEST(DescriptionsInspecteurs, ParametresDrapeauxEtTraductions) {
  DeclarerServicesInterfaces();
  const std::string numero = "ANumeroInspecteurPedagogique: numero TXiInspecteurPedagogique";
  const std::string tableau = "ATableauInspecteurPedagogique.Elements: numero TXiInspecteurPedagogique";
  const std::string option = "AOption: TypeOptionOperationTableau): IResultat";
  const TDescriptionService& i = DescriptionServiceInspecteurPedagogique;
  VerifierMethodesEssai({
      {i, 0, "CreerSurModele(var AInspecteurPedagogique: TypeInspecteurPedagogique; out ANumeroCree: Cardinal)",
       {"AInspecteurPedagogique: article TXiInspecteurPedagogique", "ANumeroCree: numero TXiInspecteurPedagogique"}},
      {i, 1,
       "CreerSurModeleAvecCoordonnees(var AInspecteurPedagogique: TypeInspecteurPedagogique; var ACoordonnees: "
       "TypeCoordonnees; out ANumeroCree: Cardinal)",
       {"AInspecteurPedagogique: article TXiInspecteurPedagogique", "ACoordonnees: article TXiCoordonnees",
        "ANumeroCree: numero TXiInspecteurPedagogique"}},
      {i, 2, "Creer(const ANom: string; const APrenom: string; out ANumeroCree: Cardinal)",
       {"ANumeroCree: numero TXiInspecteurPedagogique"}},
      {i, 3, "ModifierCivilite(ANumeroInspecteurPedagogique: Cardinal; ANumeroCivilite: Cardinal)",
       {numero, "ANumeroCivilite: numero TXiCivilite"}},
      {i, 4,
       ("ModifierCiviliteTableau(const ATableauInspecteurPedagogique: array of Cardinal; ANumeroCivilite: Cardinal; " +
        option).c_str(),
       {tableau, "ANumeroCivilite: numero TXiCivilite"}},
      {i, 5, "ModifierTableauDiscipline(ANumeroInspecteurPedagogique: Cardinal; const ATableauDiscipline: array of "
             "Cardinal)",
       {numero, "ATableauDiscipline.Elements: numero TXiDiscipline"}},
      {i, 6,
       ("ModifierTableauDisciplineTableau(const ATableauInspecteurPedagogique: array of Cardinal; const "
        "ATableauDiscipline: array of Cardinal; " + option).c_str(),
       {tableau, "ATableauDiscipline.Elements: numero TXiDiscipline"}},
      {i, 7, "ModifierNom(ANumeroInspecteurPedagogique: Cardinal; const ANom: string)", {numero}},
      {i, 8, "ModifierPrenom(ANumeroInspecteurPedagogique: Cardinal; const APrenom: string)", {numero}},
      {i, 9, "ModifierCoordonnees(ANumeroInspecteurPedagogique: Cardinal; var ACoordonnees: TypeCoordonnees)",
       {numero, "ACoordonnees: article TXiCoordonnees"}},
      {i, 10,
       "ModifierAuthentifiant(ANumeroInspecteurPedagogique: Cardinal; var AAuthentifiant: TypeAuthentifiant; "
       "AActualiserDate: Boolean)",
       {numero, "AAuthentifiant: article TXiAuthentifiant"}},
      {i, 11,
       "ModifierAuthentifiantCAS(ANumeroInspecteurPedagogique: Cardinal; var AAuthentifiantCAS: TypeAuthentifiant; "
       "AActualiserDate: Boolean)",
       {numero, "AAuthentifiantCAS: article TXiAuthentifiant"}},
      {i, 12, "ModifierLoginENT(ANumeroInspecteurPedagogique: Cardinal; const ALoginENT: string)", {numero}},
      {i, 13, "ModifierLoginCAS(ANumeroInspecteurPedagogique: Cardinal; const ALoginCAS: string)", {numero}},
      {i, 14,
       "AffecterAuthentifiantInitialDeGenre(ANumeroInspecteurPedagogique: Cardinal; AGenreAuthentifiant: "
       "TypeGenreAuthentifiant)",
       {numero}},
      {i, 15,
       ("ModifierLoginSelonModeTableau(const ATableauInspecteurPedagogique: array of Cardinal; AMode: "
        "TypeModeCalculLogin; " + option).c_str(),
       {tableau}},
      {i, 16, ("ModifierLoginENTTableau(const ATableauInspecteurs: array of Cardinal; " + option).c_str(),
       {"ATableauInspecteurs.Elements: numero TXiInspecteurPedagogique"}},
      {i, 17,
       ("AffecterMotDePasseAleatoireTableau(const ATableauInspecteurPedagogique: array of Cardinal; " + option).c_str(),
       {tableau}},
      {i, 18, "Supprimer(ANumeroInspecteurPedagogique: Cardinal)", {numero}},
      {i, 19, ("SupprimerTableau(const ATableauInspecteurPedagogique: array of Cardinal; " + option).c_str(), {tableau}},
  });
  const std::string discipline = "ANumeroDiscipline: numero TXiDiscipline";
  const std::string disciplines = "ATableauDisciplines.Elements: numero TXiDiscipline";
  const std::string miroir = "ANumeroDisciplineGEP: numero TXiDisciplineGEP";
  const TDescriptionService& d = DescriptionServiceDiscipline;
  VerifierMethodesEssai({
      {d, 0, "CreerSurModele(var ADiscipline: TypeDiscipline; out ANumeroCree: Cardinal)",
       {"ADiscipline: article TXiDiscipline", "ANumeroCree: numero TXiDiscipline"}},
      {d, 1, "Creer(const ANom: string; const ALibelle: string; out ANumeroCree: Cardinal)",
       {"ANumeroCree: numero TXiDiscipline"}},
      {d, 2, "ModifierNom(ANumeroDiscipline: Cardinal; const ANom: string)", {discipline}},
      {d, 3, "ModifierDisciplineGEP(ANumeroDiscipline: Cardinal; ANumeroDisciplineGEP: Cardinal)",
       {discipline, miroir}},
      {d, 4,
       ("ModifierDisciplineGEPTableau(const ATableauDisciplines: array of Cardinal; ANumeroDisciplineGEP: Cardinal; " +
        option).c_str(),
       {disciplines, miroir}},
      {d, 5, "ModifierLibelle(ANumeroDiscipline: Cardinal; const ALibelle: string)", {discipline}},
      {d, 6, ("SupprimerNonUtilisees(" + option).c_str(), {}},
      {d, 7, "Supprimer(ANumeroDiscipline: Cardinal)", {discipline}},
      {d, 8, ("SupprimerTableau(const ATableauDisciplines: array of Cardinal; " + option).c_str(), {disciplines}},
  });
  // The integrity checks never travel: nothing is translated.
  VerifierMethodesEssai({
      {DescriptionServiceIntegriteInspecteurPedagogique, 0,
       "EstSupprimable(ANumeroInspecteurPedagogique: Cardinal; out AReferenceParProfesseurs: Boolean; out "
       "ASuppressionInterdite: Boolean): Boolean",
       {}},
      {DescriptionServiceIntegriteDiscipline, 0, "EstSupprimable(ANumeroDiscipline: Cardinal): Boolean", {}},
  });
}

// Records what the dispatcher hands it.
class TInspecteursEssai final : public TObjetInterfacable,
                                public IServiceInspecteurPedagogique,
                                public IServiceIntegriteInspecteurPedagogique {
 public:
  TInspecteursEssai() : TObjetInterfacable(false) {}
  void ModifierTableauDiscipline(uint32_t ANumeroInspecteurPedagogique,
                                 TOpenArray<uint32_t> ATableauDiscipline) override {
    Recu = std::to_string(ANumeroInspecteurPedagogique) + ":";
    for (const uint32_t d : ATableauDiscipline) Recu += " " + std::to_string(d);
  }
  IPtr<IResultat> ModifierLoginSelonModeTableau(TOpenArray<uint32_t> ATableauInspecteurPedagogique,
                                                TypeModeCalculLogin AMode,
                                                TypeOptionOperationTableau AOption) override {
    Recu = std::to_string(ATableauInspecteurPedagogique.Length()) + " " + std::to_string(AMode) + " " +
           std::to_string(AOption);
    return nullptr;
  }
  bool EstSupprimable(uint32_t ANumeroInspecteurPedagogique, bool& AReferenceParProfesseurs,
                      bool& ASuppressionInterdite) override {
    AReferenceParProfesseurs = ANumeroInspecteurPedagogique == 3;
    ASuppressionInterdite = true;
    return false;
  }
  std::string Recu;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TInspecteursEssai, IServiceInspecteurPedagogique,
                              IServiceIntegriteInspecteurPedagogique>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

TEST(DescriptionsInspecteurs, InspecteursParLeStubEtLeDispatcher) {
  DeclarerServicesInterfaces();
  TInspecteursEssai implementation;
  TAppelServiceEssai appel(DescriptionServiceInspecteurPedagogique, implementation.CommeInterface());
  {
    IPtr<IServiceInspecteurPedagogique> service = appel.Service<IServiceInspecteurPedagogique>();
    service->ModifierTableauDiscipline(4, {7, 9});
    EXPECT_EQ(implementation.Recu, "4: 7 9");
    EXPECT_EQ(service->ModifierLoginSelonModeTableau({1, 2}, MCL_3LettresNomEt2LettresPrenom,
                                                     OOT_ContinuerSiErreurRetourSucces),
              nullptr);
    EXPECT_EQ(implementation.Recu, "2 1 2");
    // A method the implementation does not give raises the abstract error.
    EXPECT_ANY_THROW(service->Supprimer(3));
  }
  EXPECT_EQ(appel.Slots, (std::vector<int32_t>{5, 15, 18}));

  TAppelServiceEssai integrite(DescriptionServiceIntegriteInspecteurPedagogique, implementation.CommeInterface());
  {
    IPtr<IServiceIntegriteInspecteurPedagogique> service = integrite.Service<IServiceIntegriteInspecteurPedagogique>();
    bool professeurs = false, interdite = false;
    EXPECT_FALSE(service->EstSupprimable(3, professeurs, interdite));
    EXPECT_TRUE(professeurs);
    EXPECT_TRUE(interdite);
  }
}

}  // namespace DescriptionsInspecteursTest
