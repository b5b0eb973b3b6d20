#include "foundation/Formatter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "foundation/BinaryFormatter.h"
#include "foundation/Erreur.h"
#include "foundation/ExceptionSerialisable.h"
#include "foundation/FluxSerialisable.h"
#include "foundation/FormatsSerialisation.h"
#include "foundation/Instanciateur.h"
#include "foundation/MetaInfo.h"
#include "foundation/ParametresTypes.h"
#include "foundation/SectionCritiqueGlobale.h"
#include "foundation/tests/HexFlux.h"
#include "platform/Encodage.h"
#include "platform/TypeInfo.h"

namespace FormatterTest {

namespace {

// Threads inside the registry's lock.
uint32_t OccupantsVerrou() {
  return SectionCritiqueGlobale::Etat() & TSectionCritiqueAutoInitialisee::kMasqueUtilisateurs;
}

// A serialisable object: a number and a text in the complete form. It notes
// whether the registry's lock was held while its name and body were handled.
class TObjetEssaiFormatter : public TObjetInterfacable, public IFSComplet, public IAvecMetaInfoClasse {
  MK_CLASSE(TObjetEssaiFormatter);

 public:
  explicit TObjetEssaiFormatter(bool ALiberationAuto = true) : TObjetInterfacable(ALiberationAuto) {}

  void Serialiser(IFormatter* AFormatter, const TFSComplet*) override {
    VerrouDansCorps = OccupantsVerrou();
    AFormatter->WriteInteger(FNombre);
    AFormatter->WriteString(FTexte);
  }
  void Deserialiser(IFormatter* AFormatter, const TFSComplet*) override {
    VerrouDansCorps = OccupantsVerrou();
    AFormatter->ReadInteger(FNombre);
    AFormatter->ReadString(FTexte);
  }
  void GetMetaInfoClasse(IPtr<IMetaInfoClasse>& AMetaInfo) override {
    VerrouDansNom = OccupantsVerrou();
    TSingletonMetaInfo::GetMetaInfoClasse(ClassType(), AMetaInfo);
  }

  int32_t FNombre = 0;
  Chaine FTexte;
  static inline uint32_t VerrouDansNom = 0;
  static inline uint32_t VerrouDansCorps = 0;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TObjetEssaiFormatter, IFSComplet, IAvecMetaInfoClasse>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};
MK_DEFINIR_CLASSE(TObjetEssaiFormatter, TObjetInterfacable, nullptr)

// The same form, but no instanciator is ever declared for it.
class TObjetEssaiSansInstanciateur : public TObjetEssaiFormatter {
  MK_CLASSE(TObjetEssaiSansInstanciateur);
};
MK_DEFINIR_CLASSE(TObjetEssaiSansInstanciateur, TObjetEssaiFormatter, nullptr)

// An interfaced object that cannot be written as an object.
class TObjetEssaiAnonyme : public TObjetInterfacable {
 public:
  TObjetEssaiAnonyme() : TObjetInterfacable(false) {}
};

class TInstanciateurEssai : public TCustomInstanciateur {
 public:
  using TCustomInstanciateur::TCustomInstanciateur;
  TObject* Instancier() override {
    VerrouDansCreation = OccupantsVerrou();
    return new TObjetEssaiFormatter(LiberationAutoDesInstances);
  }
  static inline uint32_t VerrouDansCreation = 0;
  static inline bool LiberationAutoDesInstances = true;
};

void DeclarerObjetEssai() {
  IPtr<IMetaInfoClasse> metaInfo;
  TSingletonMetaInfo::GetMetaInfoClasse(TObjetEssaiFormatter::StaticClass(), metaInfo);
  if (!Supports<IInstanciateur>(metaInfo)) {
    const IPtr<TInstanciateurEssai> instanciateur(new TInstanciateurEssai(TObjetEssaiFormatter::StaticClass()));
    metaInfo->AjouterExtension(IInstanciateur::IID, instanciateur.get());
  }
}

// A binary formatter whose raw bytes go through WriteByte and ReadByte, as
// the abstract formatter does them.
class TFormatterOctetParOctet : public TBinaryFormatter {
 public:
  using TBinaryFormatter::TBinaryFormatter;
  int32_t WriteByte(uint8_t AValeur) override {
    ++NombreAppels;
    return WriteRaw(&AValeur, 1);
  }
  int32_t ReadByte(uint8_t& AValeur) override {
    ++NombreAppels;
    return ReadRaw(&AValeur, 1);
  }
  int32_t WriteBuffer(const void* ABuffer, int32_t ACount) override {
    return TCustomFormatter::WriteBuffer(ABuffer, ACount);
  }
  int32_t ReadBuffer(void* ABuffer, int32_t ACount) override { return TCustomFormatter::ReadBuffer(ABuffer, ACount); }
  int NombreAppels = 0;
};

class Formatter : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerFormatsSerialisation();
    DeclarerObjetEssai();
  }
  TMemoryStream FFlux;
  TBinaryFormatter FFormatter{TEncoding::UTF8(), true, &FFlux, false, nullptr};
};

