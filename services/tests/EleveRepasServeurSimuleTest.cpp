// The pupil's meal regime on the real path: the simulated main server
// serves a generated base with the program's local services, the client's
// copy calls the pupil service through the published base's proxy, pupil
// and regime crossing as idents. The change is the server's and comes back
// by an article command before the reply; a regime without row never
// leaves the client and changes nothing. Afterwards both copies agree.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/TableauDynamique.h"
#include "services/interfaces/ServiceTrv_Eleve.h"
#include "services/tests/ServicesServeurSimuleEssai.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/people/TableTrv_RegimeEleve.h"

namespace EleveRepasServeurSimuleTest {

using CopiesServeurSimule::Debutant;

class EleveRepasServeurSimule : public ServicesServeurSimuleEssai {
 protected:
  TypeEleve LireEleve(uint32_t ANumero) const {
    TypeEleve eleve;
    FBase->XiEleve()->LireArticle(ANumero, eleve);
    return eleve;
  }
  IPtr<IServiceEleve> Service() const { return ServicesInvocables::Service<IServiceEleve>(FListe); }
};

TEST_F(EleveRepasServeurSimule, ModifierRegimeEleveParLeProxy) {
  TDynArray<uint32_t> eleves, regimes;
  FBase->XiEleve()->GetNumerosArticles(eleves);
  FBase->XiRegimeEleve()->GetNumerosArticles(regimes);
  ASSERT_GT(eleves.Length(), 0);
  ASSERT_GT(regimes.Length(), 0);
  const uint32_t eleve = eleves[0];
  const uint32_t regime = regimes[0];
  const TypeEleve avant = LireEleve(eleve);
  TypeRegimeEleve ligneRegime;
  FBase->XiRegimeEleve()->LireArticle(regime, ligneRegime);
  // Pupil and regime cross as their idents.
  const std::string appel = "SERVICE IServiceEleve.ModifierRegimeEleve " + std::to_string(avant.Ident) + " ";
  LignesServeur();

  // No regime: no meal on any day.
  Service()->ModifierRegimeEleve(eleve, 0, false);
  TypeEleve apres = LireEleve(eleve);
  EXPECT_EQ(apres.ScolariteActive.NumeroRegimeEleve, 0u);
  for (const TypeRepasEleve repas : apres.RegimeHebdomadaire) EXPECT_TRUE(repas.EstVide());
  std::vector<std::string> lignes = LignesServeur();
  EXPECT_EQ(Debutant(lignes, "SERVICE "), std::vector<std::string>{appel + "0"});
  EXPECT_TRUE(Notifie(lignes, FBase->XiEleve(), 1, avant.Ident)) << ::testing::PrintToString(lignes);

  // The regime: the open days of the server's grid take its meals.
  Service()->ModifierRegimeEleve(eleve, regime, false);
  apres = LireEleve(eleve);
  EXPECT_EQ(apres.ScolariteActive.NumeroRegimeEleve, regime);
  int32_t joursAvecLesRepas = 0;
  for (const TypeRepasEleve repas : apres.RegimeHebdomadaire) {
    EXPECT_TRUE(repas == ligneRegime.GenreRegime || repas.EstVide());
    if (repas == ligneRegime.GenreRegime) ++joursAvecLesRepas;
  }
  EXPECT_GT(joursAvecLesRepas, 0);
  EXPECT_EQ(apres.Nom, avant.Nom);
  lignes = LignesServeur();
  EXPECT_EQ(Debutant(lignes, "SERVICE "),
            std::vector<std::string>{appel + std::to_string(FBase->XiRegimeEleve()->GetIdentDeNumero(regime))});
  EXPECT_TRUE(Notifie(lignes, FBase->XiEleve(), 1, avant.Ident)) << ::testing::PrintToString(lignes);
  EXPECT_EQ(ComparerCopies(), std::vector<std::string>{"COMPARAISON egales"});
}

TEST_F(EleveRepasServeurSimule, UnRegimeSansLigneNeQuittePasLeClient) {
  TDynArray<uint32_t> eleves;
  FBase->XiEleve()->GetNumerosArticles(eleves);
  ASSERT_GT(eleves.Length(), 0);
  const TypeEleve avant = LireEleve(eleves[0]);
  LignesServeur();
  EXPECT_THROW(Service()->ModifierRegimeEleve(eleves[0], 99999, false), Exception);
  EXPECT_EQ(Debutant(LignesServeur(), "SERVICE "), std::vector<std::string>{});
  EXPECT_EQ(LireEleve(eleves[0]).ScolariteActive.NumeroRegimeEleve, avant.ScolariteActive.NumeroRegimeEleve);
  EXPECT_EQ(ComparerCopies(), std::vector<std::string>{"COMPARAISON egales"});
}

}  // namespace EleveRepasServeurSimuleTest
