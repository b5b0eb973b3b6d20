#pragma once
// The interface of a base's external-file cache, through which the link hands
// it the main server's replies to its download requests. The HTTP server's
// base answers it; the link finds it on the base of the reply's rank.
// Main thread only.
#include <cstdint>

#include "foundation/Interface.h"
#include "platform/Texte.h"
#include "tables/communication/ResultatFichierExterne.h"

class TFluxSerialisable;

class IGestionnaireCacheFichiersExternes : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{F621DE06-3C13-4CC2-B046-EB62A825036A}"_guid;
  // A reply of the main server to a download request: a piece of the file of
  // ident AIdentFichier for the session AGuidSession.
  virtual void ArriveeFlux(uint32_t AIdentFichier, const Chaine& AGuidSession,
                           TypeCompteRenduActionFichierExterne ACompteRendu, TFluxSerialisable* AFlux) = 0;
  virtual void ChangerPriorite(uint32_t AFichier, uint32_t APriorite) = 0;
  // True when the cache has a journal.
  virtual bool JournalActif() = 0;
  virtual void AfficherJournal() = 0;

 protected:
  ~IGestionnaireCacheFichiersExternes() = default;
};
