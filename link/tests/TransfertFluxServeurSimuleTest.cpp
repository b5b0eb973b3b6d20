// Whole transfers against the simulated main server over the loop-back
// address: an empty stream, a stream of 65,537 bytes in two pieces, a
// compressed stream, the end signal False (ident 0 when the description
// fails) and the refusals of what the peer announces (a size out of range
// or above the ceiling, an empty piece, a piece larger than asked), and
// uploads that reach the server equal.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "datacore/Progression.h"
#include "datacore/tests/ProgressionEssai.h"
#include "foundation/Cryptage.h"
#include "foundation/Hachage.h"
#include "link/TransfertFlux.h"
#include "link/tests/AidesBaseFlux.h"
#include "platform/Exceptions.h"
#include "platform/Flux.h"
#include "platform/Texte.h"
#include "shell/InfosFlux.h"

namespace TransfertFluxServeurSimuleTest {

using AidesBaseFlux::TLiaisonFluxEssai;
using Lignes = std::vector<std::string>;

std::vector<uint8_t> Motif(size_t ATaille) {
  std::vector<uint8_t> octets(ATaille);
  for (size_t i = 0; i < ATaille; ++i) octets[i] = static_cast<uint8_t>(i * 7 % 251);
  return octets;
}

std::string Md5(const std::vector<uint8_t>& AOctets) {
  const TypeHachageMD5 empreinte = Hachage::MD5Octets(AOctets);
  return VersUtf8(Cryptage::BinaireEnHexa(empreinte.data(), static_cast<int32_t>(empreinte.size())));
}

// Writes the calls down, one line each; counts bytes.
class TProgressionFluxEssai : public ProgressionEssai::TProgressionMuette, public IProgressionOctets {
 public:
  TProgressionFluxEssai() : TProgressionMuette(true) {}
  void SetTexte(const Chaine& ATexte) override { Appels.push_back("texte " + VersUtf8(ATexte)); }
  void SetValeurMax(uint32_t AValeur) override { Appels.push_back("valeur max " + std::to_string(AValeur)); }
  void Avancer(uint32_t) override { Appels.push_back("avancer"); }
  void Afficher() override { Appels.push_back("afficher"); }
  void Masquer() override { Appels.push_back("masquer"); }
  void SetMaximum(int64_t AMaximum) override { Appels.push_back("maximum " + std::to_string(AMaximum)); }
  void SetPosition(int64_t APosition) override { Appels.push_back("position " + std::to_string(APosition)); }
  std::vector<std::string> Appels;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TProgressionFluxEssai, IProgressionOctets>(this, AIID, AObj) ||
           TProgressionMuette::ChercherInterface(AIID, AObj);
  }
};

// A progress window as the program's are: no byte counter, its own
// maximum and value.
class TProgressionFenetreEssai : public ProgressionEssai::TProgressionMuette {
 public:
  TProgressionFenetreEssai() : TProgressionMuette(true) {}
  void SetValeurMax(uint32_t AValeur) override { Appels.push_back("valeur max " + std::to_string(AValeur)); }
  void SetValeur(uint32_t AValeur) override { Appels.push_back("valeur " + std::to_string(AValeur)); }
  void Avancer(uint32_t) override { Appels.push_back("avancer"); }
  std::vector<std::string> Appels;
};

class TransfertFluxServeurSimule : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(FLiaison.Connecter()); }
  void TearDown() override { ParametresTransfertFlux() = TypeParametresTransfertFlux(); }

  // Downloads the test stream; the failure's message when it raises.
  std::string Recuperer(bool ASansCompression, std::vector<uint8_t>& AOctets, IProgression* AProgression = nullptr) {
    IPtr<TInfosFlux> infos(new TInfosFlux(true, ASansCompression));
    IPtr<IInterface> reponse;
    try {
      TransfertFlux::GestionnaireTransfertFluxClient()->RecupererFlux(infos.get(), 1, 0, AProgression, reponse,
                                                                      AOctets);
    } catch (const Exception& e) {
      EXPECT_FALSE(reponse);
      return VersUtf8(e.Message());
    }
    EXPECT_NE(dynamic_cast<TInfosFlux*>(reponse.get()), nullptr);
    return "";
  }

  TLiaisonFluxEssai FLiaison;
};

