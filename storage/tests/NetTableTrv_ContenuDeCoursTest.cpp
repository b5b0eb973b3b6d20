#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "storage/lesson-book/NetTableTrv_ContenuDeCours.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/lesson-book/TableTrv_CategorieCahierDeTexte.h"

namespace NetTableTrv_ContenuDeCoursTest {

using namespace NetTableEssai;

TEST(NetTableTrv_ContenuDeCours, EnregistrementOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  TypeCategorieCahierDeTexte categorie{};
  categorie.Libelle = u"C";
  const uint32_t numeroCategorie = CreerLigne(*base->XiCategorieCahierDeTexte(), categorie);
  auto net = Mapping<TNetContenuDeCours>(base.get(), base->XiContenuDeCours(), u"CONTENUDECOURS");
  TypeContenuDeCours contenu{};
  contenu.Ident = 6;
  contenu.NumeroCategorie = numeroCategorie;
  contenu.Titre = u"Ch1";
  contenu.Libelle = u"é";
  const std::string hexa = "06000000" + Hexa32(categorie.Ident) + "03000000" "436831" "02000000" "C3A9";
  EXPECT_EQ(Ecrire(*net, contenu), hexa);
  const auto lu = Lire<TypeContenuDeCours>(*net, hexa);
  EXPECT_EQ(lu.NumeroCategorie, numeroCategorie);
  EXPECT_EQ(lu.Titre, u"Ch1");
  EXPECT_EQ(lu.Libelle, u"é");

  // No category is allowed; a category that does not exist is reported.
  contenu.NumeroCategorie = 0;
  EXPECT_EQ(Ecrire(*net, contenu).substr(8, 8), "00000000");
  TypeNetContenuDeCours stocke{};
  stocke.IdentCategorie = 777;
  TypeContenuDeCours converti{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, converti, erreur, 0);
  EXPECT_EQ(converti.NumeroCategorie, 0u);
  EXPECT_NE(Messages(erreur).find("IDENT = 777"), std::string::npos) << Messages(erreur);
}

TEST(NetTableTrv_ContenuDeCours, Existence) {
  for (auto produit : {PMK_TARVIK, PMK_QEL, PMK_VIRAMEL}) {
    for (bool recent : {false, true}) {
      TContexteStockageEssai contexte;
      contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurContenuDeCours::Instancier(ANetBase); };
      if (recent)
        contexte.Base->Ouvrir(produit, {20, 0, 0, 0});
      else
        contexte.Base->Ouvrir(produit, {19});
      TNetXi* net = contexte.Base->GetNetXiParNom(u"CONTENUDECOURS");
      EXPECT_EQ(net != nullptr ? net->ClassType() : nullptr, recent ? TNetContenuDeCours::StaticClass() : nullptr)
          << int(produit);
    }
  }
}

}  // namespace NetTableTrv_ContenuDeCoursTest
