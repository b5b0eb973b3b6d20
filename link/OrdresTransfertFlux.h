#pragma once
// The five orders of a stream transfer (link/format-transfert-flux.md): the
// party that wants a stream sends its description and gets an identifier and
// a size, then asks for (or sends) the stream piece by piece at explicit
// positions, and signals the end with a success flag. Each order is sent
// synchronously whatever the behaviour that sends it.
//
// Their own fields follow the common part of every order: in the request
// after the reply-awaited byte, in the reply after ResultatTraiter. Positions
// and piece sizes travel as uint32, stream sizes as int64.
//
// Executing them is the main server's role: Traiter hands the fields to the
// IGestionnaireTransfertFlux registered in the extension registry, and
// raises Exception "Erreur interne : Pas de gestionnaire de transfert de
// flux" when there is none (this program registers none; the simulated main
// server does). Main thread only.
#include <cstdint>
#include <vector>

#include "datacore/OrdreReseau.h"

class TInfosFlux;

// The identifier and size of a transfer.
struct TypeInfosTransfertFlux {
  uint32_t Ident = 0;
  // As the stream travels (compressed size when compressed).
  int64_t Taille = 0;
};

// The side that serves streams. AConnexion: the sender's connection.
class IGestionnaireTransfertFlux : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{FDBEB8D4-81BA-421D-B91F-C1B9A3273B45}"_guid;
  // A stream to send: its identifier, its size and the server's description.
  virtual uint32_t DemanderInfosFlux(int32_t AConnexion, TInfosFlux* AInfos, int64_t& ATaille,
                                     IPtr<IInterface>& AInfosReponse) = 0;
  // ATaille bytes at APosition (fewer at the end).
  virtual void DemanderFlux(uint32_t AIdent, uint32_t APosition, uint32_t ATaille, std::vector<uint8_t>& ADonnees) = 0;
  // A stream to receive, of ATaille bytes: its identifier.
  virtual uint32_t EnvoyerInfosFlux(int32_t AConnexion, TInfosFlux* AInfos, int64_t ATaille) = 0;
  virtual void EnvoyerFlux(uint32_t AIdent, uint32_t APosition, const std::vector<uint8_t>& ADonnees) = 0;
  virtual void SignalerTransfertFluxTermine(uint32_t AIdent, bool ASucces) = 0;

 protected:
  ~IGestionnaireTransfertFlux() = default;
};

// What the five orders share: sent synchronously, executed by the
// registered manager.
class TCommandeTransfertFlux : public TCommandeReseau {
  MK_SERIALIZABLE(TCommandeTransfertFlux, TCommandeReseau);

 public:
  explicit TCommandeTransfertFlux(bool ALiberationAuto = false);
  explicit TCommandeTransfertFlux(IInterlocuteur* AInterlocuteur);

 protected:
  // The registered manager; raises when there is none.
  static IPtr<IGestionnaireTransfertFlux> Gestionnaire();
};

class TCommandeDemanderInfosFlux : public TCommandeTransfertFlux {
  MK_SERIALIZABLE(TCommandeDemanderInfosFlux, TCommandeTransfertFlux);

 public:
  using TCommandeTransfertFlux::TCommandeTransfertFlux;
  void EcrireRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void LireRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void EcrireReponse(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void LireReponse(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void Traiter(IPtr<IResultat>& AResultat) override;

  // Request: a TInfosFlux descendant (anything else read raises EInvalidCast).
  IPtr<IInterface> Infos;
  // Reply.
  uint32_t IdentTransfert = 0;
  int64_t Taille = 0;
  IPtr<IInterface> InfosReponse;
};

class TCommandeDemanderFlux : public TCommandeTransfertFlux {
  MK_SERIALIZABLE(TCommandeDemanderFlux, TCommandeTransfertFlux);

 public:
  using TCommandeTransfertFlux::TCommandeTransfertFlux;
  void EcrireRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void LireRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  // Taille, then Taille raw bytes; a count beyond the bytes present raises
  // EReadError before anything is allocated.
  void EcrireReponse(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void LireReponse(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void Traiter(IPtr<IResultat>& AResultat) override;

  // Request.
  uint32_t IdentTransfert = 0;
  uint32_t Position = 0;
  uint32_t TailleDemandee = 0;
  // Reply: its size is the reply's Taille.
  std::vector<uint8_t> Donnees;
};

class TCommandeEnvoyerInfosFlux : public TCommandeTransfertFlux {
  MK_SERIALIZABLE(TCommandeEnvoyerInfosFlux, TCommandeTransfertFlux);

 public:
  using TCommandeTransfertFlux::TCommandeTransfertFlux;
  void EcrireRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void LireRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void EcrireReponse(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void LireReponse(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void Traiter(IPtr<IResultat>& AResultat) override;

  // Request.
  IPtr<IInterface> Infos;
  int64_t Taille = 0;
  // Reply.
  uint32_t IdentTransfert = 0;
};

class TCommandeEnvoyerFlux : public TCommandeTransfertFlux {
  MK_SERIALIZABLE(TCommandeEnvoyerFlux, TCommandeTransfertFlux);

 public:
  using TCommandeTransfertFlux::TCommandeTransfertFlux;
  // IdentTransfert, Position, Taille, then Taille raw bytes (checked as in
  // the reply of TCommandeDemanderFlux).
  void EcrireRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void LireRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void Traiter(IPtr<IResultat>& AResultat) override;

  uint32_t IdentTransfert = 0;
  uint32_t Position = 0;
  std::vector<uint8_t> Donnees;
};

class TCommandeSignalerTransfertFluxTermine : public TCommandeTransfertFlux {
  MK_SERIALIZABLE(TCommandeSignalerTransfertFluxTermine, TCommandeTransfertFlux);

 public:
  using TCommandeTransfertFlux::TCommandeTransfertFlux;
  void EcrireRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void LireRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  // The manager receives the flag as it came: a failed transfer is never
  // reported to it as a success.
  void Traiter(IPtr<IResultat>& AResultat) override;

  uint32_t IdentTransfert = 0;
  bool Succes = false;
};

namespace OrdresTransfertFlux {
// Declares the five orders for reading by name. Called at start.
void DeclarerOrdresTransfertFlux();
}  // namespace OrdresTransfertFlux
