// The per-table file formatters: their 316-byte header, how they recognise
// a stream, their one-section reading and their header builder.
#include <gtest/gtest.h>

#include "datacore/NetXiMultiFichierFormatter.h"
#include "datacore/VlmFormattersViraMel.h"
#include "datacore/tests/NetEssai.h"
#include "datacore/tests/NetXiTrvEssai.h"
#include "foundation/BinaryFormatter.h"
#include "platform/Encodage.h"
#include "platform/Flux.h"

namespace NetXiMultiFichierFormatterTest {

using namespace Type_ProduitMorvaneKelsa;

namespace {

struct TSource {
  explicit TSource(const std::vector<uint8_t>& AOctets)
      : FFlux(AOctets), FFormatter(TEncoding::UTF8(), true, &FFlux, false, nullptr) {}
  TBytesStream FFlux;
  TBinaryFormatter FFormatter;
};

std::string HexDe(const TypeOctetsEnteteFichierVlm& AOctets, size_t ADebut, size_t AFin) {
  return Hex(std::vector<uint8_t>(AOctets.begin() + ADebut, AOctets.begin() + AFin));
}

}  // namespace

TEST(NetXiMultiFichierFormatter, EnteteDe316Octets) {
  TypeEnteteFichierVlm entete;
  entete.EnteteNetFichier.Signature = 0xEDBD;
  entete.EnteteNetFichier.VersionFichier = 2;
  entete.EnteteNetFichier.VersionBase.NoVersion = 10;
  entete.EnteteNetFichier.VersionBase.NoSousVersion = 5;
  entete.EnteteNetFichier.VersionBase.NoRelease = 1;
  entete.EnteteNetFichier.VersionBase.NoSousRelease = 2;
  entete.IdentifiantBase = TypeChaineCourte38Ansi(u"{AB}");
  const TypeOctetsEnteteFichierVlm octets = EnteteFichierVlm::EnOctets(entete);
  EXPECT_EQ(HexDe(octets, 0, 6), "BDED02000000");
  EXPECT_EQ(HexDe(octets, 260, 276), "0A000000050000000100000002000000");
  EXPECT_EQ(HexDe(octets, 276, 282), "047B41427D00");
  EXPECT_EQ(octets[315], 0);
  EXPECT_EQ(std::count(octets.begin() + 282, octets.end(), 0), 34);

  TypeEnteteFichierVlm relue;
  ASSERT_TRUE(EnteteFichierVlm::DepuisOctets(octets.data(), relue));
  EXPECT_EQ(relue.EnteteNetFichier.Signature, 0xEDBD);
  EXPECT_EQ(VersUtf8(relue.IdentifiantBase.EnChaine()), "{AB}");
  TypeOctetsEnteteFichierVlm abimee = octets;
  abimee[276] = 39;
  EXPECT_FALSE(EnteteFichierVlm::DepuisOctets(abimee.data(), relue));
}

TEST(NetXiMultiFichierFormatter, SansEnteteReconnuParQuatreFF) {
  struct Cas {
    const char* nom;
    uint16_t mot;
    std::vector<uint8_t> octets;
    bool accepte;
  };
  const std::vector<Cas> cas = {
      {"quatre FF", 0xFFFF, DepuisHex("FFFFFFFF"), true},
      {"quarante FF", 0xFFFF, std::vector<uint8_t>(40, 0xFF), true},
      {"trois FF puis 00", 0xFFFF, DepuisHex("FFFFFF00"), false},
      {"trois octets", 0xFFFF, DepuisHex("FFFFFF"), false},
      {"autre mot", 0xFFFE, DepuisHex("FEFFFFFF"), false},
  };
  for (const auto& c : cas) {
    TSource source(c.octets);
    source.FFlux.SetPosition(1);
    EXPECT_EQ(TNetXiMultiFichierSansEnteteFormatter::Accepte(c.mot, u".CLA", &source.FFormatter), c.accepte) << c.nom;
    EXPECT_EQ(source.FFlux.GetPosition(), 1) << c.nom;
  }
  EXPECT_FALSE(TNetXiMultiFichierSansEnteteFormatter::Accepte(0xFFFF, u".CLA", nullptr));
}

TEST(NetXiMultiFichierFormatter, UneSeuleSectionEtPasDeVersion) {
  TSource source(std::vector<uint8_t>(40, 0xFF));
  TNetXiMultiFichierSansEnteteFormatter formatter(static_cast<IFormatter*>(&source.FFormatter));
  IPtr<IResultat> erreur;
  formatter.LireEntete(erreur);
  EXPECT_FALSE(erreur);
  EXPECT_TRUE(formatter.EstDonneeSuivante());
  // Without a net file there is no datum: nothing is read.
  TObject* donnee = reinterpret_cast<TObject*>(&source);
  formatter.LireNetDonnee(donnee, erreur);
  EXPECT_EQ(donnee, nullptr);
  EXPECT_EQ(source.FFlux.GetPosition(), 0);
  EXPECT_FALSE(formatter.EstDonneeSuivante());
  EXPECT_FALSE(formatter.EstCommandeSuivante());
  formatter.LireEntete(erreur);
  EXPECT_TRUE(formatter.EstDonneeSuivante());

  TypeVersion version = CreerVersion({1});
  TypeProduitMorvaneKelsa produit = PMK_NONASSIGNE;
  EXPECT_EQ(formatter.LireVersion(version, produit), -4);
  EXPECT_EQ(version.Numeros.Length(), 0);
  EXPECT_EQ(produit, PMK_VIRAMEL);
  EXPECT_EQ(formatter.GetTailleEntete(), 0);
  EXPECT_FALSE(Supports<INetXiMultiFichierAvecEnteteEtCompteur>(static_cast<INetFormatter*>(&formatter)));
}

TEST(NetXiMultiFichierFormatter, AvecEnteteEtCompteur) {
  TSource source(EnteteCompteurMF(kIdentifiantMF));
  TVlmFormatterXiCompteur formatter(static_cast<IFormatter*>(&source.FFormatter));
  EXPECT_EQ(formatter.GetTailleEntete(), 316);
  EXPECT_EQ(formatter.SignatureEntete(), 0xEDBD);
  EXPECT_TRUE(Supports<INetXiMultiFichierAvecEnteteEtCompteur>(static_cast<INetFormatter*>(&formatter)));
  EXPECT_TRUE(TVlmFormatterXiCompteur::Accepte(0xEDBD, u".CLA", nullptr));
  EXPECT_FALSE(TVlmFormatterXiCompteur::Accepte(0xEDBE, u".CLA", nullptr));
  IPtr<IResultat> erreur;
  formatter.LireEntete(erreur);
  EXPECT_FALSE(erreur);
  EXPECT_EQ(source.FFlux.GetPosition(), 316);
  TypeVersion version;
  TypeProduitMorvaneKelsa produit = PMK_NONASSIGNE;
  EXPECT_EQ(formatter.LireVersion(version, produit), -4);
  EXPECT_EQ(produit, PMK_VIRAMEL);
}

TEST(NetXiMultiFichierFormatter, EnteteRempliDepuisLaBase) {
  TContexteMF contexte(CreerVersion({10, 5, 1, 2}, u"VIRAMEL"));
  TNetFichier* fichier = contexte.FichierClasses();
  fichier->SetFichierReseau(new TFichierReseau(new TBytesStream(), ClasseFormatter<TBinaryFormatter>(), true));
  TVlmFormatterXiCompteur formatter(static_cast<INetFichierBase*>(fichier));
  TypeEnteteFichierVlm entete;
  entete.Remplissage = 9;
  formatter.RemplirEntete(entete);
  const TypeOctetsEnteteFichierVlm octets = EnteteFichierVlm::EnOctets(entete);
  EXPECT_EQ(HexDe(octets, 0, 6), "BDED02000000");
  EXPECT_EQ(HexDe(octets, 260, 276), "0A000000050000000100000002000000");
  EXPECT_EQ(octets[276], 38);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&octets[277]), 38), VersUtf8(kIdentifiantMF));
  EXPECT_EQ(octets[315], 0);
  // Only the signature, the layout, the version and the identifier are set.
  EXPECT_EQ(std::count(octets.begin() + 4, octets.begin() + 260, 0), 256);
}

}  // namespace NetXiMultiFichierFormatterTest
