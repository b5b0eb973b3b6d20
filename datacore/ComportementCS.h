#pragma once
// Order behaviours: how an order travels when it is sent. Synchronously (the
// sender waits for the reply and gets the result), asynchronously (the
// sender does not wait; a reply, if any, is handled when it arrives) or
// locally (the order runs in place, without the link). A behaviour is a
// class used only as a class: its reference is the address of its one
// constant instance (TComportementSynchrone::Classe(), ...), compared by
// identity. The network behaviours hand the order to the interlocutor,
// which alone knows the transport (the link's network interlocutors
// implement IComportementSynchrone and IComportementAsynchrone).
//
// Refusals are error results, never exceptions: a network behaviour given
// an interlocutor that cannot carry it answers "Le comportement client
// serveur %s n'est pas implémenté par la classe" (the behaviour's class
// name); the local behaviour given an object that is not an order answers
// "L'objet de classe %s n'est pas un TOrdreReseau". A nil interlocutor with
// a network behaviour gives a nil result, nothing sent.
//
// Main thread only.
#include <cstdint>

#include "datacore/OrdreReseau.h"

class IComportementCS : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{20593DB3-1AF9-4FE4-AC56-FB9192AE07CC}"_guid;

 protected:
  ~IComportementCS() = default;
};

class IComportementSynchrone : public virtual IComportementCS {
 public:
  static constexpr TGUID IID = "{7DFCD295-69F7-413C-A749-F40B032DD515}"_guid;
  virtual void EnvoyerSynchrone(TOrdreReseau* AOrdre, int32_t AAutorisationsSpeciales, IPtr<IResultat>& AResultat) = 0;

 protected:
  ~IComportementSynchrone() = default;
};

class IComportementAsynchrone : public virtual IComportementCS {
 public:
  static constexpr TGUID IID = "{388673CF-ED07-45BF-86DC-C84AA95543FA}"_guid;
  virtual void EnvoyerAsynchrone(TOrdreReseau* AOrdre, int32_t AAutorisationsSpeciales,
                                 IPtr<IResultat>& AResultat) = 0;

 protected:
  ~IComportementAsynchrone() = default;
};

class TComportementCS : public TObjetInterfacable {
  MK_CLASSE(TComportementCS);

 public:
  // Sends AOrdre (any object) through AInterlocuteur; the special
  // authorisations travel unchanged into the order envelope.
  virtual void Envoyer(TObject* AOrdre, IInterlocuteur* AInterlocuteur, int32_t AAutorisationsSpeciales,
                       IPtr<IResultat>& AResultat) const = 0;

 protected:
  TComportementCS() = default;
};

class TComportementSynchrone : public TComportementCS {
  MK_CLASSE(TComportementSynchrone);

 public:
  static const TComportementSynchrone* Classe();
  void Envoyer(TObject* AOrdre, IInterlocuteur* AInterlocuteur, int32_t AAutorisationsSpeciales,
               IPtr<IResultat>& AResultat) const override;

 protected:
  TComportementSynchrone() = default;
};

class TComportementAsynchrone : public TComportementCS {
  MK_CLASSE(TComportementAsynchrone);

 public:
  static const TComportementAsynchrone* Classe();
  void Envoyer(TObject* AOrdre, IInterlocuteur* AInterlocuteur, int32_t AAutorisationsSpeciales,
               IPtr<IResultat>& AResultat) const override;

 protected:
  TComportementAsynchrone() = default;
};

// The interlocutor is not used; the special authorisations are ignored.
class TComportementLocal : public TComportementCS {
  MK_CLASSE(TComportementLocal);

 public:
  static const TComportementLocal* Classe();
  void Envoyer(TObject* AOrdre, IInterlocuteur* AInterlocuteur, int32_t AAutorisationsSpeciales,
               IPtr<IResultat>& AResultat) const override;

 protected:
  TComportementLocal() = default;
};
