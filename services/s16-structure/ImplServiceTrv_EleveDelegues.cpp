#include "services/s16-structure/ImplServiceTrv_Eleve.h"

void TServiceEleve::ModifierEstDelegue(uint32_t, bool) { NonConstruit(u"ModifierEstDelegue"); }

IPtr<IResultat> TServiceEleve::ModifierEstDelegueTableau(TOpenArray<uint32_t>, bool, TypeOptionOperationTableau) {
  NonConstruit(u"ModifierEstDelegueTableau");
}

void TServiceEleve::ChangerStatutDelegue(uint32_t, bool, bool, bool) { NonConstruit(u"ChangerStatutDelegue"); }

IPtr<IResultat> TServiceEleve::ChangerStatutDelegueTableau(TOpenArray<uint32_t>, bool, bool, bool,
                                                           TypeOptionOperationTableau) {
  NonConstruit(u"ChangerStatutDelegueTableau");
}

void TServiceEleve::EnleverContraintesDelegue(uint32_t, bool) { NonConstruit(u"EnleverContraintesDelegue"); }

void TServiceEleve::DetacherDeSesResponsables(uint32_t, bool) { NonConstruit(u"DetacherDeSesResponsables"); }

void TServiceEleve::DetacherDeSonResponsableLegal(uint32_t, uint32_t, bool) {
  NonConstruit(u"DetacherDeSonResponsableLegal");
}

IPtr<IResultat> TServiceEleve::DetacherDeSonResponsableLegalTableau(TOpenArray<uint32_t>, uint32_t, bool,
                                                                    TypeOptionOperationTableau) {
  NonConstruit(u"DetacherDeSonResponsableLegalTableau");
}
