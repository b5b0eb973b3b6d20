#include "queries/Requetes_Contrat.h"

#include <gtest/gtest.h>

#include "base/tests/BaseXiTrvEssai.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/structure/TableTrv_Contrat.h"
#include "tables/administrative-import/TableTrv_DivisionGEP.h"
#include "tables/structure/TableTrv_Groupe.h"
#include "tables/structure/TableTrv_RelationGroupeComposante.h"
#include "tables/reference/tests/LignesEssai.h"

namespace Requetes_ContratTest {

namespace {

class Requetes_ContratTest : public ::testing::Test {
 protected:
  Requetes_ContratTest()
      : Base(NouvelleBaseXiTrvEssai()),
        Requetes(Base->XiClasse(), Base->XiContrat(), Base->XiDivisionGEP(), Base->XiGroupe(),
                 Base->XiRelationGroupeComposante()) {
    R = Contrat(u"");
    Base->XiContrat()->SetNumeroContratVide(R);
    K = Contrat(u"1");
    L = Contrat(u"2");
  }

  uint32_t Contrat(const Chaine& ACode) {
    TypeContrat contrat{};
    contrat.Code = ACode;
    return CreerLigne(*Base->XiContrat(), contrat);
  }

  // A class of a division of that contract, or without division.
  uint32_t Classe(uint32_t AContrat, bool AAvecDivision = true) {
    TypeClasse classe{};
    classe.Nom = u"C" + DepuisUtf8(std::to_string(Base->XiClasse()->DernierIdent() + 1));
    if (AAvecDivision) {
      TypeDivisionGEP division{};
      division.Nom = classe.Nom;
      division.NumeroContrat = AContrat;
      classe.NumeroDivisionGEP = CreerLigne(*Base->XiDivisionGEP(), division);
    }
    return CreerLigne(*Base->XiClasse(), classe);
  }

  uint32_t Groupe(uint32_t AContrat, std::initializer_list<uint32_t> AClasses) {
    TypeGroupe groupe{};
    groupe.NomVIRAMEL = u"G" + DepuisUtf8(std::to_string(Base->XiGroupe()->DernierIdent() + 1));
    groupe.NomQEL = groupe.NomVIRAMEL;
    groupe.NumeroContrat = AContrat;
    const uint32_t numero = CreerLigne(*Base->XiGroupe(), groupe);
    for (const uint32_t classe : AClasses) {
      TypeRelationGroupeComposante composante{};
      composante.NumeroGroupe = numero;
      composante.NumeroComposante = classe;
      composante.GenreComposante = TypeGenreRessource::Classe;
      CreerLigne(*Base->XiRelationGroupeComposante(), composante);
    }
    return numero;
  }

  std::unique_ptr<TBaseXiTrvEssai> Base;
  TRequetesContrat Requetes;
  uint32_t R = 0, K = 0, L = 0;
};

TEST_F(Requetes_ContratTest, DivisionsDuMemeContratQueLeGroupe) {
  uint32_t contrat = 99;
  EXPECT_TRUE(Requetes.EstContratDeGroupeValide(Groupe(K, {Classe(K), Classe(K)}), contrat));
  EXPECT_EQ(contrat, K);
}

TEST_F(Requetes_ContratTest, ClasseSansDivision) {
  uint32_t contrat = 99;
  EXPECT_FALSE(Requetes.EstContratDeGroupeValide(Groupe(K, {Classe(K), Classe(0, false)}), contrat));
  EXPECT_EQ(contrat, R);
}

TEST_F(Requetes_ContratTest, DivisionsEnDesaccord) {
  uint32_t contrat = 99;
  EXPECT_FALSE(Requetes.EstContratDeGroupeValide(Groupe(K, {Classe(K), Classe(L)}), contrat));
  EXPECT_EQ(contrat, R);
}

TEST_F(Requetes_ContratTest, ContratDuGroupeDifferentOuReserve) {
  uint32_t contrat = 99;
  EXPECT_FALSE(Requetes.EstContratDeGroupeValide(Groupe(L, {Classe(K)}), contrat));
  EXPECT_EQ(contrat, K);
  EXPECT_FALSE(Requetes.EstContratDeGroupeValide(Groupe(R, {Classe(R)}), contrat));
  EXPECT_EQ(contrat, R);
}

TEST_F(Requetes_ContratTest, ContratDeCode3) {
  const uint32_t trois = Contrat(u"3");
  uint32_t contrat = 99;
  // The divisions share the contract of code "3": valid whatever the
  // group's contract, unless that is the reserved one.
  EXPECT_TRUE(Requetes.EstContratDeGroupeValide(Groupe(K, {Classe(trois)}), contrat));
  EXPECT_EQ(contrat, trois);
  EXPECT_FALSE(Requetes.EstContratDeGroupeValide(Groupe(R, {Classe(trois)}), contrat));
}

TEST_F(Requetes_ContratTest, GroupeAbsent) {
  uint32_t contrat = 99;
  EXPECT_FALSE(Requetes.EstContratDeGroupeValide(1000, contrat));
  EXPECT_EQ(contrat, 99u);
}

}  // namespace

}  // namespace Requetes_ContratTest
