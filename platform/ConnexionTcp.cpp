#include "platform/ConnexionTcp.h"

#include <arpa/inet.h>

#include <algorithm>
#include <cstring>

namespace {

// What one read or one write asks of the system at most.
constexpr size_t cMorceauTcp = 64 * 1024;

}  // namespace

TConnexionTcp::TConnexionTcp(std::unique_ptr<TSocketClientTcp> ASocket) : FSocket(std::move(ASocket)) {
  const TSockAddrIn distante = FSocket->AdresseDistante();
  FAdresseDistante = distante.sin_addr;
  FPortDistant = ntohs(distante.sin_port);
  FOuverte = FSocket->Connecte();
}

void TConnexionTcp::ConnaitreLocale() const {
  if (FLocaleConnue || !FOuverte) return;
  const TSockAddrIn locale = FSocket->AdresseLocale();
  FAdresseLocale = locale.sin_addr;
  FPortLocal = ntohs(locale.sin_port);
  FLocaleConnue = true;
}

uint32_t TConnexionTcp::AdresseLocale() const {
  ConnaitreLocale();
  return FAdresseLocale;
}

uint16_t TConnexionTcp::PortLocal() const {
  ConnaitreLocale();
  return FPortLocal;
}

TConnexionTcp::~TConnexionTcp() = default;

void TConnexionTcp::Demarrer() {
  FSocket->OnLecture = [this](TCustomSocketTcp*) { SurLectureSocket(); };
  FSocket->OnEcriture = [this](TCustomSocketTcp*) { SurEcritureSocket(); };
  FSocket->OnDeconnexion = [this](TCustomSocketTcp*) { ApresFermeture(); };
  FSocket->OnErreur = [this](TCustomSocketTcp*, TErrorEvent AGenre, int32_t ACode) {
    const std::shared_ptr<TConnexionTcp> garde = shared_from_this();
    SurErreurSocket(AGenre, ACode);
  };
  FSocket->OnFinLecture = [this](TCustomSocketTcp*) {
    const std::shared_ptr<TConnexionTcp> garde = shared_from_this();
    FFinLecture = true;
    SurFinLecture();
  };
  if (!FOuverte) return;
  // Bytes may have come before the events were bound.
  SurLectureSocket();
}

void TConnexionTcp::PasserEnModeLigne() { FModeLigne = true; }

void TConnexionTcp::PasserEnModeBrut() { FModeLigne = false; }

size_t TConnexionTcp::Recevoir(void* ATampon, size_t AMax) {
  const size_t nombre = std::min(AMax, OctetsEnAttente());
  if (nombre == 0) return 0;
  std::memcpy(ATampon, FEntree.data() + FDebut, nombre);
  FDebut += nombre;
  return nombre;
}

void TConnexionTcp::Suspendre() { FSuspendue = true; }

void TConnexionTcp::Reprendre() {
  FSuspendue = false;
  Traiter();
}

bool TConnexionTcp::Envoyer(std::string_view ADonnees) { return Envoyer(ADonnees, {}); }

bool TConnexionTcp::Envoyer(std::string_view APremier, std::string_view ASecond) {
  if (!FOuverte) return false;
  const size_t total = APremier.size() + ASecond.size();
  if (total == 0) return true;
  const std::shared_ptr<TConnexionTcp> garde = shared_from_this();
  if (EnvoiEnCours()) {
    FSortie.append(APremier);
    FSortie.append(ASecond);
    return true;
  }
  FSortie.clear();
  FEnvoye = 0;
  size_t envoyes = 0;
  try {
    while (envoyes < total) {
      // What is left of both pieces, at most one write's worth.
      const size_t dansPremier = std::min(envoyes, APremier.size());
      const std::string_view premier = APremier.substr(dansPremier);
      const std::string_view second = ASecond.substr(envoyes - dansPremier);
      const std::string_view tete = premier.substr(0, cMorceauTcp);
      const std::string_view suite = second.substr(0, cMorceauTcp - tete.size());
      const int32_t morceau = static_cast<int32_t>(tete.size() + suite.size());
      const int32_t ecrits = FSocket->SendBuf(tete, suite);
      if (ecrits <= 0) break;
      envoyes += static_cast<size_t>(ecrits);
      FOctetsEnvoyes += static_cast<uint64_t>(ecrits);
      if (ecrits < morceau) break;
    }
  } catch (const ESocketError&) {
    // The socket told its error and closed itself.
    return false;
  }
  if (!FOuverte) return false;
  if (envoyes < total) {
    // Only what the system did not take is copied, to go at the write
    // events.
    if (envoyes < APremier.size()) {
      FSortie.assign(APremier.substr(envoyes));
      FSortie.append(ASecond);
    } else {
      FSortie.assign(ASecond.substr(envoyes - APremier.size()));
    }
    AjusterLecture();
  }
  return true;
}

