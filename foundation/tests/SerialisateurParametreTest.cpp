#include "foundation/SerialisateurParametre.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "foundation/BinaryFormatter.h"
#include "foundation/Erreur.h"
#include "foundation/ExceptionSerialisable.h"
#include "foundation/tests/FormatterSections.h"
#include "foundation/tests/HexFlux.h"
#include "platform/Encodage.h"
#include "platform/Exceptions.h"

namespace SerialisateurParametreTest {

namespace {

class IEssaiValeur : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{6A0E2C51-3F7B-4D28-8E19-5B4C7A0D2F63}"_guid;
  virtual int32_t GetValeur() = 0;

 protected:
  ~IEssaiValeur() = default;
};

class IEssaiAbsente : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{0C7D5E39-2A61-4B8F-9D04-E6F1A3B8C257}"_guid;

 protected:
  ~IEssaiAbsente() = default;
};

class TObjetEssaiSerialiseur : public TObjetSerialisable, public IEssaiValeur {
  MK_OBJET_SERIALISABLE(TObjetEssaiSerialiseur, TObjetSerialisable);

 public:
  explicit TObjetEssaiSerialiseur(bool ALiberationAuto = false, int32_t AValeur = 0)
      : TObjetSerialisable(ALiberationAuto), FValeur(AValeur) {
    ++Vivants;
  }
  ~TObjetEssaiSerialiseur() override { --Vivants; }
  int32_t GetValeur() override { return FValeur; }
  void Serialiser(IFormatter* AFormatter, const TFSComplet*) override { AFormatter->WriteInteger(FValeur); }
  void Deserialiser(IFormatter* AFormatter, const TFSComplet*) override { AFormatter->ReadInteger(FValeur); }

  int32_t FValeur;
  static inline int Vivants = 0;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TObjetEssaiSerialiseur, IEssaiValeur>(this, AIID, AObj) ||
           TObjetSerialisable::ChercherInterface(AIID, AObj);
  }
};
// Read as an object: owned by its reader.
MK_DEFINIR_OBJET_SERIALISABLE_CREATION(TObjetEssaiSerialiseur, TObjetSerialisable, new TObjetEssaiSerialiseur(false))

// The same, read through an interface: free when unreferenced.
class TObjetEssaiInterface : public TObjetEssaiSerialiseur {
  MK_OBJET_SERIALISABLE(TObjetEssaiInterface, TObjetEssaiSerialiseur);

 public:
  using TObjetEssaiSerialiseur::TObjetEssaiSerialiseur;
};
MK_DEFINIR_OBJET_SERIALISABLE_CREATION(TObjetEssaiInterface, TObjetEssaiSerialiseur, new TObjetEssaiInterface(true))

// "TOBJETESSAISERIALISEUR" and "TOBJETESSAIINTERFACE" as strings.
const std::string kNomClasse = "16000000" "544F424A4554455353414953455249414C4953455552";
const std::string kNomInterface = "14000000" "544F424A45544553534149494E54455246414345";

class SerialisateurParametre : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerSerialisateursParametre();
    DeclarerAccesInterface<IEssaiValeur>();
    TObjetEssaiSerialiseur::GetMetaInfoClasse();
    TObjetEssaiInterface::GetMetaInfoClasse();
    FFormatter = std::make_unique<TBinaryFormatter>(TEncoding::UTF8(), true, &FFlux, false, nullptr);
  }
  // The value of AConteneur written, with or without the in-place flag.
  std::string Ecrire(ISerialisateurParametre& ASerialisateur, TConteneurParametre& AConteneur, bool AEnPlace = false) {
    FFlux.SetSize(0);
    ASerialisateur.SerialiserValeur(&AConteneur, FFormatter.get(), AEnPlace);
    return Hex(FFlux);
  }
  void Lire(ISerialisateurParametre& ASerialisateur, TConteneurParametre& AConteneur, const std::string& AHex,
            bool AEnPlace = false) {
    RemplirDepuisHex(FFlux, AHex);
    ASerialisateur.DeserialiserValeur(&AConteneur, FFormatter.get(), AEnPlace);
    EXPECT_EQ(FFlux.GetPosition(), FFlux.GetSize());
  }

  TMemoryStream FFlux;
  std::unique_ptr<TBinaryFormatter> FFormatter;
  TGestionnaireConteneurs FGestionnaire;
};

