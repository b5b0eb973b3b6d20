#include "storage/school-life/NetTableTrv_ControleDemiPension.h"

#include <cstring>

#include "foundation/LectureNonAlignee.h"
#include "storage/common/InstanciateurNetXiTrv.h"

MK_COPIES_STOCKEES(TypeNetControleDemiPension, TypeControleDemiPension);

MK_DEFINIR_CLASSE(TNetControleDemiPension, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetControleDemiPensionVLMAvant11_0_0, TNetXiTrv, nullptr)

namespace {

// Both records hold the same fields at their own offsets; the pairs are
// moved as bytes (they may be unaligned).
template <class TNet>
void NetTableTrv_ControleDemiPensionLire(const TNet& ANet, TypeControleDemiPension& AArticle) {
  const auto* octets = reinterpret_cast<const uint8_t*>(&ANet);
  auto compteur = [octets](size_t AOffset) { return LireNonAligne<TypeTableauCardinalGenreRepasEleve>(octets + AOffset); };
  AArticle.Ident = ANet.Ident;
  AArticle.Date = ANet.Date;
  AArticle.Heure = ANet.Heure;
  AArticle.Verrouille = LireNonAligne<TypeTableauBooleanGenreRepasEleve>(octets + offsetof(TNet, Verrouille));
  AArticle.NombreInscrits = compteur(offsetof(TNet, NombreInscrits));
  AArticle.NombreAbsentsPrevus = compteur(offsetof(TNet, NombreAbsentsPrevus));
  AArticle.NombreRepasAPreparer = compteur(offsetof(TNet, NombreRepasAPreparer));
  AArticle.NombreRepasAPreparerSup = compteur(offsetof(TNet, NombreRepasAPreparerSup));
  AArticle.NombreRepasServis = compteur(offsetof(TNet, NombreRepasServis));
  AArticle.NombreRepasServisSup = compteur(offsetof(TNet, NombreRepasServisSup));
}

}  // namespace

void TNetControleDemiPension::ConvertirDepuisNet(const TypeNetControleDemiPension& ANet,
                                                 TypeControleDemiPension& AArticle, IPtr<IResultat>& AErreur,
                                                 uint8_t) {
  AErreur.reset();
  NetTableTrv_ControleDemiPensionLire(ANet, AArticle);
}

void TNetControleDemiPension::ConvertirVersNet(const TypeControleDemiPension& AArticle,
                                               TypeNetControleDemiPension& ANet, IPtr<IResultat>& AErreur, uint32_t,
                                               uint8_t) {
  AErreur.reset();
  auto* octets = reinterpret_cast<uint8_t*>(&ANet);
  auto ecrire = [octets](size_t AOffset, const void* AValeur, size_t ATaille) {
    std::memcpy(octets + AOffset, AValeur, ATaille);
  };
  CopierChampsVersNet(AArticle, ANet);
  ecrire(offsetof(TypeNetControleDemiPension, Verrouille), &AArticle.Verrouille, sizeof AArticle.Verrouille);
  ecrire(offsetof(TypeNetControleDemiPension, NombreInscrits), &AArticle.NombreInscrits,
         sizeof AArticle.NombreInscrits);
  ecrire(offsetof(TypeNetControleDemiPension, NombreAbsentsPrevus), &AArticle.NombreAbsentsPrevus,
         sizeof AArticle.NombreAbsentsPrevus);
  ecrire(offsetof(TypeNetControleDemiPension, NombreRepasAPreparer), &AArticle.NombreRepasAPreparer,
         sizeof AArticle.NombreRepasAPreparer);
  ecrire(offsetof(TypeNetControleDemiPension, NombreRepasAPreparerSup), &AArticle.NombreRepasAPreparerSup,
         sizeof AArticle.NombreRepasAPreparerSup);
  ecrire(offsetof(TypeNetControleDemiPension, NombreRepasServis), &AArticle.NombreRepasServis,
         sizeof AArticle.NombreRepasServis);
  ecrire(offsetof(TypeNetControleDemiPension, NombreRepasServisSup), &AArticle.NombreRepasServisSup,
         sizeof AArticle.NombreRepasServisSup);
}

void TNetControleDemiPensionVLMAvant11_0_0::ConvertirDepuisNet(const TypeNetControleDemiPensionVLMAvant11_0_0& ANet,
                                                               TypeControleDemiPension& AArticle,
                                                               IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  NetTableTrv_ControleDemiPensionLire(ANet, AArticle);
}

TNetXi* TInstanciateurControleDemiPension::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe =
      ChoisirClasse(ANetBase, ClasseNetXi<TNetControleDemiPension>(),
                    {FormatAncien(PMK_VIRAMEL, {11}, ClasseNetXi<TNetControleDemiPensionVLMAvant11_0_0>())});
  return Enregistrer(ANetBase, classe, TXiControleDemiPension::StaticClass(), u"CONTROLEDEMIPENSION", u".CDP",
                     VersionExistence(ANetBase, {20, 0, 0, 0}, {16, 0, 0, 0}, {10, 0, 0, 0}));
}