TEST_F(Formatter, ObjetEcritParSonNomPuisSonCorps) {
  const IPtr<TObjetEssaiFormatter> objet(new TObjetEssaiFormatter);
  objet->FNombre = 5;
  objet->FTexte = u"é";
  FFormatter.WriteObject(static_cast<IFSComplet*>(objet.get()), TFSComplet::Classe());
  EXPECT_EQ(Hex(FFlux),
            "14000000" "544F424A4554455353414946" "4F524D4154544552"  // TOBJETESSAIFORMATTER
            "05000000" "02000000C3A9");
  FFlux.SetPosition(0);
  IPtr<IInterface> lu;
  FFormatter.ReadObject(TFSComplet::Classe(), lu);
  ASSERT_TRUE(lu);
  auto* copie = dynamic_cast<TObjetEssaiFormatter*>(static_cast<IFSComplet*>(Supports<IFSComplet>(lu).get()));
  ASSERT_NE(copie, nullptr);
  EXPECT_NE(copie, objet.get());
  EXPECT_EQ(copie->FNombre, 5);
  EXPECT_EQ(copie->FTexte, u"é");
  EXPECT_EQ(FFlux.GetPosition(), FFlux.GetSize());
}

TEST_F(Formatter, ObjetParLeFormatAvecTaille) {
  TMemoryStream flux;
  TBinaryFormatterWithSize f(TEncoding::UTF8(), true, &flux, false, nullptr);
  const IPtr<TObjetEssaiFormatter> objet(new TObjetEssaiFormatter);
  objet->FNombre = 5;
  objet->FTexte = u"é";
  f.WriteObject(static_cast<IFSComplet*>(objet.get()), TFSComplet::Classe());
  f.WriteClass(TFSComplet::StaticClass());
  EXPECT_EQ(Hex(flux),
            "14000000" "544F424A4554455353414946" "4F524D4154544552"  // the name keeps its plain form
            "0400000005000000" "02000000C3A9"
            "0A000000544653434F4D504C4554");
  flux.SetPosition(0);
  IPtr<IInterface> lu;
  f.ReadObject(TFSComplet::Classe(), lu);
  auto* copie = dynamic_cast<TObjetEssaiFormatter*>(static_cast<IFSComplet*>(Supports<IFSComplet>(lu).get()));
  ASSERT_NE(copie, nullptr);
  EXPECT_EQ(copie->FNombre, 5);
  TClass classe = nullptr;
  EXPECT_EQ(f.ReadClass(classe), 14);
  EXPECT_EQ(classe, TFSComplet::StaticClass());
}

TEST_F(Formatter, VerrouSeulementPourLesNoms) {
  TObjetEssaiFormatter::VerrouDansNom = TObjetEssaiFormatter::VerrouDansCorps = 99;
  TInstanciateurEssai::VerrouDansCreation = 99;
  const IPtr<TObjetEssaiFormatter> objet(new TObjetEssaiFormatter);
  FFormatter.WriteObject(static_cast<IFSComplet*>(objet.get()), TFSComplet::Classe());
  EXPECT_EQ(TObjetEssaiFormatter::VerrouDansNom, 1u);
  EXPECT_EQ(TObjetEssaiFormatter::VerrouDansCorps, 0u);
  FFlux.SetPosition(0);
  IPtr<IInterface> lu;
  FFormatter.ReadObject(TFSComplet::Classe(), lu);
  EXPECT_EQ(TInstanciateurEssai::VerrouDansCreation, 1u);
  EXPECT_EQ(TObjetEssaiFormatter::VerrouDansCorps, 0u);
  EXPECT_EQ(OccupantsVerrou(), 0u);
}

