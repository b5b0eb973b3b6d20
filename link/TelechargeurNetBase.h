#pragma once
// The download of the published base and of the connected user's
// parameters, once the program is logged in to the main server: both come
// through the stream transfer (TransfertFlux.h) from interlocutor 1.
//
// With a base cache that holds a copy, the base request carries the copy's
// fingerprints; the main server then answers with the parts that changed
// only (FluxPartiel), from which the whole stream is rebuilt here. A rebuild
// that fails leads to exactly one more request, for the whole stream,
// without fingerprints. The base stream handed out is the base's name (a
// string), then the base file as one size-prefixed block (int32 count, the
// bytes), as the base reads an agglomerated stream.
//
// The connection's logged-in state creates one TTelechargeurNetBaseServeurPublie
// with the cache found in the extension registry (may be nil) and the base
// identifier of the server's host record; the client data module calls
// Telecharger with the connected user's kind and idents. Main thread only.
#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/ObjetInterfacable.h"
#include "link/InfosFluxNetBase.h"

class IGestionCacheNetBase;
class IProgression;
class TStream;

class ITelechargeurNetBase : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{4F310230-3ED1-4CA8-B6CC-03D84D82C255}"_guid;
  // The caller owns both streams, positioned at 0; AMessage stays empty. A
  // failure of the transfer raises; no stream is handed out then.
  virtual void Telecharger(IProgression* AProgression, uint8_t AGenreUtilisateur, uint32_t AIdentUtilisateur,
                           uint32_t AIdentEtendu, std::unique_ptr<TStream>& AFluxBase,
                           std::unique_ptr<TStream>& AFluxParametres, Chaine& AMessage) = 0;

 protected:
  ~ITelechargeurNetBase() = default;
};

class TTelechargeurNetBaseServeurPublie : public TObjetInterfacable, public ITelechargeurNetBase {
  MK_CLASSE(TTelechargeurNetBaseServeurPublie);

 public:
  // Freed when unreferenced. ACache nil: no cache.
  TTelechargeurNetBaseServeurPublie(const IPtr<IGestionCacheNetBase>& ACache, const Chaine& AIdentifiantBase,
                                    const std::vector<Chaine>& ANoms);
  ~TTelechargeurNetBaseServeurPublie() override;

  void Telecharger(IProgression* AProgression, uint8_t AGenreUtilisateur, uint32_t AIdentUtilisateur,
                   uint32_t AIdentEtendu, std::unique_ptr<TStream>& AFluxBase,
                   std::unique_ptr<TStream>& AFluxParametres, Chaine& AMessage) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  IPtr<IGestionCacheNetBase> FCache;
  Chaine FIdentifiantBase;
  std::vector<Chaine> FNoms;
};

class TUtilitairesTransfertBase {
 public:
  // The server's interlocutor, and the option of every transfer.
  static constexpr int32_t cInterlocuteurServeur = 1;

  // RecupererBase, then RecupererParametresUtilisateur (published base, no
  // identifier); both streams at position 0.
  static void RecupererBaseEtParametresUtilisateur(IProgression* AProgression, IGestionCacheNetBase* ACache,
                                                   const Chaine& AIdentifiantBase, const std::vector<Chaine>& ANoms,
                                                   uint8_t AGenreUtilisateur, uint32_t AIdentUtilisateur,
                                                   uint32_t AIdentEtendu, std::unique_ptr<TStream>& AFluxBase,
                                                   std::unique_ptr<TStream>& AFluxParametres);
  // The base stream, through the cache when it has a copy.
  static void RecupererBase(IProgression* AProgression, IGestionCacheNetBase* ACache, const Chaine& AIdentifiantBase,
                            const std::vector<Chaine>& ANoms, std::unique_ptr<TStream>& AFlux);
  // The bytes received for the user's parameters.
  static void RecupererParametresUtilisateur(IProgression* AProgression, uint8_t AGenreUtilisateur,
                                             uint32_t AIdentUtilisateur, uint32_t AIdentEtendu,
                                             TypeGenreBaseDemandee AGenreBaseDemandee, const Chaine& AIdentifiantBase,
                                             std::unique_ptr<TStream>& AFlux);
};
