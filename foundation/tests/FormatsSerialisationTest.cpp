#include "foundation/FormatsSerialisation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/BinaryFormatter.h"
#include "foundation/MetaInfo.h"
#include "foundation/tests/HexFlux.h"
#include "platform/Encodage.h"

namespace FormatsSerialisationTest {

namespace {

// Records which of its format operations ran and with which format.
class TObjetEssaiFormats : public TObjetInterfacable,
                           public IFSComplet,
                           public IFSModeRequete,
                           public IFSFichierCommandesPlusFormat,
                           public IFSTraceInfoInvocation {
 public:
  TObjetEssaiFormats() : TObjetInterfacable(false) {}

  void Serialiser(IFormatter*, const TFSComplet* AFormat) override { Noter("complet", AFormat); }
  void Deserialiser(IFormatter*, const TFSComplet* AFormat) override { Noter("complet lu", AFormat); }
  void Serialiser(IFormatter*, const TFSModeRequete* AFormat) override { Noter("requete", AFormat); }
  void Deserialiser(IFormatter*, const TFSModeRequete* AFormat) override { Noter("requete lue", AFormat); }
  void Deserialiser(IFormatter*, const TFSFichierCommandesPlusFormat* AFormat) override {
    Noter("plus format lu", AFormat);
  }
  void TracerInfoInvocation(IFormatter*, const TFSTraceInfoInvocation* AFormat) override {
    Noter("trace", AFormat);
  }

  std::vector<std::string> FAppels;
  std::vector<TypeClasseFormatSerialisation> FFormats;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TObjetEssaiFormats, IFSComplet, IFSModeRequete, IFSFichierCommandesPlusFormat,
                              IFSTraceInfoInvocation>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  void Noter(const char* AAppel, TypeClasseFormatSerialisation AFormat) {
    FAppels.push_back(AAppel);
    FFormats.push_back(AFormat);
  }
};

// Implements the complete form only.
class TObjetEssaiComplet : public TObjetInterfacable, public IFSComplet {
 public:
  TObjetEssaiComplet() : TObjetInterfacable(false) {}
  void Serialiser(IFormatter* AFormatter, const TFSComplet* AFormat) override {
    FFormat = AFormat;
    AFormatter->WriteByte(0x42);
  }
  void Deserialiser(IFormatter* AFormatter, const TFSComplet* AFormat) override {
    FFormat = AFormat;
    AFormatter->ReadByte(FLu);
  }
  TypeClasseFormatSerialisation FFormat = nullptr;
  uint8_t FLu = 0;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TObjetEssaiComplet, IFSComplet>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

class FormatsSerialisation : public ::testing::Test {
 protected:
  TMemoryStream FFlux;
  TBinaryFormatter FFormatter{TEncoding::UTF8(), true, &FFlux, false, nullptr};
};

TEST_F(FormatsSerialisation, ChaqueFormatAppelleSaPropreInterface) {
  TObjetEssaiFormats objet;
  IInterface* i = objet.CommeInterface();
  TFSComplet::Classe()->Serialiser(i, &FFormatter);
  TFSModeRequete::Classe()->Serialiser(i, &FFormatter);
  TFSModeRequete::Classe()->Deserialiser(i, &FFormatter);
  TFSTraceInfoInvocation::Classe()->Serialiser(i, &FFormatter);
  TFSTraceInfoInvocation::Classe()->Deserialiser(i, &FFormatter);
  TFSFichierCommandesPlusFormat::Classe()->Deserialiser(i, &FFormatter);
  EXPECT_EQ(objet.FAppels,
            (std::vector<std::string>{"complet", "requete", "requete lue", "trace", "plus format lu"}));
  EXPECT_EQ(objet.FFormats[1], TFSModeRequete::Classe());
  EXPECT_EQ(objet.FFormats[3], TFSTraceInfoInvocation::Classe());
}

TEST_F(FormatsSerialisation, RepliSurLaFormeCompleteAvecLeFormatDemande) {
  TObjetEssaiFormats objet;
  IInterface* i = objet.CommeInterface();
  TFSModeReponse::Classe()->Serialiser(i, &FFormatter);
  TFSElements::Classe()->Deserialiser(i, &FFormatter);
  TFSFichierCommandes::Classe()->Serialiser(i, &FFormatter);
  TFSFichierCommandesAvantArticleNetXiSerialise::Classe()->Deserialiser(i, &FFormatter);
  EXPECT_EQ(objet.FAppels, (std::vector<std::string>{"complet", "complet lu", "complet", "complet lu"}));
  // The object receives the format asked for, to hand it on to its parts.
  EXPECT_EQ(objet.FFormats[0], TFSModeReponse::Classe());
  EXPECT_EQ(objet.FFormats[1], TFSElements::Classe());
  EXPECT_EQ(objet.FFormats[3], TFSFichierCommandesAvantArticleNetXiSerialise::Classe());
}

TEST_F(FormatsSerialisation, FormeRequeteDunObjetQuiNaQueLaFormeComplete) {
  TObjetEssaiComplet objet;
  FFormatter.WriteObject(static_cast<TObject*>(&objet), TFSModeRequete::Classe());
  // No meta-information interface: the object is not written as an object,
  // but its body is, through the helper.
  EXPECT_EQ(FFlux.GetSize(), 0);
  Serialisation::SerialiserObjetAvecFormat(TFSModeRequete::Classe(), &objet, &FFormatter);
  EXPECT_EQ(Hex(FFlux), "42");
  EXPECT_EQ(objet.FFormat, TFSModeRequete::Classe());
  FFlux.SetPosition(0);
  Serialisation::DeserialiserObjetAvecFormat(TFSModeReponse::Classe(), &objet, &FFormatter);
  EXPECT_EQ(objet.FLu, 0x42);
  EXPECT_EQ(objet.FFormat, TFSModeReponse::Classe());
  TMemoryStream sansInterface;
  Serialisation::SerialiserObjetAvecFormat(TFSComplet::Classe(), &sansInterface, &FFormatter);
  EXPECT_EQ(FFlux.GetSize(), 1);
}

TEST_F(FormatsSerialisation, AnciensFormatsRefusentLEcriture) {
  TObjetEssaiFormats objet;
  for (TypeClasseFormatSerialisation format :
       {static_cast<TypeClasseFormatSerialisation>(TFSFichierCommandesPlusFormat::Classe()),
        static_cast<TypeClasseFormatSerialisation>(TFSFichierCommandesAvantArticleNetXiSerialise::Classe())}) {
    try {
      format->Serialiser(objet.CommeInterface(), &FFormatter);
      FAIL() << "exception attendue";
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), u"L'écriture dans un ancien format n'est pas supportée");
    }
  }
  EXPECT_TRUE(objet.FAppels.empty());
}

TEST_F(FormatsSerialisation, ObjetSansInterfaceDuFormatNEcritRien) {
  TObjetInterfacable objet(false);
  TFSComplet::Classe()->Serialiser(objet.CommeInterface(), &FFormatter);
  TFSTraceInfoInvocation::Classe()->Serialiser(objet.CommeInterface(), &FFormatter);
  TFSComplet::Classe()->Deserialiser(objet.CommeInterface(), &FFormatter);
  EXPECT_EQ(FFlux.GetSize(), 0);
}

TEST_F(FormatsSerialisation, ClassesDesFormatsDeclareesEtRetrouvees) {
  DeclarerFormatsSerialisation();
  const TypeClasseFormatSerialisation formats[] = {
      TFSComplet::Classe(),          TFSElements::Classe(),    TFSModeRequete::Classe(),
      TFSModeReponse::Classe(),      TFSFichierCommandes::Classe(), TFSFichierCommandesPlusFormat::Classe(),
      TFSFichierCommandesAvantArticleNetXiSerialise::Classe(), TFSTraceInfoInvocation::Classe()};
  for (const auto format : formats) {
    SCOPED_TRACE(VersUtf8(format->ClassName()));
    FFlux.SetSize(0);
    FFormatter.WriteClass(format->ClassType());
    FFlux.SetPosition(0);
    TClass lue = nullptr;
    FFormatter.ReadClass(lue);
    EXPECT_EQ(FormatSerialisationDeClasse(lue), format);
  }
  EXPECT_EQ(FormatSerialisationDeClasse(TObject::StaticClass()), nullptr);
  IPtr<IMetaInfo> metaInfo;
  TSingletonMetaInfo::GetMetaInfoParNom(u"TFSMODEREPONSE", metaInfo);
  EXPECT_TRUE(metaInfo);
}

TEST_F(FormatsSerialisation, HierarchieDesFormats) {
  EXPECT_TRUE(TFSElements::Classe()->InheritsFrom(TFSComplet::StaticClass()));
  EXPECT_TRUE(TFSFichierCommandesPlusFormat::Classe()->InheritsFrom(TFSFichierCommandes::StaticClass()));
  EXPECT_EQ(TFSComplet::Classe(), TFSComplet::Classe());
}

}  // namespace

}  // namespace FormatsSerialisationTest
