#include "foundation/ObjetSerialisable.h"

#include <gtest/gtest.h>

#include <memory>

#include "foundation/BinaryFormatter.h"
#include "foundation/tests/HexFlux.h"
#include "platform/Encodage.h"

namespace ObjetSerialisableTest {

namespace {

// A descendant declared as other layers declare theirs: a Boolean written
// ahead of its own field, as EcrireFaux/LireBooleen are meant for.
class TObjetSerialisableEssai : public TObjetSerialisable {
  MK_OBJET_SERIALISABLE(TObjetSerialisableEssai, TObjetSerialisable);

 public:
  explicit TObjetSerialisableEssai(bool ALiberationAuto) : TObjetSerialisable(ALiberationAuto) {}

  void Serialiser(IFormatter* AFormatter, const TFSComplet* AFormat) override {
    TObjetSerialisable::Serialiser(AFormatter, AFormat);
    EcrireFaux(AFormatter);
    AFormatter->WriteInteger(FValeur);
  }
  void Deserialiser(IFormatter* AFormatter, const TFSComplet* AFormat) override {
    TObjetSerialisable::Deserialiser(AFormatter, AFormat);
    LireBooleen(AFormatter);
    AFormatter->ReadInteger(FValeur);
  }

  int32_t FValeur = 0;
};
MK_DEFINIR_OBJET_SERIALISABLE(TObjetSerialisableEssai, TObjetSerialisable)

class ObjetSerialisable : public ::testing::Test {
 protected:
  void SetUp() override { DeclarerFormatsSerialisation(); }
  TMemoryStream FFlux;
  TBinaryFormatter FFormatter{TEncoding::UTF8(), true, &FFlux, false, nullptr};
};

TEST_F(ObjetSerialisable, DeclarationAttacheDeuxInstanciateurs) {
  const IPtr<IMetaInfoClasse> metaInfo = TObjetSerialisableEssai::GetMetaInfoClasse();
  ASSERT_TRUE(metaInfo);
  EXPECT_EQ(metaInfo->GetNom(), u"TOBJETSERIALISABLEESSAI");
  EXPECT_EQ(metaInfo->GetClasse(), TObjetSerialisableEssai::StaticClass());
  const IPtr<IInstanciateur> instanciateur = Supports<IInstanciateur>(metaInfo);
  const IPtr<IInstanciateurObjetSerialisable> avecLiberation = Supports<IInstanciateurObjetSerialisable>(metaInfo);
  ASSERT_TRUE(instanciateur);
  ASSERT_TRUE(avecLiberation);
  // A second declaration keeps the first instanciators.
  EXPECT_EQ(TObjetSerialisableEssai::GetMetaInfoClasse(), metaInfo);
  EXPECT_EQ(Supports<IInstanciateur>(metaInfo), instanciateur);

  std::unique_ptr<TObject> possede(instanciateur->Instancier());
  auto* objet = dynamic_cast<TObjetSerialisableEssai*>(possede.get());
  ASSERT_NE(objet, nullptr);
  EXPECT_FALSE(objet->LiberationAuto());

  TObject* libre = avecLiberation->InstancierAvecLiberation(true);
  auto* objetLibre = dynamic_cast<TObjetSerialisableEssai*>(libre);
  ASSERT_NE(objetLibre, nullptr);
  EXPECT_TRUE(objetLibre->LiberationAuto());
  const IPtr<IFSComplet> tenu(static_cast<IFSComplet*>(objetLibre));
}

TEST_F(ObjetSerialisable, CreationParLaReferenceDeClasse) {
  std::unique_ptr<TObject> objet(TObjetSerialisableEssai::StaticClass()->Creer());
  EXPECT_NE(dynamic_cast<TObjetSerialisableEssai*>(objet.get()), nullptr);
}

TEST_F(ObjetSerialisable, BaseNEcritRien) {
  TObjetSerialisable::GetMetaInfoClasse();
  const IPtr<IFSComplet> objet(new TObjetSerialisable(true));
  FFormatter.WriteObject(static_cast<IInterface*>(objet.get()), TFSComplet::Classe());
  EXPECT_EQ(Hex(FFlux), "12000000" "544F424A455453455249414C495341424C45");  // TOBJETSERIALISABLE
  FFlux.SetPosition(0);
  // Created owned, as the instanciator's Create(False) makes it.
  std::unique_ptr<TObject> lu(FFormatter.ReadObject(TFSComplet::Classe()));
  EXPECT_EQ(lu->ClassType(), TObjetSerialisable::StaticClass());
  EXPECT_EQ(FFlux.GetPosition(), FFlux.GetSize());
}

// Read through an interface reference, an instance that its class creates
// owned belongs to that reference alone: it goes with it (LeakSanitizer
// reports the instance otherwise).
TEST_F(ObjetSerialisable, LuParInterfaceLibereAvecSaReference) {
  TObjetSerialisableEssai::GetMetaInfoClasse();
  const IPtr<IFSComplet> objet(new TObjetSerialisableEssai(true));
  static_cast<TObjetSerialisableEssai*>(objet.get())->FValeur = 42;
  FFormatter.WriteObject(static_cast<IInterface*>(objet.get()), TFSComplet::Classe());
  FFlux.SetPosition(0);
  IPtr<IInterface> lu;
  FFormatter.ReadObject(TFSComplet::Classe(), lu);
  ASSERT_TRUE(lu);
  auto* essai = dynamic_cast<TObjetSerialisableEssai*>(lu.get());
  ASSERT_NE(essai, nullptr);
  EXPECT_EQ(essai->FValeur, 42);
  EXPECT_TRUE(essai->LiberationAuto());
}

TEST_F(ObjetSerialisable, FauxEcritDevantLesChamps) {
  TObjetSerialisableEssai::GetMetaInfoClasse();
  const IPtr<IFSComplet> objet(new TObjetSerialisableEssai(true));
  dynamic_cast<TObjetSerialisableEssai*>(objet.get())->FValeur = 7;
  FFormatter.WriteObject(static_cast<IInterface*>(objet.get()), TFSComplet::Classe());
  EXPECT_EQ(Hex(FFlux).substr(8 + 2 * 23), "00" "07000000");
  FFlux.SetPosition(0);
  std::unique_ptr<TObject> lu(FFormatter.ReadObject(TFSComplet::Classe()));
  auto* copie = dynamic_cast<TObjetSerialisableEssai*>(lu.get());
  ASSERT_NE(copie, nullptr);
  EXPECT_EQ(copie->FValeur, 7);
}

TEST_F(ObjetSerialisable, LireBooleenTronqueRefuse) {
  FFormatter.SetLeverExceptions(false);
  EXPECT_THROW(TObjetSerialisable::LireBooleen(&FFormatter), EReadError);
}

}  // namespace

}  // namespace ObjetSerialisableTest
