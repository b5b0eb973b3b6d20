#include "storage/ConvertisseurRessourceHistorique.h"

#include <gtest/gtest.h>

#include "platform/Exceptions.h"

TEST(ConvertisseurRessourceHistorique, TraduireEtEstHistorique) {
  TConvertisseurRessourceHistorique convertisseur;
  convertisseur.Ajouter(10, 100, true);
  convertisseur.Ajouter(11, 110, false);
  bool historique = false;
  EXPECT_EQ(convertisseur.TraduireEtEstHistorique(10, historique), 100u);
  EXPECT_TRUE(historique);
  EXPECT_EQ(convertisseur.TraduireEtEstHistorique(11, historique), 110u);
  EXPECT_FALSE(historique);
  // No entry: ident 0, not historical.
  historique = true;
  EXPECT_EQ(convertisseur.TraduireEtEstHistorique(12, historique), 0u);
  EXPECT_FALSE(historique);
}

TEST(ConvertisseurRessourceHistorique, DoublonRefuse) {
  TConvertisseurRessourceHistorique convertisseur;
  convertisseur.Ajouter(10, 100, true);
  EXPECT_THROW(convertisseur.Ajouter(10, 101, false), EListError);
  bool historique = false;
  EXPECT_EQ(convertisseur.TraduireEtEstHistorique(10, historique), 100u);
  EXPECT_TRUE(historique);
}
