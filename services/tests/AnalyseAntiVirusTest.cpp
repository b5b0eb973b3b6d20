// The anti-virus scan over ICAP: the text forms of its parameters, the bytes
// of the request, the result (messages, error and cancellation tests, what
// raising it raises, its form over the link) and the exchange against a
// scripted server (answers read whole, unreadable answers, silence, refusal).
#include <arpa/inet.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "foundation/BinaryFormatter.h"
#include "foundation/Erreur.h"
#include "foundation/ExceptionResultat.h"
#include "foundation/FormatsSerialisation.h"
#include "foundation/tests/HexFlux.h"
#include "platform/Encodage.h"
#include "platform/Flux.h"
#include "services/communication/ResultatSse.h"
#include "services/tests/EcouteurIcapEssai.h"

namespace AnalyseAntiVirusTest {

namespace {

std::vector<uint8_t> Octets(std::string_view ATexte) { return std::vector<uint8_t>(ATexte.begin(), ATexte.end()); }

TypeParametresSse Parametres(const char* AAdresse, uint16_t APort, const Chaine& ANom = Chaine()) {
  TypeParametresSse parametres;
  parametres.FInterrogerServeur = true;
  parametres.FNomServeur = ANom;
  ::inet_pton(AF_INET, AAdresse, &parametres.FAdresseIpServeur);
  parametres.FPortIpServeur = APort;
  parametres.FTypeDeClient = u"T";
  return parametres;
}

IPtr<IResultatSse> Resultat(TypeNatureResultatSse ANature) {
  IPtr<IResultatSse> resultat(static_cast<IResultatSse*>(new TResultatSse()));
  resultat->SetServeur(u"Serveur AV (10.0.0.5)");
  resultat->SetNomFichier(u"é t.txt");
  resultat->SetNature(ANature);
  resultat->SetCodeErreur(ANature == sseInfecte || ANature == sseEchecAnalyseReponse ? 0 : 111);
  resultat->SetVirus(ANature == sseInfecte ? u"Eicar" : u"");
  resultat->SetReponse(ANature == sseEchecAnalyseReponse ? u"ICAP/1.0 500 Erreur" : u"");
  return resultat;
}

TEST(ParametresSse, FormesTexte) {
  struct Cas {
    const char* Adresse;
    uint16_t Port;
    const char16_t* Nom;
    const char* Hote;
    const char* Libelle;
  };
  const Cas cas[] = {
      {"127.0.0.1", 1344, u"", "127.0.0.1", "127.0.0.1"},
      {"192.168.1.20", 11344, u"", "192.168.1.20:11344", "192.168.1.20:11344"},
      {"10.0.0.5", 1344, u"Antivirus", "10.0.0.5", "Antivirus (10.0.0.5)"},
      {"10.0.0.5", 1345, u"av 10.0.0.5:1345 central", "10.0.0.5:1345", "av 10.0.0.5:1345 central"},
      {"10.0.0.5", 1345, u"av 10.0.0.5", "10.0.0.5:1345", "av 10.0.0.5 (10.0.0.5:1345)"},
  };
  for (const Cas& c : cas) {
    const TypeParametresSse parametres = Parametres(c.Adresse, c.Port, c.Nom);
    EXPECT_EQ(VersUtf8(parametres.GetAdresse()), c.Adresse);
    EXPECT_EQ(VersUtf8(parametres.GetPort()), std::to_string(c.Port));
    EXPECT_EQ(VersUtf8(parametres.GetHote()), c.Hote) << c.Adresse << ":" << c.Port;
    EXPECT_EQ(VersUtf8(parametres.GetLibelleServeur()), c.Libelle) << c.Adresse << ":" << c.Port;
  }
}

TEST(ParametresSse, JeuParDefaut) {
  EXPECT_FALSE(C_ParametresSseParDefaut.FInterrogerServeur);
  EXPECT_TRUE(C_ParametresSseParDefaut.FNomServeur.empty());
  EXPECT_EQ(VersUtf8(C_ParametresSseParDefaut.GetAdresse()), "0.0.0.0");
  EXPECT_EQ(C_ParametresSseParDefaut.FPortIpServeur, 1344);
  EXPECT_EQ(VersUtf8(C_ParametresSseParDefaut.FTypeDeClient), "C_ParametresSseParDefaut");
}

TEST(RequeteAnalyseSse, OctetsDUneAnalyse) {
  const std::string attendu =
      "RESPMOD icap://127.0.0.1:11344/AVSCAN?action=scan ICAP/1.0\r\nHost: 127.0.0.1:11344\r\nUser-Agent: "
      "T\r\nAllow: 204\r\nConnection: close\r\nEncapsulated: req-hdr=0, res-hdr=24, res-body=71\r\n\r\nGET a_b.txt "
      "HTTP/1.1\r\n\r\nHTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n0\r\n\r\n";
  ASSERT_EQ(attendu.size(), 267u);
  EXPECT_EQ(RequeteAnalyseSse(Octets("hello"), u"a b.txt", Parametres("127.0.0.1", 11344)), attendu);
}

TEST(RequeteAnalyseSse, NomHoteEtTailles) {
  struct Cas {
    const char* Nom;
    Chaine NomFichier;
    uint16_t Port;
    size_t TailleContenu;
    const char* Attendus[3];
  };
  const Cas cas[] = {
      {"port ICAP : l'adresse seule",
       u"x.txt",
       1344,
       1,
       {"RESPMOD icap://127.0.0.1/AVSCAN?action=scan ICAP/1.0\r\nHost: 127.0.0.1\r\n", "", ""}},
      {"nom vide", u"", 1344, 1, {"\r\n\r\nGET / HTTP/1.1\r\n\r\nHTTP/1.1 200 OK", "res-hdr=18, res-body=65", ""}},
      // 29 characters: "GET " + 12 + " HTTP/1.1" CR LF CR LF.
      {"bloc de 29 caractères", u"abcdefghijkl", 1344, 1, {"res-hdr=29, res-body=76\r\n", "", ""}},
      {"hors ASCII, paire de substitution, blancs",
       u"été\U0001F600 a.txt",
       1344,
       1,
       {"GET ?t??_a.txt HTTP/1.1\r\n", "", ""}},
      {"caractères de contrôle",
       u"a\r\nX-Injecte: 1\t\x7F.txt",
       1344,
       1,
       {"GET a__X-Injecte:_1__.txt HTTP/1.1\r\n", "", ""}},
      {"taille en hexadécimal majuscule", u"x", 1344, 300, {"\r\n\r\n12C\r\n", "", ""}},
      {"contenu vide", u"x", 1344, 0, {"chunked\r\n\r\n0\r\n\r\n0\r\n\r\n", "", ""}},
  };
  for (const Cas& c : cas) {
    const std::string requete =
        RequeteAnalyseSse(std::vector<uint8_t>(c.TailleContenu, 'z'), c.NomFichier, Parametres("127.0.0.1", c.Port));
    for (const char* attendu : c.Attendus) {
      if (*attendu != '\0') {
        EXPECT_NE(requete.find(attendu), std::string::npos) << c.Nom << "\n" << requete;
      }
    }
    EXPECT_TRUE(requete.ends_with("\r\n0\r\n\r\n")) << c.Nom;
  }
}

TEST(RequeteAnalyseSse, TypeDeClientSurUneLigne) {
  TypeParametresSse parametres = Parametres("127.0.0.1", 1344);
  parametres.FTypeDeClient = u"Serveur é\r\nX: 1";
  const std::string requete = RequeteAnalyseSse(Octets("a"), u"x", parametres);
  EXPECT_NE(requete.find("\r\nUser-Agent: Serveur ?__X: 1\r\nAllow: 204\r\n"), std::string::npos) << requete;
}

TEST(ResultatSse, MessagesEtNatures) {
  struct Cas {
    TypeNatureResultatSse Nature;
    bool Annulation;
    const char* Message;
  };
  const Cas cas[] = {
      {sseInfecte, false, "Le fichier \"é t.txt\" est infecté par le virus \"Eicar\"."},
      {sseEchecConnexion, true, "La connexion au serveur Symantec Scan Engine Serveur AV (10.0.0.5) a échoué (111)."},
      {sseEchecEnvoi, true,
       "Les données n'ont pas pu être envoyées au serveur Symantec Scan Engine Serveur AV (10.0.0.5) (111)."},
      {sseEchecReception, true,
       "Le serveur Symantec Scan Engine Serveur AV (10.0.0.5) n'a pas répondu ou la réponse est incomplète (111)."},
      {sseEchecAnalyseReponse, false,
       "Le serveur Symantec Scan Engine Serveur AV (10.0.0.5) a répondu ceci :\r\nICAP/1.0 500 Erreur"},
  };
  for (const Cas& c : cas) {
    const IPtr<IResultatSse> resultat = Resultat(c.Nature);
    EXPECT_TRUE(resultat->EstErreur());
    EXPECT_EQ(resultat->EstAnnulation(), c.Annulation) << c.Message;
    EXPECT_EQ(VersUtf8(resultat->GetMessage()), c.Message);
    try {
      resultat->Lever();
    } catch (const EResultatAnnulation& e) {
      EXPECT_TRUE(c.Annulation) << c.Message;
      EXPECT_EQ(VersUtf8(e.Message()), c.Message);
    } catch (const EResultat& e) {
      EXPECT_FALSE(c.Annulation) << c.Message;
      EXPECT_EQ(VersUtf8(e.Message()), c.Message);
      EXPECT_EQ(Supports<IResultatSse>(const_cast<EResultat&>(e).GetResultat()).get(), resultat.get());
    }
  }
}

// A text as the binary form writes it: its UTF-8 length, then its bytes.
std::string HexTexte(std::string_view AUtf8) {
  TMemoryStream flux;
  TBinaryFormatter formatter{TEncoding::UTF8(), true, &flux, false, nullptr};
  formatter.WriteString(DepuisUtf8(AUtf8));
  return Hex(flux);
}

TEST(ResultatSse, FormeSerialiseeParSonNom) {
  DeclarerFormatsSerialisation();
  DeclarerResultats();
  DeclarerResultatSse();
  TMemoryStream flux;
  TBinaryFormatter formatter{TEncoding::UTF8(), true, &flux, false, nullptr};
  IPtr<IResultatSse> resultat = Resultat(sseInfecte);
  resultat->SetReponse(u"ICAP/1.0 200 OK");
  formatter.WriteObject(static_cast<IInterface*>(static_cast<IResultat*>(resultat.get())), TFSComplet::Classe());
  const std::string corps = HexTexte("Serveur AV (10.0.0.5)") + HexTexte("é t.txt") +
                            "00000000"  // the nature
                            "00000000"  // the error code
                            + HexTexte("Eicar") + HexTexte("ICAP/1.0 200 OK");
  EXPECT_EQ(Hex(flux),
            "0C000000"
            "54524553554C544154535345"  // "TRESULTATSSE"
            "00000000"                  // no sub-result
                + corps);
  flux.SetPosition(0);
  IPtr<IInterface> objet;
  formatter.ReadObject(TFSComplet::Classe(), objet);
  const IPtr<IResultatSse> lu = Supports<IResultatSse>(objet);
  ASSERT_TRUE(lu);
  EXPECT_EQ(VersUtf8(lu->GetServeur()), "Serveur AV (10.0.0.5)");
  EXPECT_EQ(VersUtf8(lu->GetNomFichier()), "é t.txt");
  EXPECT_EQ(lu->GetNature(), sseInfecte);
  EXPECT_EQ(lu->GetCodeErreur(), 0);
  EXPECT_EQ(VersUtf8(lu->GetVirus()), "Eicar");
  EXPECT_EQ(VersUtf8(lu->GetReponse()), "ICAP/1.0 200 OK");
  EXPECT_EQ(VersUtf8(lu->GetMessage()), "Le fichier \"é t.txt\" est infecté par le virus \"Eicar\".");

  // A nature outside the enumeration, from a hostile peer, is refused.
  std::string octets = Hex(flux);
  const size_t nature = 8 + 24 + 8 + HexTexte("Serveur AV (10.0.0.5)").size() + HexTexte("é t.txt").size();
  octets.replace(nature, 8, "05000000");
  TMemoryStream faux;
  for (uint8_t o : OctetsDepuisHex(octets)) faux.Write(&o, 1);
  faux.SetPosition(0);
  TBinaryFormatter lecteur{TEncoding::UTF8(), true, &faux, false, nullptr};
  IPtr<IInterface> refuse;
  EXPECT_ANY_THROW(lecteur.ReadObject(TFSComplet::Classe(), refuse));
}

constexpr const char* cTeteInfecte =
    "ICAP/1.0 200 OK\r\nServer: Essai\r\nX-Infection-Found: Type=0; Resolution=2; Threat=Virus.Essai;\r\n"
    "Encapsulated: res-hdr=0, res-body=40";

TEST(AnalyserDonnees, ReponsesDUnServeurScripte) {
  struct Cas {
    const char* Nom;
    std::vector<TMorceauReponseIcap> Script;
    bool Propre;
    TypeNatureResultatSse Nature;
    const char* Virus;
    std::string Reponse;
  };
  const std::string teteInfecte = cTeteInfecte;
  const Cas cas[] = {
      {"204 : propre, quoi qu'il suive",
       {{"ICAP/1.0 204 Unmodified\r\nISTag: \"x\"\r\n\r\nHTTP/1.1 200 OK\r\n\r\nimporte", 0}},
       true,
       sseInfecte,
       "",
       ""},
      {"204 en deux segments", {{"ICAP/1.0 2", 0}, {"04 Unmodified\r\n\r\n", 200}}, true, sseInfecte, "", ""},
      {"statut en minuscules",
       {{"icap/1.0 204 Unmodified\r\n\r\n", 0}},
       false,
       sseEchecAnalyseReponse,
       "",
       "icap/1.0 204 Unmodified"},
      {"200 avec la menace",
       {{teteInfecte + "\r\n\r\nHTTP/1.1 403 Forbidden\r\n\r\n", 0}},
       false,
       sseInfecte,
       "Virus.Essai",
       teteInfecte},
      {"200 dont la tête vient en deux segments",
       {{teteInfecte.substr(0, 70), 0}, {teteInfecte.substr(70) + "\r\n\r\n", 200}},
       false,
       sseInfecte,
       "Virus.Essai",
       teteInfecte},
      {"200 sans \"Threat=\"",
       {{"ICAP/1.0 200 OK\r\nX-Violations-Found: 1\r\n\r\n", 0}},
       false,
       sseInfecte,
       "",
       "ICAP/1.0 200 OK\r\nX-Violations-Found: 1"},
      {"200 sans \";\" après la menace",
       {{"ICAP/1.0 200 OK\r\nX-Infection-Found: Threat=Nom\r\n\r\n", 0}},
       false,
       sseInfecte,
       "",
       "ICAP/1.0 200 OK\r\nX-Infection-Found: Threat=Nom"},
      {"autre statut, fermé sans fin de tête",
       {{"ICAP/1.0 500 Erreur \xC3\xA9", 0}},
       false,
       sseEchecAnalyseReponse,
       "",
       "ICAP/1.0 500 Erreur ??"},
      {"fermé sans rien envoyer", {{"", 0}}, false, sseEchecReception, "", ""},
  };
  for (const Cas& c : cas) {
    TEcouteurIcapEssai ecouteur(c.Script);
    IPtr<IResultatSse> resultat;
    AnalyserDonnees(Octets("contenu"), u"a b.txt", ecouteur.Parametres(), resultat);
    ASSERT_EQ(ecouteur.Requetes().size(), 1u) << c.Nom;
    EXPECT_EQ(ecouteur.Requetes()[0], RequeteAnalyseSse(Octets("contenu"), u"a b.txt", ecouteur.Parametres())) << c.Nom;
    if (c.Propre) {
      EXPECT_FALSE(resultat) << c.Nom;
      continue;
    }
    ASSERT_TRUE(resultat) << c.Nom;
    EXPECT_EQ(resultat->GetNature(), c.Nature) << c.Nom;
    EXPECT_EQ(resultat->GetCodeErreur(), 0) << c.Nom;
    EXPECT_EQ(VersUtf8(resultat->GetVirus()), c.Virus) << c.Nom;
    EXPECT_EQ(VersUtf8(resultat->GetReponse()), c.Reponse) << c.Nom;
    EXPECT_EQ(VersUtf8(resultat->GetNomFichier()), "a b.txt") << c.Nom;
    EXPECT_EQ(VersUtf8(resultat->GetServeur()), "127.0.0.1:" + std::to_string(ecouteur.Port())) << c.Nom;
  }
}

TEST(AnalyserDonnees, SansInterrogationNiConnexionNiResultat) {
  TEcouteurIcapEssai ecouteur({{"ICAP/1.0 200 OK\r\n\r\n", 0}});
  TypeParametresSse parametres = ecouteur.Parametres();
  parametres.FInterrogerServeur = false;
  IPtr<IResultatSse> resultat;
  AnalyserDonnees(Octets("contenu"), u"x.txt", parametres, resultat);
  EXPECT_FALSE(resultat);
  EXPECT_TRUE(ecouteur.Requetes().empty());
}

TEST(AnalyserDonnees, ServeurMuetEchecDeReceptionAuBoutDeTroisSecondes) {
  TEcouteurIcapEssai ecouteur({});
  IPtr<IResultatSse> resultat;
  const auto debut = std::chrono::steady_clock::now();
  AnalyserDonnees(Octets("contenu"), u"x.txt", ecouteur.Parametres(), resultat);
  const auto duree = std::chrono::steady_clock::now() - debut;
  ASSERT_TRUE(resultat);
  EXPECT_EQ(resultat->GetNature(), sseEchecReception);
  EXPECT_EQ(resultat->GetCodeErreur(), ETIMEDOUT);
  EXPECT_TRUE(resultat->EstAnnulation());
  EXPECT_GE(duree, std::chrono::milliseconds(2900));
  EXPECT_LT(duree, std::chrono::milliseconds(6000));
}

// The answer is awaited as long as the parameters say, not a fixed time.
TEST(AnalyserDonnees, ServeurMuetEchecDeReceptionAuDelaiDesParametres) {
  TEcouteurIcapEssai ecouteur({});
  TypeParametresSse parametres = ecouteur.Parametres();
  parametres.FDelaiMs = 400;
  IPtr<IResultatSse> resultat;
  const auto debut = std::chrono::steady_clock::now();
  AnalyserDonnees(Octets("contenu"), u"x.txt", parametres, resultat);
  const auto duree = std::chrono::steady_clock::now() - debut;
  ASSERT_TRUE(resultat);
  EXPECT_EQ(resultat->GetNature(), sseEchecReception);
  EXPECT_EQ(resultat->GetCodeErreur(), ETIMEDOUT);
  EXPECT_GE(duree, std::chrono::milliseconds(350));
  EXPECT_LT(duree, std::chrono::milliseconds(2500));
}

TEST(AnalyserDonnees, RienALEcouteEchecDeConnexion) {
  uint16_t port = 0;
  {
    // A port that was just free: nothing listens on it any more.
    TEcouteurIcapEssai ecouteur({{"", 0}});
    port = ecouteur.Port();
  }
  TypeParametresSse parametres = Parametres("127.0.0.1", port, u"Antivirus");
  IPtr<IResultatSse> resultat;
  AnalyserDonnees(Octets("contenu"), u"x.txt", parametres, resultat);
  ASSERT_TRUE(resultat);
  EXPECT_EQ(resultat->GetNature(), sseEchecConnexion);
  EXPECT_EQ(resultat->GetCodeErreur(), ECONNREFUSED);
  EXPECT_TRUE(resultat->EstAnnulation());
  EXPECT_EQ(VersUtf8(resultat->GetMessage()),
            "La connexion au serveur Symantec Scan Engine Antivirus (127.0.0.1:" + std::to_string(port) +
                ") a échoué (" + std::to_string(ECONNREFUSED) + ").");
}

}  // namespace

}  // namespace AnalyseAntiVirusTest
