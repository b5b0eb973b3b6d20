// The interfaces of the alternations (the school's and the administrative
// import's), of the course labels and titles, and the array deletion of
// the calendar links an alternation's deletion calls: each one's GUID, its
// methods in slot order, their parameters and translations against
// expectations written here by hand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_Alternance.h"
#include "services/interfaces/ServiceTrv_AlternanceGEP.h"
#include "services/interfaces/ServiceTrv_EtiquetteCours.h"
#include "services/interfaces/ServiceTrv_LibelleCours.h"
#include "services/interfaces/ServiceTrv_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "services/interfaces/tests/DescriptionsEssai.h"

namespace DescriptionsAlternancesEtiquettesTest {

TEST(DescriptionsAlternancesEtiquettes, GuidsEtMethodesDeclarees) {
  DeclarerServicesInterfaces();
  VerifierInterfacesEssai({
      {"IServiceAlternance", DescriptionServiceAlternance, "{92D53126-5302-44C8-81D9-A0B8C8449B85}", 9},
      {"IServiceAlternanceGEP", DescriptionServiceAlternanceGEP, "{F2BD3487-986A-4126-AC60-7711B886C06A}", 2},
      {"IServiceEtiquetteCours", DescriptionServiceEtiquetteCours, "{89DC68C1-7B0E-49CB-A813-3A642801BD34}", 7},
      {"IServiceLibelleCours", DescriptionServiceLibelleCours, "{03941B19-F3F2-405B-B1E1-35AF189E5C7F}", 4},
  });
  EXPECT_EQ(NombreOperationsEssai<IServiceAlternance>(), 9u);
  EXPECT_EQ(NombreOperationsEssai<IServiceEtiquetteCours>(), 7u);
}

TEST(DescriptionsAlternancesEtiquettes, ParametresEtTraductions) {
  const char* alternance = "ANumeroAlternance: numero TXiAlternance";
  const char* alternanceGEP = "ANumeroAlternanceGEP: numero TXiAlternanceGEP";
  const char* etiquette = "ANumeroEtiquetteCours: numero TXiEtiquetteCours";
  VerifierMethodesEssai({
      {DescriptionServiceAlternance,
       1,
       "Creer(AOrigineCreation: TypeOrigineCreationAlternance; const ACode: string; ANumerateur: Cardinal; "
       "AChoixFrequence: TypeChoixFrequencePlace; const ADomaineAlternance: TypeDomaine; out ANumeroCree: Cardinal)",
       {"ANumeroCree: numero TXiAlternance"}},
      {DescriptionServiceAlternance, 2, "ModifierCode(ANumeroAlternance: Cardinal; const ACode: string)", {alternance}},
      {DescriptionServiceAlternance,
       5,
       "ModifierDomaineAlternance(ANumeroAlternance: Cardinal; const ADomaineAlternance: TypeDomaine)",
       {alternance}},
      {DescriptionServiceAlternance, 7, "Supprimer(ANumeroAlternance: Cardinal)", {alternance}},
      {DescriptionServiceAlternance,
       8,
       "SupprimerTableau(const ATableauAlternances: array of Cardinal; AOption: TypeOptionOperationTableau): IResultat",
       {"ATableauAlternances.Elements: numero TXiAlternance"}},
      {DescriptionServiceAlternanceGEP,
       0,
       "CreerSurModele(var AAlternanceGEP: TypeAlternanceGEP; out ANumeroCree: Cardinal)",
       {"AAlternanceGEP: article TXiAlternanceGEP", "ANumeroCree: numero TXiAlternanceGEP"}},
      {DescriptionServiceAlternanceGEP,
       1,
       "ModifierNumerateur(ANumeroAlternanceGEP: Cardinal; ANumerateur: Cardinal)",
       {alternanceGEP}},
      {DescriptionServiceEtiquetteCours,
       1,
       "Creer(const ARaison: string; out ANumeroCree: Cardinal)",
       {"ANumeroCree: numero TXiEtiquetteCours"}},
      {DescriptionServiceEtiquetteCours,
       2,
       "ModifierSurModele(ANumeroEtiquetteCours: Cardinal; var AEtiquetteCours: TypeEtiquetteCours)",
       {etiquette, "AEtiquetteCours: article TXiEtiquetteCours"}},
      {DescriptionServiceEtiquetteCours,
       4,
       "ModifierLibelle(ANumeroEtiquetteCours: Cardinal; AGenreRessource: TypeGenreRessource; const ALibelle: string)",
       {etiquette}},
      {DescriptionServiceEtiquetteCours,
       5,
       "ModifierCode(ANumeroEtiquetteCours: Cardinal; const ACode: string)",
       {etiquette}},
      {DescriptionServiceEtiquetteCours, 6, "Supprimer(ANumeroEtiquetteCours: Cardinal)", {etiquette}},
      {DescriptionServiceRelationAlternancePeriodeCalendrierCalendrier,
       8,
       "SupprimerTableau(const ATableauRelations: array of Cardinal; AOption: TypeOptionOperationTableau): IResultat",
       {"ATableauRelations.Elements: numero TXiRelationAlternancePeriodeCalendrierCalendrier"}},
  });
}

}  // namespace DescriptionsAlternancesEtiquettesTest
