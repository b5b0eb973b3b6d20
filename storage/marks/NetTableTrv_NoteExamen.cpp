#include "storage/marks/NetTableTrv_NoteExamen.h"

#include "base/BaseXiTrv.h"
#include "datacore/NetBaseMonoFichier.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/structure/TableTrv_MetaMatiere.h"
#include "tables/marks/TableTrv_PeriodeNotation.h"

MK_COPIES_STOCKEES(TypeNetNoteExamen, TypeNoteExamen);

MK_DEFINIR_CLASSE(TNetNoteExamen, TNetXiTrv, nullptr)

namespace {

struct TNetTableTrv_NoteExamenTables {
  TXiClientServeur_* Eleves = nullptr;
  TXiClientServeur_* MetaMatieres = nullptr;
  TXiClientServeur_* Periodes = nullptr;
};

TNetTableTrv_NoteExamenTables NetTableTrv_NoteExamenTables(TBaseXi* ABaseXi) {
  TNetTableTrv_NoteExamenTables tables;
  if (auto* base = dynamic_cast<TBaseXiTrv*>(ABaseXi)) {
    tables.Eleves = base->XiEleve();
    tables.MetaMatieres = base->XiMetaMatiere();
    tables.Periodes = base->XiPeriodeNotation();
  }
  return tables;
}

}  // namespace

void TNetNoteExamen::ConvertirDepuisNet(const TypeNetNoteExamen& ANet, TypeNoteExamen& AArticle,
                                        IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  const TNetTableTrv_NoteExamenTables tables = NetTableTrv_NoteExamenTables(GetBaseXi());
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.NumeroEleve = IdentVersNumero(tables.Eleves, ANet.IdentEleve, true, 0, false, AErreur, GetXi());
  AArticle.NumeroMetaMatiere =
      IdentVersNumero(tables.MetaMatieres, ANet.IdentMetaMatiere, true, 0, false, AErreur, GetXi());
  AArticle.NumeroPeriodeNotation =
      IdentVersNumero(tables.Periodes, ANet.IdentPeriodeNotation, false, 0, false, AErreur, GetXi());
}

void TNetNoteExamen::ConvertirVersNet(const TypeNoteExamen& AArticle, TypeNetNoteExamen& ANet, IPtr<IResultat>& AErreur,
                                      uint32_t, uint8_t) {
  AErreur.reset();
  const TNetTableTrv_NoteExamenTables tables = NetTableTrv_NoteExamenTables(GetBaseXi());
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentEleve = NumeroVersIdent(tables.Eleves, AArticle.NumeroEleve, true, 0, false, AErreur, GetXi());
  ANet.IdentMetaMatiere =
      NumeroVersIdent(tables.MetaMatieres, AArticle.NumeroMetaMatiere, true, 0, false, AErreur, GetXi());
  ANet.IdentPeriodeNotation =
      NumeroVersIdent(tables.Periodes, AArticle.NumeroPeriodeNotation, false, 0, false, AErreur, GetXi());
}

TNetXi* TInstanciateurNoteExamen::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TypeNumerosVersion existence{21, 0, 0, 0};
  return EnregistrerFichierPrincipal(dynamic_cast<TNetBaseMonoFichier*>(ANetBase), ClasseNetXi<TNetNoteExamen>(),
                                     TXiNoteExamen::StaticClass(), u"NOTEEXAMEN", existence);
}
