#pragma once
// Network orders: objects that one side builds and sends and that the other
// side rebuilds from their class name and executes; when the sender waits,
// the receiver sends the same order back in its reply form, carrying the
// result. Everything exchanged with the main server above single messages is
// an order: change commands and their batches, remote calls, stream
// transfers, the exception that travels back in place of a reply.
//
// An order's parameters are its published properties (Serializable.h), base
// class first; parameter 0 of every order is ResultatTraiter. Byte forms:
// datacore/format-ordres.md.
//
// - TOrdreReseau: the base, with the request and reply forms, local
//   execution (TraiterLocalement) and sending (Envoyer) through a behaviour
//   (ComportementCS.h) and an interlocutor (InterlocuteurOrdres.h);
// - TCommandeReseau: an order whose sender expects no reply;
// - TRequeteReseau: an order that may address a base, run in place when that
//   base executes locally.
//
// An order is owned by whoever built or read it: the sender frees it after
// Envoyer, the receiver after handling it. Each class that can be received
// is declared at start (T::GetMetaInfoClasse()). Main thread only.
#include <cstdint>
#include <vector>

#include "foundation/I_Resultat.h"
#include "foundation/Serializable.h"
#include "platform/TypeInfo.h"
#include "shell/Interlocuteur.h"

MK_TYPEINFO_INTERFACE(IResultat);

class IBaseDeDonnees;
class IContexteSerialisation;
class TComportementCS;
// A behaviour, as a class reference: the address of its one constant
// instance (ComportementCS.h); nil for none.
using TypeClasseComportement = const TComportementCS*;

// Execution in place, without the link.
class IComportementLocal : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{D4A736C3-9CA5-40F0-BB6F-EA60C24C86EF}"_guid;
  virtual void TraiterLocalement(IPtr<IResultat>& AResultat) = 0;

 protected:
  ~IComportementLocal() = default;
};

class TOrdreReseau : public TSerializable, public IComportementLocal, public IFSModeRequete, public IFSModeReponse {
  MK_SERIALIZABLE(TOrdreReseau, TSerializable);

 public:
  // The virtual constructor: a reply is expected.
  explicit TOrdreReseau(bool ALiberationAuto = false);
  // An order ready to be sent through AInterlocuteur (kept), owned by its
  // creator.
  explicit TOrdreReseau(IInterlocuteur* AInterlocuteur);

  // ---- the order's own operations

