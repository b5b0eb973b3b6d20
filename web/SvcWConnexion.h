#pragma once
// TSvcWConnexion: a client of the ENT web service's server. It keeps the
// posted SOAP body and the "SOAPAction" value, writes every answer of the
// service (document, 400, 403, Basic and Digest 401) as one UTF-8 text with
// "Connection: Close", journals each answer to "EvenementWeb" and, when
// traces are on, traces the whole exchange to "TracesWeb" (the
// "Authorization" value never shows there).
//
// TVlmSvcWConnexion is the program's: its release number in the traces, and
// traces as the ENT setting "SANSCAS/LOGTOTALWS" says.
//
// Owned by its server. Main thread only.
#include <cstdint>
#include <string>

#include "http/MkHttpServer.h"

class TSvcWConnexion : public TMkHttpConnection {
 public:
  TSvcWConnexion(TMkHttpServer* AServeur, std::unique_ptr<TSocketClientTcp> ASocket);
  ~TSvcWConnexion() override;

  // Written in the traces; empty here.
  virtual Chaine GetRelease();
  // Whether traces are written; false here.
  virtual bool TracesActives();

  // The answers; each sets the status, journals and closes after sending.
  // ATexte has "{RequestHost}" and "{DateCopyright}" replaced.
  void RepondreDocument(const Chaine& ATexte, const Chaine& ATypeContenu);
  void RepondreRequeteInvalide(uint8_t AMotif);
  void RepondreInterdit(const Chaine& AMessage);
  void DemanderBasic(const Chaine& ARealm);
  // AChallenge: the "WWW-Authenticate" value of a new Digest challenge.
  void DemanderDigest(const Chaine& AChallenge, uint8_t AMotif);

  // The follow-up text becomes three empty values and the message (cut to
  // 254 characters).
  void SetMessageSuivi(const Chaine& AMessage);
  void JournaliserEvenement() override;

  // Traces of the request's head and body.
  void TracerEntete();
  void TracerCorps();

  // The body as it comes, whether it was handed to the SOAP layer, and the
  // action.
  std::string Corps;
  bool CorpsTraite = false;
  Chaine SoapAction;
  // Names the connection in the traces.
  Chaine Nom;

 private:
  void Envoyer(const Chaine& ATexte);
  void Tracer(bool AEntree, const Chaine& ATexte);
};

class TVlmSvcWConnexion : public TSvcWConnexion {
 public:
  using TSvcWConnexion::TSvcWConnexion;
  // What makes the server's clients of this class.
  static TMkHttpServer::TClasseClient Classe();
  // The program's version as four numbers joined by ".": "21.0.0.15".
  Chaine GetRelease() override;
  // The ENT setting "SANSCAS/LOGTOTALWS".
  bool TracesActives() override;
};

// The text of the 400 page's reason AMotif, as the journal shows it.
Chaine MessageRequeteInvalide(uint8_t AMotif);
