#include "storage/timetable/NetTableTrv_Disponibilite.h"

#include <cstring>

#include "base/BaseXiTrv.h"
#include "datacore/NetBaseMonoFichier.h"
#include "foundation/LectureNonAlignee.h"
#include "platform/ErreursClasses.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/RessourcesStockage.h"
#include "storage/common/TraductionReferences.h"
#include "storage/common/ValeurEnumerationStockee.h"

MK_COPIES_STOCKEES(TypeNetDisponibilite, TypeDisponibilite);

MK_DEFINIR_CLASSE(TNetDisponibilite, TNetXiTrv, nullptr)

namespace {

// The table of a kind of resource; nil for a kind beyond the courses.
TXiClientServeur_* NetTableTrv_DisponibiliteTable(TNetXiTrv* ANetXi, TypeGenreArticleDispo AGenre) {
  if (static_cast<uint8_t>(AGenre) > static_cast<uint8_t>(GA_Cours)) return nullptr;
  return TranstyperObjet<TBaseXiTrv>(ANetXi->GetBaseXiTrv())->GetTableDeGenreArticleDispo(AGenre);
}

}  // namespace

void TNetDisponibilite::ConvertirDepuisNet(const TypeNetDisponibilite& ANet, TypeDisponibilite& AArticle,
                                           IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  if (TXiClientServeur_* table = NetTableTrv_DisponibiliteTable(this, ANet.GenreArticle)) {
    AArticle.NumeroArticle = IdentVersNumero(table, ANet.IdentArticle, true, 0, false, AErreur, GetXi());
  } else {
    AArticle.NumeroArticle = 0;
    AjouterErreurConversionLecture(AErreur, LoadResString(rsStockageArticleDispoReferenceInexistant));
  }
  AArticle.GenreDisponibilite = static_cast<TypeGenreDisponibilite>(ValeurEnumerationStockee(
      this, AErreur, static_cast<uint8_t>(ANet.GenreDisponibilite), GD_Priorite2 + 1, u"GenreDisponibilite"));
  AArticle.DomaineDisponibilite =
      LireNonAligne<TypeDomaine>(reinterpret_cast<const uint8_t*>(&ANet) + offsetof(TypeNetDisponibilite,
                                                                                    DomaineDisponibilite));
}

void TNetDisponibilite::ConvertirVersNet(const TypeDisponibilite& AArticle, TypeNetDisponibilite& ANet,
                                         IPtr<IResultat>& AErreur, uint32_t, uint8_t) {
  AErreur.reset();
  CopierChampsVersNet(AArticle, ANet);
  if (TXiClientServeur_* table = NetTableTrv_DisponibiliteTable(this, AArticle.GenreArticle)) {
    ANet.IdentArticle = NumeroVersIdent(table, AArticle.NumeroArticle, true, 0, false, AErreur, GetXi());
  } else {
    ANet.IdentArticle = 0;
    AjouterErreurConversionEcriture(AErreur, LoadResString(rsStockageArticleDispoReferenceInexistant));
  }
  const TypeDomaine domaine = AArticle.DomaineDisponibilite;
  std::memcpy(reinterpret_cast<uint8_t*>(&ANet) + offsetof(TypeNetDisponibilite, DomaineDisponibilite), &domaine,
              sizeof(domaine));
}

TNetXi* TInstanciateurDisponibilite::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  return EnregistrerFichierPrincipal(dynamic_cast<TNetBaseMonoFichier*>(ANetBase), ClasseNetXi<TNetDisponibilite>(),
                                     TXiDisponibilite::StaticClass(), u"DISPONIBILITE",
                                     VersionExistence(ANetBase, {20, 0, 0, 0}, {}, {20, 0, 0, 0}));
}