  // Executes the order on the receiving side. Every concrete order class
  // gives its own: here it raises the abstract-method error.
  virtual void Traiter(IPtr<IResultat>& AResultat);
  // Whether the parameter at APosition belongs to the request (default:
  // every position but 0) or to the reply (default: position 0 only);
  // AFormat may be replaced for that parameter.
  virtual bool EstParametreRequete(int32_t APosition, TypeClasseFormatSerialisation& AFormat);
  virtual bool EstParametreReponse(int32_t APosition, TypeClasseFormatSerialisation& AFormat);
  // Request form: the reply-awaited byte, then the request parameters in
  // order. Reply form: the reply parameters in order. Descendants append
  // their own fields after calling these.
  virtual void EcrireRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat);
  virtual void LireRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat);
  virtual void EcrireReponse(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat);
  virtual void LireReponse(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat);
  // Around Traiter; empty here.
  virtual void AvantTraitement();
  virtual void ApresTraitement();
  // Sends the order: with ABehaviour, else with the interlocutor's default
  // behaviour, else not at all (nil result). ReponseAttendue holds, for the
  // time of the call, AvecReponse or whether the behaviour is synchronous,
  // and gets its value back afterwards, also when an exception passes. The
  // local behaviour executes the order here; the others hand it to the
  // interlocutor.
  virtual void Envoyer(TypeClasseComportement AComportement, int32_t AAutorisationsSpeciales,
                       IPtr<IResultat>& AResultat);
  // Handles the object decoded from the reply of an asynchronous order: nil
  // result, nothing else here.
  virtual void TraiterReponse(IPtr<IResultat>& AResultat);

  // AvantTraitement, Traiter, ResultatTraiter := the result, ApresTraitement.
  // An exception from Traiter passes at once (no result kept, no
  // ApresTraitement).
  void TraiterLocalement(IPtr<IResultat>& AResultat) override;

  // IFSModeRequete and IFSModeReponse: EcrireRequete ... LireReponse.
  void Serialiser(IFormatter* AFormatter, const TFSModeRequete* AFormat) override;
  void Deserialiser(IFormatter* AFormatter, const TFSModeRequete* AFormat) override;
  void Serialiser(IFormatter* AFormatter, const TFSModeReponse* AFormat) override;
  void Deserialiser(IFormatter* AFormatter, const TFSModeReponse* AFormat) override;
  using TSerializable::Deserialiser;
  using TSerializable::Serialiser;

  // ---- fields

  IPtr<IResultat> GetResultatTraiter();
  void SetResultatTraiter(const IPtr<IResultat>& AResultat);
  // The party the order is sent through; on the receiving side, the local
  // interlocutor whose identifier the sender put in the envelope.
  const IPtr<IInterlocuteur>& GetInterlocuteur() const { return FInterlocuteur; }
  void SetInterlocuteur(IInterlocuteur* AInterlocuteur);
  // On the receiving side, the sender's connection, to which the reply goes.
  int32_t ConnexionEmetteur() const { return FConnexionEmetteur; }
  void SetConnexionEmetteur(int32_t AConnexion) { FConnexionEmetteur = AConnexion; }
  bool AvecReponse() const { return FAvecReponse; }
  bool ReponseAttendue() const { return FReponseAttendue; }
  void SetReponseAttendue(bool AValeur) { FReponseAttendue = AValeur; }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

  IPtr<IInterlocuteur> FInterlocuteur;
  int32_t FConnexionEmetteur = 0;
  bool FAvecReponse = true;
  bool FReponseAttendue = false;
};

class TCommandeReseau : public TOrdreReseau {
  MK_SERIALIZABLE(TCommandeReseau, TOrdreReseau);

 public:
  // No reply expected.
  explicit TCommandeReseau(bool ALiberationAuto = false);
  explicit TCommandeReseau(IInterlocuteur* AInterlocuteur);
};

class TRequeteReseau : public TOrdreReseau {
  MK_SERIALIZABLE(TRequeteReseau, TOrdreReseau);

 public:
  using TOrdreReseau::TOrdreReseau;

  // Without a behaviour given, a request whose base executes locally runs
  // in place.
  void Envoyer(TypeClasseComportement AComportement, int32_t AAutorisationsSpeciales,
               IPtr<IResultat>& AResultat) override;
  // The base the request addresses; nil here.
  virtual void BaseDeDonnees(IPtr<IBaseDeDonnees>& ABase);
};

// An order's bytes as they travel in an envelope, with the serialisation
// context of the interlocutor whose orders they are.
namespace FormesOrdre {
// AInterlocuteur's context; nil without interlocutor or context.
IPtr<IContexteSerialisation> Contexte(IInterlocuteur* AInterlocuteur);
// AOrdre written as an object in AFormat, with its interlocutor's context.
std::vector<uint8_t> Ecrire(TOrdreReseau* AOrdre, TypeClasseFormatSerialisation AFormat);
// One object read from the ATaille bytes of ADonnees in AFormat, with
// AInterlocuteur's context, by LireObjet's rules (OutilsSerialisation.h).
void Lire(const uint8_t* ADonnees, uint32_t ATaille, TypeClasseFormatSerialisation AFormat,
          IInterlocuteur* AInterlocuteur, IPtr<IInterface>& AObjet);
}  // namespace FormesOrdre

// Declares the order base classes, the composite commands, the
// notifications and the base-unloading command, so that they are rebuilt
// by name when received. Called once at start.
void DeclarerOrdresReseau();
