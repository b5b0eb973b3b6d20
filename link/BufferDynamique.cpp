#include "link/BufferDynamique.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace {

TypeBufferAvecEntete* NouvellePieceBuffer(int32_t ATaille) {
  void* memoire = ::operator new(sizeof(TypeBufferAvecEntete) + static_cast<size_t>(ATaille));
  return new (memoire) TypeBufferAvecEntete{nullptr, ATaille};
}

void LibererPieceBuffer(TypeBufferAvecEntete* APiece) { ::operator delete(APiece); }

constexpr int32_t cTailleMorceauEcriture = 1024;

}  // namespace

TBufferDynamique::TBufferDynamique(int32_t /*ATailleIndicative*/) {}

TBufferDynamique::~TBufferDynamique() { Clear(); }

void TBufferDynamique::AddRef() { ++FRefCount; }

void TBufferDynamique::ReleaseRef() {
  if (--FRefCount == 0) delete this;
}

void TBufferDynamique::Ajouter(TypeBufferAvecEntete* APiece) {
  APiece->Suivant = nullptr;
  if (FDernier != nullptr) {
    FDernier->Suivant = APiece;
  } else {
    FSauvePremier = APiece;
  }
  FDernier = APiece;
  if (FPremier == nullptr) {
    FPremier = APiece;
    FSrc = 0;
  }
  FDisponible += static_cast<uint64_t>(APiece->Taille);
}

bool TBufferDynamique::Put(const void* ABytes, int32_t ACount) {
  if (ACount < 0) return false;
  if (ACount == 0) return true;
  TypeBufferAvecEntete* piece = NouvellePieceBuffer(ACount);
  std::memcpy(piece->Octets(), ABytes, static_cast<size_t>(ACount));
  Ajouter(piece);
  return true;
}

bool TBufferDynamique::Get(void* ABuffer, int32_t ACount) {
  if (ACount < 0 || FDisponible < static_cast<uint64_t>(ACount)) return false;
  auto* destination = static_cast<uint8_t*>(ABuffer);
  int32_t reste = ACount;
  while (reste > 0) {
    // The available count guarantees a next piece whenever this one is read.
    if (FSrc == static_cast<uint32_t>(FPremier->Taille)) {
      FPremier = FPremier->Suivant;
      FSrc = 0;
      continue;
    }
    const int32_t morceau = std::min<int32_t>(reste, FPremier->Taille - static_cast<int32_t>(FSrc));
    std::memcpy(destination, FPremier->Octets() + FSrc, static_cast<size_t>(morceau));
    destination += morceau;
    FSrc += static_cast<uint32_t>(morceau);
    reste -= morceau;
  }
  FDisponible -= static_cast<uint64_t>(ACount);
  if (Sauvegarde()) {
    FLuDepuisSauvegarde += static_cast<uint64_t>(ACount);
  } else {
    LibererPiecesLues();
  }
  return true;
}

void TBufferDynamique::LibererPiecesLues() {
  while (FSauvePremier != nullptr && FSauvePremier != FPremier) {
    TypeBufferAvecEntete* piece = FSauvePremier;
    FSauvePremier = piece->Suivant;
    LibererPieceBuffer(piece);
  }
  while (FPremier != nullptr && FSrc == static_cast<uint32_t>(FPremier->Taille)) {
    TypeBufferAvecEntete* piece = FPremier;
    FPremier = piece->Suivant;
    FSrc = 0;
    FSauvePremier = FPremier;
    LibererPieceBuffer(piece);
  }
  if (FSauvePremier == nullptr) {
    FPremier = nullptr;
    FDernier = nullptr;
    FSrc = 0;
  }
}

void TBufferDynamique::Sauver() {
  if (Sauvegarde()) ReInitSauvegarde();
  // Without a saved position the first piece owned is the one being read.
  FSauveSrc = static_cast<int32_t>(FSrc);
  FLuDepuisSauvegarde = 0;
}

void TBufferDynamique::Restaurer() {
  if (!Sauvegarde()) return;
  FPremier = FSauvePremier;
  FSrc = static_cast<uint32_t>(FSauveSrc);
  FDisponible += FLuDepuisSauvegarde;
  FLuDepuisSauvegarde = 0;
  FSauveSrc = -1;
}

void TBufferDynamique::ReInitSauvegarde() {
  FSauveSrc = -1;
  FLuDepuisSauvegarde = 0;
  LibererPiecesLues();
}

void TBufferDynamique::Clear() {
  while (FSauvePremier != nullptr) {
    TypeBufferAvecEntete* piece = FSauvePremier;
    FSauvePremier = piece->Suivant;
    LibererPieceBuffer(piece);
  }
  FPremier = nullptr;
  FDernier = nullptr;
  FSauveSrc = -1;
  FSrc = 0;
  FDisponible = 0;
  FLuDepuisSauvegarde = 0;
}

bool TBufferDynamique::LireSocket(ISocketFlux& ASocket) {
  const int32_t attendus = ASocket.ReceiveLength();
  if (attendus <= 0) return false;
  TypeBufferAvecEntete* piece = NouvellePieceBuffer(attendus);
  int32_t recus = 0;
  try {
    recus = ASocket.ReceiveBuf(piece->Octets(), attendus);
  } catch (...) {
    // Not swallowed: the piece is freed and the socket's error goes on.
    LibererPieceBuffer(piece);
    throw;
  }
  if (recus <= 0) {
    LibererPieceBuffer(piece);
    return true;
  }
  piece->Taille = std::min(recus, attendus);
  Ajouter(piece);
  return true;
}

bool TBufferDynamique::EcrireSocket(ISocketFlux& ASocket) {
  uint8_t morceau[cTailleMorceauEcriture];
  while (FDisponible > 0) {
    Sauver();
    const auto taille = static_cast<int32_t>(std::min<uint64_t>(FDisponible, cTailleMorceauEcriture));
    Get(morceau, taille);
    int32_t envoyes = 0;
    try {
      envoyes = ASocket.SendBuf(morceau, taille);
    } catch (...) {
      // Not swallowed: the bytes stay queued and the socket's error goes on.
      Restaurer();
      throw;
    }
    if (envoyes >= taille) {
      ReInitSauvegarde();
      continue;
    }
    Restaurer();
    if (envoyes > 0) {
      // Exactly what the socket took is consumed; the rest waits.
      Get(morceau, envoyes);
    }
    break;
  }
  return true;
}
