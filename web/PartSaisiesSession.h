#pragma once
// TPartSaisiesSession: what one web session, and its user across all his
// sessions, may keep waiting in the input ring until the main server has
// taken it: a handful of inputs and a byte budget. The ring is shared by
// the whole program and refuses everybody once saturated; without a share,
// one user queuing inputs while the main server is slow fills it alone and
// every other user's input, a teacher's roll call included, is answered
// "server busy". With it, that user is refused once his share waits, long
// before the ring is saturated, and the others still queue theirs.
//
// An input is charged when it is queued: Reserver gives the response object
// the ring keeps for it, which discharges it when the input thread removes
// the input from the ring and hands its result over, or when it is freed
// (a write the ring refused). A session or user that has nothing waiting is
// always admitted, whatever the input's size: the size of one request is
// the HTTP listener's bound.
//
// The session charges on the main thread, the input thread discharges: the
// counts have a lock of their own, never held while calling out.
// TGardePartSaisies names the share that inputs queued on the calling thread
// are charged to while it lives (the session's, around each of its
// requests); inputs queued outside a guard are charged to nobody.
#include <cstdint>
#include <memory>

#include "foundation/Interface.h"

class ITraitementReponseSaisie;

struct TypeLimitesPartSaisies {
  uint32_t Nombre;
  int64_t Octets;
};

class TPartSaisiesSession {
 public:
  // A browser sends one input at a time and polls its result; tab changes
  // ("Navigation") are inputs too. Eight waiting inputs are a busy user's
  // while the main server is slow; two mebibytes hold the largest input a
  // form body can carry (its text is kept in UTF-16), or a few long ones.
  static constexpr TypeLimitesPartSaisies cLimitesSession{8, int64_t{2} << 20};
  // A user's sessions together: the desktop and the mobile spaces, a few
  // windows; the bound that a user opening session after session meets.
  static constexpr TypeLimitesPartSaisies cLimitesUtilisateur{32, int64_t{8} << 20};

  explicit TPartSaisiesSession(TypeLimitesPartSaisies ASession = cLimitesSession,
                               TypeLimitesPartSaisies AUtilisateur = cLimitesUtilisateur);
  ~TPartSaisiesSession();
  TPartSaisiesSession(const TPartSaisiesSession&) = delete;
  TPartSaisiesSession& operator=(const TPartSaisiesSession&) = delete;

  // The user the session's later inputs are also charged to: his kind (a
  // TypeHttpRessource) and his row. Until then, the session's share alone.
  void DefinirUtilisateur(uint32_t AGenre, uint32_t ANumero);

  // One input of AOctets charged to the session and its user: the response
  // object the ring is to keep for it. Nil, and nothing charged, when the
  // session or its user has something waiting and the input would take
  // either past its share.
  IPtr<ITraitementReponseSaisie> Reserver(int64_t AOctets);

  uint32_t NombreEnAttente() const;
  int64_t OctetsEnAttente() const;
  // What all sessions of that user have waiting.
  static uint32_t NombreEnAttenteUtilisateur(uint32_t AGenre, uint32_t ANumero);

  // The share of the calling thread's guard; nil outside one.
  static TPartSaisiesSession* Courante();

  struct TEtat;

 private:
  std::shared_ptr<TEtat> FEtat;
};

class TGardePartSaisies {
 public:
  explicit TGardePartSaisies(TPartSaisiesSession* APart);
  ~TGardePartSaisies();
  TGardePartSaisies(const TGardePartSaisies&) = delete;
  TGardePartSaisies& operator=(const TGardePartSaisies&) = delete;

 private:
  TPartSaisiesSession* FPrecedente;
};
