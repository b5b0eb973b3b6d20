// The descriptions of the establishments' services (the establishments and
// their integrity question, the establishments of the base, the kinds, the
// operations journal): each one's GUID, method count and operation list,
// every method's parameters, flags and row-number translations against
// expectations written here by hand.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_Etablissement.h"
#include "services/interfaces/ServiceTrv_EtablissementBase.h"
#include "services/interfaces/ServiceTrv_GenreEtablissement.h"
#include "services/interfaces/ServiceTrv_InformationBase.h"
#include "services/interfaces/ServiceTrv_IntegriteEtablissement.h"
#include "services/interfaces/tests/DescriptionsEssai.h"

namespace DescriptionsEtablissementsTest {

TEST(DescriptionsEtablissements, GuidsMethodesEtOperations) {
  DeclarerServicesInterfaces();
  VerifierInterfacesEssai({
      {"IServiceEtablissement", DescriptionServiceEtablissement, "{2C25FF07-E67B-4C56-B771-2F43F28226A6}", 27},
      {"IServiceIntegriteEtablissement", DescriptionServiceIntegriteEtablissement,
       "{8855B2A4-5B74-4EF4-AA0E-1E84C6F020DF}", 1},
      {"IServiceEtablissementBase", DescriptionServiceEtablissementBase, "{DCA30121-CDF0-490C-B863-C402429402F1}", 15},
      {"IServiceGenreEtablissement", DescriptionServiceGenreEtablissement, "{BDABB81C-79A7-4C2A-B9D7-EA5EA7173EA2}", 4},
      {"IServiceInformationBase", DescriptionServiceInformationBase, "{51D72BD2-ACA3-4A1D-9FBD-B98A734D3026}", 6},
  });
  // The declarations are whole: the operation lists are the methods in order.
  const auto verifier = [](const TDescriptionService& ADescription, const auto& AOperations) {
    ASSERT_EQ(static_cast<int32_t>(std::size(AOperations)), ADescription.NombreMethodes);
    for (int32_t i = 0; i < ADescription.NombreMethodes; ++i)
      EXPECT_EQ(Chaine(AOperations[i]), Chaine(ADescription.Methodes[i].Nom)) << i;
  };
  verifier(DescriptionServiceEtablissement, IServiceEtablissement::cOperations);
  verifier(DescriptionServiceIntegriteEtablissement, IServiceIntegriteEtablissement::cOperations);
  verifier(DescriptionServiceEtablissementBase, IServiceEtablissementBase::cOperations);
  verifier(DescriptionServiceGenreEtablissement, IServiceGenreEtablissement::cOperations);
  verifier(DescriptionServiceInformationBase, IServiceInformationBase::cOperations);
}

TEST(DescriptionsEtablissements, ParametresDrapeauxEtTraductions) {
  DeclarerServicesInterfaces();
  const TDescriptionService& e = DescriptionServiceEtablissement;
  const TDescriptionService& i = DescriptionServiceIntegriteEtablissement;
  const TDescriptionService& b = DescriptionServiceEtablissementBase;
  const TDescriptionService& g = DescriptionServiceGenreEtablissement;
  const TDescriptionService& j = DescriptionServiceInformationBase;
  VerifierMethodesEssai({
      {e,
       0,
       "CreerSurModele(var AEtablissement: TypeEtablissement; out ANumeroCree: Cardinal)",
       {"AEtablissement: article TXiEtablissement", "ANumeroCree: numero TXiEtablissement"}},
      {e,
       1,
       "Creer(const ANom: string; const ANumeroRNE: string; AUtilisation: TypeUtilisationsEtablissement; out "
       "ANumeroCree: Cardinal)",
       {"ANumeroCree: numero TXiEtablissement"}},
      {e,
       2,
       "ModifierSurModele(ANumeroEtablissement: Cardinal; const AEtablissement: TypeEtablissement)",
       {"ANumeroEtablissement: numero TXiEtablissement", "AEtablissement: article TXiEtablissement"}},
      {e,
       3,
       "ModifierNom(ANumeroEtablissement: Cardinal; const ANom: string)",
       {"ANumeroEtablissement: numero TXiEtablissement"}},
      {e,
       4,
       "ModifierAbreviation(ANumeroEtablissement: Cardinal; const AAbreviation: string)",
       {"ANumeroEtablissement: numero TXiEtablissement"}},
      {e,
       5,
       "ModifierSigle(ANumeroEtablissement: Cardinal; const ASigle: string)",
       {"ANumeroEtablissement: numero TXiEtablissement"}},
      {e,
       6,
       "ModifierGenreEtablissement(ANumeroEtablissement: Cardinal; ANumeroGenreEtablissement: Cardinal)",
       {"ANumeroEtablissement: numero TXiEtablissement", "ANumeroGenreEtablissement: numero TXiGenreEtablissement"}},
      {e,
       7,
       "ModifierAcademie(ANumeroEtablissement: Cardinal; const AAcademie: string)",
       {"ANumeroEtablissement: numero TXiEtablissement"}},
      {e,
       8,
       "ModifierZone(ANumeroEtablissement: Cardinal; ANumeroZone: Cardinal)",
       {"ANumeroEtablissement: numero TXiEtablissement", "ANumeroZone: numero TXiZone"}},
      {e,
       9,
       "ModifierStatut(ANumeroEtablissement: Cardinal; AStatut: TypeStatutEtablissement)",
       {"ANumeroEtablissement: numero TXiEtablissement"}},
      {e,
       10,
       "ModifierUtilisation(ANumeroEtablissement: Cardinal; AUtilisation: TypeUtilisationsEtablissement)",
       {"ANumeroEtablissement: numero TXiEtablissement"}},
      {e,
       11,
       "ModifierNumeroRNE(ANumeroEtablissement: Cardinal; const ANumeroRNE: string)",
       {"ANumeroEtablissement: numero TXiEtablissement"}},
      {e,
       12,
       "ModifierCoordonnees(ANumeroEtablissement: Cardinal; const ACoordonnees: TypeCoordonneesEtablissement)",
       {"ANumeroEtablissement: numero TXiEtablissement", "ACoordonnees.NumeroVille: numero TXiVille",
        "ACoordonnees.NumeroDepartement: numero TXiDepartement", "ACoordonnees.NumeroPays: numero TXiPays"}},
      {e,
       13,
       "ModifierAdresse1(ANumeroEtablissement: Cardinal; const AAdresse1: string)",
       {"ANumeroEtablissement: numero TXiEtablissement"}},
      {e,
       14,
       "ModifierAdresse2(ANumeroEtablissement: Cardinal; const AAdresse2: string)",
       {"ANumeroEtablissement: numero TXiEtablissement"}},
      {e,
       15,
       "ModifierAdresse3(ANumeroEtablissement: Cardinal; const AAdresse3: string)",
       {"ANumeroEtablissement: numero TXiEtablissement"}},
      {e,
       16,
       "ModifierAdresse4(ANumeroEtablissement: Cardinal; const AAdresse4: string)",
       {"ANumeroEtablissement: numero TXiEtablissement"}},
      {e,
       17,
       "ModifierCodePostal(ANumeroEtablissement: Cardinal; const ACodePostal: string)",
       {"ANumeroEtablissement: numero TXiEtablissement"}},
      {e,
       18,
       "ModifierVille(ANumeroEtablissement: Cardinal; ANumeroVille: Cardinal)",
       {"ANumeroEtablissement: numero TXiEtablissement", "ANumeroVille: numero TXiVille"}},
      {e,
       19,
       "ModifierDepartement(ANumeroEtablissement: Cardinal; ANumeroDepartement: Cardinal)",
       {"ANumeroEtablissement: numero TXiEtablissement", "ANumeroDepartement: numero TXiDepartement"}},
      {e,
       20,
       "ModifierPays(ANumeroEtablissement: Cardinal; ANumeroPays: Cardinal)",
       {"ANumeroEtablissement: numero TXiEtablissement", "ANumeroPays: numero TXiPays"}},
      {e,
       21,
       "ModifierTelSecretariat(ANumeroEtablissement: Cardinal; const ATelephoneSecretariat: string)",
       {"ANumeroEtablissement: numero TXiEtablissement"}},
      {e,
       22,
       "ModifierTelScolarite(ANumeroEtablissement: Cardinal; const ATelephoneScolarite: string)",
       {"ANumeroEtablissement: numero TXiEtablissement"}},
      {e,
       23,
       "ModifierFax(ANumeroEtablissement: Cardinal; const AFax: string)",
       {"ANumeroEtablissement: numero TXiEtablissement"}},
      {e,
       24,
       "ModifierEmail(ANumeroEtablissement: Cardinal; const AEmail: string; ACorrDefautEmailAutorise: Boolean)",
       {"ANumeroEtablissement: numero TXiEtablissement"}},
      {e,
       25,
       "ModifierSiteInternet(ANumeroEtablissement: Cardinal; const ASiteInternet: string)",
       {"ANumeroEtablissement: numero TXiEtablissement"}},
      {e, 26, "Supprimer(ANumeroEtablissement: Cardinal)", {"ANumeroEtablissement: numero TXiEtablissement"}},
      {i,
       0,
       "EstSupprimable(ANumeroEtablissement: Cardinal; out AReferenceParEleves: Boolean): Boolean",
       {"ANumeroEtablissement: numero TXiEtablissement"}},
      {b,
       0,
       "Creer(ARang: TypeRangEtablissement; const ANom: string; const ANumeroRNE: string; out ANumeroCree: Cardinal)",
       {"ANumeroCree: numero TXiEtablissementBase"}},
      {b,
       1,
       "ModifierRang(ANumeroEtablissementBase: Cardinal; ARang: TypeRangEtablissement)",
       {"ANumeroEtablissementBase: numero TXiEtablissementBase"}},
      {b,
       2,
       "ModifierSensible(ANumeroEtablissementBase: Cardinal; ASensible: Boolean)",
       {"ANumeroEtablissementBase: numero TXiEtablissementBase"}},
      {b,
       3,
       "ModifierNumeroRNESconet(ANumeroEtablissementBase: Cardinal; const ANumeroRNESconet: string)",
       {"ANumeroEtablissementBase: numero TXiEtablissementBase"}},
      {b,
       4,
       "ModifierDateFichiersSconet(ANumeroEtablissementBase: Cardinal; ADateFichiersSconet: TDateTime)",
       {"ANumeroEtablissementBase: numero TXiEtablissementBase"}},
      {b,
       5,
       "ModifierAnneeScolaireSconet(ANumeroEtablissementBase: Cardinal; AAnneeScolaireSconet: Integer)",
       {"ANumeroEtablissementBase: numero TXiEtablissementBase"}},
      {b,
       6,
       "ModifierOrigineConstruction(ANumeroEtablissementBase: Cardinal; AOrigineConstruction: TypeOrigineConstruction)",
       {"ANumeroEtablissementBase: numero TXiEtablissementBase"}},
      {b,
       7,
       "ModifierOrigineConstructionTableau(const ATableauEtablissements: array of Cardinal; AOrigineConstruction: "
       "TypeOrigineConstruction; AOption: TypeOptionOperationTableau): IResultat",
       {"ATableauEtablissements.Elements: numero TXiEtablissementBase"}},
      {b,
       8,
       "ModifierCheminExportViraMel(ANumeroEtablissementBase: Cardinal; const AChemin: string)",
       {"ANumeroEtablissementBase: numero TXiEtablissementBase"}},
      {b,
       9,
       "ModifierNumeroHebergement(ANumeroEtablissementBase: Cardinal; const ANumeroHebergement: string)",
       {"ANumeroEtablissementBase: numero TXiEtablissementBase"}},
      {b,
       10,
       "ModifierCheminExportSocleEnt(ANumeroEtablissementBase: Cardinal; const AChemin: string)",
       {"ANumeroEtablissementBase: numero TXiEtablissementBase"}},
      {b,
       11,
       "ModifierEtablissement(ANumeroEtablissementBase: Cardinal; ANumeroEtablissement: Cardinal)",
       {"ANumeroEtablissementBase: numero TXiEtablissementBase", "ANumeroEtablissement: numero TXiEtablissement"}},
      {b,
       12,
       "ModifierEnteteParDefaut(ANumeroEtablissementBase: Cardinal; ANumeroEntete: Cardinal)",
       {"ANumeroEtablissementBase: numero TXiEtablissementBase", "ANumeroEntete: numero TXiEntete"}},
      {b,
       13,
       "ModifierEnteteParDefautTableau(const ATableauEtablissementsBase: array of Cardinal; ANumeroEntete: Cardinal; "
       "AOption: TypeOptionOperationTableau): IResultat",
       {"ATableauEtablissementsBase.Elements: numero TXiEtablissementBase", "ANumeroEntete: numero TXiEntete"}},
      {b,
       14,
       "Supprimer(ANumeroEtablissementBase: Cardinal)",
       {"ANumeroEtablissementBase: numero TXiEtablissementBase"}},
      {g,
       0,
       "CreerSurModele(var AGenreEtablissement: TypeGenreEtablissement; out ANumeroCree: Cardinal)",
       {"AGenreEtablissement: article TXiGenreEtablissement", "ANumeroCree: numero TXiGenreEtablissement"}},
      {g, 1, "Creer(const ALibelle: string; out ANumeroCree: Cardinal)", {"ANumeroCree: numero TXiGenreEtablissement"}},
      {g,
       2,
       "ModifierLibelle(ANumeroGenreEtablissement: Cardinal; const ALibelle: string)",
       {"ANumeroGenreEtablissement: numero TXiGenreEtablissement"}},
      {g,
       3,
       "Supprimer(ANumeroGenreEtablissement: Cardinal)",
       {"ANumeroGenreEtablissement: numero TXiGenreEtablissement"}},
      {j,
       0,
       "CreerSurModele(var AInformationBase: TypeInformationBase; AVraimentSurModele: Boolean; out ANumeroCree: "
       "Cardinal)",
       {"AInformationBase: article TXiInformationBase", "ANumeroCree: numero TXiInformationBase"}},
      {j,
       1,
       "Creer(AOperation: TypeInfoBaseOperation; out ANumeroCree: Cardinal)",
       {"ANumeroCree: numero TXiInformationBase"}},
      {j,
       2,
       "ModifierResultatOperation(ANumeroInformationBase: Cardinal; AResultatOperation: TypeInfoBaseResultatOperation)",
       {"ANumeroInformationBase: numero TXiInformationBase"}},
      {j, 3, "Supprimer(ANumeroInformationBase: Cardinal)", {"ANumeroInformationBase: numero TXiInformationBase"}},
      {j,
       4,
       "SupprimerTableau(const ATableauInformationsBase: array of Cardinal; AOption: TypeOptionOperationTableau): "
       "IResultat",
       {"ATableauInformationsBase.Elements: numero TXiInformationBase"}},
      {j, 5, "SupprimerToutes(AOption: TypeOptionOperationTableau): IResultat", {}},
  });
}

}  // namespace DescriptionsEtablissementsTest
