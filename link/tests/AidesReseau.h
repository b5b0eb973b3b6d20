#pragma once
// What the tests of the link's transports share: an event journal that
// writes its lines down, the simulated main server started on free ports of
// the loop-back address and ended by its process number, a TCP socket the
// test drives, the frames a server sends, the decoding of a plain frame as a
// peer reads it, and hexadecimal texts.
#include <chrono>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "foundation/LoginCrypte.h"
#include "foundation/MotDePasseCrypte.h"
#include "foundation/ObjetInterfacable.h"
#include "platform/ProcessusEnfant.h"
#include "platform/SocketsTcp.h"
#include "platform/Texte.h"
#include "shell/CustomJournal.h"
#include "shell/I_JournalEvenements.h"

namespace AidesReseau {

using Octets = std::vector<uint8_t>;

std::string Hexa(const uint8_t* AOctets, size_t ATaille);
std::string Hexa(const Octets& AOctets);
Octets DepuisHexa(const std::string& AHexa);

// A frame as a peer reads it: version, format, size, and for a plain frame
// the decompressed message.
struct TTrameLue {
  uint8_t Version = 0;
  uint8_t Format = 0;
  int32_t Taille = 0;
  Octets Message;
  // The message's fields.
  uint32_t OrdreID() const;
  int32_t IdentConnexion() const;
  uint8_t Genre() const;
  Octets Parametre() const;
};
// The frames one after the other in AOctets; fails the test on a short or
// undecodable one.
std::vector<TTrameLue> LireTrames(const Octets& AOctets);

// A message the server sends to connection AIdent, as a plain frame.
Octets TrameServeur(uint32_t ACode, const Octets& AParametre = {}, int32_t AIdent = 7);

// Credentials as the login carries them, scrambled.
TypeLoginCrypte Login(const char16_t* ATexte);
TypeMotDePasseCrypte MotDePasse(const char16_t* ATexte);

// A socket the test drives: it records what it is asked to send, takes at
// most Accepte bytes per write (-1: it would block), may fail its writes,
// and hands out the bytes the test gives it.
class TSocketTcpEssai final : public TCustomSocketTcp {
 public:
  void OuvrirAdresse(uint32_t AAdresse, uint16_t APort) override;
  void OuvrirHote(const AnsiString& AHote, uint16_t APort) override;
  int32_t ReceiveLength() override;
  int32_t ReceiveBuf(void* ABuffer, int32_t ACount) override;
  int32_t SendBuf(const void* ABuffer, int32_t ACount) override;
  bool HandleValide() const override { return Ouvert; }
  bool Connecte() const override { return Ouvert && EstConnecte; }
  void Fermer() override;
  void FermerApresEnvoi(std::vector<uint8_t> ARestant) override;
  // 127.0.0.1:49200.
  TSockAddrIn AdresseDistante() const override;

  // The connection completes.
  void Connecter();
  // Bytes arrive.
  void Recevoir(const Octets& AOctets);
  // The frames sent since the last call.
  std::vector<TTrameLue> Trames();

