#pragma once
// The messages of a browser driven by its DevTools protocol on a pipe: JSON
// objects, each followed by one NUL byte. They come from another program and
// are read as outside input: a message is at most kTailleMaxMessageDevTools
// bytes (a longer one is skipped up to its NUL and reported), one that is no
// JSON object is reported and skipped; the reader never raises.
//
// Also the numbers of the browser's network errors, which the protocol gives
// by name only ("net::ERR_CONNECTION_REFUSED").
#include <cstddef>
#include <cstdint>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "platform/Ressources.h"

inline constexpr size_t kTailleMaxMessageDevTools = 8 * 1024 * 1024;

class TLecteurMessagesDevTools {
 public:
  using TSurMessage = std::function<void(const nlohmann::json& AMessage)>;
  // AErreur: the reason, in French, for the user's log.
  using TSurErreur = std::function<void(const std::string& AErreur)>;

  TLecteurMessagesDevTools(TSurMessage ASurMessage, TSurErreur ASurErreur);

  // Takes the next bytes of the stream; every message they complete goes
  // to the message handler, in order, every bad one to the error handler.
  void Ajouter(std::string_view AOctets);
  // Bytes of the message still incomplete (what the end of a stream would
  // leave unread).
  size_t OctetsEnAttente() const { return FEnCours.size(); }

 private:
  void Traiter(std::string_view AMessage);
  TSurMessage FSurMessage;
  TSurErreur FSurErreur;
  std::string FEnCours;
  // The current message went past the bound: its bytes are dropped until
  // its NUL.
  bool FTropLong = false;
};

// Writes AMessage (an object) as one message of the protocol: its JSON text
// and the NUL.
std::string MessageDevTools(const nlohmann::json& AMessage);

// The number of the browser's network error named ANom ("net::ERR_ABORTED"
// or "ERR_ABORTED"): -3; 0 for a name the table does not know.
int32_t CodeErreurReseauNavigateur(std::string_view ANom);

// The texts of the browser's pilot (PiloteDevTools.h, NavigateurChromium.h),
// kept with its reader rather than with the platform's common texts, which
// most of the program includes.
extern const TResourceString rsDevToolsMessageTropLong;
extern const TResourceString rsDevToolsMessageIllisible;
extern const TResourceString rsDevToolsReponseErreur;
