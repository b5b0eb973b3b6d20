#include "foundation/Resultat.h"

#include <gtest/gtest.h>

#include "foundation/ArrayOfCardinal.h"
#include "foundation/BinaryFormatter.h"
#include "foundation/Erreur.h"
#include "foundation/ExceptionResultat.h"
#include "foundation/ExceptionSerialisable.h"
#include "foundation/tests/HexFlux.h"
#include "platform/Encodage.h"

namespace ResultatTest {

namespace {

class Resultat : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerFormatsSerialisation();
    DeclarerResultats();
  }
  void Ecrire(const IPtr<IResultat>& AResultat) {
    FFormatter.WriteObject(static_cast<IInterface*>(AResultat.get()), TFSComplet::Classe());
  }
  IPtr<IResultat> Lire() {
    FFlux.SetPosition(0);
    IPtr<IInterface> objet;
    FFormatter.ReadObject(TFSComplet::Classe(), objet);
    return Supports<IResultat>(objet);
  }
  void Remplir(const std::string& AHex) { RemplirDepuisHex(FFlux, AHex); }

  TMemoryStream FFlux;
  TBinaryFormatter FFormatter{TEncoding::UTF8(), true, &FFlux, false, nullptr};
};

std::vector<Chaine> Messages(const IResultats& AResultats) {
  std::vector<Chaine> messages;
  for (const IPtr<IResultat>& r : AResultats) messages.push_back(r->GetMessage());
  return messages;
}

TEST_F(Resultat, ResultatSimpleNiErreurNiAnnulation) {
  const IPtr<IResultat> resultat(new TResultat);
  EXPECT_EQ(resultat->GetMessage(), u"");
  EXPECT_FALSE(resultat->EstErreur());
  EXPECT_FALSE(resultat->EstAnnulation());
  EXPECT_EQ(resultat->NombreResultats(), 0);
}

TEST_F(Resultat, CreationParReferenceToujoursLibereeSansReference) {
  TObjetSerialisable* objet = TResultat::Create(false);
  auto* resultat = dynamic_cast<TResultat*>(objet);
  ASSERT_NE(resultat, nullptr);
  EXPECT_TRUE(resultat->LiberationAuto());
  const IPtr<IResultat> tenu(static_cast<IResultat*>(resultat));
}

TEST_F(Resultat, TousLesResultatsEnProfondeurParentAvantEnfants) {
  const IPtr<IResultat> racine(new TErreur(u"R"));
  const IPtr<IResultat> a(new TErreur(u"A"));
  const IPtr<IResultat> a1(new TErreur(u"A1"));
  const IPtr<IResultat> b(new TErreur(u"B"));
  a->AjouterResultat(a1);
  racine->AjouterResultat(a);
  b->AjouterDansResultat(racine);
  EXPECT_EQ(Messages(racine->GetResultats()), (std::vector<Chaine>{u"A", u"B"}));
  EXPECT_EQ(Messages(racine->GetTousLesResultats()), (std::vector<Chaine>{u"A", u"A1", u"B"}));
  EXPECT_EQ(racine->NombreResultats(), 2);
}

TEST_F(Resultat, NilIgnore) {
  const IPtr<IResultat> resultat(new TResultat);
  resultat->AjouterResultat(nullptr);
  const IPtr<IResultat> enfant(new TResultat);
  enfant->AjouterDansResultat(nullptr);
  EXPECT_EQ(resultat->NombreResultats(), 0);
}

TEST_F(Resultat, SousResultatVitAutantQueSonParent) {
  IPtr<IResultat> racine(new TResultat);
  racine->AjouterResultat(IPtr<IResultat>(new TErreur(u"seul tenu par le parent")));
  EXPECT_EQ(racine->GetResultats()[0]->GetMessage(), u"seul tenu par le parent");
  racine.reset();  // frees the child with it (the sanitizer checks for leaks)
}

TEST_F(Resultat, LeverUnResultatQuiNEstPasUneErreur) {
  const IPtr<IResultat> resultat(new TResultat);
  try {
    resultat->Lever();
    FAIL();
  } catch (EResultatAnnulation&) {
    FAIL() << "not a cancellation";
  } catch (EResultat& e) {
    EXPECT_EQ(e.GetResultat(), resultat);
    EXPECT_EQ(e.Message(), u"");
  }
}

TEST_F(Resultat, OctetsDUnPetitArbre) {
  const IPtr<IResultat> racine(new TResultat);
  racine->AjouterResultat(IPtr<IResultat>(new TErreur(u"Refus")));
  Ecrire(racine);
  EXPECT_EQ(Hex(FFlux),
            "09000000" "54524553554C544154"  // TRESULTAT
            "01000000"                       // one sub-result
            "07000000" "54455252455552"      // TERREUR
            "00000000"                       // no sub-result
            "05000000" "5265667573");        // Refus
}

