// The marks statements' templates on the real path: the simulated main
// server serves a generated base with the program's template and class
// services (--services-base). A label change of the built-in template
// through the published base's proxy raises the server's refusal in the
// program and neither copy changes; its title change goes through. A user
// template created through the proxy, given to two classes and deleted
// leaves them on the built-in template, the class changes run on the server
// by the program's class service, and both copies agree.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "datacore/XiClientServeur.h"
#include "services/interfaces/ServiceTrv_Classe.h"
#include "services/interfaces/ServiceTrv_MaquetteReleve.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "services/tests/ServicesServeurSimuleEssai.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/structure/TableTrv_MaquetteReleve.h"

namespace MaquettesReleveServeurSimuleTest {

using CopiesServeurSimule::Debutant;
using TLignes = std::vector<std::string>;
using ResultatsServicesEssai::MessageDe;

class MaquettesReleveServeurSimule : public ServicesServeurSimuleEssai {
 protected:
  TXiMaquetteReleve& Maquettes() const { return *FBase->XiMaquetteReleve(); }
  TypeMaquetteReleve Maquette(uint32_t ANumero) const {
    TypeMaquetteReleve ligne;
    Maquettes().LireArticle(ANumero, ligne);
    return ligne;
  }
  uint32_t MaquetteDeClasse(uint32_t AClasse) const {
    TypeClasse ligne;
    FBase->XiClasse()->LireArticle(AClasse, ligne);
    return ligne.NumeroMaquetteReleve;
  }
};

TEST_F(MaquettesReleveServeurSimule, MaquetteStandardRefuseSonLibellePrendSonTitre) {
  const uint32_t standard = Maquettes().NumeroMaquetteStandard();
  ASSERT_NE(standard, 0u);
  const TypeMaquetteReleve avant = Maquette(standard);
  LignesServeur();

  EXPECT_EQ(MessageDe([&] { Service<IServiceMaquetteReleve>()->ModifierLibelle(standard, u"Ma maquette"); }),
            u"Le traitement n'est pas autorisé sur un article par défaut");
  EXPECT_EQ(Maquette(standard).Libelle, avant.Libelle);
  TLignes lignes = LignesServeur();
  EXPECT_EQ(Debutant(lignes, "SERVICE "),
            TLignes{"SERVICE IServiceMaquetteReleve.ModifierLibelle " + std::to_string(avant.Ident)});
  EXPECT_TRUE(Debutant(lignes, "NOTIFICATION MA:").empty()) << ::testing::PrintToString(lignes);
  EXPECT_EQ(ComparerCopies(), std::vector<std::string>{"COMPARAISON egales"});

  Service<IServiceMaquetteReleve>()->ModifierTitreReleve(standard, u"Relevé de notes");
  EXPECT_EQ(Maquette(standard).TitreReleve, u"Relevé de notes");
  lignes = LignesServeur();
  EXPECT_TRUE(Notifie(lignes, &Maquettes(), 1, avant.Ident)) << ::testing::PrintToString(lignes);
  EXPECT_EQ(ComparerCopies(), std::vector<std::string>{"COMPARAISON egales"});
}

TEST_F(MaquettesReleveServeurSimule, SuppressionRameneSesClassesALaStandard) {
  const uint32_t standard = Maquettes().NumeroMaquetteStandard();
  ASSERT_NE(standard, 0u);
  TDynArray<uint32_t> classes;
  FBase->XiClasse()->GetNumerosArticles(classes);
  ASSERT_GE(classes.Length(), 2);
  uint32_t maquette = 0;
  Service<IServiceMaquetteReleve>()->Creer(u"Maquette essai", maquette);
  ASSERT_NE(maquette, 0u);
  ASSERT_TRUE(Maquettes().ArticleExiste(maquette));
  const uint32_t ident = Maquettes().GetIdentDeNumero(maquette);
  for (int32_t i = 0; i < 2; ++i) Service<IServiceClasse>()->ModifierMaquetteReleve(classes[i], maquette);
  ASSERT_EQ(MaquetteDeClasse(classes[0]), maquette);
  ASSERT_EQ(MaquetteDeClasse(classes[1]), maquette);
  LignesServeur();

  Service<IServiceMaquetteReleve>()->Supprimer(maquette);

  EXPECT_FALSE(Maquettes().ArticleExiste(maquette));
  EXPECT_EQ(MaquetteDeClasse(classes[0]), standard);
  EXPECT_EQ(MaquetteDeClasse(classes[1]), standard);
  const TLignes lignes = LignesServeur();
  EXPECT_EQ(Debutant(lignes, "SERVICE "), TLignes{"SERVICE IServiceMaquetteReleve.Supprimer " + std::to_string(ident)});
  EXPECT_TRUE(Notifie(lignes, &Maquettes(), 2, ident)) << ::testing::PrintToString(lignes);
  EXPECT_EQ(ComparerCopies(), std::vector<std::string>{"COMPARAISON egales"});
}

}  // namespace MaquettesReleveServeurSimuleTest
