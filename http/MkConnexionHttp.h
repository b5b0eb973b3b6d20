#pragma once
// TMkConnexionHttp: one client of an HTTP server. It reads the request head
// itself (request line, header lines, X-Forwarded-For included), reports
// every line to the journals, decides keep-alive from the request (only a
// Connection header keeps a connection), collects a POST body, and hands
// each complete head or body to its server (TMkServeurHttp). Handlers read
// the request through it: form fields from the query string, a URL-encoded
// body or a multipart body, the accepted content codings, the client's
// address; and write the tracking line the journals record for the
// exchange.
//
// It enforces the server's limits: a request line too long is answered 414,
// a head too large 431, a body too large 413, a Content-Length that is not
// one number or comes twice 400, a header line that is not "token: value"
// (a blank before the colon, a folded line) 400, NUL or a lone CR in the
// head 400, a Transfer-Encoding other than one "chunked" 400 (chunked
// alone 501: no body is read in chunks), a version not of HTTP/1.x's form
// or words after it 400, a version "HTTP/x.y" other than 1.0 and 1.1 505;
// each of these closes the connection after its answer. One request is
// handled at a time: the bytes of the next one wait until the answer is
// sent.
//
// Owned by its server through a shared pointer. Main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "http/CadrageRequeteHttp.h"
#include "link/IPAddress.h"
#include "platform/ConnexionTcp.h"
#include "platform/DateHeure.h"
#include "platform/Flux.h"
#include "platform/Texte.h"

class TFluxSerialisable;
class TListeFormatsCompressionHttp;
class TMkServeurHttp;

enum class TypeEtatLectureHttp : uint8_t { ELH_LigneRequete, ELH_LignesEntete, ELH_Corps };

class TMkConnexionHttp : public TConnexionTcp {
 public:
  TMkConnexionHttp(TMkServeurHttp* AServeur, std::unique_ptr<TSocketClientTcp> ASocket);
  ~TMkConnexionHttp() override;

  // The content type before its first ";" (not trimmed).
  Chaine TypeContenu() const;
  // What follows "boundary=" in the content type; empty when absent.
  Chaine BoundaryMultipart() const;
  // A form field: from the query string, else from a URL-encoded POST body
  // (whose %XX give the character of that code), else from a multipart
  // POST body (the part of exactly that name, as UTF-8). AHexa: the value
  // is hexadecimal text whose bytes are UTF-8 (not for a multipart part).
  // Absent: an empty value.
  void LireChampFormulaire(const Chaine& ANom, bool AHexa, Chaine& AValeur) const;
  // The bytes of the multipart part of exactly that name and its file name
  // (UTF-8); empty for another method, content type, or a missing part.
  std::unique_ptr<TFluxSerialisable> FluxChampMultipart(const Chaine& ANom, Chaine& ANomFichier) const;
  // The codings the request's Accept-Encoding accepts, read again only when
  // that value differs from the previous request's (a client sends the
  // same one each time); valid until the next request.
  const TListeFormatsCompressionHttp& FormatsAcceptes() const;
  // "number_order", "system", "browser", "function[<LI>user agent][ error]"
  // (each between double quotes, separated by ", "); the user agent is
  // added when the system or the browser was not recognised.
  void ComposerSuivi(int32_t ANumero, int32_t ANumeroOrdre, const Chaine& AErreur, const Chaine& ANomFonction);
  // Closes the connection when no activity came for DelaiMaximum seconds,
  // or for DelaiInactif seconds since its creation without any.
  void FermerSiInactive();

  // The value (after the colon and its blanks) of the first header line of
  // that name (without case); empty when none.
  Chaine ValeurEntete(ChaineVue ANom) const;
  // The address of the client: the peer, or, when the peer is one of the
  // server's trusted proxies, the right-most address of the X-Forwarded-For
  // lines that is not a trusted proxy (none when that address does not
  // parse).
  std::optional<TIPAddress> AdresseClient() const;
  TMemoryStream* DonneesPostees() const { return FDonneesPostees.get(); }
  TMkServeurHttp* Serveur() const { return FServeur; }

