#include "base/MajGlobalesTablesXiViramel.h"

#include "base/BaseXiVlm.h"

MK_DEFINIR_CLASSE(TMajGlobalesTablesXiViramel, TMajGlobalesTablesXi, nullptr)

void TMajGlobalesTablesXiViramel::DeclarerGlobales() {
  DeclarerTableauBases(&BaseXiVlm::BasesXiVlm());
  DeclarerGlobale(0, &BaseXiVlm::BaseXiTrvPubliee());
}
