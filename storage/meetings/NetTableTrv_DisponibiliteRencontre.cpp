#include "storage/meetings/NetTableTrv_DisponibiliteRencontre.h"

#include <cstring>

#include "base/BaseXiTrv.h"
#include "datacore/NetBaseMonoFichier.h"
#include "foundation/LectureNonAlignee.h"
#include "platform/ErreursClasses.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/RessourcesStockage.h"
#include "storage/common/TraductionReferences.h"
#include "tables/meetings/TableTrv_SessionRencontre.h"

MK_COPIES_STOCKEES(TypeNetDisponibiliteRencontre, TypeDisponibiliteRencontre);

MK_DEFINIR_CLASSE(TNetDisponibiliteRencontre, TNetXiTrv, nullptr)

namespace {

// The table of a kind of participant; nil for no kind and for a kind
// beyond the meetings.
TXiClientServeur_* NetTableTrv_DisponibiliteRencontreTable(TNetXiTrv* ANetXi, TypeGenreRencontre AGenre) {
  const auto genre = static_cast<uint8_t>(AGenre);
  if (genre == static_cast<uint8_t>(GR_Aucun) || genre > static_cast<uint8_t>(GR_Rencontre)) return nullptr;
  return InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi)->GetTableDeGenreRencontre(AGenre);
}

}  // namespace

void TNetDisponibiliteRencontre::ConvertirDepuisNet(const TypeNetDisponibiliteRencontre& ANet,
                                                    TypeDisponibiliteRencontre& AArticle, IPtr<IResultat>& AErreur,
                                                    uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.NumeroSessionRencontre = IdentVersNumero(InstanciateurNetXiTrv::BaseXiTrvDeTable(this)->XiSessionRencontre(),
                                                    ANet.IdentSessionRencontre, true, 0, false, AErreur, GetXi());
  if (TXiClientServeur_* table = NetTableTrv_DisponibiliteRencontreTable(this, ANet.GenreElement)) {
    AArticle.NumeroElement = IdentVersNumero(table, ANet.IdentElement, true, 0, false, AErreur, GetXi());
  } else {
    AArticle.NumeroElement = 0;
    AjouterErreurConversionLecture(AErreur, LoadResString(rsStockageElementDuGenreRencontreReferenceInexistant));
  }
  AArticle.Indisponibilites = LireNonAligne<TypeIndisponibiliteRencontre>(
      reinterpret_cast<const uint8_t*>(&ANet) + offsetof(TypeNetDisponibiliteRencontre, Indisponibilites));
}

void TNetDisponibiliteRencontre::ConvertirVersNet(const TypeDisponibiliteRencontre& AArticle,
                                                  TypeNetDisponibiliteRencontre& ANet, IPtr<IResultat>& AErreur,
                                                  uint32_t, uint8_t) {
  AErreur.reset();
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentSessionRencontre = NumeroVersIdent(InstanciateurNetXiTrv::BaseXiTrvDeTable(this)->XiSessionRencontre(),
                                               AArticle.NumeroSessionRencontre, true, 0, false, AErreur, GetXi());
  if (TXiClientServeur_* table = NetTableTrv_DisponibiliteRencontreTable(this, AArticle.GenreElement)) {
    ANet.IdentElement = NumeroVersIdent(table, AArticle.NumeroElement, true, 0, false, AErreur, GetXi());
  } else {
    ANet.IdentElement = 0;
    AjouterErreurConversionEcriture(AErreur, LoadResString(rsStockageElementDuGenreRencontreReferenceInexistant));
  }
  const TypeIndisponibiliteRencontre indisponibilites = AArticle.Indisponibilites;
  std::memcpy(reinterpret_cast<uint8_t*>(&ANet) + offsetof(TypeNetDisponibiliteRencontre, Indisponibilites),
              &indisponibilites, sizeof(indisponibilites));
}

TNetXi* TInstanciateurDisponibiliteRencontre::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  return EnregistrerFichierPrincipal(dynamic_cast<TNetBaseMonoFichier*>(ANetBase),
                                     ClasseNetXi<TNetDisponibiliteRencontre>(),
                                     TXiDisponibiliteRencontre::StaticClass(), u"DISPONIBILITERENCONTRE",
                                     VersionExistence(ANetBase, {20, 0, 0, 0}, {}, {20, 0, 0, 0}));
}
