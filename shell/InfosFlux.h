#pragma once
// The descriptions sent ahead of a stream moved in pieces between this
// program and the main server (link/TransfertFlux.h): what the stream is, and
// whether it travels unchanged or zlib-compressed. Each description gives the
// texts of the progress display of its transfer.
//
// - TInfosFlux: the base; its one Boolean (SansCompression) says the stream
//   travels unchanged. Every description of this program passes False.
// - TInfosExploitationFluxNetBase: the description of a transferred base,
//   with a list of texts and a second Boolean.
//
// Forms (complete format): TInfosFlux writes its Boolean; the base
// description appends an int32 count, the strings, then its Boolean. Both
// classes are declared for reading by name by DeclarerInfosFlux().
#include <vector>

#include "foundation/ObjetSerialisable.h"
#include "platform/Boolean.h"
#include "platform/Texte.h"

class TInfosFlux : public TObjetSerialisable {
  MK_OBJET_SERIALISABLE(TInfosFlux, TObjetSerialisable);

 public:
  // The virtual constructor: compressed.
  explicit TInfosFlux(bool ALiberationAuto = false);
  TInfosFlux(bool ALiberationAuto, bool ASansCompression);

  void Serialiser(IFormatter* AFormatter, const TFSComplet* AFormat) override;
  void Deserialiser(IFormatter* AFormatter, const TFSComplet* AFormat) override;

  // "Initialisation du transfert ...", shown while the transfer is prepared.
  virtual void GetTexteInitialisation(Chaine& ATexte);
  // "Transfert en cours ...", shown during the transfer.
  virtual void GetTexteTransfert(Chaine& ATexte);

  bool SansCompression() const { return FDrapeau; }
  void SetSansCompression(bool AValeur) { FDrapeau = AValeur; }

 protected:
  Boolean FDrapeau;
};

class TInfosExploitationFluxNetBase : public TInfosFlux {
  MK_OBJET_SERIALISABLE(TInfosExploitationFluxNetBase, TInfosFlux);

 public:
  explicit TInfosExploitationFluxNetBase(bool ALiberationAuto = false);
  TInfosExploitationFluxNetBase(bool ALiberationAuto, const std::vector<Chaine>& AInformations);
  ~TInfosExploitationFluxNetBase() override;

  // A count beyond the bytes left raises EReadError before anything is
  // allocated; nothing of a failed read is kept.
  void Serialiser(IFormatter* AFormatter, const TFSComplet* AFormat) override;
  void Deserialiser(IFormatter* AFormatter, const TFSComplet* AFormat) override;
  // "Transfert de la base en cours ...".
  void GetTexteTransfert(Chaine& ATexte) override;

  const std::vector<Chaine>& Informations() const { return FInformations; }
  bool DrapeauExploitation() const { return FDrapeauExploitation; }
  void SetDrapeauExploitation(bool AValeur) { FDrapeauExploitation = AValeur; }

 private:
  std::vector<Chaine> FInformations;
  Boolean FDrapeauExploitation;
};

namespace InfosFlux {
// The texts of the progress display, shared by the link's descriptions.
Chaine TexteTransfertBase();
// Declares both classes for reading by name. Called at start.
void DeclarerInfosFlux();
}  // namespace InfosFlux
