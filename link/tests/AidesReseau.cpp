#include "link/tests/AidesReseau.h"

#include <arpa/inet.h>
#include <errno.h>
#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "foundation/DictionnaireExtensions.h"
#include "link/OctetsReseau.h"
#include "link/TrameReseau.h"
#include "platform/CompressionZlib.h"

namespace AidesReseau {

std::string Hexa(const uint8_t* AOctets, size_t ATaille) {
  std::string texte;
  char chiffres[3];
  for (size_t i = 0; i < ATaille; ++i) {
    std::snprintf(chiffres, sizeof(chiffres), "%02X", AOctets[i]);
    texte += chiffres;
  }
  return texte;
}

std::string Hexa(const Octets& AOctets) { return Hexa(AOctets.data(), AOctets.size()); }

Octets DepuisHexa(const std::string& AHexa) {
  std::string chiffres;
  for (char c : AHexa)
    if (c != ' ') chiffres += c;
  Octets octets;
  for (size_t i = 0; i + 1 < chiffres.size(); i += 2)
    octets.push_back(static_cast<uint8_t>(std::stoul(chiffres.substr(i, 2), nullptr, 16)));
  return octets;
}

uint32_t TTrameLue::OrdreID() const { return Message.size() >= 15 ? OctetsReseau::LireCardinal(&Message[2]) : 0; }
int32_t TTrameLue::IdentConnexion() const { return Message.size() >= 15 ? OctetsReseau::LireEntier(&Message[6]) : 0; }
uint8_t TTrameLue::Genre() const { return Message.size() >= 15 ? Message[10] : 0; }
Octets TTrameLue::Parametre() const { return Message.size() >= 15 ? Octets(Message.begin() + 15, Message.end()) : Octets(); }

std::vector<TTrameLue> LireTrames(const Octets& AOctets) {
  std::vector<TTrameLue> trames;
  size_t position = 0;
  while (position < AOctets.size()) {
    if (AOctets.size() - position < 6) {
      ADD_FAILURE() << "frame header cut at " << position;
      break;
    }
    TTrameLue trame;
    trame.Version = AOctets[position];
    trame.Format = AOctets[position + 1];
    trame.Taille = OctetsReseau::LireEntier(&AOctets[position + 2]);
    position += 6;
    if (trame.Taille < 0 || AOctets.size() - position < static_cast<size_t>(trame.Taille)) {
      ADD_FAILURE() << "frame data cut at " << position;
      break;
    }
    if (trame.Format == 1) trame.Message = DecompresserZlib(&AOctets[position], static_cast<size_t>(trame.Taille), 1 << 24);
    position += static_cast<size_t>(trame.Taille);
    trames.push_back(std::move(trame));
  }
  return trames;
}

TypeLoginCrypte Login(const char16_t* ATexte) {
  TypeLoginCrypte login{};
  login.SetLogin(ATexte);
  return login;
}

TypeMotDePasseCrypte MotDePasse(const char16_t* ATexte) {
  TypeMotDePasseCrypte motDePasse{};
  motDePasse.SetMotDePasse(ATexte);
  return motDePasse;
}

Octets TrameServeur(uint32_t ACode, const Octets& AParametre, int32_t AIdent) {
  TypeInfosEchange infos;
  infos.IdentConnexion = AIdent;
  infos.Genre = GE_Unique;
  Octets trame;
  EXPECT_TRUE(TrameReseau::ConstruireTrameMessage(infos, ACode, AParametre.data(),
                                                  static_cast<uint32_t>(AParametre.size()), 0, trame));
  return trame;
}

void TSocketTcpEssai::OuvrirAdresse(uint32_t AAdresse, uint16_t APort) {
  Ouvert = true;
  Adresse = AAdresse;
  Port = APort;
}

void TSocketTcpEssai::OuvrirHote(const AnsiString& AHote, uint16_t APort) {
  Ouvert = true;
  Hote = AHote;
  Port = APort;
}

int32_t TSocketTcpEssai::ReceiveLength() {
  return AEnvoyer.empty() ? 0 : static_cast<int32_t>(AEnvoyer.front().size());
}

int32_t TSocketTcpEssai::ReceiveBuf(void* ABuffer, int32_t ACount) {
  if (AEnvoyer.empty()) return -1;
  Octets& premier = AEnvoyer.front();
  const int32_t n = std::min<int32_t>(ACount, static_cast<int32_t>(premier.size()));
  std::copy(premier.begin(), premier.begin() + n, static_cast<uint8_t*>(ABuffer));
  premier.erase(premier.begin(), premier.begin() + n);
  if (premier.empty()) AEnvoyer.pop_front();
  return n;
}

int32_t TSocketTcpEssai::SendBuf(const void* ABuffer, int32_t ACount) {
  ++Ecritures;
  if (Lever) throw ESocketError(EPIPE, u"Broken pipe");
  if (Accepte < 0) return -1;
  const int32_t n = std::min(ACount, Accepte);
  const auto* octets = static_cast<const uint8_t*>(ABuffer);
  Envoye.insert(Envoye.end(), octets, octets + n);
  return n;
}

void TSocketTcpEssai::Fermer() {
  if (!Ouvert) return;
  Ouvert = false;
  EstConnecte = false;
  ++Fermetures;
  if (OnDeconnexion) OnDeconnexion(this);
}

void TSocketTcpEssai::FermerApresEnvoi(std::vector<uint8_t> ARestant) {
  Restant = std::move(ARestant);
  FermeEnOrdre = true;
  Fermer();
}

TSockAddrIn TSocketTcpEssai::AdresseDistante() const {
  TSockAddrIn adresse{};
  adresse.sin_family = AF_INET;
  adresse.sin_port = htons(49200);
  adresse.sin_addr = htonl(INADDR_LOOPBACK);
  return adresse;
}

void TSocketTcpEssai::Connecter() {
  EstConnecte = true;
  OnConnexion(this);
}

void TSocketTcpEssai::Recevoir(const Octets& AOctets) {
  AEnvoyer.push_back(AOctets);
  OnLecture(this);
}

std::vector<TTrameLue> TSocketTcpEssai::Trames() {
  std::vector<TTrameLue> trames = LireTrames(Envoye);
  Envoye.clear();
  return trames;
}

void TJournauxReseauEssai::AjouterEvenement(const Chaine& ACategorie, const Chaine& APriorite,
                                            const Chaine& ADescription, const Chaine& ADetail, uint32_t) {
  Lignes.push_back(ACategorie + u"|" + APriorite + u"|" + ADescription + u"|" + ADetail);
}

bool TJournauxReseauEssai::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TJournauxReseauEssai, IJournauxEvenements>(this, AIID, AObj) ||
         TObjetInterfacable::ChercherInterface(AIID, AObj);
}

