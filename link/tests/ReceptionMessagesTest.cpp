#include "link/ReceptionMessages.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/TraceSimple.h"
#include "link/CodesOrdreReseau.h"
#include "platform/Exceptions.h"

namespace ReceptionMessagesTest {

using Octets = std::vector<uint8_t>;

Octets OctetsReception(const std::string& AHexa) {
  Octets octets;
  for (size_t i = 0; i + 1 < AHexa.size(); i += 2) octets.push_back(static_cast<uint8_t>(std::stoul(AHexa.substr(i, 2), nullptr, 16)));
  return octets;
}

void AjouterEntier(Octets& AOctets, uint32_t AValeur) {
  for (int i = 0; i < 4; ++i) AOctets.push_back(static_cast<uint8_t>(AValeur >> (8 * i)));
}

// A zlib stream written by hand: one stored deflate block, then the
// Adler-32 of the data (most significant byte first).
Octets ZlibStocke(const Octets& ADonnees) {
  Octets flux = {0x78, 0x01, 0x01};
  const auto taille = static_cast<uint16_t>(ADonnees.size());
  flux.push_back(static_cast<uint8_t>(taille));
  flux.push_back(static_cast<uint8_t>(taille >> 8));
  flux.push_back(static_cast<uint8_t>(~taille));
  flux.push_back(static_cast<uint8_t>(~taille >> 8));
  flux.insert(flux.end(), ADonnees.begin(), ADonnees.end());
  uint32_t a = 1, b = 0;
  for (uint8_t octet : ADonnees) {
    a = (a + octet) % 65521;
    b = (b + a) % 65521;
  }
  const uint32_t adler = (b << 16) | a;
  for (int i = 3; i >= 0; --i) flux.push_back(static_cast<uint8_t>(adler >> (8 * i)));
  return flux;
}

Octets MessageEssai(uint32_t ACode, int32_t AIdent, const Octets& AParametre = {}, uint8_t AVersion = 1) {
  Octets message = {AVersion, 0};
  AjouterEntier(message, ACode);
  AjouterEntier(message, static_cast<uint32_t>(AIdent));
  message.push_back(GE_Unique);
  AjouterEntier(message, static_cast<uint32_t>(AParametre.size()));
  message.insert(message.end(), AParametre.begin(), AParametre.end());
  return message;
}

Octets TrameEssai(const Octets& AMessage, uint8_t AFormat = 1) {
  const Octets flux = ZlibStocke(AMessage);
  Octets trame = {1, AFormat};
  AjouterEntier(trame, static_cast<uint32_t>(flux.size()));
  trame.insert(trame.end(), flux.begin(), flux.end());
  return trame;
}

Octets Concatener(const Octets& A, const Octets& B) {
  Octets tout = A;
  tout.insert(tout.end(), B.begin(), B.end());
  return tout;
}

// The frame of CM_DEBUT_REQUETE (0x70010) to connection 7, enciphered by
// hand under the key text "Clé du lien" (key: MD5 of its UTF-8 bytes,
// 2B578C7C93C4F559825A33A997237691), with the vector 10..1F. Its plaintext
// is the plain frame 01 01 1A000000 + a stored zlib stream of the message
// 01 00 10000700 07000000 02 00000000 (32 bytes, so an 88-byte block).
const char* const kTrameChiffreeDebutRequete =
    "0102" "58000000"
    "101112131415161718191A1B1C1D1E1F"       // vector
    "EAB9863942EAEDD8FEBA0EA58CFCC1C8"       // MD5 of the plain frame
    "58000000" "20000000"                    // block size 88, plain size 32
    "7216816DC1A66C4A68840CB03A0F468E070C026B592D98183B98231D6BCA2B43"
    "CF87F21C399A7869E85647F31946EEFE";

struct RecuEssai {
  uint32_t Code;
  int32_t Ident;
  Octets Parametre;
};

class ComposantEssai final : public IComposantMessages {
 public:
  bool Actif = true;
  std::vector<Chaine> Rapports;
  std::vector<uint32_t> CodesAvant;
  std::vector<RecuEssai> Recus;
  bool Reponse = true;
  bool Lever = false;
  // Run after each message handled, as a handler that changes the link.
  std::function<void()> ApresTraitement;
  TXiOrdreReseau Ordres;
  TypeParametresReception Parametres;
  TypeParametresChiffrement Reception;
  TBufferDynamique* File = new TBufferDynamique();

