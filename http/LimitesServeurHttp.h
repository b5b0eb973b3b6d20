#pragma once
// What an HTTP server of the program lets a client send and hold: sizes,
// delays, paces and counts, each a setting with a default that a school in
// normal use never reaches. Sizes in bytes, delays in seconds; a value of 0
// or less switches off the limits added for hostile clients (the body room,
// the exchange's deadline, the pace, the per-client cap).
#include <cstdint>

#include "platform/DateHeure.h"

// The limits a server puts on what a client may send. Sizes in bytes,
// delays in seconds.
struct TypeLimitesServeurHttp {
  // A longer request line is answered 414.
  int32_t LongueurMaxLigneRequete = 8192;
  // More header lines, or a larger head (line ends included), is answered
  // 431.
  int32_t NombreMaxLignesEntete = 100;
  int32_t TailleMaxEntete = 32768;
  // A larger Content-Length is answered 413: for any route, then for the
  // routes of small forms and for those that receive files (the route's
  // TypeCorpsRequeteHttp).
  int64_t TailleMaxCorps = 64 * 1024 * 1024;
  int64_t TailleMaxCorpsFormulaire = 1024 * 1024;
  int64_t TailleMaxCorpsFichier = 16 * 1024 * 1024;
  // The bodies held at once, counted by their Content-Length from their
  // head on: a body that would pass it is answered 503 with Retry-After
  // before a byte of it is read.
  int64_t TailleMaxCorpsEnCours = 256 * 1024 * 1024;
  // From a connection's opening, or the first byte of a request, to the end
  // of its head.
  int32_t DelaiEntete = 30;
  // Between two pieces of a body.
  int32_t DelaiCorps = 60;
  // Between an answer and the first byte of the next request.
  int32_t DelaiMaintien = 30;
  // From the first byte of a request to the last of its body, and from the
  // first byte of an answer to its last: past it the connection closes.
  int32_t DelaiRequete = 600;
  // Bytes per second, on average from the first byte of a request (or of an
  // answer) once DelaiAvantDebitMinimum seconds have passed: a client
  // slower to send its request, or to read its answer, is closed.
  int32_t DebitMinimum = 256;
  int32_t DelaiAvantDebitMinimum = 20;
  // At it, the idle connection of the client holding the most connections
  // gives way to a newcomer (PlaceConnexionsHttp.h); when none may, the
  // newcomer gets 503 and is closed.
  int32_t NombreMaxConnexions = 1024;
  // Connections of one client address (behind a trusted proxy, the
  // forwarded client, keyed as the blacklist keys it): beyond it the client
  // gets 503 and is closed. An eighth of the total: eight addresses must
  // hold requests in progress in every slot before other clients are kept
  // out (idle connections give way at the total cap), while a school whose
  // users all come through one NAT address keeps room for about fifty
  // browsers at once (a browser opens up to six connections to a server,
  // and mostly keeps one or two busy); a larger one raises the setting.
  int32_t NombreMaxConnexionsParAdresse = 128;
  // The size of a day's file of each journal of the program (the traces,
  // the exchanges, ...): past it the day's records are dropped and counted
  // (TCustomJournal::SetTailleMaxJour); 0 or less: no cap.
  int64_t TailleMaxJournalJour = int64_t{256} << 20;
};

// Seconds a client refused for a lack of room is told to wait.
constexpr int32_t cDelaiNouvelEssaiHttp = 10;
// Seconds between two journal lines of the clients refused at the cap on
// connections (and of the idle connections closed to make room): a flood
// writes one line an interval, with its count (CompteurIntervalleHttp.h).
constexpr int32_t cIntervalleJournalPlafondHttp = 60;

// Whether an exchange that began at ADebut (the first byte of a request, or
// of an answer still queued) and has moved AOctets bytes since must end at
// AMaintenant: past the whole-exchange deadline, or under the minimum pace
// once DelaiAvantDebitMinimum seconds have passed.
bool EchangeHorsLimitesHttp(const TypeLimitesServeurHttp& ALimites, TDateTime ADebut, uint64_t AOctets,
                            TDateTime AMaintenant);
