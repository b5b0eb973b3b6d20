#include "storage/timetable/NetTableTrv_PrioriteRessourceGroupeDeSalles.h"

#include <gtest/gtest.h>

#include "base/tests/BaseXiTrvEssai.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/timetable/TableTrv_Salle.h"

namespace NetTableTrv_PrioriteRessourceGroupeDeSallesTest {

using namespace NetTableEssai;

TEST(NetTableTrv_PrioriteRessourceGroupeDeSalles, EnregistrementOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  const uint32_t groupe = CreerLigneAvec(*base->XiSalle(), &TypeSalle::Nom, Chaine(u"G"));
  const uint32_t salle = CreerLigneAvec(*base->XiSalle(), &TypeSalle::Nom, Chaine(u"B1"));
  const uint32_t identGroupe = base->XiSalle()->GetIdentDeNumero(groupe);
  const uint32_t identSalle = base->XiSalle()->GetIdentDeNumero(salle);
  auto net = Mapping<TNetPrioriteRessourceGroupeDeSalles>(base.get(), base->XiPrioriteRessourceGroupeDeSalles(),
                                                          u"PRIORITERESSOURCEGROUPEDESALLES");
  TypePrioriteRessourceGroupeDeSalles priorite{};
  priorite.Ident = 5;
  priorite.NumeroGroupeDeSalles = groupe;
  priorite.NumeroRessource = salle;
  priorite.GenreRessource = TypeGenreRessource::Salle;
  priorite.PrioriteRessource = 3;
  const std::string hexa = "05000000" + Hexa32(identGroupe) + Hexa32(identSalle) + "04" "03000000";
  EXPECT_EQ(Ecrire(*net, priorite), hexa);
  const auto lu = Lire<TypePrioriteRessourceGroupeDeSalles>(*net, hexa);
  EXPECT_EQ(lu.NumeroGroupeDeSalles, groupe);
  EXPECT_EQ(lu.NumeroRessource, salle);
  EXPECT_EQ(lu.GenreRessource, TypeGenreRessource::Salle);
  EXPECT_EQ(lu.PrioriteRessource, 3u);
}

TEST(NetTableTrv_PrioriteRessourceGroupeDeSalles, GenreHorsTableSignale) {
  auto base = NouvelleBaseXiTrvEssai();
  const uint32_t groupe = CreerLigneAvec(*base->XiSalle(), &TypeSalle::Nom, Chaine(u"G"));
  auto net = Mapping<TNetPrioriteRessourceGroupeDeSalles>(base.get(), base->XiPrioriteRessourceGroupeDeSalles(),
                                                          u"PRIORITERESSOURCEGROUPEDESALLES");
  TypeNetPrioriteRessourceGroupeDeSalles stocke{};
  stocke.IdentGroupeDeSalles = base->XiSalle()->GetIdentDeNumero(groupe);
  stocke.IdentRessource = 44;
  stocke.GenreRessource = 5;
  TypePrioriteRessourceGroupeDeSalles priorite{};
  priorite.NumeroRessource = 9;
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, priorite, erreur, 0);
  ASSERT_TRUE(erreur);
  EXPECT_NE(Messages(erreur).find("Ressource inexistante"), std::string::npos) << Messages(erreur);
  EXPECT_EQ(priorite.NumeroRessource, 0u);
  EXPECT_EQ(priorite.NumeroGroupeDeSalles, groupe);
  // A group of rooms is required.
  stocke.IdentGroupeDeSalles = 0;
  stocke.GenreRessource = 4;
  stocke.IdentRessource = 0;
  net->ConvertirDepuisNet(stocke, priorite, erreur, 0);
  ASSERT_TRUE(erreur);
  EXPECT_EQ(Messages(erreur).find("Ressource inexistante"), std::string::npos) << Messages(erreur);
  EXPECT_NE(Messages(erreur).find("TXiSalle"), std::string::npos) << Messages(erreur);
}

}  // namespace NetTableTrv_PrioriteRessourceGroupeDeSallesTest
