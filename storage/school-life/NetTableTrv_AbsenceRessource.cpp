#include "storage/school-life/NetTableTrv_AbsenceRessource.h"

#include "base/BaseXiTrv.h"
#include "platform/ErreursClasses.h"
#include "platform/Ressources.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/RessourcesStockage.h"
#include "storage/common/TraductionReferences.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/school-life/TableTrv_MotifAbsenceRessource.h"

MK_COPIES_STOCKEES(TypeNetAbsenceRessource, TypeAbsenceRessource);
MK_COPIES_STOCKEES_LECTURE(TypeNetVLMAbsenceRessourceAvantTarvik, TypeAbsenceRessource);

MK_DEFINIR_CLASSE(TNetAbsenceRessource, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetAbsenceQELAvant1600, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetVlmAbsenceRessourceAvantTarvik, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetAbsenceProfesseurVLMAvant11_0_0, TNetVlmAbsenceRessourceAvantTarvik, nullptr)

namespace {

constexpr uint8_t kNetTableTrvAbsenceRessourceDernierGenre = static_cast<uint8_t>(TypeGenreRessource::Salle);

// The fields the current and the timetable records share.
void NetTableTrvAbsenceRessourceDepuisNet(TNetXiTrv* ANetXi, uint32_t AIdent, uint32_t APlaceDebut,
                                          uint32_t APlaceFin, uint32_t AIdentMotif, uint8_t AGenreRessource,
                                          uint32_t AIdentRessource, TypeAbsenceRessource& AArticle,
                                          IPtr<IResultat>& AErreur) {
  auto* base = TranstyperObjet<TBaseXiTrv>(ANetXi->GetBaseXiTrv());
  AArticle.Ident = AIdent;
  AArticle.PlaceDebut = APlaceDebut;
  AArticle.PlaceFin = APlaceFin;
  AArticle.GenreRessource = static_cast<TypeGenreRessource>(AGenreRessource);
  AArticle.NumeroMotif =
      IdentVersNumero(base->XiMotifAbsenceRessource(), AIdentMotif, true, 0, false, AErreur, ANetXi->GetXi());
  if (AGenreRessource > kNetTableTrvAbsenceRessourceDernierGenre) {
    AArticle.NumeroRessource = 0;
    ANetXi->AjouterErreurConversionLecture(AErreur, LoadResString(rsStockageRessourceInexistante));
    return;
  }
  AArticle.NumeroRessource = IdentVersNumero(base->GetTableDeGenreRessource(AArticle.GenreRessource),
                                             AIdentRessource, true, 0, false, AErreur, ANetXi->GetXi());
}

}  // namespace

void TNetAbsenceRessource::ConvertirDepuisNet(const TypeNetAbsenceRessource& ANet, TypeAbsenceRessource& AArticle,
                                              IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  NetTableTrvAbsenceRessourceDepuisNet(this, ANet.Ident, ANet.PlaceDebut, ANet.PlaceFin, ANet.IdentMotif,
                                       ANet.GenreRessource, ANet.IdentRessource, AArticle, AErreur);
  CopierChampsDepuisNet(ANet, AArticle);
}

void TNetAbsenceRessource::ConvertirVersNet(const TypeAbsenceRessource& AArticle, TypeNetAbsenceRessource& ANet,
                                            IPtr<IResultat>& AErreur, uint32_t, uint8_t) {
  AErreur.reset();
  auto* base = TranstyperObjet<TBaseXiTrv>(GetBaseXiTrv());
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentMotif =
      NumeroVersIdent(base->XiMotifAbsenceRessource(), AArticle.NumeroMotif, true, 0, false, AErreur, GetXi());
  ANet.GenreRessource = static_cast<uint8_t>(AArticle.GenreRessource);
  if (ANet.GenreRessource > kNetTableTrvAbsenceRessourceDernierGenre) {
    ANet.IdentRessource = 0;
    AjouterErreurConversionEcriture(AErreur, LoadResString(rsStockageRessourceInexistante));
  } else {
    ANet.IdentRessource = NumeroVersIdent(base->GetTableDeGenreRessource(AArticle.GenreRessource),
                                          AArticle.NumeroRessource, true, 0, false, AErreur, GetXi());
  }
}

void TNetAbsenceQELAvant1600::ConvertirDepuisNet(const TypeNetAbsenceQELAvant1600& ANet,
                                                 TypeAbsenceRessource& AArticle, IPtr<IResultat>& AErreur,
                                                 uint8_t) {
  AErreur.reset();
  NetTableTrvAbsenceRessourceDepuisNet(this, ANet.Ident, ANet.PlaceDebut, ANet.PlaceFin, ANet.IdentMotif,
                                       ANet.GenreRessource, ANet.IdentRessource, AArticle, AErreur);
  AArticle.MemoAbsence.clear();
}

void TNetVlmAbsenceRessourceAvantTarvik::ConvertirDepuisNet(const TypeNetVLMAbsenceRessourceAvantTarvik& ANet,
                                                            TypeAbsenceRessource& AArticle, IPtr<IResultat>& AErreur,
                                                            uint8_t) {
  AErreur.reset();
  auto* base = TranstyperObjet<TBaseXiTrv>(GetBaseXiTrv());
  CopierChampsDepuisNet(ANet, AArticle);
  TXiMotifAbsenceRessource* motifs = base->XiMotifAbsenceRessource();
  AArticle.NumeroMotif = IdentVersNumero(motifs, ANet.IdentMotif, false, 0, false, AErreur, GetXi());
  if (AArticle.NumeroMotif == 0 && motifs != nullptr)
    AArticle.NumeroMotif = motifs->NumeroMotifPredefini(OCMAR_Pre_Autres);
  AArticle.GenreRessource = TypeGenreRessource::Professeur;
  AArticle.NumeroRessource =
      IdentVersNumero(base->XiProfesseur(), ANet.IdentProfesseur, true, 0, false, AErreur, GetXi());
  AArticle.MemoAbsence.clear();
}

TNetXi* TInstanciateurAbsenceRessource::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe =
      ChoisirClasse(ANetBase, ClasseNetXi<TNetAbsenceRessource>(),
                    {FormatAncien(PMK_QEL, {16}, ClasseNetXi<TNetAbsenceQELAvant1600>()),
                     FormatAncien(PMK_VIRAMEL, {11}, ClasseNetXi<TNetAbsenceProfesseurVLMAvant11_0_0>()),
                     FormatAncien(PMK_VIRAMEL, {20}, ClasseNetXi<TNetVlmAbsenceRessourceAvantTarvik>())});
  return Enregistrer(ANetBase, classe, TXiAbsenceRessource::StaticClass(), u"ABSENCERESSOURCE", u".ABP",
                     VersionExistence(ANetBase, {20, 0, 0, 0}, {}, {}));
}