TEST_F(Formatter, ObjetLuCommeObjet) {
  TObjetEssaiFormatter objet(false);
  objet.FNombre = -3;
  FFormatter.WriteObject(static_cast<TObject*>(&objet), TFSComplet::Classe());
  FFlux.SetPosition(0);
  TInstanciateurEssai::LiberationAutoDesInstances = false;
  TObject* lu = FFormatter.ReadObject(TFSComplet::Classe());
  TInstanciateurEssai::LiberationAutoDesInstances = true;
  auto* copie = dynamic_cast<TObjetEssaiFormatter*>(lu);
  ASSERT_NE(copie, nullptr);
  EXPECT_EQ(copie->FNombre, -3);
  delete copie;
}

TEST_F(Formatter, CorpsIlliblePasDeFuite) {
  TObjetEssaiFormatter objet(false);
  FFormatter.WriteObject(static_cast<TObject*>(&objet), TFSComplet::Classe());
  FFlux.SetSize(FFlux.GetSize() - 1);
  FFlux.SetPosition(0);
  TInstanciateurEssai::LiberationAutoDesInstances = false;
  EXPECT_THROW(FFormatter.ReadObject(TFSComplet::Classe()), EReadError);
  TInstanciateurEssai::LiberationAutoDesInstances = true;
  FFlux.SetPosition(0);
  IPtr<IInterface> lu;
  EXPECT_THROW(FFormatter.ReadObject(TFSComplet::Classe(), lu), EReadError);
}

TEST_F(Formatter, ObjetNilEcritNIL) {
  FFormatter.WriteObject(static_cast<IInterface*>(nullptr), TFSComplet::Classe());
  FFormatter.WriteObject(static_cast<TObject*>(nullptr), TFSFichierCommandesPlusFormat::Classe());
  FFormatter.WriteByte(0x77);
  EXPECT_EQ(Hex(FFlux), "030000004E494C" "030000004E494C" "77");
  FFlux.SetPosition(0);
  IPtr<IInterface> lu(new TObjetEssaiFormatter);
  FFormatter.ReadObject(TFSComplet::Classe(), lu);
  EXPECT_FALSE(lu);
  EXPECT_EQ(FFormatter.ReadObject(TFSComplet::Classe()), nullptr);
  EXPECT_EQ(FFlux.GetPosition(), 14);
}

TEST_F(Formatter, ObjetSansMetaInfoNEcritRien) {
  TObjetEssaiAnonyme anonyme;
  FFormatter.WriteObject(anonyme.CommeInterface(), TFSComplet::Classe());
  FFormatter.WriteObject(static_cast<TObject*>(&anonyme), TFSComplet::Classe());
  TMemoryStream simpleObjet;
  FFormatter.WriteObject(static_cast<TObject*>(&simpleObjet), TFSComplet::Classe());
  EXPECT_EQ(FFlux.GetSize(), 0);
}

TEST_F(Formatter, ClasseSansInstanciateurRefuseeALaLecture) {
  const IPtr<TObjetEssaiSansInstanciateur> objet(new TObjetEssaiSansInstanciateur);
  FFormatter.WriteObject(static_cast<IFSComplet*>(objet.get()), TFSComplet::Classe());
  for (const bool lever : {true, false}) {
    FFlux.SetPosition(0);
    FFormatter.SetLeverExceptions(lever);
    IPtr<IInterface> lu;
    try {
      FFormatter.ReadObject(TFSComplet::Classe(), lu);
      FAIL() << "EReadError attendue";
    } catch (const EReadError& e) {
      EXPECT_EQ(e.Message(),
                u"Un objet de la classe \"TOBJETESSAISANSINSTANCIATEUR\" ne peut pas être lu : aucun "
                u"instanciateur n'est déclaré pour elle");
    }
    FFlux.SetPosition(0);
    EXPECT_THROW(FFormatter.ReadObject(TFSComplet::Classe()), EReadError);
  }
  EXPECT_EQ(OccupantsVerrou(), 0u);
}

TEST_F(Formatter, NomInconnu) {
  FFormatter.SetLeverExceptions(false);
  FFormatter.WriteString(u"TCLASSEQUINEXISTEPAS");
  FFlux.SetPosition(0);
  TClass classe = TObject::StaticClass();
  try {
    FFormatter.ReadClass(classe);
    FAIL() << "exception attendue";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"Les méta-informations de nom \"TCLASSEQUINEXISTEPAS\" sont incomplètes ou manquantes.");
  }
  EXPECT_EQ(OccupantsVerrou(), 0u);
}

