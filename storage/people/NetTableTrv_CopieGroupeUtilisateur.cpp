#include "storage/people/NetTableTrv_CopieGroupeUtilisateur.h"

#include "datacore/NetBaseMonoFichier.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "tables/users/I_GestionBaseUtilisateurs.h"
#include "tables/users/TableUTI_GroupeUtilisateurs.h"

MK_COPIES_STOCKEES(TypeNetCopieGroupeUtilisateur, TypeCopieGroupeUtilisateur);

MK_DEFINIR_CLASSE(TNetCopieGroupeUtilisateur, TNetXiTrv, nullptr)

void TNetCopieGroupeUtilisateur::ConvertirDepuisNet(const TypeNetCopieGroupeUtilisateur& ANet,
                                                    TypeCopieGroupeUtilisateur& AArticle, IPtr<IResultat>& AErreur,
                                                    uint8_t AGenre) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.NumeroOriginal = 0;
  TXiGroupeUtilisateurs* groupes = I_GestionBaseUtilisateurs::TableGroupesUtilisateurs();
  if (groupes == nullptr || ANet.IdentOriginal == 0) return;
  const uint32_t numero = groupes->GetNumeroDIdent(ANet.IdentOriginal);
  if (numero == 0) return;
  if (AGenre == 0) {
    // A new copy of a group renamed since is no longer that group's copy.
    TypeGroupeUtilisateurs groupe;
    groupes->LireArticle(numero, groupe);
    if (groupe.Nom != AArticle.Nom) return;
  }
  AArticle.NumeroOriginal = numero;
}

void TNetCopieGroupeUtilisateur::ConvertirVersNet(const TypeCopieGroupeUtilisateur& AArticle,
                                                  TypeNetCopieGroupeUtilisateur& ANet, IPtr<IResultat>& AErreur,
                                                  uint32_t, uint8_t) {
  AErreur.reset();
  CopierChampsVersNet(AArticle, ANet);
  TXiGroupeUtilisateurs* groupes = I_GestionBaseUtilisateurs::TableGroupesUtilisateurs();
  ANet.IdentOriginal =
      groupes != nullptr && AArticle.NumeroOriginal != 0 ? groupes->GetIdentDeNumero(AArticle.NumeroOriginal) : 0;
}

TNetXi* TInstanciateurCopieGroupeUtilisateur::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  if (ANetBase == nullptr) return nullptr;
  return EnregistrerFichierPrincipal(
      TranstyperObjet<TNetBaseMonoFichier>(ANetBase), ClasseNetXi<TNetCopieGroupeUtilisateur>(),
      TXiCopieGroupeUtilisateur::StaticClass(), u"COPIEGROUPEUTILISATEUR", {20, 0, 0, 0});
}
