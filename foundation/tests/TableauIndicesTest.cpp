#include "foundation/TableauIndices.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "foundation/BinaryFormatter.h"
#include "foundation/tests/HexFlux.h"
#include "platform/Encodage.h"
#include "platform/Exceptions.h"

namespace TableauIndicesTest {

namespace {

std::vector<uint32_t> Valeurs(const TTableauIndices& ATableau) {
  std::vector<uint32_t> valeurs;
  for (int32_t i = 0; i < ATableau.Nombre(); ++i) valeurs.push_back(ATableau.Valeur(i));
  return valeurs;
}

TEST(TableauIndices, AjouterTrieGardeUnExemplaire) {
  TTableauIndices tableau;
  EXPECT_TRUE(tableau.AjouterTrie(5));
  EXPECT_TRUE(tableau.AjouterTrie(2));
  EXPECT_FALSE(tableau.AjouterTrie(5));
  EXPECT_EQ(Valeurs(tableau), (std::vector<uint32_t>{2, 5}));
  int32_t position = 0;
  EXPECT_FALSE(tableau.Chercher(3, position));
  EXPECT_EQ(position, 2);
  EXPECT_TRUE(tableau.Chercher(5, position));
  EXPECT_EQ(position, 2);
  TTableauIndices vide;
  EXPECT_FALSE(vide.Chercher(3, position));
  EXPECT_EQ(position, 1);
}

TEST(TableauIndices, LesValeursSontNonSignees) {
  TTableauIndices tableau;
  tableau.AjouterTableauTrie({0xFFFFFFFFu, 1, 0x80000000u});
  EXPECT_EQ(Valeurs(tableau), (std::vector<uint32_t>{1, 0x80000000u, 0xFFFFFFFFu}));
}

TEST(TableauIndices, CroissanceParPas) {
  TTableauIndices tableau(4);
  for (uint32_t v = 0; v < 5; ++v) tableau.Ajouter(v);
  EXPECT_EQ(tableau.Capacite(), 8);
  EXPECT_EQ(tableau.Nombre(), 5);
}

TEST(TableauIndices, ContientEtDedoublonner) {
  TTableauIndices tableau;
  for (uint32_t v : {4u, 1u, 4u, 2u, 1u}) tableau.Ajouter(v);
  int32_t position = 0;
  EXPECT_TRUE(tableau.Contient(2, position));
  EXPECT_EQ(position, 4);
  EXPECT_FALSE(tableau.Contient(9, position));
  tableau.Dedoublonner();
  EXPECT_EQ(Valeurs(tableau), (std::vector<uint32_t>{4, 1, 2}));
}

TEST(TableauIndices, CopierEtAjouterIndices) {
  TTableauIndices a(4), b(4);
  for (uint32_t v : {1u, 2u, 3u}) a.Ajouter(v);
  for (uint32_t v : {7u, 8u}) b.Ajouter(v);
  TTableauIndices c(4);
  c.AjouterIndices(a);
  EXPECT_EQ(Valeurs(c), (std::vector<uint32_t>{1, 2, 3}));
  EXPECT_EQ(c.Capacite(), 4);
  c.AjouterIndices(b);
  EXPECT_EQ(Valeurs(c), (std::vector<uint32_t>{1, 2, 3, 7, 8}));
  EXPECT_EQ(c.Capacite(), 8);
  c.Copier(b);
  EXPECT_EQ(Valeurs(c), (std::vector<uint32_t>{7, 8}));
}

TEST(TableauIndices, FormeSerialiseeEtRelecture) {
  TTableauIndices tableau;
  tableau.AjouterTableauTrie({5, 2});
  TMemoryStream flux;
  TBinaryFormatter formatter(TEncoding::UTF8(), true, &flux, false, nullptr);
  TTableauIndices::GetMetaInfoClasse();
  formatter.WriteObject(static_cast<TObject*>(&tableau), TFSComplet::Classe());
  EXPECT_EQ(Hex(flux), "0F000000" "545441424C454155494E4449434553" "02000000" "02000000" "05000000");
  flux.SetPosition(0);
  std::unique_ptr<TObject> objet(formatter.ReadObject(TFSComplet::Classe()));
  auto* lu = dynamic_cast<TTableauIndices*>(objet.get());
  ASSERT_NE(lu, nullptr);
  EXPECT_EQ(Valeurs(*lu), (std::vector<uint32_t>{2, 5}));
  EXPECT_EQ(lu->Pas(), 16);
  EXPECT_EQ(lu->Capacite(), 16);
  flux.SetSize(0);
  tableau.Serialiser(&formatter, TFSComplet::Classe());
  EXPECT_EQ(Hex(flux), "02000000" "02000000" "05000000");
}

TEST(TableauIndices, UnNombreImpossibleEstRefuse) {
  for (const char* hex : {"FFFFFFFF", "03000000" "01000000" "02000000"}) {
    TMemoryStream flux;
    RemplirDepuisHex(flux, hex);
    TBinaryFormatter formatter(TEncoding::UTF8(), true, &flux, false, nullptr);
    TTableauIndices lu;
    EXPECT_THROW(lu.Deserialiser(&formatter, TFSComplet::Classe()), EReadError) << hex;
  }
}

}  // namespace

}  // namespace TableauIndicesTest
