#include "platform/AppelInstance.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <array>
#include <boost/asio/local/stream_protocol.hpp>
#include <boost/asio/steady_timer.hpp>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/BoucleMessages.h"
#include "platform/Environnement.h"
#include "platform/ErreurSysteme.h"

namespace {

using boost::asio::local::stream_protocol;

// The whole request; see format-appel-instance.md.
constexpr char kDemande[] = "MK-MONTRER\n";
constexpr size_t kTailleDemande = sizeof kDemande - 1;

// After a failed accept (out of descriptors, say) the point waits this long
// before the next one rather than spinning on the main loop.
constexpr std::chrono::milliseconds kPauseApresEchec{100};

std::string DossierPoints() {
  Chaine dossier;
  if (LireVariableEnvironnement(u"XDG_RUNTIME_DIR", dossier) && !dossier.empty()) {
    if (dossier.back() != u'/') dossier += u'/';
    return VersUtf8(dossier) + "mk-instances";
  }
  return VersUtf8(RepertoireTemporaireSysteme()) + "mk-instances-" + std::to_string(::geteuid());
}

// The folder must be a real folder of this user that nobody else may enter:
// whoever could write there could put a socket of their own in its place.
bool DossierPrive(const std::string& ADossier, Chaine& ARaison) {
  struct stat etat {};
  if (::lstat(ADossier.c_str(), &etat) != 0) {
    ARaison = SysErrorMessage(errno) + u" : " + DepuisUtf8(ADossier);
    return false;
  }
  if (!S_ISDIR(etat.st_mode) || etat.st_uid != ::geteuid() || (etat.st_mode & 077) != 0) {
    ARaison = u"Dossier non privé : " + DepuisUtf8(ADossier);
    return false;
  }
  return true;
}

// FNV-1a over the name's UTF-8: a file name of fixed length whatever the
// slot's name, so that any name fits in a socket address.
std::string Empreinte(const Chaine& ANom) {
  uint64_t empreinte = 0xCBF29CE484222325ull;
  for (const unsigned char octet : VersUtf8(ANom)) {
    empreinte ^= octet;
    empreinte *= 0x100000001B3ull;
  }
  char texte[17];
  std::snprintf(texte, sizeof texte, "%016llx", static_cast<unsigned long long>(empreinte));
  return texte;
}

std::string CheminUtf8(const Chaine& ANom) {
  std::string chemin = DossierPoints() + "/" + Empreinte(ANom) + ".sock";
  if (chemin.size() >= sizeof(sockaddr_un{}.sun_path)) chemin.clear();
  return chemin;
}

bool PairDuMemeUtilisateur(int ADescripteur) {
  ucred pair{};
  socklen_t taille = sizeof pair;
  return ::getsockopt(ADescripteur, SOL_SOCKET, SO_PEERCRED, &pair, &taille) == 0 && pair.uid == ::geteuid();
}

}  // namespace

struct TPointAppelInstance::TEtat {
  TEtat() : Accepteur(ContexteBouclePrincipale()), Pause(ContexteBouclePrincipale()) {}
  stream_protocol::acceptor Accepteur;
  boost::asio::steady_timer Pause;
  std::function<void()> SurAppel;
  std::string Chemin;
  int32_t Connexions = 0;
  bool Ferme = true;
};

namespace {

struct TConnexion {
  explicit TConnexion(stream_protocol::socket ASocket)
      : Socket(std::move(ASocket)), Delai(ContexteBouclePrincipale()) {}
  stream_protocol::socket Socket;
  boost::asio::steady_timer Delai;
  std::array<char, kTailleDemande> Tampon{};
  size_t Lus = 0;
  bool Finie = false;
};

using TEtatPoint = TPointAppelInstance::TEtat;

void Terminer(const std::shared_ptr<TEtatPoint>& AEtat, const std::shared_ptr<TConnexion>& AConnexion) {
  if (AConnexion->Finie) return;
  AConnexion->Finie = true;
  --AEtat->Connexions;
  boost::system::error_code ignoree;
  AConnexion->Delai.cancel();
  AConnexion->Socket.close(ignoree);
}

void LireDemande(const std::shared_ptr<TEtatPoint>& AEtat, const std::shared_ptr<TConnexion>& AConnexion) {
  AConnexion->Socket.async_read_some(
      boost::asio::buffer(AConnexion->Tampon.data() + AConnexion->Lus, kTailleDemande - AConnexion->Lus),
      [AEtat, AConnexion](const boost::system::error_code& AErreur, size_t ALus) {
        if (AConnexion->Finie) return;
        if (AErreur || AEtat->Ferme) return Terminer(AEtat, AConnexion);
        AConnexion->Lus += ALus;
        // A byte off the request ends the connection at once.
        if (std::memcmp(AConnexion->Tampon.data(), kDemande, AConnexion->Lus) != 0) return Terminer(AEtat, AConnexion);
        if (AConnexion->Lus < kTailleDemande) return LireDemande(AEtat, AConnexion);
        Terminer(AEtat, AConnexion);
        if (AEtat->SurAppel) AEtat->SurAppel();
      });
}

void Recevoir(const std::shared_ptr<TEtatPoint>& AEtat, stream_protocol::socket ASocket) {
  if (AEtat->Connexions >= TPointAppelInstance::kConnexionsMax || !PairDuMemeUtilisateur(ASocket.native_handle())) {
    boost::system::error_code ignoree;
    ASocket.close(ignoree);
    return;
  }
  ++AEtat->Connexions;
  auto connexion = std::make_shared<TConnexion>(std::move(ASocket));
  connexion->Delai.expires_after(TPointAppelInstance::kDelaiLecture);
  connexion->Delai.async_wait([AEtat, connexion](const boost::system::error_code& AErreur) {
    if (!AErreur) Terminer(AEtat, connexion);
  });
  LireDemande(AEtat, connexion);
}

void Accepter(const std::shared_ptr<TEtatPoint>& AEtat) {
  AEtat->Accepteur.async_accept([AEtat](const boost::system::error_code& AErreur, stream_protocol::socket ASocket) {
    if (AEtat->Ferme) return;
    if (!AErreur) {
      Recevoir(AEtat, std::move(ASocket));
      return Accepter(AEtat);
    }
    AEtat->Pause.expires_after(kPauseApresEchec);
    AEtat->Pause.async_wait([AEtat](const boost::system::error_code& AErreurPause) {
      if (!AErreurPause && !AEtat->Ferme) Accepter(AEtat);
    });
  });
}

}  // namespace

