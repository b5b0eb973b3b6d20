#include "link/CommunicationIp.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "foundation/TraceSimple.h"
#include "link/CodesOrdreReseau.h"
#include "link/tests/AidesReseau.h"

namespace CommunicationIpTest {

using AidesReseau::Hexa;
using AidesReseau::LireTrames;
using AidesReseau::Octets;
using AidesReseau::TTrameLue;

// The base component with a transport that keeps the frames it is given,
// and every event counted.
class TComposantIpEssai final : public TCommunicationIp {
 public:
  TComposantIpEssai() {
    SurActivation = TSurActivation(this, &TComposantIpEssai::Active);
    SurDesactivation = TSurActivation(this, &TComposantIpEssai::Desactive);
    SurMauvaisFormatEchangeDonnees = TSurMauvaisFormatEchangeDonnees(this, &TComposantIpEssai::MauvaisFormat);
  }
  struct TEnvoi {
    TypeInfosEchange Destination;
    Octets Trame;
  };
  std::vector<TEnvoi> Envois;
  int Activations = 0, Desactivations = 0, Requetes = 0;
  bool Accepter = true;
  std::vector<Chaine> Rapports;

  bool Requete(TObject*) {
    ++Requetes;
    return Accepter;
  }
  void Remplir(TObject*, int32_t AIdent, TypeEnvoiHostClient& AHost) {
    AHost.Genre = GP_ServeurHttp;
    AHost.Host = u"POSTE-" + IntToStrEssai(AIdent);
  }
  bool HostRefuse(TObject*, int32_t, const TypeEnvoiHostServeur&) { return false; }
  static Chaine IntToStrEssai(int32_t AValeur) { return DepuisUtf8(std::to_string(AValeur)); }

  using TCommunicationIp::InfosEchangeParDefaut;

 protected:
  Chaine NomPortServeur() const override { return u"55000"; }
  bool EnvoyerDonnees(const TypeInfosEchange& ADestination, const TypeOctets& ATrame) override {
    Envois.push_back({ADestination, ATrame});
    return true;
  }