TJournauxReseauInscrits::TJournauxReseauInscrits() : Journaux(new TJournauxReseauEssai()) {
  TSingletonDictionnaireExtensions::AjouterExtension(IJournauxEvenements::IID, IPtr<IInterface>(Journaux.get()));
}

TJournauxReseauInscrits::~TJournauxReseauInscrits() {
  TSingletonDictionnaireExtensions::SupprimerExtension(IJournauxEvenements::IID);
}

namespace {

std::string ProgrammeServeurSimule() {
  if (const char* chemin = std::getenv("MK_SERVEUR_SIMULE")) return chemin;
  return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "ServeurPrincipalSimule").string();
}

}  // namespace

bool TModeleServeurSimule::Demarrer(const std::vector<std::string>& AArguments) {
  const std::string programme = ProgrammeServeurSimule();
  std::vector<std::string> arguments{programme, "--tcp", "127.0.0.1:0", "--udp", "127.0.0.1:0"};
  arguments.insert(arguments.end(), AArguments.begin(), AArguments.end());
  arguments.push_back("--modele");
  if (!Processus.Lancer(arguments)) {
    ADD_FAILURE() << "cannot start " << programme;
    return false;
  }
  std::string ligne;
  if (!Processus.LireLigne(ligne, std::chrono::seconds(60)) || ligne != "MODELE PRET") {
    ADD_FAILURE() << "the simulated server's model said: " << ligne;
    return false;
  }
  return true;
}

