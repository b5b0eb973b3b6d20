#include "storage/forecast/NetTableTrv_RelationMatiereMEF.h"

#include "base/BaseXiTrv.h"
#include "datacore/NetBaseMonoFichier.h"
#include "platform/ErreursClasses.h"
#include "platform/Exceptions.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "storage/common/TypeNetCommande.h"
#include "storage/common/ValeurEnumerationStockee.h"
#include "tables/structure/TableTrv_Discipline.h"
#include "tables/structure/TableTrv_MEF.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/timetable/TableTrv_Ponderation.h"

MK_COPIES_STOCKEES(TypeNetRelationMatiereMEF, TypeRelationMatiereMEF);
MK_COPIES_STOCKEES_LECTURE(TypeNetRelationMatiereMEFQELAvant1600, TypeRelationMatiereMEF);

MK_DEFINIR_CLASSE(TNetRelationMatiereMEF, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetRelationMatiereMEFQELAvant1600, TNetXiTrv, nullptr)

namespace NetTableTrv_RelationMatiereMEF {

void MarquerMere(TNetXiTrv* ANetXi, uint32_t ANumero, bool AEstMere, IPtr<IResultat>& AErreur) {
  auto* base = dynamic_cast<TBaseXiTrv*>(ANetXi->GetBaseXiTrv());
  if (!AEstMere || base == nullptr || ANumero == 0) return;
  TXiRelationMatiereMEF* table = base->XiRelationMatiereMEF();
  TypeRelationMatiereMEF relation;
  if (!table->TryLireArticle(ANumero, relation)) return;
  relation.NumeroRelationMere = ANumero;
  try {
    table->Modifier(ANumero, relation);
  } catch (const Exception& e) {
    ANetXi->AjouterErreurConversionLecture(AErreur, e.Message());
  }
}

}  // namespace NetTableTrv_RelationMatiereMEF

namespace {

// Both forms: the copies, the election mode and the three required references.
template <class TStocke>
void NetTableTrv_RelationMatiereMEFLire(TNetXiTrv* ANetXi, const TStocke& ANet, TypeRelationMatiereMEF& AArticle,
                                        IPtr<IResultat>& AErreur) {
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi);
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.ModaliteDElection = static_cast<TypeModaliteDElection>(
      ValeurEnumerationStockee(ANetXi, AErreur, ANet.ModaliteDElection, 6, u"ModaliteDElection"));
  AArticle.NumeroMatiere = IdentVersNumero(base != nullptr ? base->XiMatiere() : nullptr, ANet.IdentMatiere, true, 0,
                                           false, AErreur, ANetXi->GetXi());
  AArticle.NumeroMEF = IdentVersNumero(base != nullptr ? base->XiMEF() : nullptr, ANet.IdentMEF, true, 0, false,
                                       AErreur, ANetXi->GetXi());
  AArticle.NumeroPonderation = IdentVersNumero(base != nullptr ? base->XiPonderation() : nullptr, ANet.IdentPonderation,
                                               true, 0, false, AErreur, ANetXi->GetXi());
}

// The stored mother when it can be trusted: the file's mothers are rebuilt
// after the rows are inserted.
uint32_t NetTableTrv_RelationMatiereMEFMere(TNetXiTrv* ANetXi, uint32_t AIdentMere, bool ATraduire,
                                            IPtr<IResultat>& AErreur) {
  if (!ATraduire) return 0;
  return IdentVersNumero(ANetXi->GetXi(), AIdentMere, false, 0, false, AErreur, ANetXi->GetXi());
}

}  // namespace

void TNetRelationMatiereMEF::ConvertirDepuisNet(const TypeNetRelationMatiereMEF& ANet, TypeRelationMatiereMEF& AArticle,
                                                IPtr<IResultat>& AErreur, uint8_t AGenre) {
  AErreur.reset();
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(this);
  NetTableTrv_RelationMatiereMEFLire(this, ANet, AArticle, AErreur);
  AArticle.NumeroDiscipline = IdentVersNumero(base != nullptr ? base->XiDiscipline() : nullptr, ANet.IdentDiscipline,
                                              false, 0, false, AErreur, GetXi());
  AArticle.NumeroRelationMere = NetTableTrv_RelationMatiereMEFMere(
      this, ANet.IdentRelationMere, NetCommandeDeGenre(AGenre) == TypeNetCommande::M || !EnChargement(), AErreur);
}