void TConnexionTcp::SurEcritureSocket() {
  const std::shared_ptr<TConnexionTcp> garde = shared_from_this();
  try {
    while (EnvoiEnCours()) {
      const int32_t morceau = static_cast<int32_t>(std::min<size_t>(FSortie.size() - FEnvoye, cMorceauTcp));
      const int32_t ecrits = FSocket->SendBuf(FSortie.data() + FEnvoye, morceau);
      if (ecrits <= 0) return;
      FEnvoye += static_cast<size_t>(ecrits);
      FOctetsEnvoyes += static_cast<uint64_t>(ecrits);
      if (ecrits < morceau) return;
    }
  } catch (const ESocketError&) {
    return;
  }
  if (!FOuverte) return;
  FSortie.clear();
  FEnvoye = 0;
  AjusterLecture();
  SurEnvoiTermine();
}

void TConnexionTcp::Fermer() {
  if (!FOuverte) return;
  const std::shared_ptr<TConnexionTcp> garde = shared_from_this();
  FSocket->Fermer();
  ApresFermeture();
}

void TConnexionTcp::FermerApresEnvoi(std::string_view AFin) {
  if (!FOuverte) return;
  const std::shared_ptr<TConnexionTcp> garde = shared_from_this();
  std::vector<uint8_t> reste;
  reste.reserve(FSortie.size() - FEnvoye + AFin.size());
  reste.insert(reste.end(), FSortie.begin() + static_cast<std::ptrdiff_t>(FEnvoye), FSortie.end());
  reste.insert(reste.end(), AFin.begin(), AFin.end());
  FSortie.clear();
  FEnvoye = 0;
  FSocket->FermerApresEnvoi(std::move(reste));
  ApresFermeture();
}

void TConnexionTcp::ApresFermeture() {
  if (!FOuverte) return;
  FOuverte = false;
  FSortie.clear();
  FEnvoye = 0;
  SurFermeture();
}

void TConnexionTcp::SurFinLecture() {
  Traiter();
  FermerApresEnvoi();
}

void TConnexionTcp::SurErreurSocket(TErrorEvent, int32_t) {
  // A socket that failed while waiting is left deaf by the system layer:
  // the connection is over.
  Fermer();
}

void TConnexionTcp::SurLectureSocket() {
  const std::shared_ptr<TConnexionTcp> garde = shared_from_this();
  const size_t plafond = std::max(cAttenteMax, FLongueurMaxLigne + 1);
  char tampon[cMorceauTcp];
  const uint64_t avant = FOctetsRecus;
  while (FOuverte && OctetsEnAttente() < plafond) {
    int32_t lus = 0;
    try {
      lus = FSocket->ReceiveBuf(tampon, static_cast<int32_t>(cMorceauTcp));
    } catch (const ESocketError&) {
      return;
    }
    if (lus <= 0) break;
    if (FDebut > 0 && FDebut == FEntree.size()) {
      FEntree.clear();
      FDebut = 0;
    }
    FEntree.append(tampon, static_cast<size_t>(lus));
    FOctetsRecus += static_cast<uint64_t>(lus);
    if (static_cast<size_t>(lus) < cMorceauTcp) break;
  }
  if (FOuverte && FOctetsRecus != avant) SurOctetsRecus();
  Traiter();
}

void TConnexionTcp::Traiter() {
  // A handler that runs the main loop may see this connection's next read
  // event: the bytes are kept, and the delivery in progress goes on with
  // them.
  if (FEnTraitement) return;
  const std::shared_ptr<TConnexionTcp> garde = shared_from_this();
  FEnTraitement = true;
  while (FOuverte && !FSuspendue) {
    if (FModeLigne) {
      const size_t fin = FEntree.find('\n', FDebut);
      if (fin == std::string::npos) {
        if (OctetsEnAttente() > FLongueurMaxLigne) SurLigneTropLongue();
        break;
      }
      if (fin + 1 - FDebut > FLongueurMaxLigne) {
        SurLigneTropLongue();
        break;
      }
      size_t finLigne = fin;
      if (finLigne > FDebut && FEntree[finLigne - 1] == '\r') --finLigne;
      const std::string ligne(FEntree, FDebut, finLigne - FDebut);
      FDebut = fin + 1;
      SurLigne(ligne);
    } else {
      const size_t avant = OctetsEnAttente();
      if (avant == 0) break;
      SurDonnees();
      if (OctetsEnAttente() == avant) break;
    }
  }
  if (FDebut == FEntree.size()) {
    FEntree.clear();
    FDebut = 0;
  } else if (FDebut >= cAttenteMax) {
    FEntree.erase(0, FDebut);
    FDebut = 0;
  }
  FEnTraitement = false;
  AjusterLecture();
}

void TConnexionTcp::AjusterLecture() {
  if (!FOuverte) return;
  // Answers still waiting to go hold the reading back: a peer that sends
  // request after request without reading cannot make the queue grow.
  const bool suspendre = EnvoiEnCours() || OctetsEnAttente() >= std::max(cAttenteMax, FLongueurMaxLigne + 1);
  if (FSocket->LectureSuspendue() != suspendre) FSocket->SetLectureSuspendue(suspendre);
}
