#pragma once
// The call point of a program's slot: the copy that holds a slot (its
// named lock, VerrouNomme.h) listens on a local socket beside it, through
// which a later copy asks it to show itself. Nothing else travels: a
// connection brings at most the fixed request (format-appel-instance.md),
// read within kDelaiLecture; anything else is dropped unread, and the
// point never answers.
//
// The sockets live in a folder of the user's own: "mk-instances/" in
// $XDG_RUNTIME_DIR when that is set, else "mk-instances-<uid>/" in the
// system's temporary folder. A folder that is not a real folder of the
// user, or that others may enter, is refused; the socket file is 0600 and a
// peer running as another user is turned away. A copy of another user thus
// never reaches the point (its slot is still held: the lock says so).
//
// Main thread only: the point listens on the main loop.
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/Texte.h"

class TPointAppelInstance {
 public:
  // Connections read at the same time; more are closed at once.
  static constexpr int32_t kConnexionsMax = 4;
  static constexpr std::chrono::milliseconds kDelaiLecture{2000};

  TPointAppelInstance();
  // Fermer.
  ~TPointAppelInstance();
  TPointAppelInstance(const TPointAppelInstance&) = delete;
  TPointAppelInstance& operator=(const TPointAppelInstance&) = delete;

  // Listens for the requests of ANom; ASurAppel runs on the main loop for
  // each one. The caller holds ANom's lock, so a socket file still there
  // is an ended holder's and is replaced. False, with the reason in
  // ARaison, when the point cannot be opened.
  bool Ouvrir(const Chaine& ANom, std::function<void()> ASurAppel, Chaine& ARaison);
  // Stops listening and removes the socket file; requests under way are
  // dropped.
  void Fermer();
  bool Ouvert() const;

  // A later copy: sends the request to the point of ANom without waiting
  // for the holder; false when no point of this user listens there.
  static bool Appeler(const Chaine& ANom);
  // The socket file of ANom; empty when the folder's path leaves no room
  // for it.
  static Chaine CheminPoint(const Chaine& ANom);

  // The listening state, shared with the handlers still queued on the
  // main loop (opaque outside the unit).
  struct TEtat;

 private:
  std::shared_ptr<TEtat> FEtat;
};