  ComposantEssai() {
    const TypeTraitementOrdre traiter(this, &ComposantEssai::Traiter);
    Ordres.EnregistrerOrdre(cOrdreDeconnexion, traiter);
    Ordres.EnregistrerOrdre(cOrdreDebutRequete, traiter);
    Ordres.EnregistrerOrdre(cOrdreEnvoyerOrdreReseau, traiter);
    Ordres.EnregistrerOrdre(cOrdreFinRequete, {});
  }
  ~ComposantEssai() { File->ReleaseRef(); }

  bool ComposantActif() const override { return Actif; }
  void SignalerMauvaisFormat(const TSockAddrIn&, const Chaine&, const Chaine& ARaison) override {
    Rapports.push_back(ARaison);
  }
  void AvantTraitementOrdre(const TSockAddrIn&, const TypeInfosEchange&, uint32_t AOrdreId) override {
    CodesAvant.push_back(AOrdreId);
  }
  Chaine NomProtocole() const override { return u"TCP"; }

  bool Traiter(const TSockAddrIn&, const TypeInfosEchange& AInfos, uint32_t ACode, const uint8_t* AParametre,
               uint32_t ATaille) {
    Recus.push_back(RecuEssai{ACode, AInfos.IdentConnexion, Octets(AParametre, AParametre + ATaille)});
    if (ApresTraitement) ApresTraitement();
    if (Lever) throw Exception(u"échec du traitement");
    return Reponse;
  }

  TypeIssueReception Recevoir(const Octets& AOctets) {
    File->Put(AOctets.data(), static_cast<int32_t>(AOctets.size()));
    // The settings as they stand when each frame is read.
    return ReceptionMessages::TraiterDonneesRecues(*this, Ordres, Parametres, *File, TSockAddrIn{}, u"",
                                                   [this] { return Reception; });
  }