TEST_F(SerialisateurParametre, RawEcritSesOctets) {
  IPtr<ISerialisateurParametre> raw(new TSerialisateurParametreRaw(4));
  std::unique_ptr<TConteneurParametre> c(raw->CreerConteneur(&FGestionnaire, u"P"));
  EXPECT_EQ(c->FNom, u"P");
  EXPECT_TRUE(dynamic_cast<TConteneurParametreRaw*>(c.get()) != nullptr);
  const int32_t valeur = 0x01020304;
  raw->CopierValeur(&valeur, c->FAdresseValeur, false);
  EXPECT_EQ(Ecrire(*raw, *c), "04030201");
  Lire(*raw, *c, "0A0B0C0D");
  int32_t lue = 0;
  raw->CopierValeur(c->FAdresseValeur, &lue, false);
  EXPECT_EQ(lue, 0x0D0C0B0A);
  raw->InitialiserValeur(&lue, true);
  EXPECT_EQ(lue, 0);
  EXPECT_EQ(raw->GetTaille(), 4);
}

TEST_F(SerialisateurParametre, RawFormeCompleteEtTrace) {
  IPtr<TSerialisateurParametreRaw> raw(new TSerialisateurParametreRaw(10));
  raw->Serialiser(FFormatter.get(), TFSComplet::Classe());
  EXPECT_EQ(Hex(FFlux), "0A000000");
  FFlux.SetPosition(0);
  IPtr<TSerialisateurParametreRaw> relu(new TSerialisateurParametreRaw());
  relu->Deserialiser(FFormatter.get(), TFSComplet::Classe());
  EXPECT_EQ(relu->FTaille, 10);
  RemplirDepuisHex(FFlux, "FFFFFFFF");
  EXPECT_THROW(relu->Deserialiser(FFormatter.get(), TFSComplet::Classe()), EReadError);
  TFormatterSections trace;
  raw->TracerInfoInvocation(&trace, TFSTraceInfoInvocation::Classe());
  EXPECT_EQ(trace.FTexte, u"Classe(TSerialisateurParametreRaw)Taille(10)");
}

TEST_F(SerialisateurParametre, UnSerialiseurVoyageParSonNomDeClasse) {
  IPtr<ISerialisateurParametre> raw(new TSerialisateurParametreRaw(6));
  FFormatter->WriteObject(static_cast<IInterface*>(raw.get()), TFSComplet::Classe());
  FFlux.SetPosition(0);
  IPtr<IInterface> lu;
  FFormatter->ReadObject(TFSComplet::Classe(), lu);
  IPtr<ISerialisateurParametre> serialisateur = Supports<ISerialisateurParametre>(lu);
  ASSERT_TRUE(serialisateur);
  EXPECT_EQ(serialisateur->GetTaille(), 6);
}

TEST_F(SerialisateurParametre, ObjetCopieLibereLAncienSeulementSurDemande) {
  IPtr<TSerialisateurParametreObject> serialisateur(new TSerialisateurParametreObject());
  const int vivants = TObjetEssaiSerialiseur::Vivants;
  TObject* source = new TObjetEssaiSerialiseur(false, 1);
  TObject* destination = new TObjetEssaiSerialiseur(false, 2);
  TObject* ancienne = destination;
  serialisateur->CopierValeur(&source, &destination, false);
  EXPECT_EQ(destination, source);
  EXPECT_EQ(TObjetEssaiSerialiseur::Vivants, vivants + 2);
  destination = ancienne;
  serialisateur->CopierValeur(&source, &destination, true);
  EXPECT_EQ(destination, source);
  EXPECT_EQ(TObjetEssaiSerialiseur::Vivants, vivants + 1);
  // Over the same object nothing happens, whatever the flag.
  serialisateur->CopierValeur(&source, &destination, true);
  EXPECT_EQ(TObjetEssaiSerialiseur::Vivants, vivants + 1);
  serialisateur->InitialiserValeur(&destination, false);
  EXPECT_EQ(destination, nullptr);
  EXPECT_EQ(TObjetEssaiSerialiseur::Vivants, vivants + 1);
  serialisateur->InitialiserValeur(&source, true);
  EXPECT_EQ(source, nullptr);
  EXPECT_EQ(TObjetEssaiSerialiseur::Vivants, vivants);
}

