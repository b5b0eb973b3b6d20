#pragma once
// TOrdreDeclencherException: the command that carries an exception back to
// the sender of an order in place of its reply, and raises it there. The
// receiver of an order that raised, or whose reply could not be written,
// answers it when a reply is awaited; the sender's synchronous exchange
// executes it as soon as it is read (the exception reaches the caller of
// Envoyer), an asynchronous reply raises it from TraiterReponse.
//
// Forms: the order's request (or reply) form, then the exception written as
// an object in the same format (foundation/format-resultats.md). Reading
// creates the exception from its class name; anything else than a
// serialisable exception raises EReadError "Erreur de lecture du flux".
//
// The command keeps its own copy of the exception and raises copies of it.
// Main thread only.
#include <memory>

#include "datacore/OrdreReseau.h"
#include "foundation/ExceptionSerialisable.h"

class TOrdreDeclencherException : public TCommandeReseau {
  MK_SERIALIZABLE(TOrdreDeclencherException, TCommandeReseau);

 public:
  explicit TOrdreDeclencherException(bool ALiberationAuto = false);
  // A serialisable exception travels with its class and fields; any other
  // as an EExceptionSerialisable carrying its message.
  TOrdreDeclencherException(const Exception& AException, IInterlocuteur* AInterlocuteur);
  ~TOrdreDeclencherException() override;

  // Nil until built or read.
  const EExceptionSerialisable* GetException() const { return FException.get(); }

  // Both raise the exception with its own class; nothing without one.
  void Traiter(IPtr<IResultat>& AResultat) override;
  void TraiterReponse(IPtr<IResultat>& AResultat) override;

  void EcrireRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void LireRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void EcrireReponse(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void LireReponse(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;

 private:
  void EcrireException(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat);
  void LireException(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat);

  std::unique_ptr<EExceptionSerialisable> FException;
};

// Declares TOrdreDeclencherException so that a sender rebuilds it by name.
// Called once at start.
void DeclarerOrdreDeclencherException();
