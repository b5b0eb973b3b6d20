#include "foundation/FluxSerialisable.h"

#include <gtest/gtest.h>

#include "foundation/BinaryFormatter.h"
#include "foundation/tests/HexFlux.h"
#include "platform/Encodage.h"

namespace FluxSerialisableTest {

namespace {

// A binary formatter that does not answer IBinaryFormatter.
class TFormatterNonBinaire : public TBinaryFormatter {
 public:
  using TBinaryFormatter::TBinaryFormatter;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    if (AIID == IBinaryFormatter::IID) return false;
    return TBinaryFormatter::ChercherInterface(AIID, AObj);
  }
};

class FluxSerialisable : public ::testing::Test {
 protected:
  void SetUp() override { DeclarerFluxSerialisable(); }
  TMemoryStream FFlux;
  TBinaryFormatter FFormatter{TEncoding::UTF8(), true, &FFlux, false, nullptr};
};

TEST_F(FluxSerialisable, EcritCommeObjet) {
  TFluxSerialisable flux;
  RemplirDepuisHex(flux, "ABCD");
  FFormatter.WriteObject(static_cast<TObject*>(&flux), TFSComplet::Classe());
  EXPECT_EQ(Hex(FFlux),
            "11000000" "54464C555853455249414C495341424C45"  // TFLUXSERIALISABLE
            "02000000ABCD"
            "0000000000000000");
  EXPECT_EQ(flux.GetPosition(), 0);

  FFlux.SetPosition(0);
  TObject* lu = FFormatter.ReadObject(TFSComplet::Classe());
  auto* copie = dynamic_cast<TFluxSerialisable*>(lu);
  ASSERT_NE(copie, nullptr);
  EXPECT_EQ(Hex(*copie), "ABCD");
  EXPECT_EQ(copie->GetPosition(), 0);
  delete copie;
}

TEST_F(FluxSerialisable, FormeCompleteGardeLaPosition) {
  TFluxSerialisable flux;
  RemplirDepuisHex(flux, "010203");
  flux.SetPosition(1);
  TFSComplet::Classe()->Serialiser(static_cast<IFSComplet*>(&flux), &FFormatter);
  EXPECT_EQ(Hex(FFlux), "03000000010203" "0100000000000000");
  EXPECT_EQ(flux.GetPosition(), 1);

  FFlux.SetPosition(0);
  TFluxSerialisable copie;
  TFSComplet::Classe()->Deserialiser(static_cast<IFSComplet*>(&copie), &FFormatter);
  EXPECT_EQ(Hex(copie), "010203");
  EXPECT_EQ(copie.GetPosition(), 1);
}

TEST_F(FluxSerialisable, PositionNegativeEstUneErreurDeLecture) {
  // Damaged bytes: the content AB CD, then a position of -1.
  RemplirDepuisHex(FFlux, "02000000ABCD" "FFFFFFFFFFFFFFFF");
  FFlux.SetPosition(0);
  TFluxSerialisable copie;
  try {
    TFSComplet::Classe()->Deserialiser(static_cast<IFSComplet*>(&copie), &FFormatter);
    FAIL() << "EReadError attendue";
  } catch (const EReadError& e) {
    EXPECT_EQ(e.Message(), u"Position de flux invalide : -1");
  }
}

TEST_F(FluxSerialisable, FluxVide) {
  TFluxSerialisable flux;
  TFSComplet::Classe()->Serialiser(static_cast<IFSComplet*>(&flux), &FFormatter);
  EXPECT_EQ(Hex(FFlux), "00000000" "0000000000000000");
}

TEST_F(FluxSerialisable, FormatterNonBinaireRefuse) {
  TFormatterNonBinaire formatter(TEncoding::UTF8(), true, &FFlux, false, nullptr);
  TFluxSerialisable flux;
  try {
    TFSComplet::Classe()->Serialiser(static_cast<IFSComplet*>(&flux), &formatter);
    FAIL() << "EIntfCastError attendue";
  } catch (const EIntfCastError& e) {
    EXPECT_EQ(e.Message(), u"Interface non supportée");
  }
  EXPECT_EQ(FFlux.GetSize(), 0);
}

TEST_F(FluxSerialisable, InstanciateurDeclareUneFois) {
  IPtr<IMetaInfoClasse> metaInfo;
  TFluxSerialisable::DeclarerMetaInfoClasse(TFluxSerialisable::StaticClass(), metaInfo);
  const IPtr<IInstanciateur> instanciateur = Supports<IInstanciateur>(metaInfo);
  ASSERT_TRUE(instanciateur);
  DeclarerFluxSerialisable();
  EXPECT_EQ(Supports<IInstanciateur>(metaInfo), instanciateur);
  TObject* objet = instanciateur->Instancier();
  EXPECT_NE(dynamic_cast<TFluxSerialisable*>(objet), nullptr);
  delete objet;
  EXPECT_EQ(metaInfo->GetNom(), u"TFLUXSERIALISABLE");
}

TEST_F(FluxSerialisable, InterfacesSansComptage) {
  TFluxSerialisable flux;
  const IPtr<IAvecMetaInfoClasse> avecMetaInfo = Supports<IAvecMetaInfoClasse>(static_cast<IFSComplet*>(&flux));
  ASSERT_TRUE(avecMetaInfo);
  IPtr<IMetaInfoClasse> metaInfo;
  avecMetaInfo->GetMetaInfoClasse(metaInfo);
  EXPECT_EQ(metaInfo->GetClasse(), TFluxSerialisable::StaticClass());
}

}  // namespace

}  // namespace FluxSerialisableTest