TEST_F(Formatter, NomDeValeurNestPasUneClasse) {
  IPtr<IMetaInfo> valeur;
  TSingletonMetaInfo::GetMetaInfo("{6E1F0B33-52C4-4B0C-9C86-0A7A4E0C2D11}"_guid, u"TypeEssaiFormatter", {},
                                  valeur);
  FFormatter.WriteMetaInfo(valeur.get());
  EXPECT_EQ(Hex(FFlux), "12000000" "547970654573736169466F726D6174746572");  // TypeEssaiFormatter, as declared
  FFlux.SetPosition(0);
  TClass classe = TObject::StaticClass();
  EXPECT_EQ(FFormatter.ReadClass(classe), 22);
  EXPECT_EQ(classe, nullptr);
  FFlux.SetPosition(0);
  IPtr<IMetaInfo> lue;
  EXPECT_EQ(FFormatter.ReadMetaInfo(lue), 22);
  EXPECT_EQ(lue, valeur);
}

TEST_F(Formatter, TamponOctetParOctet) {
  TMemoryStream flux;
  TFormatterOctetParOctet f(TEncoding::UTF8(), false, &flux, false, nullptr);
  EXPECT_EQ(f.WriteBuffer("\xA1\xB2\xC3", 3), 3);
  EXPECT_EQ(f.NombreAppels, 3);
  EXPECT_EQ(Hex(flux), "A1B2C3");
  flux.SetPosition(0);
  uint8_t octets[4] = {};
  EXPECT_EQ(f.ReadBuffer(octets, 4), -1);
  EXPECT_EQ(octets[2], 0xC3);
}

TEST_F(Formatter, Reglages) {
  EXPECT_EQ(FFormatter.GetEncoding(), TEncoding::UTF8());
  EXPECT_TRUE(FFormatter.GetLeverExceptions());
  FFormatter.SetLeverExceptions(false);
  EXPECT_FALSE(FFormatter.GetLeverExceptions());
  EXPECT_FALSE(FFormatter.GetContexte());
  const IPtr<IContexteSerialisation> contexte(new TContexteSerialisation);
  FFormatter.SetContexte(contexte.get());
  EXPECT_EQ(FFormatter.GetContexte(), contexte);
  EXPECT_EQ(FFormatter.GetStream(), &FFlux);
  EXPECT_EQ(FFormatter.TaillePrefixeValeur(), 0);
}

TEST_F(Formatter, EncodageAutreQueUtf8) {
  FFormatter.SetEncoding(TEncoding::Default());
  FFormatter.WriteString(u"é");
  EXPECT_EQ(Hex(FFlux), "01000000E9");
  FFlux.SetPosition(0);
  Chaine s;
  FFormatter.ReadString(s);
  EXPECT_EQ(s, u"é");
}

TEST_F(Formatter, CreeSansConteneurNiLiberationAuto) {
  EXPECT_FALSE(FFormatter.LiberationAuto());
  EXPECT_EQ(FFormatter.Conteneur(), nullptr);
}


// ------------------------------------------------ who owns the object read

// Objects named by streams, whose classes decide how their instances live.
// "TERREUR": a result, freed with its last reference; no sub-result, then
// the message "boom".
const char kOctetsTErreur[] = "07000000" "54455252455552" "00000000" "04000000" "626F6F6D";
// "TPARAMETRECARDINAL": a typed value, freed with its last reference too:
// version 0, empty name, not owning, label 0, value 5.
const char kOctetsTParametre[] =
    "12000000" "54504152414D4554524543415244494E414C" "00" "00000000" "00" "00000000" "05000000";
// "EEXCEPTIONSERIALISABLE" with the message "Refus": nothing counts the
// references of an exception.
const char kOctetsEException[] = "16000000" "45455843455054494F4E53455249414C495341424C45" "05000000" "5265667573";
// "TFLUXSERIALISABLE": the two bytes AB CD, position 0; a stream counts no
// references either.
const char kOctetsTFlux[] = "11000000" "54464C555853455249414C495341424C45" "02000000" "ABCD" "0000000000000000";

class FormatterProprietaire : public Formatter {
 protected:
  void SetUp() override {
    Formatter::SetUp();
    DeclarerResultats();
    DeclarerExceptionsSerialisables();
    DeclarerFluxSerialisable();
    TParametreCardinal::GetMetaInfoClasse();
  }
};

