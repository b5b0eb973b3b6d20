#pragma once
// The stream transfer, this program's side: one byte stream of any size moved
// between this program and the main server in pieces of 64 KiB through the
// five orders of OrdresTransfertFlux.h.
//
// - IServiceTransfertFlux / TServiceTransfertFlux: one operation per order;
//   each finds the interlocutor by its number (Exception when the manager of
//   interlocutors has none), sends the order synchronously with the option
//   given (the special authorisations of the order) and returns the reply's
//   fields; a failure of the exchange, or an error result, raises.
// - IGestionnaireTransfertFluxClient / TGestionnaireTransfertFluxClient: the
//   whole transfer of one stream: description, pieces in increasing positions
//   from 0, inflating or deflating, progress, end signal (True on success,
//   False on any failure, which then reaches the caller). The progress
//   counts bytes of the stream as it travels: its title and its start and
//   end go to the IProgression given; its maximum and its position, after
//   each piece, to that object's IProgressionOctets when it has one, else
//   to the progress itself (its maximum and value, in 32 bits).
//
// What the peer announces is checked before it is trusted: a size that is
// negative, of 2^32 or more, or above TailleMaxFlux is refused before
// anything is allocated; a piece of 0 bytes or larger than asked fails the
// transfer; inflating stops at TailleMaxDecompressee.
//
// Both service objects are registered at start by DeclarerTransfertFlux() in
// the extension registry under their interfaces' GUIDs. Main thread only:
// the synchronous sends pump the loop while they wait.
#include <cstdint>
#include <vector>

#include "foundation/ObjetInterfacable.h"
#include "link/OrdresTransfertFlux.h"

class IProgression;
class TStream;

// Limits on what the main server announces.
struct TypeParametresTransfertFlux {
  // Ceiling of a stream's size as it travels.
  int64_t TailleMaxFlux = int64_t{1} << 30;
  // Ceiling of an inflated stream (the base cache's copy too).
  uint64_t TailleMaxDecompressee = uint64_t{1} << 30;
};
// The program's settings; tests lower them. Main thread only.
TypeParametresTransfertFlux& ParametresTransfertFlux();

// The byte counts of a transfer's progress: the maximum (the stream's size
// as it travels), then the position, from 0, after each piece.
class IProgressionOctets : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{03DFFABC-58A6-4BF5-90DB-D25A923CE040}"_guid;
  virtual void SetMaximum(int64_t AMaximum) = 0;
  virtual void SetPosition(int64_t APosition) = 0;

 protected:
  ~IProgressionOctets() = default;
};

class IServiceTransfertFlux : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{A4CA3E85-9D58-4B25-A956-5C212539F40F}"_guid;
  // Fills AInfosTransfert from the reply; AInfosReponse: the server's
  // description (a TInfosFlux descendant).
  virtual void DemanderInfosFlux(TInfosFlux* AInfos, int32_t AInterlocuteur, int32_t AOption,
                                 IPtr<IInterface>& AInfosReponse, TypeInfosTransfertFlux& AInfosTransfert) = 0;
  // Asks for the next piece (at most ATailleMax bytes, no more than what is
  // left of AFlux) and writes it into AFlux at its position, which advances.
  // A piece of 0 bytes or larger than asked raises.
  virtual void DemanderFlux(int32_t AInterlocuteur, int32_t AOption, uint32_t AIdentTransfert, uint32_t ATailleMax,
                            TStream* AFlux) = 0;
  // Sends the description with AInfosTransfert.Taille; fills its Ident.
  virtual void EnvoyerInfosFlux(TInfosFlux* AInfos, int32_t AInterlocuteur, int32_t AOption,
                                TypeInfosTransfertFlux& AInfosTransfert) = 0;
  // Sends the next piece read from AFlux at its position, which advances.
  virtual void EnvoyerFlux(int32_t AInterlocuteur, int32_t AOption, uint32_t AIdentTransfert, uint32_t ATailleMax,
                           TStream* AFlux) = 0;
  virtual void SignalerTransfertFluxTermine(int32_t AInterlocuteur, int32_t AOption, uint32_t AIdentTransfert,
                                            bool ASucces) = 0;

 protected:
  ~IServiceTransfertFlux() = default;
};

class IGestionnaireTransfertFluxClient : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{3B98A4FF-5DF5-4E90-BC8B-1543CADDFECE}"_guid;
  // Downloads a whole stream. AProgression may be nil.
  virtual void RecupererFlux(TInfosFlux* AInfos, int32_t AInterlocuteur, int32_t AOption, IProgression* AProgression,
                             IPtr<IInterface>& AInfosReponse, std::vector<uint8_t>& AOctets) = 0;
  // Uploads AFlux whole, from position 0.
  virtual void TransmettreFlux(TInfosFlux* AInfos, int32_t AInterlocuteur, int32_t AOption, IProgression* AProgression,
                               TStream* AFlux) = 0;

 protected:
  ~IGestionnaireTransfertFluxClient() = default;
};

class TServiceTransfertFlux : public TObjetInterfacable, public IServiceTransfertFlux {
  MK_CLASSE(TServiceTransfertFlux);

 public:
  TServiceTransfertFlux();

  void DemanderInfosFlux(TInfosFlux* AInfos, int32_t AInterlocuteur, int32_t AOption, IPtr<IInterface>& AInfosReponse,
                         TypeInfosTransfertFlux& AInfosTransfert) override;
  void DemanderFlux(int32_t AInterlocuteur, int32_t AOption, uint32_t AIdentTransfert, uint32_t ATailleMax,
                    TStream* AFlux) override;
  void EnvoyerInfosFlux(TInfosFlux* AInfos, int32_t AInterlocuteur, int32_t AOption,
                        TypeInfosTransfertFlux& AInfosTransfert) override;
  void EnvoyerFlux(int32_t AInterlocuteur, int32_t AOption, uint32_t AIdentTransfert, uint32_t ATailleMax,
                   TStream* AFlux) override;
  void SignalerTransfertFluxTermine(int32_t AInterlocuteur, int32_t AOption, uint32_t AIdentTransfert,
                                    bool ASucces) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;
};

class TGestionnaireTransfertFluxClient : public TObjetInterfacable, public IGestionnaireTransfertFluxClient {
  MK_CLASSE(TGestionnaireTransfertFluxClient);

 public:
  static constexpr uint32_t cTailleBout = 0x10000;

  // The service used is the one registered when the transfer starts.
  TGestionnaireTransfertFluxClient();

  void RecupererFlux(TInfosFlux* AInfos, int32_t AInterlocuteur, int32_t AOption, IProgression* AProgression,
                     IPtr<IInterface>& AInfosReponse, std::vector<uint8_t>& AOctets) override;
  void TransmettreFlux(TInfosFlux* AInfos, int32_t AInterlocuteur, int32_t AOption, IProgression* AProgression,
                       TStream* AFlux) override;

  uint32_t TailleBout() const { return FTailleBout; }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  uint32_t FTailleBout;
};

namespace TransfertFlux {
// The registered objects; nil when none.
IPtr<IServiceTransfertFlux> ServiceTransfertFlux();
IPtr<IGestionnaireTransfertFluxClient> GestionnaireTransfertFluxClient();
// Declares the orders and the stream descriptions for reading by name, and
// registers both service objects. Called once at start.
void DeclarerTransfertFlux();
}  // namespace TransfertFlux
