#include "storage/structure/NetTableTrv_Pays.h"

#include "storage/common/InstanciateurNetXiTrv.h"

MK_COPIES_STOCKEES(TypeNetPays, TypePays);
MK_COPIES_STOCKEES_LECTURE(TypeNetPaysTrvAvant2000, TypePays);
MK_COPIES_STOCKEES_LECTURE(TypeNetPaysVLMAvant11_0_0, TypePays);

MK_DEFINIR_CLASSE(TNetPays, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetPaysTrvAvant2000, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetPaysVLMAvant11_0_0, TNetXiTrv, nullptr)

TNetXi* TInstanciateurPays::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  TNetXiClass classe = ClasseNetXi<TNetPays>();
  if (Produit(ANetBase) == PMK_VIRAMEL && VersionInferieure(ANetBase, {11}))
    classe = ClasseNetXi<TNetPaysVLMAvant11_0_0>();
  else if (VersionInferieure(ANetBase, {20}))
    classe = ClasseNetXi<TNetPaysTrvAvant2000>();
  return Enregistrer(ANetBase, classe, TXiPays::StaticClass(), u"PAYS", u".PAY",
                     VersionExistence(ANetBase, {20, 0, 0, 0}, {}, {}));
}
