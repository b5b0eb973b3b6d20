#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "storage/forecast/NetTableTrv_StructurePRV.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/structure/TableTrv_Discipline.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/timetable/TableTrv_Ponderation.h"
#include "tables/structure/TableTrv_SousMatiere.h"

namespace NetTableTrv_StructurePRVTest {

using namespace NetTableEssai;

TEST(NetTableTrv_StructurePRV, EnregistrementOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  TypeMatiere matiere{};
  matiere.Libelle = u"FRANCAIS";
  const uint32_t numeroMatiere = CreerLigne(*base->XiMatiere(), matiere);
  TypeMatiere autre{};
  autre.Libelle = u"LATIN";
  const uint32_t numeroAutre = CreerLigne(*base->XiMatiere(), autre);
  TypePonderation ponderation{};
  ponderation.Numerateur = 1;
  ponderation.Denominateur = 1;
  const uint32_t numeroPonderation = CreerLigne(*base->XiPonderation(), ponderation);
  auto net = Mapping<TNetStructurePRV>(base.get(), base->XiStructurePRV(), u"STRUCTUREPRV");
  TypeStructurePRV structure{};
  structure.Ident = 8;
  structure.NumeroMatiere = numeroMatiere;
  structure.NumeroSousMatiere = numeroAutre;
  structure.NumeroPonderation = numeroPonderation;
  structure.DureeMEF = TypeDuree::DepuisReel(1.0);
  structure.NombreClasses = 2;
  structure.GenreDuree = gdpDedoublee;
  structure.Modalite = TypeModaliteDElection::Facultative;
  const std::string hexa = "08000000" "00000000" + Hexa32(matiere.Ident) + Hexa32(autre.Ident) + "00000000" +
                           Hexa32(ponderation.Ident) + "000000000000F03F" "00000000" "02000000" "00000000" "01" "03";
  EXPECT_EQ(hexa.size(), 46u * 2);
  EXPECT_EQ(Ecrire(*net, structure), hexa);
  const auto lu = Lire<TypeStructurePRV>(*net, hexa);
  EXPECT_EQ(lu.NumeroSousMatiere, numeroAutre);
  EXPECT_EQ(static_cast<double>(lu.DureeMEF), 1.0);
  EXPECT_EQ(lu.Modalite, TypeModaliteDElection::Facultative);
}

TEST(NetTableTrv_StructurePRV, SousMatiereChercheeParmiLesMatieres) {
  auto base = NouvelleBaseXiTrvEssai();
  TypeMatiere matiere{};
  CreerLigne(*base->XiMatiere(), matiere);
  TypeSousMatiere sousMatiere{};
  sousMatiere.Ident = 500;  // no subject bears it
  ASSERT_NE(base->XiSousMatiere()->CreerArticle(sousMatiere), 0u);
  auto net = Mapping<TNetStructurePRV>(base.get(), base->XiStructurePRV(), u"STRUCTUREPRV");
  TypeNetStructurePRV stocke{};
  stocke.IdentMatiere = matiere.Ident;
  stocke.IdentSousMatiere = sousMatiere.Ident;
  TypeStructurePRV structure{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, structure, erreur, 0);
  EXPECT_EQ(structure.NumeroSousMatiere, 0u);
  const std::string messages = Messages(erreur);
  EXPECT_NE(messages.find("Article inexistant TXiMatiere - IDENT = " + std::to_string(sousMatiere.Ident)),
            std::string::npos)
      << messages;
  EXPECT_NE(messages.find("Article inexistant TXiPonderation - IDENT = 0"), std::string::npos) << messages;
  stocke.IdentSousMatiere = 0;
  net->ConvertirDepuisNet(stocke, structure, erreur, 0);
  EXPECT_NE(Messages(erreur).find("Article inexistant TXiMatiere - IDENT = 0"), std::string::npos);
}

TEST(NetTableTrv_StructurePRV, AncienneDisciplineSansNomLueCommeAucune) {
  auto base = NouvelleBaseXiTrvEssai();
  TypeDiscipline sansNom{};
  CreerLigne(*base->XiDiscipline(), sansNom);
  auto net = Mapping<TNetStructurePRVQELAvant1600>(base.get(), base->XiStructurePRV(), u"STRUCTUREPRV");
  TypeNetStructurePRV stocke{};
  stocke.IdentDiscipline = sansNom.Ident;
  TypeStructurePRV structure{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, structure, erreur, 0);
  EXPECT_EQ(structure.NumeroDiscipline, 0u);
  EXPECT_EQ(Messages(erreur).find("TXiDiscipline"), std::string::npos) << Messages(erreur);
}

}  // namespace NetTableTrv_StructurePRVTest
