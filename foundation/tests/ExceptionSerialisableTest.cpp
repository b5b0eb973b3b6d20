#include "foundation/ExceptionSerialisable.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "foundation/BinaryFormatter.h"
#include "foundation/Erreur.h"
#include "foundation/ExceptionNet.h"
#include "foundation/tests/HexFlux.h"
#include "platform/Encodage.h"
#include "platform/Format.h"

namespace ExceptionSerialisableTest {

// Never declared (outside the anonymous namespace: its declaration class
// operation is never called).
MK_DECLARER_EXCEPTION_SERIALISABLE(EEssaiNonDeclaree, EExceptionSerialisable);
MK_DEFINIR_EXCEPTION_SERIALISABLE(EEssaiNonDeclaree, EExceptionSerialisable)

namespace {

// Exceptions declared the way the service and web layers declare theirs: a
// message-only refusal, one with its own constructor, one carrying a result.
MK_DECLARER_EXCEPTION_SERIALISABLE(EEssaiArgumentInvalide, EExceptionSerialisable);
MK_DEFINIR_EXCEPTION_SERIALISABLE(EEssaiArgumentInvalide, EExceptionSerialisable)

class EEssaiReferenceInvalide : public EExceptionSerialisable {
  MK_EXCEPTION_SERIALISABLE(EEssaiReferenceInvalide, EExceptionSerialisable);

 public:
  EEssaiReferenceInvalide() = default;
  EEssaiReferenceInvalide(const Chaine& ATable, uint32_t ANumero)
      : EExceptionSerialisable(Format(u"Référence %s %u invalide", {ATable, ANumero})) {}
};
MK_DEFINIR_EXCEPTION_SERIALISABLE(EEssaiReferenceInvalide, EExceptionSerialisable)

MK_DECLARER_EXCEPTION_SERIALISABLE(EEssaiResultatSaisie, EResultat);
MK_DEFINIR_EXCEPTION_SERIALISABLE(EEssaiResultatSaisie, EResultat)

class ExceptionSerialisable : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerFormatsSerialisation();
    DeclarerResultats();
    DeclarerExceptionsSerialisables();
    EEssaiArgumentInvalide::DeclarerMetaInfoClasse();
    EEssaiReferenceInvalide::DeclarerMetaInfoClasse();
    EEssaiResultatSaisie::DeclarerMetaInfoClasse();
  }
  void Ecrire(EExceptionSerialisable& AException) {
    FFormatter.WriteObject(static_cast<TObject*>(&AException), TFSComplet::Classe());
  }
  // The exception read back, owned by the caller.
  std::unique_ptr<EExceptionSerialisable> Lire() {
    FFlux.SetPosition(0);
    std::unique_ptr<TObject> objet(FFormatter.ReadObject(TFSComplet::Classe()));
    auto* exception = dynamic_cast<EExceptionSerialisable*>(objet.get());
    if (exception != nullptr) objet.release();
    return std::unique_ptr<EExceptionSerialisable>(exception);
  }

  TMemoryStream FFlux;
  TBinaryFormatter FFormatter{TEncoding::UTF8(), true, &FFlux, false, nullptr};
};

TEST_F(ExceptionSerialisable, OctetsDUneException) {
  EExceptionSerialisable exception(u"Refus");
  Ecrire(exception);
  EXPECT_EQ(Hex(FFlux),
            "16000000" "45455843455054494F4E53455249414C495341424C45"  // EEXCEPTIONSERIALISABLE
            "05000000" "5265667573");                                   // Refus
}

TEST_F(ExceptionSerialisable, RelueEtRelanceeAvecSaClasse) {
  EExceptionSerialisable exception(u"é");
  Ecrire(exception);
  const std::unique_ptr<EExceptionSerialisable> lue = Lire();
  ASSERT_NE(lue, nullptr);
  EXPECT_EQ(lue->ClassType(), EExceptionSerialisable::StaticClass());
  EXPECT_EQ(lue->Message(), u"é");
  EXPECT_STREQ(lue->what(), "é");
  try {
    lue->Relancer();
  } catch (Exception& e) {
    EXPECT_EQ(e.ClassType(), EExceptionSerialisable::StaticClass());
    EXPECT_EQ(e.Message(), u"é");
  }
}

struct CasClasse {
  TClass classe;
  std::function<void()> lever;  // raises a fresh instance with the message "m"
};

template <class E>
CasClasse Cas() {
  return {E::StaticClass(), [] { throw E(Chaine(u"m")); }};
}

