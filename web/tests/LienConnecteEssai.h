#pragma once
// What the tests of the console's state port need of the program around it:
// - the link's data module: a real TFicheNetClient whose data client is
//   connected over TCP to a listener of the test (which accepts and says
//   nothing), so that the module reports a link that is up; the connection
//   is served by the program's message loop;
// - the publication manager registered over a space server, both said to
//   run (nothing listens);
// - the program's input ring without its input thread, so that the inputs
//   written stay there to be counted.
// Main thread.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <string>

#include "foundation/Type_ProduitMorvaneKelsa.h"
#include "link/FicheNetClient.h"
#include "link/MkClient.h"
#include "link/ParametresClient.h"
#include "platform/BoucleMessages.h"
#include "platform/Conversions.h"
#include "foundation/DictionnaireExtensions.h"
#include "web/AdminGestionPublicationServeurHttp.h"
#include "web/BufferSaisieClientLeger.h"
#include "web/ServeurHttpViramel.h"
#include "web/ThreadSaisieClientLeger.h"

namespace LienConnecteEssai {

class TLienConnecte {
 public:
  TLienConnecte() : Fiche(new TFicheNetClient(nullptr)) {
    Fiche->DelaiMessage = std::chrono::milliseconds(0);
    FEcoute = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in adresse{};
    adresse.sin_family = AF_INET;
    adresse.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(FEcoute, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse);
    ::listen(FEcoute, 1);
    socklen_t taille = sizeof adresse;
    ::getsockname(FEcoute, reinterpret_cast<sockaddr*>(&adresse), &taille);
    FPort = ntohs(adresse.sin_port);
  }
  ~TLienConnecte() {
    Fiche->Client()->Desactiver(MDA_Silencieux, 0, true);
    // The test leaves no Client.cfg beside the test program.
    const bool propres = ParametresClient::ParametresPropres();
    const bool sansFichier = ParametresClient::SansFichierPartage();
    ParametresClient::SetParametresPropres(false);
    ParametresClient::SetSansFichierPartage(false);
    Fiche.reset();
    ParametresClient::SetParametresPropres(propres);
    ParametresClient::SetSansFichierPartage(sansFichier);
    if (FConnexion >= 0) ::close(FConnexion);
    ::close(FEcoute);
  }
  TLienConnecte(const TLienConnecte&) = delete;
  TLienConnecte& operator=(const TLienConnecte&) = delete;

  // The data client connected to the listener; false after 10 s.
  bool Connecter() {
    Fiche->Client()->SeConnecterA(u"127.0.0.1", IntToStr(static_cast<int32_t>(FPort)),
                                  Type_ProduitMorvaneKelsa::CreerVersion({21, 0, 0, 15}));
    const bool connecte =
        TraiterMessagesJusqua([this] { return Fiche->Client()->ConnecteEnTcp(); }, std::chrono::seconds(10));
    FConnexion = ::accept(FEcoute, nullptr, nullptr);
    return connecte;
  }

  IPtr<TFicheNetClient> Fiche;

 private:
  int FEcoute = -1;
  int FConnexion = -1;
  uint16_t FPort = 0;
};

// The registered publication manager and its space server; the server's
// folder is ARepertoire.
class TPublicationEssai {
 public:
  explicit TPublicationEssai(const Chaine& ARepertoire) {
    TypeContexteServeurHttpViramel contexte;
    contexte.Repertoire = ARepertoire;
    Serveur = std::make_unique<TServeurHttpViramel>(contexte);
    Gestion = IPtr<TAdminGestionPublicationServeurHttp>(
        new TAdminGestionPublicationServeurHttp(TypeContextePublicationServeurHttp()));
    Gestion->SetServeurHttp(Serveur.get());
    TSingletonDictionnaireExtensions::AjouterExtension(
        IGestionPublicationServeurHttp::IID,
        IPtr<IInterface>(static_cast<IGestionPublicationServeurHttp*>(Gestion.get())));
  }
  ~TPublicationEssai() {
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionPublicationServeurHttp::IID);
    Gestion->SetServeurHttp(nullptr);
    Gestion.reset();
    Serveur->Actif = false;
    Serveur.reset();
  }
  TPublicationEssai(const TPublicationEssai&) = delete;
  TPublicationEssai& operator=(const TPublicationEssai&) = delete;
  // The publication said active, and the space server said listening.
  void Definir(bool APublicationActive, bool AServeurActif) {
    Gestion->SetPublicationActive(APublicationActive);
    Serveur->Actif = AServeurActif;
  }

  std::unique_ptr<TServeurHttpViramel> Serveur;
  IPtr<TAdminGestionPublicationServeurHttp> Gestion;
};

// The program's input ring for the life of the object, its thread ended
// and the ring accepting inputs (Anneau nil when the thread would not end
// within 5 s); both freed at the end, as before, for the tests that follow
// in the same process.
class TAnneauSaisiesEssai {
 public:
  TAnneauSaisiesEssai() {
    TSaisieClientLeger::Demarrer();
    THttpThreadSaisieClientLeger* thread = TSaisieClientLeger::Thread();
    thread->Arreter();
    thread->Reveiller();
    const auto fin = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (thread->EstVivant() && std::chrono::steady_clock::now() < fin) AttendreMessage(std::chrono::milliseconds(5));
    if (thread->EstVivant()) return;
    Anneau = TSaisieClientLeger::Buffer();
    Anneau->Activer();
  }
  ~TAnneauSaisiesEssai() { TSaisieClientLeger::Finaliser(); }
  TAnneauSaisiesEssai(const TAnneauSaisiesEssai&) = delete;
  TAnneauSaisiesEssai& operator=(const TAnneauSaisiesEssai&) = delete;

  THttpBufferSaisieClientLeger* Anneau = nullptr;
};

// AN inputs written in the ring.
inline bool EcrireSaisies(THttpBufferSaisieClientLeger* AAnneau, int AN) {
  for (int i = 0; i < AN; ++i) {
    uint32_t id = 0;
    if (AAnneau->EcrireRequeteSaisie(1, u"<Saisie/>", u"S" + IntToStr(i), id, {}) != RER_OK) return false;
  }
  return true;
}

}  // namespace LienConnecteEssai
