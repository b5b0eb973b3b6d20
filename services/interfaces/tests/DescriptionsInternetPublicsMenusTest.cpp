// The service interfaces of the publics of the web's news items and agenda
// events and of the canteen's menus: each one's GUID, method count and
// getter, its methods in slot order (its whole list of operations), against
// expectations written here by hand; the signatures and translations of
// the telling methods (members whose table the genre chooses, alone and in
// arrays, whole rows, arrays of dishes); calls through the generated stubs
// and back through the dispatchers for the types only these interfaces
// pass (a course of dish, a meal's date, name and flag).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "datacore/ListeProxiesServicesInvocables.h"
#include "platform/Exceptions.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_InternetAliment.h"
#include "services/interfaces/ServiceTrv_InternetRelationActualitePublic.h"
#include "services/interfaces/ServiceTrv_InternetRelationEvenementPublic.h"
#include "services/interfaces/ServiceTrv_InternetRelationRepasAliment.h"
#include "services/interfaces/ServiceTrv_InternetRepas.h"
#include "services/interfaces/tests/AppelServiceEssai.h"
#include "services/interfaces/tests/DescriptionsEssai.h"

namespace DescriptionsInternetPublicsMenusTest {

struct TCasInterface {
  const char* Nom;
  const TDescriptionService& Description;
  const char* Guid;
  int32_t NombreMethodes;
  // Every method, in slot order.
  const char* Methodes;
  // The declaration's list of operations.
  std::string Operations;
};

TEST(DescriptionsInternetPublicsMenus, GuidsEtMethodes) {
  DeclarerServicesInterfaces();
  const TCasInterface cas[] = {
      {"IServiceInternetRelationActualitePublic", DescriptionServiceInternetRelationActualitePublic,
       "{DAFDF9D5-700A-4EBE-90BE-936260E3E400}", 6,
       "CreerSurModele, AjouterPublicAActualite, AjouterTableauPublicsAActualite, ModifierActualiteLu, Supprimer, "
       "SupprimerTableau",
       NomsOperationsEssai<IServiceInternetRelationActualitePublic>()},
      {"IServiceInternetRelationEvenementPublic", DescriptionServiceInternetRelationEvenementPublic,
       "{DE5E72F2-E631-4DB4-91A1-F2E24293B957}", 5,
       "CreerSurModele, AjouterPublicAEvenement, AjouterTableauPublicsAEvenement, Supprimer, SupprimerTableau",
       NomsOperationsEssai<IServiceInternetRelationEvenementPublic>()},
      {"IServiceInternetRepas", DescriptionServiceInternetRepas, "{9A714FA5-B16D-4D81-99A9-C9D89A2AEBC2}", 6,
       "CreerSurModele, Creer, ModifierDate, ModifierNom, ModifierPublie, Supprimer",
       NomsOperationsEssai<IServiceInternetRepas>()},
      {"IServiceInternetAliment", DescriptionServiceInternetAliment, "{0E99FE23-D6B9-466E-B48B-FFE06BD11CB4}", 4,
       "CreerSurModele, Creer, ModifierNom, Supprimer", NomsOperationsEssai<IServiceInternetAliment>()},
      {"IServiceInternetRelationRepasAliment", DescriptionServiceInternetRelationRepasAliment,
       "{824A86E6-48B2-42E9-A2FE-A02D7143FD7B}", 5,
       "CreerSurModele, AjouterRelationAlimentAuRepas, AjouterTableauRelationAlimentAuRepas, Supprimer, "
       "SupprimerTableauRelationAlimentDuRepas",
       NomsOperationsEssai<IServiceInternetRelationRepasAliment>()},
  };
  for (const TCasInterface& c : cas) {
    VerifierInterfaceEssai(c.Nom, c.Description, c.Guid, c.NombreMethodes);
    EXPECT_EQ(NomsMethodesEssai(c.Description), c.Methodes) << c.Nom;
    // Each declaration is whole: its operations are its methods.
    EXPECT_EQ(c.Operations, c.Methodes) << c.Nom;
  }
}

// Each getter refuses a list without its service, naming the GUID it looked
// for, and gives the object a list holds (the services' tests reach their
// services through the same getters).
TEST(DescriptionsInternetPublicsMenus, Getters) {
  VerifierGetterEssai<IServiceInternetRelationActualitePublic,
                      &ServiceTrv_InternetRelationActualitePublic::ServiceInternetRelationActualitePublic>(
      DescriptionServiceInternetRelationActualitePublic, "{DAFDF9D5-700A-4EBE-90BE-936260E3E400}");
  VerifierGetterEssai<IServiceInternetRelationEvenementPublic,
                      &ServiceTrv_InternetRelationEvenementPublic::ServiceInternetRelationEvenementPublic>(
      DescriptionServiceInternetRelationEvenementPublic, "{DE5E72F2-E631-4DB4-91A1-F2E24293B957}");
  VerifierGetterEssai<IServiceInternetRepas, &ServiceTrv_InternetRepas::ServiceInternetRepas>(
      DescriptionServiceInternetRepas, "{9A714FA5-B16D-4D81-99A9-C9D89A2AEBC2}");
  VerifierGetterEssai<IServiceInternetAliment, &ServiceTrv_InternetAliment::ServiceInternetAliment>(
      DescriptionServiceInternetAliment, "{0E99FE23-D6B9-466E-B48B-FFE06BD11CB4}");
  VerifierGetterEssai<IServiceInternetRelationRepasAliment,
                      &ServiceTrv_InternetRelationRepasAliment::ServiceInternetRelationRepasAliment>(
      DescriptionServiceInternetRelationRepasAliment, "{824A86E6-48B2-42E9-A2FE-A02D7143FD7B}");
}

// The tables of the members of a public, in the order of its genres.
#define MK_PUBLICS                                                                                              \
  "TXiClasse, TXiGroupe, TXiProfesseur, TXiResponsable, TXiEleve, TXiMaitreDeStage, TXiInspecteurPedagogique, " \
  "TXiPersonnel"

TEST(DescriptionsInternetPublicsMenus, MethodesDecrites) {
  VerifierMethodesEssai({
      {DescriptionServiceInternetRelationActualitePublic,
       0,
       "CreerSurModele(var AInternetRelationActualitePublic: TypeInternetRelationActualitePublic; out ANumeroCree: "
       "Cardinal)",
       {"AInternetRelationActualitePublic: article TXiInternetRelationActualitePublic",
        "ANumeroCree: numero TXiInternetRelationActualitePublic"}},
      {DescriptionServiceInternetRelationActualitePublic,
       2,
       "AjouterTableauPublicsAActualite(AGenrePublic: TypeGenreInternetPublic; const ATableauPublics: array of "
       "Cardinal; ANumeroInternetActualite: Cardinal; AOption: TypeOptionOperationTableau): IResultat",
       {"ATableauPublics.Elements: numero-genre AGenrePublic " MK_PUBLICS,
        "ANumeroInternetActualite: numero TXiInternetInfosDiverses"}},
      {DescriptionServiceInternetRelationActualitePublic,
       3,
       "ModifierActualiteLu(ANumeroInternetRelationActualitePublic: Cardinal; AActualiteLu: Boolean)",
       {"ANumeroInternetRelationActualitePublic: numero TXiInternetRelationActualitePublic"}},
      {DescriptionServiceInternetRelationActualitePublic,
       4,
       "Supprimer(ANumeroInternetRelationActualitePublic: Cardinal)",
       {"ANumeroInternetRelationActualitePublic: numero TXiInternetRelationActualitePublic"}},
      {DescriptionServiceInternetRelationEvenementPublic,
       0,
       "CreerSurModele(var AInternetRelationEvenementPublic: TypeInternetRelationEvenementPublic; out ANumeroCree: "
       "Cardinal)",
       {"AInternetRelationEvenementPublic: article TXiInternetRelationEvenementPublic",
        "ANumeroCree: numero TXiInternetRelationEvenementPublic"}},
      {DescriptionServiceInternetRelationEvenementPublic,
       1,
       "AjouterPublicAEvenement(AGenrePublic: TypeGenreInternetPublic; ANumeroPublic: Cardinal; "
       "ANumeroInternetEvenement: Cardinal; out ANumeroCree: Cardinal)",
       {"ANumeroCree: numero TXiInternetRelationEvenementPublic",
        "ANumeroInternetEvenement: numero TXiInternetEvenement",
        "ANumeroPublic: numero-genre AGenrePublic " MK_PUBLICS}},
      {DescriptionServiceInternetRelationEvenementPublic,
       2,
       "AjouterTableauPublicsAEvenement(AGenrePublic: TypeGenreInternetPublic; const ATableauPublics: array of "
       "Cardinal; ANumeroInternetEvenement: Cardinal; AOption: TypeOptionOperationTableau): IResultat",
       {"ANumeroInternetEvenement: numero TXiInternetEvenement",
        "ATableauPublics.Elements: numero-genre AGenrePublic " MK_PUBLICS}},
      {DescriptionServiceInternetRelationEvenementPublic,
       3,
       "Supprimer(ANumeroInternetRelationEvenementPublic: Cardinal)",
       {"ANumeroInternetRelationEvenementPublic: numero TXiInternetRelationEvenementPublic"}},
      {DescriptionServiceInternetRepas,
       0,
       "CreerSurModele(var AInternetRepas: TypeInternetRepas; out ANumeroCree: Cardinal)",
       {"AInternetRepas: article TXiInternetRepas", "ANumeroCree: numero TXiInternetRepas"}},
      {DescriptionServiceInternetRepas,
       1,
       "Creer(ADate: TDateTime; const ANom: string; APublie: Boolean; out ANumeroCree: Cardinal)",
       {"ANumeroCree: numero TXiInternetRepas"}},
      {DescriptionServiceInternetRepas,
       2,
       "ModifierDate(ANumeroInternetRepas: Cardinal; ADate: TDateTime)",
       {"ANumeroInternetRepas: numero TXiInternetRepas"}},
      {DescriptionServiceInternetRepas,
       5,
       "Supprimer(ANumeroInternetRepas: Cardinal)",
       {"ANumeroInternetRepas: numero TXiInternetRepas"}},
      {DescriptionServiceInternetAliment,
       1,
       "Creer(const ANom: string; APlat: TypeGenrePlat; out ANumeroCree: Cardinal)",
       {"ANumeroCree: numero TXiInternetAliment"}},
      {DescriptionServiceInternetAliment,
       2,
       "ModifierNom(ANumeroInternetAliment: Cardinal; const ANom: string)",
       {"ANumeroInternetAliment: numero TXiInternetAliment"}},
      {DescriptionServiceInternetRelationRepasAliment,
       1,
       "AjouterRelationAlimentAuRepas(ANumeroInternetAliment: Cardinal; ANumeroInternetRepas: Cardinal; out "
       "ANumeroCree: Cardinal)",
       {"ANumeroInternetAliment: numero TXiInternetAliment", "ANumeroInternetRepas: numero TXiInternetRepas",
        "ANumeroCree: numero TXiInternetRelationRepasAliment"}},
      {DescriptionServiceInternetRelationRepasAliment,
       2,
       "AjouterTableauRelationAlimentAuRepas(const ATableauInternetAliments: array of Cardinal; "
       "ANumeroInternetRepas: Cardinal; AOption: TypeOptionOperationTableau): IResultat",
       {"ATableauInternetAliments.Elements: numero TXiInternetAliment",
        "ANumeroInternetRepas: numero TXiInternetRepas"}},
      {DescriptionServiceInternetRelationRepasAliment,
       4,
       "SupprimerTableauRelationAlimentDuRepas(const ATableauRelations: array of Cardinal; AOption: "
       "TypeOptionOperationTableau): IResultat",
       {"ATableauRelations.Elements: numero TXiInternetRelationRepasAliment"}},
  });
}

#undef MK_PUBLICS

// ---- calls through the stubs

class TMenusEssai final : public TObjetInterfacable, public IServiceInternetRepas, public IServiceInternetAliment {
 public:
  TMenusEssai() : TObjetInterfacable(true) {}
  void Creer(TDateTime ADate, const Chaine& ANom, bool APublie, uint32_t& ANumeroCree) override {
    Journal.push_back("Repas.Creer(" + std::to_string(ADate) + "," + VersUtf8(ANom) + "," + std::to_string(APublie) +
                      ")");
    ANumeroCree = 12;
  }
  void Creer(const Chaine& ANom, TypeGenrePlat APlat, uint32_t& ANumeroCree) override {
    Journal.push_back("Aliment.Creer(" + VersUtf8(ANom) + "," + std::to_string(static_cast<int>(APlat)) + ")");
    ANumeroCree = 13;
  }
  void ModifierPublie(uint32_t ANumeroInternetRepas, bool APublie) override {
    Journal.push_back("Repas.ModifierPublie(" + std::to_string(ANumeroInternetRepas) + "," + std::to_string(APublie) +
                      ")");
  }
  std::vector<std::string> Journal;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TMenusEssai, IServiceInternetRepas, IServiceInternetAliment>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

TEST(DescriptionsInternetPublicsMenus, MenusParLeStub) {
  IPtr<TMenusEssai> implementation(new TMenusEssai);
  TAppelServiceEssai appelRepas(DescriptionServiceInternetRepas, implementation->CommeInterface());
  IPtr<IServiceInternetRepas> repas = appelRepas.Service<IServiceInternetRepas>();
  uint32_t cree = 0;
  repas->Creer(46100.5, u"Dîner", true, cree);
  EXPECT_EQ(cree, 12u);
  repas->ModifierPublie(4, false);

  TAppelServiceEssai appelAliments(DescriptionServiceInternetAliment, implementation->CommeInterface());
  IPtr<IServiceInternetAliment> aliments = appelAliments.Service<IServiceInternetAliment>();
  aliments->Creer(u"Tarte", TypeGenrePlat::Dessert, cree);
  EXPECT_EQ(cree, 13u);
  EXPECT_EQ(implementation->Journal, (std::vector<std::string>{"Repas.Creer(" + std::to_string(46100.5) + ",Dîner,1)",
                                                               "Repas.ModifierPublie(4,0)", "Aliment.Creer(Tarte,4)"}));
  EXPECT_EQ(appelRepas.Slots, (std::vector<int32_t>{1, 4}));
  EXPECT_EQ(appelAliments.Slots, (std::vector<int32_t>{1}));
  // A method the implementation does not give raises the abstract-operation
  // error back to the caller.
  EXPECT_THROW(aliments->ModifierNom(2, u"Flan"), Exception);
}

}  // namespace DescriptionsInternetPublicsMenusTest
