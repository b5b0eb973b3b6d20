#pragma once
// The servers the UDP discovery client has heard from: one row per sender
// address, with the identifier this client gave it (1, 2, 3... in order of
// appearance, never reused), what its host record says, its two byte queues
// and its inactivity timer. Three orders: by address (the 16 bytes compared
// as bytes; unique), by identifier (unique), and the display order (rows
// whose host record came first, then by file name ignoring case).
//
// The table owns its rows; a row releases its queues and stops its timer
// when it goes. Main thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "foundation/ChaineCourte.h"
#include "foundation/Type_ChaineCourte50.h"
#include "link/BufferDynamique.h"
#include "platform/Minuterie.h"
#include "platform/SockAddrIn.h"

struct TypeServeurIP {
  TypeServeurIP();
  ~TypeServeurIP();
  TypeServeurIP(const TypeServeurIP&) = delete;
  TypeServeurIP& operator=(const TypeServeurIP&) = delete;

  // The server's address and UDP port as its datagram came.
  TSockAddrIn Adresse{};
  int32_t IdentConnexion = 0;
  // From the host record.
  uint16_t PortTCPEcoute = 0;
  TypeChaineCourte30Ansi Host;
  TypeChaineCourte50Ansi Fichier;
  TypeChaineCourte40Ansi IdentifiantBase;
  // Emission and reception queues, each with its own count.
  TBufferDynamique* BuffersCommunication[2];
  // Kept at 0 by the discovery client.
  uint32_t ClientsConsult = 0;
  uint32_t ClientsModifs = 0;
  TypeNetVersion VersionBase;
  std::unique_ptr<TMinuterie> TimerInactivite;
  // The host record came.
  bool Visible = false;
};

class TXiServeurPresent {
 public:
  // Nil when absent.
  TypeServeurIP* TrouverParAdresse(const TSockAddrIn& AAdresse) const;
  TypeServeurIP* TrouverParIdent(int32_t AIdentConnexion) const;
  // False, the row dropped, when its address or identifier is already
  // there.
  bool Ajouter(std::unique_ptr<TypeServeurIP> AServeur);
  // Frees the row; nothing when absent.
  void Supprimer(int32_t AIdentConnexion);
  size_t NbArticles() const { return FParIdent.size(); }
  // The identifiers, by address.
  std::vector<int32_t> IdentsParAdresse() const;
  // The rows in display order.
  std::vector<const TypeServeurIP*> OrdreAffichage() const;

 private:
  std::map<int32_t, std::unique_ptr<TypeServeurIP>> FParIdent;
};
