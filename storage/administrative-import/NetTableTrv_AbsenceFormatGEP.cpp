#include "storage/administrative-import/NetTableTrv_AbsenceFormatGEP.h"

#include <cstring>

#include "base/BaseXiTrv.h"
#include "platform/ErreursClasses.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "storage/common/ValeurEnumerationStockee.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/school-life/TableTrv_MotifAbsenceEleve.h"
#include "tables/school-life/TableTrv_MotifRetard.h"

MK_COPIES_STOCKEES(TypeNetAbsenceFormatGEP, TypeAbsenceFormatGEP);

MK_DEFINIR_CLASSE(TNetAbsenceFormatGEP, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetAbsenceFormatGEPVLMAvant12_0_0, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetAbsenceFormatGEPVLMAvant11_0_0, TNetXiTrv, nullptr)

namespace {

TXiClientServeur_* NetTableTrvAbsenceFormatGEPMotifs(TNetXiTrv* ANetXi, TypeGenreAbsence AGenre) {
  auto* base = TranstyperObjet<TBaseXiTrv>(ANetXi->GetBaseXiTrv());
  if (AGenre == T_Absence) return base->XiMotifAbsenceEleve();
  return base->XiMotifRetard();
}

// The fields every record shares; the kind is read first (it chooses the
// reasons' table).
void NetTableTrvAbsenceFormatGEPDepuisNet(TNetXiTrv* ANetXi, uint32_t AIdent, uint32_t AIdentEleve,
                                          uint32_t AIdentMotif, TDateTime ADebut, TDateTime AFin, uint8_t AGenre,
                                          TypeAbsenceFormatGEP& AArticle, IPtr<IResultat>& AErreur) {
  auto* base = TranstyperObjet<TBaseXiTrv>(ANetXi->GetBaseXiTrv());
  AArticle.Ident = AIdent;
  AArticle.NumeroEleve = IdentVersNumero(base->XiEleve(), AIdentEleve, true, 0, false, AErreur, ANetXi->GetXi());
  AArticle.Genre = static_cast<TypeGenreAbsence>(ValeurEnumerationStockee(ANetXi, AErreur, AGenre, 2, u"Genre"));
  AArticle.NumeroMotif = IdentVersNumero(NetTableTrvAbsenceFormatGEPMotifs(ANetXi, AArticle.Genre), AIdentMotif,
                                         false, 0, false, AErreur, ANetXi->GetXi());
  AArticle.DateHeureDebut = ADebut;
  AArticle.DateHeureFin = AFin;
}

// The shared cell of the grades formats below 12.
void NetTableTrvAbsenceFormatGEPCellule(uint32_t ACellule, TypeAbsenceFormatGEP& AArticle) {
  if (AArticle.Genre == T_Absence) {
    float demiJournees = 0;
    static_assert(sizeof(demiJournees) == sizeof(ACellule));
    std::memcpy(&demiJournees, &ACellule, sizeof(demiJournees));
    AArticle.DjAjustees = demiJournees;
    AArticle.NbRetards = 0;
  } else {
    AArticle.DjAjustees = 0;
    AArticle.NbRetards = ACellule;
  }
}

}  // namespace

void TNetAbsenceFormatGEP::ConvertirDepuisNet(const TypeNetAbsenceFormatGEP& ANet, TypeAbsenceFormatGEP& AArticle,
                                              IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  NetTableTrvAbsenceFormatGEPDepuisNet(this, ANet.Ident, ANet.IdentEleve, ANet.IdentMotif, ANet.DateHeureDebut,
                                       ANet.DateHeureFin, ANet.Genre, AArticle, AErreur);
  CopierChampsDepuisNet(ANet, AArticle);
}

void TNetAbsenceFormatGEP::ConvertirVersNet(const TypeAbsenceFormatGEP& AArticle, TypeNetAbsenceFormatGEP& ANet,
                                            IPtr<IResultat>& AErreur, uint32_t, uint8_t) {
  AErreur.reset();
  auto* base = TranstyperObjet<TBaseXiTrv>(GetBaseXiTrv());
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentEleve = AArticle.NumeroEleve == 0
                        ? 0
                        : NumeroVersIdent(base->XiEleve(), AArticle.NumeroEleve, true, 0, false, AErreur, GetXi());
  ANet.IdentMotif = NumeroVersIdent(NetTableTrvAbsenceFormatGEPMotifs(this, AArticle.Genre), AArticle.NumeroMotif,
                                    false, 0, false, AErreur, GetXi());
  ANet.Genre = static_cast<uint8_t>(AArticle.Genre);
}

void TNetAbsenceFormatGEPVLMAvant12_0_0::ConvertirDepuisNet(const TypeNetAbsenceFormatGEPVLMAvant12_0_0& ANet,
                                                            TypeAbsenceFormatGEP& AArticle, IPtr<IResultat>& AErreur,
                                                            uint8_t) {
  AErreur.reset();
  NetTableTrvAbsenceFormatGEPDepuisNet(this, ANet.Ident, ANet.IdentEleve, ANet.IdentMotif, ANet.DateHeureDebut,
                                       ANet.DateHeureFin, ANet.Genre, AArticle, AErreur);
  NetTableTrvAbsenceFormatGEPCellule(ANet.Cellule, AArticle);
}

void TNetAbsenceFormatGEPVLMAvant11_0_0::ConvertirDepuisNet(const TypeNetAbsenceFormatGEPVLMAvant11_0_0& ANet,
                                                            TypeAbsenceFormatGEP& AArticle, IPtr<IResultat>& AErreur,
                                                            uint8_t) {
  AErreur.reset();
  NetTableTrvAbsenceFormatGEPDepuisNet(this, ANet.Ident, ANet.IdentEleve, ANet.IdentMotif, ANet.DateHeureDebut,
                                       ANet.DateHeureFin, ANet.Genre, AArticle, AErreur);
  NetTableTrvAbsenceFormatGEPCellule(ANet.Cellule, AArticle);
}

TNetXi* TInstanciateurAbsenceFormatGEP::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe =
      ChoisirClasse(ANetBase, ClasseNetXi<TNetAbsenceFormatGEP>(),
                    {FormatAncien(PMK_VIRAMEL, {11}, ClasseNetXi<TNetAbsenceFormatGEPVLMAvant11_0_0>()),
                     FormatAncien(PMK_VIRAMEL, {12}, ClasseNetXi<TNetAbsenceFormatGEPVLMAvant12_0_0>())});
  return Enregistrer(ANetBase, classe, TXiAbsenceFormatGEP::StaticClass(), u"ABSENCEFORMATGEP", u".ABF",
                     VersionExistence(ANetBase, {20, 0, 0, 0}, {20, 0, 0, 0}, {}));
}
