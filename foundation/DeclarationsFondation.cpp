#include "foundation/DeclarationsFondation.h"

#include "foundation/ArrayOfNumero.h"
#include "foundation/Erreur.h"
#include "foundation/ExceptionSerialisable.h"
#include "foundation/FluxSerialisable.h"
#include "foundation/FormatsSerialisation.h"
#include "foundation/ParametresBase.h"
#include "foundation/ResultatOperationTableau.h"
#include "foundation/SerialisateurParametre.h"

void DeclarerFondation() {
  DeclarerFormatsSerialisation();
  DeclarerFluxSerialisable();
  DeclarerResultats();
  DeclarerResultatOperationTableau();
  DeclarerExceptionsSerialisables();
  TParametresBase::DeclarerClassesParametres();
  DeclarerSerialisateursParametre();
  DeclarerArrayOfNumero();
}
