#include "foundation/ListeNetFormatterClass.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "foundation/tests/HexFlux.h"
#include "platform/Encodage.h"

namespace ListeNetFormatterClassTest {

namespace {

struct Questions {
  uint16_t mot = 0xFFFF;
  Chaine extension = u"?";
};
Questions gQuestions;

// Reads files starting with the word 4B 4D ("KM"), then a count and the
// version numbers.
class TFormatterEssaiKM : public TNetFormatter {
 public:
  explicit TFormatterEssaiKM(INetFichierBase* ANetFichier) : TNetFormatter(ANetFichier, GetEncodageFichier()) {}
  explicit TFormatterEssaiKM(IFormatter* AFormatter) : TNetFormatter(AFormatter) {}
  static bool Accepte(uint16_t AMotEntete, const Chaine& AExtension, IFormatter*) {
    gQuestions.mot = AMotEntete;
    gQuestions.extension = AExtension;
    return AMotEntete == 0x4D4B;
  }
  static TypeProduitMorvaneKelsa GetProduit() { return PMK_VIRAMEL; }
  int32_t LireVersion(TypeVersion& AVersion, TypeProduitMorvaneKelsa& AProduit) override {
    SetLeverExceptions(false);
    GetStream()->SetPosition(2);
    uint8_t nombre = 0;
    if (ReadByte(nombre) < 0) return -1;
    AVersion.Numeros.SetLength(nombre);
    if (nombre > 0 && ReadBuffer(AVersion.Numeros.Modifiable(), nombre) < 0) return -1;
    AProduit = GetProduit();
    return 1;
  }
};

// Accepts every ".old" file but never reads its version.
class TFormatterEssaiAncien : public TNetFormatter {
 public:
  explicit TFormatterEssaiAncien(INetFichierBase* ANetFichier) : TNetFormatter(ANetFichier, GetEncodageFichier()) {}
  explicit TFormatterEssaiAncien(IFormatter* AFormatter) : TNetFormatter(AFormatter) {}
  static bool Accepte(uint16_t, const Chaine& AExtension, IFormatter*) { return AExtension == u".old"; }
  static TypeProduitMorvaneKelsa GetProduit() { return PMK_QEL; }
  int32_t LireVersion(TypeVersion&, TypeProduitMorvaneKelsa&) override { return -1; }
};

// Accepts ".err" files and fails while reading them.
class TFormatterEssaiErreur : public TNetFormatter {
 public:
  explicit TFormatterEssaiErreur(INetFichierBase* ANetFichier) : TNetFormatter(ANetFichier, GetEncodageFichier()) {}
  explicit TFormatterEssaiErreur(IFormatter* AFormatter) : TNetFormatter(AFormatter) {}
  static bool Accepte(uint16_t, const Chaine& AExtension, IFormatter*) { return AExtension == u".err"; }
  static TypeProduitMorvaneKelsa GetProduit() { return PMK_QEL; }
  int32_t LireVersion(TypeVersion&, TypeProduitMorvaneKelsa&) override {
    uint8_t octets[100];
    return ReadBuffer(octets, 100);  // raises: the flag is set
  }
};

class TListeEssai : public TListeNetFormatterClass {
 protected:
  void Declarer() override {
    ++NombreDeclarations;
    FClasseCourante = ClasseNetFormatter<TFormatterEssaiKM>();
    FClasses = {ClasseNetFormatter<TFormatterEssaiAncien>(), ClasseNetFormatter<TFormatterEssaiErreur>(),
                ClasseNetFormatter<TFormatterEssaiKM>()};
  }

 public:
  int NombreDeclarations = 0;
};

class TNetFichierEssai : public TObjetInterfacable, public INetFichierBase {
 public:
  TNetFichierEssai() : TObjetInterfacable(true) {}
  Chaine GetExtension() override { return u".old"; }
  IPtr<IFormatter> GetFormatterFichierReseau() override {
    return IPtr<IFormatter>(static_cast<IFormatter*>(&FFichierReseau));
  }
  TMemoryStream FFlux;
  TBinaryFormatter FFichierReseau{TEncoding::UTF8(), true, &FFlux, false, nullptr};

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TNetFichierEssai, INetFichierBase>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

class ListeNetFormatterClass : public ::testing::Test {
 protected:
  void SetUp() override {
    char modele[] = "/tmp/listenetformatterXXXXXX";
    FDossier = mkdtemp(modele);
    FListe = new TListeEssai;
    FInterface = FListe->CommeInterface();
  }
  void TearDown() override { std::filesystem::remove_all(FDossier); }
  Chaine Fichier(const std::string& ANom, const std::string& AHex) {
    const std::vector<uint8_t> octets = OctetsDepuisHex(AHex);
    std::ofstream(FDossier + "/" + ANom, std::ios::binary)
        .write(reinterpret_cast<const char*>(octets.data()), static_cast<std::streamsize>(octets.size()));
    return DepuisUtf8(FDossier + "/" + ANom);
  }
  IListeNetFormatterClass* Liste() { return Supports<IListeNetFormatterClass>(FInterface).get(); }