void TNetRelationMatiereMEF::ConvertirVersNet(const TypeRelationMatiereMEF& AArticle, TypeNetRelationMatiereMEF& ANet,
                                              IPtr<IResultat>& AErreur, uint32_t ANumero, uint8_t) {
  AErreur.reset();
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(this);
  CopierChampsVersNet(AArticle, ANet);
  ANet.ModaliteDElection = static_cast<uint8_t>(AArticle.ModaliteDElection);
  ANet.EstMere = ANumero != 0 && ANumero == AArticle.NumeroRelationMere;
  ANet.IdentMatiere = NumeroVersIdent(base != nullptr ? base->XiMatiere() : nullptr, AArticle.NumeroMatiere, true, 0,
                                      false, AErreur, GetXi());
  ANet.IdentMEF =
      NumeroVersIdent(base != nullptr ? base->XiMEF() : nullptr, AArticle.NumeroMEF, true, 0, false, AErreur, GetXi());
  ANet.IdentPonderation = NumeroVersIdent(base != nullptr ? base->XiPonderation() : nullptr, AArticle.NumeroPonderation,
                                          true, 0, false, AErreur, GetXi());
  ANet.IdentDiscipline = NumeroVersIdent(base != nullptr ? base->XiDiscipline() : nullptr, AArticle.NumeroDiscipline,
                                         false, 0, false, AErreur, GetXi());
  ANet.IdentRelationMere = NumeroVersIdent(GetXi(), AArticle.NumeroRelationMere, false, 0, false, AErreur, GetXi());
}

void TNetRelationMatiereMEFQELAvant1600::ConvertirDepuisNet(const TypeNetRelationMatiereMEFQELAvant1600& ANet,
                                                            TypeRelationMatiereMEF& AArticle, IPtr<IResultat>& AErreur,
                                                            uint8_t AGenre) {
  AErreur.reset();
  if (GetXi() != nullptr)
    GetXi()->InitialiserArticle(&AArticle);
  else
    AArticle = TypeRelationMatiereMEF{};
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(this);
  NetTableTrv_RelationMatiereMEFLire(this, ANet, AArticle, AErreur);
  const uint32_t discipline = IdentVersNumero(base != nullptr ? base->XiDiscipline() : nullptr, ANet.IdentDiscipline,
                                              true, 0, false, AErreur, GetXi());
  // These bases named "no discipline" by the unnamed discipline.
  if (base != nullptr && discipline != base->XiDiscipline()->GetDisciplineSansNom())
    AArticle.NumeroDiscipline = discipline;
  AArticle.NumeroRelationMere = NetTableTrv_RelationMatiereMEFMere(
      this, ANet.IdentRelationMere, NetCommandeDeGenre(AGenre) == TypeNetCommande::M, AErreur);
}

void TNetRelationMatiereMEFQELAvant1600::ConvertirVersNet(const TypeRelationMatiereMEF&,
                                                          TypeNetRelationMatiereMEFQELAvant1600&, IPtr<IResultat>&,
                                                          uint32_t, uint8_t) {
  LeverErreurAbstraite();
}

TNetXi* TInstanciateurRelationMatiereMEF::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe =
      ChoisirClasse(ANetBase, ClasseNetXi<TNetRelationMatiereMEF>(),
                    {FormatAncien(PMK_QEL, {16}, ClasseNetXi<TNetRelationMatiereMEFQELAvant1600>())});
  return EnregistrerFichierPrincipal(dynamic_cast<TNetBaseMonoFichier*>(ANetBase), classe,
                                     TXiRelationMatiereMEF::StaticClass(), u"RELATIONMATIEREMEF",
                                     VersionExistence(ANetBase, {20, 0, 0, 0}, {}, {20, 0, 0, 0}));
}
