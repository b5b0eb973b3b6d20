// The anti-virus scan against a real ICAP server (c-icap with ClamAV's
// engine): a clean content passes, the test string is reported infected
// with the name the server gives, also when the server is slower than 3 s
// within the time-out of the parameters; a server that never answers is a
// reception failure.
#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "services/communication/ResultatSse.h"
#include "services/tests/EicarEssai.h"
#include "services/tests/PairIcapEssai.h"
#include "services/tests/RelaisIcapEssai.h"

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

// A server that takes longer than 3 s to answer, within the time-out the
// parameters give: the content is scanned, its verdict read.
TEST_F(AnalyseAntiVirusPair, PairLentAnalyseDansLeDelaiDesParametres) {
  TRelaisIcapEssai relais(FPair->Port(), 3500);
  IPtr<IResultatSse> resultat;
  AnalyserDonnees(OctetsEicarEssai(), u"x.txt", relais.Parametres(10000), resultat);
  ASSERT_TRUE(resultat);
  EXPECT_EQ(resultat->GetNature(), sseInfecte) << VersUtf8(resultat->GetMessage());
  EXPECT_EQ(VersUtf8(resultat->GetVirus()), "Eicar-Test-Signature.UNOFFICIAL");
}

// A server that never answers: a reception failure once the time-out has
// passed, the content not scanned.
TEST_F(AnalyseAntiVirusPair, PairMuetEchecDeReception) {
  TRelaisIcapEssai relais(FPair->Port(), -1);
  IPtr<IResultatSse> resultat;
  AnalyserDonnees(OctetsEicarEssai(), u"x.txt", relais.Parametres(1000), resultat);
  ASSERT_TRUE(resultat);
  EXPECT_EQ(resultat->GetNature(), sseEchecReception);
  EXPECT_EQ(resultat->GetCodeErreur(), ETIMEDOUT);
  EXPECT_TRUE(resultat->EstAnnulation());
}

}  // namespace

}  // namespace AnalyseAntiVirusPairTest
