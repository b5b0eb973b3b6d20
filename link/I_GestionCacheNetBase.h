#pragma once
// The local cache of the published base's stream, registered in the
// extension registry when the program has one. It keeps an enciphered and
// compressed copy of the last base loaded, one file per base identifier and
// user kind; the next download sends the fingerprints of the copy's parts and
// rebuilds the whole stream from the copy and the parts that changed. Every
// failure in it only means a full download. The server's base instanciator
// hands it every base it creates. Main thread only.
#include <memory>
#include <vector>

#include "foundation/Interface.h"
#include "platform/Texte.h"

class IProgression;
class TBinaryFormatter;
class TNetBase;
class TSqueletteNetFichier;

class IGestionCacheNetBase : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{CD14FF61-FE97-40BB-A1E3-F0A3C7102417}"_guid;
  // True when a usable copy exists for AIdentifiant and the connected user's
  // kind: its fingerprints, its skeleton and a reader over it. False (the
  // three cleared) for anything else.
  virtual bool RecupererEmpreintes(const Chaine& AIdentifiant, std::vector<uint8_t>& AEmpreintes,
                                   std::unique_ptr<TSqueletteNetFichier>& ASquelette,
                                   std::unique_ptr<TBinaryFormatter>& ALecteur) = 0;
  // The whole base-file bytes rebuilt from the parts received and the copy;
  // empty when anything fails.
  virtual void ReconstituerFlux(const std::vector<uint8_t>& ARecus, TBinaryFormatter* ALecteur,
                                const TSqueletteNetFichier& ASquelette, std::vector<uint8_t>& AComplet) = 0;
  // The cache follows the base's events.
  virtual void SurveillerBase(TNetBase* ANetBase) = 0;
  // Writes the base's copy; every failure is swallowed.
  virtual void EcrireCache(TNetBase* ANetBase, IProgression* AProgression) = 0;
  // The cache path for the base's identifier and the connected user's kind.
  virtual void NomFichierCache(TNetBase* ANetBase, Chaine& AChemin) = 0;

 protected:
  ~IGestionCacheNetBase() = default;
};