TEST_F(Resultat, ArbreRelu) {
  const IPtr<IResultat> racine(new TResultat);
  const IPtr<IResultat> a(new TErreur(u"A"));
  a->AjouterResultat(IPtr<IResultat>(new TErreurAnnulation(u"A1")));
  racine->AjouterResultat(a);
  racine->AjouterResultat(IPtr<IResultat>(new TResultatAvecTitre));
  Ecrire(racine);
  const IPtr<IResultat> lu = Lire();
  ASSERT_TRUE(lu);
  EXPECT_EQ(FFlux.GetPosition(), FFlux.GetSize());
  EXPECT_NE(lu, racine);
  EXPECT_FALSE(lu->EstErreur());
  const IResultats tous = lu->GetTousLesResultats();
  ASSERT_EQ(tous.Length(), 3);
  EXPECT_EQ(Messages(tous), (std::vector<Chaine>{u"A", u"A1", u""}));
  EXPECT_TRUE(Supports<IErreur>(tous[0]));
  EXPECT_TRUE(tous[1]->EstAnnulation());
  EXPECT_TRUE(Supports<IResultatAvecTitre>(tous[2]));
}

TEST_F(Resultat, ObjetQuiNEstPasUnResultatAbandonne) {
  // A sub-result slot holding an object of another class: dropped (and
  // freed), and the rest of the stream stays in step.
  Remplir("09000000" "54524553554C544154"  // TRESULTAT
          "02000000"
          "10000000" "5441525241594F4643415244494E414C"  // TARRAYOFCARDINAL
          "64000000" "64000000" "00" "00" "00000000" "030000004E494C" "00" "01" "01" "00000000"  // empty
          "03000000" "4E494C"                                         // NIL
          "05000000" "5265667573");                                   // after the result
  TArrayOfCardinal::GetMetaInfoClasse();
  IPtr<IInterface> objet;
  FFormatter.ReadObject(TFSComplet::Classe(), objet);
  const IPtr<IResultat> lu = Supports<IResultat>(objet);
  ASSERT_TRUE(lu);
  EXPECT_EQ(lu->NombreResultats(), 0);
  Chaine suite;
  FFormatter.ReadString(suite);
  EXPECT_EQ(suite, u"Refus");
}

// An exception in a sub-result slot counts no references: nothing could
// free it once read, so the stream is refused naming it.
TEST_F(Resultat, ExceptionEnSousResultatRefusee) {
  Remplir("09000000" "54524553554C544154"  // TRESULTAT
          "01000000"
          "16000000" "45455843455054494F4E53455249414C495341424C45"  // EEXCEPTIONSERIALISABLE
          "03000000" "616263");                                       // its message
  DeclarerExceptionsSerialisables();
  IPtr<IInterface> objet;
  try {
    FFormatter.ReadObject(TFSComplet::Classe(), objet);
    ADD_FAILURE() << "exception acceptée";
  } catch (const EReadError& e) {
    EXPECT_NE(e.Message().find(u"\"EEXCEPTIONSERIALISABLE\""), Chaine::npos);
  }
  EXPECT_FALSE(objet);
}

struct CasNombre {
  const char* nom;
  const char* hex;
};

TEST_F(Resultat, NombreDeSousResultatsVerifieAvantLecture) {
  const CasNombre cas[] = {
      {"nombre enorme", "09000000" "54524553554C544154" "FFFFFF7F" "03000000" "4E494C"},
      {"nombre negatif", "09000000" "54524553554C544154" "FFFFFFFF"},
      {"plus que d'octets restants", "09000000" "54524553554C544154" "0A000000" "03000000" "4E494C"},
  };
  for (const CasNombre& c : cas) {
    Remplir(c.hex);
    IPtr<IInterface> objet;
    try {
      FFormatter.ReadObject(TFSComplet::Classe(), objet);
      ADD_FAILURE() << c.nom;
    } catch (EReadError& e) {
      EXPECT_EQ(e.Message().rfind(u"Nombre d'éléments invalide dans le flux : ", 0), 0u) << c.nom;
    }
  }
}

TEST_F(Resultat, FluxTronqueEstUneErreurMemeSansLeverExceptions) {
  FFormatter.SetLeverExceptions(false);
  // Two sub-results announced, the bytes of the first one cut short.
  Remplir("09000000" "54524553554C544154" "02000000" "07000000" "544552");
  IPtr<IInterface> objet;
  EXPECT_THROW(FFormatter.ReadObject(TFSComplet::Classe(), objet), EReadError);
}

}  // namespace

}  // namespace ResultatTest