TPointAppelInstance::TPointAppelInstance() : FEtat(std::make_shared<TEtat>()) {}

TPointAppelInstance::~TPointAppelInstance() { Fermer(); }

bool TPointAppelInstance::Ouvert() const { return !FEtat->Ferme; }

Chaine TPointAppelInstance::CheminPoint(const Chaine& ANom) { return DepuisUtf8(CheminUtf8(ANom)); }

bool TPointAppelInstance::Ouvrir(const Chaine& ANom, std::function<void()> ASurAppel, Chaine& ARaison) {
  Fermer();
  const std::string dossier = DossierPoints();
  if (::mkdir(dossier.c_str(), 0700) != 0 && errno != EEXIST) {
    ARaison = SysErrorMessage(errno) + u" : " + DepuisUtf8(dossier);
    return false;
  }
  if (!DossierPrive(dossier, ARaison)) return false;
  const std::string chemin = CheminUtf8(ANom);
  if (chemin.empty()) {
    ARaison = u"Chemin trop long : " + DepuisUtf8(dossier);
    return false;
  }
  // Whoever holds the slot's lock owns its socket file: one still there
  // was left by a holder that ended without removing it.
  ::unlink(chemin.c_str());
  boost::system::error_code erreur;
  FEtat->Accepteur.open(stream_protocol(), erreur);
  if (!erreur) FEtat->Accepteur.bind(stream_protocol::endpoint(chemin), erreur);
  if (!erreur && ::chmod(chemin.c_str(), 0600) != 0) erreur.assign(errno, boost::system::system_category());
  if (!erreur) FEtat->Accepteur.listen(kConnexionsMax, erreur);
  if (erreur) {
    boost::system::error_code ignoree;
    FEtat->Accepteur.close(ignoree);
    ::unlink(chemin.c_str());
    ARaison = SysErrorMessage(erreur.value()) + u" : " + DepuisUtf8(chemin);
    return false;
  }
  FEtat->Chemin = chemin;
  FEtat->SurAppel = std::move(ASurAppel);
  FEtat->Ferme = false;
  Accepter(FEtat);
  return true;
}

void TPointAppelInstance::Fermer() {
  if (FEtat->Ferme) return;
  FEtat->Ferme = true;
  FEtat->SurAppel = nullptr;
  boost::system::error_code ignoree;
  FEtat->Pause.cancel();
  FEtat->Accepteur.close(ignoree);
  ::unlink(FEtat->Chemin.c_str());
  FEtat->Chemin.clear();
  // The handlers still queued hold the state; a new point gets its own.
  FEtat = std::make_shared<TEtat>();
}

bool TPointAppelInstance::Appeler(const Chaine& ANom) {
  const std::string dossier = DossierPoints();
  Chaine raison;
  if (!DossierPrive(dossier, raison)) return false;
  const std::string chemin = CheminUtf8(ANom);
  if (chemin.empty()) return false;
  sockaddr_un adresse{};
  adresse.sun_family = AF_UNIX;
  std::memcpy(adresse.sun_path, chemin.c_str(), chemin.size() + 1);
  // Never waits: a holder too busy to accept (its queue full) is not called.
  const int prise = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (prise < 0) return false;
  bool envoye = false;
  if (::connect(prise, reinterpret_cast<const sockaddr*>(&adresse), sizeof adresse) == 0)
    envoye = ::send(prise, kDemande, kTailleDemande, MSG_NOSIGNAL) == static_cast<ssize_t>(kTailleDemande);
  ::close(prise);
  return envoye;
}