// A form that could not own what the class makes refuses it before its body
// is read, and frees it: handing out a result as an owned object would let
// its reading free it first (and its owner a second time), and a reference
// to an exception or a stream would never free it.
TEST_F(FormatterProprietaire, ClasseQueLaFormeNePeutPasPossederRefusee) {
  struct Cas {
    const char* nom;
    const char* octets;
    bool commeObjet;  // the form answering the object, otherwise the reference
    const char16_t* message;
  };
  const Cas kCas[] = {
      {"resultat comme objet", kOctetsTErreur, true,
       u"Un objet de la classe \"TERREUR\" ne peut pas être lu ici : ses instances sont libérées par leur "
       u"dernière référence"},
      {"parametre comme objet", kOctetsTParametre, true,
       u"Un objet de la classe \"TPARAMETRECARDINAL\" ne peut pas être lu ici : ses instances sont libérées par "
       u"leur dernière référence"},
      {"exception comme reference", kOctetsEException, false,
       u"Un objet de la classe \"EEXCEPTIONSERIALISABLE\" ne peut pas être lu ici : ses instances ne comptent pas "
       u"leurs références"},
      {"flux comme reference", kOctetsTFlux, false,
       u"Un objet de la classe \"TFLUXSERIALISABLE\" ne peut pas être lu ici : ses instances ne comptent pas leurs "
       u"références"},
  };
  for (const Cas& c : kCas) {
    for (const bool lever : {true, false}) {
      RemplirDepuisHex(FFlux, c.octets);
      FFormatter.SetLeverExceptions(lever);
      try {
        if (c.commeObjet) {
          delete FFormatter.ReadObject(TFSComplet::Classe());
        } else {
          IPtr<IInterface> lu;
          FFormatter.ReadObject(TFSComplet::Classe(), lu);
        }
        ADD_FAILURE() << c.nom << " : accepté";
      } catch (const EReadError& e) {
        EXPECT_EQ(e.Message(), c.message) << c.nom;
      }
      EXPECT_EQ(OccupantsVerrou(), 0u) << c.nom;
    }
  }
}

// Each class read through the form that fits it: the reference handed out
// is the only one, the object answered belongs to its reader alone.
TEST_F(FormatterProprietaire, ChaqueClasseParLaFormeQuiLuiConvient) {
  RemplirDepuisHex(FFlux, std::string(kOctetsTErreur) + kOctetsTParametre + kOctetsEException + kOctetsTFlux);
  IPtr<IInterface> erreur;
  FFormatter.ReadObject(TFSComplet::Classe(), erreur);
  const IPtr<IResultat> resultat = Supports<IResultat>(erreur);
  ASSERT_TRUE(resultat);
  EXPECT_EQ(resultat->GetMessage(), u"boom");
  EXPECT_EQ(dynamic_cast<TObjetInterfacable*>(resultat.get())->NombreReferences(), 2);
  IPtr<IInterface> parametre;
  FFormatter.ReadObject(TFSComplet::Classe(), parametre);
  const IPtr<ICustomParametre> typee = Supports<ICustomParametre>(parametre);
  ASSERT_TRUE(typee);
  EXPECT_EQ(static_cast<TParametreCardinal*>(typee->GetObjet())->GetValeur(), 5u);
  std::unique_ptr<TObject> exception(FFormatter.ReadObject(TFSComplet::Classe()));
  ASSERT_NE(dynamic_cast<EExceptionSerialisable*>(exception.get()), nullptr);
  EXPECT_EQ(static_cast<EExceptionSerialisable*>(exception.get())->Message(), u"Refus");
  std::unique_ptr<TObject> flux(FFormatter.ReadObject(TFSComplet::Classe()));
  ASSERT_NE(dynamic_cast<TFluxSerialisable*>(flux.get()), nullptr);
  EXPECT_EQ(static_cast<TFluxSerialisable*>(flux.get())->GetSize(), 2);
  EXPECT_EQ(FFlux.GetPosition(), FFlux.GetSize());
}

// A counted object whose body is cut short goes with the failure.
TEST_F(FormatterProprietaire, ResultatTronqueLibereAvecLEchec) {
  const std::string octets = kOctetsTErreur;
  RemplirDepuisHex(FFlux, octets.substr(0, octets.size() - 2));
  IPtr<IInterface> lu;
  EXPECT_THROW(FFormatter.ReadObject(TFSComplet::Classe(), lu), EReadError);
  EXPECT_FALSE(lu);
}

}  // namespace

}  // namespace FormatterTest
