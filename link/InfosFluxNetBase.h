#pragma once
// The descriptions of the two streams this program downloads after its
// login (link/format-transfert-flux.md):
// - TInfosProductionFluxNetBase: the request for the published base, with
//   the fingerprints of the cached copy (none without one) and a list of
//   names (empty in this program);
// - TInfosFluxNetBaseProduit: the main server's description of the base
//   stream it sends: the base's name, and whether the stream holds only the
//   parts that changed against the fingerprints sent;
// - TInfosFluxParametresUtilisateur: the request for the connected user's
//   parameters; its form has no TInfosFlux part, yet its stream travels
//   compressed like the others.
// All are created compressed, freed when unreferenced, and declared for
// reading by name by DeclarerInfosFluxNetBase().
#include <cstdint>
#include <vector>

#include "link/TypesReseau.h"
#include "shell/InfosFlux.h"

class TInfosProductionFluxNetBase : public TInfosFlux {
  MK_OBJET_SERIALISABLE(TInfosProductionFluxNetBase, TInfosFlux);

 public:
  explicit TInfosProductionFluxNetBase(bool ALiberationAuto = true);
  TInfosProductionFluxNetBase(const std::vector<uint8_t>& AEmpreintes, const std::vector<Chaine>& ANoms);

  // The Boolean, int32 N, the N fingerprint bytes only when N > 0, int32 M,
  // M strings. Counts are checked against the bytes left before anything is
  // allocated.
  void Serialiser(IFormatter* AFormatter, const TFSComplet* AFormat) override;
  void Deserialiser(IFormatter* AFormatter, const TFSComplet* AFormat) override;
  // "Transfert de la base en cours ...".
  void GetTexteTransfert(Chaine& ATexte) override;

  std::vector<uint8_t> Empreintes;
  std::vector<Chaine> Noms;
};

class TInfosFluxNetBaseProduit : public TInfosFlux {
  MK_OBJET_SERIALISABLE(TInfosFluxNetBaseProduit, TInfosFlux);

 public:
  explicit TInfosFluxNetBaseProduit(bool ALiberationAuto = true);
  TInfosFluxNetBaseProduit(const Chaine& ANomBase, bool AFluxPartiel);

  // The Boolean, NomBase, FluxPartiel.
  void Serialiser(IFormatter* AFormatter, const TFSComplet* AFormat) override;
  void Deserialiser(IFormatter* AFormatter, const TFSComplet* AFormat) override;

  Chaine NomBase;
  bool FluxPartiel = false;
};

class TInfosFluxParametresUtilisateur : public TInfosFlux {
  MK_OBJET_SERIALISABLE(TInfosFluxParametresUtilisateur, TInfosFlux);

 public:
  explicit TInfosFluxParametresUtilisateur(bool ALiberationAuto = true);
  TInfosFluxParametresUtilisateur(uint8_t AGenreUtilisateur, uint32_t AIdentUtilisateur, uint32_t AIdentEtendu,
                                  TypeGenreBaseDemandee AGenreBaseDemandee, const Chaine& AIdentifiantBase);

  // GenreUtilisateur (byte), IdentUtilisateur, IdentEtendu, GenreBaseDemandee
  // (uint32), IdentifiantBase; no SansCompression. A kind of base outside
  // its range raises ERangeError ("Erreur d'écriture dans le flux" or
  // "Erreur de lecture du flux").
  void Serialiser(IFormatter* AFormatter, const TFSComplet* AFormat) override;
  void Deserialiser(IFormatter* AFormatter, const TFSComplet* AFormat) override;
  // "Transfert des paramètres utilisateur en cours ...".
  void GetTexteTransfert(Chaine& ATexte) override;

  uint8_t GenreUtilisateur = 0;
  uint32_t IdentUtilisateur = 0;
  uint32_t IdentEtendu = 0;
  TypeGenreBaseDemandee GenreBaseDemandee = GBD_Nul;
  Chaine IdentifiantBase;
};

namespace InfosFluxNetBase {
// Declares the three classes (and the shell's two) for reading by name.
void DeclarerInfosFluxNetBase();
}  // namespace InfosFluxNetBase
