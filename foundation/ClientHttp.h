#pragma once
// The program's outgoing HTTP requests: the two program-wide sessions (one
// synchronous, one asynchronous), a client (a connection to one server and
// port) and a request (a verb and a path, sent once, its response body kept).
//
// A request runs synchronously when its client has no waiting interface.
// With one (IAttenteRetourAsynchrone), the exchange runs on a worker thread
// while Executer, on the main thread, keeps handling the main loop's messages
// through the waiting interface until the worker signals the end; the
// interface can interrupt the wait. Everything here is called from the main
// thread; only the exchange's own callbacks run on the worker.
// Failures raise EExceptionWinhttp; the caller frees the request and the
// client. HTTPS servers always have their certificate verified.
#include <cstdint>
#include <mutex>
#include <vector>

#include "foundation/AttenteRetourAsynchrone.h"
#include "foundation/ClasseFinalisable.h"
#include "foundation/ExceptionWinhttp.h"
#include "platform/RequetesHttp.h"

// The two sessions, opened on first use with the program's file name
// (without folder and extension) as user agent, and closed by the exit
// finalisers.
class TSingletonSessionWinHttp : public TClasseFinalisable {
  MK_CLASSE(TSingletonSessionWinHttp);

 public:
  static TSessionHttp* GetSession(bool AAsynchrone);
  static void Finaliser();
};

class TClientHttp : public TObject {
  MK_CLASSE(TClientHttp);

 public:
  // On the asynchronous session when AAttente is given, else on the
  // synchronous one. A port outside 0..65535 raises; 0 is the scheme's default.
  TClientHttp(const IPtr<IAttenteRetourAsynchrone>& AAttente, int32_t APort, const Chaine& AServeur);
  ~TClientHttp() override;
  TClientHttp(const TClientHttp&) = delete;
  TClientHttp& operator=(const TClientHttp&) = delete;

  TConnexionHttp* Connexion() const { return FConnexion; }
  const IPtr<IAttenteRetourAsynchrone>& Attente() const { return FAttente; }

 private:
  TConnexionHttp* FConnexion = nullptr;  // owned
  IPtr<IAttenteRetourAsynchrone> FAttente;
};

class TRequeteHttp : public TObject, private IRecepteurHttp {
  MK_CLASSE(TRequeteHttp);

 public:
  // Over TLS when ASecurise. Takes the client's waiting interface.
  TRequeteHttp(TClientHttp* AClientHttp, bool ASecurise, const Chaine& AChemin, const Chaine& AVerbe);
  // Stops an exchange still running and waits for its thread.
  ~TRequeteHttp() override;
  TRequeteHttp(const TRequeteHttp&) = delete;
  TRequeteHttp& operator=(const TRequeteHttp&) = delete;

  // Sends ACorps with the extra headers AEntetes (lines separated by CR LF)
  // and receives the response body into Reponse(). Once per request. An
  // interrupted wait raises from Attendre (EAbort) after the exchange has
  // been stopped.
  void Executer(const std::vector<uint8_t>& ACorps, const Chaine& AEntetes);
  // A response header by its information level (19 status code, 20 status
  // text, 1 Content-Type, ...); empty when absent or when it does not hold in
  // 500 characters.
  Chaine EnTete(int32_t AInfo);
  // Sets the client certificate used over TLS; whether it could be set is not
  // reported.
  void AjouterCertificatClient(const TCertificatClientHttp* APtrCertif);

  const std::vector<uint8_t>& Reponse() const { return FReponse; }

 private:
  void DonneesRecues(const uint8_t* AOctets, size_t ATaille) override;
  void EchangeTermine() noexcept override;
  void EchangeEchoue(const TResultatAsynchroneHttp& AResultat) noexcept override;

  TRequeteSystemeHttp* FRequete = nullptr;  // owned
  IPtr<IAttenteRetourAsynchrone> FAttente;
  // Written by the exchange's thread until the end is signalled.
  std::vector<uint8_t> FReponse;
  // The end of an asynchronous exchange, under FSectionCritique.
  bool FTraitee = false;
  bool FErreur = false;
  TResultatAsynchroneHttp FCodeErreur;
  std::mutex FSectionCritique;
};