bool TModeleServeurSimule::Copier(uint16_t& APortTcp, uint16_t& APortUdp, int& APid) {
  std::string ligne;
  // The previous copy's lines all come before the model's own line on its
  // end: none is left for the new one.
  while (FCopieEnCours) {
    if (!Processus.LireLigne(ligne, std::chrono::seconds(20))) {
      ADD_FAILURE() << "the simulated server's last copy did not end";
      return false;
    }
    FCopieEnCours = ligne != "COPIE FINIE";
  }
  if (!Processus.EcrireLigne("copie")) {
    ADD_FAILURE() << "the simulated server's model is gone";
    return false;
  }
  if (!Processus.LireLigne(ligne, std::chrono::seconds(20)) ||
      std::sscanf(ligne.c_str(), "PRET tcp=%hu udp=%hu processus=%d", &APortTcp, &APortUdp, &APid) != 3) {
    ADD_FAILURE() << "the simulated server's copy said: " << ligne;
    return false;
  }
  return true;
}

TServeurSimuleEssai::~TServeurSimuleEssai() {
  if (FModele == nullptr) {
    FProcessus.Terminer();
    return;
  }
  // The model awaits the copy's end; the next copy waits for its word of it
  // (no event loop runs while the test's objects go).
  if (FPidCopie > 0) kill(FPidCopie, SIGTERM);
  FModele->CopieTerminee();
}

bool TServeurSimuleEssai::Demarrer(const std::vector<std::string>& AArguments) {
  const std::string programme = ProgrammeServeurSimule();
  std::vector<std::string> arguments{programme, "--tcp", "127.0.0.1:0", "--udp", "127.0.0.1:0"};
  arguments.insert(arguments.end(), AArguments.begin(), AArguments.end());
  if (!FProcessus.Lancer(arguments)) {
    ADD_FAILURE() << "cannot start " << programme;
    return false;
  }
  std::string ligne;
  if (!LireLigne(ligne, std::chrono::seconds(20)) ||
      std::sscanf(ligne.c_str(), "PRET tcp=%hu udp=%hu", &PortTcp, &PortUdp) != 2) {
    ADD_FAILURE() << "the simulated server said: " << ligne;
    return false;
  }
  return true;
}

bool TServeurSimuleEssai::Demarrer(TModeleServeurSimule& AModele) {
  FModele = &AModele;
  FCanal = &AModele.Processus;
  return AModele.Copier(PortTcp, PortUdp, FPidCopie);
}

bool TServeurSimuleEssai::LireLigne(std::string& ALigne, std::chrono::milliseconds ADelai) {
  return FCanal->LireLigne(ALigne, ADelai);
}

std::string TServeurSimuleEssai::Commande(const std::string& ACommande) {
  if (!FCanal->EcrireLigne(ACommande)) return "ERREUR (the server is gone)";
  std::string ligne;
  while (LireLigne(ligne, std::chrono::seconds(20))) {
    // "ERREUR ordre ..." reports an order that failed meanwhile: a line of
    // output, not the command's answer.
    if (ligne == "OK" || (ligne.rfind("ERREUR", 0) == 0 && ligne.rfind("ERREUR ordre ", 0) != 0)) return ligne;
    FGardees.push_back(ligne);
  }
  return "ERREUR (no answer)";
}

std::string TServeurSimuleEssai::AttendreLigne(const std::string& APrefixe, std::chrono::milliseconds ADelai) {
  while (!FGardees.empty()) {
    std::string ligne = std::move(FGardees.front());
    FGardees.pop_front();
    if (ligne.rfind(APrefixe, 0) == 0) return ligne;
  }
  const auto echeance = std::chrono::steady_clock::now() + ADelai;
  std::string ligne;
  for (;;) {
    const auto reste = std::chrono::duration_cast<std::chrono::milliseconds>(echeance - std::chrono::steady_clock::now());
    if (reste.count() <= 0 || !LireLigne(ligne, reste)) return {};
    if (ligne.rfind(APrefixe, 0) == 0) return ligne;
  }
}

}  // namespace AidesReseau
