#include "foundation/NetFormatter.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "foundation/tests/HexFlux.h"
#include "platform/Encodage.h"

namespace NetFormatterTest {

namespace {

// A base file whose network file is a binary formatter over a memory stream.
class TNetFichierEssai : public TObjetInterfacable, public INetFichierBase {
 public:
  TNetFichierEssai() : TObjetInterfacable(true) {}
  Chaine GetExtension() override { return u".vlm"; }
  IPtr<IFormatter> GetFormatterFichierReseau() override {
    if (!FOuvert) return nullptr;
    return IPtr<IFormatter>(static_cast<IFormatter*>(&FFichierReseau));
  }
  TMemoryStream FFlux;
  TBinaryFormatter FFichierReseau{TEncoding::Default(), false, &FFlux, false, nullptr};
  bool FOuvert = true;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TNetFichierEssai, INetFichierBase>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

class TNetFormatterEssai : public TNetFormatter {
 public:
  explicit TNetFormatterEssai(INetFichierBase* ANetFichier) : TNetFormatter(ANetFichier, GetEncodageFichier()) {}
  explicit TNetFormatterEssai(IFormatter* AFormatter) : TNetFormatter(AFormatter) {}
  int32_t LireVersion(TypeVersion&, TypeProduitMorvaneKelsa& AProduit) override {
    AProduit = GetProduit();
    return 1;
  }
  static TypeProduitMorvaneKelsa GetProduit() { return PMK_VIRAMEL; }
};

TEST(NetFormatter, ParDefautRienNiErreur) {
  TMemoryStream flux;
  TBinaryFormatter source(TEncoding::UTF8(), false, &flux, false, nullptr);
  TNetFormatterEssai f(static_cast<IFormatter*>(&source));
  IPtr<IResultat> erreur;
  f.LireEntete(erreur);
  EXPECT_FALSE(erreur);
  EXPECT_FALSE(f.EstDonneeSuivante());
  EXPECT_FALSE(f.EstCommandeSuivante());
  TObject* lu = &f;
  f.LireNetDonnee(lu, erreur);
  EXPECT_EQ(lu, nullptr);
  lu = &f;
  f.LireCommande(lu, erreur);
  EXPECT_EQ(lu, nullptr);
  EXPECT_FALSE(erreur);
  f.EcrireEntete(erreur);
  f.EcrireNetDonnee(&f, erreur);
  f.EcrireCommande(&f, erreur);
  EXPECT_FALSE(erreur);
  EXPECT_EQ(flux.GetSize(), 0);
  Chaine nom;
  f.TraduireNomNetDonnee(u"TABLE", TypeVersion(), nom);
  EXPECT_EQ(nom, u"TABLE");
  IPtr<IInterface> optionnelle(f.CommeInterface());
  f.GetInterfaceOptionnelle(optionnelle);
  EXPECT_FALSE(optionnelle);
  EXPECT_EQ(f.GetTailleEntete(), 0);
  EXPECT_FALSE(TNetFormatter::Accepte(0x1234, u".vlm", &f));
  EXPECT_EQ(TNetFormatter::GetEncodageFichier(), TEncoding::UTF8());
}

TEST(NetFormatter, SurUnFormatter) {
  TMemoryStream flux;
  TBinaryFormatter source(TEncoding::Default(), false, &flux, false, nullptr);
  TNetFormatterEssai f(static_cast<IFormatter*>(&source));
  EXPECT_EQ(f.GetStream(), &flux);
  EXPECT_EQ(f.GetEncoding(), TEncoding::Default());
  EXPECT_TRUE(f.GetLeverExceptions());
  EXPECT_FALSE(f.NetFichier());
  IInterface* i = static_cast<INetFormatter*>(&f);
  EXPECT_TRUE(Supports<INetFormatter>(i));
  EXPECT_TRUE(Supports<INetTranslateurNomNetDonnee>(i));
  EXPECT_TRUE(Supports<IBinaryFormatter>(i));
}

TEST(NetFormatter, SurUnFichierDeBase) {
  const IPtr<TNetFichierEssai> fichier(new TNetFichierEssai);
  TNetFormatterClass classe = ClasseNetFormatter<TNetFormatterEssai>();
  std::unique_ptr<TNetFormatter> f(classe->Create(fichier.get()));
  EXPECT_EQ(f->GetStream(), &fichier->FFlux);
  EXPECT_EQ(fichier->FFichierReseau.GetEncoding(), TEncoding::UTF8());
  EXPECT_EQ(f->GetEncoding(), TEncoding::UTF8());
  EXPECT_TRUE(f->GetLeverExceptions());
  EXPECT_EQ(f->NetFichier().get(), static_cast<INetFichierBase*>(fichier.get()));
  f->WriteInteger(1);
  EXPECT_EQ(Hex(fichier->FFlux), "01000000");
  f.reset();
  EXPECT_EQ(fichier->FFlux.GetSize(), 4);  // the stream stays the file's

  fichier->FOuvert = false;
  EXPECT_THROW(classe->Create(fichier.get()), EInvalidOperation);
}

TEST(NetFormatter, ReferenceDeClasse) {
  TNetFormatterClass classe = ClasseNetFormatter<TNetFormatterEssai>();
  EXPECT_EQ(classe, ClasseNetFormatter<TNetFormatterEssai>());
  EXPECT_EQ(classe->GetProduit(), PMK_VIRAMEL);
  EXPECT_FALSE(classe->Accepte(0, u"", nullptr));
  EXPECT_EQ(classe->Classe(), TNetFormatter::StaticClass());
  TMemoryStream flux;
  TBinaryFormatter source(TEncoding::UTF8(), false, &flux, false, nullptr);
  std::unique_ptr<TNetFormatter> f(classe->CreateSurFormatter(&source));
  TypeVersion version;
  TypeProduitMorvaneKelsa produit = PMK_NONASSIGNE;
  EXPECT_EQ(f->LireVersion(version, produit), 1);
  EXPECT_EQ(produit, PMK_VIRAMEL);
}

TEST(NetFormatter, CopierFichier) {
  char modele[] = "/tmp/netformatterXXXXXX";
  const std::string dossier = mkdtemp(modele);
  const std::string source = dossier + "/source.vlm", destination = dossier + "/copie.vlm";
  std::ofstream(source) << "abc";
  std::ofstream(destination) << "ancien";
  EXPECT_FALSE(NetFormatter::CopierFichier(DepuisUtf8(source), DepuisUtf8(destination), false));
  EXPECT_EQ(std::filesystem::file_size(destination), 6u);
  EXPECT_TRUE(NetFormatter::CopierFichier(DepuisUtf8(source), DepuisUtf8(destination), true));
  EXPECT_EQ(std::filesystem::file_size(destination), 3u);
  EXPECT_FALSE(NetFormatter::CopierFichier(DepuisUtf8(dossier + "/absent"), DepuisUtf8(destination), true));
  std::filesystem::remove_all(dossier);
}

}  // namespace

}  // namespace NetFormatterTest