TEST_F(SerialisateurParametre, ObjetEcritEtLuEnPlaceOuNon) {
  IPtr<ISerialisateurParametre> serialisateur(new TSerialisateurParametreObject());
  std::unique_ptr<TConteneurParametre> c(serialisateur->CreerConteneur(&FGestionnaire, u"O"));
  TObject*& valeur = static_cast<TConteneurParametreObjet&>(*c).FValeur;
  EXPECT_EQ(Ecrire(*serialisateur, *c), "030000004E494C");
  EXPECT_EQ(Ecrire(*serialisateur, *c, true), "");
  TObjetEssaiSerialiseur objet(false, 5);
  valeur = &objet;
  EXPECT_EQ(Ecrire(*serialisateur, *c), kNomClasse + "05000000");
  EXPECT_EQ(Ecrire(*serialisateur, *c, true), "05000000");
  // In place: the object held reads the body.
  Lire(*serialisateur, *c, "09000000", true);
  EXPECT_EQ(valeur, &objet);
  EXPECT_EQ(objet.FValeur, 9);
  // Not in place: a new object, the previous one left to its owner.
  Lire(*serialisateur, *c, kNomClasse + "0B000000");
  ASSERT_NE(valeur, &objet);
  EXPECT_EQ(dynamic_cast<TObjetEssaiSerialiseur&>(*valeur).FValeur, 11);
  EXPECT_EQ(objet.FValeur, 9);
  const int vivants = TObjetEssaiSerialiseur::Vivants;
  serialisateur->InitialiserConteneur(c.get(), true);
  EXPECT_EQ(TObjetEssaiSerialiseur::Vivants, vivants - 1);
  EXPECT_EQ(valeur, nullptr);
}

TEST_F(SerialisateurParametre, InterfaceStockeeSousSonGuid) {
  IPtr<ISerialisateurParametre> serialisateur(new TSerialisateurParametreInterface(IEssaiValeur::IID));
  std::unique_ptr<TConteneurParametre> c(serialisateur->CreerConteneur(&FGestionnaire, u"I"));
  auto& valeur = *static_cast<IPtr<IEssaiValeur>*>(c->FAdresseValeur);
  EXPECT_EQ(Ecrire(*serialisateur, *c), "030000004E494C");
  Lire(*serialisateur, *c, kNomInterface + "07000000");
  ASSERT_TRUE(valeur);
  EXPECT_EQ(valeur->GetValeur(), 7);
  EXPECT_EQ(Ecrire(*serialisateur, *c), kNomInterface + "07000000");
  EXPECT_EQ(Ecrire(*serialisateur, *c, true), "07000000");
  Lire(*serialisateur, *c, "08000000", true);
  EXPECT_EQ(valeur->GetValeur(), 8);
  IPtr<IEssaiValeur> copie;
  serialisateur->CopierValeur(&valeur, &copie, false);
  EXPECT_EQ(copie.get(), valeur.get());
  Lire(*serialisateur, *c, "030000004E494C");
  EXPECT_FALSE(valeur);
  EXPECT_EQ(copie->GetValeur(), 8);
  serialisateur->InitialiserValeur(&copie, false);
  EXPECT_FALSE(copie);
}

TEST_F(SerialisateurParametre, InterfaceNonSupporteeLaisseLaValeur) {
  DeclarerAccesInterface<IEssaiAbsente>();
  IPtr<ISerialisateurParametre> serialisateur(new TSerialisateurParametreInterface(IEssaiAbsente::IID));
  std::unique_ptr<TConteneurParametre> c(serialisateur->CreerConteneur(&FGestionnaire, u"I"));
  const int vivants = TObjetEssaiSerialiseur::Vivants;
  Lire(*serialisateur, *c, kNomInterface + "07000000");
  EXPECT_FALSE(*static_cast<IPtr<IEssaiAbsente>*>(c->FAdresseValeur));
  EXPECT_EQ(TObjetEssaiSerialiseur::Vivants, vivants);
}

TEST_F(SerialisateurParametre, InterfaceNonDeclareeRefusee) {
  const TGUID inconnue = "{11111111-2222-3333-4444-555555555555}"_guid;
  IPtr<ISerialisateurParametre> serialisateur(new TSerialisateurParametreInterface(inconnue));
  EXPECT_EQ(serialisateur->GetTaille(), 8);
  try {
    std::unique_ptr<TConteneurParametre> c(serialisateur->CreerConteneur(&FGestionnaire, u"I"));
    FAIL();
  } catch (const EInvalidOperation& e) {
    EXPECT_EQ(e.Message(), u"Les références de l'interface {11111111-2222-3333-4444-555555555555} ne sont pas "
                           u"déclarées : ses valeurs ne peuvent pas être transmises");
  }
}

