// The descriptions of the medical information's and the medical acts'
// services, made whole, and of the infirmary visits' act change the acts
// call: GUIDs, method counts, operation lists, every method's parameters,
// flags and row translations, against expectations written here by hand.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_ActeMedical.h"
#include "services/interfaces/ServiceTrv_InfoMedicale.h"
#include "services/interfaces/ServiceTrv_PassageInfirmerie.h"
#include "services/interfaces/tests/DescriptionsEssai.h"

namespace DescriptionsMedicauxTest {

// Whole declarations: their operations are their methods, in order.
template <class I>
void VerifierOperationsEntieres(const TDescriptionService& ADescription) {
  ASSERT_EQ(static_cast<int32_t>(std::size(I::cOperations)), ADescription.NombreMethodes);
  for (int32_t i = 0; i < ADescription.NombreMethodes; ++i)
    EXPECT_EQ(Chaine(I::cOperations[i]), Chaine(ADescription.Methodes[i].Nom)) << i;
}

TEST(DescriptionsMedicaux, GuidsMethodesEtOperations) {
  DeclarerServicesInterfaces();
  VerifierInterfacesEssai({
      {"IServiceInfoMedicale", DescriptionServiceInfoMedicale, "{9DF9A06B-7F7D-4D9B-BE3E-2FBDC0C4926B}", 7},
      {"IServiceActeMedical", DescriptionServiceActeMedical, "{11841725-73C1-47B6-9A9A-9FC2699F764A}", 5},
      {"IServicePassageInfirmerie", DescriptionServicePassageInfirmerie, "{408EE788-3CBC-4EEB-AFE6-67F57C9269AC}", 12},
  });
  VerifierOperationsEntieres<IServiceInfoMedicale>(DescriptionServiceInfoMedicale);
  VerifierOperationsEntieres<IServiceActeMedical>(DescriptionServiceActeMedical);
  VerifierOperationsEntieres<IServicePassageInfirmerie>(DescriptionServicePassageInfirmerie);
  EXPECT_EQ(VersUtf8(IServicePassageInfirmerie::cOperations[7]), "ModifierActeMedical");
}

TEST(DescriptionsMedicaux, ParametresDrapeauxEtTraductions) {
  DeclarerServicesInterfaces();
  const TDescriptionService& i = DescriptionServiceInfoMedicale;
  const TDescriptionService& a = DescriptionServiceActeMedical;
  const std::string info = "ANumeroInfoMedicale: numero TXiInfoMedicale";
  const std::string acte = "ANumeroActeMedical: numero TXiActeMedical";
  VerifierMethodesEssai({
      {i,
       0,
       "CreerSurModele(var AInfoMedicale: TypeInfoMedicale; out ANumeroCree: Cardinal)",
       {"AInfoMedicale: article TXiInfoMedicale", "ANumeroCree: numero TXiInfoMedicale"}},
      {i,
       1,
       "Creer(ATypeInfo: TypeGenreInfoMedicale; const ALibelle: string; AAlimentaire: Boolean; out ANumeroCree: "
       "Cardinal)",
       {"ANumeroCree: numero TXiInfoMedicale"}},
      {i, 2, "ModifierLibelle(ANumeroInfoMedicale: Cardinal; const ALibelle: string)", {info}},
      {i,
       3,
       "ModifierOrigineCreation(ANumeroInfoMedicale: Cardinal; AOrigineCreation: TypeOrigineCreationInfoMedicale)",
       {info}},
      {i, 4, "ModifierAlimentaire(ANumeroInfoMedicale: Cardinal; AAlimentaire: Boolean)", {info}},
      {i, 5, "Supprimer(ANumeroInfoMedicale: Cardinal)", {info}},
      {i,
       6,
       "SupprimerTableau(const ATableauInfosMedicales: array of Cardinal; AOption: TypeOptionOperationTableau): "
       "IResultat",
       {"ATableauInfosMedicales.Elements: numero TXiInfoMedicale"}},
      {a,
       0,
       "CreerSurModele(var AActeMedical: TypeActeMedical; out ANumeroCree: Cardinal)",
       {"AActeMedical: article TXiActeMedical", "ANumeroCree: numero TXiActeMedical"}},
      {a, 1, "Creer(const ALibelle: string; out ANumeroCree: Cardinal)", {"ANumeroCree: numero TXiActeMedical"}},
      {a, 2, "ModifierLibelle(ANumeroActeMedical: Cardinal; const ALibelle: string)", {acte}},
      {a, 3, "Supprimer(ANumeroActeMedical: Cardinal)", {acte}},
      {a,
       4,
       "SupprimerTableau(const ATableauActesMedicals: array of Cardinal; AOption: TypeOptionOperationTableau): "
       "IResultat",
       {"ATableauActesMedicals.Elements: numero TXiActeMedical"}},
      {DescriptionServicePassageInfirmerie,
       7,
       "ModifierActeMedical(ANumeroPassageInfirmerie: Cardinal; ANumeroActeMedical: Cardinal)",
       {"ANumeroPassageInfirmerie: numero TXiPassageInfirmerie", acte}},
  });
}

}  // namespace DescriptionsMedicauxTest
