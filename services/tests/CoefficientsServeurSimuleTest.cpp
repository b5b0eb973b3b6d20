// The coefficient sets on the real path: the simulated main server serves a
// generated base with the program's coefficient services and its pupils'
// coefficient-set links (--services-base). The deletion of the base's set through the published base's proxy
// runs there: its pupil's link goes through the links' service, its two
// general coefficients through theirs, then the set; the changes come back
// to the program, the class coefficients of the other classes stay, and both
// copies agree.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "services/interfaces/ServiceTrv_CoefficientGeneral.h"
#include "services/interfaces/ServiceTrv_JeuCoefficient.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "services/tests/ServicesServeurSimuleEssai.h"
#include "tables/marks/TableTrv_CoefficientGeneral.h"
#include "tables/marks/TableTrv_JeuCoefficient.h"
#include "tables/marks/TableTrv_RelationEleveJeuCoefficient.h"

namespace CoefficientsServeurSimuleTest {

using CopiesServeurSimule::Debutant;
using TLignes = std::vector<std::string>;
using ResultatsServicesEssai::MessageDe;

class CoefficientsServeurSimule : public ServicesServeurSimuleEssai {
 protected:
  TXiJeuCoefficient& Jeux() const { return *FBase->XiJeuCoefficient(); }
  TXiCoefficientGeneral& Coefficients() const { return *FBase->XiCoefficientGeneral(); }
  TXiRelationEleveJeuCoefficient& Liens() const { return *FBase->XiRelationEleveJeuCoefficient(); }

  // The base's one set, by its label.
  uint32_t Jeu() const {
    TDynArray<uint32_t> numeros;
    Jeux().GetNumerosArticles(numeros);
    for (const uint32_t numero : numeros) {
      TypeJeuCoefficient jeu;
      Jeux().LireArticle(numero, jeu);
      if (jeu.Libelle == u"Renforcé") return numero;
    }
    return 0;
  }
  static std::vector<uint32_t> Vecteur(const TypeListeCardinal& AListe) {
    std::vector<uint32_t> numeros;
    for (int32_t i = 0; i < AListe.Count(); ++i) numeros.push_back(AListe.Element(i));
    return numeros;
  }
};

TEST_F(CoefficientsServeurSimule, SuppressionDuJeuParLeProxy) {
  const uint32_t jeu = Jeu();
  ASSERT_NE(jeu, 0u);
  const std::vector<uint32_t> coefficients = Vecteur(Coefficients().NumerosCoefficientsDeJeu(jeu));
  const std::vector<uint32_t> liens = Vecteur(Liens().NumerosRelationsDeJeuCoefficient(jeu));
  ASSERT_EQ(coefficients.size(), 2u);
  ASSERT_EQ(liens.size(), 1u);
  const uint32_t nombreCoefficients = Coefficients().NbArticles();
  ASSERT_GT(nombreCoefficients, 2u);
  const uint32_t identJeu = Jeux().GetIdentDeNumero(jeu);
  const uint32_t identLien = Liens().GetIdentDeNumero(liens[0]);
  const uint32_t identC1 = Coefficients().GetIdentDeNumero(coefficients[0]);
  const uint32_t identC2 = Coefficients().GetIdentDeNumero(coefficients[1]);
  LignesServeur();

  ServicesInvocables::Service<IServiceJeuCoefficient>(FListe)->Supprimer(jeu);

  EXPECT_FALSE(Jeux().ArticleExiste(jeu));
  EXPECT_EQ(Liens().NbArticles(), 0u);
  EXPECT_FALSE(Coefficients().ArticleExiste(coefficients[0]));
  EXPECT_FALSE(Coefficients().ArticleExiste(coefficients[1]));
  EXPECT_EQ(Coefficients().NbArticles(), nombreCoefficients - 2);
  const TLignes lignes = LignesServeur();
  // The cascade's calls run inside the set's one call.
  EXPECT_EQ(Debutant(lignes, "SERVICE "),
            TLignes{"SERVICE IServiceJeuCoefficient.Supprimer " + std::to_string(identJeu)})
      << ::testing::PrintToString(lignes);
  // The link deleted by the program's own service, no double called.
  EXPECT_EQ(Debutant(lignes, "DOUBLE "), TLignes{}) << ::testing::PrintToString(lignes);
  // In one notification: the link, the coefficients, then the set.
  EXPECT_EQ(Debutant(lignes, "NOTIFICATION "),
            TLignes{"NOTIFICATION MA:RELATIONELEVEJEUCOEFFICIENT:2:" + std::to_string(identLien) +
                    " MA:COEFFICIENTGENERAL:2:" + std::to_string(identC1) + " MA:COEFFICIENTGENERAL:2:" +
                    std::to_string(identC2) + " MA:JEUCOEFFICIENT:2:" + std::to_string(identJeu)});
  EXPECT_EQ(ComparerCopies(), std::vector<std::string>{"COMPARAISON egales"});

  // The set is gone: a second deletion is refused.
  EXPECT_EQ(MessageDe([&] { ServicesInvocables::Service<IServiceJeuCoefficient>(FListe)->Supprimer(jeu); }),
            u"Article inexistant");
}

}  // namespace CoefficientsServeurSimuleTest
