#include "foundation/ExceptionResultat.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "foundation/ArrayOfCardinal.h"
#include "foundation/BinaryFormatter.h"
#include "foundation/Erreur.h"
#include "foundation/tests/HexFlux.h"
#include "platform/Encodage.h"

namespace ExceptionResultatTest {

namespace {

class ExceptionResultat : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerFormatsSerialisation();
    DeclarerResultats();
    DeclarerExceptionsSerialisables();
  }
  void Ecrire(EExceptionSerialisable& AException) {
    FFormatter.WriteObject(static_cast<TObject*>(&AException), TFSComplet::Classe());
  }
  std::unique_ptr<EResultat> Lire() {
    FFlux.SetPosition(0);
    std::unique_ptr<TObject> objet(FFormatter.ReadObject(TFSComplet::Classe()));
    auto* exception = dynamic_cast<EResultat*>(objet.get());
    if (exception != nullptr) objet.release();
    return std::unique_ptr<EResultat>(exception);
  }

  TMemoryStream FFlux;
  TBinaryFormatter FFormatter{TEncoding::UTF8(), true, &FFlux, false, nullptr};
};

TEST_F(ExceptionResultat, MessageDuResultat) {
  const IPtr<IResultat> erreur(new TErreur(u"Refus"));
  EResultat exception(erreur);
  EXPECT_EQ(exception.Message(), u"Refus");
  EXPECT_EQ(exception.GetResultat(), erreur);
  EResultat sansResultat{IPtr<IResultat>()};
  EXPECT_EQ(sansResultat.Message(), u"");
  EXPECT_FALSE(sansResultat.GetResultat());
}

TEST_F(ExceptionResultat, TientUneReferenceSurSonResultat) {
  auto* erreur = new TErreur(u"tenu");
  {
    const EResultat exception{IPtr<IResultat>(erreur)};
    EXPECT_EQ(erreur->NombreReferences(), 1);
    {
      const EResultat copie = exception;
      EXPECT_EQ(erreur->NombreReferences(), 2);
    }
    EXPECT_EQ(erreur->NombreReferences(), 1);
  }
}

TEST_F(ExceptionResultat, InterfaceAvecResultat) {
  const IPtr<IResultat> erreur(new TErreur(u"Refus"));
  EResultat exception(erreur);
  const IPtr<IExceptionAvecResultat> avecResultat =
      Supports<IExceptionAvecResultat>(static_cast<IInterface*>(static_cast<IFSComplet*>(&exception)));
  ASSERT_TRUE(avecResultat);
  EXPECT_EQ(avecResultat->GetResultat(), erreur);
}

TEST_F(ExceptionResultat, AjouterResultatParent) {
  const IPtr<IResultat> erreur(new TErreur(u"détail"));
  EResultat exception(erreur);
  const IPtr<IResultat> parent(new TErreur(u"Enregistrement refusé"));
  exception.AjouterResultatParent(parent);
  EXPECT_EQ(exception.GetResultat(), parent);
  EXPECT_EQ(exception.Message(), u"Enregistrement refusé");
  ASSERT_EQ(parent->NombreResultats(), 1);
  EXPECT_EQ(parent->GetResultats()[0], erreur);
}

TEST_F(ExceptionResultat, SansResultatOctetsEtRelecture) {
  EResultat exception(Chaine(u"Refus"));
  Ecrire(exception);
  EXPECT_EQ(Hex(FFlux),
            "09000000" "45524553554C544154"  // ERESULTAT
            "05000000" "5265667573"          // Refus
            "03000000" "4E494C");            // NIL
  const std::unique_ptr<EResultat> lue = Lire();
  ASSERT_NE(lue, nullptr);
  EXPECT_EQ(lue->Message(), u"Refus");
  EXPECT_FALSE(lue->GetResultat());
  EXPECT_EQ(FFlux.GetPosition(), FFlux.GetSize());
}

TEST_F(ExceptionResultat, AvecArbreOctetsEtRelecture) {
  const IPtr<IResultat> erreur(new TErreur(u"Refus"));
  erreur->AjouterResultat(IPtr<IResultat>(new TErreur(u"Ligne A")));
  EResultat exception(erreur);
  Ecrire(exception);
  EXPECT_EQ(Hex(FFlux),
            "09000000" "45524553554C544154"  // ERESULTAT
            "05000000" "5265667573"          // Refus
            "07000000" "54455252455552"      // TERREUR
            "01000000"
            "07000000" "54455252455552"      // TERREUR
            "00000000"
            "07000000" "4C69676E652041"      // Ligne A
            "05000000" "5265667573");        // Refus
  const std::unique_ptr<EResultat> lue = Lire();
  ASSERT_NE(lue, nullptr);
  const IPtr<IResultat> resultat = lue->GetResultat();
  ASSERT_TRUE(resultat);
  EXPECT_NE(resultat, erreur);
  EXPECT_EQ(resultat->GetMessage(), u"Refus");
  ASSERT_EQ(resultat->NombreResultats(), 1);
  EXPECT_EQ(resultat->GetResultats()[0]->GetMessage(), u"Ligne A");
}