  void ChiffrerReception(const Chaine& ATexteCle) {
    Reception.Mode = ModeChiffrementChiffre;
    Reception.TexteCle = ATexteCle;
  }
};

TEST(ReceptionMessages, DeuxTramesDansUnSegment) {
  ComposantEssai composant;
  const Octets trames = Concatener(TrameEssai(MessageEssai(CM_DEBUT_REQUETE, 4)),
                                   TrameEssai(MessageEssai(CM_ENVOYER_OrdreReseau, 5, Octets(277, 0xEE))));
  EXPECT_EQ(composant.Recevoir(trames), IR_Attente);
  ASSERT_EQ(composant.Recus.size(), 2u);
  EXPECT_EQ(composant.Recus[0].Code, CM_DEBUT_REQUETE);
  EXPECT_EQ(composant.Recus[0].Ident, 4);
  EXPECT_EQ(composant.Recus[1].Code, CM_ENVOYER_OrdreReseau);
  EXPECT_EQ(composant.Recus[1].Parametre, Octets(277, 0xEE));
  EXPECT_TRUE(composant.Rapports.empty());
  EXPECT_TRUE(composant.File->EstVide());
}

// A handler that changes the reception's mode changes it for the frames
// behind it in the same arrival: the settings are asked for each frame.
TEST(ReceptionMessages, LeModeDeReceptionEstLuPourChaqueTrame) {
  const Octets claire = TrameEssai(MessageEssai(CM_DECONNEXION, 7, Octets(16, 0)));
  const Octets chiffree = OctetsReception(kTrameChiffreeDebutRequete);
  struct Cas {
    const char* nom;
    bool chiffreeAvant;
    Octets premiere, seconde;
  };
  const Cas cas[] = {
      {"claire puis chiffrée (authentification)", false, claire, chiffree},
      {"chiffrée puis claire (délogin)", true, chiffree, claire},
  };
  for (const Cas& c : cas) {
    ComposantEssai composant;
    if (c.chiffreeAvant) composant.ChiffrerReception(u"Clé du lien");
    composant.ApresTraitement = [&composant, &c] {
      if (composant.Recus.size() != 1) return;
      if (c.chiffreeAvant)
        composant.Reception = TypeParametresChiffrement();
      else
        composant.ChiffrerReception(u"Clé du lien");
    };
    EXPECT_EQ(composant.Recevoir(Concatener(c.premiere, c.seconde)), IR_Attente) << c.nom;
    EXPECT_TRUE(composant.Rapports.empty()) << c.nom;
    ASSERT_EQ(composant.Recus.size(), 2u) << c.nom;
    EXPECT_EQ(composant.Recus[c.chiffreeAvant ? 0 : 1].Code, CM_DEBUT_REQUETE) << c.nom;
    EXPECT_EQ(composant.Recus[c.chiffreeAvant ? 1 : 0].Code, CM_DECONNEXION) << c.nom;
  }
}

TEST(ReceptionMessages, TrameEnPlusieursSegments) {
  ComposantEssai composant;
  const Octets trame = TrameEssai(MessageEssai(CM_DECONNEXION, 2, Octets(16, 3)));
  // Cut inside the header, inside the size, then inside the data.
  const size_t coupures[] = {0, 1, 4, 20, trame.size()};
  for (size_t i = 0; i + 1 < std::size(coupures); ++i) {
    const Octets morceau(trame.begin() + coupures[i], trame.begin() + coupures[i + 1]);
    EXPECT_EQ(composant.Recevoir(morceau), IR_Attente);
    if (i + 2 < std::size(coupures)) {
      EXPECT_TRUE(composant.Recus.empty());
      EXPECT_EQ(composant.File->GetSize(), coupures[i + 1]) << "aucun octet perdu ni répété";
    }
  }
  ASSERT_EQ(composant.Recus.size(), 1u);
  EXPECT_EQ(composant.Recus[0].Parametre, Octets(16, 3));
  EXPECT_TRUE(composant.File->EstVide());
}

TEST(ReceptionMessages, UnTraitementQuiRepondFauxArreteLaLecture) {
  ComposantEssai composant;
  composant.Reponse = false;
  const Octets seconde = TrameEssai(MessageEssai(CM_DEBUT_REQUETE, 9));
  EXPECT_EQ(composant.Recevoir(Concatener(TrameEssai(MessageEssai(CM_DEBUT_REQUETE, 8)), seconde)), IR_Arret);
  ASSERT_EQ(composant.Recus.size(), 1u);
  EXPECT_EQ(composant.File->GetSize(), seconde.size());
  // The next arrival reads it.
  composant.Reponse = true;
  EXPECT_EQ(composant.Recevoir({}), IR_Attente);
  ASSERT_EQ(composant.Recus.size(), 2u);
  EXPECT_EQ(composant.Recus[1].Ident, 9);
}

TEST(ReceptionMessages, UneExceptionDuTraitementArreteLaLecture) {
  ComposantEssai composant;
  composant.Lever = true;
  const Octets seconde = TrameEssai(MessageEssai(CM_DEBUT_REQUETE, 2));
  EXPECT_EQ(composant.Recevoir(Concatener(TrameEssai(MessageEssai(CM_DEBUT_REQUETE, 1)), seconde)), IR_Arret);
  EXPECT_EQ(composant.Recus.size(), 1u);
  EXPECT_TRUE(composant.Rapports.empty());
  EXPECT_EQ(composant.File->GetSize(), seconde.size());
  // A code registered without a handler stops it too.
  ComposantEssai sansTraitement;
  EXPECT_EQ(sansTraitement.Recevoir(Concatener(TrameEssai(MessageEssai(CM_FIN_REQUETE, 1)), seconde)), IR_Arret);
  EXPECT_EQ(sansTraitement.File->GetSize(), seconde.size());
}

TEST(ReceptionMessages, ComposantInactif) {
  ComposantEssai composant;
  composant.Actif = false;
  const Octets trame = TrameEssai(MessageEssai(CM_DEBUT_REQUETE, 1));
  EXPECT_EQ(composant.Recevoir(trame), IR_Arret);
  EXPECT_TRUE(composant.Recus.empty());
  EXPECT_EQ(composant.File->GetSize(), trame.size());
}

TEST(ReceptionMessages, FluxIllisibles) {
  struct Cas {
    const char* nom;
    Octets octets;
    const char16_t* rapport;
  };
  const Octets messageCourt = OctetsReception("0100" "10000700" "01000000" "02" "05000000" "AABB");
  const Cas kCas[] = {
      {"version 2", OctetsReception("0201000000000000"), u"Version 2 non supportée"},
      {"version 0", OctetsReception("00"), u"Version 0 non supportée"},
      {"format 3", OctetsReception("0103"), u"Format 3 inconnu"},
      {"taille 209 715 201", OctetsReception("0101" "0100800C"),
       u"Exception (Taille erronée !) pendant le décodége de l'ordre"},
      {"taille négative", OctetsReception("0101" "FFFFFFFF"),
       u"Exception (Taille erronée !) pendant le décodége de l'ordre"},
      {"taille 209 715 201 chiffrée", OctetsReception("0102" "0100800C"),
       u"Exception (Taille erronée !) pendant le décodége de l'ordre"},
      {"taille négative chiffrée", OctetsReception("0102" "00000080"),
       u"Exception (Taille erronée !) pendant le décodége de l'ordre"},
      {"zlib corrompu", OctetsReception("0101" "03000000" "AABBCC"),
       u"Exception (Flux compressé corrompu (incorrect header check)) pendant le décodége de l'ordre"},
      {"message tronqué", TrameEssai(messageCourt),
       u"Exception (Erreur de lecture du flux) pendant le décodége de l'ordre"},
      {"message sans en-tête", TrameEssai(OctetsReception("0100")),
       u"Exception (Erreur de lecture du flux) pendant le décodége de l'ordre"},
  };
  for (const auto& c : kCas) {
    ComposantEssai composant;
    // The bytes after the bad frame are lost with it.
    EXPECT_EQ(composant.Recevoir(Concatener(c.octets, TrameEssai(MessageEssai(CM_DEBUT_REQUETE, 1)))), IR_Rupture)
        << c.nom;
    EXPECT_EQ(composant.Rapports, std::vector<Chaine>{c.rapport}) << c.nom;
    EXPECT_TRUE(composant.Recus.empty()) << c.nom;
    EXPECT_TRUE(composant.File->EstVide()) << c.nom;
  }
}

TEST(ReceptionMessages, LaTailleMaximaleAttendSesOctets) {
  for (uint8_t format : {1, 2}) {
    ComposantEssai composant;
    if (format == 2) composant.ChiffrerReception(u"clé");
    const Octets debut = Concatener(OctetsReception("01"), Concatener(Octets{format}, OctetsReception("0000800C" "78")));
    EXPECT_EQ(composant.Recevoir(debut), IR_Attente);
    EXPECT_TRUE(composant.Rapports.empty());
    EXPECT_EQ(composant.File->GetSize(), debut.size());
  }
}

TEST(ReceptionMessages, FormatZeroEtVersionDeMessageIgnoree) {
  ComposantEssai composant;
  EXPECT_EQ(composant.Recevoir(Concatener(TrameEssai(MessageEssai(CM_DEBUT_REQUETE, 1), 0),
                                          TrameEssai(MessageEssai(CM_DEBUT_REQUETE, 2, {}, 7)))),
            IR_Attente);
  ASSERT_EQ(composant.Recus.size(), 2u);
  EXPECT_EQ(composant.Recus[0].Ident, 1);
  EXPECT_EQ(composant.Recus[1].Ident, 2);
  EXPECT_TRUE(composant.Rapports.empty());
}

TEST(ReceptionMessages, RapportsDeLAiguillage) {
  struct Cas {
    const char* nom;
    Octets message;
    const char16_t* rapport;
  };
  const Cas kCas[] = {
      {"code 0 avec paramètre", MessageEssai(0, 1, Octets(3)), u"Ordre réseau (0) non trouvé"},
      {"code inconnu", MessageEssai(0xC0FFEE, 1), u"Ordre réseau (0xC0FFEE) non trouvé"},
      {"code non enregistré", MessageEssai(0x40101, 1), u"Ordre réseau (0x40101) non trouvé"},
      {"déconnexion de 15 octets", MessageEssai(CM_DECONNEXION, 1, Octets(15)),
       u"Taille erronée (15 hors de [16,16])pour ordre CM_DECONNEXION (0xA0001)"},
      {"déconnexion de 17 octets", MessageEssai(CM_DECONNEXION, 1, Octets(17)),
       u"Taille erronée (17 hors de [16,16])pour ordre CM_DECONNEXION (0xA0001)"},
      {"enveloppe trop courte", MessageEssai(CM_ENVOYER_OrdreReseau, 1, Octets(276)),
       u"Taille erronée (276 hors de [277,209715200])pour ordre CM_ENVOYER_OrdreReseau (0x70003)"},
  };
  for (const auto& c : kCas) {
    ComposantEssai composant;
    // The message is dropped and the reading goes on.
    EXPECT_EQ(composant.Recevoir(Concatener(TrameEssai(c.message), TrameEssai(MessageEssai(CM_DEBUT_REQUETE, 6)))),
              IR_Attente)
        << c.nom;
    EXPECT_EQ(composant.Rapports, std::vector<Chaine>{c.rapport}) << c.nom;
    ASSERT_EQ(composant.Recus.size(), 1u) << c.nom;
    EXPECT_EQ(composant.Recus[0].Code, CM_DEBUT_REQUETE) << c.nom;
  }
}

// A "Reseau" trace at level 9 in a file of its own, for the test's length.
class TraceReseauEssai {
 public:
  TraceReseauEssai()
      : FChemin(std::filesystem::temp_directory_path() /
                ("reception-messages-" + std::to_string(reinterpret_cast<uintptr_t>(this)) + ".Reseau.traces")),
        FTrace(u"Reseau", false, 9, false, DepuisUtf8(FChemin.string())) {
    std::filesystem::remove(FChemin);
    FTrace.Activer(9);
  }
  ~TraceReseauEssai() { std::filesystem::remove(FChemin); }
  std::string Texte() const {
    std::ifstream fichier(FChemin);
    std::stringstream texte;
    texte << fichier.rdbuf();
    return texte.str();
  }

