// The descriptions of the contact records' services (the shared records and
// those kept apart) and of the former pupils' service: each one's GUID,
// method count and operation list, every method's parameters, flags and
// row-number translations against expectations written here by hand, and
// calls through the generated stubs that reach an implementation through the
// dispatchers, as a remote call does.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_Coordonnees.h"
#include "services/interfaces/ServiceTrv_CoordonneesMemoire.h"
#include "services/interfaces/ServiceTrv_EleveHistorique.h"
#include "services/interfaces/tests/AppelServiceEssai.h"
#include "services/interfaces/tests/DescriptionsEssai.h"

namespace DescriptionsCoordonneesTest {

TEST(DescriptionsCoordonnees, GuidsMethodesEtOperations) {
  DeclarerServicesInterfaces();
  VerifierInterfacesEssai({
      {"IServiceCoordonnees", DescriptionServiceCoordonnees, "{A578CE04-FFDE-4CDA-A579-E4A09393AEA9}", 26},
      {"IServiceCoordonneesMemoire", DescriptionServiceCoordonneesMemoire, "{1D33971E-4492-45CD-82A2-706F86228B28}",
       8},
      {"IServiceEleveHistorique", DescriptionServiceEleveHistorique, "{10C48E18-49B5-4168-96FC-20F16EC0123C}", 3},
  });
  // The declarations are whole: the operation lists are the methods in order.
  const auto verifier = [](const TDescriptionService& ADescription, const auto& AOperations) {
    ASSERT_EQ(static_cast<int32_t>(std::size(AOperations)), ADescription.NombreMethodes);
    for (int32_t i = 0; i < ADescription.NombreMethodes; ++i)
      EXPECT_EQ(Chaine(AOperations[i]), Chaine(ADescription.Methodes[i].Nom)) << i;
  };
  verifier(DescriptionServiceCoordonnees, IServiceCoordonnees::cOperations);
  verifier(DescriptionServiceCoordonneesMemoire, IServiceCoordonneesMemoire::cOperations);
  verifier(DescriptionServiceEleveHistorique, IServiceEleveHistorique::cOperations);
}

TEST(DescriptionsCoordonnees, ParametresDrapeauxEtTraductions) {
  DeclarerServicesInterfaces();
  const std::vector<std::string> numero = {"ANumeroCoordonnees: numero TXiCoordonnees"};
  const std::vector<std::string> tableau = {"ATableauCoordonnees.Elements: numero TXiCoordonnees"};
  const auto avec = [](std::vector<std::string> A, const std::string& AAutre) {
    A.push_back(AAutre);
    return A;
  };
  const TDescriptionService& c = DescriptionServiceCoordonnees;
  VerifierMethodesEssai({
      {c, 0, "CreerSurModele(var ACoordonnees: TypeCoordonnees; out ANumeroCree: Cardinal)",
       {"ACoordonnees: article TXiCoordonnees", "ANumeroCree: numero TXiCoordonnees"}},
      {c, 1, "ModifierSurModele(ANumeroCoordonnees: Cardinal; const ACoordonnees: TypeCoordonnees)",
       avec(numero, "ACoordonnees: article TXiCoordonnees")},
      {c, 2, "ModifierAdresse1(ANumeroCoordonnees: Cardinal; const AAdresse1: string)", numero},
      {c, 3, "ModifierAdresse2(ANumeroCoordonnees: Cardinal; const AAdresse2: string)", numero},
      {c, 4, "ModifierAdresse3(ANumeroCoordonnees: Cardinal; const AAdresse3: string)", numero},
      {c, 5, "ModifierAdresse4(ANumeroCoordonnees: Cardinal; const AAdresse4: string)", numero},
      {c, 6, "ModifierCodePostal(ANumeroCoordonnees: Cardinal; const ACodePostal: string)", numero},
      {c, 7, "ModifierNumeroVille(ANumeroCoordonnees: Cardinal; ANumeroVille: Cardinal)",
       avec(numero, "ANumeroVille: numero TXiVille")},
      {c, 8,
       "ModifierNumeroVilleTableau(const ATableauCoordonnees: array of Cardinal; ANumeroVille: Cardinal; AOption: "
       "TypeOptionOperationTableau): IResultat",
       avec(tableau, "ANumeroVille: numero TXiVille")},
      {c, 9, "ModifierNumeroDepartement(ANumeroCoordonnees: Cardinal; ANumeroDepartement: Cardinal)",
       avec(numero, "ANumeroDepartement: numero TXiDepartement")},
      {c, 10,
       "ModifierNumeroDepartementTableau(const ATableauCoordonnees: array of Cardinal; ANumeroDepartement: "
       "Cardinal; AOption: TypeOptionOperationTableau): IResultat",
       avec(tableau, "ANumeroDepartement: numero TXiDepartement")},
      {c, 11, "ModifierNumeroPays(ANumeroCoordonnees: Cardinal; ANumeroPays: Cardinal)",
       avec(numero, "ANumeroPays: numero TXiPays")},
      {c, 12,
       "ModifierNumeroPaysTableau(const ATableauCoordonnees: array of Cardinal; ANumeroPays: Cardinal; AOption: "
       "TypeOptionOperationTableau): IResultat",
       avec(tableau, "ANumeroPays: numero TXiPays")},
      {c, 13, "ModifierAdressePrivee(ANumeroCoordonnees: Cardinal; AAdressePrivee: Boolean)", numero},
      {c, 14, "ModifierTelephoneFixe(ANumeroCoordonnees: Cardinal; const ATelephoneFixe: string)", numero},
      {c, 15,
       "ModifierTelephonePortable(ANumeroCoordonnees: Cardinal; const ATelephonePortable: TypeTelephonePortable)",
       numero},
      {c, 16, "ModifierSMSAutorise(ANumeroCoordonnees: Cardinal; ASMSAutorise: Boolean)", numero},
      {c, 17, "ModifierAutreTelephone(ANumeroCoordonnees: Cardinal; const AAutreTelephone: string)", numero},
      {c, 18,
       "ModifierEmail(ANumeroCoordonnees: Cardinal; const AEmail: string; ACorrDefautEmailAutorise: Boolean)",
       numero},
      {c, 19, "ModifierEmailAutorise(ANumeroCoordonnees: Cardinal; AEmailAutorise: Boolean)", numero},
      {c, 20, "ModifierCourrierPapierAutorise(ANumeroCoordonnees: Cardinal; ACourrierPapierAutorise: Boolean)",
       numero},
      {c, 21, "ModifierSiteInternet(ANumeroCoordonnees: Cardinal; const ASiteInternet: string)", numero},
      {c, 22,
       "MettreAJourIndicatifsTelephonique(const AAncienIndicatif: string; const ANouvelIndicatif: string; AOption: "
       "TypeOptionOperationTableau): IResultat",
       {}},
      {c, 23,
       "FaireSurChangement(AOldNumeroCoordonnees: Cardinal; ANewNumeroCoordonnees: Cardinal; AAvecSuppression: "
       "Boolean)",
       {"AOldNumeroCoordonnees: numero TXiCoordonnees", "ANewNumeroCoordonnees: numero TXiCoordonnees"}},
      {c, 24, "Supprimer(ANumeroCoordonnees: Cardinal)", numero},
      {c, 25,
       "SupprimerTableau(const ATableauCoordonnees: array of Cardinal; AOption: TypeOptionOperationTableau): "
       "IResultat",
       tableau},
  });
  // The records kept apart never travel: nothing is translated.
  const TDescriptionService& m = DescriptionServiceCoordonneesMemoire;
  VerifierMethodesEssai({
      {m, 0, "CreerMemoireSurModele(var ACoordonneesMemoire: TypeCoordonnees; out ANumeroCree: Cardinal)", {}},
      {m, 1,
       "ModifierMemoireSurModele(ANumeroCoordonneesMemoire: Cardinal; const ACoordonneesMemoire: TypeCoordonnees)",
       {}},
      {m, 2, "ModifierVilleMemoire(ANumeroCoordonneesMemoire: Cardinal; ANumeroVille: Cardinal)", {}},
      {m, 3,
       "ModifierVilleTableauMemoire(const ATableauCoordonneesMemoire: array of Cardinal; ANumeroVille: Cardinal; "
       "AOption: TypeOptionOperationTableau): IResultat",
       {}},
      {m, 4, "ModifierPaysMemoire(ANumeroCoordonneesMemoire: Cardinal; ANumeroPays: Cardinal)", {}},
      {m, 5,
       "ModifierPaysTableauMemoire(const ATableauCoordonneesMemoire: array of Cardinal; ANumeroPays: Cardinal; "
       "AOption: TypeOptionOperationTableau): IResultat",
       {}},
      {m, 6, "SupprimerMemoire(ANumeroCoordonneesMemoire: Cardinal)", {}},
      {m, 7,
       "SupprimerTableauMemoire(const ATableauCoordonneesMemoire: array of Cardinal; AOption: "
       "TypeOptionOperationTableau): IResultat",
       {}},
  });
  const TDescriptionService& h = DescriptionServiceEleveHistorique;
  VerifierMethodesEssai({
      {h, 0,
       "Creer(const ANom: string; const APrenom: string; ADateDeNaissance: TDateTime; const ANumeroNational: "
       "string; out ANumeroCree: Cardinal)",
       {"ANumeroCree: numero TXiEleveHistorique"}},
      {h, 1, "Supprimer(ANumeroEleveHistorique: Cardinal)", {"ANumeroEleveHistorique: numero TXiEleveHistorique"}},
      {h, 2,
       "SupprimerTableau(const ATableauElevesHistoriques: array of Cardinal; AOption: TypeOptionOperationTableau): "
       "IResultat",
       {"ATableauElevesHistoriques.Elements: numero TXiEleveHistorique"}},
  });
}

// Records what the dispatcher hands it.
class TCoordonneesEssai final : public TObjetInterfacable, public IServiceCoordonnees {
 public:
  TCoordonneesEssai() : TObjetInterfacable(false) {}
  void ModifierEmail(uint32_t ANumeroCoordonnees, const Chaine& AEmail, bool ACorrDefautEmailAutorise) override {
    Recu = std::to_string(ANumeroCoordonnees) + " " + VersUtf8(AEmail) + " " + std::to_string(ACorrDefautEmailAutorise);
  }
  IPtr<IResultat> MettreAJourIndicatifsTelephonique(const Chaine& AAncienIndicatif, const Chaine& ANouvelIndicatif,
                                                    TypeOptionOperationTableau AOption) override {
    Recu = VersUtf8(AAncienIndicatif) + ">" + VersUtf8(ANouvelIndicatif) + " " +
           std::to_string(static_cast<int>(AOption));
    return nullptr;
  }
  void FaireSurChangement(uint32_t AOldNumeroCoordonnees, uint32_t ANewNumeroCoordonnees,
                          bool AAvecSuppression) override {
    Recu = std::to_string(AOldNumeroCoordonnees) + ">" + std::to_string(ANewNumeroCoordonnees) + " " +
           std::to_string(AAvecSuppression);
  }
  void ModifierTelephonePortable(uint32_t ANumeroCoordonnees, const TypeTelephonePortable& ATelephonePortable) override {
    Recu = std::to_string(ANumeroCoordonnees) + " " + VersUtf8(ATelephonePortable.Indicatif) + " " +
           VersUtf8(ATelephonePortable.Numero);
  }
  std::string Recu;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TCoordonneesEssai, IServiceCoordonnees>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

TEST(DescriptionsCoordonnees, CoordonneesParLeStubEtLeDispatcher) {
  DeclarerServicesInterfaces();
  TCoordonneesEssai implementation;
  TAppelServiceEssai appel(DescriptionServiceCoordonnees, implementation.CommeInterface());
  {
    IPtr<IServiceCoordonnees> service = appel.Service<IServiceCoordonnees>();
    service->ModifierEmail(4, u"léa@exemple.fr", true);
    EXPECT_EQ(implementation.Recu, "4 léa@exemple.fr 1");
    appel.Examiner = [](int32_t, void* const* AArguments) {
      // The result's place comes first.
      EXPECT_EQ(VersUtf8(ArgumentService<Chaine>(AArguments, 1)), "+33");
      EXPECT_EQ(ArgumentService<TypeOptionOperationTableau>(AArguments, 3), OOT_ContinuerSiErreurRetourSucces);
    };
    EXPECT_EQ(service->MettreAJourIndicatifsTelephonique(u"+33", u"+0033", OOT_ContinuerSiErreurRetourSucces),
              nullptr);
    EXPECT_EQ(implementation.Recu, "+33>+0033 2");
    appel.Examiner = nullptr;
    service->FaireSurChangement(5, 9, true);
    EXPECT_EQ(implementation.Recu, "5>9 1");
    service->ModifierTelephonePortable(3, TypeTelephonePortable{u"+262", u"0692"});
    EXPECT_EQ(implementation.Recu, "3 +262 0692");
    // A method the implementation does not give raises the abstract error.
    EXPECT_ANY_THROW(service->ModifierSiteInternet(3, u"x"));
  }
  EXPECT_EQ(appel.Slots, (std::vector<int32_t>{18, 22, 23, 15, 21}));
}

class TEleveHistoriqueEssai final : public TObjetInterfacable, public IServiceEleveHistorique {
 public:
  TEleveHistoriqueEssai() : TObjetInterfacable(false) {}
  void Creer(const Chaine& ANom, const Chaine& APrenom, TDateTime ADateDeNaissance, const Chaine& ANumeroNational,
             uint32_t& ANumeroCree) override {
    Recu = VersUtf8(ANom) + " " + VersUtf8(APrenom) + " " + std::to_string(static_cast<int>(ADateDeNaissance)) + " [" +
           VersUtf8(ANumeroNational) + "]";
    ANumeroCree = 12;
  }
  IPtr<IResultat> SupprimerTableau(TOpenArray<uint32_t> ATableauElevesHistoriques,
                                   TypeOptionOperationTableau AOption) override {
    Numeros.assign(ATableauElevesHistoriques.begin(), ATableauElevesHistoriques.end());
    Recu = std::to_string(static_cast<int>(AOption));
    return nullptr;
  }
  std::string Recu;
  std::vector<uint32_t> Numeros;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TEleveHistoriqueEssai, IServiceEleveHistorique>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

TEST(DescriptionsCoordonnees, EleveHistoriqueParLeStubEtLeDispatcher) {
  DeclarerServicesInterfaces();
  TEleveHistoriqueEssai implementation;
  TAppelServiceEssai appel(DescriptionServiceEleveHistorique, implementation.CommeInterface());
  {
    IPtr<IServiceEleveHistorique> service = appel.Service<IServiceEleveHistorique>();
    uint32_t cree = 0;
    service->Creer(u"Dupont", u"Léa", 39500.0, u"", cree);
    EXPECT_EQ(cree, 12u);
    EXPECT_EQ(implementation.Recu, "Dupont Léa 39500 []");
    EXPECT_EQ(service->SupprimerTableau(std::vector<uint32_t>{7, 3}, OOT_ContinuerSiErreur), nullptr);
    EXPECT_EQ(implementation.Numeros, (std::vector<uint32_t>{7, 3}));
    EXPECT_EQ(implementation.Recu, "1");
    EXPECT_ANY_THROW(service->Supprimer(7));
  }
  EXPECT_EQ(appel.Slots, (std::vector<int32_t>{0, 2, 1}));
}

}  // namespace DescriptionsCoordonneesTest
