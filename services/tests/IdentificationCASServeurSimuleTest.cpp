// What the window "Identification des utilisateurs" sends on OK, on the real
// path: the simulated main server serves a generated base with the
// program's local services, the client's copy calls them through the
// published base's proxies. The UAI number of the main establishment and
// the export settings of the product identifiers both run there and come
// back to the copy before the reply; the copies then agree.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Conversions.h"
#include "services/interfaces/ServiceTrv_Etablissement.h"
#include "services/interfaces/ServiceTrv_ParametresTachesAuto.h"
#include "services/tests/ServicesServeurSimuleEssai.h"
#include "tables/settings/ParametresTrv_TachesAuto.h"
#include "tables/structure/TableTrv_Etablissement.h"
#include "tables/structure/TableTrv_EtablissementBase.h"

namespace IdentificationCASServeurSimuleTest {

using CopiesServeurSimule::Debutant;

class IdentificationCASServeurSimule : public ServicesServeurSimuleEssai {};

TEST_F(IdentificationCASServeurSimule, NumeroUAIEtExportDesIdentifiantsPassentParLeServeur) {
  const uint32_t principal = FBase->XiEtablissementBase()->GetEtablissementPrincipal();
  ASSERT_NE(principal, 0u);
  TypeEtablissementBase etablissementBase;
  FBase->XiEtablissementBase()->LireArticle(principal, etablissementBase);
  const uint32_t etablissement = etablissementBase.NumeroEtablissement;
  ASSERT_NE(etablissement, 0u);
  TypeEtablissement avant;
  FBase->XiEtablissement()->LireArticle(etablissement, avant);

  LignesServeur();
  ServicesInvocables::Service<IServiceEtablissement>(FListe)->ModifierNumeroRNE(etablissement, u"0370099Z");
  TypeInfoExportCasIdProduit info;
  info.RechercheParIdProduit = Boolean(true);
  info.Destinataire = DEIP_Kosmos;
  info.CodeRapprochement = u"RAPPROCHEMENT";
  info.UrlExport = u"https://ent.test/export";
  info.ExportAutoActif = Boolean(true);
  ServicesInvocables::Service<IServiceParametresTachesAuto>(FListe)->ModifierInfoExportCasIdProduit(info);

  EXPECT_EQ(Debutant(LignesServeur(), "SERVICE "),
            (std::vector<std::string>{"SERVICE IServiceEtablissement.ModifierNumeroRNE " + std::to_string(avant.Ident),
                                      "SERVICE IServiceParametresTachesAuto.ModifierInfoExportCasIdProduit"}));
  TypeEtablissement apres;
  FBase->XiEtablissement()->LireArticle(etablissement, apres);
  EXPECT_EQ(VersUtf8(apres.NumeroRNE), "0370099Z");
  const TypeInfoExportCasIdProduit& stocke = FBase->ParametresTachesAuto()->GetInfoExportCasIdProduit();
  EXPECT_TRUE(stocke.RechercheParIdProduit);
  EXPECT_EQ(stocke.Destinataire, DEIP_Kosmos);
  EXPECT_EQ(VersUtf8(stocke.CodeRapprochement), "RAPPROCHEMENT");
  EXPECT_EQ(VersUtf8(stocke.UrlExport), "https://ent.test/export");
  EXPECT_TRUE(stocke.ExportAutoActif);
  EXPECT_EQ(ComparerCopies(), std::vector<std::string>{"COMPARAISON egales"});
}

}  // namespace IdentificationCASServeurSimuleTest
