#include "link/OrdreDeclencherException.h"

#include "foundation/OutilsSerialisation.h"
#include "platform/RessourcesPlateforme.h"

MK_DEFINIR_SERIALIZABLE(TOrdreDeclencherException, TCommandeReseau)

TOrdreDeclencherException::TOrdreDeclencherException(bool ALiberationAuto) : TCommandeReseau(ALiberationAuto) {}

TOrdreDeclencherException::TOrdreDeclencherException(const Exception& AException, IInterlocuteur* AInterlocuteur)
    : TCommandeReseau(AInterlocuteur) {
  if (const auto* serialisable = dynamic_cast<const EExceptionSerialisable*>(&AException))
    FException.reset(serialisable->Cloner());
  else
    FException = std::make_unique<EExceptionSerialisable>(AException.Message());
}

TOrdreDeclencherException::~TOrdreDeclencherException() = default;

void TOrdreDeclencherException::Traiter(IPtr<IResultat>& AResultat) {
  AResultat.reset();
  if (FException) FException->Relancer();
}

void TOrdreDeclencherException::TraiterReponse(IPtr<IResultat>& AResultat) {
  AResultat.reset();
  if (FException) FException->Relancer();
}

void TOrdreDeclencherException::EcrireException(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  AFormatter->WriteObject(FException ? static_cast<IInterface*>(static_cast<IFSComplet*>(FException.get())) : nullptr,
                          AFormat);
}

void TOrdreDeclencherException::LireException(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  IPtr<IInterface> objet;
  LireObjet(AFormatter, AFormat, objet);
  auto* exception = dynamic_cast<EExceptionSerialisable*>(objet.get());
  if (exception == nullptr) {
    AbandonnerObjetLu(objet);
    throw EReadError(LoadResString(rsErreurLectureFlux));
  }
  // An exception counts no references: the reference lets it go without
  // freeing it, and this command owns it from now on.
  objet.reset();
  FException.reset(exception);
}

void TOrdreDeclencherException::EcrireRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TCommandeReseau::EcrireRequete(AFormatter, AFormat);
  EcrireException(AFormatter, AFormat);
}

void TOrdreDeclencherException::LireRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TCommandeReseau::LireRequete(AFormatter, AFormat);
  LireException(AFormatter, AFormat);
}

void TOrdreDeclencherException::EcrireReponse(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TCommandeReseau::EcrireReponse(AFormatter, AFormat);
  EcrireException(AFormatter, AFormat);
}

void TOrdreDeclencherException::LireReponse(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TCommandeReseau::LireReponse(AFormatter, AFormat);
  LireException(AFormatter, AFormat);
}

void DeclarerOrdreDeclencherException() { TOrdreDeclencherException::GetMetaInfoClasse(); }
