#include "services/interfaces/Types_ServiceTrv_PilierDeCompetence.h"

MK_DEFINIR_EXCEPTION_SERIALISABLE(EOrdrePlusPetitQueUn, EExceptionSerialisable)

namespace ServiceTrv_PilierDeCompetence {

void DeclarerExceptions() { EOrdrePlusPetitQueUn::DeclarerMetaInfoClasse(); }

}  // namespace ServiceTrv_PilierDeCompetence
