// The appreciations' and the head of establishment's opinions' services on
// the real path: the simulated main server serves a generated base with the
// program's own services in place of its former appreciation stand-ins, and
// the client's copy calls them through the published base's proxy. A period
// appreciation and, in an array, the annual appreciations of the generated
// pupil are deleted there by idents, their deletions coming back before each
// reply; the built-in head's opinion that the pupil's certificate data names
// is refused there, and neither copy changes.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Exceptions.h"
#include "services/interfaces/ServiceTrv_Appreciation.h"
#include "services/interfaces/ServiceTrv_AppreciationAnnuelle.h"
#include "services/interfaces/ServiceTrv_AvisChefDEtablissement.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "services/tests/ServicesServeurSimuleEssai.h"
#include "tables/marks/TableTrv_Appreciation.h"
#include "tables/marks/TableTrv_AppreciationAnnuelle.h"
#include "tables/marks/TableTrv_AvisChefDEtablissement.h"
#include "tables/marks/TableTrv_InfosBrevetEleve.h"

namespace AppreciationsServeurSimuleTest {

using CopiesServeurSimule::Debutant;

class AppreciationsServeurSimule : public ServicesServeurSimuleEssai {};

TEST_F(AppreciationsServeurSimule, SuppressionsParLeProxy) {
  TXiAppreciation& appreciations = *FBase->XiAppreciation();
  TXiAppreciationAnnuelle& annuelles = *FBase->XiAppreciationAnnuelle();
  TDynArray<uint32_t> periode, annee;
  appreciations.GetNumerosArticles(periode);
  annuelles.GetNumerosArticles(annee);
  ASSERT_GT(periode.Length(), 0);
  ASSERT_GT(annee.Length(), 1);
  const uint32_t appreciation = periode[0];
  const uint32_t identAppreciation = appreciations.GetIdentDeNumero(appreciation);
  LignesServeur();

  ServicesInvocables::Service<IServiceAppreciation>(FListe)->Supprimer(appreciation);
  std::vector<std::string> lignes = LignesServeur();
  ASSERT_FALSE(Debutant(lignes, "SERVICE ").empty()) << ::testing::PrintToString(lignes);
  EXPECT_EQ(Debutant(lignes, "SERVICE ")[0],
            "SERVICE IServiceAppreciation.Supprimer " + std::to_string(identAppreciation));
  EXPECT_TRUE(Notifie(lignes, &appreciations, 2, identAppreciation)) << ::testing::PrintToString(lignes);
  EXPECT_FALSE(appreciations.ArticleExiste(appreciation));
  EXPECT_EQ(appreciations.NbArticles(), static_cast<uint32_t>(periode.Length() - 1));

  // The annual ones: no array operation of their own, one call each.
  const IPtr<IServiceAppreciationAnnuelle> service = ServicesInvocables::Service<IServiceAppreciationAnnuelle>(FListe);
  for (const uint32_t numero : annee) {
    const uint32_t ident = annuelles.GetIdentDeNumero(numero);
    service->Supprimer(numero);
    lignes = LignesServeur();
    EXPECT_TRUE(Notifie(lignes, &annuelles, 2, ident)) << ::testing::PrintToString(lignes);
  }
  EXPECT_EQ(annuelles.NbArticles(), 0u);

  // The built-in opinion named by the pupil's certificate data.
  TXiAvisChefDEtablissement& avis = *FBase->XiAvisChefDEtablissement();
  const uint32_t favorable = avis.NumeroAvisDOrigine(OCACDE_Favorable);
  ASSERT_NE(favorable, 0u);
  ASSERT_GT(FBase->XiInfosBrevetEleve()->NumerosInfosDAvis(favorable).Count(), 0);
  EXPECT_EQ(ResultatsServicesEssai::MessageDe(
                [&] { ServicesInvocables::Service<IServiceAvisChefDEtablissement>(FListe)->Supprimer(favorable); }),
            u"Le traitement n'est pas autorisé sur un article par défaut");
  EXPECT_TRUE(avis.ArticleExiste(favorable));
  EXPECT_EQ(ComparerCopies(), std::vector<std::string>{"COMPARAISON egales"});
}

}  // namespace AppreciationsServeurSimuleTest
