#include "tables/administrative-import/TableTrv_RelationEleveGEPResponsableGEP.h"

#include "tables/common/CleIndex.h"
#include "tables/administrative-import/TableTrv_EleveGEP.h"
#include "tables/people/TableTrv_LienParente.h"
#include "tables/administrative-import/TableTrv_ResponsableGEP.h"

MK_DEFINIR_CLASSE(TXiRelationEleveGEPResponsableGEP_Base, TXiClientServeur<TypeRelationEleveGEPResponsableGEP>,
                  nullptr)
MK_DEFINIR_CLASSE(TXiRelationEleveGEPResponsableGEP, TXiRelationEleveGEPResponsableGEP_Base, nullptr)

// The record has no ident: no ident index.
TXiRelationEleveGEPResponsableGEP_Base::TXiRelationEleveGEPResponsableGEP_Base(TXiEleveGEP* AElevesGEP,
                                                                               TXiLienParente* ALiensParente,
                                                                               TXiResponsableGEP* AResponsablesGEP)
    : TXiClientServeur<TypeRelationEleveGEPResponsableGEP>(modeNonIndexe),
      FElevesGEP(AElevesGEP),
      FLiensParente(ALiensParente),
      FResponsablesGEP(AResponsablesGEP) {
  FIndexEleveResponsable = DeclarerIndex(true, {u"NumeroEleveGEP", u"NumeroResponsableGEP"});
  FIndexResponsableEleve = DeclarerIndex(false, {u"NumeroResponsableGEP", u"NumeroEleveGEP"});
  FIndexLienParente = DeclarerIndex(false, {u"NumeroLienParente"});
}

void TXiRelationEleveGEPResponsableGEP_Base::DeclarerReferences() {
  TXiClientServeur<TypeRelationEleveGEPResponsableGEP>::DeclarerReferences();
  DeclarerReference(u"NumeroEleveGEP", FElevesGEP, true);
  DeclarerReference(u"NumeroLienParente", FLiensParente, true);
  DeclarerReference(u"NumeroResponsableGEP", FResponsablesGEP, true);
}

TXiRelationEleveGEPResponsableGEP::TXiRelationEleveGEPResponsableGEP(TXiEleveGEP* AElevesGEP,
                                                                     TXiLienParente* ALiensParente,
                                                                     TXiResponsableGEP* AResponsablesGEP)
    : TXiRelationEleveGEPResponsableGEP_Base(AElevesGEP, ALiensParente, AResponsablesGEP) {}

TypeListeCardinal TXiRelationEleveGEPResponsableGEP::NumerosRelationsDEleveGEP(uint32_t ANumeroEleveGEP) {
  return ListeNumerosDeCle(FIndexEleveResponsable, {ANumeroEleveGEP});
}

TypeListeCardinal TXiRelationEleveGEPResponsableGEP::NumerosRelationsDeResponsableGEP(
    uint32_t ANumeroResponsableGEP) {
  return ListeNumerosDeCle(FIndexResponsableEleve, {ANumeroResponsableGEP});
}

TypeListeCardinal TXiRelationEleveGEPResponsableGEP::NumerosRelationsDeLienParente(uint32_t ANumeroLienParente) {
  return ListeNumerosDeCle(FIndexLienParente, {ANumeroLienParente});
}
