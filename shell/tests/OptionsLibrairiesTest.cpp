#include <gtest/gtest.h>

#include <vector>

#include "platform/Assertions.h"
#include "shell/OptionsLibrairies.h"

namespace OptionsLibrairiesTest {

namespace {

struct Affichage {
  Chaine titre, texte, confirmation;
};
std::vector<Affichage> GAffichages;
int32_t GReponse = 0;

int32_t ProposerEssai(const Chaine& ATitre, const Chaine& ATexte, const Chaine& AConfirmation) {
  GAffichages.push_back({ATitre, ATexte, AConfirmation});
  return GReponse;
}

int GAppelsAutre = 0;
void GestionnaireAutre(const Chaine&, const Chaine&, int32_t, const void*) { ++GAppelsAutre; }

// Installs the program's handler with a chosen switch, and puts everything
// back afterwards.
class Installation {
 public:
  explicit Installation(TypeOptionAssert AOption) {
    GOptionsLibrairies.assertions.asm_int_3 = AOption;
    GAffichages.clear();
    GReponse = 0;
    OptionsLibrairies::SetProposerDebogage(&ProposerEssai);
    OptionsLibrairies::InstallerGestionnaireAssertions();
  }
  ~Installation() {
    OptionsLibrairies::RetirerGestionnaireAssertions();
    OptionsLibrairies::SetProposerDebogage(nullptr);
    GOptionsLibrairies = cOptionsLibrairiesDefaut;
    SetAssertErrorProc(nullptr);
  }
};

void AssertionA(bool ACondition) { MK_ASSERT(ACondition, u"premier message"); }
void AssertionVide() { MK_ASSERT(false, u"  "); }

TEST(OptionsLibrairies, ValeursParDefaut) {
  EXPECT_FALSE(cOptionsLibrairiesDefaut.debug);
  EXPECT_TRUE(cOptionsLibrairiesDefaut.xi.IgnoreCheckCurrent);
  EXPECT_EQ(cOptionsLibrairiesDefaut.assertions.asm_int_3, cAssertStd);
  EXPECT_EQ(cOptionsLibrairiesDefaut.resultatbase.profondeurpileappels, -1);
  EXPECT_EQ(cOptionsLibrairiesDefaut.reseau.TaillePaquetsFlux, 64u);
  EXPECT_EQ(cOptionsLibrairiesDefaut.reseau.TraceChargementBase, 0u);
  Chaine nom;
  ASSERT_TRUE(LireDeclaration(&TypeInfo_TypeOptionsLibrairies, DeclNomOptions::StaticClass(), nom));
  EXPECT_EQ(nom, u"Options Librairies");
  EXPECT_FALSE(LireDeclaration(&TypeInfo_TypeOptionsLibrairies, DeclOption::StaticClass(), nom));
}

TEST(OptionsLibrairies, StandardAppelleLeGestionnaireGarde) {
  SetAssertErrorProc(&GestionnaireAutre);
  GAppelsAutre = 0;
  Installation installation(cAssertStd);
  EXPECT_EQ(AssertErrorProc(), &OptionsLibrairies::GestionnaireAssertions);
  AssertionA(false);
  EXPECT_EQ(GAppelsAutre, 1);
  EXPECT_TRUE(GAffichages.empty());
}

TEST(OptionsLibrairies, StandardSansAutreGestionnaireLeve) {
  Installation installation(cAssertStd);
  EXPECT_THROW(AssertionA(false), EAssertionFailed);
}

TEST(OptionsLibrairies, PointDArretSansDebogueurSansEffet) {
  Installation installation(cAssertAsmInt3);
  EXPECT_NO_THROW(AssertionA(false));
  EXPECT_TRUE(GAffichages.empty());
}

TEST(OptionsLibrairies, DialogueEtDesactivationDefinitive) {
  Installation installation(cAssertDialogue);
  AssertionA(false);
  ASSERT_EQ(GAffichages.size(), 1u);
  const Affichage& a = GAffichages[0];
  EXPECT_EQ(a.titre.substr(0, 23), u"Assertion non valide : ");
  EXPECT_NE(a.titre.find(u"OptionsLibrairiesTest.cpp (ligne "), Chaine::npos);
  EXPECT_EQ(a.titre.find(u"/"), Chaine::npos);
  EXPECT_EQ(a.texte.substr(a.texte.size() - 19), u"\r\n\r\npremier message");
  EXPECT_EQ(a.confirmation.substr(0, 62), u"Etes vous certains de vouloir désactiver cette assertion ?\r\n\r\n");
  EXPECT_NE(a.confirmation.find(u"\r\nLigne : "), Chaine::npos);
  GReponse = 2;
  AssertionA(false);
  EXPECT_EQ(OptionsLibrairies::NombreAssertionsDesactivees(), 1);
  AssertionA(false);
  EXPECT_EQ(GAffichages.size(), 2u);
  AssertionVide();
  EXPECT_EQ(GAffichages.size(), 3u);
}

TEST(OptionsLibrairies, MessageVide) {
  Installation installation(cAssertDialogue);
  AssertionVide();
  ASSERT_EQ(GAffichages.size(), 1u);
  EXPECT_EQ(GAffichages[0].titre.substr(0, 23), u"Assertion non valide : ");
  EXPECT_EQ(GAffichages[0].texte.substr(GAffichages[0].texte.size() - 19), u"\r\n\r\n(Aucun message)");
}

TEST(OptionsLibrairies, MessageParDefautDeLaPlateforme) {
  Installation installation(cAssertDialogue);
  MK_ASSERT(false, u"Echec de l'assertion");
  ASSERT_EQ(GAffichages.size(), 1u);
  EXPECT_EQ(GAffichages[0].titre, u"Echec de l'assertion");
}

TEST(OptionsLibrairies, InstallerDeuxFoisEtRetirerApresUnAutre) {
  SetAssertErrorProc(&GestionnaireAutre);
  OptionsLibrairies::InstallerGestionnaireAssertions();
  OptionsLibrairies::InstallerGestionnaireAssertions();
  OptionsLibrairies::RetirerGestionnaireAssertions();
  EXPECT_EQ(AssertErrorProc(), &GestionnaireAutre);

  OptionsLibrairies::InstallerGestionnaireAssertions();
  SetAssertErrorProc(&AssertionStandard);
  OptionsLibrairies::RetirerGestionnaireAssertions();
  EXPECT_EQ(AssertErrorProc(), &AssertionStandard);
  SetAssertErrorProc(nullptr);
}

}  // namespace

}  // namespace OptionsLibrairiesTest