  // Sequential from 1, program-wide.
  int32_t NumeroConnexion;
  int32_t NbOctetsRecus = 0;
  Chaine SuiviConnexion;
  Chaine XForwardedFor;
  TDateTime DateCreation;
  TDateTime DateActivite;
  int32_t DelaiInactif = 61;
  int32_t DelaiMaximum = 301;
  // The path of the target, without query, never empty; what the server
  // routes and its hooks may rewrite.
  Chaine Chemin = u"/";
  // That path as the request line named it, whatever the hooks made of
  // Chemin: a handler may need what they cut out of it.
  Chaine CheminDemande;

  // The request as read. Head characters are its bytes (each byte the
  // character of that code): nothing is lost, and decoding is left to whoever
  // knows what a field holds.
  Chaine LigneRequete;
  Chaine Methode;
  Chaine Version = u"HTTP/1.0";
  Chaine Cible;
  Chaine Params;
  std::vector<Chaine> LignesEntete;
  Chaine TypeContenuEntete;
  int64_t LongueurContenu = 0;
  Chaine Accept;
  Chaine Referer;
  Chaine AcceptLanguage;
  Chaine AcceptEncoding;
  Chaine UserAgent;
  Chaine Authorization;
  Chaine Cookie;
  Chaine Host;
  Chaine NomHote;
  Chaine PortHote;
  Chaine Connection;
  Chaine Plages;
  bool KeepAlive = false;
  TypeEtatLectureHttp Etat = TypeEtatLectureHttp::ELH_LigneRequete;

  // The server's side of the exchange.
  // The connection closes after the answer whatever the request asked (an
  // error of the request, or a body that will not be read).
  bool FermerApresReponse = false;
  // A handler outside the connection's own events has the request and will
  // answer it later: a peer that ends its sending meanwhile still gets the
  // answer, then the connection closes.
  bool RequeteEnTraitement = false;
  // When the connection gives up waiting (Now() beyond it), unless an answer
  // is still being sent.
  TDateTime Echeance = 0;
  // The client key the connection is counted under (empty: none yet, the
  // peer being a trusted proxy between two requests); ClientParRequete: the
  // key is the forwarded client of the current request only.
  Chaine CleClient;
  bool ClientParRequete = false;
  // Bytes of the server's body room that the current body holds.
  int64_t OctetsReserves = 0;
  // The first byte of the request being received (0: none), with the bytes
  // received before it; the first byte of the answers being sent (0: none),
  // with the bytes sent before them.
  TDateTime DebutRequete = 0;
  uint64_t RecusAvantRequete = 0;
  TDateTime DebutEnvoi = 0;
  uint64_t EnvoyesAvantEnvoi = 0;
  // An answer is about to be queued: its pace is measured from now unless
  // an earlier one is still going.
  void CommencerEnvoi();
  // A request is being received: its head begun, or its body expected.
  bool ReceptionEnCours() const;
  // Open and between two requests: no byte of a request since the last
  // answer (or the opening), no answer on its way, no handler holding the
  // request (one running the main loop included). Such a connection may be
  // closed to make room without cutting an exchange.
  bool EntreDeuxRequetes() const;
  // The answer is out: wait for the next request (or close).
  void ApresReponse(bool AKeepAlive);
  // The body is expected: raw mode, counters cleared.
  void AttendreCorps();
  // Back to reading request lines.
  void RetournerEnModeLigne();

 protected:
  void SurLigne(const std::string& ALigne) override;
  void SurLigneTropLongue() override;
  void SurDonnees() override;
  void SurOctetsRecus() override;
  void SurEnvoiTermine() override;
  void SurFinLecture() override;
  void SurFermeture() override;
  void SurErreurSocket(TErrorEvent AGenre, int32_t ACode) override;

 private:
  void ViderRequete();
  void LireLigneRequete(const Chaine& ALigne);
  void LireLigneEntete(const Chaine& ALigne);
  void FinEntete();
  void RefuserEnteteTropGrand();
  // The bytes of the multipart part of that name, false when absent.
  bool ExtrairePartie(const Chaine& ANom, std::string& ADonnees, Chaine& ANomFichier) const;
  void Activite();

  TMkServeurHttp* FServeur;
  std::unique_ptr<TMemoryStream> FDonneesPostees;
  TCadrageRequeteHttp FCadrage;
  int32_t FLignesEntete = 0;
  int64_t FTailleEntete = 0;
  mutable std::unique_ptr<TListeFormatsCompressionHttp> FFormatsAcceptes;
  mutable Chaine FAcceptEncodingLu;
};
