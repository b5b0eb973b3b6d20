// The descriptions of the subjects' service and of the forecast alignment
// interfaces its deletion calls: each one's GUID, method count and
// operation list, and every method's parameters, flags and row-number
// translations against expectations written here by hand.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_AlignementMatierePrevisionnel.h"
#include "services/interfaces/ServiceTrv_AlignementPrevisionnel.h"
#include "services/interfaces/ServiceTrv_Matiere.h"
#include "services/interfaces/ServiceTrv_MetaMatiere.h"
#include "services/interfaces/tests/DescriptionsEssai.h"

namespace DescriptionsMatieresTest {

TEST(DescriptionsMatieres, GuidsMethodesEtOperations) {
  DeclarerServicesInterfaces();
  VerifierInterfacesEssai({
      {"IServiceMatiere", DescriptionServiceMatiere, "{EAC648A8-4D88-4286-8112-393EB9E6ED5F}", 22},
      {"IServiceAlignementPrevisionnel", DescriptionServiceAlignementPrevisionnel,
       "{D1563B0E-6D02-40F6-AC66-49BA742A5619}", 9},
      {"IServiceAlignementMatierePrevisionnel", DescriptionServiceAlignementMatierePrevisionnel,
       "{3100640B-FBC0-4FFE-A4FB-39D0AB443B81}", 5},
  });
  // The subjects' declaration is whole: its operations are its methods.
  ASSERT_EQ(static_cast<int32_t>(std::size(IServiceMatiere::cOperations)), DescriptionServiceMatiere.NombreMethodes);
  for (int32_t i = 0; i < DescriptionServiceMatiere.NombreMethodes; ++i)
    EXPECT_EQ(Chaine(IServiceMatiere::cOperations[i]), Chaine(DescriptionServiceMatiere.Methodes[i].Nom)) << i;
  EXPECT_EQ(std::size(IServiceAlignementPrevisionnel::cOperations), 9u);
  EXPECT_EQ(VersUtf8(IServiceAlignementPrevisionnel::cOperations[3]), "ModifierMatiereTableau");
  EXPECT_EQ(std::size(IServiceAlignementMatierePrevisionnel::cOperations), 5u);
  EXPECT_EQ(VersUtf8(IServiceAlignementMatierePrevisionnel::cOperations[4]), "SupprimerTableau");
  EXPECT_EQ(VersUtf8(IServiceMetaMatiere::cOperations[9]), "SupprimerInutilisees");
}

TEST(DescriptionsMatieres, ParametresDrapeauxEtTraductions) {
  DeclarerServicesInterfaces();
  const std::string matiere = "ANumeroMatiere: numero TXiMatiere";
  const std::string tableau = "ATableauMatieres.Elements: numero TXiMatiere";
  const std::string meta = "ANumeroMetaMatiere: numero TXiMetaMatiere";
  const std::string discipline = "ANumeroDiscipline: numero TXiDiscipline";
  const std::string option = "AOption: TypeOptionOperationTableau): IResultat";
  const TDescriptionService& m = DescriptionServiceMatiere;
  VerifierMethodesEssai({
      {m,
       0,
       "CreerSurModele(var AMatiere: TypeMatiere; AAvecInitContraintes: Boolean; out ANumeroCree: Cardinal)",
       {"AMatiere: article TXiMatiere", "ANumeroCree: numero TXiMatiere"}},
      {m,
       1,
       "Creer(const ALibelle: string; const ACode: string; ANumeroMetaMatiere: Cardinal; ACouleur: Integer; "
       "AAvecSousMatieresParDefaut: Boolean; AAvecInitContraintes: Boolean; out ANumeroCree: Cardinal)",
       {meta, "ANumeroCree: numero TXiMatiere"}},
      {m, 2, "ModifierCode(ANumeroMatiere: Cardinal; const ACode: string)", {matiere}},
      {m, 3, "ModifierLibelle(ANumeroMatiere: Cardinal; const ALibelle: string)", {matiere}},
      {m, 4, "ModifierCodeEtLibelle(ANumeroMatiere: Cardinal; const ACode: string; const ALibelle: string)", {matiere}},
      {m, 5, "ModifierLibelleLong(ANumeroMatiere: Cardinal; const ALibelleLong: string)", {matiere}},
      {m, 6, "ModifierCouleur(ANumeroMatiere: Cardinal; ACouleurMatiere: Integer)", {matiere}},
      {m,
       7,
       ("ModifierCouleurTableau(const ATableauMatieres: array of Cardinal; ACouleurMatiere: Integer; " + option).c_str(),
       {tableau}},
      {m, 8, "ModifierEffectifParGroupe(ANumeroMatiere: Cardinal; AEffectifParGroupe: Cardinal)", {matiere}},
      {m,
       9,
       ("ModifierEffectifParGroupeTableau(const ATableauMatieres: array of Cardinal; AEffectifParGroupe: Cardinal; " +
        option)
           .c_str(),
       {tableau}},
      {m, 10, "ModifierDiscipline(ANumeroMatiere: Cardinal; ANumeroDiscipline: Cardinal)", {matiere, discipline}},
      {m,
       11,
       ("ModifierDisciplineTableau(const ATableauMatieres: array of Cardinal; ANumeroDiscipline: Cardinal; " + option)
           .c_str(),
       {tableau, discipline}},
      {m, 12, "ModifierMetaMatiere(ANumeroMatiere: Cardinal; ANumeroMetaMatiere: Cardinal)", {matiere, meta}},
      {m,
       13,
       ("ModifierMetaMatiereTableau(const ATableauMatieres: array of Cardinal; ANumeroMetaMatiere: Cardinal; " + option)
           .c_str(),
       {tableau, meta}},
      {m, 14, "AffecterMetaMatiereParDefaut(ANumeroMatiere: Cardinal; ACouleurAAffecter: Integer)", {matiere}},
      {m, 15, "ModifierEstSpecialite(ANumeroMatiere: Cardinal; AEstSpecialite: Boolean)", {matiere}},
      {m,
       16,
       ("ModifierEstSpecialiteTableau(const ATableauMatieres: array of Cardinal; AEstSpecialite: Boolean; " + option)
           .c_str(),
       {tableau}},
      {m, 17, "ModifierEstLVE(ANumeroMatiere: Cardinal; AEstLVE: Boolean)", {matiere}},
      {m, 18, ("ModifierEstLVETableau(const ATableauMatieres: array of Cardinal; AEstLVE: Boolean; " + option).c_str(),
       {tableau}},
      {m, 19, "Supprimer(ANumeroMatiere: Cardinal)", {matiere}},
      {m, 20, ("SupprimerTableau(const ATableauMatieres: array of Cardinal; " + option).c_str(), {tableau}},
      {m, 21, ("SupprimerToutes(" + option).c_str(), {}},
      {DescriptionServiceMetaMatiere, 9, ("SupprimerInutilisees(" + option).c_str(), {}},
      {DescriptionServiceAlignementPrevisionnel,
       3,
       ("ModifierMatiereTableau(const ATableauAlignementsPrevisionnel: array of Cardinal; ANumeroMatiere: Cardinal; " +
        option)
           .c_str(),
       {"ATableauAlignementsPrevisionnel.Elements: numero TXiAlignementPrevisionnel", matiere}},
      {DescriptionServiceAlignementMatierePrevisionnel,
       4,
       ("SupprimerTableau(const ATableauAlignementsMatierePrevisionnel: array of Cardinal; " + option).c_str(),
       {"ATableauAlignementsMatierePrevisionnel.Elements: numero TXiAlignementMatierePrevisionnel"}},
  });
}

}  // namespace DescriptionsMatieresTest