TEST_F(TransfertFluxServeurSimule, FluxVideSansMorceau) {
  for (bool sansCompression : {false, true}) {
    ASSERT_EQ(FLiaison.Serveur.Commande("flux 0"), "OK");
    std::vector<uint8_t> octets{1};
    EXPECT_EQ(Recuperer(sansCompression, octets), "");
    EXPECT_TRUE(octets.empty());
    const Lignes lignes = FLiaison.LignesFlux("FLUX termine");
    ASSERT_EQ(lignes.size(), 2u);
    EXPECT_EQ(lignes[0].substr(lignes[0].find(" TInfosFlux")), " TInfosFlux empreintes=0 taille=0 partiel=0");
    EXPECT_EQ(lignes[1].substr(lignes[1].size() - 2), " 1");
  }
}

TEST_F(TransfertFluxServeurSimule, DeuxMorceauxSansCompression) {
  ASSERT_EQ(FLiaison.Serveur.Commande("flux 65537"), "OK");
  std::vector<uint8_t> octets;
  IPtr<TProgressionFluxEssai> progression(new TProgressionFluxEssai());
  EXPECT_EQ(Recuperer(true, octets, progression.get()), "");
  EXPECT_EQ(octets, Motif(65537));
  EXPECT_EQ(FLiaison.LignesFlux("FLUX termine"),
            (Lignes{"FLUX demande 1 TInfosFlux empreintes=0 taille=65537 partiel=0", "FLUX morceau 1 0 65536",
                    "FLUX morceau 1 65536 1", "FLUX termine 1 1"}));
  // The progress counts the bytes of the stream as it travels.
  EXPECT_EQ(progression->Appels,
            (std::vector<std::string>{"texte Initialisation du transfert ...", "texte Transfert en cours ...",
                                      "maximum 65537", "position 0", "afficher", "position 65536", "position 65537",
                                      "masquer"}));
}

// Without a byte counter the window's own maximum and value take the bytes
// (never a count of pieces).
TEST_F(TransfertFluxServeurSimule, UneFenetreSansCompteurDOctetsCompteLesOctets) {
  ASSERT_EQ(FLiaison.Serveur.Commande("flux 65537"), "OK");
  std::vector<uint8_t> octets;
  IPtr<TProgressionFenetreEssai> fenetre(new TProgressionFenetreEssai());
  EXPECT_EQ(Recuperer(true, octets, fenetre.get()), "");
  EXPECT_EQ(octets, Motif(65537));
  EXPECT_EQ(fenetre->Appels,
            (std::vector<std::string>{"valeur max 65537", "valeur 0", "valeur 65536", "valeur 65537"}));
}

TEST_F(TransfertFluxServeurSimule, FluxCompresseDecompresse) {
  ASSERT_EQ(FLiaison.Serveur.Commande("flux 300000"), "OK");
  std::vector<uint8_t> octets;
  EXPECT_EQ(Recuperer(false, octets), "");
  EXPECT_EQ(octets, Motif(300000));
  const Lignes lignes = FLiaison.LignesFlux("FLUX termine");
  ASSERT_GE(lignes.size(), 3u);
  // Fewer bytes travel than the stream holds.
  EXPECT_NE(lignes[0].find(" partiel=0"), std::string::npos);
  EXPECT_EQ(lignes.back(), "FLUX termine 1 1");
  // A ceiling below the inflated size refuses the stream.
  ParametresTransfertFlux().TailleMaxDecompressee = 299999;
  EXPECT_NE(Recuperer(false, octets), "");
  EXPECT_TRUE(octets.empty());
  EXPECT_EQ(FLiaison.LignesFlux("FLUX termine").back(), "FLUX termine 2 0");
}

