#include "foundation/I_Resultat.h"

#include <gtest/gtest.h>

#include "foundation/Erreur.h"

namespace I_ResultatTest {

namespace {

// A titled error: its title comes before its message when titles are asked.
class TErreurAvecTitreEssai : public TResultatAvecTitre {
 public:
  TErreurAvecTitreEssai(const Chaine& ATitre, const Chaine& AMessage) : FTitre(ATitre), FMessage(AMessage) {}
  Chaine GetTitre() override { return FTitre; }
  Chaine GetMessage() override { return FMessage; }

 private:
  Chaine FTitre, FMessage;
};

IPtr<IResultat> Arbre() {
  const IPtr<IResultat> racine(new TErreur(u"R"));
  const IPtr<IResultat> a(new TErreur(u"A"));
  a->AjouterResultat(IPtr<IResultat>(new TErreur(u"A1")));
  racine->AjouterResultat(a);
  racine->AjouterResultat(IPtr<IResultat>(new TErreurAvecTitreEssai(u"T", u"B")));
  return racine;
}

TEST(I_Resultat, MessageCompletSansTitres) {
  Chaine texte = u"ancien";
  I_Resultat::MessageComplet(Arbre(), false, u";", texte);
  EXPECT_EQ(texte, u"R;A;A1;B");
}

TEST(I_Resultat, MessageCompletAvecTitres) {
  Chaine texte;
  I_Resultat::MessageComplet(Arbre(), true, u" | ", texte);
  EXPECT_EQ(texte, u"R | A | A1 | T\r\nB");
}

TEST(I_Resultat, MessageCompletDUnResultatSeul) {
  Chaine texte;
  I_Resultat::MessageComplet(IPtr<IResultat>(new TErreur(u"seul")), true, u";", texte);
  EXPECT_EQ(texte, u"seul");
  I_Resultat::MessageComplet(nullptr, true, u";", texte);
  EXPECT_EQ(texte, u"");
}

}  // namespace

}  // namespace I_ResultatTest
