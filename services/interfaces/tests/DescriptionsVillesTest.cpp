// The descriptions of the towns' and departments' services and of the
// towns' integrity interface: each one's GUID, method count and operation
// list, every method's parameters, flags and row-number translations
// against expectations written here by hand, and calls through the
// generated stubs that reach an implementation through the dispatchers,
// records and out parameters both ways.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_Departement.h"
#include "services/interfaces/ServiceTrv_Ville.h"
#include "services/interfaces/tests/AppelServiceEssai.h"
#include "services/interfaces/tests/DescriptionsEssai.h"

namespace DescriptionsVillesTest {

TEST(DescriptionsVilles, GuidsMethodesEtOperations) {
  DeclarerServicesInterfaces();
  VerifierInterfacesEssai({
      {"IServiceVille", DescriptionServiceVille, "{EBB30121-CDF0-490C-B863-C402429402F1}", 6},
      {"IServiceIntegriteVille", DescriptionServiceIntegriteVille, "{E33DDAB6-B04F-493B-AEC5-C64233D44A81}", 1},
      {"IServiceDepartement", DescriptionServiceDepartement, "{16BA345A-69ED-4D14-A3E9-47898F34C081}", 7},
  });
  // The declarations are whole: the operation lists are the methods in order.
  const auto verifier = [](const TDescriptionService& ADescription, const auto& AOperations) {
    ASSERT_EQ(static_cast<int32_t>(std::size(AOperations)), ADescription.NombreMethodes);
    for (int32_t i = 0; i < ADescription.NombreMethodes; ++i)
      EXPECT_EQ(Chaine(AOperations[i]), Chaine(ADescription.Methodes[i].Nom)) << i;
  };
  verifier(DescriptionServiceVille, IServiceVille::cOperations);
  verifier(DescriptionServiceIntegriteVille, IServiceIntegriteVille::cOperations);
  verifier(DescriptionServiceDepartement, IServiceDepartement::cOperations);
}

TEST(DescriptionsVilles, ParametresDrapeauxEtTraductions) {
  DeclarerServicesInterfaces();
  const std::string ville = "ANumeroVille: numero TXiVille";
  const std::string departement = "ANumeroDepartement: numero TXiDepartement";
  const TDescriptionService& v = DescriptionServiceVille;
  const TDescriptionService& d = DescriptionServiceDepartement;
  VerifierMethodesEssai({
      {v,
       0,
       "CreerSurModele(var AVille: TypeVille; out ANumeroCree: Cardinal)",
       {"AVille: article TXiVille", "ANumeroCree: numero TXiVille"}},
      {v,
       1,
       "Creer(const ALibelle: string; ANumeroDepartement: Cardinal; out ANumeroCree: Cardinal)",
       {departement, "ANumeroCree: numero TXiVille"}},
      {v, 2, "ModifierLibelle(ANumeroVille: Cardinal; const ALibelle: string)", {ville}},
      {v, 3, "ModifierDepartement(ANumeroVille: Cardinal; ANumeroDepartement: Cardinal)", {ville, departement}},
      {v, 4, "ModifierCodeCommuneInsee(ANumeroVille: Cardinal; const ACodeCommuneInsee: string)", {ville}},
      {v, 5, "Supprimer(ANumeroVille: Cardinal)", {ville}},
      {DescriptionServiceIntegriteVille,
       0,
       "CompterReferences(ANumeroVille: Cardinal; out ANbElevesNes: Cardinal; out ANbElevesGEPNes: Cardinal; out "
       "ANbCoordonneesMemoire: Cardinal; out ANbEleves: Cardinal; out ANbResponsables: Cardinal; out "
       "ANbProfesseurs: Cardinal; out ANbPersonnels: Cardinal; out ANbInspecteurs: Cardinal; out "
       "ANbEtablissements: Cardinal): Boolean",
       {ville}},
      {d,
       0,
       "CreerSurModele(var ADepartement: TypeDepartement; out ANumeroCree: Cardinal)",
       {"ADepartement: article TXiDepartement", "ANumeroCree: numero TXiDepartement"}},
      {d,
       1,
       "Creer(const ACode: string; const ALibelle: string; out ANumeroCree: Cardinal)",
       {"ANumeroCree: numero TXiDepartement"}},
      {d,
       2,
       "Modifier(ANumeroDepartement: Cardinal; var ADepartement: TypeDepartement)",
       {departement, "ADepartement: article TXiDepartement"}},
      {d, 3, "ModifierCode(ANumeroDepartement: Cardinal; const ACode: string)", {departement}},
      {d, 4, "ModifierLibelle(ANumeroDepartement: Cardinal; const ALibelle: string)", {departement}},
      {d, 5, "Supprimer(ANumeroDepartement: Cardinal)", {departement}},
      {d,
       6,
       "SupprimerTableau(const ATableauDepartements: array of Cardinal; AOption: TypeOptionOperationTableau): "
       "IResultat",
       {"ATableauDepartements.Elements: numero TXiDepartement"}},
  });
}

// Records what the dispatcher hands it, for both interfaces of the towns.
class TVillesEssai final : public TObjetInterfacable, public IServiceVille, public IServiceIntegriteVille {
 public:
  TVillesEssai() : TObjetInterfacable(false) {}
  void CreerSurModele(TypeVille& AVille, uint32_t& ANumeroCree) override {
    Recu = VersUtf8(AVille.Libelle) + " " + std::to_string(AVille.NumeroDepartement);
    AVille.Ident = 41;
    ANumeroCree = 7;
  }
  void Creer(const Chaine& ALibelle, uint32_t ANumeroDepartement, uint32_t& ANumeroCree) override {
    Recu = "[" + VersUtf8(ALibelle) + "] " + std::to_string(ANumeroDepartement);
    ANumeroCree = 8;
  }
  void Supprimer(uint32_t ANumeroVille) override { Recu = std::to_string(ANumeroVille); }
  bool CompterReferences(uint32_t ANumeroVille, uint32_t& ANbElevesNes, uint32_t& ANbElevesGEPNes,
                         uint32_t& ANbCoordonneesMemoire, uint32_t& ANbEleves, uint32_t& ANbResponsables,
                         uint32_t& ANbProfesseurs, uint32_t& ANbPersonnels, uint32_t& ANbInspecteurs,
                         uint32_t& ANbEtablissements) override {
    Recu = std::to_string(ANumeroVille);
    ANbElevesNes = 1;
    ANbElevesGEPNes = 2;
    ANbCoordonneesMemoire = 3;
    ANbEleves = 4;
    ANbResponsables = 5;
    ANbProfesseurs = 6;
    ANbPersonnels = 7;
    ANbInspecteurs = 8;
    ANbEtablissements = 9;
    return ANumeroVille == 3;
  }
  std::string Recu;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TVillesEssai, IServiceVille, IServiceIntegriteVille>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

TEST(DescriptionsVilles, VilleParLeStubEtLeDispatcher) {
  DeclarerServicesInterfaces();
  TVillesEssai implementation;
  TAppelServiceEssai appel(DescriptionServiceVille, implementation.CommeInterface());
  {
    IPtr<IServiceVille> service = appel.Service<IServiceVille>();
    TypeVille ville{0, u"Quimper", 4, u"29232"};
    uint32_t cree = 0;
    service->CreerSurModele(ville, cree);
    EXPECT_EQ(implementation.Recu, "Quimper 4");
    // The record is var: the callee's change comes back.
    EXPECT_EQ(ville.Ident, 41u);
    EXPECT_EQ(cree, 7u);
    service->Creer(u"  ", 0, cree);
    EXPECT_EQ(implementation.Recu, "[  ] 0");
    EXPECT_EQ(cree, 8u);
    service->Supprimer(12);
    EXPECT_EQ(implementation.Recu, "12");
    // A method the implementation does not give raises the abstract error.
    EXPECT_ANY_THROW(service->ModifierLibelle(3, u"x"));
  }
  EXPECT_EQ(appel.Slots, (std::vector<int32_t>{0, 1, 5, 2}));
}

TEST(DescriptionsVilles, CompterReferencesRendLesNeufComptes) {
  DeclarerServicesInterfaces();
  TVillesEssai implementation;
  TAppelServiceEssai appel(DescriptionServiceIntegriteVille, implementation.CommeInterface());
  {
    IPtr<IServiceIntegriteVille> service = appel.Service<IServiceIntegriteVille>();
    uint32_t n[9] = {};
    EXPECT_TRUE(service->CompterReferences(3, n[0], n[1], n[2], n[3], n[4], n[5], n[6], n[7], n[8]));
    EXPECT_EQ(std::vector<uint32_t>(std::begin(n), std::end(n)), (std::vector<uint32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_FALSE(service->CompterReferences(4, n[0], n[1], n[2], n[3], n[4], n[5], n[6], n[7], n[8]));
    EXPECT_EQ(implementation.Recu, "4");
  }
  EXPECT_EQ(appel.Slots, (std::vector<int32_t>{0, 0}));
}

}  // namespace DescriptionsVillesTest
