// The descriptions of the external-file service's two interfaces and of the
// import reports' interface against expectations written here by hand:
// GUIDs, the fifteen methods in slot order, the call modes (8 for the
// server's reading, 4 for the report's), and the row numbers translated on
// the external-file and import-report tables.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Conversions.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceCP_FichierExterne.h"
#include "services/interfaces/ServiceCP_RapportDImport.h"
#include "services/interfaces/tests/DescriptionsEssai.h"

namespace DescriptionsFichiersExternesTest {

const char* const cFichier = "ANumeroFichierExterne: numero TXiFichierExterne";
const char* const cCree = "ANumeroCree: numero TXiFichierExterne";
const char* const cRapport = "ANumeroRapportDImport: numero TXiRapportDImport";

TEST(DescriptionsFichiersExternes, InterfacesEtMethodes) {
  DeclarerServicesInterfaces();
  VerifierInterfacesEssai({
      {"IServiceFichierExterne", DescriptionServiceFichierExterne, "{44463C4F-FEC3-44CD-BB37-4CEAABCFACB1}", 15},
      {"IServiceFichierExterneServeur", DescriptionServiceFichierExterneServeur,
       "{586DBC57-E330-4A76-963C-0C97EF92B4DD}", 1},
      {"IServiceRapportDImport", DescriptionServiceRapportDImport, "{A6305D13-D851-4513-B915-07D0B56EDA45}", 4},
  });
  for (int32_t i = 0; i < 15; ++i)
    EXPECT_EQ(VersUtf8(DescriptionServiceFichierExterne.Methodes[i].Nom),
              VersUtf8(IServiceFichierExterne::cOperations[i]));
  VerifierMethodesEssai({
      {DescriptionServiceFichierExterne,
       0,
       "CreerFichier(const ANomFichierRelatif: string; AGenre: Cardinal; AStream: TFluxSerialisable; out "
       "ANumeroCree: Cardinal)",
       {cCree}},
      {DescriptionServiceFichierExterne,
       2,
       "CreerEnregistrementFichier(const ANomFichierRelatif: string; AGenre: Cardinal; AStream: TFluxSerialisable; "
       "out ANumeroCree: Cardinal)",
       {cCree}},
      {DescriptionServiceFichierExterne,
       3,
       "ModifierNomFichier(ANumeroFichierExterne: Cardinal; const ANomFichierRelatif: string)",
       {cFichier}},
      {DescriptionServiceFichierExterne,
       7,
       "GestionFichierPhysiqueAbsent(ANumeroFichierExterne: Cardinal)",
       {cFichier}},
      {DescriptionServiceFichierExterne,
       8,
       "SupprimerFichier(ANumeroFichierExterne: Cardinal; AAccepteFichierPhysiqueAbsent: Boolean)",
       {cFichier}},
      {DescriptionServiceFichierExterne, 10, "SupprimerArticle(ANumeroFichierExterne: Cardinal)", {cFichier}},
      {DescriptionServiceFichierExterne,
       14,
       "GetStreamFichier(ANumeroFichierExterne: Cardinal; out AStream: TFluxSerialisable)",
       {cFichier}},
      {DescriptionServiceFichierExterneServeur,
       0,
       "GetStreamFichierServeur(ANumeroFichierExterne: Cardinal; out AStream: TFluxSerialisable) options 8",
       {cFichier}},
      {DescriptionServiceRapportDImport,
       0,
       "Creer(const ALibelle: string; ADate: TDateTime; ACreateur: Cardinal; const AStreamFichier: "
       "TFluxSerialisable; AProduitsUtilisateurs: TypeProduitsMessage; out ANumeroCree: Cardinal): IResultat",
       {"ANumeroCree: numero TXiRapportDImport"}},
      {DescriptionServiceRapportDImport,
       1,
       "Modifier(ANumeroRapportDImport: Cardinal; ADate: TDateTime; ACreateur: Cardinal; const AStreamFichier: "
       "TFluxSerialisable): IResultat",
       {cRapport}},
      {DescriptionServiceRapportDImport, 2, "Supprimer(ANumeroRapportDImport: Cardinal): IResultat", {cRapport}},
      {DescriptionServiceRapportDImport,
       3,
       "RecupererStreamFichier(ANumeroRapportDImport: Cardinal; out AStream: TFluxSerialisable) options 4",
       {cRapport}},
  });
}

}  // namespace DescriptionsFichiersExternesTest
