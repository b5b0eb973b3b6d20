#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "foundation/DictionnaireConvertisseurs.h"
#include "storage/people/NetTableTrv_RelationInspecteurDiscipline.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/structure/TableTrv_Discipline.h"
#include "tables/people/TableTrv_InspecteurPedagogique.h"
#include "tables/reference/tests/LignesEssai.h"

namespace NetTableTrv_RelationInspecteurDisciplineTest {

using namespace NetTableEssai;

TEST(NetTableTrv_RelationInspecteurDiscipline, EnregistrementOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  const uint32_t inspecteur =
      CreerLigneAvec(*base->XiInspecteurPedagogique(), &TypeInspecteurPedagogique::Nom, Chaine(u"IPR"));
  const uint32_t discipline = CreerLigneAvec(*base->XiDiscipline(), &TypeDiscipline::Nom, Chaine(u"MATHS"));
  auto net = Mapping<TNetRelationInspecteurDiscipline>(base.get(), base->XiRelationInspecteurDiscipline(),
                                                       u"RELATIONINSPECTEURDISCIPLINE");
  TypeRelationInspecteurDiscipline relation{};
  relation.Ident = 9;
  relation.NumeroInspecteur = inspecteur;
  relation.NumeroDiscipline = discipline;
  const std::string hexa = "09000000" + Hexa32(base->XiInspecteurPedagogique()->GetIdentDeNumero(inspecteur)) +
                           Hexa32(base->XiDiscipline()->GetIdentDeNumero(discipline));
  EXPECT_EQ(Ecrire(*net, relation), hexa);
  const auto lu = Lire<TypeRelationInspecteurDiscipline>(*net, hexa);
  EXPECT_EQ(lu.Ident, 9u);
  EXPECT_EQ(lu.NumeroInspecteur, inspecteur);
  EXPECT_EQ(lu.NumeroDiscipline, discipline);
}

TEST(NetTableTrv_RelationInspecteurDiscipline, AnciensAgentsTraduits) {
  struct Cas {
    uint8_t Majeur;
    uint8_t Mineur;
    TClass Classe;
  };
  const Cas cas[] = {{10, 0, TNetRelationAgentDisciplineVLMAvant11_0_0::StaticClass()},
                     {11, 2, TNetRelationInspecteurDisciplineVLMAvant12_0_0::StaticClass()},
                     {12, 0, TNetRelationInspecteurDiscipline::StaticClass()}};
  for (const Cas& c : cas) {
    TContexteStockageEssai contexte;
    TBaseXiTrv& base = *contexte.BaseXi;
    const uint32_t inspecteur =
        CreerLigneAvec(*base.XiInspecteurPedagogique(), &TypeInspecteurPedagogique::Nom, Chaine(u"IPR"));
    const uint32_t discipline = CreerLigneAvec(*base.XiDiscipline(), &TypeDiscipline::Nom, Chaine(u"MATHS"));
    contexte.Base->FInstancier = [](TNetBase* ANetBase) {
      TDictionnaireConvertisseurs* dictionnaire = ANetBase->GetDictionnaireConvertisseurs();
      if (dictionnaire != nullptr && dictionnaire->Get(u"AgentVlmEnInspecteurPedagogique") == nullptr)
        dictionnaire->AjouterTranslateurCardinal(u"AgentVlmEnInspecteurPedagogique");
      TInstanciateurRelationInspecteurDiscipline::Instancier(ANetBase);
    };
    contexte.Base->Ouvrir(PMK_VIRAMEL, {c.Majeur, c.Mineur, 0, 0});
    TNetXi* net = contexte.Base->GetNetXiParNom(u"RELATIONINSPECTEURDISCIPLINE");
    ASSERT_NE(net, nullptr);
    EXPECT_EQ(net->ClassType(), c.Classe) << int(c.Majeur);
    if (c.Majeur >= 12) continue;
    const uint32_t identInspecteur = base.XiInspecteurPedagogique()->GetIdentDeNumero(inspecteur);
    TypeNetRelationInspecteurDiscipline stocke{3, 70, base.XiDiscipline()->GetIdentDeNumero(discipline)};
    TypeRelationInspecteurDiscipline relation{};
    IPtr<IResultat> erreur;
    auto lire = [&]() {
      if (auto* ancien = dynamic_cast<TNetRelationInspecteurDisciplineVLMAvant12_0_0*>(net)) {
        ancien->ConvertirDepuisNet(stocke, relation, erreur, 0);
      } else {
        TypeNetRelationAgentDisciplineVLMAvant11_0_0 agent{stocke.Ident, stocke.IdentInspecteur,
                                                           stocke.IdentDiscipline};
        dynamic_cast<TNetRelationAgentDisciplineVLMAvant11_0_0&>(*net).ConvertirDepuisNet(agent, relation, erreur, 0);
      }
    };
    // An old staff member that became no inspector: required reference.
    lire();
    EXPECT_EQ(relation.NumeroInspecteur, 0u);
    EXPECT_EQ(relation.NumeroDiscipline, discipline);
    ASSERT_TRUE(erreur);
    EXPECT_NE(Messages(erreur).find("TXiInspecteurPedagogique"), std::string::npos) << Messages(erreur);
    // Once translated, the inspector it became.
    contexte.Base->GetDictionnaireConvertisseurs()->AjouterTranslation(u"AgentVlmEnInspecteurPedagogique", 70,
                                                                       identInspecteur);
    lire();
    EXPECT_FALSE(erreur) << Messages(erreur);
    EXPECT_EQ(relation.Ident, 3u);
    EXPECT_EQ(relation.NumeroInspecteur, inspecteur);
  }
}

}  // namespace NetTableTrv_RelationInspecteurDisciplineTest
