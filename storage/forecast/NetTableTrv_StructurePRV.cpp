#include "storage/forecast/NetTableTrv_StructurePRV.h"

#include <cstring>

#include "base/BaseXiTrv.h"
#include "foundation/LectureNonAlignee.h"
#include "datacore/NetBaseMonoFichier.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "storage/common/ValeurEnumerationStockee.h"
#include "tables/structure/TableTrv_Discipline.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/structure/TableTrv_Niveau.h"
#include "tables/timetable/TableTrv_Ponderation.h"

MK_COPIES_STOCKEES(TypeNetStructurePRV, TypeStructurePRV);

MK_DEFINIR_CLASSE(TNetStructurePRV, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetStructurePRVQELAvant1600, TNetXiTrv, nullptr)

namespace NetTableTrv_StructurePRVInterne {

template <class TTable>
TXiClientServeur_* Table(TNetXiTrv* ANetXi, TTable* (TBaseXiTrv::*AAcces)() const) {
  auto* base = dynamic_cast<TBaseXiTrv*>(ANetXi->GetBaseXiTrv());
  return base != nullptr ? static_cast<TXiClientServeur_*>((base->*AAcces)()) : nullptr;
}

void Lire(TNetXiTrv* ANetXi, const TypeNetStructurePRV& ANet, bool ADisciplineSansNomVide, TypeStructurePRV& AArticle,
          IPtr<IResultat>& AErreur) {
  TXiClientServeur_* proprietaire = ANetXi->GetXi();
  AArticle.Ident = ANet.Ident;
  // Unaligned in the packed record: read by value.
  AArticle.DureeMEF =
      LireNonAligne<TypeDuree>(reinterpret_cast<const uint8_t*>(&ANet) + offsetof(TypeNetStructurePRV, DureeMEF));
  AArticle.EffectifReel = ANet.EffectifReel;
  AArticle.NombreClasses = ANet.NombreClasses;
  AArticle.NombreGroupes = ANet.NombreGroupes;
  AArticle.GenreDuree = static_cast<TypeGenreDureePrev>(
      ValeurEnumerationStockee(ANetXi, AErreur, ANet.GenreDuree, static_cast<uint8_t>(gdpReduite) + 1, u"GenreDuree"));
  AArticle.Modalite = static_cast<TypeModaliteDElection>(ValeurEnumerationStockee(
      ANetXi, AErreur, ANet.Modalite, static_cast<uint8_t>(TypeModaliteDElection::Extra) + 1, u"Modalite"));
  AArticle.NumeroNiveau =
      IdentVersNumero(Table(ANetXi, &TBaseXiTrv::XiNiveau), ANet.IdentNiveau, false, 0, false, AErreur, proprietaire);
  AArticle.NumeroMatiere =
      IdentVersNumero(Table(ANetXi, &TBaseXiTrv::XiMatiere), ANet.IdentMatiere, true, 0, false, AErreur, proprietaire);
  AArticle.NumeroSousMatiere = IdentVersNumero(Table(ANetXi, &TBaseXiTrv::XiMatiere), ANet.IdentSousMatiere, true, 0,
                                               false, AErreur, proprietaire);
  const uint32_t discipline = IdentVersNumero(Table(ANetXi, &TBaseXiTrv::XiDiscipline), ANet.IdentDiscipline, false,
                                              0, false, AErreur, proprietaire);
  auto* base = dynamic_cast<TBaseXiTrv*>(ANetXi->GetBaseXiTrv());
  const bool sansNom = ADisciplineSansNomVide && discipline != 0 && base != nullptr &&
                       base->XiDiscipline() != nullptr && discipline == base->XiDiscipline()->GetDisciplineSansNom();
  AArticle.NumeroDiscipline = sansNom ? 0 : discipline;
  AArticle.NumeroPonderation = IdentVersNumero(Table(ANetXi, &TBaseXiTrv::XiPonderation), ANet.IdentPonderation, true,
                                               0, false, AErreur, proprietaire);
}

}  // namespace NetTableTrv_StructurePRVInterne

void TNetStructurePRV::ConvertirDepuisNet(const TypeNetStructurePRV& ANet, TypeStructurePRV& AArticle,
                                          IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  NetTableTrv_StructurePRVInterne::Lire(this, ANet, false, AArticle, AErreur);
}

void TNetStructurePRV::ConvertirVersNet(const TypeStructurePRV& AArticle, TypeNetStructurePRV& ANet,
                                        IPtr<IResultat>& AErreur, uint32_t, uint8_t) {
  using NetTableTrv_StructurePRVInterne::Table;
  AErreur.reset();
  TXiClientServeur_* proprietaire = GetXi();
  CopierChampsVersNet(AArticle, ANet);
  std::memcpy(reinterpret_cast<uint8_t*>(&ANet) + offsetof(TypeNetStructurePRV, DureeMEF), &AArticle.DureeMEF,
              sizeof(TypeDuree));
  ANet.GenreDuree = static_cast<uint8_t>(AArticle.GenreDuree);
  ANet.Modalite = static_cast<uint8_t>(AArticle.Modalite);
  ANet.IdentNiveau =
      NumeroVersIdent(Table(this, &TBaseXiTrv::XiNiveau), AArticle.NumeroNiveau, false, 0, false, AErreur, proprietaire);
  ANet.IdentMatiere =
      NumeroVersIdent(Table(this, &TBaseXiTrv::XiMatiere), AArticle.NumeroMatiere, true, 0, false, AErreur, proprietaire);
  ANet.IdentSousMatiere = NumeroVersIdent(Table(this, &TBaseXiTrv::XiMatiere), AArticle.NumeroSousMatiere, true, 0,
                                          false, AErreur, proprietaire);
  ANet.IdentDiscipline = NumeroVersIdent(Table(this, &TBaseXiTrv::XiDiscipline), AArticle.NumeroDiscipline, false, 0,
                                         false, AErreur, proprietaire);
  ANet.IdentPonderation = NumeroVersIdent(Table(this, &TBaseXiTrv::XiPonderation), AArticle.NumeroPonderation, true, 0,
                                          false, AErreur, proprietaire);
}

void TNetStructurePRVQELAvant1600::ConvertirDepuisNet(const TypeNetStructurePRVQELAvant1600& ANet,
                                                      TypeStructurePRV& AArticle, IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  NetTableTrv_StructurePRVInterne::Lire(this, ANet, true, AArticle, AErreur);
}

TNetXi* TInstanciateurStructurePRV::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe = ChoisirClasse(ANetBase, ClasseNetXi<TNetStructurePRV>(),
                                           {FormatAncien(PMK_QEL, {16}, ClasseNetXi<TNetStructurePRVQELAvant1600>())});
  return EnregistrerFichierPrincipal(dynamic_cast<TNetBaseMonoFichier*>(ANetBase), classe,
                                     TXiStructurePRV::StaticClass(), u"STRUCTUREPRV",
                                     VersionExistence(ANetBase, {20, 0, 0, 0}, {}, {20, 0, 0, 0}));
}
