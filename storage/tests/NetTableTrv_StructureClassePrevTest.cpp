#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "storage/forecast/NetTableTrv_StructureClassePrev.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/structure/TableTrv_Discipline.h"
#include "tables/reference/tests/LignesEssai.h"

namespace NetTableTrv_StructureClassePrevTest {

using namespace NetTableEssai;

TEST(NetTableTrv_StructureClassePrev, EnregistrementOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  TypeDiscipline discipline{};
  discipline.Nom = u"LET";
  const uint32_t numero = CreerLigne(*base->XiDiscipline(), discipline);
  auto net = Mapping<TNetStructureClassePrev>(base.get(), base->XiStructureClassePrev(), u"STRUCTURECLASSEPREV");
  TypeStructureClassePrev structure{};
  structure.Ident = 3;
  structure.NumeroDiscipline = numero;
  structure.Effectif = -1;
  structure.GenreDuree = gdpReduite;
  structure.NombreStructures = 4;
  const std::string hexa = "03000000" + Hexa32(discipline.Ident) + "FFFFFFFF" "02" "04000000";
  EXPECT_EQ(hexa.size(), 17u * 2);
  EXPECT_EQ(Ecrire(*net, structure), hexa);
  const auto lu = Lire<TypeStructureClassePrev>(*net, hexa);
  EXPECT_EQ(lu.NumeroDiscipline, numero);
  EXPECT_EQ(lu.Effectif, -1);
  EXPECT_EQ(lu.GenreDuree, gdpReduite);
}

TEST(NetTableTrv_StructureClassePrev, AncienneDisciplineSansNomEtGenreInconnu) {
  auto base = NouvelleBaseXiTrvEssai();
  TypeDiscipline sansNom{};
  CreerLigne(*base->XiDiscipline(), sansNom);
  auto net =
      Mapping<TNetStructureClassePrevQELAvant1600>(base.get(), base->XiStructureClassePrev(), u"STRUCTURECLASSEPREV");
  TypeNetStructureClassePrev stocke{};
  stocke.IdentDiscipline = sansNom.Ident;
  TypeStructureClassePrev structure{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, structure, erreur, 0);
  EXPECT_EQ(structure.NumeroDiscipline, 0u);
  EXPECT_FALSE(erreur);
  stocke.GenreDuree = 3;
  net->ConvertirDepuisNet(stocke, structure, erreur, 0);
  EXPECT_EQ(structure.GenreDuree, gdpClasse);
  EXPECT_NE(Messages(erreur).find("GenreDuree"), std::string::npos) << Messages(erreur);
}

}  // namespace NetTableTrv_StructureClassePrevTest