// Each class that crosses the link comes back as itself, and is caught
// as itself on the receiving side.
TEST_F(ExceptionSerialisable, ChaqueClasseDeclareeFaitLAllerRetour) {
  const CasClasse cas[] = {
      Cas<EExceptionSerialisable>(),
      Cas<EResultat>(),
      Cas<EResultatAnnulation>(),
      Cas<EExceptionArretServeurNecessaire>(),
      Cas<EEssaiArgumentInvalide>(),
      Cas<EEssaiResultatSaisie>(),
      {EEssaiReferenceInvalide::StaticClass(), [] { throw EEssaiReferenceInvalide(u"TXiEleve", 12u); }},
  };
  for (const CasClasse& c : cas) {
    FFlux.SetSize(0);
    Chaine message;
    try {
      c.lever();
    } catch (EExceptionSerialisable& e) {
      message = e.Message();
      Ecrire(e);
    }
    const std::unique_ptr<EExceptionSerialisable> lue = Lire();
    ASSERT_NE(lue, nullptr) << VersUtf8(c.classe->Nom);
    EXPECT_EQ(FFlux.GetPosition(), FFlux.GetSize());
    try {
      lue->Relancer();
    } catch (EExceptionSerialisable& e) {
      EXPECT_EQ(e.ClassType(), c.classe) << VersUtf8(c.classe->Nom);
      EXPECT_EQ(e.Message(), message);
    }
  }
}

TEST_F(ExceptionSerialisable, MessageConstruitConserve) {
  EEssaiReferenceInvalide exception(u"TXiEleve", 12);
  Ecrire(exception);
  const std::unique_ptr<EExceptionSerialisable> lue = Lire();
  ASSERT_NE(lue, nullptr);
  EXPECT_EQ(lue->Message(), u"Référence TXiEleve 12 invalide");
  EXPECT_THROW(lue->Relancer(), EEssaiReferenceInvalide);
}

TEST_F(ExceptionSerialisable, ClasseNonDeclareeRefuseeEnNommantLaClasse) {
  EEssaiNonDeclaree exception(u"x");
  Ecrire(exception);
  FFlux.SetPosition(0);
  try {
    delete FFormatter.ReadObject(TFSComplet::Classe());
    FAIL();
  } catch (EReadError& e) {
    EXPECT_NE(e.Message().find(u"\"EESSAINONDECLAREE\""), Chaine::npos);
  }
}

TEST_F(ExceptionSerialisable, SansComptageDeReferences) {
  EExceptionSerialisable exception(u"x");
  IInterface* interface = static_cast<IFSComplet*>(&exception);
  EXPECT_EQ(interface->_AddRef(), 1);
  EXPECT_EQ(interface->_Release(), 1);
  EXPECT_EQ(interface->_Release(), 1);
  EXPECT_TRUE(Supports<IAvecMetaInfoClasse>(interface));
  EXPECT_FALSE(Supports<IResultat>(interface));
}

TEST_F(ExceptionSerialisable, DeclarationAttacheSonInstanciateur) {
  const IPtr<IMetaInfoClasse> metaInfo = EExceptionSerialisable::DeclarerMetaInfoClasse();
  ASSERT_TRUE(metaInfo);
  EXPECT_EQ(metaInfo->GetNom(), u"EEXCEPTIONSERIALISABLE");
  const IPtr<IInstanciateur> instanciateur = Supports<IInstanciateur>(metaInfo);
  ASSERT_NE(dynamic_cast<TInstanciateurExceptionSerialisable*>(instanciateur.get()), nullptr);
  std::unique_ptr<TObject> objet(instanciateur->Instancier());
  auto* exception = dynamic_cast<EExceptionSerialisable*>(objet.get());
  ASSERT_NE(exception, nullptr);
  EXPECT_EQ(exception->Message(), u"");
  EXPECT_EQ(EExceptionSerialisable::DeclarerMetaInfoClasse(), metaInfo);
}

TEST_F(ExceptionSerialisable, CopieGardeLaClasse) {
  const EEssaiArgumentInvalide exception(u"copie");
  const std::unique_ptr<EExceptionSerialisable> copie(exception.Cloner());
  EXPECT_EQ(copie->ClassType(), EEssaiArgumentInvalide::StaticClass());
  EXPECT_EQ(copie->Message(), u"copie");
  EXPECT_THROW(copie->Relancer(), EEssaiArgumentInvalide);
}

TEST_F(ExceptionSerialisable, MessageTronqueRefuse) {
  FFormatter.SetLeverExceptions(false);
  RemplirDepuisHex(FFlux, "16000000" "45455843455054494F4E53455249414C495341424C45" "05000000" "5265");
  EXPECT_THROW(delete FFormatter.ReadObject(TFSComplet::Classe()), EReadError);
}

}  // namespace

}  // namespace ExceptionSerialisableTest