TEST_F(TransfertFluxServeurSimule, EchecsFinissentParFauxEtRemontent) {
  // A refused description numbers no transfer: its end signal carries 0.
  struct Cas {
    const char* commande;
    const char* termine;
    bool morceaux;
  };
  const Cas cas[] = {
      {"flux 10 refus", "FLUX termine 0 0", false},
      {"flux 10 annonce=-1", "FLUX termine 1 0", false},
      {"flux 10 annonce=4294967296", "FLUX termine 2 0", false},
      {"flux 1001 annonce=1001", "FLUX termine 3 0", false},
      {"flux 10 vide", "FLUX termine 4 0", true},
      {"flux 10 long", "FLUX termine 5 0", true},
  };
  // The ceiling of a stream as it travels.
  ParametresTransfertFlux().TailleMaxFlux = 1000;
  for (const Cas& c : cas) {
    ASSERT_EQ(FLiaison.Serveur.Commande(c.commande), "OK");
    std::vector<uint8_t> octets{1};
    EXPECT_NE(Recuperer(true, octets), "") << c.commande;
    EXPECT_TRUE(octets.empty()) << c.commande;
    const Lignes lignes = FLiaison.LignesFlux("FLUX termine");
    ASSERT_FALSE(lignes.empty()) << c.commande;
    EXPECT_EQ(lignes.back(), c.termine) << c.commande;
    bool morceau = false;
    for (const std::string& ligne : lignes) morceau |= ligne.rfind("FLUX morceau", 0) == 0;
    EXPECT_EQ(morceau, c.morceaux) << c.commande;
  }
}

TEST_F(TransfertFluxServeurSimule, EnvoisArriventEgaux) {
  struct Cas {
    bool sansCompression;
    size_t taille;
  };
  int32_t ident = 0;
  for (const Cas& c : {Cas{false, 70000}, Cas{true, 65537}, Cas{false, 0}}) {
    ++ident;
    const std::vector<uint8_t> source = Motif(c.taille);
    TBytesStream flux(source);
    flux.SetPosition(100 % (c.taille + 1));
    IPtr<TInfosFlux> infos(new TInfosFlux(true, c.sansCompression));
    IPtr<TProgressionFluxEssai> progression(new TProgressionFluxEssai());
    TransfertFlux::GestionnaireTransfertFluxClient()->TransmettreFlux(infos.get(), 1, 0, progression.get(), &flux);
    const Lignes lignes = FLiaison.LignesFlux("FLUX termine");
    ASSERT_GE(lignes.size(), 3u);
    const std::string id = std::to_string(ident);
    EXPECT_EQ(lignes[0].rfind("FLUX envoi " + id + " TInfosFlux taille=", 0), 0u) << lignes[0];
    EXPECT_EQ(lignes[lignes.size() - 2], "FLUX recu " + id + " " + std::to_string(c.taille) + " md5=" + Md5(source));
    EXPECT_EQ(lignes.back(), "FLUX termine " + id + " 1");
    if (c.sansCompression) {
      EXPECT_EQ(lignes[1], "FLUX morceau " + id + " 0 65536");
      EXPECT_EQ(lignes[2], "FLUX morceau " + id + " 65536 1");
      EXPECT_EQ(progression->Appels,
                (std::vector<std::string>{"texte Transfert en cours ...", "maximum 65537", "position 0", "afficher",
                                          "position 65536", "position 65537", "masquer"}));
    } else if (c.taille == 0) {
      // Nothing to send: the bounds only.
      EXPECT_EQ(progression->Appels, (std::vector<std::string>{"texte Transfert en cours ...", "maximum 8",
                                                               "position 0", "afficher", "position 8", "masquer"}));
    }
  }
}

}  // namespace TransfertFluxServeurSimuleTest
