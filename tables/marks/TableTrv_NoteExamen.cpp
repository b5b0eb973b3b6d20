#include "tables/marks/TableTrv_NoteExamen.h"

#include "tables/people/TableTrv_Eleve.h"
#include "tables/structure/TableTrv_MetaMatiere.h"
#include "tables/marks/TableTrv_PeriodeNotation.h"

MK_DEFINIR_CLASSE(TXiNoteExamen_Base, TXiClientServeur<TypeNoteExamen>, nullptr)
MK_DEFINIR_CLASSE(TXiNoteExamen, TXiNoteExamen_Base, nullptr)

TXiNoteExamen_Base::TXiNoteExamen_Base(TXiEleve* AEleves, TXiMetaMatiere* AMetaMatieres,
                                       TXiPeriodeNotation* APeriodesNotation)
    : FEleves(AEleves), FMetaMatieres(AMetaMatieres), FPeriodesNotation(APeriodesNotation) {
  FIndexEleveMetaMatiere = DeclarerIndex(true, {u"NumeroEleve", u"NumeroMetaMatiere"});
  FIndexMetaMatiere = DeclarerIndex(false, {u"NumeroMetaMatiere"});
  FIndexPeriode = DeclarerIndex(false, {u"NumeroPeriodeNotation"});
}

void TXiNoteExamen_Base::DeclarerReferences() {
  TXiClientServeur<TypeNoteExamen>::DeclarerReferences();
  DeclarerReference(u"NumeroEleve", FEleves, false);
  DeclarerReference(u"NumeroMetaMatiere", FMetaMatieres, false);
  DeclarerReference(u"NumeroPeriodeNotation", FPeriodesNotation, true);
}

TXiNoteExamen::TXiNoteExamen(TXiEleve* AEleves, TXiMetaMatiere* AMetaMatieres, TXiPeriodeNotation* APeriodesNotation)
    : TXiNoteExamen_Base(AEleves, AMetaMatieres, APeriodesNotation) {}
