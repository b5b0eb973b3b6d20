// The anti-virus scan against a real ICAP server (c-icap with ClamAV's
// engine): a clean content passes, the test string is reported infected
// with the name the server gives.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/s17-school-life/ResultatSse.h"
#include "services/tests/EicarEssai.h"
#include "services/tests/PairIcapEssai.h"

namespace AnalyseAntiVirusPairTest {

namespace {

class AnalyseAntiVirusPair : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    FPair = new TPairIcapEssai();
    FDemarre = FPair->Demarrer();
  }
  static void TearDownTestSuite() {
    FPair->Arreter();
    delete FPair;
    FPair = nullptr;
  }
  void SetUp() override { ASSERT_TRUE(FDemarre) << FPair->Erreur(); }

  static TypeParametresSse Parametres() {
    TypeParametresSse parametres;
    parametres.FInterrogerServeur = true;
    parametres.FNomServeur = u"c-icap";
    parametres.FAdresseIpServeur = 0x0100007F;  // 127.0.0.1 in network order
    parametres.FPortIpServeur = FPair->Port();
    parametres.FTypeDeClient = u"Essai";
    return parametres;
  }

  static TPairIcapEssai* FPair;
  static bool FDemarre;
};

TPairIcapEssai* AnalyseAntiVirusPair::FPair = nullptr;
bool AnalyseAntiVirusPair::FDemarre = false;

TEST_F(AnalyseAntiVirusPair, ContenuPropre) {
  const std::string texte = "hello";
  for (const Chaine& nom : {Chaine(u"x.txt"), Chaine(u"été 2026/relevé n°1.pdf"), Chaine()}) {
    IPtr<IResultatSse> resultat;
    AnalyserDonnees(std::vector<uint8_t>(texte.begin(), texte.end()), nom, Parametres(), resultat);
    EXPECT_FALSE(resultat) << VersUtf8(nom) << " : " << (resultat ? VersUtf8(resultat->GetMessage()) : "");
  }
}

TEST_F(AnalyseAntiVirusPair, ChaineDEssaiInfectee) {
  IPtr<IResultatSse> resultat;
  AnalyserDonnees(OctetsEicarEssai(), u"x.txt", Parametres(), resultat);
  ASSERT_TRUE(resultat);
  EXPECT_EQ(resultat->GetNature(), sseInfecte);
  EXPECT_EQ(VersUtf8(resultat->GetVirus()), "Eicar-Test-Signature.UNOFFICIAL");
  EXPECT_TRUE(VersUtf8(resultat->GetReponse()).starts_with("ICAP/1.0 200 ")) << VersUtf8(resultat->GetReponse());
  EXPECT_FALSE(resultat->EstAnnulation());
  EXPECT_EQ(VersUtf8(resultat->GetMessage()),
            "Le fichier \"x.txt\" est infecté par le virus \"Eicar-Test-Signature.UNOFFICIAL\".");
}

}  // namespace

}  // namespace AnalyseAntiVirusPairTest
