#pragma once
// TConnexionTcp: a TCP connection that a server accepted, read the way text
// protocols read a request: line by line (LF or CR LF ended) for a head,
// then by counted pieces for a body, then line by line again. Bytes that
// arrive before the owner wants them wait in the connection; the owner can
// suspend delivery (one request at a time: the next one's bytes wait) and
// the connection then stops reading the socket once a bounded amount waits.
//
// Sending queues what the socket does not take at once; the queue drains in
// order on the write events, and SurEnvoiTermine tells when it is empty.
// Closing is either at once or in order after the queue (FermerApresEnvoi:
// the peer gets every byte, then the end of the stream).
//
// Owned through a shared pointer: each event holds the connection for its
// duration, so that an owner that drops it (a close seen inside a handler)
// frees it only once the event has unwound. Main thread only.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/SocketsTcp.h"

class TConnexionTcp : public std::enable_shared_from_this<TConnexionTcp> {
 public:
  // Takes over an accepted socket; its events are bound from Demarrer on.
  explicit TConnexionTcp(std::unique_ptr<TSocketClientTcp> ASocket);
  virtual ~TConnexionTcp();
  TConnexionTcp(const TConnexionTcp&) = delete;
  TConnexionTcp& operator=(const TConnexionTcp&) = delete;

  // Binds the socket's events and delivers what already waits. Called once
  // by the owner after it has kept the shared pointer.
  void Demarrer();

  // Reading modes: lines go to SurLigne, without their end; in raw mode
  // SurDonnees is called while bytes wait and the owner takes them with
  // Recevoir.
  void PasserEnModeLigne();
  void PasserEnModeBrut();
  bool ModeLigne() const { return FModeLigne; }
  // A line (its end included) longer than this is not delivered:
  // SurLigneTropLongue is called instead, once.
  void SetLongueurMaxLigne(size_t ALongueur) { FLongueurMaxLigne = ALongueur; }
  // Takes at most AMax waiting bytes; answers how many.
  size_t Recevoir(void* ATampon, size_t AMax);
  size_t OctetsEnAttente() const { return FEntree.size() - FDebut; }
  // While suspended nothing is delivered; Reprendre delivers what waits.
  void Suspendre();
  void Reprendre();
  bool Suspendue() const { return FSuspendue; }

  // Queues ADonnees behind what is still unsent. False when the connection
  // is closed or the socket failed (the connection is then closed).
  bool Envoyer(std::string_view ADonnees);
  // APremier then ASecond, as one piece: written together when nothing
  // waits (a head and its body in one system call), and only what the
  // system did not take is copied.
  bool Envoyer(std::string_view APremier, std::string_view ASecond);
  bool EnvoiEnCours() const { return FEnvoye < FSortie.size(); }
  // Closes now; unsent bytes are dropped. SurFermeture follows.
  void Fermer();
  // Closes once the queue and AFin are sent, in order; SurFermeture follows
  // at once (the connection is over for its owner).
  void FermerApresEnvoi(std::string_view AFin = {});
  bool Ouverte() const { return FOuverte; }
  // The peer ended its sending.
  bool FinLectureRecue() const { return FFinLecture; }
  // Bytes read from the socket and taken by it since the connection opened:
  // what the owner measures a peer's pace by.
  uint64_t OctetsRecusTotal() const { return FOctetsRecus; }
  uint64_t OctetsEnvoyesTotal() const { return FOctetsEnvoyes; }

  // Addresses in network order, ports in host order. The peer's is known
  // from the opening; the local one is asked of the system the first time
  // it is wanted (few requests need it), zero when the connection closed
  // before.
  uint32_t AdresseDistante() const { return FAdresseDistante; }
  uint16_t PortDistant() const { return FPortDistant; }
  uint32_t AdresseLocale() const;
  uint16_t PortLocal() const;

  // How much may wait unread before the socket is no longer read.
  static constexpr size_t cAttenteMax = 64 * 1024;

 protected:
  virtual void SurLigne(const std::string& ALigne) = 0;
  virtual void SurLigneTropLongue() = 0;
  virtual void SurDonnees() = 0;
  // Bytes came from the socket (they wait, not yet delivered).
  virtual void SurOctetsRecus() {}
  virtual void SurEnvoiTermine() {}
  // The peer ended its sending; by default the connection closes once its
  // queue is sent.
  virtual void SurFinLecture();
  virtual void SurFermeture() {}
  virtual void SurErreurSocket(TErrorEvent AGenre, int32_t ACode);

 private:
  void SurLectureSocket();
  void SurEcritureSocket();
  // Delivers what waits while the mode and the owner allow.
  void Traiter();
  void AjusterLecture();
  void ApresFermeture();
  void ConnaitreLocale() const;

  std::unique_ptr<TSocketClientTcp> FSocket;
  std::string FEntree;
  size_t FDebut = 0;
  std::string FSortie;
  size_t FEnvoye = 0;
  uint64_t FOctetsRecus = 0;
  uint64_t FOctetsEnvoyes = 0;
  size_t FLongueurMaxLigne = 8192;
  bool FModeLigne = true;
  bool FSuspendue = false;
  bool FOuverte = true;
  bool FFinLecture = false;
  bool FFermetureDemandee = false;
  bool FEnTraitement = false;
  uint32_t FAdresseDistante = 0;
  uint16_t FPortDistant = 0;
  mutable uint32_t FAdresseLocale = 0;
  mutable uint16_t FPortLocal = 0;
  mutable bool FLocaleConnue = false;
};