 private:
  std::filesystem::path FChemin;
  TTraceSimple FTrace;
};

TEST(ReceptionMessages, CodeZeroSansParametrePasseSansRapportNiTrace) {
  TraceReseauEssai trace;
  ComposantEssai composant;
  EXPECT_EQ(composant.Recevoir(TrameEssai(MessageEssai(CodeMaintienConnexion, 3))), IR_Attente);
  EXPECT_TRUE(composant.Rapports.empty());
  EXPECT_TRUE(composant.Recus.empty());
  EXPECT_EQ(composant.CodesAvant, std::vector<uint32_t>{0});
  EXPECT_EQ(trace.Texte(), "");
  EXPECT_EQ(composant.Recevoir(TrameEssai(MessageEssai(CM_DEBUT_REQUETE, 3))), IR_Attente);
  EXPECT_NE(trace.Texte().find("TCP/#3).TraiterOrdreReseau (Ordre : CM_DEBUT_REQUETE(70010)) !"), std::string::npos)
      << trace.Texte();
}

TEST(ReceptionMessages, TrameChiffreeDeReference) {
  ComposantEssai composant;
  composant.ChiffrerReception(u"Clé du lien");
  EXPECT_EQ(composant.Recevoir(OctetsReception(kTrameChiffreeDebutRequete)), IR_Attente);
  ASSERT_EQ(composant.Recus.size(), 1u);
  EXPECT_EQ(composant.Recus[0].Code, CM_DEBUT_REQUETE);
  EXPECT_EQ(composant.Recus[0].Ident, 7);
  EXPECT_TRUE(composant.Rapports.empty());
  EXPECT_TRUE(composant.File->EstVide());
}

TEST(ReceptionMessages, TrameChiffreeSurReceptionClaireConsommeeSansEffet) {
  ComposantEssai composant;
  EXPECT_EQ(composant.Recevoir(Concatener(OctetsReception(kTrameChiffreeDebutRequete),
                                          TrameEssai(MessageEssai(CM_DEBUT_REQUETE, 2)))),
            IR_Attente);
  EXPECT_TRUE(composant.Rapports.empty());
  ASSERT_EQ(composant.Recus.size(), 1u) << "seule la trame claire est traitée";
  EXPECT_EQ(composant.Recus[0].Ident, 2);
  EXPECT_EQ(composant.CodesAvant, (std::vector<uint32_t>{0, CM_DEBUT_REQUETE}));
}

TEST(ReceptionMessages, BlocChiffreQuiEchoueFermeLaLiaison) {
  struct Cas {
    const char* nom;
    size_t position;  // byte changed in the frame, or 0
    const char16_t* cle;
  };
  const Cas kCas[] = {
      {"octet chiffré modifié", 6 + 40 + 5, u"Clé du lien"},
      {"dernier octet modifié", 6 + 88 - 1, u"Clé du lien"},
      {"empreinte modifiée", 6 + 16, u"Clé du lien"},
      {"mauvaise clé", 0, u"Cle du lien"},
      {"taille totale incohérente", 6 + 32, u"Clé du lien"},
  };
  for (const auto& c : kCas) {
    ComposantEssai composant;
    composant.ChiffrerReception(c.cle);
    Octets trame = OctetsReception(kTrameChiffreeDebutRequete);
    if (c.position != 0) trame[c.position] ^= 0x01;
    EXPECT_EQ(composant.Recevoir(Concatener(trame, TrameEssai(MessageEssai(CM_DEBUT_REQUETE, 2)))), IR_Rupture)
        << c.nom;
    EXPECT_EQ(composant.Rapports,
              std::vector<Chaine>{u"Exception (Échec de l'opération de chiffrement) pendant le décodége de l'ordre"})
        << c.nom;
    EXPECT_TRUE(composant.Recus.empty()) << c.nom;
    EXPECT_TRUE(composant.File->EstVide()) << c.nom;
  }
}

TEST(ReceptionMessages, TrameClaireSurReceptionChiffree) {
  const Octets trame = TrameEssai(MessageEssai(CM_DEBUT_REQUETE, 4), 1);
  ComposantEssai refuse;
  refuse.ChiffrerReception(u"clé");
  EXPECT_EQ(refuse.Recevoir(trame), IR_Rupture);
  EXPECT_EQ(refuse.Rapports, std::vector<Chaine>{u"Format 1 refusé : la réception de cette liaison est chiffrée"});
  EXPECT_TRUE(refuse.Recus.empty());
  EXPECT_TRUE(refuse.File->EstVide());
  // Refused from its header on: its data are not waited for.
  ComposantEssai refuseTot;
  refuseTot.ChiffrerReception(u"clé");
  EXPECT_EQ(refuseTot.Recevoir(OctetsReception("0100" "0000800C")), IR_Rupture);
  EXPECT_EQ(refuseTot.Rapports, std::vector<Chaine>{u"Format 0 refusé : la réception de cette liaison est chiffrée"});

  ComposantEssai permis;
  permis.ChiffrerReception(u"clé");
  permis.Parametres.AccepterTramesClairesSurReceptionChiffree = true;
  EXPECT_EQ(permis.Recevoir(trame), IR_Attente);
  ASSERT_EQ(permis.Recus.size(), 1u);
  EXPECT_EQ(permis.Recus[0].Ident, 4);
}

TEST(ReceptionMessages, AllerRetourChiffre) {
  TraceReseauEssai trace;
  TypeParametresChiffrement emission;
  emission.Mode = ModeChiffrementChiffre;
  emission.TexteCle = u"CleSecreteDuLien";
  const Octets parametre(300, 0x5A);
  Octets trame;
  ASSERT_TRUE(TrameReseau::ConstruireTrameMessage(TypeInfosEchange{11, GE_Unique}, CM_ENVOYER_OrdreReseau,
                                                  parametre.data(), 300, 0, trame));
  const Octets chiffree = ChiffrementTrame::PreparerTrameEmission(trame, emission);
  ComposantEssai composant;
  composant.ChiffrerReception(u"CleSecreteDuLien");
  EXPECT_EQ(composant.Recevoir(chiffree), IR_Attente);
  ASSERT_EQ(composant.Recus.size(), 1u);
  EXPECT_EQ(composant.Recus[0].Code, CM_ENVOYER_OrdreReseau);
  EXPECT_EQ(composant.Recus[0].Ident, 11);
  EXPECT_EQ(composant.Recus[0].Parametre, parametre);
  // The trace names codes, not keys.
  const std::string texte = trace.Texte();
  EXPECT_NE(texte.find("CM_ENVOYER_OrdreReseau(70003)"), std::string::npos) << texte;
  EXPECT_EQ(texte.find("CleSecrete"), std::string::npos) << texte;
}

TEST(ReceptionMessages, PlafondDuMessageDecompresse) {
  ComposantEssai composant;
  composant.Parametres.TailleMaxMessage = 31;
  EXPECT_EQ(composant.Recevoir(TrameEssai(MessageEssai(CM_DECONNEXION, 1, Octets(16)))), IR_Attente);
  EXPECT_EQ(composant.Recus.size(), 1u) << "15 + 16 octets: au plafond";
  EXPECT_EQ(composant.Recevoir(TrameEssai(MessageEssai(CM_DECONNEXION, 1, Octets(17)))), IR_Rupture);
  EXPECT_EQ(composant.Rapports, std::vector<Chaine>{u"Exception (Données décompressées au-delà de 31 octets) "
                                                    u"pendant le décodége de l'ordre"});
  EXPECT_TRUE(composant.File->EstVide());
}

TEST(ReceptionMessages, PlafondDeLaFileDeReception) {
  ComposantEssai composant;
  composant.Parametres.TailleMaxFileReception = 10;
  EXPECT_EQ(composant.Recevoir(OctetsReception("0101" "0A000000" "7801")), IR_Attente);
  EXPECT_EQ(composant.Recevoir(OctetsReception("0102")), IR_Attente) << "10 octets: au plafond";
  EXPECT_EQ(composant.Recevoir(OctetsReception("03")), IR_Rupture);
  EXPECT_EQ(composant.Rapports, std::vector<Chaine>{u"File de réception saturée (11 octets en attente, 10 au plus)"});
  EXPECT_TRUE(composant.File->EstVide());
}

TEST(ReceptionMessages, PlafondsParDefaut) {
  const TypeParametresReception parametres;
  EXPECT_EQ(parametres.TailleMaxMessage, 15u + 209715200u);
  EXPECT_EQ(parametres.TailleMaxFileReception, 2u * (6u + 209715200u));
  EXPECT_FALSE(parametres.AccepterTramesClairesSurReceptionChiffree);
}

}  // namespace ReceptionMessagesTest