 private:
  void Active(TObject*) { ++Activations; }
  void Desactive(TObject*) { ++Desactivations; }
  void MauvaisFormat(const TSockAddrIn&, const Chaine&, const Chaine& ARaison) { Rapports.push_back(ARaison); }
};

Octets MessageDe(const TComposantIpEssai::TEnvoi& AEnvoi) {
  const std::vector<TTrameLue> trames = LireTrames(AEnvoi.Trame);
  return trames.size() == 1 ? trames[0].Message : Octets();
}

TEST(CommunicationIp, LesTroisCodesDeToutComposant) {
  TComposantIpEssai composant;
  struct Attendu {
    uint32_t code;
    const char16_t* nom;
    uint32_t min, max;
  };
  const Attendu attendus[] = {{3, u"CM_DEMANDER_HOST", 0, 0},
                              {6, u"CM_ENVOYER_HOST", 33, 10240},
                              {0xA0001, u"CM_DECONNEXION", 16, 16}};
  for (const Attendu& a : attendus) {
    const TypeOrdreReseau* ordre = composant.TrouverOrdre(a.code);
    ASSERT_NE(ordre, nullptr) << a.code;
    EXPECT_EQ(ordre->Nom, a.nom);
    EXPECT_EQ(ordre->TailleMin, a.min);
    EXPECT_EQ(ordre->TailleMax, a.max);
  }
  EXPECT_EQ(composant.Ordres().NombreOrdres(), 3u);
  EXPECT_EQ(composant.NomOrdre(0x40101), u"40101");
  EXPECT_EQ(composant.NomProtocole(), u"UDP");
  EXPECT_EQ(composant.AdresseLocale, u"0.0.0.0");
  EXPECT_EQ(composant.AdresseServeur, u"127.0.0.1");
  EXPECT_EQ(composant.PortLocal, u"0");
  EXPECT_EQ(composant.PortServeur, u"0");
  EXPECT_EQ(composant.GenreApplication, GP_Client);
}

TEST(CommunicationIp, ActiverEtDesactiver) {
  TComposantIpEssai composant;
  composant.SurRequeteActivation = TSurRequeteActivation(&composant, &TComposantIpEssai::Requete);
  composant.Accepter = false;
  EXPECT_FALSE(composant.Activer());
  EXPECT_FALSE(composant.Actif());
  EXPECT_EQ(composant.Activations, 0);
  EXPECT_TRUE(composant.Activer(true)) << "forced: the request is not asked";
  EXPECT_EQ(composant.Requetes, 1);
  EXPECT_EQ(composant.Activations, 1);
  EXPECT_FALSE(composant.Activer(true)) << "already active";
  EXPECT_EQ(composant.Activations, 1);

  composant.SurRequeteDesactivation = TSurRequeteActivation(&composant, &TComposantIpEssai::Requete);
  EXPECT_FALSE(composant.Desactiver());
  EXPECT_TRUE(composant.Actif());
  composant.Accepter = true;
  EXPECT_TRUE(composant.Desactiver());
  EXPECT_EQ(composant.Desactivations, 1);
  EXPECT_TRUE(composant.Envois.empty()) << "no cause, nothing sent";
  EXPECT_FALSE(composant.Desactiver(MDA_Silencieux, true)) << "already inactive";
  EXPECT_EQ(composant.Desactivations, 1);
}

TEST(CommunicationIp, DesactiverAvecUneCauseEnvoieLaDeconnexion) {
  TComposantIpEssai composant;
  ASSERT_TRUE(composant.Activer());
  EXPECT_TRUE(composant.Desactiver(MDA_VersionsIncompatibles));
  ASSERT_EQ(composant.Envois.size(), 1u);
  EXPECT_EQ(composant.Envois[0].Destination.IdentConnexion, 0);
  EXPECT_EQ(composant.Envois[0].Destination.Genre, GE_TousConnectes);
  EXPECT_EQ(Hexa(MessageDe(composant.Envois[0])),
            "0100" "01000A00" "00000000" "00" "10000000"  // header: CM_DECONNEXION, 16 bytes
            "05" "00000000000000" "0000000000000000");   // cause, 7 zeros, no date
}

TEST(CommunicationIp, EnveloppesDOrdreEtDeReponse) {
  TComposantIpEssai composant;
  const TypeInfosEchange destination{9, GE_Unique};
  const uint8_t donnees[] = {0xAA, 0xBB};
  ASSERT_TRUE(composant.EnvoyerOrdreReseau(destination, u"TOrdre", 0x11, 0x22, donnees, 2));
  ASSERT_TRUE(composant.RepondreOrdreReseau(destination, u"TOrdre", donnees, 2));
  ASSERT_EQ(composant.Envois.size(), 2u);

  const Octets ordre = MessageDe(composant.Envois[0]);
  ASSERT_EQ(ordre.size(), 15u + 277 + 2);
  EXPECT_EQ(Hexa(ordre.data(), 15), "0100" "03000700" "09000000" "02" "17010000");
  const uint8_t* enveloppe = ordre.data() + 15;
  EXPECT_EQ(Hexa(enveloppe, 7), "0100" "09000000" "02");
  // The class name as a 128-unit short string at 7.
  EXPECT_EQ(Hexa(enveloppe + 7, 14), "0600" "5400" "4F00" "7200" "6400" "7200" "6500");
  EXPECT_EQ(Hexa(enveloppe + 21, 244), std::string(488, '0'));
  EXPECT_EQ(Hexa(enveloppe + 265, 14), "11000000" "22000000" "02000000" "AABB");

  const Octets reponse = MessageDe(composant.Envois[1]);
  ASSERT_EQ(reponse.size(), 15u + 262 + 2);
  EXPECT_EQ(Hexa(reponse.data() + 2, 4), "04000700");
  EXPECT_EQ(Hexa(reponse.data() + 15, 4), "06005400");
  EXPECT_EQ(Hexa(reponse.data() + 15 + 258, 6), "02000000AABB");
}

TEST(CommunicationIp, EchangeDesHosts) {
  TComposantIpEssai composant;
  const TypeInfosEchange destination{4, GE_Unique};
  ASSERT_TRUE(composant.DemanderHost(destination));
  composant.SurRemplirHostClient = TRemplirHostClient(&composant, &TComposantIpEssai::Remplir);
  ASSERT_TRUE(composant.EnvoyerHostClient(destination));
  ASSERT_EQ(composant.Envois.size(), 2u);
  EXPECT_EQ(Hexa(MessageDe(composant.Envois[0])), "0100" "03000000" "04000000" "02" "00000000");
  const Octets host = MessageDe(composant.Envois[1]);
  ASSERT_EQ(host.size(), 15u + 305);
  EXPECT_EQ(Hexa(host.data() + 2, 4), "06000000");
  EXPECT_EQ(Hexa(host.data() + 15, 9), "04" "07504F5354452D34");  // GP_ServeurHttp, "POSTE-4"

  TypeEnvoiHostServeur record;
  EXPECT_TRUE(composant.ReceptionHostServeur(4, TSockAddrIn{}, record)) << "no event: accepted";
  composant.SurReceptionHostServeur = TSurReceptionHostServeurSimple(&composant, &TComposantIpEssai::HostRefuse);
  EXPECT_FALSE(composant.ReceptionHostServeur(4, TSockAddrIn{}, record));
}

TEST(CommunicationIp, LectureDesCodesDeBase) {
  TComposantIpEssai composant;
  ASSERT_TRUE(composant.Activer());
  TBufferDynamique* file = new TBufferDynamique();
  const auto ajouter = [&](uint32_t ACode, const Octets& AParametre) {
    Octets trame;
    ASSERT_TRUE(TrameReseau::ConstruireTrameMessage(TypeInfosEchange{1, GE_Unique}, ACode, AParametre.data(),
                                                    static_cast<uint32_t>(AParametre.size()), 0, trame));
    file->Put(trame.data(), static_cast<int32_t>(trame.size()));
  };
  ajouter(CM_DEMANDER_HOST, {});
  ajouter(CM_ENVOYER_HOST, Octets(402, 0));
  ajouter(CM_DECONNEXION, Octets(16, 0));
  ajouter(CM_DEMANDER_HOST, {});
  // The base handlers take the host messages; the disconnection stops the
  // loop with the last frame still queued.
  EXPECT_EQ(composant.TraiterDonneesRecues(*file, TSockAddrIn{}, u"", TypeParametresChiffrement()), IR_Arret);
  EXPECT_TRUE(composant.Rapports.empty());
  EXPECT_GT(file->GetSize(), 0u);
  EXPECT_TRUE(composant.Envois.empty()) << "the base answers nothing";
  // A bad size is reported through the event.
  file->Clear();
  ajouter(CM_DECONNEXION, Octets(15, 0));
  EXPECT_EQ(composant.TraiterDonneesRecues(*file, TSockAddrIn{}, u"", TypeParametresChiffrement()), IR_Attente);
  ASSERT_EQ(composant.Rapports.size(), 1u);
  EXPECT_EQ(composant.Rapports[0], u"Taille erronée (15 hors de [16,16])pour ordre CM_DECONNEXION (0xA0001)");
  file->ReleaseRef();
}

TEST(CommunicationIp, TracesDesEnvoisEtDeLActivation) {
  const std::filesystem::path chemin =
      std::filesystem::temp_directory_path() / ("communication-ip-" + std::to_string(getpid()) + ".Reseau.traces");
  std::filesystem::remove(chemin);
  {
    TTraceSimple trace(u"Reseau", false, 9, false, DepuisUtf8(chemin.string()));
    trace.Activer(9);
    TComposantIpEssai composant;
    composant.Activer();
    composant.DemanderHost(TypeInfosEchange{3, GE_Unique});
    composant.EnvoyerOrdre(TypeInfosEchange{3, GE_Unique}, 0x40101);
  }
  std::ifstream fichier(chemin);
  std::stringstream texte;
  texte << fichier.rdbuf();
  std::filesystem::remove(chemin);
  EXPECT_NE(texte.str().find(" UDP).Activer () --->"), std::string::npos) << texte.str();
  EXPECT_NE(texte.str().find(" UDP).ActiverCommunication () !"), std::string::npos);
  EXPECT_NE(texte.str().find(", UDP/#3).EnvoyerOrdre (Ordre : CM_DEMANDER_HOST)"), std::string::npos);
  EXPECT_NE(texte.str().find(", UDP/#3).EnvoyerOrdre (Ordre : 40101)"), std::string::npos);
}

}  // namespace CommunicationIpTest