TEST_F(ExceptionResultat, MessageDuResultatLuRemplaceLeMessageLu) {
  RemplirDepuisHex(FFlux,
                   "09000000" "45524553554C544154"  // ERESULTAT
                   "06000000" "616E6369656E"        // ancien
                   "07000000" "54455252455552"      // TERREUR
                   "00000000"
                   "07000000" "4C69676E652041");    // Ligne A
  const std::unique_ptr<EResultat> lue = Lire();
  ASSERT_NE(lue, nullptr);
  EXPECT_EQ(lue->Message(), u"Ligne A");
}

TEST_F(ExceptionResultat, ObjetQuiNEstPasUnResultatDonneNil) {
  TArrayOfCardinal::GetMetaInfoClasse();
  RemplirDepuisHex(FFlux,
                   "09000000" "45524553554C544154"                // ERESULTAT
                   "01000000" "78"                                // x
                   "10000000" "5441525241594F4643415244494E414C"  // TARRAYOFCARDINAL, not a result
                   "64000000" "64000000" "00" "00" "00000000" "030000004E494C" "00" "01" "01" "00000000");
  const std::unique_ptr<EResultat> lue = Lire();
  ASSERT_NE(lue, nullptr);
  EXPECT_EQ(lue->Message(), u"x");
  EXPECT_FALSE(lue->GetResultat());
  EXPECT_EQ(FFlux.GetPosition(), FFlux.GetSize());
}

TEST_F(ExceptionResultat, AnnulationRelueAttrapeeCommeAnnulation) {
  EResultatAnnulation exception{IPtr<IResultat>(new TErreurAnnulation(u"Annulé"))};
  Ecrire(exception);
  const std::unique_ptr<EResultat> lue = Lire();
  ASSERT_NE(lue, nullptr);
  try {
    lue->Relancer();
  } catch (EResultatAnnulation& e) {
    EXPECT_EQ(e.Message(), u"Annulé");
    ASSERT_TRUE(e.GetResultat());
    EXPECT_TRUE(e.GetResultat()->EstAnnulation());
  }
}

TEST_F(ExceptionResultat, FamilleCreeeParSonInstanciateur) {
  for (const IPtr<IMetaInfoClasse>& metaInfo :
       {EResultat::DeclarerMetaInfoClasse(), EResultatAnnulation::DeclarerMetaInfoClasse()}) {
    const IPtr<IInstanciateur> instanciateur = Supports<IInstanciateur>(metaInfo);
    ASSERT_NE(dynamic_cast<TInstanciateurEResultat*>(instanciateur.get()), nullptr);
    std::unique_ptr<TObject> objet(instanciateur->Instancier());
    auto* exception = dynamic_cast<EResultat*>(objet.get());
    ASSERT_NE(exception, nullptr);
    EXPECT_EQ(exception->ClassType(), metaInfo->GetClasse());
    EXPECT_FALSE(exception->GetResultat());
    EXPECT_EQ(exception->Message(), u"");
  }
}

TEST_F(ExceptionResultat, ResultatTronqueRefuse) {
  FFormatter.SetLeverExceptions(false);
  RemplirDepuisHex(FFlux, "09000000" "45524553554C544154" "01000000" "78" "07000000" "5445");
  FFlux.SetPosition(0);
  EXPECT_THROW(delete FFormatter.ReadObject(TFSComplet::Classe()), EReadError);
}


// An exception nested in an exception or in a result tree: no reference
// could ever free it, so it is refused as soon as its class is read, its body
// complete or cut short, and nothing read around it stays behind.
TEST_F(ExceptionResultat, ExceptionImbriqueeRefuseeSansFuite) {
  // "ERESULTAT", "Refus", then the object it carries.
  const std::string kEnTete = "09000000" "45524553554C544154" "05000000" "5265667573";
  // "EEXCEPTIONSERIALISABLE", complete or cut inside its message.
  const std::string kException = "16000000" "45455843455054494F4E53455249414C495341424C45" "05000000" "5265667573";
  const std::string kExceptionTronquee = "16000000" "45455843455054494F4E53455249414C495341424C45" "05000000" "5265";
  // "TERREUR" holding one sub-object.
  const std::string kErreurAUnEnfant = "07000000" "54455252455552" "01000000";
  struct Cas {
    const char* nom;
    std::string octets;
    const char16_t* classeRefusee;
  };
  const Cas kCas[] = {
      {"exception dans une exception", kEnTete + kException, u"\"EEXCEPTIONSERIALISABLE\""},
      {"exception tronquee dans une exception", kEnTete + kExceptionTronquee, u"\"EEXCEPTIONSERIALISABLE\""},
      {"exception dans le resultat d'une exception", kEnTete + kErreurAUnEnfant + kException + "00000000",
       u"\"EEXCEPTIONSERIALISABLE\""},
      {"exception sous deux niveaux", kEnTete + kErreurAUnEnfant + kEnTete + kExceptionTronquee, u"\"ERESULTAT\""},
  };
  for (const Cas& c : kCas) {
    RemplirDepuisHex(FFlux, c.octets);
    try {
      Lire();
      ADD_FAILURE() << c.nom << " : acceptée";
    } catch (const EReadError& e) {
      EXPECT_NE(e.Message().find(c.classeRefusee), Chaine::npos) << c.nom;
    }
  }
}

}  // namespace

}  // namespace ExceptionResultatTest
