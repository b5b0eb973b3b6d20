#include "foundation/Erreur.h"

#include <gtest/gtest.h>

#include "foundation/BinaryFormatter.h"
#include "foundation/ExceptionResultat.h"
#include "foundation/tests/HexFlux.h"
#include "platform/Encodage.h"

namespace ErreurTest {

namespace {

class Erreur : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerFormatsSerialisation();
    DeclarerResultats();
  }
  TMemoryStream FFlux;
  TBinaryFormatter FFormatter{TEncoding::UTF8(), true, &FFlux, false, nullptr};
};

TEST_F(Erreur, ErreurEtAnnulation) {
  const IPtr<IResultat> erreur(new TErreur(u"Refus"));
  EXPECT_EQ(erreur->GetMessage(), u"Refus");
  EXPECT_TRUE(erreur->EstErreur());
  EXPECT_FALSE(erreur->EstAnnulation());
  const IPtr<IResultat> annulation(new TErreurAnnulation(u"Annulé"));
  EXPECT_TRUE(annulation->EstErreur());
  EXPECT_TRUE(annulation->EstAnnulation());
  EXPECT_TRUE(Supports<IErreur>(annulation));
}

TEST_F(Erreur, LeverUneErreur) {
  const IPtr<IResultat> erreur(new TErreur(u"Refus"));
  try {
    erreur->Lever();
    FAIL();
  } catch (EResultatAnnulation&) {
    FAIL() << "not a cancellation";
  } catch (EResultat& e) {
    EXPECT_EQ(e.Message(), u"Refus");
    EXPECT_EQ(e.GetResultat(), erreur);
  }
}

TEST_F(Erreur, LeverUneAnnulation) {
  const IPtr<IResultat> annulation(new TErreurAnnulation(u"Opération annulée"));
  try {
    annulation->Lever();
    FAIL();
  } catch (EResultatAnnulation& e) {
    EXPECT_EQ(e.Message(), u"Opération annulée");
    EXPECT_EQ(e.GetResultat(), annulation);
  }
}

TEST_F(Erreur, AjouterDansErreurCreeLeParentManquant) {
  const IPtr<IErreur> erreur = Supports<IErreur>(IPtr<IResultat>(new TErreur(u"détail")));
  IPtr<IResultat> parent;
  erreur->AjouterDansErreur(parent, u"Titre");
  ASSERT_TRUE(parent);
  EXPECT_EQ(parent->GetMessage(), u"Titre");
  EXPECT_TRUE(parent->EstErreur());
  ASSERT_EQ(parent->NombreResultats(), 1);
  EXPECT_EQ(parent->GetResultats()[0]->GetMessage(), u"détail");

  const IPtr<IResultat> existant = parent;
  Supports<IErreur>(IPtr<IResultat>(new TErreur(u"second")))->AjouterDansErreur(parent, u"ignoré");
  EXPECT_EQ(parent, existant);
  EXPECT_EQ(parent->NombreResultats(), 2);
}

TEST_F(Erreur, OctetsEtRelecture) {
  const IPtr<IResultat> annulation(new TErreurAnnulation(u"é"));
  FFormatter.WriteObject(static_cast<IInterface*>(annulation.get()), TFSComplet::Classe());
  EXPECT_EQ(Hex(FFlux),
            "11000000" "54455252455552414E4E554C4154494F4E"  // TERREURANNULATION
            "00000000"                                       // no sub-result
            "02000000" "C3A9");                              // é
  FFlux.SetPosition(0);
  IPtr<IInterface> objet;
  FFormatter.ReadObject(TFSComplet::Classe(), objet);
  const IPtr<IResultat> lu = Supports<IResultat>(objet);
  ASSERT_TRUE(lu);
  EXPECT_EQ(lu->GetMessage(), u"é");
  EXPECT_TRUE(lu->EstAnnulation());
}

TEST_F(Erreur, MessageTronqueRefuse) {
  RemplirDepuisHex(FFlux, "07000000" "54455252455552" "00000000" "05000000" "5265");
  IPtr<IInterface> objet;
  EXPECT_THROW(FFormatter.ReadObject(TFSComplet::Classe(), objet), EReadError);
}

}  // namespace

}  // namespace ErreurTest