  std::string FDossier;
  TListeEssai* FListe = nullptr;
  IPtr<IInterface> FInterface;
};

TEST_F(ListeNetFormatterClass, ClasseCourante) {
  EXPECT_EQ(Liste()->GetClasseCourante(), ClasseNetFormatter<TFormatterEssaiKM>());
  Liste()->GetClasseCourante();
  EXPECT_EQ(FListe->NombreDeclarations, 1);
}

TEST_F(ListeNetFormatterClass, ChercherClasseParLePremierMot) {
  TMemoryStream flux;
  RemplirDepuisHex(flux, "4B4D 02 0701");
  flux.SetPosition(3);
  TBinaryFormatter f(TEncoding::UTF8(), true, &flux, false, nullptr);
  EXPECT_EQ(Liste()->ChercherClasse(&f, u".vlm"), ClasseNetFormatter<TFormatterEssaiKM>());
  EXPECT_EQ(gQuestions.mot, 0x4D4B);
  EXPECT_EQ(flux.GetPosition(), 3);
  RemplirDepuisHex(flux, "0000");
  EXPECT_EQ(Liste()->ChercherClasse(&f, u".vlm"), nullptr);
}

TEST_F(ListeNetFormatterClass, FichierDUnOctet) {
  TMemoryStream flux;
  RemplirDepuisHex(flux, "4B");
  TBinaryFormatter f(TEncoding::UTF8(), true, &flux, false, nullptr);
  EXPECT_EQ(Liste()->ChercherClasse(&f, u".vlm"), nullptr);
  EXPECT_EQ(gQuestions.mot, 0);
  EXPECT_EQ(flux.GetPosition(), 0);
}

TEST_F(ListeNetFormatterClass, ChercherClasseDUnFichierDeBase) {
  const IPtr<TNetFichierEssai> fichier(new TNetFichierEssai);
  EXPECT_EQ(Liste()->ChercherClasse(fichier.get()), ClasseNetFormatter<TFormatterEssaiAncien>());
}

TEST_F(ListeNetFormatterClass, LireVersionGardeLaPosition) {
  TMemoryStream flux;
  RemplirDepuisHex(flux, "4B4D 02 0701 FF");
  flux.SetPosition(5);
  TBinaryFormatter f(TEncoding::UTF8(), true, &flux, false, nullptr);
  TNetFormatterClass classe = nullptr;
  TypeVersion version;
  TypeProduitMorvaneKelsa produit = PMK_NONASSIGNE;
  EXPECT_EQ(Liste()->LireVersion(&f, u".vlm", classe, version, produit), 1);
  EXPECT_EQ(classe, ClasseNetFormatter<TFormatterEssaiKM>());
  ASSERT_EQ(version.Numeros.Length(), 2);
  EXPECT_EQ(version.Numeros[0], 7);
  EXPECT_EQ(produit, PMK_VIRAMEL);
  EXPECT_EQ(flux.GetPosition(), 5);
  EXPECT_TRUE(f.GetLeverExceptions());
}

TEST_F(ListeNetFormatterClass, LireVersionFichier) {
  TNetFormatterClass classe = nullptr;
  TypeVersion version;
  TypeProduitMorvaneKelsa produit = PMK_NONASSIGNE;
  EXPECT_EQ(Liste()->LireVersionFichier(Fichier("base.vlm", "4B4D 01 15"), classe, version, produit), 1);
  EXPECT_EQ(classe, ClasseNetFormatter<TFormatterEssaiKM>());
  EXPECT_EQ(version.Numeros[0], 0x15);
  EXPECT_EQ(gQuestions.extension, u".vlm");

  EXPECT_EQ(Liste()->LireVersionFichier(DepuisUtf8(FDossier + "/absent.vlm"), classe, version, produit), -3);
  EXPECT_EQ(classe, nullptr);
  EXPECT_EQ(Liste()->LireVersionFichier(DepuisUtf8(FDossier), classe, version, produit), -3);
  EXPECT_EQ(Liste()->LireVersionFichier(Fichier("inconnu.vlm", "0102"), classe, version, produit), -1);
  EXPECT_EQ(classe, nullptr);
  EXPECT_EQ(Liste()->LireVersionFichier(Fichier("vieux.old", "0102"), classe, version, produit), -1);
  EXPECT_EQ(classe, ClasseNetFormatter<TFormatterEssaiAncien>());
  EXPECT_EQ(Liste()->LireVersionFichier(Fichier("casse.err", "0102"), classe, version, produit), -2);
  EXPECT_EQ(Liste()->LireVersionFichier(Fichier("sansextension", "0102"), classe, version, produit), -1);
  EXPECT_EQ(gQuestions.extension, u"");
  std::filesystem::create_directory(FDossier + "/point.d");
  gQuestions.extension = u"?";
  EXPECT_EQ(Liste()->LireVersionFichier(Fichier("point.d/sansextension", "0102"), classe, version, produit), -1);
  EXPECT_EQ(gQuestions.extension, u"");
}

}  // namespace

}  // namespace ListeNetFormatterClassTest