TEST_F(SerialisateurParametre, InterfaceFormeCompleteEtTrace) {
  IPtr<TSerialisateurParametreInterface> serialisateur(new TSerialisateurParametreInterface(IEssaiValeur::IID));
  serialisateur->Serialiser(FFormatter.get(), TFSComplet::Classe());
  EXPECT_EQ(Hex(FFlux), "512C0E6A7B3F284D8E195B4C7A0D2F63");
  FFlux.SetPosition(0);
  IPtr<TSerialisateurParametreInterface> relu(new TSerialisateurParametreInterface());
  relu->Deserialiser(FFormatter.get(), TFSComplet::Classe());
  EXPECT_EQ(relu->FGuid, IEssaiValeur::IID);
  TFormatterSections trace;
  serialisateur->TracerInfoInvocation(&trace, TFSTraceInfoInvocation::Classe());
  EXPECT_EQ(trace.FTexte,
            u"Classe(TSerialisateurParametreInterface)Guid({6A0E2C51-3F7B-4D28-8E19-5B4C7A0D2F63})");
}

TEST_F(SerialisateurParametre, ChainesEtChainesLarges) {
  for (ISerialisateurParametre* s : {static_cast<ISerialisateurParametre*>(new TSerialisateurParametreString()),
                                     static_cast<ISerialisateurParametre*>(new TSerialisateurParametreWideString())}) {
    IPtr<ISerialisateurParametre> serialisateur(s);
    std::unique_ptr<TConteneurParametre> c(serialisateur->CreerConteneur(&FGestionnaire, u"S"));
    const Chaine texte = u"aé";
    serialisateur->CopierValeur(&texte, c->FAdresseValeur, false);
    EXPECT_EQ(Ecrire(*serialisateur, *c), "0300000061C3A9");
    EXPECT_EQ(Ecrire(*serialisateur, *c, true), "0300000061C3A9");
    Lire(*serialisateur, *c, "020000006F6B");
    EXPECT_EQ(*static_cast<Chaine*>(c->FAdresseValeur), u"ok");
    serialisateur->InitialiserConteneur(c.get(), true);
    EXPECT_EQ(*static_cast<Chaine*>(c->FAdresseValeur), u"");
    EXPECT_EQ(serialisateur->GetTaille(), static_cast<int32_t>(sizeof(Chaine)));
  }
}

TEST_F(SerialisateurParametre, TraceDeBase) {
  IPtr<TSerialisateurParametreObject> objet(new TSerialisateurParametreObject());
  TFormatterSections trace;
  objet->TracerInfoInvocation(&trace, TFSTraceInfoInvocation::Classe());
  EXPECT_EQ(trace.FTexte, u"Classe(TSerialisateurParametreObject)");
  EXPECT_EQ(objet->GetSousParametre(u"X"), nullptr);
}


// A service call's object parameter holds an object its container owns; a
// stream naming a result ("TERREUR", freed with its last reference) is
// refused and the value stays as it was. An interface parameter cannot hold
// an exception ("EEXCEPTIONSERIALISABLE"), which counts no references.
TEST_F(SerialisateurParametre, ObjetQueLaValeurNePeutPasTenirRefuse) {
  DeclarerResultats();
  DeclarerExceptionsSerialisables();
  IPtr<ISerialisateurParametre> objets(new TSerialisateurParametreObject());
  std::unique_ptr<TConteneurParametre> o(objets->CreerConteneur(&FGestionnaire, u"O"));
  RemplirDepuisHex(FFlux, "07000000" "54455252455552" "00000000" "04000000" "626F6F6D");
  EXPECT_THROW(objets->DeserialiserValeur(o.get(), FFormatter.get(), false), EReadError);
  EXPECT_EQ(static_cast<TConteneurParametreObjet&>(*o).FValeur, nullptr);

  IPtr<ISerialisateurParametre> interfaces(new TSerialisateurParametreInterface(IEssaiValeur::IID));
  std::unique_ptr<TConteneurParametre> i(interfaces->CreerConteneur(&FGestionnaire, u"I"));
  auto& valeur = *static_cast<IPtr<IEssaiValeur>*>(i->FAdresseValeur);
  Lire(*interfaces, *i, kNomInterface + "07000000");
  RemplirDepuisHex(FFlux, "16000000" "45455843455054494F4E53455249414C495341424C45" "05000000" "5265667573");
  EXPECT_THROW(interfaces->DeserialiserValeur(i.get(), FFormatter.get(), false), EReadError);
  ASSERT_TRUE(valeur);
  EXPECT_EQ(valeur->GetValeur(), 7);
}

}  // namespace

}  // namespace SerialisateurParametreTest