  bool Ouvert = false;
  bool EstConnecte = false;
  uint32_t Adresse = 0;
  AnsiString Hote;
  uint16_t Port = 0;
  int32_t Accepte = 1 << 30;
  bool Lever = false;
  int Ecritures = 0;
  int Fermetures = 0;
  bool FermeEnOrdre = false;
  Octets Envoye;
  Octets Restant;
  std::deque<Octets> AEnvoyer;
};

// Writes each event down as "category|priority|description|detail".
class TJournauxReseauEssai : public TObjetInterfacable, public IJournauxEvenements {
 public:
  TJournauxReseauEssai() : TObjetInterfacable(true) {}
  void Initialiser() override {}
  void AjouterEvenement(const Chaine& ACategorie, const Chaine& APriorite, const Chaine& ADescription,
                        const Chaine& ADetail, uint32_t ANiveau) override;
  void AjouterCategorie(const Chaine&, const Chaine&, const Chaine&, bool, uint32_t, uint32_t) override {}
  void SetNiveauActivation(const Chaine&, uint32_t) override {}
  void SetActif(int32_t, bool) override {}
  IPtr<IJournalEvenements> GetJournal(int32_t) override { return nullptr; }
  Chaine GetNomFichier(int32_t) override { return Chaine(); }
  int64_t GetTaille(int32_t) override { return 0; }
  void Afficher(int32_t) override {}
  std::vector<Chaine> Lignes;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;
};

// Registered as the program's event journals for the object's lifetime.
class TJournauxReseauInscrits {
 public:
  TJournauxReseauInscrits();
  ~TJournauxReseauInscrits();
  IPtr<TJournauxReseauEssai> Journaux;
};

// The simulated main server made ready once as a model (--modele, with
// AArguments after its ports): each test's server is then a copy of it,
// which starts from the same state without reading its base again. Kept by
// the test program to its end (its input's end ends it).
class TModeleServeurSimule {
 public:
  // False (with the reason in the test's output) when it does not start.
  bool Demarrer(const std::vector<std::string>& AArguments);
  // A new copy: the end of the previous one awaited (its lines dropped),
  // then its ports and process number read from its first line.
  bool Copier(uint16_t& APortTcp, uint16_t& APortUdp, int& APid);
  // The previous copy was sent the end signal.
  void CopieTerminee() { FCopieEnCours = true; }
  TProcessusEnfant Processus;

 private:
  bool FCopieEnCours = false;
};

// The simulated main server, on free ports of 127.0.0.1. Its program is
// found beside the test program, or at $MK_SERVEUR_SIMULE.
class TServeurSimuleEssai {
 public:
  // Ends the server by its process number.
  ~TServeurSimuleEssai();
  // Starts it (with AArguments after its ports) and reads its ports; false
  // (with the reason in the test's output) when it does not start.
  bool Demarrer(const std::vector<std::string>& AArguments = {});
  // The same, the server a copy of AModele (kept by the caller beyond this
  // object).
  bool Demarrer(TModeleServeurSimule& AModele);
  // Writes a command and answers its answer ("OK" or "ERREUR ..."); the
  // lines that come before it are kept for AttendreLigne.
  std::string Commande(const std::string& ACommande);
  // Takes the kept and coming lines in order until one begins with
  // APrefixe, and answers it; the lines before it are dropped. Empty after
  // ADelai.
  std::string AttendreLigne(const std::string& APrefixe, std::chrono::milliseconds ADelai = std::chrono::seconds(20));
  uint16_t PortTcp = 0;
  uint16_t PortUdp = 0;

 private:
  bool LireLigne(std::string& ALigne, std::chrono::milliseconds ADelai);
  TProcessusEnfant FProcessus;
  // Where its lines come from and its commands go: its own process, or its
  // model's for a copy.
  TProcessusEnfant* FCanal = &FProcessus;
  TModeleServeurSimule* FModele = nullptr;
  int FPidCopie = -1;
  std::deque<std::string> FGardees;
};

// The application's journal of the data module's tests, kept in memory
// (ANom: the journal's name, each test its own).
class TJournalEnMemoire : public TCustomJournal {
 public:
  explicit TJournalEnMemoire(const Chaine& ANom) : TCustomJournal(ANom, u"/nonexistent/.log", true, 0, false) {}
  void Ecrire(const Chaine& ATexte) override { Lignes.push_back(VersUtf8(ATexte)); }
  Chaine GetTypeMime() override { return u"text/plain"; }
  // The lines that begin with ADebut.
  size_t Compter(const std::string& ADebut) const {
    size_t n = 0;
    for (const std::string& ligne : Lignes) n += ligne.rfind(ADebut, 0) == 0 ? 1 : 0;
    return n;
  }
  std::vector<std::string> Lignes;
};

}  // namespace AidesReseau
