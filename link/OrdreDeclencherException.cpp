#include "link/OrdreDeclencherException.h"

#include <memory>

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
  // An exception counts no references: it is read as an owned instance.
  // The formatter raises on failure whatever its flag while the object is
  // read, so that nothing is taken from half a stream.
  const bool leverAvant = AFormatter->GetLeverExceptions();
  AFormatter->SetLeverExceptions(true);
  std::unique_ptr<TObject> objet;
  try {
    objet.reset(AFormatter->ReadObject(AFormat));
  } catch (...) {
    AFormatter->SetLeverExceptions(leverAvant);
    throw;
  }
  AFormatter->SetLeverExceptions(leverAvant);
  auto* exception = dynamic_cast<EExceptionSerialisable*>(objet.get());
  if (exception == nullptr) throw EReadError(LoadResString(rsErreurLectureFlux));
  objet.release();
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
